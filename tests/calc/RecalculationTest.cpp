// A calculated return calculated again: nothing the passes own moves, and what the passes
// recompute wins over amounts put there from outside.

#include "SkReturn.h"

#include "manager/WizData_SK.h"

#include <QJsonObject>

namespace {

// A return that reaches most lines: a senior with a spouse, dependants, every schedule and
// every optional federal object.
struct BusyReturn {
    // The constructor links r to objects held beside it in the same struct, so a BusyReturn has to
    // stay where it was built: a copy would still point into the original. Several amounts lie
    // above their caps, so the first calculation has something to cut and the second must leave
    // the cut value alone.
    BusyReturn()
    {
        TaxData_T1New& t1 = r.t1;
        t1.taxableIncome = 142000;
        t1.netIncome = 145000;
        t1.netIncomeForAgeAmount = 145000;
        t1.cppEmployment = 2898;
        t1.cppRc269 = 55;
        t1.ei = 856;
        t1.pensionIncomeAmount = 1500;
        t1.studentLoanInterest = 300;
        t1.minimumTaxCarryover = 400;
        t1.medicalExpenses = 5000;
        t1.medicalOtherDependants = 250;
        t1.taxableCapitalGains = 30000;
        t1.otherDividendsTaxable = 1150;
        t1.disabilityTransferDependants[0] = 2;
        t1.prorateNumBasic = t1.prorateNumCredit = t1.prorateNumLimit = 300;
        t1.age65OrOver = true;
        t1.spousePresent = true;
        t1.spouseTaxableIncome = 20000;
        t1.spouseNetIncome = 21000;
        t1.spouse65OrOver = true;
        t1.spouseCanClaimSch2 = true;
        t1.provincialTax = 9000;

        fedSch2.line355 = 800;
        dividends.eligibleDividendsTaxable = 1380;
        spouseDep.spouseAmountClaimed = 1;
        spouseDep.eligibleDependant = 1;
        fedSch9.line17 = 200;
        fedSch9.line18 = 900;
        fedSch3.line10700 = 40000;
        t2017.lineC = 1000;
        t691.line111 = 3000;
        t691.line114 = 1000;
        t1206.skTaxOnSplitIncome = 200;
        foreign.foreignIncome = 8000;
        foreign.netIncome = 145000;
        foreign.foreignTaxPaid = 1500;
        foreign.federalCredit = 900;
        t2036List.push_back(&foreign);
        r.fedSch2 = &fedSch2;
        r.dividends = &dividends;
        r.spouseDep = &spouseDep;
        r.fedSch9 = &fedSch9;
        r.fedSch3 = &fedSch3;
        r.t2017 = &t2017;
        r.t691 = &t691;
        r.t1206 = &t1206;
        r.t2036List = &t2036List;

        deps.records = {dependant("Ana", 2012, 1), dependant("Ben", 2016, 0),
                        dependant("Cy", 1950, 2)};
        r.sk().SetDepInfo(&deps);
        TaxData_SK_Tax& sk = r.sk();
        sk.fld_5816_dep.netIncome.value = 0;
        sk.fld_5820_dep1.sel.value = 3;
        sk.fld_5820_dep1.netIncome.value = 9000;
        sk.fld_5840_dep1.sel.value = 3;
        sk.fld_5840_dep1.netIncome.value = 9000;
        sk.fld_5844.claim.value = 1;
        sk.fld_ws_b58317.value = 1;
        // Above the cap of 10,000, so the first calculation turns the entry into 10,000 and the
        // second has to keep it there.
        sk.fld_58357.value = 12000;
        sk.fld_6368.value = 900;
        // Cut to 875, which leaves no room for the 300 of the next line in a sum that is itself
        // capped at 875.
        sk.fld_vc_sk.value = 1000;
        sk.fld_vc_fed.value = 300;
        sk.fld_6360.value = 500;
        sk.fld_6361.value = 100; // nothing to carry back: cut to 0
        sk.fld_6362.value = 100;
        r.s11().fld_1.value = 4000;
        r.s2().fld_overwrite_5902.value = 1;
        r.s2().fld_5902.value = 9000;
        r.rc360().fld_5970.value = 3;
        r.rc360().fld_5971.value = 20000;
        r.rc360().fld_AmtFromAssess.value = 700;
    }

    // Collects the saved fields of the forms under their form type, then four values read straight
    // from their members. QJsonObject compares by content and numbers without a tolerance, so two
    // snapshots are equal when the second run gave the very same amounts. A second form of the
    // same type would replace the first under its key.
    QJsonObject snapshot() const
    {
        QJsonObject all;
        for (CTaxData_Form* form : r.forms())
            all.insert(QString::number(form->formType()), form->saveFields());
        const TaxData_SK_Tax& sk = *r.manager->m_pSK428;
        const TaxData_SK_Sch2& s2 = *r.manager->m_pSch2;
        QJsonObject plain{{"spouseLine11", sk.fld_spouseamt_a.value},
                          {"spouseAgeAmount", s2.spouseAgeAmount},
                          {"t1206", t1206.provTaxAfterSplitIncome},
                          {"foreign", foreign.provincialCredit}};
        all.insert("plain", plain);
        return all;
    }

    SkReturn r;
    TaxData_Sch2 fedSch2;
    TaxData_DividendAmounts dividends;
    TaxData_SpouseDependant spouseDep;
    TaxData_Sch9 fedSch9;
    TaxData_Sch3 fedSch3;
    TaxData_T2017 t2017;
    TaxData_T691 t691;
    TaxData_T1206New t1206;
    TaxData_T2209_2036 foreign;
    std::list<TaxData_T2209_2036*> t2036List;
    DependantInfoStruct deps;
};

TEST(Recalculation, changesNothingThatThePassesOwn)
{
    BusyReturn busy;
    busy.r.calculate();
    const QJsonObject first = busy.snapshot();
    const double line80 = busy.r.sk().fld_SK_tax.value;
    ASSERT_GT(line80, 0.0);
    EXPECT_DOUBLE_EQ(busy.r.t1.provincialTax, 9000 + line80);

    busy.r.t1.provincialTax = 9000;
    busy.r.calculate();
    EXPECT_EQ(busy.snapshot(), first);
    EXPECT_DOUBLE_EQ(busy.r.t1.provincialTax, 9000 + line80);
}

// The snapshot is sharp enough to see a change: an input changed between the two runs shows.
TEST(Recalculation, snapshotSeesAChangedInput)
{
    BusyReturn busy;
    busy.r.calculate();
    const QJsonObject first = busy.snapshot();
    busy.r.t1.studentLoanInterest = 301;
    busy.r.calculate();
    EXPECT_NE(busy.snapshot(), first);
}

// applyWizData writes the interview's 1,200 into the credit line, but the calculation derives that
// line from the form: 300 in fld_6360 plus 0 unused gives 300. The interview data has to exist
// from createWizData until the amounts are applied.
TEST(Recalculation, interviewMineralCreditLastsUntilTheNextCalculation)
{
    SkReturn r;
    r.t1.taxableIncome = 53225;
    r.manager->createWizData();
    r.manager->m_pWizData->wizMineralCredit.value = 1200;
    r.sk().fld_6360.value = 300;
    r.sk().fld_unused_mineralcredit.value = 0;
    r.manager->applyWizData();
    EXPECT_DOUBLE_EQ(r.sk().fld_mineralcredit.value, 1200);
    r.calculate();
    EXPECT_DOUBLE_EQ(r.sk().fld_mineralcredit.value, 300);
    r.manager->destroyWizData();
}

TEST(Recalculation, interviewVentureCapitalIsCappedByTheCalculation)
{
    SkReturn r;
    r.t1.taxableIncome = 53225;
    r.manager->createWizData();
    r.manager->m_pWizData->wizVentureCapitalSK.value = 1000;
    r.manager->m_pWizData->wizPoliticalContributions.value = 400;
    r.manager->applyWizData();
    r.calculate();
    EXPECT_DOUBLE_EQ(r.sk().fld_vc_sk.value, 875);
    EXPECT_DOUBLE_EQ(r.sk().fld_6368.value, 400);
    EXPECT_DOUBLE_EQ(r.sk().fld_polcredit.value, 300);
    r.manager->destroyWizData();
}

} // namespace
