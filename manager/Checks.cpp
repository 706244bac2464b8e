// Cross-form checks: claims that the federal and the provincial forms must make together, and
// the child amount that only one of two spouses may claim.

#include "SKTaxManager.h"

#include "MessageText.h"
#include "Tolerance.h"

#include "TaxData_SK_Sch11.h"
#include "TaxData_SK_Sch2.h"
#include "TaxData_SK_Tax.h"

#include <cmath>
#include <iterator>

namespace {

// The messages, in the order of the checks.
enum Message {
    // The values index kMessages, so adding, removing or moving an entry here needs the same
    // change in the table. The assertion after the table catches a different count, but not two
    // texts in swapped places.
    kDisability,
    kMedicalExpenses,
    kBothSchedules2, // %s: the province's text
    kPensionIncome,
    kSpouseDisability,
    kChildAmountTwice,
    kBothSchedules11,
    kSpouseClaimedChildren,
    kMessageCount
};

// QT_TRANSLATE_NOOP only marks the literals for the translation tools; the array itself holds the
// English texts.
const char* const kMessages[] = {
    QT_TRANSLATE_NOOP("CheckMessages",
        "Disability amount must be claimed in field 316 of Federal Schedule 1 and field 5844 of "
        "Provincial Tax Form at the same time."),
    QT_TRANSLATE_NOOP("CheckMessages",
        "Medical expenses amount must be claimed in field 330 of Federal Schedule 1 and field 5868 of "
        "Provincial Tax Form at the same time."),
    QT_TRANSLATE_NOOP("CheckMessages",
        "Please add both Federal and Provincial (%s) Schedule 2 into tax return."),
    QT_TRANSLATE_NOOP("CheckMessages",
        "Field 355 in Federal Schedule 2 and field 5905 in Provincial Schedule 2 must be claimed at the "
        "same time."),
    QT_TRANSLATE_NOOP("CheckMessages",
        "Field 357 in Federal Schedule 2 and field 5907 in Provincial Schedule 2 must be claimed at the "
        "same time."),
    QT_TRANSLATE_NOOP("CheckMessages",
        "Field 58210 in form SK Tax and field 59010 in from SK Schedule 2 cannot be claimed at the same "
        "time. Only one person of spouses/common-law partners can claim the amount."),
    QT_TRANSLATE_NOOP("CheckMessages",
        "Tuition and education amount must be claimed in Federal and Provincial Schedule 11 at the same "
        "time."),
    QT_TRANSLATE_NOOP("CheckMessages",
        "Your spouse or common-law partner already claimed field 5821 in form SK Tax. The one whose has "
        "less taxable income (line 260 in T1) should claim this credit; The other can claim any unused "
        "amount by completing SK Schedule 2."),
};
static_assert(std::size(kMessages) == kMessageCount, "one text per message");

constexpr int kChildrenCode = 6370; // the number of children, in the provincial amount codes

// Works on the magnitude, so a negative amount counts as claimed just as a positive one does, and
// anything below the tolerance counts as zero.
bool isClaimed(double amount)
{
    return std::fabs(amount) >= sk::kTolerance;
}

// One side claims and the other does not.
bool claimedOnOneSideOnly(double a, double b)
{
    // Compares two yes/no answers, not the amounts: two different amounts that both reach the
    // tolerance agree, while a claimed amount against 0 does not.
    return isClaimed(a) != isClaimed(b);
}

bool presentOnOneSideOnly(const void* a, const void* b)
{
    return (a == nullptr) != (b == nullptr);
}

const char* provinceText(int province)
{
    constexpr int count = sizeof(Global_Provs_Info) / sizeof(Global_Provs_Info[0]);
    // An index outside the table gives an empty text instead of a read past either end.
    return province >= 0 && province < count ? Global_Provs_Info[province].abbreviation : "";
}

void append(std::list<CString>& messages, Message m)
{
    messages.push_back(sk::messageText(kMessages[m]));
}

} // namespace

// Only appends: messages already in the list stay, and one call can add several. The first two
// checks need just the main forms; the schedule checks test their own pointers, because a return
// may lack any schedule.
void CSKTaxManager::CheckFedProvClaims(std::list<CString>& messages, TaxData_T1New* t1,
                                       TaxData_Sch2* fedSch2, void*, void*,
                                       TaxData_Sch11* fedSch11, void*, void*)
{
    // Nothing to compare without both returns' main forms.
    if (!t1 || !m_pSK428)
        return;
    const TaxData_SK_Tax& sk = *m_pSK428;

    if (claimedOnOneSideOnly(t1->disabilityAmount, sk.fld_disability.value))
        append(messages, kDisability);
    if (claimedOnOneSideOnly(t1->medicalExpenses, sk.fld_medexpense.value))
        append(messages, kMedicalExpenses);
    // A Schedule 2 missing on one side gives this single message, since the field comparisons
    // below need both schedules. Missing on both sides is consistent and gives none.
    if (presentOnOneSideOnly(fedSch2, m_pSch2))
        messages.push_back(
            CString(QString::asprintf(kMessages[kBothSchedules2], provinceText(m_province))));
    if (fedSch2 && m_pSch2) {
        if (claimedOnOneSideOnly(fedSch2->line355, m_pSch2->fld_5905.value))
            append(messages, kPensionIncome);
        if (claimedOnOneSideOnly(fedSch2->line357, m_pSch2->fld_5907.value))
            append(messages, kSpouseDisability);
    }
    // Here the conflict is two claims, not one: both forms are provincial, so the check also runs
    // without a federal Schedule 2.
    if (m_pSch2 && isClaimed(m_pSch2->fld_5901.value) && isClaimed(sk.fld_5821.value))
        append(messages, kChildAmountTwice);
    // Only the presence of the two schedules is compared, not their amounts.
    if (presentOnOneSideOnly(fedSch11, m_pSch11))
        append(messages, kBothSchedules11);
}

// Reads the spouse's count through the virtual getProvAmount, so the spouse's manager may be of
// another class. The message is added only when both returns claim children.
void CSKTaxManager::CheckCoupledClaims(std::list<CString>& messages, CProvincialTaxManager* spouse)
{
    if (!spouse || !m_pSK428)
        return;
    double spouseChildren = 0.0;
    // A refused code counts as no children, whatever the spouse's manager left in the variable.
    if (!spouse->getProvAmount(kChildrenCode, spouseChildren))
        spouseChildren = 0.0;
    // Plain comparisons: a negative count claims nothing.
    if (m_pSK428->fld_6370.value >= sk::kTolerance && spouseChildren >= sk::kTolerance)
        append(messages, kSpouseClaimedChildren);
}
