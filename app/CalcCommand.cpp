// sktax calc: calculates a return and shows, files or saves the result.

#include "Commands.h"
#include "Report.h"

#include "ReturnDocument.h"

#include <QCoreApplication>

#include <clocale>
#include <cstdio>

namespace {

struct CalcOptions {
    QString file;
    bool json = false;
    QString efile;
    QString save;
    QString module;
    LanguageOption language;
};

// Fills `o` from the arguments; on a fault returns the usage status, else -1.
int parseCalcOptions(const CommandLine& line, CalcOptions& o)
{
    bool haveEfile = false, haveSave = false, haveModule = false;
    auto valueOf = [&line](int& i, bool& seen, QString& value) -> int {
        const QString option = line.args[i];
        if (seen)
            return usageError(line.name, QStringLiteral("%1 given twice").arg(option));
        if (i + 1 >= line.args.size() || line.args[i + 1].isEmpty())
            return usageError(line.name, QStringLiteral("%1 needs a file name").arg(option));
        seen = true;
        value = line.args[++i];
        return -1;
    };
    for (int i = 0; i < line.args.size(); ++i) {
        const QString& a = line.args[i];
        int status = -1;
        if (a == QLatin1String("--json")) {
            if (o.json)
                return usageError(line.name, QStringLiteral("--json given twice"));
            o.json = true;
        } else if (a == QLatin1String("--efile")) {
            status = valueOf(i, haveEfile, o.efile);
        } else if (a == QLatin1String("--save")) {
            status = valueOf(i, haveSave, o.save);
        } else if (a == QLatin1String("--module")) {
            status = valueOf(i, haveModule, o.module);
        } else if (a == QLatin1String("--lang")) {
            status = readLanguageOption(line, i, o.language);
        } else if (a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            return usageError(line.name, QStringLiteral("unknown option '%1'").arg(a));
        } else if (!o.file.isEmpty()) {
            return usageError(line.name, QStringLiteral("more than one return file given"));
        } else {
            o.file = a;
        }
        if (status >= 0)
            return status;
    }
    if (o.file.isEmpty())
        return usageError(line.name, QStringLiteral("no return file given"));
    return -1;
}

} // namespace

int runCalc(CommandLine& line)
{
    CalcOptions o;
    const int usage = parseCalcOptions(line, o);
    if (usage >= 0)
        return usage;

    // The report's words come from the translation; the result document, the e-file and the saved
    // return read the same in every language.
    QCoreApplication app(line.argc, line.argv);
    // Keep the C library's numbers (the e-file's printf) out of the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    if (!o.json && !useLanguage(o.language))
        return kExitInput;

    ReturnDocument doc;
    if (!openReturn(o.file, o.module.isEmpty() ? defaultModulePath() : o.module, doc))
        return kExitInput;
    doc.recalculate();

    const QByteArray shown = o.json ? writeJson(resultDocumentJson(doc)) : calcReport(doc, o.file).toUtf8();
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
