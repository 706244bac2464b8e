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

// Runs `script` with /bin/sh -c as runSktax runs sktax, the built sktax's path in $SKTAX: for
// runs that need the shell's redirections and pipes.
SktaxRun runShell(const QString& script, const QString& workDir = QString(),
                  const QStringList& environment = QStringList());

// How a run is bounded and wired, for runs that touch devices, FIFOs or huge inputs: a
// regression then fails the run instead of hanging or exhausting the machine.
struct SktaxLimits {
    int cpuSeconds = 60;                 // RLIMIT_CPU of the child
    qint64 memoryBytes = qint64(2) << 30; // its address space (not set under AddressSanitizer)
    int wallSeconds = 120;               // killed after this long; status -1
};

struct SktaxOptions {
    QString workDir;
    QStringList environment; // as for runSktax
    QString standardOutput;  // a path opened as its standard output; empty: captured
    SktaxLimits limits;
};

// Starts sktax as runSktax does, bounded by `options`; finishSktax() waits for it (within the
// wall limit) and gathers what it printed.
struct SktaxChild {
    int pid = -1;
    QString captureDir;
    int wallSeconds = 0;
};
SktaxChild startSktax(const QStringList& args, const SktaxOptions& options);
SktaxRun finishSktax(const SktaxChild& child);
SktaxRun runSktaxBounded(const QStringList& args, const SktaxOptions& options);

// A result document as calc --json prints it, each person's notices emptied: the calculation
// alone, the same in every language and for the saved return.
QByteArray withoutNotices(const QByteArray& resultJson);
// How many notices it holds, over every person.
int noticeCount(const QByteArray& resultJson);

QByteArray readFileBytes(const QString& path);
void writeFileBytes(const QString& path, const QByteArray& bytes);

// The shipped examples, by name (examples/<name>.json).
QString examplePath(const QString& name, const char* suffix = ".json");
