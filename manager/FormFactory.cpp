// Creating, keeping and destroying the data objects of the Saskatchewan forms.

#include "SKTaxManager.h"

#include "CTaxData_T1237.h"
#include "CTaxData_T1284.h"
#include "TaxData_SK_RC360.h"
#include "TaxData_SK_Sch11.h"
#include "TaxData_SK_Sch2.h"
#include "TaxData_SK_Tax.h"

namespace {

// Builds the object of a form type and keeps it in its member when asked. The object is
// created before the member changes, so a failing constructor leaves the member as it was.
template <class Form>
CTaxData_Form* create(Form*& kept, bool keep)
{
    Form* form = new Form();
    if (keep)
        kept = form;
    return form;
}

// Forgets the kept object of the type when asked, then deletes `form` if it is of that class.
// Deleting the kept object itself always forgets it: a kept pointer must not outlive its object.
template <class Form>
void destroy(Form*& kept, CTaxData_Form* form, bool forget)
{
    Form* doomed = dynamic_cast<Form*>(form);
    if (forget || (doomed && doomed == kept))
        kept = nullptr;
    delete doomed;
}

} // namespace

CTaxData_Form* CSKTaxManager::createFormData(int formType, bool keep)
{
    switch (formType) {
    case FORM_SK_TAX:
        return create(m_pSK428, keep);
    case FORM_SK_SCH2:
        return create(m_pSch2, keep);
    case FORM_SK_SCH11:
        return create(m_pSch11, keep);
    case FORM_T1237:
        return create(m_pT1237, keep);
    case FORM_T1284:
        return create(m_pT1284, keep);
    case FORM_SK_RC360:
        return create(m_pRC360, keep);
    default:
        return nullptr;
    }
}

bool CSKTaxManager::destroyFormData(CTaxData_Form* form, bool forget)
{
    if (!form)
        return false;
    switch (form->formType()) {
    case FORM_SK_TAX:
        destroy(m_pSK428, form, forget);
        return true;
    case FORM_SK_SCH2:
        destroy(m_pSch2, form, forget);
        return true;
    case FORM_SK_SCH11:
        destroy(m_pSch11, form, forget);
        return true;
    case FORM_T1237:
        destroy(m_pT1237, form, forget);
        return true;
    case FORM_T1284:
        destroy(m_pT1284, form, forget);
        return true;
    case FORM_SK_RC360:
        destroy(m_pRC360, form, forget);
        return true;
    default:
        return false;
    }
}
