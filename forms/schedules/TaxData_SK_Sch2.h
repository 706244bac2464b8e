#pragma once
// Schedule SK(S2): provincial amounts transferred from the spouse or common-law partner.

#include "forms/FormTable.h"

#include "TaxData_Form.h"

class TaxData_SK_Sch2 : public CTaxData_Form {
public:
    TaxData_SK_Sch2();
    ~TaxData_SK_Sch2() override;

    // Calculation.

    // Checks and e-file.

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
