// The host worksheets: each rule of Calculate() after its parameter call.

#include "Worksheets.h"
#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A row holds a function and not a finished number, so the worksheet is built and calculated
// inside its own test and not while the table is being filled.
struct WorksheetCase {
    const char* name;
    std::function<double()> compute; // builds a worksheet, sets it up, returns its result
    double expected;
};

class WorksheetRule : public testing::TestWithParam<WorksheetCase> {};

TEST_P(WorksheetRule, computesTheResult)
{
    // The tolerance is for rounding: rates such as 0.15 have no exact binary form, so a result
    // like 4893.85 may differ in its last bits.
    EXPECT_NEAR(GetParam().compute(), GetParam().expected, 1e-9);
}

// Age amount with the 2020 figures: max 4,894, threshold 36,430, rate 15 %.
std::function<double()> age(double numLimit, double numCredit, bool eligible, double netIncome)
{
    // The arguments are captured by value because the closure is kept in the table and runs long
    // after age() has returned; captured references would dangle. The other helpers below do the
    // same.
    return [=] {
        CWSAgeAmtData w(0x10111);
        w.SetAgeParameter(4894, 36430, 0.15, numLimit, numCredit, eligible, netIncome);
        w.Calculate();
        return w.result();
    };
}

// Eligible dependant with base 17,672 and max 16,065.
std::function<double()> dependant(int sel, double netIncome)
{
    // sel 0 means that no dependant is chosen and gives 0 whatever the income. Otherwise an income
    // of 5,000 leaves 17,672 − 5,000 = 12,672. The cap stops applying above 17,672 − 16,065 =
    // 1,607, which is why the rows test 1,607 and 1,608.
    return [=] {
        CWSDepAmtData w;
        w.sel.value = sel;
        w.netIncome.value = netIncome;
        w.SetParameter(17672, 16065);
        w.Calculate();
        return w.result();
    };
}

// Infirm dependant with base 16,179 and max 9,464; s and a as the eligible dependant gives them.
std::function<double()> infirm(int sel, double netIncome, int s, double a)
{
    // The amount a is taken off when sel equals s, that is, when both claims are for the same
    // dependant. With sel 1, income 10,000, s 1 and a 2,000 the result is 16,179 − 10,000 − 2,000
    // = 4,179; with sel 2 it stays 6,179. When both are 0 no dependant is chosen, and the result
    // is 0.
    return [=] {
        CWSInfirmDepAmtData w;
        w.sel.value = sel;
        w.netIncome.value = netIncome;
        w.SetParameterAndF5816Info(16179, 9464, s, a);
        w.Calculate();
        return w.result();
    };
}

// Caregiver with base 25,628 and max 9,464.
std::function<double()> caregiver(int sel, double netIncome, int s, double a)
{
    // An income of 20,000 leaves 25,628 − 20,000 = 5,628, and 4,628 when sel equals s and a is
    // 1,000.
    return [=] {
        CWSCaregiverAmtData w;
        w.sel.value = sel;
        w.netIncome.value = netIncome;
        w.SetParameter(25628, 9464, s, a);
        w.Calculate();
        return w.result();
    };
}

// Disability supplement: max 9,464 less care expenses above 2,772.
std::function<double()> disability(bool under18, double careExpenses)
{
    // The age condition is passed with the parameters here, whereas the transfer worksheet below
    // reads it from its own under18 field. Expenses of 3,772 are 1,000 over the threshold and
    // leave 9,464 − 1,000 = 8,464; at 12,236 nothing is left.
    return [=] {
        CWSDisabilityAmtData w;
        w.claim.value = 1;
        w.careExpenses.value = careExpenses;
        w.SetF5844Parameter(9464, 2772, under18);
        w.Calculate();
        return w.result();
    };
}

// Disability transfer: amount 9,464, supplement max 9,464, threshold 2,772.
std::function<double()> transfer(int sel, bool under18, double careExpenses, double used)
{
    // The supplement is worked out and held at 0 or more before it joins the amount, so expenses
    // of 30,000 still leave 9,464. Under 18 with expenses of 3,772 the result is 9,464 + 8,464 =
    // 17,928. What the dependant uses comes off last.
    return [=] {
        CWSDisabilityTransferAmtData w;
        w.sel.value = sel;
        w.under18.value = under18 ? 1 : 0;
        w.careExpenses.value = careExpenses;
        w.usedByDependant.value = used;
        w.SetF5848Parameter(9464, 9464, 2772);
        w.Calculate();
        return w.result();
    };
}

std::function<double()> dividend(double other, double eligible)
{
    return [=] {
        CWSDividendTaxCreditData w;
        w.amount1.value = other;
        w.amount2.value = eligible;
        w.SetParameter(0.03362, 0.11);
        w.Calculate();
        return w.result();
    };
}

// The rows sit on both sides of each limit, so a wrong comparison or order shows. For age, the
// limit days scale the maximum before the income reduction and the credit days scale what is left:
// at 40,000 the reduction is 535.50, so 183 limit days give 2,447 − 535.50 = 1,911.50 and 183
// credit days give 4,358.50 ÷ 2 = 2,179.25. For infirm dependants the cap comes before the
// reduction: with no income, 9,464 − 1,000 = 8,464, where the other order would give 9,464.
const WorksheetCase kWorksheetCases[] = {
    // Age: (4,894 × L ÷ 366 − 15 % × (income − 36,430)) × C ÷ 366
    {"ageBelowThresholdIsTheMaximum", age(366, 366, true, 30000), 4894},
    {"ageAtThresholdIsTheMaximum", age(366, 366, true, 36430), 4894},
    {"ageOneDollarAboveLosesFifteenCents", age(366, 366, true, 36431), 4893.85},
    {"ageForty", age(366, 366, true, 40000), 4358.5},
    {"ageReducedToZeroAt69056_67", age(366, 366, true, 36430 + 4894 / 0.15), 0},
    {"ageNeverNegative", age(366, 366, true, 80000), 0},
    {"ageNotEligibleIsZero", age(366, 366, false, 20000), 0},
    {"ageHalfYearLimitProratesTheMaximum", age(183, 366, true, 40000), 1911.5},
    {"ageHalfYearCreditProratesTheResult", age(366, 183, true, 40000), 2179.25},
    {"ageBothHalved", age(183, 183, true, 40000), 955.75},
    {"ageNoDaysIsZero", age(0, 366, true, 0), 0},
    // Eligible dependant: 17,672 − income, between 0 and 16,065
    {"dependantNoneSelectedIsZero", dependant(0, 0), 0},
    {"dependantNoIncomeIsCappedAtMax", dependant(1, 0), 16065},
    {"dependantIncomeAtCapEdge", dependant(1, 1607), 16065},
    {"dependantIncomeJustOverCapEdge", dependant(1, 1608), 16064},
    {"dependantFiveThousand", dependant(2, 5000), 12672},
    {"dependantIncomeAtBaseIsZero", dependant(1, 17672), 0},
    {"dependantIncomeAboveBaseNotNegative", dependant(1, 20000), 0},
    {"dependantNegativeIncomeStillCapped", dependant(1, -100), 16065},
    // Infirm dependant: 16,179 − income, between 0 and 9,464; less a when sel == s
    {"infirmNoneSelectedIsZero", infirm(0, 0, 0, 0), 0},
    {"infirmNoneSelectedEvenWhenSIsZero", infirm(0, 1000, 0, 500), 0},
    {"infirmCappedAtMax", infirm(1, 5000, 0, 0), 9464},
    {"infirmTenThousand", infirm(2, 10000, 0, 0), 6179},
    {"infirmAtBaseIsZero", infirm(1, 16179, 0, 0), 0},
    {"infirmAboveBaseNotNegative", infirm(1, 17000, 0, 0), 0},
    {"infirmSameDependantReduced", infirm(1, 10000, 1, 2000), 4179},
    {"infirmSameDependantNotBelowZero", infirm(1, 10000, 1, 7000), 0},
    {"infirmOtherDependantNotReduced", infirm(2, 10000, 1, 2000), 6179},
    {"infirmReductionAfterTheCap", infirm(1, 0, 1, 1000), 8464},
    // Caregiver: the same rule with base 25,628
    {"caregiverNoneSelectedIsZero", caregiver(0, 0, 1, 100), 0},
    {"caregiverTwentyThousand", caregiver(3, 20000, 0, 0), 5628},
    {"caregiverCappedAtMax", caregiver(1, 10000, 0, 0), 9464},
    {"caregiverSameDependantReduced", caregiver(2, 20000, 2, 1000), 4628},
    {"caregiverAboveBaseNotNegative", caregiver(1, 30000, 0, 0), 0},
    // Disability supplement for self
    {"disabilityAdultHasNoSupplement", disability(false, 0), 0},
    {"disabilityUnder18NoExpenses", disability(true, 0), 9464},
    {"disabilityUnder18ExpensesAtThreshold", disability(true, 2772), 9464},
    {"disabilityUnder18ExpensesJustAbove", disability(true, 2773), 9463},
    {"disabilityUnder18ExpensesReduce", disability(true, 3772), 8464},
    {"disabilityUnder18ExpensesUseItUp", disability(true, 2772 + 9464), 0},
    {"disabilityUnder18NeverNegative", disability(true, 20000), 0},
    // Disability transfer: amount + supplement when under 18 − used by dependant, not below 0
    {"transferNoneSelectedIsZero", transfer(0, true, 0, 0), 0},
    {"transferAdultIsTheAmount", transfer(1, false, 0, 0), 9464},
    {"transferAdultIgnoresCareExpenses", transfer(1, false, 50000, 0), 9464},
    {"transferUnder18AddsFullSupplement", transfer(1, true, 0, 0), 18928},
    {"transferUnder18ExpensesReduceSupplement", transfer(2, true, 3772, 0), 17928},
    {"transferUnder18ExpensesUseUpSupplement", transfer(1, true, 30000, 0), 9464},
    {"transferLessWhatTheDependantUses", transfer(1, false, 0, 464), 9000},
    {"transferFullyUsedIsZero", transfer(1, false, 0, 9464), 0},
    {"transferNeverNegative", transfer(1, false, 0, 10000), 0},
    // Dividend tax credit: 3.362 % and 11 %
    {"dividendBothKinds", dividend(1000, 2000), 253.62},
    {"dividendOtherOnly", dividend(10000, 0), 336.2},
    {"dividendEligibleOnly", dividend(0, 500), 55},
    {"dividendNone", dividend(0, 0), 0},
};

INSTANTIATE_TEST_SUITE_P(Rules, WorksheetRule, testing::ValuesIn(kWorksheetCases),
                         RowName<WorksheetCase>());

TEST(WorksheetDetails, dependantWorksheetReportsItsBaseAndTheDependantsIncome)
{
    CWSDepAmtData w;
    w.sel.value = 1;
    w.netIncome.value = 5000;
    w.SetParameter(17672, 16065);
    w.Calculate();
    EXPECT_EQ(w.baseAmount(), 17672);
    EXPECT_EQ(w.dependantNetIncome(), 5000);

    // Choosing no dependant clears all three amounts, not only the result.
    w.sel.value = 0;
    // The same object is calculated again, so amounts left over from the first run would show
    // here.
    w.Calculate();
    EXPECT_EQ(w.baseAmount(), 0);
    EXPECT_EQ(w.dependantNetIncome(), 0);
    EXPECT_EQ(w.result(), 0);
}

TEST(WorksheetDetails, resultIsZeroBeforeTheFirstCalculation)
{
    CWSAgeAmtData w(0);
    // Setting the parameters computes nothing. Until Calculate() has run, result() is 0 even
    // though these inputs give the full 4,894.
    w.SetAgeParameter(4894, 36430, 0.15, 366, 366, true, 0);
    EXPECT_EQ(w.result(), 0);
    w.Calculate();
    EXPECT_EQ(w.result(), 4894);
}

// The parameters stay set between calculations, so a changed input needs a new Calculate() and no
// new setup. The income may also be set after the parameters: 16,179 − 10,000 = 6,179, then 16,179
// − 12,000 = 4,179.
TEST(WorksheetDetails, recalculationFollowsChangedInput)
{
    CWSInfirmDepAmtData w;
    w.sel.value = 1;
    w.SetParameterAndF5816Info(16179, 9464, 0, 0);
    w.netIncome.value = 10000;
    w.Calculate();
    EXPECT_EQ(w.result(), 6179);
    w.netIncome.value = 12000;
    w.Calculate();
    EXPECT_EQ(w.result(), 4179);
}

// With no result of its own, the worksheet keeps result() at 0, and Calculate() leaves the first
// amount as the constructor set it.
TEST(WorksheetDetails, medicalAdjustmentHoldsThreeAmountsAndComputesNothing)
{
    CWSMedicalExpAdjustmentData w(1.5, 2.5, 3.5);
    EXPECT_FALSE(w.hasResult());
    ASSERT_EQ(w.fields().size(), 3u);
    EXPECT_EQ(w.amount1.value, 1.5);
    EXPECT_EQ(w.amount2.value, 2.5);
    EXPECT_EQ(w.amount3.value, 3.5);
    w.Calculate();
    EXPECT_EQ(w.result(), 0);
    EXPECT_EQ(w.amount1.value, 1.5);
}

TEST(WorksheetDetails, disabilityClaimIsTheFirstField)
{
    CWSDisabilityAmtData w;
    // The test must stop here when the list is empty, because front() on an empty container is
    // undefined.
    ASSERT_FALSE(w.fields().empty());
    EXPECT_EQ(w.fields().front(), &w.claim);
    // The lookup returns the address of the worksheet's own member, so a change made through it
    // reaches the worksheet. An unknown name gives a null pointer, which a caller has to check
    // for.
    EXPECT_EQ(w.field(QStringLiteral("claim")), &w.claim);
    EXPECT_EQ(w.field(QStringLiteral("careExpenses")), &w.careExpenses);
    EXPECT_EQ(w.field(QStringLiteral("unknown")), nullptr);
}

} // namespace
