// Provincial amounts exchanged with the federal return and with the spouse's return, and the
// flags kept in step with the federal side.

#include "SKTaxManager.h"

#include "Explanation.h"

#include "FieldOps.h"
#include "Tolerance.h"

#include "TaxData_SK_Sch11.h"
#include "TaxData_SK_Sch2.h"
#include "TaxData_SK_Tax.h"

using namespace sk;

namespace {

using SkLine = CFloatField TaxData_SK_Tax::*;
using S2Line = CFloatField TaxData_SK_Sch2::*;

// Provincial amount codes read by the federal side and by the spouse's manager.
struct ProvAmountCode {
    int code;
    SkLine line;
};
// getProvAmount searches this table from the top and stops at the first match, so a code must
// appear only once. The two CPP employment amounts have separate codes, 5824 and 5824269, and
// ExchangeCoupledInfoForSch2 adds them up again.
constexpr ProvAmountCode kProvAmountCodes[] = {
    {5804, &TaxData_SK_Tax::fld_base_amount},
    {5808, &TaxData_SK_Tax::fld_age_amount},
    {5821, &TaxData_SK_Tax::fld_5821},
    {5822, &TaxData_SK_Tax::fld_5822},
    {5824, &TaxData_SK_Tax::fld_cpp_emp},
    {5824269, &TaxData_SK_Tax::fld_cpp_emp_rc269},
    {5828, &TaxData_SK_Tax::fld_cpp_self},
    {5829, &TaxData_SK_Tax::fld_5829},
    {5832, &TaxData_SK_Tax::fld_ei},
    {5836, &TaxData_SK_Tax::fld_pension_inc},
    {5844, &TaxData_SK_Tax::fld_disability},
    {5856, &TaxData_SK_Tax::fld_tuition},
    {6370, &TaxData_SK_Tax::fld_6370},
};
// SK(S11) line 1, the unused tuition carried forward; the one amount that can also be set.
constexpr int kUnusedTuitionCode = 11001;

// The block of provincial amounts on the federal side. A row with a null line writes 0;
// a slot without a row is left as it is.
struct SkSlot {
    int slot;
    SkLine line;
};
// Rows must stay in rising slot order within 0 to 42, which is asserted below. Leaving a row out
// and giving it a null line differ: slot 11 keeps the destination's value, slot 20 is overwritten
// with 0.
constexpr SkSlot kSk428Slots[] = {
    {0, &TaxData_SK_Tax::fld_base_amount},          // 9
    {1, &TaxData_SK_Tax::fld_age_amount},           // 10
    {2, &TaxData_SK_Tax::fld_spouse_amount},        // 13
    {3, &TaxData_SK_Tax::fld_dep_amount},           // 16
    {4, &TaxData_SK_Tax::fld_infirmdep_amount},     // 17
    {5, &TaxData_SK_Tax::fld_5821},                 // 18
    {6, &TaxData_SK_Tax::fld_5822},                 // 19
    {7, &TaxData_SK_Tax::fld_cpp_emp},              // 21
    {8, &TaxData_SK_Tax::fld_cpp_self},             // 22
    {9, &TaxData_SK_Tax::fld_ei},                   // 23
    {10, &TaxData_SK_Tax::fld_5829},                // 24
    // 11, 12 kept
    {13, &TaxData_SK_Tax::fld_pension_inc},         // 32
    {14, &TaxData_SK_Tax::fld_caregiver},           // 33
    {15, &TaxData_SK_Tax::fld_disability},          // 35
    {16, &TaxData_SK_Tax::fld_disability_transfer}, // 36
    // 17 kept
    {18, &TaxData_SK_Tax::fld_studentloan},         // 38
    {19, &TaxData_SK_Tax::fld_tuition},             // 39
    {20, nullptr},
    {21, &TaxData_SK_Tax::fld_spouse_transfer},     // 40
    {22, &TaxData_SK_Tax::fld_medexpense},          // 42
    {23, &TaxData_SK_Tax::fld_5872},                // 45
    {24, &TaxData_SK_Tax::fld_5876},                // 46
    {25, &TaxData_SK_Tax::fld_5880},                // 47
    {26, &TaxData_SK_Tax::fld_5884},                // 49
    {27, &TaxData_SK_Tax::fld_5896},                // 52
    {28, &TaxData_SK_Tax::fld_6150},                // 53
    {29, &TaxData_SK_Tax::fld_6370},                // number of children
    // 30 kept
    {31, &TaxData_SK_Tax::fld_6151},                // 57
    {32, &TaxData_SK_Tax::fld_6152},                // 60
    {33, nullptr},
    {34, &TaxData_SK_Tax::fld_6154},                // 61
    // 35 kept
    {36, &TaxData_SK_Tax::fld_6355},                // 55
    {37, nullptr},
    {38, nullptr},
    {39, nullptr},
    {40, nullptr},
    {41, &TaxData_SK_Tax::fld_6368},                // political contributions
    {42, &TaxData_SK_Tax::fld_6374},                // 73
};

// A pointer to member is tied to its class, so Schedule SK(S2) needs its own row type; slotValue
// is a template in order to serve both.
struct S2Slot {
    int slot;
    S2Line line;
};
// Continues at 43, right after the last SK428 slot, so the two tables can never write the same
// slot.
constexpr S2Slot kSch2Slots[] = {
    {43, &TaxData_SK_Sch2::fld_5901},  // 1
    {44, &TaxData_SK_Sch2::fld_5902},  // 2
    {45, &TaxData_SK_Sch2::fld_5903},  // 3
    {46, &TaxData_SK_Sch2::fld_5905},  // 4
    {47, &TaxData_SK_Sch2::fld_5907},  // 5
    {48, nullptr},
    {49, &TaxData_SK_Sch2::fld_59120}, // 12
};

// With SK(S11): four slots set to 0, then the unused amount (line 8). Without it only the
// unused amount's slot is written, with 0.
constexpr int kSch11ZeroSlots[] = {50, 51, 52, 53};
// Must be the last slot of the block; the assertion on kSize below holds it there.
constexpr int kUnusedTuitionSlot = 54;

// Checks at compile time that slots rise strictly and stay within first to last. Gaps pass and
// duplicates fail: 10 then 13 is accepted, 13 then 13 is not.
template <class Table>
constexpr bool slotsRiseWithin(const Table& table, int first, int last)
{
    // Starting one below first lets the first row use first itself: with first 43, previous is 42,
    // so 43 passes and 42 is refused.
    int previous = first - 1;
    for (const auto& row : table) {
        if (row.slot <= previous || row.slot > last)
            return false;
        previous = row.slot;
    }
    return true;
}
// copyProvAmountsToFed indexes the block with these slots and has no range check of its own, so a
// mistyped slot has to stop the build here.
static_assert(slotsRiseWithin(kSk428Slots, 0, 42), "SK428 slots out of order");
static_assert(slotsRiseWithin(kSch2Slots, 43, 49), "SK(S2) slots out of order");
static_assert(kUnusedTuitionSlot == TaxData_ProvincialBlock::kSize - 1, "block size changed");

// Reads the field through the row's pointer to member; a null pointer means that the slot has no
// source on the form and yields 0.
template <class Form, class Row>
double slotValue(const Form& form, const Row& row)
{
    return row.line ? (form.*row.line).value : 0.0;
}

} // namespace

// The value is cleared first, so a false result always comes with 0. False means an unknown code
// or a form that is not kept; a kept form whose amount is 0 still returns true.
bool CSKTaxManager::getProvAmount(int code, double& value)
{
    value = 0.0;
    // Handled apart from the table because this amount lives on SK(S11) and not on SK428, so it
    // can be read even when no SK428 is kept.
    if (code == kUnusedTuitionCode) {
        if (!m_pSch11)
            return false;
        value = m_pSch11->fld_1.value;
        return true;
    }
    for (const ProvAmountCode& row : kProvAmountCodes) {
        if (row.code == code) {
            if (!m_pSK428)
                return false;
            value = (m_pSK428->*row.line).value;
            return true;
        }
    }
    return false;
}

// A false result means that nothing was changed. Codes in the table can be read but not set: 5821,
// for example, is refused here.
bool CSKTaxManager::setProvAmount(int code, double value)
{
    if (code != kUnusedTuitionCode || !m_pSch11)
        return false;
    store(m_pSch11->fld_1, value);
    return true;
}

namespace {

// Schedule SK(S2) lines 1 to 5 and 8 to 10 from the spouse's SK428.
void recordFromSpouse(explain::Recorder& rec, const TaxData_SK_Sch2& s2,
                      CProvincialTaxManager* spouse, bool prorate, double f)
{
    using explain::line;
    // The explanation refers to the spouse's fields themselves, not just their amounts, so it
    // needs a manager of this class with a kept SK428. Otherwise nothing is recorded, though the
    // caller has already stored its amounts.
    auto* other = dynamic_cast<CSKTaxManager*>(spouse);
    if (!other || !other->m_pSK428)
        return;
    const TaxData_SK_Tax& sp = *other->m_pSK428;
    const char* copy = QT_TRANSLATE_NOOP("LineRules", "from your spouse's or common-law partner's SK428: %1");
    const char* prorated = QT_TRANSLATE_NOOP(
        "LineRules", "from your spouse's or common-law partner's SK428: %1, × %2 for the part of the year");
    const explain::Term part = explain::federal("residenceDaysShare", f);
    // Must mirror the stores in ExchangeCoupledInfoForSch2: the same three amounts take the factor
    // and the others are plain copies. If one side changes alone, the explanation no longer
    // matches the figure.
    if (prorate) {
        rec.set(s2, s2.fld_5902, prorated, "a * b", {line(sp.fld_age_amount), part});
        rec.set(s2, s2.fld_5901, prorated, "a * b", {line(sp.fld_5821), part});
        rec.set(s2, s2.fld_5903, prorated, "a * b", {line(sp.fld_5822), part});
    } else {
        rec.set(s2, s2.fld_5902, copy, "a", {line(sp.fld_age_amount)});
        rec.set(s2, s2.fld_5901, copy, "a", {line(sp.fld_5821)});
        rec.set(s2, s2.fld_5903, copy, "a", {line(sp.fld_5822)});
    }
    rec.set(s2, s2.fld_5905, copy, "a", {line(sp.fld_pension_inc)});
    rec.set(s2, s2.fld_5907, copy, "a", {line(sp.fld_disability)});
    rec.set(s2, s2.fld_SpF58040, copy, "a", {line(sp.fld_base_amount)});
    // The five terms are those the caller sums into this field.
    rec.set(s2, s2.fld_SpLine24,
            QT_TRANSLATE_NOOP("LineRules", "from your spouse's or common-law partner's SK428: line 21 %1 + CPP on Form RC269 %2 + line 22 %3 + line 23 %4 + line 24 %5"),
            "a + b + c + d + e",
            {line(sp.fld_cpp_emp), line(sp.fld_cpp_emp_rc269), line(sp.fld_cpp_self), line(sp.fld_ei),
             line(sp.fld_5829)});
    rec.set(s2, s2.fld_SpF58560, copy, "a", {line(sp.fld_tuition)});
}

} // namespace

// Copies what the spouse's forms hold at this moment, so the spouse's amounts must be up to date
// before the call. Without a kept SK(S2) or a spouse nothing changes.
void CSKTaxManager::ExchangeCoupledInfoForSch2(CProvincialTaxManager* spouse)
{
    if (!m_pSch2 || !spouse)
        return;

    // The results of the calls below are ignored: an amount the spouse's manager does not supply
    // is meant to count as 0, which is why the variables start there.
    double age = 0, children = 0, senior = 0, pension = 0, disability = 0, basic = 0;
    double cppEmployment = 0, cppRc269 = 0, cppSelf = 0, ei = 0, eiSelf = 0, tuition = 0;
    spouse->getProvAmount(5808, age);
    spouse->getProvAmount(5821, children);
    spouse->getProvAmount(5822, senior);
    spouse->getProvAmount(5836, pension);
    spouse->getProvAmount(5844, disability);
    spouse->getProvAmount(5804, basic);
    spouse->getProvAmount(5824, cppEmployment);
    spouse->getProvAmount(5824269, cppRc269);
    spouse->getProvAmount(5828, cppSelf);
    spouse->getProvAmount(5832, ei);
    spouse->getProvAmount(5829, eiSelf);
    spouse->getProvAmount(5856, tuition);

    // A spouse who prorates as an immigrant already gave prorated amounts. A return whose
    // federal side is not set counts as not prorating.
    bool prorate = false;
    // Of the four combinations only one prorates: this person does and the spouse does not. If
    // both do, a second factor would reduce the amounts twice.
    if (!(spouse->m_pT1 && spouse->m_pT1->shouldProrateAsImmigrant()))
        prorate = m_pT1 && m_pT1->shouldProrateAsImmigrant();
    // The pointer needs no test here, because prorate can be true only when m_pT1 is set. With a
    // limit of 183 and a denominator of 366, f is 0.5, and an age amount of 4,000 is stored as
    // 2,000.
    const double f = prorate ? div(m_pT1->prorateNumLimit, m_pT1->prorateDenom, 0.0) : 1.0;

    TaxData_SK_Sch2& s2 = *m_pSch2;
    store(s2.fld_5902, prorate ? age * f : age);            // 2
    store(s2.fld_5901, prorate ? children * f : children);  // 1
    store(s2.fld_5905, pension);                            // 4, never prorated
    store(s2.fld_5903, prorate ? senior * f : senior);      // 3
    store(s2.fld_5907, disability);                         // 5
    store(s2.fld_SpF58040, basic);                          // 8
    // This line has no single source: 2,000 + 150 + 0 + 800 + 0, for example, gives 2,950. No part
    // of it is prorated.
    assign(s2.fld_SpLine24, cppEmployment + cppRc269 + cppSelf + ei + eiSelf); // 9
    store(s2.fld_SpF58560, tuition);                        // 10
    // Runs after the stores and only when a recorder is present; it adds explanations and leaves
    // the amounts alone.
    if (explain::Recorder* rec = explain::recorder()) explain::outOfLine([&] {
        recordFromSpouse(*rec, s2, spouse, prorate, f);
    });
}

// The forms are treated differently when absent. Without SK428 or SK(S2) their slots keep whatever
// the caller had there, so stale values are not cleared; without SK(S11) slot 54 is still set to
// 0.
void CSKTaxManager::copyProvAmountsToFed(TaxData_ProvincialBlock* destination, int32_t, int32_t,
                                         int32_t)
{
    if (!destination)
        return;
    double* block = destination->amounts;
    if (m_pSK428) {
        for (const SkSlot& row : kSk428Slots)
            block[row.slot] = slotValue(*m_pSK428, row);
    }
    if (m_pSch2) {
        for (const S2Slot& row : kSch2Slots)
            block[row.slot] = slotValue(*m_pSch2, row);
    }
    if (m_pSch11) {
        for (int slot : kSch11ZeroSlots)
            block[slot] = 0.0;
        // This is fld_16, whereas code 11001 reads and sets fld_1: the block takes the amount left
        // over, the code the amount brought in.
        block[kUnusedTuitionSlot] = m_pSch11->fld_16.value;
    } else {
        block[kUnusedTuitionSlot] = 0.0;
    }
}

// A missing SK428 means no tax, and so does a negative amount or one below the tolerance.
bool CSKTaxManager::hasProvTaxBeforeMinTax()
{
    return m_pSK428 && m_pSK428->fld_before_AMT.value >= kTolerance;
}

void CSKTaxManager::setSpouseAmountClaim(int32_t, TaxData_SpouseDependant* federal)
{
    if (!m_pSK428)
        return;
    // Without federal spouse data the claim is reset to 0, so an earlier claim does not linger.
    store(m_pSK428->fld_bclaimspouseamount, federal ? federal->spouseAmountClaimed : 0);
}

void CSKTaxManager::applyDependantInfo(int formType, DependantInfoStruct* deps)
{
    // Other form types are ignored, so the children are synchronised only for SK428 itself.
    if (formType != FORM_SK_TAX || !m_pSK428 || !deps)
        return;
    m_pSK428->SyncChildrenFromDependants(*deps);
}

// The form type decides the direction: FORM_T1 copies the federal flag to SK428, FORM_SK_TAX
// copies it back, and any other type changes neither. A federal form that is null or not a T1
// fails the cast and ends the call.
void CSKTaxManager::syncDisabilityClaim(bool skip, int formType, CTaxData_Form* federal)
{
    auto* t1 = dynamic_cast<TaxData_T1New*>(federal);
    if (skip || !m_pSK428 || !t1)
        return;
    CBoolField& claim = m_pSK428->fld_5844.claim;
    if (formType == FORM_T1)
        store(claim, t1->disabilityClaimed);
    else if (formType == FORM_SK_TAX)
        t1->disabilityClaimed = claim.value;
}
