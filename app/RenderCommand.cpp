// sktax render: calculates a return and draws every page of its forms, offscreen, to PNG files
// and optionally into one PDF.

#include "Commands.h"
#include "OutputFiles.h"
#include "FormPages.h"
#include "PageRender.h"

#include "BaseTaxPage.h"
#include "ReturnDocument.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <memory>
#include <vector>

namespace {

// Page images at twice the page's pixels, so that 8 pt text stays legible.
constexpr qreal kImageScale = 2.0;

struct RenderOptions {
    QString file;
    QString out;
    QString pdf;
    QString module;
    LanguageOption language;
};

// Returns -1 when the options can be used, otherwise the exit code to leave with. The output
// directory has no default, so it is checked after the parse.
int parseRenderOptions(const CommandLine& line, RenderOptions& o)
{
    const int status = parseCommandLine(line,
                                        {{"--out", "a directory", &o.out},
                                         {"--pdf", "a file name", &o.pdf},
                                         {"--module", "a file name", &o.module},
                                         {"--lang", nullptr, &o.language}},
                                        {&o.file, QStringLiteral("more than one return file given"),
                                         QStringLiteral("no return file given"), nullptr});
    if (status >= 0)
        return status;
    if (o.out.isEmpty())
        return usageError(line.name, QStringLiteral("no output directory given (--out DIR)"));
    return -1;
}

} // namespace

// Works in two stages: all images and the PDF are made in memory, and only then is the disk
// touched. A page that cannot be drawn therefore leaves no folder or file behind.
int runRender(CommandLine& line)
{
    RenderOptions o;
    const int usage = parseRenderOptions(line, o);
    if (usage >= 0)
        return usage;
    // Refuses a PDF name that refers to the return file itself, which writing would replace. An
    // empty name, when no PDF is wanted, is skipped by the check.
    const QString wrongOutputs = outputNamesFault({o.pdf}, {o.file});
    if (!wrongOutputs.isEmpty())
        return usageError(line.name, wrongOutputs);
    // A path that does not exist yet is accepted; it is created just before writing.
    const QFileInfo outInfo(o.out);
    if (outInfo.exists() && !outInfo.isDir()) {
        printError(QStringLiteral("%1: not a directory").arg(o.out));
        return kExitInput;
    }

    // The platform has to be chosen before QApplication is constructed, because the constructor
    // loads it.
    chooseOffscreenPlatformIfNeeded(true);
    quietOffscreenNotices();
    QApplication app(line.argc, line.argv);
    useFormFont();
    if (!useLanguage(o.language))
        return kExitInput;

    ReturnDocument doc;
    if (!openReturn(o.file, o.module.isEmpty() ? defaultModulePath() : o.module, doc))
        return kExitInput;
    doc.recalculate();
    // A non-empty text stops the command after calculation and before any page is drawn.
    const QString beyond = doc.amountBeyondLimit();
    if (!beyond.isEmpty()) {
        printError(QStringLiteral("%1: %2").arg(o.file, beyond));
        return kExitInput;
    }

    std::vector<OutputFile> files;
    std::vector<std::unique_ptr<BaseTaxPage>> pages; // destroyed before the document
    const QDir dir(o.out);
    for (const auto& r : doc.returns()) {
        // A coupled return's spouse has files of its own.
        const QString prefix = r.get() == doc.spouse() ? QStringLiteral("spouse-") : QString();
        for (const ReturnDocument::TaxReturn::Form& f : r->forms) {
            for (BaseTaxPage* p : buildFormPages(*f.data, nullptr)) {
                pages.emplace_back(p);
                prepareForDrawing(*p);
                const QByteArray png = pngBytes(drawPage(*p, kImageScale));
                // The prefix keeps the two returns apart: both can hold the same form and page
                // number, which would otherwise give one file name twice.
                const QString name = prefix + pageStem(f.key, p->pageNumber()) + QStringLiteral(".png");
                if (png.isEmpty()) {
                    printError(QStringLiteral("%1: cannot draw the page").arg(dir.filePath(name)));
                    return kExitInput;
                }
                files.push_back({dir.filePath(name), png});
            }
        }
    }
    if (!o.pdf.isEmpty()) {
        // The PDF is drawn from the same page objects as the images, which is why they are kept
        // alive past the loop.
        std::vector<BaseTaxPage*> all;
        for (const auto& p : pages)
            all.push_back(p.get());
        const QByteArray pdf = pagesPdf(all, QFileInfo(o.file).fileName());
        if (pdf.isEmpty()) {
            printError(QStringLiteral("%1: cannot draw the PDF").arg(o.pdf));
            return kExitInput;
        }
        files.push_back({o.pdf, pdf});
    }
    // The folders made for the pages go again when the pages cannot all be written.
    QStringList made;
    // Lists the folders that are missing, outermost first. For a/b/c where only a exists, made
    // becomes a/b, a/b/c. The walk ends at the first folder that exists.
    for (QString d = QDir::cleanPath(o.out); !d.isEmpty() && !QFileInfo::exists(d); d = QFileInfo(d).path())
        made.prepend(d);
    if (!QDir().mkpath(o.out)) {
        // Removal goes innermost first, since rmdir takes only empty folders. Folders that were
        // there before the command are not in the list.
        for (auto d = made.crbegin(); d != made.crend(); ++d)
            QDir().rmdir(*d);
        printError(QStringLiteral("%1: cannot create the directory").arg(o.out));
        return kExitInput;
    }
    const int status = writeCommandOutputs(files, {o.file});
    if (status != kExitDone) {
        // A folder that still holds something stays, because rmdir refuses it.
        for (auto d = made.crbegin(); d != made.crend(); ++d)
            QDir().rmdir(*d);
    }
    return status;
}
