#pragma once
// The four Saskatchewan amounts the host's interview reads and sets.

#include "TaxData_Form.h"

class CWizData_SK : public CTaxData_Form {
public:
    CWizData_SK();
    ~CWizData_SK() override;

    // Negative amounts become 0.
    int Calculate02() override;

    // Not registered: only the manager moves them to and from SK428.
    CFloatField wizPoliticalContributions; // SK428 fld_6368
    CFloatField wizVentureCapitalSK;       // SK428 fld_vc_sk
    CFloatField wizVentureCapitalFed;      // SK428 fld_vc_fed
    CFloatField wizMineralCredit;          // SK428 fld_mineralcredit
};
