#pragma once
// Runs the built sktax as a process and gathers what it printed.

#include <QByteArray>
#include <QString>
#include <QStringList>

struct SktaxRun {
    int status = -1; // exit status; -1 when it did not exit normally
    QByteArray out;
    QByteArray err;
};

// Runs sktax with `args` in the directory `workDir` (the test's own directory when empty).
SktaxRun runSktax(const QStringList& args, const QString& workDir = QString());

QByteArray readFileBytes(const QString& path);
void writeFileBytes(const QString& path, const QByteArray& bytes);

// The shipped examples, by name (examples/<name>.json).
QString examplePath(const QString& name, const char* suffix = ".json");
