/*
 * Works out an age amount, a provincial tax on split income and a provincial foreign tax credit.
 * The last two read members that must be set before the call and store their result in the same
 * object.
 */
#include "FederalForms.h"

#include "FederalFigures2020.h"

#include <algorithm>

TaxData_T1New::TaxData_T1New() : CTaxData_Form(FORM_T1) {}

TaxData_T1New::~TaxData_T1New() = default;

double TaxData_T1New::CalculateAgeAmount(bool eligible, double netIncome, int num, int den,
                                         double max, double threshold, double rate)
{
    if (!eligible)
        return 0.0;
    // With num 73 and den 0 the fraction becomes 73/73, the full amount; with both 0 the result is
    // 0.
    if (den == 0)
        den = num;
    const double amount = std::max(0.0, max - rate * std::max(0.0, netIncome - threshold));
    return den == 0 ? 0.0 : amount * num / den;
}

double TaxData_T1206New::CalculateProvincial()
{
    const double split = skTaxOnSplitIncome
                         - fed2020::kSplitIncomeProvincialCreditRate
                               * (provDisabilityAmount + provDisabilityTransferred)
                         - provForeignTaxCredit;
    provTaxAfterSplitIncome = std::max(provTax, split);
    return provTaxAfterSplitIncome;
}

void TaxData_T2209_2036::CalculateT2036Part()
{
    // Avoids dividing by zero and clears a credit left from an earlier call.
    if (netIncome == 0.0) {
        provincialCredit = 0.0;
        return;
    }
    const double credit =
        std::min(foreignTaxPaid - federalCredit, provincialTax * foreignIncome / netIncome);
    provincialCredit = std::max(0.0, credit);
}
