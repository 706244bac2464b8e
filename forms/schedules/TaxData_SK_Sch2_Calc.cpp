// Schedule SK(S2): the spouse's unused amounts (lines 1 to 6) less the spouse's adjusted
// taxable income (lines 7 to 12) give the amount transferred (line 13).

#include "TaxData_SK_Sch2.h"

#include "FieldOps.h"
#include "Figures2020.h"

using namespace sk;
using namespace sk2020;

int TaxData_SK_Sch2::CalculateLines()
{
    if (!canClaimSch2) {
        // Lines 8 to 10 and 12 and the check boxes stay as they are.
        for (CFloatField* line : {&fld_5901, &fld_5902, &fld_5903, &fld_5905, &fld_5907, &fld_7,
                                  &fld_SpTaxInc, &fld_b4F59120, &fld_result})
            store(*line, 0.0);
        return 0;
    }

    // Lines 2 and 3: an entry behind a checked overwrite box may be lower than the computed
    // amount, never higher. No lower bound.
    if (keepEnteredAmounts) {
        if (!isSpouse65OrOver)
            store(fld_5903, 0.0);
    } else {
        if (fld_overwrite_5902.value == 0)
            store(fld_5902, spouseAgeAmount);
        else
            storeNotAbove(fld_5902, spouseAgeAmount);
        if (!isSpouse65OrOver)
            store(fld_5903, 0.0);
        else if (fld_overwrite_5903.value == 0)
            store(fld_5903, kSeniorSupplement);
        else
            storeNotAbove(fld_5903, kSeniorSupplement);
    }

    storeNotBelow0(fld_5905);                                                   // 4
    storeNotAbove(fld_5905, kPensionIncomeMax);
    storeNotAbove(fld_5907, isSpouse18OrOver ? kDisabilityAmount                // 5
                                             : kSpouseDisabilityMaxUnder18);
    storeNotBelow0(fld_5907);
    assign(fld_7, fld_5901.value + fld_5902.value + fld_5903.value + fld_5905.value // 6
                      + fld_5907.value);
    storeNotBelow0(fld_SpTaxInc);                                               // 7
    assign(fld_b4F59120,                                                        // 11
           notBelow0(fld_SpF58040.value + fld_SpLine24.value + fld_SpF58560.value));
    assign(fld_59120, notBelow0(fld_SpTaxInc.value - fld_b4F59120.value));      // 12
    assign(fld_result, notBelow0(fld_7.value - fld_59120.value));               // 13
    return 0;
}
