// The interview object and the manager's moves of its four amounts to and from SK428.

#include "manager/SKTaxManager.h"
#include "manager/WizData_SK.h"

#include "forms/sk428/TaxData_SK_Tax.h"
#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <QPointer>

#include <array>
#include <memory>

namespace {

// Returns the addresses of the object's own members, so the array is only usable while w lives.
// The order of the four is the contract of these tests: index i here and index i in sk428Amounts
// must name a pair that the manager copies between, or the apply and collect tests compare the
// wrong lines.
std::array<CFloatField*, 4> wizAmounts(CWizData_SK& w)
{
    return {&w.wizPoliticalContributions, &w.wizVentureCapitalSK, &w.wizVentureCapitalFed,
            &w.wizMineralCredit};
}

// The SK428 counterparts, in the same order.
std::array<CFloatField*, 4> sk428Amounts(TaxData_SK_Tax& t)
{
    return {&t.fld_6368, &t.fld_vc_sk, &t.fld_vc_fed, &t.fld_mineralcredit};
}

// Takes a snapshot of the four numbers, so one EXPECT_EQ compares them together and a failure
// prints the whole set. It copies values and not pointers, so later changes to the fields don't
// reach it.
std::array<double, 4> values(const std::array<CFloatField*, 4>& fields)
{
    return {fields[0]->value, fields[1]->value, fields[2]->value, fields[3]->value};
}

// Writes the value member directly instead of assigning to the field, so that the set-up itself
// does not count as a change. The isChanged checks further down depend on this.
void setValues(const std::array<CFloatField*, 4>& fields, const std::array<double, 4>& v)
{
    for (size_t i = 0; i < fields.size(); ++i)
        fields[i]->value = v[i];
}

TEST(WizData, isAnInterviewObjectWithFourUnregisteredZeroAmounts)
{
    CWizData_SK wiz;
    EXPECT_EQ(wiz.formType(), ENUMTYPE_TAXWIZARD);
    EXPECT_TRUE(wiz.fieldList().empty());
    EXPECT_TRUE(wiz.worksheetList().empty());
    for (CFloatField* f : wizAmounts(wiz)) {
        EXPECT_EQ(f->value, 0.0);
        // Code 0 and an empty name, together with the empty field list above, show that the four
        // amounts are plain members that a lookup through the form's list cannot reach.
        EXPECT_EQ(f->code(), 0);
        EXPECT_TRUE(f->name().isEmpty());
    }
}

struct CleanCase {
    const char* name;
    double entered;
    double cleaned;
};

class WizCalculate02 : public testing::TestWithParam<CleanCase> {};

TEST_P(WizCalculate02, putsNegativeAmountsToZeroInEachMember)
{
    // A new object for each member, with four different start values, shows that the cleaned
    // amount changes alone. For minusTen and member index 1, {111, -10, 333, 444} must become
    // {111, 0, 333, 444}.
    for (size_t member = 0; member < 4; ++member) {
        CWizData_SK wiz;
        auto amounts = wizAmounts(wiz);
        setValues(amounts, {111, 222, 333, 444});
        amounts[member]->value = GetParam().entered;
        CTaxData_Form& asForm = wiz; // the host calls it through the base
        EXPECT_EQ(asForm.Calculate02(), 0);
        std::array<double, 4> expected = {111, 222, 333, 444};
        expected[member] = GetParam().cleaned;
        EXPECT_EQ(values(amounts), expected) << "member " << member + 1;
        EXPECT_FALSE(amounts[member]->isChanged()) << "stored, not assigned";
    }
}

// The cases sit close on both sides of zero: -0.01 must become 0 while 0.01 must stay, so a rule
// that rounds or cuts off small amounts would fail as well as one that misses negatives.
INSTANTIATE_TEST_SUITE_P(Amounts, WizCalculate02,
                         testing::Values(CleanCase{"minusTen", -10, 0},
                                         CleanCase{"minusOneCent", -0.01, 0},
                                         CleanCase{"zero", 0, 0},
                                         CleanCase{"oneCent", 0.01, 0.01},
                                         CleanCase{"fiveHundred", 500, 500},
                                         CleanCase{"oneThousand", 1000, 1000}),
                         RowName<CleanCase>());

TEST(WizData, cleansAllFourAtOnce)
{
    CWizData_SK wiz;
    setValues(wizAmounts(wiz), {-10, 0, 500, 1000});
    wiz.Calculate02();
    EXPECT_EQ(values(wizAmounts(wiz)), (std::array<double, 4>{0, 0, 500, 1000}));
}

TEST(WizDataManager, createTwiceKeepsTheSecondAndLeavesTheFirstAlive)
{
    CSKTaxManager manager;
    // The test owns the first object through the unique_ptr, because the second createWizData
    // replaces the manager's pointer without deleting what it pointed to.
    std::unique_ptr<CTaxData_Form> first(manager.createWizData());
    QPointer<CTaxData_Form> firstWatch(first.get());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(manager.m_pWizData, first.get());
    // A QPointer turns null when its object is deleted, so it can be read after destroyWizData,
    // where a raw pointer would dangle. The second object is left to the manager to delete.
    QPointer<CTaxData_Form> second(manager.createWizData());
    ASSERT_FALSE(second.isNull());
    EXPECT_NE(second.data(), first.get());
    EXPECT_EQ(manager.m_pWizData, second.data());
    EXPECT_FALSE(firstWatch.isNull());
    EXPECT_EQ(second->formType(), ENUMTYPE_TAXWIZARD);

    EXPECT_TRUE(manager.destroyWizData());
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(manager.m_pWizData, nullptr);
    EXPECT_FALSE(firstWatch.isNull());
}

TEST(WizDataManager, destroyWithoutObjectAnswersTrueAndChangesNothing)
{
    CSKTaxManager manager;
    std::unique_ptr<CTaxData_Form> sk428(manager.createFormData(FORM_SK_TAX, true));
    EXPECT_TRUE(manager.destroyWizData());
    EXPECT_EQ(manager.m_pWizData, nullptr);
    EXPECT_EQ(manager.m_pSK428, sk428.get());
    EXPECT_TRUE(manager.destroyWizData()); // twice is as harmless
}

TEST(WizDataManager, applyWithoutSk428ChangesNothing)
{
    CSKTaxManager manager;
    // An SK428 object that exists but is not kept must not be reached.
    std::unique_ptr<TaxData_SK_Tax> loose(
        static_cast<TaxData_SK_Tax*>(manager.createFormData(FORM_SK_TAX, false)));
    // The two sides get different numbers, so a copy in either direction would show. With equal
    // numbers the test would pass even if the loose form had been reached.
    setValues(sk428Amounts(*loose), {1, 2, 3, 4});
    manager.createWizData();
    setValues(wizAmounts(*manager.m_pWizData), {10, 20, 30, 40});
    manager.applyWizData();
    manager.collectWizData();
    EXPECT_EQ(values(sk428Amounts(*loose)), (std::array<double, 4>{1, 2, 3, 4}));
    EXPECT_EQ(values(wizAmounts(*manager.m_pWizData)), (std::array<double, 4>{10, 20, 30, 40}));
    manager.destroyWizData();
}

TEST(WizDataManager, applyAndCollectWithoutInterviewObjectChangeNothing)
{
    CSKTaxManager manager;
    std::unique_ptr<CTaxData_Form> form(manager.createFormData(FORM_SK_TAX, true));
    setValues(sk428Amounts(*manager.m_pSK428), {1, 2, 3, 4});
    // With m_pWizData unset, both calls must return without reading or writing through it, and the
    // SK428 amounts must not fall to zero as they would if a missing interview counted as an empty
    // one.
    manager.applyWizData();
    manager.collectWizData();
    EXPECT_EQ(values(sk428Amounts(*manager.m_pSK428)), (std::array<double, 4>{1, 2, 3, 4}));
}

TEST(WizDataManager, applyStoresEachAmountInItsSk428Line)
{
    CSKTaxManager manager;
    std::unique_ptr<CTaxData_Form> form(manager.createFormData(FORM_SK_TAX, true));
    manager.createWizData();
    // Four different amounts reveal two lines being swapped. The -20 shows that applyWizData does
    // not clean: only Calculate02 turns negatives into zero, and it is not called here.
    setValues(wizAmounts(*manager.m_pWizData), {650.5, 875, -20, 1200});
    manager.applyWizData();
    // Copied as they are, negative included, without marking the fields as assigned.
    EXPECT_EQ(values(sk428Amounts(*manager.m_pSK428)), (std::array<double, 4>{650.5, 875, -20, 1200}));
    for (CFloatField* f : sk428Amounts(*manager.m_pSK428))
        EXPECT_FALSE(f->isChanged()) << f->name().toStdString();
    manager.destroyWizData();
}

TEST(WizDataManager, collectStoresEachSk428LineInItsAmount)
{
    CSKTaxManager manager;
    std::unique_ptr<CTaxData_Form> form(manager.createFormData(FORM_SK_TAX, true));
    manager.createWizData();
    setValues(sk428Amounts(*manager.m_pSK428), {100, 200, 300, 400});
    manager.collectWizData();
    EXPECT_EQ(values(wizAmounts(*manager.m_pWizData)), (std::array<double, 4>{100, 200, 300, 400}));
    manager.destroyWizData();
}

TEST(WizDataManager, collectThenApplyLeavesSk428AsItWas)
{
    CSKTaxManager manager;
    std::unique_ptr<CTaxData_Form> form(manager.createFormData(FORM_SK_TAX, true));
    manager.createWizData();
    setValues(sk428Amounts(*manager.m_pSK428), {123.45, 875, 12.5, 300});
    // The saved form covers more than the four amounts, so a side effect on another saved field
    // would also make the comparison fail. It has to be taken before collectWizData.
    const QJsonObject before = manager.m_pSK428->saveFields();
    // Collecting comes first because the new interview object holds zeros; applying first would
    // overwrite the four SK428 amounts with them.
    manager.collectWizData();
    manager.applyWizData();
    EXPECT_EQ(manager.m_pSK428->saveFields(), before);
    manager.destroyWizData();
}

} // namespace
