#include "shell/gui/failure_report.h"

#include <exception>

#include "shell/gui/desktop.h"

namespace quorvel {

void FailureReport::Error(const QString& what, const std::string& detail) const {
  desktop_.Error(window_, detail.empty() ? what : what + u'\n' + QString::fromStdString(detail));
}

void FailureReport::Warning(const QString& text) const { desktop_.Warning(window_, text); }

bool FailureReport::Question(const QString& text) const { return desktop_.Question(window_, text); }

void FailureReport::Guarded(const std::function<void()>& handler) const {
  try {
    handler();
  } catch (const std::exception& e) {
    Error(QStringLiteral("エラーが発生しました。"), e.what());
  } catch (...) {
    Error(QStringLiteral("エラーが発生しました。"), {});
  }
}

}  // namespace quorvel
