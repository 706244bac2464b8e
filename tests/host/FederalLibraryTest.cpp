// The federal library's rules a provincial module relies on.

#include "FederalForms.h"
#include "ProvincialTaxManager.h"
#include "tests/support/RowName.h"

#include <gtest/gtest.h>

namespace {

// Pins the amounts and defaults of the federal classes that provincial code builds on. Three
// suites put figures into a federal form or function and compare the age amount, the provincial
// tax after split income and the provincial foreign tax credit with hand-worked results. Another
// loads a three-level bracket table into the base manager and converts a spouse's income. The
// plain tests cover the state of freshly made objects and the neutral answers of the base manager.
struct AgeCase {
    const char* name;
    bool eligible;
    double netIncome;
    int num, den;
    double expected;
};

class CalculateAgeAmount : public testing::TestWithParam<AgeCase> {};

// Above the threshold the maximum falls by 15 % of the excess: 4,894 − 0.15 × (40,000 − 36,430) =
// 4,358.50. The result is then multiplied by num ÷ den, so 183 of 366 days leaves 2,179.25.
TEST_P(CalculateAgeAmount, reducesAboveTheThresholdAndProrates)
{
    const AgeCase& c = GetParam();
    EXPECT_NEAR(TaxData_T1New::CalculateAgeAmount(c.eligible, c.netIncome, c.num, c.den, 4894,
                                                  36430, 0.15),
                c.expected, 1e-9);
}

// At 100,000 the reduction of 9,535.50 exceeds the maximum, so the result stops at 0. A zero
// denominator means no proration, but zero days still give 0 even when the denominator is zero
// too.
INSTANTIATE_TEST_SUITE_P(
    Cases, CalculateAgeAmount,
    testing::Values(AgeCase{"belowThresholdIsTheMaximum", true, 30000, 366, 366, 4894},
                    AgeCase{"atThresholdIsTheMaximum", true, 36430, 366, 366, 4894},
                    AgeCase{"aboveThresholdReduced", true, 40000, 366, 366, 4358.5},
                    AgeCase{"neverNegative", true, 100000, 366, 366, 0},
                    AgeCase{"notEligibleIsZero", false, 0, 366, 366, 0},
                    AgeCase{"halfYearProrated", true, 40000, 183, 366, 2179.25},
                    AgeCase{"zeroDenominatorCountsAsNumerator", true, 40000, 183, 0, 4358.5},
                    AgeCase{"noDaysIsZero", true, 0, 0, 366, 0},
                    AgeCase{"noDaysAndZeroDenominatorIsZero", true, 0, 0, 0, 0}),
    RowName<AgeCase>());

struct SplitCase {
    const char* name;
    // The lines are named by their numbers: 35 and 36 are the two disability amounts, 66 the
    // foreign tax credit and 80 the provincial tax that the split-income tax is compared with.
    double splitTax, line35, line36, line66, line80, expected;
};

class T1206Provincial : public testing::TestWithParam<SplitCase> {};

TEST_P(T1206Provincial, isTheGreaterOfLine80AndTheReducedSplitIncomeTax)
{
    const SplitCase& c = GetParam();
    TaxData_T1206New t1206;
    t1206.skTaxOnSplitIncome = c.splitTax;
    t1206.provDisabilityAmount = c.line35;
    t1206.provDisabilityTransferred = c.line36;
    t1206.provForeignTaxCredit = c.line66;
    t1206.provTax = c.line80;
    // The result is both returned and stored in the form, and the two must agree.
    EXPECT_NEAR(t1206.CalculateProvincial(), c.expected, 1e-9);
    EXPECT_NEAR(t1206.provTaxAfterSplitIncome, c.expected, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, T1206Provincial,
    // 5,000 − 10.5 % × 9,464 − 100 = 3,906.28
    testing::Values(SplitCase{"splitIncomeTaxWins", 5000, 9464, 0, 100, 3000, 3906.28},
                    SplitCase{"line80Wins", 5000, 9464, 0, 100, 5000, 5000},
                    SplitCase{"bothDisabilityLinesReduce", 5000, 4000, 6000, 0, 0, 3950},
                    SplitCase{"noSplitIncomeKeepsLine80", 0, 9464, 0, 0, 1234.5, 1234.5},
                    SplitCase{"equalGivesThatAmount", 1000, 0, 0, 0, 1000, 1000}),
    RowName<SplitCase>());

struct ForeignCase {
    const char* name;
    double foreignIncome, netIncome, paid, federalCredit, provincialTax, expected;
};

class T2036Part : public testing::TestWithParam<ForeignCase> {};

TEST_P(T2036Part, isTheLesserOfTheRestOfTheTaxPaidAndTheProvincialShare)
{
    const ForeignCase& c = GetParam();
    TaxData_T2209_2036 form;
    form.foreignIncome = c.foreignIncome;
    form.netIncome = c.netIncome;
    form.foreignTaxPaid = c.paid;
    form.federalCredit = c.federalCredit;
    form.provincialTax = c.provincialTax;
    // An impossible starting value, so that the rows expecting 0 show that the method writes a
    // zero and does not merely leave the member alone.
    form.provincialCredit = -99;
    form.CalculateT2036Part();
    EXPECT_NEAR(form.provincialCredit, c.expected, 1e-9);
}

// The other limit is the tax paid less the federal credit: 1,500 − 1,000 = 500 is below 800, while
// 2,000 − 1,000 = 1,000 is above it. A federal credit larger than the tax paid gives 0, not −200,
// and a net income of zero gives 0 without a division.
INSTANTIATE_TEST_SUITE_P(
    Cases, T2036Part,
    // provincial share: 4,000 × 10,000 ÷ 50,000 = 800
    testing::Values(ForeignCase{"restOfTaxPaidIsLess", 10000, 50000, 1500, 1000, 4000, 500},
                    ForeignCase{"provincialShareIsLess", 10000, 50000, 2000, 1000, 4000, 800},
                    ForeignCase{"federalCreditCoversAllIsZero", 10000, 50000, 1000, 1200, 4000, 0},
                    ForeignCase{"noNetIncomeIsZero", 10000, 0, 2000, 0, 4000, 0},
                    ForeignCase{"noProvincialTaxIsZero", 10000, 50000, 2000, 0, 0, 0}),
    RowName<ForeignCase>());

struct SpouseIncomeCase {
    const char* name;
    double spouseTaxableIncome;
    double expected;
};

class BaseCalcSpouseTaxIncForS2 : public testing::TestWithParam<SpouseIncomeCase> {};

// Above the second threshold the result is the income that would bear the same tax if all of it
// were taxed at the first rate, that is, the bracket tax divided by 10.5 %.
TEST_P(BaseCalcSpouseTaxIncForS2, isTheIncomeUpToTheSecondThresholdElseItsTaxAtTheFirstRate)
{
    CProvincialTaxManager manager(PROVINCE_SK);
    // The arguments are the threshold, the rate above it and the tax due at the threshold.
    manager.m_taxStairs.addLevel(0, 0.105, 0);
    manager.m_taxStairs.addLevel(45225, 0.125, 4749);
    manager.m_taxStairs.addLevel(129214, 0.145, 15247);
    EXPECT_NEAR(manager.CalcSpouseTaxIncForS2(GetParam().spouseTaxableIncome), GetParam().expected,
                1e-6);
}

// The result steps up at the second threshold: 45,225 stays as it is, but one cent more gives
// about 45,228.58. The table's 4,749 is slightly more than 10.5 % × 45,225 = 4,748.625.
INSTANTIATE_TEST_SUITE_P(
    Incomes, BaseCalcSpouseTaxIncForS2,
    testing::Values(SpouseIncomeCase{"negativeAsItIs", -500, -500},
                    SpouseIncomeCase{"zero", 0, 0},
                    SpouseIncomeCase{"thirtyThousandAsItIs", 30000, 30000},
                    SpouseIncomeCase{"atSecondThresholdAsItIs", 45225, 45225},
                    // (4,749 + 12.5 % × 0.01) ÷ 10.5 %
                    SpouseIncomeCase{"justAboveSecondThreshold", 45225.01, (4749 + 0.00125) / 0.105},
                    // (4,749 + 12.5 % × 4,775) ÷ 10.5 % = 5,345.875 ÷ 0.105
                    SpouseIncomeCase{"fiftyThousand", 50000, 5345.875 / 0.105},
                    // (15,247 + 14.5 % × 20,786) ÷ 10.5 % = 18,260.97 ÷ 0.105
                    SpouseIncomeCase{"oneHundredFiftyThousand", 150000, 18260.97 / 0.105}),
    RowName<SpouseIncomeCase>());

// With no levels there is neither a second threshold nor a first rate to divide by, so 80,000
// comes back unchanged, though the table above would convert it.
TEST(BaseCalcSpouseTaxIncForS2Table, withoutBracketsTheIncomeIsTakenAsItIs)
{
    CProvincialTaxManager manager(PROVINCE_SK);
    EXPECT_EQ(manager.CalcSpouseTaxIncForS2(80000), 80000);
}

TEST(FederalReturn, isAFormOfTypeOneWithFullYearProration)
{
    TaxData_T1New t1;
    EXPECT_EQ(t1.formType(), FORM_T1);
    EXPECT_EQ(t1.prorateDenom, 366);
    // The numerators equal the denominator, so an untouched return is prorated by exactly 1.
    EXPECT_EQ(t1.prorateNumBasic, 366);
    EXPECT_EQ(t1.prorateNumCredit, 366);
    EXPECT_EQ(t1.prorateNumLimit, 366);
    EXPECT_FALSE(t1.isCoupledReturn());
    EXPECT_EQ(t1.getMainTaxProvince(), PROVINCE_SK);
    t1.setCoupledReturn(true);
    t1.setMainTaxProvince(9);
    EXPECT_TRUE(t1.isCoupledReturn());
    EXPECT_EQ(t1.getMainTaxProvince(), 9);
}

TEST(ProvincialBlock, startsAllZero)
{
    TaxData_ProvincialBlock block;
    ASSERT_EQ(TaxData_ProvincialBlock::kSize, 55);
    for (double amount : block.amounts)
        EXPECT_EQ(amount, 0.0);
}

TEST(BaseManager, keepsItsProvinceAndAnswersZeroOrFalse)
{
    CProvincialTaxManager manager(PROVINCE_SK);
    EXPECT_EQ(manager.getProvince(), 12);
    EXPECT_EQ(manager.m_pT1, nullptr);
    EXPECT_TRUE(manager.m_taxStairs.levels().empty());
    // Null is passed here and the manager has no T1, so the base versions must answer without
    // reading either.
    EXPECT_FALSE(manager.existsOneDepNetIncLessThanAnAmountAndNotClaimedForF305(nullptr, 100));
    EXPECT_EQ(manager.CalcLoggingCredit(nullptr), 0.0);
    CString text("x");
    EXPECT_FALSE(manager.getProvAmountClaimed(5804, text));
    std::list<double> thresholds;
    manager.GetIncomeThresholds(thresholds);
    EXPECT_TRUE(thresholds.empty());
}

} // namespace
