#pragma once
// Next year's starting file of a return, prepared the way the host does it at the year's end.

#include "ReturnDocument.h"

// The forms carried from each return of a calculated document: those whose ShouldBeImported
// answers true, each converted with ChangeToNewYearData(false). Keys in the host's order.
// The conversion is done on the document's own forms, which then no longer hold this year.
std::vector<std::pair<QString, JsonValue>> carryFormsToNewYear(ReturnDocument::TaxReturn& r);

// The return file of next year: the taxpayer, the spouse and the dependants as they are, no
// federal amounts of the year (nor the spouse's incomes, nor the days of residence), and the
// carried forms only; SK428 is created anew in every return. A coupled return's spouse the same.
JsonValue newYearReturnJson(ReturnDocument& doc);
