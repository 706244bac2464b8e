#pragma once
// The 2020 federal return worked out from what the person holds: the slips, receipts, deductions
// and payments. It runs in two steps around the provincial module: to line 35000, then, with the
// provincial tax, from line 40400 to the refund or the balance owing. Its figures are the rows of
// FederalFigures2020.def.

#include <map>
#include <optional>
#include <vector>

namespace fedreturn {

struct T4Slip {
    double box14 = 0; // employment income
    double box16 = 0; // employee's CPP contributions
    double box17 = 0; // employee's QPP contributions
    double box18 = 0; // employee's EI premiums
    double box22 = 0; // income tax deducted
    std::optional<double> box24; // EI insurable earnings; box 14 when absent
    std::optional<double> box26; // CPP pensionable earnings; box 14 when absent
    double box44 = 0; // union dues
    double box46 = 0; // charitable donations
    double box52 = 0; // pension adjustment
};

struct T4ASlip {
    double box016 = 0; // pension or superannuation
    double box018 = 0; // lump-sum payments
    double box022 = 0; // income tax deducted
    double box028 = 0; // other income
    double box197 = 0; // Canada emergency response benefit
    double box198 = 0; // Canada emergency student benefit
    double box202 = 0; // Canada recovery benefit
    double box203 = 0; // Canada recovery sickness benefit
    double box204 = 0; // Canada recovery caregiving benefit
};

struct T4APSlip {
    double box20 = 0; // taxable CPP benefits
    double box22 = 0; // income tax deducted
};

struct T4AOASSlip {
    double box18 = 0; // taxable OAS pension
    double box22 = 0; // income tax deducted
};

struct T4ESlip {
    double box14 = 0; // total benefits paid, CERB paid through EI included
    double box22 = 0; // income tax deducted
};

struct T5Slip {
    double box11 = 0; // taxable amount of other than eligible dividends
    double box13 = 0; // interest from Canadian sources
    double box25 = 0; // taxable amount of eligible dividends
};

struct T3Slip {
    double box26 = 0; // other income
    double box32 = 0; // taxable amount of other than eligible dividends
    double box50 = 0; // taxable amount of eligible dividends
};

struct Input {
    std::vector<T4Slip> t4;
    std::vector<T4ASlip> t4a;
    std::vector<T4APSlip> t4ap;
    std::vector<T4AOASSlip> t4aoas;
    std::vector<T4ESlip> t4e;
    std::vector<T5Slip> t5;
    std::vector<T3Slip> t3;
    double selfEmploymentIncome = 0; // net, line 13500
    double taxableCapitalGains = 0;  // net taxable capital gains, line 12700

    // Deductions, as claimed.
    double rrsp = 0;              // line 20800
    double unionDues = 0;         // line 21200, beside T4 box 44
    double childCare = 0;         // line 21400
    double moving = 0;            // line 21900
    double supportPaid = 0;       // line 22000
    double carryingCharges = 0;   // line 22100
    double employmentExpenses = 0; // line 22900
    double benefitsRepaid = 0;    // line 23210

    // The person and the household.
    bool age65OrOver = false;
    bool under18 = false;
    bool age19OrOver = true;
    bool hasSpouse = false;       // a spouse or common-law partner at the end of the year
    double spouseNetIncome = 0;
    bool eligibleDependant = false; // line 30400 claimed (no spouse)
    double eligibleDependantNetIncome = 0;
    int childrenUnder18 = 0;      // qualified dependants for Schedule 14
    int infirmChildrenUnder18 = 0; // line 30500
    std::vector<double> infirmAdultNetIncomes; // line 30450, each dependant's net income

    // Credits.
    bool homeBuyers = false;
    bool disability = false;      // an approved Form T2201
    double disabilityCareExpenses = 0;
    double studentLoanInterest = 0;
    double tuition = 0;           // T2202 eligible tuition fees of 2020
    double tuitionCarryForward = 0; // unused amounts of earlier years
    double tuitionTransferWanted = 0; // of the current year's, to a spouse, parent or grandparent
    double donations = 0;         // receipts, beside T4 box 46
    double medicalExpenses = 0;   // for the person, the spouse and children under 18

    // Refundable benefits.
    bool cwbEligibleFamily = false; // an eligible spouse or eligible dependant
    bool fullTimeStudent = false;   // more than 13 weeks, which excludes the CWB without a dependant
    double spouseWorkingIncome = 0;
    bool claimsClimateActionIncentive = true; // this person claims it for the household
    bool outsideCensusMetropolitanArea = false;

    double instalments = 0;       // line 47600
};

// A rule of the federal return this calculation leaves out, that the return may need.
enum class LeftOut {
    MinimumTax,       // taxable capital gains or carrying charges: the alternative minimum tax
    PensionSplitting, // pension income with a spouse: the elected split-pension amount
    SelfEmployedCpp,  // self-employment income: CPP on it (Schedule 8) and line 22200
    EiRepayment,      // EI benefits with net income above what keeps them: the EI repayment
    CrbRepayment,     // Canada recovery benefit: its repayment above the net income threshold
    QppContributions, // QPP contributions (T4 box 17)
};

struct Return {
    std::map<int, double> lines; // five-digit line -> amount, unrounded
    // What the provincial module reads beside the lines.
    double schedule9Line17 = 0; // donations credited at the lowest rate
    double schedule9Line18 = 0; // the rest of the donations credited
    double eligibleDividendsTaxable = 0;
    double otherDividendsTaxable = 0;
    double pensionIncome = 0;   // eligible pension income of line 31400's worksheet
    double tuitionCarriedForward = 0; // unused at the end of 2020
    double tuitionTransferred = 0;
    std::vector<LeftOut> leftOut;

    double line(int number) const;
};

// Lines 10100 to 35000 and the federal schedules the module reads.
Return calculateTo35000(const Input& in);
// Lines 40400 to 48500, with the provincial tax of line 42800.
void finishReturn(Return& r, const Input& in, double provincialTax);
// Both steps.
Return calculate(const Input& in, double provincialTax);

// The federal tax on a taxable income, by the 2020 brackets.
double federalTaxOn(double taxableIncome);

// The lines a calculated return always shows.
extern const int kAlwaysShownLines[21];

// An amount to the cent.
double toCents(double amount);

} // namespace fedreturn
