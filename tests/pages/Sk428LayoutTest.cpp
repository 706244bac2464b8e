// The generated layout of the SK428 pages: grids, cells, texts, fonts, looks and translation,
// and each page drawn offscreen, checked for widgets that are cut off or overlap.

#include "Sk428PageSupport.h"

#include "HostWidgets.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpacerItem>
#include <QTranslator>
#include <QVBoxLayout>

#include <ostream>
#include <set>

namespace {

// Checks the pages against tables of expected cells, texts, fonts and spacer widths, then draws
// each page and measures the result. Each page stacks its grids in one vertical layout, and this
// helper fetches the n-th of them, counted from 0, or null when there is none. The other tests
// reach placed widgets and spacers through it, while the checks on line codes and translation
// search the page's children directly. Layout checks work on pages that were never shown; the
// drawing test shows its page first, because geometry is only meaningful after that.
QGridLayout* grid(BaseTaxPage* page, int n)
{
    auto* outer = qobject_cast<QVBoxLayout*>(page->layout());
    // An index past the end gives null instead of failing, which the drawing test uses to end its
    // loop over a page's grids.
    if (!outer || n >= outer->count())
        return nullptr;
    return qobject_cast<QGridLayout*>(outer->itemAt(n)->layout());
}

TEST(Sk428Layout, verticalLayoutStacksTheGridsOfEachPage)
{
    Sk428Pages pages;
    // One inner list per page, in stacking order from top to bottom; page 1 has a single grid.
    const std::vector<std::vector<const char*>> expected = {
        {"gridLayout"}, {"gridLayout", "gridLayout1"}, {"gridLayout", "gridLayout1"},
        {"gridLayout", "gridLayout1"}};
    for (int n = 1; n <= 4; ++n) {
        auto* outer = qobject_cast<QVBoxLayout*>(pages.page(n)->layout());
        ASSERT_NE(outer, nullptr);
        EXPECT_EQ(outer->objectName(), QStringLiteral("verticalLayout"));
        const auto& names = expected[static_cast<size_t>(n - 1)];
        // Asserted, not expected, because the loop below dereferences grid() for each name and
        // would hit null if the layout held fewer items.
        ASSERT_EQ(outer->count(), static_cast<int>(names.size())) << "page " << n;
        for (size_t i = 0; i < names.size(); ++i) {
            EXPECT_EQ(grid(pages.page(n), static_cast<int>(i))->objectName(),
                      QString::fromLatin1(names[i]));
        }
    }
}

// A placed item: where it sits and how it looks.
struct Placed {
    const char* name;
    int page;
    int grid;
    // Null when the item's object name is not checked, as for most captions; the cell alone then
    // identifies it.
    const char* object;
    const char* cls;
    // Position inside the grid. A row span is not listed because each item is expected to cover
    // one row.
    int row, column, columnSpan;
    const char* text;   // label, check box or button text; date edits: the display format
    int pointSize;      // 0: the default font
    int alignment;      // -1: not checked
};

// Test output names the row, not its bytes.
void PrintTo(const Placed& p, std::ostream* os)
{
    *os << p.name;
}

// The alignments are sums of Qt flags: 2 is AlignRight, 4 is AlignHCenter and 128 is AlignVCenter.
// So 130 means right and vertically centred, as for line codes, and 132 means centred both ways,
// as for the chart's headers.
const Placed kPlaced[] = {
    {"page1PartATitle", 1, 0, "label", "QLabel", 2, 1, 15,
     "Part A - Saskatchewan tax on taxable income", 12, -1},
    {"page1FirstDescription", 1, 0, "underlineLabel", "UnderlineLabel", 3, 1, 9,
     "Enter your taxable income from line 26000 of your return.", 0, -1},
    {"page1TaxableIncome", 1, 0, "fld_t1_260", "DoubleLineEdit", 3, 11, 1, nullptr, 0, -1},
    {"page1Line8Caption", 1, 0, nullptr, "UnderlineLabel", 10, 8, 2, "Tax on taxable income", 8,
     2},
    {"page1BasicPersonalCode", 1, 0, nullptr, "QLabel", 13, 13, 1, "58040", 0, 130},
    {"page1SpouseCopy", 1, 0, "fld_spouse_amount_1", "DoubleLineEdit", 18, 14, 1, nullptr, 0,
     -1},
    {"page1ChildrenCode", 1, 0, nullptr, "QLabel", 25, 7, 1, "58209", 0, 130},
    {"page1ChildrenCount", 1, 0, "fld_6370", "DoubleLineEdit", 25, 8, 1, nullptr, 0, -1},
    {"page1OverwriteBox", 1, 0, "fld_6370_overwrite", "StyledCheckBox", 25, 9, 1, "overwrite", 0,
     -1},
    {"page1PerChildCaption", 1, 0, nullptr, "UnderlineLabel", 25, 11, 1, " X $6,094 =", 0, -1},
    {"page1SearchAndRescueText", 1, 0, nullptr, "UnderlineLabel", 35, 1, 9,
     "Search and rescue volunteers' amount (amount from line 31240 of return)", 0, -1},
    {"page1Line12NetIncome23600", 1, 0, nullptr, "UnderlineLabel", 17, 1, 9,
     "Minus: his or her net income from line 23600 of their return", 0, -1},
    {"page1Line20AddsLines16To19", 1, 0, nullptr, "UnderlineLabel", 27, 1, 12,
     "Add lines 9, 10, 13, and 16 to 19.", 0, -1},
    {"page2Line34Subtotal", 2, 0, nullptr, "UnderlineLabel", 6, 1, 12, "Add lines 31 to 33.", 0,
     -1},
    {"page1FirstRespondersBox", 1, 0, "fld_ws_b58317", "StyledCheckBox", 36, 1, 9,
     "Volunteer emergency medical first responders' amount", 0, -1},
    {"page1ClosingRule", 1, 0, "line1", "QFrame", 41, 1, 16, nullptr, 0, -1},
    {"page2Title", 2, 0, "label", "QLabel", 2, 1, 15,
     "Part B - Saskatchewan non-refundable tax credits (continued)", 12, -1},
    {"page2ClaimBox", 2, 0, "fld_5844_fld_ws5844_claim", "StyledCheckBox", 8, 1, 12,
     "(Claim $9,464 or, if you were under 18 years of age, use the worksheet SK428.)", 0, -1},
    {"page2Line47Code", 2, 0, nullptr, "QLabel", 23, 13, 1, "58800=", 0, 130},
    {"page2DonationRate", 2, 0, nullptr, "UnderlineLabel", 27, 9, 1, " x 10.5% =", 0, -1},
    {"page2Line53Caption", 2, 0, nullptr, "UnderlineLabel", 30, 8, 5,
     "Saskatchewan non-refundable tax credits", 8, 2},
    {"page2ClosingRule", 2, 1, "line1", "QFrame", 2, 1, 18, nullptr, 0, -1},
    {"page3Title", 3, 0, "label", "QLabel", 2, 1, 17, "Part C - Saskatchewan tax", 12, -1},
    {"page3DividendHeading", 3, 0, nullptr, "QLabel", 9, 1, 17,
     "Saskatchewan dividend tax credit", 8, -1},
    {"page3MinimumTaxRate", 3, 0, nullptr, "UnderlineLabel", 16, 13, 1, " X 50% =", 0, -1},
    {"page3T691Difference", 3, 0, "fld_fromT691", "DoubleLineEdit", 16, 11, 1, nullptr, 0, -1},
    {"page3GraduateTuition", 3, 0, nullptr, "UnderlineLabel", 40, 1, 14,
     "Saskatchewan graduate tuition tax credit (complete Form RC360)", 8, -1},
    {"page3SaskatchewanTaxCaption", 3, 0, nullptr, "UnderlineLabel", 41, 11, 4,
     "Saskatchewan tax", 10, 2},
    {"page3Line80", 3, 0, "fld_SK_tax", "DoubleLineEdit", 41, 16, 1, nullptr, 0, -1},
    {"page4Title", 4, 0, "label", "QLabel", 2, 1, 18, "Part C - Saskatchewan tax (continued)", 12,
     -1},
    {"page4Line84Code", 4, 0, nullptr, "QLabel", 10, 16, 1, "63601", 0, 130},
    {"page4ChartHeading", 4, 1, nullptr, "QLabel", 1, 1, 4,
     "Details of dependent children for age 18 or younger in tax year", 8, -1},
    {"page4NameHeader", 4, 1, "label16", "QLabel", 2, 1, 1, "Child's name", 0, 132},
    {"page4SinHeader", 4, 1, "label19", "QLabel", 2, 4, 1, "Social Insurance Number", 0, 132},
    {"page4SyncButton", 4, 1, "btnCOPY_DEP_INFO", "QPushButton", 3, 1, 1,
     "Sync from dependant information", 0, -1},
    {"page4FirstBirthDate", 4, 1, "fld_date_1", "StyledDateEdit", 4, 3, 1, "yyyy/MM/dd", 0, -1},
    {"page4LastSin", 4, 1, "fld_sin_4", "StringLineEdit", 7, 4, 1, nullptr, 0, -1},
    {"page4ClosingRule", 4, 1, "line1", "QFrame", 9, 1, 5, nullptr, 0, -1},
};

// Reads the text that a row compares, whatever the kind of widget. UnderlineLabel counts as a
// QLabel, and check boxes and push buttons share QAbstractButton. Other widgets, such as amounts
// and rules, give an empty string, so their rows leave the text null.
QString textOf(QWidget* w)
{
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* d = qobject_cast<QDateEdit*>(w))
        return d->displayFormat();
    return QString();
}

class Sk428Placement : public ::testing::TestWithParam<Placed> {};

TEST_P(Sk428Placement, itemSitsInItsCellWithItsTextAndLook)
{
    const Placed& c = GetParam();
    Sk428Pages pages;
    QGridLayout* g = grid(pages.page(c.page), c.grid);
    ASSERT_NE(g, nullptr);
    // Filled by getItemPosition for each item visited. Leaving the loop at the match keeps the
    // spans of the found item for the checks below.
    int r = -1, col = -1, rs = 0, cs = 0;
    QWidget* found = nullptr;
    for (int i = 0; i < g->count(); ++i) {
        g->getItemPosition(i, &r, &col, &rs, &cs);
        QWidget* w = g->itemAt(i)->widget();
        // Spacers occupy cells too but have no widget, so they are passed over. An item is found
        // by its top left cell, not by a cell it merely spans.
        if (r != c.row || col != c.column || !w)
            continue;
        found = w;
        break;
    }
    ASSERT_NE(found, nullptr) << "nothing in the cell";
    // The exact class name is compared, so a plain QLabel where an UnderlineLabel is expected
    // fails although one derives from the other.
    EXPECT_STREQ(found->metaObject()->className(), c.cls);
    if (c.object) {
        EXPECT_EQ(found->objectName(), QString::fromLatin1(c.object));
    }
    EXPECT_EQ(rs, 1);
    EXPECT_EQ(cs, c.columnSpan);
    // No alignment flag on the layout item means that the widget fills its cell. This is separate
    // from the alignment of the text inside a label, checked further down.
    EXPECT_EQ(g->itemAt(g->indexOf(found))->alignment(), Qt::Alignment());
    if (c.text) {
        EXPECT_EQ(textOf(found), QString::fromUtf8(c.text));
    }
    if (c.pointSize) {
        EXPECT_EQ(found->font().pointSize(), c.pointSize);
        // 75 is bold on Qt 5's weight scale. A row with its own point size is expected to be bold,
        // and a row with 0 must keep the default weight.
        EXPECT_EQ(found->font().weight(), 75);
    } else {
        EXPECT_EQ(found->font().weight(), QFont().weight());
    }
    if (c.alignment >= 0) {
        // The cast is not checked, so only rows for labels may give an alignment.
        EXPECT_EQ(static_cast<int>(qobject_cast<QLabel*>(found)->alignment()), c.alignment);
    }
    // QLabel derives from QFrame, so the cast succeeds for labels as well; the class name narrows
    // the check to the rules. Wrapping one side in std::string compares characters instead of
    // pointers.
    if (auto* frame = qobject_cast<QFrame*>(found); frame && c.cls == std::string("QFrame")) {
        EXPECT_EQ(frame->frameShape(), QFrame::HLine);
        EXPECT_EQ(frame->frameShadow(), QFrame::Sunken);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sk428, Sk428Placement, ::testing::ValuesIn(kPlaced),
    [](const ::testing::TestParamInfo<Placed>& p) { return p.param.name; });

TEST(Sk428Layout, lineCodesAreWhiteOnBlackAndSignsRightAligned)
{
    // Five digits with an optional sign behind them, so both 58040 and 58800= count as line codes,
    // while a caption that contains a number does not.
    const QRegularExpression code(QStringLiteral("^\\d{5}[-+=]?$"));
    const std::set<QString> signs = {"-", "+", "=", "X"};
    Sk428Pages pages;
    int codes = 0;
    for (int n = 1; n <= 4; ++n) {
        for (QLabel* l : pages.page(n)->findChildren<QLabel*>()) {
            // Captions are UnderlineLabels and have their own look; what remains are the plain
            // labels, among them codes, signs and titles.
            if (qobject_cast<UnderlineLabel*>(l))
                continue;
            const bool isCode = code.match(l->text()).hasMatch();
            codes += isCode;
            EXPECT_EQ(l->styleSheet(),
                      isCode ? QStringLiteral("background: black; color: white") : QString())
                << l->objectName().toStdString();
            // Signs share the alignment of the codes but not their colours: the check above
            // expects an empty style sheet for them.
            if (isCode || signs.count(l->text())) {
                EXPECT_EQ(static_cast<int>(l->alignment()), 130) << l->objectName().toStdString();
            }
        }
    }
    // 58040 to 58357 on page 1, 58360 to 61500 on page 2, 61499 to 63640 on page 3, 63601 to
    // 63603 on page 4.
    EXPECT_EQ(codes, 16 + 14 + 8 + 3);
}

TEST(Sk428Layout, rowsOfSpacersFixTheColumnWidths)
{
    // Each row lists one spacer width per column, starting at column 0. The last chart row, for
    // example, fixes five columns at 20, 120, 100, 60 and 100.
    const struct {
        int page, grid, row;
        std::vector<int> widths;
        int height;
    } rows[] = {
        {1, 0, 40, {20, 35, 35, 35, 35, 25, 100, 10, 25, 25, 10, 25, 1, 10, 25, 1}, 18},
        {2, 0, 31, {20, 35, 35, 35, 35, 25, 100, 10, 25, 25, 10, 25, 1, 10, 25, 1}, 8},
        {2, 1, 1, {20, 35, 35, 35, 35, 35, 35, 25, 10, 25, 25, 25, 10, 25, 1, 10, 25, 1}, 18},
        {3, 0, 42, {20, 35, 35, 35, 35, 35, 35, 25, 10, 25, 25, 25, 10, 25, 1, 10, 25, 1}, 8},
        {3, 1, 1, {20, 35, 35, 35, 35, 35, 35, 25, 25, 25, 10, 25, 1, 10, 25, 1, 10, 25, 1}, 18},
        {4, 0, 13, {20, 35, 35, 35, 35, 35, 35, 25, 25, 25, 10, 25, 1, 10, 25, 1, 10, 25, 1}, 8},
        {4, 1, 8, {20, 120, 100, 60, 100}, 18},
    };
    Sk428Pages pages;
    for (const auto& c : rows) {
        QGridLayout* g = grid(pages.page(c.page), c.grid);
        std::vector<int> widths;
        for (int i = 0; i < g->count(); ++i) {
            int r, col, rs, cs;
            g->getItemPosition(i, &r, &col, &rs, &cs);
            QSpacerItem* s = g->itemAt(i)->spacerItem();
            // The grids hold widgets and spacers together, so both the row and the kind of item
            // are needed to pick out the wanted ones.
            if (r != c.row || !s)
                continue;
            // The number of widths gathered so far must equal the column, so the third spacer has
            // to sit in column 2. A gap, a duplicate or another order fails here instead of
            // silently shifting the widths.
            EXPECT_EQ(col, static_cast<int>(widths.size()));
            EXPECT_EQ(s->sizeHint().height(), c.height);
            widths.push_back(s->sizeHint().width());
        }
        EXPECT_EQ(widths, c.widths) << "page " << c.page << " grid " << c.grid;
    }
}

// Marks every text it is asked for, so a test sees which texts pass through translation.
class MarkingTranslator : public QTranslator {
public:
    // A QTranslator with no file loaded reports itself as empty. This one makes up its texts, so
    // it has to say that it holds some.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // The context is the class name for texts set by a page. Texts from other contexts, such
        // as Qt's own, are left alone.
        if (QByteArray(context).startsWith("TaxForm_SK_Tax_tab"))
            return QStringLiteral("T:") + QString::fromUtf8(source);
        // A null string tells Qt that there is no translation here, and the source text is used.
        return QString();
    }
};

TEST(Sk428Layout, textsAreTranslatedAndStyleSheetsAreNot)
{
    MarkingTranslator translator;
    // The translator must be in place before the pages are built, since they take their texts
    // while being constructed. It is removed right afterwards so that later tests see plain texts;
    // the built pages keep the marked ones.
    QCoreApplication::installTranslator(&translator);
    Sk428Pages pages;
    QCoreApplication::removeTranslator(&translator);

    EXPECT_EQ(pages.page(3)->windowTitle(), QStringLiteral("T:TaxForm_SK_Tax_tab3"));
    // Window title and object name have the same wording, but only the title is translated. The
    // object name must stay fixed, because widgets and pages are identified by it.
    EXPECT_EQ(pages.page(3)->objectName(), QStringLiteral("TaxForm_SK_Tax_tab3"));
    auto* title = pages.page(1)->findChild<QLabel*>("label");
    EXPECT_EQ(title->text(), QStringLiteral("T:Part A - Saskatchewan tax on taxable income"));
    EXPECT_EQ(pages.page(4)->findChild<QPushButton*>("btnCOPY_DEP_INFO")->text(),
              QStringLiteral("T:Sync from dependant information"));
    // The display format passes through translation as well, so a translation can change the order
    // of year, month and day.
    EXPECT_EQ(pages.page(4)->findChild<QDateEdit*>("fld_date_2")->displayFormat(),
              QStringLiteral("T:yyyy/MM/dd"));
    for (QLabel* l : pages.page(2)->findChildren<QLabel*>()) {
        if (!l->styleSheet().isEmpty()) {
            // A marked style sheet would begin with T: and no longer be valid, so the codes would
            // lose their colours.
            EXPECT_EQ(l->styleSheet(), QStringLiteral("background: black; color: white"));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Drawn offscreen.

class Sk428Render : public ::testing::TestWithParam<int> {};

TEST_P(Sk428Render, pageDrawsWithNothingCutOffOrOverlapping)
{
    const int n = GetParam();
    Sk428Pages pages;
    BaseTaxPage* page = pages.page(n);
    // The host shows a page at its size, or larger when its lines need more room.
    page->resize(page->size().expandedTo(page->minimumSizeHint()));
    // Sample values make the picture show filled amounts, among them a seven-digit one.
    pages.form.fld_base_amount.value = 16065;
    pages.form.fld_SK_tax.value = 1234567.89;
    pages.form.fld_rate.value = 0.105;
    // Showing the page activates its layouts, which gives the widgets the geometry that is
    // measured below.
    page->show();
    page->GetDataFromDoc();

    const QDir dir(QStringLiteral(SK_BINARY_DIR "/pages-png"));
    // Creates missing parent folders too and succeeds if the folder already exists, so repeated
    // runs simply replace the pictures.
    QDir().mkpath(dir.path());
    const QString file = dir.filePath(QStringLiteral("TaxForm_SK_Tax_tab%1.png").arg(n));
    // Only saving is checked here; the picture is for looking at, and the judgement on the layout
    // comes from the geometry below.
    EXPECT_TRUE(page->grab().save(file));

    const QRect area = page->rect();
    std::vector<QWidget*> placed;
    // Ends at the first index for which grid() returns null, so pages with one or two grids need
    // no separate count.
    for (int g = 0; grid(page, g); ++g) {
        QGridLayout* gl = grid(page, g);
        for (int i = 0; i < gl->count(); ++i) {
            if (QWidget* w = gl->itemAt(i)->widget())
                placed.push_back(w);
        }
    }
    for (QWidget* w : placed) {
        const std::string name = w->objectName().toStdString();
        // The placed widgets are direct children of the page, so their geometry and the page's
        // rectangle share the same coordinates.
        EXPECT_TRUE(area.contains(w->geometry())) << name << " is outside the page";
        if (auto* l = qobject_cast<QLabel*>(w)) {
            // Compares the label's width with its text set on one line, in the label's own font,
            // so bold titles are measured as bold.
            EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text()))
                << name << " cuts its text \"" << l->text().toStdString() << "\"";
        }
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            EXPECT_GE(b->width(), b->minimumSizeHint().width()) << name << " is cut off";
        }
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            // Measured with a fixed sample of ten characters instead of the current text, so an
            // edit that happens to be empty is held to the same width.
            EXPECT_GE(e->width(), e->fontMetrics().horizontalAdvance(QStringLiteral("999,999.99")))
                << name << " is too narrow for an amount";
        }
    }
    for (size_t i = 0; i < placed.size(); ++i) {
        // Starting at i + 1 compares each pair once and no widget with itself. Rectangles that
        // merely touch do not intersect: one covering x 0 to 9 and a neighbour starting at 10
        // pass.
        for (size_t j = i + 1; j < placed.size(); ++j) {
            EXPECT_FALSE(placed[i]->geometry().intersects(placed[j]->geometry()))
                << placed[i]->objectName().toStdString() << " overlaps "
                << placed[j]->objectName().toStdString();
        }
    }
}

// The parameter is the page number, and the generator turns it into a readable test name such as
// page3.
INSTANTIATE_TEST_SUITE_P(Sk428, Sk428Render, ::testing::Values(1, 2, 3, 4),
                         [](const ::testing::TestParamInfo<int>& p) {
                             return "page" + std::to_string(p.param);
                         });

} // namespace
