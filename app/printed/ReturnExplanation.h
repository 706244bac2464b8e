#pragma once
// Why each amount of a return is what it is, from what its calculation recorded: per line the
// rule with the numbers filled in (in the installed language, amounts as the report writes
// them), the unrounded value and the unrounded inputs.

#include "Explanation.h"
#include "Json.h"
#include "ReturnDocument.h"

#include <QString>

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
    };
    Place placeOf(const void* source) const;
    ExplainedLine explained(const explain::Entry& e) const;
    QString lineOf(const QString& formKey, const QString& field) const;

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
