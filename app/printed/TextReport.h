#pragma once
// The report of `sktax calc`: a tax preparer's text of every line of the return's forms, in the
// language installed by installTranslations(): the lines of the module's line table, their words
// through the module's catalogue and the report's own words through the "Report" context of the
// program's, its amounts in that language's number format.

#include "Cents.h"
#include "ReturnDocument.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <vector>

class LineTable;
class ReturnExplanation;

// The report of the calculation `calculation` of its document (a recorded calculation, which
// names the fields that no list of their form holds, SK428 line 11's), each form with the lines
// `lines` gives it: the table of the module that made the forms. With `width` above 0 (a terminal)
// no line is wider than that; 0 leaves every line whole.
QString calcReport(const ReturnExplanation& calculation, const LineTable& lines, const QString& file,
                   int width = 0);


// Every English text of the report's own that goes through the program's translation (the
// headings, the forms' titles), each once; the lines' words are the module's.
QStringList reportTexts();

// One line of a form as the report prints it: the form's key, its line number ("" where the
// form has none), the field or page binding the amount is read from, and the amount as shown
// ("-" when neither the form nor its calculation names the field).
struct ReportedLine {
    QString form, line, field, amount;
};

// Every line the report prints for the forms of one return of `calculation`, in the report's
// order and language.
std::vector<ReportedLine> reportedLines(const ReturnExplanation& calculation, const LineTable& lines,
                                        const ReturnDocument::TaxReturn& r);
