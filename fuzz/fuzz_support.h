// Helpers shared by the fuzz targets: cutting one fuzz input into the parts a
// target needs, decoding parts as the program's files are decoded, and a
// scratch folder for targets that go through real files.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "text/text.h"

namespace quorvel::fuzz {

// Parts of one input are separated by two ASCII record separators. The seeds
// and the dictionary use the same marker, so the fuzzer keeps and makes parts.
inline constexpr std::string_view kPartMarker = "\x1e\x1e";

// The first byte of an input chooses options; the rest is cut at the marker
// into exactly count parts (missing parts are empty, extra markers stay in the
// last part).
struct Input {
  uint8_t flags = 0;
  std::vector<std::string_view> parts;
};

inline Input CutInput(const uint8_t* data, size_t size, size_t count) {
  Input input;
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  if (!rest.empty()) {
    input.flags = static_cast<uint8_t>(rest.front());
    rest.remove_prefix(1);
  }
  for (size_t i = 0; i + 1 < count; ++i) {
    const size_t at = rest.find(kPartMarker);
    if (at == std::string_view::npos) {
      input.parts.push_back(rest);
      rest = {};
      continue;
    }
    input.parts.push_back(rest.substr(0, at));
    rest.remove_prefix(at + kPartMarker.size());
  }
  input.parts.push_back(rest);
  return input;
}

// Stops the fuzzer with a message when an expectation about the result fails;
// libFuzzer reports the abort as a crash and keeps the input.
#define QUORVEL_FUZZ_CHECK(cond)                                                  \
  do {                                                                            \
    if (!(cond)) {                                                                \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
      std::abort();                                                               \
    }                                                                             \
  } while (0)

// A folder of its own for this fuzzing process, under $TMPDIR (else /dev/shm
// when it exists, as files there cost no disk writes), removed at exit.
class ScratchFolder {
 public:
  static const std::filesystem::path& Path() {
    static ScratchFolder folder;
    return folder.path_;
  }

 private:
  ScratchFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string base = tmp != nullptr && *tmp != '\0' ? tmp
                       : std::filesystem::is_directory("/dev/shm") ? "/dev/shm"
                                                                   : "/tmp";
    std::string pattern = base + "/quorvel-fuzz-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
      std::perror(pattern.c_str());
      std::abort();
    }
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::filesystem::path path_;
};

inline void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  QUORVEL_FUZZ_CHECK(out.good());
}

}  // namespace quorvel::fuzz
