// The morphological analyser of the kanji reading: MeCab with a dictionary,
// when the program was built with libmecab (CMake option QUORVEL_WITH_MECAB,
// on when the library is found). Without it OpenMecab always says why not, and
// the kanji reader works from the reading list alone.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "japanese/kanji_reader.h"

namespace quorvel {

// True when this build has MeCab.
bool MecabBuiltIn();

// The dictionary folder to use: the environment variable QUORVEL_MECAB_DIC when
// set, else UniDic where Debian installs it (unidic-mecab), else IPADIC
// (mecab-ipadic-utf8). UniDic reads names better (see README).
std::filesystem::path DefaultMecabDictionary();

// MeCab with the dictionary of that folder (UniDic or IPADIC), or nullptr and
// error saying what is missing. The analyser may be used from several threads.
std::shared_ptr<const MorphAnalyzer> OpenMecab(const std::filesystem::path& dictionary,
                                               std::string& error);

}  // namespace quorvel
