#pragma once
// Every Saskatchewan figure of the 2020 tax year, with the form line it serves.
// Next year's update starts here.

namespace sk2020 {

constexpr int kTaxYear = 2020;          // age tests: age = 2020 − birth year
constexpr int kChildMaxAge = 18;        // SK428 line 18 and the children chart: 18 or younger
constexpr int kAdultAge = 18;           // SK428 lines 17 and 33: dependants 18 or older
constexpr int kSeniorAge = 65;          // SK428 line 33: a parent or grandparent of 65 or older

// Tax brackets (SK428 lines 3, 5, 7; Form T1237 lines 15, 17, 19)
constexpr double kBracket2Threshold = 45225.0;
constexpr double kBracket3Threshold = 129214.0;
constexpr double kRate1 = 0.105;
constexpr double kRate2 = 0.125;
constexpr double kRate3 = 0.145;
constexpr double kTaxOnBracket2 = 4749.0;
constexpr double kTaxOnBracket3 = 15247.0;

struct Bracket {
    double threshold;
    double rate;
    double taxOnThreshold;
};
// The three brackets in rising order (Form T1237 lines 15, 17, 19 pick from them).
constexpr Bracket kBrackets[] = {
    {0.0, kRate1, 0.0},
    {kBracket2Threshold, kRate2, kTaxOnBracket2},
    {kBracket3Threshold, kRate3, kTaxOnBracket3},
};

// SK428 Part B amounts
constexpr double kBasicPersonalAmount = 16065.0;   // line 9; maximum of lines 13 and 16
constexpr double kSpouseBaseAmount = 17672.0;      // line 11; base of line 16 (line 14)
constexpr double kAgeAmountMax = 4894.0;           // line 10; SK(S2) line 2
constexpr double kAgeAmountThreshold = 36430.0;    // line 10; SK(S2) line 2
constexpr double kAgeAmountRate = 0.15;            // line 10; SK(S2) line 2
constexpr double kAmountPerChild = 6094.0;         // line 18, per child
constexpr double kSeniorSupplement = 1292.0;       // line 19; SK(S2) line 3
constexpr double kInfirmDependantBase = 16179.0;   // line 17 worksheets
constexpr double kInfirmDependantMax = 9464.0;     // line 17 worksheets
constexpr double kCaregiverBase = 25628.0;         // line 33 worksheets
constexpr double kCaregiverMax = 9464.0;           // line 33 worksheets
constexpr double kDisabilityAmount = 9464.0;       // line 35 and line 36 worksheets; SK(S2) line 5
constexpr double kDisabilitySupplementThreshold = 2772.0; // line 35 and line 36 worksheets
constexpr double kPensionIncomeMax = 1000.0;       // line 32; SK(S2) line 4
constexpr double kFirstTimeHomeBuyersMax = 10000.0; // line 28
constexpr double kFirstRespondersAmount = 3000.0;  // line 27, when its box is checked
constexpr double kMedicalThresholdRate = 0.03;     // line 43: 3 % of net income
constexpr double kMedicalThresholdMax = 2268.0;    // line 43
constexpr double kNonRefundableRate = 0.105;       // line 48; donations, line 50
constexpr double kDonationHighRate = 0.145;        // donations, line 51

// SK(S11) line 2: above this taxable income, line 8 divided by the lowest rate replaces it
constexpr double kTuitionIncomeSwitch = kBracket2Threshold;
constexpr double kTuitionIncomeRate = kRate1;

// SK428 Part C
constexpr double kDividendRateOther = 0.03362;     // line 60, dividends other than eligible
constexpr double kDividendRateEligible = 0.11;     // line 60, eligible dividends
constexpr double kMinimumTaxCarryoverRate = 0.5;   // line 61
constexpr double kMinimumTaxRate = 0.5;            // line 64
constexpr double kNoMultipleJurisdictionPercent = 100.0; // without Form T2203

// Political contribution credit, line 69: tiers of contributions and their credits
constexpr double kPoliticalTier1 = 400.0;
constexpr double kPoliticalTier2 = 750.0;
constexpr double kPoliticalTier3 = 1275.0;
constexpr double kPoliticalRate1 = 0.75;
constexpr double kPoliticalRate2 = 0.5;
constexpr double kPoliticalRate3 = 0.3333;         // not one third: 1,275 gives 649.9825
constexpr double kPoliticalCreditMax = 650.0;      // above 1,275
// The credit at the top of each tier, from the tiers below it.
constexpr double kPoliticalCredit1 = kPoliticalRate1 * kPoliticalTier1;
constexpr double kPoliticalCredit2 =
    kPoliticalCredit1 + kPoliticalRate2 * (kPoliticalTier2 - kPoliticalTier1);
static_assert(kPoliticalCredit1 == 300.0 && kPoliticalCredit2 == 475.0,
              "the form prints 300 at 400 and 475 at 750");

constexpr double kVentureCapitalMax = 875.0;       // lines 71, 72 each, and line 73

// SK(S2)
constexpr double kSpouseDisabilityMaxUnder18 = 2.0 * kDisabilityAmount; // line 5, spouse under 18

// Form RC360: certificate maxima by program type 1 to 4 (line 2 to 4, column 2) and line 6's rate
constexpr double kGraduateProgramMax[] = {3000.0, 6400.0, 15000.0, 20000.0};
constexpr double kGraduateTuitionRate = 0.1;       // line 6

// Form T1237
constexpr double kCapitalGainsInclusionRate = 0.5; // line 5
constexpr double kCapitalGainsCreditRate = kRate1; // line 23, the lowest rate

} // namespace sk2020
