// Schedule SK(S11): the carried-forward amount claimed this year, at most what the other
// credit amounts leave of the taxable income, and the rest carried forward.

#include "TaxData_SK_Sch11.h"

#include "FieldOps.h"

#include "Explanation.h"

using namespace sk;
using namespace explain;

int TaxData_SK_Sch11::CalculateLines()
{
    // Kept for the explanation, because the next step may replace the value in the field.
    const double entered = fld_1.value;
    storeNotBelow0(fld_1);                                         // 1
    assign(fld_9, notBelow0(fld_7.value - fld_8.value));           // 4
    store(fld_10, notAbove(fld_1.value, fld_9.value));             // 5
    store(fld_14, fld_1.value);                                    // 6
    store(fld_15, fld_10.value);                                   // 7
    assign(fld_16, fld_1.value - fld_10.value);                    // 8
    if (Recorder* rec = recorder()) outOfLine([=] {
        // A difference means that the bound took effect, so the rule shows the entered figure;
        // otherwise the line is explained as it was set.
        if (fld_1.value != entered)
            rec->set(*this, fld_1, QT_TRANSLATE_NOOP("LineRules", "entered %1 (if negative, 0)"),
                     "max0(a)", {line(fld_1, entered)});
        else
            rec->kept(*this, fld_1);
        rec->set(*this, fld_9, QT_TRANSLATE_NOOP("LineRules", "line 2 %1 minus line 3 %2 (if negative, 0)"), "max0(a - b)",
                 {line(fld_7), line(fld_8)});
        rec->set(*this, fld_10, QT_TRANSLATE_NOOP("LineRules", "the lesser of line 1 %1 and line 4 %2"), "min(a, b)",
                 {line(fld_1), line(fld_9)});
        rec->set(*this, fld_14, QT_TRANSLATE_NOOP("LineRules", "amount from line 1 %1"), "a", {line(fld_1)});
        rec->set(*this, fld_15, QT_TRANSLATE_NOOP("LineRules", "amount from line 5 %1"), "a", {line(fld_10)});
        rec->set(*this, fld_16, QT_TRANSLATE_NOOP("LineRules", "line 6 %1 minus line 7 %2"), "a - b", {line(fld_14), line(fld_15)});
    });
    return 0;
}
