// The manager's cross-form checks: federal against provincial claims of the same return, and
// the child amount claimed on both spouses' returns.

#include "CheckRow.h"

#include "forms/schedules/TaxData_SK_Sch11.h"
#include "forms/schedules/TaxData_SK_Sch2.h"
#include "forms/sk428/TaxData_SK_Tax.h"
#include "manager/SKTaxManager.h"

#include <QJsonDocument>

namespace {

// The rows compare these texts whole with what the check appends, so a changed word, space or full
// stop in a message makes each row that expects it fail.
const std::string kDisability =
    "Disability amount must be claimed in field 316 of Federal Schedule 1 and field 5844 of "
    "Provincial Tax Form at the same time.";
const std::string kMedical =
    "Medical expenses amount must be claimed in field 330 of Federal Schedule 1 and field 5868 of "
    "Provincial Tax Form at the same time.";
const std::string kBothSch2 =
    "Please add both Federal and Provincial (SK) Schedule 2 into tax return.";
const std::string kPension =
    "Field 355 in Federal Schedule 2 and field 5905 in Provincial Schedule 2 must be claimed at the "
    "same time.";
const std::string kSpouseDisability =
    "Field 357 in Federal Schedule 2 and field 5907 in Provincial Schedule 2 must be claimed at the "
    "same time.";
const std::string kChildAmountTwice =
    "Field 58210 in form SK Tax and field 59010 in from SK Schedule 2 cannot be claimed at the same "
    "time. Only one person of spouses/common-law partners can claim the amount.";
const std::string kBothSch11 =
    "Tuition and education amount must be claimed in Federal and Provincial Schedule 11 at the same "
    "time.";
const std::string kSpouseClaimedChildren =
    "Your spouse or common-law partner already claimed field 5821 in form SK Tax. The one whose has "
    "less taxable income (line 260 in T1) should claim this credit; The other can claim any unused "
    "amount by completing SK Schedule 2.";

// Which Schedule 2 and Schedule 11 forms the return holds.
enum Schedules : unsigned {
    // Each form is one bit, so a row joins forms with | and the test tests them with &. For
    // example, kBothSch2Forms | kFedSch11 is 3 | 4 = 7. A further form needs a bit of its own,
    // such as 16.
    kNone = 0,
    kFedSch2 = 1,
    kProvSch2 = 2,
    kFedSch11 = 4,
    kProvSch11 = 8,
    kBothSch2Forms = kFedSch2 | kProvSch2,
};

// The amounts the checks compare; the provincial Schedule 2 ones apply only when it exists.
struct Claims {
    // Amounts start at 0, so a row's function sets only the ones it is about and the rest count as
    // not claimed.
    double fedDisability = 0, skDisability = 0;
    double fedMedical = 0, skMedical = 0;
    double fedPension = 0, s2Pension = 0;
    double fedSpouseDisability = 0, s2SpouseDisability = 0;
    // These two end up in fld_5901 of the provincial Schedule 2 and fld_5821 of SK428. Unlike the
    // other pairs, it is a claim on both sides that is reported, not a claim on one side.
    double s2ChildAmount = 0, skChildAmount = 0;
};

// One case: the forms present, the amounts on them, and the exact messages expected in their
// order. The earlier message of the host is not part of `messages`.
struct FedProvRow {
    const char* name;
    unsigned schedules;
    // A plain function pointer, which a lambda converts to only when it captures nothing. Each row
    // therefore builds its amounts from constants inside the lambda.
    Claims (*claims)();
    std::vector<std::string> messages;
};

// This table copies the message strings during static initialization, which runs from top to
// bottom within a source file, so it has to stay below them. The names become test names: they
// must be unique and hold only letters, digits and underscores, hence "0_01" for 0.01.
const FedProvRow kFedProvRows[] = {
    {"nothingClaimedNoScheduleNoMessage", kNone, [] { return Claims{}; }, {}},
    {"bothSchedulesOfEachKindNoMessage", kBothSch2Forms | kFedSch11 | kProvSch11,
     [] { return Claims{}; }, {}},

    // 1. Disability
    {"disabilityFederalOnly", kNone,
     [] {
         Claims c;
         c.fedDisability = 9464;
         return c;
     },
     {kDisability}},
    {"disabilityBothBelowToleranceNeitherClaimed", kNone,
     [] {
         // Two equal amounts under 0.009 count as no claim on either side, so the sides agree.
         Claims c;
         c.fedDisability = c.skDisability = 0.005;
         return c;
     },
     {}},
    {"disabilityBothAt0_01", kNone,
     [] {
         Claims c;
         c.fedDisability = c.skDisability = 0.01;
         return c;
     },
     {}},
    {"disabilityFederalAtTolerance", kNone,
     [] {
         // The edge itself counts as claimed: 0.009 against 0 is a one-sided claim, while the
         // 0.0089 of the next row is not.
         Claims c;
         c.fedDisability = 0.009;
         return c;
     },
     {kDisability}},
    {"disabilityFederalJustBelowTolerance", kNone,
     [] {
         Claims c;
         c.fedDisability = 0.0089;
         return c;
     },
     {}},
    {"disabilityProvincialOnly", kNone,
     [] {
         Claims c;
         c.skDisability = 9464;
         return c;
     },
     {kDisability}},

    // 2. Medical expenses
    {"medicalNegativeProvincialCountsAsClaimed", kNone,
     [] {
         Claims c;
         // The size of the amount decides here, not its sign: -100 against 0 is a one-sided claim.
         // The number of children in CheckCoupledClaims is treated differently, as a negative one
         // is no claim there.
         c.skMedical = -100;
         return c;
     },
     {kMedical}},
    {"medicalFederalOnly", kNone,
     [] {
         Claims c;
         c.fedMedical = 2500;
         return c;
     },
     {kMedical}},
    {"medicalOnBothSides", kNone,
     [] {
         Claims c;
         c.fedMedical = c.skMedical = 2500;
         return c;
     },
     {}},

    // 3. Schedule 2 on one side only
    {"provincialSchedule2Only", kProvSch2, [] { return Claims{}; }, {kBothSch2}},
    {"federalSchedule2Only", kFedSch2, [] { return Claims{}; }, {kBothSch2}},
    {"provincialSchedule2OnlyStillChecksTheChildAmount", kProvSch2,
     [] {
         Claims c;
         c.fedPension = c.fedSpouseDisability = 1000;
         c.s2ChildAmount = c.skChildAmount = 6094;
         return c;
     },
     {kBothSch2, kChildAmountTwice}},

    // 4. Both Schedule 2 forms: lines 355 and 357
    {"pensionFederalOnly", kBothSch2Forms,
     [] {
         Claims c;
         c.fedPension = 1000;
         return c;
     },
     {kPension}},
    {"pensionProvincialOnly", kBothSch2Forms,
     [] {
         Claims c;
         c.s2Pension = 1000;
         return c;
     },
     {kPension}},
    {"pensionOnBothSides", kBothSch2Forms,
     [] {
         Claims c;
         c.fedPension = c.s2Pension = 1000;
         return c;
     },
     {}},
    {"spouseDisabilityFederalOnly", kBothSch2Forms,
     [] {
         Claims c;
         c.fedSpouseDisability = 9464;
         return c;
     },
     {kSpouseDisability}},
    {"spouseDisabilityProvincialAtTolerance", kBothSch2Forms,
     [] {
         Claims c;
         c.s2SpouseDisability = 0.009;
         return c;
     },
     {kSpouseDisability}},
    {"spouseDisabilityOnBothSides", kBothSch2Forms,
     [] {
         Claims c;
         c.fedSpouseDisability = c.s2SpouseDisability = 9464;
         return c;
     },
     {}},

    // 5. The child amount on SK428 and on SK(S2) line 1
    {"childAmountOnBothForms", kBothSch2Forms,
     [] {
         Claims c;
         // 6094 on each form is a claim by both, so agreement between the two sides is what
         // triggers this message.
         c.s2ChildAmount = c.skChildAmount = 6094;
         return c;
     },
     {kChildAmountTwice}},
    {"childAmountOnSchedule2Only", kBothSch2Forms,
     [] {
         Claims c;
         c.s2ChildAmount = 6094;
         return c;
     },
     {}},
    {"childAmountOnSk428Only", kBothSch2Forms,
     [] {
         Claims c;
         c.skChildAmount = 6094;
         return c;
     },
     {}},
    {"childAmountWithoutProvincialSchedule2", kFedSch2,
     [] {
         Claims c;
         // There is no provincial Schedule 2 to hold the second child amount, so only the missing
         // form is reported.
         c.skChildAmount = 6094;
         return c;
     },
     {kBothSch2}},

    // 6. Schedule 11 on one side only
    {"federalSchedule11Only", kFedSch11, [] { return Claims{}; }, {kBothSch11}},
    {"provincialSchedule11Only", kProvSch11, [] { return Claims{}; }, {kBothSch11}},
    {"bothSchedule11Forms", kFedSch11 | kProvSch11, [] { return Claims{}; }, {}},

    // All that can occur together, in order (message 3 excludes messages 4 and 5).
    {"everyFindingWithBothSchedule2Forms", kBothSch2Forms | kFedSch11,
     [] {
         // Mask 7 leaves out only the provincial Schedule 11. The pairs are 9464/0, 0/100, 1000/0
         // and 0/9464, federal amount first, then 6094 on both child lines and a lone federal
         // Schedule 11: six messages. The one-sided claims alternate between federal and
         // provincial, so a check that looks at one side only would miss some.
         Claims c;
         c.fedDisability = 9464;
         c.skMedical = 100;
         c.fedPension = 1000;
         c.s2SpouseDisability = 9464;
         c.s2ChildAmount = c.skChildAmount = 6094;
         return c;
     },
     {kDisability, kMedical, kPension, kSpouseDisability, kChildAmountTwice, kBothSch11}},
    {"everyFindingWithTheProvincialSchedule2Alone", kProvSch2 | kProvSch11,
     [] {
         Claims c;
         // Mask 2 | 8 = 10 has both provincial schedules and neither federal one, so both
         // missing-form messages appear, with the child amount message between them.
         c.skDisability = 9464;
         c.fedMedical = 100;
         c.s2ChildAmount = c.skChildAmount = 6094;
         return c;
     },
     {kDisability, kMedical, kBothSch2, kChildAmountTwice, kBothSch11}},
};

// A manager with its SK428 and the provincial schedules of the row, made as the host makes them.
class ManagedReturn {
public:
    explicit ManagedReturn(unsigned schedules)
    {
        // SK428 is made for every mask, even kNone, because the tests dereference manager.m_pSK428
        // without a null check.
        m_forms.push_back(manager.createFormData(FORM_SK_TAX, true));
        // When the bit is absent no Schedule 2 is made, and the test then finds no m_pSch2 to
        // write its amounts to.
        if (schedules & kProvSch2)
            m_forms.push_back(manager.createFormData(FORM_SK_SCH2, true));
        if (schedules & kProvSch11)
            m_forms.push_back(manager.createFormData(FORM_SK_SCH11, true));
        // The manager is given the address of a member of this object, so t1 can still be filled
        // in after construction and the check sees the new amounts.
        manager.m_pT1 = &t1;
    }

    // The forms go back to the manager that made them. A destructor's body runs before its members
    // are destroyed, so the manager still exists at this point.
    ~ManagedReturn()
    {
        for (CTaxData_Form* form : m_forms)
            manager.destroyFormData(form, true);
    }

    // A copy would hold the same form pointers and destroy the forms a second time, and its
    // manager would still point at the t1 of the source object.
    ManagedReturn(const ManagedReturn&) = delete;
    ManagedReturn& operator=(const ManagedReturn&) = delete;

    // Every saved value of the provincial forms, to show that a check changes none.
    QByteArray snapshot() const
    {
        // The JSON texts are joined in order of creation, so two snapshots can be compared only
        // when they come from the same object. The T1 and the federal schedules are not included.
        QByteArray all;
        for (const CTaxData_Form* form : m_forms)
            all += QJsonDocument(form->saveFields()).toJson();
        return all;
    }

    CSKTaxManager manager;
    TaxData_T1New t1;

private:
    // Forms in order of creation, SK428 first. This object must release them, and does so in its
    // destructor.
    std::vector<CTaxData_Form*> m_forms;
};

// Adds nothing to the base class; it ties the row type to the suite name that TEST_P and
// INSTANTIATE_TEST_SUITE_P share.
class FedProvClaims : public testing::TestWithParam<FedProvRow> {};

// Spreads the row's amounts over the T1, SK428 and both kinds of Schedule 2, runs the check once,
// then compares the messages and the saved values.
TEST_P(FedProvClaims, appendOneMessagePerFindingInOrder)
{
    const FedProvRow& row = GetParam();
    const Claims claims = row.claims();
    ManagedReturn r(row.schedules);
    TaxData_SK_Tax& sk = *r.manager.m_pSK428;
    r.t1.disabilityAmount = claims.fedDisability;
    r.t1.medicalExpenses = claims.fedMedical;
    sk.fld_disability.value = claims.skDisability;
    sk.fld_medexpense.value = claims.skMedical;
    sk.fld_5821.value = claims.skChildAmount;
    if (TaxData_SK_Sch2* s2 = r.manager.m_pSch2) {
        s2->fld_5905.value = claims.s2Pension;
        s2->fld_5907.value = claims.s2SpouseDisability;
        s2->fld_5901.value = claims.s2ChildAmount;
    }
    // Both federal schedules are built for every row; whether the check gets to see them is
    // decided by the mask at the call.
    TaxData_Sch2 fedSch2;
    fedSch2.line355 = claims.fedPension;
    fedSch2.line357 = claims.fedSpouseDisability;
    TaxData_Sch11 fedSch11;
    // Taken after the last input is written, since otherwise the inputs themselves would show up
    // as changes made by the check.
    const QByteArray before = r.snapshot();

    std::list<CString> messages = listWithEarlierMessage();
    // A null pointer stands for an absent federal form. The provincial forms are not arguments:
    // the check finds them through the manager. Mask 7 passes both federal schedules, mask 2
    // passes neither.
    r.manager.CheckFedProvClaims(messages, &r.t1, (row.schedules & kFedSch2) ? &fedSch2 : nullptr,
                                 nullptr, nullptr,
                                 (row.schedules & kFedSch11) ? &fedSch11 : nullptr, nullptr, nullptr);

    // Whole lists are compared, so a missing, extra, repeated or misplaced message fails the row.
    EXPECT_EQ(appendedAfterEarlier(messages), row.messages);
    EXPECT_EQ(r.snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(EveryCheck, FedProvClaims, testing::ValuesIn(kFedProvRows),
                         RowName<FedProvRow>());

// ---- The spouse's return -----------------------------------------------------------------------

// A spouse's manager that answers the number of children, or answers nothing at all (and then
// leaves a stray value behind, which must not count).
class SpouseManager : public CProvincialTaxManager {
public:
    SpouseManager(bool answers, double children)
        : CProvincialTaxManager(PROVINCE_SK), m_answers(answers), m_children(children)
    {
    }

    // Answers only code 6370, and only if told to; otherwise it returns false and the caller must
    // ignore `value`.
    bool getProvAmount(int code, double& value) override
    {
        // Recorded before the test below, so that refused questions are counted too.
        asked.push_back(code);
        if (!m_answers || code != 6370) {
            // 5.0 would count as a claim. A caller that used it despite the false result would
            // warn in the row spouseDoesNotAnswerCountsAsNone, where the own number is 2, and fail
            // it.
            value = 5.0;
            return false;
        }
        value = m_children;
        return true;
    }

    std::vector<int> asked;

private:
    bool m_answers;
    double m_children;
};

// spouseChildren has no effect when spouseAnswers is false. A warning is expected only if both
// numbers reach 0.009.
struct CoupledRow {
    const char* name;
    double ownChildren;
    bool spouseAnswers;
    double spouseChildren;
    bool warns;
};

class CoupledClaims : public testing::TestWithParam<CoupledRow> {};

TEST_P(CoupledClaims, warnWhenBothSpousesClaimChildren)
{
    const CoupledRow& row = GetParam();
    ManagedReturn r(kNone);
    r.manager.m_pSK428->fld_6370.value = row.ownChildren;
    SpouseManager spouse(row.spouseAnswers, row.spouseChildren);
    const QByteArray before = r.snapshot();

    std::list<CString> messages = listWithEarlierMessage();
    r.manager.CheckCoupledClaims(messages, &spouse);

    // At most one message can come from this check, so a flag in the row is enough to build the
    // expected list.
    const std::vector<std::string> expected = row.warns
                                                ? std::vector<std::string>{kSpouseClaimedChildren}
                                                : std::vector<std::string>{};
    EXPECT_EQ(appendedAfterEarlier(messages), expected);
    // Exactly one question with code 6370 is expected in each row, even where the own number is 0
    // and the answer cannot lead to a warning.
    EXPECT_EQ(spouse.asked, std::vector<int>{6370});
    EXPECT_EQ(r.snapshot(), before);
}

// The edge is tried on each side separately: 0.009 with 0.009 warns, while 0.0089 on either side
// with 1 on the other does not. Negative numbers are no claim, whichever spouse has them.
INSTANTIATE_TEST_SUITE_P(
    ChildrenOnBothReturns, CoupledClaims,
    testing::Values(CoupledRow{"twoAndOne", 2, true, 1, true},
                    CoupledRow{"ownNone", 0, true, 1, false},
                    CoupledRow{"spouseNone", 2, true, 0, false},
                    CoupledRow{"bothAtTolerance", 0.009, true, 0.009, true},
                    CoupledRow{"ownJustBelowTolerance", 0.0089, true, 1, false},
                    CoupledRow{"spouseJustBelowTolerance", 1, true, 0.0089, false},
                    CoupledRow{"ownNegativeIsNotAClaim", -1, true, 5, false},
                    CoupledRow{"spouseNegativeIsNotAClaim", 2, true, -3, false},
                    CoupledRow{"spouseDoesNotAnswerCountsAsNone", 2, false, 0, false}),
    RowName<CoupledRow>());

// Two Saskatchewan returns: the spouse's manager answers from its own SK428.
TEST(CoupledClaims, readTheSaskatchewanSpousesNumberOfChildren)
{
    // This case uses two real managers in place of SpouseManager, so the answer for 6370 has to
    // come from the spouse's own form.
    ManagedReturn own(kNone);
    ManagedReturn spouse(kNone);
    own.manager.m_pSK428->fld_6370.value = 2;
    spouse.manager.m_pSK428->fld_6370.value = 1;

    std::list<CString> messages;
    own.manager.CheckCoupledClaims(messages, &spouse.manager);
    // ASSERT stops the test here if the size is wrong, because front() on an empty list is
    // undefined.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front().toStdString(), kSpouseClaimedChildren);

    // Only the spouse's number changes between the two calls, so the missing second message shows
    // that it is read anew each time.
    spouse.manager.m_pSK428->fld_6370.value = 0;
    // Without this the message of the first call would still be in the list.
    messages.clear();
    own.manager.CheckCoupledClaims(messages, &spouse.manager);
    EXPECT_TRUE(messages.empty());
}

} // namespace
