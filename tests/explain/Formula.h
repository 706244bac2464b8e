#pragma once
// The arithmetic of a recorded explanation, worked out again from its own inputs: + - * /,
// parentheses, min(x, y), max(x, y), max0(x), numbers, and the inputs named a, b, c, … in order.

#include <string>
#include <vector>

// The value of `formula` with `inputs`; false, with the reason, when the formula cannot be read
// or names an input that is not there.
bool evaluateFormula(const std::string& formula, const std::vector<double>& inputs, double* value,
                     std::string* why);
