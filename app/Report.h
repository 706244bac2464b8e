#pragma once
// The report of `sktax calc`: a tax preparer's text of every line of the return's forms, in the
// language installed by installTranslations(): its words through the "Report" context of the
// translation file, its amounts in that language's number format.

#include <QLocale>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class ReturnDocument;

QString calcReport(const ReturnDocument& doc, const QString& file);

// Two decimals with the locale's thousands separators: "12,345.67" and "-0.50" in English,
// "12 345,67" in French. An amount that rounds to zero has no sign.
QString formatAmount(double amount, const QLocale& locale = QLocale(QLocale::English, QLocale::Canada));

// Every English text of the report that goes through the translation (the words, the forms'
// titles and line descriptions), each once.
QStringList reportTexts();

// The printed lines of the form `formKey` in order: its line number and field name ("" for
// SK428 line 11, which is registered nowhere).
std::vector<std::pair<QString, QString>> reportLines(const QString& formKey);
