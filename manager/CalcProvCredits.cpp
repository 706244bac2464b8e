// First calculation pass: the federal amounts SK428 needs, Part A, the Part B amounts,
// Schedule SK(S11) and the inputs of Schedule SK(S2).

#include "SKTaxManager.h"

#include "FieldOps.h"
#include "Figures2020.h"
#include "Tolerance.h"

#include "TaxData_SK_Sch11.h"
#include "TaxData_SK_Sch2.h"
#include "TaxData_SK_Tax.h"

using namespace sk;
using namespace sk2020;

void CSKTaxManager::CalcProvCredits(TaxData_T1New* t1, TaxData_Sch2* fedSch2, void*,
                                    TaxData_DividendAmounts* dividends,
                                    TaxData_SpouseDependant* spouseDep, TaxData_Sch9* fedSch9,
                                    void*, TaxData_TuitionAddition* s11Addition, void*, void*,
                                    void*)
{
    TaxData_SK_Tax& sk = *m_pSK428;

    // Line 1 and its bracket (lines 3, 5, 7).
    store(sk.fld_t1_260, t1->taxableIncome);
    m_taxStairs.CalcAlgoForSetFieldsToCalcTax(sk.fld_t1_260.value, sk.fld_basic_inc.value,
                                              sk.fld_rate.value, sk.fld_base_tax.value);

    // Federal amounts, copied as they are.
    sk.spouseTaxableIncome = t1->spouseTaxableIncome;
    sk.netIncome = t1->netIncome;
    store(sk.fld_cpp_emp, t1->cppEmployment);                               // 21
    store(sk.fld_cpp_self, t1->cppSelfEmployment);                          // 22
    store(sk.fld_ei, t1->ei);                                               // 23
    store(sk.fld_5829, t1->eiSelfEmployment);                               // 24
    store(sk.fld_58315, t1->volunteerFirefighters);                         // 25
    store(sk.fld_58316, t1->searchAndRescue);                               // 26
    store(sk.fld_cpp_emp_rc269, t1->cppRc269);
    store(sk.fld_pension_inc, notAbove(t1->pensionIncomeAmount, kPensionIncomeMax)); // 32
    store(sk.fld_studentloan, t1->studentLoanInterest);                     // 38
    store(sk.fld_427FromS1, t1->minimumTaxCarryover);
    store(sk.fld_ws_6152.amount1, t1->otherDividendsTaxable);
    store(sk.fld_ws_6152.amount2, dividends ? dividends->eligibleDividendsTaxable : 0.0);

    sk.hasSpouse = t1->HasSpouse();
    sk.hasMaritalChange = t1->HasMaritalChange();
    store(sk.fld_Spouse236FromT1, t1->getSpouseNetIncForSpouseCredit(true)); // 12

    sk.prorateNumBasic = t1->prorateNumBasic;
    sk.prorateNumCredit = t1->prorateNumCredit;
    sk.prorateNumLimit = t1->prorateNumLimit;
    sk.prorateDenom = t1->prorateDenom;

    store(sk.fld_bclaimspouseamount, spouseDep ? spouseDep->spouseAmountClaimed : 0);
    store(sk.fld_5816_dep.sel, spouseDep ? spouseDep->eligibleDependant : 0);

    // The child amount goes to the spouse with the lower income. Set here, cleared only by
    // the user.
    if (sk.hasSpouse && sk.fld_t1_260.value > sk.spouseTaxableIncome
        && sk.fld_t1_260.value - sk.spouseTaxableIncome >= kTolerance) {
        store(sk.fld_6370_overwrite, 1);
        store(sk.fld_6370, 0.0);
    }

    store(sk.fld_5848_dep1.sel, t1->disabilityTransferDependants[0]);
    store(sk.fld_5848_dep2.sel, t1->disabilityTransferDependants[1]);
    store(sk.fld_5848_dep3.sel, t1->disabilityTransferDependants[2]);

    store(sk.fld_345FromS9, fedSch9 ? fedSch9->line17 : 0.0);
    store(sk.fld_347FromS9, fedSch9 ? fedSch9->line18 : 0.0);

    sk.isAge65OrOver = t1->IsAgeNotUnder65();
    sk.netIncomeForAgeAmount = t1->getNetIncForAgeAmt(PROVINCE_SK);
    sk.isUnder18 = t1->IsAgeUnder18();

    sk.CalcPartAB();

    // Schedule SK(S11) and line 39.
    if (!m_pSch11) {
        store(sk.fld_tuition, 0.0);
    } else {
        TaxData_SK_Sch11& s11 = *m_pSch11;
        // Line 2: above the switch, the income equivalent of line 8 at the lowest rate.
        store(s11.fld_7, sk.fld_t1_260.value);
        if (sk.fld_t1_260.value > kTuitionIncomeSwitch
            && sk.fld_t1_260.value - kTuitionIncomeSwitch >= kTolerance)
            store(s11.fld_7, sk.fld_tax_inc_tax.value / kTuitionIncomeRate);
        if (s11Addition)
            store(s11.fld_7, s11.fld_7.value + s11Addition->amount);
        // Line 3: the credit amounts before tuition; lines 25 to 28 are not among them.
        assign(s11.fld_8, sk.fld_base_amount.value + sk.fld_age_amount.value
                              + sk.fld_spouse_amount.value + sk.fld_dep_amount.value
                              + sk.fld_infirmdep_amount.value + sk.fld_5821.value
                              + sk.fld_5822.value + sk.fld_cpp_emp.value
                              + sk.fld_cpp_emp_rc269.value + sk.fld_cpp_self.value
                              + sk.fld_ei.value + sk.fld_5829.value + sk.fld_pension_inc.value
                              + sk.fld_caregiver.value + sk.fld_disability.value
                              + sk.fld_disability_transfer.value);
        s11.CalculateLines();
        store(sk.fld_tuition, s11.fld_10.value); // 39
    }

    // Inputs of Schedule SK(S2); the schedule itself runs in the second pass.
    if (!m_pSch2)
        return;
    TaxData_SK_Sch2& s2 = *m_pSch2;
    s2.isSpouse65OrOver = t1->IsSpouseAgeNotUnder65();
    s2.isSpouse18OrOver = t1->IsSpouseAgeNotUnder18();
    s2.spouseNetIncome = t1->getSpouseNetIncForSpouseCredit(false);
    s2.canClaimSch2 = t1->canClaimSch2();
    store(s2.fld_5905, fedSch2 ? fedSch2->line355 : 0.0);                     // 4
    store(s2.fld_SpTaxInc, CalcSpouseTaxIncForS2(t1->spouseTaxableIncome));   // 7
}
