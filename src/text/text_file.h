// Reading the program's text files: the Thai word lists (always UTF-16LE) and
// the Japanese tables and settings file (by byte-order mark; without one UTF-8
// when valid, else CP932).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "text/text.h"

namespace quorvel {

enum class FileState { Ok, Missing, Unreadable };

struct FileText {
  FileState state = FileState::Missing;
  Text text;
  std::string error;  // for Unreadable: what went wrong, naming the file
};

// UTF-16LE with or without FF FE. An odd trailing byte is ignored.
FileText ReadUtf16LeFile(const std::filesystem::path& path);
Text DecodeUtf16Le(std::string_view bytes);

// By byte-order mark (EF BB BF, FF FE, FE FF); without one UTF-8 when the bytes
// are valid UTF-8, else CP932. A NUL ends the text.
FileText ReadTextFile(const std::filesystem::path& path);
Text DecodeTextBytes(std::string_view bytes);

// Lines end at CR LF, a lone CR or a lone LF. A final line ending does not
// start another line.
std::vector<Text> SplitLines(TextView text);

// UTF-8 <-> UTF-16. Utf8ToText reports through ok whether the bytes were valid
// (invalid sequences become U+FFFD).
Text Utf8ToText(std::string_view utf8, bool* ok = nullptr);
std::string TextToUtf8(TextView text);
// The same conversions into a buffer the caller keeps, so that a loop over
// many lines does not allocate for each: Utf8ToTextInto replaces text and
// returns whether the bytes were valid; AppendUtf8 appends to out (a lone
// surrogate becomes U+FFFD, as in TextToUtf8).
bool Utf8ToTextInto(std::string_view utf8, Text& text);
void AppendUtf8(std::string& out, TextView text);

// The text with each accented letter written as its letter and its combining
// marks (Unicode NFD): á as a and U+0301, as the word lists write tones.
Text DecomposeMarks(TextView text);

}  // namespace quorvel
