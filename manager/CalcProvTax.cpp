// Second calculation pass: Schedule SK(S2), the medical amounts, Form T1237, the Part B totals,
// Part C with the foreign tax credit and Form RC360, Form T1206, and the federal provincial tax.

#include "SKTaxManager.h"

#include "FieldOps.h"
#include "Figures2020.h"

#include "Explanation.h"

#include "CTaxData_T1237.h"
#include "TaxData_SK_RC360.h"
#include "TaxData_SK_Sch2.h"
#include "TaxData_SK_Tax.h"

using namespace sk;
using namespace sk2020;
using namespace explain;

void CSKTaxManager::CalcProvTax(TaxData_T1New* t1, TaxData_T2203* t2203, void*,
                                TaxData_Sch3* fedSch3, void*, TaxData_T1206New* t1206,
                                std::list<TaxData_T2209_2036*>* t2036List, TaxData_T691* t691,
                                void*, TaxData_T2017* t2017)
{
    TaxData_SK_Tax& sk = *m_pSK428;
    Recorder* const rec = recorder();

    // Schedule SK(S2) and line 40.
    if (!m_pSch2) {
        store(sk.fld_spouse_transfer, 0.0);
    } else {
        TaxData_SK_Sch2& s2 = *m_pSch2;
        const int days = static_cast<int>(t1->prorateDenom);
        s2.spouseAgeAmount =
            TaxData_T1New::CalculateAgeAmount(s2.isSpouse65OrOver, s2.spouseNetIncome, days, days,
                                              kAgeAmountMax, kAgeAmountThreshold, kAgeAmountRate);
        // The overwrite boxes survive only for an immigrant spouse outside a coupled return,
        // and in a return with several jurisdictions.
        const bool keepOverwrites =
            (t1->IsSpouseImmigrant() && !t1->isCoupledReturn()) || t1->isMJ();
        // Cleared before CalculateLines(), so that boxes left from an earlier state cannot affect
        // the schedule. An immigrant spouse in a coupled return loses them too, unless several
        // jurisdictions are involved.
        if (!keepOverwrites) {
            store(s2.fld_overwrite_5902, 0);
            store(s2.fld_overwrite_5903, 0);
        }
        s2.CalculateLines();
        store(sk.fld_spouse_transfer, sk.prorateNumCredit / sk.prorateDenom * s2.fld_result.value);
    }

    // The two medical amounts have to be in place before CalcCreditTotals() runs further down.
    store(sk.fld_medexpense, t1->medicalExpenses);       // 42
    assign(sk.fld_5872, t1->medicalOtherDependants);     // 45

    // Form T1237 and line 55.
    if (!m_pT1237) {
        store(sk.fld_6355, 0.0);
    } else {
        CTaxData_T1237& t1237 = *m_pT1237;
        store(t1237.fld_t1_260, t1->taxableIncome);
        // Form T2017 counts only together with federal Schedule 3: without the schedule both lines
        // are 0, even if a T2017 exists.
        if (fedSch3) {
            assign(t1237.fld_2, fedSch3->line10700 + fedSch3->line11000 + fedSch3->line12400);
            if (t2017)
                assign(t1237.fld_3, t2017->lineC + t2017->lineD);
            else
                store(t1237.fld_3, 0.0);
        } else {
            store(t1237.fld_2, 0.0);
            store(t1237.fld_3, 0.0);
        }
        store(t1237.fld_t1_127, t1->taxableCapitalGains);
        store(t1237.fld_t1_253, t1->netCapitalLosses);
        store(t1237.fld_t1_254, t1->capitalGainsDeduction);
        store(t1237.fld_30, sk.fld_tax_inc_tax.value);
        t1237.Calculate();
        store(sk.fld_6355, t1237.fld_taxcredit.value);
    }

    store(sk.fld_6151, t1206 ? t1206->skTaxOnSplitIncome : 0.0); // 57

    if (t691)
        assign(sk.fld_fromT691, notBelow0(t691->line111 - t691->line114));
    else
        store(sk.fld_fromT691, 0.0);

    if (rec) outOfLine([&] {
        if (!m_pSch2) {
            rec->set(sk, sk.fld_spouse_transfer, QT_TRANSLATE_NOOP("LineRules", "no Schedule SK(S2)"), "0", {});
        } else {
            const TaxData_SK_Sch2& s2 = *m_pSch2;
            rec->set(sk, sk.fld_spouse_transfer,
                     QT_TRANSLATE_NOOP("LineRules", "%1 / %2 days × Schedule SK(S2) line 13 %3"), "a / b * c",
                     {federal("residenceDays", sk.prorateNumCredit, Show::Days),
                      federal("daysInYear", sk.prorateDenom, Show::Days), line(s2.fld_result)});
        }
        const char* copy = QT_TRANSLATE_NOOP("LineRules", "amount from the return %1");
        rec->set(sk, sk.fld_medexpense, copy, "a", {federal("medicalExpenses", t1->medicalExpenses)});
        rec->set(sk, sk.fld_5872, copy, "a",
                 {federal("medicalOtherDependants", t1->medicalOtherDependants)});
        if (!m_pT1237) {
            rec->set(sk, sk.fld_6355, QT_TRANSLATE_NOOP("LineRules", "no Form T1237"), "0", {});
        } else {
            const CTaxData_T1237& t1237 = *m_pT1237;
            rec->set(t1237, t1237.fld_t1_260, copy, "a", {federal("taxableIncome", t1->taxableIncome)});
            if (fedSch3)
                rec->set(t1237, t1237.fld_2, QT_TRANSLATE_NOOP("LineRules", "federal Schedule 3 lines 10700 %1 + 11000 %2 + 12400 %3"),
                         "a + b + c",
                         {federal("schedule3.line10700", fedSch3->line10700),
                          federal("schedule3.line11000", fedSch3->line11000),
                          federal("schedule3.line12400", fedSch3->line12400)});
            else
                rec->set(t1237, t1237.fld_2, QT_TRANSLATE_NOOP("LineRules", "no federal Schedule 3"), "0", {});
            // The same pair of conditions as in the calculation; the one text in the other branch
            // covers either form being missing.
            if (fedSch3 && t2017)
                rec->set(t1237, t1237.fld_3, QT_TRANSLATE_NOOP("LineRules", "Form T2017 lines C %1 + D %2"), "a + b",
                         {federal("t2017.lineC", t2017->lineC), federal("t2017.lineD", t2017->lineD)});
            else
                rec->set(t1237, t1237.fld_3, QT_TRANSLATE_NOOP("LineRules", "no Form T2017 with federal Schedule 3"), "0", {});
            rec->set(t1237, t1237.fld_t1_127, copy, "a",
                     {federal("taxableCapitalGains", t1->taxableCapitalGains)});
            rec->set(t1237, t1237.fld_t1_253, copy, "a",
                     {federal("netCapitalLosses", t1->netCapitalLosses)});
            rec->set(t1237, t1237.fld_t1_254, copy, "a",
                     {federal("capitalGainsDeduction", t1->capitalGainsDeduction)});
            rec->set(t1237, t1237.fld_30, QT_TRANSLATE_NOOP("LineRules", "SK428 line 8 %1"), "a", {line(sk.fld_tax_inc_tax)});
            rec->set(sk, sk.fld_6355, QT_TRANSLATE_NOOP("LineRules", "credit from line 28 of Form T1237 %1"), "a",
                     {line(t1237.fld_taxcredit)});
        }
        if (t1206)
            rec->set(sk, sk.fld_6151, QT_TRANSLATE_NOOP("LineRules", "Saskatchewan tax on split income from Form T1206 %1"),
                     "a", {federal("t1206.skTaxOnSplitIncome", t1206->skTaxOnSplitIncome)});
        else
            rec->set(sk, sk.fld_6151, QT_TRANSLATE_NOOP("LineRules", "no Form T1206"), "0", {});
        if (t691)
            rec->set(sk, sk.fld_fromT691,
                     QT_TRANSLATE_NOOP("LineRules", "Form T691 line 111 %1 minus line 114 %2 (if negative, 0)"), "max0(a - b)",
                     {federal("t691.line111", t691->line111), federal("t691.line114", t691->line114)});
        else
            rec->set(sk, sk.fld_fromT691, QT_TRANSLATE_NOOP("LineRules", "no Form T691"), "0", {});
    });

    sk.CalcCreditTotals();

    // Without Form T2203 there is no split between jurisdictions, and a fixed percentage stands in
    // for the form's.
    store(sk.fld_t2203_sk_percent, t2203 ? t2203->skPercent : kNoMultipleJurisdictionPercent);
    if (rec) outOfLine([&] {
        if (t2203)
            rec->set(sk, sk.fld_t2203_sk_percent, QT_TRANSLATE_NOOP("LineRules", "Saskatchewan's part from Form T2203: %1 %"),
                     "a", {federal("t2203.skPercent", t2203->skPercent, Show::Count)});
        else
            rec->set(sk, sk.fld_t2203_sk_percent, QT_TRANSLATE_NOOP("LineRules", "no Form T2203: %1 %"), "a",
                     {figure("noMultipleJurisdictionPercent", kNoMultipleJurisdictionPercent,
                             Show::Count)});
        // The reason that remains if the loop below does not run. For each Form T2036 the loop
        // records a new one for the same line.
        rec->set(sk, sk.fld_foreign_tax_credit,
                 QT_TRANSLATE_NOOP("LineRules", "no foreign tax credit claimed in Saskatchewan"), "0", {});
    });

    // Foreign tax credit, line 66: only the main tax province claims it. A missing list
    // counts as empty.
    store(sk.fld_foreign_tax_credit, 0.0);
    if (t1->getMainTaxProvince() == PROVINCE_SK && t2036List) {
        for (TaxData_T2209_2036* form : *t2036List) {
            // The form takes this tax as its input, so it must be set before CalculateT2036Part();
            // the credit is read only after that call.
            form->provincialTax = sk.getTaxBeforeForeignCredit();
            form->CalculateT2036Part();
            // Kept because the field is overwritten next, and the explanation needs the sum as it
            // was. With credits of 100 and 50, the second round records 100 + 50 = 150; the
            // updated field would show 150 as the first term.
            const double before = sk.fld_foreign_tax_credit.value;
            store(sk.fld_foreign_tax_credit,
                  sk.fld_foreign_tax_credit.value + form->provincialCredit);
            if (rec) outOfLine([&] {
                rec->set(sk, sk.fld_foreign_tax_credit,
                         QT_TRANSLATE_NOOP("LineRules", "%1 plus the provincial foreign tax credit of Form T2036 %2"), "a + b",
                         {line(sk.fld_foreign_tax_credit, before),
                          federal("t2036.provincialCredit", form->provincialCredit)});
            });
        }
    }

    sk.CalcPoliticalAndVentureCredits();
    sk.CalcMineralExplorationCredit();

    // Form RC360 and line 79.
    if (!m_pRC360) {
        store(sk.fld_gradtuition_credit, 0.0);
    } else {
        store(m_pRC360->fld_AmtFromSKTax, sk.fld_after_mineralcredit.value);
        m_pRC360->CalculateLines();
        store(sk.fld_gradtuition_credit, m_pRC360->fld_GradTaxCredit.value);
    }

    if (rec) outOfLine([&] {
        if (!m_pRC360) {
            rec->set(sk, sk.fld_gradtuition_credit, QT_TRANSLATE_NOOP("LineRules", "no Form RC360"), "0", {});
        } else {
            rec->set(*m_pRC360, m_pRC360->fld_AmtFromSKTax, QT_TRANSLATE_NOOP("LineRules", "SK428 line 78 %1"), "a",
                     {line(sk.fld_after_mineralcredit)});
            rec->set(sk, sk.fld_gradtuition_credit, QT_TRANSLATE_NOOP("LineRules", "credit from line 10 of Form RC360 %1"),
                     "a", {line(m_pRC360->fld_GradTaxCredit)});
        }
    });

    sk.CalcSaskatchewanTax();

    // Form T1206 may raise line 80 for split income.
    if (t1206) {
        t1206->provDisabilityAmount = sk.fld_disability.value;
        t1206->provDisabilityTransferred = sk.fld_disability_transfer.value;
        t1206->provForeignTaxCredit = sk.fld_foreign_tax_credit.value;
        t1206->provTax = sk.fld_SK_tax.value;
        store(sk.fld_SK_tax, t1206->CalculateProvincial());
        if (rec) outOfLine([&] {
            // Quotes the field just stored, which holds the form's result, so the form need not be
            // calculated a second time for the explanation.
            rec->set(sk, sk.fld_SK_tax,
                     QT_TRANSLATE_NOOP("LineRules", "Saskatchewan tax after the tax on split income, from Form T1206 %1"), "a",
                     {federal("t1206.provincialTax", sk.fld_SK_tax.value)});
        });
    }

    // The host prepares this amount; each pass adds its line 80 to it.
    t1->provincialTax += sk.fld_SK_tax.value;
}
