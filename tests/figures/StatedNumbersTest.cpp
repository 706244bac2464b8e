// What the reader of the texts takes for a stated figure, and what it leaves: a table of texts as
// the forms, the pages and the catalogues write them, each with the figures it states.

#include "StatedNumbers.h"

#include "tests/support/RowName.h"

#include <gtest/gtest.h>

namespace {

// Runs statedNumbers over a table of texts and compares its result, flattened by describe into one
// string, with the string the table expects. One comparison thus checks the kinds, the values, how
// many there are and their order; the wording kept in written is not compared. Both suites share
// the same test body: the first lists texts that state figures, the second texts that must give
// none.
std::string describe(const std::vector<StatedNumber>& numbers)
{
    std::string out;
    for (const StatedNumber& n : numbers) {
        // The separator goes in front of an entry, and only when one precedes it, so an empty list
        // gives the empty string that the NotAmounts rows expect.
        if (!out.empty())
            out += "; ";
        out += kindName(n.kind);
        out += ' ';
        // Ten significant digits without trailing zeros: 16,065.50 reads 16065.5 and 10.50% reads
        // 10.5. The default of six digits would turn an amount such as 1,234,567 into 1.23457e+06.
        out += QString::number(n.value, 'g', 10).toStdString();
    }
    return out;
}

struct Case {
    const char* name;
    const char* text; // UTF-8
    // In the form describe writes, figures in the order of the text: "money 2268; percent 3".
    // Empty when the text states none.
    const char* states;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
// Without it a failure would print the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

class StatedNumbersOf : public ::testing::TestWithParam<Case> {};

TEST_P(StatedNumbersOf, text)
{
    EXPECT_EQ(describe(statedNumbers(QString::fromUtf8(GetParam().text))), GetParam().states)
        << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, StatedNumbersOf,
    ::testing::Values(
        Case{"dollarsGroupedByCommas", "Basic personal amount (claim $16,065)", "money 16065"},
        Case{"dollarsWithCents", "line 9 is $16,065.50", "money 16065.5"},
        Case{"frenchDollarsWithNoBreakSpaces", "demandez 16\u00a0065\u00a0$", "money 16065"},
        Case{"frenchDollarsWithNarrowNoBreakSpaces", "maximum 16\u202f065\u202f$", "money 16065"},
        Case{"frenchDollarsWithPlainSpaces", "(maximum 1 000 $)", "money 1000"},
        Case{"frenchDollarsWithCents", "16 065,50 $", "money 16065.5"},
        Case{"dollarsBelowAThousand", "Add lines 71 and 72 (max $875)", "money 875"},
        Case{"bareAmount", "claim 16065 on line 9", "money 16065"},
        Case{"bareGroupedAmount", "if it is 45,225 or less", "money 45225"},
        Case{"amountAndRate", "Enter $2,268 or 3% of line 23600 of your return", "money 2268; percent 3"},
        Case{"frenchAmountAndRate", "Inscrivez 2 268 $ ou 3 % de la ligne 23600", "money 2268; percent 3"},
        Case{"rateWithDecimals", " x 10.5% =", "percent 10.5"},
        Case{"frenchRateWithDecimalComma", " x 10,5 % =", "percent 10.5"},
        Case{"frenchRateWithNarrowNoBreakSpace", "X 50\u202f% =", "percent 50"},
        Case{"rateAloneOnAPage", "10.50%", "percent 10.5"},
        Case{"ages", "Senior supplementary amount (age 65 and older in the tax year)", "age 65"},
        Case{"ageBeforeOrOlder", "your spouse is not 65 or older", "age 65"},
        Case{"ageAfterUnder", "Under 18: a supplement is added", "age 18"},
        Case{"frenchAge", "si vous aviez moins de 18 ans", "age 18"},
        Case{"days", "the proration over 366 days", "days 366"},
        Case{"frenchDays", "sur 366 jours", "days 366"}),
    RowName<Case>());

INSTANTIATE_TEST_SUITE_P(
    NotAmounts, StatedNumbersOf,
    ::testing::Values(
        Case{"lineCode", "Enter your taxable income from line 26000 of your return.", ""},
        Case{"frenchLineCode", "(ligne 30300) : 1 oui, 0 non", ""},
        Case{"fieldCode", "must be claimed in field 5844 of Provincial Tax Form", ""},
        Case{"fieldCodesJoinedBySlashes", "Field 58315/58316/58317 cannot be claimed at the same time.", ""},
        Case{"listOfLines", "Total of lines 10700, 11000 and 12400 of federal Schedule 3", ""},
        Case{"linesInArithmetic", "Schedule 3 lines 10700 %1 + 11000 %2 + 12400 %3", ""},
        Case{"linesAfterMinus", "line 12000 minus 12010", ""},
        Case{"codeLabel", "58120+", ""},
        Case{"codeLabelInBrackets", "[59700]", ""},
        Case{"lineNumberLabel", "54", ""},
        Case{"lineNumberWithSign", "10 =", ""},
        Case{"sampleAmountAlone", "9,999,999.99", ""},
        Case{"placeholders", "line 1 %1 + line 2 %2", ""},
        Case{"placeholderBeforePercentSign", "no Form T2203: %1 %", ""},
        Case{"printfFormat", "%04d-%02d-%02d", ""},
        Case{"year", "Continue with lines 3 and 4 for any additional certificate for 2019.", ""},
        Case{"birthYear", "nés en 2002 ou plus tard", ""},
        Case{"formName", "Use worksheet SK428 and Form RC360", ""},
        Case{"dateInAnAddress", "https://json-schema.org/draft/2020-12/schema", ""},
        Case{"zero", "(if negative, enter '0')", ""},
        Case{"counts", "SK428 files 41 lines", ""},
        Case{"provinceNumber", "Province of residence on December 31 (12 is Saskatchewan)", ""},
        Case{"pageNumbers", "Page 2 of 4", ""},
        Case{"powerOfTen", "beyond the 10^12 a return file can hold", ""}),
    RowName<Case>());

} // namespace
