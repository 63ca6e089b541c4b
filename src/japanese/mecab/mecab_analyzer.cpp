#include "japanese/mecab/mecab_analyzer.h"

#include <mecab.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "text/text_file.h"

namespace quorvel {

namespace {

// The feature string of a node cut at commas; a field in double quotes may
// hold commas, and "" in it stands for one quote.
std::vector<std::string> Features(std::string_view csv) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (size_t i = 0; i < csv.size(); ++i) {
    const char c = csv[i];
    if (quoted && c == '"' && i + 1 < csv.size() && csv[i + 1] == '"') {
      fields.back() += '"';
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

// Where the two dictionaries keep the reading of the written form.
constexpr size_t kUnidicReading = 20;  // UniDic: "kana"
constexpr size_t kIpadicReading = 7;   // IPADIC: 読み
constexpr size_t kUnidicFieldCount = 21;

MorphemeKind KindOf(std::string_view pos1, std::string_view pos2, std::string_view pos3,
                    std::string_view pos4) {
  if (pos1 == "助詞") return pos2 == "接続助詞" ? MorphemeKind::Attached : MorphemeKind::Particle;
  if (pos1 == "助動詞") return MorphemeKind::Auxiliary;
  if (pos1 == "接尾辞") return MorphemeKind::Attached;
  if (pos1 == "接頭辞" || pos1 == "接頭詞") return MorphemeKind::Prefix;
  if (pos1 == "補助記号" || pos1 == "記号" || pos1 == "空白") return MorphemeKind::Symbol;
  if (pos1 == "名詞" && pos2 == "接尾") return MorphemeKind::Attached;  // IPADIC
  if ((pos1 == "動詞" || pos1 == "形容詞") && (pos2 == "接尾" || pos2 == "非自立"))
    return MorphemeKind::Attached;  // IPADIC
  if (pos2 == "固有名詞" && pos3 == "人名") {
    if (pos4 == "姓") return MorphemeKind::Surname;
    if (pos4 == "名") return MorphemeKind::GivenName;
  }
  if (pos1 == "名詞" || pos1 == "代名詞") return MorphemeKind::Noun;
  return MorphemeKind::Other;
}

class MecabAnalyzer : public MorphAnalyzer {
 public:
  explicit MecabAnalyzer(MeCab::Model* model) : model_(model) {}

  std::vector<Morpheme> Analyze(TextView text) const override {
    return Best(text, Prefer::Nothing);
  }
  std::vector<Morpheme> AnalyzeName(TextView text, bool afterSurname) const override {
    return Best(text, afterSurname ? Prefer::GivenNames : Prefer::ProperNouns);
  }

 private:
  // How many analyses a name may choose from.
  static constexpr int kNameAnalyses = 8;

  // The best analysis; for a name, the best one made of proper nouns (or given
  // names) alone when one of the first kNameAnalyses is and it has no more
  // words than the best.
  enum class Prefer { Nothing, ProperNouns, GivenNames };

  std::vector<Morpheme> Best(TextView text, Prefer prefer) const {
    const bool name = prefer != Prefer::Nothing;
    const std::string utf8 = TextToUtf8(text);
    std::unique_ptr<MeCab::Lattice> lattice(model_->createLattice());
    std::unique_ptr<MeCab::Tagger> tagger(model_->createTagger());
    if (!lattice || !tagger) return {};
    lattice->set_sentence(utf8.c_str());
    if (name) lattice->set_request_type(MECAB_NBEST);
    if (!tagger->parse(lattice.get())) return {};
    std::vector<Morpheme> best = Morphemes(lattice->bos_node());
    if (!name) return best;
    for (int i = 0; i < kNameAnalyses; ++i) {
      std::vector<Morpheme> morphemes = Morphemes(lattice->bos_node());
      const bool proper =
          std::all_of(morphemes.begin(), morphemes.end(), [prefer](const Morpheme& m) {
            const bool fits =
                prefer == Prefer::GivenNames ? m.kind == MorphemeKind::GivenName : m.properNoun;
            return fits && !m.reading.empty();
          });
      // Cut no finer than the best: 寿司 stays one word rather than two names.
      if (proper && morphemes.size() <= best.size()) return morphemes;
      if (!lattice->next()) break;
    }
    return best;
  }

  static std::vector<Morpheme> Morphemes(const MeCab::Node* bos) {
    std::vector<Morpheme> morphemes;
    for (const MeCab::Node* node = bos; node; node = node->next) {
      if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE) continue;
      // Blanks the analyser skipped belong to the morpheme after them.
      Morpheme m;
      m.surface =
          Utf8ToText(std::string_view(node->surface - node->rlength + node->length, node->rlength));
      const std::vector<std::string> f = Features(node->feature ? node->feature : "");
      auto field = [&f](size_t i) {
        return i < f.size() ? std::string_view(f[i]) : std::string_view();
      };
      m.kind = KindOf(field(0), field(1), field(2), field(3));
      m.properNoun = field(1) == "固有名詞";
      if (node->stat != MECAB_UNK_NODE) {
        const size_t at = f.size() >= kUnidicFieldCount ? kUnidicReading : kIpadicReading;
        const std::string_view reading = field(at);
        if (reading != "*") m.reading = Utf8ToText(reading);
      }
      morphemes.push_back(std::move(m));
    }
    return morphemes;
  }

  std::unique_ptr<MeCab::Model> model_;
};

}  // namespace

bool MecabBuiltIn() { return true; }

std::filesystem::path DefaultMecabDictionary() {
  if (const char* dic = std::getenv("QUORVEL_MECAB_DIC"); dic && *dic) return dic;
  std::error_code ec;
  for (const char* dir : {"/var/lib/mecab/dic/unidic", "/usr/share/mecab/dic/unidic",
                          "/var/lib/mecab/dic/ipadic-utf8"})
    if (std::filesystem::exists(std::filesystem::path(dir) / "sys.dic", ec)) return dir;
  return "/var/lib/mecab/dic/unidic";
}

std::shared_ptr<const MorphAnalyzer> OpenMecab(const std::filesystem::path& dictionary,
                                               std::string& error) {
  std::error_code ec;
  if (!std::filesystem::exists(dictionary / "sys.dic", ec)) {
    error = "no MeCab dictionary in " + dictionary.string() +
            " (install unidic-mecab, or set QUORVEL_MECAB_DIC)";
    return nullptr;
  }
  // The dictionary named here and no resource file, so that the system's
  // default dictionary (/etc/mecabrc) does not decide.
  std::string dicdir = dictionary.string();
  std::string program = "mecab", rc = "-r", noFile = "/dev/null", d = "-d";
  char* argv[] = {program.data(), rc.data(), noFile.data(), d.data(), dicdir.data()};
  MeCab::Model* model = MeCab::createModel(5, argv);
  if (!model) {
    error =
        "MeCab cannot open the dictionary in " + dictionary.string() + ": " + MeCab::getLastError();
    return nullptr;
  }
  return std::make_shared<MecabAnalyzer>(model);
}

}  // namespace quorvel
