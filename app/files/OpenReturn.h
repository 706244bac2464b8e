#pragma once
// A return file opened, and what is made of it, as the commands and the window do.

#include <QByteArray>
#include <QString>

class ReturnDocument;

// Reads at most the file limit of `file` ("-": standard input), checks it, loads the module at
// `modulePath` and builds the return. On a fault, answers false with its one line in `error`;
// nothing is calculated.
bool openReturn(const QString& file, const QString& modulePath, ReturnDocument& doc, QString* error);

// Next year's starting file of the return in `file`: the return calculated, then carried over
// as the host does at the year's end. On a fault (the file refused, or an amount of its
// calculation beyond the file's limit), false with its one line in `error`.
bool nextYearReturn(const QString& file, const QString& modulePath, QByteArray* next, QString* error);

// The e-file lines of a calculated return as its forms wrote them, a coupled return's spouse's after.
QByteArray efileLines(const ReturnDocument& doc);
