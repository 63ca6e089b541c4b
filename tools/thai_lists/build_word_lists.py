#!/usr/bin/env python3
"""Builds the Thai word lists of data/tdata from their UTF-8 sources.

    python3 tools/thai_lists/build_word_lists.py           # write the three files
    python3 tools/thai_lists/build_word_lists.py --check   # exit 1 when they are stale

Sources (UTF-8, '#' starts a comment line, blank lines are skipped):

  exceptions*.tsv one exception word a line: THAI <TAB> SYLLABLES [<TAB> FLAG]
                  (exceptions.tsv, then the themed files exceptions_*.tsv in
                  name order; together they are one list)
                  SYLLABLES are written in a short notation, one blank between
                  syllables (see parse_syllable): "pra2 wat2 ti2 saat2".
                  FLAG "1" cuts the word out of running text before scanning.
  cut_out.txt     one fixed cut-out word a line, in the order applied.

Outputs (UTF-16LE with byte-order mark, CR LF):

  special1A.txt   THAI,"IPA with tone marks",KATAKANA with arrow,FLAG
  special1B.txt   the same rows with B-type phonetics: final y -> i, final
                  w -> o, and ɯ -> ʉ; nothing else differs, so the two files
                  are generated together and cannot drift apart.
  special2.txt    the cut-out words.

The katakana of each syllable is built the way the program's own rules build
it (onset + vowel code looked up in the nucleus table, then the final, then
the tone arrow), with the forms the program writes while N_Flg is off (ング
for a final ŋ, ン before an initial ŋ); the program rewrites them at run time
for N_Flg and Tsu_Flg. The core test word_lists_data_test.cpp checks every
katakana cell against the program's own KanaForSyllable, so this table and the
program's cannot disagree unnoticed.
"""
import argparse
import os
import sys
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
TDATA = os.path.join(ROOT, "data", "tdata")

# ---- syllable notation -------------------------------------------------
# A syllable is ONSET VOWELS [FINAL] [?] [TONE]:
#   onset   k kh ŋ c ch s y d t th n b p ph f m r l w h ʔ and the clusters
#           kr kl khr khl pr pl phr phl tr kw khw; none means ʔ.
#   vowels  a i u e o ɛ ɔ ɯ ə, doubled when long; diphthongs ia iia ɯa ɯɯa
#           ua uua (written iːa, ɯːa, uːa when long); iu is i with final u.
#   final   k t p m n ŋ y w, or ? for a glottal stop closing a short vowel.
#   tone    1 mid (or nothing), 2 low, 3 falling, 4 high, 5 rising.
# ASCII stand-ins: E ɛ, O ɔ, U ɯ, W ə, N ŋ, ? ʔ.
ASCII_STANDINS = {"E": "ɛ", "O": "ɔ", "U": "ɯ", "W": "ə", "N": "ŋ", "?": "ʔ"}
ONSETS = sorted(["k", "kh", "ŋ", "c", "ch", "s", "y", "d", "t", "th", "n", "b",
                 "p", "ph", "f", "m", "r", "l", "w", "h", "ʔ", "kr", "kl",
                 "khr", "khl", "pr", "pl", "phr", "phl", "tr", "kw", "khw"],
                key=len, reverse=True)
VOWEL_LETTERS = set("aiueoɛɔɯə")
FINALS = {"", "k", "t", "p", "m", "n", "ŋ", "y", "w", "ʔ"}
TONE_MARK = {1: "", 2: "\u0300", 3: "\u0302", 4: "\u0301", 5: "\u030c"}
TONE_ARROW = {1: "", 2: "_", 3: "↘", 4: "¯", 5: "↗"}
# vowel run -> (IPA after the first letter, vowel code of the katakana key)
NUCLEI = {
    "a": ("", "a"), "aa": ("a", "aa"), "i": ("", "i"), "ii": ("i", "ii"),
    "u": ("", "u"), "uu": ("u", "uu"), "ɯ": ("", "U"), "ɯɯ": ("ɯ", "UU"),
    "ə": ("", "W"), "əə": ("ə", "WW"), "e": ("", "e"), "ee": ("e", "ee"),
    "ɛ": ("", "E"), "ɛɛ": ("ɛ", "EE"), "o": ("", "o"), "oo": ("o", "oo"),
    "ɔ": ("", "O"), "ɔɔ": ("ɔ", "OO"),
    "ia": ("a", "ia"), "iia": ("ːa", "iia"), "ɯa": ("a", "Ua"),
    "ɯɯa": ("ːa", "UUa"), "ua": ("a", "ua"), "uua": ("ːa", "uua"),
}


# Letters that still belong to the syllable before them (vowel signs after
# the consonant, ็, the tone marks, ์): a listed word followed by one of them
# does not match.
FOLLOWING_SIGNS = set(chr(c) for c in range(0x0E30, 0x0E3A)) | set("\u0e47\u0e48\u0e49\u0e4a\u0e4b\u0e4c")


class NotationError(ValueError):
    pass


def parse_syllable(text):
    """'khrap4' -> dict(onset, nucleus, final, tone); raises NotationError."""
    s = "".join(ASCII_STANDINS.get(ch, ch) for ch in text)
    for long_, short in (("iːa", "iia"), ("ɯːa", "ɯɯa"), ("uːa", "uua")):
        s = s.replace(long_, short)
    tone = 1
    if s and s[-1].isdigit():
        tone = int(s[-1])
        s = s[:-1]
    if tone not in TONE_MARK:
        raise NotationError(f"tone {tone} in {text!r}")
    onset = next((o for o in ONSETS if s.startswith(o) and len(s) > len(o)
                  and s[len(o)] in VOWEL_LETTERS), None)
    if onset is None:
        if s and s[0] in VOWEL_LETTERS:
            onset = "ʔ"
            rest = s
        else:
            raise NotationError(f"no onset in {text!r}")
    else:
        rest = s[len(onset):]
    j = 0
    while j < len(rest) and rest[j] in VOWEL_LETTERS:
        j += 1
    vowels, final = rest[:j], rest[j:]
    if vowels.endswith("u") and vowels[:-1] in ("i",) and not final:
        vowels, final = "i", "u"  # ิว: i with the glide written u
    if vowels not in NUCLEI:
        raise NotationError(f"vowel {vowels!r} in {text!r}")
    if final not in FINALS | {"u"}:
        raise NotationError(f"final {final!r} in {text!r}")
    return {"onset": onset, "vowels": vowels, "final": final, "tone": tone}


def syllable_ipa(syl, b_type=False):
    v = syl["vowels"]
    rest, _ = NUCLEI[v]
    first = v[0]
    final = syl["final"]
    if b_type:
        first, rest = first.replace("ɯ", "ʉ"), rest.replace("ɯ", "ʉ")
        final = {"y": "i", "w": "o"}.get(final, final)
    return syl["onset"] + first + TONE_MARK[syl["tone"]] + rest + final


# ---- katakana ------------------------------------------------------------
# The program's nucleus table, as the program defines it: a base row per
# onset (vowels a i u e o), a derivation per vowel code, a list of keys that
# depart from the derivation. Kept here so that the lists can be generated
# without building the program; checked against it by the core tests.
BASE = {
    "k": "ガ ギ グ ゲ ゴ", "kh": "カ キ ク ケ コ", "ŋ": "ガ ギ グ ゲ ゴ",
    "c": "ヂャ ヂ ヂュ ヂェ ヂョ", "ch": "チャ チ チュ チェ チョ",
    "s": "サ スィ ス セ ソ", "y": "ヤ イ ユ イェ ヨ", "d": "ダ ディ ドゥ デ ド",
    "t": "タ ティ トゥ テ ト", "th": "タ ティ トゥ テ ト", "n": "ナ ニ ヌ ネ ノ",
    "b": "バ ビ ブ ベ ボ", "p": "パ ピ プ ペ ポ", "ph": "パ ピ プ ペ ポ",
    "f": "ファ フィ フ フェ フォ", "m": "マ ミ ム メ モ", "r": "ラ リ ル レ ロ",
    "l": "ラ リ ル レ ロ", "w": "ワ ウィ ウ ウェ ウォ", "h": "ハ ヒ フ ヘ ホ",
    "ʔ": "ア イ ウ エ オ", "kr": "グラ グリ グル グレ グロ",
    "kl": "グラ グリ グル グレ グロ", "khr": "クラ クリ クル クレ クロ",
    "khl": "クラ クリ クル クレ クロ", "pr": "プラ プリ プル プレ プロ",
    "pl": "プラ プリ プル プレ プロ", "phr": "プラ プリ プル プレ プロ",
    "phl": "プラ プリ プル プレ プロ", "tr": "トラ トリ トゥル トレ トロ",
    "kw": "グワ グィ グゥ グウェ グウォ", "khw": "クワ クィ クゥ クウェ クウォ",
}
CLUSTERS = {"kr", "kl", "khr", "khl", "pr", "pl", "phr", "phl", "tr", "kw", "khw"}
SMALL = set("ァィゥェォャュョ")
IRREGULAR = {
    "ŋu": "グゥ", "ŋuu": "グゥー", "ŋUa": "グワ", "ŋUUa": "グーワ", "ŋua": "グワ",
    "ŋuua": "グーワ", "ŋWWy": "グーイ", "ʔOO": "オー", "kua": "グワ",
    "kUUa": "グーワ", "kuua": "グーワ", "khua": "クワ", "khUUa": "クーワ",
    "khuua": "クーワ", "bUa": "ブゥア", "bua": "ブゥア", "bUUa": "ブゥーア",
    "wUa": "ウワ", "wua": "ウワ", "wUUa": "ウーワ", "wuua": "ウーワ",
    "wWWy": "ウーイ", "kwia": "クウィア", "kwiia": "クウィーア", "kwUa": "クウア",
    "kwua": "クウア", "kwUUa": "クウーア", "kwuua": "クウーア",
    "kwWWy": "クウーイ", "kwaw": "クワオ", "khwia": "クウイア",
    "khwiia": "クウィーア", "khwUa": "クウゥア", "khwua": "クウゥア",
    "khwUUa": "クウゥーア", "khwuua": "クウゥーア", "khwWWy": "クウーイ",
}
FINAL_KANA = {"": "", "n": "ン", "k": "ック", "t": "ッ", "p": "ップ", "m": "ム",
              "w": "オ", "o": "オ", "u": "ウ", "y": "イ", "i": "イ", "ŋ": "ング",
              "ʔ": "ッ"}


def nucleus_kana(onset, code):
    key = onset + code
    if key in IRREGULAR:
        return IRREGULAR[key]
    A, I, U, E, O = BASE[onset].split()
    cluster = onset in CLUSTERS
    if code in ("aa", "ii", "uu", "UU", "WW", "ee", "EE", "oo", "OO"):
        return nucleus_kana(onset, code[1]) + "ー"
    if code == "a":
        return A
    if code == "i":
        return I
    if code in ("u", "U", "W"):
        return U
    if code == "e":
        return E
    if code == "E":
        return E if E.endswith("ェ") else E + "ェ"
    if code == "o":
        return O
    if code == "O":
        if O.endswith("ォ"):
            return O
        if O.endswith("ョ"):
            return O[:-1] + "ォ"
        return O + "ォ"
    if code == "ia":
        return I + "ア"
    if code == "iia":
        if cluster or I[-1] in SMALL or I == "イ":
            return I + "ーア"
        return I + "ィーア"
    if code in ("Ua", "ua"):
        if cluster:
            return U + "ア"
        return U + ("ワ" if U[-1] in SMALL else "ゥワ")
    if code in ("UUa", "uua"):
        if cluster:
            return U + "ーア"
        return U + ("ーワ" if U[-1] in SMALL else "ゥーワ")
    if code == "WWy":
        if cluster:
            return U + "ーイ"
        return U + ("ーイ" if U[-1] in SMALL else "ゥーイ")
    if code == "aw":
        return A + "オ"
    raise NotationError(f"no katakana for {key!r}")


def syllable_kana(syl):
    """Katakana as the rules write it while N_Flg and Tsu_Flg are off."""
    onset, v, final = syl["onset"], syl["vowels"], syl["final"]
    code = NUCLEI[v][1]
    if code == "a" and final == "w":  # เ-า: the glide belongs to the nucleus
        code, final = "aw", ""
    elif code == "WW" and final == "y":  # เ-ย
        code, final = "WWy", ""
    elif code in ("ia", "Ua", "ua") and final == "ʔ":  # short diphthongs
        final = ""
    kana = nucleus_kana(onset, code)
    if onset == "ŋ":
        kana = "ン" + kana
    return kana + FINAL_KANA[final] + TONE_ARROW[syl["tone"]]


# ---- files -----------------------------------------------------------------
def quote(field):
    if any(ch in field for ch in ' ,"'):
        return '"' + field.replace('"', '""') + '"'
    return field


def read_source(path):
    """Lines of a UTF-8 source without comments and blank lines, numbered."""
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\r\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            yield number, unicodedata.normalize("NFC", line)


def exception_sources():
    """exceptions.tsv first, then exceptions_*.tsv by name: '.' sorts before '_'."""
    return sorted(os.path.join(HERE, name) for name in os.listdir(HERE)
                  if name.startswith("exceptions") and name.endswith(".tsv"))


def exception_rows(paths):
    rows, problems = [], []
    for path, number, line in ((p, n, l) for p in paths for n, l in read_source(p)):
        path = os.path.basename(path)
        cells = line.split("\t")
        if len(cells) < 2 or len(cells) > 3:
            problems.append(f"{path}:{number}: want THAI<TAB>SYLLABLES[<TAB>FLAG]")
            continue
        thai, notation = cells[0].strip(), cells[1].strip()
        flag = cells[2].strip() if len(cells) == 3 else ""
        if flag not in ("", "1"):
            problems.append(f"{path}:{number}: flag must be 1 or empty")
        try:
            syls = [parse_syllable(t) for t in notation.split()]
        except NotationError as e:
            problems.append(f"{path}:{number}: {e}")
            continue
        if not syls or not all("\u0e01" <= ch <= "\u0e4f" for ch in thai):
            problems.append(f"{path}:{number}: word must be Thai letters only")
            continue
        rows.append((thai, syls, flag, f"{path}:{number}"))
    seen = {}
    for thai, _, _, where in rows:
        if thai in seen:
            problems.append(f"{where}: {thai} already listed at {seen[thai]}")
        seen.setdefault(thai, where)
    return ordered(rows), problems


def blocks(earlier, word):
    """True when a row for earlier, listed first, would match wherever word
    starts: the first matching row wins, and a word matches when the letter
    after it is no following sign or mark."""
    return (len(earlier) < len(word) and word.startswith(earlier)
            and word[len(earlier)] not in FOLLOWING_SIGNS)


def ordered(rows):
    """Source order, except that a word goes right before the first row whose
    word it begins with, so that no row hides a longer one."""
    out = []
    for row in rows:
        at = next((i for i, other in enumerate(out) if blocks(other[0], row[0])), len(out))
        out.insert(at, row)
    return out


def exception_line(thai, syls, flag, b_type):
    ipa = " ".join(syllable_ipa(s, b_type) for s in syls)
    kana = " ".join(syllable_kana(s) for s in syls)
    return ",".join([quote(thai), quote(ipa), quote(kana), quote(flag)])


def encode(lines):
    return b"\xff\xfe" + "".join(line + "\r\n" for line in lines).encode("utf-16-le")


def build():
    rows, problems = exception_rows(exception_sources())
    cut = [line.strip() for _, line in read_source(os.path.join(HERE, "cut_out.txt"))]
    for word in cut:
        if not all("\u0e01" <= ch <= "\u0e4f" for ch in word):
            problems.append(f"cut_out.txt: {word!r} must be Thai letters only")
    # The program wraps every occurrence of a cut-out word, then of a flagged
    # exception word, in blanks before it scans: a listed word that contains
    # one of them would be cut apart and never match.
    cutters = cut + [t for t, _, f, _ in rows if f == "1"]
    for thai, _, _, where in rows:
        for c in cutters:
            if c != thai and c in thai:
                problems.append(f"{where}: {thai} is cut apart by the "
                                f"cut-out word {c} before it could match")
    outputs = {
        "special1A.txt": encode([exception_line(t, s, f, False) for t, s, f, _ in rows]),
        "special1B.txt": encode([exception_line(t, s, f, True) for t, s, f, _ in rows]),
        "special2.txt": encode(cut),
    }
    return outputs, problems


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--check", action="store_true",
                    help="only report whether data/tdata is up to date")
    ap.add_argument("--out", default=TDATA, help="folder to write (default data/tdata)")
    args = ap.parse_args()
    outputs, problems = build()
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        return 1
    stale = []
    for name, data in outputs.items():
        path = os.path.join(args.out, name)
        old = open(path, "rb").read() if os.path.exists(path) else None
        if old != data:
            stale.append(name)
            if not args.check:
                with open(path, "wb") as f:
                    f.write(data)
    if args.check:
        for name in stale:
            print(f"{name} is out of date: run {os.path.relpath(__file__, ROOT)}", file=sys.stderr)
        return 1 if stale else 0
    print(f"{len(outputs)} files, {sum(1 for _ in outputs)} checked; rewritten: {', '.join(stale) or 'none'}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
