// Where sktax's outputs go and what happens to the paths it is given: standard output, devices
// and FIFOs written in place, links followed, modes kept, all of a command's outputs or none,
// and inputs refused quickly however large or endless; then an output streamed in pieces
// through the helper itself. Nodes and FIFOs are made in the test's own folder; runs that could
// hang or eat memory run bounded.

#include "OutputFiles.h"
#include "ReturnFile.h"
#include "SktaxRun.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

// What a folder holds, as lstat() and the bytes of its regular files tell it.
struct Entry {
    mode_t mode = 0;
    ino_t inode = 0;
    nlink_t links = 0;
    QByteArray bytes; // a regular file's contents, a link's target
    bool operator==(const Entry& o) const
    {
        return mode == o.mode && inode == o.inode && links == o.links && bytes == o.bytes;
    }
};
using Snapshot = std::map<std::string, Entry>;

Snapshot snapshot(const QString& dir)
{
    Snapshot s;
    for (const QString& name : QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QByteArray path = QFile::encodeName(dir + QLatin1Char('/') + name);
        struct stat st;
        if (lstat(path.constData(), &st) != 0)
            continue;
        Entry e{st.st_mode, st.st_ino, st.st_nlink, {}};
        if (S_ISREG(st.st_mode) && st.st_size < (8 << 20)) {
            e.bytes = readFileBytes(QFile::decodeName(path));
        } else if (S_ISLNK(st.st_mode)) {
            char target[4096];
            const ssize_t n = readlink(path.constData(), target, sizeof target);
            e.bytes = QByteArray(target, n > 0 ? static_cast<int>(n) : 0);
        }
        s[name.toStdString()] = e;
    }
    return s;
}

std::string describe(const Snapshot& s)
{
    std::string out;
    for (const auto& e : s)
        out += e.first + " (mode " + std::to_string(e.second.mode) + ", " + std::to_string(e.second.bytes.size())
               + " bytes)\n";
    return out;
}

bool isRoot()
{
    return geteuid() == 0;
}

const QByteArray kKept = "keep me\n";

// What a row's folder holds besides in.json ("{}"), out.efile and out.json.
enum Setup : unsigned {
    kFolder = 1 << 0,     // adir/
    kFifo = 1 << 1,       // fifo, with no reader
    kFull = 1 << 2,       // full: a character device like /dev/full (root only)
    kZero = 1 << 3,       // zero: a character device like /dev/zero (root only)
    kSparse = 1 << 4,     // huge.json: 3 GB, sparse
    kManyKeys = 1 << 5,   // keys.json: 4 MiB, 493,388 keys, the last a repeat
    kLinks = 1 << 6,      // link.json -> out.json; dangling.csv -> new.csv; hard.json: a hard link to in.json
    kBeyond = 1 << 7,     // beyond.json, spouse.json, coupled.json: accepted, calculated beyond 10^12
    kReadOnly = 1 << 8,   // out.json and out.efile 0444
    kShared = 1 << 9,     // shared/, sticky and open to all, its link.json -> ../out.json another user's (root only)
};

constexpr unsigned kNeedsRoot = kFull | kZero | kShared;
constexpr uid_t kOtherUser = 4321;

// The shortest distinct keys in order ("a", "b", …, "aa", …) up to 4 MiB, then "a" again.
QByteArray manyKeys()
{
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray text = "{";
    const int limit = (4 << 20) - 16;
    for (long long length = 1, count = 62, n = 0;; ++n) {
        if (n == count) {
            n = 0;
            ++length;
            count *= 62;
        }
        QByteArray key(static_cast<int>(length), 'a');
        for (long long i = length - 1, v = n; i >= 0; --i, v /= 62)
            key[static_cast<int>(i)] = alphabet[v % 62];
        const QByteArray member = '"' + key + "\":0,";
        if (text.size() + member.size() > limit)
            break;
        text += member;
    }
    return text + "\"a\":0}";
}

// Makes the row's folder; answers "" or why it cannot.
std::string setUp(const QString& dir, unsigned setup)
{
    writeFileBytes(dir + QStringLiteral("/in.json"), "{}");
    writeFileBytes(dir + QStringLiteral("/out.efile"), kKept);
    writeFileBytes(dir + QStringLiteral("/out.json"), kKept);
    auto path = [&](const char* name) { return QFile::encodeName(dir + QLatin1Char('/') + QLatin1String(name)); };
    if ((setup & kFolder) && mkdir(path("adir").constData(), 0755) != 0)
        return "mkdir";
    if ((setup & kFifo) && mkfifo(path("fifo").constData(), 0600) != 0)
        return "mkfifo";
    if ((setup & kFull) && mknod(path("full").constData(), S_IFCHR | 0666, makedev(1, 7)) != 0)
        return "mknod full";
    if ((setup & kZero) && mknod(path("zero").constData(), S_IFCHR | 0666, makedev(1, 5)) != 0)
        return "mknod zero";
    if (setup & kSparse) {
        const int fd = open(path("huge.json").constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || ftruncate(fd, off_t(3) << 30) != 0)
            return "sparse file";
        close(fd);
    }
    if (setup & kManyKeys)
        writeFileBytes(dir + QStringLiteral("/keys.json"), manyKeys());
    if (setup & kLinks) {
        if (symlink("out.json", path("link.json").constData()) != 0
            || symlink("new.csv", path("dangling.csv").constData()) != 0
            || link(path("in.json").constData(), path("hard.json").constData()) != 0)
            return "links";
    }
    if ((setup & kReadOnly)
        && (chmod(path("out.json").constData(), 0444) != 0 || chmod(path("out.efile").constData(), 0444) != 0))
        return "chmod";
    if ((setup & kShared)
        && (mkdir(path("shared").constData(), 0777) != 0 || chmod(path("shared").constData(), 01777) != 0
            || symlink("../out.json", path("shared/link.json").constData()) != 0
            || lchown(path("shared/link.json").constData(), kOtherUser, kOtherUser) != 0))
        return "shared folder";
    if (setup & kBeyond) {
        writeFileBytes(dir + QStringLiteral("/beyond.json"), R"({"federal": {"cppEmployment": 6e11, "ei": 6e11}})");
        writeFileBytes(dir + QStringLiteral("/spouse.json"),
                       R"({"spouse": {"present": true, "netIncome": 814333333316, "taxableIncome": 814333333316},
                           "forms": {"SK_S2": {}}})");
        writeFileBytes(dir + QStringLiteral("/coupled.json"),
                       R"({"spouse": {"present": true}, "coupled": {"federal": {"cppEmployment": 6e11, "ei": 6e11}}})");
    }
    return {};
}

struct OutputFault {
    const char* name;
    unsigned setup;
    const char* args;   // words separated by single spaces; OUTPUTS for --json --efile out.efile --save out.json
    const char* stdoutTo; // a node of the folder as standard output, or nullptr
    int status;
    const char* error;  // the whole of standard error, without its line feed
};

class OutputFaults : public ::testing::TestWithParam<OutputFault> {};

TEST_P(OutputFaults, failWithOneLineAndChangeNothing)
{
    const OutputFault& c = GetParam();
    if ((c.setup & kNeedsRoot) && !isRoot())
        GTEST_SKIP() << "making a character device node needs root";
    QTemporaryDir dir;
    ASSERT_EQ(setUp(dir.path(), c.setup), "");
    const Snapshot before = snapshot(dir.path());

    QString args = QString::fromUtf8(c.args);
    args.replace(QLatin1String("OUTPUTS"), QLatin1String("--json --efile out.efile --save out.json"));
    SktaxOptions options;
    options.workDir = dir.path();
    if (c.stdoutTo)
        options.standardOutput = dir.filePath(QString::fromUtf8(c.stdoutTo));
    options.limits.cpuSeconds = 20;
    options.limits.wallSeconds = 60;
    const SktaxRun run = runSktaxBounded(args.split(QLatin1Char(' ')), options);

    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err.toStdString(), std::string(c.error) + "\n");
    EXPECT_TRUE(run.out.isEmpty()) << run.out.left(200).toStdString();
    const Snapshot after = snapshot(dir.path());
    EXPECT_TRUE(after == before) << "before:\n" << describe(before) << "after:\n" << describe(after);
}

// clang-format off
const OutputFault kOutputFaults[] = {
    // A failing output leaves the others as they were.
    {"saveToAFolderAfterAnEfile", kFolder, "calc in.json --efile out.efile --save adir", nullptr, 1,
     "sktax: adir: cannot write: Is a directory"},
    {"saveToAFolderBeforeAFifoIsOpened", kFolder | kFifo, "calc in.json --efile fifo --save adir", nullptr, 1,
     "sktax: adir: cannot write: Is a directory"},
    {"renderPdfToAFolder", kFolder, "render in.json --out pages --pdf adir", nullptr, 1,
     "sktax: adir: cannot write: Is a directory"},
    {"deviceRefusesTheEfileAfterTheSave", kFull, "calc in.json --save out.json --efile full", nullptr, 1,
     "sktax: full: cannot write: No space left on device"},
    {"standardOutputFull", kFull, "calc in.json --json", "full", 1,
     "sktax: standard output: cannot write: No space left on device"},
    {"standardOutputFullForTheReport", kFull, "calc in.json", "full", 1,
     "sktax: standard output: cannot write: No space left on device"},
    {"standardOutputFullForBatchResults", kFull, "batch in.json", "full", 1,
     "sktax: standard output: cannot write: No space left on device"},
    {"deviceRefusesTheBatchSummaryAfterItsResults", kFull, "batch in.json --out out.json --summary full", nullptr, 1,
     "sktax: full: cannot write: No space left on device"},
    // Outputs that name one file, or the input.
    {"efileAndSaveOnOneFile", 0, "calc in.json --efile out.json --save out.json", nullptr, 2,
     "sktax: calc: the outputs out.json and out.json are the same file (see sktax --help)"},
    {"efileAndSaveOnOneFileThroughALink", kLinks, "calc in.json --efile out.json --save link.json", nullptr, 2,
     "sktax: calc: the outputs out.json and link.json are the same file (see sktax --help)"},
    {"efileAndSaveOnOneNewFile", 0, "calc in.json --efile new.txt --save ./new.txt", nullptr, 2,
     "sktax: calc: the outputs new.txt and ./new.txt are the same file (see sktax --help)"},
    {"efileOverTheInput", 0, "calc in.json --efile in.json", nullptr, 2,
     "sktax: calc: the output in.json is the input file in.json (see sktax --help)"},
    {"saveOverTheInputThroughAHardLink", kLinks, "calc in.json --save hard.json", nullptr, 2,
     "sktax: calc: the output hard.json is the input file in.json (see sktax --help)"},
    {"rolloverOverTheInput", 0, "rollover in.json ./in.json", nullptr, 2,
     "sktax: rollover: the output ./in.json is the input file in.json (see sktax --help)"},
    {"renderPdfOverTheInput", 0, "render in.json --out pages --pdf in.json", nullptr, 2,
     "sktax: render: the output in.json is the input file in.json (see sktax --help)"},
    {"twoOutputsOnStandardOutput", 0, "calc in.json --efile - --save -", nullptr, 2,
     "sktax: calc: only one output can be standard output (-) (see sktax --help)"},
    {"batchOutAndSummaryOnOneNewFile", 0, "batch in.json --out new.csv --summary ./new.csv", nullptr, 2,
     "sktax: batch: the outputs new.csv and ./new.csv are the same file (see sktax --help)"},
    {"batchOutAndSummaryOnOneNewFileThroughADanglingLink", kLinks, "batch in.json --out new.csv --summary dangling.csv",
     nullptr, 2, "sktax: batch: the outputs new.csv and dangling.csv are the same file (see sktax --help)"},
    // Files the user may not write, refused as a redirect refuses them, by root too.
    {"saveOverAReadOnlyFile", kReadOnly, "calc in.json --save out.json", nullptr, 1,
     "sktax: out.json: cannot write: Permission denied"},
    {"efileOverAReadOnlyFileAfterANewSave", kReadOnly, "calc in.json --save new.json --efile out.efile", nullptr, 1,
     "sktax: out.efile: cannot write: Permission denied"},
    {"rolloverOverAReadOnlyFile", kReadOnly, "rollover in.json out.json", nullptr, 1,
     "sktax: out.json: cannot write: Permission denied"},
    {"batchOutOverAReadOnlyFile", kReadOnly, "batch in.json --out out.json", nullptr, 1,
     "sktax: out.json: cannot write: Permission denied"},
    {"renderPdfOverAReadOnlyFile", kReadOnly, "render in.json --out pages --pdf out.json", nullptr, 1,
     "sktax: out.json: cannot write: Permission denied"},
    // A link that the kernel's rule for shared folders would not follow.
    {"saveThroughAnotherUsersLinkInASharedFolder", kShared, "calc in.json --save shared/link.json", nullptr, 1,
     "sktax: shared/link.json: cannot write: the link shared/link.json is another user's, in a folder that everyone "
     "may write, and is not followed"},
    // Accepted returns whose calculation goes beyond what a return file holds.
    {"calcBeyondTheLimit", kBeyond, "calc beyond.json OUTPUTS", nullptr, 1,
     "sktax: beyond.json: SK428 (fld_after_58357): the calculation gives 1200000000000.00, beyond the 10^12 a return file can hold"},
    {"calcReportBeyondTheLimit", kBeyond, "calc beyond.json", nullptr, 1,
     "sktax: beyond.json: SK428 (fld_after_58357): the calculation gives 1200000000000.00, beyond the 10^12 a return file can hold"},
    {"spouseIncomeBeyondTheLimitOnSchedule2", kBeyond, "calc spouse.json OUTPUTS", nullptr, 1,
     "sktax: spouse.json: SK_S2 (fld_SpTaxInc): the calculation gives 1124555522302.76, beyond the 10^12 a return file can hold"},
    {"coupledSpouseBeyondTheLimit", kBeyond, "calc coupled.json OUTPUTS", nullptr, 1,
     "sktax: coupled.json: the spouse's SK428 (fld_after_58357): the calculation gives 1200000000000.00, beyond the 10^12 a return file can hold"},
    {"rolloverBeyondTheLimit", kBeyond, "rollover beyond.json out.json", nullptr, 1,
     "sktax: beyond.json: SK428 (fld_after_58357): the calculation gives 1200000000000.00, beyond the 10^12 a return file can hold"},
    {"renderBeyondTheLimit", kBeyond, "render beyond.json --out pages --pdf out.json", nullptr, 1,
     "sktax: beyond.json: SK428 (fld_after_58357): the calculation gives 1200000000000.00, beyond the 10^12 a return file can hold"},
    // Inputs too large or endless are refused after reading one byte beyond the limit.
    {"sparseFileOf3GB", kSparse, "calc huge.json OUTPUTS", nullptr, 1,
     "sktax: huge.json: $: the file is larger than 4194304 bytes"},
    {"endlessDevice", kZero, "calc zero OUTPUTS", nullptr, 1,
     "sktax: zero: $: the file is larger than 4194304 bytes"},
    {"fourMiBOfKeysWithTheLastRepeated", kManyKeys, "calc keys.json OUTPUTS", nullptr, 1,
     "sktax: keys.json: $.a: line 1, column 4194283: key \"a\" given twice"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Sktax, OutputFaults, ::testing::ValuesIn(kOutputFaults),
                         [](const ::testing::TestParamInfo<OutputFault>& row) { return std::string(row.param.name); });

// A folder with a real return as in.json, for the outputs that are written.
class Outputs : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        writeFileBytes(path("in.json"), readFileBytes(examplePath(QStringLiteral("single-first-home"))));
        efile = readFileBytes(examplePath(QStringLiteral("single-first-home"), ".efile"));
        ASSERT_FALSE(efile.isEmpty());
    }
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }
    QByteArray bytes(const char* name) const { return QFile::encodeName(path(name)); }
    SktaxRun run(const QStringList& args) const
    {
        SktaxOptions options;
        options.workDir = dir.path();
        options.limits.cpuSeconds = 20;
        options.limits.wallSeconds = 60;
        return runSktaxBounded(args, options);
    }
    mode_t modeOf(const char* name) const
    {
        struct stat st;
        return lstat(bytes(name).constData(), &st) == 0 ? st.st_mode : 0;
    }
    QStringList names() const { return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot); }

    QTemporaryDir dir;
    QByteArray efile;
};

struct DashCase {
    const char* name;
    const char* args;
    const char* starts; // what standard output starts with
    const char* files;  // what the folder holds after, separated by spaces
};

class DashOutputs : public Outputs, public ::testing::WithParamInterface<DashCase> {};

// "-" sends that output to standard output in place of the report, and writes no file.
TEST_P(DashOutputs, goToStandardOutputAlone)
{
    const SktaxRun r = run(QString::fromUtf8(GetParam().args).split(QLatin1Char(' ')));
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith(GetParam().starts)) << r.out.left(200).toStdString();
    EXPECT_FALSE(r.out.contains("Saskatchewan tax")) << "no report beside the output";
    EXPECT_EQ(names(), QString::fromUtf8(GetParam().files).split(QLatin1Char(' ')));
}

INSTANTIATE_TEST_SUITE_P(
    Sktax, DashOutputs,
    ::testing::Values(DashCase{"efile", "calc in.json --efile -", "<comm:ReturnLine>\n", "in.json"},
                      DashCase{"efileWithJson", "calc in.json --json --efile -", "<comm:ReturnLine>\n", "in.json"},
                      DashCase{"efileBesideASave", "calc in.json --efile - --save out.json", "<comm:ReturnLine>\n",
                               "in.json out.json"},
                      DashCase{"save", "calc in.json --save -", "{\n  \"province\": 12", "in.json"},
                      DashCase{"rollover", "rollover in.json -", "{\n", "in.json"},
                      DashCase{"renderPdf", "render in.json --out pages --pdf -", "%PDF", "in.json pages"}),
    [](const ::testing::TestParamInfo<DashCase>& row) { return std::string(row.param.name); });

TEST_F(Outputs, efileOnStandardOutputIsTheEfile)
{
    const SktaxRun r = run({"calc", "in.json", "--efile", "-"});
    EXPECT_EQ(r.out, efile);
}

TEST_F(Outputs, fifoIsWrittenInPlace)
{
    ASSERT_EQ(mkfifo(bytes("fifo").constData(), 0600), 0);
    // A reader that is there before sktax opens the FIFO, so that neither side waits.
    const int reader = open(bytes("fifo").constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const SktaxRun r = run({"calc", "in.json", "--efile", "fifo"});
    QByteArray got;
    char buffer[4096];
    for (ssize_t n; (n = read(reader, buffer, sizeof buffer)) > 0;)
        got.append(buffer, static_cast<int>(n));
    close(reader);
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(got, efile);
    EXPECT_TRUE(S_ISFIFO(modeOf("fifo"))) << "still a FIFO";
    EXPECT_EQ(names(), (QStringList{"fifo", "in.json"}));
}

TEST_F(Outputs, deviceIsWrittenInPlace)
{
    if (!isRoot())
        GTEST_SKIP() << "making a character device node needs root";
    ASSERT_EQ(mknod(bytes("null").constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
    const SktaxRun r = run({"calc", "in.json", "--efile", "null", "--save", "out.json"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(S_ISCHR(modeOf("null"))) << "still a device";
    EXPECT_FALSE(readFileBytes(path("out.json")).isEmpty());
}

TEST_F(Outputs, symlinkIsFollowedAndItsTargetReplaced)
{
    writeFileBytes(path("target.efile"), kKept);
    ASSERT_EQ(symlink("target.efile", bytes("link.efile").constData()), 0);
    ASSERT_EQ(symlink("new.efile", bytes("dangling.efile").constData()), 0);
    const SktaxRun r = run({"calc", "in.json", "--efile", "link.efile"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(S_ISLNK(modeOf("link.efile")));
    EXPECT_EQ(readFileBytes(path("target.efile")), efile);
    const SktaxRun dangling = run({"calc", "in.json", "--efile", "dangling.efile"});
    EXPECT_EQ(dangling.status, 0) << dangling.err.toStdString();
    EXPECT_TRUE(S_ISLNK(modeOf("dangling.efile")));
    EXPECT_EQ(readFileBytes(path("new.efile")), efile);
}

TEST_F(Outputs, replacedFileKeepsItsMode)
{
    for (const mode_t mode : {mode_t(0600), mode_t(0640), mode_t(0604)}) {
        writeFileBytes(path("out.json"), kKept);
        ASSERT_EQ(chmod(bytes("out.json").constData(), mode), 0);
        const SktaxRun r = run({"calc", "in.json", "--save", "out.json"});
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_EQ(modeOf("out.json") & 07777, mode);
        EXPECT_NE(readFileBytes(path("out.json")), kKept);
    }
}

TEST_F(Outputs, replacedFileKeepsItsOwnerWherePermitted)
{
    if (!isRoot())
        GTEST_SKIP() << "giving a file to another owner needs root";
    writeFileBytes(path("out.json"), kKept);
    ASSERT_EQ(chown(bytes("out.json").constData(), 4321, 4322), 0);
    const SktaxRun r = run({"calc", "in.json", "--save", "out.json"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    struct stat st;
    ASSERT_EQ(lstat(bytes("out.json").constData(), &st), 0);
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 4322u);
    EXPECT_NE(readFileBytes(path("out.json")), kKept);
}

TEST_F(Outputs, newFileFollowsTheUmask)
{
    const mode_t mask = umask(0);
    umask(mask);
    const SktaxRun r = run({"calc", "in.json", "--save", "new.json"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(modeOf("new.json") & 07777, 0666 & ~mask);
}

// The rename that makes a write whole or nothing gives the name a new file: other hard links
// keep what the file held before.
TEST_F(Outputs, hardLinkKeepsThePreviousContents)
{
    writeFileBytes(path("out.efile"), kKept);
    ASSERT_EQ(link(bytes("out.efile").constData(), bytes("other.efile").constData()), 0);
    const SktaxRun r = run({"calc", "in.json", "--efile", "out.efile"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(readFileBytes(path("out.efile")), efile);
    EXPECT_EQ(readFileBytes(path("other.efile")), kKept);
}

// A name as long as the folder takes: the temporary file's name fits too, whether the output
// is written whole or streamed, new or replaced.
TEST_F(Outputs, nameAsLongAsTheFolderTakesIsWritten)
{
    const long most = pathconf(QFile::encodeName(dir.path()).constData(), _PC_NAME_MAX);
    ASSERT_GT(most, 8);
    const QString name = QString(static_cast<int>(most) - 4, QLatin1Char('n')) + QStringLiteral(".txt");
    const QString longer = name + QLatin1Char('n');
    writeFileBytes(path("in.jsonl"), "{}\n");
    for (int round = 0; round < 2; ++round) {
        const SktaxRun r = run({"calc", "in.json", "--efile", name});
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_EQ(readFileBytes(dir.filePath(name)), efile);
        const SktaxRun b = run({"batch", "in.jsonl", "--out", name, "--summary", name.left(name.size() - 3) + "csv"});
        EXPECT_EQ(b.status, 0) << b.err.toStdString();
        EXPECT_TRUE(readFileBytes(dir.filePath(name)).startsWith("{\"id\":1,")) << "round " << round;
    }
    EXPECT_EQ(names().size(), 4) << names().join(' ').toStdString();
    // One byte more is the system's refusal, not ours.
    const SktaxRun tooLong = run({"calc", "in.json", "--efile", longer});
    EXPECT_EQ(tooLong.status, 1);
    EXPECT_EQ(tooLong.err.toStdString(), "sktax: " + longer.toStdString() + ": cannot write: File name too long\n");
    EXPECT_EQ(names().size(), 4);
}

// In a sticky folder that everyone may write a link is followed where the kernel would follow
// it: the writer's own, or the folder owner's (the refusal of another's is an OutputFaults row).
TEST_F(Outputs, linkInASharedFolderIsFollowedWhereItsOwnerIsTheWritersOrTheFolders)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("shared")));
    ASSERT_EQ(chmod(bytes("shared").constData(), 01777), 0);
    ASSERT_EQ(symlink("../mine.json", bytes("shared/mine.json").constData()), 0);
    const SktaxRun mine = run({"calc", "in.json", "--save", "shared/mine.json"});
    EXPECT_EQ(mine.status, 0) << mine.err.toStdString();
    EXPECT_TRUE(S_ISLNK(modeOf("shared/mine.json")));
    EXPECT_TRUE(readFileBytes(path("mine.json")).startsWith("{")) << "written through the writer's own link";
    if (!isRoot())
        GTEST_SKIP() << "giving a link and a folder to another user needs root";
    ASSERT_EQ(symlink("../theirs.json", bytes("shared/theirs.json").constData()), 0);
    ASSERT_EQ(lchown(bytes("shared/theirs.json").constData(), kOtherUser, kOtherUser), 0);
    ASSERT_EQ(chown(bytes("shared").constData(), kOtherUser, kOtherUser), 0);
    const SktaxRun owners = run({"calc", "in.json", "--save", "shared/theirs.json"});
    EXPECT_EQ(owners.status, 0) << owners.err.toStdString();
    EXPECT_TRUE(S_ISLNK(modeOf("shared/theirs.json")));
    EXPECT_TRUE(readFileBytes(path("theirs.json")).startsWith("{")) << "written through the folder owner's link";
}

// A saved return or a rollover that the reader would refuse as too large is not written at all;
// the message gives its size.
TEST_F(Outputs, returnFileLargerThanTheReaderTakesIsRefused)
{
    // Within the limit to read, beyond it once saved with every key of the return around the name.
    const QByteArray head = "{\"taxpayer\": {\"firstName\": \"";
    const QByteArray tail = "\"}}";
    writeFileBytes(path("many.json"), head + QByteArray(kMaxReturnFileBytes - head.size() - tail.size(), 'a') + tail);
    writeFileBytes(path("out.json"), kKept);
    for (const QStringList& args : {QStringList{"calc", "many.json", "--save", "out.json"},
                                    QStringList{"calc", "many.json", "--efile", "new.efile", "--save", "out.json"},
                                    QStringList{"rollover", "many.json", "out.json"}}) {
        const SktaxRun r = run(args);
        EXPECT_EQ(r.status, 1) << args.join(' ').toStdString();
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("^sktax: out.json: cannot write: the return file would be (\\d+) bytes, "
                                              "more than the %1 bytes a return file can have to be opened again\n$")
                                   .arg(kMaxReturnFileBytes))
                .match(QString::fromUtf8(r.err));
        ASSERT_TRUE(m.hasMatch()) << r.err.toStdString();
        EXPECT_GT(m.captured(1).toLongLong(), kMaxReturnFileBytes);
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_EQ(readFileBytes(path("out.json")), kKept);
        EXPECT_EQ(names(), (QStringList{"in.json", "many.json", "out.json"}));
    }
}

TEST(ReturnFileSize, isRefusedOnlyBeyondTheReadersLimit)
{
    EXPECT_EQ(returnFileSizeFault(QStringLiteral("r.json"), QByteArray(kMaxReturnFileBytes, ' ')), QString());
    EXPECT_EQ(returnFileSizeFault(QStringLiteral("r.json"), QByteArray(kMaxReturnFileBytes + 1, ' ')).toStdString(),
              "r.json: cannot write: the return file would be " + std::to_string(kMaxReturnFileBytes + 1)
                  + " bytes, more than the " + std::to_string(kMaxReturnFileBytes)
                  + " bytes a return file can have to be opened again");
    EXPECT_TRUE(returnFileSizeFault(QStringLiteral("-"), QByteArray(kMaxReturnFileBytes + 1, ' '))
                    .startsWith(QLatin1String("standard output: cannot write: ")));
}

struct Interruption {
    const char* name;
    const char* args;
    bool reader; // the FIFO has a reader that never reads
    int signal;  // sent once a temporary file exists; 0: the reader goes away instead
};

class InterruptedOutputs : public Outputs, public ::testing::WithParamInterface<Interruption> {};

// The temporary files anywhere in `dir`.
QStringList temporariesIn(const QString& dir)
{
    QStringList found;
    for (QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories); it.hasNext();) {
        const QString name = it.next();
        if (QFileInfo(name).fileName().startsWith(QLatin1String(".sktax-")))
            found << name;
    }
    return found;
}

// Stopped while its outputs are on their way (calc waiting for a FIFO's reader; render with its
// pictures' temporary files written, waiting for the PDF's reader; batch with its summary's
// temporary file written in pieces while the results fill a FIFO nobody reads), sktax leaves
// no temporary file and the file it was replacing as it was.
TEST_P(InterruptedOutputs, leaveNothingBehind)
{
    const Interruption& c = GetParam();
    writeFileBytes(path("out.json"), kKept);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("pages")));
    // Returns whose results are far more than a FIFO holds.
    QByteArray line = readFileBytes(path("in.json"));
    line.replace('\n', ' ');
    writeFileBytes(path("in.jsonl"), (line + '\n').repeated(40));
    ASSERT_EQ(mkfifo(bytes("fifo").constData(), 0600), 0);
    // Not inherited by sktax, which would then hold a reader of its own.
    const int reader = c.reader ? open(bytes("fifo").constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
    ASSERT_TRUE(!c.reader || reader >= 0);
    SktaxOptions options;
    options.workDir = dir.path();
    options.limits.wallSeconds = 60;
    const SktaxChild child = startSktax(QString::fromUtf8(c.args).split(QLatin1Char(' ')), options);
    ASSERT_GT(child.pid, 0);
    // The temporary file exists once sktax waits on the FIFO; bounded wait.
    bool waiting = false;
    for (int i = 0; i < 6000 && !waiting; ++i) {
        waiting = !temporariesIn(dir.path()).isEmpty();
        if (!waiting)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(waiting) << "sktax never got to its outputs";
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (c.signal)
        kill(child.pid, c.signal);
    if (reader >= 0)
        close(reader);
    const SktaxRun r = finishSktax(child);
    EXPECT_EQ(r.status, -1) << "ended by the signal: " << r.err.toStdString();
    EXPECT_EQ(names().join(' ').toStdString(), "fifo in.json in.jsonl out.json pages");
    EXPECT_EQ(temporariesIn(dir.path()), QStringList());
    EXPECT_EQ(QDir(path("pages")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList());
    EXPECT_EQ(readFileBytes(path("out.json")), kKept);
}

// clang-format off
const Interruption kInterruptions[] = {
    {"calcInterrupted", "calc in.json --save out.json --efile fifo", false, SIGINT},
    {"calcTerminated", "calc in.json --save out.json --efile fifo", false, SIGTERM},
    {"calcHungUp", "calc in.json --save out.json --efile fifo", false, SIGHUP},
    {"calcSentBrokenPipe", "calc in.json --save out.json --efile fifo", false, SIGPIPE},
    {"renderSentBrokenPipe", "render in.json --out pages --pdf fifo", false, SIGPIPE},
    {"renderInterrupted", "render in.json --out pages --pdf fifo", false, SIGINT},
    {"renderTerminated", "render in.json --out pages --pdf fifo", false, SIGTERM},
    {"renderHungUp", "render in.json --out pages --pdf fifo", false, SIGHUP},
    {"batchInterrupted", "batch in.jsonl --summary out.json --out fifo", true, SIGINT},
    {"batchTerminated", "batch in.jsonl --summary out.json --out fifo", true, SIGTERM},
    {"batchHungUp", "batch in.jsonl --summary out.json --out fifo", true, SIGHUP},
    {"batchLosesItsReader", "batch in.jsonl --summary out.json --out fifo", true, 0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Sktax, InterruptedOutputs, ::testing::ValuesIn(kInterruptions),
                         [](const ::testing::TestParamInfo<Interruption>& row) { return std::string(row.param.name); });

// Killed once its pictures are in place while the PDF waits on a FIFO that nobody reads, render
// takes its pictures back, except one that another writer has put in a picture's place since.
TEST_F(Outputs, renderKilledAfterPlacingTakesBackOnlyItsOwnPictures)
{
    ASSERT_EQ(mkfifo(bytes("fifo").constData(), 0600), 0);
    const int reader = open(bytes("fifo").constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    // Far less than the PDF, so that its write waits.
    ASSERT_GT(fcntl(reader, F_SETPIPE_SZ, 4096), 0);
    SktaxOptions options;
    options.workDir = dir.path();
    options.limits.wallSeconds = 60;
    const SktaxChild child = startSktax({"render", "in.json", "--out", "pages", "--pdf", "fifo"}, options);
    ASSERT_GT(child.pid, 0);
    bool placed = false;
    for (int i = 0; i < 6000 && !placed; ++i) {
        // The list is placed after the pictures.
        placed = QFileInfo::exists(path("pages/sktax-render.list"));
        if (!placed)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(placed) << "render never placed its pictures";
    writeFileBytes(path("pages/theirs"), "theirs\n");
    EXPECT_EQ(rename(bytes("pages/theirs").constData(), bytes("pages/SK428-2.png").constData()), 0);
    kill(child.pid, SIGTERM);
    close(reader);
    const SktaxRun r = finishSktax(child);
    EXPECT_EQ(r.status, -1) << "ended by the signal: " << r.err.toStdString();
    EXPECT_EQ(QDir(path("pages")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{"SK428-2.png"});
    EXPECT_EQ(readFileBytes(path("pages/SK428-2.png")), "theirs\n");
    EXPECT_EQ(names(), (QStringList{"fifo", "in.json", "pages"}));
}

// An output streamed in pieces through OutputSet, in this process.
class StreamedOutput : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }
    QStringList names() const { return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot); }
    static std::vector<iovec> partsOf(const std::vector<QByteArray>& pieces)
    {
        std::vector<iovec> parts;
        for (const QByteArray& p : pieces)
            parts.push_back({const_cast<char*>(p.constData()), static_cast<size_t>(p.size())});
        return parts;
    }
    QTemporaryDir dir;
};

// A new file and a replaced one, each streamed beside a whole output of the same set: nothing
// shows before the commit, then exactly the bytes written, the replaced file's mode kept.
TEST_F(StreamedOutput, writtenInPiecesThenCommittedGivesExactlyTheBytes)
{
    writeFileBytes(path("old.txt"), kKept);
    ASSERT_EQ(chmod(QFile::encodeName(path("old.txt")).constData(), 0640), 0);
    // More parts than one writev takes, some of them empty.
    std::vector<QByteArray> pieces;
    for (int i = 0; i < 3000; ++i)
        pieces.push_back(i % 7 == 0 ? QByteArray() : QByteArray::number(i) + (i % 64 == 63 ? "\n" : ","));
    QByteArray expected = "head\n";
    for (const QByteArray& p : pieces)
        expected += p;

    OutputSet set;
    QString error;
    OutputStream* created = nullptr;
    OutputStream* replaced = nullptr;
    ASSERT_EQ(set.open(path("new.txt"), &created, &error), OutputStatus::Written) << error.toStdString();
    ASSERT_EQ(set.open(path("old.txt"), &replaced, &error), OutputStatus::Written) << error.toStdString();
    ASSERT_EQ(set.add(path("whole.txt"), "whole\n", &error), OutputStatus::Written) << error.toStdString();
    for (OutputStream* s : {created, replaced}) {
        ASSERT_TRUE(s->write("head\n", &error)) << error.toStdString();
        ASSERT_TRUE(s->write(partsOf(pieces), &error)) << error.toStdString();
    }
    EXPECT_EQ(readFileBytes(path("old.txt")), kKept);
    EXPECT_FALSE(QFile::exists(path("new.txt")));
    EXPECT_FALSE(QFile::exists(path("whole.txt")));

    ASSERT_EQ(set.commit(&error), OutputStatus::Written) << error.toStdString();
    EXPECT_EQ(readFileBytes(path("new.txt")), expected);
    EXPECT_EQ(readFileBytes(path("old.txt")), expected);
    EXPECT_EQ(readFileBytes(path("whole.txt")), "whole\n");
    struct stat st;
    ASSERT_EQ(stat(QFile::encodeName(path("old.txt")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(names(), (QStringList{"new.txt", "old.txt", "whole.txt"})) << "no temporary left";
}

class AbandonedOutput : public StreamedOutput, public ::testing::WithParamInterface<bool> {};

// Abandoned, or dropped without a commit: no new file, no temporary, the old file as it was.
TEST_P(AbandonedOutput, leavesNoFileAndNoTemporary)
{
    writeFileBytes(path("old.txt"), kKept);
    {
        OutputSet set;
        QString error;
        OutputStream* created = nullptr;
        OutputStream* replaced = nullptr;
        ASSERT_EQ(set.open(path("new.txt"), &created, &error), OutputStatus::Written) << error.toStdString();
        ASSERT_EQ(set.open(path("old.txt"), &replaced, &error), OutputStatus::Written) << error.toStdString();
        ASSERT_EQ(set.add(path("whole.txt"), "whole\n", &error), OutputStatus::Written) << error.toStdString();
        ASSERT_TRUE(created->write("piece\n", &error));
        ASSERT_TRUE(replaced->write("piece\n", &error));
        EXPECT_EQ(names().size(), 4) << "old.txt and three temporary files";
        if (GetParam()) {
            set.abandon();
            EXPECT_EQ(set.commit(&error), OutputStatus::Failed);
            EXPECT_FALSE(created->write("more\n", &error));
        }
    }
    EXPECT_EQ(names(), QStringList{"old.txt"});
    EXPECT_EQ(readFileBytes(path("old.txt")), kKept);
}

INSTANTIATE_TEST_SUITE_P(Set, AbandonedOutput, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& row) { return std::string(row.param ? "abandoned" : "dropped"); });

// The second piece goes beyond what the process may write to a file: the write fails with its
// reason, the set cannot be committed, and the file it was replacing stays as it was.
TEST_F(StreamedOutput, failureMidwayLeavesTheEarlierFileUntouched)
{
    writeFileBytes(path("old.txt"), kKept);
    OutputSet set;
    QString error;
    OutputStream* s = nullptr;
    ASSERT_EQ(set.open(path("old.txt"), &s, &error), OutputStatus::Written) << error.toStdString();
    ASSERT_TRUE(s->write(QByteArray(3000, 'a'), &error)) << error.toStdString();

    struct rlimit limit;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const struct rlimit small = {4096, limit.rlim_max};
    void (*previous)(int) = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool second = s->write(QByteArray(3000, 'b'), &error);
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, previous);

    EXPECT_FALSE(second);
    EXPECT_EQ(error.toStdString(), (path("old.txt") + QStringLiteral(": cannot write: File too large")).toStdString());
    QString again;
    EXPECT_EQ(set.commit(&again), OutputStatus::Failed);
    EXPECT_EQ(again, error);
    EXPECT_EQ(names(), QStringList{"old.txt"}) << "no temporary left";
    EXPECT_EQ(readFileBytes(path("old.txt")), kKept);
}

// Two writers of one new file, each with its temporary file made before the other placed
// its file: both succeed, and the file is the one placed last.
TEST_F(StreamedOutput, twoWritersOfOneNewFileBothSucceedTheLastOnesStanding)
{
    for (const bool streamed : {false, true}) {
        QFile::remove(path("new.txt"));
        OutputSet first;
        OutputSet second;
        QString error;
        OutputStream* s = nullptr;
        ASSERT_EQ(streamed ? first.open(path("new.txt"), &s, &error) : first.add(path("new.txt"), "first\n", &error),
                  OutputStatus::Written)
            << error.toStdString();
        ASSERT_TRUE(!streamed || s->write("first\n", &error)) << error.toStdString();
        ASSERT_EQ(second.add(path("new.txt"), "second\n", &error), OutputStatus::Written) << error.toStdString();
        ASSERT_EQ(second.commit(&error), OutputStatus::Written) << error.toStdString();
        EXPECT_EQ(readFileBytes(path("new.txt")), "second\n");
        ASSERT_EQ(first.commit(&error), OutputStatus::Written) << error.toStdString();
        EXPECT_EQ(readFileBytes(path("new.txt")), "first\n");
        EXPECT_EQ(names(), QStringList{"new.txt"}) << "no temporary left";
    }
}

// One output's path goes through a link that another output of the set replaces: each is
// still written where its path led when it was given, and no old file is left behind.
TEST_F(StreamedOutput, linkOnTheWayReplacedByAnotherOutputOfTheSet)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("d")));
    writeFileBytes(path("b"), kKept);
    ASSERT_EQ(symlink("d", QFile::encodeName(path("sub")).constData()), 0);
    OutputSet set;
    QString error;
    ASSERT_EQ(set.add(path("sub/../b"), "one\n", &error), OutputStatus::Written) << error.toStdString();
    ASSERT_EQ(set.add(path("sub"), "two\n", &error, OutputName::Own), OutputStatus::Written) << error.toStdString();
    ASSERT_EQ(set.commit(&error), OutputStatus::Written) << error.toStdString();
    EXPECT_EQ(readFileBytes(path("b")), "one\n");
    EXPECT_EQ(readFileBytes(path("sub")), "two\n");
    EXPECT_EQ(names(), (QStringList{"b", "d", "sub"})) << "no temporary left";
    EXPECT_TRUE(QDir(path("d")).isEmpty());
}

class TakenBack : public StreamedOutput, public ::testing::WithParamInterface<bool> {};

// A set whose FIFO's reader goes away after the set's file is in place takes that file back;
// but when another writer has replaced the file meanwhile, the other's file stays.
TEST_P(TakenBack, onlyWhileTheFileIsStillTheOnePlaced)
{
    const bool existed = GetParam();
    if (existed)
        writeFileBytes(path("out.txt"), kKept);
    const QByteArray fifo = QFile::encodeName(path("fifo"));
    ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
    // The writer then sees EPIPE instead of dying.
    void (*previous)(int) = signal(SIGPIPE, SIG_IGN);
    const int reader = open(fifo.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    // Not left joinable by a failed assertion: the thread ends by itself.
    std::thread other([&] {
        // Once the set's file is in place (and the set waits on the full FIFO), another writer
        // replaces it, then the reader goes.
        for (int i = 0; i < 6000 && readFileBytes(path("out.txt")) != "ours\n"; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        writeFileBytes(path("theirs.txt"), "theirs\n");
        rename(QFile::encodeName(path("theirs.txt")).constData(), QFile::encodeName(path("out.txt")).constData());
        close(reader);
    });
    QString error;
    {
        OutputSet set;
        EXPECT_EQ(set.add(path("out.txt"), "ours\n", &error), OutputStatus::Written) << error.toStdString();
        // Far more than the FIFO holds.
        EXPECT_EQ(set.add(path("fifo"), QByteArray(4 << 20, 'f'), &error), OutputStatus::Written) << error.toStdString();
        EXPECT_EQ(set.commit(&error), OutputStatus::Failed);
    }
    other.join();
    signal(SIGPIPE, previous);
    EXPECT_EQ(error.toStdString(), (path("fifo") + QStringLiteral(": cannot write: Broken pipe")).toStdString());
    EXPECT_EQ(readFileBytes(path("out.txt")), "theirs\n");
    EXPECT_EQ(names(), (QStringList{"fifo", "out.txt"})) << "no temporary left";
}

INSTANTIATE_TEST_SUITE_P(Set, TakenBack, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& row) { return std::string(row.param ? "replaced" : "created"); });

// Without another writer the same failure takes the set's file back.
TEST_F(StreamedOutput, failureAfterPlacingTakesTheFileBack)
{
    writeFileBytes(path("out.txt"), kKept);
    int ends[2];
    ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
    close(ends[0]);
    void (*previous)(int) = signal(SIGPIPE, SIG_IGN);
    QString error;
    {
        OutputSet set;
        ASSERT_EQ(set.add(path("out.txt"), "ours\n", &error), OutputStatus::Written) << error.toStdString();
        ASSERT_EQ(set.add(path("new.txt"), "ours\n", &error), OutputStatus::Written) << error.toStdString();
        const QString broken = QStringLiteral("/dev/fd/%1").arg(ends[1]);
        ASSERT_EQ(set.add(broken, "lost\n", &error), OutputStatus::Written) << error.toStdString();
        EXPECT_EQ(set.commit(&error), OutputStatus::Failed);
        EXPECT_EQ(error.toStdString(), (broken + QStringLiteral(": cannot write: Broken pipe")).toStdString());
    }
    close(ends[1]);
    signal(SIGPIPE, previous);
    EXPECT_EQ(readFileBytes(path("out.txt")), kKept);
    EXPECT_EQ(names(), QStringList{"out.txt"}) << "the new file taken back, no temporary left";
}

// A path naming one of sktax's own descriptors is written through that descriptor, at its offset
// and in its append mode: what the shell wrote before and after into the same redirection stays.
struct DescriptorCase {
    const char* name;
    const char* command;  // run between "echo BEFORE" and "echo AFTER"; $SKTAX is sktax
    const char* redirect; // of the group to log: "> log", or ">> log" with log holding "EARLIER"
    const char* expected; // a run whose standard output is what `command` should add to log
};

void PrintTo(const DescriptorCase& c, std::ostream* os) { *os << c.name; }

const char* const kCalcBoth = "$SKTAX calc in.json --efile - && $SKTAX calc in.json";
const char* const kSummary = "$SKTAX batch returns --out /dev/null --summary -";

// clang-format off
const DescriptorCase kDescriptorCases[] = {
    {"calcEfileOnDevStdoutTruncated", "$SKTAX calc in.json --efile /dev/stdout", "> log", kCalcBoth},
    {"calcEfileOnDevStdoutAppended", "$SKTAX calc in.json --efile /dev/stdout", ">> log", kCalcBoth},
    {"calcEfileOnDevFd", "$SKTAX calc in.json --efile /dev/fd/1", "> log", kCalcBoth},
    {"calcEfileOnProcSelfFdAppended", "$SKTAX calc in.json --efile /proc/self/fd/1", ">> log", kCalcBoth},
    {"calcEfileThroughALinkToDevStdout", "ln -s /dev/stdout to-stdout && $SKTAX calc in.json --efile to-stdout", "> log",
     kCalcBoth},
    {"calcSaveOnDevStderrAppended", "$SKTAX calc in.json --json --save /dev/stderr > /dev/null", ">> log 2>&1",
     "$SKTAX calc in.json --save -"},
    {"calcEfileOnAnotherDescriptor", "$SKTAX calc in.json --json --efile /dev/fd/5 5>&1 > /dev/null", ">> log",
     "$SKTAX calc in.json --efile -"},
    {"batchSummaryOnDevStdoutTruncated", "$SKTAX batch returns --out /dev/null --summary /dev/stdout", "> log", kSummary},
    {"batchSummaryOnDevStdoutAppended", "$SKTAX batch returns --out /dev/null --summary /dev/stdout", ">> log", kSummary},
    {"batchOutOnDevStdoutAppended", "$SKTAX batch returns --out /dev/stdout", ">> log", "$SKTAX batch returns --out -"},
};
// clang-format on

class DescriptorOutputs : public Outputs, public ::testing::WithParamInterface<DescriptorCase> {
protected:
    SktaxRun shell(const QString& script) const
    {
        return runShell(script, dir.path());
    }
    void SetUp() override
    {
        Outputs::SetUp();
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("returns")));
        writeFileBytes(path("returns/a.json"), readFileBytes(path("in.json")));
    }
};

TEST_P(DescriptorOutputs, keepWhatWasWrittenBeforeAndAfter)
{
    const DescriptorCase& c = GetParam();
    const SktaxRun expected = shell(QString::fromUtf8(c.expected));
    ASSERT_EQ(expected.status, 0) << expected.err.toStdString();
    ASSERT_FALSE(expected.out.isEmpty());
    const bool appended = QByteArray(c.redirect).contains(">>");
    if (appended)
        writeFileBytes(path("log"), "EARLIER\n");
    const SktaxRun r = shell(QStringLiteral("{ echo BEFORE; %1; echo AFTER; } %2")
                                 .arg(QString::fromUtf8(c.command), QString::fromUtf8(c.redirect)));
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    const QByteArray want = (appended ? QByteArray("EARLIER\n") : QByteArray()) + "BEFORE\n" + expected.out + "AFTER\n";
    const QByteArray got = readFileBytes(path("log"));
    EXPECT_EQ(got, want) << got.left(400).toStdString();
    EXPECT_TRUE(names().filter(QStringLiteral(".sktax-")).isEmpty()) << names().join(QLatin1Char(' ')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Sktax, DescriptorOutputs, ::testing::ValuesIn(kDescriptorCases),
                         [](const ::testing::TestParamInfo<DescriptorCase>& row) { return std::string(row.param.name); });

struct DescriptorFault {
    const char* name;
    const char* script;
    int status;
    const char* error; // standard error, whole
};

void PrintTo(const DescriptorFault& c, std::ostream* os) { *os << c.name; }

// clang-format off
const DescriptorFault kDescriptorFaults[] = {
    {"standardInputIsNoOutput", "$SKTAX calc in.json --efile /dev/stdin --save out.json < in.json", 2,
     "sktax: calc: the output /dev/stdin is standard input (see sktax --help)\n"},
    {"descriptorZeroIsNoOutput", "$SKTAX calc in.json --save /dev/fd/0 <> in.json", 2,
     "sktax: calc: the output /dev/fd/0 is standard input (see sktax --help)\n"},
    {"descriptorOpenOnlyForReading", "$SKTAX calc in.json --save out.json --efile /dev/fd/4 4< /dev/null", 1,
     "sktax: /dev/fd/4: cannot write: Bad file descriptor\n"},
    {"descriptorNotOpen", "$SKTAX calc in.json --save out.json --efile /proc/self/fd/9", 1,
     "sktax: /proc/self/fd/9: cannot write: Bad file descriptor\n"},
    {"descriptorOnTheInputFile", "$SKTAX calc in.json --save /dev/stdout >> in.json", 2,
     "sktax: calc: the output /dev/stdout is the input file in.json (see sktax --help)\n"},
};
// clang-format on

class DescriptorFaults : public Outputs, public ::testing::WithParamInterface<DescriptorFault> {};

TEST_P(DescriptorFaults, writeNothing)
{
    const DescriptorFault& c = GetParam();
    const QByteArray input = readFileBytes(path("in.json"));
    const SktaxRun r = runShell(QString::fromUtf8(c.script), dir.path());
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.err.toStdString(), c.error);
    EXPECT_TRUE(r.out.isEmpty()) << r.out.left(200).toStdString();
    EXPECT_EQ(readFileBytes(path("in.json")), input);
    EXPECT_EQ(names(), QStringList{"in.json"});
}

INSTANTIATE_TEST_SUITE_P(Sktax, DescriptorFaults, ::testing::ValuesIn(kDescriptorFaults),
                         [](const ::testing::TestParamInfo<DescriptorFault>& row) { return std::string(row.param.name); });

} // namespace
