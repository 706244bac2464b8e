"""What the page generators share: the grid of a page, the numbering of object names, the XML
of texts and fonts, and writing (or checking) the .ui files.

Each generator describes its pages as grids of items in creation order (row by row, left to
right), which is the order the generated setupUi() creates them in.
"""

import argparse
import os
import sys
from xml.sax.saxutils import escape

PAGES_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

ALIGN_RIGHT = "Qt::AlignRight"                           # 2
ALIGN_RIGHT_VCENTER = "Qt::AlignRight|Qt::AlignVCenter"  # 130
ALIGN_CENTER = "Qt::AlignHCenter|Qt::AlignVCenter"       # 132
CODE_LOOK = "background: black; color: white"


class GridBase:
    """One QGridLayout of a page and its items: (row, column, column span, body)."""

    def __init__(self):
        self.items = []

    def add(self, row, col, last, body):
        self.items.append((row, col, last - col + 1, body))

    def rule(self, row, col, last):
        self.add(row, col, last, dict(cls="QFrame"))

    # Spacers.
    def vgap(self, row, col, height):
        """A margin or gap of the given height."""
        self.add(row, col, col, dict(cls="spacer", orient="Qt::Vertical", w=1, h=height))

    def hgap(self, row, col, width):
        """The right-hand margin."""
        self.add(row, col, col, dict(cls="spacer", orient="Qt::Horizontal", w=width, h=1))

    def widths(self, row, widths, height):
        """One spacer per column from 0, fixing each column's minimum width."""
        for col, width in enumerate(widths):
            self.add(row, col, col, dict(cls="spacer", orient="Qt::Horizontal", w=width,
                                         h=height))


class Namer:
    """Object names numbered per kind in creation order: label, label1, label2, ..."""

    BASES = {"QLabel": "label", "UnderlineLabel": "underlineLabel", "QFrame": "line",
             "spacer": "spacer"}

    def __init__(self):
        self.counts = {}

    def __call__(self, cls):
        base = self.BASES[cls]
        n = self.counts.get(base, 0)
        self.counts[base] = n + 1
        return base if n == 0 else "%s%d" % (base, n)


def string(text, notr=False):
    return "<string%s>%s</string>" % (' notr="true"' if notr else "", escape(text))


def font(size):
    # Every font on these pages is bold (weight 75) in the given point size.
    return "<font><pointsize>%d</pointsize><weight>75</weight><bold>true</bold></font>" % size


def spacer_size(body):
    return "<size><width>%d</width><height>%d</height></size>" % (body["w"], body["h"])


PAGE_GEOMETRY = "<rect><x>0</x><y>0</y><width>735</width><height>630</height></rect>"


def main(pages, page_xml, description):
    """Writes each (page class, build) of `pages` as <page class>.ui in the pages folder, or with
    --check says which committed file differs from what the tables give."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--check", action="store_true",
                        help="write nothing; fail when a committed .ui file differs")
    args = parser.parse_args()
    stale = []
    for page_class, build in pages:
        path = os.path.join(PAGES_DIR, page_class + ".ui")
        text = page_xml(page_class, build())
        if args.check:
            with open(path, encoding="utf-8", newline="") as f:
                if f.read() != text:
                    stale.append(path)
            continue
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        print("wrote", os.path.relpath(path, os.path.dirname(PAGES_DIR)))
    for path in stale:
        print("%s: differs from what %s writes; run it and review the diff"
              % (os.path.relpath(path, os.path.dirname(PAGES_DIR)), os.path.basename(sys.argv[0])),
              file=sys.stderr)
    return 1 if stale else 0
