#pragma once
// The files a command writes, all put in place together or none at all:
// - "-" names standard output, which is written last, after every file is in place;
// - an existing path that is not a regular file (a device, a FIFO) is written in place;
// - a symbolic link is followed and its target replaced;
// - any other file is written to a temporary file beside it, synced, and renamed over it,
//   keeping the mode and, where the process may set it, the owner of the file it replaces.
//   Other hard links to a replaced file keep its previous contents: the rename is what makes
//   the write whole or nothing;
// - temporary files are removed on every failure and when the process is interrupted or
//   terminated while they exist; the folder is synced after the rename.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

struct OutputFile {
    QString path; // "-" for standard output
    QByteArray bytes;
};

bool isStandardOutput(const QString& path);

// Checks the names of a command's outputs before anything is written: at most one "-", no two
// naming the same file (through links too) and none naming one of `inputs`. Empty names are
// not outputs. Answers "" or the fault, a usage error.
QString outputNamesFault(const QStringList& outputs, const QStringList& inputs);

enum class OutputStatus { Written, Failed, WrongNames };

// Checks the names as outputNamesFault() does, then puts every output in place as described
// above. On a fault `error` gets its one line; for Failed no file was created or replaced
// (standard output aside, which is written last).
OutputStatus writeOutputs(const std::vector<OutputFile>& outputs, const QStringList& inputs, QString* error);

// Writes `bytes` to standard output; a failed write is a fault ("standard output: …").
bool writeStandardOutput(const QByteArray& bytes, QString* error);

// One file, as writeOutputs() writes it (the window's Save).
bool writeOutputFile(const QString& path, const QByteArray& bytes, QString* error);
