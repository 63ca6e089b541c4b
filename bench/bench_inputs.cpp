/*
 * Builds the benchmark inputs from the shipped Thai and Japanese data. MakeThaiCorpus reads the
 * shipped exception and cut-out lists, expands the syllable patterns, and pads both lists with
 * generated words. MakeThaiText, MakeThaiLists and WriteThaiLists then draw running text or list
 * prefixes from that corpus. Every choice goes through an Rng with a fixed or given seed, so the
 * order of draws inside each function fixes its output: reordering draws changes every input.
 * MakeKanaText does the same for hiragana from the jdata tables.
 */
#include "bench_inputs.h"

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

#include "japanese/conversion_table.h"
#include "text/comma_text.h"
#include "text/text_file.h"

namespace quorvel::bench {

namespace {

// Generated rows are added only until these counts are reached; a shipped list already this long
// gets none.
constexpr size_t kExceptionRows = 10'000;
constexpr size_t kCutOutRows = 1'000;

// Initials, finals and tone marks the syllable patterns are filled with.
constexpr char16_t kInitials[] = u"กขคงจชซดตถทนบปผพฟมยรลวสหอ";
constexpr char16_t kFinals[] = u"นมงกดบยว";
constexpr char16_t kToneMarks[] = u"\u0E48\u0E49";  // ่ ้

// Spellings the rules read: C an initial, F a final, T a tone mark.
constexpr const char16_t* kSyllablePatterns[] = {
    u"Cา", u"CTา", u"CาF", u"CTาF", u"CิF", u"Cี",  u"CีF", u"CุF", u"Cู",
    u"CัF", u"เCF", u"แCF", u"โCF",  u"ไC",   u"ไCT", u"CอF", u"เCา", u"Cำ",
};

// Every filling of one pattern, in a fixed order.
void ExpandPattern(TextView pattern, Text prefix, std::vector<Text>& out) {
  // A finished spelling: every pattern letter has been replaced.
  if (pattern.empty()) {
    out.push_back(std::move(prefix));
    return;
  }
  const char16_t c = pattern.front();
  const TextView rest = pattern.substr(1);
  const TextView choices = c == u'C'   ? TextView(kInitials)
                           : c == u'F' ? TextView(kFinals)
                           : c == u'T' ? TextView(kToneMarks)
                                       : TextView(&pattern.front(), 1);
  // Depth first in array order, so the syllables come out in the same order each run.
  for (const char16_t letter : choices) ExpandPattern(rest, prefix + letter, out);
}

std::vector<Text> ReadListLines(const std::filesystem::path& path) {
  const FileText file = ReadUtf16LeFile(path);
  // Throws rather than go on with empty lists.
  if (file.state != FileState::Ok) throw std::runtime_error("cannot read " + path.string());
  return SplitLines(file.text);
}

// A field as the comma-text rules read it back.
Text QuoteField(TextView field) {
  // Fields with no blank, comma or quote stay bare; others are quoted with inner quotes doubled,
  // so a"b becomes "a""b".
  if (field.find_first_of(u" ,\"") == TextView::npos) return Text(field);
  Text quoted = u"\"";
  for (const char16_t c : field) {
    if (c == u'"') quoted += u'"';
    quoted += c;
  }
  return quoted + u"\"";
}

void WriteUtf16File(const std::filesystem::path& path, const std::vector<Text>& lines) {
  // FF FE is the UTF-16LE byte order mark; each unit is written low byte first, and every line,
  // the last too, ends CR LF.
  std::string bytes = "\xFF\xFE";
  auto put = [&bytes](char16_t c) {
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>(c >> 8));
  };
  for (const Text& line : lines) {
    for (const char16_t c : line) put(c);
    put(u'\r');
    put(u'\n');
  }
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// The word of an exception line (field 1).
Text WordOf(TextView line) {
  const std::vector<Text> fields = SplitCommaText(line);
  // An empty line gives an empty word.
  return fields.empty() ? Text() : fields[0];
}

}  // namespace

ThaiCorpus MakeThaiCorpus(const std::filesystem::path& tdataFolder) {
  ThaiCorpus corpus;
  for (const TextView pattern : kSyllablePatterns) ExpandPattern(pattern, {}, corpus.syllables);

  const std::vector<Text> shippedLines = ReadListLines(tdataFolder / kExceptionFileA);
  const ExceptionList shipped = ExceptionList::FromLines(shippedLines);
  // The listed words keep duplicates, so a word in both shipped lists is drawn more often.
  for (const ExceptionRow& row : shipped.Rows()) corpus.listedWords.push_back(row.thai);
  std::vector<Text> shippedCut;
  for (Text& word : ReadListLines(tdataFolder / kFixedCutFileName))
    if (!word.empty()) shippedCut.push_back(std::move(word));
  corpus.listedWords.insert(corpus.listedWords.end(), shippedCut.begin(), shippedCut.end());

  // A fixed seed makes the corpus the same on each run with the same data files.
  Rng rng(20240607);
  // A syllable seven times in ten, otherwise a listed word.
  auto unit = [&]() -> const Text& {
    return rng.Chance(70) ? corpus.syllables[rng.Pick(corpus.syllables.size())]
                          : corpus.listedWords[rng.Pick(corpus.listedWords.size())];
  };

  // Only shipped lines of exactly four fields are kept; the count marks where generated rows
  // begin.
  for (const Text& line : shippedLines)
    if (SplitCommaText(line).size() == 4) corpus.exceptionLines.push_back(line);
  corpus.shippedExceptionRows = corpus.exceptionLines.size();
  while (corpus.exceptionLines.size() < kExceptionRows) {
    // Two units, and a third about three times in ten.
    Text word = unit() + unit();
    if (rng.Chance(30)) word += unit();
    // A reading of the length real rows have, borrowed from a shipped row.
    const ExceptionRow& model = shipped.Rows()[rng.Pick(shipped.Rows().size())];
    corpus.exceptionLines.push_back(word + u"," + QuoteField(model.phonetic) + u"," +
                                    QuoteField(model.katakana) + u"," +
                                    (rng.Chance(2) ? u"1" : u""));
  }

  corpus.cutOutWords = shippedCut;
  while (corpus.cutOutWords.size() < kCutOutRows) corpus.cutOutWords.push_back(unit() + unit());
  return corpus;
}

Text MakeThaiText(const ThaiCorpus& corpus, size_t utf8Bytes, uint32_t seed) {
  Rng rng(seed);
  Text text;
  // A Thai letter takes three bytes of UTF-8; the extra room is for the last piece, which may
  // overrun.
  text.reserve(utf8Bytes / 3 + 64);
  size_t bytes = 0;
  auto add = [&](TextView piece) {
    text += piece;
    bytes += Utf8Size(piece);
  };
  const size_t generatedRows = corpus.exceptionLines.size() - corpus.shippedExceptionRows;
  while (bytes < utf8Bytes) {
    // 40% syllables, 25% listed words, 25% generated exception words, 10% cut-out words.
    const size_t kind = rng.Pick(100);
    if (kind < 40) {
      add(corpus.syllables[rng.Pick(corpus.syllables.size())]);
    } else if (kind < 65) {
      add(corpus.listedWords[rng.Pick(corpus.listedWords.size())]);
    } else if (kind < 90) {
      // Counts back from the end so that only generated rows are drawn: with 10,000 lines, 300 of
      // them shipped, the row is between 300 and 9,999.
      const size_t row = corpus.exceptionLines.size() - 1 - rng.Pick(generatedRows);
      add(WordOf(corpus.exceptionLines[row]));
    } else {
      add(corpus.cutOutWords[rng.Pick(corpus.cutOutWords.size())]);
    }
    if (rng.Chance(10)) add(u" ");
    if (rng.Chance(1)) add(u"ๆ");
    if (rng.Chance(1)) add(rng.Chance(50) ? TextView(u"๒๕๖๗") : TextView(u" 2024 "));
  }
  return text;
}

ThaiWordLists MakeThaiLists(const ThaiCorpus& corpus, size_t exceptionRows, size_t cutOutRows) {
  WordListFiles files;
  // Both lists are marked present even when zero rows are taken.
  files.fixedCutPresent = true;
  // Taking more rows than the corpus holds goes past its end.
  files.fixedCutWords.assign(corpus.cutOutWords.begin(),
                             corpus.cutOutWords.begin() + static_cast<long>(cutOutRows));
  files.exceptionPresent = true;
  files.exceptions = ExceptionList::FromLines(std::vector<Text>(
      corpus.exceptionLines.begin(), corpus.exceptionLines.begin() + static_cast<long>(exceptionRows)));
  return ThaiWordLists(std::move(files));
}

void WriteThaiLists(const std::filesystem::path& folder, const ThaiCorpus& corpus,
                    size_t exceptionRows, size_t cutOutRows) {
  const std::filesystem::path tdata = folder / "tdata";
  std::filesystem::create_directories(tdata);
  const std::vector<Text> exceptions(
      corpus.exceptionLines.begin(), corpus.exceptionLines.begin() + static_cast<long>(exceptionRows));
  // The same exception lines are written under both file names.
  WriteUtf16File(tdata / kExceptionFileA, exceptions);
  WriteUtf16File(tdata / kExceptionFileB, exceptions);
  WriteUtf16File(tdata / kFixedCutFileName,
                 std::vector<Text>(corpus.cutOutWords.begin(),
                                   corpus.cutOutWords.begin() + static_cast<long>(cutOutRows)));
}

Text MakeKanaText(const std::filesystem::path& jdataFolder, size_t utf8Bytes, uint32_t seed) {
  auto isHiragana = [](TextView key) {
    for (const char16_t c : key)
      if (!((c >= u'\u3041' && c <= u'\u3096') || c == u'ー')) return false;
    return !key.empty();
  };
  std::vector<Text> keys;
  for (const auto& row : ReadTableRows(jdataFolder / "kana_rome.txt", 2).table)
    if (isHiragana(row[0])) keys.push_back(row[0]);
  std::vector<Text> properNouns;
  for (const auto& row : ReadTableRows(jdataFolder / "n_special.txt", 4).table)
    properNouns.push_back(row[0]);
  if (keys.empty()) throw std::runtime_error("no kana in kana_rome.txt");

  Rng rng(seed);
  Text text;
  size_t bytes = 0;
  while (bytes < utf8Bytes) {
    Text word;
    // A proper noun about twice in a hundred words.
    if (!properNouns.empty() && rng.Chance(2)) {
      word = properNouns[rng.Pick(properNouns.size())];
    } else {
      // One to five keys per word.
      for (size_t n = 1 + rng.Pick(5); n > 0; --n) word += keys[rng.Pick(keys.size())];
    }
    // The ideographic space counts three bytes toward the limit.
    word += u'\u3000';
    bytes += Utf8Size(word);
    text += word;
  }
  return text;
}

size_t Utf8Size(TextView text) {
  size_t bytes = 0;
  for (const char16_t c : text) {
    // A Thai letter such as U+0E01 counts 3. Each surrogate counts 2, so a pair counts 4.
    if (c < 0x80)
      bytes += 1;
    else if (c < 0x800)
      bytes += 2;
    else if (c >= 0xD800 && c < 0xE000)
      bytes += 2;  // half of a four-byte pair
    else
      bytes += 3;
  }
  return bytes;
}

size_t PeakRss() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // ru_maxrss is in kilobytes on Linux.
  return static_cast<size_t>(usage.ru_maxrss) * 1024;
}

size_t CurrentRss() {
  std::ifstream statm("/proc/self/statm");
  size_t pages = 0, resident = 0;
  // The second field of statm is the resident page count; if the file cannot be read, both stay 0
  // and the result is 0.
  statm >> pages >> resident;
  return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace quorvel::bench
