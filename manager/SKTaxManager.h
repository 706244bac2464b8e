/*
 * Declares the one object through which the host works on a provincial return. The methods share
 * their state through the kept form pointers, which start null and are filled by createFormData
 * when its keep flag is set. A null pointer is a normal state, meaning that the return lacks that
 * form. Two managers meet in the spouse methods, where one reads the other's amounts by code
 * through getProvAmount.
 */
#pragma once
// The Saskatchewan provincial tax manager: the forms it keeps, the calculation passes, the
// exchange with the federal and the spouse's returns, the cross-form checks and the interview.

#include "ProvincialTaxManager.h"

// Forward declarations suffice for the pointers kept here; a source that reads a form's fields or
// deletes a form must include its full header.
class TaxData_SK_Tax;
class TaxData_SK_Sch2;
class TaxData_SK_Sch11;
class CTaxData_T1237;
class CTaxData_T1284;
class TaxData_SK_RC360;
class CWizData_SK;

class CSKTaxManager : public CProvincialTaxManager {
public:
    CSKTaxManager();
    // Deletes none of the kept objects: the host destroys them through destroyFormData and
    // destroyWizData.
    ~CSKTaxManager() override;

    int getProvince() override;
    // The caller gets the object whether or not keep is set. Without keep the manager does not
    // remember it, so the caller holds the only pointer.
    CTaxData_Form* createFormData(int formType, bool keep) override;
    // False means a null form or a type this manager does not create, and then nothing is deleted.
    bool destroyFormData(CTaxData_Form* form, bool forget) override;
    int constZeroA(int32_t, int32_t, int32_t) override;
    int mapFedProvForm(int formType) override;
    CTaxData_Form* createWizData() override;
    bool destroyWizData() override;
    int constZeroB(int32_t) override;
    void applyWizData() override;
    void collectWizData() override;
    void InitTaxStairs() override;
    void emptyHook(int32_t, int32_t, int32_t, int32_t) override;
    int constZeroC() override;
    bool getProvIntAmount(int code, int& value) override;
    int constTrue(int32_t, int32_t, int32_t) override;

    // Calculation and exchange.
    void setSpouseAmountClaim(int32_t, TaxData_SpouseDependant* federal) override;
    void applyDependantInfo(int formType, DependantInfoStruct* deps) override;
    void syncDisabilityClaim(bool skip, int formType, CTaxData_Form* federal) override;
    void CalcProvCredits(TaxData_T1New* t1, TaxData_Sch2* fedSch2, void*,
                         TaxData_DividendAmounts* dividends, TaxData_SpouseDependant* spouseDep,
                         TaxData_Sch9* fedSch9, void*, TaxData_TuitionAddition* s11Addition, void*,
                         void*, void*) override;
    void CalcProvTax(TaxData_T1New* t1, TaxData_T2203* t2203, void*, TaxData_Sch3* fedSch3, void*,
                     TaxData_T1206New* t1206, std::list<TaxData_T2209_2036*>* t2036List,
                     TaxData_T691* t691, void*, TaxData_T2017* t2017) override;
    void ExchangeCoupledInfoForSch2(CProvincialTaxManager* spouse) override;
    // Returns false, with value 0, when the code is unknown or its form is not kept.
    bool getProvAmount(int code, double& value) override;
    bool setProvAmount(int code, double value) override;
    void copyProvAmountsToFed(TaxData_ProvincialBlock* destination, int32_t, int32_t,
                              int32_t) override;
    bool hasProvTaxBeforeMinTax() override;

    // Cross-form checks.
    void CheckFedProvClaims(std::list<CString>& messages, TaxData_T1New* t1, TaxData_Sch2* fedSch2,
                            void*, void*, TaxData_Sch11* fedSch11, void*, void*) override;
    void CheckCoupledClaims(std::list<CString>& messages, CProvincialTaxManager* spouse) override;

    // Kept, never owned.
    TaxData_SK_Tax* m_pSK428 = nullptr;
    TaxData_SK_Sch2* m_pSch2 = nullptr;
    TaxData_SK_Sch11* m_pSch11 = nullptr;
    CTaxData_T1237* m_pT1237 = nullptr;
    CTaxData_T1284* m_pT1284 = nullptr;
    TaxData_SK_RC360* m_pRC360 = nullptr;
    // Set by every createWizData call; there is no keep flag as there is for the forms.
    CWizData_SK* m_pWizData = nullptr;
};
