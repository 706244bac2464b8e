// SK428 line by line: Part A and the Part B amounts (first pass), the Part B totals and Part C
// (second pass). The manager fills the inputs before each step (CalcProvCredits, CalcProvTax).

#include "TaxData_SK_Tax.h"

#include "FieldOps.h"
#include "Figures2020.h"

using namespace sk;
using namespace sk2020;

namespace {

bool residesInSaskatchewan(const CTaxData_Form& form)
{
    return form.residenceProvince == PROVINCE_SK;
}

} // namespace

// ---- First pass ------------------------------------------------------------------------------

int TaxData_SK_Tax::CalcPartAB()
{
    // Part A; lines 3, 5 and 7 come from the bracket table.
    store(fld_t1_260_1, fld_t1_260.value);                              // 2
    assign(fld_margin_inc, fld_t1_260_1.value - fld_basic_inc.value);   // 4
    assign(fld_margin_tax, fld_margin_inc.value * fld_rate.value);      // 6
    assign(fld_tax_inc_tax, fld_margin_tax.value + fld_base_tax.value); // 8

    CalcBasicPersonalAmount();
    CalcAgeAmount();

    // Spouse or common-law partner amount, lines 11 to 13.
    if (!hasMaritalChange && !hasSpouse)
        store(fld_bclaimspouseamount, 0);
    if (fld_bclaimspouseamount.value == 0) {
        store(fld_spouseamt_a, 0.0);
        store(fld_spouse_amount, 0.0);
    } else {
        assign(fld_spouseamt_a, kSpouseBaseAmount / prorateDenom * prorateNumLimit);
        assign(fld_spouse_amount, notBelow0(fld_spouseamt_a.value - fld_Spouse236FromT1.value));
        const double max = kBasicPersonalAmount / prorateDenom * prorateNumLimit;
        store(fld_spouse_amount,
              notAbove(fld_spouse_amount.value, max) * prorateNumCredit / prorateDenom);
    }

    CalcEligibleDependantAmount();
    CalcInfirmDependantAmount();

    // Amount for dependent children, line 18: the count is the user's while overwrite is set.
    if (fld_6370_overwrite.value == 0)
        store(fld_6370, CountQualifyingChildren());
    double childAmount = 0.0;
    if (residesInSaskatchewan(*this))
        childAmount = kAmountPerChild * fld_6370.value;
    else
        store(fld_6370, 0.0);
    assign(fld_5821, childAmount * prorateNumBasic / prorateDenom);

    // Senior supplementary amount, line 19.
    store(fld_5822, isAge65OrOver ? prorateNumBasic / prorateDenom * kSeniorSupplement : 0.0);
    if (!residesInSaskatchewan(*this))
        store(fld_5822, 0.0);

    CalcCaregiverAmount();
    CalcDisabilityAmount();
    CalcDisabilityTransfer();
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
    const double eligibleAmount = fld_5816_dep.result();
    double sum = 0.0;
    for (CWSInfirmDepAmtData* ws : {&fld_5820_dep1, &fld_5820_dep2, &fld_5820_dep3}) {
        ws->SetParameterAndF5816Info(kInfirmDependantBase * prorateNumLimit / prorateDenom,
                                     kInfirmDependantMax * prorateNumLimit / prorateDenom,
                                     eligibleSel, eligibleAmount);
        ws->Calculate();
        sum += ws->result();
    }
    assign(fld_infirmdep_amount, sum); // 17
    store(fld_infirmdep_amount, fld_infirmdep_amount.value * prorateNumCredit / prorateDenom);
    return 0;
}

int TaxData_SK_Tax::CalcCaregiverAmount()
{
    const int eligibleSel = fld_5816_dep.sel.value;
    const double eligibleAmount = fld_5816_dep.result();
    double sum = 0.0;
    for (CWSCaregiverAmtData* ws : {&fld_5840_dep1, &fld_5840_dep2, &fld_5840_dep3}) {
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
    if (fld_5844.claim.value == 0) {
        store(fld_disability, 0.0); // 35
        return 0;
    }
    fld_5844.Calculate();
    assign(fld_disability, kDisabilityAmount + fld_5844.result());
    store(fld_disability, fld_disability.value * prorateNumCredit / prorateDenom);
    return 0;
}

int TaxData_SK_Tax::CalcDisabilityTransfer()
{
    const double limit = prorateNumLimit / prorateDenom;
    double sum = 0.0;
    for (CWSDisabilityTransferAmtData* ws : {&fld_5848_dep1, &fld_5848_dep2, &fld_5848_dep3}) {
        ws->SetF5848Parameter(kDisabilityAmount * limit, kDisabilityAmount * limit,
                              kDisabilitySupplementThreshold * limit);
        ws->Calculate();
        sum += ws->result();
    }
    assign(fld_disability_transfer, sum); // 36
    store(fld_disability_transfer, fld_disability_transfer.value * prorateNumCredit / prorateDenom);
    return 0;
}

// ---- Second pass -----------------------------------------------------------------------------

int TaxData_SK_Tax::CalcCreditTotals()
{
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
    storeNotBelow0(fld_6355);                                                         // 55
    assign(fld_before_6151, notBelow0(fld_before_6355.value - fld_6355.value));       // 56
    assign(fld_after_6151, fld_before_6151.value + fld_6151.value);                   // 58
    store(fld_6150_1, fld_6150.value);                                                // 59
    CalcDividendTaxCredit();                                                          // 60
    assign(fld_6154, fld_427FromS1.value * kMinimumTaxCarryoverRate);                 // 61
    assign(fld_after_6154, fld_6150_1.value + fld_6152.value + fld_6154.value);       // 62
    assign(fld_before_AMT, notBelow0(fld_after_6151.value - fld_after_6154.value));   // 63
    assign(fld_minimum_tax, fld_fromT691.value * kMinimumTaxRate);                    // 64
    assign(fld_after_t691, fld_before_AMT.value + fld_minimum_tax.value);             // 65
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
    return 0;
}

int TaxData_SK_Tax::CalcMineralExplorationCredit()
{
    storeNotBelow0(fld_6360);                                                         // 75
    storeNotBelow0(fld_unused_mineralcredit);                                         // 76
    assign(fld_mineralcredit, fld_6360.value + fld_unused_mineralcredit.value);       // 77
    assign(fld_after_mineralcredit, // 78
           notBelow0(fld_after_6374.value - fld_mineralcredit.value));
    return 0;
}

int TaxData_SK_Tax::CalcSaskatchewanTax()
{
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
    for (CFloatField* year : {&fld_6361, &fld_6362, &fld_6363}) {                     // 84 to 86
        storeNotAbove(*year, remaining);
        storeNotBelow0(*year);
        remaining -= year->value;
    }
    return 0;
}
