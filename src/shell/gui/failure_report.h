// How a page reports a failure: an error box over the window, with what went
// wrong and, on a second line, the detail the core gave.
#pragma once

#include <QString>
#include <filesystem>
#include <functional>
#include <set>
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

  // Data missing or unreadable in folder: one box saying what, the folder
  // looked in and how to mend it; shown once per folder in a run of the
  // program (the window lives as long as the run), never at every press.
  // Returns true when the box was shown now.
  bool DataProblem(const std::filesystem::path& folder, const QString& what, bool error) const;

  // Runs a handler; an exception is reported in an error box, and the fields
  // keep what they held, as handlers write them only after success.
  void Guarded(const std::function<void()>& handler) const;

 private:
  Desktop& desktop_;
  QWidget* window_;
  mutable std::set<std::filesystem::path> dataReported_;
};

// The text of that box.
QString DataProblemText(const std::filesystem::path& folder, const QString& what);

}  // namespace quorvel
