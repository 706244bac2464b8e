/*
 * Turns a command's raw arguments into typed values and reports faults on standard error, pairing
 * each with an exit status or a false result. Parsing answers -1 to go on, so a caller returns at
 * once on any status of 0 or more. The later helpers wrap calls that hand back a fault text: they
 * print it and reduce the outcome to a bool or an exit status. Parsing writes straight through the
 * pointers it is given, so after a fault the targets may be partly filled.
 */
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
    // The UTF-8 temporary lives until the call ends, so constData() stays valid; passing the text
    // through %s keeps any percent sign in it literal.
    std::fprintf(stderr, "sktax: %s\n", text.toUtf8().constData());
}

int usageError(const QString& command, const QString& what)
{
    // The two-argument arg() fills both places in one pass, so a "%1" typed by the user inside
    // either text is not replaced again.
    if (command.isEmpty())
        printError(QStringLiteral("%1 (see sktax --help)").arg(what));
    else
        printError(QStringLiteral("%1: %2 (see sktax --help)").arg(command, what));
    return kExitUsage;
}

namespace {

// `--lang LANGUAGE`, its value `value`.
int readLanguageOption(const CommandLine& line, const QString& value, LanguageOption& option)
{
    if (option.given)
        return usageError(line.name, QStringLiteral("--lang given twice"));
    if (value.isEmpty())
        return usageError(line.name, QStringLiteral("--lang needs a language (fr or en)"));
    // Serves only as a test: an empty answer means an unknown language, and the value is stored
    // below as it was typed.
    if (translationLanguage(value).isEmpty())
        return usageError(line.name, QStringLiteral("unknown language '%1' (fr or en)").arg(value));
    option.language = value;
    option.given = true;
    return -1;
}

} // namespace

int parseCommandLine(const CommandLine& line, const std::vector<CommandOption>& options,
                     const CommandArguments& arguments)
{
    // Catches repeats of flags and text options; a language option keeps its own mark in `given`.
    std::vector<bool> seen(options.size(), false);
    bool optionsEnded = false;
    for (int i = 0; i < line.args.size(); ++i) {
        const QString& a = line.args[i];
        if (!optionsEnded && a == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        // A lone "-" is too short to be an option, so it passes as an ordinary argument.
        const bool option = !optionsEnded && a.startsWith(QLatin1Char('-')) && a.size() > 1;
        // `--option=value` is `--option value`.
        const int equals = option && a.startsWith(QLatin1String("--")) ? a.indexOf(QLatin1Char('=')) : -1;
        // For "--save=a.json" equals is 6, so the name is "--save" and the value starts at 7. With
        // a single dash nothing is split.
        const QString name = equals > 0 ? a.left(equals) : a;
        size_t k = 0;
        // Names must match in full; k reaching options.size() means the option is unknown.
        while (option && k < options.size() && name != QLatin1String(options[k].name))
            ++k;
        if (option && k < options.size()) {
            const CommandOption& o = options[k];
            const bool inlineValue = equals > 0;
            if (std::get_if<bool*>(&o.target) && inlineValue)
                return usageError(line.name, QStringLiteral("%1 takes no value").arg(name));
            // The value: after "=", else the next argument.
            auto value = [&](QString* out) {
                if (inlineValue) {
                    *out = a.mid(equals + 1);
                    return true;
                }
                // Taking the next argument moves i, so the loop does not read it again. It is
                // taken even if it starts with a dash, which lets "--save -" work.
                if (i + 1 >= line.args.size())
                    return false;
                *out = line.args[++i];
                return true;
            };
            if (auto language = std::get_if<LanguageOption*>(&o.target)) {
                QString given;
                // The result can be ignored: without a value `given` stays empty, and
                // readLanguageOption() reports that.
                value(&given);
                const int status = readLanguageOption(line, given, **language);
                if (status >= 0)
                    return status;
                continue;
            }
            if (seen[k])
                return usageError(line.name, QStringLiteral("%1 given twice").arg(name));
            seen[k] = true;
            if (auto flag = std::get_if<bool*>(&o.target)) {
                **flag = true;
                continue;
            }
            QString given;
            // "--save=" and a "--save" at the end both end here, the first through its empty
            // value.
            if (!value(&given) || given.isEmpty())
                return usageError(line.name, QStringLiteral("%1 needs %2").arg(name, QLatin1String(o.needs)));
            *std::get<QString*>(o.target) = given;
        } else if (option) {
            return usageError(line.name, QStringLiteral("unknown option '%1'").arg(name));
        } else if (arguments.all) {
            *arguments.all << a;
        } else if (!arguments.one->isEmpty()) {
            return usageError(line.name, arguments.tooMany);
        } else {
            // An empty argument counts as none, so a later one takes its place.
            *arguments.one = a;
        }
    }
    // `one` is null when the command collects its arguments in `all`, hence the first test.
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
    // The catalogue is added before installing, so that the installation can take it in.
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
    // The extra error argument selects the other overload, so this is no recursion.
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
    // Leaves the switch for the shared ending, which prints the error without the help hint.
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
    // With no inputs passed, outputs are not compared with any input here, and both fault statuses
    // become false.
    return writeCommandOutputs(outputs, {}) == kExitDone;
}
