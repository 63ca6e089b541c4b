/*
 * Turns files into UTF-16 Text and back. ReadBytes loads a whole regular file and tells a missing
 * file from an unreadable one; the two readers then decode it, either always as UTF-16LE or by
 * byte-order mark, UTF-8 validity and a CP932 fallback. Conversions between UTF-8 and UTF-16 go
 * through ICU, except AppendUtf8, which uses the encoder in utf8_write.h. DecomposeMarks applies
 * ICU's NFD. Each reader fills a FileText whose text is set only when the state is Ok.
 */
#include "text/text_file.h"

#include <unicode/normalizer2.h>
#include <unicode/ucnv.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <system_error>

#include "text/utf8_write.h"

namespace quorvel {

namespace {

// Whole file as bytes; state tells missing from unreadable.
FileState ReadBytes(const std::filesystem::path& path, std::string& bytes, std::string& error) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  // Tested before ec, so a file that is not there counts as Missing, not Unreadable, whatever ec
  // holds.
  if (status.type() == std::filesystem::file_type::not_found) return FileState::Missing;
  if (ec) {
    error = path.string() + ": " + ec.message();
    return FileState::Unreadable;
  }
  if (std::filesystem::is_directory(status)) {
    error = path.string() + ": is a directory";
    return FileState::Unreadable;
  }
  // A pipe may never deliver and a device never end: only files are read.
  if (!std::filesystem::is_regular_file(status)) {
    error = path.string() + ": not a regular file";
    return FileState::Unreadable;
  }
  // Larger files than this are no word list or table; refusing them keeps the
  // conversion (and ICU's 32-bit lengths) safe.
  constexpr std::uintmax_t kMaxBytes = 256u << 20;
  // When the size cannot be read, ec is set, the limit is skipped and reading goes on.
  const auto size = std::filesystem::file_size(path, ec);
  if (!ec && size > kMaxBytes) {
    error = path.string() + ": file too large (over 256 MiB)";
    return FileState::Unreadable;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path.string() + ": " + std::strerror(errno);
    return FileState::Unreadable;
  }
  // Reads to the end of the file; bad() then tells a real read error from the normal end.
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) {
    error = path.string() + ": read error";
    return FileState::Unreadable;
  }
  return FileState::Ok;
}

Text DecodeUtf16(std::string_view bytes, bool bigEndian) {
  Text text;
  text.reserve(bytes.size() / 2);
  // Stopping at i + 1 drops an odd last byte; each pair becomes one unit, with no surrogate check.
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto b0 = static_cast<unsigned char>(bytes[i]);
    const auto b1 = static_cast<unsigned char>(bytes[i + 1]);
    text.push_back(static_cast<char16_t>(bigEndian ? (b0 << 8 | b1) : (b1 << 8 | b0)));
  }
  return text;
}

Text DecodeCp932(std::string_view bytes) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UConverter, decltype(&ucnv_close)> conv(ucnv_open("windows-31j", &status),
                                                          &ucnv_close);
  // When the converter cannot be opened or the conversion fails, the bytes are decoded as UTF-8
  // instead, with invalid sequences as U+FFFD.
  if (U_FAILURE(status)) return Utf8ToText(bytes);
  // Room for one unit per input byte plus one for the NUL ICU adds when it fits; len then cuts the
  // text to what was written.
  Text text(bytes.size() + 1, u'\0');
  status = U_ZERO_ERROR;
  const int32_t len =
      ucnv_toUChars(conv.get(), reinterpret_cast<UChar*>(text.data()),
                    static_cast<int32_t>(text.size()), bytes.data(),
                    static_cast<int32_t>(bytes.size()), &status);
  if (U_FAILURE(status)) return Utf8ToText(bytes);
  text.resize(static_cast<size_t>(len));
  return text;
}

bool IsValidUtf8(std::string_view bytes) {
  bool ok = true;
  // The decoded text is thrown away and only the flag is kept, so valid UTF-8 is decoded twice by
  // DecodeTextBytes.
  Utf8ToText(bytes, &ok);
  return ok;
}

void CutAtNul(Text& text) {
  const size_t nul = text.find(u'\0');
  if (nul != Text::npos) text.resize(nul);
}

}  // namespace

// The FF FE mark is dropped only when present; without it the bytes are read as UTF-16LE all the
// same.
Text DecodeUtf16Le(std::string_view bytes) {
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
      static_cast<unsigned char>(bytes[1]) == 0xFE)
    bytes.remove_prefix(2);
  return DecodeUtf16(bytes, false);
}

FileText ReadUtf16LeFile(const std::filesystem::path& path) {
  FileText result;
  std::string bytes;
  result.state = ReadBytes(path, bytes, result.error);
  if (result.state == FileState::Ok) result.text = DecodeUtf16Le(bytes);
  return result;
}

Text DecodeTextBytes(std::string_view bytes) {
  auto starts = [&bytes](std::initializer_list<unsigned char> mark) {
    if (bytes.size() < mark.size()) return false;
    size_t i = 0;
    for (unsigned char m : mark)
      if (static_cast<unsigned char>(bytes[i++]) != m) return false;
    return true;
  };
  Text text;
  // Marks are tried before the validity test, so a mark never reaches the text; unmarked bytes
  // that fail as UTF-8 go to CP932.
  if (starts({0xEF, 0xBB, 0xBF}))
    text = Utf8ToText(bytes.substr(3));
  else if (starts({0xFF, 0xFE}))
    text = DecodeUtf16(bytes.substr(2), false);
  else if (starts({0xFE, 0xFF}))
    text = DecodeUtf16(bytes.substr(2), true);
  else if (IsValidUtf8(bytes))
    text = Utf8ToText(bytes);
  else
    text = DecodeCp932(bytes);
  // Done after every decoding: text after the first U+0000 is dropped, so a file starting with NUL
  // reads as empty.
  CutAtNul(text);
  return text;
}

FileText ReadTextFile(const std::filesystem::path& path) {
  FileText result;
  std::string bytes;
  result.state = ReadBytes(path, bytes, result.error);
  if (result.state == FileState::Ok) result.text = DecodeTextBytes(bytes);
  return result;
}

std::vector<Text> SplitLines(TextView text) {
  std::vector<Text> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c != u'\r' && c != u'\n') continue;
    lines.emplace_back(text.substr(start, i - start));
    // CR then LF is one ending, LF then CR two: "a\r\n\nb" gives {a, "", b}.
    if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  // After a final ending nothing is left, so no empty last line is added; an empty text gives no
  // lines.
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

Text Utf8ToText(std::string_view utf8, bool* ok) {
  Text text;
  const bool valid = Utf8ToTextInto(utf8, text);
  if (ok) *ok = valid;
  return text;
}

bool Utf8ToTextInto(std::string_view utf8, Text& text) {
  text.clear();
  if (utf8.empty()) return true;
  // A UTF-8 sequence never takes fewer bytes than its UTF-16 code units.
  text.resize(utf8.size());
  int32_t len = 0;
  int32_t substitutions = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strFromUTF8WithSub(reinterpret_cast<UChar*>(text.data()), static_cast<int32_t>(text.size()),
                       &len, utf8.data(), static_cast<int32_t>(utf8.size()), 0xFFFD,
                       &substitutions, &status);
  // When ICU fails, the text comes back empty and counts as invalid.
  if (U_FAILURE(status)) {
    text.clear();
    return false;
  }
  text.resize(static_cast<size_t>(len));
  // The text with U+FFFD in place of bad sequences is kept either way; the result tells only
  // whether none were replaced.
  return substitutions == 0;
}

void AppendUtf8(std::string& out, TextView text) {
  // Room once, then plain stores.
  const size_t start = out.size();
  // Three bytes per unit is the most PutUtf8 writes, since a pair takes four bytes for two units;
  // the unused tail is cut off afterwards.
  out.resize(start + 3 * text.size());
  const char* end = PutUtf8(out.data() + start, text);
  out.resize(static_cast<size_t>(end - out.data()));
}

std::string TextToUtf8(TextView text) {
  if (text.empty()) return {};
  // The same bound as AppendUtf8; when ICU fails the result is empty.
  std::string out(text.size() * 3, '\0');
  int32_t len = 0;
  int32_t substitutions = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strToUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &len,
                     reinterpret_cast<const UChar*>(text.data()),
                     static_cast<int32_t>(text.size()), 0xFFFD, &substitutions, &status);
  if (U_FAILURE(status)) return {};
  out.resize(static_cast<size_t>(len));
  return out;
}

Text DecomposeMarks(TextView text) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
  // If the NFD instance cannot be had, or normalizing fails below, the text is returned unchanged.
  if (U_FAILURE(status)) return Text(text);
  // A read-only alias of the letters, not a copy.
  const icu::UnicodeString in(false, text.data(), static_cast<int32_t>(text.size()));
  const icu::UnicodeString out = nfd->normalize(in, status);
  if (U_FAILURE(status)) return Text(text);
  return Text(out.getBuffer(), static_cast<size_t>(out.length()));
}

}  // namespace quorvel
