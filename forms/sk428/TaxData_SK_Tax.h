#pragma once
// Form SK428 "Saskatchewan Tax": every line of Parts A to C, the mineral exploration carry-back,
// the chart of dependent children, the worksheets behind the lines and the plain values the
// manager copies from the federal return before each calculation.

#include "forms/FormTable.h"

#include "TaxData_Form.h"

class TaxData_SK_Tax : public CProvinceTaxData_Form {
public:
    TaxData_SK_Tax();
    ~TaxData_SK_Tax() override;

    // The number of children line 18 may claim, from the return's dependant list.
    int CountQualifyingChildren() const;
    // Fills the children chart from the dependant list; rows no dependant reaches are kept.
    void SyncChildrenFromDependants(const DependantInfoStruct& deps);

    // Calculation steps.

    // Checks and e-file.

#define FORM_MEMBER FORM_DECLARE
#include "TaxData_SK_Tax.def"
#undef FORM_MEMBER

    double prorateNumBasic;
    double prorateNumCredit;
    double prorateNumLimit;
    double prorateDenom;
    bool hasMaritalChange;
    bool hasSpouse;
    double spouseTaxableIncome;
    bool isAge65OrOver;
    bool isUnder18;
    double netIncome;
    double netIncomeForAgeAmount;
};
