#include "pipeline/word_lists.h"

#include "pipeline/replace_all.h"
#include "pipeline/text_file.h"

namespace quorvel {

namespace {

// Reads one list. Missing: the warning is added and false returned.
// Unreadable: the error (naming the file) is added and false returned.
bool ReadList(const std::filesystem::path& path, const char16_t* missingMessage,
              ThaiWordListsLoad& load, std::vector<Text>& lines) {
  FileText file = ReadUtf16LeFile(path);
  switch (file.state) {
    case FileState::Ok:
      lines = SplitLines(file.text);
      return true;
    case FileState::Missing:
      load.warnings.emplace_back(missingMessage);
      return false;
    case FileState::Unreadable:
      if (!load.error.empty()) load.error += "\n";
      load.error += file.error;
      return false;
  }
  return false;
}

void WrapInBlanks(Text& text, TextView word) {
  if (word.empty()) return;
  Text wrapped;
  wrapped.reserve(word.size() + 2);
  wrapped.append(u" ").append(word).append(u" ");
  ReplaceAll(text, word, wrapped);
}

}  // namespace

ThaiWordListsLoad LoadThaiWordLists(const std::filesystem::path& tdataFolder,
                                    const ThaiOptions& opts) {
  ThaiWordListsLoad load;
  std::vector<Text> lines;
  if (ReadList(tdataFolder / kFixedCutFileName, kFixedCutMissingMessage, load, lines)) {
    load.lists.fixedCutPresent = true;
    for (Text& line : lines)
      if (!line.empty()) load.lists.fixedCutWords.push_back(std::move(line));
  }
  lines.clear();
  const char16_t* exceptionFile = opts.Yoko_Flg ? kExceptionFileB : kExceptionFileA;
  if (ReadList(tdataFolder / exceptionFile, kExceptionMissingMessage, load, lines)) {
    load.lists.exceptionPresent = true;
    load.lists.exceptions = ExceptionList::FromLines(lines);
  }
  return load;
}

Text PreSegment(TextView text, const ThaiWordLists& lists) {
  Text result(text);
  for (const Text& word : lists.fixedCutWords) WrapInBlanks(result, word);
  for (const ExceptionRow& row : lists.exceptions.Rows())
    if (row.preSplit) WrapInBlanks(result, row.thai);
  return result;
}

}  // namespace quorvel
