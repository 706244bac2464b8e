/*
 * Gives a provincial tax manager neutral behaviour: most methods ignore their arguments and do
 * nothing, or return zero, false or null. The real work is in CalcSpouseTaxIncForS2, which depends
 * on the tax levels held in m_taxStairs. InitTaxStairs adds no levels here, and with fewer than
 * two of them that method returns the income it was given.
 */
#include "ProvincialTaxManager.h"

CProvincialTaxManager::CProvincialTaxManager(ENUMTYPE_PROVINCE province) : m_province(province) {}

CProvincialTaxManager::~CProvincialTaxManager() = default;

int CProvincialTaxManager::getProvince()
{
    return m_province;
}

void CProvincialTaxManager::setSpouseAmountClaim(int32_t, TaxData_SpouseDependant*) {}

void CProvincialTaxManager::applyDependantInfo(int, DependantInfoStruct*) {}

CTaxData_Form* CProvincialTaxManager::createFormData(int, bool)
{
    return nullptr;
}

// Does not free the form it is given; false tells the caller that nothing was destroyed.
bool CProvincialTaxManager::destroyFormData(CTaxData_Form*, bool)
{
    return false;
}

int CProvincialTaxManager::constZeroA(int32_t, int32_t, int32_t)
{
    return 0;
}

int CProvincialTaxManager::mapFedProvForm(int)
{
    return 0;
}

CTaxData_Form* CProvincialTaxManager::createWizData()
{
    return nullptr;
}

bool CProvincialTaxManager::destroyWizData()
{
    return false;
}

int CProvincialTaxManager::constZeroB(int32_t)
{
    return 0;
}

void CProvincialTaxManager::applyWizData() {}

void CProvincialTaxManager::collectWizData() {}

void CProvincialTaxManager::InitTaxStairs() {}

// Converts an income taxed over several levels into the income that would bear the same tax at the
// lowest rate alone. With 10% from 0 and 12% from 40000, an income of 50000 bears 4000 + 1200 =
// 5200, and 5200 / 0.10 gives 52000.
double CProvincialTaxManager::CalcSpouseTaxIncForS2(double spouseTaxableIncome)
{
    const auto& levels = m_taxStairs.levels();
    // Up to the second level only the first rate applies, so converting would give back the same
    // income.
    if (levels.size() < 2 || spouseTaxableIncome <= levels[1].threshold)
        return spouseTaxableIncome;
    double threshold = 0, rate = 0, taxOnThreshold = 0;
    m_taxStairs.CalcAlgoForSetFieldsToCalcTax(spouseTaxableIncome, threshold, rate, taxOnThreshold);
    const double tax = (spouseTaxableIncome - threshold) * rate + taxOnThreshold;
    return div(tax, levels[0].rate, 0.0);
}

bool CProvincialTaxManager::existsOneDepNetIncLessThanAnAmountAndNotClaimedForF305(TaxData_Sch5*,
                                                                                   double)
{
    return false;
}

double CProvincialTaxManager::CalcLoggingCredit(TaxData_T1New*)
{
    return 0.0;
}

void CProvincialTaxManager::emptyHook(int32_t, int32_t, int32_t, int32_t) {}

void CProvincialTaxManager::syncDisabilityClaim(bool, int, CTaxData_Form*) {}

void CProvincialTaxManager::CalcProvCredits(TaxData_T1New*, TaxData_Sch2*, void*,
                                            TaxData_DividendAmounts*, TaxData_SpouseDependant*,
                                            TaxData_Sch9*, void*, TaxData_TuitionAddition*, void*,
                                            void*, void*)
{
}

// Touches none of its arguments, so results stored in the T1206 and T2209/T2036 objects stay as
// they were.
void CProvincialTaxManager::CalcProvTax(TaxData_T1New*, TaxData_T2203*, void*, TaxData_Sch3*, void*,
                                        TaxData_T1206New*, std::list<TaxData_T2209_2036*>*,
                                        TaxData_T691*, void*, TaxData_T2017*)
{
}

void CProvincialTaxManager::beforeCalcFormData(int, CTaxData_Form*) {}

void CProvincialTaxManager::afterCalcFormData(int, CTaxData_Form*) {}

double CProvincialTaxManager::CalcBenefit(bool, TaxData_T1New*, TaxData_T1KSNew*)
{
    return 0.0;
}

void CProvincialTaxManager::ExchangeCoupledInfoAfterCalcTaxableIncome(CProvincialTaxManager*) {}

void CProvincialTaxManager::ExchangeCoupledInfoForSch2(CProvincialTaxManager*) {}

void CProvincialTaxManager::ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(
    CProvincialTaxManager*)
{
}

int CProvincialTaxManager::constZeroC()
{
    return 0;
}

// The value is set to 0 even though the result is false, so a caller that ignores the result does
// not read an unset number.
bool CProvincialTaxManager::getProvAmount(int, double& value)
{
    value = 0.0;
    return false;
}

bool CProvincialTaxManager::getProvIntAmount(int, int& value)
{
    value = 0;
    return false;
}

// Unlike the two getters above, this leaves the output argument unchanged.
bool CProvincialTaxManager::getProvAmountClaimed(int, CString&)
{
    return false;
}

bool CProvincialTaxManager::setProvAmount(int, double)
{
    return false;
}

void CProvincialTaxManager::CheckFedProvClaims(std::list<CString>&, TaxData_T1New*, TaxData_Sch2*,
                                               void*, void*, TaxData_Sch11*, void*, void*)
{
}

void CProvincialTaxManager::CheckCoupledClaims(std::list<CString>&, CProvincialTaxManager*) {}

// The result is 0, so a caller that tests it as a condition gets false.
int CProvincialTaxManager::constTrue(int32_t, int32_t, int32_t)
{
    return 0;
}

void CProvincialTaxManager::copyProvAmountsToFed(TaxData_ProvincialBlock*, int32_t, int32_t, int32_t)
{
}

// Adds nothing and does not clear the list, so entries already in it remain.
void CProvincialTaxManager::GetIncomeThresholds(std::list<double>&) {}

bool CProvincialTaxManager::hasProvTaxBeforeMinTax()
{
    return false;
}
