// Schedule SK(S11): the carried-forward amount claimed this year, at most what the other
// credit amounts leave of the taxable income, and the rest carried forward.

#include "TaxData_SK_Sch11.h"

#include "FieldOps.h"

using namespace sk;

int TaxData_SK_Sch11::CalculateLines()
{
    storeNotBelow0(fld_1);                                         // 1
    assign(fld_9, notBelow0(fld_7.value - fld_8.value));           // 4
    store(fld_10, notAbove(fld_1.value, fld_9.value));             // 5
    store(fld_14, fld_1.value);                                    // 6
    store(fld_15, fld_10.value);                                   // 7
    assign(fld_16, fld_1.value - fld_10.value);                    // 8
    return 0;
}
