#pragma once
// The figures of the 2020 federal return that the host uses, from the rows of
// FederalFigures2020.def: each row is a constant by name and a row of kFigures.

namespace fed2020 {

enum class Unit {
    Dollars,
    Rate, // a fraction: 0.105 is 10.5 %
    Days,
};

template <Unit>
struct ValueOf {
    using type = double;
};
template <>
struct ValueOf<Unit::Days> {
    using type = int;
};

#define FED_FIGURE(name, value, unit, source, meaning) \
    constexpr ValueOf<Unit::unit>::type name = value;
#include "FederalFigures2020.def"
#undef FED_FIGURE

struct Figure {
    const char* name;
    double value;
    Unit unit;
    const char* source; // the 2020 form line or CRA page it comes from
    const char* meaning;
};

constexpr Figure kFigures[] = {
#define FED_FIGURE(name, value, unit, source, meaning) \
    {#name, static_cast<double>(name), Unit::unit, source, meaning},
#include "FederalFigures2020.def"
#undef FED_FIGURE
};

} // namespace fed2020
