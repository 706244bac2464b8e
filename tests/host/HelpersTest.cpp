// Host helpers: div, the bracket table, the province and relationship tables, the dependant
// record and the assign/store distinction of fields.

#include "Fields.h"
#include "Helpers.h"
#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Exercises the small helpers that calculations rest on. Parameterized suites cover division with
// a fallback, the choice of a tax bracket and the composing of a dependant's name; out-parameters
// there start with a wrong value, so that a helper that writes nothing is noticed. Plain tests
// compare the lookup tables with their codes, then follow fields from construction through
// assignment to reset.
struct DivCase {
    const char* name;
    double a, b, fallback, expected;
};

class Div : public testing::TestWithParam<DivCase> {};

TEST_P(Div, givesTheQuotientOrTheFallback)
{
    EXPECT_DOUBLE_EQ(div(GetParam().a, GetParam().b, GetParam().fallback), GetParam().expected);
}

// Negative zero compares equal to zero, so it gives the fallback and not minus infinity. A small
// denominator is not treated as zero: 1 ÷ 0.000001 is still carried out.
INSTANTIATE_TEST_SUITE_P(
    Cases, Div,
    testing::Values(DivCase{"plain", 10, 4, -1, 2.5},
                    DivCase{"negativeNumerator", -9, 3, 0, -3},
                    DivCase{"negativeDenominator", 9, -3, 0, -3},
                    DivCase{"zeroNumerator", 0, 5, 9, 0},
                    DivCase{"zeroDenominatorGivesFallback", 10, 0, -1, -1},
                    DivCase{"negativeZeroDenominatorGivesFallback", 10, -0.0, 7, 7},
                    DivCase{"tinyDenominatorIsStillDivided", 1, 1e-6, 0, 1e6}),
    RowName<DivCase>());

TEST(TaxStairs, emptyTableGivesZeros)
{
    STRUCT_TAX_STAIRS_JURISDICTION stairs;
    double threshold = 1, rate = 1, tax = 1;
    stairs.CalcAlgoForSetFieldsToCalcTax(50000, threshold, rate, tax);
    EXPECT_EQ(threshold, 0);
    EXPECT_EQ(rate, 0);
    EXPECT_EQ(tax, 0);
}

struct StairCase {
    const char* name;
    double income;
    double threshold, rate, tax;
};

class TaxStairsLevels : public testing::TestWithParam<StairCase> {};

TEST_P(TaxStairsLevels, picksTheHighestLevelWhoseThresholdIsBelowTheIncome)
{
    // Levels with distinct rates and taxes, to see that all three come from one level.
    STRUCT_TAX_STAIRS_JURISDICTION stairs;
    // The levels are added in ascending order of threshold.
    stairs.addLevel(0, 0.1, 0);
    stairs.addLevel(1000, 0.2, 100);
    stairs.addLevel(5000, 0.3, 900);
    double threshold = -1, rate = -1, tax = -1;
    stairs.CalcAlgoForSetFieldsToCalcTax(GetParam().income, threshold, rate, tax);
    EXPECT_EQ(threshold, GetParam().threshold);
    EXPECT_EQ(rate, GetParam().rate);
    EXPECT_EQ(tax, GetParam().tax);
}

// The comparison is strict: an income equal to a threshold stays in the level below, so 5,000
// still takes the rate 0.2. The first level also serves as the fallback, for 0 and −1 are not
// above its threshold of 0.
INSTANTIATE_TEST_SUITE_P(
    Incomes, TaxStairsLevels,
    testing::Values(StairCase{"negativeTakesFirst", -1, 0, 0.1, 0},
                    StairCase{"zeroTakesFirst", 0, 0, 0.1, 0},
                    StairCase{"insideFirst", 500, 0, 0.1, 0},
                    StairCase{"atSecondStaysFirst", 1000, 0, 0.1, 0},
                    StairCase{"justAboveSecond", 1000.001, 1000, 0.2, 100},
                    StairCase{"atThirdStaysSecond", 5000, 1000, 0.2, 100},
                    StairCase{"aboveThird", 5000.5, 5000, 0.3, 900}),
    RowName<StairCase>());

TEST(ProvinceTable, saskatchewanIsRecordTwelve)
{
    EXPECT_EQ(Global_Provs_Info[PROVINCE_SK].number, 12);
    EXPECT_STREQ(Global_Provs_Info[PROVINCE_SK].abbreviation, "SK");
    // The index and the number agree for records 0 to 13, which is what lets a province code index
    // the table directly.
    for (int p = 0; p < 14; ++p)
        EXPECT_EQ(Global_Provs_Info[p].number, p) << "record " << p;
}

TEST(RelationshipTable, textsByCode)
{
    const char* const expected[] = {"Son",     "Daughter", "Father",     "Mother",
                                    "Grandfather", "Grandmother", "Brother", "Sister",
                                    "Grandchild",  "Nephew",  "Niece",      "Other"};
    // The assertion must come before the loop: with a larger count the loop would read past the
    // twelve expected texts.
    ASSERT_EQ(globalRelationshipCount, 12);
    for (int code = 0; code < globalRelationshipCount; ++code)
        EXPECT_STREQ(globalRelationships[code], expected[code]) << "code " << code;
}

struct NameCase {
    const char* name;
    const char* first;
    const char* last;
    const char* text;
    bool selectable;
};

class DependantName : public testing::TestWithParam<NameCase> {};

TEST_P(DependantName, getNameAndSelectionText)
{
    _OneDependantInfoStru d;
    d.firstName = GetParam().first;
    d.lastName = GetParam().last;
    // The earlier content shows that the name replaces what the string held and is not appended to
    // it.
    CString name("previous");
    d.getName(name);
    EXPECT_EQ(name.toStdString(), GetParam().text);
    CString selection("previous");
    // The text is written in either case; the return value tells whether there is a name to
    // select, and is false only for the row with neither part.
    EXPECT_EQ(d.MakeComboBoxString(selection), GetParam().selectable);
    EXPECT_EQ(selection.toStdString(), GetParam().text);
}

// The space appears only between two given parts, so a lone first or last name has none before or
// after it.
INSTANTIATE_TEST_SUITE_P(
    Names, DependantName,
    testing::Values(NameCase{"firstAndLast", "Ann", "Lee", "Ann Lee", true},
                    NameCase{"firstOnly", "Ann", "", "Ann", true},
                    NameCase{"lastOnly", "", "Lee", "Lee", true},
                    NameCase{"none", "", "", "", false},
                    NameCase{"accented", "Zoë", "Côté", "Zoë Côté", true}),
    RowName<NameCase>());

TEST(DependantRecord, defaultsToUnknownBirthDate)
{
    _OneDependantInfoStru d;
    EXPECT_TRUE(d.birthDate.isNull());
    EXPECT_FALSE(d.infirm);
    DependantInfoStruct list;
    EXPECT_EQ(list.count(), 0);
    // The count follows the size of the records and is not kept separately.
    list.records.resize(3);
    EXPECT_EQ(list.count(), 3);
}

// Writing to the value member changes the amount silently, while assigning to the field itself
// also marks it as changed. Code that must not leave a mark has to use the member.
TEST(FieldAssignAndStore, assignmentMarksTheFieldAndStoringDoesNot)
{
    CFloatField stored(0.0, 0);
    stored.value = 12.5;
    EXPECT_FALSE(stored.isChanged());

    CFloatField assigned(0.0, 0);
    assigned = 12.5;
    EXPECT_EQ(assigned.value, 12.5);
    EXPECT_TRUE(assigned.isChanged());
    assigned.clearChanged();
    EXPECT_FALSE(assigned.isChanged());

    CPercentField percent(0.0, 0, false, 0x10000);
    percent = 45.0;
    EXPECT_EQ(percent.value, 45.0);
    EXPECT_TRUE(percent.isChanged());
    EXPECT_EQ(percent.kind(), CField::Kind::Percent);
}

TEST(FieldConstruction, keepsCodeCalculatedFlagEfileKindAndInitialValue)
{
    // In this constructor the second argument is the initial value, the third the code, the fourth
    // the calculated flag and the sixth the e-file kind.
    CFloatField entered(true, 2.5, 58040, false, 0, 1, 0x10000);
    EXPECT_EQ(entered.code(), 58040);
    EXPECT_FALSE(entered.isCalculated());
    EXPECT_EQ(entered.efileKind(), 1);
    EXPECT_EQ(entered.value, 2.5);
    EXPECT_EQ(entered.initialValue(), 2.5);

    CFloatField calculated(true, 0.0, 61540, true, 0, 3, 0x10000);
    EXPECT_TRUE(calculated.isCalculated());
    EXPECT_EQ(calculated.efileKind(), 3);

    // Here the code comes first and the initial value second, unlike the float constructor above.
    CIntField answer(0, -1, 0, 0, 0x10122);
    EXPECT_EQ(answer.value, -1);
    CIntField programType(5970, 0, 0);
    EXPECT_EQ(programType.code(), 5970);

    CStringField text(0, "abc", 20, 0x10000);
    EXPECT_EQ(text.value, QStringLiteral("abc"));
    EXPECT_EQ(text.maxLength(), 20);

    // Without a QDate the field starts with a null date; the overload below takes the date as its
    // first argument.
    CDateField unset(0, 1);
    EXPECT_TRUE(unset.value.isNull());
    CDateField given(QDate(2020, 5, 1), false, 0, 0, 0x10000);
    EXPECT_EQ(given.value, QDate(2020, 5, 1));
}

TEST(FieldReset, everyKindReturnsToItsInitialValue)
{
    CFloatField f(true, 7.0, 0, false, 0, 0, 0x10000);
    CIntField i(0, -1, 0, 0, 0x10000);
    // The initial value is 1, so a reset that merely cleared the field to 0 would be caught.
    CBoolField b(0, 1);
    CStringField s(0, "start", 20, 0x10000);
    CDateField d(QDate(2020, 1, 2), false, 0, 0, 0x10000);
    f.value = 1;
    i.value = 5;
    b.value = 0;
    s.value = QStringLiteral("changed");
    d.value = QDate(1999, 9, 9);
    // The reset is called through the base pointer, so each kind must restore its own type of
    // value.
    for (CField* field : std::initializer_list<CField*>{&f, &i, &b, &s, &d})
        field->resetToInitial();
    EXPECT_EQ(f.value, 7.0);
    EXPECT_EQ(i.value, -1);
    EXPECT_EQ(b.value, 1);
    EXPECT_EQ(s.value, QStringLiteral("start"));
    EXPECT_EQ(d.value, QDate(2020, 1, 2));
}

TEST(HostString, buildsFromUtf8)
{
    const CString s("Zoë");
    // The accented letter takes two bytes in UTF-8, so the literal has 4 bytes; a size of 3 shows
    // that they were decoded and not copied one by one.
    EXPECT_EQ(s.size(), 3);
    EXPECT_EQ(QString(s), QString::fromUtf8("Zoë"));
}

} // namespace
