#!/usr/bin/env python3
"""Checks the Japanese guide against the program it describes.

usage: check_guide.py GUIDE SOURCE_DIR

- Every text the guide quotes in 「」 is one of the program's own texts: a string literal of the
  sources (escapes decoded, the "&" of a keyboard mnemonic left out, as the screen shows it).
- Every picture the guide shows exists beside it where its link points.
- The file is UTF-8 with a byte-order mark and CR LF line ends, so that any text viewer on
  Windows shows it as well as a browser does.
Prints what is wrong and exits 1, or exits 0.
"""
import html.parser
import os
import re
import sys

LITERAL = re.compile(r'(?:u8|u|L)?"((?:[^"\\\n]|\\.)*)"')
ESCAPE = re.compile(r"\\(u[0-9a-fA-F]{4}|U[0-9a-fA-F]{8}|x[0-9a-fA-F]+|.)")
SIMPLE_ESCAPES = {"n": "\n", "r": "\r", "t": "\t", "\\": "\\", '"': '"', "'": "'", "0": "\0"}


def decode_escapes(body):
    def one(match):
        code = match.group(1)
        if code[0] in "uUx":
            return chr(int(code[1:], 16))
        return SIMPLE_ESCAPES.get(code, code)

    return ESCAPE.sub(one, body)


def program_texts(source_dir):
    texts = set()
    for parent, _, files in os.walk(source_dir):
        for name in files:
            if not name.endswith((".cpp", ".h")):
                continue
            with open(os.path.join(parent, name), encoding="utf-8") as source:
                for body in LITERAL.findall(source.read()):
                    texts.add(decode_escapes(body).replace("&", ""))
    return texts


class GuideReader(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.text = []
        self.pictures = []

    def handle_starttag(self, tag, attrs):
        if tag == "img":
            self.pictures.append(dict(attrs).get("src", ""))

    def handle_data(self, data):
        self.text.append(data)


def problems(guide, source_dir):
    with open(guide, "rb") as f:
        raw = f.read()
    found = []
    if not raw.startswith(b"\xef\xbb\xbf"):
        found.append("no UTF-8 byte-order mark")
    lone_line_feeds = raw.replace(b"\r\n", b"").count(b"\n")
    if lone_line_feeds or raw.replace(b"\r\n", b"").count(b"\r"):
        found.append(f"{lone_line_feeds} line ends that are not CR LF")
    reader = GuideReader()
    reader.feed(raw.decode("utf-8-sig"))
    texts = program_texts(source_dir)
    quoted = re.findall(r"「([^」]*)」", "".join(reader.text).replace("\r\n", "\n"))
    for quote in quoted:
        if quote not in texts:
            found.append(f"「{quote}」 is not one of the program's texts")
    if not quoted:
        found.append("quotes no caption at all")
    for picture in reader.pictures:
        if not os.path.isfile(os.path.join(os.path.dirname(guide), picture)):
            found.append(f"picture {picture} does not exist")
    return found


def main(argv):
    if len(argv) != 3:
        sys.stderr.write("usage: check_guide.py GUIDE SOURCE_DIR\n")
        return 2
    found = problems(argv[1], argv[2])
    for problem in found:
        print(f"{argv[1]}: {problem}")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
