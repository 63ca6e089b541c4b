#include "kernel/phonetic_code.h"

#include <array>

namespace quorvel {
namespace {

struct TokenRow {
  char16_t token;
  TextView ipa;
};
// U is handled apart: it reads typeB.
constexpr std::array<TokenRow, 9> kTokens = {{
    {u'E', u"\u025B"},  // ɛ
    {u'O', u"\u0254"},  // ɔ
    {u'W', u"\u0259"},  // ə
    {u'?', u"\u0294"},  // ʔ
    {u':', u"\u02D0"},  // ː
    {u'2', u"\u0300"},  // low tone, grave
    {u'3', u"\u0302"},  // falling tone, circumflex
    {u'4', u"\u0301"},  // high tone, acute
    {u'5', u"\u030C"},  // rising tone, caron
}};

}  // namespace

TextView CodeToIpa(TextView token, const ThaiOptions& opts) {
  if (token.empty()) return {};
  if (token[0] == u'U') return opts.typeB ? u"\u0289" : u"\u026F";  // ʉ / ɯ
  for (const auto& row : kTokens)
    if (row.token == token[0]) return row.ipa;
  return {};
}

}  // namespace quorvel
