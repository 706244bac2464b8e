"""What the page generators share: the grid of a page, the numbering of object names, the XML
of a page, its widgets and their properties, and writing (or checking) the .ui files.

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
    """One QGridLayout of a page and its items: (row, column, column span, body), optionally
    with its columns' stretch factors."""

    def __init__(self, columnStretch=None):
        self.items = []
        self.columnStretch = columnStretch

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

# Host classes, declared once per file in this order when the file uses them: the page's base
# (a container), then the widgets. The page itself is written as a QWidget, so that setupUi()
# and retranslateUi() take one.
HOST_CLASSES = [
    ("BaseTaxPage", "QWidget", "BaseTaxPage.h", True),
    ("UnderlineLabel", "QLabel", "HostWidgets.h", False),
    ("DoubleLineEdit", "QLineEdit", "HostWidgets.h", False),
    ("StyledCheckBox", "QCheckBox", "HostWidgets.h", False),
    ("CT1ComboBox", "QComboBox", "HostWidgets.h", False),
    ("StringLineEdit", "QLineEdit", "HostWidgets.h", False),
    ("StyledDateEdit", "QDateEdit", "HostWidgets.h", False),
]


class Layout:
    """Where the two families of pages write their files differently.

    oneLine: a property and its value on one line, rather than the value on a line of its own.
    alignFirst: a widget's alignment before its font, rather than after its text.
    declareBase: BaseTaxPage declared among the custom widgets.
    """

    def __init__(self, oneLine, alignFirst, declareBase):
        self.oneLine = oneLine
        self.alignFirst = alignFirst
        self.declareBase = declareBase


def indent(lines, by=1):
    return [" " * by + x for x in lines]


def prop(name, value_xml, layout, stdset=True):
    head = '<property name="%s"%s>' % (name, "" if stdset else ' stdset="0"')
    if layout.oneLine:
        return [head + value_xml + "</property>"]
    return [head, " " + value_xml, "</property>"]


def widget_xml(body, names, layout):
    cls = body["cls"]
    if cls == "spacer":
        lines = ['<spacer name="%s">' % names(cls)]
        for p in (prop("orientation", "<enum>%s</enum>" % body["orient"], layout),
                  prop("sizeType", "<enum>QSizePolicy::Fixed</enum>", layout),
                  prop("sizeHint", spacer_size(body), layout, stdset=False)):
            lines += indent(p)
        return lines + ["</spacer>"]

    name = body.get("name") or names(cls)
    # Properties in the order setupUi sets them; texts are translated in retranslateUi.
    align = body.get("align")
    align = [("alignment", "<set>%s</set>" % align)] if align else []
    props = []
    if body.get("disabled"):
        props.append(("enabled", "<bool>false</bool>"))
    if layout.alignFirst:
        props += align
    if body.get("font"):
        props.append(("font", font(body["font"])))
    if body.get("style"):
        props.append(("styleSheet", string(body["style"], notr=True)))
    if cls == "QFrame":
        props.append(("frameShape", "<enum>QFrame::HLine</enum>"))
        props.append(("frameShadow", "<enum>QFrame::Sunken</enum>"))
    if body.get("frame"):
        props.append(("frameShape", "<enum>%s</enum>" % body["frame"]))
    if body.get("focus"):
        props.append(("focusPolicy", "<enum>%s</enum>" % body["focus"]))
    if body.get("maxlen"):
        props.append(("maxLength", "<number>%d</number>" % body["maxlen"]))
    if body.get("text") is not None:
        props.append(("text", string(body["text"])))
    if not layout.alignFirst:
        props += align
    if body.get("fmt"):
        props.append(("displayFormat", string(body["fmt"])))
    lines = ['<widget class="%s" name="%s">' % (cls, name)]
    for p in props:
        lines += indent(prop(*p, layout))
    return lines + ["</widget>"]


def grid_xml(grid_name, grid, names, layout):
    stretch = ""
    if grid.columnStretch:
        stretch = ' columnstretch="%s"' % ",".join(str(n) for n in grid.columnStretch)
    lines = ['<layout class="QGridLayout" name="%s"%s>' % (grid_name, stretch)]
    for row, col, span, body in grid.items:
        lines.append(' <item row="%d" column="%d" rowspan="1" colspan="%d">' % (row, col, span))
        lines += indent(widget_xml(body, names, layout), 2)
        lines.append(" </item>")
    return lines + ["</layout>"]


def page_xml(page_class, grids, layout):
    names = Namer()
    out = ['<?xml version="1.0" encoding="UTF-8"?>', '<ui version="4.0">',
           " <class>%s</class>" % page_class,
           ' <widget class="QWidget" name="%s">' % page_class]
    for p in (prop("geometry", PAGE_GEOMETRY, layout),
              prop("windowTitle", string(page_class), layout),
              prop("autoFillBackground", "<bool>false</bool>", layout)):
        out += indent(p, 2)
    out.append('  <layout class="QVBoxLayout" name="verticalLayout">')
    for i, grid in enumerate(grids):
        grid_name = "gridLayout" if i == 0 else "gridLayout%d" % i
        out.append("   <item>")
        out += indent(grid_xml(grid_name, grid, names, layout), 4)
        out.append("   </item>")
    out += ["  </layout>", " </widget>", " <customwidgets>"]
    used = {body["cls"] for grid in grids for _, _, _, body in grid.items}
    for cls, base, header, container in HOST_CLASSES:
        if not (layout.declareBase if container else cls in used):
            continue
        out += ["  <customwidget>", "   <class>%s</class>" % cls,
                "   <extends>%s</extends>" % base, "   <header>%s</header>" % header]
        if container:
            out.append("   <container>1</container>")
        out.append("  </customwidget>")
    out += [" </customwidgets>", " <resources/>", " <connections/>", "</ui>"]
    return "\n".join(out) + "\n"


def main(pages, layout, description):
    """Writes each (page class, build) of `pages` as <page class>.ui in the pages folder (or in
    the folder of --out), or with --check says which committed file differs from what the
    tables give."""
    parser = argparse.ArgumentParser(description=description)
    mode = parser.add_mutually_exclusive_group()
    mode.add_argument("--check", action="store_true",
                      help="write nothing; fail when a committed .ui file differs")
    mode.add_argument("--out", metavar="DIR",
                      help="write the files into DIR instead of the pages folder")
    args = parser.parse_args()
    if args.out:
        os.makedirs(args.out, exist_ok=True)
    stale = []
    for page_class, build in pages:
        path = os.path.join(args.out or PAGES_DIR, page_class + ".ui")
        text = page_xml(page_class, build(), layout)
        if args.check:
            with open(path, encoding="utf-8", newline="") as f:
                if f.read() != text:
                    stale.append(path)
            continue
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        print("wrote", path if args.out else os.path.relpath(path, os.path.dirname(PAGES_DIR)))
    for path in stale:
        print("%s: differs from what %s writes; run it and review the diff"
              % (os.path.relpath(path, os.path.dirname(PAGES_DIR)), os.path.basename(sys.argv[0])),
              file=sys.stderr)
    return 1 if stale else 0
