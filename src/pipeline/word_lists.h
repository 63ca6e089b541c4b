// The Thai word lists: the fixed cut-out file and the exception file, and the
// pre-segmentation they drive.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "kernel/options.h"
#include "text/text.h"
#include "scanner/exception_match.h"

namespace quorvel {

inline constexpr char16_t kFixedCutFileName[] = u"special2.txt";
inline constexpr char16_t kExceptionFileA[] = u"special1A.txt";
inline constexpr char16_t kExceptionFileB[] = u"special1B.txt";
inline constexpr char16_t kFixedCutMissingMessage[] = u"固定切り出しファイルが見つかりません。";
inline constexpr char16_t kExceptionMissingMessage[] = u"例外ファイルが見つかりません。";

class PreSegmenter;

// What the two word files held.
struct WordListFiles {
  bool fixedCutPresent = false;
  std::vector<Text> fixedCutWords;  // the non-empty lines, in file order
  bool exceptionPresent = false;
  ExceptionList exceptions;         // rows in file order
};

// The word lists of a conversion, with the pre-segmenter made from them.
// Immutable once made: copies share one read-only state, so that many
// conversions, on any number of threads, can use the same lists.
class ThaiWordLists {
 public:
  ThaiWordLists();  // no file present
  explicit ThaiWordLists(WordListFiles files);

  bool FixedCutPresent() const { return files_->fixedCutPresent; }
  const std::vector<Text>& FixedCutWords() const { return files_->fixedCutWords; }
  bool ExceptionPresent() const { return files_->exceptionPresent; }
  const ExceptionList& Exceptions() const { return files_->exceptions; }

  // Wraps every occurrence of each cut-out word, then of each exception word
  // flagged "1", in blanks, list by list in file order (see PreSegmenter).
  Text PreSegment(TextView text) const;

 private:
  std::shared_ptr<const WordListFiles> files_;
  std::shared_ptr<const PreSegmenter> preSegmenter_;
};

struct ThaiWordListsLoad {
  ThaiWordLists lists;
  std::vector<Text> warnings;  // missing-file warnings, in the order they are shown
  std::string error;           // non-empty: a file exists but could not be read
};

// Reads special2.txt and special1A.txt (special1B.txt under typeB) from
// the tdata folder.
ThaiWordListsLoad LoadThaiWordLists(const std::filesystem::path& tdataFolder,
                                    const ThaiOptions& opts);

}  // namespace quorvel
