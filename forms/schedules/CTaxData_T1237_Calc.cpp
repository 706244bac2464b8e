// Form T1237: Saskatchewan tax on taxable income less the tax recomputed with the eligible
// taxable capital gains at the lowest rate.

#include "CTaxData_T1237.h"

#include "FieldOps.h"
#include "Figures2020.h"

using namespace sk;
using namespace sk2020;

namespace {

// The bracket of an income; an income equal to a threshold stays in the lower bracket.
const Bracket& bracketOf(double income)
{
    const Bracket* chosen = &kBrackets[0];
    for (const Bracket& b : kBrackets) {
        if (income > b.threshold)
            chosen = &b;
    }
    return *chosen;
}

} // namespace

int CTaxData_T1237::Calculate()
{
    assign(fld_4, fld_2.value + fld_3.value);                           // 4
    store(fld_5, kCapitalGainsInclusionRate);                           // 5
    assign(fld_6, fld_4.value * kCapitalGainsInclusionRate);            // 6
    assign(fld_13, fld_t1_127.value - fld_t1_253.value);                // 9
    store(fld_14, notAbove(fld_6.value, fld_13.value));                 // 10
    assign(fld_eligible, notBelow0(fld_14.value - fld_t1_254.value));   // 12
    assign(fld_taxinc_ex_capgain, fld_t1_260.value - fld_eligible.value); // 13, no lower bound
    store(fld_18, fld_taxinc_ex_capgain.value);                         // 14

    const Bracket& bracket = bracketOf(fld_18.value);
    store(fld_baseamt, bracket.threshold);                              // 15
    store(fld_rate, bracket.rate);                                      // 17
    store(fld_threshold, bracket.taxOnThreshold);                       // 19
    assign(fld_20, fld_18.value - fld_baseamt.value);                   // 16
    assign(fld_22, fld_20.value * fld_rate.value);                      // 18
    assign(fld_tax_ex_capgain, fld_22.value + fld_threshold.value);     // 20

    store(fld_25, fld_tax_ex_capgain.value);                            // 21
    store(fld_26, fld_eligible.value);                                  // 22
    store(fld_27, kCapitalGainsCreditRate);                             // 23
    assign(fld_28, fld_26.value * kCapitalGainsCreditRate);             // 24
    assign(fld_adjustedtax, fld_25.value + fld_28.value);               // 25
    store(fld_31, fld_adjustedtax.value);                               // 27
    assign(fld_taxcredit, fld_30.value - fld_31.value);                 // 28, no lower bound
    return 0;
}
