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
      in.setstate(std::ios::eofbit);
      if (!any) return LineRead::End;
      break;
    }
    any = true;
    if (c == '\n') break;
    if (c == '\r') {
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

}  // namespace quorvel::cli
