// The reader of the recorded arithmetic: if it were wrong, the check of every explanation
// against the calculation would prove nothing.

#include "Formula.h"

#include <gtest/gtest.h>

namespace {

// Inputs are matched to letters by position: the first is a, the second b.
struct FormulaCase {
    const char* formula;
    std::vector<double> inputs;
    double expected;
};

class FormulaValue : public ::testing::TestWithParam<FormulaCase> {};

TEST_P(FormulaValue, isWorkedOutFromTheInputs)
{
    const FormulaCase& c = GetParam();
    // A value no case expects, so a success that left v unwritten would fail the comparison below.
    double v = -12345.0;
    std::string why;
    // ASSERT ends the case here on a refusal, with the reason shown, because v would then hold no
    // result to compare.
    ASSERT_TRUE(evaluateFormula(c.formula, c.inputs, &v, &why)) << c.formula << ": " << why;
    EXPECT_DOUBLE_EQ(v, c.expected) << c.formula;
}

// The cases pin down grouping, precedence and nesting. In the longest one, max0(17672 - 2000) is
// 15672 and 16065 / 366 * 366 is 16065, so min picks 15672, which is then multiplied by 183 / 366.
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, FormulaValue,
    ::testing::Values(FormulaCase{"0", {}, 0.0}, FormulaCase{"a", {7.5}, 7.5},
                      FormulaCase{"b", {1, 2}, 2.0}, FormulaCase{"a - b", {10, 4}, 6.0},
                      FormulaCase{"a - b - c", {10, 4, 1}, 5.0},
                      FormulaCase{"a / c * b", {16065, 300, 366}, 16065.0 / 366 * 300},
                      FormulaCase{"a + b * (c - d)", {300, 0.5, 500, 400}, 350.0},
                      FormulaCase{"max0(a - b)", {1, 2}, 0.0}, FormulaCase{"max0(a - b)", {3, 2}, 1.0},
                      FormulaCase{"min(a, b)", {12000, 10000}, 10000.0},
                      FormulaCase{"max(a, b)", {-1, -2}, -1.0},
                      FormulaCase{"min(max0(a - b), c / e * d) * f / e", {17672, 2000, 16065, 366, 366, 183},
                                  15672.0 * 183 / 366},
                      FormulaCase{"-a + 2", {5}, -3.0}, FormulaCase{"((a - c) * b + d) / e", {50000, 0.125, 45225, 4749, 0.105},
                                                                ((50000 - 45225) * 0.125 + 4749) / 0.105}));

// No expected value is needed, since a refused formula has none.
struct BadFormula {
    const char* formula;
    std::vector<double> inputs;
};

class FormulaFault : public ::testing::TestWithParam<BadFormula> {};

TEST_P(FormulaFault, isRefused)
{
    double v = 0;
    std::string why;
    EXPECT_FALSE(evaluateFormula(GetParam().formula, GetParam().inputs, &v, &why)) << GetParam().formula;
    // A refusal must also come with a reason, whose wording is left open.
    EXPECT_FALSE(why.empty());
}

// Each formula breaks off or fails at a different point: c has no third input, "a +" and the empty
// text end where a factor is due, min(a) lacks its second argument, and "ab" is a name longer than
// one letter.
INSTANTIATE_TEST_SUITE_P(Faults, FormulaFault,
                         ::testing::Values(BadFormula{"c", {1, 2}}, BadFormula{"a +", {1}},
                                           BadFormula{"min(a)", {1}}, BadFormula{"sqrt(a)", {4}},
                                           BadFormula{"a b", {1, 2}}, BadFormula{"(a", {1}},
                                           BadFormula{"ab", {1, 2}}, BadFormula{"", {}}));

} // namespace
