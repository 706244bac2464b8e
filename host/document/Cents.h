#pragma once
// Amounts rounded to the cent, one rule for every place that shows one: half away from zero of
// the amount times 100, and no sign on an amount that rounds to zero.

#include <QByteArray>
#include <QLocale>
#include <QString>

// The amount rounded to the cent; 0, never -0, when it rounds to zero.
double roundedToCent(double amount);

// The rounded amount as digits with '.' and two decimals, without grouping ("4937.77",
// "-12.50", "0.00"), as a table for other programs takes it.
QByteArray centText(double amount);

// The rounded amount with two decimals and the locale's thousands separators, as the report
// writes it: "12,345.67" and "-0.50" in English, "12 345,67" in French.
QString formatAmount(double amount, const QLocale& locale = QLocale(QLocale::English, QLocale::Canada));
