#include "Household.h"

#include "Explanation.h"
#include "HostWidgets.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace household {

namespace {

// An amount both returns hold: what one return says of the other person, and that person's own.
struct Shared {
    const char* key; // as the first return names it
    double SpouseInput::*about;
    double FederalInput::*own;
};
constexpr Shared kSharedAmounts[] = {
    {"spouse.taxableIncome", &SpouseInput::taxableIncome, &FederalInput::taxableIncome},
    {"spouse.netIncome", &SpouseInput::netIncome, &FederalInput::netIncome},
};

// One direction: what `a` says of the other person is `b`'s own.
void copyInto(const ReturnInput& b, SpouseInput& aboutB)
{
    for (const Shared& s : kSharedAmounts)
        aboutB.*s.about = b.federal.*s.own;
    aboutB.age65OrOver = b.age65OrOver;
    aboutB.age18OrOver = !b.under18;
}

void copyFrom(const SpouseInput& aboutB, ReturnInput& b)
{
    for (const Shared& s : kSharedAmounts)
        b.federal.*s.own = aboutB.*s.about;
    b.age65OrOver = aboutB.age65OrOver;
    b.under18 = !aboutB.age18OrOver;
}

// The line of the calculation the move reads: taxable income is compared to the cent.
constexpr double kTolerance = 0.009;

double number(const ReturnDocument::TaxReturn& r, const char* field)
{
    const CTaxData_Form* sk428 = r.form(QStringLiteral("SK428"));
    const CField* f = sk428 ? sk428->findField(QLatin1String(field)) : nullptr;
    return f ? fieldNumber(*f).value_or(0) : 0;
}

// Who the other person is, the same in both returns. From the side edited everything is taken,
// a detail cleared there too; between two returns as a file gives them (`fill`), a detail one
// lacks is kept from the other.
void shareIdentity(PersonInput& from, PersonInput& to, bool fill = false)
{
    auto one = [fill](auto& a, auto& b, bool aGiven) {
        if (aGiven || !fill)
            b = a;
        else
            a = b;
    };
    one(from.firstName, to.firstName, !from.firstName.isEmpty());
    one(from.lastName, to.lastName, !from.lastName.isEmpty());
    one(from.birthDate, to.birthDate, !from.birthDate.isNull());
    one(from.socialInsuranceNumber, to.socialInsuranceNumber, !from.socialInsuranceNumber.isEmpty());
}

bool sameDependants(const std::vector<_OneDependantInfoStru>& a, const std::vector<_OneDependantInfoStru>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.firstName == y.firstName && x.lastName == y.lastName && x.birthDate == y.birthDate
               && x.relationship == y.relationship && x.infirm == y.infirm;
    });
}

bool samePerson(const PersonInput& a, const PersonInput& b)
{
    return a.firstName == b.firstName && a.lastName == b.lastName && a.birthDate == b.birthDate
           && a.socialInsuranceNumber == b.socialInsuranceNumber;
}

} // namespace

void shareAmounts(ReturnInput& taxpayer, ReturnInput& spouse, Source source)
{
    // The people first: the age flags then follow one birth date on both sides.
    if (source == Source::Spouse) {
        shareIdentity(spouse, taxpayer.spouse);
        shareIdentity(spouse.spouse, taxpayer);
        // The household's dependants are one list.
        taxpayer.dependants = spouse.dependants;
    } else if (source == Source::Taxpayer) {
        shareIdentity(taxpayer.spouse, spouse);
        shareIdentity(taxpayer, spouse.spouse);
        spouse.dependants = taxpayer.dependants;
    } else {
        shareIdentity(spouse, taxpayer.spouse, true);
        shareIdentity(taxpayer, spouse.spouse, true);
        // A list one return lacks is the other's; two lists that differ stay told.
        if (taxpayer.dependants.empty())
            taxpayer.dependants = spouse.dependants;
        else if (spouse.dependants.empty())
            spouse.dependants = taxpayer.dependants;
    }
    applyPeople(taxpayer);
    applyPeople(spouse);
    switch (source) {
    case Source::Taxpayer:
        copyInto(taxpayer, spouse.spouse);
        copyFrom(taxpayer.spouse, spouse);
        break;
    case Source::Spouse:
        copyInto(spouse, taxpayer.spouse);
        copyFrom(spouse.spouse, taxpayer);
        break;
    case Source::OwnReturns:
        copyInto(taxpayer, spouse.spouse);
        copyInto(spouse, taxpayer.spouse);
        break;
    }
    // One household: a change of marital status in the year is the couple's.
    if (source == Source::Spouse)
        taxpayer.spouse.maritalChange = spouse.spouse.maritalChange;
    else
        spouse.spouse.maritalChange = taxpayer.spouse.maritalChange;
    taxpayer.spouse.present = true;
    spouse.spouse.present = true;
}

std::vector<QString> disagreements(const ReturnInput& taxpayer, const ReturnInput& spouse)
{
    std::vector<QString> keys;
    for (const Shared& s : kSharedAmounts) {
        if (taxpayer.spouse.*s.about != spouse.federal.*s.own)
            keys.push_back(QLatin1String(s.key));
        if (spouse.spouse.*s.about != taxpayer.federal.*s.own)
            keys.push_back(QStringLiteral("federal.") + QLatin1String(s.key).mid(7));
    }
    if (taxpayer.spouse.age65OrOver != spouse.age65OrOver)
        keys.push_back(QStringLiteral("spouse.age65OrOver"));
    if (taxpayer.spouse.age18OrOver == spouse.under18)
        keys.push_back(QStringLiteral("spouse.age18OrOver"));
    if (spouse.spouse.age65OrOver != taxpayer.age65OrOver)
        keys.push_back(QStringLiteral("taxpayer.age65OrOver"));
    if (spouse.spouse.age18OrOver == taxpayer.under18)
        keys.push_back(QStringLiteral("taxpayer.under18"));
    // Each side's details of the other, where both give them, and the household's dependants.
    auto given = [](const PersonInput& p) {
        return !p.firstName.isEmpty() || !p.lastName.isEmpty() || !p.birthDate.isNull() || !p.socialInsuranceNumber.isEmpty();
    };
    if (given(taxpayer.spouse) && given(spouse) && !samePerson(taxpayer.spouse, spouse))
        keys.push_back(QStringLiteral("spouse (name, birth date or number)"));
    if (given(spouse.spouse) && given(taxpayer) && !samePerson(spouse.spouse, taxpayer))
        keys.push_back(QStringLiteral("taxpayer (name, birth date or number)"));
    if (!sameDependants(taxpayer.dependants, spouse.dependants))
        keys.push_back(QStringLiteral("dependants"));
    return keys;
}

ReturnInput startSpouseReturn(ReturnInput& taxpayer)
{
    ReturnInput spouse;
    spouse.province = taxpayer.province;
    spouse.mainTaxProvince = taxpayer.mainTaxProvince;
    spouse.residenceDays = taxpayer.residenceDays;
    spouse.dependants = taxpayer.dependants;
    spouse.spouse.maritalChange = taxpayer.spouse.maritalChange;
    taxpayer.spouse.present = true;
    shareAmounts(taxpayer, spouse, Source::Taxpayer);
    return spouse;
}

const std::vector<Schedule>& schedules()
{
    static const std::vector<Schedule> list = {
        {"SK_S11", QT_TRANSLATE_NOOP("Household", "Schedule SK(S11)")},
        {"SK_S2", QT_TRANSLATE_NOOP("Household", "Schedule SK(S2) with federal Schedule 2")},
        {"RC360", QT_TRANSLATE_NOOP("Household", "Form RC360")},
        {"T1237", QT_TRANSLATE_NOOP("Household", "Form T1237")},
        {"T1284", QT_TRANSLATE_NOOP("Household", "Form T1284")},
    };
    return list;
}

const Schedule* findSchedule(const QString& key)
{
    for (const Schedule& s : schedules()) {
        if (key == QLatin1String(s.key))
            return &s;
    }
    return nullptr;
}

bool hasSchedule(const ReturnInput& input, const QString& key)
{
    return input.formValues(key) != nullptr;
}

void addSchedule(ReturnInput& input, const QString& key)
{
    if (!hasSchedule(input, key))
        input.forms.emplace_back(key, JsonValue::object());
    if (key == QLatin1String("SK_S2") && !input.federal.schedule2)
        input.federal.schedule2.emplace();
    if (key == QLatin1String("SK_S11"))
        input.federal.schedule11 = true;
}

void removeSchedule(ReturnInput& input, const QString& key)
{
    input.forms.erase(std::remove_if(input.forms.begin(), input.forms.end(),
                                     [&](const std::pair<QString, JsonValue>& f) { return f.first == key; }),
                      input.forms.end());
}

QString scheduleAskedBy(const QString& message)
{
    // The module's messages that ask for a pair of schedules, by words only they hold.
    static const std::pair<const char*, const char*> asks[] = {
        {"Schedule 11 at the same time", "SK_S11"},
        {"Schedule 2 into tax return", "SK_S2"},
    };
    for (const auto& a : asks) {
        if (message.contains(QLatin1String(a.first)))
            return QLatin1String(a.second);
    }
    return QString();
}

std::vector<QString> schedulesAskedFor(const ReturnDocument::TaxReturn& r)
{
    std::vector<QString> keys;
    for (const CString& m : r.messages) {
        const QString key = scheduleAskedBy(m);
        if (!key.isEmpty() && std::find(keys.begin(), keys.end(), key) == keys.end())
            keys.push_back(key);
    }
    return keys;
}

ChildrenAmount childrenAmount(const ReturnDocument::TaxReturn& r)
{
    ChildrenAmount c;
    c.moved = number(r, kChildrenOverwrite) != 0 && number(r, kChildrenCount) == 0;
    // As the first pass decides it: a spouse whose taxable income is lower than line 1.
    c.wouldMove = r.input.spouse.present && number(r, "fld_t1_260") - r.input.spouse.taxableIncome >= kTolerance;
    return c;
}

std::optional<double> childrenAmountUnmoved(const ReturnDocument& doc, size_t index)
{
    // A copy of the return is not the return being explained.
    const explain::Paused paused;
    ReturnInput input;
    InputError fault;
    if (!readReturnFile(writeJson(savedReturnJson(doc)), &input, &fault))
        return std::nullopt;
    ReturnInput& r = index == 0 ? input : *input.coupled;
    if (index > 0 && !input.coupled)
        return std::nullopt;
    r.spouse.present = false;
    for (auto& f : r.forms) {
        if (f.first == QLatin1String("SK428") && f.second.isObject())
            f.second.insert(QLatin1String(kChildrenOverwrite), JsonValue::number(0));
    }
    // Alone: the spouse's return would move nothing back.
    ReturnInput alone = r;
    alone.coupled.reset();
    ReturnDocument copy;
    copy.useModuleOf(doc);
    if (!copy.build(alone, &fault))
        return std::nullopt;
    copy.recalculate();
    return number(copy.taxpayer(), kChildrenAmount);
}

QString coupleSummary(double taxpayerIncome, double taxpayerTax, double spouseIncome, double spouseTax, int messages,
                      int notices)
{
    const QString people =
        QCoreApplication::translate("Household", "Taxpayer: taxable income %1, line 80 %2    Spouse: taxable income %3, line 80 %4")
            .arg(DoubleLineEdit::formatAmount(taxpayerIncome), DoubleLineEdit::formatAmount(taxpayerTax),
                 DoubleLineEdit::formatAmount(spouseIncome), DoubleLineEdit::formatAmount(spouseTax));
    if (notices == 0)
        return QCoreApplication::translate("Household", "%1    Messages: %2").arg(people).arg(messages);
    return QCoreApplication::translate("Household", "%1    Messages: %2    Notices: %3").arg(people).arg(messages).arg(notices);
}

} // namespace household
