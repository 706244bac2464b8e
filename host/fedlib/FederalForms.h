#pragma once
// The federal return and the federal objects a provincial manager reads or fills. Each holds
// exactly what provincial modules use; the host (sktax) sets them from the return file.

#include "FederalFigures2020.h"
#include "TaxData_Form.h"

// The federal return (form type 1).
class TaxData_T1New : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_T1New();
    ~TaxData_T1New() override;

    bool HasSpouse() const { return spousePresent; }
    bool HasMaritalChange() const { return maritalChange; }
    double getSpouseNetIncForSpouseCredit(bool) const { return spouseNetIncome; }
    bool IsAgeNotUnder65() const { return age65OrOver; }
    double getNetIncForAgeAmt(int) const { return netIncomeForAgeAmount; }
    bool IsAgeUnder18() const { return under18; }
    bool IsSpouseAgeNotUnder65() const { return spouse65OrOver; }
    bool IsSpouseAgeNotUnder18() const { return spouse18OrOver; }
    bool canClaimSch2() const { return spouseCanClaimSch2; }
    bool IsSpouseImmigrant() const { return spouseImmigrant; }
    bool isMJ() const { return multipleJurisdictions; }
    bool shouldProrateAsImmigrant() const { return prorateAsImmigrant; }

    // (max − rate × (netIncome − threshold, not below 0), not below 0) × num ÷ den when eligible,
    // else 0; a den of 0 counts as num.
    static double CalculateAgeAmount(bool eligible, double netIncome, int num, int den, double max,
                                     double threshold, double rate);

    // Amounts of the return.
    double taxableIncome = 0;          // line 26000
    double netIncome = 0;              // line 23600
    double netIncomeForAgeAmount = 0;
    double cppEmployment = 0;          // line 30800
    double cppRc269 = 0;               // Form RC269, counted with line 30800
    double cppSelfEmployment = 0;      // line 31000
    double ei = 0;                     // line 31200
    double eiSelfEmployment = 0;       // line 31217
    double volunteerFirefighters = 0;  // line 31220
    double searchAndRescue = 0;        // line 31240
    double pensionIncomeAmount = 0;
    double studentLoanInterest = 0;    // line 31900
    double minimumTaxCarryover = 0;    // line 40427
    double medicalExpenses = 0;        // line 33099
    double medicalOtherDependants = 0; // line 33199
    double taxableCapitalGains = 0;    // line 12700
    double netCapitalLosses = 0;       // line 25300
    double capitalGainsDeduction = 0;  // line 25400
    double disabilityAmount = 0;       // line 31600 (field 316)
    double otherDividendsTaxable = 0;  // first amount of the provincial dividend worksheet
    int disabilityClaimed = 0;         // claim flag of the federal disability worksheet
    int disabilityTransferDependants[3] = {0, 0, 0};

    // Grows by the provincial tax of each provincial calculation.
    double provincialTax = 0;

    // Proration: numerators for basic amounts, computed credits and limits; the denominator.
    double prorateNumBasic = fed2020::kDaysInYear;
    double prorateNumCredit = fed2020::kDaysInYear;
    double prorateNumLimit = fed2020::kDaysInYear;
    double prorateDenom = fed2020::kDaysInYear;

    bool age65OrOver = false;
    bool under18 = false;
    bool prorateAsImmigrant = false;
    bool multipleJurisdictions = false;

    // The spouse or common-law partner.
    bool spousePresent = false;
    bool maritalChange = false;
    bool spouse65OrOver = false;
    bool spouse18OrOver = true;
    bool spouseImmigrant = false;
    bool spouseCanClaimSch2 = false;
    double spouseTaxableIncome = 0;
    double spouseNetIncome = 0;
};

// Federal Schedule 2: amounts transferred from the spouse.
struct TaxData_Sch2 {
    double line355 = 0; // pension income amount
    double line357 = 0; // disability amount
};

struct TaxData_Sch3 {
    double line10700 = 0;
    double line11000 = 0;
    double line12400 = 0;
};

struct TaxData_Sch5 {};

// Federal Schedule 9: donations and gifts.
struct TaxData_Sch9 {
    double line17 = 0;
    double line18 = 0;
};

// Federal Schedule 11: only its presence matters to a province.
struct TaxData_Sch11 {};

// Holds the second amount of the provincial dividend worksheet.
struct TaxData_DividendAmounts {
    double eligibleDividendsTaxable = 0;
};

// Holds the amount added to the provincial tuition schedule's line 2.
struct TaxData_TuitionAddition {
    double amount = 0;
};

struct TaxData_SpouseDependant {
    int spouseAmountClaimed = 0;
    int eligibleDependant = 0; // 1-based position in the dependant list, 0 for none
};

struct TaxData_T2203 {
    double skPercent = 100.0;
};

struct TaxData_T691 {
    double line111 = 0;
    double line114 = 0;
};

struct TaxData_T2017 {
    double lineC = 0;
    double lineD = 0;
};

struct TaxData_T1KSNew {};

// Form T1206: tax on split income.
class TaxData_T1206New {
public:
    // max(line 80, tax on split income − 0.105 × (line 35 + line 36) − line 66)
    double CalculateProvincial();

    double skTaxOnSplitIncome = 0;
    // Received from the provincial form.
    double provDisabilityAmount = 0;         // line 35
    double provDisabilityTransferred = 0;    // line 36
    double provForeignTaxCredit = 0;         // line 66
    double provTax = 0;                      // line 80
    double provTaxAfterSplitIncome = 0;
};

// Forms T2209/T2036: foreign tax credits.
class TaxData_T2209_2036 {
public:
    // The lesser of (foreign tax paid − federal credit) and (provincial tax × foreign income ÷
    // net income), not below 0; 0 when the net income is 0.
    void CalculateT2036Part();

    double foreignIncome = 0;
    double netIncome = 0;
    double foreignTaxPaid = 0;
    double federalCredit = 0;
    double provincialTax = 0;     // received
    double provincialCredit = 0;  // computed
};

// Destination of the provincial amounts the federal side keeps as one block.
struct TaxData_ProvincialBlock {
    static constexpr int kSize = 55;
    double amounts[kSize] = {};
};
