#pragma once
// Form T1237: Saskatchewan farm and small business capital gains tax credit.

#include "FormTable.h"

#include "TaxData_Form.h"

class CTaxData_T1237 : public CTaxData_Form {
public:
    CTaxData_T1237();
    ~CTaxData_T1237() override;
    // Appends the form's one page; defined with the page.
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    // Calculation.
    // Lines 4 to 28 from the inputs the manager set; returns 0.
    int Calculate() override;

#define FORM_MEMBER FORM_DECLARE
#include "CTaxData_T1237.def"
#undef FORM_MEMBER
};
