#!/usr/bin/env python3
"""Scores the kanji path on a KANJI <TAB> READING <TAB> THAI file (by default
tests/kanji/names_heldout.tsv) through quorvel-cli kana --json --official
--proper-nouns yes, and prints three figures and the misses:
  - readings: the kana of each kanji name against READING (spaces ignored);
  - Thai from kanji: the Thai of each kanji name against THAI;
  - Thai from hiragana: the Thai of READING (its space typed as 　) against THAI.

  python3 tools/kanji/score_kanji.py [FILE] [--cli build/src/cli/quorvel-cli] [--data data]
"""
import argparse
import json
import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def hiragana(s):
    return "".join(chr(ord(c) - 0x60) if "ァ" <= c <= "ヶ" else c for c in s)


def bare(s):
    return hiragana(s).replace(" ", "").replace("\u3000", "")


def run(cli, data, texts):
    out = subprocess.run([cli, "kana", "--data", data, "--json", "--official",
                          "--proper-nouns", "yes"], input="\n".join(texts) + "\n",
                         capture_output=True, text=True).stdout
    return [json.loads(line) for line in out.splitlines()]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("file", nargs="?", default=os.path.join(ROOT, "tests/kanji/names_heldout.tsv"))
    ap.add_argument("--cli", default=os.path.join(ROOT, "build/src/cli/quorvel-cli"))
    ap.add_argument("--data", default=os.path.join(ROOT, "data"))
    args = ap.parse_args()
    rows = []
    for line in open(args.file, encoding="utf-8"):
        line = line.rstrip("\n")
        if line and not line.startswith("#"):
            rows.append(line.split("\t"))
    kanji = run(args.cli, args.data, [r[0] for r in rows])
    n = len(rows)
    read_ok = [bare(k["kana"]) == bare(r[1]) for k, r in zip(kanji, rows)]
    figures = [("readings", read_ok, kanji, "kana")]
    if all(len(r) > 2 for r in rows):  # a file with the Thai spellings
        kana = run(args.cli, args.data, [r[1].replace(" ", "\u3000") for r in rows])
        figures.append(("Thai from kanji", [k["thai"] == r[2] for k, r in zip(kanji, rows)],
                        kanji, "thai"))
        figures.append(("Thai from hiragana", [k["thai"] == r[2] for k, r in zip(kana, rows)],
                        kana, "thai"))
    for label, oks, results, field in figures:
        right = sum(oks)
        print(f"{label}: {right} of {n} ({100.0 * right / n:.1f}%)")
        for ok, res, r in zip(oks, results, rows):
            if not ok:
                want = r[1] if field == "kana" else r[2]
                print(f"    {r[0]}: {res[field]} (want {want})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
