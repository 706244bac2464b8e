// Schedule SK(S11) at the year's end: whether it goes into next year's return and what its
// conversion keeps.

#include "forms/schedules/TaxData_SK_Sch11.h"
#include "forms/schedules/TaxData_SK_Sch2.h"
#include "tests/support/RowName.h"

#include <gtest/gtest.h>

namespace {

struct ImportCase {
    const char* name;
    double line8;
    bool imported;
};

class Sch11ShouldBeImported : public testing::TestWithParam<ImportCase> {};

TEST_P(Sch11ShouldBeImported, exactlyWhenAnUnusedAmountRemains)
{
    TaxData_SK_Sch11 form;
    form.fld_16.value = GetParam().line8;
    form.fld_1.value = 5000; // line 1 alone does not decide
    // Calling through the base type shows that the schedule's own rule is reached by virtual
    // dispatch.
    CTaxData_Form& asForm = form;
    EXPECT_EQ(asForm.ShouldBeImported(0, PROVINCE_SK), GetParam().imported);
    EXPECT_EQ(asForm.ShouldBeImported(1, 9), GetParam().imported) << "arguments are ignored";
}

// The cut-off is 0.009 inclusive: 0.0089 is not imported, 0.009 is. The sign counts too, so a test
// on the absolute value would fail for -50.
INSTANTIATE_TEST_SUITE_P(
    Line8, Sch11ShouldBeImported,
    testing::Values(ImportCase{"zero", 0, false},
                    ImportCase{"halfACent", 0.005, false},
                    ImportCase{"justBelowTolerance", 0.0089, false},
                    ImportCase{"atTolerance", 0.009, true},
                    ImportCase{"oneCent", 0.01, true},
                    ImportCase{"threeThousand", 3000, true},
                    ImportCase{"negative", -50, false}),
    RowName<ImportCase>());

// Gives the listed fields 100, 200, 300 and so on, so a field the conversion forgets to clear
// cannot pass as zero. The unchecked cast is valid only while every field of this form is a
// CFloatField.
void fillEveryLine(TaxData_SK_Sch11& form)
{
    double v = 100;
    for (CField* f : form.fieldList()) {
        static_cast<CFloatField*>(f)->value = v;
        v += 100;
    }
    form.fld_16.value = 3000;
}

TEST(Sch11NewYear, withoutKeepCarriesLine8IntoLine1AndClearsTheRest)
{
    TaxData_SK_Sch11 form;
    fillEveryLine(form);
    CTaxData_Form& asForm = form;
    asForm.ChangeToNewYearData(false);
    EXPECT_EQ(form.fld_1.value, 3000);
    for (CField* f : form.fieldList()) {
        if (f != &form.fld_1) {
            EXPECT_EQ(static_cast<CFloatField*>(f)->value, 0.0) << f->name().toStdString();
        }
    }
}

TEST(Sch11NewYear, withKeepLeavesWhatTheBaseConversionLeft)
{
    TaxData_SK_Sch11 form;
    fillEveryLine(form);
    form.ChangeToNewYearData(true);
    for (CField* f : form.fieldList())
        EXPECT_EQ(static_cast<CFloatField*>(f)->value, 0.0) << f->name().toStdString();
}

TEST(Sch11NewYear, negativeCarryForwardIsCarriedAsItIs)
{
    // The conversion copies line 8; the next calculation puts a negative line 1 to 0.
    TaxData_SK_Sch11 form;
    form.fld_16.value = -25;
    form.ChangeToNewYearData(false);
    EXPECT_EQ(form.fld_1.value, -25);
}

TEST(Sch11Checks, validateAddsNothingAndEfileWritesNothing)
{
    TaxData_SK_Sch11 form;
    form.fld_1.value = 5000;
    form.fld_16.value = 3000;
    // A message is already in the list, so a Validate that emptied it would fail as surely as one
    // that added to it.
    std::list<CString> messages{CString("earlier")};
    EXPECT_EQ(form.Validate(0, messages), 0);
    EXPECT_EQ(messages.size(), 1u);

    int lines = 0;
    NetfileValueMap values;
    NetfileGenObjParamStru param;
    param.pLineCount = &lines;
    param.pValueMap = &values;
    form.WriteNetfile(0, param);
    EXPECT_EQ(lines, 0);
    EXPECT_TRUE(values.empty());
}

TEST(Sch2PlainMembers, startFalseAndZero)
{
    TaxData_SK_Sch2 form;
    EXPECT_FALSE(form.canClaimSch2);
    EXPECT_EQ(form.spouseNetIncome, 0.0);
    EXPECT_FALSE(form.isSpouse65OrOver);
    EXPECT_FALSE(form.isSpouse18OrOver);
    EXPECT_EQ(form.spouseAgeAmount, 0.0);
}

} // namespace
