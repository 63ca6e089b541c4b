// A scratch jdata folder for the Japanese converter's tests.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "japanese/japanese.h"
#include "text/text_file.h"

namespace quorvel::testing {

class JdataFolder {
 public:
  JdataFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("quorvel-jdata-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
            std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "jdata");
  }
  ~JdataFolder() {
    std::error_code ec;
    std::filesystem::permissions(dir_ / "jdata", std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(dir_, ec);
  }
  JdataFolder(const JdataFolder&) = delete;
  JdataFolder& operator=(const JdataFolder&) = delete;

  // The folder that holds jdata/ (what --data names).
  const std::filesystem::path& DataDir() const { return dir_; }
  std::filesystem::path Path(std::string_view name) const { return dir_ / "jdata" / name; }
  JapaneseFiles Files() const { return JapaneseFiles::InFolder(dir_ / "jdata"); }

  // Writes the bytes as they are.
  void WriteBytes(std::string_view name, std::string_view bytes) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
  }
  // Writes UTF-8 with a byte-order mark.
  void Write(std::string_view name, std::u16string_view text) const {
    WriteBytes(name, "\xEF\xBB\xBF" + TextToUtf8(text));
  }
  // Makes the file exist but unreadable as a table (a folder of that name).
  void MakeUnreadable(std::string_view name) const {
    std::filesystem::remove(Path(name));
    std::filesystem::create_directories(Path(name));
  }

 private:
  std::filesystem::path dir_;
};

}  // namespace quorvel::testing
