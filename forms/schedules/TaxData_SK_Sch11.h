#pragma once
// Schedule SK(S11): unused Saskatchewan tuition and education amounts claimed by the student.

#include "FormTable.h"

#include "TaxData_Form.h"

class TaxData_SK_Sch11 : public CTaxData_Form {
public:
    TaxData_SK_Sch11();
    ~TaxData_SK_Sch11() override;
    // Appends the schedule's one page; defined with the page.
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    // Carried into next year's return exactly when an unused amount remains (line 8).
    bool ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE) override;
    // The base conversion, then (argument false) line 8 becomes next year's line 1.
    void ChangeToNewYearData(bool keepAll) override;
    int Validate(unsigned char, std::list<CString>& messages) override;
    // The schedule has no e-file return lines.
    void WriteNetfile(unsigned char, NetfileGenObjParamStru& param) override;

    // Calculation.
    // Lines 4 to 8 from line 1 and the lines 2 and 3 the manager set; always 0.
    int CalculateLines();

#define FORM_MEMBER FORM_DECLARE
#include "TaxData_SK_Sch11.def"
#undef FORM_MEMBER
};
