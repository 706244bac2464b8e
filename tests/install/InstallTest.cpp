// `cmake --install` into a temporary prefix: what it lays out, the run paths of the installed
// binaries, and the installed sktax run on the installed examples with nothing but its prefix to
// find the module, the host libraries and the translation in.

#include "InstalledTree.h"
#include "tests/support/RowName.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace {

std::string str(const QString& s) { return s.toStdString(); }
std::string str(const QByteArray& s) { return s.toStdString(); }

// dir owns the temporary directory, which is deleted with it. It stays null when installInto() is
// given a directory that its caller owns. The prefix lies inside that directory and must not be
// used after it is gone.
struct Install {
    std::unique_ptr<QTemporaryDir> dir;
    QString prefix;
    ProcessRun run;
};

// A failed install is not reported here. It is left in run, and the caller has to check the status
// before it uses the prefix.
Install installInto(const QString& prefix)
{
    Install result;
    result.prefix = prefix;
    result.run = runTool(QStringLiteral(SK_CMAKE),
                         {QStringLiteral("--install"), QStringLiteral(SK_BINARY_DIR), QStringLiteral("--prefix"), prefix});
    return result;
}

// The build installed once for the whole test program.
const Install& installed()
{
    // The install runs at the first call and its result is shared from then on, a failed one
    // included. Tests must therefore not change this tree. The directory is removed when the
    // static is destroyed at program exit.
    static const Install once = [] {
        auto dir = std::make_unique<QTemporaryDir>();
        Install result = installInto(dir->filePath(QStringLiteral("prefix")));
        result.dir = std::move(dir);
        return result;
    }();
    return once;
}

QString inPrefix(const QString& relative) { return installed().prefix + QLatin1Char('/') + relative; }

// This is a macro because a fatal assertion returns from the function it stands in: inside a
// helper it would leave the helper and let the test go on. It has to come before a test uses
// inPrefix() results.
#define ASSERT_INSTALLED()                                                                          \
    ASSERT_EQ(installed().run.status, 0) << "cmake --install failed:\n"                             \
                                         << str(installed().run.out) << str(installed().run.err)

// The libraries of ours that the dynamic loader initialised in a run, by file name, from the
// loader's own trace of the run.
QMap<QString, QString> loadedOwnLibraries(const QByteArray& loaderTrace)
{
    // The map sorts by file name, so its keys can be compared directly with a sorted list.
    QMap<QString, QString> loaded;
    static const QRegularExpression init(QStringLiteral("calling init: (\\S+)"));
    auto it = init.globalMatch(QString::fromLocal8Bit(loaderTrace));
    while (it.hasNext()) {
        const QString path = it.next().captured(1);
        const QString name = QFileInfo(path).fileName();
        // The trace also names system and Qt libraries; the prefix "libsk" picks out ours.
        if (name.startsWith(QLatin1String("libsk")))
            loaded.insert(name, path);
    }
    return loaded;
}

// The names are in alphabetical order because they are compared with the keys of a QMap. A new
// library has to be put in its sorted place.
const QStringList kOwnLibraries = {QStringLiteral("libskhostfed.so"), QStringLiteral("libskhostform.so"),
                                   QStringLiteral("libskprov.so")};

// Runs the sktax of `prefix` on one of its examples under the loader's trace and checks that each
// of our libraries came from `prefix`/lib and none from the build tree.
void expectOwnLibrariesLoadedFrom(const QString& prefix)
{
    QTemporaryDir work;
    const QString example = prefix + QStringLiteral("/share/sktax/examples/") + exampleNames().front() +
                            QStringLiteral(".json");
    // With LD_DEBUG=files the loader writes its trace to standard error, so here, unlike in the
    // example test, run.err is expected to hold text.
    const ProcessRun run = runClean(prefix + QStringLiteral("/bin/sktax"), {QStringLiteral("calc"), example},
                                    work.path(), {QStringLiteral("LD_DEBUG=files")});
    // This leaves the helper and not the calling test, so a caller should have nothing after it
    // that relies on success.
    ASSERT_EQ(run.status, 0) << str(run.err);
    const QMap<QString, QString> loaded = loadedOwnLibraries(run.err);
    EXPECT_EQ(loaded.keys(), kOwnLibraries) << "the module and both host libraries are loaded";
    for (auto it = loaded.cbegin(); it != loaded.cend(); ++it) {
        // The loader builds paths from the run path, such as bin/../lib/libskprov.so, so both
        // sides go through canonical() before they are compared.
        EXPECT_EQ(str(canonical(it.value())), str(canonical(prefix + QStringLiteral("/lib/") + it.key())));
        EXPECT_FALSE(isInside(it.value(), QStringLiteral(SK_BINARY_DIR))) << str(it.value());
    }
}

} // namespace

TEST(InstalledLayout, holdsTheProgramLibrariesTranslationExamplesAndReadmeOnly)
{
    ASSERT_INSTALLED();
    ASSERT_FALSE(exampleNames().isEmpty());
    // No test program, benchmark or static helper library among them.
    EXPECT_EQ(str(filesUnder(installed().prefix).join(QLatin1Char('\n'))),
              str(expectedInstalledFiles().join(QLatin1Char('\n'))));
    EXPECT_TRUE(QFileInfo(inPrefix(QStringLiteral("bin/sktax"))).isExecutable());
}

TEST(InstalledLayout, dataFilesAreTheSourceAndBuildFilesUnchanged)
{
    ASSERT_INSTALLED();
    for (const char* built : {"share/sktax/translations/sktax_fr.qm", "share/sktax/translations/skhost_fr.qm",
                              "lib/skprov_fr.qm", "lib/skprov_lines.json"})
        EXPECT_EQ(readFileBytes(inPrefix(QLatin1String(built))), readFileBytes(QStringLiteral(SK_BINARY_DIR "/") + QLatin1String(built)))
            << built;
    EXPECT_EQ(readFileBytes(inPrefix(QStringLiteral("share/doc/sktax/README.md"))),
              readFileBytes(QStringLiteral(SK_SOURCE_DIR "/README.md")));
    // The loop goes over what was installed, so it checks contents. That no example is left out is
    // the layout test's part.
    for (const QString& file : QDir(inPrefix(QStringLiteral("share/sktax/examples"))).entryList(QDir::Files)) {
        SCOPED_TRACE(str(file));
        EXPECT_EQ(readFileBytes(inPrefix(QStringLiteral("share/sktax/examples/") + file)),
                  readFileBytes(QStringLiteral(SK_SOURCE_DIR "/examples/") + file));
    }
}

// One installed binary: the libraries of ours it needs, and where it must find them.
struct BinaryRow {
    const char* name;
    const char* file;
    // Bare file names, looked up in the output of ldd and expected in the prefix's lib directory.
    // An empty list leaves just the check that nothing is "not found".
    QStringList needs;
};

// gtest finds this overload by the type's namespace and prints the row's name in failure messages
// instead of its raw bytes.
void PrintTo(const BinaryRow& row, std::ostream* os) { *os << row.name; }

class InstalledBinary : public ::testing::TestWithParam<BinaryRow> {
protected:
    QString file() const { return inPrefix(QLatin1String(GetParam().file)); }
};

TEST_P(InstalledBinary, runPathIsOriginLibAndNothingFromTheBuildTree)
{
    ASSERT_INSTALLED();
    const ProcessRun run = runTool(QStringLiteral(SK_READELF), {QStringLiteral("-d"), file()});
    ASSERT_EQ(run.status, 0) << str(run.err);
    const QString dynamic = QString::fromLocal8Bit(run.out);
    // Captures what stands between the brackets of the RUNPATH entry in the output of readelf -d.
    static const QRegularExpression runpath(QStringLiteral("\\(RUNPATH\\)\\s+Library runpath: \\[([^\\]]*)\\]"));
    const auto match = runpath.match(dynamic);
    ASSERT_TRUE(match.hasMatch()) << str(dynamic);
    // The loader replaces $ORIGIN with the directory of the binary. From bin this leads to
    // bin/../lib and from lib to lib/../lib, which are the same directory, so one value serves the
    // program and the libraries.
    EXPECT_EQ(str(match.captured(1)), "$ORIGIN/../lib");
    EXPECT_FALSE(dynamic.contains(QLatin1String("(RPATH)"))) << "a run path that LD_LIBRARY_PATH cannot override";
    EXPECT_FALSE(dynamic.contains(QLatin1String(SK_BINARY_DIR))) << str(dynamic);
}

TEST_P(InstalledBinary, loaderResolvesOurLibrariesInsideThePrefix)
{
    ASSERT_INSTALLED();
    QTemporaryDir work;
    const ProcessRun run = runClean(QStringLiteral(SK_LDD), {file()}, work.path());
    ASSERT_EQ(run.status, 0) << str(run.err);
    const QString ldd = QString::fromLocal8Bit(run.out);
    EXPECT_FALSE(ldd.contains(QLatin1String("not found"))) << str(ldd);
    for (const QString& lib : GetParam().needs) {
        SCOPED_TRACE(str(lib));
        // An ldd line reads "libskprov.so => /path (address)". The name is escaped so that its dot
        // matches a dot alone, and the multiline option lets ^ match at the start of each line.
        const QRegularExpression line(QStringLiteral("^\\s*%1 => (\\S+)").arg(QRegularExpression::escape(lib)),
                                      QRegularExpression::MultilineOption);
        const auto match = line.match(ldd);
        ASSERT_TRUE(match.hasMatch()) << str(ldd);
        EXPECT_EQ(str(canonical(match.captured(1))), str(canonical(inPrefix(QStringLiteral("lib/") + lib))));
    }
}

// The row for sktax does not name libskprov.so, which the program loads at run time as a module;
// expectOwnLibrariesLoadedFrom() covers that. The module's own dependencies have a row here.
INSTANTIATE_TEST_SUITE_P(
    Binaries, InstalledBinary,
    ::testing::Values(BinaryRow{"sktax", "bin/sktax", {"libskhostform.so", "libskhostfed.so"}},
                      BinaryRow{"module", "lib/libskprov.so", {"libskhostform.so", "libskhostfed.so"}},
                      BinaryRow{"federalLibrary", "lib/libskhostfed.so", {"libskhostform.so"}},
                      BinaryRow{"formLibrary", "lib/libskhostform.so", {}}),
    RowName<BinaryRow>());

// The example's name, as the row is named.
struct ExampleRow {
    QString name;
};

void PrintTo(const ExampleRow& row, std::ostream* os) { *os << str(row.name); }

// gtest asks for the rows while it registers the tests, before one has run. The names therefore
// come from exampleNames() and not from the installed tree, which would start the install too
// early.
QList<ExampleRow> exampleRows()
{
    QList<ExampleRow> rows;
    for (const QString& name : exampleNames())
        rows.append(ExampleRow{name});
    return rows;
}

class InstalledExample : public ::testing::TestWithParam<ExampleRow> {
protected:
    // Builds the path of one of the example's files: ".json" is the input, ".expected.json" the
    // expected output and ".efile" the expected e-file.
    QString example(const char* suffix) const
    {
        return inPrefix(QStringLiteral("share/sktax/examples/") + GetParam().name + QLatin1String(suffix));
    }
};

TEST_P(InstalledExample, installedSktaxGivesTheGoldenResultFromAnotherDirectory)
{
    ASSERT_INSTALLED();
    // The program runs in an empty directory of its own, so it cannot find its files by way of the
    // current directory.
    QTemporaryDir work;
    const ProcessRun run = runClean(inPrefix(QStringLiteral("bin/sktax")),
                                    {QStringLiteral("calc"), example(".json"), QStringLiteral("--json"),
                                     QStringLiteral("--efile"), QStringLiteral("return.efile")},
                                    work.path());
    ASSERT_EQ(run.status, 0) << str(run.err);
    EXPECT_TRUE(run.err.isEmpty()) << str(run.err);
    const QByteArray golden = readFileBytes(example(".expected.json"));
    // Without this check an unreadable expected file would pass as equal to an empty output.
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_EQ(str(run.out), str(golden));
    // A relative output path is the working directory's.
    EXPECT_EQ(str(readFileBytes(work.filePath(QStringLiteral("return.efile")))), str(readFileBytes(example(".efile"))));
}

INSTANTIATE_TEST_SUITE_P(Examples, InstalledExample, ::testing::ValuesIn(exampleRows()),
                         [](const ::testing::TestParamInfo<ExampleRow>& row) {
                             // A gtest name may hold letters, digits and underscores, so the
                             // dashes of an example's name are replaced: "a-b" becomes "a_b". Two
                             // examples that differ in just that character would clash.
                             std::string s = str(row.param.name);
                             for (char& c : s)
                                 if (c == '-')
                                     c = '_';
                             return s;
                         });

TEST(InstalledSktax, loadsTheModuleAndHostLibrariesFromItsPrefix)
{
    ASSERT_INSTALLED();
    expectOwnLibrariesLoadedFrom(installed().prefix);
}

// This test makes an install of its own, since moving the shared one would break the other tests.
// After the rename the first path no longer exists, so a library or data path fixed at install
// time would fail. Both names are in one temporary directory, which keeps the rename on one file
// system.
TEST(InstalledSktax, keepsWorkingWhenThePrefixIsMoved)
{
    QTemporaryDir dir;
    const Install first = installInto(dir.filePath(QStringLiteral("first")));
    ASSERT_EQ(first.run.status, 0) << str(first.run.err);
    const QString moved = dir.filePath(QStringLiteral("moved"));
    ASSERT_TRUE(QDir().rename(first.prefix, moved));
    expectOwnLibrariesLoadedFrom(moved);
}

TEST(InstalledTranslation, loadsAndHoldsTheFrenchPages)
{
    ASSERT_INSTALLED();
    QTranslator translator;
    // The module's pages in the module's own catalogue, beside it.
    ASSERT_TRUE(translator.load(inPrefix(QStringLiteral("lib/skprov_fr.qm"))));
    EXPECT_FALSE(translator.isEmpty());
    // The context and the English source text together are the key and must match the catalogue
    // exactly; for an unknown key translate() returns an empty string.
    EXPECT_EQ(str(translator.translate("TaxForm_SK_Tax_tab1", "Part A - Saskatchewan tax on taxable income")),
              "Partie A – Impôt de la Saskatchewan sur le revenu imposable");
}

// The pages' widget tree in each language, from the installed sktax.
struct LanguageRow {
    const char* name;
    const char* lang;
    // The two texts are the same heading in the two languages. One has to appear and the other
    // must not, so a page that falls back to the other language or mixes them fails.
    const char* shown;
    const char* notShown;
};

void PrintTo(const LanguageRow& row, std::ostream* os) { *os << row.name; }

class InstalledLanguage : public ::testing::TestWithParam<LanguageRow> {};

TEST_P(InstalledLanguage, installedSktaxShowsThePagesInTheLanguageAsked)
{
    ASSERT_INSTALLED();
    QTemporaryDir work;
    const ProcessRun run = runClean(inPrefix(QStringLiteral("bin/sktax")),
                                    {QStringLiteral("ui-dump"), QStringLiteral("SK428"), QStringLiteral("--lang"),
                                     QLatin1String(GetParam().lang)},
                                    work.path());
    ASSERT_EQ(run.status, 0) << str(run.err);
    // The output and the expected texts are both decoded as UTF-8, because the French heading
    // holds accented letters and an en dash.
    const QString dump = QString::fromUtf8(run.out);
    EXPECT_TRUE(dump.contains(QString::fromUtf8(GetParam().shown))) << GetParam().shown;
    EXPECT_FALSE(dump.contains(QString::fromUtf8(GetParam().notShown))) << GetParam().notShown;
}

// The rows mirror each other: what French must show, English must not, and the other way round. If
// the heading changes, both rows and the catalogue test above need the new text.
INSTANTIATE_TEST_SUITE_P(
    Languages, InstalledLanguage,
    ::testing::Values(LanguageRow{"french", "fr", "Partie A – Impôt de la Saskatchewan sur le revenu imposable",
                                  "Part A - Saskatchewan tax on taxable income"},
                      LanguageRow{"english", "en", "Part A - Saskatchewan tax on taxable income",
                                  "Partie A – Impôt de la Saskatchewan sur le revenu imposable"}),
    RowName<LanguageRow>());
