// The exchange with the federal return and the spouse's return, and the flags kept in step.

#include "SkReturn.h"

#include <QString>

#include <array>

namespace {

// Exercises the manager of an SkReturn where it trades data with the federal return and the
// spouse's return. The tests write form fields or federal data directly, call a manager method and
// read the result back, so most expected values are simply those just written. Lookup by code, the
// spouse's amounts for SK(S2), the block of slots sent to the federal side and the claim flags
// each have a group of their own. A calculation pass runs only where the order of pass and
// exchange matters.
constexpr double kNear = 1e-9;

// ---- getProvAmount / setProvAmount -------------------------------------------------------------

struct CodeRow {
    const char* name;
    int code;
    const char* field; // SK428 field the code reads
};

class ProvAmountCodes : public testing::TestWithParam<CodeRow> {};

// Every SK428 field holds a value of its own, so the code must read exactly its field.
TEST_P(ProvAmountCodes, readTheirLine)
{
    SkReturn r;
    const std::vector<CField*>& fields = r.sk().fieldList();
    for (size_t i = 0; i < fields.size(); ++i) {
        // The cast below is valid only for float fields, so the other kinds are skipped. The index
        // still advances over them, which leaves gaps in the values but no duplicates.
        if (fields[i]->kind() == CField::Kind::Float)
            static_cast<CFloatField*>(fields[i])->value = 1000.0 + static_cast<double>(i);
    }
    // Casting a null pointer is harmless, so the check can follow the cast. It has to be an
    // ASSERT, because the last line of the test dereferences the field.
    const auto* field = static_cast<CFloatField*>(r.sk().findField(GetParam().field));
    ASSERT_NE(field, nullptr);
    // The filled fields start at 1000, so -1 can match none of them if the call leaves its output
    // alone.
    double value = -1;
    EXPECT_TRUE(r.manager->getProvAmount(GetParam().code, value));
    EXPECT_DOUBLE_EQ(value, field->value);
}

// Code 5824 and its longer form 5824269 read two different fields. Code 11001 is tested apart,
// because its amount lives on SK(S11) and not on SK428.
INSTANTIATE_TEST_SUITE_P(
    Codes, ProvAmountCodes,
    testing::Values(CodeRow{"basicPersonal5804", 5804, "fld_base_amount"},
                    CodeRow{"age5808", 5808, "fld_age_amount"},
                    CodeRow{"children5821", 5821, "fld_5821"},
                    CodeRow{"senior5822", 5822, "fld_5822"},
                    CodeRow{"cppEmployment5824", 5824, "fld_cpp_emp"},
                    CodeRow{"cppRc269Seven5824269", 5824269, "fld_cpp_emp_rc269"},
                    CodeRow{"cppSelf5828", 5828, "fld_cpp_self"},
                    CodeRow{"eiSelf5829", 5829, "fld_5829"},
                    CodeRow{"ei5832", 5832, "fld_ei"},
                    CodeRow{"pension5836", 5836, "fld_pension_inc"},
                    CodeRow{"disability5844", 5844, "fld_disability"},
                    CodeRow{"tuition5856", 5856, "fld_tuition"},
                    CodeRow{"numberOfChildren6370", 6370, "fld_6370"}),
    RowName<CodeRow>());

// A refused code must also overwrite the output: 123 goes in and 0 comes out. Several codes sit
// beside valid ones, such as 58240 and 5824268 near 5824 and 5824269, so matching on leading
// digits alone would be noticed.
TEST(ProvAmount, unknownCodesAnswerFalseAndZero)
{
    SkReturn r;
    r.sk().fld_ei.value = 5;
    for (int code : {0, 5830, 5824268, 58240, 11002, -1}) {
        double value = 123;
        EXPECT_FALSE(r.manager->getProvAmount(code, value)) << code;
        EXPECT_DOUBLE_EQ(value, 0.0) << code;
    }
}

// The child count travels through the same double output as the money amounts, so callers need no
// separate integer path.
TEST(ProvAmount, numberOfChildrenIsADouble)
{
    SkReturn r;
    r.sk().fld_6370.value = 2;
    double value = 0;
    EXPECT_TRUE(r.manager->getProvAmount(6370, value));
    EXPECT_DOUBLE_EQ(value, 2.0);
}

// Code 11001 reads and writes fld_1 of SK(S11). Without that schedule both directions answer
// false, and the read resets its output from 7 to 0.
TEST(ProvAmount, unusedTuitionNeedsScheduleSK11)
{
    {
        // The list names the forms the return is built with. Only SK428 is given here, so the
        // manager has no SK(S11) to read or write.
        SkReturn r({FORM_SK_TAX});
        double value = 7;
        EXPECT_FALSE(r.manager->getProvAmount(11001, value));
        EXPECT_DOUBLE_EQ(value, 0.0);
        EXPECT_FALSE(r.manager->setProvAmount(11001, 2500));
    }
    SkReturn r;
    r.s11().fld_1.value = 3000;
    double value = 0;
    EXPECT_TRUE(r.manager->getProvAmount(11001, value));
    EXPECT_DOUBLE_EQ(value, 3000);
    EXPECT_TRUE(r.manager->setProvAmount(11001, 2500));
    EXPECT_DOUBLE_EQ(r.s11().fld_1.value, 2500);
    // Code 5804 can be read but not written. The refused write must leave both the basic amount
    // and the 2,500 just stored on SK(S11) as they were.
    r.sk().fld_base_amount.value = 16065;
    EXPECT_FALSE(r.manager->setProvAmount(5804, 1));
    EXPECT_DOUBLE_EQ(r.sk().fld_base_amount.value, 16065);
    EXPECT_DOUBLE_EQ(r.s11().fld_1.value, 2500);
}

// ---- ExchangeCoupledInfoForSch2 -----------------------------------------------------------------

struct ProrateRow {
    const char* name;
    bool spouseProrates, selfProrates;
    // Numerator of the proration. The expected amounts put it over 366, so 183 halves an amount
    // and 366 leaves it whole.
    double limitDays;
    // Expected amounts in the order of the checks below, not in line order: fld_5902 from the age
    // amount, fld_5901 from fld_5821, fld_5905 from the pension amount and fld_5903 from fld_5822.
    // New rows must keep this order.
    double line2, line1, line4, line3;
};

// Used by the TEST_P alone. The plain TESTs of the same name do not derive from it, and they do
// not collide because googletest registers the parameterized suite as Proration/CoupledSch2.
class CoupledSch2 : public testing::TestWithParam<ProrateRow> {};

TEST_P(CoupledSch2, takesTheSpousesAmountsProratedOnlyForThisImmigrantReturn)
{
    const ProrateRow& row = GetParam();
    SkReturn self;
    SkReturn spouse;
    self.t1.prorateAsImmigrant = row.selfProrates;
    self.t1.prorateNumLimit = row.limitDays;
    spouse.t1.prorateAsImmigrant = row.spouseProrates;
    TaxData_SK_Tax& sp = spouse.sk();
    sp.fld_age_amount.value = 4894;
    sp.fld_5821.value = 6094;
    sp.fld_5822.value = 1292;
    sp.fld_pension_inc.value = 1000;
    sp.fld_disability.value = 9464;
    sp.fld_base_amount.value = 16065;
    // These five amounts arrive as one sum in fld_SpLine24: 2,000 + 100 + 30 + 800 + 4 = 2,934.
    // Leaving out any one of them gives a different total.
    sp.fld_cpp_emp.value = 2000;
    sp.fld_cpp_emp_rc269.value = 100;
    sp.fld_cpp_self.value = 30;
    sp.fld_ei.value = 800;
    sp.fld_5829.value = 4;
    sp.fld_tuition.value = 1200;

    // No pass has run on either return, so the call must work from the spouse's fields exactly as
    // they were set above.
    self.manager->ExchangeCoupledInfoForSch2(spouse.manager);
    TaxData_SK_Sch2& s2 = self.s2();
    EXPECT_NEAR(s2.fld_5902.value, row.line2, kNear);
    EXPECT_NEAR(s2.fld_5901.value, row.line1, kNear);
    EXPECT_NEAR(s2.fld_5905.value, row.line4, kNear);
    EXPECT_NEAR(s2.fld_5903.value, row.line3, kNear);
    // Never prorated.
    EXPECT_DOUBLE_EQ(s2.fld_5907.value, 9464);
    EXPECT_DOUBLE_EQ(s2.fld_SpF58040.value, 16065);
    EXPECT_DOUBLE_EQ(s2.fld_SpLine24.value, 2934);
    EXPECT_DOUBLE_EQ(s2.fld_SpF58560.value, 1200);
}

// Proration needs this return's flag set and the spouse's flag clear. At 183 days 4,894 becomes
// 2,447, 6,094 becomes 3,047 and 1,292 becomes 646, while the pension amount stays at 1,000 in
// every row.
INSTANTIATE_TEST_SUITE_P(
    Proration, CoupledSch2,
    testing::Values(ProrateRow{"neitherProrates", false, false, 183, 4894, 6094, 1000, 1292},
                    ProrateRow{"thisReturnProratesHalfYear", false, true, 183, 2447, 3047, 1000,
                               646},
                    ProrateRow{"thisReturnProratesFullYear", false, true, 366, 4894, 6094, 1000,
                               1292},
                    ProrateRow{"spouseProratesSoNoProration", true, true, 183, 4894, 6094, 1000,
                               1292},
                    ProrateRow{"onlySpouseProrates", true, false, 183, 4894, 6094, 1000, 1292}),
    RowName<ProrateRow>());

// The spouse has an amount to give but this return has no SK(S2) to take it. The call has to
// return without dereferencing the null schedule and without creating one.
TEST(CoupledSch2, withoutTheScheduleChangesNothing)
{
    SkReturn self({FORM_SK_TAX});
    SkReturn spouse;
    spouse.sk().fld_age_amount.value = 4894;
    self.manager->ExchangeCoupledInfoForSch2(spouse.manager); // must not reach a schedule
    EXPECT_EQ(self.manager->m_pSch2, nullptr);
}

// The pass first puts the federal 400 into fld_5905, then the exchange overwrites it with 900
// rather than adding to it. The exchange must come second, since a pass sets this field again from
// the federal schedule.
TEST(CoupledSch2, spousesPensionReplacesTheFederalScheduleAmount)
{
    SkReturn self;
    SkReturn spouse;
    TaxData_Sch2 fedSch2;
    fedSch2.line355 = 400;
    self.fedSch2 = &fedSch2;
    self.firstPass();
    EXPECT_DOUBLE_EQ(self.s2().fld_5905.value, 400);
    spouse.sk().fld_pension_inc.value = 900;
    self.manager->ExchangeCoupledInfoForSch2(spouse.manager);
    EXPECT_DOUBLE_EQ(self.s2().fld_5905.value, 900);
}

// ---- copyProvAmountsToFed ----------------------------------------------------------------------

constexpr double kSentinel = -7777;

// What each slot of the federal block receives: a field of the slot's form, "0", or "keep".
// Slots 0 to 42 come from SK428, 43 to 49 from SK(S2), 50 to 54 from SK(S11).
constexpr std::array<const char*, 55> kBlockLayout = {
    "fld_base_amount", "fld_age_amount", "fld_spouse_amount", "fld_dep_amount",
    "fld_infirmdep_amount", "fld_5821", "fld_5822", "fld_cpp_emp", "fld_cpp_self", "fld_ei",
    "fld_5829",                                                    // 0-10
    "keep", "keep",                                                // 11-12
    "fld_pension_inc", "fld_caregiver", "fld_disability", "fld_disability_transfer", // 13-16
    "keep",                                                        // 17
    "fld_studentloan", "fld_tuition", "0",                         // 18-20
    "fld_spouse_transfer", "fld_medexpense", "fld_5872", "fld_5876", "fld_5880", "fld_5884",
    "fld_5896", "fld_6150", "fld_6370",                            // 21-29
    "keep",                                                        // 30
    "fld_6151", "fld_6152", "0",                                   // 31-33
    "fld_6154",                                                    // 34
    "keep",                                                        // 35
    "fld_6355", "0", "0", "0", "0",                                // 36-40
    "fld_6368", "fld_6374",                                        // 41-42
    "fld_5901", "fld_5902", "fld_5903", "fld_5905", "fld_5907", "0", "fld_59120", // 43-49
    "0", "0", "0", "0", "fld_16"};                                 // 50-54

// Gives every float field of the form a value no other field holds.
void fillDistinct(CTaxData_Form& form, double base)
{
    // The position in the list supplies the distinct part of each value. The callers pass bases
    // 1,000 apart, so the forms' ranges stay separate as long as a form has no more than 1,000
    // fields.
    const std::vector<CField*>& fields = form.fieldList();
    for (size_t i = 0; i < fields.size(); ++i) {
        if (fields[i]->kind() == CField::Kind::Float)
            static_cast<CFloatField*>(fields[i])->value = base + static_cast<double>(i);
    }
}

struct BlockRow {
    const char* name;
    // Forms the return is built with. An empty list gives a manager with no forms at all.
    std::vector<int> forms;
};

class ProvincialBlock : public testing::TestWithParam<BlockRow> {};

TEST_P(ProvincialBlock, receivesEachAmountInItsSlotAndKeepsTheOthers)
{
    SkReturn r(GetParam().forms);
    // Taken from the manager's own pointers, which are null for a form that was not listed. The
    // same nulls decide below which slots must stay untouched.
    TaxData_SK_Tax* sk = r.manager->m_pSK428;
    TaxData_SK_Sch2* s2 = r.manager->m_pSch2;
    TaxData_SK_Sch11* s11 = r.manager->m_pSch11;
    if (sk)
        fillDistinct(*sk, 1000);
    if (s2)
        fillDistinct(*s2, 2000);
    if (s11)
        fillDistinct(*s11, 3000);
    // Every slot starts at -7777, a value neither the filled fields nor a written 0 can produce. A
    // slot still holding it was therefore not written.
    TaxData_ProvincialBlock block;
    for (double& amount : block.amounts)
        amount = kSentinel;

    r.manager->copyProvAmountsToFed(&block, 0, 0, 0);

    // The layout table is indexed without a bounds check, so kSize must not grow past its 55
    // entries.
    for (int slot = 0; slot < TaxData_ProvincialBlock::kSize; ++slot) {
        const QString source = QString::fromLatin1(kBlockLayout[slot]);
        // The three pointers have unrelated types as far as the conditional operator is concerned,
        // so each is cast to the common base. A null form stays null through the cast.
        const CTaxData_Form* form = slot <= 42 ? static_cast<CTaxData_Form*>(sk)
                                    : slot <= 49 ? static_cast<CTaxData_Form*>(s2)
                                                 : static_cast<CTaxData_Form*>(s11);
        double expected = kSentinel;
        // This test has to come before the general one for a missing form. Without SK(S11), slots
        // 50 to 53 keep -7777 even though the layout lists them as 0, while slot 54 becomes 0.
        if (!form && slot == 54)
            expected = 0; // without SK(S11) its unused amount is still written, as 0
        else if (!form || source == QLatin1String("keep"))
            expected = kSentinel;
        else if (source == QLatin1String("0"))
            expected = 0;
        else
            expected = static_cast<const CFloatField*>(form->findField(source))->value;
        EXPECT_DOUBLE_EQ(block.amounts[slot], expected)
            << "slot " << slot << " (" << kBlockLayout[slot] << ")";
    }
}

// Each form is left out in turn, and then all of them. Even with no forms, slot 54 must be written
// as 0 and the other 54 slots left alone.
INSTANTIATE_TEST_SUITE_P(
    Forms, ProvincialBlock,
    testing::Values(BlockRow{"allForms", {FORM_SK_TAX, FORM_SK_SCH2, FORM_SK_SCH11}},
                    BlockRow{"withoutSch11", {FORM_SK_TAX, FORM_SK_SCH2}},
                    BlockRow{"withoutSch2", {FORM_SK_TAX, FORM_SK_SCH11}},
                    BlockRow{"withoutSk428", {FORM_SK_SCH2, FORM_SK_SCH11}},
                    BlockRow{"noForms", {}}),
    RowName<BlockRow>());

// ---- hasProvTaxBeforeMinTax --------------------------------------------------------------------

struct MinTaxRow {
    const char* name;
    double line63;
    bool answer;
};

class ProvTaxBeforeMinTax : public testing::TestWithParam<MinTaxRow> {};

TEST_P(ProvTaxBeforeMinTax, needsLine63OfAtLeast0009)
{
    SkReturn r;
    r.sk().fld_before_AMT.value = GetParam().line63;
    EXPECT_EQ(r.manager->hasProvTaxBeforeMinTax(), GetParam().answer);
}

// The limit is inclusive: 0.009 already counts as tax, while 0.008 does not.
INSTANTIATE_TEST_SUITE_P(Tolerance, ProvTaxBeforeMinTax,
                         testing::Values(MinTaxRow{"zero", 0, false},
                                         MinTaxRow{"justBelow", 0.008, false},
                                         MinTaxRow{"at", 0.009, true},
                                         MinTaxRow{"justAbove", 0.01, true},
                                         MinTaxRow{"large", 3549.675, true}),
                         RowName<MinTaxRow>());

TEST(ProvTaxBeforeMinTax, isFalseWhenCreditsExceedTheTax)
{
    SkReturn r;
    r.sk().fld_tax_inc_tax.value = 5000;   // line 58: 5,000
    r.sk().fld_427FromS1.value = 12000;    // line 62: 6,000
    r.sk().fld_before_AMT.value = 1;
    r.sk().CalcCreditTotals();
    EXPECT_FALSE(r.manager->hasProvTaxBeforeMinTax());
}

// ---- Flags kept in step ------------------------------------------------------------------------

struct DisabilityRow {
    const char* name;
    bool skip;
    // Tells which form the user changed, and so which of the two flags is copied over the other.
    int formType;
    int federalBefore, provincialBefore;
    int federalAfter, provincialAfter;
};

class DisabilityClaim : public testing::TestWithParam<DisabilityRow> {};

TEST_P(DisabilityClaim, followsTheFormThatChanged)
{
    const DisabilityRow& row = GetParam();
    SkReturn r;
    r.t1.disabilityClaimed = row.federalBefore;
    r.sk().fld_5844.claim.value = row.provincialBefore;
    // The federal data is both input and output: a change on SK428 writes its flag back into it.
    r.manager->syncDisabilityClaim(row.skip, row.formType, &r.t1);
    EXPECT_EQ(r.t1.disabilityClaimed, row.federalAfter);
    EXPECT_EQ(r.sk().fld_5844.claim.value, row.provincialAfter);
}

// The two rows where nothing may happen start with differing flags, so an unwanted copy in either
// direction would show. In the skipped row FORM_T1 would otherwise have set the provincial flag to
// 1.
INSTANTIATE_TEST_SUITE_P(
    Sync, DisabilityClaim,
    testing::Values(DisabilityRow{"skipped", true, FORM_T1, 1, 0, 1, 0},
                    DisabilityRow{"otherFormType", false, 2, 1, 0, 1, 0},
                    DisabilityRow{"federalSetsProvincial", false, FORM_T1, 1, 0, 1, 1},
                    DisabilityRow{"federalClearsProvincial", false, FORM_T1, 0, 1, 0, 0},
                    DisabilityRow{"provincialSetsFederal", false, FORM_SK_TAX, 0, 1, 1, 1},
                    DisabilityRow{"provincialClearsFederal", false, FORM_SK_TAX, 1, 0, 0, 0}),
    RowName<DisabilityRow>());

// The disability amount follows the claim flag on SK428, so the sync has to run before the pass
// for the federal claim to yield 9,464.
TEST(DisabilityClaim, nextCalculationUsesTheSyncedFlag)
{
    SkReturn r;
    r.t1.disabilityClaimed = 1;
    r.manager->syncDisabilityClaim(false, FORM_T1, &r.t1);
    r.firstPass();
    EXPECT_DOUBLE_EQ(r.sk().fld_disability.value, 9464);
}

// A null federal object counts as no claim. The flag is set to 1 first so that the clearing can be
// seen.
TEST(SpouseAmountClaim, copiesTheFederalFlagOrClearsIt)
{
    SkReturn r;
    TaxData_SpouseDependant federal;
    federal.spouseAmountClaimed = 1;
    r.manager->setSpouseAmountClaim(0, &federal);
    EXPECT_EQ(r.sk().fld_bclaimspouseamount.value, 1);
    r.manager->setSpouseAmountClaim(0, nullptr);
    EXPECT_EQ(r.sk().fld_bclaimspouseamount.value, 0);
}

TEST(SpouseAmountClaim, doesNothingWithoutAKeptSK428)
{
    SkReturn r(std::vector<int>{});
    // Created with false, the form is not kept by the manager, so later manager calls must not
    // find it. The test holds the only pointer and destroys the form itself, passing the same
    // false.
    CTaxData_Form* unkept = r.manager->createFormData(FORM_SK_TAX, false);
    auto* sk = static_cast<TaxData_SK_Tax*>(unkept);
    // Starts at 1 because the null federal object would turn it to 0 if the call reached this
    // form.
    sk->fld_bclaimspouseamount.value = 1;
    r.manager->setSpouseAmountClaim(0, nullptr);
    EXPECT_EQ(sk->fld_bclaimspouseamount.value, 1);
    r.manager->destroyFormData(unkept, false);
}

TEST(DependantInfo, refillsTheChildrenChartOnlyForSK428)
{
    SkReturn r;
    DependantInfoStruct deps;
    deps.records = {dependant("Ana", 2012, 1)};
    // The call that must do nothing comes first, while the chart is still empty; after the SK428
    // call its effect could not be told apart.
    r.manager->applyDependantInfo(FORM_SK_SCH2, &deps);
    EXPECT_TRUE(r.sk().fld_childname_1.value.isEmpty());
    r.manager->applyDependantInfo(FORM_SK_TAX, &deps);
    EXPECT_EQ(r.sk().fld_childname_1.value, QStringLiteral("Ana Test"));
    EXPECT_EQ(r.sk().fld_relation_1.value, QStringLiteral("Daughter"));
    EXPECT_EQ(r.sk().fld_date_1.value, QDate(2012, 7, 1));
}

} // namespace
