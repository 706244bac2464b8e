#pragma once
// Form RC360: Saskatchewan graduate tuition tax credit (Graduate Retention Program).

#include "FormTable.h"

#include "TaxData_Form.h"

class TaxData_SK_RC360 : public CTaxData_Form {
public:
    TaxData_SK_RC360();
    ~TaxData_SK_RC360() override;
    // Appends the form's one page; defined with the page.
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    // Calculation.
    // Lines 2 to 13 from the certificates, line 1 and the line 9 the manager set; always 0.
    int CalculateLines();
    // The certificate maximum of a program type; 0 for none or an unknown type.
    static double ProgramTypeMaximum(int programType);

    // Checks and e-file.
    int Validate(unsigned char, std::list<CString>& messages) override;
    // The certificate lines, for a Saskatchewan resident only.
    void WriteNetfile(unsigned char, NetfileGenObjParamStru& param) override;

#define FORM_MEMBER FORM_DECLARE
#include "TaxData_SK_RC360.def"
#undef FORM_MEMBER
};
