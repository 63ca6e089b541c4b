// The two user-editable name lists of the jdata folder, both UTF-8 text with
// one row per line, fields separated by TAB, '#' starting a remark line:
//
//   kanji_readings.txt   written form <TAB> reading in kana [<TAB> 姓 | 名]
//       晋三	しんぞう	名
//   thai_spellings.txt   kana or kanji <TAB> Thai spelling
//       とうきょう	โตเกียว
//
// A line that is not a row (too few or too many fields, an empty field, a
// reading that is not kana, an unknown tag) is skipped with a warning that
// names the file and the line, so that a typing slip does not pass unnoticed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "japanese/conversion_table.h"
#include "text/text.h"

namespace quorvel {

// What a written form of the reading list is, when the list says: a surname and
// a given name that stand next to each other are two words.
enum class NamePart : uint8_t { Any, Surname, GivenName };

struct ReadingEntry {
  Text written;
  Text reading;  // hiragana or katakana, as the file has it
  NamePart part = NamePart::Any;
};

// The readings of kanji_readings.txt, for a longest-match scan. Of two rows
// with the same written form the first in the file is used.
//   rows 東京->とうきょう, 東京都->とうきょうと:
//   LongestAt(u"東京都庁", 0) is 東京都; LongestAt(u"東京湾", 0) is 東京
class ReadingList {
 public:
  void Add(ReadingEntry entry);
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const std::vector<ReadingEntry>& entries() const { return entries_; }
  // The longest written form that starts at the 0-based position pos, or nullptr.
  const ReadingEntry* LongestAt(TextView text, size_t pos) const;

 private:
  std::vector<ReadingEntry> entries_;
  // Entry numbers by first code unit, longest written form first.
  std::unordered_map<char16_t, std::vector<uint32_t>> byFirstUnit_;
};

struct ThaiSpelling {
  Text written;  // kana or kanji
  Text thai;
};

// A list read from text: its rows and a warning per line that is not a row.
template <typename Rows>
struct ParsedList {
  Rows rows;
  std::vector<std::string> warnings;
};

// fileName only labels the warnings ("kanji_readings.txt:12: ...").
ParsedList<ReadingList> ParseReadingList(TextView text, std::string_view fileName);
ParsedList<std::vector<ThaiSpelling>> ParseThaiSpellings(TextView text, std::string_view fileName);

// The files, decoded like the other jdata tables (by byte-order mark, else
// UTF-8). A missing file gives an empty list and no warning.
struct LoadedReadingList {
  ReadingList list;
  FileState state = FileState::Missing;
  std::string error;
  std::vector<std::string> warnings;
};
struct LoadedThaiSpellings {
  std::vector<ThaiSpelling> spellings;
  FileState state = FileState::Missing;
  std::string error;
  std::vector<std::string> warnings;
};
LoadedReadingList LoadReadingList(const std::filesystem::path& path);
LoadedThaiSpellings LoadThaiSpellings(const std::filesystem::path& path);

// True for hiragana, katakana and the long-vowel mark ー.
bool IsKana(char16_t c);
// Katakana to hiragana; every other code unit stays.
Text ToHiragana(TextView text);
Text ToKatakana(TextView text);

}  // namespace quorvel
