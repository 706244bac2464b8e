#pragma once
// A return for the calculation tests: a manager with its tax brackets, the provincial forms it
// keeps, a federal return and the optional federal objects the passes take. Every form is
// created and destroyed through the manager, as the host does.

#include "forms/schedules/CTaxData_T1237.h"
#include "forms/schedules/TaxData_SK_RC360.h"
#include "forms/schedules/TaxData_SK_Sch11.h"
#include "forms/schedules/TaxData_SK_Sch2.h"
#include "forms/sk428/TaxData_SK_Tax.h"
#include "manager/SKTaxManager.h"
#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

class SkReturn {
public:
    static std::vector<int> allForms()
    {
        return {FORM_SK_TAX, FORM_SK_SCH2, FORM_SK_SCH11, FORM_T1237, FORM_SK_RC360};
    }

    explicit SkReturn(const std::vector<int>& formTypes = allForms())
        : manager(new CSKTaxManager())
    {
        manager->InitTaxStairs();
        manager->m_pT1 = &t1;
        for (int type : formTypes)
            m_forms.push_back(manager->createFormData(type, true));
    }

    ~SkReturn()
    {
        for (auto it = m_forms.rbegin(); it != m_forms.rend(); ++it)
            manager->destroyFormData(*it, true);
        delete manager;
    }

    SkReturn(const SkReturn&) = delete;
    SkReturn& operator=(const SkReturn&) = delete;

    TaxData_SK_Tax& sk() { return *manager->m_pSK428; }
    TaxData_SK_Sch2& s2() { return *manager->m_pSch2; }
    TaxData_SK_Sch11& s11() { return *manager->m_pSch11; }
    TaxData_SK_RC360& rc360() { return *manager->m_pRC360; }
    CTaxData_T1237& t1237() { return *manager->m_pT1237; }
    const std::vector<CTaxData_Form*>& forms() const { return m_forms; }

    // Sets the residence province of every provincial form.
    void setResidence(int province)
    {
        for (CTaxData_Form* form : m_forms)
            form->residenceProvince = province;
    }

    // The same days of residence for B, C and L; D stays 366.
    void setResidenceDays(double days)
    {
        t1.prorateNumBasic = t1.prorateNumCredit = t1.prorateNumLimit = days;
    }

    void firstPass()
    {
        manager->CalcProvCredits(&t1, fedSch2, nullptr, dividends, spouseDep, fedSch9, nullptr,
                                 tuitionAddition, nullptr, nullptr, nullptr);
    }

    void secondPass()
    {
        manager->CalcProvTax(&t1, t2203, nullptr, fedSch3, nullptr, t1206, t2036List, t691,
                             nullptr, t2017);
    }

    // One calculation of the return, in the host's order (no spouse exchange).
    void calculate()
    {
        firstPass();
        secondPass();
    }

    CSKTaxManager* manager;
    TaxData_T1New t1;

    // Optional federal objects: null unless a test points them somewhere.
    TaxData_Sch2* fedSch2 = nullptr;
    TaxData_DividendAmounts* dividends = nullptr;
    TaxData_SpouseDependant* spouseDep = nullptr;
    TaxData_Sch9* fedSch9 = nullptr;
    TaxData_TuitionAddition* tuitionAddition = nullptr;
    TaxData_T2203* t2203 = nullptr;
    TaxData_Sch3* fedSch3 = nullptr;
    TaxData_T1206New* t1206 = nullptr;
    std::list<TaxData_T2209_2036*>* t2036List = nullptr;
    TaxData_T691* t691 = nullptr;
    TaxData_T2017* t2017 = nullptr;

private:
    std::vector<CTaxData_Form*> m_forms;
};

// A dependant born on 1 July of `birthYear`.
inline _OneDependantInfoStru dependant(const char* first, int birthYear, int relationship)
{
    _OneDependantInfoStru d;
    d.firstName = first;
    d.lastName = "Test";
    d.birthDate = QDate(birthYear, 7, 1);
    d.relationship = relationship;
    return d;
}

