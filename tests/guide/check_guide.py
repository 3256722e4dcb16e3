#!/usr/bin/env python3
"""Checks the Japanese guide against the program it describes, and as a browser shows it.

usage: check_guide.py GUIDE SOURCE_DIR

- Every text the guide quotes in 「」 is one of the program's own texts: a string literal of the
  sources (escapes decoded, the "&" of a keyboard mnemonic left out, as the screen shows it). A
  quote whose whole content is a <kbd> element is what a user typed, and is not checked.
- The table of end markers (id "markers-table") has a row for each entry of the program's marker
  lists, in their order (the line arrow, then the host's point markers by code): the row quotes
  the entry and shows its picture, marker-KK.png.
- Wherever a paragraph, list item or cell about the point markers (it names 点マーカ) counts them
  ("11 種類") or numbers them ("1～11 番"), the number is the count of kPointMarkers' rows.
- Every picture the guide shows exists beside it where its link points.
- A browser shows every line break of the source as a blank, and Japanese has no blanks between
  words: each paragraph, list item, table cell, caption and heading is one line of the source,
  and no blank stands between two full-width characters. The OK button is written as the button
  shows it, "ＯＫ", never "OK".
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
# The end-marker lists' entries: the first text of MarkerEntries (the line arrow), then the
# captions of the host's point markers by code, from their table kPointMarkers.
MARKER_ENTRIES = re.compile(r"MarkerEntries\(\)\s*\{(.*?)\n\}", re.DOTALL)
POINT_MARKERS = re.compile(r"kPointMarkers\[\]\s*=\s*\{(.*?)\n\};", re.DOTALL)
POINT_MARKER_ROW = re.compile(r'\{\s*(\d+)\s*,\s*(?:u8|u|L)?"((?:[^"\\\n]|\\.)*)"')
# In a text about the point markers, a count of them ("11 種類") or the range of their numbers
# ("1～11 番").
POINT_MARKER_TEXT = "点マーカ"
POINT_MARKER_COUNT = re.compile(r"(\d+)\s*種類|1\s*[～~]\s*(\d+)\s*番")

# Elements whose text is one run of text in a browser.
TEXT_BLOCKS = {"title", "h1", "h2", "h3", "h4", "h5", "h6", "p", "li", "dt", "dd", "td", "th",
               "caption", "figcaption"}
VOID = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "source",
        "track", "wbr"}
# Stands in the quotes' text for what a user typed.
ENTERED = "\ue000"
# A blank between two characters beyond ASCII: one a browser shows inside a Japanese sentence.
BLANK_IN_JAPANESE = re.compile(r"[^\x00-\x7f] [^\x00-\x7f]")


def decode_escapes(body):
    def one(match):
        code = match.group(1)
        if code[0] in "uUx":
            return chr(int(code[1:], 16))
        return SIMPLE_ESCAPES.get(code, code)

    return ESCAPE.sub(one, body)


def source_texts(source_dir):
    """Each source file's string literals, decoded, as the screen shows them."""
    for parent, _, files in os.walk(source_dir):
        for name in files:
            if name.endswith((".cpp", ".h")):
                with open(os.path.join(parent, name), encoding="utf-8") as source:
                    yield source.read()


def program_texts(source_dir):
    texts = set()
    for source in source_texts(source_dir):
        for body in LITERAL.findall(source):
            texts.add(decode_escapes(body).replace("&", ""))
    return texts


def marker_entries(source_dir):
    """The end-marker lists' entries in order, or None when the sources do not show them."""
    line_arrow, point_markers = None, None
    for source in source_texts(source_dir):
        entries = MARKER_ENTRIES.search(source)
        if entries and LITERAL.search(entries.group(1)):
            line_arrow = decode_escapes(LITERAL.search(entries.group(1)).group(1))
        table = POINT_MARKERS.search(source)
        if table:
            rows = sorted((int(code), caption) for code, caption in POINT_MARKER_ROW.findall(table.group(1)))
            point_markers = [decode_escapes(caption) for _, caption in rows]
    if line_arrow is None or not point_markers:
        return None
    return [line_arrow] + point_markers


class GuideReader(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.text = []  # all text, what a user typed standing as ENTERED
        self.pictures = []
        self.blocks = []  # (tag, own text) of each text block, in document order
        self.marker_rows = []  # (own text, picture) of each row of the markers table
        self._open = []  # [tag, text or None, attributes]

    def _innermost(self, predicate):
        for element in reversed(self._open):
            if predicate(element):
                return element
        return None

    def handle_starttag(self, tag, attrs):
        attributes = dict(attrs)
        if tag == "img":
            self.pictures.append(attributes.get("src", ""))
            row = self._innermost(lambda e: e[0] == "tr")
            if row is not None and row[2].get("markers"):
                row[2]["picture"] = attributes.get("src", "")
        if tag in VOID:
            return
        if tag == "tr" and self._innermost(lambda e: e[0] == "table" and
                                           e[2].get("id") == "markers-table"):
            attributes["markers"] = True
        self._open.append([tag, [] if tag in TEXT_BLOCKS or tag == "tr" else None, attributes])

    def handle_endtag(self, tag):
        while self._open:
            element = self._open.pop()
            if element[0] in TEXT_BLOCKS:
                self.blocks.append((element[0], "".join(element[1])))
            if element[0] == "tr" and element[2].get("markers") and "picture" in element[2]:
                self.marker_rows.append(("".join(element[1]), element[2]["picture"]))
            if element[0] == tag:
                break

    def handle_data(self, data):
        entered = self._innermost(lambda e: e[0] == "kbd") is not None
        self.text.append(ENTERED if entered else data)
        for element in reversed(self._open):
            if element[1] is not None:
                element[1].append(data)
                if element[0] in TEXT_BLOCKS:
                    break
        # The row of a table collects its cells' text as well.
        row = self._innermost(lambda e: e[0] == "tr")
        block = self._innermost(lambda e: e[0] in TEXT_BLOCKS)
        if row is not None and block is not None and block is not row:
            row[1].append(data)


def layout_problems(reader):
    found = []
    for tag, text in reader.blocks:
        own = text.strip(" \t\r\n\f")
        if "\n" in own:
            first = own[:own.index("\n")].strip()[-12:]
            found.append(f"<{tag}> breaks its line after 「{first}」: a browser shows a blank there")
        shown = re.sub(r"[ \t\r\n\f]+", " ", own)
        for blank in BLANK_IN_JAPANESE.finditer(shown):
            found.append(f"<{tag}> has a blank in 「{shown[max(blank.start() - 8, 0):blank.end() + 8]}」")
        if re.search(r"(?<![A-Za-z])OK(?![A-Za-z])", shown) and tag != "title":
            found.append(f"<{tag}> writes OK in half-width: 「{shown[:30]}…」")
    return found


def marker_problems(reader, source_dir):
    entries = marker_entries(source_dir)
    if entries is None:
        return ["the sources show no end-marker list (MarkerEntries, kPointMarkers) to check the "
                "table of end markers against"]
    found = []
    if len(reader.marker_rows) != len(entries):
        found.append(f"the table of end markers has {len(reader.marker_rows)} rows with a picture, "
                     f"the program's list {len(entries)} entries")
    for index, ((text, picture), entry) in enumerate(zip(reader.marker_rows, entries)):
        quotes = re.findall(r"「([^」]*)」", text)
        if not quotes or quotes[0] != entry:
            found.append(f"end marker {index}: the row quotes 「{quotes[0] if quotes else ''}」, "
                         f"the program's entry is 「{entry}」")
        if os.path.basename(picture) != f"marker-{index:02d}.png":
            found.append(f"end marker {index}: the row shows {picture}")
    return found


def marker_count_problems(reader, source_dir):
    entries = marker_entries(source_dir)
    if entries is None:
        return []  # marker_problems tells
    count = len(entries) - 1  # the line arrow is no point marker
    found = []
    for tag, text in reader.blocks:
        if POINT_MARKER_TEXT not in text:
            continue
        for match in POINT_MARKER_COUNT.finditer(text):
            said = int(match.group(1) or match.group(2))
            if said != count:
                found.append(f"<{tag}> says 「{match.group(0)}」 of the point markers, the program "
                             f"has {count} (kPointMarkers)")
    return found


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
    reader.close()
    texts = program_texts(source_dir)
    quoted = re.findall(r"「([^」]*)」", "".join(reader.text).replace("\r\n", "\n"))
    for quote in quoted:
        if quote not in texts and quote != ENTERED:
            found.append(f"「{quote}」 is not one of the program's texts")
    if not quoted:
        found.append("quotes no caption at all")
    for picture in reader.pictures:
        if not os.path.isfile(os.path.join(os.path.dirname(guide), picture)):
            found.append(f"picture {picture} does not exist")
    found += layout_problems(reader)
    found += marker_problems(reader, source_dir)
    found += marker_count_problems(reader, source_dir)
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
