// SK428's own checks: every message alone, at and around its edges, and all eight in order.

#include "CheckRow.h"

#include "forms/sk428/TaxData_SK_Tax.h"

#include <QJsonDocument>

namespace {

// Expected texts, compared letter for letter. The two messages that contain a worksheet number are
// built by the functions below.
const std::string kVolunteer = "Field 58315/58316/58317 cannot be claimed at the same time.";
const std::string kChildren =
    "Field 6370 is invalid. Please note that dependant children must not be over 18 years old and "
    "cannot be claimed in field 5816 for dependant amount.";
const std::string kSpouse =
    "Your spouse or common-law partner has less taxable income on line 260 of T1; he or she should "
    "claim field 5821 in form SK Tax.";
const std::string kSameInfirm =
    "Same dependants were selected for field 58200 (Infirm dependant amount).";
const std::string kSameCaregiver = "Same dependants were selected for field 58400 (caregiver amount).";
const std::string kBothLines = "Field 58200 and 58400 cannot claim same dependant.";

// The number is the position of the worksheet, 1 to 3, not that of the dependant: dependant 1
// chosen in the second worksheet gives "Dependant 2".
std::string infirmNotQualified(int worksheet)
{
    return "Dependant " + std::to_string(worksheet)
         + " for field 58200/58175 is not qualified for infirm dependant amount.";
}

std::string caregiverNotQualified(int worksheet)
{
    return "Dependant " + std::to_string(worksheet)
         + " for field 58400 is not qualified for the caregiver amount.";
}

// A dependant born in `birthYear` (0: no birth date).
_OneDependantInfoStru dependant(int birthYear, int relationship, bool infirm = false)
{
    // Everyone gets the same name, so a form that recognized dependants by name would report
    // duplicates in the rows that select 3, 4 and 5. Only the selected number may tell them apart.
    _OneDependantInfoStru d;
    d.firstName = "Pat";
    d.lastName = "Doe";
    // With 0 the birth date stays as constructed. The rows count ages as 2020 minus the year of
    // birth, so a missing date, whose year is 0, comes out as 2020 years old and passes each
    // minimum age.
    if (birthYear > 0)
        d.birthDate = QDate(birthYear, 6, 1);
    d.relationship = relationship;
    d.infirm = infirm;
    return d;
}

// Without an infirmity, the father, mother and grandmother of the rows can qualify for the
// caregiver amount from 65; the daughter and brother cannot, however old.
constexpr int kSon = 0, kDaughter = 1, kFather = 2, kMother = 3, kGrandmother = 5, kBrother = 6,
              kOther = 11;

void selectInfirm(TaxData_SK_Tax& f, int a, int b, int c)
{
    f.fld_5820_dep1.sel.value = a;
    f.fld_5820_dep2.sel.value = b;
    f.fld_5820_dep3.sel.value = c;
}

void selectCaregiver(TaxData_SK_Tax& f, int a, int b, int c)
{
    f.fld_5840_dep1.sel.value = a;
    f.fld_5840_dep2.sel.value = b;
    f.fld_5840_dep3.sel.value = c;
}

// Two children, then three adults who qualify for both lines 17 and 33.
void childrenAndInfirmAdults(DependantInfoStruct& d)
{
    // In 2020 the children are 10 and 8 and the adults 50, 60 and 30. The count of children is
    // thus exactly 2, and selections 3, 4 and 5 raise no message about qualifying, which leaves a
    // row free to show one other fault.
    d.records = {dependant(2010, kSon), dependant(2012, kDaughter), dependant(1970, kOther, true),
                 dependant(1960, kBrother, true), dependant(1990, kOther, true)};
}

struct ValidateRow {
    const char* name;
    // Changes the form and the dependant list in place. It is a plain function pointer, so the
    // lambdas below cannot capture anything.
    void (*setUp)(TaxData_SK_Tax&, DependantInfoStruct&);
    std::vector<std::string> messages;
};

// The rows are grouped by check in the order in which Validate reports. They copy the strings
// above at start-up, so the table has to come after them.
const ValidateRow kRows[] = {
    {"newFormHasNothingToReport", [](TaxData_SK_Tax&, DependantInfoStruct&) {}, {}},

    // 1. Volunteer amounts
    {"twoVolunteerAmountsAt0_01",
     [](TaxData_SK_Tax& f, DependantInfoStruct&) { f.fld_58315.value = f.fld_58316.value = 0.01; },
     {kVolunteer}},
    {"secondVolunteerAmountBelowTolerance",
     [](TaxData_SK_Tax& f, DependantInfoStruct&) {
         // 0.005 is under 0.009 and counts as no claim, which leaves a single volunteer amount.
         f.fld_58315.value = 500.0;
         f.fld_58316.value = 0.005;
     },
     {}},
    {"secondVolunteerAmountAtTolerance",
     [](TaxData_SK_Tax& f, DependantInfoStruct&) {
         // The second and third fields form a pair as well, and 0.009 is just enough to count.
         f.fld_58316.value = 500.0;
         f.fld_58317.value = 0.009;
     },
     {kVolunteer}},
    {"threeVolunteerAmountsOneMessageNegativeCounts",
     [](TaxData_SK_Tax& f, DependantInfoStruct&) {
         // Three claimed fields make three pairs, but still one message.
         f.fld_58315.value = 3000.0;
         f.fld_58316.value = 3000.0;
         f.fld_58317.value = -1.0;
     },
     {kVolunteer}},
    {"oneVolunteerAmountAlone",
     [](TaxData_SK_Tax& f, DependantInfoStruct&) { f.fld_58317.value = 3000.0; }, {}},

    // 2. Number of children
    {"childrenEntry2_9TruncatesToTwoChildren",
     [](TaxData_SK_Tax& f, DependantInfoStruct& d) {
         // The entry is cut to a whole number before the comparison: 2.9 becomes 2, which is no
         // more than the two children in the list.
         childrenAndInfirmAdults(d);
         f.fld_6370.value = 2.9;
     },
     {}},
    {"childrenEntry3WithTwoChildren",
     [](TaxData_SK_Tax& f, DependantInfoStruct& d) {
         // 3 is more than the two children in the list; the infirm adults do not make up for the
         // third.
         childrenAndInfirmAdults(d);
         f.fld_6370.value = 3.0;
     },
     {kChildren}},
    {"childrenEntry0Skipped", [](TaxData_SK_Tax& f, DependantInfoStruct&) { f.fld_6370.value = 0.0; },
     {}},
    {"childrenEntryNegativeSkipped",
     [](TaxData_SK_Tax& f, DependantInfoStruct&) { f.fld_6370.value = -1.0; }, {}},
    {"childrenEntry0_5TruncatesToNone",
     [](TaxData_SK_Tax& f, DependantInfoStruct&) { f.fld_6370.value = 0.5; }, {}},
    {"childrenEntryBeyondAnyIntegerStillReported",
     [](TaxData_SK_Tax& f, DependantInfoStruct&) { f.fld_6370.value = 1e12; }, {kChildren}},
    {"childClaimedAsEligibleDependantNotCountedAgain",
     [](TaxData_SK_Tax& f, DependantInfoStruct& d) {
         childrenAndInfirmAdults(d);
         // Dependant 1 is a child already used for field 5816, so only one child is left and an
         // entry of 2 is too high.
         f.fld_5816_dep.sel.value = 1;
         f.fld_6370.value = 2.0;
     },
     {kChildren}},

    // 3. The spouse with the lower income claims the child amount
    {"noSpouseWhateverTheIncomes",
     [](TaxData_SK_Tax& f, DependantInfoStruct& d) {
         // Enough children are present to keep the previous check quiet, and hasSpouse is left as
         // constructed. The gap between 50000 and 0 must then be ignored.
         childrenAndInfirmAdults(d);
         f.fld_t1_260.value = 50000.0;
         f.spouseTaxableIncome = 0.0;
         f.fld_6370.value = 2.0;
     },
     {}},
    {"spouseIncomeDifferenceBelowTolerance",
     [](TaxData_SK_Tax& f, DependantInfoStruct& d) {
         childrenAndInfirmAdults(d);
         f.hasSpouse = true;
         f.fld_t1_260.value = 50000.0;
         // 50000 - 49999.995 is 0.005, under the tolerance, so the incomes count as equal.
         f.spouseTaxableIncome = 49999.995;
         f.fld_6370.value = 2.0;
     },
     {}},
    {"spouseHasLessIncome",
     [](TaxData_SK_Tax& f, DependantInfoStruct& d) {
         childrenAndInfirmAdults(d);
         f.hasSpouse = true;
         f.fld_t1_260.value = 50000.0;
         // The spouse has 10000 less and children are claimed here, so the claim belongs on the
         // spouse's return.
         f.spouseTaxableIncome = 40000.0;
         f.fld_6370.value = 2.0;
     },
     {kSpouse}},
    {"spouseHasLessIncomeButNoChildrenClaimed",
     [](TaxData_SK_Tax& f, DependantInfoStruct&) {
         f.hasSpouse = true;
         f.fld_t1_260.value = 50000.0;
         f.spouseTaxableIncome = 40000.0;
         // The incomes would trigger the message, but 0.0089 children is no claim. No dependants
         // are needed, as the entry is also cut to 0.
         f.fld_6370.value = 0.0089;
     },
     {}},
    {"spouseHasMoreIncome",
     [](TaxData_SK_Tax& f, DependantInfoStruct& d) {
         childrenAndInfirmAdults(d);
         f.hasSpouse = true;
         f.fld_t1_260.value = 40000.0;
         f.spouseTaxableIncome = 50000.0;
         f.fld_6370.value = 2.0;
     },
     {}},

    // 4. and 5. The same dependant twice in a line's worksheets
    {"infirmWorksheetsSelect2_0_2",
     [](TaxData_SK_Tax& f, DependantInfoStruct& d) {
         childrenAndInfirmAdults(d);
         // The repeated choice is in the first and third worksheets, so comparing neighbours alone
         // would miss it.
         selectInfirm(f, 3, 0, 3);
     },
     {kSameInfirm}},
    {"infirmWorksheetsSelectNone",
     [](TaxData_SK_Tax& f, DependantInfoStruct& d) {
         childrenAndInfirmAdults(d);
         // All three selections are equal, but 0 means none and must not count as a repeated
         // dependant.
         selectInfirm(f, 0, 0, 0);
     },
     {}},
    {"infirmWorksheetsSelectThreeDifferent",
     [](TaxData_SK_Tax& f, DependantInfoStruct& d) {
         childrenAndInfirmAdults(d);
         selectInfirm(f, 3, 4, 5);
     },
     {}},
    {"caregiverWorksheetsSelectTheSameInTheLastTwo",
     [](TaxData_SK_Tax& f, DependantInfoStruct& d) {
         childrenAndInfirmAdults(d);
         // Dependant 4 is infirm and 60, so the choice qualifies both times and only the
         // repetition is reported.
         selectCaregiver(f, 0, 4, 4);
     },
     {kSameCaregiver}},

    // 6. Infirm dependants qualify at 18 with the infirmity flag
    {"infirmDependantAged17NamesTheWorksheet",
     [](TaxData_SK_Tax& f, DependantInfoStruct& d) {
         // 2020 - 2003 = 17, one year short. The dependant is first in the list but chosen in the
         // second worksheet, so the message says 2.
         d.records = {dependant(2003, kOther, true)};
         selectInfirm(f, 0, 1, 0);
     },
     {infirmNotQualified(2)}},
    {"infirmDependantAged18Qualifies",
     [](TaxData_SK_Tax& f, DependantInfoStruct& d) {
         // 2020 - 2002 = 18, the lowest age that qualifies.
         d.records = {dependant(2002, kOther, true)};
         selectInfirm(f, 1, 0, 0);
     },
     {}},
    {"infirmDependantWithoutInfirmity",
     [](TaxData_SK_Tax& f, DependantInfoStruct& d) {
         // 40 years old, so the age is sufficient and only the missing infirmity is at fault.
         d.records = {dependant(1980, kOther, false)};
         selectInfirm(f, 1, 0, 0);
     },
     {infirmNotQualified(1)}},
    {"infirmDependantWithoutBirthDateCountsAs2020YearsOld",
     [](TaxData_SK_Tax& f, DependantInfoStruct& d) {
         d.records = {dependant(0, kOther, true)};
         selectInfirm(f, 0, 0, 1);
     },
     {}},
    {"infirmSelectionBeyondTheListIsNotQualified",
     [](TaxData_SK_Tax& f, DependantInfoStruct& d) {
         // The list has one entry and the selection is 2. A number past the end has to be reported
         // as not qualified, not used to read the list.
         d.records = {dependant(1980, kOther, true)};
         selectInfirm(f, 0, 0, 2);
     },
     {infirmNotQualified(3)}},

    // 7. Caregiver dependants: infirm adults, or parents and grandparents of 65 or older
    {"caregiverMotherAged66Qualifies",
     [](TaxData_SK_Tax& f, DependantInfoStruct& d) {
         // Not infirm, so the mother qualifies through her age and relationship alone.
         d.records = {dependant(1954, kMother)};
         selectCaregiver(f, 1, 0, 0);
     },
     {}},
    {"caregiverDaughterAged66",
     [](TaxData_SK_Tax& f, DependantInfoStruct& d) {
         // Same year of birth as the mother in the row before; only the relationship differs.
         d.records = {dependant(1954, kDaughter)};
         selectCaregiver(f, 1, 0, 0);
     },
     {caregiverNotQualified(1)}},
    {"caregiverFatherAged65Qualifies",
     [](TaxData_SK_Tax& f, DependantInfoStruct& d) {
         // 2020 - 1955 = 65, the edge, which qualifies. The next row is one year younger and does
         // not.
         d.records = {dependant(1955, kFather)};
         selectCaregiver(f, 0, 1, 0);
     },
     {}},
    {"caregiverFatherAged64",
     [](TaxData_SK_Tax& f, DependantInfoStruct& d) {
         d.records = {dependant(1956, kFather)};
         selectCaregiver(f, 0, 1, 0);
     },
     {caregiverNotQualified(2)}},
    {"caregiverGrandmotherAged70Qualifies",
     [](TaxData_SK_Tax& f, DependantInfoStruct& d) {
         d.records = {dependant(1950, kGrandmother)};
         selectCaregiver(f, 0, 0, 1);
     },
     {}},
    {"caregiverBrotherAged70",
     [](TaxData_SK_Tax& f, DependantInfoStruct& d) {
         d.records = {dependant(1950, kBrother)};
         selectCaregiver(f, 0, 0, 1);
     },
     {caregiverNotQualified(3)}},
    {"caregiverInfirmAdultOfAnyRelationshipQualifies",
     [](TaxData_SK_Tax& f, DependantInfoStruct& d) {
         // 18 and infirm is enough for this line too, with a relationship that does not qualify by
         // age.
         d.records = {dependant(2002, kOther, true)};
         selectCaregiver(f, 1, 0, 0);
     },
     {}},
    {"caregiverInfirmAged17",
     [](TaxData_SK_Tax& f, DependantInfoStruct& d) {
         d.records = {dependant(2003, kOther, true)};
         selectCaregiver(f, 1, 0, 0);
     },
     {caregiverNotQualified(1)}},
    {"caregiverMotherWithoutBirthDateCountsAs2020YearsOld",
     [](TaxData_SK_Tax& f, DependantInfoStruct& d) {
         d.records = {dependant(0, kMother)};
         selectCaregiver(f, 1, 0, 0);
     },
     {}},

    // 8. The same dependant on lines 17 and 33
    {"sameDependantOnBothLines",
     [](TaxData_SK_Tax& f, DependantInfoStruct& d) {
         childrenAndInfirmAdults(d);
         // Dependant 4 is in the third worksheet of one line and the first of the other, so each
         // worksheet has to be compared with all three of the other line.
         selectInfirm(f, 0, 0, 4);
         selectCaregiver(f, 4, 0, 0);
     },
     {kBothLines}},
    {"manyPairsOnBothLinesOneMessage",
     [](TaxData_SK_Tax& f, DependantInfoStruct& d) {
         childrenAndInfirmAdults(d);
         // Three dependants are shared, each in one worksheet per line, and one message covers
         // them all.
         selectInfirm(f, 3, 4, 5);
         selectCaregiver(f, 5, 4, 3);
     },
     {kBothLines}},
    {"differentDependantsOnTheTwoLines",
     [](TaxData_SK_Tax& f, DependantInfoStruct& d) {
         childrenAndInfirmAdults(d);
         // Both lines have an unused worksheet; two zeros are not a shared dependant.
         selectInfirm(f, 3, 0, 0);
         selectCaregiver(f, 0, 4, 5);
     },
     {}},

    // Every check failing once: the messages stand in the order of the checks.
    {"everyCheckOnceInOrder",
     [](TaxData_SK_Tax& f, DependantInfoStruct& d) {
         // Dependant 1 is a child of 5 and dependant 2 an infirm adult of 40. An entry of 3
         // exceeds the one child. Infirm choices 2, 2, 1 repeat 2 and put the child in worksheet
         // 3; caregiver choices 2, 1, 2 repeat 2 and put the child in worksheet 2. Both lines
         // share a dependant. With the two volunteer amounts and the lower income of the spouse,
         // that makes eight messages.
         d.records = {dependant(2015, kSon), dependant(1980, kOther, true)};
         f.fld_58315.value = f.fld_58316.value = 1.0;
         f.fld_6370.value = 3.0;
         f.hasSpouse = true;
         f.fld_t1_260.value = 50000.0;
         f.spouseTaxableIncome = 40000.0;
         selectInfirm(f, 2, 2, 1);
         selectCaregiver(f, 2, 1, 2);
     },
     {kVolunteer, kChildren, kSpouse, kSameInfirm, kSameCaregiver, infirmNotQualified(3),
      caregiverNotQualified(2), kBothLines}},
};

class Sk428Validate : public testing::TestWithParam<ValidateRow> {};

// Each row starts from a new form and an empty dependant list, so no row depends on another.
TEST_P(Sk428Validate, appendsItsMessagesInOrderAndChangesNothing)
{
    const ValidateRow& row = GetParam();
    TaxData_SK_Tax form;
    DependantInfoStruct deps;
    // The form gets the address of the list, so the records that setUp adds afterwards are the
    // ones Validate looks at.
    form.SetDepInfo(&deps);
    row.setUp(form, deps);
    const QByteArray before = QJsonDocument(form.saveFields()).toJson();
    // This is a plain number, not a field with a `value`, so it is compared separately from the
    // saved fields.
    const double spouseIncomeBefore = form.spouseTaxableIncome;

    std::list<CString> messages = listWithEarlierMessage();
    const int appended = form.Validate(0, messages);

    EXPECT_EQ(appendedAfterEarlier(messages), row.messages);
    // The count covers every message of this call, up to eight, and leaves out the earlier one.
    EXPECT_EQ(appended, static_cast<int>(row.messages.size()));
    EXPECT_EQ(QJsonDocument(form.saveFields()).toJson(), before);
    EXPECT_EQ(form.spouseTaxableIncome, spouseIncomeBefore);
}

INSTANTIATE_TEST_SUITE_P(EveryCheck, Sk428Validate, testing::ValuesIn(kRows),
                         RowName<ValidateRow>());

} // namespace
