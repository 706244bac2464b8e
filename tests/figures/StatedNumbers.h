#pragma once
// The numbers a text states as figures of the year: money ("$16,065", "16 065 $", "16065"),
// percentages ("10.5%", "10,5 %"), ages ("65 or older", "moins de 18 ans") and days ("366 days").
//
// What is not one: a placeholder (%1), a number inside a code or a word (SK428, 58120+, 2020-12,
// 58315/58316), a text that is nothing but a number (a line number, a line code, a sample), zero,
// a year, a number that a reference word leads to through a list ("line 26000", "lines 10700,
// 11000 and 12400", "field 5844"), and any other number under 1,000 written without a sign: a
// count, a position, a line or a province.

#include <QString>

#include <vector>

struct StatedNumber {
    enum class Kind { Money, Percent, Age, Days };
    Kind kind;
    double value;    // dollars, percent (10.5 for 10.5 %), years or days
    QString written; // as the text has it
};

std::vector<StatedNumber> statedNumbers(const QString& text);

const char* kindName(StatedNumber::Kind kind);
