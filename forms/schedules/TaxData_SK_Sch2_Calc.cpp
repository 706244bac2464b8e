// Schedule SK(S2): the spouse's unused amounts (lines 1 to 6) less the spouse's adjusted
// taxable income (lines 7 to 12) give the amount transferred (line 13).

#include "TaxData_SK_Sch2.h"

#include "FieldOps.h"
#include "Figures2020.h"

#include "Explanation.h"

using namespace sk;
using namespace sk2020;
using namespace explain;

int TaxData_SK_Sch2::CalculateLines()
{
    Recorder* const rec = recorder();
    if (!canClaimSch2) {
        // Lines 8 to 10 and 12 and the check boxes stay as they are.
        for (CFloatField* line : {&fld_5901, &fld_5902, &fld_5903, &fld_5905, &fld_5907, &fld_7,
                                  &fld_SpTaxInc, &fld_b4F59120, &fld_result})
            store(*line, 0.0);
        if (rec) outOfLine([=] {
            // The same nine fields as in the loop above; a field added to one list belongs in the
            // other, or its zero goes unexplained.
            for (const CFloatField* zero : {&fld_5901, &fld_5902, &fld_5903, &fld_5905, &fld_5907,
                                            &fld_7, &fld_SpTaxInc, &fld_b4F59120, &fld_result})
                rec->set(*this, *zero,
                         QT_TRANSLATE_NOOP("LineRules", "your spouse's or common-law partner's amounts cannot be transferred"),
                         "0", {});
        });
        return 0;
    }

    // Lines 2 and 3: an entry behind a checked overwrite box may be lower than the computed
    const double entered5902 = fld_5902.value, entered5903 = fld_5903.value;
    // amount, never higher. No lower bound.
    if (keepEnteredAmounts) {
        if (!isSpouse65OrOver)
            store(fld_5903, 0.0);
    } else {
        // With a computed amount of 2,000 and the box checked, an entry of 1,500 stays and one of
        // 2,500 becomes 2,000. Unchecked, the field becomes 2,000 whatever it held.
        if (fld_overwrite_5902.value == 0)
            store(fld_5902, spouseAgeAmount);
        else
            storeNotAbove(fld_5902, spouseAgeAmount);
        // Age is tested before the overwrite box, so a checked box cannot keep an amount for a
        // spouse under 65.
        if (!isSpouse65OrOver)
            store(fld_5903, 0.0);
        else if (fld_overwrite_5903.value == 0)
            store(fld_5903, kSeniorSupplement);
        else
            storeNotAbove(fld_5903, kSeniorSupplement);
    }
    // Taken before the bounds below, so the explanation can tell whether a bound changed the value
    // and show what was there.
    const double entered5905 = fld_5905.value, entered5907 = fld_5907.value,
                 enteredSpTaxInc = fld_SpTaxInc.value;

    storeNotBelow0(fld_5905);                                                   // 4
    storeNotAbove(fld_5905, kPensionIncomeMax);
    // The ceiling depends on the spouse's age; the explanation below repeats this choice and must
    // agree with it.
    storeNotAbove(fld_5907, isSpouse18OrOver ? kDisabilityAmount                // 5
                                             : kSpouseDisabilityMaxUnder18);
    storeNotBelow0(fld_5907);
    assign(fld_7, fld_5901.value + fld_5902.value + fld_5903.value + fld_5905.value // 6
                      + fld_5907.value);
    storeNotBelow0(fld_SpTaxInc);                                               // 7
    // The floor applies to the sum, not to each part: 500, -200 and 0 give 300, while 100, -200
    // and 0 give 0.
    assign(fld_b4F59120,                                                        // 11
           notBelow0(fld_SpF58040.value + fld_SpLine24.value + fld_SpF58560.value));
    assign(fld_59120, notBelow0(fld_SpTaxInc.value - fld_b4F59120.value));      // 12
    assign(fld_result, notBelow0(fld_7.value - fld_59120.value));               // 13
    // The branches mirror those of the calculation above; a change to one must be made in the
    // other, or the recorded rule no longer matches the amount.
    if (rec) outOfLine([=] {
        const char* under65 = QT_TRANSLATE_NOOP("LineRules", "your spouse or common-law partner is not 65 or older");
        // The first figure is the saved entry, because the field itself already holds the bounded
        // amount.
        const char* atMost = QT_TRANSLATE_NOOP("LineRules", "entered %1, at most %2");
        if (keepEnteredAmounts) {
            rec->kept(*this, fld_5902);
            if (!isSpouse65OrOver)
                rec->set(*this, fld_5903, under65, "0", {});
            else
                rec->kept(*this, fld_5903);
        } else {
            // An unchecked box is explained by the computed amount alone, since the entry had no
            // part in the result.
            if (fld_overwrite_5902.value == 0)
                rec->set(*this, fld_5902, QT_TRANSLATE_NOOP("LineRules", "your spouse's or common-law partner's age amount %1"),
                         "a", {federal("spouse.ageAmount", spouseAgeAmount)});
            else
                rec->set(*this, fld_5902, atMost, "min(a, b)",
                         {line(fld_5902, entered5902), federal("spouse.ageAmount", spouseAgeAmount)});
            if (!isSpouse65OrOver)
                rec->set(*this, fld_5903, under65, "0", {});
            else if (fld_overwrite_5903.value == 0)
                rec->set(*this, fld_5903, QT_TRANSLATE_NOOP("LineRules", "senior supplementary amount %1"), "a",
                         {figure("seniorSupplement", kSeniorSupplement)});
            else
                rec->set(*this, fld_5903, atMost, "min(a, b)",
                         {line(fld_5903, entered5903), figure("seniorSupplement", kSeniorSupplement)});
        }
        const double disabilityMax = isSpouse18OrOver ? kDisabilityAmount : kSpouseDisabilityMaxUnder18;
        rec->kept(*this, fld_5901);
        // A bound that changed nothing leaves the amount explained as it was set.
        if (fld_5905.value != entered5905)
            rec->set(*this, fld_5905, QT_TRANSLATE_NOOP("LineRules", "%1, between 0 and %2"),
                     "min(max0(a), b)",
                     {line(fld_5905, entered5905), figure("pensionIncomeMax", kPensionIncomeMax)});
        else
            rec->kept(*this, fld_5905);
        if (fld_5907.value != entered5907)
            rec->set(*this, fld_5907, QT_TRANSLATE_NOOP("LineRules", "%1, between 0 and %2"),
                     "max0(min(a, b))",
                     {line(fld_5907, entered5907),
                      figure(isSpouse18OrOver ? "disabilityAmount" : "spouseDisabilityMaxUnder18",
                             disabilityMax)});
        else
            rec->kept(*this, fld_5907);
        rec->set(*this, fld_7, QT_TRANSLATE_NOOP("LineRules", "line 1 %1 + line 2 %2 + line 3 %3 + line 4 %4 + line 5 %5"),
                 "a + b + c + d + e",
                 {line(fld_5901), line(fld_5902), line(fld_5903), line(fld_5905), line(fld_5907)});
        if (fld_SpTaxInc.value != enteredSpTaxInc)
            rec->set(*this, fld_SpTaxInc, QT_TRANSLATE_NOOP("LineRules", "%1 (if negative, 0)"),
                     "max0(a)", {line(fld_SpTaxInc, enteredSpTaxInc)});
        else
            rec->kept(*this, fld_SpTaxInc);
        rec->kept(*this, fld_SpF58040);
        rec->kept(*this, fld_SpLine24);
        rec->kept(*this, fld_SpF58560);
        rec->set(*this, fld_b4F59120, QT_TRANSLATE_NOOP("LineRules", "line 8 %1 + line 9 %2 + line 10 %3 (if negative, 0)"),
                 "max0(a + b + c)", {line(fld_SpF58040), line(fld_SpLine24), line(fld_SpF58560)});
        rec->set(*this, fld_59120, QT_TRANSLATE_NOOP("LineRules", "line 7 %1 minus line 11 %2 (if negative, 0)"),
                 "max0(a - b)", {line(fld_SpTaxInc), line(fld_b4F59120)});
        rec->set(*this, fld_result, QT_TRANSLATE_NOOP("LineRules", "line 6 %1 minus line 12 %2 (if negative, 0)"),
                 "max0(a - b)", {line(fld_7), line(fld_59120)});
    });
    return 0;
}
