// Second calculation pass: Schedule SK(S2), the medical amounts, Form T1237, the Part B totals,
// Part C with the foreign tax credit and Form RC360, Form T1206, and the federal provincial tax.

#include "SKTaxManager.h"

#include "FieldOps.h"
#include "Figures2020.h"

#include "CTaxData_T1237.h"
#include "TaxData_SK_RC360.h"
#include "TaxData_SK_Sch2.h"
#include "TaxData_SK_Tax.h"

using namespace sk;
using namespace sk2020;

void CSKTaxManager::CalcProvTax(TaxData_T1New* t1, TaxData_T2203* t2203, void*,
                                TaxData_Sch3* fedSch3, void*, TaxData_T1206New* t1206,
                                std::list<TaxData_T2209_2036*>* t2036List, TaxData_T691* t691,
                                void*, TaxData_T2017* t2017)
{
    TaxData_SK_Tax& sk = *m_pSK428;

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
        if (!keepOverwrites) {
            store(s2.fld_overwrite_5902, 0);
            store(s2.fld_overwrite_5903, 0);
        }
        s2.CalculateLines();
        store(sk.fld_spouse_transfer, sk.prorateNumCredit / sk.prorateDenom * s2.fld_result.value);
    }

    store(sk.fld_medexpense, t1->medicalExpenses);       // 42
    assign(sk.fld_5872, t1->medicalOtherDependants);     // 45

    // Form T1237 and line 55.
    if (!m_pT1237) {
        store(sk.fld_6355, 0.0);
    } else {
        CTaxData_T1237& t1237 = *m_pT1237;
        store(t1237.fld_t1_260, t1->taxableIncome);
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

    sk.CalcCreditTotals();

    store(sk.fld_t2203_sk_percent, t2203 ? t2203->skPercent : kNoMultipleJurisdictionPercent);

    // Foreign tax credit, line 66: only the main tax province claims it. A missing list
    // counts as empty.
    store(sk.fld_foreign_tax_credit, 0.0);
    if (t1->getMainTaxProvince() == PROVINCE_SK && t2036List) {
        for (TaxData_T2209_2036* form : *t2036List) {
            form->provincialTax = sk.getTaxBeforeForeignCredit();
            form->CalculateT2036Part();
            store(sk.fld_foreign_tax_credit,
                  sk.fld_foreign_tax_credit.value + form->provincialCredit);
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

    sk.CalcSaskatchewanTax();

    // Form T1206 may raise line 80 for split income.
    if (t1206) {
        t1206->provDisabilityAmount = sk.fld_disability.value;
        t1206->provDisabilityTransferred = sk.fld_disability_transfer.value;
        t1206->provForeignTaxCredit = sk.fld_foreign_tax_credit.value;
        t1206->provTax = sk.fld_SK_tax.value;
        store(sk.fld_SK_tax, t1206->CalculateProvincial());
    }

    // The host prepares this amount; each pass adds its line 80 to it.
    t1->provincialTax += sk.fld_SK_tax.value;
}
