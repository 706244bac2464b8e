#!/usr/bin/env python3
"""Writes the Designer files of the four schedule pages (SK(S2), SK(S11), RC360, T1237).

Each page is a table of grid items, row by row and left to right, the order in which the
generated setupUi() creates them. The build does not run this script: the .ui files it writes
are kept in the tree and read by AUTOUIC. Run it from anywhere after changing a table:

    python3 pages/tools/schedule_pages_ui.py
"""

import sys

from uiwriter import (ALIGN_CENTER, ALIGN_RIGHT, ALIGN_RIGHT_VCENTER, CODE_LOOK, GridBase, Layout,
                      main)


class Grid(GridBase):
    """One QGridLayout of a schedule page."""

    # Widgets.
    def label(self, row, col, last, text, font=None, align=None, style=None, cls="QLabel"):
        self.add(row, col, last, dict(cls=cls, text=text, font=font, align=align, style=style))

    def desc(self, row, col, last, text, font=None, align=None):
        """The description of a line."""
        self.label(row, col, last, text, font=font, align=align, cls="UnderlineLabel")

    def code(self, row, col, text):
        """A line-code label: white on black, right and vertically centred."""
        self.label(row, col, col, text, align=ALIGN_RIGHT_VCENTER, style=CODE_LOOK)

    def sign(self, row, col, text):
        """An operator sign."""
        self.label(row, col, col, text, align=ALIGN_RIGHT_VCENTER)

    def num(self, row, col, text):
        """A line number, or "=>" where an amount is carried to the right."""
        self.label(row, col, col, text)

    def edit(self, row, col, name):
        self.add(row, col, col, dict(cls="DoubleLineEdit", name=name))

    def calc(self, row, col, name):
        self.add(row, col, col, dict(cls="DoubleLineEdit", name=name, disabled=True))

    def check(self, row, col, name, text):
        self.add(row, col, col, dict(cls="StyledCheckBox", name=name, text=text))

    def combo(self, row, col, name):
        self.add(row, col, col, dict(cls="CT1ComboBox", name=name))


LAYOUT = Layout(oneLine=False, alignFirst=False, declareBase=True)


def sch2():
    g = Grid()
    g.vgap(0, 0, 28); g.rule(0, 1, 19); g.hgap(0, 20, 10)
    g.label(1, 1, 18, "Provincial Amounts Transferred From Your Spouse or Common-Law Partner",
            font=12, align=ALIGN_CENTER)
    g.vgap(2, 0, 16)
    g.label(3, 1, 18, "Complete this schedule to claim a transfer of the unused part of your "
            "spouse's or common-law partner's provincial amounts shown below.")
    g.vgap(4, 0, 16)
    g.label(5, 1, 18, "Amount for dependent children born 18 or younger in tax year", font=10)
    g.desc(6, 1, 15, "Enter the amount from line 58210 of his or her form SK428")
    g.code(6, 16, "59010"); g.edit(6, 17, "fld_5901"); g.num(6, 18, "1")
    g.label(7, 1, 18, "Age amount", font=10)
    g.desc(8, 1, 18, "(if your spouse or common-law partner was 65 years of age or older in "
           "tax year)")
    g.desc(9, 1, 12, "Enter the amount from line 58080 of his or her Form SK428.")
    g.check(9, 14, "fld_overwrite_5902", "overwrite")
    g.code(9, 16, "59020+"); g.edit(9, 17, "fld_5902"); g.num(9, 18, "2")
    g.label(10, 1, 18, "Senior supplementary amount", font=10)
    g.desc(11, 1, 12, "Enter the amount from line 58220 of his or her Form SK428.")
    g.check(11, 14, "fld_overwrite_5903", "overwrite")
    g.code(11, 16, "59030+"); g.edit(11, 17, "fld_5903"); g.num(11, 18, "3")
    g.label(12, 1, 18, "Pension income amount", font=10)
    g.desc(13, 1, 15, "Enter the amount from line 58360 of his or her Form SK428 (maximum $1,000).")
    g.code(13, 16, "59050+"); g.edit(13, 17, "fld_5905"); g.num(13, 18, "4")
    g.label(14, 1, 18, "Disability amount", font=10)
    g.desc(15, 1, 15, "Enter the amount from line 58440 of his or her Form SK428.")
    g.code(15, 16, "59070+"); g.edit(15, 17, "fld_5907"); g.num(15, 18, "5")
    g.vgap(16, 0, 16)
    g.desc(17, 1, 15, "Add lines 1 to 5.", align=ALIGN_RIGHT)
    g.sign(17, 16, "="); g.calc(17, 17, "fld_7"); g.num(17, 18, "6")
    g.vgap(18, 0, 16)
    g.label(19, 1, 18, "Spouse's or common-law partner's taxable income:")
    g.label(20, 1, 18, "Enter the amount from line 26000 of his or her return if it is $45,225 "
            "or less. If the")
    g.label(21, 1, 18, "taxable income is more than $45,225, enter instead the result of the "
            "following")
    g.desc(22, 1, 12, "calculation: amount from line 8 of his or her Form SK428 divided by 10.5%.")
    g.edit(22, 14, "fld_SpTaxInc"); g.num(22, 15, "7")
    g.desc(23, 1, 9, "Amount from line 58040 of their Form SK428")
    g.edit(23, 11, "fld_SpF58040"); g.num(23, 12, "8")
    g.desc(24, 1, 9, "Amount from lines 21 to 24 of their Form SK428")
    g.sign(24, 10, "+"); g.edit(24, 11, "fld_SpLine24"); g.num(24, 12, "9")
    g.desc(25, 1, 9, "Amount from line 58560 of their Form SK428")
    g.sign(25, 10, "+"); g.edit(25, 11, "fld_SpF58560"); g.num(25, 12, "10")
    g.desc(26, 1, 9, "Add lines 8 to 10")
    g.sign(26, 10, "="); g.calc(26, 11, "fld_b4F59120"); g.num(26, 12, "=>")
    g.sign(26, 13, "-"); g.calc(26, 14, "fld_b4F59120_1"); g.num(26, 15, "11")
    g.label(27, 1, 18, "Spouse's adjusted taxable income:")
    g.desc(28, 1, 12, "Line 7 minus line 11 (if negative, enter '0')")
    g.sign(28, 13, "="); g.calc(28, 14, "fld_59120"); g.num(28, 15, "=>")
    g.code(28, 16, "59120-"); g.calc(28, 17, "fld_59120_1"); g.num(28, 18, "12")
    g.label(29, 1, 18, "Line 6 minus line 12 (if negative, enter '0')")
    g.desc(30, 1, 15, "Provincial amounts transferred from your spouse or common-law partner",
           font=10)
    g.sign(30, 16, "="); g.calc(30, 17, "fld_result"); g.num(30, 18, "13")
    g.label(31, 1, 18, "Enter this amount on line 58640 of your Form SK428.")
    g.widths(32, [20, 35, 35, 35, 35, 35, 35, 35, 35, 25, 10, 25, 1, 10, 25, 1, 10, 25, 1], 18)
    g.rule(33, 1, 19); g.hgap(33, 20, 10)
    return [g]


def sch11():
    g = Grid()
    g.vgap(0, 0, 28); g.rule(0, 1, 17); g.hgap(0, 18, 10)
    g.label(2, 1, 16, "Unused Saskatchewan tuition and education amounts claimed by the student "
            "for 2020", font=12)
    g.vgap(3, 0, 16)
    g.label(4, 1, 16, "Saskatchewan unused tuition and education amounts")
    g.desc(5, 1, 13, "from your last year's notice of assessment or notice of reassessment")
    g.edit(5, 15, "fld_1"); g.num(5, 16, "1")
    g.vgap(6, 0, 16)
    g.label(7, 1, 16, "Enter the amount of your taxable income from line 26000 of your return if "
            "it is $45,225")
    g.label(8, 1, 16, "or less. If the amount is greater than $45,225, enter instead the result "
            "of the")
    g.desc(9, 1, 10, "following calculation: amount from line 8 of your Form SK428 divided by "
           "10.5%.")
    g.calc(9, 12, "fld_7"); g.num(9, 13, "2")
    g.desc(10, 1, 10, "Line 20 plus lines 21 to 24, 32, 33, 35 and 36 of your Form SK428")
    g.sign(10, 11, "-"); g.calc(10, 12, "fld_8"); g.num(10, 13, "3")
    g.desc(11, 1, 10, "Line 2 minus line 3 (if negative, enter '0')")
    g.sign(11, 11, "="); g.calc(11, 12, "fld_9"); g.num(11, 13, "4")
    g.label(12, 1, 16, "Unused Saskatchewan tuition and education amounts claimed for 2020:",
            font=8)
    g.desc(13, 1, 13, "Enter the amount from line 1 or line 4, whichever is less.")
    g.calc(13, 15, "fld_10"); g.num(13, 16, "5")
    g.vgap(14, 0, 16)
    g.label(15, 1, 16, "Transfer/Carryforward of unused amount", font=12)
    g.desc(16, 1, 13, "Amount from line 1")
    g.calc(16, 15, "fld_14"); g.num(16, 16, "6")
    g.desc(17, 1, 13, "Amount from line 5")
    g.sign(17, 14, "-"); g.calc(17, 15, "fld_15"); g.num(17, 16, "7")
    g.desc(18, 1, 13, "Total unused provincial amount available to carry forward to future",
           font=8)
    g.sign(18, 14, "="); g.calc(18, 15, "fld_16"); g.num(18, 16, "8")
    g.label(19, 1, 16, "(Line 6 minus line 7)")
    g.widths(20, [20, 35, 35, 35, 35, 35, 35, 25, 25, 26, 25, 10, 25, 1, 10, 25, 1], 18)
    g.rule(21, 1, 17); g.hgap(21, 18, 10)
    return [g]


def rc360():
    top = Grid()
    top.vgap(0, 0, 28); top.rule(0, 1, 12); top.hgap(0, 13, 10)
    top.label(1, 1, 11, "Part 1 - Graduate tuition tax credit", font=12)
    top.vgap(2, 0, 8)
    top.label(3, 1, 11, "Enter your 2019 Saskatchewan tuition rebate amount from your last year's "
              "notice of assessment or")
    top.desc(4, 1, 10, "notice of reassessment.")
    top.code(4, 10, "1"); top.edit(4, 11, "fld_AmtFromAssess")
    top.widths(5, [20, 35, 35, 35, 35, 35, 35, 35, 35, 90, 10, 25], 8)

    cert = Grid()
    cert.vgap(0, 0, 28)
    cert.label(1, 1, 11, "If you applied for and obtained a Graduate Retention Program "
               "Eligibility Certificate for 2019 from the")
    cert.label(2, 1, 11, "Saskatchewan Ministry of Advanced Education, complete line 2.")
    cert.label(3, 1, 11, "Continue with lines 3 and 4 for any additional certificate for 2019.")
    cert.vgap(4, 0, 8)
    cert.label(5, 1, 1, "[Certificate]"); cert.label(5, 2, 3, "[Column 1]")
    cert.label(5, 4, 5, "[Column 2]"); cert.label(5, 6, 7, "[Column 3]")
    cert.label(5, 8, 9, "[Column 4]")
    cert.label(6, 2, 3, "Enter the program"); cert.label(6, 4, 5, "Enter the amount of")
    cert.label(6, 6, 7, "Eligible tuition"); cert.label(6, 8, 9, "Enter the amount")
    cert.label(7, 2, 3, "type from your 2019"); cert.label(7, 4, 5, "the Eligibility")
    cert.label(7, 6, 7, "fees paid"); cert.label(7, 8, 9, "from column 2 or 3.")
    cert.label(8, 2, 3, "Graduate Retention Certificate.")
    cert.label(8, 4, 5, "Maximum from certificate")
    cert.label(8, 8, 9, "whichever is less")
    certificates = [
        (9, "1", "[59700]", "fld_5970", "[59720]", "fld_5972", "[59710]", "fld_5971", "fld_2", "[2]"),
        (10, "2", "[59730]", "fld_5973", "[59750]", "fld_5975", "[59740]", "fld_5974", "fld_3", "[3]"),
        (11, "3", "[59760]", "fld_5976", "[59780]", "fld_5978", "[59770]", "fld_5977", "fld_4", "[4]"),
    ]
    for row, n, c1, prog, c2, maximum, c3, paid, lesser, line in certificates:
        cert.label(row, 1, 1, n)
        cert.label(row, 2, 2, c1); cert.combo(row, 3, prog)
        cert.label(row, 4, 4, c2); cert.edit(row, 5, maximum)
        cert.label(row, 6, 6, c3); cert.edit(row, 7, paid)
        cert.calc(row, 8, lesser); cert.label(row, 9, 9, line)
    cert.label(12, 1, 4, "Add amounts from lines 2, 3, and 4 in column 4.")
    cert.label(12, 5, 7, "Total eligible tuition amount", font=8)
    cert.calc(12, 8, "fld_5"); cert.label(12, 9, 9, "[5]")
    cert.label(13, 1, 5, "Rate"); cert.label(13, 8, 8, "10%"); cert.label(13, 9, 9, "[6 x]")
    cert.label(14, 1, 5, "Multiply line 5 by line 6")
    cert.calc(14, 8, "fld_7"); cert.label(14, 9, 9, "[7 =]")
    cert.label(14, 10, 10, "[7 +]"); cert.calc(14, 11, "fld_7_1")
    cert.widths(15, [20, 40, 30, 80, 30, 45, 30, 45, 45, 14, 20, 50], 8)

    # The descriptions of lines 8 to 13 span their number's column as well; the page's spare
    # width goes to the description columns, so that no description runs under its number.
    rest = Grid(columnStretch=[0] + [1] * 10 + [0] * 4)
    rest.vgap(0, 0, 28)
    rest.desc(1, 1, 11, "Total Saskatchewan graduate tuition tax credit available", font=8)
    rest.code(1, 11, "8 ="); rest.calc(1, 12, "fld_8")
    rest.label(2, 1, 12, "Add lines 1 and 7.")
    rest.vgap(3, 0, 8)
    rest.desc(4, 1, 11, "Enter the amount from line 78 of Form SK428, Saskatchewan Tax.")
    rest.code(4, 11, "9"); rest.calc(4, 12, "fld_AmtFromSKTax")
    rest.vgap(5, 0, 8)
    rest.desc(6, 1, 11, "Saskatchewan graduate tuition tax credit", font=8)
    rest.code(6, 11, "10 ="); rest.calc(6, 12, "fld_GradTaxCredit")
    rest.label(7, 1, 12, "Enter the amount from line 8 or line 9, whichever is less. Enter the "
               "result on line 79 of Form SK428.")
    rest.vgap(8, 0, 8)
    rest.label(9, 1, 12, "If the amount of line 10 is less than the amount of line 8, complete "
               "Part 2 to calculate your unused credit available to carry forward.")
    rest.vgap(10, 0, 8)
    rest.label(11, 1, 12, "Part 2 - Unused credit available to carry forward", font=12)
    rest.vgap(12, 0, 8)
    rest.desc(13, 1, 11, "Enter the amount from line 8.")
    rest.code(13, 11, "11"); rest.calc(13, 12, "fld_11")
    rest.desc(14, 1, 11, "Enter the amount from line 10.")
    rest.code(14, 11, "12-"); rest.calc(14, 12, "fld_12")
    rest.desc(15, 1, 11, "Unused Saskatchewan graduate tuition tax credit available to carry "
              "forward", font=8)
    rest.code(15, 11, "13="); rest.calc(15, 12, "fld_unused")
    rest.label(16, 1, 12, "Line 11 minus line 12.")
    rest.widths(17, [20, 35, 35, 35, 35, 35, 35, 35, 35, 35, 35, 10, 25], 18)
    rest.rule(18, 1, 13); rest.hgap(18, 14, 10)
    return [top, cert, rest]


def t1237():
    g = Grid()
    g.vgap(0, 0, 28); g.rule(0, 1, 18); g.hgap(0, 19, 10)
    g.label(2, 1, 17, "Step 1 - Taxable income excluding eligible taxable capital gains", font=12)
    g.desc(3, 1, 14, "Enter your taxable income from line 26000 of your return.")
    g.calc(3, 16, "fld_t1_260"); g.num(3, 17, "1")
    g.label(4, 1, 17, "Enter the total of amounts from lines 10700, 11000, and 12400")
    g.desc(5, 1, 11, "of your federal Schedule 3")
    g.edit(5, 13, "fld_2"); g.num(5, 14, "2")
    g.desc(6, 1, 11, "Enter the total amounts from lines C and D of your Form T2017")
    g.sign(6, 12, "+"); g.edit(6, 13, "fld_3"); g.num(6, 14, "3")
    g.desc(7, 1, 11, "Add lines 2 and 3")
    g.sign(7, 12, "="); g.calc(7, 13, "fld_4"); g.num(7, 14, "4")
    g.label(8, 1, 11, "Applicable rate")
    g.sign(8, 12, "X"); g.label(8, 13, 13, "50%", align=ALIGN_RIGHT); g.num(8, 14, "5")
    g.desc(9, 1, 11, "Multiply line 4 by line 5")
    g.calc(9, 13, "fld_6"); g.num(9, 14, "6")
    g.vgap(10, 0, 16)
    g.desc(11, 1, 11, "Enter the amount from line 12700 of your return")
    g.edit(11, 13, "fld_t1_127"); g.num(11, 14, "7")
    g.desc(12, 1, 11, "Enter the net capital losses of other years from line 25300 of your "
           "return")
    g.sign(12, 12, "-"); g.edit(12, 13, "fld_t1_253"); g.num(12, 14, "8")
    g.desc(13, 1, 11, "Line 7 minus line 8")
    g.sign(13, 12, "="); g.calc(13, 13, "fld_13"); g.num(13, 14, "9")
    g.vgap(14, 0, 16)
    g.desc(15, 1, 11, "Enter whichever is less: amount from line 6 or line 9")
    g.calc(15, 13, "fld_14"); g.num(15, 14, "10")
    g.desc(16, 1, 11, "Enter your capital gains deduction from line 25400 of your return")
    g.sign(16, 12, "-"); g.calc(16, 13, "fld_t1_254"); g.num(16, 14, "11")
    g.label(17, 1, 17, "Line 10 minus line 11")
    g.label(18, 1, 17, "Eligible taxable capital gains", font=8)
    g.desc(19, 1, 11, "(If the result is 0 or negative, you are not entitled to this credit)")
    g.sign(19, 12, "="); g.calc(19, 13, "fld_eligible"); g.num(19, 14, "=>")
    g.sign(19, 15, "-"); g.calc(19, 16, "fld_eligible_1"); g.num(19, 17, "12")
    g.label(20, 1, 17, "Taxable income excluding eligible taxable capital gains", font=8)
    g.desc(21, 1, 14, "Line 1 minus line 12 (if negative, enter 0)")
    g.sign(21, 15, "="); g.calc(21, 16, "fld_taxinc_ex_capgain"); g.num(21, 17, "13")
    g.vgap(22, 0, 16)
    g.label(23, 1, 17, "Step 2 - Adjusted Saskatchewan tax on taxable income", font=12)
    g.desc(24, 1, 14, "Amount from line 13")
    g.calc(24, 16, "fld_18"); g.num(24, 17, "14")
    g.calc(25, 16, "fld_baseamt"); g.num(25, 17, "15")
    g.desc(26, 1, 14, "Line 14 minus 15 (if negative, enter '0')")
    g.calc(26, 16, "fld_20")
    g.sign(27, 15, "X"); g.edit(27, 16, "fld_rate"); g.num(27, 17, "17")
    g.desc(28, 1, 14, "Line 16 multiply line 17")
    g.calc(28, 16, "fld_22"); g.num(28, 17, "18")
    g.sign(29, 15, "+"); g.calc(29, 16, "fld_threshold"); g.num(29, 17, "19")
    g.label(30, 1, 17, "Saskatchewan tax on taxable income excluding eligible taxable capital "
            "gains", font=8)
    g.desc(31, 1, 14, "Line 18 plus line 19")
    g.sign(31, 15, "="); g.calc(31, 16, "fld_tax_ex_capgain"); g.num(31, 17, "20")
    g.vgap(32, 0, 16)
    g.desc(33, 1, 14, "Amount from line 20")
    g.calc(33, 16, "fld_25"); g.num(33, 17, "21")
    g.desc(34, 1, 11, "Amount from line 12")
    g.calc(34, 13, "fld_26"); g.num(34, 14, "22")
    g.label(35, 1, 11, "Lowest tax rate")
    g.sign(35, 12, "X"); g.label(35, 13, 13, "10.50%", align=ALIGN_RIGHT); g.num(35, 14, "23")
    g.desc(36, 1, 11, "Multiply line 22 by line 23")
    g.calc(36, 13, "fld_28"); g.num(36, 14, "=>")
    g.sign(36, 15, "+"); g.calc(36, 16, "fld_28_1"); g.num(36, 17, "24")
    g.label(37, 1, 17, "Adjusted Saskatchewan tax on taxable income", font=8)
    g.desc(38, 1, 14, "Add lines 21 and 24")
    g.sign(38, 15, "="); g.calc(38, 16, "fld_adjustedtax"); g.num(38, 17, "25")
    g.vgap(39, 0, 16)
    g.label(40, 1, 17, "Enter the amount from line 54 of Form SK428, Saskatchewan Tax and "
            "Credits, or line 9 of")
    g.label(41, 1, 17, "Section SK428MJ in Part 4 of T2203, Provincial and Territorial Taxes for "
            "2020 -")
    g.desc(42, 1, 14, "Multiple Jurisdictions.")
    g.calc(42, 16, "fld_30"); g.num(42, 17, "26")
    g.desc(43, 1, 14, "Amount from line 25 of the previous page")
    g.sign(43, 15, "-"); g.calc(43, 16, "fld_31"); g.num(43, 17, "27")
    g.label(44, 1, 17, "Saskatchewan farm and small business capital gains tax credit", font=8)
    g.desc(45, 1, 14, "Line 26 minus line 27")
    g.sign(45, 15, "="); g.calc(45, 16, "fld_taxcredit"); g.num(45, 17, "28")
    g.label(46, 1, 17, "Enter this amount on line 55 of your Form SK428. (If you have to pay tax "
            "to more than one jurisdiction, enter the amount on")
    g.label(47, 1, 17, "line 10 of Section SK428MJ in Part 4 of your Form T2203.)")
    g.widths(48, [20, 35, 35, 35, 35, 35, 35, 35, 25, 25, 25, 25, 10, 25, 1, 10, 25, 1], 18)
    g.rule(49, 1, 18); g.hgap(49, 19, 10)
    # Line 16's number came after the page's labels were named: it is made last, taking the next
    # free name, so that the others keep theirs.
    g.num(26, 17, "16")
    return [g]


PAGES = [
    ("TaxForm_SK_Sch2_tab1", sch2),
    ("TaxForm_SK_Sch11_tab1", sch11),
    ("TaxForm_SK_RC360_tab1", rc360),
    ("TaxForm_T1237_tab1", t1237),
]


if __name__ == "__main__":
    sys.exit(main(PAGES, LAYOUT, "Writes the Designer files of the four schedule pages."))
