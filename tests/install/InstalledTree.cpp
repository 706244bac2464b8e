/*
 * Starts child processes for the install tests and works out which files an install and a package
 * must hold. Both runners end in one helper that waits for the child and collects its output, and
 * they differ in the environment they hand it. The expected lists join fixed names with what the
 * build's macros and the source tree's examples folder add, then are sorted, so they compare
 * directly with a sorted listing of real files. Paths are resolved before they are compared, so a
 * link and its target count as one place.
 */
#include "InstalledTree.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

// The status stays -1 until a normal exit replaces it. A crashed child therefore still gives back
// its output, while one that could not be started gives back only QProcess's error text.
ProcessRun run(const QString& program, const QStringList& args, const QString& workDir,
               const QProcessEnvironment& env)
{
    ProcessRun result;
    QProcess process;
    process.setProgram(program);
    process.setArguments(args);
    process.setProcessEnvironment(env);
    if (!workDir.isEmpty())
        process.setWorkingDirectory(workDir);
    process.start();
    // The -1 waits without a time limit; QProcess would otherwise give up on a slow build tool
    // after 30 seconds.
    if (!process.waitForStarted() || !process.waitForFinished(-1)) {
        result.err = process.errorString().toUtf8();
        return result;
    }
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    if (process.exitStatus() == QProcess::NormalExit)
        result.status = process.exitCode();
    return result;
}

} // namespace

ProcessRun runClean(const QString& program, const QStringList& args, const QString& workDir,
                    const QStringList& extraEnv)
{
    const QProcessEnvironment mine = QProcessEnvironment::systemEnvironment();
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    env.insert(QStringLiteral("HOME"), workDir);
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // A sanitized build needs its options in the program too; they do not touch the loader.
    for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
        if (mine.contains(QLatin1String(name)))
            env.insert(QLatin1String(name), mine.value(QLatin1String(name)));
    }
    for (const QString& entry : extraEnv) {
        // An entry must hold a '=' and is split at the first one, so a value may contain more.
        // These entries go in last and replace the defaults above: a caller's PATH wins over
        // /usr/bin:/bin.
        const int eq = entry.indexOf(QLatin1Char('='));
        env.insert(entry.left(eq), entry.mid(eq + 1));
    }
    return run(program, args, workDir, env);
}

ProcessRun runTool(const QString& program, const QStringList& args)
{
    return run(program, args, QString(), QProcessEnvironment::systemEnvironment());
}

QByteArray readFileBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

QStringList filesUnder(const QString& root)
{
    QStringList files;
    const QDir base(root);
    // Hidden and System bring in dot files and dangling links, which a plain Files filter would
    // leave out.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << base.relativeFilePath(it.next());
    files.sort();
    return files;
}

QStringList exampleNames()
{
    QStringList names;
    const QDir examples(QStringLiteral(SK_SOURCE_DIR "/examples"));
    for (const QString& file : examples.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        // The filter *.json also matches the golden a.expected.json, which is no example of its
        // own. The suffix's sizeof is 6 with its terminating null, so 5 characters are cut.
        if (!file.endsWith(QLatin1String(".expected.json")))
            names << file.chopped(int(sizeof(".json")) - 1);
    }
    return names;
}

QStringList expectedInstalledFiles()
{
    QStringList files = {
        QStringLiteral("bin/sktax"),
        QStringLiteral("lib/libskhostfed.so"),
        QStringLiteral("lib/libskhostform.so"),
        QStringLiteral("lib/libskprov.so"),
        QStringLiteral("lib/skprov_fr.qm"),
        QStringLiteral("lib/skprov_lines.json"),
        QStringLiteral("share/doc/sktax/README.md"),
        QStringLiteral("share/doc/sktax/return-file.md"),
        QStringLiteral("share/sktax/result.schema.json"),
        QStringLiteral("share/sktax/return.schema.json"),
        QStringLiteral("share/sktax/translations/skhost_fr.qm"),
        QStringLiteral("share/sktax/translations/sktax_fr.qm"),
    };
#ifdef SK_PYTHON_MODULE_FILE
    files << QStringLiteral(SK_PYTHON_MODULE_FILE);
#endif
    const QDir examples(QStringLiteral(SK_SOURCE_DIR "/examples"));
    for (const QString& name : exampleNames()) {
        for (const char* suffix : {".json", ".expected.json", ".efile"}) {
            const QString file = name + QLatin1String(suffix);
            // Only the golden files an example has in the source tree are expected.
            if (examples.exists(file))
                files << QStringLiteral("share/sktax/examples/") + file;
        }
    }
    files.sort();
    return files;
}

QList<int> iconSizes() { return {16, 22, 24, 32, 48, 64, 128, 256}; }

QStringList expectedSystemFiles()
{
    QStringList files = {
        QStringLiteral("usr/share/applications/sktax.desktop"),
        QStringLiteral("usr/share/bash-completion/completions/sktax"),
        QStringLiteral("usr/share/doc/sktax/changelog.gz"),
        QStringLiteral("usr/share/doc/sktax/copyright"),
        QStringLiteral("usr/share/icons/hicolor/scalable/apps/sktax.svg"),
        QStringLiteral("usr/share/lintian/overrides/sktax"),
        QStringLiteral("usr/share/man/man1/sktax.1.gz"),
        QStringLiteral("usr/share/mime/packages/sktax.xml"),
    };
#ifdef SK_PYTHON_MODULE_FILE
    files << QStringLiteral("usr/lib/python3/dist-packages/sktax.pth");
#endif
    for (int size : iconSizes())
        files << QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/sktax.png").arg(size);
    files.sort();
    return files;
}

QString canonical(const QString& path)
{
    const QString c = QFileInfo(path).canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist; such a path is only tidied as
    // text.
    return c.isEmpty() ? QDir::cleanPath(path) : c;
}

bool isInside(const QString& path, const QString& dir)
{
    const QString p = canonical(path), d = canonical(dir);
    // The added slash keeps /p/library from counting as inside /p/lib.
    return p == d || p.startsWith(d + QLatin1Char('/'));
}
