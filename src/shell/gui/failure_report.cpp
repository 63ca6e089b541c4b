/*
 * Reports failures to the user through the Desktop interface, with every box parented to the
 * window. Error adds the detail on a new line only when the detail is non-empty. DataProblem
 * reports each data folder at most once per FailureReport and returns whether it showed a box.
 * Guarded runs a handler and turns any exception it throws into an error box instead of letting it
 * propagate.
 */
#include "shell/gui/failure_report.h"

#include <exception>

#include "shell/gui/desktop.h"

namespace quorvel {

void FailureReport::Error(const QString& what, const std::string& detail) const {
  desktop_.Error(window_, detail.empty() ? what : what + u'\n' + QString::fromStdString(detail));
}

void FailureReport::Warning(const QString& text) const { desktop_.Warning(window_, text); }

bool FailureReport::Question(const QString& text) const { return desktop_.Question(window_, text); }

QString DataProblemText(const std::filesystem::path& folder, const QString& what) {
  return what + QStringLiteral("\n\n探したフォルダ：") + QString::fromStdString(folder.string()) +
         QStringLiteral(
             "\n\n直し方：Quorvel を入れ直すか、データのフォルダ（tdata と jdata）を"
             " ~/.local/share/Brenholt/Quorvel/ に置いて、Quorvel を起動し直して下さい。"
             "\n（このお知らせは起動ごとに一度だけ出ます）");
}

bool FailureReport::DataProblem(const std::filesystem::path& folder, const QString& what,
                                bool error) const {
  // The insert fails for a folder already reported, so a repeat returns false without showing a
  // box.
  if (!dataReported_.insert(folder).second) return false;
  const QString text = DataProblemText(folder, what);
  if (error)
    desktop_.Error(window_, text);
  else
    desktop_.Warning(window_, text);
  return true;
}

void FailureReport::Guarded(const std::function<void()>& handler) const {
  try {
    handler();
  } catch (const std::exception& e) {
    Error(QStringLiteral("エラーが発生しました。"), e.what());
  } catch (...) {
    // An exception not derived from std::exception carries no message, so only the general text is
    // shown.
    Error(QStringLiteral("エラーが発生しました。"), {});
  }
}

}  // namespace quorvel
