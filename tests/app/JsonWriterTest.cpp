// The ordered JSON writer: numbers in their shortest exact form, keys in their order, text
// escaped, and what it writes reads back the same.

#include "Json.h"
#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// The expected text is held as a literal, so a row pins the exact characters and not just the
// value they stand for.
struct FormatCase {
    const char* name;
    double value;
    const char* text;
};

class JsonNumberFormat : public ::testing::TestWithParam<FormatCase> {};

// Checks the text twice: against the row's literal, then by parsing it back. Writing 0.1 + 0.2 as
// "0.3" would fail both, since "0.3" parses to a different double.
TEST_P(JsonNumberFormat, isShortestAndExact)
{
    const FormatCase& c = GetParam();
    const QByteArray text = formatJsonNumber(c.value);
    EXPECT_EQ(text.toStdString(), c.text);
    double back = 0;
    // from_chars takes a range and ignores the locale, so a decimal comma in the environment
    // cannot affect the result. If nothing parses, back stays 0, which fails the comparison for
    // the rows whose value is not zero.
    std::from_chars(text.constData(), text.constData() + text.size(), back);
    // Negative zero compares equal to 0.0, so its row expects plain zero back: the sign is not
    // written.
    EXPECT_EQ(back, c.value == 0.0 ? 0.0 : c.value) << "reads back as the same double";
}

// 200000 and 0.00001 show the two sides of the rule. The shortest text for 200000 would be
// "2e+05", yet a whole amount must keep its plain digits, while "1e-05" is shorter than "0.00001"
// and is kept.
INSTANTIATE_TEST_SUITE_P(
    Writer, JsonNumberFormat,
    ::testing::Values(FormatCase{"integerHasNoFraction", 53225.0, "53225"},
                      FormatCase{"negativeZeroIsZero", -0.0, "0"},
                      FormatCase{"rate", 0.125, "0.125"},
                      FormatCase{"cents", 2732.75, "2732.75"},
                      FormatCase{"fiveDecimals", 3113.68155, "3113.68155"},
                      FormatCase{"sumKeepsItsLastDigit", 0.1 + 0.2, "0.30000000000000004"},
                      FormatCase{"negative", -1.5, "-1.5"},
                      FormatCase{"wholeAmountInPlainDigits", 200000.0, "200000"},
                      FormatCase{"smallFractionUsesExponent", 0.00001, "1e-05"},
                      FormatCase{"hugeIntegerUsesExponent", 1e21, "1e+21"},
                      FormatCase{"limitOfAnAmount", 1e12, "1000000000000"}),
    RowName<FormatCase>());

// What the general rule gives: whole numbers below 10^17 in plain digits, else the shortest text
// that reads back the same.
std::string referenceNumber(double n)
{
    // Catches -0.0 as well, which to_chars would write as "-0".
    if (n == 0.0)
        return "0";
    char buffer[64];
    // The limit keeps the fixed form to 17 digits and a sign, well within the buffer.
    const bool whole = n == std::trunc(n) && std::fabs(n) < 1e17;
    // The overload without a format picks the shorter of fixed and scientific, so whole numbers
    // have to ask for fixed: 1e12 would otherwise come out as "1e+12".
    const auto r = whole ? std::to_chars(buffer, buffer + sizeof buffer, n, std::chars_format::fixed)
                         : std::to_chars(buffer, buffer + sizeof buffer, n);
    // to_chars writes no terminating null; the returned pointer marks the end of the text.
    return std::string(buffer, r.ptr);
}

// Amounts in dollars and cents take a shorter road than other numbers; both must give the
// general rule's text at every magnitude, on both sides of where the short road ends.
TEST(JsonWriter, amountsInCentsAreWrittenAsTheGeneralRuleWritesThem)
{
    // A fixed seed gives the same sequence on every run, so a failure can be repeated.
    std::mt19937_64 random(20201231);
    // Hand-picked edges: single cents, values with a third decimal such as 2.675, and magnitudes
    // around 8e12 and 2^53. Above 2^53 doubles are 2 apart, so 9.007199254740993e15 is stored as
    // 9007199254740992.
    std::vector<double> values = {0.01, -0.01, 0.1, 0.05, 0.99, 1.10, 12.5, 1234.56, -2732.75, 99999.99,
                                  999999999999.99, 1e12 - 0.01, 7.99e12 + 0.5, 8e12 + 0.25, 8.8e12 + 0.5,
                                  9.007199254740991e15, 9.007199254740993e15, 1e16 + 2, 0.015, 0.005,
                                  1.005, 1e-3, 2.675, 1.0 / 3.0};
    for (int i = 0; i < 200000; ++i) {
        // The magnitude is drawn first, from 10^0 to 10^14, and then the cents below it. With
        // scale 1 the cents are 0 to 99, giving 0.00 to 0.99. One uniform draw over the whole
        // range would hardly ever produce small amounts.
        const double scale = std::pow(10.0, static_cast<int>(random() % 15));
        const long long cents = static_cast<long long>(random() % static_cast<unsigned long long>(scale * 100));
        values.push_back((random() & 1 ? -1.0 : 1.0) * static_cast<double>(cents) / 100.0);
        values.push_back(static_cast<double>(random() % 100000000) / 1000.0); // three decimals
        double any;
        // Arbitrary bits reach exponents the amounts above do not. memcpy is the defined way to
        // reinterpret them; infinities and NaN are left out because JSON has no number for them.
        const unsigned long long bits = random();
        std::memcpy(&any, &bits, sizeof any);
        if (std::isfinite(any))
            values.push_back(any);
    }
    // ASSERT stops at the first mismatch instead of reporting up to hundreds of thousands. The
    // hexfloat form shows the failing double exactly.
    for (const double v : values)
        ASSERT_EQ(formatJsonNumber(v).toStdString(), referenceNumber(v)) << "for the double " << std::hexfloat << v;
}

TEST(JsonWriter, compactTextIsAppendedAfterWhatTheBufferHolds)
{
    JsonValue o = JsonValue::object();
    o.insert("a", JsonValue::string(QString(5000, QLatin1Char('x')))); // beyond the first growth
    QByteArray line = "{\"id\":7,\"result\":";
    appendJsonCompact(o, &line);
    EXPECT_EQ(line, "{\"id\":7,\"result\":" + writeJsonCompact(o));
    // An independent check on the length, since the comparison above takes its expected text from
    // the writer itself: 25 characters around the value plus 5000 give 5025.
    EXPECT_EQ(line.size(), static_cast<int>(std::strlen("{\"id\":7,\"result\":{\"a\":\"\"}")) + 5000);
}

TEST(JsonWriter, writesKeysInTheirOrderWithEscapedText)
{
    // The keys go in as z, a, m, so a writer that sorted them would be caught.
    JsonValue o = JsonValue::object();
    o.insert("z", JsonValue::string("say \"hi\"\n\x01"));
    o.insert("a", JsonValue::array());
    // insert returns a reference to the stored value, so the list is filled in place. It is
    // finished with before anything else is inserted into the object.
    JsonValue& list = o.insert("m", JsonValue::array());
    list.append(JsonValue::boolean(false));
    list.append(JsonValue::null());
    list.append(JsonValue::object());
    EXPECT_EQ(writeJson(o).toStdString(),
              "{\n"
              "  \"z\": \"say \\\"hi\\\"\\n\\u0001\",\n"
              "  \"a\": [],\n"
              "  \"m\": [\n"
              "    false,\n"
              "    null,\n"
              "    {}\n"
              "  ]\n"
              "}\n");
}

TEST(JsonWriter, whatItWritesReadsBackTheSame)
{
    const QByteArray text = "{\"b\": [1, 2.5, -0.001, \"\xc3\xa9\\t\"], \"a\": {\"c\": null, \"d\": true}}";
    JsonValue first;
    JsonSyntaxError e;
    ASSERT_TRUE(readJson(text, &first, &e));
    // The input's layout differs from the writer's, so the text cannot be compared with it
    // directly. Instead the first output is read and written again and must not change; the last
    // check confirms that "b" still precedes "a".
    const QByteArray written = writeJson(first);
    JsonValue second;
    ASSERT_TRUE(readJson(written, &second, &e)) << e.message.toStdString();
    EXPECT_EQ(writeJson(second), written);
    EXPECT_TRUE(written.startsWith("{\n  \"b\""));
}

// Text of every kind: plain ASCII runs, each escape, characters beyond ASCII between and around
// them, and a character outside the Basic Multilingual Plane (a surrogate pair in a QString).
struct TextCase {
    const char* name;
    QString text;
    const char* written; // the JSON string as UTF-8
};

class JsonTextEscape : public ::testing::TestWithParam<TextCase> {};

TEST_P(JsonTextEscape, writesUtf8WithJsonEscapes)
{
    const TextCase& c = GetParam();
    JsonValue v = JsonValue::string(c.text);
    EXPECT_EQ(writeJsonCompact(v).toStdString(), c.written);
    // The pretty form of a lone string is the compact one plus the newline that ends the document.
    EXPECT_EQ(writeJson(v).toStdString(), std::string(c.written) + "\n");
    JsonValue back;
    JsonSyntaxError e;
    ASSERT_TRUE(readJson(writeJsonCompact(v), &back, &e)) << e.message.toStdString();
    EXPECT_EQ(back.toString(), c.text);
}

// The edge row holds U+0080 and U+07FF, the first and last characters that take two bytes in
// UTF-8. Literals are split before "000" because a hex escape would otherwise swallow the zeros as
// further hex digits.
INSTANTIATE_TEST_SUITE_P(
    Writer, JsonTextEscape,
    ::testing::Values(TextCase{"empty", QString(), "\"\""},
                      TextCase{"plain", QStringLiteral("Saskatchewan Tax"), "\"Saskatchewan Tax\""},
                      TextCase{"quoteAndBackslash", QStringLiteral("a\"b\\c"), "\"a\\\"b\\\\c\""},
                      TextCase{"namedControls", QStringLiteral("\b\f\n\r\t"), "\"\\b\\f\\n\\r\\t\""},
                      TextCase{"otherControls", QString::fromLatin1("\x01\x1f", 2), "\"\\u0001\\u001f\""},
                      TextCase{"deleteStaysAsItIs", QString::fromLatin1("\x7f", 1), "\"\x7f\""},
                      TextCase{"accentsBetweenAscii", QString::fromUtf8("Chlo\xc3\xa9 \xc3\x89lise"),
                               "\"Chlo\xc3\xa9 \xc3\x89lise\""},
                      TextCase{"threeByteThenEscape", QString::fromUtf8("3\xc2\xa0" "000\xe2\x80\xaf\n"),
                               "\"3\xc2\xa0" "000\xe2\x80\xaf\\n\""},
                      TextCase{"twoByteAtTheEdges", QString::fromUtf8("\xc2\x80\xdf\xbf"), "\"\xc2\x80\xdf\xbf\""},
                      TextCase{"surrogatePair", QString::fromUtf8("x\xf0\x9f\x98\x80y"), "\"x\xf0\x9f\x98\x80y\""}),
    [](const ::testing::TestParamInfo<TextCase>& row) { return std::string(row.param.name); });

TEST(JsonWriter, compactHasNoWhitespaceOutsideStringsAndTheSameTokens)
{
    JsonValue o = JsonValue::object();
    // The space, colon and comma inside this string must survive, although the compact form writes
    // no space between tokens.
    o.insert("z", JsonValue::string("a b: c, d"));
    JsonValue& list = o.insert("m", JsonValue::array());
    list.append(JsonValue::number(16065));
    list.append(JsonValue::number(0.1 + 0.2));
    list.append(JsonValue::object());
    list.append(JsonValue::array());
    JsonValue& inner = o.insert("o", JsonValue::object());
    inner.insert("t", JsonValue::boolean(true));
    inner.insert("n", JsonValue::null());
    EXPECT_EQ(writeJsonCompact(o).toStdString(),
              "{\"z\":\"a b: c, d\",\"m\":[16065,0.30000000000000004,{},[]],\"o\":{\"t\":true,\"n\":null}}");
    // The pretty text is the compact one with whitespace added between tokens.
    QByteArray squeezed;
    bool inString = false;
    const QByteArray pretty = writeJson(o);
    for (int i = 0; i < pretty.size(); ++i) {
        const char c = pretty[i];
        // Looking back one character is enough here because no string in this object ends with a
        // backslash. The closing quote clears the flag before the next test, but is still copied
        // because it is neither a space nor a newline.
        if (c == '"' && (i == 0 || pretty[i - 1] != '\\'))
            inString = !inString;
        if (inString || (c != ' ' && c != '\n'))
            squeezed += c;
    }
    EXPECT_EQ(squeezed, writeJsonCompact(o));
}

} // namespace
