// quorvel-cli's reading and writing from any bytes: the lines read a block at
// a time are the lines ReadInputLine reads (CR, LF, CR LF, the byte-order
// mark, no final line end), and any UTF-16 written as a JSON string is what
// nlohmann::json's dump writes.
//
// Input: the bytes of standard input; the same bytes as UTF-16LE for the JSON.
#include <cstddef>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "input_lines.h"
#include "json_out.h"
#include "parallel_lines.h"
#include "text/text_file.h"

namespace quorvel::fuzz {
namespace {

std::vector<std::string> LinesOneByOne(std::string_view bytes) {
  std::istringstream in{std::string(bytes)};
  std::vector<std::string> lines;
  std::string line;
  while (cli::ReadInputLine(in, line, cli::kMaxLineBytes) != cli::LineRead::End)
    lines.push_back(line);
  if (!lines.empty() && lines[0].starts_with("\xEF\xBB\xBF")) lines[0].erase(0, 3);
  return lines;
}

std::vector<std::string> LinesInChunks(std::string_view bytes, bool lineByLine) {
  std::istringstream in{std::string(bytes)};
  cli::ChunkedRunOptions options;
  options.lineByLine = lineByLine;
  options.chunkLines = 2;
  std::map<long, std::string> byNumber;
  cli::ConvertLinesInChunks(
      in, options,
      [&byNumber] {
        return [&byNumber](std::string_view line, long number, cli::ChunkOutput&) {
          byNumber[number] = line;
        };
      },
      [](cli::ChunkOutput&) {});
  std::vector<std::string> lines;
  for (const auto& [number, line] : byNumber) {
    QUORVEL_FUZZ_CHECK(number == static_cast<long>(lines.size()) + 1);
    lines.push_back(line);
  }
  return lines;
}

}  // namespace
}  // namespace quorvel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quorvel;
  using namespace quorvel::fuzz;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const std::vector<std::string> expected = LinesOneByOne(bytes);
  QUORVEL_FUZZ_CHECK(LinesInChunks(bytes, false) == expected);
  QUORVEL_FUZZ_CHECK(LinesInChunks(bytes, true) == expected);

  const Text text = DecodeUtf16Le(bytes);
  std::string json;
  cli::AppendJsonString(json, text);
  QUORVEL_FUZZ_CHECK(json == nlohmann::json(TextToUtf8(text)).dump(
                                 -1, ' ', false, nlohmann::json::error_handler_t::replace));
  return 0;
}
