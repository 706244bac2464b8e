#include "ReturnFile.h"

#include <cmath>
#include <functional>
#include <limits>

QString InputError::describe() const
{
    if (line > 0)
        return QStringLiteral("%1: line %2, column %3: %4").arg(path).arg(line).arg(column).arg(message);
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

// The keys of one object of the file, each with the reader of its value. Readers are called in
// the order the file gives the keys, so the first fault in the file is the one reported.
template <class Target>
struct KeyReader {
    const char* key;
    std::function<bool(const JsonValue&, const QString& path, Target&, InputError*)> read;
};

bool refuse(InputError* error, const QString& path, const QString& message)
{
    *error = {path, message};
    return false;
}

template <class Target>
bool readObject(const JsonValue& v, const QString& path, const std::vector<KeyReader<Target>>& keys,
                Target& target, InputError* error)
{
    if (!v.isObject())
        return refuse(error, path, QStringLiteral("expected an object"));
    for (const JsonValue::Member& m : v.members()) {
        const QString memberPath = jsonPathKey(path, m.first);
        const KeyReader<Target>* reader = nullptr;
        for (const KeyReader<Target>& k : keys) {
            if (m.first == QLatin1String(k.key))
                reader = &k;
        }
        if (!reader)
            return refuse(error, memberPath, QStringLiteral("unknown key %1").arg(jsonQuoteKey(m.first)));
        if (!reader->read(m.second, memberPath, target, error))
            return false;
    }
    return true;
}

bool readAmount(const JsonValue& v, const QString& path, double* out, InputError* error)
{
    if (!v.isNumber())
        return refuse(error, path, QStringLiteral("expected a number"));
    const double d = v.toNumber();
    if (!std::isfinite(d) || std::fabs(d) > kMaxAmount)
        return refuse(error, path, QStringLiteral("amount must be finite and at most 10^12 in magnitude"));
    *out = d;
    return true;
}

bool readFlag(const JsonValue& v, const QString& path, bool* out, InputError* error)
{
    if (!v.isBool())
        return refuse(error, path, QStringLiteral("expected true or false"));
    *out = v.toBool();
    return true;
}

bool readWhole(const JsonValue& v, const QString& path, int low, int high, const QString& what,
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

bool readText(const JsonValue& v, const QString& path, CString* out, InputError* error)
{
    if (!v.isString())
        return refuse(error, path, QStringLiteral("expected a text"));
    *out = v.toString();
    return true;
}

// Every number anywhere below `v` is an amount, an integer or a flag of a form.
bool checkFormNumbers(const JsonValue& v, const QString& path, InputError* error)
{
    double ignored = 0;
    switch (v.type()) {
    case JsonValue::Type::Number:
        return readAmount(v, path, &ignored, error);
    case JsonValue::Type::Array:
        for (size_t i = 0; i < v.items().size(); ++i) {
            if (!checkFormNumbers(v.items()[i], jsonPathIndex(path, static_cast<int>(i)), error))
                return false;
        }
        return true;
    case JsonValue::Type::Object:
        for (const JsonValue::Member& m : v.members()) {
            if (!checkFormNumbers(m.second, jsonPathKey(path, m.first), error))
                return false;
        }
        return true;
    default:
        return true;
    }
}

template <class Target>
KeyReader<Target> amountKey(const char* key, double Target::*member)
{
    return {key, [member](const JsonValue& v, const QString& path, Target& t, InputError* e) {
                return readAmount(v, path, &(t.*member), e);
            }};
}

template <class Target>
KeyReader<Target> flagKey(const char* key, bool Target::*member)
{
    return {key, [member](const JsonValue& v, const QString& path, Target& t, InputError* e) {
                return readFlag(v, path, &(t.*member), e);
            }};
}

// A federal form given as an object of amounts, or null (absent).
template <class Form, class Target>
KeyReader<Target> federalFormKey(const char* key, std::optional<Form> Target::*member,
                                 std::vector<KeyReader<Form>> amounts)
{
    return {key, [member, amounts](const JsonValue& v, const QString& path, Target& t, InputError* e) {
                if (v.isNull()) {
                    (t.*member).reset();
                    return true;
                }
                if (!v.isObject())
                    return refuse(e, path, QStringLiteral("expected an object or null"));
                Form form;
                if (!readObject(v, path, amounts, form, e))
                    return false;
                t.*member = form;
                return true;
            }};
}

// Dependant positions are checked once the whole return, and so its dependant list, is read.
struct PositionCheck {
    QString path;
    int position;
};

struct FederalTarget {
    FederalInput* federal;
    std::vector<PositionCheck>* positions;
};

std::vector<KeyReader<FederalInput>> federalKeys(std::vector<PositionCheck>* positions)
{
    using F = FederalInput;
    auto position = [](const JsonValue& v, const QString& path, int* out, InputError* e) {
        if (!readWhole(v, path, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                       QStringLiteral("a dependant position"), out, e))
            return false;
        if (*out < 0)
            return refuse(e, path, QStringLiteral("a dependant position cannot be negative"));
        return true;
    };
    return {
        amountKey<F>("taxableIncome", &F::taxableIncome),
        amountKey<F>("netIncome", &F::netIncome),
        {"netIncomeForAgeAmount",
         [](const JsonValue& v, const QString& path, F& f, InputError* e) {
             double d = 0;
             if (!readAmount(v, path, &d, e))
                 return false;
             f.netIncomeForAgeAmount = d;
             return true;
         }},
        amountKey<F>("cppEmployment", &F::cppEmployment),
        amountKey<F>("cppRc269", &F::cppRc269),
        amountKey<F>("cppSelfEmployment", &F::cppSelfEmployment),
        amountKey<F>("ei", &F::ei),
        amountKey<F>("eiSelfEmployment", &F::eiSelfEmployment),
        amountKey<F>("volunteerFirefighters", &F::volunteerFirefighters),
        amountKey<F>("searchAndRescue", &F::searchAndRescue),
        amountKey<F>("pensionIncomeAmount", &F::pensionIncomeAmount),
        amountKey<F>("studentLoanInterest", &F::studentLoanInterest),
        amountKey<F>("minimumTaxCarryover", &F::minimumTaxCarryover),
        amountKey<F>("medicalExpenses", &F::medicalExpenses),
        amountKey<F>("medicalOtherDependants", &F::medicalOtherDependants),
        amountKey<F>("taxableCapitalGains", &F::taxableCapitalGains),
        amountKey<F>("netCapitalLosses", &F::netCapitalLosses),
        amountKey<F>("capitalGainsDeduction", &F::capitalGainsDeduction),
        amountKey<F>("disabilityAmount", &F::disabilityAmount),
        flagKey<F>("disabilityClaimed", &F::disabilityClaimed),
        amountKey<F>("otherDividendsTaxable", &F::otherDividendsTaxable),
        amountKey<F>("eligibleDividendsTaxable", &F::eligibleDividendsTaxable),
        {"tuitionAddition",
         [](const JsonValue& v, const QString& path, F& f, InputError* e) {
             if (v.isNull()) {
                 f.tuitionAddition.reset();
                 return true;
             }
             if (!v.isNumber())
                 return refuse(e, path, QStringLiteral("expected a number or null"));
             double d = 0;
             if (!readAmount(v, path, &d, e))
                 return false;
             f.tuitionAddition = d;
             return true;
         }},
        {"disabilityTransferDependants",
         [positions, position](const JsonValue& v, const QString& path, F& f, InputError* e) {
             if (!v.isArray() || v.items().size() != 3)
                 return refuse(e, path, QStringLiteral("expected a list of three dependant positions"));
             for (int i = 0; i < 3; ++i) {
                 const QString itemPath = jsonPathIndex(path, i);
                 if (!position(v.items()[i], itemPath, &f.disabilityTransferDependants[i], e))
                     return false;
                 positions->push_back({itemPath, f.disabilityTransferDependants[i]});
             }
             return true;
         }},
        amountKey<F>("provincialTaxBefore", &F::provincialTaxBefore),
        flagKey<F>("multipleJurisdictions", &F::multipleJurisdictions),
        federalFormKey<TaxData_Sch2, F>("schedule2", &F::schedule2,
                                        {amountKey<TaxData_Sch2>("line355", &TaxData_Sch2::line355),
                                         amountKey<TaxData_Sch2>("line357", &TaxData_Sch2::line357)}),
        federalFormKey<TaxData_Sch3, F>("schedule3", &F::schedule3,
                                        {amountKey<TaxData_Sch3>("line10700", &TaxData_Sch3::line10700),
                                         amountKey<TaxData_Sch3>("line11000", &TaxData_Sch3::line11000),
                                         amountKey<TaxData_Sch3>("line12400", &TaxData_Sch3::line12400)}),
        federalFormKey<TaxData_Sch9, F>("schedule9", &F::schedule9,
                                        {amountKey<TaxData_Sch9>("line17", &TaxData_Sch9::line17),
                                         amountKey<TaxData_Sch9>("line18", &TaxData_Sch9::line18)}),
        flagKey<F>("schedule11", &F::schedule11),
        federalFormKey<TaxData_T2203, F>(
            "t2203", &F::t2203,
            {{"skPercent", [](const JsonValue& v, const QString& path, TaxData_T2203& t, InputError* e) {
                  if (!readAmount(v, path, &t.skPercent, e))
                      return false;
                  if (t.skPercent < 0 || t.skPercent > 100)
                      return refuse(e, path, QStringLiteral("a percentage must be from 0 to 100"));
                  return true;
              }}}),
        federalFormKey<TaxData_T691, F>("t691", &F::t691,
                                        {amountKey<TaxData_T691>("line111", &TaxData_T691::line111),
                                         amountKey<TaxData_T691>("line114", &TaxData_T691::line114)}),
        federalFormKey<TaxData_T2017, F>("t2017", &F::t2017,
                                         {amountKey<TaxData_T2017>("lineC", &TaxData_T2017::lineC),
                                          amountKey<TaxData_T2017>("lineD", &TaxData_T2017::lineD)}),
        federalFormKey<TaxData_T1206New, F>(
            "t1206", &F::t1206,
            {amountKey<TaxData_T1206New>("skTaxOnSplitIncome", &TaxData_T1206New::skTaxOnSplitIncome)}),
        {"t2036",
         [](const JsonValue& v, const QString& path, F& f, InputError* e) {
             f.t2036.clear();
             if (v.isNull())
                 return true;
             if (!v.isArray())
                 return refuse(e, path, QStringLiteral("expected a list or null"));
             using T = TaxData_T2209_2036;
             const std::vector<KeyReader<T>> keys = {
                 amountKey<T>("foreignIncome", &T::foreignIncome),
                 amountKey<T>("netIncome", &T::netIncome),
                 amountKey<T>("foreignTaxPaid", &T::foreignTaxPaid),
                 amountKey<T>("federalCredit", &T::federalCredit),
             };
             for (size_t i = 0; i < v.items().size(); ++i) {
                 T form;
                 if (!readObject(v.items()[i], jsonPathIndex(path, static_cast<int>(i)), keys, form, e))
                     return false;
                 f.t2036.push_back(form);
             }
             return true;
         }},
        {"spouseAndDependants",
         [positions, position](const JsonValue& v, const QString& path, F& f, InputError* e) {
             if (v.isNull()) {
                 f.spouseAndDependants.reset();
                 return true;
             }
             if (!v.isObject())
                 return refuse(e, path, QStringLiteral("expected an object or null"));
             using S = TaxData_SpouseDependant;
             const std::vector<KeyReader<S>> keys = {
                 {"spouseAmountClaimed",
                  [](const JsonValue& sv, const QString& p, S& s, InputError* se) {
                      bool claimed = false;
                      if (!readFlag(sv, p, &claimed, se))
                          return false;
                      s.spouseAmountClaimed = claimed ? 1 : 0;
                      return true;
                  }},
                 {"eligibleDependant",
                  [positions, position](const JsonValue& sv, const QString& p, S& s, InputError* se) {
                      if (!position(sv, p, &s.eligibleDependant, se))
                          return false;
                      positions->push_back({p, s.eligibleDependant});
                      return true;
                  }},
             };
             S s;
             if (!readObject(v, path, keys, s, e))
                 return false;
             f.spouseAndDependants = s;
             return true;
         }},
    };
}

const std::vector<KeyReader<ReturnInput>>& taxpayerKeys()
{
    static const std::vector<KeyReader<ReturnInput>> keys = {
        flagKey<ReturnInput>("age65OrOver", &ReturnInput::age65OrOver),
        flagKey<ReturnInput>("under18", &ReturnInput::under18),
        flagKey<ReturnInput>("prorateAsImmigrant", &ReturnInput::prorateAsImmigrant),
    };
    return keys;
}

const std::vector<KeyReader<SpouseInput>>& spouseKeys()
{
    using S = SpouseInput;
    static const std::vector<KeyReader<S>> keys = {
        flagKey<S>("present", &S::present),
        flagKey<S>("maritalChange", &S::maritalChange),
        amountKey<S>("taxableIncome", &S::taxableIncome),
        amountKey<S>("netIncome", &S::netIncome),
        flagKey<S>("age65OrOver", &S::age65OrOver),
        flagKey<S>("age18OrOver", &S::age18OrOver),
        flagKey<S>("immigrant", &S::immigrant),
        {"canClaimSch2",
         [](const JsonValue& v, const QString& path, S& s, InputError* e) {
             bool b = false;
             if (!readFlag(v, path, &b, e))
                 return false;
             s.canClaimSch2 = b;
             return true;
         }},
    };
    return keys;
}

const std::vector<KeyReader<_OneDependantInfoStru>>& dependantKeys()
{
    using D = _OneDependantInfoStru;
    static const std::vector<KeyReader<D>> keys = {
        {"firstName", [](const JsonValue& v, const QString& p, D& d, InputError* e) {
             return readText(v, p, &d.firstName, e);
         }},
        {"lastName", [](const JsonValue& v, const QString& p, D& d, InputError* e) {
             return readText(v, p, &d.lastName, e);
         }},
        {"birthDate",
         [](const JsonValue& v, const QString& p, D& d, InputError* e) {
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
         }},
        {"relationship",
         [](const JsonValue& v, const QString& p, D& d, InputError* e) {
             return readWhole(v, p, 0, globalRelationshipCount - 1, QStringLiteral("a relationship code"),
                              &d.relationship, e);
         }},
        flagKey<D>("infirm", &D::infirm),
    };
    return keys;
}

bool readReturn(const JsonValue& root, const QString& path, bool nested, ReturnInput* input,
                InputError* error)
{
    std::vector<PositionCheck> positions;
    const std::vector<KeyReader<FederalInput>> federal = federalKeys(&positions);
    const auto province = [](const char* key, int ReturnInput::*member) {
        return KeyReader<ReturnInput>{key, [member](const JsonValue& v, const QString& p, ReturnInput& s,
                                                   InputError* e) {
                                         return readWhole(v, p, 1, 13, QStringLiteral("a province number"),
                                                          &(s.*member), e);
                                     }};
    };
    const std::vector<KeyReader<ReturnInput>> keys = {
        province("province", &ReturnInput::province),
        province("mainTaxProvince", &ReturnInput::mainTaxProvince),
        {"residenceDays",
         [](const JsonValue& v, const QString& p, ReturnInput& s, InputError* e) {
             return readWhole(v, p, 1, 366, QStringLiteral("days of residence"), &s.residenceDays, e);
         }},
        {"taxpayer",
         [](const JsonValue& v, const QString& p, ReturnInput& s, InputError* e) {
             return readObject(v, p, taxpayerKeys(), s, e);
         }},
        {"federal",
         [&federal](const JsonValue& v, const QString& p, ReturnInput& s, InputError* e) {
             return readObject(v, p, federal, s.federal, e);
         }},
        {"spouse",
         [](const JsonValue& v, const QString& p, ReturnInput& s, InputError* e) {
             return readObject(v, p, spouseKeys(), s.spouse, e);
         }},
        {"dependants",
         [](const JsonValue& v, const QString& p, ReturnInput& s, InputError* e) {
             if (!v.isArray())
                 return refuse(e, p, QStringLiteral("expected a list"));
             s.dependants.clear();
             for (size_t i = 0; i < v.items().size(); ++i) {
                 _OneDependantInfoStru d;
                 d.relationship = 0;
                 const QString itemPath = jsonPathIndex(p, static_cast<int>(i));
                 if (!readObject(v.items()[i], itemPath, dependantKeys(), d, e))
                     return false;
                 // The name goes whole into text fields of the forms (the children chart);
                 // a longer one would make a saved return that cannot be read back.
                 CString name;
                 d.getName(name);
                 if (name.size() > kMaxDependantNameLength)
                     return refuse(e, itemPath,
                                   QStringLiteral("the name (first and last) is longer than %1 characters")
                                       .arg(kMaxDependantNameLength));
                 s.dependants.push_back(d);
             }
             return true;
         }},
        {"forms",
         [](const JsonValue& v, const QString& p, ReturnInput& s, InputError* e) {
             if (!v.isObject())
                 return refuse(e, p, QStringLiteral("expected an object"));
             s.forms.clear();
             for (const JsonValue::Member& m : v.members()) {
                 const QString formPath = jsonPathKey(p, m.first);
                 if (!findFormKind(m.first))
                     return refuse(e, formPath, QStringLiteral("unknown form %1").arg(jsonQuoteKey(m.first)));
                 if (!m.second.isObject())
                     return refuse(e, formPath, QStringLiteral("expected an object"));
                 if (!checkFormNumbers(m.second, formPath, e))
                     return false;
                 s.forms.emplace_back(m.first, m.second);
             }
             return true;
         }},
        {"coupled",
         [nested](const JsonValue& v, const QString& p, ReturnInput& s, InputError* e) {
             if (nested)
                 return refuse(e, p, QStringLiteral("a coupled return cannot hold another coupled return"));
             auto spouseReturn = std::make_shared<ReturnInput>();
             if (!readReturn(v, p, true, spouseReturn.get(), e))
                 return false;
             s.coupled = spouseReturn;
             return true;
         }},
    };
    ReturnInput result;
    if (!readObject(root, path, keys, result, error))
        return false;
    const int count = static_cast<int>(result.dependants.size());
    for (const PositionCheck& c : positions) {
        if (c.position > count)
            return refuse(error, c.path,
                          QStringLiteral("dependant position %1 is beyond the dependant list (length %2)")
                              .arg(c.position)
                              .arg(count));
    }
    *input = std::move(result);
    return true;
}

} // namespace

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
    return readReturn(root, QStringLiteral("$"), false, input, error);
}

namespace {

JsonValue num(double d)
{
    return JsonValue::number(d);
}

JsonValue flag(bool b)
{
    return JsonValue::boolean(b);
}

} // namespace

JsonValue returnFileJson(const ReturnInput& input, const std::vector<std::pair<QString, JsonValue>>& forms,
                         const JsonValue* coupledFile)
{
    JsonValue root = JsonValue::object();
    root.insert(QStringLiteral("province"), num(input.province));
    root.insert(QStringLiteral("mainTaxProvince"), num(input.mainTaxProvince));
    root.insert(QStringLiteral("residenceDays"), num(input.residenceDays));

    JsonValue& taxpayer = root.insert(QStringLiteral("taxpayer"), JsonValue::object());
    taxpayer.insert(QStringLiteral("age65OrOver"), flag(input.age65OrOver));
    taxpayer.insert(QStringLiteral("under18"), flag(input.under18));
    taxpayer.insert(QStringLiteral("prorateAsImmigrant"), flag(input.prorateAsImmigrant));

    const FederalInput& f = input.federal;
    JsonValue& fed = root.insert(QStringLiteral("federal"), JsonValue::object());
    const std::pair<const char*, double> amounts[] = {
        {"taxableIncome", f.taxableIncome},
        {"netIncome", f.netIncome},
        {"netIncomeForAgeAmount", f.netIncomeForAgeAmount.value_or(f.netIncome)},
        {"cppEmployment", f.cppEmployment},
        {"cppRc269", f.cppRc269},
        {"cppSelfEmployment", f.cppSelfEmployment},
        {"ei", f.ei},
        {"eiSelfEmployment", f.eiSelfEmployment},
        {"volunteerFirefighters", f.volunteerFirefighters},
        {"searchAndRescue", f.searchAndRescue},
        {"pensionIncomeAmount", f.pensionIncomeAmount},
        {"studentLoanInterest", f.studentLoanInterest},
        {"minimumTaxCarryover", f.minimumTaxCarryover},
        {"medicalExpenses", f.medicalExpenses},
        {"medicalOtherDependants", f.medicalOtherDependants},
        {"taxableCapitalGains", f.taxableCapitalGains},
        {"netCapitalLosses", f.netCapitalLosses},
        {"capitalGainsDeduction", f.capitalGainsDeduction},
        {"disabilityAmount", f.disabilityAmount},
    };
    for (const auto& a : amounts)
        fed.insert(QLatin1String(a.first), num(a.second));
    fed.insert(QStringLiteral("disabilityClaimed"), flag(f.disabilityClaimed));
    fed.insert(QStringLiteral("otherDividendsTaxable"), num(f.otherDividendsTaxable));
    fed.insert(QStringLiteral("eligibleDividendsTaxable"), num(f.eligibleDividendsTaxable));
    fed.insert(QStringLiteral("tuitionAddition"),
               f.tuitionAddition ? num(*f.tuitionAddition) : JsonValue::null());
    JsonValue& transfers = fed.insert(QStringLiteral("disabilityTransferDependants"), JsonValue::array());
    for (const int d : f.disabilityTransferDependants)
        transfers.append(num(d));
    fed.insert(QStringLiteral("provincialTaxBefore"), num(f.provincialTaxBefore));
    fed.insert(QStringLiteral("multipleJurisdictions"), flag(f.multipleJurisdictions));

    auto form = [&fed](const char* key, bool present, std::initializer_list<std::pair<const char*, double>> lines) {
        if (!present) {
            fed.insert(QLatin1String(key), JsonValue::null());
            return;
        }
        JsonValue& o = fed.insert(QLatin1String(key), JsonValue::object());
        for (const auto& l : lines)
            o.insert(QLatin1String(l.first), num(l.second));
    };
    const TaxData_Sch2 s2 = f.schedule2.value_or(TaxData_Sch2());
    form("schedule2", f.schedule2.has_value(), {{"line355", s2.line355}, {"line357", s2.line357}});
    const TaxData_Sch3 s3 = f.schedule3.value_or(TaxData_Sch3());
    form("schedule3", f.schedule3.has_value(),
         {{"line10700", s3.line10700}, {"line11000", s3.line11000}, {"line12400", s3.line12400}});
    const TaxData_Sch9 s9 = f.schedule9.value_or(TaxData_Sch9());
    form("schedule9", f.schedule9.has_value(), {{"line17", s9.line17}, {"line18", s9.line18}});
    fed.insert(QStringLiteral("schedule11"), flag(f.schedule11));
    form("t2203", f.t2203.has_value(), {{"skPercent", f.t2203.value_or(TaxData_T2203()).skPercent}});
    const TaxData_T691 t691 = f.t691.value_or(TaxData_T691());
    form("t691", f.t691.has_value(), {{"line111", t691.line111}, {"line114", t691.line114}});
    const TaxData_T2017 t2017 = f.t2017.value_or(TaxData_T2017());
    form("t2017", f.t2017.has_value(), {{"lineC", t2017.lineC}, {"lineD", t2017.lineD}});
    form("t1206", f.t1206.has_value(),
         {{"skTaxOnSplitIncome", f.t1206 ? f.t1206->skTaxOnSplitIncome : 0.0}});
    JsonValue& t2036 = fed.insert(QStringLiteral("t2036"), JsonValue::array());
    for (const TaxData_T2209_2036& t : f.t2036) {
        JsonValue& o = t2036.append(JsonValue::object());
        o.insert(QStringLiteral("foreignIncome"), num(t.foreignIncome));
        o.insert(QStringLiteral("netIncome"), num(t.netIncome));
        o.insert(QStringLiteral("foreignTaxPaid"), num(t.foreignTaxPaid));
        o.insert(QStringLiteral("federalCredit"), num(t.federalCredit));
    }
    if (f.spouseAndDependants) {
        JsonValue& sd = fed.insert(QStringLiteral("spouseAndDependants"), JsonValue::object());
        sd.insert(QStringLiteral("spouseAmountClaimed"), flag(f.spouseAndDependants->spouseAmountClaimed != 0));
        sd.insert(QStringLiteral("eligibleDependant"), num(f.spouseAndDependants->eligibleDependant));
    } else {
        fed.insert(QStringLiteral("spouseAndDependants"), JsonValue::null());
    }

    const SpouseInput& s = input.spouse;
    JsonValue& spouse = root.insert(QStringLiteral("spouse"), JsonValue::object());
    spouse.insert(QStringLiteral("present"), flag(s.present));
    spouse.insert(QStringLiteral("maritalChange"), flag(s.maritalChange));
    spouse.insert(QStringLiteral("taxableIncome"), num(s.taxableIncome));
    spouse.insert(QStringLiteral("netIncome"), num(s.netIncome));
    spouse.insert(QStringLiteral("age65OrOver"), flag(s.age65OrOver));
    spouse.insert(QStringLiteral("age18OrOver"), flag(s.age18OrOver));
    spouse.insert(QStringLiteral("immigrant"), flag(s.immigrant));
    spouse.insert(QStringLiteral("canClaimSch2"), flag(s.canClaimSch2.value_or(s.present)));

    JsonValue& dependants = root.insert(QStringLiteral("dependants"), JsonValue::array());
    for (const _OneDependantInfoStru& d : input.dependants) {
        JsonValue& o = dependants.append(JsonValue::object());
        o.insert(QStringLiteral("firstName"), JsonValue::string(d.firstName));
        o.insert(QStringLiteral("lastName"), JsonValue::string(d.lastName));
        o.insert(QStringLiteral("birthDate"), d.birthDate.isNull()
                                                  ? JsonValue::null()
                                                  : JsonValue::string(d.birthDate.toString(QStringLiteral("yyyy-MM-dd"))));
        o.insert(QStringLiteral("relationship"), num(d.relationship));
        o.insert(QStringLiteral("infirm"), flag(d.infirm));
    }

    JsonValue& formsOut = root.insert(QStringLiteral("forms"), JsonValue::object());
    for (const auto& fv : forms)
        formsOut.insert(fv.first, fv.second);
    if (coupledFile)
        root.insert(QStringLiteral("coupled"), *coupledFile);
    return root;
}
