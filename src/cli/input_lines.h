// Reading standard input line by line with a bound on what one line may hold,
// so that no input, however it is made, makes a command hold more than that.
#pragma once

#include <cstddef>
#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <utility>

namespace quorvel::cli {

// A longer line is no text a person converts at once; refusing it keeps
// memory bounded however the input is made.
inline constexpr size_t kMaxLineBytes = size_t{1} << 20;
inline constexpr char kTooLongMessage[] =
    "longer than 1 MiB, not converted; split the text into lines";

enum class LineRead { Line, TooLong, End };

// Reads one line without its end: a line ends at LF, CR LF or a lone CR.
// Bytes beyond maxBytes are read and dropped, and the line is TooLong.
//   "a\r\nb\rc" -> "a", "b", "c", End
LineRead ReadInputLine(std::istream& in, std::string& line, size_t maxBytes);

// Reads in to its end and hands each line to convert with its place ("line 3"),
// the byte-order mark of the first line removed; a line over kMaxLineBytes
// goes to tooLong instead, and the lines after it are read on.
void ForEachInputLine(std::istream& in,
                      const std::function<void(const std::string& line,
                                               const std::string& where)>& convert,
                      const std::function<void(const std::string& where)>& tooLong);

// Tells on the error stream about the inputs that were not converted: the
// first kShown by their place, then, at the end, how many more there were, so
// that a binary file read by mistake does not bury the terminal.
class BadInputReport {
 public:
  static constexpr long kShown = 20;

  BadInputReport(std::ostream& err, std::string command)
      : err_(err), command_(std::move(command)) {}
  void Add(const std::string& where, const std::string& why);
  // Prints the count of the inputs not shown, if any.
  void Finish();
  bool Any() const { return count_ > 0; }

 private:
  std::ostream& err_;
  std::string command_;
  long count_ = 0;
};

}  // namespace quorvel::cli
