/*
 * Goes once through the widgets a page has bound, makes the calculated ones focusable, and gives
 * each widget a name and a description. The name is settled in steps: fieldLine() gives a start,
 * the printed line replaces what it has words or a number for, and the labels around the widget in
 * its grid fill only what is still empty. The grid helpers therefore run last and need a place
 * whose grid was found.
 */
#include "Accessibility.h"

#include "EntryNotices.h"

#include "BaseTaxPage.h"
#include "HostWidgets.h"
#include "LineTable.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QRegularExpression>

namespace {

// The printed line of a bound widget: by the widget's own name first (a line that repeats
// another line's amount has a name of its own), then by its field's.
const FormLine* printedLine(const FormLines* lines, const QString& name, const QString& field)
{
    // The key is the outer loop, so a match on the widget's name wins even when the field's line
    // comes earlier in the table. The pointer returned leads into `lines` and lives no longer than
    // it.
    if (!lines)
        return nullptr;
    for (const QString& key : {name, field}) {
        for (const FormLine& l : lines->lines) {
            if (!key.isEmpty() && l.field == key)
                return &l;
        }
    }
    return nullptr;
}

// Row and column mean something only when `grid` is set.
struct GridPlace {
    QGridLayout* grid = nullptr;
    int row = 0, column = 0;
};

// Searches all grids below the parent widget, nested ones included, and takes the first that holds
// the widget itself. Without a parent or such a grid, `grid` stays null.
GridPlace placeOf(QWidget* w)
{
    GridPlace place;
    QWidget* page = w->parentWidget();
    for (QGridLayout* grid : page ? page->findChildren<QGridLayout*>() : QList<QGridLayout*>()) {
        const int index = grid->indexOf(w);
        if (index < 0)
            continue;
        int rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &place.row, &place.column, &rowSpan, &columnSpan);
        place.grid = grid;
        break;
    }
    return place;
}

// An empty cell, a spacer and a widget other than a label all give an empty string, so callers can
// step over them alike.
QString labelText(QLayoutItem* item)
{
    auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
    return label ? label->text().simplified() : QString();
}

// A line number left of the amount, where a form puts it before the amount ("11").
QString numberBefore(const GridPlace& p)
{
    static const QRegularExpression number(QStringLiteral("^[0-9]{1,3}[a-z]?$"));
    // Goes leftwards from the amount, so the nearest number wins. "11" and "5a" match, while "11."
    // and words are passed over.
    for (int c = p.column - 1; c >= 0; --c) {
        const QString text = labelText(p.grid->itemAtPosition(p.row, c));
        if (number.match(text).hasMatch())
            return text;
    }
    return QString();
}

// The heading of the amount's column in a chart: the nearest label above it.
QString columnHeading(const GridPlace& p)
{
    for (int r = p.row - 1; r >= 0; --r) {
        const QString text = labelText(p.grid->itemAtPosition(r, p.column));
        if (!text.isEmpty())
            return text;
    }
    return QString();
}

// What the field holds and how it is used, in English.
const char* description(const BaseTaxPage::BoundWidget& b)
{
    switch (b.kind) {
    case BaseTaxPage::BindKind::Calc:
        return QT_TRANSLATE_NOOP("Accessibility", "Calculated amount, read only");
    case BaseTaxPage::BindKind::Float: {
        const auto* edit = qobject_cast<const DoubleLineEdit*>(b.widget);
        // The F4 hint depends on the widget having a worksheet; a bound widget of another class
        // gets the plain text.
        return edit && edit->worksheetId() != 0
                   ? QT_TRANSLATE_NOOP("Accessibility", "Amount to enter; F4 opens its worksheet")
                   : QT_TRANSLATE_NOOP("Accessibility", "Amount to enter");
    }
    case BaseTaxPage::BindKind::Check:
        return QT_TRANSLATE_NOOP("Accessibility", "Yes or no: Space ticks or clears it");
    case BaseTaxPage::BindKind::Combo:
        return QT_TRANSLATE_NOOP("Accessibility", "A choice: the arrow keys go through the choices");
    case BaseTaxPage::BindKind::Date:
        return QT_TRANSLATE_NOOP("Accessibility", "Date");
    case BaseTaxPage::BindKind::String:
        return QT_TRANSLATE_NOOP("Accessibility", "Text to enter");
    }
    return "";
}

} // namespace

void makeAccessible(BaseTaxPage& page, const FormLines* lines)
{
    for (const BaseTaxPage::BoundWidget& b : page.boundWidgets()) {
        if (!b.widget)
            continue;
        if (b.kind == BaseTaxPage::BindKind::Calc) {
            if (auto* edit = qobject_cast<DoubleLineEdit*>(b.widget)) {
                // A disabled widget can't take focus, so read-only takes over the task of keeping
                // the amount from being typed over.
                edit->setReadOnly(true);
                edit->setEnabled(true);
                edit->setFocusPolicy(Qt::StrongFocus);
            }
        }
        FieldLine line = fieldLine(b.widget);
        if (const FormLine* printed = printedLine(lines, b.name, b.field ? page.fieldPath(b.field) : QString())) {
            // An empty number or text in the table leaves what fieldLine() gave.
            if (!printed->line.isEmpty())
                line.number = printed->line;
            const QString words = printed->shownWords().simplified();
            if (!words.isEmpty())
                line.text = words;
        }
        const GridPlace place = placeOf(b.widget);
        if (line.number.isEmpty() && place.grid)
            line.number = numberBefore(place);
        if (line.text.isEmpty() && place.grid) {
            // A row of a chart: its column's heading and the row's number in the name.
            static const QRegularExpression row(QStringLiteral("_(\\d)$"));
            // Takes a single digit after the last underscore: under the heading "Amount", a widget
            // whose name ends in "_3" becomes "Amount, row 3".
            const QRegularExpressionMatch m = row.match(b.name);
            const QString heading = columnHeading(place);
            const char* rowOf = QT_TRANSLATE_NOOP("Accessibility", "%1, row %2");
            // Both arguments go in with one arg() call, so a "%2" inside the heading would not be
            // replaced. Without a row digit the heading stands alone.
            line.text = m.hasMatch() && !heading.isEmpty()
                            ? QCoreApplication::translate("Accessibility", rowOf).arg(heading, m.captured(1))
                            : heading;
        }
        b.widget->setAccessibleName(EntryNotice::accessibleName(line));
        // description() only marks its texts for translation; the lookup happens here and needs
        // the same "Accessibility" context.
        b.widget->setAccessibleDescription(QCoreApplication::translate("Accessibility", description(b)));
    }
}
