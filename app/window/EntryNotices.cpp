/*
 * Finds what a person would call an amount field and words the notices about it. fieldLine reads a
 * number and a description from the grid around the field, where() reduces them to one phrase, and
 * that phrase opens the refused, replaced and calculated texts. Nothing is kept between calls. A
 * field without a parent or outside the page's grids gives an empty FieldLine, which where() still
 * words as "this amount".
 */
#include "EntryNotices.h"

#include "HostWidgets.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QRegularExpression>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("EntryNotice", text);
}

// A line-number label: "28", "5a"; not a line code ("58040") nor a sign.
bool isLineNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^[0-9]{1,3}[a-z]?$"));
    return number.match(text).hasMatch();
}

QString descriptionOf(QWidget* w)
{
    if (auto* box = qobject_cast<QCheckBox*>(w))
        return box->text();
    if (auto* label = qobject_cast<UnderlineLabel*>(w))
        return label->text();
    return QString();
}

} // namespace

FieldLine fieldLine(QWidget* fieldWidget)
{
    FieldLine line;
    QWidget* page = fieldWidget ? fieldWidget->parentWidget() : nullptr;
    if (!page)
        return line;
    for (QGridLayout* grid : page->findChildren<QGridLayout*>()) {
        const int index = grid->indexOf(fieldWidget);
        if (index < 0)
            continue;
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        int numberColumn = -1, textColumn = 1 << 20;
        // The row above is read only while no description is found, and row 0 has none above it.
        // For a field in row 5, column 2, a text in column 0 wins over one in column 1, and row 4
        // counts only if both are blank.
        for (int r = row; r >= std::max(0, row - 1) && line.text.isEmpty(); --r) {
            for (int c = 0; c < grid->columnCount(); ++c) {
                QLayoutItem* item = grid->itemAtPosition(r, c);
                QWidget* w = item ? item->widget() : nullptr;
                if (!w || w == fieldWidget)
                    continue;
                auto* label = qobject_cast<QLabel*>(w);
                // The number must stand right of the field in its own row, the nearest one first:
                // with "58040" in column 3 and "28" in column 4, the result is "28".
                if (r == row && label && !qobject_cast<UnderlineLabel*>(w) && c > column
                    && isLineNumber(label->text()) && (numberColumn < 0 || c < numberColumn)) {
                    line.number = label->text();
                    numberColumn = c;
                }
                const QString text = descriptionOf(w);
                if (!text.trimmed().isEmpty() && c < column && c < textColumn) {
                    line.text = text.simplified();
                    textColumn = c;
                }
            }
        }
        break;
    }
    return line;
}

namespace EntryNotice {

QString where(const FieldLine& line)
{
    if (!line.number.isEmpty())
        return tr("line %1").arg(line.number);
    return line.text.isEmpty() ? tr("this amount") : line.text;
}

QString refused(const QString& where, const QString& why, const QString& kept)
{
    // A single arg call fills the three places in one pass, so a "%1" inside `where` or `why`
    // stays plain text.
    return tr("%1: %2; %3 kept").arg(where, why, kept);
}

QString negative(double entered)
{
    return tr("%1 is negative, which this line cannot be").arg(DoubleLineEdit::formatAmount(entered));
}

QString replaced(const QString& where, double entered, double kept)
{
    return tr("%1: %2 entered, %3 kept")
        .arg(where, DoubleLineEdit::formatAmount(entered), DoubleLineEdit::formatAmount(kept));
}

QString calculated(const QString& where, double value)
{
    return tr("%1 is calculated: %2").arg(where, DoubleLineEdit::formatAmount(value));
}

QString accessibleName(const FieldLine& line)
{
    if (line.number.isEmpty())
        return line.text;
    if (line.text.isEmpty())
        return tr("Line %1").arg(line.number);
    return tr("Line %1: %2").arg(line.number, line.text);
}

} // namespace EntryNotice
