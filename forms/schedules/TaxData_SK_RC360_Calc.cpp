// Form RC360: the graduate tuition credit of up to three certificates plus last year's amount,
// limited to the tax SK428 leaves for it, and the unused credit carried forward.

#include "TaxData_SK_RC360.h"

#include "FieldOps.h"
#include "Figures2020.h"

#include "Explanation.h"

#include <iterator>

using namespace sk;
using namespace sk2020;
using namespace explain;

double TaxData_SK_RC360::ProgramTypeMaximum(int programType)
{
    // Taken from the table, so the accepted range follows the number of entries in it.
    constexpr int kProgramTypes = static_cast<int>(std::size(kGraduateProgramMax));
    // Types count from 1 and the table from 0, so type 1 reads entry 0. The test must come before
    // the lookup, which would otherwise index outside the table.
    if (programType < 1 || programType > kProgramTypes)
        return 0.0;
    return kGraduateProgramMax[programType - 1];
}

int TaxData_SK_RC360::CalculateLines()
{
    // The members are references to the form's own fields, so storing through a row changes the
    // form.
    struct Certificate {
        CIntField& programType; // column 1
        CFloatField& maximum;   // column 2, replaced by the program's maximum
        CFloatField& fees;      // column 3
        CFloatField& eligible;  // column 4
    };
    // The initialisers follow the struct's order, not the field numbers: the maximum (5972) stands
    // before the fees (5971).
    const Certificate certificates[] = {
        {fld_5970, fld_5972, fld_5971, fld_2}, // line 2
        {fld_5973, fld_5975, fld_5974, fld_3}, // line 3
        {fld_5976, fld_5978, fld_5977, fld_4}, // line 4
    };
    // All maxima must be in place before the eligible amounts are taken, since those read this
    // field. A certificate without a program type gets 0 here, so its fees earn no credit.
    for (const Certificate& c : certificates)
        store(c.maximum, ProgramTypeMaximum(c.programType.value));
    // One name per program type, in type order, for the explanation to look up by type minus 1.
    static const char* const kMaxNames[] = {"graduateProgram1Max", "graduateProgram2Max",
                                            "graduateProgram3Max", "graduateProgram4Max"};
    Recorder* const rec = recorder();
    // Fees of 5,000 against a maximum of 3,000 give 3,000; fees of 2,000 stay 2,000.
    for (const Certificate& c : certificates)
        store(c.eligible, notAbove(c.fees.value, c.maximum.value));

    assign(fld_5, fld_2.value + fld_3.value + fld_4.value);               // 5
    assign(fld_7, fld_5.value * kGraduateTuitionRate);                    // 7
    assign(fld_8, fld_AmtFromAssess.value + fld_7.value);                 // 8
    store(fld_GradTaxCredit, notAbove(fld_8.value, fld_AmtFromSKTax.value)); // 10
    store(fld_11, fld_8.value);                                           // 11
    store(fld_12, fld_GradTaxCredit.value);                               // 12
    assign(fld_unused, notBelow0(fld_8.value - fld_GradTaxCredit.value)); // 13
    // Only explains the figures already stored; no line depends on it. The capture copies the
    // certificate rows, but their members are references, so the copies still read this form's
    // fields.
    if (rec) outOfLine([=] {
        rec->kept(*this, fld_AmtFromAssess);
        for (const Certificate& c : certificates) {
            const int type = c.programType.value;
            // The name table has four entries, so the index is valid for types 1 to 4 only; other
            // types are explained as a plain 0.
            if (type >= 1 && type <= 4)
                rec->set(*this, c.maximum, QT_TRANSLATE_NOOP("LineRules", "maximum of program type %1: %2"), "b",
                         {line(c.programType), figure(kMaxNames[type - 1], c.maximum.value)});
            else
                rec->set(*this, c.maximum, QT_TRANSLATE_NOOP("LineRules", "no program type chosen"), "0", {});
        }
        for (const Certificate& c : certificates)
            rec->kept(*this, c.fees);
        for (const Certificate& c : certificates)
            rec->set(*this, c.eligible, QT_TRANSLATE_NOOP("LineRules", "the lesser of fees paid %1 and the maximum %2"),
                     "min(a, b)", {line(c.fees), line(c.maximum)});
        rec->set(*this, fld_5, QT_TRANSLATE_NOOP("LineRules", "line 2 %1 + line 3 %2 + line 4 %3"), "a + b + c",
                 {line(fld_2), line(fld_3), line(fld_4)});
        rec->set(*this, fld_7, QT_TRANSLATE_NOOP("LineRules", "line 5 %1 × %2"), "a * b",
                 {line(fld_5), figure("graduateTuitionRate", kGraduateTuitionRate, Show::Rate)});
        rec->set(*this, fld_8, QT_TRANSLATE_NOOP("LineRules", "line 1 %1 plus line 7 %2"), "a + b",
                 {line(fld_AmtFromAssess), line(fld_7)});
        rec->set(*this, fld_GradTaxCredit, QT_TRANSLATE_NOOP("LineRules", "the lesser of line 8 %1 and line 9 %2"), "min(a, b)",
                 {line(fld_8), line(fld_AmtFromSKTax)});
        rec->set(*this, fld_11, QT_TRANSLATE_NOOP("LineRules", "amount from line 8 %1"), "a", {line(fld_8)});
        rec->set(*this, fld_12, QT_TRANSLATE_NOOP("LineRules", "amount from line 10 %1"), "a", {line(fld_GradTaxCredit)});
        rec->set(*this, fld_unused, QT_TRANSLATE_NOOP("LineRules", "line 8 %1 minus line 10 %2 (if negative, 0)"),
                 "max0(a - b)", {line(fld_8), line(fld_GradTaxCredit)});
    });
    return 0;
}
