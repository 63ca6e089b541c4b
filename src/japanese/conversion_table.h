// The tables of the Japanese-to-Thai converter, read from the jdata files.
//
// A ConversionTable holds (key, value) rows ordered so that key lengths never
// increase from the first row to the last; rows with keys of one length stay
// in file order. Only rows that ConfirmProperNouns puts at the very front are
// exempt. LongestMatch then finds the longest key that fits, and among equal
// keys the one earliest in the file:
//   rows きゃ->kya, き->ki:  LongestMatch("きゃく", 1) is きゃ; LongestMatch("きい", 1) is き
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "text/text.h"
#include "text/text_file.h"

namespace quorvel {

struct ConversionRow {
  Text key;
  Text value;
};

class ConversionTable {
 public:
  size_t size() const { return rows_.size(); }
  bool empty() const { return rows_.empty(); }
  const ConversionRow& operator[](size_t i) const { return rows_[i]; }
  const std::vector<ConversionRow>& rows() const { return rows_; }

  // Puts the row at 0-based position pos (0..size()). A row with an empty key
  // would match everywhere without consuming anything; it is never admitted.
  void InsertAt(size_t pos, Text key, Text value);

  // Rows whose key begins with the code unit c, as row numbers in table order.
  const std::vector<uint32_t>& RowsStartingWith(char16_t c) const;
  // The first row in table order whose key equals key, or nullptr.
  const ConversionRow* FirstWithKey(TextView key) const;

 private:
  std::vector<ConversionRow> rows_;
  // Indexes kept in step with rows_ by InsertAt, so that each lookup costs the
  // rows that share a first code unit rather than the whole table.
  std::unordered_map<char16_t, std::vector<uint32_t>> byFirstUnit_;
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(TextView key) const { return std::hash<TextView>{}(key); }
  };
  std::unordered_map<Text, uint32_t, KeyHash, std::equal_to<>> firstByKey_;
};

// Inserts the row before the first row whose key is strictly shorter than key,
// or at the end when there is none. Empty keys are not admitted.
void InsertByKeyLength(ConversionTable& table, Text key, Text value);

// The first row in table order whose key equals the text at the 1-based
// position p (as many code units as the key has, and no more than remain), or
// nullptr. The returned row stays valid until the table changes.
const ConversionRow* LongestMatch(const ConversionTable& table, TextView text, size_t p);

// The first row in table order whose key equals the whole token, or nullptr.
const ConversionRow* ExactMatch(const ConversionTable& table, TextView token);

// One row of n_special.txt: a proper noun, the pass-through token that stands
// for it, its Thai spelling and the end of the question put to the user.
struct ProperNoun {
  Text kana;
  Text token;
  Text thai;
  Text tail;
};

// Rows in reverse file order: the file's last row is row 0.
using ProperNounTable = std::vector<ProperNoun>;

// A table read from its file. state tells a missing file (table empty, no
// message) from one that exists but could not be read (error names the file).
template <typename Table>
struct LoadedTable {
  Table table;
  FileState state = FileState::Missing;
  std::string error;
  bool Unreadable() const { return state == FileState::Unreadable; }
};

// The lines of a file that split, by the comma-text rules, into exactly
// fieldCount fields; every other line (blank, remark, wrong field count) is
// skipped. The text is decoded by byte-order mark (else UTF-8, else CP932).
LoadedTable<std::vector<std::vector<Text>>> ReadTableRows(const std::filesystem::path& path,
                                                          size_t fieldCount);

// kana_rome.txt, rome_ipa.txt, ipa_thai.txt: two fields per row, inserted in
// file order with InsertByKeyLength.
LoadedTable<ConversionTable> LoadConversionTable(const std::filesystem::path& path);

// n_special.txt: four fields per row; each row goes to the front.
LoadedTable<ProperNounTable> LoadProperNounTable(const std::filesystem::path& path);

}  // namespace quorvel
