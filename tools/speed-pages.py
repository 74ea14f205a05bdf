#!/usr/bin/env python3
"""Writes the pages that tools/speed-bench.sh measures into a folder.

  speed-pages.py DIR [--small]

page-20mb.rtf   a 20 MB page as an office suite writes it: Cyrillic as \\uN with a '?'
                fallback, groups that change bold, italic, colour or font every few words
word-200k.rtf   one word of 200 KB (no break opportunity)
word-1m.rtf     one word of 1 MB
para-2mb.rtf    a 2 MB paragraph of ordinary words
tabs-1m.rtf     a million tab-separated cells on one line
alternate-1mb.rtf  1 MB with bold and italic alternating per character
lines-100mb.rtf    100 MB of short lines
--small divides every size by ten (a quick trial of the script itself).
"""
import os
import random
import sys

HEADER = (
    "{\\rtf1\\ansi\\deff4\\adeflang1025\n"
    "{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Times New Roman;}{\\f1\\froman\\fprq2\\fcharset2 Symbol;}"
    "{\\f2\\fswiss\\fprq2\\fcharset0 Arial;}{\\f3\\froman\\fprq2\\fcharset0 Liberation Serif{\\*\\falt Times New Roman};}"
    "{\\f4\\fswiss\\fprq2\\fcharset0 Liberation Sans{\\*\\falt Arial};}}\n"
    "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\n"
    "{\\stylesheet{\\s0\\snext0\\dbch\\af5\\langfe2052\\dbch\\af6\\afs24\\alang1081\\loch\\f3\\hich\\af3\\fs24\\lang1049 Normal;}}"
    "{\\*\\generator LibreOffice/7.4.7.2$Linux_X86_64 LibreOffice_project/40$Build-2}"
    "{\\info{\\creatim\\yr2023\\mo10\\dy1\\hr12\\min0}}\\deftab709\n"
    "\\hyphauto1\\viewscale100\\formshade\\paperh16838\\paperw11906\\margl1134\\margr1134\\margt1134\\margb1134"
    "\\sectd\\sbknone\\pgndec\n"
)
PARA = "\\par \\pard\\plain \\s0\\dbch\\af5\\langfe2052\\dbch\\af6\\afs24\\alang1081\\loch\\f3\\hich\\af3\\fs24\\lang1049\\ql"
CYRILLIC = ["Привет", "заметка", "страница", "купить", "хлеб", "молоко", "встреча", "завтра",
            "ёжик", "Работа", "позвонить", "срочно", "Москва", "понедельник", "список"]
LATIN = ["meeting", "notes", "Linux", "release", "v2.5", "e-mail", "Qt"]
GROUPS = ["{\\loch\n", "{\\b\\ab\\rtlch \\ltrch\\loch\n", "{\\i\\ai\\loch\n", "{\\cf2\\loch\n",
          "{\\ul\\ulc0\\loch\n", "{\\loch\\f4\\hich\\af4\n", "{\\fs28\\afs28\\loch\n"]


def word_rtf(rng):
    if rng.randrange(5) == 0:
        return rng.choice(LATIN)
    return "".join("\\u%d\\'3f" % ord(c) for c in rng.choice(CYRILLIC))


def office_page(size):
    rng = random.Random(42)
    out = [HEADER, "\\pard\\plain \\s0\\ql"]
    total = sum(map(len, out))
    while total < size:
        para = []
        for _ in range(2 + rng.randrange(8)):
            words = [word_rtf(rng) for _ in range(1 + rng.randrange(5))]
            para.append(rng.choice(GROUPS) + " ".join(words) + " }")
        chunk = "".join(para) + "\n" + PARA
        out.append(chunk)
        total += len(chunk)
    out.append("\\par }\n")
    return "".join(out)


def plain_page(body):
    return "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\fnil\\fcharset204 Arial;}}\n\\pard\\f0\\fs20 " + body + "\\par\n}\n"


def long_word(size):
    return plain_page(("abcdefghijklmnopqrstuvwxyz" * (size // 26 + 1))[:size])


def long_paragraph(size):
    rng = random.Random(7)
    words, total = [], 0
    while total < size:
        w = rng.choice(LATIN + ["\\'ef\\'f0\\'e8\\'e2\\'e5\\'f2", "text", "paragraph", "and"])
        words.append(w)
        total += len(w) + 1
    return plain_page(" ".join(words))


def tab_cells(count):
    return plain_page("c\\tab " * count)


def alternating(size):
    unit = "\\b x\\b0\\i y\\i0 "
    return plain_page(unit * (size // len(unit)))


def short_lines(size):
    line = "a short line of a long list\\par\n"
    return plain_page(line * (size // len(line)))


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    folder = sys.argv[1]
    scale = 10 if "--small" in sys.argv[2:] else 1
    os.makedirs(folder, exist_ok=True)
    pages = {
        "page-20mb.rtf": lambda: office_page(20_000_000 // scale),
        "word-200k.rtf": lambda: long_word(200_000 // scale),
        "word-1m.rtf": lambda: long_word(1_000_000 // scale),
        "para-2mb.rtf": lambda: long_paragraph(2_000_000 // scale),
        "tabs-1m.rtf": lambda: tab_cells(1_000_000 // scale),
        "alternate-1mb.rtf": lambda: alternating(1_000_000 // scale),
        "lines-100mb.rtf": lambda: short_lines(100_000_000 // scale),
    }
    for name, make in pages.items():
        path = os.path.join(folder, name)
        if not os.path.exists(path):
            with open(path, "w", encoding="ascii", newline="") as f:
                f.write(make())


if __name__ == "__main__":
    main()
