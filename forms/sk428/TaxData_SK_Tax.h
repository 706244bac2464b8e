#pragma once
// Form SK428 "Saskatchewan Tax": every line of Parts A to C, the mineral exploration carry-back,
// the chart of dependent children, the worksheets behind the lines and the plain values the
// manager copies from the federal return before each calculation.

#include "FormTable.h"

#include "TaxData_Form.h"

class TaxData_SK_Tax : public CProvinceTaxData_Form {
public:
    TaxData_SK_Tax();
    ~TaxData_SK_Tax() override;
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    // The number of children line 18 may claim, from the return's dependant list.
    int CountQualifyingChildren() const;
    // Fills the children chart from the dependant list; rows no dependant reaches are kept.
    void SyncChildrenFromDependants(const DependantInfoStruct& deps);
    // A dependant's age in the tax year; a null birth date counts as year 0.
    static int ageInTaxYear(const _OneDependantInfoStru& d);

    // Calculation steps.
    // First pass: Part A and the Part B amounts, lines 1 to 19 and 32 to 36.
    int CalcPartAB();
    int CalcBasicPersonalAmount();
    int CalcAgeAmount();
    int CalcEligibleDependantAmount();
    int CalcInfirmDependantAmount();
    int CalcCaregiverAmount();
    int CalcDisabilityAmount();
    int CalcDisabilityTransfer();
    // Second pass: the Part B totals and Part C, lines 20 to 86.
    int CalcCreditTotals();
    int CalcDividendTaxCredit();
    double getTaxBeforeForeignCredit() const; // line 65
    int CalcPoliticalAndVentureCredits();
    int CalcMineralExplorationCredit();
    int CalcSaskatchewanTax();

    // Checks and e-file.
    // Appends one message per problem found, in a fixed order; returns how many it appended.
    int Validate(unsigned char, std::list<CString>& messages) override;
    // The 41 SK428 return lines, whatever the return's province.
    void WriteNetfile(unsigned char, NetfileGenObjParamStru& param) override;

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
