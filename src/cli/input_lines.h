// Reading standard input line by line with a bound on what one line may hold,
// so that no input, however it is made, makes a command hold more than that.
#pragma once

#include <cstddef>
#include <functional>
#include <istream>
#include <string>

namespace quorvel::cli {

enum class LineRead { Line, TooLong, End };

// Reads one line without its end: a line ends at LF, CR LF or a lone CR.
// Bytes beyond maxBytes are read and dropped, and the line is TooLong.
//   "a\r\nb\rc" -> "a", "b", "c", End
LineRead ReadInputLine(std::istream& in, std::string& line, size_t maxBytes);

// Reads in to its end and hands each line to convert with its place ("line 3"),
// the byte-order mark of the first line removed; a line over maxBytes goes to
// tooLong instead, and the lines after it are read on.
void ForEachInputLine(std::istream& in, size_t maxBytes,
                      const std::function<void(const std::string& line,
                                               const std::string& where)>& convert,
                      const std::function<void(const std::string& where)>& tooLong);

}  // namespace quorvel::cli
