#pragma once
// What the window tells a user about an entry: refused, replaced by the calculation, or on a
// line the calculation sets. The texts live here only, so that a reason can join each of them.

#include <QString>

class QWidget;

// The line of an amount on its page, read from the page's own grid: the form's line number in
// the row ("28"), and the line's description.
struct FieldLine {
    QString number;
    QString text;
};
FieldLine fieldLine(QWidget* fieldWidget);

namespace EntryNotice {

// "line 28", or the line's description where the row has no line number.
QString where(const FieldLine& line);
// "line 28: "12a" is not an amount; 12,000.00 kept"
QString refused(const QString& where, const QString& why, const QString& kept);
// Why a negative amount is refused: "-5.00 is negative, which this line cannot be"
QString negative(double entered);
// "line 28: 12,000.00 entered, 10,000.00 kept"
QString replaced(const QString& where, double entered, double kept);
// "line 9 is calculated: 16,065.00"
QString calculated(const QString& where, double value);
// The accessible name of an amount: "Line 28: First-time home buyers' amount".
QString accessibleName(const FieldLine& line);

} // namespace EntryNotice
