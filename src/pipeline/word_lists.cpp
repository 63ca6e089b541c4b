// placeholder
#include "pipeline/word_lists.h"
namespace quorvel {
ThaiWordListsLoad LoadThaiWordLists(const std::filesystem::path&, const ThaiOptions&) { return {}; }
Text PreSegment(TextView text, const ThaiWordLists&) { return Text(text); }
}  // namespace quorvel
