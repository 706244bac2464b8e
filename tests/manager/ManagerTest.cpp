// The manager's small operations: form mapping, the bracket table and the constant answers.

#include "manager/SKTaxManager.h"
#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct MapCase {
    const char* name;
    int formType;
    // Zero stands for no counterpart.
    int expected;
};

class MapFedProvForm : public testing::TestWithParam<MapCase> {};

// The mapping runs both ways through one function: 3 gives 82 and 82 gives 3.
TEST_P(MapFedProvForm, givesTheCounterpartOrZero)
{
    CSKTaxManager manager;
    EXPECT_EQ(manager.mapFedProvForm(GetParam().formType), GetParam().expected);
}

// Besides the four pairs, the rows hold neighbours of mapped numbers, forms without a counterpart,
// and extremes. 3 + 65536 = 65539 must give 0, so the whole integer is compared here, unlike the
// form type of an object, which is cut to sixteen bits.
INSTANTIATE_TEST_SUITE_P(
    Forms, MapFedProvForm,
    testing::Values(MapCase{"federalSch2ToProvincial", 3, 82},
                    MapCase{"federalSch11ToProvincial", 11, 83},
                    MapCase{"provincialSch2ToFederal", 82, 3},
                    MapCase{"provincialSch11ToFederal", 83, 11},
                    MapCase{"sk428HasNone", 81, 0},
                    MapCase{"t1237HasNone", 88, 0},
                    MapCase{"t1284HasNone", 115, 0},
                    MapCase{"rc360HasNone", 144, 0},
                    MapCase{"federalReturnHasNone", 1, 0},
                    MapCase{"justBelowSch2", 2, 0},
                    MapCase{"justAboveSch2", 4, 0},
                    MapCase{"justBelowSch11", 10, 0},
                    MapCase{"justAboveSch11", 12, 0},
                    MapCase{"justAboveProvincialSch11", 84, 0},
                    MapCase{"zero", 0, 0},
                    MapCase{"negative", -3, 0},
                    MapCase{"sch2PlusSixteenBits", 3 + 65536, 0},
                    MapCase{"largest", INT_MAX, 0}),
    RowName<MapCase>());

struct BracketCase {
    const char* name;
    double income;
    double threshold;
    double rate;
    // The tax already due on income up to the threshold; the rate applies to what lies above it.
    double taxOnThreshold;
};

class InitTaxStairs : public testing::TestWithParam<BracketCase> {};

// The table must be filled by InitTaxStairs before it is asked. The lookup returns its result
// through three reference parameters.
TEST_P(InitTaxStairs, picksTheBracketOfTheIncome)
{
    CSKTaxManager manager;
    manager.InitTaxStairs();
    // No row expects -1, so a result that was never written fails the comparison.
    double threshold = -1, rate = -1, tax = -1;
    manager.m_taxStairs.CalcAlgoForSetFieldsToCalcTax(GetParam().income, threshold, rate, tax);
    EXPECT_DOUBLE_EQ(threshold, GetParam().threshold);
    EXPECT_DOUBLE_EQ(rate, GetParam().rate);
    EXPECT_DOUBLE_EQ(tax, GetParam().taxOnThreshold);
}

INSTANTIATE_TEST_SUITE_P(
    Incomes, InitTaxStairs,
    testing::Values(BracketCase{"negativeTakesFirst", -500, 0, 0.105, 0},
                    BracketCase{"zeroTakesFirst", 0, 0, 0.105, 0},
                    BracketCase{"oneCentTakesFirst", 0.01, 0, 0.105, 0},
                    BracketCase{"justBelowSecond", 45224.99, 0, 0.105, 0},
                    BracketCase{"atSecondThresholdStaysFirst", 45225, 0, 0.105, 0},
                    BracketCase{"justAboveSecond", 45225.01, 45225, 0.125, 4749},
                    BracketCase{"fiftyThousandIsSecond", 50000, 45225, 0.125, 4749},
                    BracketCase{"atThirdThresholdStaysSecond", 129214, 45225, 0.125, 4749},
                    BracketCase{"justAboveThird", 129214.01, 129214, 0.145, 15247},
                    BracketCase{"oneHundredFiftyThousandIsThird", 150000, 129214, 0.145, 15247},
                    BracketCase{"millionIsThird", 1e6, 129214, 0.145, 15247}),
    RowName<BracketCase>());

// The order of the levels is part of the check, because they are read by position, lowest
// threshold first.
TEST(InitTaxStairsTable, addsTheThreeLevelsOf2020InOrder)
{
    CSKTaxManager manager;
    ASSERT_TRUE(manager.m_taxStairs.levels().empty()); // the host fills it, never the constructor
    manager.InitTaxStairs();
    const auto& levels = manager.m_taxStairs.levels();
    // Must stop the test on failure, since indexing past the end of the levels would be undefined.
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_DOUBLE_EQ(levels[0].threshold, 0);
    EXPECT_DOUBLE_EQ(levels[0].rate, 0.105);
    EXPECT_DOUBLE_EQ(levels[0].taxOnThreshold, 0);
    EXPECT_DOUBLE_EQ(levels[1].threshold, 45225);
    EXPECT_DOUBLE_EQ(levels[1].rate, 0.125);
    EXPECT_DOUBLE_EQ(levels[1].taxOnThreshold, 4749);
    EXPECT_DOUBLE_EQ(levels[2].threshold, 129214);
    EXPECT_DOUBLE_EQ(levels[2].rate, 0.145);
    EXPECT_DOUBLE_EQ(levels[2].taxOnThreshold, 15247);
}

// Checks the table against itself: each level's starting tax must equal the starting tax below
// plus the rate below times the width of that bracket.
TEST(InitTaxStairsTable, taxOnEachThresholdFollowsFromTheLevelBelow)
{
    // 10.5 % of 45,225 is 4,748.63 (the form rounds to 4,749); 4,749 + 12.5 % of 83,989 is
    // 15,247.63 (15,247 on the form).
    CSKTaxManager manager;
    manager.InitTaxStairs();
    const auto& levels = manager.m_taxStairs.levels();
    ASSERT_EQ(levels.size(), 3u);
    // Starts at 1 because the first level has none below it to compare with.
    for (size_t i = 1; i < levels.size(); ++i) {
        const double below = levels[i - 1].taxOnThreshold
                             + levels[i - 1].rate * (levels[i].threshold - levels[i - 1].threshold);
        // The tolerance is a whole dollar because the form's amounts are rounded. The differences
        // are 0.375 for the second level and 0.625 for the third, so half a dollar would be too
        // tight.
        EXPECT_NEAR(levels[i].taxOnThreshold, below, 1.0) << "level " << i;
    }
}

// A new manager already knows its province but holds no form; the members fill only when objects
// are created and kept.
TEST(ManagerIdentity, isSaskatchewanWithNothingKept)
{
    CSKTaxManager manager;
    EXPECT_EQ(manager.getProvince(), 12);
    EXPECT_EQ(manager.m_pSK428, nullptr);
    EXPECT_EQ(manager.m_pSch2, nullptr);
    EXPECT_EQ(manager.m_pSch11, nullptr);
    EXPECT_EQ(manager.m_pT1237, nullptr);
    EXPECT_EQ(manager.m_pT1284, nullptr);
    EXPECT_EQ(manager.m_pRC360, nullptr);
    EXPECT_EQ(manager.m_pWizData, nullptr);
}

class ConstantAnswers : public testing::TestWithParam<int32_t> {};

// These calls give the same answers whatever is passed in. Using ~a beside a gives arguments that
// differ in every bit, so an answer that depended on one of them would likely show.
TEST_P(ConstantAnswers, doNotDependOnTheArguments)
{
    CSKTaxManager manager;
    // A reference to the same object, not a copy, so the calls go through the base class
    // interface.
    CProvincialTaxManager& base = manager; // as the host calls them
    const int32_t a = GetParam();
    EXPECT_EQ(base.constTrue(a, ~a, a), 1);
    EXPECT_EQ(base.constZeroA(a, a, ~a), 0);
    EXPECT_EQ(base.constZeroB(a), 0);
    EXPECT_EQ(base.constZeroC(), 0);

    // Starts at a nonzero value to show that the call writes 0 into it even though it answers
    // false. A caller therefore cannot rely on its old value surviving.
    int value = 77;
    EXPECT_FALSE(base.getProvIntAmount(a, value));
    EXPECT_EQ(value, 0);
}

// The two limits cover the ends of the argument range, where ~a turns one into the other.
INSTANTIATE_TEST_SUITE_P(Arguments, ConstantAnswers,
                         testing::Values(0, 1, -1, 5804, 6370, 11001, 5824269, INT32_MIN,
                                         INT32_MAX));

} // namespace
