#!/usr/bin/env python3
"""Writes data/text/SrcCNAE.txt, the description list of the CNAE search, from
data/reference/CNAE.tsv: one class per line, "9999-9" + a blank + the
official description.

Run from anywhere: python3 data/generators/gen_srccnae.py
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.join(HERE, "..", "reference", "CNAE.tsv")
OUTPUT = os.path.join(HERE, "..", "text", "SrcCNAE.txt")


def main():
    with open(SOURCE, encoding="utf-8") as f:
        lines = [line.rstrip("\n") for line in f][1:]
    rows = [line.split("\t") for line in lines if line and not line.startswith("#")]
    with open(OUTPUT, "w", encoding="utf-8", newline="\n") as f:
        for code, digit, description in sorted(rows):
            assert len(code) == 4 and code.isdigit() and len(digit) == 1 and digit.isdigit()
            f.write(f"{code}-{digit} {description}\n")


if __name__ == "__main__":
    main()
