// The JSON Lines reader of sktax batch on its own: lines given whole up to the limit, a longer
// one told and passed over without being kept, whatever the pieces the stream comes in; and the
// summary's text cells kept from being read as formulas.

#include "BatchLinesCheck.h"
#include "BatchRun.h"
#include "JsonLines.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Status = JsonLinesReader::Status;

// One answer of the reader as a plain value. readAll fills it after each call of next, and the
// tables write down the expected ones in the same shape, so the two lists can be compared entry by
// entry.
struct Given {
    Status status;
    qint64 line;
    std::string text;
};

// `input` read `piece` bytes at a time through a reader of `limit`, each answer until the end.
std::vector<Given> readAll(const std::string& input, int limit, size_t piece, int bufferBytes)
{
    size_t at = 0;
    QByteArray text;
    // The largest capacity the caller's array had whenever the reader asked for more bytes.
    // Capacity is taken rather than size, so that room set aside but not yet filled counts too.
    size_t mostRoom = 0;
    JsonLinesReader reader(
        [&](char* into, qint64 room) -> qint64 {
            mostRoom = std::max(mostRoom, static_cast<size_t>(text.capacity()));
            // A read gives the least of the piece, the room offered and what is left. With 10
            // bytes, pieces of 7 and a room of 5 it gives 5, 5 and then 0, and that 0 is what ends
            // the stream.
            const size_t n = std::min({piece, static_cast<size_t>(room), input.size() - at});
            std::memcpy(into, input.data() + at, n);
            at += n;
            return static_cast<qint64>(n);
        },
        limit, bufferBytes);
    std::vector<Given> given;
    for (;;) {
        const Status s = reader.next(&text);
        given.push_back({s, reader.lineNumber(), text.toStdString()});
        // The closing answer is stored before the loop is left, so the list ends with End or
        // Failed and a caller can check it like the rest.
        if (s == Status::End || s == Status::Failed)
            break;
    }
    EXPECT_LE(mostRoom, static_cast<size_t>(limit)) << "no more of a line is kept than the limit";
    // The bytes of lines passed over and of blank lines count as read too, so the total must be
    // the whole input.
    EXPECT_EQ(reader.bytesRead(), static_cast<qint64>(input.size()));
    return given;
}

struct Case {
    const char* name;
    std::string input;
    std::vector<Given> expected; // before the End, whose line number is the last line's
};

// GoogleTest finds this by the type of its argument and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The limit is 8 bytes.
const Case kCases[] = {
    {"blankLinesCountButAreNotGiven", "a\n\n \t\r\nb", {{Status::Line, 1, "a"}, {Status::Line, 4, "b"}}},
    {"aLineOfTheLimitIsTaken", "12345678\n{}\n", {{Status::Line, 1, "12345678"}, {Status::Line, 2, "{}"}}},
    {"aLineOfTheLimitPlusTwoIsTooLong", "123456789X\n{}\n", {{Status::TooLong, 1, ""}, {Status::Line, 2, "{}"}}},
    {"carriageReturnsBeforeTheLineEndDoNotCount", "12345678\r\r\n1234567\r\n",
     {{Status::Line, 1, "12345678"}, {Status::Line, 2, "1234567"}}},
    {"aCarriageReturnInsideTheLineCounts", "12345678\rx\n{}", {{Status::TooLong, 1, ""}, {Status::Line, 2, "{}"}}},
    {"aLongBlankLineIsBlank", std::string(40, ' ') + "\n{}\n", {{Status::Line, 2, "{}"}}},
    {"aLongLastLineWithoutItsEndIsTooLong", "{}\n" + std::string(100, 'a'), {{Status::Line, 1, "{}"}, {Status::TooLong, 2, ""}}},
    {"aVeryLongLineIsPassedOverToItsEnd", std::string(5000, 'a') + "\n" + std::string(3000, 'b') + "\n1\n",
     {{Status::TooLong, 1, ""}, {Status::TooLong, 2, ""}, {Status::Line, 3, "1"}}},
    {"nothing", "", {}},
};

class LinesRead : public ::testing::TestWithParam<Case> {};

TEST_P(LinesRead, areTheLinesWholeOrTooLongInEveryPieceSize)
{
    const Case& c = GetParam();
    std::vector<Given> expected = c.expected;
    // The tables leave the End out, so it is added here; for an input without any lines its number
    // is 0.
    expected.push_back({Status::End, expected.empty() ? 0 : expected.back().line, ""});
    // Each case runs 15 times against the same answers. Pieces of 1 byte part a line at every
    // place, also between a carriage return and its line feed; 10000 is more than the longest
    // input, 8004 bytes, so there the room alone limits a read.
    for (const size_t piece : {size_t(1), size_t(3), size_t(7), size_t(64), size_t(10000)}) {
        for (const int buffer : {1, 5, 4096}) {
            const std::vector<Given> given = readAll(c.input, 8, piece, buffer);
            // The sizes must agree before the loop below, which uses one index for both lists.
            ASSERT_EQ(given.size(), expected.size()) << "pieces of " << piece << ", buffer " << buffer;
            for (size_t i = 0; i < given.size(); ++i) {
                EXPECT_EQ(given[i].status, expected[i].status) << i << ", pieces of " << piece << ", buffer " << buffer;
                EXPECT_EQ(given[i].text, expected[i].text) << i;
                // For the End only the status and the empty text are compared, not its line
                // number.
                if (given[i].status != Status::End) {
                    EXPECT_EQ(given[i].line, expected[i].line) << i;
                }
            }
        }
    }
}

// GoogleTest takes only letters, digits and underscores in these names and wants each one once,
// which binds the names in the table.
INSTANTIATE_TEST_SUITE_P(Table, LinesRead, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& row) { return std::string(row.param.name); });

// A stream far beyond the limit, made as it is read: the reader keeps the limit, not the line.
TEST(LinesReadFromAHugeStream, keepNoMoreThanTheLimit)
{
    // The first line is 67108864 bytes of 'a'. The line feed stands at offset kLine and "77" fills
    // the two places after it, hence the total of kLine + 3.
    constexpr qint64 kLine = qint64(64) << 20;
    qint64 made = 0;
    QByteArray text;
    int most = 0;
    JsonLinesReader reader(
        [&](char* into, qint64 room) -> qint64 {
            most = std::max(most, text.capacity());
            // Once all kLine + 3 bytes are made this is 0, the end of the stream.
            const qint64 n = std::min(room, kLine + 3 - made);
            for (qint64 i = 0; i < n; ++i, ++made)
                into[i] = made == kLine ? '\n' : made > kLine ? '7' : 'a';
            return n;
        },
        1000);
    EXPECT_EQ(reader.next(&text), Status::TooLong);
    EXPECT_EQ(reader.next(&text), Status::Line);
    // No line feed follows the "77": the end of the stream closes the last line as well.
    EXPECT_EQ(text.toStdString(), "77");
    EXPECT_EQ(reader.lineNumber(), 2);
    EXPECT_EQ(reader.next(&text), Status::End);
    EXPECT_LE(most, 1000);
}

TEST(LinesReadFromAStreamThatFails, tellTheFault)
{
    int calls = 0;
    JsonLinesReader reader(
        [&](char* into, qint64) -> qint64 {
            // The first read gives one whole line and the start of a second; every later read
            // fails.
            if (++calls == 1) {
                std::memcpy(into, "{}\n{", 4);
                return 4;
            }
            // Set right before the return, so that no other call can change errno before the
            // reader sees the -1.
            errno = EIO;
            return -1;
        },
        100);
    QByteArray text;
    EXPECT_EQ(reader.next(&text), Status::Line);
    // The lone "{" already read is not given out as a line, since its rest never came.
    EXPECT_EQ(reader.next(&text), Status::Failed);
    EXPECT_EQ(reader.readError(), EIO);
    EXPECT_EQ(reader.next(&text), Status::Failed) << "a failed stream stays failed";
}

// The fuzz target's check on its seeds and findings, and on this file's cases.
TEST(LinesReadAsTheFuzzTargetReadsThem, agreeWithThePlainReading)
{
    const QDir dir(QStringLiteral(SK_SOURCE_DIR "/fuzz/regressions/fuzz_batch_lines"));
    const QStringList names = dir.entryList(QDir::Files, QDir::Name);
    // entryList gives an empty list for a directory that is not there, and the loop would then
    // pass without checking a thing.
    EXPECT_GE(names.size(), 3);
    for (const QString& name : names) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = f.readAll();
        EXPECT_EQ(checkBatchLines(reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<size_t>(bytes.size())), "")
            << name.toStdString();
    }
    for (const Case& c : kCases) {
        // The three bytes put in front hold no zero, so the string made from the literal keeps
        // them all.
        const std::string bytes = std::string("\x08\x02\x04") + c.input;
        EXPECT_EQ(checkBatchLines(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()), "") << c.name;
    }
}

// Text cells beginning as a formula does are quoted after a single quote; amounts are not text.
TEST(SummaryCells, textThatASpreadsheetWouldTakeForAFormulaIsQuoted)
{
    // The cells are written with their outer double quotes. In the fifth row the text =\"a\",b
    // gets a single quote in front, its own double quotes are doubled, and the whole is enclosed.
    // An equals sign further in, as in a=1, changes nothing, and a comma brings only the enclosing
    // quotes.
    const struct {
        const char* text;
        const char* cell;
    } rows[] = {
        {"=1+2", "\"'=1+2\""},
        {"+1", "\"'+1\""},
        {"-:2: $.residenceDays: expected 1 to 366", "\"'-:2: $.residenceDays: expected 1 to 366\""},
        {"@SUM(A1)", "\"'@SUM(A1)\""},
        {"=\"a\",b", "\"'=\"\"a\"\",b\""},
        {"a=1", "a=1"},
        {"a,1", "\"a,1\""},
        {"", ""},
    };
    for (const auto& r : rows)
        EXPECT_EQ(csvTextField(r.text).toStdString(), r.cell) << r.text;
    // The same leading minus in csvTextField would bring the single quote, as the third row shows,
    // so amounts have to go through csvField.
    EXPECT_EQ(csvField("-12.50").toStdString(), "-12.50") << "an amount stays a number";
}

} // namespace
