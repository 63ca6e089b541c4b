/*
 * Reads input straight from the stream buffer, one byte at a time, so line ends and the byte cap
 * are handled here. ForEachInputLine numbers the lines and sends overlong ones to a handler.
 * BadInputReport caps how many failures are printed.
 */
#include "input_lines.h"

namespace quorvel::cli {

LineRead ReadInputLine(std::istream& in, std::string& line, size_t maxBytes) {
  using Traits = std::char_traits<char>;
  line.clear();
  std::streambuf* buf = in.rdbuf();
  bool any = false;
  bool tooLong = false;
  for (;;) {
    const Traits::int_type c = buf->sbumpc();
    if (Traits::eq_int_type(c, Traits::eof())) {
      // sbumpc works on the buffer and leaves the stream's state alone, so eofbit is set here. A
      // final line without a line end is still returned.
      in.setstate(std::ios::eofbit);
      if (!any) return LineRead::End;
      break;
    }
    any = true;
    if (c == '\n') break;
    if (c == '\r') {
      // The byte is peeked without being taken, so after a lone CR the next line's first byte
      // stays unread.
      if (buf->sgetc() == '\n') buf->sbumpc();
      break;
    }
    if (line.size() < maxBytes)
      line.push_back(Traits::to_char_type(c));
    else
      tooLong = true;
  }
  return tooLong ? LineRead::TooLong : LineRead::Line;
}

void ForEachInputLine(std::istream& in,
                      const std::function<void(const std::string&, const std::string&)>& convert,
                      const std::function<void(const std::string&)>& tooLong) {
  std::string line;
  for (size_t number = 1;; ++number) {
    const LineRead read = ReadInputLine(in, line, kMaxLineBytes);
    if (read == LineRead::End) return;
    const std::string where = "line " + std::to_string(number);
    if (read == LineRead::TooLong) {
      tooLong(where);
      continue;
    }
    // A byte-order mark at the very start is no part of the text.
    if (number == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
    convert(line, where);
  }
}

void BadInputReport::Add(const std::string& where, const std::string& why) {
  // count_ keeps rising past kShown. With 25 failures, 20 are printed and Finish reports 5 more
  // (25 in all).
  if (++count_ <= kShown) err_ << command_ << ": " << where << ": " << why << '\n';
}

void BadInputReport::Finish() {
  if (count_ > kShown)
    err_ << command_ << ": " << (count_ - kShown) << " more inputs not converted ("
         << count_ << " in all)\n";
}

}  // namespace quorvel::cli
