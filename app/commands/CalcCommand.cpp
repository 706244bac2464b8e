// sktax calc: calculates a return and shows, files or saves the result.

#include "CommandLine.h"
#include "FormPageBuilder.h"
#include "OutputFiles.h"
#include "TextReport.h"
#include "ReturnExplanation.h"

#include "ReturnDocument.h"

#include <QApplication>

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
    // return read the same in every language. The report reads SK428 line 11 through its page,
    // so it needs widgets, offscreen.
    std::unique_ptr<QCoreApplication> app;
    if (o.json) {
        app = std::make_unique<QCoreApplication>(line.argc, line.argv);
    } else {
        chooseOffscreenPlatformIfNeeded(true);
        quietOffscreenNotices();
        app = std::make_unique<QApplication>(line.argc, line.argv);
    }
    // Keep the C library's numbers (the e-file's printf) out of the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    if ((!o.json || o.explain) && !useLanguage(o.language))
        return kExitInput;

    ReturnDocument doc;
    if (!openReturn(o.file, modulePath(o.module), doc))
        return kExitInput;
    // The explanations come from this calculation itself.
    std::optional<ReturnExplanation> explanation;
    if (o.explain) {
        useRuleTranslations(modulePath(o.module));
        explanation.emplace(doc);
    } else {
        doc.recalculate();
    }
    if (!withinFileLimit(doc, o.file))
        return kExitInput;

    std::vector<OutputFile> files;
    if (!o.efile.isEmpty()) {
        // Each return's lines as its forms wrote them; a coupled return's spouse follows.
        QByteArray efile;
        for (const auto& r : doc.returns())
            efile += r->efileText;
        files.push_back({o.efile, efile});
    }
    if (!o.save.isEmpty())
        files.push_back({o.save, writeJson(savedReturnJson(doc))});
    // An output on standard output takes the report's place.
    if (!isStandardOutput(o.efile) && !isStandardOutput(o.save)) {
        QByteArray shown;
        if (explanation)
            shown = writeJson(withExplanations(resultDocumentJson(doc), doc, *explanation));
        else
            shown = o.json ? writeJson(resultDocumentJson(doc)) : calcReport(doc, o.file).toUtf8();
        files.push_back({QStringLiteral("-"), shown});
    }
    return writeCommandOutputs(files, {o.file});
}
