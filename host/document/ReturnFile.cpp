#include "ReturnFile.h"

#include "FederalForms.h"

#include <cmath>
#include <functional>
#include <type_traits>
#include <limits>

QString InputError::describe() const
{
    if (line > 0)
        return QStringLiteral("%1: line %2, column %3: %4").arg(path).arg(line).arg(column).arg(message);
    if (path.isEmpty())
        return message;
    return QStringLiteral("%1: %2").arg(path, message);
}

const FormKind kReturnForms[6] = {
    {"SK428", FORM_SK_TAX}, {"SK_S2", FORM_SK_SCH2}, {"SK_S11", FORM_SK_SCH11},
    {"RC360", FORM_SK_RC360}, {"T1237", FORM_T1237}, {"T1284", FORM_T1284},
};

const FormKind* findFormKind(const QString& key)
{
    for (const FormKind& k : kReturnForms) {
        if (key == QLatin1String(k.key))
            return &k;
    }
    return nullptr;
}

const FormKind* findFormKind(int formType)
{
    for (const FormKind& k : kReturnForms) {
        if (k.formType == formType)
            return &k;
    }
    return nullptr;
}

const JsonValue* ReturnInput::formValues(const QString& key) const
{
    for (const auto& f : forms) {
        if (f.first == key)
            return &f.second;
    }
    return nullptr;
}

namespace {

bool refuse(InputError* error, const QString& path, const QString& message)
{
    *error = {path, message};
    return false;
}

bool refuse(InputError* error, const JsonPath& path, const QString& message)
{
    return refuse(error, path.text(), message);
}

// Dependant positions are checked once the whole return, and so its dependant list, is read.
struct PositionCheck {
    QString path;
    int position;
};

struct ReadContext {
    std::vector<PositionCheck> positions;
    bool nested = false; // reading a coupled return
};

// One key of one section with what reads it, what writes it and what it gives the federal
// return. Readers are called in the order the file gives the keys, so the first fault in the
// file is the one reported.
template <class Target>
struct Row {
    ReturnKey key;
    std::function<bool(const JsonValue&, const JsonPath& path, Target&, ReadContext&, InputError*)> read;
    std::function<JsonValue(const Target&)> write; // empty: written by the caller
    std::function<void(const Target&, TaxData_T1New&)> toT1;
};

template <class Target>
using Rows = std::vector<Row<Target>>;

template <class Target>
bool readSection(const JsonValue& v, const JsonPath& path, const Rows<Target>& rows, Target& target,
                 ReadContext& context, InputError* error)
{
    if (!v.isObject())
        return refuse(error, path, QStringLiteral("expected an object"));
    for (const JsonValue::Member& m : v.members()) {
        const JsonPath memberPath = path.member(m.first);
        const Row<Target>* row = nullptr;
        for (const Row<Target>& r : rows) {
            if (m.first == QLatin1String(r.key.name)) {
                row = &r;
                break;
            }
        }
        if (!row)
            return refuse(error, memberPath, QStringLiteral("unknown key %1").arg(jsonQuoteKey(m.first)));
        if (!row->read(m.second, memberPath, target, context, error))
            return false;
    }
    return true;
}

template <class Target>
JsonValue writeSection(const Rows<Target>& rows, const Target& target)
{
    JsonValue out = JsonValue::object();
    for (const Row<Target>& r : rows) {
        if (r.write)
            out.insert(QLatin1String(r.key.name), r.write(target));
    }
    return out;
}

template <class Target>
void copySection(const Rows<Target>& rows, const Target& target, TaxData_T1New& t1)
{
    for (const Row<Target>& r : rows) {
        if (r.toT1)
            r.toT1(target, t1);
    }
}

bool readAmount(const JsonValue& v, const JsonPath& path, double* out, InputError* error)
{
    if (!v.isNumber())
        return refuse(error, path, QStringLiteral("expected a number"));
    const double d = v.toNumber();
    if (!std::isfinite(d) || std::fabs(d) > kMaxAmount)
        return refuse(error, path, QStringLiteral("amount must be finite and at most 10^12 in magnitude"));
    *out = d;
    return true;
}

bool readFlag(const JsonValue& v, const JsonPath& path, bool* out, InputError* error)
{
    if (!v.isBool())
        return refuse(error, path, QStringLiteral("expected true or false"));
    *out = v.toBool();
    return true;
}

bool readWhole(const JsonValue& v, const JsonPath& path, int low, int high, const QString& what,
               int* out, InputError* error)
{
    const double d = v.isNumber() ? v.toNumber() : std::numeric_limits<double>::quiet_NaN();
    if (!v.isNumber() || d != std::trunc(d))
        return refuse(error, path, QStringLiteral("expected a whole number"));
    if (d < low || d > high)
        return refuse(error, path, QStringLiteral("%1 must be from %2 to %3").arg(what).arg(low).arg(high));
    *out = static_cast<int>(d);
    return true;
}

// A dependant position: 0 for none, else 1-based; checked against the list at the end.
bool readPosition(const JsonValue& v, const JsonPath& path, int* out, ReadContext& context, InputError* e)
{
    if (!readWhole(v, path, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                   QStringLiteral("a dependant position"), out, e))
        return false;
    if (*out < 0)
        return refuse(e, path, QStringLiteral("a dependant position cannot be negative"));
    if (*out > 0) // none needs no dependant
        context.positions.push_back({path.text(), *out});
    return true;
}

// Every number anywhere below `v` is an amount, an integer or a flag of a form.
bool checkFormNumbers(const JsonValue& v, const JsonPath& path, InputError* error)
{
    double ignored = 0;
    switch (v.type()) {
    case JsonValue::Type::Number:
        return readAmount(v, path, &ignored, error);
    case JsonValue::Type::Array:
        for (size_t i = 0; i < v.items().size(); ++i) {
            if (!checkFormNumbers(v.items()[i], path.item(static_cast<int>(i)), error))
                return false;
        }
        return true;
    case JsonValue::Type::Object:
        for (const JsonValue::Member& m : v.members()) {
            if (!checkFormNumbers(m.second, path.member(m.first), error))
                return false;
        }
        return true;
    default:
        return true;
    }
}

ReturnKey key(const char* name, KeyType type, const char* defaultValue, const char* meaning,
              const char* section = nullptr, bool nullable = false)
{
    double low = 0, high = 0;
    if (type == KeyType::Amount) {
        low = -kMaxAmount;
        high = kMaxAmount;
    }
    return {name, type, low, high, defaultValue, meaning, section, nullable};
}

ReturnKey limited(ReturnKey k, double low, double high)
{
    k.low = low;
    k.high = high;
    return k;
}

ReturnKey position(const char* name, const char* defaultValue, const char* meaning)
{
    return limited(key(name, KeyType::Whole, defaultValue, meaning), 0, std::numeric_limits<int>::max());
}

template <class Target, class T1Member = std::nullptr_t>
Row<Target> amount(const char* name, double Target::*member, const char* meaning, T1Member t1 = nullptr,
                   const char* defaultValue = "0")
{
    Row<Target> row{key(name, KeyType::Amount, defaultValue, meaning),
                    [member](const JsonValue& v, const JsonPath& p, Target& t, ReadContext&, InputError* e) {
                        return readAmount(v, p, &(t.*member), e);
                    },
                    [member](const Target& t) { return JsonValue::number(t.*member); },
                    {}};
    if constexpr (!std::is_same_v<T1Member, std::nullptr_t>)
        row.toT1 = [member, t1](const Target& t, TaxData_T1New& f) { f.*t1 = t.*member; };
    return row;
}

template <class Target, class T1Member = std::nullptr_t>
Row<Target> flag(const char* name, bool Target::*member, const char* meaning, T1Member t1 = nullptr,
                 const char* defaultValue = "false")
{
    Row<Target> row{key(name, KeyType::Flag, defaultValue, meaning),
                    [member](const JsonValue& v, const JsonPath& p, Target& t, ReadContext&, InputError* e) {
                        return readFlag(v, p, &(t.*member), e);
                    },
                    [member](const Target& t) { return JsonValue::boolean(t.*member); },
                    {}};
    if constexpr (!std::is_same_v<T1Member, std::nullptr_t>)
        row.toT1 = [member, t1](const Target& t, TaxData_T1New& f) { f.*t1 = t.*member; };
    return row;
}

template <class Target>
Row<Target> whole(const char* name, int Target::*member, int low, int high, const char* what,
                  const char* defaultValue, const char* meaning)
{
    Row<Target> row{key(name, KeyType::Whole, defaultValue, meaning),
                    [member, low, high, what](const JsonValue& v, const JsonPath& p, Target& t, ReadContext&,
                                              InputError* e) {
                        return readWhole(v, p, low, high, QLatin1String(what), &(t.*member), e);
                    },
                    [member](const Target& t) { return JsonValue::number(t.*member); },
                    {}};
    row.key.low = low;
    row.key.high = high;
    return row;
}

// A federal form: an object of its section, or null when the return has no such form.
template <class Form>
Row<FederalInput> federalForm(const char* name, std::optional<Form> FederalInput::*member, const char* section,
                              const Rows<Form>& rows, const char* meaning)
{
    return {key(name, KeyType::Object, nullptr, meaning, section, true),
            [member, &rows](const JsonValue& v, const JsonPath& p, FederalInput& f, ReadContext& c, InputError* e) {
                if (v.isNull()) {
                    (f.*member).reset();
                    return true;
                }
                if (!v.isObject())
                    return refuse(e, p, QStringLiteral("expected an object or null"));
                Form form;
                if (!readSection(v, p, rows, form, c, e))
                    return false;
                f.*member = form;
                return true;
            },
            [member, &rows](const FederalInput& f) {
                return f.*member ? writeSection(rows, *(f.*member)) : JsonValue::null();
            },
            {}};
}

// clang-format off
const Rows<TaxData_Sch2>& schedule2Rows()
{
    using T = TaxData_Sch2;
    static const Rows<T> rows = {
        amount<T>("line355", &T::line355, "Pension income amount transferred from the spouse (federal Schedule 2, line 355)"),
        amount<T>("line357", &T::line357, "Disability amount transferred from the spouse (federal Schedule 2, line 357)"),
    };
    return rows;
}

const Rows<TaxData_Sch3>& schedule3Rows()
{
    using T = TaxData_Sch3;
    static const Rows<T> rows = {
        amount<T>("line10700", &T::line10700, "Federal Schedule 3, line 10700"),
        amount<T>("line11000", &T::line11000, "Federal Schedule 3, line 11000"),
        amount<T>("line12400", &T::line12400, "Federal Schedule 3, line 12400"),
    };
    return rows;
}

const Rows<TaxData_Sch9>& schedule9Rows()
{
    using T = TaxData_Sch9;
    static const Rows<T> rows = {
        amount<T>("line17", &T::line17, "Donations and gifts, first $200 (federal Schedule 9, line 17); SK428 line 50"),
        amount<T>("line18", &T::line18, "Donations and gifts over $200 (federal Schedule 9, line 18); SK428 line 51"),
    };
    return rows;
}

const Rows<TaxData_T2203>& t2203Rows()
{
    using T = TaxData_T2203;
    static const Rows<T> rows = {
        {limited(key("skPercent", KeyType::Amount, "100", "Percentage of income allocated to Saskatchewan (Form T2203)"), 0, 100),
         [](const JsonValue& v, const JsonPath& p, T& t, ReadContext&, InputError* e) {
             if (!readAmount(v, p, &t.skPercent, e))
                 return false;
             if (t.skPercent < 0 || t.skPercent > 100)
                 return refuse(e, p, QStringLiteral("a percentage must be from 0 to 100"));
             return true;
         },
         [](const T& t) { return JsonValue::number(t.skPercent); },
         {}},
    };
    return rows;
}

const Rows<TaxData_T691>& t691Rows()
{
    using T = TaxData_T691;
    static const Rows<T> rows = {
        amount<T>("line111", &T::line111, "Form T691, line 111 (SK428 line 64)"),
        amount<T>("line114", &T::line114, "Form T691, line 114 (SK428 line 64)"),
    };
    return rows;
}

const Rows<TaxData_T2017>& t2017Rows()
{
    using T = TaxData_T2017;
    static const Rows<T> rows = {
        amount<T>("lineC", &T::lineC, "Form T2017, line C"),
        amount<T>("lineD", &T::lineD, "Form T2017, line D"),
    };
    return rows;
}

const Rows<TaxData_T1206New>& t1206Rows()
{
    using T = TaxData_T1206New;
    static const Rows<T> rows = {
        amount<T>("skTaxOnSplitIncome", &T::skTaxOnSplitIncome, "Saskatchewan tax on split income (Form T1206); SK428 line 57"),
    };
    return rows;
}

const Rows<TaxData_T2209_2036>& t2036Rows()
{
    using T = TaxData_T2209_2036;
    static const Rows<T> rows = {
        amount<T>("foreignIncome", &T::foreignIncome, "Net foreign non-business income (Form T2036)"),
        amount<T>("netIncome", &T::netIncome, "Net income for the foreign tax credit (Form T2036)"),
        amount<T>("foreignTaxPaid", &T::foreignTaxPaid, "Foreign non-business income tax paid (Form T2036)"),
        amount<T>("federalCredit", &T::federalCredit, "Federal foreign tax credit claimed on it (Form T2209)"),
    };
    return rows;
}

const Rows<TaxData_SpouseDependant>& spouseAndDependantsRows()
{
    using T = TaxData_SpouseDependant;
    static const Rows<T> rows = {
        {key("spouseAmountClaimed", KeyType::Flag, "false", "The federal spouse or common-law partner amount is claimed (line 30300)"),
         [](const JsonValue& v, const JsonPath& p, T& t, ReadContext&, InputError* e) {
             bool claimed = false;
             if (!readFlag(v, p, &claimed, e))
                 return false;
             t.spouseAmountClaimed = claimed ? 1 : 0;
             return true;
         },
         [](const T& t) { return JsonValue::boolean(t.spouseAmountClaimed != 0); },
         {}},
        {position("eligibleDependant", "0", "Position in `dependants` (from 1) of the eligible dependant claimed on line 30400; 0 for none"),
         [](const JsonValue& v, const JsonPath& p, T& t, ReadContext& c, InputError* e) {
             return readPosition(v, p, &t.eligibleDependant, c, e);
         },
         [](const T& t) { return JsonValue::number(t.eligibleDependant); },
         {}},
    };
    return rows;
}

const Rows<FederalInput>& federalRows()
{
    using F = FederalInput;
    using T1 = TaxData_T1New;
    static const Rows<F> rows = {
        amount<F>("taxableIncome", &F::taxableIncome, "Taxable income (line 26000); SK428 line 1", &T1::taxableIncome),
        amount<F>("netIncome", &F::netIncome, "Net income (line 23600)", &T1::netIncome),
        {key("netIncomeForAgeAmount", KeyType::Amount, nullptr, "Net income for the age amount (line 23600 as the age amount uses it); the return's `netIncome` when absent"),
         [](const JsonValue& v, const JsonPath& p, F& f, ReadContext&, InputError* e) {
             double d = 0;
             if (!readAmount(v, p, &d, e))
                 return false;
             f.netIncomeForAgeAmount = d;
             return true;
         },
         [](const F& f) { return JsonValue::number(f.netIncomeForAgeAmount.value_or(f.netIncome)); },
         [](const F& f, T1& t1) { t1.netIncomeForAgeAmount = f.netIncomeForAgeAmount.value_or(f.netIncome); }},
        amount<F>("cppEmployment", &F::cppEmployment, "CPP or QPP contributions through employment (line 30800); SK428 line 21", &T1::cppEmployment),
        amount<F>("cppRc269", &F::cppRc269, "CPP or QPP contributions under Form RC269, counted with line 30800", &T1::cppRc269),
        amount<F>("cppSelfEmployment", &F::cppSelfEmployment, "CPP or QPP contributions on self-employment (line 31000); SK428 line 22", &T1::cppSelfEmployment),
        amount<F>("ei", &F::ei, "Employment insurance premiums (line 31200); SK428 line 23", &T1::ei),
        amount<F>("eiSelfEmployment", &F::eiSelfEmployment, "Employment insurance premiums on self-employment (line 31217); SK428 line 24", &T1::eiSelfEmployment),
        amount<F>("volunteerFirefighters", &F::volunteerFirefighters, "Volunteer firefighters' amount (line 31220); SK428 line 25", &T1::volunteerFirefighters),
        amount<F>("searchAndRescue", &F::searchAndRescue, "Search and rescue volunteers' amount (line 31240); SK428 line 26", &T1::searchAndRescue),
        amount<F>("pensionIncomeAmount", &F::pensionIncomeAmount, "Pension income amount (line 31400); SK428 line 32", &T1::pensionIncomeAmount),
        amount<F>("studentLoanInterest", &F::studentLoanInterest, "Interest paid on student loans (line 31900); SK428 line 38", &T1::studentLoanInterest),
        amount<F>("minimumTaxCarryover", &F::minimumTaxCarryover, "Minimum tax carryover (line 40427); SK428 line 61", &T1::minimumTaxCarryover),
        amount<F>("medicalExpenses", &F::medicalExpenses, "Medical expenses (line 33099); SK428 line 42", &T1::medicalExpenses),
        amount<F>("medicalOtherDependants", &F::medicalOtherDependants, "Medical expenses for other dependants (line 33199); SK428 line 45", &T1::medicalOtherDependants),
        amount<F>("taxableCapitalGains", &F::taxableCapitalGains, "Taxable capital gains (line 12700); Form T1237", &T1::taxableCapitalGains),
        amount<F>("netCapitalLosses", &F::netCapitalLosses, "Net capital losses of other years (line 25300); Form T1237", &T1::netCapitalLosses),
        amount<F>("capitalGainsDeduction", &F::capitalGainsDeduction, "Capital gains deduction (line 25400); Form T1237", &T1::capitalGainsDeduction),
        amount<F>("disabilityAmount", &F::disabilityAmount, "Disability amount for self (line 31600)", &T1::disabilityAmount),
        {key("disabilityClaimed", KeyType::Flag, "false", "The federal disability amount for self is claimed (line 31600's worksheet)"),
         [](const JsonValue& v, const JsonPath& p, F& f, ReadContext&, InputError* e) {
             return readFlag(v, p, &f.disabilityClaimed, e);
         },
         [](const F& f) { return JsonValue::boolean(f.disabilityClaimed); },
         [](const F& f, T1& t1) { t1.disabilityClaimed = f.disabilityClaimed ? 1 : 0; }},
        amount<F>("otherDividendsTaxable", &F::otherDividendsTaxable, "Taxable amount of dividends other than eligible dividends (line 12010); SK428 line 60's worksheet", &T1::otherDividendsTaxable),
        amount<F>("eligibleDividendsTaxable", &F::eligibleDividendsTaxable, "Taxable amount of eligible dividends (line 12000); SK428 line 60's worksheet"),
        {key("tuitionAddition", KeyType::Amount, "null", "Amount added to SK(S11) line 2; null for none", nullptr, true),
         [](const JsonValue& v, const JsonPath& p, F& f, ReadContext&, InputError* e) {
             if (v.isNull()) {
                 f.tuitionAddition.reset();
                 return true;
             }
             if (!v.isNumber())
                 return refuse(e, p, QStringLiteral("expected a number or null"));
             double d = 0;
             if (!readAmount(v, p, &d, e))
                 return false;
             f.tuitionAddition = d;
             return true;
         },
         [](const F& f) { return f.tuitionAddition ? JsonValue::number(*f.tuitionAddition) : JsonValue::null(); },
         {}},
        {limited(key("disabilityTransferDependants", KeyType::Positions, "[0, 0, 0]", "Positions in `dependants` (from 1, 0 for none) of the three dependants whose disability amount is transferred (line 31800); SK428 line 36"), 0, std::numeric_limits<int>::max()),
         [](const JsonValue& v, const JsonPath& p, F& f, ReadContext& c, InputError* e) {
             if (!v.isArray() || v.items().size() != 3)
                 return refuse(e, p, QStringLiteral("expected a list of three dependant positions"));
             for (int i = 0; i < 3; ++i) {
                 if (!readPosition(v.items()[i], p.item(i), &f.disabilityTransferDependants[i], c, e))
                     return false;
             }
             return true;
         },
         [](const F& f) {
             JsonValue list = JsonValue::array();
             for (const int d : f.disabilityTransferDependants)
                 list.append(JsonValue::number(d));
             return list;
         },
         [](const F& f, T1& t1) {
             for (int i = 0; i < 3; ++i)
                 t1.disabilityTransferDependants[i] = f.disabilityTransferDependants[i];
         }},
        // Each run starts again from the tax before the provincial calculation, so that running
        // the return twice gives the same result.
        amount<F>("provincialTaxBefore", &F::provincialTaxBefore, "Provincial tax on the federal return before the Saskatchewan calculation adds to it", &T1::provincialTax),
        flag<F>("multipleJurisdictions", &F::multipleJurisdictions, "Income earned in more than one province or territory (Form T2203 is filed)", &T1::multipleJurisdictions),
        federalForm<TaxData_Sch2>("schedule2", &F::schedule2, "federal.schedule2", schedule2Rows(), "Federal Schedule 2, amounts transferred from the spouse; null or absent when the return has none"),
        federalForm<TaxData_Sch3>("schedule3", &F::schedule3, "federal.schedule3", schedule3Rows(), "Federal Schedule 3, capital gains; null or absent when the return has none"),
        federalForm<TaxData_Sch9>("schedule9", &F::schedule9, "federal.schedule9", schedule9Rows(), "Federal Schedule 9, donations and gifts; null or absent when the return has none"),
        flag<F>("schedule11", &F::schedule11, "The return has a federal Schedule 11 (tuition and education amounts)"),
        federalForm<TaxData_T2203>("t2203", &F::t2203, "federal.t2203", t2203Rows(), "Form T2203, multiple jurisdictions; null or absent when the return has none"),
        federalForm<TaxData_T691>("t691", &F::t691, "federal.t691", t691Rows(), "Form T691, alternative minimum tax; null or absent when the return has none"),
        federalForm<TaxData_T2017>("t2017", &F::t2017, "federal.t2017", t2017Rows(), "Form T2017, reserves on dispositions; null or absent when the return has none"),
        federalForm<TaxData_T1206New>("t1206", &F::t1206, "federal.t1206", t1206Rows(), "Form T1206, tax on split income; null or absent when the return has none"),
        {key("t2036", KeyType::List, "[]", "Forms T2036, provincial foreign tax credit, one per country; null or absent for none", "federal.t2036", true),
         [](const JsonValue& v, const JsonPath& p, F& f, ReadContext& c, InputError* e) {
             f.t2036.clear();
             if (v.isNull())
                 return true;
             if (!v.isArray())
                 return refuse(e, p, QStringLiteral("expected a list or null"));
             for (size_t i = 0; i < v.items().size(); ++i) {
                 TaxData_T2209_2036 form;
                 if (!readSection(v.items()[i], p.item(static_cast<int>(i)), t2036Rows(), form, c, e))
                     return false;
                 f.t2036.push_back(form);
             }
             return true;
         },
         [](const F& f) {
             JsonValue list = JsonValue::array();
             for (const TaxData_T2209_2036& t : f.t2036)
                 list.append(writeSection(t2036Rows(), t));
             return list;
         },
         {}},
        federalForm<TaxData_SpouseDependant>("spouseAndDependants", &F::spouseAndDependants, "federal.spouseAndDependants", spouseAndDependantsRows(), "The federal claims for the spouse and an eligible dependant (lines 30300 and 30400); null or absent when the return has none"),
    };
    return rows;
}

const Rows<ReturnInput>& taxpayerRows()
{
    using R = ReturnInput;
    using T1 = TaxData_T1New;
    static const Rows<R> rows = {
        flag<R>("age65OrOver", &R::age65OrOver, "The taxpayer was 65 or older at the end of the year", &T1::age65OrOver),
        flag<R>("under18", &R::under18, "The taxpayer was under 18 at the end of the year", &T1::under18),
        flag<R>("prorateAsImmigrant", &R::prorateAsImmigrant, "The amounts are prorated as for a newcomer or emigrant (days of residence)", &T1::prorateAsImmigrant),
    };
    return rows;
}

const Rows<SpouseInput>& spouseRows()
{
    using S = SpouseInput;
    using T1 = TaxData_T1New;
    static const Rows<S> rows = {
        flag<S>("present", &S::present, "The taxpayer has a spouse or common-law partner", &T1::spousePresent),
        flag<S>("maritalChange", &S::maritalChange, "The marital status changed in the year", &T1::maritalChange),
        amount<S>("taxableIncome", &S::taxableIncome, "The spouse's taxable income (line 26000 of their return); SK(S2) line 7", &T1::spouseTaxableIncome),
        amount<S>("netIncome", &S::netIncome, "The spouse's net income (line 23600 of their return); SK428 line 12", &T1::spouseNetIncome),
        flag<S>("age65OrOver", &S::age65OrOver, "The spouse was 65 or older at the end of the year", &T1::spouse65OrOver),
        flag<S>("age18OrOver", &S::age18OrOver, "The spouse was 18 or older at the end of the year", &T1::spouse18OrOver, "true"),
        flag<S>("immigrant", &S::immigrant, "The spouse is a newcomer to Canada in the year", &T1::spouseImmigrant),
        {key("canClaimSch2", KeyType::Flag, nullptr, "Amounts may be transferred from the spouse on Schedule SK(S2); the value of `present` when absent"),
         [](const JsonValue& v, const JsonPath& p, S& s, ReadContext&, InputError* e) {
             bool b = false;
             if (!readFlag(v, p, &b, e))
                 return false;
             s.canClaimSch2 = b;
             return true;
         },
         [](const S& s) { return JsonValue::boolean(s.canClaimSch2.value_or(s.present)); },
         [](const S& s, T1& t1) { t1.spouseCanClaimSch2 = s.canClaimSch2.value_or(s.present); }},
    };
    return rows;
}

const Rows<_OneDependantInfoStru>& dependantRows()
{
    using D = _OneDependantInfoStru;
    static const Rows<D> rows = {
        {key("firstName", KeyType::Text, "\"\"", "The dependant's first name"),
         [](const JsonValue& v, const JsonPath& p, D& d, ReadContext&, InputError* e) {
             if (!v.isString())
                 return refuse(e, p, QStringLiteral("expected a text"));
             d.firstName = v.toString();
             return true;
         },
         [](const D& d) { return JsonValue::string(d.firstName); },
         {}},
        {key("lastName", KeyType::Text, "\"\"", "The dependant's last name"),
         [](const JsonValue& v, const JsonPath& p, D& d, ReadContext&, InputError* e) {
             if (!v.isString())
                 return refuse(e, p, QStringLiteral("expected a text"));
             d.lastName = v.toString();
             return true;
         },
         [](const D& d) { return JsonValue::string(d.lastName); },
         {}},
        {key("birthDate", KeyType::Date, "null", "Date of birth, \"YYYY-MM-DD\"; null when unknown", nullptr, true),
         [](const JsonValue& v, const JsonPath& p, D& d, ReadContext&, InputError* e) {
             if (v.isNull()) {
                 d.birthDate = QDate();
                 return true;
             }
             bool ok = false;
             if (v.isString())
                 d.birthDate = parseStoredDate(v.toString(), &ok);
             if (!ok)
                 return refuse(e, p, QStringLiteral("expected a date as \"YYYY-MM-DD\""));
             return true;
         },
         [](const D& d) {
             return d.birthDate.isNull() ? JsonValue::null()
                                         : JsonValue::string(d.birthDate.toString(QStringLiteral("yyyy-MM-dd")));
         },
         {}},
        whole<D>("relationship", &D::relationship, 0, globalRelationshipCount - 1, "a relationship code", "0",
                 "Relationship to the taxpayer, a code of the host's relationship list"),
        flag<D>("infirm", &D::infirm, "The dependant is infirm (impairment in physical or mental functions)"),
    };
    return rows;
}

bool readReturn(const JsonValue& root, const JsonPath& path, bool nested, ReturnInput* input, InputError* error);

const Rows<ReturnInput>& topRows()
{
    using R = ReturnInput;
    static const Rows<R> rows = {
        [] {
            Row<R> row = whole<R>("province", &R::province, 1, 13, "a province number", "12",
                                  "Province of residence on December 31, by the host's province numbers (12 is Saskatchewan); the forms' residence province");
            row.toT1 = [](const R& r, TaxData_T1New& t1) { t1.residenceProvince = r.province; };
            return row;
        }(),
        [] {
            Row<R> row = whole<R>("mainTaxProvince", &R::mainTaxProvince, 1, 13, "a province number", "12",
                                  "Province whose tax the return mainly pays (12 is Saskatchewan)");
            row.toT1 = [](const R& r, TaxData_T1New& t1) { t1.setMainTaxProvince(r.mainTaxProvince); };
            return row;
        }(),
        [] {
            Row<R> row = whole<R>("residenceDays", &R::residenceDays, 1, 366, "days of residence", "366",
                                  "Days of residence in Canada in the year, the numerators of the proration over 366 days");
            // The three numerators (basic amounts, credits, limits) over the year's 366 days.
            row.toT1 = [](const R& r, TaxData_T1New& t1) {
                t1.prorateNumBasic = r.residenceDays;
                t1.prorateNumCredit = r.residenceDays;
                t1.prorateNumLimit = r.residenceDays;
                t1.prorateDenom = 366;
            };
            return row;
        }(),
        {key("taxpayer", KeyType::Object, nullptr, "The taxpayer", "taxpayer"),
         [](const JsonValue& v, const JsonPath& p, R& r, ReadContext& c, InputError* e) {
             return readSection(v, p, taxpayerRows(), r, c, e);
         },
         [](const R& r) { return writeSection(taxpayerRows(), r); },
         [](const R& r, TaxData_T1New& t1) { copySection(taxpayerRows(), r, t1); }},
        {key("federal", KeyType::Object, nullptr, "The federal return's amounts and forms that the Saskatchewan forms read", "federal"),
         [](const JsonValue& v, const JsonPath& p, R& r, ReadContext& c, InputError* e) {
             return readSection(v, p, federalRows(), r.federal, c, e);
         },
         [](const R& r) { return writeSection(federalRows(), r.federal); },
         [](const R& r, TaxData_T1New& t1) { copySection(federalRows(), r.federal, t1); }},
        {key("spouse", KeyType::Object, nullptr, "The spouse or common-law partner", "spouse"),
         [](const JsonValue& v, const JsonPath& p, R& r, ReadContext& c, InputError* e) {
             return readSection(v, p, spouseRows(), r.spouse, c, e);
         },
         [](const R& r) { return writeSection(spouseRows(), r.spouse); },
         [](const R& r, TaxData_T1New& t1) { copySection(spouseRows(), r.spouse, t1); }},
        {key("dependants", KeyType::List, "[]", "The dependants, in the order that dependant positions count (from 1)", "dependant"),
         [](const JsonValue& v, const JsonPath& p, R& r, ReadContext& c, InputError* e) {
             if (!v.isArray())
                 return refuse(e, p, QStringLiteral("expected a list"));
             r.dependants.clear();
             for (size_t i = 0; i < v.items().size(); ++i) {
                 _OneDependantInfoStru d;
                 d.relationship = 0;
                 const JsonPath itemPath = p.item(static_cast<int>(i));
                 if (!readSection(v.items()[i], itemPath, dependantRows(), d, c, e))
                     return false;
                 // The name goes whole into text fields of the forms (the children chart);
                 // a longer one would make a saved return that cannot be read back.
                 CString name;
                 d.getName(name);
                 if (name.size() > kMaxDependantNameLength)
                     return refuse(e, itemPath,
                                   QStringLiteral("the name (first and last) is longer than %1 characters")
                                       .arg(kMaxDependantNameLength));
                 r.dependants.push_back(d);
             }
             return true;
         },
         [](const R& r) {
             JsonValue list = JsonValue::array();
             for (const _OneDependantInfoStru& d : r.dependants)
                 list.append(writeSection(dependantRows(), d));
             return list;
         },
         {}},
        {key("forms", KeyType::Forms, "{}", "The Saskatchewan forms of the return by key, each with its entered fields by name and its worksheets by name; SK428 is always created, the others when their key is present"),
         [](const JsonValue& v, const JsonPath& p, R& r, ReadContext&, InputError* e) {
             if (!v.isObject())
                 return refuse(e, p, QStringLiteral("expected an object"));
             r.forms.clear();
             for (const JsonValue::Member& m : v.members()) {
                 const JsonPath formPath = p.member(m.first);
                 if (!findFormKind(m.first))
                     return refuse(e, formPath, QStringLiteral("unknown form %1").arg(jsonQuoteKey(m.first)));
                 if (!m.second.isObject())
                     return refuse(e, formPath, QStringLiteral("expected an object"));
                 if (!checkFormNumbers(m.second, formPath, e))
                     return false;
                 r.forms.emplace_back(m.first, m.second);
             }
             return true;
         },
         {},
         {}},
        {key("coupled", KeyType::Return, nullptr, "The spouse's own complete return, calculated together with this one (a coupled return); it holds no further `coupled`"),
         [](const JsonValue& v, const JsonPath& p, R& r, ReadContext& c, InputError* e) {
             if (c.nested)
                 return refuse(e, p, QStringLiteral("a coupled return cannot hold another coupled return"));
             auto spouseReturn = std::make_shared<ReturnInput>();
             if (!readReturn(v, p, true, spouseReturn.get(), e))
                 return false;
             r.coupled = spouseReturn;
             return true;
         },
         {},
         {}},
    };
    return rows;
}
// clang-format on

bool readReturn(const JsonValue& root, const JsonPath& path, bool nested, ReturnInput* input, InputError* error)
{
    ReadContext context;
    context.nested = nested;
    ReturnInput result;
    if (!readSection(root, path, topRows(), result, context, error))
        return false;
    const int count = static_cast<int>(result.dependants.size());
    for (const PositionCheck& c : context.positions) {
        if (c.position > count)
            return refuse(error, c.path,
                          QStringLiteral("dependant position %1 is beyond the dependant list (length %2)")
                              .arg(c.position)
                              .arg(count));
    }
    *input = std::move(result);
    return true;
}

template <class Target>
ReturnSection section(const char* name, const char* meaning, const Rows<Target>& rows)
{
    ReturnSection s{name, meaning, {}};
    for (const Row<Target>& r : rows)
        s.keys.push_back(r.key);
    return s;
}

} // namespace

const std::vector<ReturnSection>& returnFileSections()
{
    static const std::vector<ReturnSection> sections = {
        section("", "A 2020 Saskatchewan return", topRows()),
        section("taxpayer", "The taxpayer", taxpayerRows()),
        section("federal", "The federal return's amounts and forms that the Saskatchewan forms read", federalRows()),
        section("federal.schedule2", "Federal Schedule 2", schedule2Rows()),
        section("federal.schedule3", "Federal Schedule 3", schedule3Rows()),
        section("federal.schedule9", "Federal Schedule 9", schedule9Rows()),
        section("federal.t2203", "Form T2203", t2203Rows()),
        section("federal.t691", "Form T691", t691Rows()),
        section("federal.t2017", "Form T2017", t2017Rows()),
        section("federal.t1206", "Form T1206", t1206Rows()),
        section("federal.t2036", "One Form T2036", t2036Rows()),
        section("federal.spouseAndDependants", "The federal claims for the spouse and an eligible dependant",
                spouseAndDependantsRows()),
        section("spouse", "The spouse or common-law partner", spouseRows()),
        section("dependant", "One dependant", dependantRows()),
    };
    return sections;
}

const ReturnSection* findReturnSection(const QString& name)
{
    for (const ReturnSection& s : returnFileSections()) {
        if (name == QLatin1String(s.name))
            return &s;
    }
    return nullptr;
}

void copyIntoFederalReturn(const ReturnInput& input, TaxData_T1New& t1)
{
    copySection(topRows(), input, t1);
}

bool readReturnFile(const QByteArray& text, ReturnInput* input, InputError* error)
{
    if (text.size() > kMaxReturnFileBytes)
        return refuse(error, QStringLiteral("$"),
                      QStringLiteral("the file is larger than %1 bytes").arg(kMaxReturnFileBytes));
    bool blank = true;
    for (const char c : text) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
            blank = false;
    }
    if (blank)
        return refuse(error, QStringLiteral("$"), QStringLiteral("the file is empty"));
    JsonValue root;
    JsonSyntaxError syntax;
    if (!readJson(text, &root, &syntax)) {
        *error = {syntax.path, syntax.message, syntax.line, syntax.column};
        return false;
    }
    return readReturn(root, JsonPath{}, false, input, error);
}

JsonValue returnFileJson(const ReturnInput& input, const std::vector<std::pair<QString, JsonValue>>& forms,
                         const JsonValue* coupledFile)
{
    JsonValue root = writeSection(topRows(), input);
    JsonValue& formsOut = root.insert(QStringLiteral("forms"), JsonValue::object());
    for (const auto& fv : forms)
        formsOut.insert(fv.first, fv.second);
    if (coupledFile)
        root.insert(QStringLiteral("coupled"), *coupledFile);
    return root;
}
