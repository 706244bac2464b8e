// The strict JSON reader: positions of faults, duplicated keys, nesting depth, and what it
// reads from good text.

#include "Json.h"
#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

// A text that must be refused, with the whole report expected for it. The test compares all four
// parts exactly, so a reworded message in the reader needs its row changed too.
struct SyntaxCase {
    const char* name;
    // A QByteArray carries its own length, which the row with a raw zero byte needs: a plain C
    // string would end at that byte.
    QByteArray text;
    // The place of the value being read when the fault is met. A key joins the path as soon as it
    // is read, so a missing colon is already at $.a, while "[1, 2" breaks off between elements and
    // stays at $.
    const char* path;
    int line;
    // A fault at the end of the text stands one past the last character: "[1, 2" has five, so the
    // column is 6. For 01 it is the digit after the zero that is pointed at. A byte order mark at
    // the start takes no column.
    int column;
    const char* message;
};

class JsonSyntaxErrors : public ::testing::TestWithParam<SyntaxCase> {};

TEST_P(JsonSyntaxErrors, nameThePlaceAndTheFault)
{
    const SyntaxCase& c = GetParam();
    JsonValue v;
    JsonSyntaxError e;
    // The fault is filled in for a refused text, so the comparisons below make sense only after
    // this one holds.
    ASSERT_FALSE(readJson(c.text, &v, &e));
    EXPECT_EQ(e.path.toStdString(), c.path);
    EXPECT_EQ(e.line, c.line);
    EXPECT_EQ(e.column, c.column);
    EXPECT_EQ(e.message.toStdString(), c.message);
}

// The table keeps just the pointer from c_str(), so this string has to live as long as the tests
// do. The cut key is written in brackets and quotes, unlike the short ones after a dot. The column
// still counts all 100 characters of the key, which puts the '?' at 106.
const std::string kLongKeyPath = "$[\"" + std::string(80, 'k') + "\u2026\"]";

// Columns count characters from 1; "é" is two bytes and one column.
INSTANTIATE_TEST_SUITE_P(
    Reader, JsonSyntaxErrors,
    ::testing::Values(
        SyntaxCase{"emptyText", "", "$", 1, 1, "expected a value, found the end of the file"},
        SyntaxCase{"trailingCommaInObject", "{\"a\": 1,}", "$", 1, 9,
                   "expected a key in double quotes, found '}'"},
        SyntaxCase{"missingColon", "{\"a\" 1}", "$.a", 1, 6, "expected ':' after the key, found '1'"},
        SyntaxCase{"unclosedArray", "[1, 2", "$", 1, 6, "expected ',' or ']', found the end of the file"},
        SyntaxCase{"misspeltLiteralOnSecondLine", "{\n  \"a\": tru\n}", "$.a", 2, 8, "expected a value"},
        SyntaxCase{"leadingZero", "{\"a\": 01}", "$.a", 1, 8, "a number may not start with 0"},
        SyntaxCase{"bareDecimalPoint", "[1.]", "$[0]", 1, 4, "expected a digit after '.', found ']'"},
        SyntaxCase{"unknownEscape", "\"\\x\"", "$", 1, 3, "unknown escape \\x"},
        SyntaxCase{"wideCharacterCountsOnce", "{\"\xc3\xa9\": 1, \"b\": ?}", "$.b", 1, 15,
                   "expected a value, found '?'"},
        SyntaxCase{"secondValue", "1 2", "$", 1, 3, "unexpected text after the value"},
        SyntaxCase{"unterminatedText", "\"abc", "$", 1, 5, "unterminated text"},
        SyntaxCase{"rawTabInText", "\"a\tb\"", "$", 1, 3, "control character in a text (escape it)"},
        SyntaxCase{"unpairedSurrogate", "[\"\\ud800\"]", "$[0]", 1, 9, "unpaired surrogate in a \\u escape"},
        SyntaxCase{"invalidUtf8", "[\"\xff\"]", "$[0]", 1, 3, "invalid UTF-8"},
        SyntaxCase{"singleQuotes", "{'a': 1}", "$", 1, 2, "expected a key in double quotes, found '''"},
        SyntaxCase{"pathThroughArrays", "{\"d\": [{}, {\"x\": [1, }]}", "$.d[1].x[1]", 1, 22,
                   "expected a value, found '}'"},
        // A zero character would cut the text where it is read later.
        SyntaxCase{"escapedNulInAKey", "{\"residenceDays\\u0000evil\": 100}", "$", 1, 16,
                   "\\u0000 is not allowed in a text"},
        SyntaxCase{"escapedNulInAText", "{\"a\": [\"A\\u0000B\"]}", "$.a[0]", 1, 10,
                   "\\u0000 is not allowed in a text"},
        SyntaxCase{"rawNulInAText", QByteArray("[\"A\0B\"]", 7), "$[0]", 1, 4,
                   "control character in a text (escape it)"},
        // A byte order mark only opens the text.
        SyntaxCase{"byteOrderMarkAfterSpace", " \xef\xbb\xbf{}", "$", 1, 2, "expected a value, found byte 0xef"},
        SyntaxCase{"byteOrderMarkInsideAnObject", "{\xef\xbb\xbf}", "$", 1, 2,
                   "expected a key in double quotes, found byte 0xef"},
        SyntaxCase{"errorAfterAByteOrderMark", "\xef\xbb\xbf{,}", "$", 1, 2,
                   "expected a key in double quotes, found ','"},
        // Keys in paths are quoted to at most 80 characters.
        SyntaxCase{"longKeyCutInThePath", "{\"" + QByteArray(100, 'k') + "\": ?}", kLongKeyPath.c_str(), 1, 106,
                   "expected a value, found '?'"}),
    RowName<SyntaxCase>());

TEST(JsonReader, refusesAKeyGivenTwiceAtTheSecondKey)
{
    JsonValue v;
    JsonSyntaxError e;
    // Another key stands between the two, so comparing neighbours would not be enough. The third
    // line opens with a space, which puts the quote of the second "a" in column 2.
    ASSERT_FALSE(readJson("{\"a\": 1,\n \"b\": 2,\n \"a\": 3}", &v, &e));
    EXPECT_EQ(e.path.toStdString(), "$.a");
    EXPECT_EQ(e.line, 3);
    EXPECT_EQ(e.column, 2);
    EXPECT_EQ(e.message.toStdString(), "key \"a\" given twice");
}

// Small objects are searched and large ones hashed: a repeat is found either way, wherever it
// stands and however it is spelt, and distinct keys are never taken for one another.
struct DuplicateCase {
    const char* name;
    int keys;      // "k0" … before the repeat
    int repeatOf;  // the key given again, -1 for none
    bool escaped;  // the repeat spelt with a \u escape
};

class JsonDuplicates : public ::testing::TestWithParam<DuplicateCase> {};

TEST_P(JsonDuplicates, areFoundAtTheRepeat)
{
    const DuplicateCase& c = GetParam();
    QByteArray text = "{";
    for (int i = 0; i < c.keys; ++i)
        text += "\"k" + QByteArray::number(i) + "\": " + QByteArray::number(i) + ",";
    // The next byte to be added is where the last key begins. Size and column agree because the
    // text is plain ASCII on one line: three keys make 1 + 3 * 8 = 25 bytes, so the repeat stands
    // in column 26.
    const int column = text.size() + 1;
    if (c.repeatOf >= 0)
        text += QByteArray(c.escaped ? "\"\\u006b" : "\"k") + QByteArray::number(c.repeatOf) + "\": -1";
    else
        text += "\"last\": -1";
    text += "}";
    JsonValue v;
    JsonSyntaxError e;
    if (c.repeatOf < 0) {
        ASSERT_TRUE(readJson(text, &v, &e)) << e.message.toStdString();
        // Besides the numbered keys there is the closing "last", hence the one more. The loop
        // below relies on this size for its indexes.
        ASSERT_EQ(v.members().size(), static_cast<size_t>(c.keys) + 1);
        for (int i = 0; i < c.keys; ++i) {
            // Members come back in the order of the text, also in the object with 50001 of them.
            EXPECT_EQ(v.members()[static_cast<size_t>(i)].first, QStringLiteral("k%1").arg(i));
            EXPECT_EQ(v.members()[static_cast<size_t>(i)].second.toNumber(), i);
        }
        return;
    }
    ASSERT_FALSE(readJson(text, &v, &e));
    const std::string key = "k" + std::to_string(c.repeatOf);
    EXPECT_EQ(e.path.toStdString(), "$." + key);
    EXPECT_EQ(e.line, 1);
    EXPECT_EQ(e.column, column);
    // Path and message show the decoded key, so the expected text is the same for both spellings.
    EXPECT_EQ(e.message.toStdString(), "key \"" + key + "\" given twice");
}

// The count in a row leaves out the closing key: with 16 keys the repeat is the 17th. The row of
// 50000 distinct keys would take over a thousand million comparisons if each key were held against
// all the earlier ones.
INSTANTIATE_TEST_SUITE_P(
    Reader, JsonDuplicates,
    ::testing::Values(DuplicateCase{"firstOfThree", 3, 0, false}, DuplicateCase{"lastOfSixteen", 16, 15, false},
                      DuplicateCase{"firstOfSeventeen", 17, 0, false}, DuplicateCase{"lastOfEighteen", 18, 17, false},
                      DuplicateCase{"firstOfAThousand", 1000, 0, false},
                      DuplicateCase{"middleOfAThousand", 1000, 517, false},
                      DuplicateCase{"lastOfAThousand", 1000, 999, false},
                      DuplicateCase{"escapedAmongAThousand", 1000, 64, true},
                      DuplicateCase{"escapedAmongThree", 3, 2, true},
                      DuplicateCase{"noneAmongSixteen", 16, -1, false},
                      DuplicateCase{"noneAmongFiftyThousand", 50000, -1, false}),
    [](const ::testing::TestParamInfo<DuplicateCase>& row) { return std::string(row.param.name); });

TEST(JsonReader, refusesADuplicatedKeyInsideAListOfObjects)
{
    JsonValue v;
    JsonSyntaxError e;
    // The first object's "x" must not count against the second's: the fault is at column 21, the
    // second "x" of the second object, and not at column 13, its first.
    ASSERT_FALSE(readJson("[{\"x\": 1}, {\"x\": 1, \"x\": 2}]", &v, &e));
    EXPECT_EQ(e.path.toStdString(), "$[1].x");
    EXPECT_EQ(e.column, 21);
}

TEST(JsonReader, sameKeyInTwoObjectsIsNoDuplicate)
{
    JsonValue v;
    JsonSyntaxError e;
    // Keys are held against those of their own object only, so the "x" under "b" is new although
    // "a" has one.
    ASSERT_TRUE(readJson("{\"a\": {\"x\": 1}, \"b\": {\"x\": 2}}", &v, &e)) << e.message.toStdString();
}

// Opens `depth` brackets around a single 0: three of "[" and "]" give [[[0]]]. The 0 gives the
// object form the value its last key needs, and adds no level itself.
QByteArray nested(const char* open, const char* close, int depth)
{
    QByteArray text;
    for (int i = 0; i < depth; ++i)
        text += open;
    text += "0";
    for (int i = 0; i < depth; ++i)
        text += close;
    return text;
}

struct DepthCase {
    const char* name;
    const char* open;
    const char* close;
    int depth;
    bool accepted;
};

class JsonDepth : public ::testing::TestWithParam<DepthCase> {};

TEST_P(JsonDepth, isLimitedTo64Levels)
{
    const DepthCase& c = GetParam();
    JsonValue v;
    JsonSyntaxError e;
    const bool ok = readJson(nested(c.open, c.close, c.depth), &v, &e);
    EXPECT_EQ(ok, c.accepted) << e.message.toStdString();
    if (!c.accepted) {
        EXPECT_EQ(e.message.toStdString(), "nested deeper than 64 levels");
        EXPECT_EQ(e.line, 1);
        // The opening part of an object is five characters wide, {"k":, against one for an array.
        // The 65th bracket therefore stands at 64 * 1 + 1 = 65 for arrays and at 64 * 5 + 1 = 321
        // for objects.
        const int openWidth = static_cast<int>(std::strlen(c.open));
        // This gives the place of the innermost bracket, so a refused row must go exactly one
        // level over the limit; a deeper one would be refused before that bracket.
        EXPECT_EQ(e.column, (c.depth - 1) * openWidth + 1) << "the bracket that goes too deep";
    }
}

// Arrays and objects are both tried at 64 and at 65, so that the limit is the same for either
// kind.
INSTANTIATE_TEST_SUITE_P(Reader, JsonDepth,
                         ::testing::Values(DepthCase{"arrays63", "[", "]", 63, true},
                                           DepthCase{"arrays64", "[", "]", 64, true},
                                           DepthCase{"arrays65", "[", "]", 65, false},
                                           DepthCase{"objects64", "{\"k\":", "}", 64, true},
                                           DepthCase{"objects65", "{\"k\":", "}", 65, false}),
                         RowName<DepthCase>());

TEST(JsonReader, depthErrorNamesThePathDownToIt)
{
    JsonValue v;
    JsonSyntaxError e;
    // The last argument lowers the limit to 2 for this call, so the third bracket is refused. Its
    // path has one [0] for each of the two arrays already open.
    ASSERT_FALSE(readJson(nested("[", "]", 3), &v, &e, 2));
    EXPECT_EQ(e.path.toStdString(), "$[0][0]");
}

TEST(JsonReader, keepsKeyOrderPositionsAndDecodesText)
{
    JsonValue v;
    JsonSyntaxError e;
    // The doubled backslashes leave the escapes for the reader to decode. "b" stands before "a" so
    // that members sorted by key would show.
    ASSERT_TRUE(readJson("{\n \"b\": 1,\n \"a\": [true, null, \"x\\u00e9\\ud83d\\ude00\\n\"]\n}", &v, &e));
    ASSERT_TRUE(v.isObject());
    ASSERT_EQ(v.members().size(), 2u);
    EXPECT_EQ(v.members()[0].first.toStdString(), "b");
    EXPECT_EQ(v.members()[1].first.toStdString(), "a");
    const JsonValue& a = v.members()[1].second;
    EXPECT_EQ(a.line(), 3);
    // A value's position is that of its own first character, here the bracket, and not of its key,
    // which begins in column 2.
    EXPECT_EQ(a.column(), 7);
    ASSERT_EQ(a.items().size(), 3u);
    EXPECT_TRUE(a.items()[0].isBool() && a.items()[0].toBool());
    EXPECT_TRUE(a.items()[1].isNull());
    EXPECT_EQ(a.items()[2].toString(), QStringLiteral("x\u00e9") + QString::fromUcs4(U"\U0001F600") + "\n");
    EXPECT_EQ(a.items()[2].column(), 20);
}

struct NumberCase {
    const char* name;
    const char* text;
    double value;
};

class JsonNumbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(JsonNumbers, readAsDoubles)
{
    const NumberCase& c = GetParam();
    JsonValue v;
    JsonSyntaxError e;
    ASSERT_TRUE(readJson(c.text, &v, &e)) << e.message.toStdString();
    ASSERT_TRUE(v.isNumber());
    // The tolerant comparison counts in steps between neighbouring doubles, and there the largest
    // finite value lies right beside infinity and would pass for it. Infinities are therefore
    // compared exactly.
    if (std::isinf(c.value))
        EXPECT_EQ(v.toNumber(), c.value);
    else
        EXPECT_DOUBLE_EQ(v.toNumber(), c.value);
}

// Numbers out of range are accepted, not refused. The mantissa counts with the exponent:
// 123456789e308 is about 1.2e316, above the largest double of about 1.8e308, and 0.0001e-320 is
// 1e-324, less than half of the smallest one, so it rounds to 0.
INSTANTIATE_TEST_SUITE_P(
    Reader, JsonNumbers,
    ::testing::Values(NumberCase{"zero", "0", 0.0}, NumberCase{"negativeFraction", "-123.456", -123.456},
                      NumberCase{"exponent", "12.5e2", 1250.0}, NumberCase{"upperCaseExponent", "1E-2", 0.01},
                      NumberCase{"tooLargeIsInfinite", "1e400", HUGE_VAL},
                      NumberCase{"tooLargeNegativeIsInfinite", "-1e400", -HUGE_VAL},
                      NumberCase{"longMantissaTooLarge", "123456789e308", HUGE_VAL},
                      NumberCase{"tooSmallIsZero", "1e-400", 0.0},
                      NumberCase{"smallFractionTooSmall", "0.0001e-320", 0.0}),
    RowName<NumberCase>());

} // namespace
