// First calculation pass: the federal amounts SK428 needs, Part A, the Part B amounts,
// Schedule SK(S11) and the inputs of Schedule SK(S2).

#include "SKTaxManager.h"

#include "FieldOps.h"
#include "Figures2020.h"
#include "Tolerance.h"

#include "Explanation.h"

#include "TaxData_SK_Sch11.h"
#include "TaxData_SK_Sch2.h"
#include "TaxData_SK_Tax.h"

using namespace sk;
using namespace sk2020;
using namespace explain;

namespace {

// Lines 3, 5 and 7 from the bracket that line 1 falls in.
void recordBracket(Recorder& rec, const TaxData_SK_Tax& sk)
{
    // Row order must match kBrackets, because the index found there picks the names here. A
    // further bracket needs a new row and a higher loop bound as well as the new table entry.
    static const char* const kNames[][3] = {
        {"bracket1Threshold", "rate1", "taxOnBracket1"},
        {"bracket2Threshold", "rate2", "taxOnBracket2"},
        {"bracket3Threshold", "rate3", "taxOnBracket3"},
    };
    // Stays 0, the first bracket's names, if no threshold matches.
    int k = 0;
    for (int i = 0; i < 3; ++i) {
        // Finds the bracket by the threshold already stored in the form, so the names describe the
        // bracket the calculation used. The comparison is exact: a threshold that was rounded or
        // changed on its way into the field would match no row.
        if (kBrackets[i].threshold == sk.fld_basic_inc.value)
            k = i;
    }
    const char* rule = QT_TRANSLATE_NOOP("LineRules", "of the bracket that line 1 %1 falls in: %2");
    rec.set(sk, sk.fld_basic_inc, rule, "b",
            {line(sk.fld_t1_260), figure(kNames[k][0], sk.fld_basic_inc.value)});
    rec.set(sk, sk.fld_rate, rule, "b",
            {line(sk.fld_t1_260), figure(kNames[k][1], sk.fld_rate.value, Show::Rate)});
    rec.set(sk, sk.fld_base_tax, rule, "b",
            {line(sk.fld_t1_260), figure(kNames[k][2], sk.fld_base_tax.value)});
}

} // namespace

// Works in a fixed order: amounts from the return go into SK428, CalcPartAB() computes from them,
// Schedule SK(S11) reads the results, and last come the inputs that CalcProvTax() needs for
// Schedule SK(S2). The return and the SK428 object are used without a null check, so both must
// exist. Dividends, spouse and dependant data, the two federal schedules and the tuition addition
// may be null and then count as 0.
void CSKTaxManager::CalcProvCredits(TaxData_T1New* t1, TaxData_Sch2* fedSch2, void*,
                                    TaxData_DividendAmounts* dividends,
                                    TaxData_SpouseDependant* spouseDep, TaxData_Sch9* fedSch9,
                                    void*, TaxData_TuitionAddition* s11Addition, void*, void*,
                                    void*)
{
    TaxData_SK_Tax& sk = *m_pSK428;
    // Null when no explanation is wanted. The blocks guarded by it only describe values already
    // stored, so the amounts come out the same with or without a recorder.
    Recorder* const rec = recorder();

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
    // The two dividend amounts come from different objects: the other dividends are on the return
    // itself, the eligible ones on a form that may be missing.
    store(sk.fld_ws_6152.amount2, dividends ? dividends->eligibleDividendsTaxable : 0.0);

    sk.hasSpouse = t1->HasSpouse();
    sk.hasMaritalChange = t1->HasMaritalChange();
    // Schedule SK(S2) asks for the spouse's net income again further down with the argument false,
    // so this field must not be reused there.
    store(sk.fld_Spouse236FromT1, t1->getSpouseNetIncForSpouseCredit(true)); // 12

    sk.prorateNumBasic = t1->prorateNumBasic;
    sk.prorateNumCredit = t1->prorateNumCredit;
    sk.prorateNumLimit = t1->prorateNumLimit;
    sk.prorateDenom = t1->prorateDenom;

    store(sk.fld_bclaimspouseamount, spouseDep ? spouseDep->spouseAmountClaimed : 0);
    // A position in the dependant list counted from 1; missing data gives 0, which means no
    // dependant.
    store(sk.fld_5816_dep.sel, spouseDep ? spouseDep->eligibleDependant : 0);

    // The child amount goes to the spouse with the lower income. Set here, cleared only by
    // the user.
    if (sk.hasSpouse && sk.fld_t1_260.value > sk.spouseTaxableIncome
        && sk.fld_t1_260.value - sk.spouseTaxableIncome >= kTolerance) {
        // With 50,000 here and 40,000 for the spouse the condition holds and the amount becomes 0.
        // Incomes that are equal or closer than kTolerance leave both fields as they were, so a
        // rounding difference does not take the amount away.
        store(sk.fld_6370_overwrite, 1);
        store(sk.fld_6370, 0.0);
    }

    // The return gives only the choice of dependant for the three transfer worksheets; their other
    // fields, such as care expenses, are not touched here.
    store(sk.fld_5848_dep1.sel, t1->disabilityTransferDependants[0]);
    store(sk.fld_5848_dep2.sel, t1->disabilityTransferDependants[1]);
    store(sk.fld_5848_dep3.sel, t1->disabilityTransferDependants[2]);

    store(sk.fld_345FromS9, fedSch9 ? fedSch9->line17 : 0.0);
    store(sk.fld_347FromS9, fedSch9 ? fedSch9->line18 : 0.0);

    sk.isAge65OrOver = t1->IsAgeNotUnder65();
    // The age amount has its own net income, requested for the province, and is kept apart from
    // the general net income set above.
    sk.netIncomeForAgeAmount = t1->getNetIncForAgeAmt(PROVINCE_SK);
    sk.isUnder18 = t1->IsAgeUnder18();

    if (rec) outOfLine([&] {
        // The first pass starts every calculation: the module's rules from here on.
        rec->setContext("LineRules");
        const char* copy = QT_TRANSLATE_NOOP("LineRules", "amount from the return %1");
        rec->set(sk, sk.fld_t1_260, QT_TRANSLATE_NOOP("LineRules", "taxable income from line 26000 of your return %1"),
                 "a", {federal("taxableIncome", t1->taxableIncome)});
        recordBracket(*rec, sk);
        rec->set(sk, sk.fld_cpp_emp, copy, "a", {federal("cppEmployment", t1->cppEmployment)});
        rec->set(sk, sk.fld_cpp_self, copy, "a",
                 {federal("cppSelfEmployment", t1->cppSelfEmployment)});
        rec->set(sk, sk.fld_ei, copy, "a", {federal("ei", t1->ei)});
        rec->set(sk, sk.fld_5829, copy, "a", {federal("eiSelfEmployment", t1->eiSelfEmployment)});
        rec->set(sk, sk.fld_58315, copy, "a",
                 {federal("volunteerFirefighters", t1->volunteerFirefighters)});
        rec->set(sk, sk.fld_58316, copy, "a", {federal("searchAndRescue", t1->searchAndRescue)});
        rec->set(sk, sk.fld_cpp_emp_rc269, copy, "a", {federal("cppRc269", t1->cppRc269)});
        // Records the amount before the cap together with the maximum, so the explanation shows
        // which of the two decided the line.
        rec->set(sk, sk.fld_pension_inc, QT_TRANSLATE_NOOP("LineRules", "pension income amount %1, at most %2"),
                 "min(a, b)",
                 {federal("pensionIncomeAmount", t1->pensionIncomeAmount),
                  figure("pensionIncomeMax", kPensionIncomeMax)});
        rec->set(sk, sk.fld_studentloan, copy, "a",
                 {federal("studentLoanInterest", t1->studentLoanInterest)});
        rec->set(sk, sk.fld_427FromS1, copy, "a",
                 {federal("minimumTaxCarryover", t1->minimumTaxCarryover)});
        rec->set(sk, sk.fld_ws_6152.amount1, copy, "a",
                 {federal("otherDividendsTaxable", t1->otherDividendsTaxable)});
        if (dividends)
            rec->set(sk, sk.fld_ws_6152.amount2, copy, "a",
                     {federal("eligibleDividendsTaxable", dividends->eligibleDividendsTaxable)});
        else
            rec->set(sk, sk.fld_ws_6152.amount2, QT_TRANSLATE_NOOP("LineRules", "no eligible dividends on the return"),
                     "0", {});
        // The value is read back from the field because it came from a function call and has no
        // field of its own on the return to quote.
        rec->set(sk, sk.fld_Spouse236FromT1, QT_TRANSLATE_NOOP("LineRules", "spouse's or common-law partner's net income %1"),
                 "a", {federal("spouse.netIncome", sk.fld_Spouse236FromT1.value)});
        // The box alone does not prove this reason: the user may have set it, or it may remain
        // from an earlier calculation with other incomes. The income test is therefore repeated,
        // and must stay the same as the one that sets the box.
        if (sk.fld_6370_overwrite.value != 0 && sk.hasSpouse && sk.fld_t1_260.value > sk.spouseTaxableIncome
            && sk.fld_t1_260.value - sk.spouseTaxableIncome >= kTolerance)
            rec->set(sk, sk.fld_6370,
                     QT_TRANSLATE_NOOP("LineRules", "the spouse with the lower income claims the children: taxable income %1 is above the spouse's %2"),
                     "0",
                     {line(sk.fld_t1_260), federal("spouse.taxableIncome", sk.spouseTaxableIncome)});
        if (fedSch9) {
            const char* rule = QT_TRANSLATE_NOOP("LineRules", "amount from federal Schedule 9 %1");
            rec->set(sk, sk.fld_345FromS9, rule, "a", {federal("schedule9.line17", fedSch9->line17)});
            rec->set(sk, sk.fld_347FromS9, rule, "a", {federal("schedule9.line18", fedSch9->line18)});
        } else {
            const char* rule = QT_TRANSLATE_NOOP("LineRules", "no federal Schedule 9");
            rec->set(sk, sk.fld_345FromS9, rule, "0", {});
            rec->set(sk, sk.fld_347FromS9, rule, "0", {});
        }
    });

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
        // Added last, on top of whichever income was chosen, so the addition itself is never
        // divided by the rate.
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

    if (rec) outOfLine([&] {
        if (!m_pSch11) {
            rec->set(sk, sk.fld_tuition, QT_TRANSLATE_NOOP("LineRules", "no Schedule SK(S11)"), "0", {});
        } else {
            const TaxData_SK_Sch11& s11 = *m_pSch11;
            // The same test as in the calculation. If one changes, the other must too, or the
            // recorded formula would belong to the wrong branch.
            const bool above = sk.fld_t1_260.value > kTuitionIncomeSwitch
                               && sk.fld_t1_260.value - kTuitionIncomeSwitch >= kTolerance;
            if (above && s11Addition)
                rec->set(s11, s11.fld_7,
                         QT_TRANSLATE_NOOP("LineRules", "taxable income above %1: SK428 line 8 %2 divided by %3, plus %4 added"),
                         "b / c + d",
                         {figure("tuitionIncomeSwitch", kTuitionIncomeSwitch), line(sk.fld_tax_inc_tax),
                          figure("tuitionIncomeRate", kTuitionIncomeRate, Show::Rate),
                          federal("tuitionAddition", s11Addition->amount)});
            else if (above)
                rec->set(s11, s11.fld_7,
                         QT_TRANSLATE_NOOP("LineRules", "taxable income above %1: SK428 line 8 %2 divided by %3"), "b / c",
                         {figure("tuitionIncomeSwitch", kTuitionIncomeSwitch), line(sk.fld_tax_inc_tax),
                          figure("tuitionIncomeRate", kTuitionIncomeRate, Show::Rate)});
            else if (s11Addition)
                rec->set(s11, s11.fld_7, QT_TRANSLATE_NOOP("LineRules", "taxable income %1 plus %2 added"), "a + b",
                         {line(sk.fld_t1_260), federal("tuitionAddition", s11Addition->amount)});
            else
                rec->set(s11, s11.fld_7, QT_TRANSLATE_NOOP("LineRules", "taxable income %1"), "a", {line(sk.fld_t1_260)});
            rec->set(s11, s11.fld_8,
                     QT_TRANSLATE_NOOP("LineRules", "SK428 line 9 %1 + line 10 %2 + line 13 %3 + line 16 %4 + line 17 %5 + line 18 %6 + line 19 %7 + line 21 %8 + CPP on Form RC269 %9 + line 22 %10 + line 23 %11 + line 24 %12 + line 32 %13 + line 33 %14 + line 35 %15 + line 36 %16"),
                     "a + b + c + d + e + f + g + h + i + j + k + l + m + n + o + p",
                     {line(sk.fld_base_amount), line(sk.fld_age_amount), line(sk.fld_spouse_amount),
                      line(sk.fld_dep_amount), line(sk.fld_infirmdep_amount), line(sk.fld_5821),
                      line(sk.fld_5822), line(sk.fld_cpp_emp), line(sk.fld_cpp_emp_rc269),
                      line(sk.fld_cpp_self), line(sk.fld_ei), line(sk.fld_5829),
                      line(sk.fld_pension_inc), line(sk.fld_caregiver), line(sk.fld_disability),
                      line(sk.fld_disability_transfer)});
            rec->set(sk, sk.fld_tuition, QT_TRANSLATE_NOOP("LineRules", "amount from line 5 of Schedule SK(S11) %1"), "a",
                     {line(s11.fld_10)});
        }
    });
    // Inputs of Schedule SK(S2); the schedule itself runs in the second pass.
    if (!m_pSch2)
        return;
    // Without the schedule the function has already returned, so work that does not concern
    // Schedule SK(S2) belongs above that check.
    TaxData_SK_Sch2& s2 = *m_pSch2;
    s2.isSpouse65OrOver = t1->IsSpouseAgeNotUnder65();
    s2.isSpouse18OrOver = t1->IsSpouseAgeNotUnder18();
    s2.spouseNetIncome = t1->getSpouseNetIncForSpouseCredit(false);
    s2.canClaimSch2 = t1->canClaimSch2();
    store(s2.fld_5905, fedSch2 ? fedSch2->line355 : 0.0);                     // 4
    // Stores an income equivalent rather than the income itself: the tax on the spouse's income
    // divided by the lowest rate, as the formula recorded below shows.
    store(s2.fld_SpTaxInc, CalcSpouseTaxIncForS2(t1->spouseTaxableIncome));   // 7
    if (rec) outOfLine([&] {
        if (fedSch2)
            rec->set(s2, s2.fld_5905, QT_TRANSLATE_NOOP("LineRules", "amount from federal Schedule 2 %1"), "a",
                     {federal("schedule2.line355", fedSch2->line355)});
        else
            rec->set(s2, s2.fld_5905, QT_TRANSLATE_NOOP("LineRules", "no federal Schedule 2"), "0", {});
        const double spouseIncome = t1->spouseTaxableIncome;
        // Starting at the first bracket keeps the pointer valid for an income of 0 or less, which
        // is above no positive threshold.
        const Bracket* b = &kBrackets[0];
        // Finds the spouse's bracket again, because the call above returned only the final amount.
        // The last threshold below the income wins, so kBrackets must be in ascending order; an
        // income exactly on a threshold stays in the bracket below.
        for (const Bracket& k : kBrackets) {
            if (spouseIncome > k.threshold)
                b = &k;
        }
        // In the first bracket the tax is divided by the same rate it was computed with, so the
        // result is the income itself. Higher up it grows: income 60,000, threshold 50,000, rate
        // 0.20, tax on the threshold 5,000 and lowest rate 0.10 give (10,000 * 0.20 + 5,000) /
        // 0.10 = 70,000.
        if (b == &kBrackets[0])
            rec->set(s2, s2.fld_SpTaxInc, QT_TRANSLATE_NOOP("LineRules", "spouse's taxable income %1"),
                     "a", {federal("spouse.taxableIncome", spouseIncome)});
        else
            rec->set(s2, s2.fld_SpTaxInc,
                     QT_TRANSLATE_NOOP("LineRules", "Saskatchewan tax on the spouse's taxable income %1 (%2 above %3, plus %4) divided by the lowest rate %5"),
                     "((a - c) * b + d) / e",
                     {federal("spouse.taxableIncome", spouseIncome),
                      figure("bracketRate", b->rate, Show::Rate),
                      figure("bracketThreshold", b->threshold),
                      figure("taxOnBracketThreshold", b->taxOnThreshold),
                      figure("rate1", kRate1, Show::Rate)});
    });
}
