// SK428 line by line: Part A and the Part B amounts (first pass), the Part B totals and Part C
// (second pass). The manager fills the inputs before each step (CalcProvCredits, CalcProvTax).

#include "TaxData_SK_Tax.h"

#include "FieldOps.h"
#include "Figures2020.h"

#include "Explanation.h"

using namespace sk;
using namespace sk2020;
using namespace explain;

namespace {

// Residence is judged by the province code alone, not by the day counts. The calculations and
// their recorded explanations call this same test, so a change here moves both together.
bool residesInSaskatchewan(const CTaxData_Form& form)
{
    return form.residenceProvince == PROVINCE_SK;
}

// The proration days: B, C and L are the days resident, D the days of the year.
Term residentDays(double days)
{
    // The three resident day counts share the key residenceDays, so only the value passed in tells
    // the limit, credit and basic counts apart in an explanation.
    return federal("residenceDays", days, Show::Days);
}

Term yearDays(const TaxData_SK_Tax& sk)
{
    return federal("daysInYear", sk.prorateDenom, Show::Days);
}

// QT_TRANSLATE_NOOP only marks the literal for the translation tools, under the context LineRules,
// and yields the text unchanged. The wording is thus the lookup key: editing it orphans any
// existing translation.
const char* const kNotResident =
    QT_TRANSLATE_NOOP("LineRules", "not resident in Saskatchewan at the end of the year");

} // namespace

// ---- First pass ------------------------------------------------------------------------------

int TaxData_SK_Tax::CalcPartAB()
{
    // The recorder may be null, in which case the figures are worked out and nothing is explained.
    // All the recording waits until the end of the method, when the fields it quotes hold their
    // final values.
    Recorder* const rec = recorder();
    // Part A; lines 3, 5 and 7 come from the bracket table.
    store(fld_t1_260_1, fld_t1_260.value);                              // 2
    assign(fld_margin_inc, fld_t1_260_1.value - fld_basic_inc.value);   // 4
    assign(fld_margin_tax, fld_margin_inc.value * fld_rate.value);      // 6
    assign(fld_tax_inc_tax, fld_margin_tax.value + fld_base_tax.value); // 8

    // The helper methods called from here store their lines but record nothing; their explanations
    // are written in the block at the end of this method. A changed formula in a helper therefore
    // needs the matching change there.
    CalcBasicPersonalAmount();
    CalcAgeAmount();

    // Spouse or common-law partner amount, lines 11 to 13.
    if (!hasMaritalChange && !hasSpouse)
        store(fld_bclaimspouseamount, 0);
    // With neither a spouse nor a marital change the claim flag has just been cleared, so this
    // test then always takes the zero branch. In the other cases the stored flag decides.
    if (fld_bclaimspouseamount.value == 0) {
        store(fld_spouseamt_a, 0.0);
        store(fld_spouse_amount, 0.0);
    } else {
        // Two day counts are at work: prorateNumLimit scales the base and the ceiling,
        // prorateNumCredit scales the outcome. With a base of 1,100, a ceiling of 1,000, spouse
        // income of 50, limit days 366 of 366 and credit days 183 of 366, the steps are 1,100,
        // then 1,050, then 1,000 after the ceiling, then 500.
        assign(fld_spouseamt_a, kSpouseBaseAmount / prorateDenom * prorateNumLimit);
        assign(fld_spouse_amount, notBelow0(fld_spouseamt_a.value - fld_Spouse236FromT1.value));
        const double max = kBasicPersonalAmount / prorateDenom * prorateNumLimit;
        // The ceiling has to be applied before the credit days. Taken afterwards, 1,050 × 183 /
        // 366 = 525 would pass under a ceiling of 1,000, and the result would be 525 instead of
        // 500.
        store(fld_spouse_amount,
              notAbove(fld_spouse_amount.value, max) * prorateNumCredit / prorateDenom);
    }

    // This call comes before the infirm dependant and caregiver calls, because both read the
    // selection and the result of the eligible dependant worksheet. Moved below them, they would
    // work with the figures of the previous run.
    CalcEligibleDependantAmount();
    CalcInfirmDependantAmount();

    // Amount for dependent children, line 18: the count is the user's while overwrite is set.
    if (fld_6370_overwrite.value == 0)
        store(fld_6370, CountQualifyingChildren());
    // Outside Saskatchewan the amount stays 0 and the count itself is cleared, even a count the
    // user has overwritten. For a resident, 1,000 per child, 2 children and 183 of 366 days would
    // give 1,000.
    double childAmount = 0.0;
    if (residesInSaskatchewan(*this))
        childAmount = kAmountPerChild * fld_6370.value;
    else
        store(fld_6370, 0.0);
    assign(fld_5821, childAmount * prorateNumBasic / prorateDenom);

    // Senior supplementary amount, line 19.
    store(fld_5822, isAge65OrOver ? prorateNumBasic / prorateDenom * kSeniorSupplement : 0.0);
    // Residence has the last word: this zero replaces whatever the age test has just stored.
    if (!residesInSaskatchewan(*this))
        store(fld_5822, 0.0);

    CalcCaregiverAmount();
    CalcDisabilityAmount();
    CalcDisabilityTransfer();
    // The lambda copies locals but reaches the fields through this, so it quotes the fields as
    // they stand when it runs. Its branches repeat the conditions of the calculation above and
    // must be kept in step with them, or the explanation would describe a different case from the
    // one computed.
    if (rec) outOfLine([=] {
        // The worksheets behind lines 10, 16, 17, 33, 35 and 36.
        fld_5808.explainResult(*rec);
        fld_5816_dep.explainResult(*rec);
        for (const CWSInfirmDepAmtData* ws : {&fld_5820_dep1, &fld_5820_dep2, &fld_5820_dep3})
            ws->explainResult(*rec);
        for (const CWSCaregiverAmtData* ws : {&fld_5840_dep1, &fld_5840_dep2, &fld_5840_dep3})
            ws->explainResult(*rec);
        // CalcDisabilityAmount skips Calculate when there is no claim, so the worksheet could
        // still hold results from an earlier run. It is explained only when claimed.
        if (fld_5844.claim.value != 0)
            fld_5844.explainResult(*rec);
        for (const CWSDisabilityTransferAmtData* ws : {&fld_5848_dep1, &fld_5848_dep2, &fld_5848_dep3})
            ws->explainResult(*rec);
        if (fld_bclaimspouseamount.value == 0) {
            const char* rule = QT_TRANSLATE_NOOP("LineRules", "no spouse or common-law partner amount claimed");
            rec->setUnnamed(*this, fld_spouseamt_a, "fld_spouseamt_a", rule, "0", {});
            rec->set(*this, fld_spouse_amount, rule, "0", {});
        } else {
            rec->setUnnamed(*this, fld_spouseamt_a, "fld_spouseamt_a",
                            QT_TRANSLATE_NOOP("LineRules", "base amount %1 × %2 / %3 days"), "a / c * b",
                            {figure("spouseBaseAmount", kSpouseBaseAmount),
                             residentDays(prorateNumLimit), yearDays(*this)});
            // The year days are quoted twice in the text but listed once, as e. With a = 1,100, b
            // = 50, c = 1,000, d = 366, e = 366 and f = 183 the formula gives min(1,050, 1,000) ×
            // 183 / 366 = 500, as in the calculation.
            rec->set(*this, fld_spouse_amount,
                     QT_TRANSLATE_NOOP("LineRules", "line 11 %1 minus line 12 %2 (if negative, 0), at most basic personal amount %3 × %4 / %5 days, then × %6 / %5 days resident"),
                     "min(max0(a - b), c / e * d) * f / e",
                     {line(fld_spouseamt_a), line(fld_Spouse236FromT1),
                      figure("basicPersonalAmount", kBasicPersonalAmount),
                      residentDays(prorateNumLimit), yearDays(*this),
                      residentDays(prorateNumCredit)});
        }
        rec->set(*this, fld_t1_260_1, QT_TRANSLATE_NOOP("LineRules", "amount from line 1 %1"), "a", {line(fld_t1_260)});
        rec->set(*this, fld_margin_inc, QT_TRANSLATE_NOOP("LineRules", "line 2 %1 minus line 3 %2"), "a - b",
                 {line(fld_t1_260_1), line(fld_basic_inc)});
        rec->set(*this, fld_margin_tax, QT_TRANSLATE_NOOP("LineRules", "line 4 %1 × line 5 %2"), "a * b",
                 {line(fld_margin_inc), line(fld_rate, Show::Rate)});
        rec->set(*this, fld_tax_inc_tax, QT_TRANSLATE_NOOP("LineRules", "line 6 %1 plus line 7 %2"), "a + b",
                 {line(fld_margin_tax), line(fld_base_tax)});
        // A count the user has overwritten is marked as kept instead of being explained as a count
        // of dependants. For a non-resident the entry is set again further down, since the count
        // was cleared in either case.
        if (fld_6370_overwrite.value == 0)
            rec->set(*this, fld_6370, QT_TRANSLATE_NOOP("LineRules", "children 18 or younger in the tax year among the dependants, not counting the eligible dependant of line 16: %1"),
                     "a", {federal("dependants", fld_6370.value, Show::Count)});
        else
            rec->kept(*this, fld_6370);
        if (residesInSaskatchewan(*this)) {
            rec->set(*this, fld_5821, QT_TRANSLATE_NOOP("LineRules", "%1 × %2 children × %3 / %4 days"), "a * b * c / d",
                     {figure("amountPerChild", kAmountPerChild), line(fld_6370, Show::Count),
                      residentDays(prorateNumBasic), yearDays(*this)});
        } else {
            rec->set(*this, fld_6370, kNotResident, "0", {});
            rec->set(*this, fld_5821, kNotResident, "0", {});
        }
        // Residence is tested before age, because the calculation lets the non-resident zero
        // override the age result. With the order reversed, a non-resident of 65 or older would be
        // shown an amount that was not stored.
        if (!residesInSaskatchewan(*this))
            rec->set(*this, fld_5822, kNotResident, "0", {});
        else if (isAge65OrOver)
            rec->set(*this, fld_5822, QT_TRANSLATE_NOOP("LineRules", "%1 / %2 days × senior supplementary amount %3"),
                     "a / b * c",
                     {residentDays(prorateNumBasic), yearDays(*this),
                      figure("seniorSupplement", kSeniorSupplement)});
        else
            rec->set(*this, fld_5822, QT_TRANSLATE_NOOP("LineRules", "not 65 or older in the tax year"), "0", {});
        rec->set(*this, fld_base_amount,
                 QT_TRANSLATE_NOOP("LineRules", "basic personal amount %1 × %2 / %3 days resident"), "a / c * b",
                 {figure("basicPersonalAmount", kBasicPersonalAmount),
                  residentDays(prorateNumBasic), yearDays(*this)});
        rec->set(*this, fld_age_amount, QT_TRANSLATE_NOOP("LineRules", "age amount from the worksheet %1"), "a",
                 {result(fld_5808)});
        rec->set(*this, fld_dep_amount, QT_TRANSLATE_NOOP("LineRules", "%1 / %2 days × eligible dependant worksheet %3"),
                 "a / b * c",
                 {residentDays(prorateNumCredit), yearDays(*this), result(fld_5816_dep)});
        if (fld_5816_dep.sel.value == 0) {
            const char* rule = QT_TRANSLATE_NOOP("LineRules", "no eligible dependant claimed");
            rec->set(*this, fld_dep_base_amt, rule, "0", {});
            rec->set(*this, fld_Dep236FromT1, rule, "0", {});
        } else {
            rec->set(*this, fld_dep_base_amt, QT_TRANSLATE_NOOP("LineRules", "base amount %1 × %2 / %3 days"),
                     "a * b / c",
                     {figure("spouseBaseAmount", kSpouseBaseAmount),
                      residentDays(prorateNumLimit), yearDays(*this)});
            rec->set(*this, fld_Dep236FromT1, QT_TRANSLATE_NOOP("LineRules", "the dependant's net income %1"), "a",
                     {line(fld_5816_dep.netIncome)});
        }
        // The three results are added first and the days applied once to the sum, as in
        // CalcInfirmDependantAmount. The caregiver and transfer lines below follow the same
        // pattern.
        rec->set(*this, fld_infirmdep_amount,
                 QT_TRANSLATE_NOOP("LineRules", "worksheets %1 + %2 + %3, × %4 / %5 days"), "(a + b + c) * d / e",
                 {result(fld_5820_dep1), result(fld_5820_dep2), result(fld_5820_dep3),
                  residentDays(prorateNumCredit), yearDays(*this)});
        rec->set(*this, fld_caregiver,
                 QT_TRANSLATE_NOOP("LineRules", "worksheets %1 + %2 + %3, × %4 / %5 days"), "(a + b + c) * d / e",
                 {result(fld_5840_dep1), result(fld_5840_dep2), result(fld_5840_dep3),
                  residentDays(prorateNumCredit), yearDays(*this)});
        rec->set(*this, fld_disability_transfer,
                 QT_TRANSLATE_NOOP("LineRules", "worksheets %1 + %2 + %3, × %4 / %5 days"), "(a + b + c) * d / e",
                 {result(fld_5848_dep1), result(fld_5848_dep2), result(fld_5848_dep3),
                  residentDays(prorateNumCredit), yearDays(*this)});
        if (fld_5844.claim.value == 0) {
            rec->set(*this, fld_disability, QT_TRANSLATE_NOOP("LineRules", "disability amount not claimed"), "0", {});
        } else {
            // For the disability line the worksheet supplies only the supplement; the main amount
            // is added outside it. That is why two amounts are quoted here, and the days apply to
            // their sum.
            rec->set(*this, fld_disability,
                     QT_TRANSLATE_NOOP("LineRules", "(disability amount %1 plus the worksheet's supplement %2) × %3 / %4 days"),
                     "(a + b) * c / d",
                     {figure("disabilityAmount", kDisabilityAmount), result(fld_5844),
                      residentDays(prorateNumCredit), yearDays(*this)});
        }
    });
    return 0;
}

int TaxData_SK_Tax::CalcBasicPersonalAmount()
{
    assign(fld_base_amount, kBasicPersonalAmount / prorateDenom * prorateNumBasic); // 9
    return 0;
}

int TaxData_SK_Tax::CalcAgeAmount()
{
    fld_5808.SetAgeParameter(kAgeAmountMax, kAgeAmountThreshold, kAgeAmountRate, prorateNumLimit,
                             prorateNumCredit, isAge65OrOver, netIncomeForAgeAmount);
    fld_5808.Calculate();
    store(fld_age_amount, fld_5808.result()); // 10
    return 0;
}

int TaxData_SK_Tax::CalcEligibleDependantAmount()
{
    // The base and the ceiling are already scaled by the limit days when they go in, in the same
    // order as for the spouse amount. The parameters must be set before Calculate, and the results
    // read only after it.
    fld_5816_dep.SetParameter(kSpouseBaseAmount * prorateNumLimit / prorateDenom,
                              kBasicPersonalAmount * prorateNumLimit / prorateDenom);
    fld_5816_dep.Calculate();
    store(fld_dep_amount, prorateNumCredit / prorateDenom * fld_5816_dep.result()); // 16
    store(fld_dep_base_amt, fld_5816_dep.baseAmount());                           // 14
    store(fld_Dep236FromT1, fld_5816_dep.dependantNetIncome());                   // 15
    return 0;
}

int TaxData_SK_Tax::CalcInfirmDependantAmount()
{
    // The dependant claimed on line 16 gives what it already gave there, unprorated.
    const int eligibleSel = fld_5816_dep.sel.value;
    // The worksheet result is taken here, not fld_dep_amount, which already carries the credit
    // days. Using the field would apply those days to the deduction and then again to the sum
    // below.
    const double eligibleAmount = fld_5816_dep.result();
    double sum = 0.0;
    // All three worksheets are run and added with no test of whether they are in use, so an empty
    // one has to return 0. Each is given the same eligible dependant details, because any of them
    // may be for that person.
    for (CWSInfirmDepAmtData* ws : {&fld_5820_dep1, &fld_5820_dep2, &fld_5820_dep3}) {
        ws->SetParameterAndF5816Info(kInfirmDependantBase * prorateNumLimit / prorateDenom,
                                     kInfirmDependantMax * prorateNumLimit / prorateDenom,
                                     eligibleSel, eligibleAmount);
        ws->Calculate();
        sum += ws->result();
    }
    assign(fld_infirmdep_amount, sum); // 17
    // The credit days are applied once, to the sum. Results of 300, 200 and 0 make 500, and 183 of
    // 366 days leaves 250.
    store(fld_infirmdep_amount, fld_infirmdep_amount.value * prorateNumCredit / prorateDenom);
    return 0;
}

int TaxData_SK_Tax::CalcCaregiverAmount()
{
    const int eligibleSel = fld_5816_dep.sel.value;
    const double eligibleAmount = fld_5816_dep.result();
    double sum = 0.0;
    for (CWSCaregiverAmtData* ws : {&fld_5840_dep1, &fld_5840_dep2, &fld_5840_dep3}) {
        // The limits go in scaled by the limit days, while the credit days wait for the sum after
        // the loop. Keeping the two apart matters when the counts differ.
        ws->SetParameter(kCaregiverBase * prorateNumLimit / prorateDenom,
                         kCaregiverMax * prorateNumLimit / prorateDenom, eligibleSel,
                         eligibleAmount);
        ws->Calculate();
        sum += ws->result();
    }
    assign(fld_caregiver, sum); // 33
    store(fld_caregiver, fld_caregiver.value * prorateNumCredit / prorateDenom);
    return 0;
}

int TaxData_SK_Tax::CalcDisabilityAmount()
{
    // The worksheet's figures are not prorated; the line is.
    fld_5844.SetF5844Parameter(kDisabilityAmount, kDisabilitySupplementThreshold, isUnder18);
    // The parameters are set before this test, so the worksheet has current ones even without a
    // claim. Leaving early skips only Calculate; the line itself is still cleared, so an earlier
    // amount does not survive the withdrawal of the claim.
    if (fld_5844.claim.value == 0) {
        store(fld_disability, 0.0); // 35
        return 0;
    }
    fld_5844.Calculate();
    // The worksheet result is only an addition to the main amount. With made-up figures, 1,000
    // plus a supplement of 500 is 1,500, and 183 of 366 credit days makes 750.
    assign(fld_disability, kDisabilityAmount + fld_5844.result());
    store(fld_disability, fld_disability.value * prorateNumCredit / prorateDenom);
    return 0;
}

int TaxData_SK_Tax::CalcDisabilityTransfer()
{
    // The quotient is taken before any amount is multiplied in, so at least one of the two counts
    // must be floating point, or a part year would come out as 0. The same factor scales the
    // amounts and the threshold alike.
    const double limit = prorateNumLimit / prorateDenom;
    double sum = 0.0;
    for (CWSDisabilityTransferAmtData* ws : {&fld_5848_dep1, &fld_5848_dep2, &fld_5848_dep3}) {
        ws->SetF5848Parameter(kDisabilityAmount * limit, kDisabilityAmount * limit,
                              kDisabilitySupplementThreshold * limit);
        ws->Calculate();
        // The sum covers all three worksheets, selected or not, and is prorated by the credit days
        // only once after the loop.
        sum += ws->result();
    }
    assign(fld_disability_transfer, sum); // 36
    store(fld_disability_transfer, fld_disability_transfer.value * prorateNumCredit / prorateDenom);
    return 0;
}

// ---- Second pass -----------------------------------------------------------------------------

int TaxData_SK_Tax::CalcCreditTotals()
{
    Recorder* const rec = recorder();
    // The entry is saved before the next statement cuts the field down in place; otherwise the
    // explanation could show only the capped amount and not what was entered.
    const double entered58357 = fld_58357.value;
    storeNotAbove(fld_58357, kFirstTimeHomeBuyersMax);                                // 28
    assign(fld_after_5868, notAbove(kMedicalThresholdRate * netIncome, kMedicalThresholdMax)); // 43
    assign(fld_before_5872, notBelow0(fld_medexpense.value - fld_after_5868.value));  // 44
    assign(fld_5876, notBelow0(fld_before_5872.value + fld_5872.value));              // 46
    if (!residesInSaskatchewan(*this)) {
        store(fld_58357, 0.0);
        store(fld_pension_inc, 0.0);
    }
    assign(fld_after_58220, fld_base_amount.value + fld_age_amount.value // 20
                                + fld_spouse_amount.value + fld_dep_amount.value
                                + fld_infirmdep_amount.value + fld_5821.value + fld_5822.value);
    // Any nonzero value of the box counts as checked and gives the full fixed amount; it is not
    // prorated by days.
    store(fld_58317, fld_ws_b58317.value != 0 ? kFirstRespondersAmount : 0.0);        // 27
    assign(fld_after_58357, fld_cpp_emp.value + fld_cpp_emp_rc269.value              // 29
                                + fld_cpp_self.value + fld_ei.value + fld_5829.value
                                + fld_58315.value + fld_58316.value + fld_58317.value
                                + fld_58357.value);
    assign(fld_b4_58360, fld_after_58220.value + fld_after_58357.value);              // 30
    store(fld_b4_58360_1, fld_b4_58360.value);                                        // 31
    // Lines 34 and 37 are subtotals, so the form adds up as printed; a value an older return
    // stored there is replaced. Line 41 adds in the same order as before, so it is unchanged.
    assign(fld_b4_58440, fld_b4_58360_1.value + fld_pension_inc.value                   // 34
                             + fld_caregiver.value);
    assign(fld_after_58480, fld_b4_58440.value + fld_disability.value                   // 37
                                + fld_disability_transfer.value);
    assign(fld_b4_med, fld_after_58480.value + fld_studentloan.value + fld_tuition.value // 41
                           + fld_spouse_transfer.value);
    assign(fld_5880, fld_b4_med.value + fld_5876.value);                              // 47
    store(fld_nonref_rate, kNonRefundableRate);                                       // 48
    assign(fld_5884, fld_5880.value * kNonRefundableRate);                            // 49
    assign(fld_345S9_credit, fld_345FromS9.value * kNonRefundableRate);               // 50
    assign(fld_347S9_credit, fld_347FromS9.value * kDonationHighRate);                // 51
    assign(fld_5896, fld_345S9_credit.value + fld_347S9_credit.value);                // 52
    assign(fld_6150, fld_5884.value + fld_5896.value);                                // 53

    store(fld_before_6355, fld_tax_inc_tax.value);                                    // 54
    const double entered6355 = fld_6355.value;
    storeNotBelow0(fld_6355);                                                         // 55
    assign(fld_before_6151, notBelow0(fld_before_6355.value - fld_6355.value));       // 56
    assign(fld_after_6151, fld_before_6151.value + fld_6151.value);                   // 58
    store(fld_6150_1, fld_6150.value);                                                // 59
    CalcDividendTaxCredit();                                                          // 60
    assign(fld_6154, fld_427FromS1.value * kMinimumTaxCarryoverRate);                 // 61
    assign(fld_after_6154, fld_6150_1.value + fld_6152.value + fld_6154.value);       // 62
    // Credits beyond the tax are dropped at this floor.
    assign(fld_before_AMT, notBelow0(fld_after_6151.value - fld_after_6154.value));   // 63
    assign(fld_minimum_tax, fld_fromT691.value * kMinimumTaxRate);                    // 64
    assign(fld_after_t691, fld_before_AMT.value + fld_minimum_tax.value);             // 65
    // The rules below restate the calculations above line by line, floors and ceilings included.
    // Every constant is quoted through figure, so a changed rate shows up here by itself, but a
    // changed formula has to be edited in both places.
    if (rec) outOfLine([=] {
        fld_ws_6152.explainResult(*rec); // behind line 60
        rec->set(*this, fld_58357, QT_TRANSLATE_NOOP("LineRules", "first-time home buyers' amount: entered %1, at most %2"),
                 "min(a, b)",
                 {line(fld_58357, entered58357),
                  figure("firstTimeHomeBuyersMax", kFirstTimeHomeBuyersMax)});
        if (!residesInSaskatchewan(*this)) {
            rec->set(*this, fld_58357, kNotResident, "0", {});
            rec->set(*this, fld_pension_inc, kNotResident, "0", {});
        }
        rec->set(*this, fld_after_5868, QT_TRANSLATE_NOOP("LineRules", "%1 of net income %2, at most %3"), "min(a * b, c)",
                 {figure("medicalThresholdRate", kMedicalThresholdRate, Show::Rate),
                  federal("netIncome", netIncome),
                  figure("medicalThresholdMax", kMedicalThresholdMax)});
        rec->set(*this, fld_before_5872, QT_TRANSLATE_NOOP("LineRules", "line 42 %1 minus line 43 %2 (if negative, 0)"),
                 "max0(a - b)", {line(fld_medexpense), line(fld_after_5868)});
        rec->set(*this, fld_5876, QT_TRANSLATE_NOOP("LineRules", "line 44 %1 plus line 45 %2 (if negative, 0)"),
                 "max0(a + b)", {line(fld_before_5872), line(fld_5872)});
        rec->set(*this, fld_after_58220,
                 QT_TRANSLATE_NOOP("LineRules", "line 9 %1 + line 10 %2 + line 13 %3 + line 16 %4 + line 17 %5 + line 18 %6 + line 19 %7"),
                 "a + b + c + d + e + f + g",
                 {line(fld_base_amount), line(fld_age_amount), line(fld_spouse_amount),
                  line(fld_dep_amount), line(fld_infirmdep_amount), line(fld_5821),
                  line(fld_5822)});
        if (fld_ws_b58317.value != 0)
            rec->set(*this, fld_58317, QT_TRANSLATE_NOOP("LineRules", "box checked: %1"), "a",
                     {figure("firstRespondersAmount", kFirstRespondersAmount)});
        else
            rec->set(*this, fld_58317, QT_TRANSLATE_NOOP("LineRules", "box not checked"), "0", {});
        rec->set(*this, fld_after_58357,
                 QT_TRANSLATE_NOOP("LineRules", "line 21 %1 + CPP on Form RC269 %2 + line 22 %3 + line 23 %4 + line 24 %5 + line 25 %6 + line 26 %7 + line 27 %8 + line 28 %9"),
                 "a + b + c + d + e + f + g + h + i",
                 {line(fld_cpp_emp), line(fld_cpp_emp_rc269), line(fld_cpp_self), line(fld_ei),
                  line(fld_5829), line(fld_58315), line(fld_58316), line(fld_58317),
                  line(fld_58357)});
        rec->set(*this, fld_b4_58360, QT_TRANSLATE_NOOP("LineRules", "line 20 %1 plus line 29 %2"), "a + b",
                 {line(fld_after_58220), line(fld_after_58357)});
        rec->set(*this, fld_b4_58360_1, QT_TRANSLATE_NOOP("LineRules", "amount from line 30 %1"), "a",
                 {line(fld_b4_58360)});
        rec->set(*this, fld_b4_58440, QT_TRANSLATE_NOOP("LineRules", "line 31 %1 + line 32 %2 + line 33 %3"),
                 "a + b + c", {line(fld_b4_58360_1), line(fld_pension_inc), line(fld_caregiver)});
        rec->set(*this, fld_after_58480, QT_TRANSLATE_NOOP("LineRules", "line 34 %1 + line 35 %2 + line 36 %3"),
                 "a + b + c",
                 {line(fld_b4_58440), line(fld_disability), line(fld_disability_transfer)});
        rec->set(*this, fld_b4_med,
                 QT_TRANSLATE_NOOP("LineRules", "line 37 %1 + line 38 %2 + line 39 %3 + line 40 %4"),
                 "a + b + c + d",
                 {line(fld_after_58480), line(fld_studentloan), line(fld_tuition),
                  line(fld_spouse_transfer)});
        rec->set(*this, fld_5880, QT_TRANSLATE_NOOP("LineRules", "line 41 %1 plus line 46 %2"), "a + b",
                 {line(fld_b4_med), line(fld_5876)});
        rec->set(*this, fld_nonref_rate, QT_TRANSLATE_NOOP("LineRules", "Saskatchewan non-refundable tax credit rate %1"),
                 "a", {figure("nonRefundableRate", kNonRefundableRate, Show::Rate)});
        rec->set(*this, fld_5884, QT_TRANSLATE_NOOP("LineRules", "line 47 %1 × %2"), "a * b",
                 {line(fld_5880), figure("nonRefundableRate", kNonRefundableRate, Show::Rate)});
        rec->set(*this, fld_345S9_credit, QT_TRANSLATE_NOOP("LineRules", "donations %1 × %2"), "a * b",
                 {line(fld_345FromS9), figure("nonRefundableRate", kNonRefundableRate, Show::Rate)});
        rec->set(*this, fld_347S9_credit, QT_TRANSLATE_NOOP("LineRules", "donations %1 × %2"), "a * b",
                 {line(fld_347FromS9), figure("donationHighRate", kDonationHighRate, Show::Rate)});
        rec->set(*this, fld_5896, QT_TRANSLATE_NOOP("LineRules", "line 50 %1 plus line 51 %2"), "a + b",
                 {line(fld_345S9_credit), line(fld_347S9_credit)});
        rec->set(*this, fld_6150, QT_TRANSLATE_NOOP("LineRules", "line 49 %1 plus line 52 %2"), "a + b",
                 {line(fld_5884), line(fld_5896)});
        rec->set(*this, fld_before_6355, QT_TRANSLATE_NOOP("LineRules", "tax on taxable income from line 8 %1"), "a",
                 {line(fld_tax_inc_tax)});
        if (entered6355 < 0.0)
            rec->set(*this, fld_6355, QT_TRANSLATE_NOOP("LineRules", "credit %1 is negative: 0"), "max0(a)",
                     {line(fld_6355, entered6355)});
        rec->set(*this, fld_before_6151, QT_TRANSLATE_NOOP("LineRules", "line 54 %1 minus line 55 %2 (if negative, 0)"),
                 "max0(a - b)", {line(fld_before_6355), line(fld_6355)});
        rec->set(*this, fld_after_6151, QT_TRANSLATE_NOOP("LineRules", "line 56 %1 plus line 57 %2"), "a + b",
                 {line(fld_before_6151), line(fld_6151)});
        rec->set(*this, fld_6150_1, QT_TRANSLATE_NOOP("LineRules", "non-refundable tax credits from line 53 %1"), "a",
                 {line(fld_6150)});
        rec->set(*this, fld_6154, QT_TRANSLATE_NOOP("LineRules", "minimum tax carryover %1 × %2"), "a * b",
                 {line(fld_427FromS1),
                  figure("minimumTaxCarryoverRate", kMinimumTaxCarryoverRate, Show::Rate)});
        rec->set(*this, fld_after_6154, QT_TRANSLATE_NOOP("LineRules", "line 59 %1 + line 60 %2 + line 61 %3"),
                 "a + b + c", {line(fld_6150_1), line(fld_6152), line(fld_6154)});
        rec->set(*this, fld_before_AMT, QT_TRANSLATE_NOOP("LineRules", "line 58 %1 minus line 62 %2 (if negative, 0)"),
                 "max0(a - b)", {line(fld_after_6151), line(fld_after_6154)});
        rec->set(*this, fld_minimum_tax, QT_TRANSLATE_NOOP("LineRules", "additional tax for minimum tax purposes %1 × %2"),
                 "a * b",
                 {line(fld_fromT691), figure("minimumTaxRate", kMinimumTaxRate, Show::Rate)});
        rec->set(*this, fld_after_t691, QT_TRANSLATE_NOOP("LineRules", "line 63 %1 plus line 64 %2"), "a + b",
                 {line(fld_before_AMT), line(fld_minimum_tax)});
        // CalcDividendTaxCredit writes no explanation itself, so its two outcomes are covered here
        // with the same residence test.
        if (residesInSaskatchewan(*this))
            rec->set(*this, fld_6152, QT_TRANSLATE_NOOP("LineRules", "dividend tax credit from the worksheet %1"), "a",
                     {result(fld_ws_6152)});
        else
            rec->set(*this, fld_6152, kNotResident, "0", {});
    });
    return 0;
}

int TaxData_SK_Tax::CalcDividendTaxCredit()
{
    fld_ws_6152.SetParameter(kDividendRateOther, kDividendRateEligible);
    fld_ws_6152.Calculate();
    store(fld_6152, fld_ws_6152.result()); // 60
    if (!residesInSaskatchewan(*this))
        store(fld_6152, 0.0);
    return 0;
}

double TaxData_SK_Tax::getTaxBeforeForeignCredit() const
{
    return fld_after_t691.value;
}

int TaxData_SK_Tax::CalcPoliticalAndVentureCredits()
{
    Recorder* const rec = recorder();
    // These fields are cleared on each run, so a value loaded with an older return does not
    // linger. The cast is needed because a braced list in a range-for must have a single element
    // type, and fld_t2203_not_sk_percent is declared with a different one.
    for (CFloatField* work : {&fld_t2203_sk_53, &fld_t2203_line58335836,
                              &fld_t2203_line58335836_credit, &fld_t2203_DivCredit,
                              &fld_t2203_after_DivCredit,
                              static_cast<CFloatField*>(&fld_t2203_not_sk_percent),
                              &fld_t2203_line_tmp28, &fld_t2203_line_tmp29})
        store(*work, 0.0);

    assign(fld_after_T2036, // 67
           notBelow0(getTaxBeforeForeignCredit() - fld_foreign_tax_credit.value));

    // Political contribution credit, line 69.
    const double c = fld_6368.value;
    // A contribution exactly on a boundary falls in the lower tier. Each later tier starts from
    // the credit already earned, so kPoliticalCredit1 has to equal the first rate times the first
    // boundary, or the credit would jump there. With a made-up boundary of 100 and rates of 0.5
    // and 0.25, a contribution of 180 gives 50 + 0.25 × 80 = 70.
    if (c <= kPoliticalTier1)
        assign(fld_polcredit, kPoliticalRate1 * c);
    else if (c <= kPoliticalTier2)
        assign(fld_polcredit, kPoliticalCredit1 + kPoliticalRate2 * (c - kPoliticalTier1));
    else if (c <= kPoliticalTier3)
        assign(fld_polcredit, kPoliticalCredit2 + kPoliticalRate3 * (c - kPoliticalTier2));
    else
        store(fld_polcredit, kPoliticalCreditMax);

    assign(fld_after_polcredit, notBelow0(fld_after_T2036.value - fld_polcredit.value)); // 70

    // Labour-sponsored venture capital, lines 71 to 73.
    double ventureCapital = 0.0;
    // Both entries are saved before they are capped or cleared in place, so the explanation can
    // still quote what was entered.
    const double enteredSk = fld_vc_sk.value, enteredFed = fld_vc_fed.value;
    if (residesInSaskatchewan(*this)) {
        storeNotAbove(fld_vc_sk, kVentureCapitalMax);
        storeNotAbove(fld_vc_fed, kVentureCapitalMax);
        ventureCapital = fld_vc_sk.value + fld_vc_fed.value;
    } else {
        store(fld_vc_sk, 0.0);
        store(fld_vc_fed, 0.0);
    }
    assign(fld_6374, notAbove(ventureCapital, kVentureCapitalMax));                 // 73
    assign(fld_after_6374, notBelow0(fld_after_polcredit.value - fld_6374.value)); // 74
    if (rec) outOfLine([=] {
        // This list has to name the same fields as the one that clears them at the start of the
        // method.
        for (const CFloatField* work : {&fld_t2203_sk_53, &fld_t2203_line58335836,
                                        &fld_t2203_line58335836_credit, &fld_t2203_DivCredit,
                                        &fld_t2203_after_DivCredit,
                                        static_cast<CFloatField*>(&fld_t2203_not_sk_percent),
                                        &fld_t2203_line_tmp28, &fld_t2203_line_tmp29})
            rec->set(*this, *work, QT_TRANSLATE_NOOP("LineRules", "not used, always 0"), "0", {});
        rec->kept(*this, fld_6368);
        rec->set(*this, fld_after_T2036, QT_TRANSLATE_NOOP("LineRules", "line 65 %1 minus line 66 %2 (if negative, 0)"),
                 "max0(a - b)", {line(fld_after_t691), line(fld_foreign_tax_credit)});
        // The branches test the local c, with the same comparisons as the calculation, so the tier
        // explained is the tier used. In the top tier the formula is just c, the third operand,
        // because the credit no longer depends on the contribution.
        if (c <= kPoliticalTier1)
            rec->set(*this, fld_polcredit, QT_TRANSLATE_NOOP("LineRules", "%1 of contributions %2"), "a * b",
                     {figure("politicalRate1", kPoliticalRate1, Show::Rate), line(fld_6368)});
        else if (c <= kPoliticalTier2)
            rec->set(*this, fld_polcredit, QT_TRANSLATE_NOOP("LineRules", "%1 plus %2 of contributions %3 above %4"),
                     "a + b * (c - d)",
                     {figure("politicalCredit1", kPoliticalCredit1),
                      figure("politicalRate2", kPoliticalRate2, Show::Rate), line(fld_6368),
                      figure("politicalTier1", kPoliticalTier1)});
        else if (c <= kPoliticalTier3)
            rec->set(*this, fld_polcredit, QT_TRANSLATE_NOOP("LineRules", "%1 plus %2 of contributions %3 above %4"),
                     "a + b * (c - d)",
                     {figure("politicalCredit2", kPoliticalCredit2),
                      figure("politicalRate3", kPoliticalRate3, Show::Rate), line(fld_6368),
                      figure("politicalTier2", kPoliticalTier2)});
        else
            rec->set(*this, fld_polcredit, QT_TRANSLATE_NOOP("LineRules", "contributions %1 above %2: the maximum %3"),
                     "c",
                     {line(fld_6368), figure("politicalTier3", kPoliticalTier3),
                      figure("politicalCreditMax", kPoliticalCreditMax)});
        rec->set(*this, fld_after_polcredit, QT_TRANSLATE_NOOP("LineRules", "line 67 %1 minus line 69 %2 (if negative, 0)"),
                 "max0(a - b)", {line(fld_after_T2036), line(fld_polcredit)});
        if (residesInSaskatchewan(*this)) {
            const char* rule = QT_TRANSLATE_NOOP("LineRules", "entered %1, at most %2");
            rec->set(*this, fld_vc_sk, rule, "min(a, b)",
                     {line(fld_vc_sk, enteredSk),
                      figure("ventureCapitalMax", kVentureCapitalMax)});
            rec->set(*this, fld_vc_fed, rule, "min(a, b)",
                     {line(fld_vc_fed, enteredFed),
                      figure("ventureCapitalMax", kVentureCapitalMax)});
        } else {
            rec->set(*this, fld_vc_sk, kNotResident, "0", {});
            rec->set(*this, fld_vc_fed, kNotResident, "0", {});
        }
        rec->set(*this, fld_6374, QT_TRANSLATE_NOOP("LineRules", "line 71 %1 plus line 72 %2, at most %3"),
                 "min(a + b, c)",
                 {line(fld_vc_sk), line(fld_vc_fed),
                  figure("ventureCapitalMax", kVentureCapitalMax)});
        rec->set(*this, fld_after_6374, QT_TRANSLATE_NOOP("LineRules", "line 70 %1 minus line 73 %2 (if negative, 0)"),
                 "max0(a - b)", {line(fld_after_polcredit), line(fld_6374)});
    });
    return 0;
}

int TaxData_SK_Tax::CalcMineralExplorationCredit()
{
    // The two entries are saved because the next statements overwrite negative ones with 0.
    // Without those floors a negative entry would reduce the credit and raise the tax.
    const double entered6360 = fld_6360.value, enteredUnused = fld_unused_mineralcredit.value;
    storeNotBelow0(fld_6360);                                                         // 75
    storeNotBelow0(fld_unused_mineralcredit);                                         // 76
    assign(fld_mineralcredit, fld_6360.value + fld_unused_mineralcredit.value);       // 77
    assign(fld_after_mineralcredit, // 78
           notBelow0(fld_after_6374.value - fld_mineralcredit.value));
    if (Recorder* rec = recorder()) outOfLine([=] {
        const char* rule = QT_TRANSLATE_NOOP("LineRules", "entered %1 (if negative, 0)");
        rec->set(*this, fld_6360, rule, "max0(a)", {line(fld_6360, entered6360)});
        rec->set(*this, fld_unused_mineralcredit, rule, "max0(a)",
                 {line(fld_unused_mineralcredit, enteredUnused)});
        rec->set(*this, fld_mineralcredit, QT_TRANSLATE_NOOP("LineRules", "line 75 %1 plus line 76 %2"), "a + b",
                 {line(fld_6360), line(fld_unused_mineralcredit)});
        rec->set(*this, fld_after_mineralcredit,
                 QT_TRANSLATE_NOOP("LineRules", "line 74 %1 minus line 77 %2 (if negative, 0)"), "max0(a - b)",
                 {line(fld_after_6374), line(fld_mineralcredit)});
    });
    return 0;
}

int TaxData_SK_Tax::CalcSaskatchewanTax()
{
    Recorder* const rec = recorder();
    double graduateCredit = 0.0;
    if (residesInSaskatchewan(*this))
        graduateCredit = fld_gradtuition_credit.value;
    else
        store(fld_gradtuition_credit, 0.0);                                           // 79
    assign(fld_SK_tax, notBelow0(fld_after_mineralcredit.value - graduateCredit));   // 80

    // Carry-back of the mineral exploration credit, lines 81 to 86: the entries are cut down
    // to what remains, in the order 2019, 2018, 2017, and never raised.
    store(fld_mineralcredit_2, fld_mineralcredit.value);                              // 81
    store(fld_b4_63600, fld_after_6374.value);                                        // 82
    store(fld_mineralcredit_tocarryback,
          notBelow0(fld_mineralcredit_2.value - fld_b4_63600.value));                 // 83
    double remaining = fld_mineralcredit_tocarryback.value;
    // The entries are copied before the loop alters the fields, in the same order as the loop. The
    // lambda below captures the array by value.
    const double entered[] = {fld_6361.value, fld_6362.value, fld_6363.value};
    for (CFloatField* year : {&fld_6361, &fld_6362, &fld_6363}) {                     // 84 to 86
        storeNotAbove(*year, remaining);
        storeNotBelow0(*year);
        remaining -= year->value;
    }
    if (rec) outOfLine([=] {
        if (!residesInSaskatchewan(*this))
            rec->set(*this, fld_gradtuition_credit, kNotResident, "0", {});
        rec->set(*this, fld_SK_tax, QT_TRANSLATE_NOOP("LineRules", "line 78 %1 minus line 79 %2 (if negative, 0)"),
                 "max0(a - b)", {line(fld_after_mineralcredit), line(fld_gradtuition_credit)});
        rec->set(*this, fld_mineralcredit_2, QT_TRANSLATE_NOOP("LineRules", "amount from line 77 %1"), "a",
                 {line(fld_mineralcredit)});
        rec->set(*this, fld_b4_63600, QT_TRANSLATE_NOOP("LineRules", "amount from line 74 %1"), "a",
                 {line(fld_after_6374)});
        rec->set(*this, fld_mineralcredit_tocarryback,
                 QT_TRANSLATE_NOOP("LineRules", "line 81 %1 minus line 82 %2 (if negative, 0)"), "max0(a - b)",
                 {line(fld_mineralcredit_2), line(fld_b4_63600)});
        // The loop is written out as one rule per year, each subtracting the lines already settled
        // above it. For the example of 500, 300 and 400, the second rule gives max0(min(400, 500 -
        // 300)) = 200, the same as the running remainder.
        rec->set(*this, fld_6361, QT_TRANSLATE_NOOP("LineRules", "entered %1, at most line 83 %2 (if negative, 0)"),
                 "max0(min(a, b))",
                 {line(fld_6361, entered[0]), line(fld_mineralcredit_tocarryback)});
        rec->set(*this, fld_6362,
                 QT_TRANSLATE_NOOP("LineRules", "entered %1, at most line 83 %2 less line 84 %3 (if negative, 0)"),
                 "max0(min(a, b - c))",
                 {line(fld_6362, entered[1]), line(fld_mineralcredit_tocarryback),
                  line(fld_6361)});
        rec->set(*this, fld_6363,
                 QT_TRANSLATE_NOOP("LineRules", "entered %1, at most line 83 %2 less lines 84 %3 and 85 %4 (if negative, 0)"),
                 "max0(min(a, b - c - d))",
                 {line(fld_6363, entered[2]), line(fld_mineralcredit_tocarryback),
                  line(fld_6361), line(fld_6362)});
    });
    return 0;
}
