// Helpers shared by the tests of the Thai pipeline, the scanner and the thai
// command: word-list fixtures written to a temporary folder, and rows written
// out as text so that a failing comparison shows the whole table.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "rules/syllable_table.h"
#include "text/text_file.h"
#include "scanner/exception_match.h"
#include "scanner/scanner.h"

namespace quorvel::pipeline_test {

// A fresh folder under the system's temporary folder, removed with everything
// in it when the object goes.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvel-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot create " << pattern;
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Writes lines as the word lists are stored: UTF-16LE, mark FF FE, CR LF.
inline void WriteUtf16Le(const std::filesystem::path& file, std::initializer_list<TextView> lines,
                         bool withMark = true) {
  std::filesystem::create_directories(file.parent_path());
  std::string bytes = withMark ? std::string("\xFF\xFE") : std::string();
  for (const TextView line : lines) {
    for (const char16_t c : Text(line) + u"\r\n") {
      bytes.push_back(static_cast<char>(c & 0xFF));
      bytes.push_back(static_cast<char>(c >> 8));
    }
  }
  std::ofstream(file, std::ios::binary) << bytes;
}

inline std::string Describe(int rule, TextView thai, TextView phonetic, TextView katakana) {
  return std::to_string(rule) + " " + TextToUtf8(thai) + " " + TextToUtf8(phonetic) + " " +
         TextToUtf8(katakana) + "\n";
}

inline std::string Describe(const SyllableTable& table) {
  std::string out;
  for (const SyllableRow& r : table.Rows()) out += Describe(r.rule, r.thai, r.phonetic, r.katakana);
  return out;
}

struct ExpectedRow {
  int rule;
  const char16_t* thai;
  const char16_t* phonetic;
  const char16_t* katakana;
};

inline std::string Describe(const std::vector<ExpectedRow>& rows) {
  std::string out;
  for (const ExpectedRow& r : rows) out += Describe(r.rule, r.thai, r.phonetic, r.katakana);
  return out;
}

inline SyllableTable Scan(TextView text, const ExceptionList& exceptions = {},
                          const ThaiOptions& opts = {}) {
  SyllableTable table;
  ScanSyllables(text, exceptions, opts, table);
  return table;
}

}  // namespace quorvel::pipeline_test
