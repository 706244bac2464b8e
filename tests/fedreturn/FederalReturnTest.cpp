// The 2020 federal return worked out from slips: each expectation is worked from the figure rows
// it names (FederalFigures2020.def), or is the published worked case's.

#include "FederalReturn.h"

#include "FederalFigures2020.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using namespace fed2020;
using fedreturn::Input;
using fedreturn::Return;
using fedreturn::toCents;

fedreturn::T4Slip t4(double box14, double box16, double box18, double box22)
{
    fedreturn::T4Slip s;
    s.box14 = box14;
    s.box16 = box16;
    s.box18 = box18;
    s.box22 = box22;
    return s;
}

// Single, Saskatchewan all year, in a city: one T4 at the 2020 maximums of CPP and EI.
Input workedCase()
{
    Input in;
    in.t4.push_back(t4(62000, 2898.00, 856.36, 9100));
    return in;
}

TEST(FederalReturnWorkedCase, givesEachPublishedLineToTheCent)
{
    // The provincial tax of line 42800 is the module's for this return (taxable and net
    // income 61,834.40, base CPP 2,732.40, EI 856.36).
    const Return r = fedreturn::calculate(workedCase(), 4761.53);
    const struct {
        int line;
        double amount;
    } published[] = {
        {22215, 165.60}, {23600, 61834.40}, {26000, 61834.40}, {30800, 2732.40}, {31200, 856.36},
        {40400, 10006.63}, {35000, 2709.41}, {42000, 7297.21}, {42800, 4761.53}, {43500, 12058.74},
        {44900, 500.00}, {48200, 9600.00}, {48400, 0.00}, {48500, 2458.74},
    };
    for (const auto& p : published)
        EXPECT_DOUBLE_EQ(toCents(r.line(p.line)), p.amount) << "line " << p.line;
}

// Rows kCppEmployeeRate, kCppBaseRate, kCppBasicExemption, kCppMaximumPensionableEarnings,
// kCppMaximumContribution, kBaseCppMaximum, kEiPremiumRate, kEiMaximumInsurableEarnings,
// kEiPremiumMaximum: the maximums are the rates on the year's earnings.
TEST(FederalReturnFigures, contributionMaximumsAreTheRatesOnTheYearsEarnings)
{
    const double span = kCppMaximumPensionableEarnings - kCppBasicExemption;
    EXPECT_DOUBLE_EQ(toCents(kCppEmployeeRate * span), kCppMaximumContribution);
    EXPECT_DOUBLE_EQ(toCents(kCppBaseRate * span), kBaseCppMaximum);
    EXPECT_DOUBLE_EQ(toCents(kEiPremiumRate * kEiMaximumInsurableEarnings), kEiPremiumMaximum);
}

// Rows kFedBracket2Threshold to kFedBracket5Threshold and kFedRate1 to kFedRate5: the tax is
// continuous at each threshold and rises at the next rate above it.
TEST(FederalReturnFigures, taxRisesAtEachBracketsRateAboveItsThreshold)
{
    const double thresholds[] = {0, kFedBracket2Threshold, kFedBracket3Threshold, kFedBracket4Threshold, kFedBracket5Threshold};
    const double rates[] = {kFedRate1, kFedRate2, kFedRate3, kFedRate4, kFedRate5};
    double taxAtThreshold = 0;
    for (size_t i = 0; i < std::size(thresholds); ++i) {
        if (i > 0)
            taxAtThreshold += (thresholds[i] - thresholds[i - 1]) * rates[i - 1];
        EXPECT_NEAR(fedreturn::federalTaxOn(thresholds[i]), taxAtThreshold, 1e-6) << "threshold " << i + 1;
        EXPECT_NEAR(fedreturn::federalTaxOn(thresholds[i] + 1000) - taxAtThreshold, 1000 * rates[i], 1e-6)
            << "bracket " << i + 1;
    }
    EXPECT_EQ(fedreturn::federalTaxOn(-5), 0.0);
}

Input employeeWithNet(double employment)
{
    Input in;
    in.t4.push_back(t4(employment, 0, 0, 0));
    return in;
}

// Rows kFedBasicPersonalAmountMax and kFedBasicPersonalAmountMin between kFedBracket4Threshold
// and kFedBracket5Threshold.
TEST(FederalReturnFigures, basicPersonalAmountFallsBetweenTheTopThresholds)
{
    EXPECT_EQ(fedreturn::calculateTo35000(employeeWithNet(kFedBracket4Threshold)).line(30000), kFedBasicPersonalAmountMax);
    EXPECT_EQ(fedreturn::calculateTo35000(employeeWithNet(kFedBracket5Threshold)).line(30000), kFedBasicPersonalAmountMin);
    const double middle = (kFedBracket4Threshold + kFedBracket5Threshold) / 2;
    EXPECT_DOUBLE_EQ(fedreturn::calculateTo35000(employeeWithNet(middle)).line(30000),
                     (kFedBasicPersonalAmountMax + kFedBasicPersonalAmountMin) / 2);
}

// Rows kCwbNilIncomeSingle, kCwbNilIncomeFamily, kCwbMaxSingle, kCwbMaxFamily, kCwbThresholdSingle,
// kCwbThresholdFamily, kCwbReductionRate: the benefit is nil at the published net incomes (the
// thresholds plus the maximums over 12 %, rounded up to the dollar) and not a dollar below.
TEST(FederalReturnFigures, workersBenefitIsNilAtThePublishedNetIncomes)
{
    for (bool family : {false, true}) {
        const double nil = family ? kCwbNilIncomeFamily : kCwbNilIncomeSingle;
        for (double below : {0.0, 1.0}) {
            Input in = employeeWithNet(nil - below);
            in.cwbEligibleFamily = family;
            in.hasSpouse = family;
            const Return r = fedreturn::calculate(in, 0);
            if (below == 0)
                EXPECT_EQ(r.line(45300), 0.0) << (family ? "family" : "single");
            else {
                EXPECT_GT(r.line(45300), 0.0) << (family ? "family" : "single");
                EXPECT_LE(r.line(45300), kCwbReductionRate + 1e-9) << (family ? "family" : "single");
            }
        }
    }
}

// The refund and the balance owing: never both, and their difference is the credits less the
// total payable, to the cent. The lines every calculated return shows are there.
void expectBalanced(const Return& r, const std::string& name)
{
    for (int line : fedreturn::kAlwaysShownLines)
        EXPECT_EQ(r.lines.count(line), 1u) << name << ": line " << line;
    EXPECT_FALSE(r.line(48400) > 0 && r.line(48500) > 0) << name;
    EXPECT_NEAR(r.line(48400) - r.line(48500), r.line(48200) - r.line(43500), 1e-9) << name;
}

struct Case {
    const char* name;
    Input in;
    double provincialTax;
    // Lines and the amounts the figure rows give them.
    std::vector<std::pair<int, double>> expected;
};

std::vector<Case> cases()
{
    std::vector<Case> all;

    // A part-time employee well under every maximum: CPP and EI are all credited, split at the
    // base rate (rows kCppBaseRate, kCppEmployeeRate); the Canada employment amount is capped
    // (kCanadaEmploymentAmount); the workers benefit phases in (kCwbRate,
    // kCwbWorkingIncomeThreshold) and is capped (kCwbMaxSingle) before its reduction starts.
    {
        Input in;
        const double pay = 9000;
        const double cpp = kCppEmployeeRate * (pay - kCppBasicExemption);
        const double ei = kEiPremiumRate * pay;
        in.t4.push_back(t4(pay, cpp, ei, 0));
        const double enhanced = cpp * (kCppEmployeeRate - kCppBaseRate) / kCppEmployeeRate;
        const double net = pay - enhanced;
        const double cwb = std::min(kCwbRate * (pay - kCwbWorkingIncomeThreshold), kCwbMaxSingle);
        all.push_back({"part-time employee", in, 0,
                       {{22215, enhanced}, {23600, net}, {30800, cpp - enhanced}, {31200, ei},
                        {31260, kCanadaEmploymentAmount}, {42000, 0}, {45300, cwb},
                        {48400, toCents(cwb + kCaiFirstAdult)}}});
    }
    // Two employers: each withheld the maximum, the year requires it once; the excess is the
    // overpayment of lines 44800 and 45000 (kCppMaximumContribution, kEiPremiumMaximum).
    {
        Input in;
        in.t4.push_back(t4(60000, kCppMaximumContribution, kEiPremiumMaximum, 10000));
        in.t4.push_back(t4(30000, kCppEmployeeRate * (30000 - kCppBasicExemption), kEiPremiumRate * 30000, 5000));
        in.rrsp = 4000;
        const double enhanced = kCppMaximumContribution * (kCppEmployeeRate - kCppBaseRate) / kCppEmployeeRate;
        const double net = 90000 - 4000 - enhanced;
        all.push_back({"two employers", in, 5000,
                       {{10100, 90000}, {20800, 4000}, {23600, net}, {30800, kBaseCppMaximum}, {31200, kEiPremiumMaximum},
                        {44800, kCppEmployeeRate * (30000 - kCppBasicExemption)},
                        {45000, kEiPremiumRate * 30000}, {45300, 0}, {43700, 15000}}});
    }
    // A pensioner: the age amount reduced above its threshold (kFedAgeAmountMax,
    // kFedAgeAmountThreshold, kFedAgeAmountRate), the pension amount capped
    // (kFedPensionIncomeAmountMax), the OAS recovered above its threshold (kOasRecoveryThreshold,
    // kOasRecoveryRate) on line 23500 and again as line 42200.
    {
        Input in;
        in.age65OrOver = true;
        in.t4a.push_back({});
        in.t4a[0].box016 = 70000;
        in.t4a[0].box022 = 12000;
        in.t4aoas.push_back({7500, 0});
        in.t4ap.push_back({9000, 1000});
        const double before = 70000 + 7500 + 9000;
        const double recovery = kOasRecoveryRate * (before - kOasRecoveryThreshold);
        const double net = before - recovery;
        const double age = std::max(0.0, kFedAgeAmountMax - kFedAgeAmountRate * (net - kFedAgeAmountThreshold));
        all.push_back({"pensioner", in, 6000,
                       {{11300, 7500}, {11400, 9000}, {11500, 70000}, {23500, recovery}, {23600, net}, {30100, age},
                        {31400, kFedPensionIncomeAmountMax}, {31260, 0}, {42200, recovery}, {43700, 13000}}});
    }
    // A student: the tuition claimed only as far as it brings the federal tax to nil, earlier
    // years' first; of this year's unused, the transfer at most kTuitionTransferMax less this
    // year's used; the full-time student gets no workers benefit without a dependant.
    {
        Input in;
        in.t4.push_back(t4(18000, 0, 0, 0));
        in.fullTimeStudent = true;
        in.tuition = 7000;
        in.tuitionCarryForward = 1000;
        in.tuitionTransferWanted = 5000;
        const double tax = 18000 * kFedRate1;
        const double room = tax / kFedRate1 - kFedBasicPersonalAmountMax - kCanadaEmploymentAmount;
        all.push_back({"student", in, 0,
                       {{32300, room}, {35000, tax}, {42000, 0}, {45300, 0}}});
    }
    // A CERB recipient: the benefit (T4A box 197) and the benefit paid through EI (T4E) are
    // income, their withholding is credited; the part repaid in 2020 is deducted (line 23210).
    {
        Input in;
        in.t4.push_back(t4(12000, 0, 0, 0));
        in.t4a.push_back({});
        in.t4a[0].box197 = 8000;
        in.t4a[0].box202 = 2000;
        in.t4a[0].box022 = 200;
        in.t4e.push_back({6000, 600});
        in.benefitsRepaid = 2000;
        all.push_back({"CERB recipient", in, 0,
                       {{11900, 6000}, {13000, 10000}, {23210, 2000}, {15000, 28000}, {23600, 26000}, {43700, 800}}});
    }
    // A family, outside a census metropolitan area: the spouse amount is the basic personal
    // amount less the spouse's net income; Schedule 14 counts the spouse and each child
    // (kCaiFirstAdult, kCaiSecondAdult, kCaiChild) with the supplement (kCaiRuralSupplementRate);
    // donations above the first tier at the fourth rate (kDonationsFirstTier, kFedRate4);
    // medical expenses above kFedMedicalThresholdMax.
    {
        Input in;
        in.t4.push_back(t4(100000, kCppMaximumContribution, kEiPremiumMaximum, 20000));
        in.hasSpouse = true;
        in.spouseNetIncome = 5000;
        in.childrenUnder18 = 2;
        in.outsideCensusMetropolitanArea = true;
        in.donations = 1200;
        in.medicalExpenses = 3000;
        const double cai = (kCaiFirstAdult + kCaiSecondAdult + 2 * kCaiChild) * (1 + kCaiRuralSupplementRate);
        all.push_back({"family", in, 8000,
                       {{30300, kFedBasicPersonalAmountMax - 5000}, {33099, 3000}, {33200, 3000 - kFedMedicalThresholdMax},
                        {34900, kDonationsFirstTier * kFedRate1 + (1200 - kDonationsFirstTier) * kFedRate4},
                        {44900, cai}}});
    }
    return all;
}

TEST(FederalReturnCases, eachLineFollowsItsFigures)
{
    for (const Case& c : cases()) {
        const Return r = fedreturn::calculate(c.in, c.provincialTax);
        for (const auto& [line, amount] : c.expected)
            EXPECT_NEAR(r.line(line), amount, 0.005) << c.name << ": line " << line;
        expectBalanced(r, c.name);
    }
}

// Schedule 11: what the student leaves unused is carried forward, and the transfer keeps to its
// limit (kTuitionTransferMax).
TEST(FederalReturnCases, tuitionLeftAfterTheClaimIsTransferredOrCarriedForward)
{
    for (const Case& c : cases()) {
        if (std::string(c.name) != "student")
            continue;
        const Return r = fedreturn::calculateTo35000(c.in);
        const double claimed = r.line(32300);
        const double currentUsed = claimed - c.in.tuitionCarryForward;
        EXPECT_NEAR(r.tuitionTransferred, std::min(c.in.tuition - currentUsed, kTuitionTransferMax - currentUsed), 1e-9);
        EXPECT_NEAR(r.tuitionCarriedForward + r.tuitionTransferred + claimed, c.in.tuition + c.in.tuitionCarryForward, 1e-9);
    }
}

// Schedule 9 at the top: the part above the first tier is credited at the highest rate as far as
// taxable income is above kFedBracket5Threshold, and donations count up to kDonationLimitRate of
// net income.
TEST(FederalReturnCases, donationsAtTheHighestRateAndUpToTheirLimit)
{
    Input rich = employeeWithNet(kFedBracket5Threshold + 1000);
    rich.donations = 5000;
    const Return r = fedreturn::calculateTo35000(rich);
    EXPECT_NEAR(r.line(34900), kDonationsFirstTier * kFedRate1 + 1000 * kFedRate5 + (5000 - kDonationsFirstTier - 1000) * kFedRate4, 1e-6);

    Input generous = employeeWithNet(10000);
    generous.donations = 10000;
    const Return g = fedreturn::calculateTo35000(generous);
    EXPECT_NEAR(g.schedule9Line17 + g.schedule9Line18, kDonationLimitRate * 10000, 1e-9);
}

// A rule left out is named when the return may need it, and only then.
TEST(FederalReturnCases, aReturnThatMayNeedALeftOutRuleSaysSo)
{
    using fedreturn::LeftOut;
    auto has = [](const Return& r, LeftOut rule) {
        return std::find(r.leftOut.begin(), r.leftOut.end(), rule) != r.leftOut.end();
    };
    for (const Case& c : cases()) {
        const Return r = fedreturn::calculateTo35000(c.in);
        EXPECT_EQ(has(r, LeftOut::PensionSplitting), c.in.hasSpouse && r.pensionIncome > 0) << c.name;
        EXPECT_FALSE(has(r, LeftOut::MinimumTax)) << c.name;
    }
    Input gains = workedCase();
    gains.taxableCapitalGains = 3000;
    EXPECT_TRUE(has(fedreturn::calculateTo35000(gains), LeftOut::MinimumTax));
    Input crb = employeeWithNet(kCrbRepaymentThreshold + 1000);
    crb.t4a.push_back({});
    crb.t4a[0].box202 = 2000;
    EXPECT_TRUE(has(fedreturn::calculateTo35000(crb), LeftOut::CrbRepayment));
}

} // namespace
