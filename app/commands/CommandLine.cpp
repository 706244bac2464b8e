#include "CommandLine.h"
#include "OutputFiles.h"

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

int usageError(const QString& command, const QString& what)
{
    if (command.isEmpty())
        printError(QStringLiteral("%1 (see sktax --help)").arg(what));
    else
        printError(QStringLiteral("%1: %2 (see sktax --help)").arg(command, what));
    return kExitUsage;
}

namespace {

// `--lang LANGUAGE` at args[i], moving `i` onto the value.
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

} // namespace

int parseCommandLine(const CommandLine& line, const std::vector<CommandOption>& options,
                     const CommandArguments& arguments)
{
    std::vector<bool> seen(options.size(), false);
    for (int i = 0; i < line.args.size(); ++i) {
        const QString& a = line.args[i];
        size_t k = 0;
        while (k < options.size() && a != QLatin1String(options[k].name))
            ++k;
        if (k < options.size()) {
            const CommandOption& o = options[k];
            if (auto language = std::get_if<LanguageOption*>(&o.target)) {
                const int status = readLanguageOption(line, i, **language);
                if (status >= 0)
                    return status;
                continue;
            }
            if (seen[k])
                return usageError(line.name, QStringLiteral("%1 given twice").arg(a));
            seen[k] = true;
            if (auto flag = std::get_if<bool*>(&o.target)) {
                **flag = true;
                continue;
            }
            if (i + 1 >= line.args.size() || line.args[i + 1].isEmpty())
                return usageError(line.name, QStringLiteral("%1 needs %2").arg(a, QLatin1String(o.needs)));
            *std::get<QString*>(o.target) = line.args[++i];
        } else if (a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            return usageError(line.name, QStringLiteral("unknown option '%1'").arg(a));
        } else if (arguments.all) {
            *arguments.all << a;
        } else if (!arguments.one->isEmpty()) {
            return usageError(line.name, arguments.tooMany);
        } else {
            // An empty argument counts as none, so a later one takes its place.
            *arguments.one = a;
        }
    }
    if (arguments.one && arguments.one->isEmpty() && !arguments.missing.isEmpty())
        return usageError(line.name, arguments.missing);
    return -1;
}

void useProgramTranslations()
{
    addTranslationCatalogue(QStringLiteral("sktax"), translationDirectories());
}

bool useLanguage(const LanguageOption& option)
{
    QString why;
    useProgramTranslations();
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
    return modulePath();
}

bool openReturn(const QString& file, const QString& modulePath, ReturnDocument& doc)
{
    QString error;
    if (openReturn(file, modulePath, doc, &error))
        return true;
    printError(error);
    return false;
}

bool withinFileLimit(const ReturnDocument& doc, const QString& file)
{
    const QString beyond = doc.amountBeyondLimit();
    if (beyond.isEmpty())
        return true;
    printError(QStringLiteral("%1: %2").arg(file, beyond));
    return false;
}

int writeCommandOutputs(const std::vector<OutputFile>& outputs, const QStringList& inputs)
{
    QString error;
    switch (writeOutputs(outputs, inputs, &error)) {
    case OutputStatus::Written:
        return kExitDone;
    case OutputStatus::WrongNames:
        printError(QStringLiteral("%1 (see sktax --help)").arg(error));
        return kExitUsage;
    case OutputStatus::Failed:
        break;
    }
    printError(error);
    return kExitInput;
}

bool writeOutputFiles(const std::vector<std::pair<QString, QByteArray>>& files)
{
    std::vector<OutputFile> outputs;
    for (const auto& f : files)
        outputs.push_back({f.first, f.second});
    return writeCommandOutputs(outputs, {}) == kExitDone;
}
