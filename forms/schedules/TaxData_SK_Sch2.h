#pragma once
// Schedule SK(S2): provincial amounts transferred from the spouse or common-law partner.

#include "FormTable.h"

#include "TaxData_Form.h"

class TaxData_SK_Sch2 : public CTaxData_Form {
public:
    TaxData_SK_Sch2();
    ~TaxData_SK_Sch2() override;
    // Appends the schedule's one page; defined with the page.
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    // Calculation.
    // Lines 1 to 13 from the inputs the manager set; always 0.
    int CalculateLines();

    // Checks and e-file.
    // Asks to confirm a zero line 12; returns the number of messages appended (0 or 1).
    int Warning(std::list<CString>& messages) override;
    // Lines 1 to 5 when claimed, and line 12 always.
    void WriteNetfile(unsigned char, NetfileGenObjParamStru& param) override;

#define FORM_MEMBER FORM_DECLARE
#include "TaxData_SK_Sch2.def"
#undef FORM_MEMBER

    // Set by the manager before each calculation; not fields, not stored.
    bool canClaimSch2 = false;
    double spouseNetIncome = 0.0;
    bool isSpouse65OrOver = false;
    bool isSpouse18OrOver = false;
    double spouseAgeAmount = 0.0;
};
