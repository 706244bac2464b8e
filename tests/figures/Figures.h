#pragma once
// The two tables of the year's figures, the module's (rules/Figures2020.def) and the federal
// return's that the host uses (host/formlib/FederalFigures2020.def), as one list.

#include "StatedNumbers.h"

#include <string>
#include <vector>

struct AnyFigure {
    std::string table; // "sk2020" or "fed2020"
    std::string name;
    double value;
    std::string unit;
    std::string source;
    std::string meaning;
    bool derived;
};

const std::vector<AnyFigure>& allFigures();

// The figures that a stated number states: the same value in a unit it can be written in (a
// percentage is a rate × 100 or a percentage).
std::vector<const AnyFigure*> figuresStating(const StatedNumber& n);

// Whether the figure's source cites line `line` of `form` ("Form SK428"): "Form SK428 (2020),
// line 9", "lines 9, 13 and 16", "lines 2 to 4", "worksheet for line 10".
bool citesLine(const AnyFigure& figure, const std::string& form, int line);

// The name explanations give a figure: kBasicPersonalAmount is "basicPersonalAmount".
std::string explanationKey(const std::string& figureName);
