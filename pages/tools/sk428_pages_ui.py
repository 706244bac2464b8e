#!/usr/bin/env python3
"""Writes the Designer files of the four SK428 pages (TaxForm_SK_Tax_tab1.ui ... tab4.ui).

Each page is a list of grids; each grid a list of items in creation order (row by row, left to
right), which is the order the generated setupUi() creates them in. The build does not run this
script: the .ui files are kept in the tree and read by AUTOUIC. After changing a table run

    python3 pages/tools/sk428_pages_ui.py

and review the diff of the .ui files.
"""

import sys

from uiwriter import (ALIGN_CENTER as CENTER, ALIGN_RIGHT as RIGHT,
                      ALIGN_RIGHT_VCENTER as RIGHT_VCENTER, CODE_LOOK, GridBase, Layout, main)


class Grid(GridBase):
    """One QGridLayout of an SK428 page, its lines placed in its inner and outer columns."""

    def __init__(self, cols):
        # cols: which columns hold the sign, amount and number of the inner and outer
        # amount columns, and where descriptions end for each.
        super().__init__()
        self.cols = cols

    # Widgets.
    def label(self, row, col, last, text, font=None, align=None, style=None, frame=None,
              cls="QLabel"):
        self.add(row, col, last, dict(cls=cls, text=text, font=font, align=align, style=style,
                                      frame=frame))

    def desc(self, row, col, last, text, font=None, align=None):
        self.label(row, col, last, text, font=font, align=align, cls="UnderlineLabel")

    def title(self, row, text):
        self.label(row, 1, self.cols["title"], text, font=12)

    def heading(self, row, text, last=None):
        self.label(row, 1, last or self.cols["title"], text, font=8)

    def plain(self, row, text):
        self.label(row, 1, self.cols["title"], text)

    def caption(self, row, col, last, text, size=8):
        """The closing caption beside a total."""
        self.desc(row, col, last, text, font=size, align=RIGHT)

    def signOrCode(self, row, col, text):
        if text[0].isdigit():
            self.label(row, col, col, text, align=RIGHT_VCENTER, style=CODE_LOOK)
        else:
            self.label(row, col, col, text, align=RIGHT_VCENTER)

    def amount(self, row, col, name, calc):
        self.add(row, col, col, dict(cls="DoubleLineEdit", name=name, disabled=calc))

    def check(self, row, col, last, name, text):
        self.add(row, col, last, dict(cls="StyledCheckBox", name=name, text=text))

    def text(self, row, col, name, maxlen=None):
        self.add(row, col, col, dict(cls="StringLineEdit", name=name, maxlen=maxlen))

    def date(self, row, col, name):
        self.add(row, col, col, dict(cls="StyledDateEdit", name=name, focus="Qt::StrongFocus",
                                     fmt="yyyy/MM/dd"))

    def button(self, row, col, name, text):
        self.add(row, col, col, dict(cls="QPushButton", name=name, text=text))

    # A line's amount column: sign or code (or None), the amount, the line number (or None).
    def line(self, row, where, sign, name, kind, number):
        c = self.cols[where]
        if sign:
            self.signOrCode(row, c, sign)
        self.amount(row, c + 1, name, kind == "calc")
        if number:
            self.label(row, c + 2, c + 2, number)

    def inner(self, row, text, sign, name, kind, number):
        """A line whose amount stands in the inner column; text None when the row has its
        description items placed already."""
        if text is not None:
            self.desc(row, 1, self.cols["innerDesc"], text)
        self.line(row, "inner", sign, name, kind, number)

    def outer(self, row, text, sign, name, kind, number):
        if text is not None:
            self.desc(row, 1, self.cols["outerDesc"], text)
        self.line(row, "outer", sign, name, kind, number)

# Pages 1 and 2 share these columns; page 3 is two columns wider; page 4 has one amount column.
NARROW = dict(inner=10, outer=13, innerDesc=9, outerDesc=12, title=15)
WIDE = dict(inner=12, outer=15, innerDesc=11, outerDesc=14, title=17)
SINGLE = dict(outer=16, outerDesc=15, title=18)

LAYOUT = Layout(oneLine=True, alignFirst=True, declareBase=False)

WIDTHS_NARROW = [20, 35, 35, 35, 35, 25, 100, 10, 25, 25, 10, 25, 1, 10, 25, 1]
WIDTHS_18 = [20, 35, 35, 35, 35, 35, 35, 25, 10, 25, 25, 25, 10, 25, 1, 10, 25, 1]
WIDTHS_19 = [20, 35, 35, 35, 35, 35, 35, 25, 25, 25, 10, 25, 1, 10, 25, 1, 10, 25, 1]


def page1():
    g = Grid(NARROW)
    g.vgap(0, 0, 28); g.rule(0, 1, 16); g.hgap(0, 17, 10)
    g.title(2, "Part A - Saskatchewan tax on taxable income")
    g.inner(3, "Enter your taxable income from line 26000 of your return.", None,
            "fld_t1_260", "calc", "1")
    g.inner(4, "Enter the amount from line 1", None, "fld_t1_260_1", "calc", "2")
    g.inner(5, "Income threshold", "-", "fld_basic_inc", "calc", "3")
    g.inner(6, "Line 2 minus line 3", "=", "fld_margin_inc", "calc", "4")
    g.inner(7, "Provincial tax rate", "X", "fld_rate", "calc", "5")
    g.inner(8, "Multiply line 4 by line 5", "=", "fld_margin_tax", "calc", "6")
    g.inner(9, "Tax on income threshold", "+", "fld_base_tax", "calc", "7")
    g.desc(10, 1, 6, "Add lines 6 and 7")
    g.caption(10, 8, 9, "Tax on taxable income")
    g.inner(10, None, "=", "fld_tax_inc_tax", "calc", "8")
    g.vgap(11, 0, 16)
    g.title(12, "Part B - Saskatchewan non-refundable tax credits")
    g.outer(13, "Basic personal amount (claim $16,065)", "58040", "fld_base_amount", "edit", "9")
    g.outer(14, "Age amount for age 65 and over (use worksheet SK428)(max $4,894)", "58080+",
            "fld_age_amount", "edit", "10")
    g.plain(15, "Spouse or common-law partner amount")
    g.inner(16, "Base amount", None, "fld_spouseamt_a", "edit", "11")
    g.inner(17, "Minus: his or her net income from line 23600 of their return", "-",
            "fld_Spouse236FromT1", "edit", "12")
    g.inner(18, "Result: (if negative, enter '0')(maximum $16,065)", "=", "fld_spouse_amount",
            "edit", "=>")
    g.outer(18, None, "58120+", "fld_spouse_amount_1", "calc", "13")
    g.plain(19, "Amount for an eligible dependant")
    g.inner(20, "Base amount", None, "fld_dep_base_amt", "calc", "14")
    g.inner(21, "Minus: eligible dependant's net income from line 23600 of their return", "-",
            "fld_Dep236FromT1", "calc", "15")
    g.inner(22, "Line 14 minus line 15 (if negative, enter '0')(max. $16,065)", "=",
            "fld_dep_amount", "edit", "=>")
    g.outer(22, None, "58160+", "fld_dep_amount_1", "calc", "16")
    g.outer(23, "Amount for infirm dependants age 18 or older (use worksheet SK428)", "58200+",
            "fld_infirmdep_amount", "edit", "17")
    g.plain(24, "Amount for dependent children aged 18 or younger in tax year (Complete the "
            "chart on the last page)")
    g.desc(25, 1, 6, "Number of children")
    g.signOrCode(25, 7, "58209")
    g.amount(25, 8, "fld_6370", False)
    g.check(25, 9, 9, "fld_6370_overwrite", "overwrite")
    g.desc(25, 11, 11, " X $6,094 =")
    g.outer(25, None, "58210+", "fld_5821", "calc", "18")
    g.outer(26, "Senior supplementary amount (age 65 and older in the tax year, claim $1,292)",
            "58220+", "fld_5822", "edit", "19")
    g.outer(27, "Add lines 9, 10, 13, and 16 to 19.", "=", "fld_after_58220", "calc", "20")
    g.plain(28, "CPP and QPP contributions:")
    g.inner(29, "(amount from line 30800 of return)", "58240+", "fld_cpp_emp", "edit", "21")
    g.inner(30, "(amount from line 31000 of return)", "58280+", "fld_cpp_self", "edit", "22")
    g.plain(31, "Employment insurance premiums:")
    g.inner(32, "(amount from line 31200 of return)", "58300+", "fld_ei", "edit", "23")
    g.inner(33, "(amount from line 31217 of return)", "58305+", "fld_5829", "edit", "24")
    g.inner(34, "Volunteer firefighters' amount (amount from line 31220 of return)", "58315+",
            "fld_58315", "edit", "25")
    g.inner(35, "Search and rescue volunteers' amount (amount from line 31240 of return)",
            "58316+", "fld_58316", "edit", "26")
    g.check(36, 1, 9, "fld_ws_b58317", "Volunteer emergency medical first responders' amount")
    g.inner(36, None, "58317+", "fld_58317", "edit", "27")
    g.inner(37, "First-time home buyers' amount (max $10,000)", "58357+", "fld_58357", "edit",
            "28")
    g.inner(38, "Add lines 21 to 28", "=", "fld_after_58357", "calc", "=>")
    g.outer(38, None, "+", "fld_after_58357_1", "calc", "29")
    g.outer(39, "Line 20 plus line 29", "=", "fld_b4_58360", "calc", "30")
    g.widths(40, WIDTHS_NARROW, 18)
    g.rule(41, 1, 16); g.hgap(41, 17, 10)
    return [g]


def page2():
    g = Grid(NARROW)
    g.vgap(0, 0, 28); g.rule(0, 1, 16); g.hgap(0, 17, 10)
    g.title(2, "Part B - Saskatchewan non-refundable tax credits (continued)")
    g.outer(3, "Amount from line 30 on the previous page", None, "fld_b4_58360_1", "calc", "31")
    g.outer(4, "Pension income amount (max $1,000)", "58360+", "fld_pension_inc", "edit", "32")
    g.outer(5, "Caregiver amount (use worksheet SK428)", "58400+", "fld_caregiver", "edit", "33")
    g.outer(6, "Add lines 31 to 33.", "=", "fld_b4_58440", "edit", "34")
    g.plain(7, "Disability amount (for self)")
    g.check(8, 1, 12, "fld_5844_fld_ws5844_claim",
            "(Claim $9,464 or, if you were under 18 years of age, use the worksheet SK428.)")
    g.outer(8, None, "58440+", "fld_disability", "edit", "35")
    g.outer(9, "Disability amount transferred from a dependant (use worksheet SK428)", "58480+",
            "fld_disability_transfer", "edit", "36")
    g.outer(10, "Add lines 34 to 36.", "=", "fld_after_58480", "edit", "37")
    g.outer(11, "Interest paid on your student loans (amount from line 31900 of return)",
            "58520+", "fld_studentloan", "edit", "38")
    g.outer(12, "Your tuition and education amounts [attach Schedule SK(S11)]", "58560+",
            "fld_tuition", "edit", "39")
    g.outer(13, "Amounts transferred from your spouse or common-law partner [attach Schedule "
            "SK(S2)]", "58640+", "fld_spouse_transfer", "edit", "40")
    g.outer(14, "Add lines 37 to 40", "=", "fld_b4_med", "calc", "41")
    g.plain(15, "Medical expenses:")
    g.inner(16, "Amount from line 33099 of your return", "58689", "fld_medexpense", "edit", "42")
    g.plain(17, "Enter $2,268 or 3% of line 23600 of your return")
    g.inner(18, "whichever is less", "-", "fld_after_5868", "calc", "43")
    g.inner(19, "Line 42 minus line 43 (if negative, enter '0')", "=", "fld_before_5872", "calc",
            "44")
    g.plain(20, "Allowable amount of medical expenses for other dependants")
    g.inner(21, "from line 33199 of return", "58729+", "fld_5872", "edit", "45")
    g.inner(22, "Add lines 44 and 45", "=", "fld_5876", "calc", "=>")
    g.outer(22, None, "58769+", "fld_5876_1", "calc", "46")
    g.outer(23, "Add lines 41 and 46", "58800=", "fld_5880", "edit", "47")
    g.outer(24, "Saskatchewan non-refundable tax credit rate", "X", "fld_nonref_rate", "calc",
            "48")
    g.outer(25, "Multiply line 47 by line 48", "58840=", "fld_5884", "calc", "49")
    g.plain(26, "Donations and gifts:")
    g.desc(27, 1, 6, "Amount from line 17 of your federal Schedule 9")
    g.amount(27, 8, "fld_345FromS9", False)
    g.desc(27, 9, 9, " x 10.5% =")
    g.inner(27, None, None, "fld_345S9_credit", "calc", "50")
    g.desc(28, 1, 6, "Amount from line 18 of your federal Schedule 9")
    g.amount(28, 8, "fld_347FromS9", False)
    g.desc(28, 9, 9, " x 14.5% =")
    g.inner(28, None, None, "fld_347S9_credit", "calc", "51")
    g.inner(29, "Add lines 50 and 51", "=", "fld_5896", "calc", "=>")
    g.outer(29, None, "58969+", "fld_5896_1", "calc", "52")
    g.desc(30, 1, 6, "Add lines 49 and 52")
    g.caption(30, 8, 12, "Saskatchewan non-refundable tax credits")
    g.outer(30, None, "61500=", "fld_6150", "calc", "53")
    g.widths(31, WIDTHS_NARROW, 8)

    g1 = Grid(NARROW)
    g1.vgap(0, 0, 28)
    g1.widths(1, WIDTHS_18, 18)
    g1.rule(2, 1, 18); g1.hgap(2, 19, 10)
    return [g, g1]


def page3():
    g = Grid(WIDE)
    g.vgap(0, 0, 28); g.rule(0, 1, 18); g.hgap(0, 19, 10)
    g.title(2, "Part C - Saskatchewan tax")
    g.outer(3, "Enter your Saskatchewan tax on taxable income from line 8", None,
            "fld_before_6355", "edit", "54")
    g.outer(4, "Enter the Saskatchewan farm and small business capital gains tax credit from "
            "Form T1237", "61499-", "fld_6355", "edit", "55")
    g.outer(5, "Line 54 minus line 55", "=", "fld_before_6151", "edit", "56")
    g.outer(6, "Enter your Saskatchewan tax on split income from Form T1206", "61510+",
            "fld_6151", "edit", "57")
    g.outer(7, "Add lines 56 and 57", "=", "fld_after_6151", "calc", "58")
    g.inner(8, "Enter your Saskatchewan non-refundable tax credits from line 53", None,
            "fld_6150_1", "calc", "59")
    g.heading(9, "Saskatchewan dividend tax credit")
    g.inner(10, "Credit calculated for line 61520 on the worksheet SK428", "61520+", "fld_6152",
            "edit", "60")
    g.heading(11, "Saskatchewan minimum tax carryover")
    g.desc(12, 1, 9, "Amount from line 40427 of your return")
    g.amount(12, 10, "fld_427FromS1", False)
    g.desc(12, 11, 11, " X 50% =")
    g.inner(12, None, "61540+", "fld_6154", "calc", "61")
    g.inner(13, "Add lines 59 to 61.", "=", "fld_after_6154", "calc", "=>")
    g.outer(13, None, "-", "fld_after_6154_1", "calc", "62")
    g.outer(14, "Line 58 minus line 62 (if negative, enter '0')", "=", "fld_before_AMT", "calc",
            "63")
    g.heading(15, "Saskatchewan additional tax for minimum tax purposes")
    g.desc(16, 1, 10, "Form T691: Line 111 minus line 114")
    g.amount(16, 11, "fld_fromT691", True)
    g.desc(16, 13, 13, " X 50% =")
    g.outer(16, None, "+", "fld_minimum_tax", "edit", "64")
    g.outer(17, "Add lines 63 and 64.", "=", "fld_after_t691", "calc", "65")
    g.outer(19, "Enter the Saskatchewan foreign tax credit from Form T2036", "-",
            "fld_foreign_tax_credit", "edit", "66")
    g.outer(20, "Line 65 minus line 66 (if negative, enter '0')", "=", "fld_after_T2036", "calc",
            "67")
    g.vgap(21, 0, 16)
    g.heading(22, "Political contribution tax credit")
    g.inner(23, "Enter Saskatchewan political contributions made in tax year", "63554",
            "fld_6368", "edit", "68")
    g.outer(24, "Credit calculated for political contribution on the worksheet SK428 (max $650)",
            "-", "fld_polcredit", "edit", "69")
    g.outer(25, "Line 67 minus line 69 (if negative, enter '0')", "=", "fld_after_polcredit",
            "calc", "70")
    g.vgap(26, 0, 16)
    g.heading(27, "Labour-sponsored venture capital tax credit")
    g.plain(28, "For investments in venture capital corporations that are registered in "
            "Saskatchewan:")
    g.inner(29, "Enter your tax credit from Slip T2C (Sask.)(max $875)", None, "fld_vc_sk",
            "edit", "71")
    g.plain(30, "For investments in venture capital corporations that are registered federally:")
    g.inner(31, "Enter your tax credit from Slip T2C (Sask.)(max $875)", "+", "fld_vc_fed",
            "edit", "72")
    g.inner(32, "Add lines 71 and 72 (max $875)", "=", "fld_6374", "calc", "=>")
    g.outer(32, None, "63557-", "fld_6374_1", "calc", "73")
    g.outer(33, "Line 70 minus line 73 (if negative, enter '0')", "=", "fld_after_6374", "calc",
            "74")
    g.heading(34, "Saskatchewan mineral exploration tax credit")
    g.inner(35, "Saskatchewan mineral exploration tax credit from Slip SK-METC", "63600",
            "fld_6360", "edit", "75")
    g.plain(36, "Unused Saskatchewan mineral exploration tax credit from")
    g.inner(37, "last year notice of assessment or notice of reassessment", "+",
            "fld_unused_mineralcredit", "edit", "76")
    g.inner(38, "Add lines 75 and 76", "=", "fld_mineralcredit", "calc", "=>")
    g.outer(38, None, "-", "fld_mineralcredit_1", "calc", "77")
    g.outer(39, "Line 74 minus line 77 (if negative, enter '0')", "=", "fld_after_mineralcredit",
            "calc", "78")
    g.desc(40, 1, 14, "Saskatchewan graduate tuition tax credit (complete Form RC360)", font=8)
    g.outer(40, None, "63640-", "fld_gradtuition_credit", "edit", "79")
    g.desc(41, 1, 10, "Line 78 minus line 79 (if negative, enter '0')")
    g.caption(41, 11, 14, "Saskatchewan tax", size=10)
    g.outer(41, None, "=", "fld_SK_tax", "calc", "80")
    g.widths(42, WIDTHS_18, 8)

    g1 = Grid(WIDE)
    g1.vgap(0, 0, 28)
    g1.widths(1, WIDTHS_19, 18)
    g1.rule(2, 1, 19); g1.hgap(2, 20, 10)
    return [g, g1]


def page4():
    g = Grid(SINGLE)
    g.vgap(0, 0, 28); g.rule(0, 1, 19); g.hgap(0, 20, 10)
    g.title(2, "Part C - Saskatchewan tax (continued)")
    g.heading(3, "Request for carryback of unused mineral exploration tax credit")
    g.outer(4, "Amount from line 77", None, "fld_mineralcredit_2", "calc", "81")
    g.outer(5, "Amount from line 74", "-", "fld_b4_63600", "calc", "82")
    g.outer(6, "Line 81 minus line 82 (if negative, enter '0')", "=",
            "fld_mineralcredit_tocarryback", "calc", "83")
    g.vgap(7, 0, 16)
    g.plain(8, "Enter on line 84 any part of the amount from line 83 you want to carry back to "
            "2019 to reduce your Saskatchewan tax.")
    g.plain(9, "Enter on line 85 any amount you want to carry back to 2018 and on line 86 any "
            "amount you want to carry back to 2017.")
    g.outer(10, "Enter the amount you want to carry back to 2019", "63601", "fld_6361", "edit",
            "84")
    g.outer(11, "Enter the amount you want to carry back to 2018", "63602", "fld_6362", "edit",
            "85")
    g.outer(12, "Enter the amount you want to carry back to 2017", "63603", "fld_6363", "edit",
            "86")
    g.widths(13, WIDTHS_19, 8)

    chart = Grid(SINGLE)
    chart.vgap(0, 0, 28)
    chart.heading(1, "Details of dependent children for age 18 or younger in tax year", last=4)
    for col, text in enumerate(["Child's name", "Relationship to you", "Child's birthday",
                                "Social Insurance Number"], start=1):
        chart.label(2, col, col, text, align=CENTER, frame="QFrame::Box")
    chart.button(3, 1, "btnCOPY_DEP_INFO", "Sync from dependant information")
    for n in range(1, 5):
        row = 3 + n
        chart.text(row, 1, "fld_childname_%d" % n)
        chart.text(row, 2, "fld_relation_%d" % n, maxlen=40)
        chart.date(row, 3, "fld_date_%d" % n)
        chart.text(row, 4, "fld_sin_%d" % n, maxlen=20)
    chart.widths(8, [20, 120, 100, 60, 100], 18)
    chart.rule(9, 1, 5); chart.hgap(9, 6, 10)
    return [g, chart]


PAGES = [("TaxForm_SK_Tax_tab1", page1), ("TaxForm_SK_Tax_tab2", page2),
         ("TaxForm_SK_Tax_tab3", page3), ("TaxForm_SK_Tax_tab4", page4)]


if __name__ == "__main__":
    sys.exit(main(PAGES, LAYOUT, "Writes the Designer files of the four SK428 pages."))
