// sktax calc: calculates a return and shows, files or saves the result.

#include "CommandLine.h"
#include "LineTable.h"
#include "OutputFiles.h"
#include "OpenReturn.h"
#include "TextReport.h"
#include "ReturnExplanation.h"

#include "ReturnDocument.h"

#include <QCoreApplication>

#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

struct CalcOptions {
    QString file;
    bool json = false;
    bool explain = false;
    QString efile;
    QString save;
    QString module;
    LanguageOption language;
};

int parseCalcOptions(const CommandLine& line, CalcOptions& o)
{
    return parseCommandLine(line,
                            {{"--json", nullptr, &o.json},
                             {"--explain", nullptr, &o.explain},
                             {"--efile", "a file name", &o.efile},
                             {"--save", "a file name", &o.save},
                             {"--module", "a file name", &o.module},
                             {"--lang", nullptr, &o.language}},
                            {&o.file, QStringLiteral("more than one return file given"),
                             QStringLiteral("no return file given"), nullptr});
}

} // namespace

int runCalc(CommandLine& line)
{
    CalcOptions o;
    const int usage = parseCalcOptions(line, o);
    if (usage >= 0)
        return usage;
    const QString wrongOutputs = outputNamesFault({o.efile, o.save}, {o.file});
    if (!wrongOutputs.isEmpty())
        return usageError(line.name, wrongOutputs);
    if (o.explain && !o.json)
        return usageError(line.name, QStringLiteral("--explain needs --json"));

    // The report's words come from the translation; the result document, the e-file and the saved
    // return read the same in every language. Nothing here makes a widget.
    QCoreApplication app(line.argc, line.argv);
    // Keep the C library's numbers (the e-file's printf) out of the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    // An output on standard output takes the report's place.
    const bool shown = !isStandardOutput(o.efile) && !isStandardOutput(o.save);
    const bool report = shown && !o.json;
    if ((!o.json || o.explain) && !useLanguage(o.language))
        return kExitInput;

    ReturnDocument doc;
    if (!openReturn(o.file, modulePath(o.module), doc))
        return kExitInput;
    // The report's lines are those of the module that made the forms, their words in its
    // catalogue.
    std::shared_ptr<const LineTable> lines;
    if (report || o.explain) {
        QString error;
        lines = LineTable::of(doc, &error);
        if (!lines) {
            printError(error);
            return kExitInput;
        }
        if (!useRuleTranslations(modulePath(o.module), &error) && report) {
            // As for the program's own catalogue: a fault when the language was asked for.
            if (o.language.given) {
                printError(error);
                return kExitInput;
            }
            printError(QStringLiteral("%1; the lines' words stay in English").arg(error));
        }
    }
    // The report and the explanations come from this calculation itself: it names the field of
    // SK428 line 11, which no list of the form holds.
    std::optional<ReturnExplanation> calculation;
    if (report || o.explain)
        calculation.emplace(doc);
    else
        doc.recalculate();
    if (!withinFileLimit(doc, o.file))
        return kExitInput;

    std::vector<OutputFile> files;
    if (!o.efile.isEmpty())
        files.push_back({o.efile, efileLines(doc)});
    if (!o.save.isEmpty()) {
        files.push_back({o.save, writeJson(savedReturnJson(doc))});
        const QString tooLarge = returnFileSizeFault(o.save, files.back().bytes);
        if (!tooLarge.isEmpty()) {
            printError(tooLarge);
            return kExitInput;
        }
    }
    if (shown) {
        QByteArray text;
        if (o.explain)
            text = writeJson(withExplanations(resultDocumentJson(doc), doc, *calculation));
        else
            // On a terminal the report fits its 80 columns; elsewhere its lines stay whole.
            text = o.json ? writeJson(resultDocumentJson(doc))
                          : calcReport(*calculation, *lines, o.file, ::isatty(STDOUT_FILENO) ? 80 : 0).toUtf8();
        files.push_back({QStringLiteral("-"), text});
    }
    return writeCommandOutputs(files, {o.file});
}
