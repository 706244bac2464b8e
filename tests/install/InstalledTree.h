#pragma once
// The build installed into a temporary prefix, and programs run as a user would run them: with a
// bare environment (no LD_LIBRARY_PATH) and from a directory of their own.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct ProcessRun {
    int status = -1; // exit status; -1 when it did not start or did not exit normally
    QByteArray out;
    QByteArray err;
};

// Runs `program` with `args` in `workDir`, with only PATH, HOME, LANG, QT_QPA_PLATFORM, the
// sanitizers' options and `extraEnv` ("NAME=value") in its environment.
ProcessRun runClean(const QString& program, const QStringList& args, const QString& workDir,
                    const QStringList& extraEnv = QStringList());

// Runs a build tool with the test's own environment.
ProcessRun runTool(const QString& program, const QStringList& args);

QByteArray readFileBytes(const QString& path);

// Every file under `root`, as paths relative to it, sorted.
QStringList filesUnder(const QString& root);

// What an install holds, relative to its prefix: the program, the module and host libraries, the
// translation, the README, and every example return with its golden files.
QStringList expectedInstalledFiles();

// What the Debian package puts outside its prefix (the link /usr/bin/sktax aside): the desktop
// entry, the return-file type, the icon at each size, the manual page, bash completion, the
// Python module's path file for python3 (when the module is built), the copyright, the
// changelog and lintian's overrides, as paths below the root.
QStringList expectedSystemFiles();

// The icon's fixed sizes, in pixels.
QList<int> iconSizes();

// The example returns of the source tree, by name (examples/<name>.json without the suffix).
QStringList exampleNames();

// `path` with symbolic links and "..", for comparing where files were found.
QString canonical(const QString& path);

// True when `path` is `dir` or lies below it.
bool isInside(const QString& path, const QString& dir);
