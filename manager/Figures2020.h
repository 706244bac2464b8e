#pragma once
// Every Saskatchewan figure of the 2020 tax year, with the form line it serves.
// Next year's update starts here.

namespace sk2020 {

constexpr int kTaxYear = 2020;          // age tests: age = 2020 − birth year
constexpr int kChildMaxAge = 18;        // SK428 line 18 and the children chart: 18 or younger

// Tax brackets (SK428 lines 3, 5, 7; Form T1237 lines 15, 17, 19)
constexpr double kBracket2Threshold = 45225.0;
constexpr double kBracket3Threshold = 129214.0;
constexpr double kRate1 = 0.105;
constexpr double kRate2 = 0.125;
constexpr double kRate3 = 0.145;
constexpr double kTaxOnBracket2 = 4749.0;
constexpr double kTaxOnBracket3 = 15247.0;

} // namespace sk2020
