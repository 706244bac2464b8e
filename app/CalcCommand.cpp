// sktax calc: calculates a return and shows, files or saves the result.

#include "Commands.h"
#include "Report.h"
#include "ReturnExplanation.h"

#include "ReturnDocument.h"

#include <QCoreApplication>

#include <clocale>
#include <cstdio>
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
    if (o.explain && !o.json)
        return usageError(line.name, QStringLiteral("--explain needs --json"));

    // The report's words come from the translation; the result document, the e-file and the saved
    // return read the same in every language.
    QCoreApplication app(line.argc, line.argv);
    // Keep the C library's numbers (the e-file's printf) out of the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    if ((!o.json || o.explain) && !useLanguage(o.language))
        return kExitInput;

    ReturnDocument doc;
    if (!openReturn(o.file, o.module.isEmpty() ? defaultModulePath() : o.module, doc))
        return kExitInput;
    // The explanations come from this calculation itself.
    std::optional<ReturnExplanation> explanation;
    if (o.explain) {
        useRuleTranslations(o.module.isEmpty() ? defaultModulePath() : o.module);
        explanation.emplace(doc);
    }
    else
        doc.recalculate();

    QByteArray shown;
    if (explanation)
        shown = writeJson(withExplanations(resultDocumentJson(doc), doc, *explanation));
    else
        shown = o.json ? writeJson(resultDocumentJson(doc)) : calcReport(doc, o.file).toUtf8();
    std::vector<std::pair<QString, QByteArray>> files;
    if (!o.efile.isEmpty()) {
        // Each return's lines as its forms wrote them; a coupled return's spouse follows.
        QByteArray efile;
        for (const auto& r : doc.returns())
            efile += r->efileText;
        files.emplace_back(o.efile, efile);
    }
    if (!o.save.isEmpty())
        files.emplace_back(o.save, writeJson(savedReturnJson(doc)));
    if (!writeOutputFiles(files))
        return kExitInput;
    std::fwrite(shown.constData(), 1, static_cast<size_t>(shown.size()), stdout);
    return std::fflush(stdout) == 0 ? kExitDone : kExitInput;
}
