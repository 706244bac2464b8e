// sktax rollover: next year's starting file of a return, as the host prepares it at the year's
// end. The return is calculated first, so that the forms answer from this year's amounts.

#include "CommandLine.h"
#include "OutputFiles.h"

#include "OpenReturn.h"

int runRollover(CommandLine& line)
{
    QStringList files;
    QString module;
    // --lang is taken as by every command; what rollover writes is the same in either language.
    LanguageOption language;
    const int usage = parseCommandLine(line, {{"--module", "a file name", &module}, {"--lang", nullptr, &language}},
                                       {nullptr, {}, {}, &files});
    if (usage >= 0)
        return usage;
    if (files.isEmpty())
        return usageError(line.name, QStringLiteral("no return file given"));
    if (files.size() == 1)
        return usageError(line.name, QStringLiteral("no output file given"));
    if (files.size() > 2)
        return usageError(line.name, QStringLiteral("more than two files given"));
    if (files[1].isEmpty())
        return usageError(line.name, QStringLiteral("the output file name is empty"));

    const QString wrongOutputs = outputNamesFault({files[1]}, {files[0]});
    if (!wrongOutputs.isEmpty())
        return usageError(line.name, wrongOutputs);

    QByteArray next;
    QString error;
    if (!nextYearReturn(files[0], modulePath(module), &next, &error)) {
        printError(error);
        return kExitInput;
    }
    const QString tooLarge = returnFileSizeFault(files[1], next);
    if (!tooLarge.isEmpty()) {
        printError(tooLarge);
        return kExitInput;
    }
    return writeCommandOutputs({{files[1], next}}, {files[0]});
}
