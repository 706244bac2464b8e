#pragma once
// The report of `sktax calc`: a tax preparer's text of every line of the return's forms.

#include <QString>

class ReturnDocument;

QString calcReport(const ReturnDocument& doc, const QString& file);

// "12,345.67", "-0.50": two decimals with thousands separators.
QString formatAmount(double amount);
