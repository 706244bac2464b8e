/*
 * Rounds amounts to the cent and turns them into text, for people with a locale's separators or
 * for programs with plain digits.
 */
#include "Cents.h"

#include <cmath>
#include <cstdint>

double roundedToCent(double amount)
{
    const double rounded = std::round(amount * 100.0) / 100.0;
    // -0.004 rounds to -0.0, which equals 0, so it comes back as plain 0.0.
    return rounded == 0 ? 0.0 : rounded;
}

QString formatAmount(double amount, const QLocale& locale)
{
    const double rounded = roundedToCent(amount);
    const QString digits = locale.toString(std::fabs(rounded), 'f', 2);
    return rounded < 0 ? locale.negativeSign() + digits : digits;
}

QByteArray centText(double amount)
{
    const double hundredths = std::round(amount * 100.0);
    // Beyond 2^53 cents a double holds no cents to show; the file's limit is far below.
    if (!std::isfinite(hundredths) || std::fabs(hundredths) > 9007199254740992.0)
        return QByteArray::number(roundedToCent(amount), 'f', 2);
    const bool negative = hundredths < 0;
    // Digits are written from the end of the buffer backwards: 5 cents give "5", "0", ".", then
    // one "0" from the loop, which makes "0.05".
    uint64_t cents = static_cast<uint64_t>(std::fabs(hundredths));
    char digits[24];
    char* p = digits + sizeof digits;
    *--p = static_cast<char>('0' + cents % 10);
    cents /= 10;
    *--p = static_cast<char>('0' + cents % 10);
    cents /= 10;
    *--p = '.';
    do {
        *--p = static_cast<char>('0' + cents % 10);
        cents /= 10;
    } while (cents > 0);
    if (negative)
        *--p = '-';
    return QByteArray(p, static_cast<int>(digits + sizeof digits - p));
}
