/*
 * Gives the host one polymorphic object through which it runs a province's part of a return,
 * whatever module the object came from. A module hands the object out through its exported
 * GetTaxManagerFn entry, and the host then works through the base pointer alone. The operations
 * share the province, the T1 pointer and the tax stairs held as members, and pass the rest as
 * arguments, with results coming back as return values or through reference parameters. Several
 * operations take a second manager so that the returns of a couple can be worked out against each
 * other.
 */
#pragma once
// Base of every provincial tax manager. The host knows a province only through this table of
// virtual operations; the order of the table is part of the contract with the modules.

#include "FederalForms.h"

#include <cstdint>
#include <list>

class CProvincialTaxManager {
public:
    explicit CProvincialTaxManager(ENUMTYPE_PROVINCE province);
    // Virtual so that deleting through a base pointer runs the module's own destructor. It also
    // has its place in the table, so moving it would shift the operations declared after it.
    virtual ~CProvincialTaxManager();

    virtual int getProvince();
    virtual void setSpouseAmountClaim(int32_t, TaxData_SpouseDependant* federal);
    virtual void applyDependantInfo(int formType, DependantInfoStruct* deps);
    virtual CTaxData_Form* createFormData(int formType, bool keep);
    virtual bool destroyFormData(CTaxData_Form* form, bool forget);
    virtual int constZeroA(int32_t, int32_t, int32_t);
    virtual int mapFedProvForm(int formType);
    virtual CTaxData_Form* createWizData();
    virtual bool destroyWizData();
    virtual int constZeroB(int32_t);
    virtual void applyWizData();
    virtual void collectWizData();
    virtual void InitTaxStairs();
    // The spouse's taxable income as SK(S2) line 7 takes it: the income itself up to the
    // second level's threshold, above it the tax on it divided by the first level's rate.
    virtual double CalcSpouseTaxIncForS2(double spouseTaxableIncome);
    virtual bool existsOneDepNetIncLessThanAnAmountAndNotClaimedForF305(TaxData_Sch5*, double);
    virtual double CalcLoggingCredit(TaxData_T1New*);
    virtual void emptyHook(int32_t, int32_t, int32_t, int32_t);
    virtual void syncDisabilityClaim(bool skip, int formType, CTaxData_Form* federal);
    // An override must repeat this parameter list exactly, void pointers included. A different
    // list declares a new function beside this one, and calls through the base would not reach it.
    virtual void CalcProvCredits(TaxData_T1New* t1, TaxData_Sch2* fedSch2, void*,
                                 TaxData_DividendAmounts* dividends,
                                 TaxData_SpouseDependant* spouseDep, TaxData_Sch9* fedSch9, void*,
                                 TaxData_TuitionAddition* s11Addition, void*, void*, void*);
    virtual void CalcProvTax(TaxData_T1New* t1, TaxData_T2203* t2203, void*, TaxData_Sch3* fedSch3,
                             void*, TaxData_T1206New* t1206,
                             std::list<TaxData_T2209_2036*>* t2036List, TaxData_T691* t691, void*,
                             TaxData_T2017* t2017);
    virtual void beforeCalcFormData(int, CTaxData_Form*);
    virtual void afterCalcFormData(int, CTaxData_Form*);
    virtual double CalcBenefit(bool, TaxData_T1New*, TaxData_T1KSNew*);
    virtual void ExchangeCoupledInfoAfterCalcTaxableIncome(CProvincialTaxManager*);
    virtual void ExchangeCoupledInfoForSch2(CProvincialTaxManager* spouse);
    virtual void ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(
        CProvincialTaxManager*);
    virtual int constZeroC();
    // The amount comes back through the reference and the answer as the bool, so an amount of 0
    // stays distinct from a false result.
    virtual bool getProvAmount(int code, double& value);
    virtual bool getProvIntAmount(int code, int& value);
    virtual bool getProvAmountClaimed(int code, CString& text);
    virtual bool setProvAmount(int code, double value);
    virtual void CheckFedProvClaims(std::list<CString>& messages, TaxData_T1New* t1,
                                    TaxData_Sch2* fedSch2, void*, void*, TaxData_Sch11* fedSch11,
                                    void*, void*);
    virtual void CheckCoupledClaims(std::list<CString>& messages, CProvincialTaxManager* spouse);
    virtual int constTrue(int32_t, int32_t, int32_t);
    virtual void copyProvAmountsToFed(TaxData_ProvincialBlock* destination, int32_t, int32_t,
                                      int32_t);
    virtual void GetIncomeThresholds(std::list<double>& thresholds);
    virtual bool hasProvTaxBeforeMinTax();

    // The data members are part of the object layout that host and modules are both compiled
    // against, so their order and types must agree on the two sides.
    ENUMTYPE_PROVINCE m_province;
    TaxData_T1New* m_pT1 = nullptr;
    STRUCT_TAX_STAIRS_JURISDICTION m_taxStairs;
};

// The entry every provincial module exports.
using GetTaxManagerFn = CProvincialTaxManager* (*)();
