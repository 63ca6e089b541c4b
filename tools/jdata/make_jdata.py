#!/usr/bin/env python3
"""Builds the four tables of data/jdata, the Japanese-to-Thai converter's data.

    python3 tools/jdata/make_jdata.py           # write the four files
    python3 tools/jdata/make_jdata.py --check   # exit 1 when they are stale

The three two-field tables are generated from one description of Japanese
syllables, so that every romaji token the kana table writes has a phonetic row
and every phonetic token that can reach the last step has a Thai row:

  kana_rome.txt  kana (hiragana and katakana)  -> romaji token
  rome_ipa.txt   romaji token                  -> phonetic token
  ipa_thai.txt   phonetic token                -> Thai spelling
  n_special.txt  from proper_nouns.tsv beside this script (4 fields a row)

All four are UTF-8 with a byte-order mark and CR LF line ends, and open with
remark lines that never split into as many fields as a row has. The notation
is described in data/jdata/README.md.
"""
import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
JDATA = os.path.join(ROOT, "data", "jdata")

# ---- kana ---------------------------------------------------------------
# Each syllable: hiragana, romaji onset, vowel. Katakana is derived.
GOJUON = """
あ - a  い - i  う - u  え - e  お - o
か k a  き k i  く k u  け k e  こ k o
が g a  ぎ g i  ぐ g u  げ g e  ご g o
さ s a  し sh i す s u  せ s e  そ s o
ざ z a  じ j i  ず z u  ぜ z e  ぞ z o
た t a  ち ch i つ ts u て t e  と t o
だ d a  ぢ j i  づ z u  で d e  ど d o
な n a  に n i  ぬ n u  ね n e  の n o
は h a  ひ h i  ふ f u  へ h e  ほ h o
ば b a  び b i  ぶ b u  べ b e  ぼ b o
ぱ p a  ぴ p i  ぷ p u  ぺ p e  ぽ p o
ま m a  み m i  む m u  め m e  も m o
や y a  ゆ y u  よ y o
ら r a  り r i  る r u  れ r e  ろ r o
わ w a  ゐ - i  ゑ - e  を - o
ゔ v u
"""

# Syllables written with a small kana after the first.
YOON_BASES = [("き", "ky"), ("ぎ", "gy"), ("し", "sh"), ("じ", "j"), ("ち", "ch"),
              ("ぢ", "j"), ("に", "ny"), ("ひ", "hy"), ("び", "by"), ("ぴ", "py"),
              ("み", "my"), ("り", "ry")]
YOON_SMALL = [("ゃ", "a"), ("ゅ", "u"), ("ょ", "o")]
EXTENDED = """
しぇ sh e  じぇ j e  ちぇ ch e
つぁ ts a  つぃ ts i  つぇ ts e  つぉ ts o
てぃ t i  でぃ d i  とぅ t u  どぅ d u  てゅ ty u  でゅ dy u
すぃ s i  ずぃ z i
ふぁ f a  ふぃ f i  ふぇ f e  ふぉ f o  ふゅ fy u
うぃ w i  うぇ w e  うぉ w o  いぇ y e
ゔぁ v a  ゔぃ v i  ゔぇ v e  ゔぉ v o  ゔゅ vy u
くぁ kw a  くぃ kw i  くぇ kw e  くぉ kw o  くゎ kw a
ぐぁ gw a  ぐぃ gw i  ぐぇ gw e  ぐぉ gw o  ぐゎ gw a
"""
# Small kana standing alone read as their full-size forms.
SMALL_ALONE = """
ぁ - a  ぃ - i  ぅ - u  ぇ - e  ぉ - o  ゃ y a  ゅ y u  ょ y o  ゎ w a  ゕ k a  ゖ k e
"""
# Katakana with no hiragana twin.
KATAKANA_ONLY = """
ヷ v a  ヸ v i  ヹ v e  ヺ v o
"""

SMALL_TSU = {"hira": "っ", "kata": "ッ"}
N_KANA = {"hira": "ん", "kata": "ン"}
LONG_MARK = "ー"
IDEOGRAPHIC_SPACE = "\u3000"
VOWEL_KANA = {v: k for k, v in zip("あいうえお", "aiueo")}

# Particles read differently before the full-width space the user types after
# them, and whole words whose reading no syllable-by-syllable scan gives.
PARTICLES = [("は", "wa"), ("へ", "e")]
WORDS = [("こんにちは", "konn ni chi wa"), ("こんばんは", "kon ban wa")]
# Punctuation that separates words.
WORD_BREAKS = ["・", "、", "。"]

# ---- romaji -> phonetic ---------------------------------------------------
# The phonetic onset is the Thai-facing consonant: unaspirated k t p c as Thai
# writes them inside a word (the user, or the spelling option of 変換2, adds h
# for a word-initial ค ท พ ช), ŋ for が inside a word (g at the start), dz/dj
# for the voiced affricates, which settle a glottal stop or ん before them like
# t does.
PHONETIC_ONSET = {
    "": "", "k": "k", "g": "ŋ", "s": "s", "sh": "sh", "z": "dz", "j": "dj",
    "t": "t", "ch": "c", "ts": "ts", "d": "d", "n": "n", "h": "h", "f": "f",
    "b": "b", "p": "p", "m": "m", "y": "y", "r": "r", "w": "w", "v": "v",
    "ky": "ky", "gy": "ŋy", "ny": "ny", "hy": "hy", "by": "by", "py": "py",
    "my": "my", "ry": "ry", "ty": "ty", "dy": "dy", "fy": "fy", "vy": "vy",
    "kw": "kw", "gw": "ŋw",
}

# ---- phonetic -> Thai -----------------------------------------------------
PLAIN_ONSETS = {
    "": "อ", "k": "ก", "kh": "ค", "g": "ก", "ŋ": "ง", "s": "ซ", "sh": "ช",
    "dz": "ซ", "t": "ต", "th": "ท", "ts": "ซ", "c": "จ", "ch": "ช", "dj": "จ",
    "d": "ด", "n": "น", "h": "ฮ", "f": "ฟ", "b": "บ", "p": "ป", "ph": "พ",
    "m": "ม", "y": "ย", "r": "ร", "w": "ว", "v": "ว",
    "kw": "กว", "khw": "คว", "gw": "กว", "ŋw": "งว",
}
GLIDE_ONSETS = {
    "ky": "ก", "khy": "ค", "gy": "ก", "ŋy": "ง", "ny": "น", "hy": "ฮ",
    "by": "บ", "py": "ป", "phy": "พ", "my": "ม", "ry": "ร", "ty": "ต",
    "thy": "ท", "dy": "ด", "fy": "ฟ", "vy": "ว",
}
# Final consonants: those the user may type, and the closures a glottal-stop
# token settles into (k t p after っ; Nk Nt Np after ん, N? when nothing
# settles it: word-final, or before a vowel, n, m, r, ŋ, h, y or w).
CODAS = {
    "k": "ก", "t": "ต", "p": "ป", "n": "น", "m": "ม", "ŋ": "ง",
    "N?": "ง", "Nk": "ง", "Nt": "น", "Np": "ม",
}
LONG_CODAS = ["k", "t", "p", "n", "m", "ŋ"]

# Open short vowels: Thai writes a, u, e and o long inside a word (า, ู, เ–,
# โ–) and short at its end (ะ, ุ, เ–ะ, โ–ะ). The table cannot see the place.
# a and o take the word-final forms: the lengthening option turns them into aa
# and oo inside words. e takes the word-final form too (Japanese words and
# names end in e more often than they hold an open short e inside), and the
# user lengthens it by hand inside a word (e -> ee). u takes the inside-a-word
# form, where it stands far more often (ふく, すし, くまもと); "u?" (the short
# vowel closed by a glottal stop) gives the word-final form. The spelling option
# of 変換2 (Official_Flg) sees the place and writes aa ee oo uu inside a word
# and u? at its end, so every one of these forms is reached.
OPEN_SHORT = {
    "a": "{C}ะ", "i": "{C}ิ", "u": "{C}ู", "e": "เ{C}ะ", "o": "โ{C}ะ",
}
GLOTTAL_SHORT = {
    "a": "{C}ะ", "i": "{C}ิ", "u": "{C}ุ", "e": "เ{C}ะ", "o": "โ{C}ะ",
}
CLOSED_SHORT = {
    "a": "{C}ั{F}", "i": "{C}ิ{F}", "u": "{C}ุ{F}", "e": "เ{C}็{F}", "o": "{C}{F}",
}
OPEN_LONG = {
    "aa": "{C}า", "ii": "{C}ี", "uu": "{C}ู", "ee": "เ{C}", "oo": "โ{C}",
}
CLOSED_LONG = {
    "aa": "{C}า{F}", "ii": "{C}ี{F}", "uu": "{C}ู{F}", "ee": "เ{C}{F}", "oo": "โ{C}{F}",
}
DIPHTHONGS = {"ai": "ไ{C}", "aai": "{C}าย"}
# Onsets with a y glide before a, u, o (きゃ きゅ きょ and the like).
GLIDE_FORMS = {
    "a": "เ{C}ียะ", "a?": "เ{C}ียะ", "aa": "เ{C}ีย",
    "u": "{C}ิว", "u?": "{C}ิว", "uu": "{C}ีว",
    "o": "เ{C}ียว", "o?": "เ{C}ียว", "oo": "เ{C}ียว",
}
GLIDE_CLOSED = {"a": "เ{C}ีย{F}", "aa": "เ{C}ีย{F}", "u": "{C}ุ{F}", "uu": "{C}ู{F}",
                "o": "เ{C}ีย{F}", "oo": "เ{C}ีย{F}"}
# つ is สึ whatever follows.
TSU_FORMS = {"u": "สึ", "u?": "สึ", "uu": "สึ"}
TSU_CLOSED = "สึ{F}"
# Tokens of a lone っ, ん or ー: a closure or length with no vowel of its own
# adds its final consonant to the Thai before it, or nothing.
BARE = {"?": "", "-": ""}
BARE.update({c: t for c, t in CODAS.items()})


def parse_table(text):
    rows = []
    words = text.split()
    for i in range(0, len(words), 3):
        kana, onset, vowel = words[i:i + 3]
        rows.append((kana, "" if onset == "-" else onset, vowel))
    return rows


def to_katakana(text):
    return "".join(chr(ord(c) + 0x60) if 0x3041 <= ord(c) <= 0x3096 else c for c in text)


def syllables():
    """(hiragana, onset, vowel) of every syllable that takes っ, ん and length."""
    rows = parse_table(GOJUON)
    for base, onset in YOON_BASES:
        for small, vowel in YOON_SMALL:
            rows.append((base + small, onset, vowel))
    rows += parse_table(EXTENDED)
    return rows


def phonetic(onset, nucleus, coda=""):
    return PHONETIC_ONSET[onset] + nucleus + coda


def syllable_forms(kana, onset, vowel, conv):
    """(kana key, romaji, phonetic) for a syllable and its closed and long forms,
    in the script that conv (identity or to_katakana) writes."""
    kana, tsu, n = conv(kana), conv(SMALL_TSU["hira"]), conv(N_KANA["hira"])
    romaji = onset + vowel
    forms = [(kana, romaji, phonetic(onset, vowel)),
             (kana + tsu, romaji + "?", phonetic(onset, vowel, "?")),
             (kana + n, romaji + "n", phonetic(onset, vowel, "N?")),
             (kana + LONG_MARK, romaji + vowel, phonetic(onset, vowel * 2))]
    # Vowel kana that lengthen the syllable (こう, けい, にい ...) or make ai.
    follow = {"a": ["a"], "i": ["i"], "u": ["u"], "e": ["i", "e"], "o": ["u", "o"]}[vowel]
    for v in follow:
        forms.append((kana + conv(VOWEL_KANA[v]), romaji + v, phonetic(onset, vowel * 2)))
    if vowel == "a" and onset not in GLIDE_ROMAJI:
        forms.append((kana + conv(VOWEL_KANA["i"]), romaji + "i", phonetic(onset, "ai")))
    return forms


GLIDE_ROMAJI = {o for o in PHONETIC_ONSET if PHONETIC_ONSET[o] in GLIDE_ONSETS}


def kana_rows():
    """(key, romaji) rows of kana_rome.txt and the (romaji, phonetic) pairs they need."""
    sections = []
    pairs = {}

    def add(section, key, romaji, phon):
        section.append((key, romaji))
        if romaji in pairs and pairs[romaji] != phon:
            raise SystemExit(f"romaji {romaji} read two ways: {pairs[romaji]} / {phon}")
        pairs[romaji] = phon

    for script in ("hira", "kata"):
        conv = (lambda s: s) if script == "hira" else to_katakana
        section = []
        for kana, onset, vowel in syllables():
            for key, romaji, phon in syllable_forms(kana, onset, vowel, conv):
                add(section, key, romaji, phon)
        extra = parse_table(SMALL_ALONE)
        if script == "kata":
            extra += [(to_katakana(k), o, v) for k, o, v in parse_table(KATAKANA_ONLY)]
        for kana, onset, vowel in extra:
            add(section, conv(kana), onset + vowel, phonetic(onset, vowel))
        add(section, SMALL_TSU[script], "?", "?")
        add(section, N_KANA[script], "n", "N?")
        for kana, romaji in PARTICLES:
            add(section, conv(kana) + IDEOGRAPHIC_SPACE, romaji, pairs[romaji])
        for kana, value in WORDS:
            section.append((conv(kana), value))
        sections.append(section)
    sections.append([(mark, "$SP$") for mark in WORD_BREAKS])
    add(sections[-1], LONG_MARK, "-", "-")
    return sections, pairs


def rome_rows(pairs):
    rows = dict(pairs)
    # Romaji a user may type to choose the final of ん: nn for n, m for m.
    for kana, onset, vowel in syllables():
        rows.setdefault(onset + vowel + "nn", phonetic(onset, vowel, "n"))
        rows.setdefault(onset + vowel + "m", phonetic(onset, vowel, "m"))
    rows.setdefault("nn", "n")
    rows.setdefault("m", "m")
    for kana, value in WORDS:
        for token in value.split():
            if token not in rows:
                raise SystemExit(f"word {kana}: romaji {token} has no phonetic row")
    return sorted(rows.items(), key=lambda kv: (kv[0].lstrip("?"), kv[0]))


def thai_for(onset, nucleus, coda):
    """Thai spelling of one phonetic token, or None for a form not in the table."""
    if onset in GLIDE_ONSETS:
        c = GLIDE_ONSETS[onset]
        if coda in ("", "?"):
            form = GLIDE_FORMS.get(nucleus + coda)
        else:
            form = GLIDE_CLOSED.get(nucleus)
        return form.format(C=c, F=CODAS.get(coda, "")) if form else None
    c = PLAIN_ONSETS[onset]
    if onset == "ts" and nucleus in ("u", "uu"):
        if coda in ("", "?"):
            return TSU_FORMS.get(nucleus + coda)
        if nucleus == "uu" and coda not in LONG_CODAS:
            return None
        return TSU_CLOSED.format(F=CODAS[coda])
    if nucleus in DIPHTHONGS:
        return DIPHTHONGS[nucleus].format(C=c) if coda == "" else None
    if nucleus in OPEN_SHORT:
        if coda == "":
            return OPEN_SHORT[nucleus].format(C=c)
        if coda == "?":
            return GLOTTAL_SHORT[nucleus].format(C=c)
        return CLOSED_SHORT[nucleus].format(C=c, F=CODAS[coda])
    if coda == "":
        return OPEN_LONG[nucleus].format(C=c)
    if coda in LONG_CODAS:
        return CLOSED_LONG[nucleus].format(C=c, F=CODAS[coda])
    return None


def ipa_rows():
    rows = []
    nuclei = ["a", "i", "u", "e", "o", "aa", "ii", "uu", "ee", "oo", "ai", "aai"]
    codas = ["", "?"] + list(CODAS)
    for onset in list(PLAIN_ONSETS) + list(GLIDE_ONSETS):
        for nucleus in nuclei:
            for coda in codas:
                thai = thai_for(onset, nucleus, coda)
                if thai is not None:
                    rows.append((onset + nucleus + coda, thai))
    rows += list(BARE.items())
    return rows


# ---- files ----------------------------------------------------------------
def split_comma_text(line):
    """The program's comma-text rules (blanks are U+0001..U+0020)."""
    def blank(c):
        return "\x01" <= c <= " "
    fields, i, n = [], 0, len(line)
    while i < n and blank(line[i]):
        i += 1
    while i < n:
        field = ""
        if line[i] == '"':
            i += 1
            while i < n:
                if line[i] == '"':
                    if i + 1 < n and line[i + 1] == '"':
                        field += '"'
                        i += 2
                        continue
                    i += 1
                    break
                field += line[i]
                i += 1
        else:
            start = i
            while i < n and not blank(line[i]) and line[i] != ",":
                i += 1
            field = line[start:i]
        fields.append(field)
        while i < n and blank(line[i]):
            i += 1
        if i < n and line[i] == ",":
            if i + 1 == n:
                fields.append("")
            i += 1
            while i < n and blank(line[i]):
                i += 1
    return fields


def quote(field):
    if field and not any(c in field for c in ' ,"') and all(c > " " for c in field):
        return field
    return '"' + field.replace('"', '""') + '"'


def render(remarks, sections, field_count):
    lines = []
    for remark in remarks:
        if len(split_comma_text(remark)) == field_count:
            raise SystemExit(f"remark splits like a row: {remark}")
        lines.append(remark)
    for section in sections:
        lines.append("")
        for row in section:
            line = ",".join(quote(f) for f in row)
            if split_comma_text(line) != list(row):
                raise SystemExit(f"row does not read back: {row}")
            lines.append(line)
    return "\ufeff" + "\r\n".join(lines) + "\r\n"


def load_proper_nouns():
    rows = []
    with open(os.path.join(HERE, "proper_nouns.tsv"), encoding="utf-8") as f:
        for raw in f:
            line = raw.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) != 4 or not (fields[1].startswith("$") and fields[1].endswith("$")):
                raise SystemExit(f"proper_nouns.tsv: bad line: {line}")
            rows.append(tuple(fields))
    return rows


HEADER = "# {name} : {what} -- generated by tools/jdata/make_jdata.py , edit the script and rerun it"


def build():
    sections, pairs = kana_rows()
    rome = rome_rows(pairs)
    ipa = ipa_rows()
    keys = [k for k, _ in ipa]
    if len(keys) != len(set(keys)):
        raise SystemExit("ipa_thai.txt: a key twice")
    files = {
        "kana_rome.txt": render([
            HEADER.format(name="kana_rome.txt", what="kana , romaji token"),
            "# A key ending in the full-width space matches only where that space follows ;"
            " the word break is kept .",
            "# Hiragana first , then katakana , then marks and punctuation .",
        ], sections, 2),
        "rome_ipa.txt": render([
            HEADER.format(name="rome_ipa.txt", what="romaji token , phonetic token"),
            "# A phonetic token ending in ? is closed by the next consonant ( っ -> k t p ,"
            " ん -> Nk Nt Np ) .",
        ], [rome], 2),
        "ipa_thai.txt": render([
            HEADER.format(name="ipa_thai.txt", what="phonetic token , Thai spelling"),
            "# k t p c : ก ต ป จ inside a word ; add h ( kh th ph ch ) for ค ท พ ช at its start"
            " ( the spelling option of 変換2 does it , and the vowel lengths ) .",
            "# aa ii uu ee oo are long ; a e o alone take the word-final form ( ะ ) , u alone"
            " the inside-a-word one ( ู ) and u? the word-final ( ุ ) .",
        ], [ipa], 2),
        "n_special.txt": render([
            "# n_special.txt : kana , token , Thai spelling , question tail -- generated by"
            " tools/jdata/make_jdata.py from tools/jdata/proper_nouns.tsv",
            "# Rows later in the file are asked about first ; rows that share a token share"
            " the first tail .",
        ], [load_proper_nouns()], 4),
    }
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="exit 1 when a file is stale")
    args = parser.parse_args()
    stale = []
    for name, text in build().items():
        path = os.path.join(JDATA, name)
        data = text.encode("utf-8")
        try:
            with open(path, "rb") as f:
                current = f.read()
        except FileNotFoundError:
            current = None
        if current == data:
            continue
        stale.append(name)
        if not args.check:
            with open(path, "wb") as f:
                f.write(data)
    if args.check and stale:
        print("stale: " + ", ".join(stale), file=sys.stderr)
        return 1
    for name in stale:
        print(f"wrote data/jdata/{name}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
