// Every ELF file of the build tree and of an install: each entry of its RPATH and RUNPATH is an
// absolute directory or one below $ORIGIN. An empty entry, or one like "lib" or ".", is searched
// from the current directory, so a library dropped there would be loaded.

#include "InstalledTree.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string str(const QString& s) { return s.toStdString(); }

// The entries of a run path that the loader would look up from the current directory.
QStringList unsafeEntries(const QString& runPath)
{
    QStringList unsafe;
    for (const QString& entry : runPath.split(QLatin1Char(':'))) {
        const bool fromOrigin = entry == QLatin1String("$ORIGIN") || entry == QLatin1String("${ORIGIN}") ||
                                entry.startsWith(QLatin1String("$ORIGIN/")) ||
                                entry.startsWith(QLatin1String("${ORIGIN}/"));
        if (!entry.startsWith(QLatin1Char('/')) && !fromOrigin)
            unsafe << (entry.isEmpty() ? QStringLiteral("(empty)") : entry);
    }
    return unsafe;
}

struct EntryRow {
    const char* name;
    const char* runPath;
    const char* unsafe; // the unsafe entries joined with ",", "" when none
};

class RunPathEntries : public ::testing::TestWithParam<EntryRow> {};

TEST_P(RunPathEntries, unsafeEntriesAreFound)
{
    EXPECT_EQ(str(unsafeEntries(QLatin1String(GetParam().runPath)).join(QLatin1Char(','))), GetParam().unsafe);
}

const EntryRow kEntryRows[] = {
    {"originLib", "$ORIGIN/../lib", ""},
    {"bracedOrigin", "${ORIGIN}/lib", ""},
    {"originAlone", "$ORIGIN", ""},
    {"absolute", "/usr/lib/x", ""},
    {"trailingEmpty", "/opt/x/lib:", "(empty)"},
    {"leadingEmpty", ":$ORIGIN/../lib", "(empty)"},
    {"emptyBetween", "/a::/b", "(empty)"},
    {"dot", ".", "."},
    {"relative", "lib:$ORIGIN", "lib"},
    {"originPrefixOnly", "$ORIGINAL/lib", "$ORIGINAL/lib"},
};
INSTANTIATE_TEST_SUITE_P(Table, RunPathEntries, ::testing::ValuesIn(kEntryRows),
                         [](const ::testing::TestParamInfo<EntryRow>& row) { return std::string(row.param.name); });

bool isElf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.read(4) == QByteArray("\x7f" "ELF", 4);
}

// Every ELF file under `dirs` (recursively), with the RPATH and RUNPATH entries of each that are
// unsafe; `count` is the number of ELF files read.
QStringList unsafeRunPathsUnder(const QStringList& dirs, int* count)
{
    static const QRegularExpression paths(QStringLiteral("\\((?:RPATH|RUNPATH)\\)[^\\[]*\\[([^\\]]*)\\]"));
    QStringList faults;
    *count = 0;
    for (const QString& dir : dirs) {
        QDirIterator it(dir, QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            if (!isElf(file))
                continue;
            ++*count;
            const ProcessRun run = runTool(QStringLiteral(SK_READELF), {QStringLiteral("-d"), file});
            if (run.status != 0) {
                faults << file + QStringLiteral(": readelf failed: ") + QString::fromLocal8Bit(run.err);
                continue;
            }
            auto match = paths.globalMatch(QString::fromLocal8Bit(run.out));
            while (match.hasNext()) {
                const QStringList unsafe = unsafeEntries(match.next().captured(1));
                if (!unsafe.isEmpty())
                    faults << file + QStringLiteral(": ") + unsafe.join(QStringLiteral(", "));
            }
        }
    }
    return faults;
}

} // namespace

TEST(BuildTreeRunPaths, noProgramOrLibrarySearchesTheCurrentDirectory)
{
    int count = 0;
    const QString build = QStringLiteral(SK_BINARY_DIR);
    const QStringList faults = unsafeRunPathsUnder({build + QStringLiteral("/bin"), build + QStringLiteral("/lib")}, &count);
    EXPECT_GE(count, 4) << "sktax, the module and both host libraries at least";
    EXPECT_TRUE(faults.isEmpty()) << str(faults.join(QLatin1Char('\n')));
}

TEST(InstalledTreeRunPaths, noProgramOrLibrarySearchesTheCurrentDirectory)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString prefix = dir.filePath(QStringLiteral("prefix"));
    const ProcessRun install = runTool(QStringLiteral(SK_CMAKE), {QStringLiteral("--install"), QStringLiteral(SK_BINARY_DIR),
                                                                  QStringLiteral("--prefix"), prefix});
    ASSERT_EQ(install.status, 0) << install.out.toStdString() << install.err.toStdString();
    int count = 0;
    const QStringList faults = unsafeRunPathsUnder({prefix}, &count);
    EXPECT_GE(count, 4) << "sktax, the module and both host libraries at least";
    EXPECT_TRUE(faults.isEmpty()) << str(faults.join(QLatin1Char('\n')));
}
