#pragma once
// Form RC360: Saskatchewan graduate tuition tax credit (Graduate Retention Program).

#include "forms/FormTable.h"

#include "TaxData_Form.h"

class TaxData_SK_RC360 : public CTaxData_Form {
public:
    TaxData_SK_RC360();
    ~TaxData_SK_RC360() override;

    // Calculation.

    // Checks and e-file.

#define FORM_MEMBER FORM_DECLARE
#include "TaxData_SK_RC360.def"
#undef FORM_MEMBER
};
