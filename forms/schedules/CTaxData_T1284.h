#pragma once
// Form T1284 for a Saskatchewan return: trade occupation answers, kept for the host to show.

#include "FormTable.h"

#include "TaxData_Form.h"

// An answer not given yet is −1.
#define T1284_ANSWER (0, -1, 0, 0, 0x10000)

class CTaxData_T1284 : public CTaxData_Form {
public:
    CTaxData_T1284();
    ~CTaxData_T1284() override;

    // Checks.
    int Validate(unsigned char, std::list<CString>& messages) override;

#define FORM_MEMBER FORM_DECLARE
#include "CTaxData_T1284.def"
#undef FORM_MEMBER
};
