// How a page reports a failure: an error box over the window, with what went
// wrong and, on a second line, the detail the core gave.
#pragma once

#include <QString>
#include <functional>
#include <string>

class QWidget;

namespace quorvel {

class Desktop;

class FailureReport {
 public:
  // window: the main window, the parent of every box.
  FailureReport(Desktop& desktop, QWidget* window) : desktop_(desktop), window_(window) {}

  void Error(const QString& what, const std::string& detail) const;
  void Warning(const QString& text) const;
  bool Question(const QString& text) const;

  // Runs a handler; an exception is reported in an error box, and the fields
  // keep what they held, as handlers write them only after success.
  void Guarded(const std::function<void()>& handler) const;

 private:
  Desktop& desktop_;
  QWidget* window_;
};

}  // namespace quorvel
