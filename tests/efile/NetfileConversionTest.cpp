// How each kind of line is converted, written and recorded, at and around its edges. Every row
// goes through a form's WriteNetfile with a single line set, once into a memory stream and once
// with a null stream.

#include "NetfileCapture.h"

#include "forms/schedules/TaxData_SK_RC360.h"
#include "forms/schedules/TaxData_SK_Sch2.h"
#include "forms/sk428/TaxData_SK_Tax.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// One value for each set of conversion rules, named with the line that stands for it in the rows.
// A new value needs a code in codeOf and a field in writeLine.
enum class Line {
    Sk428Dollars,     // 58040, line 9
    Sk428Cents,       // 58240, line 21
    Children,         // 58209, line 18
    SpouseIncome,     // 59120, SK(S2) line 12
    Rc360Fees,        // 59710, certificate 1 fees
    Rc360ProgramType, // 59700, certificate 1 program type
};

int codeOf(Line line)
{
    switch (line) {
    case Line::Sk428Dollars:
        return 58040;
    case Line::Sk428Cents:
        return 58240;
    case Line::Children:
        return 58209;
    case Line::SpouseIncome:
        return 59120;
    case Line::Rc360Fees:
        return 59710;
    case Line::Rc360ProgramType:
        return 59700;
    }
    // Reached by no named value; it gives the function a result on the path after the switch.
    return 0;
}

// One input and what must come out of it. The kind decides which of amount, integer and text is
// compared, so the functions below fill the others with zeros or an empty string. A null written
// makes the test expect no text, no count and no entry.
struct ConversionRow {
    const char* name;
    Line line;
    double value;
    const char* written; // the field value as filed; null when the line is not handled
    int kind;            // of the recorded entry
    double amount;       // recorded by kinds 1 and 2
    int integer;         // recorded by kind 3
    const char* text;    // recorded by kind 4
    // Set on the form before it writes. The functions below use PROVINCE_SK except where a row
    // passes another residence, such as 6.
    int residence;
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

ConversionRow notFiled(const char* name, Line line, double value, int residence = PROVINCE_SK)
{
    return {name, line, value, nullptr, 0, 0.0, 0, "", residence};
}

ConversionRow amount(const char* name, Line line, double value, const char* written, int kind,
                     double recorded)
{
    return {name, line, value, written, kind, recorded, 0, "", PROVINCE_SK};
}

ConversionRow dollars(const char* name, double value, const char* written, double recorded)
{
    return amount(name, Line::Sk428Dollars, value, written, 1, recorded);
}

// The recorded amount is the value itself, not the truncated cents: 12.34 is written as 1234 and
// recorded as 12.34.
ConversionRow cents(const char* name, double value, const char* written)
{
    return amount(name, Line::Sk428Cents, value, written, 2, value);
}

// Kind 4 records the two characters as text, so the same string serves as the field value and as
// the recorded text.
ConversionRow children(const char* name, double value, const char* written)
{
    return {name, Line::Children, value, written, 4, 0.0, 0, written, PROVINCE_SK};
}

ConversionRow spouseIncome(const char* name, double value, const char* written, double recorded)
{
    return amount(name, Line::SpouseIncome, value, written, 1, recorded);
}

// Program types are integers, carried through the row as a double and turned back into an int in
// writeLine. Values such as 5 and -1 are filed like the others, while a 0 is left out.
ConversionRow programType(const char* name, int value, const char* written)
{
    return {name, Line::Rc360ProgramType, double(value), written, 3, 0.0, value, "", PROVINCE_SK};
}

void writeLine(const ConversionRow& row, NetfileGenObjParamStru& param)
{
    switch (row.line) {
    case Line::Sk428Dollars:
    case Line::Sk428Cents:
    case Line::Children: {
        TaxData_SK_Tax sk;
        sk.residenceProvince = row.residence;
        // A reference, not a copy: the value has to land in the form that is written below.
        CFloatField& field = row.line == Line::Sk428Dollars ? sk.fld_base_amount
                           : row.line == Line::Sk428Cents   ? sk.fld_cpp_emp
                                                            : sk.fld_6370;
        field.value = row.value;
        sk.WriteNetfile(0, param);
        break;
    }
    case Line::SpouseIncome: {
        TaxData_SK_Sch2 s2;
        s2.residenceProvince = row.residence;
        s2.fld_59120.value = row.value;
        s2.WriteNetfile(0, param);
        break;
    }
    case Line::Rc360Fees:
    case Line::Rc360ProgramType: {
        TaxData_SK_RC360 rc;
        rc.residenceProvince = row.residence;
        if (row.line == Line::Rc360Fees)
            rc.fld_5971.value = row.value;
        else
            rc.fld_5970.value = static_cast<int>(row.value);
        rc.WriteNetfile(0, param);
        break;
    }
    }
}

class Conversion : public testing::TestWithParam<ConversionRow> {};

TEST_P(Conversion, writesTheReturnLineAndRecordsTheSameValue)
{
    const ConversionRow& row = GetParam();
    const int code = codeOf(row.line);
    for (NetfileCapture::Stream stream : {NetfileCapture::WithStream, NetfileCapture::NullStream}) {
        SCOPED_TRACE(stream == NetfileCapture::WithStream ? "with a stream" : "with a null stream");
        NetfileCapture capture(stream);
        writeLine(row, capture.param);

        // A row without a written value must leave no trace in the text, the counter or the map,
        // with a stream or without.
        if (!row.written) {
            EXPECT_EQ(capture.text(), "");
            EXPECT_EQ(capture.count, 0);
            EXPECT_TRUE(capture.values.empty());
            continue;
        }
        // With a null stream just the text disappears. The entry and the count of 1 are still due,
        // so a caller can collect the values without writing a file.
        EXPECT_EQ(capture.text(),
                  stream == NetfileCapture::WithStream ? returnLine(code, row.written) : "");
        EXPECT_EQ(capture.count, 1);
        ASSERT_EQ(capture.values.size(), 1u);
        ASSERT_EQ(capture.values.count(code), 1u);
        const NetfileValue& v = capture.values.at(code);
        EXPECT_EQ(v.kind, row.kind);
        switch (row.kind) {
        case 1:
        case 2:
            EXPECT_DOUBLE_EQ(v.amount, row.amount);
            break;
        case 3:
            EXPECT_EQ(v.integer, row.integer);
            break;
        case 4: {
            // Compares the whole array, not just the characters up to the first zero: expected is
            // filled with zeros, so leftovers behind the two characters would fail. The row's text
            // has to fit in 32 characters.
            char expected[32] = {};
            std::memcpy(expected, row.text, std::strlen(row.text));
            EXPECT_EQ(std::string(v.text, sizeof v.text), std::string(expected, sizeof expected));
            break;
        }
        }
    }
}

// Rows sit on both sides of the limits. Dollars at -0.2 would round to 0 and give -1 instead.
// Cents of 20999999.99 are 2099999999, inside 32 bits; the switch at 21,000,000 comes before the
// 32-bit limit of 2147483647 cents. An amount of 1e17 is 1e19 cents, more than 64 bits hold.
// Children are cut to their first two characters, so 123 gives 12 and 2147483648 gives 21; unlike
// dollars, they are filed at exactly 0.009.
INSTANTIATE_TEST_SUITE_P(
    EveryRule, Conversion,
    testing::Values(
        // Whole dollars: above 0.009, half away from zero, never 0.
        notFiled("dollarsAt0_009NotFiled", Line::Sk428Dollars, 0.009),
        notFiled("dollarsAtMinus0_009NotFiled", Line::Sk428Dollars, -0.009),
        dollars("dollarsJustAbove0_009FiledAs1", 0.0091, "1", 1.0),
        dollars("dollarsAt0_01FiledAs1", 0.01, "1", 1.0),
        dollars("dollarsAtMinus0_2FiledAsMinus1", -0.2, "-1", -1.0),
        dollars("dollarsAt0_49FiledAs1", 0.49, "1", 1.0),
        dollars("dollarsAt0_5RoundsTo1", 0.5, "1", 1.0),
        dollars("dollarsAtMinus0_5RoundsToMinus1", -0.5, "-1", -1.0),
        dollars("dollarsAt2_5RoundsTo3", 2.5, "3", 3.0),
        dollars("dollarsAtMinus2_5RoundsToMinus3", -2.5, "-3", -3.0),
        dollars("dollarsAt1234_49RoundsTo1234", 1234.49, "1234", 1234.0),
        dollars("dollarsAt1234_5RoundsTo1235", 1234.5, "1235", 1235.0),
        dollars("dollarsAt16065", 16065.0, "16065", 16065.0),
        dollars("dollarsJustBelow32BitLimitStay32Bit", 2147483647.4, "2147483647", 2147483647.0),
        dollars("dollarsRoundingPast32BitsTake64Bit", 2147483647.6, "2147483648", 2147483648.0),
        dollars("dollarsAt32BitMinimumStay32Bit", -2147483648.4, "-2147483648", -2147483648.0),
        dollars("dollarsBelow32BitMinimumTake64Bit", -2147483648.6, "-2147483649", -2147483649.0),
        dollars("dollarsAtOneTrillion", 1e12, "1000000000000", 1e12),
        notFiled("dollarsNaNNotFiled", Line::Sk428Dollars, kNaN),
        notFiled("dollarsInfinityNotFiled", Line::Sk428Dollars, kInf),
        notFiled("dollarsMinusInfinityNotFiled", Line::Sk428Dollars, -kInf),
        notFiled("dollarsBeyond64BitsNotFiled", Line::Sk428Dollars, 1e19),
        // Cents: nudged away from zero, truncated; 64 bits from 21,000,000 on.
        cents("centsAt12_34", 12.34, "1234"),
        cents("centsAtMinus0_5", -0.5, "-50"),
        notFiled("centsAt0_005NotFiled", Line::Sk428Cents, 0.005),
        notFiled("centsAt0_009NotFiled", Line::Sk428Cents, 0.009),
        cents("centsAt0_01", 0.01, "1"),
        cents("centsJustBelow21MillionStay32Bit", 20999999.99, "2099999999"),
        cents("centsJustAboveMinus21MillionStay32Bit", -20999999.99, "-2099999999"),
        cents("centsAt21MillionTake64Bit", 21000000.0, "2100000000"),
        cents("centsAtMinus21MillionTake64Bit", -21000000.0, "-2100000000"),
        cents("centsAtOneTrillion", 1e12, "100000000000000"),
        notFiled("centsNaNNotFiled", Line::Sk428Cents, kNaN),
        notFiled("centsInfinityNotFiled", Line::Sk428Cents, -kInf),
        notFiled("centsBeyond64BitsNotFiled", Line::Sk428Cents, 1e17),
        // The number of children: a signed test, two characters.
        notFiled("childrenAt0_0089NotFiled", Line::Children, 0.0089),
        children("childrenAt0_009FiledAs00", 0.009, "00"),
        children("childrenAt0_5FiledAs00", 0.5, "00"),
        children("childrenAt3FiledAs03", 3.0, "03"),
        children("childrenAt9_99FiledAs09", 9.99, "09"),
        children("childrenAt12_7FiledAs12", 12.7, "12"),
        children("childrenAt99FiledAs99", 99.0, "99"),
        children("childrenAt123FiledAs12", 123.0, "12"),
        notFiled("childrenAtMinus2NotFiled", Line::Children, -2.0),
        children("childrenAt32BitMaximumFiledAs21", 2147483647.0, "21"),
        children("childrenPast32BitsFiledAs21", 2147483648.0, "21"),
        children("childrenAtOneTrillionFiledAs10", 1e12, "10"),
        notFiled("childrenNaNNotFiled", Line::Children, kNaN),
        notFiled("childrenInfinityNotFiled", Line::Children, kInf),
        // SK(S2) line 12: always filed; the literal 1 up to one dollar; records the amount.
        spouseIncome("spouseIncomeAt0FiledAs1", 0.0, "1", 1.0),
        spouseIncome("spouseIncomeAt0_5FiledAs1", 0.5, "1", 1.0),
        spouseIncome("spouseIncomeAtMinus0_5FiledAs1", -0.5, "1", 1.0),
        spouseIncome("spouseIncomeJustBelowOneFiledAs1", 0.99999999, "1", 1.0),
        spouseIncome("spouseIncomeAt1_2FiledAs1KeepsAmount", 1.2, "1", 1.2),
        spouseIncome("spouseIncomeAt1_5FiledAs2KeepsAmount", 1.5, "2", 1.5),
        spouseIncome("spouseIncomeAtMinus3", -3.0, "-3", -3.0),
        spouseIncome("spouseIncomeRoundingPast32BitsTake64Bit", 2147483647.6, "2147483648",
                     2147483647.6),
        notFiled("spouseIncomeNaNNotFiled", Line::SpouseIncome, kNaN),
        notFiled("spouseIncomeInfinityNotFiled", Line::SpouseIncome, kInf),
        // RC360: whole dollars and program types, only for a Saskatchewan resident.
        amount("rc360FeesInWholeDollars", Line::Rc360Fees, 5000.4, "5000", 1, 5000.0),
        programType("rc360ProgramTypeAsInteger", 2, "2"),
        programType("rc360UnknownProgramTypeStillFiled", 5, "5"),
        programType("rc360NegativeProgramType", -1, "-1"),
        notFiled("rc360ProgramType0NotFiled", Line::Rc360ProgramType, 0),
        notFiled("rc360ProgramTypeOutsideSaskatchewanNotFiled", Line::Rc360ProgramType, 2, 6),
        notFiled("rc360FeesOutsideSaskatchewanNotFiled", Line::Rc360Fees, 5000.0, 6)),
    RowName<ConversionRow>());

// Line 9 at 16,065.00, spelled out.
TEST(ReturnLine, isFourLinesEachEndingInOneLineFeed)
{
    // The expected text is written out by hand instead of through returnLine, on which the other
    // tests rely, so a slip in that helper cannot hide.
    NetfileCapture capture;
    TaxData_SK_Tax sk;
    sk.fld_base_amount.value = 16065.0;
    sk.WriteNetfile(0, capture.param);
    EXPECT_EQ(capture.text(), "<comm:ReturnLine>\n"
                              "<comm:FieldCode>58040</comm:FieldCode>\n"
                              "<comm:FieldValue>16065</comm:FieldValue>\n"
                              "</comm:ReturnLine>\n");
    EXPECT_EQ(capture.count, 1);
}

// The host passes one map and one counter to every form: a code already present keeps its
// first entry, and the line is written and counted all the same.
TEST(ValueMap, keepsTheFirstEntryOfACodeButCountsEveryLine)
{
    NetfileCapture capture;
    // Stands for an entry another form left under 58040. Its amount of 5 matches neither line
    // written below, so the last check can tell which one was kept.
    NetfileValue earlier;
    earlier.kind = 1;
    earlier.amount = 5.0;
    capture.values.insert({58040, earlier});
    // Two lines are written from a counter of 7, so 9 shows that the form adds to it and counts
    // the second line although the map takes no new entry.
    capture.count = 7;

    TaxData_SK_Tax sk;
    sk.fld_base_amount.value = 100.0;
    sk.WriteNetfile(0, capture.param);
    sk.fld_base_amount.value = 200.0;
    sk.WriteNetfile(0, capture.param);

    EXPECT_EQ(capture.text(), returnLine(58040, "100") + returnLine(58040, "200"));
    EXPECT_EQ(capture.count, 9);
    ASSERT_EQ(capture.values.size(), 1u);
    EXPECT_DOUBLE_EQ(capture.values.at(58040).amount, 5.0);
}

} // namespace
