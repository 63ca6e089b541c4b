/*
 * Reads the two word lists from the tdata folder and wraps them in a ThaiWordLists whose copies
 * share one WordListFiles and one PreSegmenter built from it at construction. LoadThaiWordLists
 * reads the fixed cut-out file first, then the exception file chosen by typeB, gathering warnings
 * and errors in the load result.
 */
#include "pipeline/word_lists.h"

#include <utility>

#include "pipeline/pre_segmenter.h"
#include "text/text_file.h"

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
      // Errors from both files are joined one per line, so a second unreadable file keeps the
      // first file's error.
      if (!load.error.empty()) load.error += "\n";
      load.error += file.error;
      return false;
  }
  return false;
}

}  // namespace

ThaiWordLists::ThaiWordLists() : ThaiWordLists(WordListFiles{}) {}

// files_ is declared before preSegmenter_, so it is set first and the pre-segmenter is built from
// the stored lists.
ThaiWordLists::ThaiWordLists(WordListFiles files)
    : files_(std::make_shared<const WordListFiles>(std::move(files))),
      preSegmenter_(
          std::make_shared<const PreSegmenter>(files_->fixedCutWords, files_->exceptions)) {}

Text ThaiWordLists::PreSegment(TextView text) const { return preSegmenter_->Apply(text); }

ThaiWordListsLoad LoadThaiWordLists(const std::filesystem::path& tdataFolder,
                                    const ThaiOptions& opts) {
  ThaiWordListsLoad load;
  WordListFiles files;
  std::vector<Text> lines;
  if (ReadList(tdataFolder / kFixedCutFileName, kFixedCutMissingMessage, load, lines)) {
    files.fixedCutPresent = true;
    // Empty lines are skipped, so blank lines add no cut-out word.
    for (Text& line : lines)
      if (!line.empty()) files.fixedCutWords.push_back(std::move(line));
  }
  lines.clear();
  const char16_t* exceptionFile = opts.typeB ? kExceptionFileB : kExceptionFileA;
  if (ReadList(tdataFolder / exceptionFile, kExceptionMissingMessage, load, lines)) {
    files.exceptionPresent = true;
    files.exceptions = ExceptionList::FromLines(lines);
  }
  // Lists are made even when a file is missing or unreadable; its Present flag stays false.
  load.lists = ThaiWordLists(std::move(files));
  return load;
}

}  // namespace quorvel
