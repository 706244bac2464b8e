#pragma once
// A return file opened as the commands and the window open it.

#include <QString>

class ReturnDocument;

// Reads at most the file limit of `file` ("-": standard input), checks it, loads the module at
// `modulePath` and builds the return. On a fault, answers false with its one line in `error`;
// nothing is calculated.
bool openReturn(const QString& file, const QString& modulePath, ReturnDocument& doc, QString* error);
