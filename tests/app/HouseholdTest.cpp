// The two returns of a couple as one household, without a window: the amounts they share made
// equal from the side edited or from each person's own return, the spouse's return started from
// the taxpayer's, and the schedules the Forms menu adds and the messages ask for.

#include "Household.h"

#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

SpouseInput spouseOf(bool maritalChange, double taxable, double net, bool age65, bool age18)
{
    SpouseInput s;
    s.present = true;
    s.maritalChange = maritalChange;
    s.taxableIncome = taxable;
    s.netIncome = net;
    s.age65OrOver = age65;
    s.age18OrOver = age18;
    return s;
}

// A couple whose returns disagree on every amount they share.
void disagreeingCouple(ReturnInput& t, ReturnInput& s)
{
    t.federal.taxableIncome = 70000;
    t.federal.netIncome = 71000;
    t.age65OrOver = true;
    t.under18 = false;
    t.spouse = spouseOf(false, 30000, 31000, false, true);
    s.federal.taxableIncome = 32000;
    s.federal.netIncome = 33000;
    s.age65OrOver = true;
    s.under18 = true;
    s.spouse = spouseOf(true, 60000, 61000, false, false);
}

struct ShareCase {
    const char* name;
    household::Source source;
};

void PrintTo(const ShareCase& c, std::ostream* os)
{
    *os << c.name;
}

class SharedAmounts : public ::testing::TestWithParam<ShareCase> {};

TEST_P(SharedAmounts, areMadeEqualFromTheirSource)
{
    using household::Source;
    ReturnInput t, s;
    disagreeingCouple(t, s);
    ASSERT_EQ(household::disagreements(t, s).size(), 8u);
    const ReturnInput t0 = t, s0 = s;
    household::shareAmounts(t, s, GetParam().source);
    EXPECT_TRUE(household::disagreements(t, s).empty());

    // What each return says of the spouse, and each return's own amounts, as the source gives them.
    const bool spouseSaysOfTaxpayer = GetParam().source == Source::Spouse;
    const bool taxpayerSaysOfSpouse = GetParam().source == Source::Taxpayer;
    const double taxpayerIncome = spouseSaysOfTaxpayer ? s0.spouse.taxableIncome : t0.federal.taxableIncome;
    const double taxpayerNet = spouseSaysOfTaxpayer ? s0.spouse.netIncome : t0.federal.netIncome;
    const double spouseIncome = taxpayerSaysOfSpouse ? t0.spouse.taxableIncome : s0.federal.taxableIncome;
    const double spouseNet = taxpayerSaysOfSpouse ? t0.spouse.netIncome : s0.federal.netIncome;
    const bool spouseUnder18 = taxpayerSaysOfSpouse ? !t0.spouse.age18OrOver : s0.under18;
    EXPECT_EQ(t.federal.taxableIncome, taxpayerIncome);
    EXPECT_EQ(t.federal.netIncome, taxpayerNet);
    EXPECT_EQ(s.federal.taxableIncome, spouseIncome);
    EXPECT_EQ(s.federal.netIncome, spouseNet);
    EXPECT_EQ(s.under18, spouseUnder18);
    EXPECT_EQ(t.under18, spouseSaysOfTaxpayer ? !s0.spouse.age18OrOver : t0.under18);
    EXPECT_EQ(t.age65OrOver, spouseSaysOfTaxpayer ? s0.spouse.age65OrOver : t0.age65OrOver);
    // One household: the change of marital status is the couple's, and each has the other.
    EXPECT_EQ(t.spouse.maritalChange, s.spouse.maritalChange);
    EXPECT_TRUE(t.spouse.present && s.spouse.present);
}

INSTANTIATE_TEST_SUITE_P(EachSource, SharedAmounts,
                         ::testing::Values(ShareCase{"taxpayerEdited", household::Source::Taxpayer},
                                           ShareCase{"spouseEdited", household::Source::Spouse},
                                           ShareCase{"ownReturns", household::Source::OwnReturns}),
                         RowName<ShareCase>());

// Who the other person is, and the household's children, are one in both returns. The side
// edited gives them whole, a detail cleared there included; two returns as a file gives them
// keep each person's own details and fill in what one lacks. The birth date decides the age
// flags on both sides.
TEST_P(SharedAmounts, carryThePeopleAndTheChildren)
{
    using household::Source;
    ReturnInput t, s;
    disagreeingCouple(t, s);
    t.firstName = QStringLiteral("Marie");
    t.spouse.firstName = QStringLiteral("Paul");
    t.spouse.birthDate = QDate(1950, 3, 2);
    s.firstName = QStringLiteral("Pierre");
    s.lastName = QStringLiteral("Roy");
    s.spouse.lastName = QStringLiteral("Tremblay");
    _OneDependantInfoStru child;
    child.firstName = QStringLiteral("Ana");
    child.birthDate = QDate(2012, 4, 1);
    (GetParam().source == Source::Spouse ? s : t).dependants.push_back(child);
    household::shareAmounts(t, s, GetParam().source);
    EXPECT_TRUE(household::disagreements(t, s).empty());

    struct Person {
        QString first, last;
        QDate birth;
    };
    // What each return holds of the spouse, then of the taxpayer, as the source gives them.
    Person spouse, taxpayer;
    switch (GetParam().source) {
    case Source::Taxpayer:
        spouse = {QStringLiteral("Paul"), QString(), QDate(1950, 3, 2)}; // "Roy" cleared on the side edited
        taxpayer = {QStringLiteral("Marie"), QString(), QDate()};
        break;
    case Source::Spouse:
        spouse = {QStringLiteral("Pierre"), QStringLiteral("Roy"), QDate()};
        taxpayer = {QString(), QStringLiteral("Tremblay"), QDate()};
        break;
    case Source::OwnReturns:
        spouse = {QStringLiteral("Pierre"), QStringLiteral("Roy"), QDate(1950, 3, 2)};
        taxpayer = {QStringLiteral("Marie"), QStringLiteral("Tremblay"), QDate()};
        break;
    }
    for (const PersonInput* p : {static_cast<const PersonInput*>(&s), static_cast<const PersonInput*>(&t.spouse)}) {
        EXPECT_EQ(p->firstName, spouse.first);
        EXPECT_EQ(p->lastName, spouse.last);
        EXPECT_EQ(p->birthDate, spouse.birth);
    }
    for (const PersonInput* p : {static_cast<const PersonInput*>(&t), static_cast<const PersonInput*>(&s.spouse)}) {
        EXPECT_EQ(p->firstName, taxpayer.first);
        EXPECT_EQ(p->lastName, taxpayer.last);
    }
    if (spouse.birth.isValid()) {
        EXPECT_TRUE(s.age65OrOver && t.spouse.age65OrOver) << "from the birth date, on both sides";
    }
    // The one list of children, whichever return had it.
    ASSERT_EQ(t.dependants.size(), 1u);
    ASSERT_EQ(s.dependants.size(), 1u);
    EXPECT_EQ(s.dependants[0].firstName, t.dependants[0].firstName);
}

// Two returns whose details of the people or whose children differ are told, as their amounts are.
TEST(Household, differentChildrenOrPeopleAreDisagreements)
{
    ReturnInput t, s;
    t.spouse = spouseOf(false, 0, 0, false, true);
    s.spouse = spouseOf(false, 0, 0, false, true);
    ASSERT_TRUE(household::disagreements(t, s).empty());
    _OneDependantInfoStru child;
    child.firstName = QStringLiteral("Ana");
    t.dependants.push_back(child);
    EXPECT_EQ(household::disagreements(t, s), std::vector<QString>{QStringLiteral("dependants")});
    s.dependants = t.dependants;
    s.firstName = QStringLiteral("Pierre");
    t.spouse.firstName = QStringLiteral("Paul");
    EXPECT_EQ(household::disagreements(t, s), std::vector<QString>{QStringLiteral("spouse (name, birth date or number)")});
}

TEST(SpouseReturn, startsFromWhatTheTaxpayersReturnSaysOfTheSpouse)
{
    ReturnInput t;
    t.province = 11;
    t.residenceDays = 200;
    t.federal.taxableIncome = 52000;
    t.spouse.taxableIncome = 18000;
    t.spouse.netIncome = 19000;
    t.spouse.age65OrOver = true;
    t.spouse.age18OrOver = false;
    _OneDependantInfoStru child;
    child.firstName = QStringLiteral("Ana");
    t.dependants.push_back(child);
    const ReturnInput s = household::startSpouseReturn(t);
    EXPECT_TRUE(t.spouse.present);
    EXPECT_TRUE(household::disagreements(t, s).empty());
    EXPECT_EQ(s.federal.taxableIncome, t.spouse.taxableIncome);
    EXPECT_EQ(s.federal.netIncome, t.spouse.netIncome);
    EXPECT_EQ(s.age65OrOver, t.spouse.age65OrOver);
    EXPECT_EQ(s.under18, !t.spouse.age18OrOver);
    EXPECT_EQ(s.spouse.taxableIncome, t.federal.taxableIncome);
    EXPECT_EQ(s.province, t.province);
    EXPECT_EQ(s.residenceDays, t.residenceDays);
    ASSERT_EQ(s.dependants.size(), 1u);
    EXPECT_EQ(s.dependants[0].firstName, child.firstName);
    EXPECT_TRUE(s.forms.empty()) << "nothing entered on its forms";
    EXPECT_FALSE(s.coupled);
}

TEST(Schedules, comeWithTheirFederalFormAndGoAlone)
{
    ReturnInput r;
    for (const household::Schedule& s : household::schedules()) {
        const QString key = QLatin1String(s.key);
        EXPECT_FALSE(household::hasSchedule(r, key)) << s.key;
        household::addSchedule(r, key);
        household::addSchedule(r, key);
        EXPECT_TRUE(household::hasSchedule(r, key)) << s.key;
    }
    EXPECT_EQ(r.forms.size(), household::schedules().size()) << "each once";
    EXPECT_TRUE(r.federal.schedule2.has_value());
    EXPECT_TRUE(r.federal.schedule11);
    household::removeSchedule(r, QStringLiteral("SK_S2"));
    EXPECT_FALSE(household::hasSchedule(r, QStringLiteral("SK_S2")));
    EXPECT_TRUE(r.federal.schedule2.has_value()) << "the federal form keeps its amounts";
    EXPECT_EQ(r.forms.size(), household::schedules().size() - 1);
}

TEST(Schedules, askedForByTheMessagesThatWantBothForms)
{
    ReturnDocument::TaxReturn r;
    r.messages.push_back(CString(QStringLiteral(
        "Tuition and education amount must be claimed in Federal and Provincial Schedule 11 at the same time.")));
    r.messages.push_back(CString(QStringLiteral("Please add both Federal and Provincial (SK) Schedule 2 into tax return.")));
    r.messages.push_back(CString(QStringLiteral(
        "Tuition and education amount must be claimed in Federal and Provincial Schedule 11 at the same time.")));
    r.messages.push_back(CString(QStringLiteral("Please confirm field 59120 of Provincial (SK) Schedule 2, Spouse "
                                                "Adjusted Taxable Income, is zero.")));
    EXPECT_EQ(household::schedulesAskedFor(r), (std::vector<QString>{QStringLiteral("SK_S11"), QStringLiteral("SK_S2")}));
}

} // namespace
