#pragma once
// The return file: what a return holds before the module sees it (the federal side, the
// spouse, the dependants and the entered values of the provincial forms), read strictly from
// JSON and written back in the same format.

#include "Json.h"

#include "FederalForms.h"
#include "FederalReturn.h"

#include <QDate>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <variant>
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
// The longest lists of a return file, beyond any real return, so that every return the reader
// takes saves into a file far below kMaxReturnFileBytes that it reads again. The e-file gives the
// number of children in two digits (line 58209), so no return files more than 99; Form T2036 is
// one per country, and ISO 3166-1 lists 249 countries and territories.
constexpr int kMaxDependants = 99;
constexpr int kMaxForeignTaxForms = 250;
// Whether a `federal` key is one the calculation from the slips works out (refused beside `income`).
bool calculatedFromSlips(const QString& federalKey);

// Slips of one kind (T4, T4A, …) on one return: far beyond a year's employers and payers.
constexpr int kMaxSlipsOfAKind = 100;

// The federal forms a return may hold, as the module reads them beside the federal return; one
// the return has not is passed as null. The return file gives them under `federal`.
struct FederalForms {
    std::optional<TaxData_Sch2> schedule2;
    std::optional<TaxData_Sch3> schedule3;
    std::optional<TaxData_Sch9> schedule9;
    std::optional<TaxData_T2203> t2203;
    std::optional<TaxData_T691> t691;
    std::optional<TaxData_T2017> t2017;
    std::optional<TaxData_T1206New> t1206;
    std::vector<TaxData_T2209_2036> t2036;
    std::optional<TaxData_SpouseDependant> spouseAndDependants;
};

struct FederalInput : FederalForms {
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
    bool schedule11 = false;
};

// What the module is handed beside the federal return: the return's federal forms, and the
// objects that carry one entry each.
struct FederalObjects : FederalForms {
    std::optional<TaxData_Sch11> schedule11;
    TaxData_DividendAmounts dividends;
    std::optional<TaxData_TuitionAddition> tuitionAddition;
};

// Who a person of the return is. A null birth date is not given; then the age flags are the
// file's own.
struct PersonInput {
    QString firstName;
    QString lastName;
    QDate birthDate;
    QString socialInsuranceNumber; // nine digits, or empty
};

struct SpouseInput : PersonInput {
    bool present = false;
    bool maritalChange = false;
    double taxableIncome = 0;
    double netIncome = 0;
    bool age65OrOver = false;
    bool age18OrOver = true;
    bool immigrant = false;
    std::optional<bool> canClaimSch2; // `present` when absent
};

struct ReturnInput : PersonInput {
    int province = PROVINCE_SK;
    int mainTaxProvince = PROVINCE_SK;
    int residenceDays = fed2020::kDaysInYear;
    bool age65OrOver = false;
    bool under18 = false;
    bool prorateAsImmigrant = false;
    // One of kMaritalStatuses' keys, or empty when not given.
    QString maritalStatus;
    QDate maritalStatusChanged; // the day it changed in 2020, or null
    FederalInput federal;
    SpouseInput spouse;
    std::vector<_OneDependantInfoStru> dependants;
    // Entered values by form key ("SK428", …), as the file gives them; checked against the
    // forms themselves when the return is built.
    std::vector<std::pair<QString, JsonValue>> forms;
    // The slips, receipts and payments (`income`, `deductions`, `payments`); with `income` the
    // federal return is calculated from them.
    fedreturn::Input slips;
    bool hasIncome = false;
    bool hasDeductions = false;
    bool hasPayments = false;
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
// `federal` and each federal form, `spouse`, a dependant): what each key is, its limits, the
// federal line it stands for and where the return information page shows it. The reader, the
// writer, the copy into the federal return before each run, the published schema, the user page
// of the file, the information page and the generator of returns all walk these tables.
enum class KeyType {
    Amount,    // a number of magnitude at most kMaxAmount
    Flag,      // true or false
    Whole,     // a whole number from `low` to `high`
    Text,
    Choice,    // one of `choices`, or null
    Date,      // "YYYY-MM-DD", or null
    Positions, // three dependant positions
    Object,    // the object of `section` (or null when `nullable`)
    List,      // a list of objects of `section` (or null when `nullable`)
    Forms,     // the provincial forms by key, their fields as the forms give them
    Return,    // a return of this format, without a further one
};

// Where the return information page shows a key: an entry of one of its groups (an Object key
// of the group titles it), or a column of a list's table (the List key titles the table).
enum class InfoGroup {
    None,     // not on the page (the forms' own entries, the coupled return)
    Taxpayer, // the taxpayer and the residence
    Federal,  // the federal return's amounts
    Form,     // the group of its federal form, ticked while the return has the form
    Spouse,
    Table,
};

// A federal form of a return that may be absent: whether the return has it, and putting it in
// (with its entries' defaults) or taking it out.
class OptionalForm {
public:
    template <class Form>
    explicit OptionalForm(std::optional<Form>* form)
        : m_form(form),
          m_present([](const void* f) { return static_cast<const std::optional<Form>*>(f)->has_value(); }),
          m_set([](void* f, bool present) {
              auto* o = static_cast<std::optional<Form>*>(f);
              if (present && !*o)
                  o->emplace();
              else if (!present)
                  o->reset();
          })
    {
    }
    bool present() const { return m_present(m_form); }
    void setPresent(bool present) const { m_set(m_form, present); }

private:
    void* m_form;
    bool (*m_present)(const void*);
    void (*m_set)(void*, bool);
};

// Where a key's value lives in a return, for an editor of it: the member that the reader fills
// and the writer writes, of the member's own type (a flag may be held as 0 or 1); a null pointer
// of that type while the federal form or the list entry that would hold it is absent. Nothing
// for a key that holds other keys.
using ReturnEntry = std::variant<std::monostate, double*, std::optional<double>*, bool*, int*, int (*)[3], QString*,
                                 QDate*, OptionalForm>;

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
    // The line it stands for, of the federal return ("26000") or of its federal form ("355" on
    // Schedule 2); "" when none.
    const char* line = "";
    // On the information page: its group, its place in the group (smaller first, then the
    // table's order), its label (English, translated in the context "ReturnFile"; nullptr when
    // the page does not show it) and, for an amount that may be left blank, what blank means.
    InfoGroup group = InfoGroup::None;
    int rank = 0;
    const char* label = nullptr;
    const char* blank = nullptr;
    // The values of a Choice, as the file spells them.
    std::vector<const char*> choices;
    // A Whole that is a province number (the host's numbers, Global_Provs_Info).
    bool province = false;
    // The key's value in `input`; `item` counts the entries of a list (a dependant, a T2036).
    std::function<ReturnEntry(ReturnInput& input, int item)> entry;
};

// The context of the keys' labels in the translations.
constexpr const char* kReturnKeyContext = "ReturnFile";

struct ReturnSection {
    const char* name; // "" for the top level, else "federal", "federal.schedule2", ...
    const char* meaning;
    std::vector<ReturnKey> keys;
};

// Every section of the return file, the top level first.
const std::vector<ReturnSection>& returnFileSections();
const ReturnSection* findReturnSection(const QString& name);

// The federal amounts (keys of `federal`) that a finished federal return never holds negative;
// the program tells a return that gives one negative.
const std::vector<const ReturnKey*>& nonNegativeFederalKeys();

// The marital statuses the file takes, with their words (translated in kReturnKeyContext); the
// first two have a spouse or common-law partner at the end of the year.
struct MaritalStatus {
    const char* key;
    const char* label;
};
extern const MaritalStatus kMaritalStatuses[6];
bool hasSpouseWhen(const QString& maritalStatus);

// The end of the tax year, at which the ages of the return count.
QDate endOfTaxYear();
// Whether `birthDate` makes the person 65 or older, or 18 or older, at the end of the year.
bool is65OrOverAtYearEnd(const QDate& birthDate);
bool is18OrOverAtYearEnd(const QDate& birthDate);

// A social insurance number: nine digits whose Luhn check holds. `digits` gets the digits
// when spaces or dashes separate them.
bool isSocialInsuranceNumber(const QString& text, QString* digits = nullptr);

// What the return's people decide: the age flags from a birth date given, the spouse's presence
// from the marital status and the marital change from its date.
void applyPeople(ReturnInput& input);
// Whether the flag `key` of `section` ("taxpayer", "spouse") is one that applyPeople decides in
// `input`, so that it is not the return's own entry.
bool decidedByPeople(const ReturnInput& input, const QString& section, const QString& key);

class TaxData_T1New;
// What the return's own entries give the federal return and the module's federal objects before
// each run.
void copyIntoFederalReturn(const ReturnInput& input, TaxData_T1New& t1, FederalObjects& objects);

// Reads a return file's text. Everything is checked here except the names and values of the
// forms' fields, which only the forms know (ReturnDocument::build checks those).
bool readReturnFile(const QByteArray& text, ReturnInput* input, InputError* error);
// The same for a file's JSON already read, as a tree: every check of readReturnFile after the
// text's (its size and its syntax).
bool readReturnJson(const JsonValue& root, ReturnInput* input, InputError* error);

// The return file of a return: `forms` gives the forms' values as they are to be saved, in
// the host's order of the forms.
JsonValue returnFileJson(const ReturnInput& input, const std::vector<std::pair<QString, JsonValue>>& forms,
                         const JsonValue* coupledFile);
