#include "shell/gui/desktop.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <QUrl>

namespace quorvel {

namespace {

QString BoxTitle() { return QGuiApplication::applicationName(); }

}  // namespace

void SystemDesktop::Warning(QWidget* parent, const QString& text) {
  QMessageBox::warning(parent, BoxTitle(), text, QMessageBox::Yes);
}

void SystemDesktop::Error(QWidget* parent, const QString& text) {
  QMessageBox::critical(parent, BoxTitle(), text, QMessageBox::Yes);
}

bool SystemDesktop::Question(QWidget* parent, const QString& text) {
  return QMessageBox::question(parent, BoxTitle(), text, QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::Yes) == QMessageBox::Yes;
}

void SystemDesktop::Open(const QUrl& url) {
  // The answer is ignored: a page or file that does not open is not reported.
  QDesktopServices::openUrl(url);
}

}  // namespace quorvel
