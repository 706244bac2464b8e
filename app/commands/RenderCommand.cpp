// sktax render: calculates a return and draws every page of its forms, offscreen, to PNG files
// and optionally prints the return into one PDF, laid out for paper. The folder keeps a list of
// the pictures render wrote there, so that the next render replaces exactly those.

#include "CommandLine.h"
#include "FormPageBuilder.h"
#include "OutputFiles.h"
#include "PageDrawing.h"
#include "PrintedReturn.h"

#include "BaseTaxPage.h"
#include "ReturnDocument.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSet>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Page images at twice the page's pixels, so that 8 pt text stays legible.
constexpr qreal kImageScale = 2.0;

struct RenderOptions {
    QString file;
    QString out;
    QString pdf;
    QString paper;
    QString module;
    LanguageOption language;
};

int parseRenderOptions(const CommandLine& line, RenderOptions& o)
{
    const int status = parseCommandLine(line,
                                        {{"--out", "a directory", &o.out},
                                         {"--pdf", "a file name", &o.pdf},
                                         {"--paper", "letter or a4", &o.paper},
                                         {"--module", "a file name", &o.module},
                                         {"--lang", nullptr, &o.language}},
                                        {&o.file, QStringLiteral("more than one return file given"),
                                         QStringLiteral("no return file given"), nullptr});
    if (status >= 0)
        return status;
    if (o.out.isEmpty() && o.pdf.isEmpty())
        return usageError(line.name, QStringLiteral("nothing to write (--out DIR, --pdf FILE or both)"));
    if (!o.paper.isEmpty() && o.paper != QLatin1String("letter") && o.paper != QLatin1String("a4"))
        return usageError(line.name, QStringLiteral("--paper takes letter or a4, not \"%1\"").arg(o.paper));
    return -1;
}

// The list of the page pictures render wrote in a folder, one name a line.
const char* const kFileList = "sktax-render.list";
const char* const kFileListHeading = "# Page pictures sktax render wrote in this folder; the next render replaces them.";

// A list far longer than any return's pages is none of render's.
constexpr qint64 kMaxFileListBytes = 1 << 20;

// The names of the folder's list into `names`, none when there is no list; false, with the
// fault printed, when the list is not a regular file of the folder (a link, a FIFO, a device)
// or cannot be read: such a list is neither read nor replaced. Only plain names count: the
// list never reaches outside its folder.
bool listedFiles(const QDir& dir, QStringList* names)
{
    const QString path = dir.filePath(QLatin1String(kFileList));
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT)
        return true;
    struct stat st;
    const bool opened = fd >= 0 && ::fstat(fd, &st) == 0;
    const int fault = errno;
    if (!opened || !S_ISREG(st.st_mode) || st.st_size > kMaxFileListBytes) {
        if (fd >= 0)
            ::close(fd);
        QString why;
        if (opened && !S_ISREG(st.st_mode))
            why = QStringLiteral("not a regular file");
        else if (opened)
            why = QStringLiteral("larger than %1 bytes").arg(kMaxFileListBytes);
        else
            why = fault == ELOOP ? QStringLiteral("a symbolic link, not a regular file") : QString::fromLocal8Bit(std::strerror(fault));
        printError(QStringLiteral("%1: cannot read the list of render's pictures: %2").arg(path, why));
        return false;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        printError(QStringLiteral("%1: cannot read the list of render's pictures: %2").arg(path, file.errorString()));
        return false;
    }
    const QByteArray text = file.read(kMaxFileListBytes + 1);
    if (text.size() > kMaxFileListBytes) {
        printError(QStringLiteral("%1: cannot read the list of render's pictures: larger than %2 bytes")
                       .arg(path)
                       .arg(kMaxFileListBytes));
        return false;
    }
    for (const QByteArray& raw : text.split('\n')) {
        const QString name = QString::fromUtf8(raw).trimmed();
        if (name.isEmpty() || name.startsWith(QLatin1Char('#')) || name.contains(QLatin1Char('/'))
            || name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        *names << name;
    }
    return true;
}

// A page picture in the folder that no earlier render listed, or "" when there is none.
QString foreignPicture(const QDir& dir, const QStringList& listed)
{
    const QSet<QString> ours(listed.begin(), listed.end());
    for (const QString& name : dir.entryList({QStringLiteral("*.png"), QStringLiteral("*.PNG")}, QDir::Files | QDir::Hidden)) {
        if (!ours.contains(name))
            return name;
    }
    return QString();
}

QByteArray printedPdf(ReturnDocument& doc, const QString& title, const QString& paper, QString* error)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("sktax"));
        writer.setResolution(300);
        // The printed return keeps its own margins.
        writer.setPageLayout(QPageLayout(QPageSize(paper == QLatin1String("a4") ? QPageSize::A4 : QPageSize::Letter),
                                         QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        if (!printReturn(doc, writer, error))
            return QByteArray();
    }
    return bytes;
}

} // namespace

int runRender(CommandLine& line)
{
    RenderOptions o;
    const int usage = parseRenderOptions(line, o);
    if (usage >= 0)
        return usage;
    const QString wrongOutputs = outputNamesFault({o.pdf}, {o.file});
    if (!wrongOutputs.isEmpty())
        return usageError(line.name, wrongOutputs);
    // Without --out only the PDF is written.
    const bool drawn = !o.out.isEmpty();
    const QFileInfo outInfo(o.out);
    if (drawn && outInfo.exists() && !outInfo.isDir()) {
        printError(QStringLiteral("%1: not a directory").arg(o.out));
        return kExitInput;
    }
    const QDir dir(o.out);
    QStringList earlier;
    if (drawn && !listedFiles(dir, &earlier))
        return kExitInput;
    if (drawn && outInfo.exists()) {
        const QString foreign = foreignPicture(dir, earlier);
        if (!foreign.isEmpty()) {
            printError(QStringLiteral("%1: holds page pictures sktax render did not write (%2); render into an "
                                      "empty folder or one render wrote")
                           .arg(o.out, foreign));
            return kExitInput;
        }
    }

    chooseOffscreenPlatformIfNeeded(true);
    quietOffscreenNotices();
    QApplication app(line.argc, line.argv);
    useFormFont();
    if (!useLanguage(o.language))
        return kExitInput;

    ReturnDocument doc;
    if (!openReturn(o.file, modulePath(o.module), doc))
        return kExitInput;
    doc.recalculate();
    if (!withinFileLimit(doc, o.file))
        return kExitInput;

    std::vector<OutputFile> files;
    std::vector<std::unique_ptr<BaseTaxPage>> pages; // destroyed before the document
    QStringList written;
    const std::vector<std::unique_ptr<ReturnDocument::TaxReturn>> noPages;
    for (const auto& r : drawn ? doc.returns() : noPages) {
        // A coupled return's spouse has files of its own.
        const QString prefix = r.get() == doc.spouse() ? QStringLiteral("spouse-") : QString();
        for (const ReturnDocument::TaxReturn::Form& f : r->forms) {
            for (BaseTaxPage* p : buildFormPages(*f.data, nullptr)) {
                pages.emplace_back(p);
                prepareForDrawing(*p);
                const QByteArray png = pngBytes(drawPage(*p, kImageScale));
                const QString name = prefix + pageStem(f.key, p->pageNumber()) + QStringLiteral(".png");
                if (png.isEmpty()) {
                    printError(QStringLiteral("%1: cannot draw the page").arg(dir.filePath(name)));
                    return kExitInput;
                }
                // A picture is the folder's own file: a link there is replaced, never followed.
                files.push_back({dir.filePath(name), png, OutputName::Own});
                written << name;
            }
        }
    }
    pages.clear();
    if (!o.pdf.isEmpty()) {
        QString why;
        const QByteArray pdf = printedPdf(doc, QFileInfo(o.file).fileName(), o.paper, &why);
        if (pdf.isEmpty()) {
            printError(QStringLiteral("%1: cannot print the return: %2").arg(o.pdf, why));
            return kExitInput;
        }
        files.push_back({o.pdf, pdf});
    }
    if (!drawn)
        return writeCommandOutputs(files, {o.file});
    QByteArray list = QByteArray(kFileListHeading) + '\n';
    for (const QString& name : written)
        list += name.toUtf8() + '\n';
    files.push_back({dir.filePath(QLatin1String(kFileList)), list, OutputName::Own});
    // The folders made for the pages go again when the pages cannot all be written.
    QStringList made;
    for (QString d = QDir::cleanPath(o.out); !d.isEmpty() && !QFileInfo::exists(d); d = QFileInfo(d).path())
        made.prepend(d);
    if (!QDir().mkpath(o.out)) {
        for (auto d = made.crbegin(); d != made.crend(); ++d)
            QDir().rmdir(*d);
        printError(QStringLiteral("%1: cannot create the directory").arg(o.out));
        return kExitInput;
    }
    const int status = writeCommandOutputs(files, {o.file});
    if (status != kExitDone) {
        for (auto d = made.crbegin(); d != made.crend(); ++d)
            QDir().rmdir(*d);
        return status;
    }
    // Pictures of the earlier render that this one did not draw again (a spouse's pages, say)
    // go, so that none can be taken for this return's; nothing else is touched.
    const QSet<QString> now(written.begin(), written.end());
    for (const QString& name : earlier) {
        if (!now.contains(name) && name.endsWith(QLatin1String(".png")))
            QFile::remove(dir.filePath(name));
    }
    return kExitDone;
}
