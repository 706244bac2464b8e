// The ordered JSON writer: numbers in their shortest exact form, keys in their order, text
// escaped, and what it writes reads back the same.

#include "Json.h"
#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>

namespace {

struct FormatCase {
    const char* name;
    double value;
    const char* text;
};

class JsonNumberFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(JsonNumberFormat, isShortestAndExact)
{
    const FormatCase& c = GetParam();
    const QByteArray text = formatJsonNumber(c.value);
    EXPECT_EQ(text.toStdString(), c.text);
    double back = 0;
    std::from_chars(text.constData(), text.constData() + text.size(), back);
    EXPECT_EQ(back, c.value == 0.0 ? 0.0 : c.value) << "reads back as the same double";
}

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

TEST(JsonWriter, writesKeysInTheirOrderWithEscapedText)
{
    JsonValue o = JsonValue::object();
    o.insert("z", JsonValue::string("say \"hi\"\n\x01"));
    o.insert("a", JsonValue::array());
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
    const QByteArray written = writeJson(first);
    JsonValue second;
    ASSERT_TRUE(readJson(written, &second, &e)) << e.message.toStdString();
    EXPECT_EQ(writeJson(second), written);
    EXPECT_TRUE(written.startsWith("{\n  \"b\""));
}

} // namespace
