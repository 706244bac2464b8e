#pragma once
// Amounts rounded to the cent, one rule for every place that shows one: half away from zero of
// the amount times 100, and no sign on an amount that rounds to zero.

#include <QByteArray>

// The amount rounded to the cent; 0, never -0, when it rounds to zero.
double roundedToCent(double amount);

// The rounded amount as digits with '.' and two decimals, without grouping ("4937.77",
// "-12.50", "0.00"), as a table for other programs takes it.
QByteArray centText(double amount);
