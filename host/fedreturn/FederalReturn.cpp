/*
 * Works out the federal return from an Input and collects the amounts in a Return, keyed by line
 * number. calculateTo35000 goes from income through deductions to the non-refundable credits;
 * finishReturn reads lines such as 23500, 26000, 35000 and 44800 back from the same Return, so it
 * has to run second and with the same Input. The map is thus both the result and the channel
 * between the steps. Amounts stay unrounded until the totals for payable and credits are formed.
 */
#include "FederalReturn.h"

#include "FederalFigures2020.h"

#include <algorithm>
#include <cmath>

namespace fedreturn {

using namespace fed2020;

namespace {

double atLeast0(double v)
{
    return std::max(0.0, v);
}

// The box is chosen by a pointer to member, so one function serves every slip type; an empty list
// of slips gives 0.
template <class Slip, class Box>
double total(const std::vector<Slip>& slips, Box box)
{
    double sum = 0;
    for (const Slip& s : slips)
        sum += s.*box;
    return sum;
}

// Holds only the lower bound of a bracket. The upper bound is the threshold of the next entry, so
// the table has to stay in ascending order.
struct Bracket {
    double threshold;
    double rate;
};
constexpr Bracket kBrackets[] = {
    {0.0, kFedRate1},
    {kFedBracket2Threshold, kFedRate2},
    {kFedBracket3Threshold, kFedRate3},
    {kFedBracket4Threshold, kFedRate4},
    {kFedBracket5Threshold, kFedRate5},
};

// Line 30000: the full amount up to the fourth threshold, the lower one from the fifth, and in
// between reduced in proportion to the net income.
double basicPersonalAmount(double netIncome)
{
    if (netIncome <= kFedBracket4Threshold)
        return kFedBasicPersonalAmountMax;
    if (netIncome >= kFedBracket5Threshold)
        return kFedBasicPersonalAmountMin;
    // The fraction runs from 0 at the fourth threshold to 1 at the fifth, so the result meets both
    // early returns without a jump. Halfway between the thresholds it is the mean of the two
    // amounts.
    return kFedBasicPersonalAmountMax - (kFedBasicPersonalAmountMax - kFedBasicPersonalAmountMin)
        * (netIncome - kFedBracket4Threshold) / (kFedBracket5Threshold - kFedBracket4Threshold);
}

// A line that is set exists in the map even with amount 0, which tells a line shown as 0 from one
// left out.
void set(Return& r, int line, double amount)
{
    r.lines[line] = amount;
}

} // namespace

double Return::line(int number) const
{
    // Looks the line up without inserting it, so reading an absent line gives 0 and does not make
    // it appear in the return.
    auto it = lines.find(number);
    return it == lines.end() ? 0.0 : it->second;
}

double toCents(double amount)
{
    // Halves go away from zero: 0.125 becomes 0.13 and -0.125 becomes -0.13.
    return std::round(amount * 100.0) / 100.0;
}

const int kAlwaysShownLines[21] = {10100, 15000, 20800, 22215, 23600, 26000, 30000, 30800, 31200, 31260, 33500,
                                   35000, 40400, 42000, 42800, 43500, 43700, 44900, 48200, 48400, 48500};

// Adds up the slice of income in each bracket at that bracket's rate. An income 1000 above the
// second threshold pays the first rate on the whole first bracket and the second rate on 1000.
// Zero or negative income stops at the first bracket and gives 0.
double federalTaxOn(double taxableIncome)
{
    double tax = 0;
    for (size_t i = 0; i < std::size(kBrackets); ++i) {
        // The last bracket has no next threshold, so the income itself closes it.
        const double top = i + 1 < std::size(kBrackets) ? kBrackets[i + 1].threshold : taxableIncome;
        if (taxableIncome <= kBrackets[i].threshold)
            break;
        tax += (std::min(taxableIncome, top) - kBrackets[i].threshold) * kBrackets[i].rate;
    }
    return tax;
}

Return calculateTo35000(const Input& in)
{
    Return r;
    // These lines must exist even where nothing below writes them; most other lines are entered
    // only when they have an amount.
    for (int line : kAlwaysShownLines)
        set(r, line, 0);

    // Total income.
    const double employment = total(in.t4, &T4Slip::box14);
    const double oas = total(in.t4aoas, &T4AOASSlip::box18);
    const double cppBenefits = total(in.t4ap, &T4APSlip::box20);
    const double pensions = total(in.t4a, &T4ASlip::box016);
    const double eiBenefits = total(in.t4e, &T4ESlip::box14);
    // Kept in the Return rather than in locals because finishReturn needs both kinds for the
    // dividend tax credit.
    r.eligibleDividendsTaxable = total(in.t5, &T5Slip::box25) + total(in.t3, &T3Slip::box50);
    r.otherDividendsTaxable = total(in.t5, &T5Slip::box11) + total(in.t3, &T3Slip::box32);
    const double interest = total(in.t5, &T5Slip::box13) + total(in.t3, &T3Slip::box26);
    const double covidBenefits = total(in.t4a, &T4ASlip::box197) + total(in.t4a, &T4ASlip::box198)
        + total(in.t4a, &T4ASlip::box202) + total(in.t4a, &T4ASlip::box203) + total(in.t4a, &T4ASlip::box204);
    const double otherIncome = total(in.t4a, &T4ASlip::box018) + total(in.t4a, &T4ASlip::box028) + covidBenefits;
    const struct {
        int line;
        double amount;
    } income[] = {
        {10100, employment}, {11300, oas}, {11400, cppBenefits}, {11500, pensions}, {11900, eiBenefits},
        {12000, r.eligibleDividendsTaxable + r.otherDividendsTaxable}, {12100, interest},
        {12700, in.taxableCapitalGains}, {13000, otherIncome}, {13500, in.selfEmploymentIncome},
    };
    double totalIncome = 0;
    for (const auto& i : income) {
        if (i.amount != 0 || i.line == 10100)
            set(r, i.line, i.amount);
        totalIncome += i.amount;
    }
    if (r.otherDividendsTaxable != 0)
        set(r, 12010, r.otherDividendsTaxable);
    set(r, 15000, totalIncome);

    // Schedule 8: the contribution required on the year's pensionable earnings; of what was
    // paid up to it, the enhanced share is deducted (line 22215) and the base credited (30800).
    double pensionable = 0;
    double insurable = 0;
    for (const T4Slip& s : in.t4) {
        // Only an absent box falls back to box 14; a box present with 0 counts as 0. With box 14
        // at 50000, an empty box 26 adds 50000 and a box 26 of 0 adds nothing.
        pensionable += s.box26.value_or(s.box14);
        insurable += s.box24.value_or(s.box14);
    }
    // Earnings are capped before the exemption comes off, and earnings below the exemption require
    // nothing.
    const double cppRequired = std::min(kCppMaximumContribution,
                                        kCppEmployeeRate * atLeast0(std::min(pensionable, kCppMaximumPensionableEarnings) - kCppBasicExemption));
    const double cppPaid = total(in.t4, &T4Slip::box16);
    const double cppCounted = std::min(cppPaid, cppRequired);
    // Splits the counted amount in proportion to the rates. For rates of 5.25% and 4.95%, 2100
    // splits into 2100 * 0.30 / 5.25 = 120 enhanced and 1980 base.
    const double cppEnhanced = cppCounted * (kCppEmployeeRate - kCppBaseRate) / kCppEmployeeRate;
    const double cppBase = cppCounted - cppEnhanced;
    const double eiRequired = std::min(kEiPremiumMaximum, kEiPremiumRate * std::min(insurable, kEiMaximumInsurableEarnings));
    const double eiPaid = total(in.t4, &T4Slip::box18);
    const double eiCounted = std::min(eiPaid, eiRequired);
    set(r, 44800, cppPaid - cppCounted);
    set(r, 45000, eiPaid - eiCounted);

    // Net income.
    const struct {
        int line;
        double amount;
    } deductions[] = {
        {20800, in.rrsp}, {21200, total(in.t4, &T4Slip::box44) + in.unionDues}, {21400, in.childCare},
        {21900, in.moving}, {22000, in.supportPaid}, {22100, in.carryingCharges}, {22215, cppEnhanced},
        {22900, in.employmentExpenses}, {23210, in.benefitsRepaid},
    };
    double totalDeductions = 0;
    for (const auto& d : deductions) {
        if (d.amount != 0 || d.line == 20800 || d.line == 22215)
            set(r, d.line, d.amount);
        totalDeductions += d.amount;
    }
    set(r, 23300, totalDeductions);
    const double netBeforeAdjustments = atLeast0(totalIncome - totalDeductions);
    set(r, 23400, netBeforeAdjustments);
    // Line 23500: the OAS pension recovered above the threshold, at most the pension.
    const double oasRecovery = std::min(oas, kOasRecoveryRate * atLeast0(netBeforeAdjustments - kOasRecoveryThreshold));
    if (oasRecovery > 0)
        set(r, 23500, oasRecovery);
    const double net = netBeforeAdjustments - oasRecovery;
    set(r, 23600, net);
    const double taxable = net;
    set(r, 26000, taxable);

    // Non-refundable credits.
    const double bpa = basicPersonalAmount(net);
    set(r, 30000, bpa);
    if (in.age65OrOver)
        set(r, 30100, atLeast0(kFedAgeAmountMax - kFedAgeAmountRate * atLeast0(net - kFedAgeAmountThreshold)));
    if (in.hasSpouse)
        set(r, 30300, atLeast0(bpa - in.spouseNetIncome));
    else if (in.eligibleDependant)
        set(r, 30400, atLeast0(bpa - in.eligibleDependantNetIncome));
    double caregiverAdults = 0;
    // Each dependant is reduced separately, so one with a high income gives 0 without lowering the
    // amount for another. With a maximum of 7000 and a threshold of 17000, a net income of 19000
    // leaves 5000.
    for (double depNet : in.infirmAdultNetIncomes)
        caregiverAdults += std::min(kFedCaregiverAdultMax, atLeast0(kFedCaregiverAdultMax - atLeast0(depNet - kFedCaregiverAdultThreshold)));
    if (caregiverAdults > 0)
        set(r, 30450, caregiverAdults);
    if (in.infirmChildrenUnder18 > 0)
        set(r, 30500, kFedCaregiverChildAmount * in.infirmChildrenUnder18);
    set(r, 30800, cppBase);
    set(r, 31200, eiCounted);
    set(r, 31260, std::min(kCanadaEmploymentAmount, employment));
    if (in.homeBuyers)
        set(r, 31270, kHomeBuyersAmount);
    r.pensionIncome = pensions;
    if (pensions > 0)
        set(r, 31400, std::min(kFedPensionIncomeAmountMax, pensions));
    if (in.disability) {
        const double supplement = in.under18
            ? atLeast0(kFedDisabilitySupplementMax - atLeast0(in.disabilityCareExpenses - kFedDisabilitySupplementThreshold))
            : 0.0;
        set(r, 31600, kFedDisabilityAmount + supplement);
    }
    if (in.studentLoanInterest > 0)
        set(r, 31900, in.studentLoanInterest);

    // Schedule 11: earlier years' amounts first, then this year's, only as far as they bring the
    // federal tax to nil; of this year's unused, at most the transfer limit less what was used.
    double creditsBeforeTuition = 0;
    // Sums what is in the map so far, so every credit from 30000 to 31900 has to be set before
    // this point.
    for (const auto& [line, amount] : r.lines)
        if (line >= 30000 && line <= 31900)
            creditsBeforeTuition += amount;
    // Dividing the tax by the lowest rate gives the credits that would bring it to nil. Tax of
    // 3000 at 15% needs 20000; with 14000 already claimed the room is 6000. A carry-forward of
    // 4000 is then used whole, and 2000 of this year's 5000.
    const double tuitionRoom = atLeast0(federalTaxOn(taxable) / kFedRate1 - creditsBeforeTuition);
    const double carriedUsed = std::min(in.tuitionCarryForward, tuitionRoom);
    const double currentUsed = std::min(in.tuition, tuitionRoom - carriedUsed);
    if (carriedUsed + currentUsed > 0)
        set(r, 32300, carriedUsed + currentUsed);
    // Continuing that example with a transfer limit of 5000: 3000 of this year's is unused and
    // 5000 - 2000 = 3000 may go, so a wish for 2500 is met and 500 is carried forward.
    r.tuitionTransferred = std::min({in.tuitionTransferWanted, in.tuition - currentUsed, atLeast0(kTuitionTransferMax - currentUsed)});
    // A negative wish would otherwise raise the carry-forward on the next line.
    r.tuitionTransferred = atLeast0(r.tuitionTransferred);
    r.tuitionCarriedForward = in.tuitionCarryForward - carriedUsed + in.tuition - currentUsed - r.tuitionTransferred;

    // The floor is the smaller of a share of net income and a fixed amount; only expenses above it
    // count.
    const double medicalFloor = std::min(kFedMedicalThresholdRate * net, kFedMedicalThresholdMax);
    const double medical = atLeast0(in.medicalExpenses - medicalFloor);
    if (in.medicalExpenses > 0) {
        set(r, 33099, in.medicalExpenses);
        set(r, 33200, medical);
    }
    double credits = 0;
    // Works from the map, so a new credit line in this range is counted without further change,
    // and a new subtotal in it would be counted twice unless excluded as 33099 is.
    for (const auto& [line, amount] : r.lines)
        if (line >= 30000 && line <= 33200 && line != 33099) // 33200 is what 33099 allows
            credits += amount;
    set(r, 33500, credits);
    set(r, 33800, credits * kFedRate1);

    // Schedule 9: up to the share of net income; the first tier at the lowest rate, the rest at
    // the highest rate as far as taxable income is in the highest bracket, otherwise at the
    // fourth.
    const double donations = std::min(total(in.t4, &T4Slip::box46) + in.donations, kDonationLimitRate * net);
    r.schedule9Line17 = std::min(kDonationsFirstTier, donations);
    r.schedule9Line18 = donations - r.schedule9Line17;
    // With 1000 beyond the first tier and taxable income 400 above the fifth threshold, 400 is
    // credited at the fifth rate and 600 at the fourth.
    const double atHighest = std::min(r.schedule9Line18, atLeast0(taxable - kFedBracket5Threshold));
    const double donationCredit = r.schedule9Line17 * kFedRate1 + atHighest * kFedRate5
        + (r.schedule9Line18 - atHighest) * kFedRate4;
    if (donationCredit > 0)
        set(r, 34900, donationCredit);
    set(r, 35000, credits * kFedRate1 + donationCredit);

    // What the return may need that this calculation leaves out.
    if (in.taxableCapitalGains > 0 || in.carryingCharges > 0)
        r.leftOut.push_back(LeftOut::MinimumTax);
    if (pensions > 0 && in.hasSpouse)
        r.leftOut.push_back(LeftOut::PensionSplitting);
    if (in.selfEmploymentIncome > 0)
        r.leftOut.push_back(LeftOut::SelfEmployedCpp);
    if (eiBenefits > 0 && netBeforeAdjustments > kEiMaximumInsurableEarnings)
        r.leftOut.push_back(LeftOut::EiRepayment);
    const double crb = total(in.t4a, &T4ASlip::box202);
    // The benefit is taken out before the comparison, so receiving it does not by itself push the
    // income over the threshold.
    if (crb > 0 && netBeforeAdjustments - crb > kCrbRepaymentThreshold)
        r.leftOut.push_back(LeftOut::CrbRepayment);
    if (total(in.t4, &T4Slip::box17) > 0)
        r.leftOut.push_back(LeftOut::QppContributions);
    return r;
}

// Expects the Return that calculateTo35000 filled from this Input. A missing line reads as 0, so
// calling it on an empty Return would give wrong amounts without any error.
void finishReturn(Return& r, const Input& in, double provincialTax)
{
    const double taxable = r.line(26000);
    const double net = r.line(23600);
    const double tax = federalTaxOn(taxable);
    set(r, 40400, tax);
    const double dividendCredit = r.eligibleDividendsTaxable * kEligibleDividendCreditRate
        + r.otherDividendsTaxable * kOtherDividendCreditRate;
    if (dividendCredit > 0)
        set(r, 40425, dividendCredit);
    // These credits can bring the tax to nil but not below; what is left over is not refunded.
    const double basic = atLeast0(tax - r.line(35000) - dividendCredit);
    set(r, 42900, basic);
    set(r, 40600, basic);
    set(r, 42000, basic);
    const double benefitsRepayment = r.line(23500);
    if (benefitsRepayment > 0)
        set(r, 42200, benefitsRepayment);
    set(r, 42800, provincialTax);
    // Rounded before it is compared with the credits, so refund and balance are differences
    // between whole cents.
    const double payable = toCents(basic + benefitsRepayment + provincialTax);
    set(r, 43500, payable);

    const double deducted = total(in.t4, &T4Slip::box22) + total(in.t4a, &T4ASlip::box022)
        + total(in.t4ap, &T4APSlip::box22) + total(in.t4aoas, &T4AOASSlip::box22) + total(in.t4e, &T4ESlip::box22);
    set(r, 43700, deducted);

    // Schedule 14: the person who claims it for the household; a single parent's first child
    // counts as the second adult.
    double cai = 0;
    // A claimant under 18 gets nothing even though the claim flag is on by default. A single
    // parent with three children gets the first adult amount, the second adult amount and two
    // child amounts.
    if (in.claimsClimateActionIncentive && !in.under18) {
        int children = in.childrenUnder18;
        cai = kCaiFirstAdult;
        if (in.hasSpouse) {
            cai += kCaiSecondAdult;
        } else if (children > 0) {
            cai += kCaiSecondAdult;
            --children;
        }
        cai += kCaiChild * children;
        if (in.outsideCensusMetropolitanArea)
            cai += cai * kCaiRuralSupplementRate;
    }
    set(r, 44900, cai);

    // Schedule 6, the basic benefit: earned above the working-income threshold, up to the
    // maximum, less the reduction above the adjusted net income threshold.
    const bool family = in.cwbEligibleFamily;
    // A spouse or a child makes up for being under 19. A full-time student is ruled out unless
    // eligibleDependant is set.
    const bool cwbEligible = (in.age19OrOver || in.hasSpouse || in.childrenUnder18 > 0)
        && !(in.fullTimeStudent && !in.eligibleDependant);
    double cwb = 0;
    if (cwbEligible) {
        // A self-employment loss counts as 0 here, although it does lower total income and with it
        // the net income used for the reduction.
        const double working = r.line(10100) + atLeast0(in.selfEmploymentIncome) + (family ? in.spouseWorkingIncome : 0);
        const double adjustedNet = net + (family ? in.spouseNetIncome : 0);
        const double maximum = family ? kCwbMaxFamily : kCwbMaxSingle;
        const double threshold = family ? kCwbThresholdFamily : kCwbThresholdSingle;
        // The cap applies before the reduction, so income above the threshold lowers the maximum
        // itself, down to 0.
        cwb = atLeast0(std::min(kCwbRate * atLeast0(working - kCwbWorkingIncomeThreshold), maximum)
                       - kCwbReductionRate * atLeast0(adjustedNet - threshold));
    }
    if (cwb > 0)
        set(r, 45300, cwb);
    if (in.instalments > 0)
        set(r, 47600, in.instalments);

    const double credits = toCents(deducted + r.line(44800) + cai + r.line(45000) + cwb + in.instalments);
    set(r, 48200, credits);
    set(r, 48400, atLeast0(toCents(credits - payable)));
    set(r, 48500, atLeast0(toCents(payable - credits)));
}

Return calculate(const Input& in, double provincialTax)
{
    // Suits a caller that already has the provincial tax. One that derives it from the first
    // step's lines has to call the two steps itself.
    Return r = calculateTo35000(in);
    finishReturn(r, in, provincialTax);
    return r;
}

} // namespace fedreturn
