// sktax render: one PNG per page of every form, drawn legibly (not blank, nothing cut off or
// overlapping at the form font), and the printed return as a PDF, written whole or not at all.

#include "SktaxRun.h"

#include "BaseTaxPage.h"
#include "FormPageBuilder.h"
#include "PageDrawing.h"
#include "ReturnDocument.h"
#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <ostream>

namespace {

// The pages' own size.
constexpr int kPageWidth = 735;
// Twice this size is 1470 by 1260, the least a picture may measure. A page may be larger than 735
// by 630 where its lines need more room, so the tests treat both numbers as lower bounds.
constexpr int kPageHeight = 630;

// Counts page objects by searching the raw PDF text, without parsing it. The lookahead refuses a
// letter after "/Page", so "/Type /Page/Parent" counts and "/Type /Pages" does not. Only objects
// stored as plain text are found; page objects inside compressed object streams would be missed.
int pdfPageCount(const QByteArray& pdf)
{
    // Page objects, not the page tree ("/Type /Pages").
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    int n = 0;
    // Latin-1 maps every byte to one character, so binary streams in the PDF cannot upset the
    // decoding or hide a later match.
    auto it = page.globalMatch(QString::fromLatin1(pdf.constData(), pdf.size()));
    while (it.hasNext()) {
        it.next();
        ++n;
    }
    return n;
}

// Share of the image that is not white, and of it what is dark enough to be text or a rule.
struct Ink {
    // Both shares run from 0 to 1, and dark is part of notWhite, since a grey below 100 is also
    // below 250.
    double notWhite = 0;
    double dark = 0;
};

// Classifies each pixel by its grey value and divides the two counts by the image's area. The
// image must not be empty, as the area is the divisor; the caller asserts that it loaded first.
Ink inkOf(const QImage& image)
{
    // The cast of each scan line to QRgb below needs 32 bits a pixel, whatever depth the PNG was
    // loaded with.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    qint64 notWhite = 0, dark = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const int grey = qGray(line[x]);
            // The comparison adds 0 or 1. A grey of 249 counts as ink and 250 does not, so
            // near-white shades are taken for paper.
            notWhite += grey < 250;
            dark += grey < 100;
        }
    }
    const double all = double(rgb.width()) * rgb.height();
    return {notWhite / all, dark / all};
}

// Where a widget puts ink. A label that shares its cell with a line-number box draws only its
// text, so that much is what may not be drawn over; a box with a background fills its rect.
QRect paintedRect(const QWidget* w)
{
    auto* l = qobject_cast<const QLabel*>(w);
    // Anything but a label, and a label with a style sheet of its own, counts with its whole
    // geometry. Only plain labels are narrowed to their text.
    if (!l || !l->styleSheet().isEmpty())
        return w->geometry();
    const QSize text = l->fontMetrics().size(0, l->text());
    // contentsRect() is in the label's own coordinates, so it is moved by pos() to compare with
    // the geometry() of other widgets. A label at (100, 50) with contents of 200 by 20 and a
    // left-aligned, vertically centred text of 60 by 16 gives a rect at (100, 52) of 60 by 16.
    return QStyle::alignedRect(l->layoutDirection(), l->alignment(), text,
                               l->contentsRect().translated(l->pos()));
}

struct RenderCase {
    const char* example;
    // Pictures only: the test adds sktax-render.list itself and sorts the result, so a new row
    // names no list file.
    std::vector<const char*> files; // in DIR, sorted
};

// GoogleTest finds this overload through the namespace of RenderCase, so it has to stay beside the
// type. Failures then show the example's name instead of the object's bytes.
void PrintTo(const RenderCase& c, std::ostream* os)
{
    *os << c.example;
}

class Render : public ::testing::TestWithParam<RenderCase> {};

// Renders one example to a folder and a PDF in a single run, then checks the exact set of files,
// the size and ink of each picture, and the PDF's header and page count. Everything lives in a
// temporary folder that is removed with the test.
TEST_P(Render, drawsEveryPageOfEveryFormToPngAndPdf)
{
    const RenderCase& c = GetParam();
    QTemporaryDir work;
    const QString out = work.filePath(QStringLiteral("pages"));
    const QString pdf = work.filePath(QStringLiteral("return.pdf"));
    const SktaxRun run = runSktax({QStringLiteral("render"), examplePath(QLatin1String(c.example)),
                                   QStringLiteral("--out"), out, QStringLiteral("--pdf"), pdf});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // Success is silent: whatever render has to say about its files goes into the folder, not to
    // standard output.
    EXPECT_TRUE(run.out.isEmpty());

    QStringList want;
    for (const char* f : c.files)
        want << QLatin1String(f);
    // Sorted again because the list's name falls between the others: "sktax-render.list" comes
    // after "SK_S2-1.png" but before "spouse-SK428-1.png", capitals being ordered before small
    // letters.
    QStringList files = want + QStringList{QStringLiteral("sktax-render.list")};
    files.sort();
    EXPECT_EQ(QDir(out).entryList(QDir::Files, QDir::Name), files) << "the pictures and the list of them";
    for (const QString& name : want) {
        QImage image;
        ASSERT_TRUE(image.load(QDir(out).filePath(name), "PNG")) << name.toStdString();
        // Twice the page's pixels, and never less than the page's own size.
        EXPECT_GE(image.width(), 2 * kPageWidth) << name.toStdString();
        EXPECT_GE(image.height(), 2 * kPageHeight) << name.toStdString();
        const Ink ink = inkOf(image);
        // For a picture of 1470 by 1260, or 1,852,200 pixels, these limits ask for more than
        // 92,610 pixels that are not white, fewer than 1,111,320, and more than 9,261 dark ones.
        // The dark limit catches a page that has its pale backgrounds but no text.
        EXPECT_GT(ink.notWhite, 0.05) << name.toStdString() << " is nearly blank";
        EXPECT_LT(ink.notWhite, 0.6) << name.toStdString() << " is nearly all ink";
        EXPECT_GT(ink.dark, 0.005) << name.toStdString() << " has no text to read";
    }
    const QByteArray bytes = readFileBytes(pdf);
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    // The printed return is laid out for paper: at least a sheet for each form's page.
    EXPECT_GE(pdfPageCount(bytes), want.size());
    // Nothing is left beside the files.
    EXPECT_EQ(QDir(work.path()).entryList(QDir::Files), QStringList{QStringLiteral("return.pdf")});
}

INSTANTIATE_TEST_SUITE_P(
    Examples, Render,
    ::testing::Values(
        RenderCase{"single-first-home", {"SK428-1.png", "SK428-2.png", "SK428-3.png", "SK428-4.png"}},
        RenderCase{"graduate-rc360",
                   {"RC360-1.png", "SK428-1.png", "SK428-2.png", "SK428-3.png", "SK428-4.png", "SK_S11-1.png"}},
        RenderCase{"farmer-t1237",
                   {"SK428-1.png", "SK428-2.png", "SK428-3.png", "SK428-4.png", "T1237-1.png"}},
        RenderCase{"coupled-sch2",
                   {"SK428-1.png", "SK428-2.png", "SK428-3.png", "SK428-4.png", "SK_S2-1.png", "spouse-SK428-1.png",
                    "spouse-SK428-2.png", "spouse-SK428-3.png", "spouse-SK428-4.png"}}),
    [](const ::testing::TestParamInfo<RenderCase>& p) {
        // GoogleTest allows only letters, digits and underscores in a test name, so
        // "single-first-home" becomes "single_first_home".
        std::string name = p.param.example;
        for (char& ch : name) {
            if (ch == '-')
                ch = '_';
        }
        return name;
    });

// A return with an unknown key is refused with status 1 and a message giving the key's path from
// the root of the JSON. Both outputs are asked for, so the test shows that neither is begun before
// the input is accepted.
TEST(RenderFaults, refusedReturnWritesNothing)
{
    QTemporaryDir work;
    const QString bad = work.filePath(QStringLiteral("bad.json"));
    writeFileBytes(bad, R"({"federal": {"netIncom": 1}})");
    const QString out = work.filePath(QStringLiteral("pages"));
    const SktaxRun run = runSktax({QStringLiteral("render"), bad, QStringLiteral("--out"), out, QStringLiteral("--pdf"),
                                   work.filePath(QStringLiteral("return.pdf"))});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains("bad.json: $.federal.netIncom: ")) << run.err.toStdString();
    // Not even an empty folder may be left, so the folder must not be created before the return
    // has been read.
    EXPECT_FALSE(QFileInfo::exists(out));
    EXPECT_EQ(QDir(work.path()).entryList(QDir::Files), QStringList{QStringLiteral("bad.json")});
}

// The PDF's folder does not exist, so writing it fails although the picture folder could be
// written. The two outputs succeed or fail together: a failed PDF must leave no pictures behind.
TEST(RenderFaults, pdfThatCannotBeWrittenLeavesNoPageFiles)
{
    QTemporaryDir work;
    const QString out = work.filePath(QStringLiteral("pages"));
    const SktaxRun run = runSktax({QStringLiteral("render"), examplePath(QStringLiteral("single-first-home")),
                                   QStringLiteral("--out"), out, QStringLiteral("--pdf"),
                                   work.filePath(QStringLiteral("missing/return.pdf"))});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains("missing/return.pdf: cannot write")) << run.err.toStdString();
    // Hidden files are listed too, so a temporary file with a leading dot would also fail the
    // test. A folder that was never made gives an empty list and passes as well.
    EXPECT_TRUE(QDir(out).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// When --out names an existing file, the run must stop with status 1 and leave that file's bytes
// untouched, rather than put a folder in its place.
TEST(RenderFaults, outputThatIsAFileIsRefused)
{
    QTemporaryDir work;
    const QString out = work.filePath(QStringLiteral("pages"));
    writeFileBytes(out, "not a directory");
    const SktaxRun run = runSktax({QStringLiteral("render"), examplePath(QStringLiteral("single-first-home")),
                                   QStringLiteral("--out"), out});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains("pages: not a directory")) << run.err.toStdString();
    EXPECT_EQ(readFileBytes(out), QByteArray("not a directory"));
}

// The folder's list as an earlier render or someone else left it.
enum class ListKind { LinkOutside, LinkToDevZero, Fifo, Folder, TooLarge };

struct RenderListCase {
    const char* name;
    ListKind kind;
    const char* why; // after "pages/sktax-render.list: cannot read the list of render's pictures: "
};

void PrintTo(const RenderListCase& c, std::ostream* os)
{
    *os << c.name;
}

class RenderList : public ::testing::TestWithParam<RenderListCase> {};

// A list that is not a regular file of the folder is neither read nor replaced: render stops
// before drawing, and what the list leads to stays as it was.
TEST_P(RenderList, thatIsNotARegularFileOfTheFolderIsRefused)
{
    const RenderListCase& c = GetParam();
    QTemporaryDir work;
    // The folder has to exist beforehand, as the test plants its odd list there before render runs
    // for the first time.
    ASSERT_TRUE(QDir(work.path()).mkdir(QStringLiteral("pages")));
    // The POSIX calls below take the file name as bytes in the file system's encoding, which
    // encodeName gives.
    const QByteArray list = QFile::encodeName(work.filePath(QStringLiteral("pages/sktax-render.list")));
    // The text looks like a usable list, with one picture and one path leading out of the folder,
    // so following the link would yield entries to act on.
    const QByteArray outside = "SK428-1.png\n../outside.txt\n";
    writeFileBytes(work.filePath(QStringLiteral("outside.txt")), outside);
    switch (c.kind) {
    case ListKind::LinkOutside:
        // A relative link target is resolved from the folder that holds the link, so from pages/
        // this reaches the outside.txt written above.
        ASSERT_EQ(symlink("../outside.txt", list.constData()), 0);
        break;
    case ListKind::LinkToDevZero:
        // Reading /dev/zero never comes to an end, so a reader that waits for the end of the file
        // would not return.
        ASSERT_EQ(symlink("/dev/zero", list.constData()), 0);
        break;
    case ListKind::Fifo:
        // Opening a FIFO for reading normally blocks until someone opens it for writing, and here
        // nobody does.
        ASSERT_EQ(mkfifo(list.constData(), 0600), 0);
        break;
    case ListKind::Folder:
        ASSERT_EQ(mkdir(list.constData(), 0700), 0);
        break;
    case ListKind::TooLarge:
        // 1 << 20 is 1048576, the limit named in the expected message; one byte more is the
        // smallest size that goes over it.
        writeFileBytes(QFile::decodeName(list), QByteArray((1 << 20) + 1, '\n'));
        break;
    }
    struct stat before;
    // lstat describes the link itself where stat would describe its target, so the comparison
    // after the run is about the list entry and not what it leads to.
    ASSERT_EQ(lstat(list.constData(), &before), 0);

    SktaxOptions options;
    options.workDir = work.path();
    // The wall-clock limit is there for the FIFO and /dev/zero rows, where a render that opened or
    // read the list would otherwise hang the whole test program.
    options.limits.wallSeconds = 60;
    const SktaxRun run = runSktaxBounded({QStringLiteral("render"), examplePath(QStringLiteral("single-first-home")),
                                          QStringLiteral("--out"), QStringLiteral("pages")},
                                         options);
    EXPECT_EQ(run.status, 1);
    // The whole of standard error is compared, so exactly one line is allowed. The path in it is
    // the relative one given to --out, which is why the run gets the temporary folder as workDir.
    EXPECT_EQ(run.err.toStdString(),
              std::string("sktax: pages/sktax-render.list: cannot read the list of render's pictures: ") + c.why + "\n");
    struct stat after;
    ASSERT_EQ(lstat(list.constData(), &after), 0);
    // Writing a new file and renaming it over the list would give another inode, even if the
    // content were the same.
    EXPECT_EQ(after.st_ino, before.st_ino) << "the list is not replaced";
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(readFileBytes(work.filePath(QStringLiteral("outside.txt"))), outside);
    // QDir::System makes Qt list FIFOs and dangling links, which it leaves out by default. With
    // the list as the sole entry, no picture and no temporary file was left.
    EXPECT_EQ(QDir(work.filePath(QStringLiteral("pages"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("sktax-render.list")});
}

INSTANTIATE_TEST_SUITE_P(
    Faults, RenderList,
    ::testing::Values(RenderListCase{"linkOutsideTheFolder", ListKind::LinkOutside, "a symbolic link, not a regular file"},
                      RenderListCase{"linkToDevZero", ListKind::LinkToDevZero, "a symbolic link, not a regular file"},
                      RenderListCase{"fifo", ListKind::Fifo, "not a regular file"},
                      RenderListCase{"folder", ListKind::Folder, "not a regular file"},
                      RenderListCase{"largerThanAnyReturnsPages", ListKind::TooLarge, "larger than 1048576 bytes"}),
    RowName<RenderListCase>());

// Pictures of the folder that are links or FIFOs are replaced by the new pictures, or removed
// when this render draws them no more, as any stale picture: what a link leads to is never
// written or removed.
TEST(RenderFolder, picturesThatAreLinksOrFifosAreReplacedNeverFollowed)
{
    QTemporaryDir work;
    const QString pages = work.filePath(QStringLiteral("pages"));
    const QStringList args{QStringLiteral("render"), examplePath(QStringLiteral("single-first-home")),
                           QStringLiteral("--out"), pages};
    const SktaxRun first = runSktax(args);
    ASSERT_EQ(first.status, 0) << first.err.toStdString();
    // Taken before the folder is tampered with, this listing is also what the second render must
    // restore.
    const QStringList drawn = QDir(pages).entryList(QDir::Files, QDir::Name);
    ASSERT_TRUE(drawn.contains(QStringLiteral("SK428-1.png")) && drawn.contains(QStringLiteral("SK428-2.png")));
    // An earlier render of a coupled return left a spouse's picture, now a link.
    QFile list(QDir(pages).filePath(QStringLiteral("sktax-render.list")));
    // Appending keeps the first render's entries. The added name marks the spouse's picture as one
    // of render's own, which is what makes it stale and due for removal in the next run.
    ASSERT_TRUE(list.open(QIODevice::Append));
    list.write("spouse-SK428-1.png\n");
    list.close();
    const QByteArray kept = "keep me\n";
    writeFileBytes(work.filePath(QStringLiteral("outside.png")), kept);
    writeFileBytes(work.filePath(QStringLiteral("outside-spouse.png")), kept);
    // The returned QByteArray is a temporary, so its constData() is valid only within the
    // statement that calls it, as in each use below.
    auto at = [&](const char* name) { return QFile::encodeName(QDir(pages).filePath(QLatin1String(name))); };
    // The real picture must go first, because symlink and mkfifo fail when the name already
    // exists.
    ASSERT_EQ(unlink(at("SK428-1.png").constData()), 0);
    ASSERT_EQ(symlink("../outside.png", at("SK428-1.png").constData()), 0);
    ASSERT_EQ(unlink(at("SK428-2.png").constData()), 0);
    ASSERT_EQ(mkfifo(at("SK428-2.png").constData(), 0600), 0);
    ASSERT_EQ(symlink("../outside-spouse.png", at("spouse-SK428-1.png").constData()), 0);

    SktaxOptions options;
    options.limits.wallSeconds = 60;
    const SktaxRun again = runSktaxBounded(args, options);
    ASSERT_EQ(again.status, 0) << again.err.toStdString();
    EXPECT_EQ(readFileBytes(work.filePath(QStringLiteral("outside.png"))), kept);
    EXPECT_EQ(readFileBytes(work.filePath(QStringLiteral("outside-spouse.png"))), kept);
    // Equality with the first listing shows two things at once: the stale spouse link is gone, and
    // no temporary file remains.
    EXPECT_EQ(QDir(pages).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
              drawn);
    for (const char* name : {"SK428-1.png", "SK428-2.png"}) {
        struct stat st;
        // With lstat a link left in place fails S_ISREG even when its target is a regular file.
        ASSERT_EQ(lstat(at(name).constData(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode)) << name;
        QImage image;
        EXPECT_TRUE(image.load(QFile::decodeName(at(name)), "PNG")) << name;
    }
}

struct RenderUsageCase {
    const char* name;
    // The arguments after "render", which the test puts in front.
    std::vector<const char*> args;
    const char* message;
};

void PrintTo(const RenderUsageCase& c, std::ostream* os)
{
    *os << c.name;
}

class RenderUsage : public ::testing::TestWithParam<RenderUsageCase> {};

// Checks that wrong usage ends with status 2, unlike the status 1 of a return or folder that
// fails. The test creates none of the files named in its rows, so the refusal has to come from the
// arguments alone.
TEST_P(RenderUsage, isRefusedWithStatus2)
{
    const RenderUsageCase& c = GetParam();
    QStringList args{QStringLiteral("render")};
    for (const char* a : c.args)
        args << QLatin1String(a);
    const SktaxRun run = runSktax(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains(QByteArray("sktax: render: ") + c.message)) << run.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Faults, RenderUsage,
    ::testing::Values(RenderUsageCase{"noReturn", {"--out", "x"}, "no return file given"},
                      RenderUsageCase{"neitherOutNorPdf", {"r.json"}, "nothing to write (--out DIR, --pdf FILE or both)"},
                      RenderUsageCase{"outWithoutDirectory", {"r.json", "--out"}, "--out needs a directory"},
                      RenderUsageCase{"pdfWithoutFile", {"r.json", "--out", "x", "--pdf"}, "--pdf needs a file name"},
                      RenderUsageCase{"outTwice", {"r.json", "--out", "x", "--out", "y"}, "--out given twice"},
                      RenderUsageCase{"twoReturns", {"r.json", "s.json", "--out", "x"}, "more than one return file given"},
                      RenderUsageCase{"unknownOption", {"r.json", "--png"}, "unknown option '--png'"}),
    RowName<RenderUsageCase>());

// At the form font every page is drawn at its own size or, where its lines need more room, at
// the size they need; nothing is then cut off or drawn over anything else.
TEST(RenderLayout, atTheFormFontNothingIsCutOffOrOverlapping)
{
    // The application font is shared by the whole process, so it is kept here and put back at the
    // end for the tests that follow.
    const QFont before = QApplication::font();
    useFormFont();
    ReturnDocument doc;
    ReturnInput input;
    InputError error;
    // Four forms are asked for, each with no data. SK428 need not be named, as the document has it
    // in any case.
    ASSERT_TRUE(readReturnFile(R"({"forms": {"SK_S2": {}, "SK_S11": {}, "RC360": {}, "T1237": {}}})", &input, &error));
    QString why;
    ASSERT_TRUE(doc.loadModule(QStringLiteral(SK_MODULE), &why)) << why.toStdString();
    ASSERT_TRUE(doc.build(input, &error));
    doc.recalculate();

    int pagesSeen = 0;
    for (const auto& f : doc.taxpayer().forms) {
        std::list<BaseTaxPage*> list = buildFormPages(*f.data, nullptr);
        // The pages are built without a parent, so no widget deletes them; the unique_ptrs take
        // over each pointer from the list.
        std::vector<std::unique_ptr<BaseTaxPage>> pages(list.begin(), list.end());
        for (const auto& p : pages) {
            ++pagesSeen;
            // Sizes and positions are read only after this call has made the page ready; every
            // check below depends on it.
            prepareForDrawing(*p);
            const std::string page = pageStem(f.key, p->pageNumber()).toStdString();
            // expandedTo takes the larger value for each side separately: a hint of 700 by 680
            // gives a page of 735 by 680.
            EXPECT_EQ(p->size(), QSize(kPageWidth, kPageHeight).expandedTo(p->minimumSizeHint())) << page;
            std::vector<QWidget*> placed;
            for (QGridLayout* g : p->findChildren<QGridLayout*>()) {
                for (int i = 0; i < g->count(); ++i) {
                    // A grid's items can also be spacers or nested layouts, for which widget() is
                    // null. Nested grids are not lost, since findChildren finds them on its own.
                    if (QWidget* w = g->itemAt(i)->widget())
                        placed.push_back(w);
                }
            }
            ASSERT_FALSE(placed.empty()) << page;
            for (QWidget* w : placed) {
                const std::string name = page + " " + w->objectName().toStdString();
                EXPECT_TRUE(p->rect().contains(w->geometry())) << name << " is outside the page";
                if (auto* l = qobject_cast<QLabel*>(w)) {
                    // A wrapped label may spread its text over several lines, so the width of the
                    // text on one line says nothing about it.
                    if (!l->wordWrap()) {
                        EXPECT_GE(l->contentsRect().width(), l->fontMetrics().horizontalAdvance(l->text()))
                            << name << " cuts its text";
                    }
                }
                if (auto* b = qobject_cast<QAbstractButton*>(w)) {
                    EXPECT_GE(b->width(), b->minimumSizeHint().width()) << name << " is cut off";
                }
                if (auto* e = qobject_cast<QLineEdit*>(w)) {
                    // The sample is the width an amount needs, so an empty field is tested as
                    // strictly as a filled one.
                    EXPECT_GE(e->width(), e->fontMetrics().horizontalAdvance(QStringLiteral("999,999.99")))
                        << name << " is too narrow for an amount";
                }
            }
            for (size_t i = 0; i < placed.size(); ++i) {
                // Starting at i + 1 compares each pair once and never a widget with itself. Rects
                // that merely adjoin do not intersect: one covering x 0 to 9 and one starting at x
                // 10 pass.
                for (size_t j = i + 1; j < placed.size(); ++j) {
                    EXPECT_FALSE(paintedRect(placed[i]).intersects(paintedRect(placed[j])))
                        << page << " " << placed[i]->objectName().toStdString() << " overlaps "
                        << placed[j]->objectName().toStdString();
                }
            }
        }
    }
    // Four pages of SK428 and one each of SK_S2, SK_S11, RC360 and T1237. The count guards against
    // the loops passing because they had nothing to check.
    EXPECT_EQ(pagesSeen, 8);
    QApplication::setFont(before);
}

// The body text of the pages takes the form font; titles keep the size their page gives them.
TEST(RenderLayout, formFontIsTheBodyTextOfThePages)
{
    const QFont before = QApplication::font();
    // The font has to be set before the pages are built, since the checks read the widgets' fonts
    // straight after building.
    useFormFont();
    ReturnDocument doc;
    ReturnInput input;
    InputError error;
    ASSERT_TRUE(readReturnFile("{}", &input, &error));
    QString why;
    ASSERT_TRUE(doc.loadModule(QStringLiteral(SK_MODULE), &why)) << why.toStdString();
    ASSERT_TRUE(doc.build(input, &error));
    std::list<BaseTaxPage*> list = buildFormPages(*doc.taxpayer().form(QStringLiteral("SK428")), nullptr);
    // Only the first page is examined. The others have no parent to delete them, so the loop below
    // does it, starting after the page that page1 now owns.
    std::unique_ptr<BaseTaxPage> page1(list.front());
    for (auto it = std::next(list.begin()); it != list.end(); ++it)
        delete *it;
    EXPECT_EQ(page1->findChild<QLabel*>(QStringLiteral("underlineLabel"))->font().pointSize(), kFormFontPointSize);
    EXPECT_EQ(page1->findChild<QLabel*>(QStringLiteral("underlineLabel"))->font().family(),
              QLatin1String(kFormFontFamily));
    EXPECT_EQ(page1->findChild<QLineEdit*>(QStringLiteral("fld_58357"))->font().pointSize(), kFormFontPointSize);
    // The title's own 12 points must survive the change of application font, while the label and
    // the amount field above follow it.
    EXPECT_EQ(page1->findChild<QLabel*>(QStringLiteral("label"))->font().pointSize(), 12) << "the Part A title";
    QApplication::setFont(before);
}

} // namespace
