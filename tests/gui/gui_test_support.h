// What the window tests share: a desktop that records its boxes instead of
// showing them, temporary install and system folders, and typing helpers.
#pragma once

#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <stdexcept>

#include "shell/gui/desktop.h"
#include "shell/gui/startup.h"

namespace quorvel::test {

class FakeDesktop : public Desktop {
 public:
  void Warning(QWidget*, const QString& text) override { warnings << text; }
  void Error(QWidget*, const QString& text) override { errors << text; }
  bool Question(QWidget*, const QString& text) override {
    questions << text;
    return answer(text);
  }
  void Open(const QUrl& url) override { opened << url; }

  QStringList warnings, errors, questions;
  QList<QUrl> opened;
  std::function<bool(const QString&)> answer = [](const QString&) { return true; };
};

// install/ (tdata, jdata) and sys/ under one temporary folder.
class TestFolders {
 public:
  TestFolders() {
    QDir root(dir_.path());
    root.mkpath(QStringLiteral("install/tdata"));
    root.mkpath(QStringLiteral("install/jdata"));
    root.mkpath(QStringLiteral("sys"));
  }
  QString Path(const QString& relative) const { return dir_.filePath(relative); }
  AppFolders Folders() const {
    return {Path(QStringLiteral("install")).toStdString(), Path(QStringLiteral("sys")).toStdString()};
  }
  // The Thai word lists are UTF-16LE with a mark.
  void WriteUtf16(const QString& relative, const QString& text) const {
    QByteArray bytes("\xFF\xFE", 2);
    bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    Write(relative, bytes);
  }
  void WriteUtf8(const QString& relative, const QString& text) const { Write(relative, text.toUtf8()); }
  QByteArray Read(const QString& relative) const {
    QFile f(Path(relative));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  void Write(const QString& relative, const QByteArray& bytes) const {
    QFile f(Path(relative));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("write");
    f.write(bytes);
  }

 private:
  QTemporaryDir dir_;
};

// Types text as a keyboard layout would (QTest::keyClicks aborts on Thai).
inline void TypeText(QWidget* w, const QString& text) {
  for (const QChar c : text) QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Commits text as an input method does (kana typed through fcitx or ibus).
inline void CommitText(QWidget* w, const QString& text) {
  QInputMethodEvent event;
  event.setCommitString(text);
  QCoreApplication::sendEvent(w, &event);
}

inline void PressEnter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }

}  // namespace quorvel::test
