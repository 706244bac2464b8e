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

// Runs sktax with `args` in the directory `workDir` (the test's own directory when empty), in
// the test's environment with the locale set to C.UTF-8 (so that the texts are English unless
// asked otherwise) and then each "NAME=VALUE" of `environment` replacing its variable.
SktaxRun runSktax(const QStringList& args, const QString& workDir = QString(),
                  const QStringList& environment = QStringList());

QByteArray readFileBytes(const QString& path);
void writeFileBytes(const QString& path, const QByteArray& bytes);

// The shipped examples, by name (examples/<name>.json).
QString examplePath(const QString& name, const char* suffix = ".json");
