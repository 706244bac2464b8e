// The schedules' own calculations: SK(S2), SK(S11), RC360 and T1237.

#include "SkReturn.h"

#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace {

constexpr double kNear = 1e-6;
using Lines = std::vector<std::pair<int, double>>; // {line number, value}

// ---- SK(S2) ------------------------------------------------------------------------------------

// Lines 1 to 13 of the schedule, by line number.
const std::array<CFloatField TaxData_SK_Sch2::*, 13> kSch2Lines = {
    &TaxData_SK_Sch2::fld_5901,     &TaxData_SK_Sch2::fld_5902,    &TaxData_SK_Sch2::fld_5903,
    &TaxData_SK_Sch2::fld_5905,     &TaxData_SK_Sch2::fld_5907,    &TaxData_SK_Sch2::fld_7,
    &TaxData_SK_Sch2::fld_SpTaxInc, &TaxData_SK_Sch2::fld_SpF58040, &TaxData_SK_Sch2::fld_SpLine24,
    &TaxData_SK_Sch2::fld_SpF58560, &TaxData_SK_Sch2::fld_b4F59120, &TaxData_SK_Sch2::fld_59120,
    &TaxData_SK_Sch2::fld_result};

using Sch2Lines = std::array<double, 13>;

// Entered lines, with 99 in the calculated ones to show what is recomputed.
constexpr Sch2Lines kSch2Before = {6094, 0, 0, 500, 0, 99, 20000, 16065, 2000, 0, 99, 99, 99};
// A spouse of 65 or older with an age amount of 4,894 and both boxes clear.
constexpr Sch2Lines kSch2Plain = {6094, 4894, 1292, 500, 0, 12780, 20000, 16065, 2000, 0, 18065,
                                  1935, 10845};

// Takes the base lines by value, so the shared constants stay as they are, and overwrites the
// listed ones. Lines are numbered from 1 and stored from 0: {5, 12000} sets element 4. A number
// has to lie between 1 and 13, since the index is used as it comes.
Sch2Lines with(Sch2Lines lines, const Lines& changes)
{
    for (const auto& [line, value] : changes)
        lines[line - 1] = value;
    return lines;
}

// A row states differences from two base cases, so an empty expected list means that the schedule
// ends exactly at kSch2Plain, as when an entry is cut back to its cap.
struct Sch2Row {
    const char* name;
    Lines entered;      // changes to kSch2Before
    // May be empty: the nullptr in a row makes an empty std::function, which the test skips.
    std::function<void(TaxData_SK_Sch2&)> setUp;
    Lines expected;     // changes to kSch2Plain
};

class Sch2Lines_ : public testing::TestWithParam<Sch2Row> {};

TEST_P(Sch2Lines_, boundTheSpousesAmountsAndReduceThemByTheAdjustedIncome)
{
    const Sch2Row& row = GetParam();
    SkReturn r;
    TaxData_SK_Sch2& s2 = r.s2();
    s2.canClaimSch2 = true;
    s2.isSpouse65OrOver = true;
    s2.isSpouse18OrOver = true;
    s2.spouseAgeAmount = 4894;
    const Sch2Lines before = with(kSch2Before, row.entered);
    for (size_t i = 0; i < kSch2Lines.size(); ++i)
        (s2.*kSch2Lines[i]).value = before[i];
    // Runs after the base flags and the entered lines are in place, so a row can override them.
    if (row.setUp)
        row.setUp(s2);
    // Read after the row's own set-up: CalculateLines may use the boxes but has to leave them as
    // they were.
    const int box2 = s2.fld_overwrite_5902.value;
    const int box3 = s2.fld_overwrite_5903.value;

    EXPECT_EQ(s2.CalculateLines(), 0);
    const Sch2Lines expected = with(kSch2Plain, row.expected);
    for (size_t i = 0; i < kSch2Lines.size(); ++i)
        EXPECT_NEAR((s2.*kSch2Lines[i]).value, expected[i], kNear) << "line " << i + 1;
    EXPECT_EQ(s2.fld_overwrite_5902.value, box2);
    EXPECT_EQ(s2.fld_overwrite_5903.value, box3);
}

void box2(TaxData_SK_Sch2& s2) { s2.fld_overwrite_5902.value = 1; }
void box3(TaxData_SK_Sch2& s2) { s2.fld_overwrite_5903.value = 1; }

INSTANTIATE_TEST_SUITE_P(
    Schedule, Sch2Lines_,
    testing::Values(
        Sch2Row{"plain", {}, nullptr, {}},
        Sch2Row{"cannotClaimEmptiesAllButLines8To10And12",
                {},
                [](TaxData_SK_Sch2& s2) {
                    s2.canClaimSch2 = false;
                    box2(s2);
                },
                {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {11, 0}, {12, 99},
                 {13, 0}}},
        Sch2Row{"spouseUnder65HasNoLine3",
                {{3, 1000}},
                [](TaxData_SK_Sch2& s2) {
                    s2.isSpouse65OrOver = false;
                    s2.spouseAgeAmount = 0;
                    box3(s2);
                },
                {{2, 0}, {3, 0}, {6, 6594}, {13, 4659}}},
        Sch2Row{"box2EntryBelowTheAgeAmountStays", {{2, 3000}}, box2,
                {{2, 3000}, {6, 10886}, {13, 8951}}},
        Sch2Row{"box2EntryAboveTheAgeAmountIsCut", {{2, 6000}}, box2, {}},
        Sch2Row{"box2NegativeEntryStays", {{2, -500}}, box2, {{2, -500}, {6, 7386}, {13, 5451}}},
        Sch2Row{"box2ClearReplacesTheEntry", {{2, 3000}}, nullptr, {}},
        Sch2Row{"box3EntryAbove1292IsCut", {{3, 1500}}, box3, {}},
        Sch2Row{"box3EntryBelow1292Stays", {{3, 1000}}, box3, {{3, 1000}, {6, 12488}, {13, 10553}}},
        Sch2Row{"box3ClearGives1292", {{3, 1000}}, nullptr, {}},
        Sch2Row{"keptEntriesStay",
                {{2, 6000}, {3, 1500}},
                [](TaxData_SK_Sch2& s2) { s2.keepEnteredAmounts = true; },
                {{2, 6000}, {3, 1500}, {6, 14094}, {13, 12159}}},
        Sch2Row{"keptLine3OnlyAt65",
                {{2, 6000}, {3, 1500}},
                [](TaxData_SK_Sch2& s2) {
                    s2.keepEnteredAmounts = true;
                    s2.isSpouse65OrOver = false;
                },
                {{2, 6000}, {3, 0}, {6, 12594}, {13, 10659}}},
        Sch2Row{"line4AboveMaximum", {{4, 1500}}, nullptr, {{4, 1000}, {6, 13280}, {13, 11345}}},
        Sch2Row{"line4JustAboveMaximum", {{4, 1000.01}}, nullptr,
                {{4, 1000}, {6, 13280}, {13, 11345}}},
        Sch2Row{"line4AtMaximum", {{4, 1000}}, nullptr, {{4, 1000}, {6, 13280}, {13, 11345}}},
        Sch2Row{"line4Negative", {{4, -5}}, nullptr, {{4, 0}, {6, 12280}, {13, 10345}}},
        Sch2Row{"line5AdultAboveMaximum", {{5, 12000}}, nullptr,
                {{5, 9464}, {6, 22244}, {13, 20309}}},
        Sch2Row{"line5AdultJustAboveMaximum", {{5, 9464.01}}, nullptr,
                {{5, 9464}, {6, 22244}, {13, 20309}}},
        Sch2Row{"line5AdultAtMaximum", {{5, 9464}}, nullptr, {{5, 9464}, {6, 22244}, {13, 20309}}},
        Sch2Row{"line5Under18Below18928Stays",
                {{5, 12000}},
                [](TaxData_SK_Sch2& s2) { s2.isSpouse18OrOver = false; },
                {{5, 12000}, {6, 24780}, {13, 22845}}},
        Sch2Row{"line5Under18AboveMaximum",
                {{5, 20000}},
                [](TaxData_SK_Sch2& s2) { s2.isSpouse18OrOver = false; },
                {{5, 18928}, {6, 31708}, {13, 29773}}},
        Sch2Row{"line5Negative", {{5, -1}}, nullptr, {}},
        Sch2Row{"line1IsNeverBounded", {{1, -1000}}, nullptr,
                {{1, -1000}, {6, 5686}, {13, 3751}}},
        Sch2Row{"line7Negative", {{7, -100}}, nullptr, {{7, 0}, {12, 0}, {13, 12780}}},
        Sch2Row{"line11Negative", {{8, -5000}, {9, 0}}, nullptr,
                {{8, -5000}, {9, 0}, {11, 0}, {12, 20000}, {13, 0}}},
        Sch2Row{"line12Negative", {{7, 10000}}, nullptr, {{7, 10000}, {12, 0}, {13, 12780}}}),
    RowName<Sch2Row>());

// ---- SK(S11) -----------------------------------------------------------------------------------

struct Sch11Row {
    const char* name;
    double line1, line2, line3;
    double line1After, line4, line5, line6, line7, line8;
};

class Sch11Lines : public testing::TestWithParam<Sch11Row> {};

TEST_P(Sch11Lines, claimAtMostWhatTheOtherCreditsLeave)
{
    const Sch11Row& row = GetParam();
    SkReturn r;
    TaxData_SK_Sch11& s11 = r.s11();
    s11.fld_1.value = row.line1;
    s11.fld_7.value = row.line2;
    s11.fld_8.value = row.line3;
    EXPECT_EQ(s11.CalculateLines(), 0);
    EXPECT_NEAR(s11.fld_1.value, row.line1After, kNear);
    EXPECT_NEAR(s11.fld_9.value, row.line4, kNear);
    EXPECT_NEAR(s11.fld_10.value, row.line5, kNear);
    EXPECT_NEAR(s11.fld_14.value, row.line6, kNear);
    EXPECT_NEAR(s11.fld_15.value, row.line7, kNear);
    EXPECT_NEAR(s11.fld_16.value, row.line8, kNear);
}

INSTANTIATE_TEST_SUITE_P(
    Schedule, Sch11Lines,
    testing::Values(
        Sch11Row{"example", 5000, 40000, 38000, 5000, 2000, 2000, 5000, 2000, 3000},
        Sch11Row{"line3AboveLine2", 5000, 30000, 38000, 5000, 0, 0, 5000, 0, 5000},
        Sch11Row{"line1Negative", -100, 40000, 38000, 0, 2000, 0, 0, 0, 0},
        Sch11Row{"line1JustBelowLine4", 1999.99, 40000, 38000, 1999.99, 2000, 1999.99, 1999.99,
                 1999.99, 0},
        Sch11Row{"line1AtLine4", 2000, 40000, 38000, 2000, 2000, 2000, 2000, 2000, 0},
        Sch11Row{"line1JustAboveLine4", 2000.01, 40000, 38000, 2000.01, 2000, 2000, 2000.01, 2000,
                 0.01}),
    RowName<Sch11Row>());

// ---- RC360 -------------------------------------------------------------------------------------

struct ProgramRow {
    const char* name;
    int programType;
    double maximum;
};

class ProgramTypeMaximum : public testing::TestWithParam<ProgramRow> {};

// The certificate maximum is a static lookup by program type, and a type outside 1 to 4 gives 0
// instead of failing.
TEST_P(ProgramTypeMaximum, givesEachProgramItsCertificateMaximum)
{
    EXPECT_DOUBLE_EQ(TaxData_SK_RC360::ProgramTypeMaximum(GetParam().programType),
                     GetParam().maximum);
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramTypeMaximum,
                         testing::Values(ProgramRow{"negative", -1, 0}, ProgramRow{"none", 0, 0},
                                         ProgramRow{"type1", 1, 3000},
                                         ProgramRow{"type2", 2, 6400},
                                         ProgramRow{"type3", 3, 15000},
                                         ProgramRow{"type4", 4, 20000},
                                         ProgramRow{"unknown5", 5, 0}),
                         RowName<ProgramRow>());

// The rows are filled by position. types, enteredMaximum, fees, line1 and line9 go into the form;
// the members from maximum on are what it should hold afterwards.
struct RC360Row {
    const char* name;
    std::array<int, 3> types;
    std::array<double, 3> enteredMaximum, fees;
    double line1, line9;
    std::array<double, 3> maximum, eligible;
    double line5, line7, line8, line10, line13;
};

class RC360Lines : public testing::TestWithParam<RC360Row> {};

TEST_P(RC360Lines, limitTheCreditToTheTaxLeft)
{
    const RC360Row& row = GetParam();
    SkReturn r;
    TaxData_SK_RC360& f = r.rc360();
    // The same index in the four arrays means the same certificate, so the order of the pointers
    // has to match across them.
    CIntField* types[] = {&f.fld_5970, &f.fld_5973, &f.fld_5976};
    CFloatField* maxima[] = {&f.fld_5972, &f.fld_5975, &f.fld_5978};
    CFloatField* fees[] = {&f.fld_5971, &f.fld_5974, &f.fld_5977};
    CFloatField* eligible[] = {&f.fld_2, &f.fld_3, &f.fld_4};
    for (int i = 0; i < 3; ++i) {
        types[i]->value = row.types[i];
        maxima[i]->value = row.enteredMaximum[i];
        fees[i]->value = row.fees[i];
    }
    f.fld_AmtFromAssess.value = row.line1;
    f.fld_AmtFromSKTax.value = row.line9;

    EXPECT_EQ(f.CalculateLines(), 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(maxima[i]->value, row.maximum[i]) << "certificate " << i + 1;
        EXPECT_DOUBLE_EQ(eligible[i]->value, row.eligible[i]) << "certificate " << i + 1;
    }
    EXPECT_NEAR(f.fld_5.value, row.line5, kNear);
    EXPECT_NEAR(f.fld_7.value, row.line7, kNear);
    EXPECT_NEAR(f.fld_8.value, row.line8, kNear);
    EXPECT_NEAR(f.fld_GradTaxCredit.value, row.line10, kNear);
    EXPECT_NEAR(f.fld_11.value, row.line8, kNear);
    EXPECT_NEAR(f.fld_12.value, row.line10, kNear);
    EXPECT_NEAR(f.fld_unused.value, row.line13, kNear);
}

// A maximum that was entered is replaced by the program's own, also by 0 where no program is
// chosen: 9,999 becomes 3,000 and 500 becomes 0. Negative fees are not bounded: −100 is below the
// maximum of 0, so it passes as eligible and gives a credit of −10.
INSTANTIATE_TEST_SUITE_P(
    Form, RC360Lines,
    testing::Values(
        RC360Row{"feesBelowTheMaximum", {2, 0, 0}, {0, 0, 0}, {5000, 0, 0}, 0, 10000,
                 {6400, 0, 0}, {5000, 0, 0}, 5000, 500, 500, 500, 0},
        RC360Row{"feesAboveTheMaximum", {2, 0, 0}, {0, 0, 0}, {8000, 0, 0}, 0, 10000,
                 {6400, 0, 0}, {6400, 0, 0}, 6400, 640, 640, 640, 0},
        RC360Row{"feesAtTheMaximum", {1, 0, 0}, {0, 0, 0}, {3000, 0, 0}, 0, 10000,
                 {3000, 0, 0}, {3000, 0, 0}, 3000, 300, 300, 300, 0},
        RC360Row{"enteredMaximumIsReplaced", {1, 0, 0}, {9999, 500, 0}, {5000, 0, 0}, 0, 10000,
                 {3000, 0, 0}, {3000, 0, 0}, 3000, 300, 300, 300, 0},
        RC360Row{"threeCertificatesOfType4", {4, 4, 4}, {0, 0, 0}, {25000, 25000, 25000}, 0,
                 10000, {20000, 20000, 20000}, {20000, 20000, 20000}, 60000, 6000, 6000, 6000,
                 0},
        RC360Row{"taxBelowTheCreditLeavesAnUnusedPart", {2, 0, 0}, {0, 0, 0}, {6400, 0, 0}, 500,
                 1000, {6400, 0, 0}, {6400, 0, 0}, 6400, 640, 1140, 1000, 140},
        RC360Row{"taxAboveTheCreditUsesItAll", {2, 0, 0}, {0, 0, 0}, {6400, 0, 0}, 500, 2000,
                 {6400, 0, 0}, {6400, 0, 0}, 6400, 640, 1140, 1140, 0},
        RC360Row{"taxEqualToTheCredit", {2, 0, 0}, {0, 0, 0}, {6400, 0, 0}, 500, 1140,
                 {6400, 0, 0}, {6400, 0, 0}, 6400, 640, 1140, 1140, 0},
        RC360Row{"unknownProgramGivesZero", {5, 0, 0}, {0, 0, 0}, {1000, 0, 0}, 0, 1000,
                 {0, 0, 0}, {0, 0, 0}, 0, 0, 0, 0, 0},
        RC360Row{"negativeFeesPassThrough", {5, 0, 0}, {0, 0, 0}, {-100, 0, 0}, 0, 1000,
                 {0, 0, 0}, {-100, 0, 0}, -100, -10, -10, -10, 0}),
    RowName<RC360Row>());

// ---- T1237 -------------------------------------------------------------------------------------

// Lines 1 to 28 of the form, by line number (the names follow another numbering).
const std::array<CFloatField CTaxData_T1237::*, 28> kT1237Lines = {
    &CTaxData_T1237::fld_t1_260,  &CTaxData_T1237::fld_2,
    &CTaxData_T1237::fld_3,       &CTaxData_T1237::fld_4,
    &CTaxData_T1237::fld_5,       &CTaxData_T1237::fld_6,
    &CTaxData_T1237::fld_t1_127,  &CTaxData_T1237::fld_t1_253,
    &CTaxData_T1237::fld_13,      &CTaxData_T1237::fld_14,
    &CTaxData_T1237::fld_t1_254,  &CTaxData_T1237::fld_eligible,
    &CTaxData_T1237::fld_taxinc_ex_capgain, &CTaxData_T1237::fld_18,
    &CTaxData_T1237::fld_baseamt, &CTaxData_T1237::fld_20,
    &CTaxData_T1237::fld_rate,    &CTaxData_T1237::fld_22,
    &CTaxData_T1237::fld_threshold, &CTaxData_T1237::fld_tax_ex_capgain,
    &CTaxData_T1237::fld_25,      &CTaxData_T1237::fld_26,
    &CTaxData_T1237::fld_27,      &CTaxData_T1237::fld_28,
    &CTaxData_T1237::fld_adjustedtax, &CTaxData_T1237::fld_30,
    &CTaxData_T1237::fld_31,      &CTaxData_T1237::fld_taxcredit};

struct T1237Row {
    const char* name;
    Lines inputs;   // lines 1, 2, 3, 7, 8, 11 and 26
    Lines expected;
};

class T1237Lines : public testing::TestWithParam<T1237Row> {};

TEST_P(T1237Lines, taxTheEligibleGainsAtTheLowestRate)
{
    SkReturn r;
    CTaxData_T1237& f = r.t1237();
    for (const auto& [line, value] : GetParam().inputs)
        (f.*kT1237Lines[line - 1]).value = value;
    // The base reference selects Calculate as CTaxData_Form declares it; the results are read from
    // f, the same object.
    CTaxData_Form& form = f;
    EXPECT_EQ(form.Calculate(), 0);
    EXPECT_DOUBLE_EQ(f.fld_5.value, 0.5);
    EXPECT_DOUBLE_EQ(f.fld_27.value, 0.105);
    for (const auto& [line, value] : GetParam().expected)
        EXPECT_NEAR((f.*kT1237Lines[line - 1]).value, value, kNear) << "line " << line;
}

INSTANTIATE_TEST_SUITE_P(
    Form, T1237Lines,
    testing::Values(
        T1237Row{"example",
                 {{1, 200000}, {2, 100000}, {7, 50000}, {26, 25510.97}},
                 {{4, 100000}, {6, 50000}, {9, 50000}, {10, 50000}, {12, 50000}, {13, 150000},
                  {14, 150000}, {15, 129214}, {16, 20786}, {17, 0.145}, {18, 3013.97},
                  {19, 15247}, {20, 18260.97}, {21, 18260.97}, {22, 50000}, {24, 5250},
                  {25, 23510.97}, {27, 23510.97}, {28, 2000}}},
        T1237Row{"line14AtFirstThresholdStaysInFirstBracket",
                 {{1, 45225}, {26, 4748.625}},
                 {{12, 0}, {14, 45225}, {15, 0}, {16, 45225}, {17, 0.105}, {19, 0},
                  {20, 4748.625}, {25, 4748.625}, {28, 0}}},
        T1237Row{"line14JustAboveFirstThreshold",
                 {{1, 45225.01}},
                 {{15, 45225}, {16, 0.01}, {17, 0.125}, {18, 0.00125}, {19, 4749},
                  {20, 4749.00125}}},
        T1237Row{"line14AtSecondThresholdStaysInSecondBracket",
                 {{1, 129214}},
                 {{15, 45225}, {16, 83989}, {17, 0.125}, {18, 10498.625}, {20, 15247.625}}},
        T1237Row{"line3AddsToLine2",
                 {{1, 60000}, {3, 4000}, {7, 1000}, {8, 200}},
                 {{4, 4000}, {6, 2000}, {9, 800}, {10, 800}, {12, 800}, {13, 59200}}},
        T1237Row{"deductionAboveLine10GivesNoEligibleGains",
                 {{1, 100000}, {2, 10000}, {7, 3000}, {11, 4000}},
                 {{6, 5000}, {9, 3000}, {10, 3000}, {12, 0}, {13, 100000}, {24, 0}}},
        T1237Row{"eligibleGainsAboveIncomeGoNegative",
                 {{1, 1000}, {2, 20000}, {7, 10000}, {26, 100}},
                 {{10, 10000}, {12, 10000}, {13, -9000}, {15, 0}, {16, -9000}, {17, 0.105},
                  {18, -945}, {20, -945}, {24, 1050}, {25, 105}, {28, -5}}}),
    RowName<T1237Row>());

} // namespace
