#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets from the shipped data.

    python3 fuzz/make_seeds.py OUTDIR

Each target gets OUTDIR/<target>/ with inputs laid out as the target reads
them (see the comment at the top of each fuzz/*_fuzzer.cpp): the word lists
and tables of data/ as they are, the same files in the other encodings a user's
editor may save them in, and short texts to convert. Seeds are made afresh at
every run so they follow the data.
"""
import hashlib
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MARK = b"\x1e\x1e"  # the part marker of fuzz_support.h

# Used for the Japanese target when data/jdata holds no tables yet.
SAMPLE_TABLES = {
    "kana_rome.txt": "か,ka\nき,ki\nきゃ,kya\nく,ku\nっ,?\nた,ta\nと,to\nう,u\nょ,yo\n"
                     "ん,N\nは\u3000,wa\nへ\u3000,e\n\"の\",no\n",
    "rome_ipa.txt": "ka,kaa\nki,kii\nkya,khya\nta,taa\nto,too\n?,?\nN,n\nwa,waa\n",
    "ipa_thai.txt": "kaa,\u0e04\u0e32\nkii,\u0e04\u0e35\ntaa,\u0e17\u0e32\ntoo,\u0e42\u0e17\n"
                    "n,\u0e19\n\"a b\",x\n",
    "n_special.txt": "\u3068\u3046\u304d\u3087\u3046,$TOKYO$,\u0e42\u0e15\u0e40\u0e01\u0e35\u0e22\u0e27,"
                     "\u5730\u540d\u3067\u3059\u304b\uff1f\n",
}

THAI_TEXTS = [
    "สวัสดีครับ", "ฉันกินข้าว", "ประเทศไทย", "ภาษาไทยง่ายนิดเดียว", "เด็กๆ เล่นกัน",
    "กรุงเทพฯ", "ฯลฯ", "๑๒๓ บาท", "พ.ศ. ๒๕๖๗", "ไก่ ใจ โต แม่ เกาะ เรือ", "ทราย สร้าง จริง",
    "abc ก 123", "ก์", "", " ", "\u0e01\u0e48\u0e49\u0e4a\u0e4b",
]
KANJI_TEXTS = ["東京に行きます", "安倍晋三", "佐藤健", "熊本★Ａ", "𠮷野家", "くまもと", "東京 タワー",
               "菅義偉と\u3000齉", ""]
KANA_TEXTS = ["かった", "きゃく", "とうきょうは\u3000たかい", "ん", "$SP$", "カタカナ abc", ""]
SETTINGS = (
    "MainLeft,120\r\nMainTop,80\r\nSubFontSize,12\r\nIPAFont,\"Segoe UI\"\r\n"
    "FTK_Flg,1\r\nN_Flg,1\r\nAO_Flg,0\r\nNo_Arrow_Flg,0\r\nNo_Bar_Flg,1\r\n"
    "Yoko_Flg,0\r\nTsu_Flg,0\r\n"
)


def decode_table(data):
    """Text of a table file as the program reads it (mark, else UTF-8, else CP932)."""
    for mark, codec in ((b"\xef\xbb\xbf", "utf-8"), (b"\xff\xfe", "utf-16-le"),
                        (b"\xfe\xff", "utf-16-be")):
        if data.startswith(mark):
            return data[len(mark):].decode(codec, "replace")
    try:
        return data.decode("utf-8")
    except UnicodeDecodeError:
        return data.decode("cp932", "replace")


def utf16(text, mark=False):
    return (b"\xff\xfe" if mark else b"") + text.encode("utf-16-le", "surrogatepass")


def encodings(text):
    """The text as the editors users have may save it."""
    out = [b"\xef\xbb\xbf" + text.encode("utf-8"), text.encode("utf-8"), utf16(text, True),
           utf16(text), b"\xfe\xff" + text.encode("utf-16-be")]
    try:
        out.append(text.encode("cp932"))
    except UnicodeEncodeError:
        pass
    return out


def read(path):
    with open(path, "rb") as f:
        return f.read()


class Corpus:
    def __init__(self, outdir, target):
        self.dir = os.path.join(outdir, target)
        os.makedirs(self.dir, exist_ok=True)

    def add(self, data):
        name = hashlib.sha1(data).hexdigest()
        with open(os.path.join(self.dir, name), "wb") as f:
            f.write(data)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = sys.argv[1]
    tdata = os.path.join(ROOT, "data", "tdata")
    jdata = os.path.join(ROOT, "data", "jdata")
    lists = {n: read(os.path.join(tdata, n)) if os.path.exists(os.path.join(tdata, n)) else b""
             for n in ("special2.txt", "special1A.txt", "special1B.txt")}
    tables = {}
    for name, sample in SAMPLE_TABLES.items():
        path = os.path.join(jdata, name)
        tables[name] = read(path) if os.path.exists(path) else sample.encode("utf-8")

    list_texts = {n: b.decode("utf-16-le", "replace").lstrip("\ufeff") for n, b in lists.items()}
    table_texts = {n: decode_table(b) for n, b in tables.items()}
    # Up to 100 lines of each file, spread over it.
    every_line = []
    for t in list(list_texts.values()) + list(table_texts.values()):
        lines = t.splitlines()
        every_line += lines[::max(1, len(lines) // 100)]

    comma = Corpus(out, "comma_text_fuzzer")
    for line in every_line + ["あ,a", "\"a b\",c", "a,,b", "a,", "\"say \"\"hi\"\"\"", "\"open",
                              "IPAFont,Segoe UI", "  ,  ", "\"\",x"]:
        comma.add(utf16(line))

    files = Corpus(out, "text_file_fuzzer")
    for data in list(lists.values()) + list(tables.values()):
        files.add(data)
    for text in list(list_texts.values()) + list(table_texts.values()) + [SETTINGS]:
        for data in encodings(text):
            files.add(data)
            files.add(data[:-1])            # odd length, cut mid-character
            files.add(data[:len(data) // 2] + b"\x00" + data[len(data) // 2:])  # a NUL inside
    files.add(b"\xff\xfe\x00\xd8a\x00\x00\xdcb\x00")  # lone surrogates
    files.add(b"a\rb\r\nc\nd\n\r")
    files.add(b"\x82\xa0\x82\xa2,\x83A\x81")  # CP932 with a truncated lead byte

    lines = Corpus(out, "cli_lines_fuzzer")
    for line in every_line[:50]:
        lines.add(line.encode("utf-8") + b"\n")
    lines.add(b"\xef\xbb\xbfa\r\nb\rc\n\n\r\r\nlast")  # every line end, a mark, no final end
    lines.add(b"\x00\xd8\"\x00\\\x00\x1f\x00\x7f\x00")  # UTF-16LE: lone surrogate, quote, controls

    # The word lists cut to the rows the text uses (and a few more), so that
    # inputs stay small and mutations reach the text as well as the rows.
    thai = Corpus(out, "convert_thai_fuzzer")
    exception_words = [line.split(",")[0] for line in list_texts["special1A.txt"].splitlines()]
    texts = THAI_TEXTS + ["".join(exception_words[:12]), " ".join(exception_words[-12:])]
    for text in texts:
        short = {}
        for name, t in list_texts.items():
            lines = t.splitlines()
            used = [line for line in lines if line and line.split(",")[0] in text]
            short[name] = utf16("\r\n".join(lines[:4] + used[:40]) + "\r\n", True)
        for flags, exc in ((0x05, "special1A.txt"), (0x0D, "special1B.txt"),
                           (0x1A, "special1A.txt"), (0x25, "special1A.txt")):
            thai.add(bytes([flags]) + short["special2.txt"] + MARK + short[exc] + MARK +
                     utf16(text))

    # Listed words of several syllables with their phonetic, as the exception
    # list gives them, and a few that do not divide.
    division = Corpus(out, "listed_word_division_fuzzer")
    rows = [line.split(",") for line in list_texts["special1A.txt"].splitlines()]
    several = [(r[0], r[1].strip('"')) for r in rows if len(r) >= 2 and " " in r[1]]
    for word, phonetic in several[::max(1, len(several) // 200)] + [
            ("เล็กๆ", "lék lék"), ("กรุงเทพฯ", "kruŋ thêep"), ("", "a b"), ("ก", ""),
            ("ก", "a b c d"), ("abc", "a b")]:
        division.add(b"\x00" + utf16(word) + MARK + utf16(phonetic))

    # The tables cut to the rows the texts use (and the remarks at the top),
    # so that inputs stay small and mutations reach the rows that act.
    japanese = Corpus(out, "japanese_fuzzer")
    order = ("kana_rome.txt", "rome_ipa.txt", "ipa_thai.txt", "n_special.txt")
    short = {}
    wanted = KANA_TEXTS
    for name in order[:3]:
        lines = table_texts[name].splitlines()
        used = [line for line in lines if "," in line and line.split(",")[0] and
                any(line.split(",")[0].strip('"') in w for w in wanted)]
        wanted = [line.split(",")[1].strip('"') for line in used] + wanted
        short[name] = "\r\n".join(lines[:3] + used) + "\r\n"
    short["n_special.txt"] = "\r\n".join(table_texts["n_special.txt"].splitlines()[:8]) + "\r\n"
    short_bytes = {n: b"\xef\xbb\xbf" + t.encode("utf-8") for n, t in short.items()}
    for text in KANA_TEXTS:
        for flags in (0x00, 0x01, 0x60, 0x61, 0x04, 0x02, 0x80, 0xE1, 0xA0):
            japanese.add(bytes([flags]) + MARK.join(short_bytes[n] for n in order) + MARK +
                         utf16(text))
    for name in order:  # each table in the other encodings
        for data in encodings(short[name]):
            parts = [data if n == name else short_bytes[n] for n in order]
            japanese.add(b"\xe0" + MARK.join(parts) + MARK + utf16(KANA_TEXTS[2]))

    # The name lists cut to their first rows, with texts of names, sentences
    # and signs; with and without an analyser.
    kanji = Corpus(out, "kanji_fuzzer")
    lists = []
    for name in ("kanji_readings.txt", "thai_spellings.txt"):
        path = os.path.join(jdata, name)
        text = read(path).decode("utf-8", "replace").lstrip("\ufeff") if os.path.exists(path) else ""
        lists.append(utf16("\n".join(text.splitlines()[:40]) + "\n"))
    for text in KANJI_TEXTS:
        for flags, script in ((0x00, b""), (0x01, b"\x01\x12\x23\x08\x45"),
                              (0x03, b"\x81\x02\x63"), (0x01, b"\x07\x17\x27\x37")):
            kanji.add(bytes([flags]) + lists[0] + MARK + lists[1] + MARK + script + MARK +
                      utf16(text))

    settings = Corpus(out, "settings_fuzzer")
    for text in (SETTINGS, SETTINGS.replace("Segoe UI", "ＭＳ ゴシック"),
                 SETTINGS.replace("120", "99999999999"), SETTINGS.replace("\r\n", "\n"),
                 "IPAFont,Segoe UI\nFTK_Flg,yes\nSubFontSize,0\n"):
        for data in encodings(text):
            settings.add(data)
            settings.add(data[:len(data) * 2 // 3])  # truncated


if __name__ == "__main__":
    main()
