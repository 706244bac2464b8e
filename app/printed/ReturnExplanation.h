#pragma once
// Why each amount of a return is what it is, from what its calculation recorded: per line the
// rule with the numbers filled in (in the installed language, amounts as the report writes
// them), the unrounded value and the unrounded inputs.

#include "Explanation.h"
#include "Json.h"
#include "ReturnDocument.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class LineTable;

struct ExplainedInput {
    enum class Kind { Amount, Federal, Figure };
    Kind kind = Kind::Amount;
    QString form, line, field; // an amount
    QString name;              // the federal key or the figure's name
    double value = 0.0;
};

struct ExplainedLine {
    QString form;  // the form's key
    QString line;  // the form's line; "" for a worksheet's own amounts
    QString field; // as the page binds it; "WORKSHEET/FIELD" for a worksheet's
    double value = 0.0;
    QString text;
    std::vector<ExplainedInput> inputs;
    const explain::Entry* entry = nullptr; // null for an amount the calculation did not touch

    // Whether the step contributes nothing for this return: the amount is 0, and so is every
    // amount of the return it comes from (the year's figures, the rates and the days aside).
    bool unused = false;
    // An amount no line shows, as the reader knows it: the line that takes it in ("" when none
    // does; for a worksheet's amounts, the line that takes the worksheet's result). A worksheet's
    // amounts: the worksheet, and its place among that line's worksheets (1-based, 0 when the line
    // has one) out of how many. Any other: its name where the text lists what is not used.
    QString forLine;
    const CWSBaseData* worksheet = nullptr;
    int dependant = 0;
    int dependants = 0;
    QString foldedName;
};

class ReturnExplanation {
public:
    // Calculates `doc` with recording on, as recalculate() does: the result is the same. A
    // calculation bounds some entered lines in place, so the one to explain is this one, not
    // one run before it. The lines are numbered by the line table of the module that made the
    // forms (none without it).
    explicit ReturnExplanation(ReturnDocument& doc);

    const ReturnDocument& document() const { return m_doc; }
    const explain::Recorder& recorder() const { return m_recorder; }

    // The field of `form` that the calculation named `name`, for a field that no list of the
    // form holds (SK428 line 11's); null when it named none so.
    const CField* unnamedField(const CTaxData_Form& form, const QString& name) const;

    // Every amount of every form of `r` that the calculation set or kept, form by form in the
    // order of the printed forms; a worksheet's result just before the line that uses it.
    std::vector<ExplainedLine> lines(const ReturnDocument::TaxReturn& r) const;

    // One field of one form (`field` as the page binds it, or "WORKSHEET/FIELD", or
    // "WORKSHEET/result"); a field the calculation did not touch says so. False when the form
    // has no such field.
    bool line(const ReturnDocument::TaxReturn& r, const QString& formKey, const QString& field,
              ExplainedLine* out) const;

private:
    struct Place {
        QString form, line, field;
        const CTaxData_Form* data = nullptr;    // the form
        const CWSBaseData* worksheet = nullptr; // for a worksheet's result or own field
        const CField* own = nullptr;            // a worksheet's own field
    };
    Place placeOf(const void* source) const;
    ExplainedLine explained(const explain::Entry& e) const;
    QString lineOf(const QString& formKey, const QString& field) const;
    // The first line of `form` whose step takes `source` in; "" when none does. With `among`, the
    // source's place among the worksheets that step takes (1-based) and their number.
    QString lineUsing(const Place& form, const void* source, int* place = nullptr, int* among = nullptr) const;
    // Names an amount that no line shows as the reader knows it, for its label and the fold.
    void nameUnlined(ExplainedLine& l, const Place& p) const;
    // "Line 28: ", "Worksheet for line 33, dependant 2: ", …
    QString labelOf(const ExplainedLine& l, const Place& p) const;

    const ReturnDocument& m_doc;
    explain::Recorder m_recorder;
    std::shared_ptr<const LineTable> m_lines;
};

// For the window: the explanation text of `field` (as the page binds it) of the form `formKey`
// of the return `r`, in the installed language; empty when the form has no such field.
// `explanation` is the document's last calculation: build it in place of recalculate().
QString explainField(const ReturnExplanation& explanation, const ReturnDocument::TaxReturn& r,
                     const QString& formKey, const QString& field);

// The module's rules and its lines' words come in the module's own catalogue, beside the module
// at `modulePath`; the pages add it when they are built, the report and the explanations
// without pages add it here. False, with the reason, when a language in use cannot have it.
bool useRuleTranslations(const QString& modulePath, QString* error = nullptr);

// `[ENTRY, …]` of `sktax explain --json`.
JsonValue explanationJson(const std::vector<ExplainedLine>& lines);

// What follows a step's label: the rule in the installed language with its numbers filled in,
// "→" and the amount. Where the numbers rounded to the cent would not give the amount as shown,
// they are written with the decimals the calculation holds (as many as it takes when they do not
// end) and the amount is said to be rounded: "7,845.875 minus 2,081.0328 → 5,764.8422 →
// 5,764.84, rounded".
QString stepText(const explain::Entry& e);

// One form's steps as the text of every amount shows them: those that contribute something, in
// order, an amount no line shows just before the line that takes it in (a worksheet's own amounts
// before its result), and one line that names the others ("Not used for this return (all 0):
// lines 10, 11, 13–17, …"; a line named there takes its worksheets with it). A line's steps fold
// together or not at all, and so do a worksheet's.
struct ShownForm {
    QString form;
    QStringList steps;
    QString notUsed; // "" when every step contributes
};
std::vector<ShownForm> shownForms(const std::vector<ExplainedLine>& lines);
