// Form T1237: Saskatchewan tax on taxable income less the tax recomputed with the eligible
// taxable capital gains at the lowest rate.

#include "CTaxData_T1237.h"

#include "FieldOps.h"
#include "Figures2020.h"

#include "Explanation.h"

using namespace sk;
using namespace sk2020;
using namespace explain;

namespace {

// The bracket of an income; an income equal to a threshold stays in the lower bracket.
const Bracket& bracketOf(double income)
{
    // Starting at the first entry covers an income above no threshold, a negative one included.
    // The last threshold exceeded wins, so the table must ascend: with thresholds 0, 100 and 200,
    // an income of 200 stays in the second bracket.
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
    // Multiplies by the constant, not by fld_5, which only shows the rate; changing fld_5 alone
    // would not change this line.
    assign(fld_6, fld_4.value * kCapitalGainsInclusionRate);            // 6
    assign(fld_13, fld_t1_127.value - fld_t1_253.value);                // 9
    store(fld_14, notAbove(fld_6.value, fld_13.value));                 // 10
    assign(fld_eligible, notBelow0(fld_14.value - fld_t1_254.value));   // 12
    assign(fld_taxinc_ex_capgain, fld_t1_260.value - fld_eligible.value); // 13, no lower bound
    store(fld_18, fld_taxinc_ex_capgain.value);                         // 14

    // Must stay a reference into kBrackets: the recording below finds the bracket's index from its
    // address, which a copy would not have.
    const Bracket& bracket = bracketOf(fld_18.value);
    store(fld_baseamt, bracket.threshold);                              // 15
    store(fld_rate, bracket.rate);                                      // 17
    store(fld_threshold, bracket.taxOnThreshold);                       // 19
    assign(fld_20, fld_18.value - fld_baseamt.value);                   // 16
    assign(fld_22, fld_20.value * fld_rate.value);                      // 18
    // Tax on the part above the threshold plus the tax already due at it. For example, with
    // threshold 100, rate 0.10 and 8 due at the threshold, an income of 150 gives 50 × 0.10 + 8 =
    // 13.
    assign(fld_tax_ex_capgain, fld_22.value + fld_threshold.value);     // 20

    store(fld_25, fld_tax_ex_capgain.value);                            // 21
    store(fld_26, fld_eligible.value);                                  // 22
    store(fld_27, kCapitalGainsCreditRate);                             // 23
    assign(fld_28, fld_26.value * kCapitalGainsCreditRate);             // 24
    assign(fld_adjustedtax, fld_25.value + fld_28.value);               // 25
    store(fld_31, fld_adjustedtax.value);                               // 27
    assign(fld_taxcredit, fld_30.value - fld_31.value);                 // 28, no lower bound
    // Explanations are recorded only when a recorder is present; the amounts are already final and
    // are not changed here. Each rule restates a calculation above, so the two must be changed
    // together.
    if (Recorder* rec = recorder()) outOfLine([&] {
        // One row per bracket, in the order of kBrackets, naming its threshold, rate and tax at
        // the threshold. A bracket added to the table needs a row here, or the index below runs
        // past the end.
        static const char* const kNames[][3] = {
            {"bracket1Threshold", "rate1", "taxOnBracket1"},
            {"bracket2Threshold", "rate2", "taxOnBracket2"},
            {"bracket3Threshold", "rate3", "taxOnBracket3"},
        };
        const size_t k = static_cast<size_t>(&bracket - &kBrackets[0]);
        // The operands are listed in order: the first is %1 in the words and a in the formula, the
        // second %2 and b.
        rec->set(*this, fld_4, QT_TRANSLATE_NOOP("LineRules", "line 2 %1 plus line 3 %2"), "a + b", {line(fld_2), line(fld_3)});
        rec->set(*this, fld_5, QT_TRANSLATE_NOOP("LineRules", "inclusion rate %1"), "a",
                 {figure("capitalGainsInclusionRate", kCapitalGainsInclusionRate, Show::Rate)});
        rec->set(*this, fld_6, QT_TRANSLATE_NOOP("LineRules", "line 4 %1 × %2"), "a * b",
                 {line(fld_4), figure("capitalGainsInclusionRate", kCapitalGainsInclusionRate, Show::Rate)});
        rec->set(*this, fld_13, QT_TRANSLATE_NOOP("LineRules", "line 7 %1 minus line 8 %2"), "a - b",
                 {line(fld_t1_127), line(fld_t1_253)});
        rec->set(*this, fld_14, QT_TRANSLATE_NOOP("LineRules", "the lesser of line 6 %1 and line 9 %2"), "min(a, b)",
                 {line(fld_6), line(fld_13)});
        rec->set(*this, fld_eligible, QT_TRANSLATE_NOOP("LineRules", "line 10 %1 minus line 11 %2 (if negative, 0)"),
                 "max0(a - b)", {line(fld_14), line(fld_t1_254)});
        rec->set(*this, fld_taxinc_ex_capgain, QT_TRANSLATE_NOOP("LineRules", "line 1 %1 minus line 12 %2"), "a - b",
                 {line(fld_t1_260), line(fld_eligible)});
        rec->set(*this, fld_18, QT_TRANSLATE_NOOP("LineRules", "amount from line 13 %1"), "a", {line(fld_taxinc_ex_capgain)});
        // Shared by the three bracket figures. The formula is just b, the figure taken from the
        // bracket; a, the income, appears in the words to show why that bracket was chosen.
        const char* rule = QT_TRANSLATE_NOOP("LineRules", "of the bracket that line 14 %1 falls in: %2");
        rec->set(*this, fld_baseamt, rule, "b", {line(fld_18), figure(kNames[k][0], bracket.threshold)});
        rec->set(*this, fld_rate, rule, "b",
                 {line(fld_18), figure(kNames[k][1], bracket.rate, Show::Rate)});
        rec->set(*this, fld_threshold, rule, "b",
                 {line(fld_18), figure(kNames[k][2], bracket.taxOnThreshold)});
        rec->set(*this, fld_20, QT_TRANSLATE_NOOP("LineRules", "line 14 %1 minus line 15 %2"), "a - b",
                 {line(fld_18), line(fld_baseamt)});
        rec->set(*this, fld_22, QT_TRANSLATE_NOOP("LineRules", "line 16 %1 × line 17 %2"), "a * b",
                 {line(fld_20), line(fld_rate, Show::Rate)});
        rec->set(*this, fld_tax_ex_capgain, QT_TRANSLATE_NOOP("LineRules", "line 18 %1 plus line 19 %2"), "a + b",
                 {line(fld_22), line(fld_threshold)});
        rec->set(*this, fld_25, QT_TRANSLATE_NOOP("LineRules", "amount from line 20 %1"), "a", {line(fld_tax_ex_capgain)});
        rec->set(*this, fld_26, QT_TRANSLATE_NOOP("LineRules", "amount from line 12 %1"), "a", {line(fld_eligible)});
        rec->set(*this, fld_27, QT_TRANSLATE_NOOP("LineRules", "lowest tax rate %1"), "a",
                 {figure("capitalGainsCreditRate", kCapitalGainsCreditRate, Show::Rate)});
        rec->set(*this, fld_28, QT_TRANSLATE_NOOP("LineRules", "line 22 %1 × line 23 %2"), "a * b",
                 {line(fld_26), line(fld_27, Show::Rate)});
        rec->set(*this, fld_adjustedtax, QT_TRANSLATE_NOOP("LineRules", "line 21 %1 plus line 24 %2"), "a + b",
                 {line(fld_25), line(fld_28)});
        rec->set(*this, fld_31, QT_TRANSLATE_NOOP("LineRules", "amount from line 25 %1"), "a", {line(fld_adjustedtax)});
        rec->set(*this, fld_taxcredit, QT_TRANSLATE_NOOP("LineRules", "line 26 %1 minus line 27 %2"), "a - b",
                 {line(fld_30), line(fld_31)});
    });
    return 0;
}
