#pragma once
// The program's own warnings about a return's input, apart from the module's messages: an entry
// that the calculation replaced, a federal amount that a finished 2020 return cannot hold, a
// schedule that would lower the household's tax. Each return of a document holds its own,
// found after every calculation.

#include <QString>

#include <vector>

struct Notice {
    enum class Kind {
        Replaced,        // `form` `field` was entered as `entered` and is now `now` (at most `limit`, when one kept it)
        TaxableAboveNet, // federal.taxableIncome (`entered`) above federal.netIncome (`limit`)
        AboveMaximum,    // `key` adds up to `entered`, above the 2020 maximum `limit`
        Negative,        // `key` is `entered`, below zero
        Schedule2,       // Schedule SK(S2) with federal Schedule 2 would lower the tax by `entered`
        NegativeEntry,   // `form` `field` (on `line`) was entered as `entered`, below zero
        LeftOut,         // a rule of the federal return the calculation from the slips leaves out (`entered`: fedreturn::LeftOut)
    };
    Kind kind = Kind::Replaced;
    QString form;  // the form's key (Replaced)
    QString field; // "fld_x", or "worksheet/field" (Replaced)
    QString line;  // the form's line number, "" when it has none (Replaced)
    QString source; // where the calculation takes it from: "federal.key", a form's key, or ""
    QString key;    // the federal key or keys: "cppEmployment + cppRc269"
    bool whole = false; // a whole number or a flag, written without cents (Replaced)
    double entered = 0;
    double now = 0;
    double limit = 0;
};

class CField;
// Whether an entry of `field` on a provincial form may be below zero. No amount may: each is a
// sum claimed, paid or received, and what a form takes below zero it bounds itself. Choices and
// flags have their own limits. The federal amounts that may not are nonNegativeFederalKeys().
bool entryMayBeNegative(const CField& field);

// The notice as the person reads it, in the installed language, its amounts as the report
// writes them in that language.
QString noticeText(const Notice& notice);

// The heading of the notices in the report and on the printed return, in the installed language.
QString noticesHeading();

// The English texts of the notices, each once, for the catalogue's test.
std::vector<const char*> noticeTexts();

constexpr const char* kNoticeContext = "Notices";
