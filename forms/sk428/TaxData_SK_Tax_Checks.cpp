// SK428's own checks and its e-file return lines.

#include "TaxData_SK_Tax.h"

#include "MessageText.h"
#include "NetfileWriter.h"
#include "Figures2020.h"
#include "Tolerance.h"

#include <cmath>
#include <iterator>

namespace {

// The messages of Validate, in the order of the checks.
enum Message {
    kVolunteerAmounts,
    kTooManyChildren,
    kSpouseHasLessIncome,
    kSameInfirmDependant,
    kSameCaregiverDependant,
    kInfirmNotQualified,    // %d: the worksheet's number
    kCaregiverNotQualified, // %d: the worksheet's number
    kSameDependantBothLines,
    kMessageCount
};

const char* const kMessages[] = {
    QT_TRANSLATE_NOOP("CheckMessages",
        "Field 58315/58316/58317 cannot be claimed at the same time."),
    QT_TRANSLATE_NOOP("CheckMessages",
        "Field 6370 is invalid. Please note that dependant children must not be over 18 years old and "
        "cannot be claimed in field 5816 for dependant amount."),
    QT_TRANSLATE_NOOP("CheckMessages",
        "Your spouse or common-law partner has less taxable income on line 260 of T1; he or she should "
        "claim field 5821 in form SK Tax."),
    QT_TRANSLATE_NOOP("CheckMessages",
        "Same dependants were selected for field 58200 (Infirm dependant amount)."),
    QT_TRANSLATE_NOOP("CheckMessages",
        "Same dependants were selected for field 58400 (caregiver amount)."),
    QT_TRANSLATE_NOOP("CheckMessages",
        "Dependant %d for field 58200/58175 is not qualified for infirm dependant amount."),
    QT_TRANSLATE_NOOP("CheckMessages",
        "Dependant %d for field 58400 is not qualified for the caregiver amount."),
    QT_TRANSLATE_NOOP("CheckMessages",
        "Field 58200 and 58400 cannot claim same dependant."),
};
static_assert(std::size(kMessages) == kMessageCount, "one text per message");


bool isClaimed(double amount)
{
    return std::fabs(amount) >= sk::kTolerance;
}

// The three dependant positions chosen in a line's worksheets; 0 when none is chosen.
struct Selection {
    int pos[3];
};

Selection infirmSelection(const TaxData_SK_Tax& f)
{
    return {{f.fld_5820_dep1.sel.value, f.fld_5820_dep2.sel.value, f.fld_5820_dep3.sel.value}};
}

Selection caregiverSelection(const TaxData_SK_Tax& f)
{
    return {{f.fld_5840_dep1.sel.value, f.fld_5840_dep2.sel.value, f.fld_5840_dep3.sel.value}};
}

bool hasRepeat(const Selection& s)
{
    const int* p = s.pos;
    return (p[0] > 0 && (p[0] == p[1] || p[0] == p[2])) || (p[1] > 0 && p[1] == p[2]);
}

bool sharesDependant(const Selection& a, const Selection& b)
{
    for (int x : a.pos)
        for (int y : b.pos)
            if (x > 0 && x == y)
                return true;
    return false;
}

// The dependant at a 1-based position, or null when the list does not reach it.
const _OneDependantInfoStru* dependantAt(const TaxData_SK_Tax& f, int position)
{
    const DependantInfoStruct* deps = f.depInfo();
    if (!deps || position < 1 || position > deps->count())
        return nullptr;
    return &deps->records[position - 1];
}

// A selection that reaches past the dependant list names no one, and so no one who qualifies.
bool qualifiesAsInfirm(const _OneDependantInfoStru* d)
{
    return d && TaxData_SK_Tax::ageInTaxYear(*d) >= sk2020::kAdultAge && d->infirm;
}

bool isParentOrGrandparent(int relationship)
{
    return relationship >= 2 && relationship <= 5;
}

bool qualifiesForCaregiver(const _OneDependantInfoStru* d)
{
    if (!d)
        return false;
    const int age = TaxData_SK_Tax::ageInTaxYear(*d);
    return age >= sk2020::kAdultAge
        && (d->infirm || (isParentOrGrandparent(d->relationship) && age >= sk2020::kSeniorAge));
}

bool tooManyVolunteerAmounts(const TaxData_SK_Tax& f)
{
    const int claimed = isClaimed(f.fld_58315.value) + isClaimed(f.fld_58316.value)
                      + isClaimed(f.fld_58317.value);
    return claimed > 1;
}

// Compared as doubles: the entry is truncated to whole children, whatever its size.
bool tooManyChildren(const TaxData_SK_Tax& f)
{
    const double entered = f.fld_6370.value;
    return entered > 0.0 && f.CountQualifyingChildren() < std::trunc(entered);
}

bool spouseShouldClaimChildren(const TaxData_SK_Tax& f)
{
    const double difference = f.fld_t1_260.value - f.spouseTaxableIncome;
    return f.hasSpouse && f.fld_6370.value >= sk::kTolerance
        && f.fld_t1_260.value > f.spouseTaxableIncome && difference >= sk::kTolerance;
}

int append(std::list<CString>& messages, Message m)
{
    messages.push_back(sk::messageText(kMessages[m]));
    return 1;
}

int appendNumbered(std::list<CString>& messages, Message m, int worksheet)
{
    messages.push_back(sk::messageText(kMessages[m], worksheet));
    return 1;
}

} // namespace

int TaxData_SK_Tax::Validate(unsigned char, std::list<CString>& messages)
{
    const Selection infirm = infirmSelection(*this);
    const Selection caregiver = caregiverSelection(*this);
    int count = 0;

    if (tooManyVolunteerAmounts(*this))
        count += append(messages, kVolunteerAmounts);
    if (tooManyChildren(*this))
        count += append(messages, kTooManyChildren);
    if (spouseShouldClaimChildren(*this))
        count += append(messages, kSpouseHasLessIncome);
    if (hasRepeat(infirm))
        count += append(messages, kSameInfirmDependant);
    if (hasRepeat(caregiver))
        count += append(messages, kSameCaregiverDependant);
    for (int i = 0; i < 3; ++i) {
        const int pos = infirm.pos[i];
        if (pos > 0 && !qualifiesAsInfirm(dependantAt(*this, pos)))
            count += appendNumbered(messages, kInfirmNotQualified, i + 1);
    }
    for (int i = 0; i < 3; ++i) {
        const int pos = caregiver.pos[i];
        if (pos > 0 && !qualifiesForCaregiver(dependantAt(*this, pos)))
            count += appendNumbered(messages, kCaregiverNotQualified, i + 1);
    }
    if (sharesDependant(infirm, caregiver))
        count += append(messages, kSameDependantBothLines);
    return count;
}

namespace {

using Row = sk::NetfileRow<TaxData_SK_Tax>;
using sk::NetfileKind;
constexpr NetfileKind kDollars = NetfileKind::Dollars;
constexpr NetfileKind kCents = NetfileKind::Cents;

const Row kNetfileRows[] = {
    {58040, &TaxData_SK_Tax::fld_base_amount, kDollars},         // line 9
    {58080, &TaxData_SK_Tax::fld_age_amount, kDollars},          // 10
    {58120, &TaxData_SK_Tax::fld_spouse_amount, kDollars},       // 13
    {58160, &TaxData_SK_Tax::fld_dep_amount, kDollars},          // 16
    {58200, &TaxData_SK_Tax::fld_infirmdep_amount, kDollars},    // 17
    {58210, &TaxData_SK_Tax::fld_5821, kDollars},                // 18
    {58209, &TaxData_SK_Tax::fld_6370, NetfileKind::Children},   // 18, number of children
    {58220, &TaxData_SK_Tax::fld_5822, kDollars},                // 19
    {58240, &TaxData_SK_Tax::fld_cpp_emp, kCents},               // 21
    {58280, &TaxData_SK_Tax::fld_cpp_self, kCents},              // 22
    {58300, &TaxData_SK_Tax::fld_ei, kCents},                    // 23
    {58305, &TaxData_SK_Tax::fld_5829, kCents},                  // 24
    {58315, &TaxData_SK_Tax::fld_58315, kDollars},               // 25
    {58316, &TaxData_SK_Tax::fld_58316, kDollars},               // 26
    {58317, &TaxData_SK_Tax::fld_58317, kDollars},               // 27
    {58357, &TaxData_SK_Tax::fld_58357, kDollars},               // 28
    {58360, &TaxData_SK_Tax::fld_pension_inc, kDollars},         // 32
    {58400, &TaxData_SK_Tax::fld_caregiver, kDollars},           // 33
    {58440, &TaxData_SK_Tax::fld_disability, kDollars},          // 35
    {58480, &TaxData_SK_Tax::fld_disability_transfer, kDollars}, // 36
    {58520, &TaxData_SK_Tax::fld_studentloan, kDollars},         // 38
    {58560, &TaxData_SK_Tax::fld_tuition, kDollars},             // 39
    {58640, &TaxData_SK_Tax::fld_spouse_transfer, kDollars},     // 40
    {58689, &TaxData_SK_Tax::fld_medexpense, kDollars},          // 42
    {58729, &TaxData_SK_Tax::fld_5872, kDollars},                // 45
    {58769, &TaxData_SK_Tax::fld_5876, kDollars},                // 46
    {58800, &TaxData_SK_Tax::fld_5880, kDollars},                // 47
    {58840, &TaxData_SK_Tax::fld_5884, kDollars},                // 49
    {58969, &TaxData_SK_Tax::fld_5896, kDollars},                // 52
    {61500, &TaxData_SK_Tax::fld_6150, kDollars},                // 53
    {61499, &TaxData_SK_Tax::fld_6355, kCents},                  // 55
    {61510, &TaxData_SK_Tax::fld_6151, kCents},                  // 57
    {61520, &TaxData_SK_Tax::fld_6152, kCents},                  // 60
    {61540, &TaxData_SK_Tax::fld_6154, kCents},                  // 61
    {63554, &TaxData_SK_Tax::fld_6368, kDollars},                // 68
    {63557, &TaxData_SK_Tax::fld_6374, kCents},                  // 73
    {63600, &TaxData_SK_Tax::fld_6360, kCents},                  // 75
    {63601, &TaxData_SK_Tax::fld_6361, kCents},                  // 84
    {63602, &TaxData_SK_Tax::fld_6362, kCents},                  // 85
    {63603, &TaxData_SK_Tax::fld_6363, kCents},                  // 86
    {63640, &TaxData_SK_Tax::fld_gradtuition_credit, kCents},    // 79
};
static_assert(sizeof(kNetfileRows) / sizeof(kNetfileRows[0]) == 41, "SK428 files 41 lines");

} // namespace

void TaxData_SK_Tax::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    sk::NetfileWriter(param).writeRows(*this, kNetfileRows);
}
