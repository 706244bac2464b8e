/*
 * Holds the steps that several commands share, from reading options to writing results. A failure
 * becomes one line on standard error, and the caller turns the false or exit code it gets back
 * into its own return value. Opening a return runs in a fixed order: read the file, parse it, load
 * the module, build the document. Output files are written as a set, first to temporary names and
 * then renamed.
 */
#include "Commands.h"

#include "ReturnDocument.h"
#include "Translations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

void printError(const QString& text)
{
    std::fprintf(stderr, "sktax: %s\n", text.toUtf8().constData());
}

// Returns kExitUsage so that a caller can report the mistake and leave in one return statement.
int usageError(const QString& command, const QString& what)
{
    if (command.isEmpty())
        printError(QStringLiteral("%1 (see sktax --help)").arg(what));
    else
        printError(QStringLiteral("%1: %2 (see sktax --help)").arg(command, what));
    return kExitUsage;
}

// Returns -1 to go on, or an exit code after printing the fault. On success i has moved onto the
// language, so the caller's own ++i steps past it.
int readLanguageOption(const CommandLine& line, int& i, LanguageOption& option)
{
    if (option.given)
        return usageError(line.name, QStringLiteral("--lang given twice"));
    if (i + 1 >= line.args.size() || line.args[i + 1].isEmpty())
        return usageError(line.name, QStringLiteral("--lang needs a language (fr or en)"));
    const QString language = line.args[++i];
    if (translationLanguage(language).isEmpty())
        return usageError(line.name, QStringLiteral("unknown language '%1' (fr or en)").arg(language));
    option.language = language;
    option.given = true;
    return -1;
}

// A language the user asked for must load, or the command stops. Without --lang a failure is only
// reported and the command goes on in English.
bool useLanguage(const LanguageOption& option)
{
    QString why;
    if (installTranslations(option.given ? option.language : QString(), &why))
        return true;
    if (option.given) {
        printError(why);
        return false;
    }
    printError(QStringLiteral("%1; the texts stay in English").arg(why));
    return true;
}

QString defaultModulePath()
{
    char self[4096];
    // readlink adds no terminating zero, so the path is built from the returned length.
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    QString program = n > 0 ? QFile::decodeName(QByteArray(self, static_cast<int>(n))) : QString();
    const QDir bin = QFileInfo(program).absoluteDir();
    // A program at /opt/x/bin/sktax gives /opt/x/lib/libskprov.so.
    return QDir::cleanPath(bin.absoluteFilePath(QStringLiteral("../lib/libskprov.so")));
}

// The return is parsed before the module is loaded, so a malformed file is reported without
// touching the module. error must not be null, and it is set only on failure.
bool openReturn(const QString& file, const QString& modulePath, ReturnDocument& doc, QString* error)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: cannot read: %2").arg(file, in.errorString());
        return false;
    }
    const QByteArray text = in.readAll();
    if (in.error() != QFileDevice::NoError) {
        *error = QStringLiteral("%1: cannot read: %2").arg(file, in.errorString());
        return false;
    }
    ReturnInput input;
    InputError fault;
    if (!readReturnFile(text, &input, &fault)) {
        *error = QStringLiteral("%1: %2").arg(file, fault.describe());
        return false;
    }
    QString why;
    if (!doc.loadModule(modulePath, &why)) {
        *error = QStringLiteral("%1: %2").arg(modulePath, why);
        return false;
    }
    if (!doc.build(input, &fault)) {
        *error = QStringLiteral("%1: %2").arg(file, fault.describe());
        return false;
    }
    return true;
}

bool openReturn(const QString& file, const QString& modulePath, ReturnDocument& doc)
{
    QString error;
    if (openReturn(file, modulePath, doc, &error))
        return true;
    printError(error);
    return false;
}

namespace {

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// write may take only part of the data, so the loop advances by what was taken and repeats a call
// that a signal interrupted.
bool writeAll(int fd, const QByteArray& data)
{
    const char* p = data.constData();
    qint64 left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

} // namespace

bool writeOutputFiles(const std::vector<std::pair<QString, QByteArray>>& files)
{
    std::vector<QByteArray> temporaries;
    auto removeTemporaries = [&temporaries] {
        for (const QByteArray& t : temporaries)
            ::unlink(t.constData());
    };
    // The mask can only be read by setting it, so it is put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    for (const auto& f : files) {
        // The temporary name lies beside the target, because rename works only within one file
        // system.
        QByteArray name = QFile::encodeName(f.first) + ".XXXXXX";
        const int fd = ::mkstemp(name.data());
        if (fd < 0) {
            printError(QStringLiteral("%1: cannot write: %2").arg(f.first, systemError()));
            removeTemporaries();
            return false;
        }
        temporaries.push_back(name);
        // mkstemp creates the file for its owner alone. With a mask of 022 this widens it to 0644,
        // as for an ordinary new file.
        const bool ok = ::fchmod(fd, 0666 & ~mask) == 0 && writeAll(fd, f.second) && ::fsync(fd) == 0;
        const QString why = systemError();
        if (::close(fd) != 0 || !ok) {
            printError(QStringLiteral("%1: cannot write: %2").arg(f.first, why));
            removeTemporaries();
            return false;
        }
    }
    // Renaming starts only when the whole set is written and synced, so a full disk leaves the old
    // files as they were.
    for (size_t i = 0; i < files.size(); ++i) {
        if (::rename(temporaries[i].constData(), QFile::encodeName(files[i].first).constData()) != 0) {
            printError(QStringLiteral("%1: cannot write: %2").arg(files[i].first, systemError()));
            // Files renamed already stay; the rest are removed.
            for (size_t j = i; j < temporaries.size(); ++j)
                ::unlink(temporaries[j].constData());
            return false;
        }
    }
    return true;
}
