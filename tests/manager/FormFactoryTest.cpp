// Creating, keeping and destroying the Saskatchewan form data objects.

#include "manager/SKTaxManager.h"

#include "forms/schedules/CTaxData_T1237.h"
#include "forms/schedules/CTaxData_T1284.h"
#include "forms/schedules/TaxData_SK_RC360.h"
#include "forms/schedules/TaxData_SK_Sch11.h"
#include "forms/schedules/TaxData_SK_Sch2.h"
#include "forms/sk428/TaxData_SK_Tax.h"
#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <QPointer>

#include <functional>
#include <memory>

namespace {

// One provincial form type: its class test and the manager member that keeps it.
struct FormKind {
    const char* name;
    int formType;
    // Takes the base pointer, so one table can hold the tests for classes that differ from row to
    // row.
    std::function<bool(const CTaxData_Form*)> isOfClass;
    // Reads the member afresh on every call, so a test can look at it before and after an
    // operation on the same manager.
    std::function<CTaxData_Form*(const CSKTaxManager&)> kept;
};

// Builds the class test from dynamic_cast, which yields null for an object of another class and
// for a null pointer, so both answer false. A class derived from Form would pass as well.
template <class Form>
std::function<bool(const CTaxData_Form*)> classTest()
{
    return [](const CTaxData_Form* f) { return dynamic_cast<const Form*>(f) != nullptr; };
}

// Each row ties a form type number to the class the factory must build for it and to the member
// that must hold it. Some tests also loop over the whole table to fill a manager, so a new row
// widens those tests too.
const FormKind kForms[] = {
    {"sk428", 81, classTest<TaxData_SK_Tax>(), [](const CSKTaxManager& m) -> CTaxData_Form* { return m.m_pSK428; }},
    {"sch2", 82, classTest<TaxData_SK_Sch2>(), [](const CSKTaxManager& m) -> CTaxData_Form* { return m.m_pSch2; }},
    {"sch11", 83, classTest<TaxData_SK_Sch11>(), [](const CSKTaxManager& m) -> CTaxData_Form* { return m.m_pSch11; }},
    {"t1237", 88, classTest<CTaxData_T1237>(), [](const CSKTaxManager& m) -> CTaxData_Form* { return m.m_pT1237; }},
    {"t1284", 115, classTest<CTaxData_T1284>(), [](const CSKTaxManager& m) -> CTaxData_Form* { return m.m_pT1284; }},
    {"rc360", 144, classTest<TaxData_SK_RC360>(), [](const CSKTaxManager& m) -> CTaxData_Form* { return m.m_pRC360; }},
};

// The seven kept pointers, to check that an operation changed none but the expected one.
std::vector<const void*> keptPointers(const CSKTaxManager& m)
{
    // The order must stay fixed, because callers compare two of these lists element by element.
    // Only addresses are compared, so a change inside a kept form goes unnoticed here.
    return {m.m_pSK428, m.m_pSch2, m.m_pSch11, m.m_pT1237, m.m_pT1284, m.m_pRC360, m.m_pWizData};
}

// A form of the given type that is none of the module's classes.
class ForeignForm : public CTaxData_Form {
public:
    // The number is handed to the base class, so formType() answers like a real form of that type
    // while the row's class test fails. That separates decisions made on the number from decisions
    // made on the class.
    explicit ForeignForm(int formType) : CTaxData_Form(formType) {}
};

class FormFactory : public testing::TestWithParam<FormKind> {};

// Without the keep flag the caller gets the only pointer to the object. The manager must
// afterwards look the same as one that was never used.
TEST_P(FormFactory, createWithoutKeepGivesTheClassAndKeepsNothing)
{
    const FormKind& kind = GetParam();
    CSKTaxManager manager;
    // The test owns what the factory returns, since the manager does not delete it, whether it was
    // kept or not.
    std::unique_ptr<CTaxData_Form> form(manager.createFormData(kind.formType, false));
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(kind.isOfClass(form.get()));
    EXPECT_EQ(form->formType(), kind.formType);
    EXPECT_EQ(keptPointers(manager), keptPointers(CSKTaxManager()));
}

// Two checks work together: the row's own member holds the new object, and exactly one of the
// listed pointers is set. An object stored in the wrong member, or in two members, fails one of
// them.
TEST_P(FormFactory, createWithKeepKeepsOnlyThatObject)
{
    const FormKind& kind = GetParam();
    CSKTaxManager manager;
    std::unique_ptr<CTaxData_Form> form(manager.createFormData(kind.formType, true));
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(kind.isOfClass(form.get()));
    EXPECT_EQ(kind.kept(manager), form.get());
    // Each comparison adds 0 or 1, so the sum is the number of members that are set.
    int keptCount = 0;
    for (const void* p : keptPointers(manager))
        keptCount += p != nullptr;
    EXPECT_EQ(keptCount, 1);
}

// A second create with keep overwrites the member and leaves the first object alive, so whoever
// holds the first pointer must still delete it.
TEST_P(FormFactory, keepReplacesThePreviousObjectWithoutDeletingIt)
{
    const FormKind& kind = GetParam();
    CSKTaxManager manager;
    std::unique_ptr<CTaxData_Form> first(manager.createFormData(kind.formType, true));
    // A QPointer does not own the object and turns null when it is destroyed, so it can be asked
    // about the object without touching freed memory.
    QPointer<CTaxData_Form> watchFirst(first.get());
    std::unique_ptr<CTaxData_Form> second(manager.createFormData(kind.formType, true));
    ASSERT_NE(second, nullptr);
    // The first object is still alive at this point, so the allocator cannot have handed out its
    // address again and the comparison is meaningful.
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(kind.kept(manager), second.get());
    EXPECT_FALSE(watchFirst.isNull()); // still the host's to delete
}

// The normal end of a kept form: the manager deletes the object and clears its member in one call.
TEST_P(FormFactory, destroyKeptObjectWithForgetDeletesAndForgetsIt)
{
    const FormKind& kind = GetParam();
    CSKTaxManager manager;
    // Held by a QPointer and not a unique_ptr, because destroyFormData does the deleting and an
    // owning pointer would delete a second time.
    QPointer<CTaxData_Form> form(manager.createFormData(kind.formType, true));
    ASSERT_FALSE(form.isNull());
    EXPECT_TRUE(manager.destroyFormData(form.data(), true));
    EXPECT_TRUE(form.isNull());
    EXPECT_EQ(kind.kept(manager), nullptr);
}

// Forgetting goes by form type and not by address: destroying one object with the flag set clears
// the member even though it pointed to a different object of that type. The object that was kept
// survives and is then reachable only through the test's own pointer.
TEST_P(FormFactory, destroySecondUnkeptObjectDeletesItAndStillForgetsTheKeptOne)
{
    const FormKind& kind = GetParam();
    CSKTaxManager manager;
    std::unique_ptr<CTaxData_Form> kept(manager.createFormData(kind.formType, true));
    QPointer<CTaxData_Form> keptWatch(kept.get());
    QPointer<CTaxData_Form> other(manager.createFormData(kind.formType, false));
    // Creating the second object without keep must not have disturbed the member, otherwise the
    // later null check would prove nothing.
    ASSERT_EQ(kind.kept(manager), kept.get());

    EXPECT_TRUE(manager.destroyFormData(other.data(), true));
    EXPECT_TRUE(other.isNull());
    EXPECT_EQ(kind.kept(manager), nullptr);
    EXPECT_FALSE(keptWatch.isNull());
}

// With the forget flag off, destroying an object that is not kept must touch no member, not even
// the one of its own type.
TEST_P(FormFactory, destroyWithoutForgetDeletesAndLeavesEveryKeptPointer)
{
    const FormKind& kind = GetParam();
    CSKTaxManager manager;
    // Keep one object of every type, and the interview object.
    std::vector<std::unique_ptr<CTaxData_Form>> keptForms;
    // Every member is filled first, because a pointer cleared by mistake could not be noticed in
    // an empty manager.
    for (const FormKind& k : kForms)
        keptForms.emplace_back(manager.createFormData(k.formType, true));
    std::unique_ptr<CTaxData_Form> wiz(manager.createWizData());
    // Taken after the last object is kept and before the unkept one is made, so it also covers
    // that creation.
    const auto before = keptPointers(manager);

    QPointer<CTaxData_Form> other(manager.createFormData(kind.formType, false));
    EXPECT_TRUE(manager.destroyFormData(other.data(), false));
    EXPECT_TRUE(other.isNull());
    EXPECT_EQ(keptPointers(manager), before);
}

// The forget flag is off here too, yet the member ends up null, because the object that died is
// the one it pointed to. Compare the test above, where another object dies and the pointers stay.
TEST_P(FormFactory, destroyKeptObjectWithoutForgetLeavesNoDanglingPointer)
{
    const FormKind& kind = GetParam();
    CSKTaxManager manager;
    QPointer<CTaxData_Form> form(manager.createFormData(kind.formType, true));
    EXPECT_TRUE(manager.destroyFormData(form.data(), false));
    EXPECT_TRUE(form.isNull());
    EXPECT_EQ(kind.kept(manager), nullptr);
}

// A true answer means that the type number was recognised, not that something was deleted. The
// class decides about deletion, while the number and the flag decide about forgetting, so the kept
// object is dropped from the manager but lives on.
TEST_P(FormFactory, mismatchedClassIsNotDeletedButStillAnswersTrueAndForgets)
{
    const FormKind& kind = GetParam();
    CSKTaxManager manager;
    std::unique_ptr<CTaxData_Form> kept(manager.createFormData(kind.formType, true));
    QPointer<CTaxData_Form> keptWatch(kept.get());
    ForeignForm foreign(kind.formType);
    bool deleted = false;
    QObject::connect(&foreign, &QObject::destroyed, [&deleted] { deleted = true; });

    EXPECT_TRUE(manager.destroyFormData(&foreign, true));
    EXPECT_FALSE(deleted);
    EXPECT_EQ(kind.kept(manager), nullptr);
    EXPECT_FALSE(keptWatch.isNull());
}

// The same mismatch with the flag off: the answer is still true, but neither the foreign object
// nor the member is affected.
TEST_P(FormFactory, mismatchedClassWithoutForgetKeepsThePointer)
{
    const FormKind& kind = GetParam();
    CSKTaxManager manager;
    std::unique_ptr<CTaxData_Form> kept(manager.createFormData(kind.formType, true));
    ForeignForm foreign(kind.formType);
    EXPECT_TRUE(manager.destroyFormData(&foreign, false));
    EXPECT_EQ(kind.kept(manager), kept.get());
}

// Only the low sixteen bits of the number count. For the first row 81 + 65536 = 65617, which reads
// back as 81, so the manager treats the object as that type and clears its member.
TEST_P(FormFactory, formTypeIsReadAsSixteenBits)
{
    const FormKind& kind = GetParam();
    CSKTaxManager manager;
    std::unique_ptr<CTaxData_Form> kept(manager.createFormData(kind.formType, true));
    ForeignForm foreign(kind.formType + 65536);
    EXPECT_EQ(foreign.formType(), kind.formType);
    EXPECT_TRUE(manager.destroyFormData(&foreign, true));
    EXPECT_EQ(kind.kept(manager), nullptr);
}

// Runs each of the ten tests above once per table row, so six rows give sixty tests.
INSTANTIATE_TEST_SUITE_P(Types, FormFactory, testing::ValuesIn(kForms),
                         RowName<FormKind>());

struct UnknownCase {
    const char* name;
    int formType;
};

class UnknownFormType : public testing::TestWithParam<UnknownCase> {};

// An unknown number gives null with either flag value, and asking to keep the result must not
// write null or anything else into a member.
TEST_P(UnknownFormType, createsNothingAndKeepsNothing)
{
    CSKTaxManager manager;
    EXPECT_EQ(manager.createFormData(GetParam().formType, true), nullptr);
    EXPECT_EQ(manager.createFormData(GetParam().formType, false), nullptr);
    EXPECT_EQ(keptPointers(manager), keptPointers(CSKTaxManager()));
}

// For an unknown number the answer is false and the forget flag has no effect. All six form
// members are filled beforehand so that a wrongly cleared one would show.
TEST_P(UnknownFormType, destroyAnswersFalseAndDeletesNothing)
{
    CSKTaxManager manager;
    std::vector<std::unique_ptr<CTaxData_Form>> keptForms;
    for (const FormKind& k : kForms)
        keptForms.emplace_back(manager.createFormData(k.formType, true));
    const auto before = keptPointers(manager);

    ForeignForm foreign(GetParam().formType);
    bool deleted = false;
    QObject::connect(&foreign, &QObject::destroyed, [&deleted] { deleted = true; });
    EXPECT_FALSE(manager.destroyFormData(&foreign, true));
    EXPECT_FALSE(deleted);
    EXPECT_EQ(keptPointers(manager), before);
}

// The rows include direct neighbours of valid numbers, such as 80 beside 81, 84 beside 83 and 145
// beside 144, and the negative of a valid one. The numbers 3 and 11 are known to mapFedProvForm,
// but the factory still makes nothing for them.
INSTANTIATE_TEST_SUITE_P(Types, UnknownFormType,
                         testing::Values(UnknownCase{"zero", 0},
                                         UnknownCase{"federalReturn", 1},
                                         UnknownCase{"federalSch2", 3},
                                         UnknownCase{"interview", 6},
                                         UnknownCase{"federalSch11", 11},
                                         UnknownCase{"justBelowSk428", 80},
                                         UnknownCase{"justAboveSch11", 84},
                                         UnknownCase{"ninetyNine", 99},
                                         UnknownCase{"justAboveRc360", 145},
                                         UnknownCase{"negative", -81}),
                         RowName<UnknownCase>());

// A real form object of a type this factory does not make is treated like any unknown number:
// refused, left alive, and without effect on what is kept.
TEST(FormFactoryEdges, federalReturnIsRefusedAndSurvives)
{
    CSKTaxManager manager;
    std::unique_ptr<CTaxData_Form> kept(manager.createFormData(FORM_SK_TAX, true));
    const auto before = keptPointers(manager);
    TaxData_T1New t1;
    bool deleted = false;
    QObject::connect(&t1, &QObject::destroyed, [&deleted] { deleted = true; });
    EXPECT_FALSE(manager.destroyFormData(&t1, true));
    EXPECT_FALSE(deleted);
    EXPECT_EQ(keptPointers(manager), before);
}

// There is no form type to read from a null object, so the call answers false and the forget flag
// clears nothing.
TEST(FormFactoryEdges, nullObjectIsRefused)
{
    CSKTaxManager manager;
    std::unique_ptr<CTaxData_Form> kept(manager.createFormData(FORM_SK_SCH2, true));
    EXPECT_FALSE(manager.destroyFormData(nullptr, true));
    EXPECT_EQ(manager.m_pSch2, kept.get());
}

// Keeping does not adopt an earlier object that was made without keep; the second call builds a
// new one. Both are alive when compared, so different addresses mean different objects.
TEST(FormFactoryEdges, sk428UnkeptThenKeptGivesTwoObjects)
{
    CSKTaxManager manager;
    std::unique_ptr<CTaxData_Form> loose(manager.createFormData(FORM_SK_TAX, false));
    EXPECT_EQ(manager.m_pSK428, nullptr);
    std::unique_ptr<CTaxData_Form> kept(manager.createFormData(FORM_SK_TAX, true));
    EXPECT_NE(loose.get(), kept.get());
    EXPECT_EQ(manager.m_pSK428, kept.get());
}

// The manager holds its forms without owning them, so they outlive it and must be deleted
// separately.
TEST(FormFactoryEdges, managerDestructorDeletesNoKeptObject)
{
    // Both watchers are declared outside the inner block so that they can still be asked after the
    // manager is gone.
    QPointer<CTaxData_Form> form;
    QPointer<CTaxData_Form> wiz;
    {
        CSKTaxManager manager;
        form = manager.createFormData(FORM_SK_TAX, true);
        wiz = manager.createWizData();
    }
    EXPECT_FALSE(form.isNull());
    EXPECT_FALSE(wiz.isNull());
    // Deletes what the manager left behind; if an object were already gone, the QPointer would
    // give null and delete would do nothing.
    delete form.data();
    delete wiz.data();
}

} // namespace
