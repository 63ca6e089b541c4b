/*
 * Parses the two TAB-separated jdata name lists into rows plus per-line warnings, and converts
 * between hiragana and katakana. TabLines turns decoded text into numbered, trimmed fields.
 * ParseReadingList and ParseThaiSpellings then check each row's shape and warn about rejected
 * lines. LoadList reads the file and runs a parser only when the read succeeded. ReadingList keeps
 * its entries in file order and, for each first code unit, a list of entry numbers ordered longest
 * written form first, which LongestAt scans.
 */
#include "japanese/name_lists.h"

#include <algorithm>

#include "text/text_file.h"

namespace quorvel {

bool IsKana(char16_t c) {
  return (c >= u'\u3041' && c <= u'\u3096') || (c >= u'\u30A1' && c <= u'\u30FA') || c == u'ー';
}

Text ToHiragana(TextView text) {
  Text out(text);
  for (char16_t& c : out)
    if (c >= u'\u30A1' && c <= u'\u30F6') c = static_cast<char16_t>(c - 0x60);
  return out;
}

Text ToKatakana(TextView text) {
  Text out(text);
  for (char16_t& c : out)
    if (c >= u'\u3041' && c <= u'\u3096') c = static_cast<char16_t>(c + 0x60);
  return out;
}

void ReadingList::Add(ReadingEntry entry) {
  // An empty written form has no first unit to be filed under and is dropped without a warning.
  if (entry.written.empty()) return;
  const auto number = static_cast<uint32_t>(entries_.size());
  // The entry number is its index in entries_, taken before the push below.
  auto& bucket = byFirstUnit_[entry.written.front()];
  // Longest first; among equal lengths file order, so the first row wins.
  const auto at = std::upper_bound(
      bucket.begin(), bucket.end(), entry.written.size(),
      [this](size_t length, uint32_t e) { return length > entries_[e].written.size(); });
  // upper_bound finds the first entry shorter than the new one, so the new entry goes after every
  // entry of equal or greater length. With 東京 (2) and 東京都 (3) in the bucket, a second 東京 row lands
  // after the first 東京, and the earlier row wins.
  bucket.insert(at, number);
  // Moved in last, after its first unit and length have been used.
  entries_.push_back(std::move(entry));
}

const ReadingEntry* ReadingList::LongestAt(TextView text, size_t pos) const {
  // A position at or past the end gives nullptr.
  if (pos >= text.size()) return nullptr;
  const auto it = byFirstUnit_.find(text[pos]);
  if (it == byFirstUnit_.end()) return nullptr;
  const TextView rest = text.substr(pos);
  // Because the bucket is longest first, the first entry that matches is the longest; entries that
  // share only the first code unit fail starts_with.
  for (const uint32_t e : it->second) {
    const Text& written = entries_[e].written;
    if (rest.starts_with(written)) return &entries_[e];
  }
  return nullptr;
}

namespace {

// The rows of a TAB list: each line that is not blank and not a remark, cut
// at TAB, with its 1-based line number. Blanks around a field are not part of it.
struct TabLine {
  size_t number = 0;
  std::vector<Text> fields;
};

// TAB counts as blank only for deciding whether a line is empty; Trimmed strips spaces and U+3000
// but not TAB, which TabLines has already cut on.
bool IsBlank(char16_t c) { return c == u' ' || c == u'\u3000' || c == u'\t'; }

Text Trimmed(TextView field) {
  size_t b = 0, e = field.size();
  while (b < e && (field[b] == u' ' || field[b] == u'\u3000')) ++b;
  while (e > b && (field[e - 1] == u' ' || field[e - 1] == u'\u3000')) --e;
  return Text(field.substr(b, e - b));
}

std::vector<TabLine> TabLines(TextView text) {
  std::vector<TabLine> lines;
  size_t number = 0;
  for (const Text& line : SplitLines(text)) {
    ++number;
    const auto first = std::find_if_not(line.begin(), line.end(), IsBlank);
    // A line whose first non-blank character is # is a remark, while a # later in a line stays
    // part of the text.
    if (first == line.end() || *first == u'#') continue;
    TabLine row{number, {}};
    size_t start = 0;
    for (;;) {
      // When no TAB remains, tab is npos and tab - start is huge, so substr takes the rest of the
      // line.
      const size_t tab = line.find(u'\t', start);
      // Empty fields are kept, so a doubled TAB shows up as an extra, empty field that the parsers
      // then report.
      row.fields.push_back(Trimmed(TextView(line).substr(start, tab - start)));
      if (tab == Text::npos) break;
      start = tab + 1;
    }
    lines.push_back(std::move(row));
  }
  return lines;
}

std::string Where(std::string_view fileName, size_t line) {
  return std::string(fileName) + ":" + std::to_string(line) + ": ";
}

bool AllKana(TextView text) {
  // Spaces may appear inside a reading, but an empty reading fails.
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char16_t c) {
    return IsKana(c) || c == u' ' || c == u'\u3000';
  });
}

}  // namespace

ParsedList<ReadingList> ParseReadingList(TextView text, std::string_view fileName) {
  ParsedList<ReadingList> parsed;
  for (TabLine& line : TabLines(text)) {
    const std::string where = Where(fileName, line.number);
    auto& f = line.fields;
    // The field count is checked first, so f[1] and f[2] are read only when they exist.
    if (f.size() < 2 || f.size() > 3) {
      parsed.warnings.push_back(where +
                                "want written form, TAB, reading [, TAB, 姓 or 名]; found " +
                                std::to_string(f.size()) + " field(s)");
      continue;
    }
    if (f[0].empty()) {
      parsed.warnings.push_back(where + "the written form is empty");
      continue;
    }
    if (!AllKana(f[1])) {
      parsed.warnings.push_back(where + "the reading \"" + TextToUtf8(f[1]) +
                                "\" is not hiragana or katakana");
      continue;
    }
    NamePart part = NamePart::Any;
    if (f.size() == 3) {
      if (f[2] == u"姓") {
        part = NamePart::Surname;
      } else if (f[2] == u"名") {
        part = NamePart::GivenName;
      } else if (!f[2].empty()) {
        parsed.warnings.push_back(where + "the third field \"" + TextToUtf8(f[2]) +
                                  "\" is neither 姓 (surname) nor 名 (given name)");
        continue;
      }
    }
    // Duplicate written forms are not rejected here; Add orders them so that the earlier row wins.
    parsed.rows.Add({std::move(f[0]), std::move(f[1]), part});
  }
  return parsed;
}

ParsedList<std::vector<ThaiSpelling>> ParseThaiSpellings(TextView text, std::string_view fileName) {
  ParsedList<std::vector<ThaiSpelling>> parsed;
  for (TabLine& line : TabLines(text)) {
    const std::string where = Where(fileName, line.number);
    auto& f = line.fields;
    // Any field count other than two, or an empty field, drops the line.
    if (f.size() != 2 || f[0].empty() || f[1].empty()) {
      parsed.warnings.push_back(where + "want kana or kanji, TAB, Thai spelling");
      continue;
    }
    parsed.rows.push_back({std::move(f[0]), std::move(f[1])});
  }
  return parsed;
}

namespace {

template <typename Loaded, typename Parse>
Loaded LoadList(const std::filesystem::path& path, Parse parse) {
  Loaded loaded;
  FileText file = ReadTextFile(path);
  loaded.state = file.state;
  loaded.error = std::move(file.error);
  // A Missing or Unreadable file returns before parsing, with empty rows and no warnings; state
  // tells the two apart.
  if (file.state != FileState::Ok) return loaded;
  auto parsed = parse(file.text, path.filename().string());
  loaded.warnings = std::move(parsed.warnings);
  // Built by aggregate initialisation, so LoadedReadingList and LoadedThaiSpellings must keep
  // their members in the order rows, state, error, warnings.
  return {std::move(parsed.rows), loaded.state, std::move(loaded.error),
          std::move(loaded.warnings)};
}

}  // namespace

LoadedReadingList LoadReadingList(const std::filesystem::path& path) {
  return LoadList<LoadedReadingList>(path, ParseReadingList);
}

LoadedThaiSpellings LoadThaiSpellings(const std::filesystem::path& path) {
  return LoadList<LoadedThaiSpellings>(path, ParseThaiSpellings);
}

}  // namespace quorvel
