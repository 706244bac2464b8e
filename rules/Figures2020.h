#pragma once
// The Saskatchewan figures of the 2020 tax year, from the rows of Figures2020.def: each row is a
// constant the calculation uses by name, and a row of kFigures that tests and tools walk.

namespace sk2020 {

enum class Unit {
    Dollars,
    Rate,    // a fraction: 0.105 is 10.5 %
    Percent, // a percentage: 100.0 is 100 %
    Age,     // years of age
    Year,
};

template <Unit>
struct ValueOf {
    using type = double;
};
template <>
struct ValueOf<Unit::Age> {
    using type = int;
};
template <>
struct ValueOf<Unit::Year> {
    using type = int;
};

#define SK_FIGURE(name, value, unit, source, meaning) \
    constexpr ValueOf<Unit::unit>::type name = value;
#define SK_DERIVED(name, expression, unit, source, meaning) \
    constexpr ValueOf<Unit::unit>::type name = expression;
#include "Figures2020.def"
#undef SK_FIGURE
#undef SK_DERIVED

struct Figure {
    const char* name;
    double value;
    Unit unit;
    const char* source;      // the 2020 form line or CRA table it comes from
    const char* meaning;
    const char* derivedFrom; // the expression of a derived figure; null for a stated one
};

constexpr Figure kFigures[] = {
#define SK_FIGURE(name, value, unit, source, meaning) \
    {#name, static_cast<double>(name), Unit::unit, source, meaning, nullptr},
#define SK_DERIVED(name, expression, unit, source, meaning) \
    {#name, static_cast<double>(name), Unit::unit, source, meaning, #expression},
#include "Figures2020.def"
#undef SK_FIGURE
#undef SK_DERIVED
};

static_assert(kPoliticalCredit1 == 300.0 && kPoliticalCredit2 == 475.0,
              "the form prints 300 at 400 and 475 at 750");

struct Bracket {
    double threshold;
    double rate;
    double taxOnThreshold;
};
// The three brackets in rising order (Form T1237 lines 15, 17, 19 pick from them).
constexpr Bracket kBrackets[] = {
    {kBracket1Threshold, kRate1, kTaxOnBracket1},
    {kBracket2Threshold, kRate2, kTaxOnBracket2},
    {kBracket3Threshold, kRate3, kTaxOnBracket3},
};

// Form RC360: the certificate maximum of program types 1 to 4.
constexpr double kGraduateProgramMax[] = {kGraduateProgram1Max, kGraduateProgram2Max,
                                          kGraduateProgram3Max, kGraduateProgram4Max};

} // namespace sk2020
