// The first pass: federal amounts into SK428, Part A, the Part B amounts, SK(S11) and the
// inputs of SK(S2).

#include "SkReturn.h"

#include <functional>

namespace {

// Feeds federal data into an SkReturn, runs firstPass once and compares the lines it leaves on
// SK428, SK(S11) and SK(S2). Everything a pass reads, including worksheet entries and the pointers
// to optional federal objects, must be set before that call. Tables of rows drive most tests and
// sit on, just below and just above each limit. The last group checks which lines are marked
// changed rather than their amounts.
constexpr double kNear = 1e-6;

// ---- Part A ----------------------------------------------------------------------------------

struct PartARow {
    const char* name;
    double taxableIncome;
    // Expected choice of bracket. These come from the pass itself and are compared exactly, since
    // they are copied constants and not calculated.
    double threshold, rate, taxOnThreshold; // lines 3, 5, 7
    double line4, line8;
};

class PartA : public testing::TestWithParam<PartARow> {};

TEST_P(PartA, picksTheBracketAndTaxesTheIncomeAboveItsThreshold)
{
    const PartARow& row = GetParam();
    SkReturn r;
    r.t1.taxableIncome = row.taxableIncome;
    r.firstPass();
    TaxData_SK_Tax& sk = r.sk();
    EXPECT_DOUBLE_EQ(sk.fld_t1_260.value, row.taxableIncome);
    EXPECT_DOUBLE_EQ(sk.fld_t1_260_1.value, row.taxableIncome);
    EXPECT_DOUBLE_EQ(sk.fld_basic_inc.value, row.threshold);
    EXPECT_DOUBLE_EQ(sk.fld_rate.value, row.rate);
    EXPECT_DOUBLE_EQ(sk.fld_base_tax.value, row.taxOnThreshold);
    EXPECT_NEAR(sk.fld_margin_inc.value, row.line4, kNear);
    EXPECT_NEAR(sk.fld_margin_tax.value, row.line4 * row.rate, kNear);
    EXPECT_NEAR(sk.fld_tax_inc_tax.value, row.line8, kNear);
}

// An income equal to a threshold stays in the lower bracket. For 53,225: less 45,225 is 8,000,
// times 0.125 is 1,000, plus 4,749 is 5,749. The tax on a threshold is a whole-dollar constant, so
// 45,225 gives 4,748.625 but 45,226 starts from 4,749 and gives 4,749.125.
INSTANTIATE_TEST_SUITE_P(
    Brackets, PartA,
    testing::Values(
        PartARow{"negativeIncomeIsNotBounded", -1000, 0, 0.105, 0, -1000, -105},
        PartARow{"zero", 0, 0, 0.105, 0, 0, 0},
        PartARow{"justBelowSecondBracket", 45224, 0, 0.105, 0, 45224, 4748.52},
        PartARow{"atSecondThresholdStaysInFirst", 45225, 0, 0.105, 0, 45225, 4748.625},
        PartARow{"justAboveSecondThreshold", 45226, 45225, 0.125, 4749, 1, 4749.125},
        PartARow{"example53225", 53225, 45225, 0.125, 4749, 8000, 5749},
        PartARow{"atThirdThresholdStaysInSecond", 129214, 45225, 0.125, 4749, 83989, 15247.625},
        PartARow{"justAboveThirdThreshold", 129215, 129214, 0.145, 15247, 1, 15247.145},
        PartARow{"example150000", 150000, 129214, 0.145, 15247, 20786, 18260.97}),
    RowName<PartARow>());

// ---- Proration by B, C and L -------------------------------------------------------------------

struct ProrationRow {
    const char* name;
    // Day counts that go to prorateNumBasic, prorateNumCredit and prorateNumLimit. Each is a
    // numerator over 366, and the rows change them one at a time to show which lines each one
    // scales.
    double b, c, l;
    double line9, line10, line11, line13, line18, line19;
};

class Proration : public testing::TestWithParam<ProrationRow> {};

// A senior with a spouse amount claimed (spouse's net income 5,000) and two children; the
// marital change keeps the spouse amount without sending the child amount to the spouse.
TEST_P(Proration, scalesEachAmountByItsNumerator)
{
    const ProrationRow& row = GetParam();
    SkReturn r;
    r.t1.taxableIncome = 30000;
    r.t1.prorateNumBasic = row.b;
    r.t1.prorateNumCredit = row.c;
    r.t1.prorateNumLimit = row.l;
    r.t1.age65OrOver = true;
    r.t1.netIncomeForAgeAmount = 30000;
    r.t1.maritalChange = true;
    r.t1.spouseNetIncome = 5000;
    TaxData_SpouseDependant spouseDep;
    spouseDep.spouseAmountClaimed = 1;
    r.spouseDep = &spouseDep;
    DependantInfoStruct deps;
    deps.records = {dependant("A", 2010, 0), dependant("B", 2015, 1)};
    // The form must have the dependants before the pass, which counts the children from them.
    r.sk().SetDepInfo(&deps);

    r.firstPass();
    TaxData_SK_Tax& sk = r.sk();
    EXPECT_NEAR(sk.fld_base_amount.value, row.line9, kNear);
    EXPECT_NEAR(sk.fld_age_amount.value, row.line10, kNear);
    EXPECT_NEAR(sk.fld_spouseamt_a.value, row.line11, kNear);
    EXPECT_NEAR(sk.fld_spouse_amount.value, row.line13, kNear);
    EXPECT_NEAR(sk.fld_5821.value, row.line18, kNear);
    EXPECT_NEAR(sk.fld_5822.value, row.line19, kNear);
}

INSTANTIATE_TEST_SUITE_P(
    Days, Proration,
    testing::Values(
        ProrationRow{"fullYear", 366, 366, 366, 16065, 4894, 17672, 12672, 12188, 1292},
        ProrationRow{"halfYearBasic", 183, 366, 366, 8032.5, 4894, 17672, 12672, 6094, 646},
        ProrationRow{"halfYearCredit", 366, 183, 366, 16065, 2447, 17672, 6336, 12188, 1292},
        // Line 11 is 8,836; less 5,000 leaves 3,836, under the prorated maximum of 8,032.5.
        ProrationRow{"halfYearLimit", 366, 366, 183, 16065, 2447, 8836, 3836, 12188, 1292},
        // Line 13: 8,836 − 5,000, under 8,032.5, then halved.
        ProrationRow{"halfYearAll", 183, 183, 183, 8032.5, 1223.5, 8836, 1918, 6094, 646}),
    RowName<ProrationRow>());

// ---- Spouse or common-law partner amount -------------------------------------------------------

struct SpouseRow {
    const char* name;
    // Either flag is enough to keep the claim; with both false the pass withdraws it.
    bool hasSpouse, maritalChange;
    int claimed;
    double spouseNetIncome;
    // Claim flag on SK428 after the pass, which can differ from the federal one that was passed
    // in.
    int claimedAfter;
    double line11, line13;
};

class SpouseAmount : public testing::TestWithParam<SpouseRow> {};

TEST_P(SpouseAmount, isTheBaseLessTheSpousesIncomeWithinTheMaximum)
{
    const SpouseRow& row = GetParam();
    SkReturn r;
    r.t1.taxableIncome = 30000;
    r.t1.spouseTaxableIncome = 40000; // higher: the child amount stays here
    r.t1.spousePresent = row.hasSpouse;
    r.t1.maritalChange = row.maritalChange;
    r.t1.spouseNetIncome = row.spouseNetIncome;
    TaxData_SpouseDependant spouseDep;
    spouseDep.spouseAmountClaimed = row.claimed;
    // The return is given only the address, so the local object has to live until firstPass has
    // read it.
    r.spouseDep = &spouseDep;
    r.firstPass();
    TaxData_SK_Tax& sk = r.sk();
    EXPECT_EQ(sk.fld_bclaimspouseamount.value, row.claimedAfter);
    EXPECT_DOUBLE_EQ(sk.fld_Spouse236FromT1.value, row.spouseNetIncome);
    EXPECT_NEAR(sk.fld_spouseamt_a.value, row.line11, kNear);
    EXPECT_NEAR(sk.fld_spouse_amount.value, row.line13, kNear);
}

INSTANTIATE_TEST_SUITE_P(
    Claims, SpouseAmount,
    testing::Values(
        SpouseRow{"spouseIncome5000", true, false, 1, 5000, 1, 17672, 12672},
        SpouseRow{"spouseIncome0IsCapped", true, false, 1, 0, 1, 17672, 16065},
        SpouseRow{"justBelowTheCap", true, false, 1, 1608, 1, 17672, 16064},
        SpouseRow{"atTheCap", true, false, 1, 1607, 1, 17672, 16065},
        SpouseRow{"justAboveTheCap", true, false, 1, 1606, 1, 17672, 16065},
        SpouseRow{"spouseIncome20000GivesZero", true, false, 1, 20000, 1, 17672, 0},
        SpouseRow{"notClaimed", true, false, 0, 5000, 0, 0, 0},
        SpouseRow{"maritalChangeAloneKeepsTheClaim", false, true, 1, 5000, 1, 17672, 12672},
        SpouseRow{"neitherSpouseNorChangeClearsTheClaim", false, false, 1, 5000, 0, 0, 0}),
    RowName<SpouseRow>());

// ---- Amount for dependent children -----------------------------------------------------------

struct ChildRow {
    const char* name;
    bool hasSpouse;
    double taxableIncome, spouseTaxableIncome;
    // While this flag is 1 the pass keeps the entered count; while it is 0 the pass replaces it.
    int overwriteBefore;
    double enteredCount;
    // Province of residence. The rows use 12 where the children are counted and 9 for another
    // province.
    int residence;
    // The pass may set the flag itself: it becomes 1 when the child amount is left to the spouse.
    int overwriteAfter;
    double count, line18;
};

class ChildAmount : public testing::TestWithParam<ChildRow> {};

TEST_P(ChildAmount, countsTheChildrenUnlessTheCountIsEnteredOrLeftToTheSpouse)
{
    const ChildRow& row = GetParam();
    SkReturn r;
    r.setResidence(row.residence);
    r.t1.taxableIncome = row.taxableIncome;
    r.t1.spousePresent = row.hasSpouse;
    r.t1.spouseTaxableIncome = row.spouseTaxableIncome;
    DependantInfoStruct deps;
    // The third dependant, born in 2001, is not counted, so the calculated count is 2 and not 3.
    deps.records = {dependant("A", 2010, 0), dependant("B", 2015, 1), dependant("C", 2001, 0)};
    r.sk().SetDepInfo(&deps);
    r.sk().fld_6370_overwrite.value = row.overwriteBefore;
    // Entered before the pass, so the rows can tell a kept count from a replaced one: 7 turns into
    // 2 with the flag clear, while 3 stays 3 with it set.
    r.sk().fld_6370.value = row.enteredCount;

    r.firstPass();
    TaxData_SK_Tax& sk = r.sk();
    EXPECT_EQ(sk.fld_6370_overwrite.value, row.overwriteAfter);
    EXPECT_DOUBLE_EQ(sk.fld_6370.value, row.count);
    EXPECT_DOUBLE_EQ(sk.fld_5821.value, row.line18);
}

// With a spouse present, an income at least 0.009 below this return's moves the amount to the
// spouse: count 0 and flag 1. Subtracting 9,999.991 from 10,000 does not give exactly 0.009 in
// floating point, so the limit itself is tested with 0.009 and 0. An entered count of 3 gives 3 ×
// 6,094 = 18,282. Without a spouse the incomes are not compared.
INSTANTIATE_TEST_SUITE_P(
    Children, ChildAmount,
    testing::Values(
        ChildRow{"noSpouseCountsTwoChildren", false, 10000, 0, 0, 7, 12, 0, 2, 12188},
        ChildRow{"enteredCountKeptWhileOverwriteSet", false, 10000, 0, 1, 3, 12, 1, 3, 18282},
        ChildRow{"otherProvinceGivesNothing", false, 10000, 0, 0, 0, 9, 0, 0, 0},
        ChildRow{"spouseLowerBy0009TakesIt", true, 10000, 9999.991, 0, 0, 12, 1, 0, 0},
        // 0.009 − 0 is exactly the tolerance.
        ChildRow{"spouseLowerByExactly0009TakesIt", true, 0.009, 0, 0, 0, 12, 1, 0, 0},
        ChildRow{"spouseLowerByExactly0005Not", true, 0.005, 0, 0, 0, 12, 0, 2, 12188},
        ChildRow{"spouseLowerBy0008Not", true, 10000, 9999.992, 0, 0, 12, 0, 2, 12188},
        ChildRow{"spouseLowerBy0005Not", true, 10000, 9999.995, 0, 0, 12, 0, 2, 12188},
        ChildRow{"spouseEqualNot", true, 10000, 10000, 0, 0, 12, 0, 2, 12188},
        ChildRow{"spouseHigherLeavesSetOverwrite", true, 10000, 20000, 1, 3, 12, 1, 3, 18282},
        ChildRow{"noSpouseEvenIfLowerIncome", false, 10000, 0, 0, 0, 12, 0, 2, 12188}),
    RowName<ChildRow>());

// ---- Worksheet lines -------------------------------------------------------------------------

struct WorksheetRow {
    const char* name;
    // Prepares the return just before the pass. It runs after the common taxable income is set, so
    // a row may override that too.
    std::function<void(SkReturn&)> setUp;
    // Pointer to the member under test, which lets one test body check any float line of SK428.
    CFloatField TaxData_SK_Tax::*line;
    double expected;
};

class WorksheetLines : public testing::TestWithParam<WorksheetRow> {};

TEST_P(WorksheetLines, carryTheWorksheetResultProrated)
{
    const WorksheetRow& row = GetParam();
    SkReturn r;
    r.t1.taxableIncome = 30000;
    row.setUp(r);
    r.firstPass();
    // The inner parentheses are required, because .value would otherwise bind before the .*
    // operator.
    EXPECT_NEAR((r.sk().*row.line).value, row.expected, kNear);
}

void eligibleDependant(SkReturn& r, int sel, double netIncome)
{
    // Static because the return keeps its address after this helper has returned and the pass
    // reads it later. All rows share the object, so each call must set the selection anew.
    static TaxData_SpouseDependant spouseDep;
    spouseDep.eligibleDependant = sel;
    r.spouseDep = &spouseDep;
    // The dependant's income is entered on the SK428 worksheet, whereas the selection arrives
    // through the federal object.
    r.sk().fld_5816_dep.netIncome.value = netIncome;
}

// The eligible dependant rows follow the same rule as the spouse amount: 17,672 − 5,000 = 12,672,
// at most 16,065, and 0 when nobody is selected. Rows that enter an amount on the result line
// itself show that the pass replaces it.
INSTANTIATE_TEST_SUITE_P(
    Lines, WorksheetLines,
    testing::Values(
        WorksheetRow{"eligibleDependantBase", [](SkReturn& r) { eligibleDependant(r, 1, 5000); },
                     &TaxData_SK_Tax::fld_dep_base_amt, 17672},
        WorksheetRow{"eligibleDependantIncome", [](SkReturn& r) { eligibleDependant(r, 1, 5000); },
                     &TaxData_SK_Tax::fld_Dep236FromT1, 5000},
        WorksheetRow{"eligibleDependantAmount", [](SkReturn& r) { eligibleDependant(r, 1, 5000); },
                     &TaxData_SK_Tax::fld_dep_amount, 12672},
        WorksheetRow{"eligibleDependantCapped", [](SkReturn& r) { eligibleDependant(r, 1, 0); },
                     &TaxData_SK_Tax::fld_dep_amount, 16065},
        WorksheetRow{"eligibleDependantNone", [](SkReturn& r) { eligibleDependant(r, 0, 5000); },
                     &TaxData_SK_Tax::fld_dep_amount, 0},
        WorksheetRow{"eligibleDependantHalfCredit",
                     [](SkReturn& r) {
                         eligibleDependant(r, 1, 5000);
                         // Only the credit numerator is halved, so the base and the cap stay
                         // whole: 12,672 × 0.5 = 6,336.
                         r.t1.prorateNumCredit = 183;
                     },
                     &TaxData_SK_Tax::fld_dep_amount, 6336},
        WorksheetRow{"infirmThreeDependantsSummed",
                     [](SkReturn& r) {
                         TaxData_SK_Tax& sk = r.sk();
                         // Each dependant is worked out and capped separately before the sum:
                         // 16,179 − 10,000 = 6,179, then 9,464, then 0, together 15,643.
                         sk.fld_5820_dep1.sel.value = 1;
                         sk.fld_5820_dep1.netIncome.value = 10000; // 6,179
                         sk.fld_5820_dep2.sel.value = 2;
                         sk.fld_5820_dep2.netIncome.value = 0;     // capped at 9,464
                         sk.fld_5820_dep3.sel.value = 3;
                         sk.fld_5820_dep3.netIncome.value = 20000; // 0
                     },
                     &TaxData_SK_Tax::fld_infirmdep_amount, 15643},
        WorksheetRow{"infirmLessWhatTheEligibleDependantGave",
                     [](SkReturn& r) {
                         eligibleDependant(r, 2, 10000); // line 16: 7,672
                         r.sk().fld_5820_dep1.sel.value = 2;
                         r.sk().fld_5820_dep1.netIncome.value = 8000; // 8,179 − 7,672
                     },
                     &TaxData_SK_Tax::fld_infirmdep_amount, 507},
        WorksheetRow{"infirmHalfCreditHalfLimit",
                     [](SkReturn& r) {
                         // Half a year scales twice. The base becomes 16,179 × 0.5 = 8,089.5
                         // before the income is deducted, and the remaining 4,089.5 is halved
                         // again to 2,044.75.
                         r.setResidenceDays(183);
                         r.sk().fld_5820_dep1.sel.value = 1;
                         r.sk().fld_5820_dep1.netIncome.value = 4000; // 8,089.5 − 4,000, × 0.5
                     },
                     &TaxData_SK_Tax::fld_infirmdep_amount, 2044.75},
        WorksheetRow{"caregiverReduced",
                     [](SkReturn& r) {
                         // Uses the second worksheet with the first left empty, so a single entry
                         // must count wherever it stands. The result is 25,628 − 20,000 = 5,628.
                         r.sk().fld_5840_dep2.sel.value = 1;
                         r.sk().fld_5840_dep2.netIncome.value = 20000;
                     },
                     &TaxData_SK_Tax::fld_caregiver, 5628},
        WorksheetRow{"caregiverCapped",
                     [](SkReturn& r) {
                         // With no income the difference would be 25,628, so the cap of 9,464
                         // applies.
                         r.sk().fld_5840_dep1.sel.value = 1;
                         r.sk().fld_5840_dep1.netIncome.value = 0;
                     },
                     &TaxData_SK_Tax::fld_caregiver, 9464},
        WorksheetRow{"disabilityNotClaimed",
                     [](SkReturn& r) { r.sk().fld_disability.value = 500; },
                     &TaxData_SK_Tax::fld_disability, 0},
        WorksheetRow{"disabilityClaimedAdult",
                     [](SkReturn& r) { r.sk().fld_5844.claim.value = 1; },
                     &TaxData_SK_Tax::fld_disability, 9464},
        WorksheetRow{"disabilityUnder18WithSupplement",
                     [](SkReturn& r) {
                         // Under 18 a supplement is added to the basic 9,464. Care expenses of
                         // 5,000 reduce it by 2,228 to 7,236, and the two make 16,700.
                         r.sk().fld_5844.claim.value = 1;
                         r.sk().fld_5844.careExpenses.value = 5000; // 9,464 − 2,228
                         r.t1.under18 = true;
                     },
                     &TaxData_SK_Tax::fld_disability, 16700},
        WorksheetRow{"disabilityHalfCreditNotLimit",
                     [](SkReturn& r) {
                         r.sk().fld_5844.claim.value = 1;
                         // Both numerators are halved, yet the amount is halved only once: 9,464 ×
                         // 0.5 = 4,732. Scaling by the limit as well would give 2,366.
                         r.t1.prorateNumCredit = 183;
                         r.t1.prorateNumLimit = 183;
                     },
                     &TaxData_SK_Tax::fld_disability, 4732},
        WorksheetRow{"transferFromTheSelectedDependant",
                     [](SkReturn& r) {
                         // The federal array counts from 0 and the worksheets from 1, so entry 1
                         // belongs to fld_5848_dep2. Of its 9,464 the dependant uses 4,000, which
                         // leaves 5,464 to transfer.
                         r.t1.disabilityTransferDependants[1] = 2;
                         r.sk().fld_5848_dep2.usedByDependant.value = 4000;
                     },
                     &TaxData_SK_Tax::fld_disability_transfer, 5464},
        WorksheetRow{"transferSelectionComesFromTheFederalReturn",
                     [](SkReturn& r) {
                         r.sk().fld_5848_dep1.sel.value = 1; // replaced by the federal 0
                     },
                     &TaxData_SK_Tax::fld_disability_transfer, 0},
        WorksheetRow{"transferUnder18WithSupplementHalfYear",
                     [](SkReturn& r) {
                         r.setResidenceDays(183);
                         // Entry 2 selects the third worksheet. The selection comes from the
                         // federal return, while the under-18 mark is read from the worksheet
                         // itself.
                         r.t1.disabilityTransferDependants[2] = 1;
                         r.sk().fld_5848_dep3.under18.value = 1;
                     },
                     // (4,732 + 4,732) × 0.5
                     &TaxData_SK_Tax::fld_disability_transfer, 4732},
        WorksheetRow{"ageAmountReducedAboveThreshold",
                     [](SkReturn& r) {
                         // Both settings are needed: the age flag opens the amount and the income
                         // reduces it. The income exceeds 36,430 by 3,570, and 15 percent of that,
                         // 535.50, is taken off.
                         r.t1.age65OrOver = true;
                         r.t1.netIncomeForAgeAmount = 40000; // 4,894 − 0.15 × 3,570
                     },
                     &TaxData_SK_Tax::fld_age_amount, 4358.5},
        WorksheetRow{"ageAmountNotEligible",
                     [](SkReturn& r) { r.t1.netIncomeForAgeAmount = 10000; },
                     &TaxData_SK_Tax::fld_age_amount, 0}),
    RowName<WorksheetRow>());

// ---- Federal amounts and optional objects ------------------------------------------------------

struct PensionRow {
    const char* name;
    double federal, line32;
};

class PensionIncomeAmount : public testing::TestWithParam<PensionRow> {};

TEST_P(PensionIncomeAmount, isCappedAt1000)
{
    SkReturn r;
    r.t1.pensionIncomeAmount = GetParam().federal;
    r.firstPass();
    EXPECT_DOUBLE_EQ(r.sk().fld_pension_inc.value, GetParam().line32);
}

// Amounts up to and including 1,000 pass unchanged, cents included; 1,000.01 is cut back to 1,000.
INSTANTIATE_TEST_SUITE_P(Cap, PensionIncomeAmount,
                         testing::Values(PensionRow{"amount600", 600, 600},
                                         PensionRow{"justBelow", 999.99, 999.99},
                                         PensionRow{"at", 1000, 1000},
                                         PensionRow{"justAbove", 1000.01, 1000},
                                         PensionRow{"amount2000", 2000, 1000}),
                         RowName<PensionRow>());

// Checks a plain copy: nothing is bounded, rounded or compared with another amount on the way. The
// values mostly differ from one another so that a line fed from the wrong federal amount stands
// out.
TEST(FirstPass, copiesTheFederalAmountsAsTheyAre)
{
    SkReturn r;
    TaxData_T1New& t1 = r.t1;
    t1.taxableIncome = 61000;
    t1.spouseTaxableIncome = 62000;
    t1.netIncome = 60500;
    t1.netIncomeForAgeAmount = 60400;
    t1.cppEmployment = 2898;
    t1.cppRc269 = 120;
    t1.cppSelfEmployment = -15; // no sign check
    t1.ei = 856.36;
    t1.eiSelfEmployment = 12;
    t1.volunteerFirefighters = 3000;
    t1.searchAndRescue = 3000;
    t1.studentLoanInterest = 321;
    t1.minimumTaxCarryover = 444;
    t1.otherDividendsTaxable = 1150;
    t1.prorateNumBasic = 300;
    // The three numerators differ by one day each, so exchanging any two of them would fail a
    // check.
    t1.prorateNumCredit = 301;
    t1.prorateNumLimit = 302;
    t1.prorateDenom = 366;
    t1.spousePresent = true;
    // Both age flags are set together on purpose, since the pass copies each on its own and does
    // not test them against each other.
    t1.age65OrOver = true;
    t1.under18 = true;
    r.firstPass();

    TaxData_SK_Tax& sk = r.sk();
    EXPECT_DOUBLE_EQ(sk.spouseTaxableIncome, 62000);
    EXPECT_DOUBLE_EQ(sk.netIncome, 60500);
    EXPECT_DOUBLE_EQ(sk.netIncomeForAgeAmount, 60400);
    EXPECT_DOUBLE_EQ(sk.fld_cpp_emp.value, 2898);
    EXPECT_DOUBLE_EQ(sk.fld_cpp_emp_rc269.value, 120);
    EXPECT_DOUBLE_EQ(sk.fld_cpp_self.value, -15);
    EXPECT_DOUBLE_EQ(sk.fld_ei.value, 856.36);
    EXPECT_DOUBLE_EQ(sk.fld_5829.value, 12);
    EXPECT_DOUBLE_EQ(sk.fld_58315.value, 3000);
    EXPECT_DOUBLE_EQ(sk.fld_58316.value, 3000);
    EXPECT_DOUBLE_EQ(sk.fld_studentloan.value, 321);
    EXPECT_DOUBLE_EQ(sk.fld_427FromS1.value, 444);
    EXPECT_DOUBLE_EQ(sk.fld_ws_6152.amount1.value, 1150);
    EXPECT_DOUBLE_EQ(sk.prorateNumBasic, 300);
    EXPECT_DOUBLE_EQ(sk.prorateNumCredit, 301);
    EXPECT_DOUBLE_EQ(sk.prorateNumLimit, 302);
    EXPECT_DOUBLE_EQ(sk.prorateDenom, 366);
    EXPECT_TRUE(sk.hasSpouse);
    // The marital change was never set, so it must stay false and not follow the spouse flag.
    EXPECT_FALSE(sk.hasMaritalChange);
    EXPECT_TRUE(sk.isAge65OrOver);
    EXPECT_TRUE(sk.isUnder18);
}

struct OptionalRow {
    const char* name;
    bool present;
};

class OptionalFederalObjects : public testing::TestWithParam<OptionalRow> {};

TEST_P(OptionalFederalObjects, contributeTheirAmountsOrZero)
{
    const bool present = GetParam().present;
    SkReturn r;
    r.t1.taxableIncome = 30000;
    r.t1.spousePresent = true;
    // The spouse's higher income keeps the child amount on this return, so it plays no part in the
    // comparison of the two cases.
    r.t1.spouseTaxableIncome = 50000;
    TaxData_Sch2 fedSch2;
    fedSch2.line355 = 700;
    TaxData_DividendAmounts dividends;
    dividends.eligibleDividendsTaxable = 1380;
    TaxData_SpouseDependant spouseDep;
    spouseDep.spouseAmountClaimed = 1;
    spouseDep.eligibleDependant = 2;
    TaxData_Sch9 fedSch9;
    fedSch9.line17 = 200;
    fedSch9.line18 = 300;
    TaxData_TuitionAddition addition;
    addition.amount = 500;
    // The objects exist in both cases, but only their addresses make them visible to the pass. In
    // the absent case the pointers stay unset and the amounts must come out as 0.
    if (present) {
        r.fedSch2 = &fedSch2;
        r.dividends = &dividends;
        r.spouseDep = &spouseDep;
        r.fedSch9 = &fedSch9;
        r.tuitionAddition = &addition;
    }
    // Entries each pass replaces.
    r.sk().fld_ws_6152.amount2.value = 99;
    // The entered 99 matches neither the present nor the absent result, so both cases prove that
    // the pass writes the field and does not skip it when the object is missing.
    r.sk().fld_345FromS9.value = 99;
    r.sk().fld_347FromS9.value = 99;
    r.s2().fld_5905.value = 99;

    r.firstPass();
    TaxData_SK_Tax& sk = r.sk();
    EXPECT_DOUBLE_EQ(sk.fld_ws_6152.amount2.value, present ? 1380 : 0);
    EXPECT_EQ(sk.fld_bclaimspouseamount.value, present ? 1 : 0);
    EXPECT_EQ(sk.fld_5816_dep.sel.value, present ? 2 : 0);
    EXPECT_DOUBLE_EQ(sk.fld_345FromS9.value, present ? 200 : 0);
    EXPECT_DOUBLE_EQ(sk.fld_347FromS9.value, present ? 300 : 0);
    EXPECT_DOUBLE_EQ(r.s2().fld_5905.value, present ? 700 : 0);
    // The addition of 500 is added to the taxable income of 30,000. That income is below 45,225,
    // so it is used as it stands.
    EXPECT_DOUBLE_EQ(r.s11().fld_7.value, present ? 30500 : 30000);
}

INSTANTIATE_TEST_SUITE_P(Presence, OptionalFederalObjects,
                         testing::Values(OptionalRow{"present", true},
                                         OptionalRow{"absent", false}),
                         RowName<OptionalRow>());

TEST(FirstPass, runsWithoutTheOptionalProvincialForms)
{
    SkReturn r({FORM_SK_TAX});
    r.t1.taxableIncome = 53225;
    r.sk().fld_tuition.value = 800;
    r.firstPass();
    EXPECT_DOUBLE_EQ(r.sk().fld_tuition.value, 0);
    EXPECT_DOUBLE_EQ(r.sk().fld_tax_inc_tax.value, 5749);
}

// ---- Schedule SK(S11) and SK(S2) inputs --------------------------------------------------------

struct TuitionIncomeRow {
    const char* name;
    double taxableIncome;
    // True when SK(S11) should receive an income derived from the tax instead of the taxable
    // income itself.
    bool usesTaxEquivalent;
};

class TuitionIncome : public testing::TestWithParam<TuitionIncomeRow> {};

TEST_P(TuitionIncome, switchesToLine8Over0105Above45225)
{
    const TuitionIncomeRow& row = GetParam();
    SkReturn r;
    r.t1.taxableIncome = row.taxableIncome;
    r.firstPass();
    const double expected =
        row.usesTaxEquivalent ? r.sk().fld_tax_inc_tax.value / 0.105 : row.taxableIncome;
    EXPECT_DOUBLE_EQ(r.s11().fld_7.value, expected);
}

// The switch has a tolerance: half a cent above 45,225 still uses the plain income, a full cent
// above uses the converted one.
INSTANTIATE_TEST_SUITE_P(
    Switch, TuitionIncome,
    testing::Values(TuitionIncomeRow{"below", 45000, false},
                    TuitionIncomeRow{"at", 45225, false},
                    TuitionIncomeRow{"aboveByLessThanTolerance", 45225.005, false},
                    TuitionIncomeRow{"aboveByAHundredth", 45225.01, true},
                    TuitionIncomeRow{"aboveByOne", 45226, true},
                    TuitionIncomeRow{"wellAbove", 100000, true}),
    RowName<TuitionIncomeRow>());

TEST(FirstPass, tuitionLine3SumsTheCreditsBeforeTuitionButNotLines25To28)
{
    SkReturn r;
    TaxData_T1New& t1 = r.t1;
    // Chosen below the 27,779 of credits, so no income remains for tuition to be claimed against.
    t1.taxableIncome = 25000;
    t1.cppEmployment = 1000;
    t1.cppRc269 = 100;
    t1.cppSelfEmployment = 200;
    t1.ei = 300;
    t1.eiSelfEmployment = 50;
    t1.pensionIncomeAmount = 600;
    t1.volunteerFirefighters = 3000;
    t1.searchAndRescue = 3000;
    r.sk().fld_58357.value = 5000;
    r.sk().fld_ws_b58317.value = 1;
    r.sk().fld_5844.claim.value = 1;
    // Tuition is available, so the zero claim below can only come from the lack of income.
    r.s11().fld_1.value = 2000;
    r.firstPass();
    // 16,065 + 1,000 + 100 + 200 + 300 + 50 + 600 + 9,464
    EXPECT_DOUBLE_EQ(r.s11().fld_8.value, 27779);
    // Nothing is left of the income for tuition.
    EXPECT_DOUBLE_EQ(r.s11().fld_10.value, 0);
    EXPECT_DOUBLE_EQ(r.sk().fld_tuition.value, 0);
}

// The basic amount is the only credit here, which makes the income left for tuition easy to
// follow. The smaller of that income and the carried-forward amount is claimed.
TEST(FirstPass, tuitionClaimGoesToLine39)
{
    SkReturn r;
    r.t1.taxableIncome = 20000;
    r.s11().fld_1.value = 5000;
    r.firstPass();
    // 20,000 − 16,065 leaves 3,935 of the 5,000 carried forward.
    EXPECT_DOUBLE_EQ(r.s11().fld_10.value, 3935);
    EXPECT_DOUBLE_EQ(r.sk().fld_tuition.value, 3935);
    // What was not claimed remains for later: 5,000 − 3,935 = 1,065.
    EXPECT_DOUBLE_EQ(r.s11().fld_16.value, 1065);
}

TEST(FirstPass, fillsTheInputsOfScheduleSK2)
{
    SkReturn r;
    r.t1.spouse65OrOver = true;
    // Set opposite to the 65-or-over flag, so the test fails if one is copied in place of the
    // other.
    r.t1.spouse18OrOver = false;
    r.t1.spouseNetIncome = 41000;
    r.t1.spouseCanClaimSch2 = true;
    // Above 45,225, so the spouse's income is converted too: the tax is worked out with the same
    // brackets and divided by 0.105.
    r.t1.spouseTaxableIncome = 50000;
    r.firstPass();
    TaxData_SK_Sch2& s2 = r.s2();
    EXPECT_TRUE(s2.isSpouse65OrOver);
    EXPECT_FALSE(s2.isSpouse18OrOver);
    EXPECT_DOUBLE_EQ(s2.spouseNetIncome, 41000);
    EXPECT_TRUE(s2.canClaimSch2);
    // (4,749 + 4,775 × 0.125) ÷ 0.105
    EXPECT_NEAR(s2.fld_SpTaxInc.value, 5345.875 / 0.105, kNear);
}

// ---- Assign or store ---------------------------------------------------------------------------

struct MarkRow {
    const char* name;
    CFloatField TaxData_SK_Tax::*line;
    // Whether the line must report itself changed after one pass.
    bool marked;
};

class FirstPassMarks : public testing::TestWithParam<MarkRow> {};

// Assigned lines are marked changed for the pages; stored lines are not.
TEST_P(FirstPassMarks, followTheAssignOrStoreOfEachLine)
{
    SkReturn r;
    r.t1.taxableIncome = 50000;
    r.t1.age65OrOver = true;
    r.firstPass();
    EXPECT_EQ((r.sk().*GetParam().line).isChanged(), GetParam().marked);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, FirstPassMarks,
    testing::Values(MarkRow{"line1Stored", &TaxData_SK_Tax::fld_t1_260, false},
                    MarkRow{"line2Stored", &TaxData_SK_Tax::fld_t1_260_1, false},
                    MarkRow{"line4Assigned", &TaxData_SK_Tax::fld_margin_inc, true},
                    MarkRow{"line8Assigned", &TaxData_SK_Tax::fld_tax_inc_tax, true},
                    MarkRow{"line9Assigned", &TaxData_SK_Tax::fld_base_amount, true},
                    MarkRow{"line10Stored", &TaxData_SK_Tax::fld_age_amount, false},
                    MarkRow{"line16Stored", &TaxData_SK_Tax::fld_dep_amount, false},
                    MarkRow{"line17Assigned", &TaxData_SK_Tax::fld_infirmdep_amount, true},
                    MarkRow{"line18Assigned", &TaxData_SK_Tax::fld_5821, true},
                    MarkRow{"line19Stored", &TaxData_SK_Tax::fld_5822, false},
                    MarkRow{"line21Stored", &TaxData_SK_Tax::fld_cpp_emp, false},
                    MarkRow{"line32Stored", &TaxData_SK_Tax::fld_pension_inc, false},
                    MarkRow{"line33Assigned", &TaxData_SK_Tax::fld_caregiver, true},
                    MarkRow{"line36Assigned", &TaxData_SK_Tax::fld_disability_transfer, true},
                    MarkRow{"line39Stored", &TaxData_SK_Tax::fld_tuition, false}),
    RowName<MarkRow>());

} // namespace
