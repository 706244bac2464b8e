// The checks of SK(S2) (its warning), RC360 and T1284: every message alone, at its edges, and
// all together in order.

#include "CheckRow.h"

#include "forms/schedules/CTaxData_T1284.h"
#include "forms/schedules/TaxData_SK_RC360.h"
#include "forms/schedules/TaxData_SK_Sch2.h"

#include <QJsonDocument>

namespace {

// ---- SK(S2): confirm a zero line 12 ------------------------------------------------------------

const std::string kZeroSpouseIncome = "Please confirm field 59120 of Provincial (SK) Schedule 2, "
                                      "Spouse Adjusted Taxable Income, is zero.";

// `warns` decides both the expected text and the expected return value, 1 or 0.
struct WarningRow {
    const char* name;
    double line12;
    bool warns;
};

class Sch2Warning : public testing::TestWithParam<WarningRow> {};

TEST_P(Sch2Warning, asksToConfirmLine12BelowTolerance)
{
    const WarningRow& row = GetParam();
    TaxData_SK_Sch2 s2;
    s2.fld_59120.value = row.line12;
    std::list<CString> messages = listWithEarlierMessage();
    // The result counts only what this call appended: with a warning the list holds two messages,
    // but 1 is returned.
    const int appended = s2.Warning(messages);

    const std::vector<std::string> expected =
        row.warns ? std::vector<std::string>{kZeroSpouseIncome} : std::vector<std::string>{};
    EXPECT_EQ(appendedAfterEarlier(messages), expected);
    EXPECT_EQ(appended, row.warns ? 1 : 0);
    // An exact comparison of doubles works here because the value is only stored and read back,
    // not calculated.
    EXPECT_EQ(s2.fld_59120.value, row.line12);
}

// The warning covers the values strictly between -0.009 and 0.009. Both edges are outside, and so
// is a plainly negative income such as -5, which is not zero and needs no confirmation.
INSTANTIATE_TEST_SUITE_P(Line12, Sch2Warning,
                         testing::Values(WarningRow{"atZero", 0.0, true},
                                         WarningRow{"justBelowTolerance", 0.0089, true},
                                         WarningRow{"justAboveMinusTolerance", -0.0089, true},
                                         WarningRow{"atTolerance", 0.009, false},
                                         WarningRow{"atMinusTolerance", -0.009, false},
                                         WarningRow{"atHalfADollar", 0.5, false},
                                         WarningRow{"negative", -5.0, false},
                                         WarningRow{"anIncome", 30000.0, false}),
                         RowName<WarningRow>());

// ---- RC360 -----------------------------------------------------------------------------------

const std::string kNotResident = "This tax form or schedule can not be used if the tax payer's "
                                 "year end residence is not Saskatchewan.";
const std::string kOutOfOrder = "Please use certificate 1, 2 or 3 in order.";
const std::string kSelect5970 = "Select a program type for field 5970.";
const std::string kSelect5973 = "Select a program type for field 5973.";
const std::string kSelect5976 = "Select a program type for field 5976.";
const std::string kEnter5971 = "Please enter an amount in field 5971.";
const std::string kEnter5974 = "Please enter an amount in field 5974.";
const std::string kEnter5977 = "Please enter an amount in field 5977.";

// The rows fill this by position: residence first, then program type and fees for certificates 1,
// 2 and 3. A change in the order of the members would silently change what the rows mean.
struct Certificates {
    int residence;
    int type1;
    double fees1;
    int type2;
    double fees2;
    int type3;
    double fees3;
};

struct Rc360Row {
    const char* name;
    Certificates in;
    std::vector<std::string> messages;
};

constexpr int kSK = PROVINCE_SK;
// The rows only need a residence that differs from PROVINCE_SK.
constexpr int kOntario = 6;

// Two fee rules meet here. Fees call for a program type only from 0.009 upwards, so -100 does not;
// a selected type calls for fees whose size is at least 0.009, so -0.009 will do. A type counts as
// selected when it is above 0. In everyKindOfMessageInOrder the types are 0, 2, 0 and the fees
// 100, 0, 50: certificate 1 lacks a type, 2 lacks fees and 3 lacks a type, after the messages on
// residence and order.
const Rc360Row kRc360Rows[] = {
    {"emptyForm", {kSK, 0, 0, 0, 0, 0, 0}, {}},
    {"notASaskatchewanResident", {kOntario, 0, 0, 0, 0, 0, 0}, {kNotResident}},
    {"threeCertificatesInOrder", {kSK, 1, 100, 2, 100, 3, 100}, {}},
    {"firstTwoCertificates", {kSK, 4, 100, 4, 100, 0, 0}, {}},
    {"certificatesOneAndThreeWithoutTwo", {kSK, 1, 100, 0, 0, 3, 100}, {kOutOfOrder}},
    {"certificateTwoAlone", {kSK, 0, 0, 2, 100, 0, 0}, {kOutOfOrder}},
    {"certificateThreeAlone", {kSK, 0, 0, 0, 0, 3, 100}, {kOutOfOrder}},
    {"feesOnCertificateTwoWithoutProgramType", {kSK, 1, 100, 0, 100, 0, 0}, {kSelect5973}},
    {"programTypeOnCertificateThreeWithoutFees", {kSK, 1, 100, 2, 100, 3, 0}, {kEnter5977}},
    {"feesAtToleranceNeedAProgramType", {kSK, 0, 0.009, 0, 0, 0, 0}, {kSelect5970}},
    {"feesBelowToleranceNeedNone", {kSK, 0, 0.0089, 0, 0, 0, 0}, {}},
    {"negativeFeesNeedNoProgramType", {kSK, 0, -100, 0, 0, 0, 0}, {}},
    {"negativeProgramTypeCountsAsNotSelected", {kSK, -1, 100, 0, 0, 0, 0}, {kSelect5970}},
    {"programTypeWithFeesBelowTolerance", {kSK, 2, 0.0089, 0, 0, 0, 0}, {kEnter5971}},
    {"programTypeWithFeesJustAboveMinusTolerance", {kSK, 2, -0.0089, 0, 0, 0, 0}, {kEnter5971}},
    {"programTypeWithFeesAtTolerance", {kSK, 2, 0.009, 0, 0, 0, 0}, {}},
    {"programTypeWithFeesAtMinusTolerance", {kSK, 2, -0.009, 0, 0, 0, 0}, {}},
    {"unknownProgramTypePassesTheSelectionCheck", {kSK, 5, 100, 0, 0, 0, 0}, {}},
    {"everyKindOfMessageInOrder", {kOntario, 0, 100, 2, 0, 0, 50},
     {kNotResident, kOutOfOrder, kSelect5970, kEnter5974, kSelect5976}},
    {"aMessageForEachCertificate", {kSK, 1, 0, 0, 100, 3, 0},
     {kOutOfOrder, kEnter5971, kSelect5973, kEnter5977}},
};

class Rc360Validate : public testing::TestWithParam<Rc360Row> {};

// Fills the residence and three pairs of type and fees, then checks the messages, the returned
// count and that the saved fields are as before.
TEST_P(Rc360Validate, appendsItsMessagesInOrderAndChangesNothing)
{
    const Rc360Row& row = GetParam();
    TaxData_SK_RC360 rc;
    rc.residenceProvince = row.in.residence;
    rc.fld_5970.value = row.in.type1;
    rc.fld_5971.value = row.in.fees1;
    rc.fld_5973.value = row.in.type2;
    rc.fld_5974.value = row.in.fees2;
    rc.fld_5976.value = row.in.type3;
    rc.fld_5977.value = row.in.fees3;
    // The form is saved once its inputs are in place, so any later difference comes from Validate.
    const QByteArray before = QJsonDocument(rc.saveFields()).toJson();

    std::list<CString> messages = listWithEarlierMessage();
    const int appended = rc.Validate(0, messages);

    EXPECT_EQ(appendedAfterEarlier(messages), row.messages);
    // size() is unsigned and the result is an int, hence the cast. The earlier message is in
    // neither number.
    EXPECT_EQ(appended, static_cast<int>(row.messages.size()));
    EXPECT_EQ(QJsonDocument(rc.saveFields()).toJson(), before);
}

INSTANTIATE_TEST_SUITE_P(EveryCheck, Rc360Validate, testing::ValuesIn(kRc360Rows),
                         RowName<Rc360Row>());

// ---- T1284 -----------------------------------------------------------------------------------

const std::string kOccupation = "Please choose eligible trade occupation in part 2.";
const std::string kPart3 = "Please answer all the questions in part 3 on page 1.";
const std::string kPart4 = "Please answer all the questions in part 4 on page 2.";

// 0 is a real answer, a no or the occupation with number 0, so a missing answer needs a value
// below it.
constexpr int kUnanswered = -1;

// part3 holds the answers to questions A to D and part4 those to A and B, in that order.
struct Answers {
    int occupation;
    int part3[4];
    int part4[2];
};

struct T1284Row {
    const char* name;
    bool newForm; // leave every answer as constructed
    // Ignored when newForm is true, which is why that row can leave it empty.
    Answers in;
    std::vector<std::string> messages;
};

// Part 4 is required only once some part 3 answer is 1. Four answers of 2 count as answered but
// not as a yes, so part 4 may stay open. An unanswered question in part 3 does not hide a yes
// beside it: {1, -1, 0, 0} with an open part 4 gives both messages. Any of the negative
// occupations tried, -1 or -5, counts as not chosen.
const T1284Row kT1284Rows[] = {
    {"newFormAsksForOccupationAndPart3", true, {}, {kOccupation, kPart3}},
    {"occupation0AndPart3AllNo", false, {0, {0, 0, 0, 0}, {kUnanswered, kUnanswered}}, {}},
    {"occupation2Part3HalfAnsweredWithAYesPart4Unanswered", false,
     {2, {1, kUnanswered, 0, 0}, {kUnanswered, 0}}, {kPart3, kPart4}},
    {"part3AllNoNeedsNoPart4", false, {1, {0, 0, 0, 0}, {kUnanswered, kUnanswered}}, {}},
    {"negativeOccupationOtherThanUnanswered", false, {-5, {0, 0, 0, 0}, {0, 0}}, {kOccupation}},
    {"part3YesWithPart4Answered", false, {3, {0, 0, 0, 1}, {0, 1}}, {}},
    {"part3YesWithSecondPart4QuestionUnanswered", false, {3, {0, 1, 0, 0}, {1, kUnanswered}},
     {kPart4}},
    {"answersOtherThanYesAndNoCountAsAnswered", false, {0, {2, 2, 2, 2}, {kUnanswered, 0}}, {}},
    {"everyMessageInOrder", false, {kUnanswered, {kUnanswered, 1, 1, 1}, {0, kUnanswered}},
     {kOccupation, kPart3, kPart4}},
};

class T1284Validate : public testing::TestWithParam<T1284Row> {};

TEST_P(T1284Validate, appendsItsMessagesInOrderAndChangesNothing)
{
    const T1284Row& row = GetParam();
    CTaxData_T1284 form;
    // A new form is checked with the values its constructor gave it, so that row also covers the
    // defaults: occupation and part 3 open, and no yes that would call for part 4.
    if (!row.newForm) {
        form.fld_iGroupChoice.value = row.in.occupation;
        // The four questions are separate members, so their addresses are collected to fill them
        // in a loop. The order must match Answers::part3.
        CIntField* part3[] = {&form.fld_OneTime_A, &form.fld_OneTime_B, &form.fld_OneTime_C,
                              &form.fld_OneTime_D};
        for (int i = 0; i < 4; ++i)
            part3[i]->value = row.in.part3[i];
        form.fld_AnnualCredit_A.value = row.in.part4[0];
        form.fld_AnnualCredit_B.value = row.in.part4[1];
    }
    const QByteArray before = QJsonDocument(form.saveFields()).toJson();

    std::list<CString> messages = listWithEarlierMessage();
    // The three checks do not stop one another, so one call can return up to 3.
    const int appended = form.Validate(0, messages);

    EXPECT_EQ(appendedAfterEarlier(messages), row.messages);
    EXPECT_EQ(appended, static_cast<int>(row.messages.size()));
    EXPECT_EQ(QJsonDocument(form.saveFields()).toJson(), before);
}

INSTANTIATE_TEST_SUITE_P(EveryCheck, T1284Validate, testing::ValuesIn(kT1284Rows),
                         RowName<T1284Row>());

} // namespace
