// Form RC360: the graduate tuition credit of up to three certificates plus last year's amount,
// limited to the tax SK428 leaves for it, and the unused credit carried forward.

#include "TaxData_SK_RC360.h"

#include "FieldOps.h"
#include "Figures2020.h"

#include <iterator>

using namespace sk;
using namespace sk2020;

double TaxData_SK_RC360::ProgramTypeMaximum(int programType)
{
    constexpr int kProgramTypes = static_cast<int>(std::size(kGraduateProgramMax));
    if (programType < 1 || programType > kProgramTypes)
        return 0.0;
    return kGraduateProgramMax[programType - 1];
}

int TaxData_SK_RC360::CalculateLines()
{
    struct Certificate {
        CIntField& programType; // column 1
        CFloatField& maximum;   // column 2, replaced by the program's maximum
        CFloatField& fees;      // column 3
        CFloatField& eligible;  // column 4
    };
    const Certificate certificates[] = {
        {fld_5970, fld_5972, fld_5971, fld_2}, // line 2
        {fld_5973, fld_5975, fld_5974, fld_3}, // line 3
        {fld_5976, fld_5978, fld_5977, fld_4}, // line 4
    };
    for (const Certificate& c : certificates)
        store(c.maximum, ProgramTypeMaximum(c.programType.value));
    for (const Certificate& c : certificates)
        store(c.eligible, notAbove(c.fees.value, c.maximum.value));

    assign(fld_5, fld_2.value + fld_3.value + fld_4.value);               // 5
    assign(fld_7, fld_5.value * kGraduateTuitionRate);                    // 7
    assign(fld_8, fld_AmtFromAssess.value + fld_7.value);                 // 8
    store(fld_GradTaxCredit, notAbove(fld_8.value, fld_AmtFromSKTax.value)); // 10
    store(fld_11, fld_8.value);                                           // 11
    store(fld_12, fld_GradTaxCredit.value);                               // 12
    assign(fld_unused, notBelow0(fld_8.value - fld_GradTaxCredit.value)); // 13
    return 0;
}
