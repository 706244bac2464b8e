#pragma once
// The report of `sktax calc`: a tax preparer's text of every line of the return's forms, in the
// language installed by installTranslations(): its words through the "Report" context of the
// translation file, its amounts in that language's number format.

#include "ReturnDocument.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// Line 11 of SK428 is read through its page, which needs widgets: with a QApplication the
// report builds that page offscreen, without one the line shows "-".
QString calcReport(const ReturnDocument& doc, const QString& file);

// Two decimals with the locale's thousands separators: "12,345.67" and "-0.50" in English,
// "12 345,67" in French. An amount that rounds to zero has no sign.
QString formatAmount(double amount, const QLocale& locale = QLocale(QLocale::English, QLocale::Canada));

// Every English text of the report that goes through the translation (the words, the forms'
// titles and line descriptions), each once.
QStringList reportTexts();

// One line of a form as the report prints it: the form's key, its line number ("" where the
// form has none), the field or page binding the amount is read from, and the amount as shown.
struct ReportedLine {
    QString form, line, field, amount;
};

// Every line the report prints for the forms of one return, in the report's order and language.
std::vector<ReportedLine> reportedLines(const ReturnDocument::TaxReturn& r);

// The lines of a form's report, as (line number, field or page binding) pairs in order; none
// for a form the report does not show.
std::vector<std::pair<QString, QString>> reportLines(const QString& formKey);

// The keys of the forms the report shows, in its order.
QStringList reportForms();
