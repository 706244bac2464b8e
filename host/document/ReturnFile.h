#pragma once
// The return file: what a return holds before the module sees it (the federal side, the
// spouse, the dependants and the entered values of the provincial forms), read strictly from
// JSON and written back in the same format.

#include "Json.h"

#include "FederalForms.h"

#include <memory>
#include <optional>
#include <vector>

// Where and why an input was refused. `line` is 0 when the place is only a JSON path.
struct InputError {
    QString path;
    QString message;
    int line = 0;
    int column = 0;

    // "$.federal.netIncome: expected a number" or, with a position,
    // "$.federal: line 3, column 7: expected ',' or '}', found ']'".
    QString describe() const;
};

// Amounts the return file can never hold more of, in magnitude.
constexpr double kMaxAmount = 1e12;
// A return file is a few kilobytes; one beyond this size is refused before it is read.
constexpr int kMaxReturnFileBytes = 4 * 1024 * 1024;
// A dependant's name as the forms show it, "First Last": the children chart's field holds 120.
constexpr int kMaxDependantNameLength = 120;

struct FederalInput {
    double taxableIncome = 0;
    double netIncome = 0;
    std::optional<double> netIncomeForAgeAmount; // the net income when absent
    double cppEmployment = 0;
    double cppRc269 = 0;
    double cppSelfEmployment = 0;
    double ei = 0;
    double eiSelfEmployment = 0;
    double volunteerFirefighters = 0;
    double searchAndRescue = 0;
    double pensionIncomeAmount = 0;
    double studentLoanInterest = 0;
    double minimumTaxCarryover = 0;
    double medicalExpenses = 0;
    double medicalOtherDependants = 0;
    double taxableCapitalGains = 0;
    double netCapitalLosses = 0;
    double capitalGainsDeduction = 0;
    double disabilityAmount = 0;
    bool disabilityClaimed = false;
    double otherDividendsTaxable = 0;
    double eligibleDividendsTaxable = 0;
    std::optional<double> tuitionAddition;
    int disabilityTransferDependants[3] = {0, 0, 0};
    double provincialTaxBefore = 0;
    bool multipleJurisdictions = false;
    // Federal forms; absent ones are passed to the module as null.
    std::optional<TaxData_Sch2> schedule2;
    std::optional<TaxData_Sch3> schedule3;
    std::optional<TaxData_Sch9> schedule9;
    bool schedule11 = false;
    std::optional<TaxData_T2203> t2203;
    std::optional<TaxData_T691> t691;
    std::optional<TaxData_T2017> t2017;
    std::optional<TaxData_T1206New> t1206;
    std::vector<TaxData_T2209_2036> t2036;
    std::optional<TaxData_SpouseDependant> spouseAndDependants;
};

struct SpouseInput {
    bool present = false;
    bool maritalChange = false;
    double taxableIncome = 0;
    double netIncome = 0;
    bool age65OrOver = false;
    bool age18OrOver = true;
    bool immigrant = false;
    std::optional<bool> canClaimSch2; // `present` when absent
};

struct ReturnInput {
    int province = PROVINCE_SK;
    int mainTaxProvince = PROVINCE_SK;
    int residenceDays = 366;
    bool age65OrOver = false;
    bool under18 = false;
    bool prorateAsImmigrant = false;
    FederalInput federal;
    SpouseInput spouse;
    std::vector<_OneDependantInfoStru> dependants;
    // Entered values by form key ("SK428", …), as the file gives them; checked against the
    // forms themselves when the return is built.
    std::vector<std::pair<QString, JsonValue>> forms;
    // The spouse's own return of a coupled return.
    std::shared_ptr<ReturnInput> coupled;

    const JsonValue* formValues(const QString& key) const;
};

// The provincial forms a return file may hold, in the host's order.
struct FormKind {
    const char* key;
    int formType;
};
extern const FormKind kReturnForms[6];
const FormKind* findFormKind(const QString& key);
const FormKind* findFormKind(int formType);

// The keys of the return file, one table per object of the file (the top level, `taxpayer`,
// `federal` and each federal form, `spouse`, a dependant). The reader, the writer, the copy into
// the federal return before each run and the published schema all walk these tables.
enum class KeyType {
    Amount,    // a number of magnitude at most kMaxAmount
    Flag,      // true or false
    Whole,     // a whole number from `low` to `high`
    Text,
    Date,      // "YYYY-MM-DD", or null
    Positions, // three dependant positions
    Object,    // the object of `section` (or null when `nullable`)
    List,      // a list of objects of `section` (or null when `nullable`)
    Forms,     // the provincial forms by key, their fields as the forms give them
    Return,    // a return of this format, without a further one
};

struct ReturnKey {
    const char* name;
    KeyType type;
    double low;
    double high;
    // The default as JSON text; nullptr when it depends on another entry (`meaning` says how)
    // or the key is absent unless given.
    const char* defaultValue;
    // What it is, with the federal line or form it stands for, and where it goes.
    const char* meaning;
    const char* section; // the section of an Object or List
    bool nullable;
};

struct ReturnSection {
    const char* name; // "" for the top level, else "federal", "federal.schedule2", ...
    const char* meaning;
    std::vector<ReturnKey> keys;
};

// Every section of the return file, the top level first.
const std::vector<ReturnSection>& returnFileSections();
const ReturnSection* findReturnSection(const QString& name);

class TaxData_T1New;
// What the return's own entries give the federal return before each run (the federal forms and
// the module's other arguments are the caller's).
void copyIntoFederalReturn(const ReturnInput& input, TaxData_T1New& t1);

// Reads a return file's text. Everything is checked here except the names and values of the
// forms' fields, which only the forms know (ReturnDocument::build checks those).
bool readReturnFile(const QByteArray& text, ReturnInput* input, InputError* error);

// The return file of a return: `forms` gives the forms' values as they are to be saved, in
// the host's order of the forms.
JsonValue returnFileJson(const ReturnInput& input, const std::vector<std::pair<QString, JsonValue>>& forms,
                         const JsonValue* coupledFile);
