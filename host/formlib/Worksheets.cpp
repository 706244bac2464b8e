/*
 * Computes worksheet amounts and explains them. A setter stores the year's figures without
 * calculating, the registered fields hold the entries, Calculate() leaves the amount in m_result,
 * and explainResult() gives the recorder the same rule as a text, a formula and its terms.
 * Explanations read the current parameters and fields, so these must not change between
 * Calculate() and explainResult(). In each formula a, b, c stand for the terms in list order, just
 * as %1, %2, %3 do in the text; a changed rule has to be changed in the calculation, text, formula
 * and terms together.
 */
#include "Worksheets.h"

#include "Explanation.h"
#include "FederalFigures2020.h"

#include <algorithm>

namespace {

using fed2020::kDaysInYear;

double notBelow0(double v)
{
    return v < 0.0 ? 0.0 : v;
}

// The floor comes first, then the cap: with max 1000, -500 gives 0 and 1500 gives 1000. The cap
// itself is not floored, so a negative max would come back as the result.
double between0And(double v, double max)
{
    return std::min(notBelow0(v), max);
}

using explain::figure;
using explain::Recorder;
using explain::Show;

explain::Term days(double v)
{
    return explain::federal("residenceDays", v, Show::Days);
}

explain::Term yearDays()
{
    return figure("daysInYear", kDaysInYear, Show::Days);
}

// Only marked for translation: the string stays in its source language here, and a lookup must use
// the same "WorksheetRules" context.
const char* const kNoDependant = QT_TRANSLATE_NOOP("WorksheetRules", "no dependant chosen");

} // namespace

CWSBaseData::~CWSBaseData() = default;

// Names are expected to be unique within a worksheet; with a duplicate, the first one registered
// is returned. Null when no field has the name.
CField* CWSBaseData::field(const QString& name) const
{
    for (CField* f : m_fields) {
        if (f->name() == name)
            return f;
    }
    return nullptr;
}

// The default for worksheets that compute nothing; the result is left untouched.
int CWSBaseData::Calculate()
{
    return 0;
}

// The list keeps the field's address, so the field must live as long as the worksheet, as a member
// does. The order of registration is also the order of the rows on the worksheet's page.
void CWSBaseData::appendField(CField& field, const QString& name)
{
    m_fields.push_back(&field);
    field.setName(name);
}

CWSAgeAmtData::CWSAgeAmtData(unsigned int) {}

// The two day counts act at different places: numLimit prorates the maximum before the income
// reduction, numCredit prorates what is left after it.
void CWSAgeAmtData::SetAgeParameter(double max, double threshold, double rate, double numLimit,
                                    double numCredit, bool eligible, double netIncome)
{
    m_max = max;
    m_threshold = threshold;
    m_rate = rate;
    m_numLimit = numLimit;
    m_numCredit = numCredit;
    m_eligible = eligible;
    m_netIncome = netIncome;
}

int CWSAgeAmtData::Calculate()
{
    // With max 5000, rate 0.15 and income 10000 above the threshold, a full year gives 5000 - 1500
    // = 3500. With both counts at half the year, 2500 - 1500 = 1000 remains here and the next step
    // halves it to 500. The inner floor keeps income below the threshold from raising the amount.
    const double a =
        notBelow0(m_max * m_numLimit / kDaysInYear - m_rate * notBelow0(m_netIncome - m_threshold));
    m_result = m_eligible ? a * m_numCredit / kDaysInYear : 0.0;
    return 0;
}

void CWSAgeAmtData::explainResult(Recorder& recorder) const
{
    // The year's length is used twice but listed once, as %3 and c; numCredit is therefore the
    // seventh term, g.
    Recorder* const rec = &recorder;
    if (m_eligible)
        rec->setResult(*this,
                       QT_TRANSLATE_NOOP("WorksheetRules", "maximum %1 × %2 / %3 days, less %4 of net income %5 above %6 (if negative, 0), then × %7 / %3 days"),
                       "max0(a * b / c - d * max0(e - f)) * g / c",
                       {figure("ageAmountMax", m_max), days(m_numLimit), yearDays(),
                        figure("ageAmountRate", m_rate, Show::Rate),
                        explain::federal("netIncomeForAgeAmount", m_netIncome),
                        figure("ageAmountThreshold", m_threshold), days(m_numCredit)});
    else
        rec->setResult(*this, QT_TRANSLATE_NOOP("WorksheetRules", "not 65 or older in the tax year"), "0", {});
}

CWSDepAmtData::CWSDepAmtData() : sel(0, 0, 0), netIncome(0.0, 0)
{
    // The names are keys as well as labels: pages offer the dependant list for "sel", and forms
    // store worksheet fields by name.
    appendField(sel, QStringLiteral("sel"));
    appendField(netIncome, QStringLiteral("netIncome"));
}

void CWSDepAmtData::SetParameter(double base, double max)
{
    m_base = base;
    m_max = max;
}

int CWSDepAmtData::Calculate()
{
    // Position 0 means no dependant. All three values are cleared so that nothing remains from a
    // dependant chosen earlier.
    if (sel.value == 0) {
        m_baseAmount = m_depNetIncome = m_result = 0.0;
        return 0;
    }
    m_baseAmount = m_base;
    m_depNetIncome = netIncome.value;
    // With base 10000 and max 9000, income 500 leaves 9500, capped to 9000; income 4000 gives
    // 6000; income 12000 gives 0. Where base exceeds max, income up to the difference costs
    // nothing.
    m_result = between0And(m_base - netIncome.value, m_max);
    return 0;
}

void CWSDepAmtData::explainResult(Recorder& recorder) const
{
    Recorder* const rec = &recorder;
    if (sel.value == 0) {
        rec->setResult(*this, kNoDependant, "0", {});
        return;
    }
    rec->setResult(*this, QT_TRANSLATE_NOOP("WorksheetRules", "base %1 minus the dependant's net income %2, between 0 and %3"),
                   "min(max0(a - b), c)",
                   {figure("eligibleDependantBase", m_base), explain::line(netIncome),
                    figure("eligibleDependantMax", m_max)});
}

CWSDependantReductionData::CWSDependantReductionData() : sel(0, 0, 0), netIncome(0.0, 0)
{
    appendField(sel, QStringLiteral("sel"));
    appendField(netIncome, QStringLiteral("netIncome"));
}

// eligibleSel uses the same numbering as sel, and eligibleAmount is what was claimed for that
// dependant. Both must be up to date before Calculate(), since the setter does not recompute.
void CWSDependantReductionData::setParameters(double base, double max, int eligibleSel,
                                              double eligibleAmount)
{
    m_base = base;
    m_max = max;
    m_eligibleSel = eligibleSel;
    m_eligibleAmount = eligibleAmount;
}

int CWSDependantReductionData::Calculate()
{
    if (sel.value == 0) {
        m_result = 0.0;
        return 0;
    }
    double r = between0And(m_base - netIncome.value, m_max);
    // The deduction comes after the cap. With base 10000, income 2000, max 7000 and 3000 already
    // claimed, 8000 is capped to 7000 and leaves 4000; deducting first would give 5000. An
    // eligibleSel of 0 never matches, because sel 0 has already returned.
    if (sel.value == m_eligibleSel)
        r = notBelow0(r - m_eligibleAmount);
    m_result = r;
    return 0;
}

void CWSDependantReductionData::explainResult(Recorder& recorder) const
{
    Recorder* const rec = &recorder;
    if (sel.value == 0) {
        rec->setResult(*this, kNoDependant, "0", {});
        return;
    }
    // The same test as in Calculate(), so the deduction is mentioned exactly when it applies, even
    // if the amount deducted is 0.
    if (sel.value == m_eligibleSel)
        rec->setResult(*this,
                       QT_TRANSLATE_NOOP("WorksheetRules", "base %1 minus the dependant's net income %2, between 0 and %3, less %4 already claimed for the same dependant as eligible dependant (if negative, 0)"),
                       "max0(min(max0(a - b), c) - d)",
                       {figure("dependantBase", m_base), explain::line(netIncome),
                        figure("dependantMax", m_max),
                        figure("eligibleDependantAmount", m_eligibleAmount)});
    else
        rec->setResult(*this, QT_TRANSLATE_NOOP("WorksheetRules", "base %1 minus the dependant's net income %2, between 0 and %3"),
                       "min(max0(a - b), c)",
                       {figure("dependantBase", m_base), explain::line(netIncome),
                        figure("dependantMax", m_max)});
}

// Only expenses above the threshold reduce the supplement. With a maximum of 3000 and a threshold
// of 2000, expenses of 1500 leave 3000, 3500 leave 1500, and 5000 or more leave 0. Both disability
// worksheets share this rule.
double disabilitySupplement(double supplementMax, double careExpenses, double threshold)
{
    return notBelow0(supplementMax - notBelow0(careExpenses - threshold));
}

CWSDisabilityAmtData::CWSDisabilityAmtData() : claim(0, 0), careExpenses(0.0, 0)
{
    appendField(claim, QStringLiteral("claim"));
    appendField(careExpenses, QStringLiteral("careExpenses"));
}

// The caller decides under18 here; it is not an entry on this worksheet, unlike on the transfer
// worksheet.
void CWSDisabilityAmtData::SetF5844Parameter(double supplementMax, double threshold, bool under18)
{
    m_supplementMax = supplementMax;
    m_threshold = threshold;
    m_under18 = under18;
}

int CWSDisabilityAmtData::Calculate()
{
    // The claim field does not enter the calculation, so the supplement is the same whether or not
    // it is set.
    m_result = m_under18 ? disabilitySupplement(m_supplementMax, careExpenses.value, m_threshold) : 0.0;
    return 0;
}

void CWSDisabilityAmtData::explainResult(Recorder& recorder) const
{
    Recorder* const rec = &recorder;
    if (m_under18)
        rec->setResult(*this,
                       QT_TRANSLATE_NOOP("WorksheetRules", "supplement %1 less care expenses %2 above %3 (if negative, 0)"),
                       "max0(a - max0(b - c))",
                       {figure("disabilitySupplementMax", m_supplementMax),
                        explain::line(careExpenses),
                        figure("disabilitySupplementThreshold", m_threshold)});
    else
        rec->setResult(*this, QT_TRANSLATE_NOOP("WorksheetRules", "no supplement: 18 or older"), "0", {});
}

CWSDisabilityTransferAmtData::CWSDisabilityTransferAmtData()
    : sel(0, 0, 0), under18(0, 0), careExpenses(0.0, 0), usedByDependant(0.0, 0)
{
    appendField(sel, QStringLiteral("sel"));
    appendField(under18, QStringLiteral("under18"));
    appendField(careExpenses, QStringLiteral("careExpenses"));
    appendField(usedByDependant, QStringLiteral("usedByDependant"));
}

void CWSDisabilityTransferAmtData::SetF5848Parameter(double amount, double supplementMax,
                                                     double threshold)
{
    m_amount = amount;
    m_supplementMax = supplementMax;
    m_threshold = threshold;
}

int CWSDisabilityTransferAmtData::Calculate()
{
    if (sel.value == 0) {
        m_result = 0.0;
        return 0;
    }
    // Care expenses count only for a dependant under 18; otherwise an entered amount is ignored.
    const double supplement =
        under18.value ? disabilitySupplement(m_supplementMax, careExpenses.value, m_threshold) : 0.0;
    // For example 8000 + 1500 - 4000 = 5500. If the dependant uses more than the total, the
    // transfer is 0 rather than negative.
    m_result = notBelow0(m_amount + supplement - usedByDependant.value);
    return 0;
}

void CWSDisabilityTransferAmtData::explainResult(Recorder& recorder) const
{
    Recorder* const rec = &recorder;
    if (sel.value == 0) {
        rec->setResult(*this, kNoDependant, "0", {});
        return;
    }
    // The supplement keeps its own floor inside the formula, so high care expenses can cancel it
    // but cannot eat into the disability amount.
    if (under18.value)
        rec->setResult(*this,
                       QT_TRANSLATE_NOOP("WorksheetRules", "disability amount %1 plus the supplement %2 less care expenses %3 above %4 (if negative, 0), less %5 used by the dependant (if negative, 0)"),
                       "max0(a + max0(b - max0(c - d)) - e)",
                       {figure("disabilityAmount", m_amount),
                        figure("disabilitySupplementMax", m_supplementMax),
                        explain::line(careExpenses),
                        figure("disabilitySupplementThreshold", m_threshold),
                        explain::line(usedByDependant)});
    else
        rec->setResult(*this,
                       QT_TRANSLATE_NOOP("WorksheetRules", "disability amount %1 less %2 used by the dependant (if negative, 0)"),
                       "max0(a - b)",
                       {figure("disabilityAmount", m_amount), explain::line(usedByDependant)});
}

// The three entries start from amounts the caller passes in, where the other worksheets start
// theirs at 0.
CWSMedicalExpAdjustmentData::CWSMedicalExpAdjustmentData(double amount1Initial,
                                                         double amount2Initial,
                                                         double amount3Initial)
    : amount1(amount1Initial, 0), amount2(amount2Initial, 0), amount3(amount3Initial, 0)
{
    appendField(amount1, QStringLiteral("amount1"));
    appendField(amount2, QStringLiteral("amount2"));
    appendField(amount3, QStringLiteral("amount3"));
}

CWSDividendTaxCreditData::CWSDividendTaxCreditData() : amount1(0.0, 0), amount2(0.0, 0)
{
    appendField(amount1, QStringLiteral("amount1"));
    appendField(amount2, QStringLiteral("amount2"));
}

// rate1 belongs to amount1, dividends other than eligible ones, and rate2 to amount2, eligible
// dividends; swapping them would credit each kind at the other's rate.
void CWSDividendTaxCreditData::SetParameter(double rate1, double rate2)
{
    m_rate1 = rate1;
    m_rate2 = rate2;
}

int CWSDividendTaxCreditData::Calculate()
{
    // Rates are fractions: 100 at 0.02 plus 200 at 0.10 gives 22. There is no floor or cap, so a
    // negative entry lowers the result.
    m_result = amount1.value * m_rate1 + amount2.value * m_rate2;
    return 0;
}

void CWSDividendTaxCreditData::explainResult(Recorder& recorder) const
{
    Recorder* const rec = &recorder;
    // Each amount is followed by its own rate, giving a * b and c * d.
    rec->setResult(*this,
                   QT_TRANSLATE_NOOP("WorksheetRules", "taxable amount of dividends other than eligible dividends %1 × %2 plus taxable amount of eligible dividends %3 × %4"),
                   "a * b + c * d",
                   {explain::line(amount1), figure("dividendRateOther", m_rate1, Show::Rate),
                    explain::line(amount2), figure("dividendRateEligible", m_rate2, Show::Rate)});
}
