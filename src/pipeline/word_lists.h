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

// The words PreSegment cuts out, made ready to be found in one pass.
class PreSegmenter;

struct ThaiWordLists {
  bool fixedCutPresent = false;
  std::vector<Text> fixedCutWords;  // the non-empty lines, in file order
  bool exceptionPresent = false;
  ExceptionList exceptions;         // rows in file order
  // Made from the two lists above by PreparePreSegment, which
  // LoadThaiWordLists calls, so that a run of many conversions makes it once.
  // When it is null, each PreSegment makes its own.
  std::shared_ptr<const PreSegmenter> preSegmenter;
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

// Sets lists.preSegmenter from the words the lists hold now. Code that fills
// or changes the lists itself calls it afterwards, or leaves it null.
void PreparePreSegment(ThaiWordLists& lists);

// Wraps every occurrence of each cut-out word, then of each exception word
// flagged "1", in blanks, list by list in file order: the result of
// ReplaceAll(text, w, " " + w + " ") for each word w in turn, leaving out a
// word without a blank that came before and every word of blanks alone but
// the first (they would only add blanks beside blanks). Costs one pass over
// the text for the words that occur in it, however long the lists are.
Text PreSegment(TextView text, const ThaiWordLists& lists);

}  // namespace quorvel
