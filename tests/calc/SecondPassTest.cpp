// The second pass: SK(S2), the medical amounts, T1237, the Part B totals, Part C, RC360, T1206
// and the federal provincial tax.

#include "SkReturn.h"

#include <functional>

namespace {

constexpr double kNear = 1e-6;

// ---- Part B totals -----------------------------------------------------------------------------

struct HomeBuyersRow {
    const char* name;
    double entered;
    int residence;
    double line28;
};

class FirstTimeHomeBuyers : public testing::TestWithParam<HomeBuyersRow> {};

TEST_P(FirstTimeHomeBuyers, isCappedAt10000AndCountsInLine29)
{
    const HomeBuyersRow& row = GetParam();
    SkReturn r;
    r.setResidence(row.residence);
    r.t1.taxableIncome = 50000;
    r.t1.cppEmployment = 100;
    r.sk().fld_58357.value = row.entered;
    r.calculate();
    EXPECT_DOUBLE_EQ(r.sk().fld_58357.value, row.line28);
    EXPECT_DOUBLE_EQ(r.sk().fld_after_58357.value, 100 + row.line28);
}

INSTANTIATE_TEST_SUITE_P(
    Cap, FirstTimeHomeBuyers,
    testing::Values(HomeBuyersRow{"justBelow", 9999.99, 12, 9999.99},
                    HomeBuyersRow{"at", 10000, 12, 10000},
                    HomeBuyersRow{"justAbove", 10000.01, 12, 10000},
                    HomeBuyersRow{"entered12000", 12000, 12, 10000},
                    HomeBuyersRow{"otherProvince", 5000, 9, 0}),
    RowName<HomeBuyersRow>());

struct MedicalRow {
    const char* name;
    double netIncome, line42, line45;
    double line43, line44, line46;
};

class MedicalExpenses : public testing::TestWithParam<MedicalRow> {};

TEST_P(MedicalExpenses, areReducedByThreePercentOfNetIncomeAtMost2268)
{
    const MedicalRow& row = GetParam();
    SkReturn r;
    r.t1.netIncome = row.netIncome;
    r.t1.medicalExpenses = row.line42;
    r.t1.medicalOtherDependants = row.line45;
    r.calculate();
    TaxData_SK_Tax& sk = r.sk();
    EXPECT_DOUBLE_EQ(sk.fld_medexpense.value, row.line42);
    EXPECT_DOUBLE_EQ(sk.fld_5872.value, row.line45);
    EXPECT_NEAR(sk.fld_after_5868.value, row.line43, kNear);
    EXPECT_NEAR(sk.fld_before_5872.value, row.line44, kNear);
    EXPECT_NEAR(sk.fld_5876.value, row.line46, kNear);
}

INSTANTIATE_TEST_SUITE_P(
    Threshold, MedicalExpenses,
    testing::Values(MedicalRow{"example50000", 50000, 2000, 300, 1500, 500, 800},
                    MedicalRow{"justBelowTheMaximum", 75599, 3000, 0, 2267.97, 732.03, 732.03},
                    MedicalRow{"atTheMaximum", 75600, 3000, 0, 2268, 732, 732},
                    MedicalRow{"justAboveTheMaximum", 75601, 3000, 0, 2268, 732, 732},
                    MedicalRow{"netIncome100000", 100000, 3000, 0, 2268, 732, 732},
                    MedicalRow{"expensesBelowThreshold", 50000, 1000, 0, 1500, 0, 0},
                    MedicalRow{"negativeOtherDependantsBounded", 50000, 1600, -300, 1500, 100, 0}),
    RowName<MedicalRow>());

TEST(SecondPass, firstRespondersAmountFollowsItsBox)
{
    // A new return is built for both boxes, so the 3,000 or 0 of one run cannot carry over to the
    // other.
    for (int box : {0, 1}) {
        SkReturn r;
        r.sk().fld_ws_b58317.value = box;
        r.sk().fld_58317.value = 500; // an entry never counts
        r.calculate();
        EXPECT_DOUBLE_EQ(r.sk().fld_58317.value, box ? 3000 : 0) << "box " << box;
    }
}

// A full-year return of 53,225 with only the basic personal amount: line 8 is 5,749 and
// line 53 is 16,065 × 0.105 = 1,686.825.
void basicReturn(SkReturn& r)
{
    r.t1.taxableIncome = 53225;
    r.t1.netIncome = 53225;
    r.t1.netIncomeForAgeAmount = 53225;
}

TEST(SecondPass, totalsPartBAndTaxesPartC)
{
    SkReturn r;
    basicReturn(r);
    r.t1.cppEmployment = 2000;
    r.t1.ei = 800;
    r.t1.studentLoanInterest = 500;
    TaxData_Sch9 fedSch9;
    fedSch9.line17 = 200;
    fedSch9.line18 = 1000;
    r.fedSch9 = &fedSch9;
    r.calculate();
    TaxData_SK_Tax& sk = r.sk();
    EXPECT_DOUBLE_EQ(sk.fld_after_58220.value, 16065);                        // 20
    EXPECT_DOUBLE_EQ(sk.fld_after_58357.value, 2800);                         // 29
    EXPECT_DOUBLE_EQ(sk.fld_b4_58360.value, 18865);                           // 30
    EXPECT_DOUBLE_EQ(sk.fld_b4_58360_1.value, 18865);                         // 31
    EXPECT_DOUBLE_EQ(sk.fld_b4_58440.value, 18865);                           // 34
    EXPECT_DOUBLE_EQ(sk.fld_after_58480.value, 18865);                        // 37
    EXPECT_DOUBLE_EQ(sk.fld_b4_med.value, 19365);                             // 41
    EXPECT_DOUBLE_EQ(sk.fld_5880.value, 19365);                               // 47
    EXPECT_DOUBLE_EQ(sk.fld_nonref_rate.value, 0.105);                        // 48
    EXPECT_NEAR(sk.fld_5884.value, 2033.325, kNear);                          // 49
    EXPECT_NEAR(sk.fld_345S9_credit.value, 21, kNear);                        // 50
    EXPECT_NEAR(sk.fld_347S9_credit.value, 145, kNear);                       // 51
    EXPECT_NEAR(sk.fld_5896.value, 166, kNear);                               // 52
    EXPECT_NEAR(sk.fld_6150.value, 2199.325, kNear);                          // 53
    EXPECT_DOUBLE_EQ(sk.fld_before_6355.value, 5749);                         // 54
    EXPECT_DOUBLE_EQ(sk.fld_before_6151.value, 5749);                         // 56
    EXPECT_DOUBLE_EQ(sk.fld_after_6151.value, 5749);                          // 58
    EXPECT_NEAR(sk.fld_6150_1.value, 2199.325, kNear);                        // 59
    EXPECT_NEAR(sk.fld_before_AMT.value, 3549.675, kNear);                    // 63
    EXPECT_NEAR(sk.fld_after_t691.value, 3549.675, kNear);                    // 65
    EXPECT_NEAR(sk.fld_SK_tax.value, 3549.675, kNear);                        // 80
    EXPECT_NEAR(r.t1.provincialTax, 3549.675, kNear);
}

// Lines 34 and 37 are the form's subtotals: line 34 = lines 31 to 33, line 37 = lines 34 to 36,
// so that line 41 = lines 37 to 40 as printed. Each row puts amounts on some of the Part B lines
// after the first pass (line 31 is the basic personal amount, 16,065; line 40 comes from SK(S2)
// line 4, the spouse's pension amount) over stale values in lines 34 and 37.
struct SubtotalRow {
    const char* name;
    double line32, line33, line35, line36, line38, line39, spousePension;
    double line34, line37, line41;
};

class PartBSubtotals : public testing::TestWithParam<SubtotalRow> {};

TEST_P(PartBSubtotals, line34AddsLines31To33AndLine37AddsLines34To36)
{
    const SubtotalRow& row = GetParam();
    SkReturn r;
    basicReturn(r);
    // The passes are run separately, so the amounts below are put in after the first pass and are
    // read by the second as they stand.
    r.firstPass();
    TaxData_SK_Tax& sk = r.sk();
    sk.fld_pension_inc.value = row.line32;
    sk.fld_caregiver.value = row.line33;
    sk.fld_disability.value = row.line35;
    sk.fld_disability_transfer.value = row.line36;
    sk.fld_studentloan.value = row.line38;
    sk.fld_tuition.value = row.line39;
    r.s2().canClaimSch2 = true;
    r.s2().fld_5905.value = row.spousePension;
    sk.fld_b4_58440.value = 123;    // what an older return file held
    sk.fld_after_58480.value = 456;
    // The marks are taken off, so a mark found afterwards was set by the second pass.
    sk.fld_b4_58440.clearChanged();
    sk.fld_after_58480.clearChanged();
    r.secondPass();
    ASSERT_DOUBLE_EQ(sk.fld_b4_58360_1.value, 16065);                        // 31
    EXPECT_DOUBLE_EQ(sk.fld_spouse_transfer.value, row.spousePension);         // 40
    EXPECT_NEAR(sk.fld_b4_58440.value, row.line34, kNear);
    EXPECT_NEAR(sk.fld_after_58480.value, row.line37, kNear);
    EXPECT_NEAR(sk.fld_b4_med.value, row.line41, kNear);
    EXPECT_TRUE(sk.fld_b4_58440.isChanged()) << "line 34 is assigned, as totals are";
    EXPECT_TRUE(sk.fld_after_58480.isChanged()) << "line 37 is assigned, as totals are";
}

INSTANTIATE_TEST_SUITE_P(
    EveryLine, PartBSubtotals,
    testing::Values(
        SubtotalRow{"basicAmountOnly", 0, 0, 0, 0, 0, 0, 0, 16065, 16065, 16065},
        SubtotalRow{"pension32", 1000, 0, 0, 0, 0, 0, 0, 17065, 17065, 17065},
        SubtotalRow{"caregiver33", 0, 200, 0, 0, 0, 0, 0, 16265, 16265, 16265},
        SubtotalRow{"disability35", 0, 0, 9464, 0, 0, 0, 0, 16065, 25529, 25529},
        SubtotalRow{"transfer36", 0, 0, 0, 30, 0, 0, 0, 16065, 16095, 16095},
        SubtotalRow{"studentLoan38", 0, 0, 0, 0, 4, 0, 0, 16065, 16065, 16069},
        SubtotalRow{"tuition39", 0, 0, 0, 0, 0, 5000, 0, 16065, 16065, 21065},
        SubtotalRow{"spouseTransfer40", 0, 0, 0, 0, 0, 0, 700, 16065, 16065, 16765},
        SubtotalRow{"everyLine", 1000, 200, 9464, 30, 4, 5000, 700, 17265, 26759, 32463},
        SubtotalRow{"centsKept", 999.99, 0.01, 0.5, 0.25, 0, 0, 0, 17065, 17065.75, 17065.75}),
    RowName<SubtotalRow>());

// ---- Part C steps on the form ------------------------------------------------------------------

struct PoliticalRow {
    const char* name;
    double contributions, credit;
};

class PoliticalCredit : public testing::TestWithParam<PoliticalRow> {};

TEST_P(PoliticalCredit, followsTheTiers)
{
    SkReturn r;
    r.sk().fld_after_t691.value = 5000; // line 65
    r.sk().fld_6368.value = GetParam().contributions;
    r.sk().CalcPoliticalAndVentureCredits();
    EXPECT_NEAR(r.sk().fld_polcredit.value, GetParam().credit, kNear);
    EXPECT_NEAR(r.sk().fld_after_polcredit.value, 5000 - GetParam().credit, kNear);
}

INSTANTIATE_TEST_SUITE_P(
    Tiers, PoliticalCredit,
    testing::Values(PoliticalRow{"negativeIsNotBounded", -100, -75},
                    PoliticalRow{"zero", 0, 0},
                    PoliticalRow{"justBelow400", 399.99, 299.9925},
                    PoliticalRow{"at400", 400, 300},
                    PoliticalRow{"justAbove400", 400.01, 300.005},
                    PoliticalRow{"at750", 750, 475},
                    PoliticalRow{"justAbove750", 750.01, 475.003333},
                    PoliticalRow{"amount1000", 1000, 558.325},
                    PoliticalRow{"at1275IsNotAThird", 1275, 649.9825},
                    PoliticalRow{"justAbove1275", 1275.01, 650},
                    PoliticalRow{"amount2000", 2000, 650}),
    RowName<PoliticalRow>());

TEST(PartC, creditsDoNotTakeTheTaxBelowZero)
{
    SkReturn r;
    TaxData_SK_Tax& sk = r.sk();
    sk.fld_after_t691.value = 500;        // 65
    sk.fld_foreign_tax_credit.value = 700; // 66
    sk.fld_6368.value = 400;
    sk.fld_t2203_DivCredit.value = 9;
    sk.fld_t2203_not_sk_percent.value = 9;
    sk.CalcPoliticalAndVentureCredits();
    EXPECT_DOUBLE_EQ(sk.fld_after_T2036.value, 0);     // 67
    EXPECT_DOUBLE_EQ(sk.fld_after_polcredit.value, 0); // 70
    EXPECT_DOUBLE_EQ(sk.fld_after_6374.value, 0);      // 74
    EXPECT_DOUBLE_EQ(sk.fld_t2203_DivCredit.value, 0);
    EXPECT_DOUBLE_EQ(sk.fld_t2203_not_sk_percent.value, 0);
}

struct VentureRow {
    const char* name;
    double sk, fed;
    int residence;
    double line71, line72, line73;
};

class VentureCapital : public testing::TestWithParam<VentureRow> {};

TEST_P(VentureCapital, capsEachSlipAndTheSumAt875)
{
    const VentureRow& row = GetParam();
    SkReturn r;
    r.setResidence(row.residence);
    TaxData_SK_Tax& sk = r.sk();
    sk.fld_after_t691.value = 5000;
    sk.fld_vc_sk.value = row.sk;
    sk.fld_vc_fed.value = row.fed;
    sk.CalcPoliticalAndVentureCredits();
    EXPECT_DOUBLE_EQ(sk.fld_vc_sk.value, row.line71);
    EXPECT_DOUBLE_EQ(sk.fld_vc_fed.value, row.line72);
    EXPECT_DOUBLE_EQ(sk.fld_6374.value, row.line73);
    EXPECT_DOUBLE_EQ(sk.fld_after_6374.value, 5000 - row.line73);
}

INSTANTIATE_TEST_SUITE_P(
    Caps, VentureCapital,
    testing::Values(VentureRow{"example1000And500", 1000, 500, 12, 875, 500, 875},
                    VentureRow{"justBelowEachCap", 874.99, 0, 12, 874.99, 0, 874.99},
                    VentureRow{"atEachCap", 875, 875, 12, 875, 875, 875},
                    VentureRow{"fedAboveCap", 0, 900, 12, 0, 875, 875},
                    VentureRow{"sumBelowCap", 400, 474, 12, 400, 474, 874},
                    VentureRow{"sumAtCap", 400, 475, 12, 400, 475, 875},
                    VentureRow{"sumAboveCap", 400, 476, 12, 400, 476, 875},
                    VentureRow{"otherProvince", 500, 200, 9, 0, 0, 0}),
    RowName<VentureRow>());

struct MineralRow {
    const char* name;
    double line74, line75, line76;
    double entered84, entered85, entered86;
    double line77, line78, line83, line84, line85, line86;
};

class MineralCarryBack : public testing::TestWithParam<MineralRow> {};

TEST_P(MineralCarryBack, cutsTheEntriesIn2019To2017Order)
{
    const MineralRow& row = GetParam();
    SkReturn r;
    TaxData_SK_Tax& sk = r.sk();
    sk.fld_after_6374.value = row.line74;
    sk.fld_6360.value = row.line75;
    sk.fld_unused_mineralcredit.value = row.line76;
    sk.fld_6361.value = row.entered84;
    sk.fld_6362.value = row.entered85;
    sk.fld_6363.value = row.entered86;
    sk.CalcMineralExplorationCredit();
    sk.CalcSaskatchewanTax();
    EXPECT_DOUBLE_EQ(sk.fld_mineralcredit.value, row.line77);
    EXPECT_DOUBLE_EQ(sk.fld_after_mineralcredit.value, row.line78);
    EXPECT_DOUBLE_EQ(sk.fld_mineralcredit_2.value, row.line77);
    EXPECT_DOUBLE_EQ(sk.fld_b4_63600.value, row.line74);
    EXPECT_DOUBLE_EQ(sk.fld_mineralcredit_tocarryback.value, row.line83);
    EXPECT_DOUBLE_EQ(sk.fld_6361.value, row.line84);
    EXPECT_DOUBLE_EQ(sk.fld_6362.value, row.line85);
    EXPECT_DOUBLE_EQ(sk.fld_6363.value, row.line86);
}

// A credit of 800 against tax of 1,000 leaves 200 of tax and nothing to carry back, so entries of
// 100 become 0; a credit equal to the tax is the border of the same case.
INSTANTIATE_TEST_SUITE_P(
    Order, MineralCarryBack,
    testing::Values(
        MineralRow{"example", 1000, 3000, 0, 1500, 1000, 800, 3000, 0, 2000, 1500, 500, 0},
        MineralRow{"entriesThatFitStay", 1000, 2000, 1000, 500, 500, 500, 3000, 0, 2000, 500, 500,
                   500},
        MineralRow{"firstEntryTakesAll", 1000, 3000, 0, 2500, 100, 100, 3000, 0, 2000, 2000, 0, 0},
        MineralRow{"negativeEntriesBecomeZero", 1000, 3000, 0, -10, -20, -30, 3000, 0, 2000, 0, 0,
                   0},
        MineralRow{"nothingToCarryBack", 1000, 800, 0, 100, 100, 100, 800, 200, 0, 0, 0, 0},
        MineralRow{"creditEqualToTax", 1000, 1000, 0, 100, 0, 0, 1000, 0, 0, 0, 0, 0},
        MineralRow{"negativeSlipsBecomeZero", 1000, -300, -50, 0, 0, 0, 0, 1000, 0, 0, 0, 0}),
    RowName<MineralRow>());

struct GraduateRow {
    const char* name;
    double line78, line79;
    int residence;
    double line79After, line80;
};

class SaskatchewanTax : public testing::TestWithParam<GraduateRow> {};

TEST_P(SaskatchewanTax, isLine78LessTheGraduateCreditNotBelowZero)
{
    const GraduateRow& row = GetParam();
    SkReturn r;
    r.setResidence(row.residence);
    r.sk().fld_after_mineralcredit.value = row.line78;
    r.sk().fld_gradtuition_credit.value = row.line79;
    r.sk().CalcSaskatchewanTax();
    EXPECT_DOUBLE_EQ(r.sk().fld_gradtuition_credit.value, row.line79After);
    EXPECT_DOUBLE_EQ(r.sk().fld_SK_tax.value, row.line80);
}

INSTANTIATE_TEST_SUITE_P(Line80, SaskatchewanTax,
                         testing::Values(GraduateRow{"creditBelowTax", 500, 200, 12, 200, 300},
                                         GraduateRow{"creditEqualToTax", 500, 500, 12, 500, 0},
                                         GraduateRow{"creditAboveTax", 500, 600, 12, 600, 0},
                                         GraduateRow{"otherProvince", 500, 200, 9, 0, 500}),
                         RowName<GraduateRow>());

TEST(PartC, minimumTaxLinesAfterCredits)
{
    SkReturn r;
    TaxData_SK_Tax& sk = r.sk();
    sk.prorateDenom = 366;
    sk.fld_tax_inc_tax.value = 5000;
    sk.fld_427FromS1.value = 1000; // line 61: 500
    sk.fld_ws_6152.amount1.value = 1000;
    sk.fld_ws_6152.amount2.value = 2000;
    sk.fld_fromT691.value = 400;
    sk.CalcCreditTotals();
    EXPECT_NEAR(sk.fld_6152.value, 33.62 + 220, kNear);            // 60
    EXPECT_DOUBLE_EQ(sk.fld_6154.value, 500);                       // 61
    EXPECT_NEAR(sk.fld_after_6154.value, 753.62, kNear);            // 62
    EXPECT_NEAR(sk.fld_before_AMT.value, 4246.38, kNear);           // 63
    EXPECT_DOUBLE_EQ(sk.fld_minimum_tax.value, 200);                // 64
    EXPECT_NEAR(sk.fld_after_t691.value, 4446.38, kNear);           // 65
    EXPECT_NEAR(sk.getTaxBeforeForeignCredit(), 4446.38, kNear);

    // Line 58 of 5,000 against credits of 6,000: line 63 is 0.
    sk.fld_ws_6152.amount1.value = 0;
    sk.fld_ws_6152.amount2.value = 0;
    sk.fld_427FromS1.value = 12000;
    sk.CalcCreditTotals();
    EXPECT_DOUBLE_EQ(sk.fld_after_6154.value, 6000);
    EXPECT_DOUBLE_EQ(sk.fld_before_AMT.value, 0);

    // Line 64 is not bounded: a negative input gives a negative line.
    sk.fld_fromT691.value = -100;
    sk.CalcCreditTotals();
    EXPECT_DOUBLE_EQ(sk.fld_minimum_tax.value, -50);
    EXPECT_DOUBLE_EQ(sk.fld_after_t691.value, -50);
}

TEST(PartC, farmCreditBelowZeroCountsAsZero)
{
    SkReturn r;
    TaxData_SK_Tax& sk = r.sk();
    sk.fld_tax_inc_tax.value = 5000;
    sk.fld_6355.value = -200;
    sk.fld_6151.value = 100;
    sk.CalcCreditTotals();
    EXPECT_DOUBLE_EQ(sk.fld_6355.value, 0);
    EXPECT_DOUBLE_EQ(sk.fld_before_6151.value, 5000);
    EXPECT_DOUBLE_EQ(sk.fld_after_6151.value, 5100);

    sk.fld_6355.value = 6000; // larger than line 54
    sk.CalcCreditTotals();
    EXPECT_DOUBLE_EQ(sk.fld_before_6151.value, 0);
}

// Pension income and dividends are set on the federal return, and 5,000 and 300 are entered on the
// form, so the zeros afterwards mean that the lines were cleared and not merely empty from the
// start.
TEST(SecondPass, otherProvinceClearsTheSaskatchewanOnlyAmounts)
{
    SkReturn r;
    r.setResidence(9);
    basicReturn(r);
    r.t1.pensionIncomeAmount = 800;
    r.t1.otherDividendsTaxable = 1000;
    r.sk().fld_58357.value = 5000;
    r.sk().fld_vc_sk.value = 300;
    r.calculate();
    EXPECT_DOUBLE_EQ(r.sk().fld_58357.value, 0);
    EXPECT_DOUBLE_EQ(r.sk().fld_pension_inc.value, 0);
    EXPECT_DOUBLE_EQ(r.sk().fld_6152.value, 0);
    EXPECT_DOUBLE_EQ(r.sk().fld_vc_sk.value, 0);
    EXPECT_DOUBLE_EQ(r.sk().fld_6374.value, 0);
}

// ---- Federal objects -------------------------------------------------------------------------

struct ForeignRow {
    const char* name;
    int mainProvince;
    // How many of the two forms stay in the list, counted from the first.
    int forms;
    bool listPresent;
    bool expectCredit;
};

class ForeignTaxCredit : public testing::TestWithParam<ForeignRow> {};

TEST_P(ForeignTaxCredit, isClaimedOnlyByTheMainTaxProvince)
{
    const ForeignRow& row = GetParam();
    SkReturn r;
    basicReturn(r);
    r.t1.setMainTaxProvince(row.mainProvince);
    TaxData_T2209_2036 first;
    first.foreignIncome = 10000;
    first.netIncome = 53225;
    first.foreignTaxPaid = 800;
    first.federalCredit = 500; // 300 is below the income share
    first.provincialTax = -1;
    TaxData_T2209_2036 second;
    second.foreignIncome = 5322.5; // a tenth of the net income
    second.netIncome = 53225;
    second.foreignTaxPaid = 5000;
    second.provincialTax = -1;
    std::list<TaxData_T2209_2036*> list{&first, &second};
    // Resizing drops pointers from the end; the forms themselves stay in place, so first can still
    // be checked when the list is empty.
    list.resize(row.forms);
    if (row.listPresent)
        r.t2036List = &list;
    // Left over from before, so a return without a credit has to write 0 instead of skipping the
    // line.
    r.sk().fld_foreign_tax_credit.value = 77;
    r.calculate();

    const double line65 = r.sk().getTaxBeforeForeignCredit();
    EXPECT_NEAR(line65, 4062.175, kNear);
    double expected = 0;
    if (row.expectCredit) {
        expected = 300;
        EXPECT_DOUBLE_EQ(first.provincialTax, line65);
        if (row.forms == 2) {
            expected += 406.2175;
            EXPECT_DOUBLE_EQ(second.provincialTax, line65);
        }
    } else {
        EXPECT_DOUBLE_EQ(first.provincialTax, -1);
    }
    EXPECT_NEAR(r.sk().fld_foreign_tax_credit.value, expected, kNear);
    EXPECT_NEAR(r.sk().fld_after_T2036.value, line65 - expected, kNear);
}

INSTANTIATE_TEST_SUITE_P(
    MainProvince, ForeignTaxCredit,
    testing::Values(ForeignRow{"oneForm", 12, 1, true, true},
                    ForeignRow{"twoFormsAddUpOnTheSameLine65", 12, 2, true, true},
                    ForeignRow{"emptyList", 12, 0, true, false},
                    ForeignRow{"noListCountsAsEmpty", 12, 1, false, false},
                    ForeignRow{"otherMainProvince", 9, 2, true, false}),
    RowName<ForeignRow>());

struct SplitRow {
    const char* name;
    double taxableIncome, splitTax;
    double line80;
};

class SplitIncome : public testing::TestWithParam<SplitRow> {};

// Taxable income 10,000 (line 8: 1,050) leaves no tax after the basic personal amount's credit
// of 1,686.825 unless split income adds to line 58.
TEST_P(SplitIncome, line80IsAtLeastTheTaxOnSplitIncomeLessItsCredits)
{
    const SplitRow& row = GetParam();
    SkReturn r;
    r.t1.taxableIncome = row.taxableIncome;
    r.t1.netIncome = row.taxableIncome;
    TaxData_T1206New t1206;
    t1206.skTaxOnSplitIncome = row.splitTax;
    r.t1206 = &t1206;
    r.sk().fld_5844.claim.value = 1; // line 35: 9,464
    r.calculate();
    EXPECT_DOUBLE_EQ(r.sk().fld_6151.value, row.splitTax);
    // The calculation hands the T1206 the amounts for its own credits; the transferred part and
    // the foreign credit are 0 here.
    EXPECT_DOUBLE_EQ(t1206.provDisabilityAmount, 9464);
    EXPECT_DOUBLE_EQ(t1206.provDisabilityTransferred, 0);
    EXPECT_DOUBLE_EQ(t1206.provForeignTaxCredit, 0);
    EXPECT_NEAR(r.sk().fld_SK_tax.value, row.line80, kNear);
    EXPECT_NEAR(r.t1.provincialTax, row.line80, kNear);
}

INSTANTIATE_TEST_SUITE_P(
    T1206, SplitIncome,
    testing::Values(
        // Line 58: 1,050 + 2,000; credits 2,680.545; line 80 369.455; T1206: 2,000 − 993.72.
        SplitRow{"floorAboveLine80", 10000, 2000, 1006.28},
        // Line 80: 5,749 + 100 − 2,680.545; T1206: 100 − 993.72 is lower.
        SplitRow{"line80AboveFloor", 53225, 100, 3168.455},
        SplitRow{"noSplitIncome", 53225, 0, 3068.455}),
    RowName<SplitRow>());

// Two runs on 100 end at 100 + 2 × 4,062.175 = 8,224.35. A caller that calculates again has to put
// the total back first, or the tax counts twice.
TEST(SecondPass, federalProvincialTaxGrowsByLine80EachCalculation)
{
    SkReturn r;
    basicReturn(r);
    r.t1.provincialTax = 100;
    r.calculate();
    const double line80 = r.sk().fld_SK_tax.value;
    EXPECT_NEAR(line80, 4062.175, kNear);
    EXPECT_NEAR(r.t1.provincialTax, 100 + line80, kNear);
    r.calculate();
    EXPECT_NEAR(r.t1.provincialTax, 100 + 2 * line80, kNear);
}

struct OptionalRow {
    const char* name;
    bool present;
};

class SecondPassOptionalObjects : public testing::TestWithParam<OptionalRow> {};

TEST_P(SecondPassOptionalObjects, contributeTheirAmountsOrTheDefault)
{
    const bool present = GetParam().present;
    SkReturn r;
    basicReturn(r);
    TaxData_T2203 t2203;
    t2203.skPercent = 60;
    TaxData_T691 t691;
    t691.line111 = 1000;
    t691.line114 = 400;
    TaxData_T1206New t1206;
    t1206.skTaxOnSplitIncome = 50;
    if (present) {
        r.t2203 = &t2203;
        r.t691 = &t691;
        r.t1206 = &t1206;
    }
    // Stale values of 99 show that the absent case writes its 0.
    r.sk().fld_fromT691.value = 99;
    r.sk().fld_6151.value = 99;
    r.calculate();
    EXPECT_DOUBLE_EQ(r.sk().fld_t2203_sk_percent.value, present ? 60 : 100);
    EXPECT_DOUBLE_EQ(r.sk().fld_fromT691.value, present ? 600 : 0);
    EXPECT_DOUBLE_EQ(r.sk().fld_minimum_tax.value, present ? 300 : 0);
    EXPECT_DOUBLE_EQ(r.sk().fld_6151.value, present ? 50 : 0);
}

INSTANTIATE_TEST_SUITE_P(Presence, SecondPassOptionalObjects,
                         testing::Values(OptionalRow{"present", true},
                                         OptionalRow{"absent", false}),
                         RowName<OptionalRow>());

TEST(SecondPass, minimumTaxLineIsNotBelowZero)
{
    SkReturn r;
    TaxData_T691 t691;
    t691.line111 = 400;
    t691.line114 = 1000;
    r.t691 = &t691;
    r.calculate();
    EXPECT_DOUBLE_EQ(r.sk().fld_fromT691.value, 0);
}

TEST(SecondPass, missingSchedulesLeaveTheirLinesAtZero)
{
    SkReturn r({FORM_SK_TAX});
    basicReturn(r);
    r.sk().fld_spouse_transfer.value = 111;
    r.sk().fld_6355.value = 222;
    r.sk().fld_gradtuition_credit.value = 333;
    r.calculate();
    EXPECT_DOUBLE_EQ(r.sk().fld_spouse_transfer.value, 0);
    EXPECT_DOUBLE_EQ(r.sk().fld_6355.value, 0);
    EXPECT_DOUBLE_EQ(r.sk().fld_gradtuition_credit.value, 0);
    EXPECT_NEAR(r.sk().fld_SK_tax.value, 4062.175, kNear);
}

// ---- Schedules through the pass ----------------------------------------------------------------

TEST(SecondPass, farmCreditComesFromT1237)
{
    SkReturn r;
    r.t1.taxableIncome = 200000;
    r.t1.taxableCapitalGains = 50000;
    TaxData_Sch3 fedSch3;
    fedSch3.line10700 = 60000;
    fedSch3.line11000 = 30000;
    fedSch3.line12400 = 10000;
    r.fedSch3 = &fedSch3;
    r.calculate();
    // Line 8 on 200,000: 15,247 + 70,786 × 0.145 = 25,510.97.
    EXPECT_NEAR(r.t1237().fld_30.value, 25510.97, kNear);
    EXPECT_DOUBLE_EQ(r.t1237().fld_2.value, 100000);
    EXPECT_DOUBLE_EQ(r.t1237().fld_3.value, 0);
    EXPECT_NEAR(r.t1237().fld_taxcredit.value, 2000, kNear);
    EXPECT_NEAR(r.sk().fld_6355.value, 2000, kNear);
    EXPECT_NEAR(r.sk().fld_before_6151.value, 23510.97, kNear);
}

TEST(SecondPass, t1237InputsWithAndWithoutTheFederalForms)
{
    SkReturn r;
    r.t1.taxableIncome = 90000;
    r.t1.taxableCapitalGains = 700;
    r.t1.netCapitalLosses = 80;
    r.t1.capitalGainsDeduction = 9;
    TaxData_Sch3 fedSch3;
    fedSch3.line10700 = 1;
    TaxData_T2017 t2017;
    t2017.lineC = 20;
    t2017.lineD = 3;
    r.t2017 = &t2017;
    r.t1237().fld_2.value = 55;
    r.t1237().fld_3.value = 66;
    r.calculate(); // no Schedule 3: Form T2017 is not read
    EXPECT_DOUBLE_EQ(r.t1237().fld_2.value, 0);
    EXPECT_DOUBLE_EQ(r.t1237().fld_3.value, 0);
    EXPECT_DOUBLE_EQ(r.t1237().fld_t1_260.value, 90000);
    EXPECT_DOUBLE_EQ(r.t1237().fld_t1_127.value, 700);
    EXPECT_DOUBLE_EQ(r.t1237().fld_t1_253.value, 80);
    EXPECT_DOUBLE_EQ(r.t1237().fld_t1_254.value, 9);
    r.fedSch3 = &fedSch3;
    r.calculate();
    EXPECT_DOUBLE_EQ(r.t1237().fld_2.value, 1);
    EXPECT_DOUBLE_EQ(r.t1237().fld_3.value, 23);
    r.t2017 = nullptr;
    r.calculate();
    EXPECT_DOUBLE_EQ(r.t1237().fld_3.value, 0);
}

TEST(SecondPass, graduateCreditComesFromRC360)
{
    SkReturn r;
    basicReturn(r);
    r.rc360().fld_5970.value = 1;     // maximum 3,000
    r.rc360().fld_5971.value = 5000;  // line 7: 300
    r.rc360().fld_AmtFromAssess.value = 100;
    r.calculate();
    EXPECT_NEAR(r.rc360().fld_AmtFromSKTax.value, 4062.175, kNear);
    EXPECT_DOUBLE_EQ(r.sk().fld_gradtuition_credit.value, 400);
    EXPECT_NEAR(r.sk().fld_SK_tax.value, 3662.175, kNear);
}

struct OverwriteRow {
    const char* name;
    bool immigrant, coupled, multipleJurisdictions;
    // True when multipleJurisdictions is set, or when immigrant is set and coupled is not.
    bool boxesKept;
};

class SpouseTransfer : public testing::TestWithParam<OverwriteRow> {};

// Spouse 65, net income 40,000: the age amount is 4,894 − 0.15 × 3,570 = 4,358.5. Entries
// behind the boxes: line 2 of 3,000, line 3 of 1,000.
TEST_P(SpouseTransfer, clearsTheOverwriteBoxesUnlessTheReturnKeepsThem)
{
    const OverwriteRow& row = GetParam();
    SkReturn r;
    r.t1.spouseImmigrant = row.immigrant;
    r.t1.setCoupledReturn(row.coupled);
    r.t1.multipleJurisdictions = row.multipleJurisdictions;
    r.t1.spouseCanClaimSch2 = true;
    r.t1.spouse65OrOver = true;
    r.t1.spouseNetIncome = 40000;
    r.t1.prorateNumCredit = 183;
    TaxData_SK_Sch2& s2 = r.s2();
    s2.fld_overwrite_5902.value = 1;
    s2.fld_5902.value = 3000;
    s2.fld_overwrite_5903.value = 1;
    s2.fld_5903.value = 1000;
    r.calculate();
    EXPECT_DOUBLE_EQ(s2.spouseAgeAmount, 4358.5);
    EXPECT_EQ(s2.fld_overwrite_5902.value, row.boxesKept ? 1 : 0);
    EXPECT_EQ(s2.fld_overwrite_5903.value, row.boxesKept ? 1 : 0);
    const double line6 = row.boxesKept ? 4000 : 4358.5 + 1292;
    EXPECT_DOUBLE_EQ(s2.fld_result.value, line6);
    EXPECT_DOUBLE_EQ(r.sk().fld_spouse_transfer.value, line6 * 183 / 366);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, SpouseTransfer,
    testing::Values(OverwriteRow{"plainReturnClears", false, false, false, false},
                    OverwriteRow{"coupledClears", false, true, false, false},
                    OverwriteRow{"immigrantUncoupledKeeps", true, false, false, true},
                    OverwriteRow{"immigrantCoupledClears", true, true, false, false},
                    OverwriteRow{"immigrantCoupledMultipleJurisdictionsKeeps", true, true, true,
                                 true},
                    OverwriteRow{"multipleJurisdictionsKeeps", false, false, true, true}),
    RowName<OverwriteRow>());

// ---- Assign or store ---------------------------------------------------------------------------

struct MarkRow {
    const char* name;
    CFloatField TaxData_SK_Tax::*line;
    bool marked;
};

class SecondPassMarks : public testing::TestWithParam<MarkRow> {};

// An assigned line is marked as changed, a stored one gets its value without a mark. Writing
// .value, as the test does with its inputs, sets no mark, so a mark found on a line comes from the
// calculation.
TEST_P(SecondPassMarks, followTheAssignOrStoreOfEachLine)
{
    SkReturn r;
    basicReturn(r);
    r.t1.medicalExpenses = 100;
    r.sk().fld_58357.value = 12000;
    r.sk().fld_6368.value = 2000;
    r.calculate();
    EXPECT_EQ((r.sk().*GetParam().line).isChanged(), GetParam().marked);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SecondPassMarks,
    testing::Values(MarkRow{"line28CapStored", &TaxData_SK_Tax::fld_58357, false},
                    MarkRow{"line31Stored", &TaxData_SK_Tax::fld_b4_58360_1, false},
                    MarkRow{"line30Assigned", &TaxData_SK_Tax::fld_b4_58360, true},
                    MarkRow{"line42Stored", &TaxData_SK_Tax::fld_medexpense, false},
                    MarkRow{"line43Assigned", &TaxData_SK_Tax::fld_after_5868, true},
                    MarkRow{"line45Assigned", &TaxData_SK_Tax::fld_5872, true},
                    MarkRow{"line48Stored", &TaxData_SK_Tax::fld_nonref_rate, false},
                    MarkRow{"line49Assigned", &TaxData_SK_Tax::fld_5884, true},
                    MarkRow{"line54Stored", &TaxData_SK_Tax::fld_before_6355, false},
                    MarkRow{"line59Stored", &TaxData_SK_Tax::fld_6150_1, false},
                    MarkRow{"line60Stored", &TaxData_SK_Tax::fld_6152, false},
                    MarkRow{"line69CapStored", &TaxData_SK_Tax::fld_polcredit, false},
                    MarkRow{"line73Assigned", &TaxData_SK_Tax::fld_6374, true},
                    MarkRow{"line80Assigned", &TaxData_SK_Tax::fld_SK_tax, true},
                    MarkRow{"line83Stored", &TaxData_SK_Tax::fld_mineralcredit_tocarryback,
                            false}),
    RowName<MarkRow>());

} // namespace
