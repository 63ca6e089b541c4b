#!/usr/bin/env python3
"""Reads the names of a KANJI <TAB> READING file with MeCab and each of the
dictionaries given, and prints how many each reads right (spaces ignored),
per category and in all, then the names each dictionary misreads.

  python3 tools/kanji/compare_dictionaries.py tools/kanji/names_dev.tsv \
      ipadic=/var/lib/mecab/dic/ipadic-utf8 unidic=/var/lib/mecab/dic/unidic

Needs the mecab command (Debian: mecab). The reading of a morpheme is the
dictionary's kana field (ipadic: the 8th feature, UniDic: the 21st); a
morpheme without one keeps its written form, so an unknown kanji counts wrong.
"""
import csv
import subprocess
import sys

# The feature that holds the reading of the written form, per dictionary.
READING_FIELD = {"ipadic": 7, "unidic": 20}


def hiragana(s):
    return "".join(chr(ord(c) - 0x60) if "ァ" <= c <= "ヶ" else c for c in s)


def read_names(path):
    names, category = [], ""
    for line in open(path, encoding="utf-8"):
        line = line.rstrip("\n")
        if line.startswith("# =="):
            category = line[4:].strip()
        if not line or line.startswith("#"):
            continue
        cells = line.split("\t")
        names.append((category, cells[0], cells[1].replace(" ", "").replace("\u3000", "")))
    return names


def mecab_readings(dicdir, field, texts):
    out = subprocess.run(["mecab", "-d", dicdir], input="\n".join(texts) + "\n",
                         capture_output=True, text=True, check=True).stdout
    readings, current = [], []
    for line in out.split("\n"):
        if line == "EOS":
            readings.append("".join(current))
            current = []
        elif line:
            surface, _, features = line.partition("\t")
            cells = next(csv.reader([features]))
            reading = cells[field] if field < len(cells) else ""
            current.append(hiragana(reading) if reading and reading != "*" else surface)
    return readings


def main():
    names = read_names(sys.argv[1])
    texts = [n[1] for n in names]
    for spec in sys.argv[2:]:
        label, _, dicdir = spec.partition("=")
        got = mecab_readings(dicdir, READING_FIELD[label], texts)
        right, per = 0, {}
        wrong = []
        for (category, kanji, want), reading in zip(names, got):
            ok = reading == want
            right += ok
            r, n = per.get(category, (0, 0))
            per[category] = (r + ok, n + 1)
            if not ok:
                wrong.append(f"{kanji} {reading} (want {want})")
        print(f"{label}: {right} of {len(names)} right ({100.0 * right / len(names):.1f}%)")
        for category, (r, n) in per.items():
            print(f"  {category}: {r}/{n}")
        print("  wrong: " + ", ".join(wrong))


if __name__ == "__main__":
    main()
