// sktax batch run as a process: every line is the compact document of `sktax calc --json` for
// its return, or calc's error with the place in the input; the same bytes whatever the number
// of threads; the summary, the e-file folder, folder and standard-input input, and usage faults.

#include "SktaxRun.h"

#include "Cents.h"
#include "Json.h"
#include "ReturnFile.h"
#include "TextReport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Drives the sktax program as a child process and checks what it leaves behind: exit status,
// standard output, standard error and the files in a temporary folder. Expected results are
// largely not written down here: the same return goes through calc, or the results are read back,
// and the text batch must give is built from that. The helpers below make the input and respell
// amounts, cells and JSON as batch writes them. The fixture supplies the folder, and some tests
// run batch several times in it, so the order of runs and of file changes within a test matters.
std::string str(const QByteArray& s) { return s.toStdString(); }
std::string str(const QString& s) { return s.toStdString(); }

// `text` without whitespace outside strings: the pretty document as the compact one reads.
QByteArray squeezed(const QByteArray& text)
{
    // A single pass with one flag as state: inside a string each byte is copied, outside it the
    // four JSON whitespace bytes are dropped. Numbers and names keep their spelling, so the
    // comparison is of bytes and not of parsed values.
    QByteArray out;
    bool inString = false;
    for (int i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            out += c;
            if (c == '\\') {
                // The byte after a backslash is copied without being looked at, so an escaped
                // quote does not end the string: "a\" b" keeps its space. This relies on valid
                // JSON, where a backslash in a string has a byte after it.
                out += text[++i];
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
            out += c;
        } else if (c != ' ' && c != '\n' && c != '\t' && c != '\r') {
            out += c;
        }
    }
    return out;
}

// An amount as the summary writes it: to the cent, half away from zero, never "-0.00".
QByteArray cents(double v)
{
    const QByteArray text = QByteArray::number(std::round(v * 100) / 100, 'f', 2);
    // A small negative amount such as -0.004 rounds to negative zero, whose text may carry the
    // sign.
    return text == "-0.00" ? QByteArrayLiteral("0.00") : text;
}

// An RFC 4180 field as written: quoted, with its quotes doubled, when it must be.
QByteArray csvCell(const QByteArray& text)
{
    // These four bytes are the ones that force quotes; a field without them stays bare. For
    // example a,"b" is written as "a,""b""". The text is copied first because replace changes its
    // object in place.
    if (text.contains(',') || text.contains('"') || text.contains('\n') || text.contains('\r'))
        return '"' + QByteArray(text).replace('"', "\"\"") + '"';
    return text;
}

// Splits at line feeds and drops the one empty piece that a final line feed leaves: "a\nb\n" gives
// a and b, and empty text gives no lines. Just one piece is dropped, so a real blank line at the
// end still counts: "a\n\n" gives a and an empty line.
QList<QByteArray> linesOf(const QByteArray& text)
{
    QList<QByteArray> lines = text.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// One line of the input, as given, and what the batch must print for it.
struct InputLine {
    QByteArray text;
    // Set by whoever builds the input, not worked out from the text, so a line of spaces and a tab
    // has to be marked as well. A blank line gets no output but still takes up a line number.
    bool blank = false;
};

// The shipped examples on one line each, generated returns (some near the limits) and refused
// ones between them, with blank lines that only count.
std::vector<InputLine> mixedInput(int generated)
{
    std::vector<InputLine> lines;
    for (const char* name : {"single-first-home", "couple-children", "coupled-sch2", "newcomer-183",
                             "senior-medical", "graduate-rc360", "farmer-t1237"}) {
        QByteArray text = readFileBytes(examplePath(QLatin1String(name)));
        text.replace('\n', ' '); // JSON strings hold no raw line feed
        lines.push_back({text.trimmed()});
    }
    // Different kinds of fault stand here: a string where an amount goes, an object without its
    // closing brace, and an unknown field of a known form. The blank lines between them make line
    // numbers and output positions drift apart early in the input.
    lines.push_back({"{\"federal\": {\"netIncome\": \"53225\"}}"});
    lines.push_back({"", true});
    lines.push_back({"{\"federal\": {\"taxableIncome\": 1}"});
    lines.push_back({"{\"forms\": {\"SK428\": {\"fld_nope\": 1}}}"});
    lines.push_back({"   \t", true});
    // The seeds are fixed, so a failure comes back with the same returns on the next run.
    QProcess gen;
    gen.start(QStringLiteral("python3"), {QStringLiteral(SK_SOURCE_DIR "/scripts/generate-returns.py"), QStringLiteral("--count"),
                                          QString::number(generated), QStringLiteral("--seed"), QStringLiteral("11")});
    gen.waitForFinished(120000);
    const QList<QByteArray> made = linesOf(gen.readAllStandardOutput());
    for (int i = 0; i < made.size(); ++i) {
        lines.push_back({made[i]});
        // Puts a JSON value that is not an object after the generated returns of index 5, 22, 39
        // and so on, so refusals are spread among the calculated returns and do not sit at one
        // end.
        if (i % 17 == 5)
            lines.push_back({"[1, 2]"});
    }
    // About a quarter as many returns again, with another seed: 40 gives 11 and 400 gives 101. The
    // added one keeps the count above zero for a small argument.
    QProcess extreme;
    extreme.start(QStringLiteral("python3"), {QStringLiteral(SK_SOURCE_DIR "/scripts/generate-returns.py"), QStringLiteral("--count"),
                                              QString::number(generated / 4 + 1), QStringLiteral("--seed"), QStringLiteral("12"),
                                              QStringLiteral("--extreme")});
    extreme.waitForFinished(120000);
    for (const QByteArray& l : linesOf(extreme.readAllStandardOutput()))
        lines.push_back({l});
    return lines;
}

// Ends each entry with a line feed, blank ones included, so entry i is line i + 1 of the file. The
// tests derive ids from this, and it holds only while no entry has a line feed inside it.
QByteArray joined(const std::vector<InputLine>& lines)
{
    QByteArray text;
    for (const InputLine& l : lines)
        text += l.text + '\n';
    return text;
}

// GoogleTest makes a new fixture object for each test, so every test starts with an empty folder,
// which QTemporaryDir removes when the fixture is destroyed.
class BatchRun : public ::testing::Test {
protected:
    // Only builds the path; nothing is created, so it also serves for names that must not exist.
    QString file(const char* name) const { return dir.filePath(QLatin1String(name)); }
    QTemporaryDir dir;
};

TEST_F(BatchRun, eachLineIsTheCompactCalcDocumentOrCalcsErrorInItsPlace)
{
    const std::vector<InputLine> input = mixedInput(40);
    // The shipped examples and the fixed lines come to 12, so passing 50 takes the generator's
    // output. Without this check a generator that did not run would leave a much weaker test that
    // still passes.
    ASSERT_GT(input.size(), 50u) << "the generator wrote its returns";
    writeFileBytes(file("in.jsonl"), joined(input));
    const SktaxRun batch = runSktax({"batch", file("in.jsonl"), "--out", file("out.jsonl"), "--jobs", "3"}, dir.path());
    // Status 3 means the batch was carried out and at least one return was refused. The other
    // tests show 0 when all are calculated, 1 when an output cannot be written and 2 for faults of
    // usage.
    EXPECT_EQ(batch.status, 3) << str(batch.err);
    const QList<QByteArray> out = linesOf(readFileBytes(file("out.jsonl")));
    size_t expectedLines = 0;
    // Counts output lines while i counts input lines; each blank line skipped moves them one
    // further apart. The unclosed object is input[9], so its id is 10, but it is out[8] because
    // one blank line comes before it.
    int k = 0;
    for (size_t i = 0; i < input.size(); ++i) {
        if (input[i].blank)
            continue;
        ++expectedLines;
        ASSERT_LT(k, out.size());
        const QByteArray& line = out[k++];
        const QByteArray id = QByteArray::number(static_cast<int>(i + 1));
        // The same bytes go to calc as a file of their own, overwritten for each line, so calc's
        // answer is the reference for this one line.
        writeFileBytes(file("one.json"), input[i].text);
        const SktaxRun calc = runSktax({"calc", file("one.json"), "--json"}, dir.path());
        if (calc.status == 0) {
            // For a file of lines the id is a JSON number, the line's number in the input, and
            // calc's document follows unchanged apart from its whitespace.
            EXPECT_EQ(str(line), str("{\"id\":" + id + ",\"result\":" + squeezed(calc.out) + "}")) << "line " << i + 1;
        } else {
            ASSERT_EQ(calc.status, 1) << str(calc.err);
            // calc: "sktax: FILE: what"; batch: "IN:LINE: what".
            const QByteArray what = calc.err.trimmed().mid(QByteArray("sktax: ").size() + file("one.json").toUtf8().size() + 2);
            // The reason must be calc's own words; only the place in front changes, from the
            // file's name to the input's name and line. Building it as a JSON string lets the
            // writer escape quotes or backslashes in the reason.
            JsonValue message = JsonValue::string(file("in.jsonl") + ':' + QString::number(i + 1) + QStringLiteral(": ") +
                                                  QString::fromUtf8(what));
            EXPECT_EQ(str(line), str("{\"id\":" + id + ",\"error\":" + writeJsonCompact(message) + "}")) << "line " << i + 1;
        }
    }
    // The loop would not notice surplus lines after the last return, so the total is compared as
    // well.
    EXPECT_EQ(static_cast<size_t>(out.size()), expectedLines) << "one line per return, none for a blank line";
    EXPECT_TRUE(batch.out.isEmpty()) << "with --out nothing goes to standard output";
}

// The parameter is the value given to --jobs, kept as text because it goes straight onto the
// command line.
class BatchJobs : public ::testing::TestWithParam<const char*> {};

TEST_P(BatchJobs, outputIsTheSameBytesAsOnOneThread)
{
    // Static, so the generator runs once for the parameter values tested in one process, and they
    // all work on the same bytes.
    static const QByteArray input = joined(mixedInput(400));
    QTemporaryDir dir;
    writeFileBytes(dir.filePath("in.jsonl"), input);
    // The tag names both outputs, so the one-thread run and the run under test write side by side
    // and can be compared afterwards.
    auto run = [&dir](const QString& jobs, const QString& tag) {
        return runSktax({"batch", dir.filePath("in.jsonl"), "--out", dir.filePath(tag + ".jsonl"), "--summary",
                         dir.filePath(tag + ".csv"), "--jobs", jobs});
    };
    const SktaxRun one = run(QStringLiteral("1"), QStringLiteral("one"));
    const SktaxRun many = run(QLatin1String(GetParam()), QStringLiteral("many"));
    ASSERT_EQ(one.status, 3) << str(one.err);
    ASSERT_EQ(many.status, 3) << str(many.err);
    const QByteArray out = readFileBytes(dir.filePath("one.jsonl"));
    // Two empty or cut-off files would also be equal, so the reference must first be shown to hold
    // more than 400 results.
    EXPECT_GT(linesOf(out).size(), 400);
    // Compared as a plain truth value, so a difference does not print two whole result files.
    EXPECT_TRUE(out == readFileBytes(dir.filePath("many.jsonl"))) << "results differ with --jobs " << GetParam();
    EXPECT_TRUE(readFileBytes(dir.filePath("one.csv")) == readFileBytes(dir.filePath("many.csv")));
}

// The prefix makes test names such as jobs16; GoogleTest wants these names unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Threads, BatchJobs, ::testing::Values("2", "5", "16"),
                         [](const ::testing::TestParamInfo<const char*>& row) { return std::string("jobs") + row.param; });

// The summary's cells are the taxpayer's numbers of the result document to the cent; a refused
// return's row holds its reason alone.
TEST_F(BatchRun, summaryRowsHoldTheResultAmountsToTheCentAndARefusedReturnsReason)
{
    writeFileBytes(file("in.jsonl"), joined(mixedInput(30)));
    const SktaxRun batch = runSktax({"batch", file("in.jsonl"), "--out", file("out.jsonl"), "--summary", file("s.csv")});
    ASSERT_EQ(batch.status, 3) << str(batch.err);
    const QByteArray csv = readFileBytes(file("s.csv"));
    // Splitting at each line feed works only while no quoted cell contains one. Such a cell would
    // make more rows than results, or a row without its carriage return, and the checks below
    // would fail.
    QList<QByteArray> rows = csv.split('\n');
    ASSERT_EQ(rows.takeLast(), QByteArray()) << "every row ends its line";
    ASSERT_FALSE(rows.isEmpty());
    for (QByteArray& r : rows) {
        ASSERT_TRUE(r.endsWith('\r')) << "RFC 4180 rows end with CR LF";
        r.chop(1);
    }
    EXPECT_EQ(str(rows.takeFirst()), "id,taxable_income,line8,line53,line80,provincial_tax,messages,line42000,line48400,line48500,notices,error");
    const QList<QByteArray> out = linesOf(readFileBytes(file("out.jsonl")));
    // Rows and results are matched by position from here on, so their numbers must agree before
    // the loop indexes both.
    ASSERT_EQ(rows.size(), out.size());
    int refused = 0;
    int quoted = 0;
    int withCents = 0;
    int withFederal = 0;
    for (int i = 0; i < out.size(); ++i) {
        JsonValue line;
        JsonSyntaxError e;
        ASSERT_TRUE(readJson(out[i], &line, &e)) << str(e.message);
        const QByteArray id = formatJsonNumber(line.find("id")->toNumber());
        const JsonValue* result = line.find("result");
        if (!result) {
            const QByteArray reason = line.find("error")->toString().toUtf8();
            // Twelve columns need eleven commas: the id, ten empty cells, then the reason as the
            // last cell.
            EXPECT_EQ(str(rows[i]), str(id + ",,,,,,,,,,," + csvCell(reason)));
            ++refused;
            // The reason is the last cell, so a row ending in a quote is one whose reason had to
            // be quoted; the comparison adds 0 or 1.
            quoted += rows[i].endsWith('"');
            continue;
        }
        const JsonValue& taxpayer = *result->find("taxpayer");
        const JsonValue& sk428 = *taxpayer.find("forms")->find("SK428");
        const double tax = taxpayer.find("federal")->find("provincialTax")->toNumber();
        const JsonValue* notices = taxpayer.find("notices");
        // A result without a notices member counts as 0 notices, and the cell then holds 0 and is
        // not left empty.
        const int noticeCount = notices ? static_cast<int>(notices->items().size()) : 0;
        // The federal return's lines, for a return given as slips.
        QByteArray federalCells = ",";
        const JsonValue* federalReturn = taxpayer.find("federalReturn");
        // The text starts with the comma that closes the messages cell, and each round adds the
        // comma that closes its own cell. Without a federal return it is four commas, which leaves
        // three empty cells; with the amounts 1, 2 and 3 it reads ",1.00,2.00,3.00,".
        for (const char* lineNumber : {"42000", "48400", "48500"}) {
            if (federalReturn)
                federalCells += cents(federalReturn->find("lines")->find(lineNumber)->toNumber());
            federalCells += ',';
        }
        withFederal += federalReturn ? 1 : 0;
        // The final comma leaves the error cell empty, so a calculated row has the same twelve
        // columns as a refused one.
        const QByteArray expected = id + ',' + cents(sk428.find("fld_t1_260")->toNumber()) + ',' +
                                    cents(sk428.find("fld_tax_inc_tax")->toNumber()) + ',' +
                                    cents(sk428.find("fld_6150")->toNumber()) + ',' +
                                    cents(sk428.find("fld_SK_tax")->toNumber()) + ',' + cents(tax) + ',' +
                                    QByteArray::number(static_cast<int>(taxpayer.find("messages")->items().size())) + federalCells +
                                    QByteArray::number(noticeCount) + ',';
        EXPECT_EQ(str(rows[i]), str(expected));
        // Counts a tax whose rounded cents are not a whole dollar: 2314.22 gives 231422 against
        // 231400 and counts, while 2314.00 gives 231400 twice and does not.
        withCents += std::round(tax * 100) != std::round(tax) * 100;
    }
    // These floors make sure the loop really met refused rows, quoted reasons, taxes with cents
    // and returns with federal lines. Without them, a change in the generator could leave a branch
    // untested and the test would still pass.
    EXPECT_GE(refused, 4);
    EXPECT_GE(quoted, 1) << "a reason with a comma is quoted";
    EXPECT_GE(withCents, 1) << "some provincial tax has cents";
    EXPECT_GE(withFederal, 1) << "some return is given as slips";
    EXPECT_FALSE(csv.contains("-0.00"));
}

// The summary rounds as the report does: the same rule on the same amounts, but for the
// report's grouping of thousands and its language.
TEST(SummaryAmount, isTheReportsAmountWithoutGrouping)
{
    // The amounts cover both zeros, values just below and at half a cent on both sides of zero,
    // decimals a double cannot hold exactly, and amounts large enough that a grouping separator
    // would show.
    for (const double v : {0.0, -0.0, 0.004, -0.004, 0.005, -0.005, 0.015, 1.005, -1.005, 2.675, 2314.2178499999995,
                           4937.770900000001, -4937.775, 16065.0, 999999.995, 1e12, -1e12, 123456789.125}) {
        const QByteArray summary = centText(v);
        EXPECT_EQ(str(summary), str(formatAmount(v, QLocale::c()).toUtf8())) << v;
        EXPECT_EQ(str(summary), str(cents(v))) << v;
        // Exact equality is meant: the number must be the same double that reading the written
        // text gives, not merely one close to it.
        EXPECT_EQ(roundedToCent(v), summary.toDouble()) << v;
        // Negative zero compares equal to zero, so the check above cannot see it; the sign bit
        // can.
        EXPECT_FALSE(std::signbit(roundedToCent(v)) && roundedToCent(v) == 0) << v;
    }
}

// What batch refused is told on standard error once the outputs are in place: how many, the
// first five reasons in input order, and how many more; with an output that cannot be written,
// only that fault.
TEST_F(BatchRun, refusedReturnsAreToldOnStandardError)
{
    struct Row {
        int good;
        int bad;
    };
    // The rows stand for one refusal, exactly five, where no closing line about more may appear,
    // and eight, where five are told and three are counted.
    for (const Row row : {Row{3, 1}, Row{1, 5}, Row{2, 8}}) {
        QByteArray input;
        QStringList reasons;
        int line = 0;
        for (int goods = row.good, bads = row.bad; goods + bads > 0;) {
            ++line;
            if (bads > 0 && (goods == 0 || line % 2 == 0)) {
                --bads;
                // Any value from 401 up is more days than a year has, and it differs from line to
                // line.
                input += "{\"residenceDays\": " + QByteArray::number(400 + line) + "}\n";
                reasons << file("in.jsonl") + ':' + QString::number(line) + ": ";
            } else {
                --goods;
                input += "{}\n";
            }
        }
        writeFileBytes(file("in.jsonl"), input);
        const SktaxRun batch = runSktax({"batch", file("in.jsonl"), "--out", file("out.jsonl"), "--jobs", "2"});
        EXPECT_EQ(batch.status, 3) << str(batch.err);
        QList<QByteArray> told = linesOf(batch.err);
        const int shown = std::min(row.bad, 5);
        // One line for the count, up to five reasons, and one more line only beyond five: 8
        // refusals give 1 + 5 + 1 = 7 lines.
        ASSERT_EQ(told.size(), 1 + shown + (row.bad > 5 ? 1 : 0)) << str(batch.err);
        // Taking the count line off the list makes told[k] and reasons[k] speak of the same return
        // in the loop below.
        EXPECT_EQ(str(told.takeFirst()), str(QStringLiteral("sktax: %1 of %2 returns refused").arg(row.bad).arg(row.good + row.bad)));
        for (int k = 0; k < shown; ++k) {
            EXPECT_TRUE(told[k].startsWith(("sktax: " + reasons[k] + "$.residenceDays: ").toUtf8())) << str(told[k]);
            // Seven characters are the length of "sktax: ". The search runs over the raw result
            // text, so it works only while the reason has no character that JSON escapes.
            EXPECT_TRUE(readFileBytes(file("out.jsonl")).contains(told[k].mid(7))) << "the reason the results give";
        }
        if (row.bad > 5) {
            EXPECT_EQ(str(told.last()), str(QStringLiteral("sktax: \u2026 and %1 more").arg(row.bad - 5)));
        }
    }
    // The input is still that of the last row, with eight refused returns, yet a single line is
    // expected: when the outputs fail, the refusals are not told.
    const SktaxRun unwritten = runSktax({"batch", file("in.jsonl"), "--out", file("missing/out.jsonl")});
    EXPECT_EQ(unwritten.status, 1);
    EXPECT_EQ(linesOf(unwritten.err).size(), 1) << str(unwritten.err);
    EXPECT_TRUE(unwritten.err.contains("cannot write")) << str(unwritten.err);
}

TEST_F(BatchRun, aFolderGivesNamedIdsInNameOrderAndEachCalculatedReturnsEfile)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("in"));
    // The files are made with b before a,1, so the order checked below cannot simply be the order
    // of creation.
    QFile::copy(examplePath("coupled-sch2"), file("in/b.json"));
    QFile::copy(examplePath("single-first-home"), file("in/a,1.json"));
    writeFileBytes(file("in/c.json"), "{\"spouse\": {\"present\": 1}}");
    // A file without the .json ending takes no place in the output, so three results are expected
    // from four files.
    writeFileBytes(file("in/notes.txt"), "not a return");
    const SktaxRun batch = runSktax({"batch", file("in"), "--summary", file("s.csv"), "--efile-dir", file("efiles"), "--jobs", "2"});
    EXPECT_EQ(batch.status, 3) << str(batch.err);
    const QList<QByteArray> out = linesOf(batch.out);
    ASSERT_EQ(out.size(), 3) << str(batch.out);
    EXPECT_TRUE(out[0].startsWith("{\"id\":\"a,1\",\"result\":{\"taxpayer\":")) << str(out[0]);
    EXPECT_TRUE(out[1].startsWith("{\"id\":\"b\",\"result\":{\"taxpayer\":")) << str(out[1]);
    // In a folder each file is one return, so the id is the file's name without its ending, as a
    // string, and the reason gives the path without a line number.
    EXPECT_TRUE(out[2].startsWith("{\"id\":\"c\",\"error\":\"" + file("in/c.json").toUtf8() + ": $.spouse.present: ")) << str(out[2]);
    const QByteArray csv = readFileBytes(file("s.csv"));
    // The row's line break is part of the search, so the quoted name is found as the first cell
    // and not within a reason.
    EXPECT_TRUE(csv.contains("\r\n\"a,1\",")) << "a name with a comma is quoted: " << str(csv);
    JsonValue refusedLine;
    JsonSyntaxError e;
    ASSERT_TRUE(readJson(out[2], &refusedLine, &e)) << str(e.message);
    const QByteArray reason = refusedLine.find("error")->toString().toUtf8();
    EXPECT_TRUE(csv.endsWith("\r\nc,,,,,,,,,,," + csvCell(reason) + "\r\n")) << str(csv);
    // The refused return c has no e-file; the extra entry is the list that batch keeps of the
    // e-files it wrote.
    EXPECT_EQ(QDir(file("efiles")).entryList(QDir::Files), (QStringList{"a,1.efile", "b.efile", "sktax-efile.list"}));
    for (const char* name : {"a,1", "b"}) {
        const QString in = file("in/") + QLatin1String(name) + ".json";
        const SktaxRun calc = runSktax({"calc", in, "--efile", file("calc.efile")});
        ASSERT_EQ(calc.status, 0) << str(calc.err);
        // Each e-file must be byte for byte what calc --efile writes for the same return, so batch
        // adds nothing of its own to it.
        EXPECT_EQ(str(readFileBytes(file("efiles/") + QLatin1String(name) + ".efile")), str(readFileBytes(file("calc.efile"))));
    }
}

TEST_F(BatchRun, standardInputIsReadWithItsLineNumbers)
{
    // The leading blank line gives no result but is counted, so the two returns have the ids 2 and
    // 3.
    writeFileBytes(file("in.jsonl"), "\n{\"residenceDays\": 0}\n{}\n");
    // Started directly and not through runSktax, because the child's standard input has to come
    // from a file. In messages the input is then called "-", followed by the line number.
    QProcess p;
    p.setStandardInputFile(file("in.jsonl"));
    p.start(QStringLiteral(SK_SKTAX), {"batch", "-", "--jobs", "2"});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 3);
    const QList<QByteArray> out = linesOf(p.readAllStandardOutput());
    ASSERT_EQ(out.size(), 2);
    EXPECT_TRUE(out[0].startsWith("{\"id\":2,\"error\":\"-:2: $.residenceDays: ")) << str(out[0]);
    EXPECT_TRUE(out[1].startsWith("{\"id\":3,\"result\":{")) << str(out[1]);
    const QByteArray err = p.readAllStandardError();
    EXPECT_TRUE(err.startsWith("sktax: 1 of 2 returns refused\nsktax: -:2: $.residenceDays: ")) << str(err);
    EXPECT_EQ(err.count('\n'), 2) << "no progress when standard error is not a terminal: " << str(err);
    // A progress line redrawn in place would begin with a carriage return, which counting line
    // feeds alone would miss.
    EXPECT_FALSE(err.contains('\r')) << str(err);
}

TEST_F(BatchRun, allCalculatedIsExitZeroAndAnOutputThatCannotBeWrittenLeavesNothing)
{
    writeFileBytes(file("in.jsonl"), "{}\n{\"federal\": {\"taxableIncome\": 80000, \"netIncome\": 80000}}\n");
    const SktaxRun ok = runSktax({"batch", file("in.jsonl"), "--out", file("out.jsonl")});
    EXPECT_EQ(ok.status, 0) << str(ok.err);
    EXPECT_EQ(linesOf(readFileBytes(file("out.jsonl"))).size(), 2);
    // The summary could be written and the results cannot, so this shows that one failing output
    // holds back the other.
    const SktaxRun bad = runSktax({"batch", file("in.jsonl"), "--summary", file("s.csv"), "--out", file("missing/out.jsonl")});
    EXPECT_EQ(bad.status, 1);
    EXPECT_TRUE(bad.err.startsWith("sktax: " + file("missing/out.jsonl").toUtf8() + ": cannot write: ")) << str(bad.err);
    EXPECT_FALSE(QFile::exists(file("s.csv"))) << "no output is written when one cannot be";
    // out.jsonl comes from the successful run above; the listing shows that the failed run added
    // no file beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"in.jsonl", "out.jsonl"})) << "no temporary left";
}

// The e-files go in place with the results and the summary, or none of them does; a replaced
// e-file keeps its mode.
TEST_F(BatchRun, efilesGoInPlaceWithTheOtherOutputsOrNoneDoes)
{
    writeFileBytes(file("in.jsonl"), "{}\n{}\n{}\n");
    writeFileBytes(file("s.csv"), "kept\n");
    // A folder that already has the second return's e-file name: a file cannot be renamed over a
    // folder, so that e-file fails while those of returns 1 and 3 have nothing in their way.
    ASSERT_TRUE(QDir(dir.path()).mkpath("efiles/2.efile"));
    const QStringList args{"batch", file("in.jsonl"), "--out", file("out.jsonl"), "--summary", file("s.csv"),
                           "--efile-dir", file("efiles"), "--jobs", "2"};
    const SktaxRun blocked = runSktax(args);
    EXPECT_EQ(blocked.status, 1);
    EXPECT_EQ(str(blocked.err), str("sktax: " + file("efiles/2.efile") + ": cannot write: Is a directory\n"));
    // Neither the first e-file, nor the list, nor a hidden temporary may be left behind, which is
    // why hidden entries are listed too.
    EXPECT_EQ(QDir(file("efiles")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"2.efile"});
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"in.jsonl", "s.csv"}));
    // The earlier summary must survive the failed run with its content, not be emptied or removed.
    EXPECT_EQ(str(readFileBytes(file("s.csv"))), "kept\n");

    // With the obstacle gone the same arguments must succeed, so the folder was the sole cause of
    // the failure.
    ASSERT_TRUE(QDir(file("efiles")).rmdir("2.efile"));
    writeFileBytes(file("efiles/1.efile"), "old\n");
    // 0640 differs from the usual 0644 and 0600 of new files, so finding it afterwards shows that
    // the mode was taken over from the replaced file.
    ASSERT_EQ(chmod(QFile::encodeName(file("efiles/1.efile")).constData(), 0640), 0);
    const SktaxRun ok = runSktax(args);
    EXPECT_EQ(ok.status, 0) << str(ok.err);
    EXPECT_EQ(QDir(file("efiles")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"1.efile", "2.efile", "3.efile", "sktax-efile.list"}));
    struct stat st;
    ASSERT_EQ(stat(QFile::encodeName(file("efiles/1.efile")).constData(), &st), 0);
    // The mask keeps the permission, set-id and sticky bits and drops the file type, which st_mode
    // also holds.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    const QByteArray efile = readFileBytes(file("efiles/1.efile"));
    EXPECT_TRUE(efile.startsWith("<comm:ReturnLine>")) << str(efile);
    // All three returns are {}, so the replaced e-file must equal a newly made one, with nothing
    // left of the old text.
    EXPECT_EQ(str(readFileBytes(file("efiles/3.efile"))), str(efile));
    EXPECT_EQ(linesOf(readFileBytes(file("out.jsonl"))).size(), 3);
}

// A line beyond the return file's limit is refused in its place with calc's words for such a
// file; the lines after it are calculated.
TEST_F(BatchRun, aLineBeyondTheFileLimitIsRefusedWithItsIdAndTheRestCalculated)
{
    // Two bytes plus the full limit in spaces is 2 over; the next line has the limit less 2 and so
    // meets it exactly, its line feed not counted. Trailing spaces do not change the JSON, so
    // length is the one thing that sets these lines apart from the third.
    const QByteArray over = "{}" + QByteArray(kMaxReturnFileBytes, ' ');
    const QByteArray exact = "{}" + QByteArray(kMaxReturnFileBytes - 2, ' ');
    writeFileBytes(file("in.jsonl"), over + '\n' + exact + "\n{}\n");
    const SktaxRun batch = runSktax({"batch", file("in.jsonl"), "--out", file("out.jsonl"), "--jobs", "2"});
    EXPECT_EQ(batch.status, 3) << str(batch.err);
    writeFileBytes(file("one.json"), over);
    const SktaxRun calc = runSktax({"calc", file("one.json")});
    ASSERT_EQ(calc.status, 1);
    // Cuts off "sktax: ", the path and the ": " after it, which leaves the bare reason to put
    // behind batch's own place.
    const QByteArray what = calc.err.trimmed().mid(QByteArray("sktax: ").size() + file("one.json").toUtf8().size() + 2);
    const QList<QByteArray> out = linesOf(readFileBytes(file("out.jsonl")));
    ASSERT_EQ(out.size(), 3);
    EXPECT_EQ(str(out[0]), str("{\"id\":1,\"error\":" + writeJsonCompact(JsonValue::string(file("in.jsonl") + ":1: " + what)) + "}"));
    EXPECT_TRUE(out[1].startsWith("{\"id\":2,\"result\":{")) << "a line of the limit is taken";
    // From the first comma on, the id is left out, so the padded line and the plain {} must give
    // the same result.
    EXPECT_EQ(str(out[1].mid(out[1].indexOf(','))), str(out[2].mid(out[2].indexOf(','))));
}

// Every name of a folder ending in ".json" exactly has its place in the output: a return, or
// refused with its reason when it is hidden, not UTF-8, gives another's id or is not a regular
// file, which is never read (a FIFO would hang the batch). The same bytes whatever --jobs.
TEST_F(BatchRun, aFolderRefusesInTheirPlaceTheNamesAndFilesThatAreNotReturns)
{
    ASSERT_TRUE(QDir(dir.path()).mkpath("in/sub.json"));
    const QByteArray in = QFile::encodeName(file("in"));
    // Names that are not UTF-8 go by their bytes: the temporary folder cannot remove them.
    struct Unnamed {
        QByteArray folder;
        // Runs at the end of the test and also when an ASSERT returns early, in both cases before
        // the fixture's temporary folder is destroyed, so the folder can then be emptied and
        // removed.
        ~Unnamed()
        {
            for (const char* name : {"\xff.json", "dup\xff.json"})
                ::unlink((folder + '/' + name).constData());
        }
    } unnamed{in};
    // b.JSON has the wrong case in its ending and must get no place at all. One dup name holds a
    // backslash, x, F and F as ordinary characters, the other the raw byte 0xFF, which is written
    // out in that same form, so both come to one id.
    for (const char* name : {"a.json", "b.JSON", ".hidden.json", "\xff.json", "dup\\xFF.json", "dup\xff.json", "=1+2.json", "\xc3\xa9t\xc3\xa9.json"}) {
        const int fd = ::open((in + '/' + name).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        ASSERT_GE(fd, 0) << name;
        ASSERT_EQ(::write(fd, "{}", 2), 2);
        ::close(fd);
    }
    ASSERT_EQ(::mkfifo(QFile::encodeName(file("pipe")).constData(), 0600), 0);
    ASSERT_EQ(::mkfifo((in + "/fifo.json").constData(), 0600), 0);
    // A relative link target is resolved from the link's own folder, so this reaches the FIFO one
    // level up. A link is thus judged by what it leads to, and the expected reason is the same as
    // for the FIFO that lies in the folder itself.
    ASSERT_EQ(::symlink("../pipe", (in + "/tofifo.json").constData()), 0);
    ASSERT_EQ(::symlink("/dev/null", (in + "/null.json").constData()), 0);
    // 3 GB, of which nothing is stored.
    const int big = ::open((in + "/big.json").constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(big, 0);
    // 3 shifted left by 30 is 3221225472, more than a signed 32-bit number can hold, so the shift
    // must be done in 64 bits.
    ASSERT_EQ(::ftruncate(big, qint64(3) << 30), 0);
    ::close(big);
    const SktaxRun calcBig = runSktax({"calc", file("in/big.json")});
    ASSERT_EQ(calcBig.status, 1);
    // Only "sktax: " is cut here. The path stays, because for a folder batch's reason begins with
    // the same path.
    const QString bigReason = QString::fromUtf8(calcBig.err.trimmed().mid(7));

    const QString where = file("in") + '/';
    // The order is that of the ids as written and not of the raw names: the byte 0xFF would sort
    // last, but its id begins with a backslash and so falls between "=1+2" and "a". The seven
    // opened files whose names end in .json and the five other entries make the twelve.
    const struct {
        const char* id;
        QString error; // "" for a calculated return
    } expected[] = {
        {".hidden", where + ".hidden.json: a hidden file (its name begins with a dot), not read"},
        {"=1+2", ""},
        {"\\xFF", where + "\\xFF.json: the name is not valid UTF-8, not read"},
        {"a", ""},
        {"big", bigReason},
        {"dup\\xFF", where + "dup\\xFF.json: another name of the folder (dup\\xFF.json) gives the same id, not read"},
        {"dup\\xFF", where + "dup\\xFF.json: the name is not valid UTF-8, not read"},
        {"fifo", where + "fifo.json: not a regular file (a FIFO), not read"},
        {"null", where + "null.json: not a regular file (a device), not read"},
        {"sub", where + "sub.json: not a regular file (a folder), not read"},
        {"tofifo", where + "tofifo.json: not a regular file (a FIFO), not read"},
        {"\u00e9t\u00e9", ""},
    };
    QByteArray firstOut, firstSummary;
    for (const char* jobs : {"1", "4"}) {
        SktaxOptions options;
        options.workDir = dir.path();
        // Each round writes to outputs of its own while reading the same folder, so the paths
        // inside the reasons are alike and the bytes can be compared.
        const QString tag = QLatin1String(jobs);
        const SktaxRun batch = runSktaxBounded({"batch", file("in"), "--out", file("out") + tag, "--summary", file("s.csv") + tag,
                                                "--efile-dir", file("efiles") + tag, "--jobs", jobs},
                                               options);
        ASSERT_EQ(batch.status, 3) << str(batch.err);
        const QList<QByteArray> out = linesOf(readFileBytes(file("out") + tag));
        ASSERT_EQ(out.size(), int(std::size(expected))) << str(readFileBytes(file("out") + tag));
        QList<QByteArray> told = linesOf(batch.err);
        // value() gives an empty text for an index that is missing, so too few lines show up as a
        // failed comparison and not as an access past the end.
        EXPECT_EQ(str(told.value(0)), "sktax: 9 of 12 returns refused");
        // Starts at 1 because told[0] is the count line. All nine refusals are expected one by one
        // here, with no cut after five, so the list ends with ten lines.
        int refusal = 1;
        for (int i = 0; i < out.size(); ++i) {
            // The id passes through the JSON writer because some need escaping: \xFF has its
            // backslash doubled in the results, while the summary checked below keeps it single.
            const QByteArray id = writeJsonCompact(JsonValue::string(QString::fromUtf8(expected[i].id)));
            if (expected[i].error.isEmpty()) {
                EXPECT_TRUE(out[i].startsWith("{\"id\":" + id + ",\"result\":{")) << str(out[i]);
                continue;
            }
            EXPECT_EQ(str(out[i]), str("{\"id\":" + id + ",\"error\":" + writeJsonCompact(JsonValue::string(expected[i].error)) + "}"));
            EXPECT_EQ(str(told.value(refusal++)), str("sktax: " + expected[i].error)) << "each is told, in its order";
        }
        EXPECT_EQ(told.size(), refusal);
        EXPECT_EQ(QDir(file("efiles") + tag).entryList(QDir::Files | QDir::Hidden),
                  (QStringList{"=1+2.efile", "a.efile", "sktax-efile.list", QStringLiteral("\u00e9t\u00e9.efile")}));
        const QByteArray csv = readFileBytes(file("s.csv") + tag);
        // In the summary the id gets an apostrophe in front and quotes around it, so a spreadsheet
        // takes it as text. The results and the e-file's name keep =1+2 unchanged.
        EXPECT_TRUE(csv.contains("\r\n\"'=1+2\",0.00,")) << "an id that a spreadsheet would calculate is quoted: " << str(csv);
        EXPECT_TRUE(csv.contains("\r\na,0.00,")) << str(csv);
        EXPECT_TRUE(csv.contains("\r\n\\xFF,,,,,,,,,,," + csvCell(where.toUtf8() + "\\xFF.json: the name is not valid UTF-8, not read") + "\r\n")) << str(csv);
        if (firstOut.isEmpty()) {
            firstOut = readFileBytes(file("out") + tag);
            firstSummary = csv;
        } else {
            EXPECT_TRUE(firstOut == readFileBytes(file("out") + tag)) << "the same results whatever --jobs";
            EXPECT_TRUE(firstSummary == csv);
        }
    }
}

// The e-file folder keeps the list of the e-files batch wrote there; the next batch replaces
// them and removes those of returns it refuses now, touching nothing else; a failed batch
// leaves the folder as it was; a list that is a link is refused, not followed.
TEST_F(BatchRun, theEfilesInTheFolderAreTheLastBatchs)
{
    const QString efiles = file("efiles");
    // Every call overwrites the input and uses the same outputs and e-file folder, so each batch
    // meets what the one before it left. That carry-over is what this test is about.
    auto run = [&](const QByteArray& input) {
        writeFileBytes(file("in.jsonl"), input);
        return runSktax({"batch", file("in.jsonl"), "--out", file("out.jsonl"), "--efile-dir", efiles, "--jobs", "2"});
    };
    // Hidden and system entries are asked for too, so leftover temporaries and broken links would
    // show in the comparison.
    auto entries = [&] { return QDir(efiles).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System); };
    auto listed = [&] {
        QList<QByteArray> names = linesOf(readFileBytes(efiles + "/sktax-efile.list"));
        // Tests for an empty list before taking the first line, and takes that line off, so the
        // callers see just the e-file names.
        EXPECT_TRUE(!names.isEmpty() && names.takeFirst().startsWith("# ")) << "the list says what it is";
        return names;
    };
    const QByteArray richer = "{\"federal\": {\"taxableIncome\": 80000, \"netIncome\": 80000}}";
    const SktaxRun first = run("{}\n{}\n" + richer + "\n");
    ASSERT_EQ(first.status, 0) << str(first.err);
    EXPECT_EQ(listed(), (QList<QByteArray>{"1.efile", "2.efile", "3.efile"}));
    // Named like an e-file but not in batch's list. It must outlive the batches below, which shows
    // that removal goes by the list and not by the name's pattern.
    writeFileBytes(efiles + "/9.efile", "mine\n");
    writeFileBytes(efiles + "/notes.txt", "mine\n");

    const SktaxRun second = run(richer + "\n\n{\"residenceDays\": 0}\n");
    ASSERT_EQ(second.status, 3) << str(second.err);
    EXPECT_EQ(entries(), (QStringList{"1.efile", "9.efile", "notes.txt", "sktax-efile.list"})) << "3 is refused now: its e-file goes";
    EXPECT_EQ(listed(), QList<QByteArray>{"1.efile"});
    const QByteArray secondEfile = readFileBytes(efiles + "/1.efile");
    EXPECT_TRUE(secondEfile.startsWith("<comm:ReturnLine>"));
    EXPECT_EQ(str(readFileBytes(efiles + "/9.efile")), "mine\n");

    // A failure after e-files were written: nothing of this batch is left, nothing earlier goes.
    ASSERT_TRUE(QDir(efiles).mkdir("4.efile"));
    const SktaxRun failed = run("{}\n{}\n{}\n{}\n");
    EXPECT_EQ(failed.status, 1) << str(failed.err);
    EXPECT_EQ(entries(), (QStringList{"1.efile", "4.efile", "9.efile", "notes.txt", "sktax-efile.list"}));
    EXPECT_EQ(listed(), QList<QByteArray>{"1.efile"});
    EXPECT_TRUE(readFileBytes(efiles + "/1.efile") == secondEfile);
    ASSERT_TRUE(QDir(efiles).rmdir("4.efile"));

    // The text looks like a list naming two e-files. If the link were followed, 9.efile could be
    // removed as an old e-file of batch's, or this file overwritten, and the checks below look for
    // both.
    writeFileBytes(file("outside.txt"), "1.efile\n9.efile\n");
    ASSERT_TRUE(QFile::remove(efiles + "/sktax-efile.list"));
    ASSERT_EQ(::symlink("../outside.txt", QFile::encodeName(efiles + "/sktax-efile.list").constData()), 0);
    const SktaxRun linked = run("{}\n");
    EXPECT_EQ(linked.status, 1);
    EXPECT_EQ(str(linked.err), str("sktax: " + efiles + "/sktax-efile.list: not a regular file (a symbolic link)\n"));
    EXPECT_EQ(str(readFileBytes(file("outside.txt"))), "1.efile\n9.efile\n");
    EXPECT_EQ(str(readFileBytes(efiles + "/9.efile")), "mine\n");

    // An e-file's name planted as a link out of the folder is replaced, never written through.
    ASSERT_TRUE(QFile::remove(efiles + "/sktax-efile.list"));
    ASSERT_TRUE(QFile::remove(efiles + "/1.efile"));
    // Now the e-file itself is a link. Writing through it would change outside.txt, while putting
    // a new file in place of the name leaves that text alone and turns the name into a regular
    // file.
    ASSERT_EQ(::symlink("../outside.txt", QFile::encodeName(efiles + "/1.efile").constData()), 0);
    const SktaxRun planted = run("{}\n");
    EXPECT_EQ(planted.status, 0) << str(planted.err);
    EXPECT_EQ(str(readFileBytes(file("outside.txt"))), "1.efile\n9.efile\n");
    EXPECT_FALSE(QFileInfo(efiles + "/1.efile").isSymLink());
    EXPECT_TRUE(readFileBytes(efiles + "/1.efile").startsWith("<comm:ReturnLine>"));
}

// When a thread cannot be started the batch stops the ones it started and fails with one line,
// writing nothing; the same run with the threads it needs is done.
TEST_F(BatchRun, aThreadThatCannotBeStartedFailsTheBatchAndLeavesNothing)
{
    writeFileBytes(file("in.jsonl"), "{}\n{}\n");
    // Options already in the environment are kept and the new one is added after a colon, so a
    // sanitizer run does not lose its own settings.
    QString asan = QString::fromLocal8Bit(qgetenv("ASAN_OPTIONS"));
    // The limit's library comes before the sanitizer's in the process.
    asan += QLatin1String(asan.isEmpty() ? "" : ":") + QStringLiteral("verify_asan_link_order=0");
    const QStringList args{"batch", file("in.jsonl"), "--out", file("out.jsonl"), "--summary", "-",
                           "--efile-dir", file("efiles"), "--jobs", "6"};
    // With 0 the very first thread fails; with 3 some are already running and must be ended before
    // the program can fail in an orderly way.
    for (const char* allowed : {"0", "3"}) {
        const SktaxRun batch = runSktax(args, dir.path(),
                                        {QStringLiteral("LD_PRELOAD=" SK_THREAD_LIMIT), QStringLiteral("SK_THREADS_ALLOWED=") + allowed,
                                         QStringLiteral("ASAN_OPTIONS=") + asan});
        EXPECT_EQ(batch.status, 1) << allowed << ": " << str(batch.err);
        EXPECT_TRUE(batch.err.startsWith("sktax: cannot start 6 threads: ")) << str(batch.err);
        EXPECT_EQ(batch.err.count('\n'), 1) << str(batch.err);
        EXPECT_TRUE(batch.out.isEmpty()) << "not even the summary's header: " << str(batch.out);
        // Folders are listed as well, so the e-file folder must not have been created either.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"in.jsonl"});
    }
    // Six allowed threads are enough for --jobs 6, so the program may start no further thread of
    // its own beyond the number asked for.
    const SktaxRun enough = runSktax(args, dir.path(),
                                     {QStringLiteral("LD_PRELOAD=" SK_THREAD_LIMIT), QStringLiteral("SK_THREADS_ALLOWED=6"),
                                      QStringLiteral("ASAN_OPTIONS=") + asan});
    EXPECT_EQ(enough.status, 0) << str(enough.err);
    EXPECT_EQ(linesOf(readFileBytes(file("out.jsonl"))).size(), 2);
    // Only the summary goes to standard output here: its header and two rows make three lines,
    // while the results are in their file.
    EXPECT_EQ(linesOf(enough.out).size(), 3) << "the summary's header and rows";
}

// One faulty command line and how it must be refused. The name becomes part of the test's name, so
// it is kept to letters and digits and has to be unique.
struct UsageRow {
    const char* name;
    std::vector<const char*> args; // after "batch"; IN is the file "in.jsonl" of the test's folder
    int status;
    const char* error; // what standard error contains
};

class BatchUsage : public ::testing::TestWithParam<UsageRow> {};

TEST_P(BatchUsage, isRefusedWithItsStatusAndOneLine)
{
    QTemporaryDir dir;
    writeFileBytes(dir.filePath("in.jsonl"), "{}\n");
    // Gives the rows that take a folder as input, or aim an output at a file in it, something real
    // to find.
    ASSERT_TRUE(QDir(dir.path()).mkdir("returns"));
    writeFileBytes(dir.filePath("returns/a.json"), "{}");
    QStringList args{"batch"};
    for (const char* a : GetParam().args)
        args << QString::fromUtf8(a);
    // The program runs inside the temporary folder, so the relative names in the table, such as
    // ./x.csv, refer to files there.
    const SktaxRun run = runSktax(args, dir.path());
    EXPECT_EQ(run.status, GetParam().status) << str(run.err);
    // Only a part of the message is compared, since some rows end where the system's own wording
    // or a limit follows.
    EXPECT_TRUE(run.err.contains(GetParam().error)) << str(run.err);
    EXPECT_EQ(run.err.count('\n'), 1) << str(run.err);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"in.jsonl"}) << "nothing written";
    EXPECT_EQ(QDir(dir.filePath("returns")).entryList(QDir::Files | QDir::Hidden), QStringList{"a.json"});
    // The rows name an e-file folder that does not exist beforehand. Listing a missing folder
    // gives an empty list, so this passes whether the folder was created or not, as long as it
    // holds no file.
    EXPECT_TRUE(QDir(dir.filePath("efiles")).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// Outputs are compared by the place they lead to and not by spelling: x.csv and ./x.csv clash, and
// the message repeats both as typed. An e-file's name is refused for another output even if no
// return would give it: the input has one return, with id 1, and 7.efile is still turned down. The
// module that cannot be loaded gives status 1, the other rows 2.
const UsageRow kUsageRows[] = {
    {"noInput", {}, 2, "no input given"},
    {"twoInputs", {"in.jsonl", "in.jsonl"}, 2, "more than one input given"},
    {"jobsZero", {"in.jsonl", "--jobs", "0"}, 2, "--jobs needs a number from 1 to"},
    {"jobsNotANumber", {"in.jsonl", "--jobs", "many"}, 2, "not 'many'"},
    {"bothOnStandardOutput", {"in.jsonl", "--out", "-", "--summary", "-"}, 2,
     "batch: only one output can be standard output (-)"},
    {"outIsSummary", {"in.jsonl", "--out", "x.csv", "--summary", "x.csv"}, 2,
     "batch: the outputs x.csv and x.csv are the same file"},
    {"outIsSummaryByAnotherName", {"in.jsonl", "--out", "x.csv", "--summary", "./x.csv"}, 2,
     "batch: the outputs x.csv and ./x.csv are the same file"},
    {"outIsInput", {"in.jsonl", "--out", "in.jsonl"}, 2, "batch: the output in.jsonl is the input file in.jsonl"},
    {"outIsAReturnOfTheInputFolder", {"returns", "--summary", "returns/a.json"}, 2,
     "batch: the output returns/a.json is the input file returns/a.json"},
    {"outIsAnEfile", {"in.jsonl", "--out", "efiles/1.efile", "--efile-dir", "efiles"}, 2,
     "batch: the output efiles/1.efile is in the e-file folder efiles and named like an e-file"},
    {"outIsNamedLikeAnEfileNoReturnGives", {"in.jsonl", "--out", "./efiles/../efiles/7.efile", "--efile-dir", "efiles"}, 2,
     "batch: the output ./efiles/../efiles/7.efile is in the e-file folder efiles and named like an e-file"},
    {"summaryIsTheEfileList", {"in.jsonl", "--summary", "efiles/sktax-efile.list", "--efile-dir", "./efiles"}, 2,
     "batch: the output efiles/sktax-efile.list is in the e-file folder ./efiles and named like its list of e-files"},
    {"unreadableInput", {"absent.jsonl"}, 2, "absent.jsonl: cannot read: "},
    {"unknownOption", {"in.jsonl", "--fast"}, 2, "unknown option '--fast'"},
    {"moduleMissing", {"in.jsonl", "--module", "nowhere.so"}, 1, "cannot load the module"},
};
INSTANTIATE_TEST_SUITE_P(Table, BatchUsage, ::testing::ValuesIn(kUsageRows),
                         [](const ::testing::TestParamInfo<UsageRow>& row) { return std::string(row.param.name); });

} // namespace
