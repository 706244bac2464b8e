/*
 * Answers the host's basic queries and carries four amounts between the interview object and
 * SK428. createWizData must run before applyWizData or collectWizData has any effect, and both
 * also need a kept SK428. The two are mirror images, so an amount added to one belongs in the
 * other. Several remaining overrides just return fixed answers.
 */
#include "SKTaxManager.h"

#include "Figures2020.h"
#include "WizData_SK.h"

#include "TaxData_SK_Tax.h"

CSKTaxManager::CSKTaxManager() : CProvincialTaxManager(PROVINCE_SK) {}

CSKTaxManager::~CSKTaxManager() = default;

int CSKTaxManager::getProvince()
{
    return m_province;
}

int CSKTaxManager::constZeroA(int32_t, int32_t, int32_t)
{
    return 0;
}

// Works in both directions, so mapping a paired form twice returns the original type; 0 means that
// the form has no counterpart.
int CSKTaxManager::mapFedProvForm(int formType)
{
    switch (formType) {
    case FORM_FED_SCH2:
        return FORM_SK_SCH2;
    case FORM_FED_SCH11:
        return FORM_SK_SCH11;
    case FORM_SK_SCH2:
        return FORM_FED_SCH2;
    case FORM_SK_SCH11:
        return FORM_FED_SCH11;
    default:
        return 0;
    }
}

CTaxData_Form* CSKTaxManager::createWizData()
{
    m_pWizData = new CWizData_SK();
    return m_pWizData;
}

bool CSKTaxManager::destroyWizData()
{
    delete m_pWizData;
    // Clearing the pointer makes a second call harmless and turns the two transfer methods into
    // no-ops.
    m_pWizData = nullptr;
    return true;
}

int CSKTaxManager::constZeroB(int32_t)
{
    return 0;
}

// Copies the values as they stand; negative amounts are raised to 0 only by the interview object's
// Calculate02.
void CSKTaxManager::applyWizData()
{
    if (!m_pSK428 || !m_pWizData)
        return;
    m_pSK428->fld_6368.value = m_pWizData->wizPoliticalContributions.value;
    m_pSK428->fld_vc_sk.value = m_pWizData->wizVentureCapitalSK.value;
    m_pSK428->fld_vc_fed.value = m_pWizData->wizVentureCapitalFed.value;
    m_pSK428->fld_mineralcredit.value = m_pWizData->wizMineralCredit.value;
}

void CSKTaxManager::collectWizData()
{
    if (!m_pSK428 || !m_pWizData)
        return;
    m_pWizData->wizPoliticalContributions.value = m_pSK428->fld_6368.value;
    m_pWizData->wizVentureCapitalSK.value = m_pSK428->fld_vc_sk.value;
    m_pWizData->wizVentureCapitalFed.value = m_pSK428->fld_vc_fed.value;
    m_pWizData->wizMineralCredit.value = m_pSK428->fld_mineralcredit.value;
}

void CSKTaxManager::InitTaxStairs()
{
    for (const sk2020::Bracket& bracket : sk2020::kBrackets)
        m_taxStairs.addLevel(bracket.threshold, bracket.rate, bracket.taxOnThreshold);
}

void CSKTaxManager::emptyHook(int32_t, int32_t, int32_t, int32_t) {}

int CSKTaxManager::constZeroC()
{
    return 0;
}

// Refuses every code, with the value set to 0.
bool CSKTaxManager::getProvIntAmount(int, int& value)
{
    value = 0;
    return false;
}

int CSKTaxManager::constTrue(int32_t, int32_t, int32_t)
{
    return 1;
}
