#pragma once
// Shared by the SK428 page tests: the four pages of one SK428 data object, built as the host
// builds them (getUIPages, then InitFieldMap on each).

#include "BaseTaxPage.h"
#include "TaxDocument.h"
#include "forms/sk428/TaxData_SK_Tax.h"

#include <list>
#include <memory>
#include <vector>

struct Sk428Pages {
    Sk428Pages()
    {
        std::list<BaseTaxPage*> list;
        form.getUIPages(list, nullptr);
        for (BaseTaxPage* p : list) {
            p->InitFieldMap();
            pages.emplace_back(p);
        }
    }
    // The page numbered n, 1 to 4.
    BaseTaxPage* page(int n) const { return pages.at(static_cast<size_t>(n - 1)).get(); }

    TaxData_SK_Tax form;
    std::vector<std::unique_ptr<BaseTaxPage>> pages;
};

// A document that counts what the pages ask of it. Its "calculation" copies line 28 into line 31
// so that a test can see a value computed on one page reach another.
class CountingDocument : public CTaxDocumentBase {
public:
    explicit CountingDocument(TaxData_SK_Tax* form) : m_form(form) {}

    void recalculate() override
    {
        ++recalculations;
        m_form->fld_b4_58360_1.value = m_form->fld_58357.value;
        refreshPages();
    }
    void refillChildrenChart(CTaxData_Form* form) override
    {
        ++refills;
        refilledForm = form;
        m_form->fld_childname_1.value = CString("Ada Lovelace");
    }

    int recalculations = 0;
    int refills = 0;
    CTaxData_Form* refilledForm = nullptr;

private:
    TaxData_SK_Tax* m_form;
};
