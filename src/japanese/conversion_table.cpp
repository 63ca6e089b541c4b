#include "japanese/conversion_table.h"

#include <algorithm>

#include "text/comma_text.h"

namespace quorvel {

void ConversionTable::InsertAt(size_t pos, Text key, Text value) {
  if (key.empty()) return;
  pos = std::min(pos, rows_.size());
  const auto at = static_cast<uint32_t>(pos);
  if (pos < rows_.size()) {
    for (auto& [unit, rowNumbers] : byFirstUnit_)
      for (auto& r : rowNumbers)
        if (r >= at) ++r;
    for (auto& [k, r] : firstByKey_)
      if (r >= at) ++r;
  }
  auto& bucket = byFirstUnit_[key.front()];
  bucket.insert(std::lower_bound(bucket.begin(), bucket.end(), at), at);
  const auto [it, inserted] = firstByKey_.try_emplace(key, at);
  if (!inserted && at < it->second) it->second = at;
  rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(pos),
               ConversionRow{std::move(key), std::move(value)});
}

const std::vector<uint32_t>& ConversionTable::RowsStartingWith(char16_t c) const {
  static const std::vector<uint32_t> kNone;
  const auto it = byFirstUnit_.find(c);
  return it == byFirstUnit_.end() ? kNone : it->second;
}

const ConversionRow* ConversionTable::FirstWithKey(TextView key) const {
  const auto it = firstByKey_.find(key);
  return it == firstByKey_.end() ? nullptr : &rows_[it->second];
}

void InsertByKeyLength(ConversionTable& table, Text key, Text value) {
  size_t pos = 0;
  while (pos < table.size() && table[pos].key.size() >= key.size()) ++pos;
  table.InsertAt(pos, std::move(key), std::move(value));
}

const ConversionRow* LongestMatch(const ConversionTable& table, TextView text, size_t p) {
  if (p < 1 || p > text.size()) return nullptr;
  const TextView rest = text.substr(p - 1);
  // The rows of one first code unit are in table order, so the first that fits
  // and matches is the first such row of the whole table.
  for (const uint32_t r : table.RowsStartingWith(rest.front())) {
    const Text& key = table[r].key;
    if (key.size() <= rest.size() && rest.compare(0, key.size(), key) == 0) return &table[r];
  }
  return nullptr;
}

const ConversionRow* ExactMatch(const ConversionTable& table, TextView token) {
  return table.FirstWithKey(token);
}

LoadedTable<std::vector<std::vector<Text>>> ReadTableRows(const std::filesystem::path& path,
                                                          size_t fieldCount) {
  LoadedTable<std::vector<std::vector<Text>>> result;
  FileText file = ReadTextFile(path);
  result.state = file.state;
  result.error = std::move(file.error);
  if (file.state != FileState::Ok) return result;
  for (const Text& line : SplitLines(file.text)) {
    auto fields = SplitCommaText(line);
    if (fields.size() == fieldCount) result.table.push_back(std::move(fields));
  }
  return result;
}

LoadedTable<ConversionTable> LoadConversionTable(const std::filesystem::path& path) {
  auto rows = ReadTableRows(path, 2);
  LoadedTable<ConversionTable> result{{}, rows.state, std::move(rows.error)};
  // The order InsertByKeyLength gives when the rows are inserted one by one in
  // file order (longer keys first, equal lengths in file order), reached by one
  // stable sort so that a table of thousands of rows loads in n log n.
  std::erase_if(rows.table, [](const auto& fields) { return fields[0].empty(); });
  std::stable_sort(rows.table.begin(), rows.table.end(),
                   [](const auto& a, const auto& b) { return a[0].size() > b[0].size(); });
  for (auto& fields : rows.table)
    result.table.InsertAt(result.table.size(), std::move(fields[0]), std::move(fields[1]));
  return result;
}

LoadedTable<ProperNounTable> LoadProperNounTable(const std::filesystem::path& path) {
  auto rows = ReadTableRows(path, 4);
  LoadedTable<ProperNounTable> result{{}, rows.state, std::move(rows.error)};
  for (auto& f : rows.table)
    result.table.push_back({std::move(f[0]), std::move(f[1]), std::move(f[2]), std::move(f[3])});
  // Each row goes in front of the rows read before it.
  std::reverse(result.table.begin(), result.table.end());
  return result;
}

}  // namespace quorvel
