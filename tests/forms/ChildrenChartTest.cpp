// The SK428 children chart filled from the dependant list, and the number of children line 18
// may claim.

#include "forms/sk428/TaxData_SK_Tax.h"
#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

namespace {

// Checks two methods of the SK428 form against one table of dependant lists:
// SyncChildrenFromDependants, which copies dependants into the four chart rows, and
// CountQualifyingChildren, which counts them. Every case of the table runs through both tests,
// because the two methods apply different rules to the same list. makeDeps builds the list, and
// chart reaches the form's numbered fields as rows that a loop can fill and compare. The single
// tests at the end cover what the table cannot express: a form without a list, and birth dates
// other than December 31.
struct Dep {
    const char* first;
    const char* last;
    int birthYear; // 0: no birth date
    // The table expects "Son" for 0, "Daughter" for 1, "Father" for 2 and "Niece" for 10; 12 and
    // -1 have no text.
    int relationship;
};

// A chart row as the test expects it; nullopt: the row keeps what it held before.
struct Row {
    const char* name;
    const char* relation;
    // The year is enough, since makeDeps puts every birth date on December 31 and the test
    // compares with that same day.
    int birthYear;
};

// The chart test reads deps and expectedRows, the counting test deps, selected and expectedCount.
// A new case must fill in both halves.
struct ChildrenCase {
    const char* name;
    std::vector<Dep> deps;
    int selected; // position chosen in the eligible-dependant worksheet, 0 for none
    int expectedCount;
    // Rows left out of the initialiser are nullopt, so {} means that the whole chart keeps its old
    // entries.
    std::array<std::optional<Row>, 4> expectedRows;
};

DependantInfoStruct makeDeps(const std::vector<Dep>& deps)
{
    DependantInfoStruct out;
    for (const Dep& d : deps) {
        _OneDependantInfoStru r;
        r.firstName = d.first;
        r.lastName = d.last;
        // Late in the year, so that only the year counts in the age.
        r.birthDate = d.birthYear ? QDate(d.birthYear, 12, 31) : QDate();
        r.relationship = d.relationship;
        out.records.push_back(r);
    }
    return out;
}

// Pointers into a form's own members: they own nothing and are valid only while that form lives.
struct ChartRowFields {
    CStringField* name;
    CStringField* relation;
    CDateField* date;
    CStringField* sin;
};

// Rows come in the order of their number, so index 0 is row 1. In the initialiser the outer braces
// are for std::array, the next for the array inside it, and the innermost for a row.
std::array<ChartRowFields, 4> chart(TaxData_SK_Tax& f)
{
    return {{{&f.fld_childname_1, &f.fld_relation_1, &f.fld_date_1, &f.fld_sin_1},
             {&f.fld_childname_2, &f.fld_relation_2, &f.fld_date_2, &f.fld_sin_2},
             {&f.fld_childname_3, &f.fld_relation_3, &f.fld_date_3, &f.fld_sin_3},
             {&f.fld_childname_4, &f.fld_relation_4, &f.fld_date_4, &f.fld_sin_4}}};
}

// Earlier content of every row, which a row that no dependant reaches must keep.
void fillChartWithOldEntries(TaxData_SK_Tax& f)
{
    int k = 1;
    // The loop keeps the temporary array alive to its end, and the pointers in it lead to the
    // form, so the writes stay after the loop.
    for (const ChartRowFields& row : chart(f)) {
        row.name->value = QStringLiteral("Old %1").arg(k);
        row.relation->value = QStringLiteral("Old relation %1").arg(k);
        // The day differs per row, so an entry moved to another row shows, and 1990 is earlier
        // than every birth year in the table, so an old date cannot pass for a copied one.
        row.date->value = QDate(1990, 1, k);
        row.sin->value = QStringLiteral("SIN %1").arg(k);
        ++k;
    }
}

class ChildrenChart : public testing::TestWithParam<ChildrenCase> {};

// Qualifying dependants fill the rows from the top without gaps: with one born in 2001 and one in
// 2002, the second lands in row 1 and rows 2 to 4 keep their old entries.
TEST_P(ChildrenChart, syncFillsQualifyingRowsAndKeepsTheRest)
{
    const ChildrenCase& c = GetParam();
    TaxData_SK_Tax form;
    fillChartWithOldEntries(form);
    const DependantInfoStruct deps = makeDeps(c.deps);
    // The old entries must be in place before this call; on an empty chart, a row that was cleared
    // would look the same as a row left alone.
    form.SyncChildrenFromDependants(deps);

    int k = 1;
    for (const ChartRowFields& row : chart(form)) {
        SCOPED_TRACE(testing::Message() << "row " << k);
        // k counts from 1 like the form's rows, the array from 0.
        const std::optional<Row>& expected = c.expectedRows[k - 1];
        if (expected) {
            EXPECT_EQ(row.name->value.toStdString(), expected->name);
            EXPECT_EQ(row.relation->value.toStdString(), expected->relation);
            EXPECT_EQ(row.date->value, QDate(expected->birthYear, 12, 31));
        } else {
            EXPECT_EQ(row.name->value, QStringLiteral("Old %1").arg(k));
            EXPECT_EQ(row.relation->value, QStringLiteral("Old relation %1").arg(k));
            EXPECT_EQ(row.date->value, QDate(1990, 1, k));
        }
        // The social insurance number is never the synchronisation's.
        EXPECT_EQ(row.sin->value, QStringLiteral("SIN %1").arg(k));
        ++k;
    }
}

// Counts sons and daughters by birth year and takes off the selected dependant only if that one
// was counted.
TEST_P(ChildrenChart, countsChildrenOfEighteenOrLessNotClaimedOnLine16)
{
    const ChildrenCase& c = GetParam();
    TaxData_SK_Tax form;
    DependantInfoStruct deps = makeDeps(c.deps);
    // The count takes no argument; the list reaches it through this call, and deps stays in scope
    // until the count is done.
    form.SetDepInfo(&deps);
    // Positions start at 1. A position past the end (3 in a list of two) or a negative one selects
    // nobody and must leave the count as it is.
    form.fld_5816_dep.sel.value = c.selected;
    // Sons born in 2015, 2010 and 2001 are 5, 10 and 19 in 2020, so two count. Selecting position
    // 1 leaves 1; selecting position 3 leaves 2, as the nineteen-year-old was never in the count.
    EXPECT_EQ(form.CountQualifyingChildren(), c.expectedCount);
}

// Several cases pin down where chart and count differ. A father or niece born in 2010 or 2012 gets
// a row but is not counted. A child born in 2021, or one with neither first nor last name, is
// counted but gets no row. One without a birth date gets neither. With five qualifying children
// the chart stops at four rows while the count is 5.
const ChildrenCase kChildrenCases[] = {
    {"noDependants", {}, 0, 0, {}},
    {"fiveQualifyingFillRowsOneToFourAndAllCount",
     {{"Ann", "Lee", 2005, 1}, {"Bob", "Lee", 2006, 0}, {"Cy", "Lee", 2007, 0},
      {"Di", "Lee", 2008, 1}, {"Ed", "Lee", 2009, 0}},
     0,
     5,
     {Row{"Ann Lee", "Daughter", 2005}, Row{"Bob Lee", "Son", 2006}, Row{"Cy Lee", "Son", 2007},
      Row{"Di Lee", "Daughter", 2008}}},
    {"bornIn2001SkippedBornIn2002Taken",
     {{"Old", "Er", 2001, 0}, {"Just", "Eighteen", 2002, 1}},
     0,
     1,
     {Row{"Just Eighteen", "Daughter", 2002}, std::nullopt, std::nullopt, std::nullopt}},
    {"bornIn2020TakenBornIn2021SkippedButCounted",
     {{"New", "Born", 2020, 0}, {"Not", "Yet", 2021, 0}},
     0,
     2,
     {Row{"New Born", "Son", 2020}, std::nullopt, std::nullopt, std::nullopt}},
    {"oneQualifyingKeepsRowsTwoToFour",
     {{"Ann", "Lee", 2010, 1}},
     0,
     1,
     {Row{"Ann Lee", "Daughter", 2010}, std::nullopt, std::nullopt, std::nullopt}},
    {"fatherAgedTenCopiedButNotCounted",
     {{"Pa", "Lee", 2010, 2}},
     0,
     0,
     {Row{"Pa Lee", "Father", 2010}, std::nullopt, std::nullopt, std::nullopt}},
    {"nieceCopiedButNotCounted",
     {{"Nia", "Lee", 2012, 10}, {"Sam", "Lee", 2013, 0}},
     0,
     1,
     {Row{"Nia Lee", "Niece", 2012}, Row{"Sam Lee", "Son", 2013}, std::nullopt, std::nullopt}},
    {"sonsAgedFiveTenNineteen",
     {{"Five", "Lee", 2015, 0}, {"Ten", "Lee", 2010, 0}, {"Nineteen", "Lee", 2001, 0}},
     0,
     2,
     {Row{"Five Lee", "Son", 2015}, Row{"Ten Lee", "Son", 2010}, std::nullopt, std::nullopt}},
    {"selectedFiveYearOldNotCountedAgain",
     {{"Five", "Lee", 2015, 0}, {"Ten", "Lee", 2010, 0}, {"Nineteen", "Lee", 2001, 0}},
     1,
     1,
     {Row{"Five Lee", "Son", 2015}, Row{"Ten Lee", "Son", 2010}, std::nullopt, std::nullopt}},
    {"selectedNineteenYearOldSubtractsNothing",
     {{"Five", "Lee", 2015, 0}, {"Ten", "Lee", 2010, 0}, {"Nineteen", "Lee", 2001, 0}},
     3,
     2,
     {Row{"Five Lee", "Son", 2015}, Row{"Ten Lee", "Son", 2010}, std::nullopt, std::nullopt}},
    {"selectedFatherSubtractsNothing",
     {{"Pa", "Lee", 2010, 2}, {"Sam", "Lee", 2013, 0}},
     1,
     1,
     {Row{"Pa Lee", "Father", 2010}, Row{"Sam Lee", "Son", 2013}, std::nullopt, std::nullopt}},
    {"selectionBeyondTheListSubtractsNothing",
     {{"Ann", "Lee", 2010, 1}, {"Sam", "Lee", 2013, 0}},
     3,
     2,
     {Row{"Ann Lee", "Daughter", 2010}, Row{"Sam Lee", "Son", 2013}, std::nullopt, std::nullopt}},
    {"negativeSelectionSubtractsNothing",
     {{"Ann", "Lee", 2010, 1}},
     -1,
     1,
     {Row{"Ann Lee", "Daughter", 2010}, std::nullopt, std::nullopt, std::nullopt}},
    {"noBirthDateSkippedAndNotCounted",
     {{"No", "Date", 0, 0}, {"Sam", "Lee", 2013, 0}},
     0,
     1,
     {Row{"Sam Lee", "Son", 2013}, std::nullopt, std::nullopt, std::nullopt}},
    {"namelessRecordSkippedButCounted",
     {{"", "", 2012, 1}, {"Sam", "Lee", 2013, 0}},
     0,
     2,
     {Row{"Sam Lee", "Son", 2013}, std::nullopt, std::nullopt, std::nullopt}},
    {"oneNameIsEnough",
     {{"", "Lee", 2012, 1}, {"Sam", "", 2013, 0}},
     0,
     2,
     {Row{"Lee", "Daughter", 2012}, Row{"Sam", "Son", 2013}, std::nullopt, std::nullopt}},
    {"unknownRelationshipCodeGivesNoText",
     {{"Kim", "Lee", 2012, 12}, {"Max", "Lee", 2013, -1}},
     0,
     0,
     {Row{"Kim Lee", "", 2012}, Row{"Max Lee", "", 2013}, std::nullopt, std::nullopt}},
};

INSTANTIATE_TEST_SUITE_P(Dependants, ChildrenChart, testing::ValuesIn(kChildrenCases),
                         RowName<ChildrenCase>());

// SetDepInfo is not called here, so the form has no list at all, which is not the same as the
// empty list of the noDependants case.
TEST(ChildrenCount, isZeroWithoutADependantList)
{
    TaxData_SK_Tax form;
    // A selection is made all the same: the position must not be looked up in a list that is not
    // there.
    form.fld_5816_dep.sel.value = 1;
    EXPECT_EQ(form.CountQualifyingChildren(), 0);
}

TEST(ChildrenCount, usesTheBirthYearOnly)
{
    // Born on the first day of 2002 or the last: 18 in the tax year either way.
    TaxData_SK_Tax form;
    DependantInfoStruct deps = makeDeps({{"A", "B", 2002, 0}});
    deps.records.push_back(deps.records.front());
    // makeDeps dated the first record December 31, 2002; its copy moves to January 1, so the two
    // differ in nothing but the day.
    deps.records.back().birthDate = QDate(2002, 1, 1);
    form.SetDepInfo(&deps);
    EXPECT_EQ(form.CountQualifyingChildren(), 2);
}

TEST(ChildrenChartSync, copiesTheBirthDateUnchanged)
{
    TaxData_SK_Tax form;
    DependantInfoStruct deps = makeDeps({{"A", "B", 2010, 0}});
    // Any day but December 31 will do. The table uses that day throughout, so a sync that rebuilt
    // the date from the year alone would pass there and fail here.
    deps.records.front().birthDate = QDate(2010, 3, 7);
    form.SyncChildrenFromDependants(deps);
    EXPECT_EQ(form.fld_date_1.value, QDate(2010, 3, 7));
}

} // namespace
