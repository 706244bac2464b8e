#pragma once
// How the calculation sets a line. Assigning goes through the field's operator=, which marks
// the field changed for the pages; storing writes the value alone. Assigning a value and then
// storing a bound over it leaves the same value and the same mark as assigning the bounded
// value, so "assign, then if below 0 store 0" is written assign(f, notBelow0(v)).

#include "Fields.h"

namespace sk {

inline void assign(CFloatField& field, double v)
{
    field = v;
}

inline void store(CFloatField& field, double v)
{
    field.value = v;
}

inline void store(CBoolField& field, int v)
{
    field.value = v;
}

inline void store(CIntField& field, int v)
{
    field.value = v;
}

inline double notBelow0(double v)
{
    return v < 0.0 ? 0.0 : v;
}

inline double notAbove(double v, double max)
{
    return v > max ? max : v;
}

// Bounds a line in place by a store: the field keeps its mark.
inline void storeNotBelow0(CFloatField& field)
{
    if (field.value < 0.0)
        field.value = 0.0;
}

inline void storeNotAbove(CFloatField& field, double max)
{
    if (field.value > max)
        field.value = max;
}

} // namespace sk
