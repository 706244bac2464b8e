/*
 * Prints a whole return on paper by rebuilding its form pages off screen and reading their grids
 * back as text. formBlocks() turns each grid row into a Block through rowBlock(), then adds the
 * worksheets behind the amounts in use; printReturn() appends a sheet of messages for each person.
 * The flat list of blocks then goes through Sheets twice, first to count the sheets and then to
 * paint them with the total known. printedFields() runs the same collection without painting, so
 * it reports the fields from the rows that print.
 */
#include "PrintedReturn.h"

#include "FormPageBuilder.h"
#include "TextReport.h"

#include "BaseTaxPage.h"
#include "HostWidgets.h"
#include "ReturnDocument.h"
#include "Translations.h"
#include "WorksheetPages.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <vector>

namespace {

// The context must stay the same as in the QT_TRANSLATE_NOOP marks below, or the lookup finds
// nothing and returns the English source text.
QString tr(const char* text)
{
    return QCoreApplication::translate("PrintedReturn", text);
}

// `key` is the form's key in the return; `title` is the untranslated English text.
struct FormTitle {
    const char* key;
    const char* title;
};

// The texts are marked for translation here and translated when used, since this table is set up
// before a translator can be installed.
const FormTitle kFormTitles[] = {
    {"SK428", QT_TRANSLATE_NOOP("PrintedReturn", "Form SK428, Saskatchewan Tax")},
    {"SK_S2", QT_TRANSLATE_NOOP("PrintedReturn", "Schedule SK(S2), Provincial Amounts Transferred From Your Spouse or Common-Law Partner")},
    {"SK_S11", QT_TRANSLATE_NOOP("PrintedReturn", "Schedule SK(S11), Provincial Tuition and Education Amounts")},
    {"RC360", QT_TRANSLATE_NOOP("PrintedReturn", "Form RC360, Saskatchewan Graduate Tuition Tax Credit")},
    {"T1237", QT_TRANSLATE_NOOP("PrintedReturn", "Form T1237, Saskatchewan Farm and Small Business Capital Gains Tax Credit")},
    {"T1284", QT_TRANSLATE_NOOP("PrintedReturn", "Form T1284, Trade Occupation Credits")},
};

// Indexes into kWords, so both must keep the same order. kWordCount stays last, as its value is
// the number of words.
enum Word { kSheetHeading, kPageOfPages, kSpouse, kTaxpayer, kNamed, kMessagesTitle, kMessages, kNone, kWordCount };
const char* const kWords[] = {
    QT_TRANSLATE_NOOP("PrintedReturn", "Saskatchewan · Tax year %1"),
    QT_TRANSLATE_NOOP("PrintedReturn", "Page %1 of %2"),
    QT_TRANSLATE_NOOP("PrintedReturn", "Spouse or common-law partner"),
    QT_TRANSLATE_NOOP("PrintedReturn", "Taxpayer"),
    // Whose return, and their name: "Taxpayer: Ana Lee".
    QT_TRANSLATE_NOOP("PrintedReturn", "%1: %2"),
    QT_TRANSLATE_NOOP("PrintedReturn", "Messages and notices"),
    QT_TRANSLATE_NOOP("PrintedReturn", "Messages"),
    QT_TRANSLATE_NOOP("PrintedReturn", "None"),
};
// Catches a word added on one side only. It cannot see two entries swapped.
static_assert(std::size(kWords) == kWordCount, "one text per word");

// A key that is not in the table is printed as it stands.
QString formTitle(const QString& key)
{
    for (const FormTitle& t : kFormTitles) {
        if (key == QLatin1String(t.key))
            return tr(t.title);
    }
    return key;
}

// Type sizes on paper, in points: nothing below 9.
constexpr qreal kBodyPt = 10;
constexpr qreal kSmallPt = 9;
constexpr qreal kTitlePt = 12;
// Turned into device units with the device's own resolution in Sheets.
constexpr qreal kMarginInch = 0.6;

// ---- What a sheet shows ------------------------------------------------------------------------

// One printed line: a form line (number, description, code, sign, amounts), a heading or note,
// a row of a table, or the start of a form or worksheet.
struct Block {
    // FormStart prints nothing itself: it opens a new sheet and sets the names for the sheet heads
    // that follow. The kind decides which of the other members are read.
    enum Kind { FormStart, Title, Heading, Note, Line, TableRow, WorksheetTitle } kind = Line;
    // Blocks are built by position in several places below, so adding or moving a member here
    // means changing those initializers too.
    QString number, text, code, sign, inner, outer;
    QStringList cells;
    bool header = false; // a table's header row
    QString formTitle, person; // FormStart
};


// Searches the bindings one by one. Null means the widget is not bound; callers also check `field`
// of a binding they find.
const BaseTaxPage::BoundWidget* bindingOf(const BaseTaxPage& page, const QWidget* w)
{
    for (const BaseTaxPage::BoundWidget& b : page.boundWidgets()) {
        if (b.widget == w)
            return &b;
    }
    return nullptr;
}

// The text of a field's stored value, not of the widget that shows it. `decimals` matters for
// Float and Percent alone.
QString fieldText(const CField* f, int decimals, const QLocale& locale)
{
    switch (f->kind()) {
    case CField::Kind::Int:
        return locale.toString(static_cast<const CIntField*>(f)->value);
    case CField::Kind::Bool:
        return static_cast<const CBoolField*>(f)->value ? QStringLiteral("[X]") : QStringLiteral("[  ]");
    case CField::Kind::String:
        return QString(static_cast<const CStringField*>(f)->value);
    // An invalid date prints as nothing; a valid one as 2020-12-31 whatever the locale.
    case CField::Kind::Date: {
        const QDate d = static_cast<const CDateField*>(f)->value;
        return d.isValid() ? d.toString(Qt::ISODate) : QString();
    }
    case CField::Kind::Float:
    case CField::Kind::Percent:
        break;
    }
    // Float and Percent both arrive here and are read as CFloatField. Two decimals take the amount
    // format; another count, such as 3 for a rate, is printed with that many digits.
    const double v = static_cast<const CFloatField*>(f)->value;
    return decimals == 2 ? formatAmount(v, locale) : locale.toString(v, 'f', decimals);
}

// The amount a widget shows, from its field where it is bound.
QString amountText(const BaseTaxPage& page, const DoubleLineEdit* edit, const QLocale& locale)
{
    const BaseTaxPage::BoundWidget* b = bindingOf(page, edit);
    if (!b || !b->field)
        return edit->text();
    return fieldText(b->field, edit->decimalPlaces(), locale);
}

// Recognizes the white-on-black look by the exact text "background: black" in the style sheet. A
// style written another way, such as "background-color: black", would not be found.
bool isCodeLook(const QLabel* label)
{
    return label->styleSheet().contains(QLatin1String("background: black"));
}

// Compares the exact class, where qobject_cast would also accept classes derived from QLabel.
bool isPlainLabel(const QWidget* w)
{
    return w->metaObject() == &QLabel::staticMetaObject;
}

// Captures the number or arrow without brackets and operator, so "[6 x]" gives "6". At most three
// digits match, which keeps five-digit line codes out.
const QRegularExpression& numberPattern()
{
    // "12", "=>", RC360's "[2]", "[6 x]", "[7 =]" and "8 =".
    static const QRegularExpression re(QStringLiteral("^\\[?(\\d{1,3}|=>)\\s*[-+=xX]?\\]?$"));
    return re;
}

// Exactly five digits, optionally in brackets, with an optional sign after them: "12345 ="
// captures "12345" and "=".
const QRegularExpression& codePattern()
{
    static const QRegularExpression re(QStringLiteral("^\\[?(\\d{5})\\]?\\s*([-+=]?)$"));
    return re;
}

// An operator standing alone in its label.
const QRegularExpression& signPattern()
{
    static const QRegularExpression re(QStringLiteral("^[-+=xX]$"));
    return re;
}

// A percentage with nothing else in the label, such as "10.5%" or "10,5 %".
const QRegularExpression& ratePattern()
{
    static const QRegularExpression re(QStringLiteral("^[\\d.,]+\\s*%$"));
    return re;
}

// A widget and the grid column it starts in. The widget still belongs to the page, so a Cell is
// good only while the page lives.
struct Cell {
    int column;
    QWidget* widget;
};

// The grids of a page in the order its outer layout holds them, each as rows of cells.
std::vector<std::vector<std::vector<Cell>>> pageGrids(const QWidget& page)
{
    std::vector<std::vector<std::vector<Cell>>> grids;
    QLayout* outer = page.layout();
    if (!outer)
        return grids;
    for (int i = 0; i < outer->count(); ++i) {
        auto* grid = qobject_cast<QGridLayout*>(outer->itemAt(i)->layout());
        if (!grid)
            continue;
        // The map puts the rows in ascending order, whatever order the items were added in, and
        // leaves no entry for rows without widgets.
        std::map<int, std::vector<Cell>> rows;
        for (int k = 0; k < grid->count(); ++k) {
            QWidget* w = grid->itemAt(k)->widget();
            if (!w)
                continue;
            int row, column, rowSpan, columnSpan;
            grid->getItemPosition(k, &row, &column, &rowSpan, &columnSpan);
            // A widget that spans several rows is listed in its first row alone, so it prints
            // once.
            rows[row].push_back({column, w});
        }
        std::vector<std::vector<Cell>> ordered;
        for (auto& [row, cells] : rows) {
            std::sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) { return a.column < b.column; });
            ordered.push_back(std::move(cells));
        }
        grids.push_back(std::move(ordered));
    }
    return grids;
}

void appendText(QString& to, const QString& text)
{
    // Runs of spaces and line breaks become single spaces, because the text is wrapped anew for
    // the paper.
    const QString t = text.simplified();
    if (t.isEmpty())
        return;
    if (!to.isEmpty())
        to += QLatin1Char(' ');
    to += t;
}

// One grid row as a printed block; false when the row prints nothing (rules, spacers, buttons).
// The bindings of the widgets whose fields it prints go to `shown`.
bool rowBlock(const BaseTaxPage& page, const std::vector<Cell>& cells, int outerColumn, const QLocale& locale,
              Block& out, std::vector<const BaseTaxPage::BoundWidget*>& shown)
{
    Block b{Block::Line, {}, {}, {}, {}, {}, {}, {}, false, {}, {}};
    // `cell` points into the caller's `cells`, which outlives this call. A rate from a label is
    // kept as an amount too.
    struct Amount {
        const Cell* cell;
        QString text;
        bool carried; // "=>": carried to the outer column
    };
    std::vector<Amount> amounts;
    // The description's parts in column order; an amount that is not the line's own stands in
    // it where the form has it, e.g. the number of children.
    std::vector<std::pair<QString, int>> parts; // text, or "" and the index of an amount
    // These decide the kind of a row without amounts: how many labels have text, how many of them
    // are bold, and the largest point size.
    int labels = 0, boldLabels = 0, biggest = 0;
    bool tableCells = false;
    QStringList cellTexts;
    for (size_t i = 0; i < cells.size(); ++i) {
        const Cell& c = cells[i];
        QWidget* w = c.widget;
        // Recorded before the row is known to print; formBlocks() drops the list when this
        // function returns false.
        if (const BaseTaxPage::BoundWidget* bound = bindingOf(page, w); bound && bound->field)
            shown.push_back(bound);
        if (auto* edit = qobject_cast<DoubleLineEdit*>(w)) {
            const QString text = amountText(page, edit, locale);
            // The index is the place the amount takes in the next statement, so these two lines
            // must keep their order.
            parts.emplace_back(QString(), static_cast<int>(amounts.size()));
            amounts.push_back({&c, text, false});
            cellTexts << text;
        } else if (qobject_cast<StringLineEdit*>(w)) {
            const BaseTaxPage::BoundWidget* bound = bindingOf(page, w);
            cellTexts << (bound && bound->field ? QString(static_cast<const CStringField*>(bound->field)->value)
                                                : static_cast<QLineEdit*>(w)->text());
            // A string or date field anywhere makes the whole row a table row, and then
            // `cellTexts` is printed instead of the description.
            tableCells = true;
        } else if (auto* date = qobject_cast<StyledDateEdit*>(w)) {
            const QDate d = date->fieldDate();
            cellTexts << (d.isValid() ? d.toString(Qt::ISODate) : QString());
            tableCells = true;
        } else if (auto* box = qobject_cast<StyledCheckBox*>(w)) {
            // A check box belongs to the description and does not turn the row into a table row.
            const QString text = (box->isChecked() ? QStringLiteral("[X] ") : QStringLiteral("[  ] ")) + box->text();
            parts.emplace_back(text, -1);
            cellTexts << text;
        } else if (auto* combo = qobject_cast<CT1ComboBox*>(w)) {
            parts.emplace_back(QStringLiteral("[%1]").arg(combo->currentText()), -1);
            cellTexts << combo->currentText();
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            const QString text = label->text().simplified();
            // Empty labels are skipped before counting, so they give a table row no cell and do
            // not help to make a header.
            if (text.isEmpty())
                continue;
            ++labels;
            cellTexts << text;
            if (label->font().bold())
                ++boldLabels;
            biggest = std::max(biggest, label->font().pointSize());
            // A plain number, sign or rate in the first cell is taken as part of the description.
            // A number there counts as the line number only when it has the black look.
            const bool first = i == 0;
            QRegularExpressionMatch m;
            if ((m = codePattern().match(text)).hasMatch()) {
                b.code = m.captured(1);
                if (!m.captured(2).isEmpty())
                    b.sign = m.captured(2);
            } else if (isCodeLook(label) && (m = numberPattern().match(text)).hasMatch()) {
                // A number with the black look replaces one found earlier, while a plain number
                // further down is taken only if none is set yet.
                b.number = m.captured(1);
            } else if (!first && isPlainLabel(label) && (m = numberPattern().match(text)).hasMatch()) {
                // The arrow marks the amount just before it as carried. With no amount before it,
                // it is dropped.
                if (m.captured(1) == QLatin1String("=>")) {
                    if (!amounts.empty())
                        amounts.back().carried = true;
                } else if (b.number.isEmpty()) {
                    b.number = m.captured(1);
                }
            } else if (!first && isPlainLabel(label) && signPattern().match(text).hasMatch()) {
                b.sign = text;
            } else if (!first && ratePattern().match(text).hasMatch()) {
                // Kept among the amounts, so a rate followed by the line's amount prints in the
                // description as "[10.5%]", and a rate that comes last takes an amount column.
                parts.emplace_back(QString(), static_cast<int>(amounts.size()));
                amounts.push_back({&c, text, false});
            } else {
                parts.emplace_back(text, -1);
            }
        }
        // Buttons, rules and anything else are the screen's alone.
    }
    // Joins the parts in column order, leaving out the two amounts that get columns of their own.
    // Others stay in place in brackets: "Children", 2 and 300.00 give "Children [2]" with 300.00
    // in its column. Passing -1 twice leaves out nothing.
    auto description = [&](int innerIndex, int outerIndex) {
        QString text;
        for (const auto& [part, index] : parts) {
            if (index < 0)
                appendText(text, part);
            else if (index != innerIndex && index != outerIndex)
                appendText(text, QStringLiteral("[%1]").arg(amounts[static_cast<size_t>(index)].text));
        }
        return text;
    };
    // Without fields of its own, a row of three or more labels and no amount or number is read as
    // a table's header.
    if (tableCells || (amounts.empty() && b.number.isEmpty() && labels >= 3)) {
        b.kind = Block::TableRow;
        b.cells = cellTexts;
        b.header = !tableCells;
        // A table row whose cells are all blank is not printed, so unused rows of a table take no
        // paper.
        bool any = false;
        for (const QString& t : cellTexts)
            any = any || !t.trimmed().isEmpty();
        out = b;
        return any;
    }
    if (amounts.empty()) {
        b.text = description(-1, -1);
        // A row holding just a number, code or sign, with no description, prints nothing.
        if (b.text.isEmpty())
            return false;
        // A row with a number or code stays a Line even without an amount. Otherwise size goes
        // before weight: 12 points or more is a title, bold or not, then any bold label makes a
        // heading.
        if (b.number.isEmpty() && b.code.isEmpty())
            b.kind = biggest >= 12 ? Block::Title : boldLabels > 0 ? Block::Heading : Block::Note;
        out = b;
        return true;
    }
    // The last amount is the line's; one before it that is carried ("=>") stands in the inner
    // column; any other stands in the description, as on the form.
    const int lastIndex = static_cast<int>(amounts.size()) - 1;
    // -1 means that the column stays empty.
    int innerIndex = -1, outerIndex = -1;
    // For 500.00, "=>", 500.00 the first amount goes to the inner column and the second to the
    // outer one.
    if (lastIndex > 0 && amounts[static_cast<size_t>(lastIndex - 1)].carried) {
        innerIndex = lastIndex - 1;
        outerIndex = lastIndex;
    } else if (amounts.back().cell->column >= outerColumn) {
        // A single amount goes by its place in the grid: in the grid's last amount column or
        // beyond it is outer, otherwise inner.
        outerIndex = lastIndex;
    } else {
        innerIndex = lastIndex;
    }
    if (innerIndex >= 0)
        b.inner = amounts[static_cast<size_t>(innerIndex)].text;
    if (outerIndex >= 0)
        b.outer = amounts[static_cast<size_t>(outerIndex)].text;
    // Must follow the choice of columns, or the line's own amount would be repeated in its
    // description.
    b.text = description(innerIndex, outerIndex);
    out = b;
    return true;
}

// The rightmost column holding an amount edit, worked out for each grid because each has its own
// columns. Gives 0 for a grid without such edits.
int outerAmountColumn(const std::vector<std::vector<Cell>>& grid)
{
    int column = 0;
    for (const auto& row : grid)
        for (const Cell& c : row)
            if (qobject_cast<DoubleLineEdit*>(c.widget))
                column = std::max(column, c.column);
    return column;
}

// "Line 17 - Amount for infirm dependants age 18 or older": from the page's own row.
QString worksheetTitle(BaseTaxPage& page, int id)
{
    return page.getWSDefaultTitle(id);
}

// Tells whether a worksheet page holds anything worth printing. Amounts below 0.009 in size count
// as zero, so 0.01 prints and rounding residue does not. Strings, dates and percentages do not
// count as use.
bool worksheetInUse(const PpgWizardPage& ws)
{
    for (const CField* f : ws.worksheet()->fields()) {
        switch (f->kind()) {
        case CField::Kind::Int:
            if (static_cast<const CIntField*>(f)->value != 0)
                return true;
            break;
        case CField::Kind::Bool:
            if (static_cast<const CBoolField*>(f)->value != 0)
                return true;
            break;
        case CField::Kind::Float:
            if (std::abs(static_cast<const CFloatField*>(f)->value) >= 0.009)
                return true;
            break;
        default:
            break;
        }
    }
    // The result counts as well, for a page whose number fields are all zero.
    return ws.worksheet()->hasResult() && std::abs(ws.worksheet()->result()) >= 0.009;
}

// Prints one worksheet page as a heading and a line for each form row. Row n of the layout is
// taken to edit field n of the worksheet, so rows and fields must stay in the same order.
void worksheetBlocks(const PpgWizardPage& ws, const QString& tabTitle, const QLocale& locale, std::vector<Block>& out)
{
    Block title{Block::Heading, {}, tabTitle, {}, {}, {}, {}, {}, false, {}, {}};
    out.push_back(title);
    // Without a form layout the heading stands alone.
    const QFormLayout* form = ws.findChild<QFormLayout*>();
    if (!form)
        return;
    const auto& fields = ws.worksheet()->fields();
    for (int row = 0; row < form->rowCount(); ++row) {
        QLayoutItem* labelItem = form->itemAt(row, QFormLayout::LabelRole);
        QLayoutItem* fieldItem = form->itemAt(row, QFormLayout::FieldRole);
        auto* label = labelItem ? qobject_cast<QLabel*>(labelItem->widget()) : nullptr;
        QWidget* editor = fieldItem ? fieldItem->widget() : nullptr;
        // A row without an editor is skipped but still counts as a row, so the fields after it
        // keep their index.
        if (!editor)
            continue;
        Block b{Block::Line, {}, label ? label->text() : QString(), {}, {}, {}, {}, {}, false, {}, {}};
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            // The choice as shown, not the value stored for it.
            b.outer = combo->currentText();
        } else if (editor == ws.resultEdit()) {
            // The result's row is recognized by its edit and not by its position, as it has no
            // entry among the fields.
            b.outer = formatAmount(ws.worksheet()->result(), locale);
        } else if (row < static_cast<int>(fields.size())) {
            // An editor that is not a DoubleLineEdit has no decimal count; 2 is passed, which
            // matters only if its field is a number with decimals.
            auto* edit = qobject_cast<DoubleLineEdit*>(editor);
            b.outer = fieldText(fields[static_cast<size_t>(row)], edit ? edit->decimalPlaces() : 2, locale);
        }
        out.push_back(b);
    }
}

// Every block of one form: its pages' lines, then the worksheets of its lines in use. The fields
// the form's lines print go to `printed`, when given.
void formBlocks(CTaxData_Form& form, const QString& key, const QString& person, const QLocale& locale,
                std::vector<Block>& out, std::vector<PrintedField>* printed = nullptr)
{
    // The pages are built without a parent, so they are owned here and deleted on return. The
    // `worksheets` list below holds plain pointers to them and depends on that lifetime.
    std::vector<std::unique_ptr<BaseTaxPage>> pages;
    for (BaseTaxPage* p : buildFormPages(form, nullptr))
        pages.emplace_back(p);
    if (pages.empty())
        return; // a form without pages (T1284) has nothing to print
    // Pushed after the check for pages, so a form without any does not cost an empty sheet.
    Block start{Block::FormStart, {}, {}, {}, {}, {}, {}, {}, false, formTitle(key), person};
    out.push_back(start);
    std::vector<std::pair<BaseTaxPage*, int>> worksheets;
    for (const auto& page : pages) {
        // Needed before the rows are read: check boxes, combo boxes and dates are printed from the
        // widgets, not from the fields.
        page->GetDataFromDoc();
        for (const auto& grid : pageGrids(*page)) {
            // Found once for the whole grid, since one row cannot tell whether its amount stands
            // in the inner or the outer column.
            const int outerColumn = outerAmountColumn(grid);
            for (const auto& row : grid) {
                Block b;
                std::vector<const BaseTaxPage::BoundWidget*> shown;
                if (rowBlock(*page, row, outerColumn, locale, b, shown)) {
                    out.push_back(b);
                    for (const BaseTaxPage::BoundWidget* s : shown) {
                        if (printed)
                            printed->push_back({key, s->field, s->name});
                    }
                }
                // Looks for worksheets even in rows that did not print.
                for (const Cell& c : row) {
                    auto* edit = qobject_cast<DoubleLineEdit*>(c.widget);
                    if (!edit || edit->worksheetId() == 0)
                        continue;
                    const BaseTaxPage::BoundWidget* bound = bindingOf(*page, edit);
                    // The same 0.009 limit as worksheetInUse(), applied here to the amount on the
                    // form's line. A zero amount leaves its worksheet out altogether.
                    const bool inUse = bound && bound->field && bound->field->kind() == CField::Kind::Float
                                       && std::abs(static_cast<const CFloatField*>(bound->field)->value) >= 0.009;
                    // Collected now and printed after the last page, so that worksheets do not
                    // break up the form's lines.
                    if (inUse)
                        worksheets.emplace_back(page.get(), edit->worksheetId());
                }
            }
        }
    }
    // Each entry is a page and a worksheet id; the page itself builds the editors for that id.
    for (const auto& [page, id] : worksheets) {
        QString title = worksheetTitle(*page, id);
        std::list<PpgWizardPage*> wsPages;
        // A worksheet is either a single page or a list of them; the second overload is tried when
        // the first gives none.
        if (PpgWizardPage* single = page->getWorksheetEditDlg(id, 0, title))
            wsPages.push_back(single);
        else
            page->getWorksheetEditDlg(id, 0, title, wsPages);
        // Owned for one turn of the loop, so the editors are deleted before the form page that
        // made them.
        std::vector<std::unique_ptr<PpgWizardPage>> owned;
        for (PpgWizardPage* ws : wsPages)
            owned.emplace_back(ws);
        Block heading{Block::WorksheetTitle, {}, title, {}, {}, {}, {}, {}, false, {}, {}};
        out.push_back(heading);
        int n = 0;
        for (const auto& ws : owned) {
            // Counts skipped pages too, so a tab keeps its number: with pages 1 and 3 in use,
            // their titles are made with 1 and 3.
            ++n;
            // Comes before the page is read, as worksheetBlocks() takes combo box texts from the
            // widgets.
            ws->refresh();
            if (!worksheetInUse(*ws))
                continue;
            worksheetBlocks(*ws, ws->tabTitle(n), locale, out);
        }
    }
}

// ---- Laying out on sheets ----------------------------------------------------------------------

class Sheets {
public:
    // Works out the sheet's geometry once, in device units. The device and painter are kept by
    // reference and must outlive this object; the painter must already be active on the device
    // before run() paints.
    Sheets(QPagedPaintDevice& device, QPainter& painter)
        : m_device(device), m_painter(painter)
    {
        const qreal dpi = device.logicalDpiY();
        m_margin = kMarginInch * dpi;
        m_width = device.width() - 2 * m_margin;
        // Leaves room for the two head lines and the rule 2.2 lines down.
        m_top = m_margin + lineHeight(kSmallPt) * 2.6;
        // Leaves room for the foot line and the rule above it. Blocks must end above this.
        m_bottom = device.height() - m_margin - lineHeight(kSmallPt) * 1.6;
        const qreal unit = m_width / 100;
        m_numberW = 5 * unit;
        m_codeW = 8 * unit;
        m_signW = 3 * unit;
        m_amountW = 14 * unit;
        // What the other columns leave: 100 - 5 - 8 - 3 - 28 - 2 = 54 hundredths of the width. The
        // last 2 are the gaps before the code and before the outer amount.
        m_textW = m_width - m_numberW - m_codeW - m_signW - 2 * m_amountW - 2 * unit;
    }

    // Lays every block out; when `paint` is false only counts the sheets.
    int run(const std::vector<Block>& blocks, bool paint, int total)
    {
        // All state from an earlier pass is reset here, so the counting and the painting pass
        // start alike and break at the same places.
        m_paint = paint;
        m_total = total;
        m_sheet = 0;
        m_y = m_bottom + 1; // the first block starts a sheet
        for (const Block& b : blocks) {
            if (b.kind == Block::FormStart) {
                // The names are set before newSheet(), which draws them in the head.
                m_formTitle = b.formTitle;
                m_person = b.person;
                newSheet();
                continue;
            }
            place(b);
        }
        // The number of sheets begun, which the painting pass takes as `total`.
        return m_sheet;
    }

private:
    QFont font(qreal pt, bool bold = false) const
    {
        QFont f(QString::fromLatin1(kFormFontFamily));
        f.setPointSizeF(pt);
        f.setBold(bold);
        return f;
    }

    // Measured against the device, because metrics for the screen would not match the paper's
    // resolution.
    qreal lineHeight(qreal pt) const { return QFontMetricsF(font(pt), &m_device).height(); }

    // The height of the text wrapped to `width`. The box is made very tall so that it does not
    // limit the result.
    qreal textHeight(const QString& text, const QFont& f, qreal width) const
    {
        return QFontMetricsF(f, &m_device)
            .boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text)
            .height();
    }

    // Begins a sheet and, when painting, draws its head and foot. In the counting pass it just
    // moves the counters and leaves the device untouched.
    void newSheet()
    {
        // The painter already stands on the first page after begin(), so a page is added from the
        // second sheet on. Without the test a blank page would come first.
        if (m_paint && m_sheet > 0)
            m_device.newPage();
        ++m_sheet;
        m_y = m_top;
        if (!m_paint)
            return;
        const qreal h = lineHeight(kSmallPt);
        const QRectF head(m_margin, m_margin, m_width, h);
        m_painter.setFont(font(kSmallPt, true));
        m_painter.drawText(head, Qt::AlignLeft | Qt::AlignVCenter, m_formTitle);
        m_painter.setFont(font(kSmallPt));
        const QRectF second(m_margin, m_margin + h, m_width, h);
        m_painter.drawText(second, Qt::AlignLeft | Qt::AlignVCenter, m_person);
        m_painter.drawText(second, Qt::AlignRight | Qt::AlignVCenter,
                           tr(kWords[kSheetHeading]).arg(2020));
        m_painter.drawLine(QPointF(m_margin, m_margin + 2.2 * h), QPointF(m_margin + m_width, m_margin + 2.2 * h));
        const qreal footY = m_device.height() - m_margin - h;
        m_painter.drawLine(QPointF(m_margin, footY - 0.3 * h), QPointF(m_margin + m_width, footY - 0.3 * h));
        // The total comes from the counting pass; "Page 3 of 12" is right only if both passes
        // break sheets alike.
        m_painter.drawText(QRectF(m_margin, footY, m_width, h), Qt::AlignRight | Qt::AlignVCenter,
                           tr(kWords[kPageOfPages]).arg(m_sheet).arg(m_total));
        // The part before the first comma: "Form SK428, Saskatchewan Tax" gives "Form SK428". A
        // title without a comma is printed whole.
        m_painter.drawText(QRectF(m_margin, footY, m_width, h), Qt::AlignLeft | Qt::AlignVCenter,
                           m_formTitle.section(QLatin1Char(','), 0, 0));
    }

    // Moves to a new sheet when `h` more units do not fit. Blocks are not split, so one that does
    // not fit moves over whole.
    void ensure(qreal h)
    {
        if (m_y + h > m_bottom)
            newSheet();
    }

    // Each case measures, makes room, paints if asked, then moves m_y down by the measured height.
    // Measuring must not depend on m_paint, or the counted total would differ from the sheets
    // painted.
    void place(const Block& b)
    {
        const qreal gap = lineHeight(kBodyPt) * 0.25;
        switch (b.kind) {
        case Block::Title:
        case Block::WorksheetTitle: {
            const QFont f = font(kTitlePt, true);
            const qreal h = textHeight(b.text, f, m_width) + 2 * gap;
            ensure(h + 2 * lineHeight(kBodyPt)); // never alone at the foot of a sheet
            if (m_paint) {
                m_painter.setFont(f);
                m_painter.drawText(QRectF(m_margin, m_y + gap, m_width, h), Qt::TextWordWrap, b.text);
            }
            m_y += h;
            return;
        }
        case Block::Heading:
        case Block::Note: {
            const QFont f = font(kBodyPt, b.kind == Block::Heading);
            const qreal h = textHeight(b.text, f, m_width - m_numberW) + gap;
            // A heading asks for one more body line, so that it stays with what follows. The extra
            // room is just tested for and not used up.
            ensure(h + (b.kind == Block::Heading ? lineHeight(kBodyPt) : 0));
            if (m_paint) {
                m_painter.setFont(f);
                m_painter.drawText(QRectF(m_margin + m_numberW, m_y, m_width - m_numberW, h), Qt::TextWordWrap, b.text);
            }
            m_y += h;
            return;
        }
        case Block::TableRow: {
            const QFont f = font(kBodyPt, b.header);
            // At least 1, so that a row without cells does not divide by zero.
            const int n = std::max<int>(1, b.cells.size());
            // Cells share the width equally, so rows line up under their header only if they have
            // as many cells as it has.
            const qreal w = (m_width - m_numberW) / n;
            qreal h = 0;
            // The tallest cell sets the height of the whole row.
            for (const QString& c : b.cells)
                h = std::max(h, textHeight(c, f, w - gap));
            h += gap;
            ensure(h);
            if (m_paint) {
                m_painter.setFont(f);
                for (int i = 0; i < b.cells.size(); ++i)
                    m_painter.drawText(QRectF(m_margin + m_numberW + i * w, m_y, w - gap, h), Qt::TextWordWrap,
                                       b.cells[i]);
            }
            m_y += h;
            return;
        }
        case Block::Line: {
            const QFont f = font(kBodyPt);
            // A line without a description still takes one line of height for its number and
            // amounts.
            const qreal h = std::max(textHeight(b.text, f, m_textW), lineHeight(kBodyPt)) + gap;
            ensure(h);
            if (m_paint) {
                m_painter.setFont(f);
                qreal x = m_margin;
                // The rectangles run left to right and together fill the width: 5 + 54 + 1 + 8 + 3
                // + 14 + 1 + 14 = 100 hundredths.
                const QRectF number(x, m_y, m_numberW, h);
                x += m_numberW;
                const QRectF text(x, m_y, m_textW, h);
                x += m_textW + m_width / 100;
                const QRectF code(x, m_y, m_codeW, h);
                x += m_codeW;
                const QRectF sign(x, m_y, m_signW, h);
                x += m_signW;
                const QRectF inner(x, m_y, m_amountW, h);
                x += m_amountW + m_width / 100;
                const QRectF outer(x, m_y, m_amountW, h);
                m_painter.setFont(font(kBodyPt, true));
                m_painter.drawText(number, Qt::AlignLeft | Qt::AlignTop, b.number);
                m_painter.setFont(f);
                m_painter.drawText(text, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, b.text);
                // Code, sign and amounts stand at the bottom, beside the last line of a wrapped
                // description, while the number stands at its first line.
                m_painter.drawText(code, Qt::AlignRight | Qt::AlignBottom, b.code);
                m_painter.drawText(sign, Qt::AlignRight | Qt::AlignBottom, b.sign);
                m_painter.drawText(inner, Qt::AlignRight | Qt::AlignBottom, b.inner);
                m_painter.drawText(outer, Qt::AlignRight | Qt::AlignBottom, b.outer);
                // A rule under each amount, as the boxes of the printed form.
                QPen pen(Qt::gray);
                // 1/144 inch is half a point, at any resolution.
                pen.setWidthF(m_device.logicalDpiY() / 144.0);
                // Saved and restored so that the gray pen does not carry over to the text drawn
                // next, which uses the pen's colour.
                m_painter.save();
                m_painter.setPen(pen);
                if (!b.inner.isEmpty())
                    m_painter.drawLine(inner.bottomLeft(), inner.bottomRight());
                if (!b.outer.isEmpty())
                    m_painter.drawLine(outer.bottomLeft(), outer.bottomRight());
                m_painter.restore();
            }
            m_y += h;
            return;
        }
        // Handled by run(), which does not pass it on; listed so that the switch covers every
        // kind.
        case Block::FormStart:
            return;
        }
    }

    QPagedPaintDevice& m_device;
    QPainter& m_painter;
    // Set in the constructor and unchanged afterwards; the members with initializers below are the
    // state of a pass.
    qreal m_margin, m_width, m_top, m_bottom;
    qreal m_numberW, m_codeW, m_signW, m_amountW, m_textW;
    bool m_paint = false;
    int m_total = 0;
    int m_sheet = 0;
    qreal m_y = 0;
    QString m_formTitle, m_person;
};

// The person's name as their return, or for the spouse the taxpayer's file, gives it.
QString personName(const ReturnDocument& doc, const ReturnDocument::TaxReturn& r, bool spouse)
{
    // Trimming covers a missing first or last name, and gives an empty string when both are
    // missing.
    const auto name = [](const PersonInput& p) { return QStringLiteral("%1 %2").arg(p.firstName, p.lastName).trimmed(); };
    const QString own = name(r.input);
    // The fallback to the taxpayer's file is for the spouse alone; a taxpayer without a name gets
    // an empty one.
    if (!own.isEmpty() || !spouse)
        return own;
    return name(doc.taxpayer().input.spouse);
}

} // namespace

// Gathers everything first and touches the device last, so nothing is painted if there is nothing
// to print. Returns false with `error` set, when given, if there are no blocks or the painter
// cannot start.
bool printReturn(ReturnDocument& doc, QPagedPaintDevice& device, QString* error)
{
    const QLocale locale = installedLocale();
    std::vector<Block> blocks;
    for (const auto& r : doc.returns()) {
        // Told apart by address: the spouse's return is the same object that doc.spouse() gives.
        const bool spouse = r.get() == doc.spouse();
        QString person = spouse ? tr(kWords[kSpouse]) : tr(kWords[kTaxpayer]);
        const QString name = personName(doc, *r, spouse);
        // Without a name the role stands alone, which avoids a dangling "Taxpayer: ".
        if (!name.isEmpty())
            person = tr(kWords[kNamed]).arg(person, name);
        for (const ReturnDocument::TaxReturn::Form& f : r->forms)
            formBlocks(*f.data, f.key, person, locale, blocks);
        // The module's messages as it gives them, and the program's warnings about the input,
        // on a sheet of their own after the person's last form.
        const auto note = [&blocks](const QString& text) {
            blocks.push_back(Block{Block::Note, {}, text, {}, {}, {}, {}, {}, false, {}, {}});
        };
        const auto heading = [&blocks](const QString& text) {
            blocks.push_back(Block{Block::Heading, {}, text, {}, {}, {}, {}, {}, false, {}, {}});
        };
        // Opens the messages sheet even when there are none; both parts then say "None", so the
        // reader sees that nothing was left out.
        Block start{};
        start.kind = Block::FormStart;
        start.formTitle = tr(kWords[kMessagesTitle]);
        start.person = person;
        blocks.push_back(start);
        heading(tr(kWords[kMessages]));
        for (const CString& m : r->messages)
            note(m);
        if (r->messages.empty())
            note(tr(kWords[kNone]));
        heading(noticesHeading());
        for (const Notice& n : r->notices)
            note(noticeText(n));
        if (r->notices.empty())
            note(tr(kWords[kNone]));
    }
    // Each return adds at least its messages sheet, so this is reached only when the document
    // holds no returns.
    if (blocks.empty()) {
        if (error)
            *error = QStringLiteral("the return has no forms to print");
        return false;
    }
    QPainter painter;
    if (!painter.begin(&device)) {
        if (error)
            *error = QStringLiteral("cannot paint on the printer");
        return false;
    }
    Sheets sheets(device, painter);
    // The counting pass comes first because the foot of the first sheet already shows the total.
    const int total = sheets.run(blocks, false, 0);
    // Takes the same blocks and the same Sheets object, so fonts, widths and sheet breaks match
    // those counted.
    sheets.run(blocks, true, total);
    painter.end();
    return true;
}

// The fields behind the printed rows of one person's forms, in printing order. Worksheet values
// are not among them, as formBlocks() records the rows of the form pages alone. A return without a
// spouse gives an empty list.
std::vector<PrintedField> printedFields(ReturnDocument& doc, bool spouse)
{
    std::vector<PrintedField> printed;
    const ReturnDocument::TaxReturn* r = spouse ? doc.spouse() : &doc.taxpayer();
    if (!r)
        return printed;
    const QLocale locale = installedLocale();
    // Filled because formBlocks() needs a target, then thrown away.
    std::vector<Block> blocks;
    for (const ReturnDocument::TaxReturn::Form& f : r->forms)
        formBlocks(*f.data, f.key, QString(), locale, blocks, &printed);
    return printed;
}

// The untranslated titles and words, placeholders included, in table order. They are read as UTF-8
// since the sheet heading holds a "·" outside ASCII.
QStringList printedReturnTexts()
{
    QStringList texts;
    for (const FormTitle& t : kFormTitles)
        texts << QString::fromUtf8(t.title);
    for (const char* w : kWords)
        texts << QString::fromUtf8(w);
    return texts;
}
