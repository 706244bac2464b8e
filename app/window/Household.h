#pragma once
// The two returns of a couple as one household: the amounts each return holds about the other
// person, kept equal to that person's own return; the spouse's return started from what the
// taxpayer's return says of the spouse; the schedules the module's messages ask for; and the
// amount for dependent children that the calculation moves to the spouse with the lower income.

#include "ReturnDocument.h"

#include <QString>

#include <optional>
#include <vector>

namespace household {

// Which return gives the amounts the two share: the one edited, or each person's own return for
// the amounts of that person.
enum class Source { Taxpayer, Spouse, OwnReturns };
// The amounts one person's return holds about the other made equal, from `source`; the other
// person's names, birth date and number too, and, from the side edited, the dependants.
void shareAmounts(ReturnInput& taxpayer, ReturnInput& spouse, Source source);

// Where the two returns of a couple disagree about an amount they share: its key as the
// taxpayer's return names it ("spouse.taxableIncome", "federal.netIncome"), empty when they agree.
std::vector<QString> disagreements(const ReturnInput& taxpayer, const ReturnInput& spouse);

// The spouse's own return, started from what the taxpayer's return says of the spouse: the same
// province, residence and dependants, the spouse's incomes and ages, and the taxpayer as its
// spouse. The taxpayer's return then has a spouse.
ReturnInput startSpouseReturn(ReturnInput& taxpayer);

// A provincial form and the federal form the module wants beside it, as the Forms menu adds them.
struct Schedule {
    const char* key;  // the provincial form's key
    const char* name; // its name, to be translated in the context "Household"
};
const std::vector<Schedule>& schedules();
const Schedule* findSchedule(const QString& key);
// Adds the form to `input` with nothing entered, and the federal form that goes with it
// (federal Schedule 2 with SK(S2), federal Schedule 11 with SK(S11)) when it is absent.
void addSchedule(ReturnInput& input, const QString& key);
void removeSchedule(ReturnInput& input, const QString& key);
bool hasSchedule(const ReturnInput& input, const QString& key);

// The schedule a module's message asks to be added with its federal counterpart; "" for none.
QString scheduleAskedBy(const QString& message);
// The schedules that the return's messages ask to be added with their federal counterpart, in
// the order of the messages; each once.
std::vector<QString> schedulesAskedFor(const ReturnDocument::TaxReturn& r);

// The amount for dependent children of a return, as the calculation left it with line 18's
// overwrite box: moved to the spouse (the box ticked by the calculation and no child counted),
// and whether the calculation would still move it with the incomes as they stand.
struct ChildrenAmount {
    bool moved = false;      // the box ticked and no child counted: the spouse claims them
    bool wouldMove = false;  // the calculation would tick it again now
};
ChildrenAmount childrenAmount(const ReturnDocument::TaxReturn& r);

// Line 18 of return `index` of `doc` as the calculation gives it without the move: the box
// cleared and no spouse to give the amount to. Nothing when the return cannot be built again.
std::optional<double> childrenAmountUnmoved(const ReturnDocument& doc, size_t index);

// The field of line 18's overwrite box, and of its number of children.
constexpr const char* kChildrenOverwrite = "fld_6370_overwrite";
constexpr const char* kChildrenCount = "fld_6370";
constexpr const char* kChildrenAmount = "fld_5821";

// The window's summary of a couple: each person's taxable income and line 80, and the count of
// messages and notices.
QString coupleSummary(double taxpayerIncome, double taxpayerTax, double spouseIncome, double spouseTax, int messages,
                      int notices);

} // namespace household
