// What the window asks of the desktop: message boxes and opening a page or a
// file. The window reaches them only through this interface, so tests can
// answer the boxes without showing any.
#pragma once

#include <QString>

class QUrl;
class QWidget;

namespace quorvel {

class Desktop {
 public:
  virtual ~Desktop() = default;
  // A warning box with a single Yes button.
  virtual void Warning(QWidget* parent, const QString& text) = 0;
  // An error box with a single Yes button.
  virtual void Error(QWidget* parent, const QString& text) = 0;
  // A question box with Yes and No; true for Yes.
  virtual bool Question(QWidget* parent, const QString& text) = 0;
  // Opens a web page in the browser or a file with its associated program.
  virtual void Open(const QUrl& url) = 0;
};

// The real boxes (QMessageBox) and QDesktopServices.
class SystemDesktop final : public Desktop {
 public:
  void Warning(QWidget* parent, const QString& text) override;
  void Error(QWidget* parent, const QString& text) override;
  bool Question(QWidget* parent, const QString& text) override;
  void Open(const QUrl& url) override;
};

}  // namespace quorvel
