/*
 * Reads a 2020 Saskatchewan return from JSON into a ReturnInput, writes it back, copies its values
 * to the federal side and describes its keys to editors. One set of row tables drives all four
 * jobs, so a key is defined in one place. Both public readers end in readReturn, which fills a
 * local result, runs the checks that need the whole return, applies the flags that follow from
 * dates and marital status, and only then hands the result over. The tables are function-local
 * statics, and closures hold references to them, so they must live as long as the program.
 */
#include "ReturnFile.h"

#include "FederalForms.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <type_traits>
#include <limits>

// Gives one of three shapes: with line and column for a JSON syntax fault, with the path alone for
// a fault in the content, or the bare message when there is no path. The refuse helpers set path
// and message only, so their errors carry no position.
QString InputError::describe() const
{
    if (line > 0)
        return QStringLiteral("%1: line %2, column %3: %4").arg(path).arg(line).arg(column).arg(message);
    if (path.isEmpty())
        return message;
    return QStringLiteral("%1: %2").arg(path, message);
}

// Both findFormKind overloads hand out pointers into this array, which stay valid for the life of
// the program. The reader of `forms` accepts exactly these keys, so a new form needs an entry here
// before a file can hold it.
const FormKind kReturnForms[6] = {
    {"SK428", FORM_SK_TAX}, {"SK_S2", FORM_SK_SCH2}, {"SK_S11", FORM_SK_SCH11},
    {"RC360", FORM_SK_RC360}, {"T1237", FORM_T1237}, {"T1284", FORM_T1284},
};

// The comparison is exact and case-sensitive. Null means an unknown key, which the reader of
// `forms` turns into a refusal.
const FormKind* findFormKind(const QString& key)
{
    for (const FormKind& k : kReturnForms) {
        if (key == QLatin1String(k.key))
            return &k;
    }
    return nullptr;
}

// The way back from a form type to its entry; null when the type is not one of the six.
const FormKind* findFormKind(int formType)
{
    for (const FormKind& k : kReturnForms) {
        if (k.formType == formType)
            return &k;
    }
    return nullptr;
}

// Returns a pointer into `forms`, so it holds only until that list changes. Null means the return
// has no values under the key, which differs from a form given as an empty object.
const JsonValue* ReturnInput::formValues(const QString& key) const
{
    for (const auto& f : forms) {
        if (f.first == key)
            return &f.second;
    }
    return nullptr;
}

namespace {

// Returns false so that a reader can fail with a single return statement. The whole error is
// replaced, which puts line and column back to their defaults; `error` must point to an object, as
// it is written without a test.
bool refuse(InputError* error, const QString& path, const QString& message)
{
    *error = {path, message};
    return false;
}

// Takes the path unrendered, so that the readers pass a JsonPath down and its text is built here
// when something fails.
bool refuse(InputError* error, const JsonPath& path, const QString& message)
{
    return refuse(error, path.text(), message);
}

// Dependant positions are checked once the whole return, and so its dependant list, is read.
struct PositionCheck {
    // Stored as text because the check is made after the reader that built the path has returned.
    QString path;
    // Counted from 1. A 0, meaning no dependant, is not recorded, so the check needs to compare
    // with the upper end alone.
    int position;
};

// State of one readReturn call, passed to each row reader. A coupled return gets a context of its
// own, so its positions are checked against its own dependants and not against those of the return
// around it.
struct ReadContext {
    std::vector<PositionCheck> positions;
    bool nested = false; // reading a coupled return
};

// What a return gives the module of its federal side before each run.
struct FederalSide {
    // References to the objects that the caller of copyIntoFederalReturn passed in. The rows write
    // straight into them, so this struct must not outlive that call.
    TaxData_T1New& t1;
    FederalObjects& objects;
};

// Where a section's object is in a return: null while the federal form or the list entry that
// holds it is absent; `item` counts the entries of a list.
template <class Target>
using Locator = std::function<Target*(ReturnInput&, int item)>;

// One key of one section with what reads it, what writes it, what it gives the federal side,
// where an editor finds its value and, for an Object or a List, the sections below it. Readers
// are called in the order the file gives the keys, so the first fault in the file is the one
// reported.
template <class Target>
struct Row {
    // Describes the key to editors as well as to the reader. Its name, meaning and label are plain
    // char pointers that are not copied, so they must be string literals or live as long.
    ReturnKey key;
    // On failure it returns false with the error filled, and it may already have changed the
    // target. That does no harm because readReturn works on a local result that it drops on
    // failure.
    std::function<bool(const JsonValue&, const JsonPath& path, Target&, ReadContext&, InputError*)> read;
    std::function<JsonValue(const Target&)> write; // empty: written by the caller
    // Empty when the key has no counterpart on the federal side; copySection then skips the row.
    std::function<void(const Target&, FederalSide&)> toFederal;
    // Called with null when the object that holds the key is absent, so each function put here has
    // to cope with a null target.
    std::function<ReturnEntry(Target*)> entry;
    // Appends the sections below the key, found from `parent`, the way to this row's object.
    std::function<void(const Locator<Target>& parent, std::vector<ReturnSection>&)> sections;

    // What a row adds as it is made: its federal line, its place on the information page.
    Row line(const char* federalLine) &&
    {
        // The modifiers are qualified for rvalues, so they can be chained on a row just made, and
        // each one moves the row on to the next. A named row has to go through std::move first, as
        // personRows does.
        key.line = federalLine;
        return std::move(*this);
    }
    Row shown(int rank, const char* label) &&
    {
        // The rank is a number separate from the row's place in its table. The table order decides
        // how the file is written, so a row can be ranked differently without changing the file.
        key.rank = rank;
        key.label = label;
        return std::move(*this);
    }
    // Rank 0 is given to a key whose table sets no order of its own.
    Row shown(const char* label) && { return std::move(*this).shown(0, label); }
    Row in(InfoGroup group) &&
    {
        // A group set here stays. addSection gives its section's group only to labelled keys whose
        // group is still None.
        key.group = group;
        return std::move(*this);
    }
    Row province() &&
    {
        key.province = true;
        return std::move(*this);
    }
    Row blank(const char* meaning) &&
    {
        key.blank = meaning;
        return std::move(*this);
    }
    Row to(std::function<void(const Target&, FederalSide&)> copy) &&
    {
        // Replaces whatever copy the row was made with, so the last call wins. It serves rows
        // whose federal field has another type or another home than a member of the T1.
        toFederal = std::move(copy);
        return std::move(*this);
    }
};

// The order of the vector is the order in which writeSection writes the keys and addSection lists
// them. Reading does not depend on it, since the reader follows the file's order.
template <class Target>
using Rows = std::vector<Row<Target>>;

// The member that an editor of the key changes.
template <class Target, class Member, class Owner>
std::function<ReturnEntry(Target*)> memberEntry(Member Owner::*member)
{
    // A null target yields a null pointer of the member's own type rather than an empty entry.
    return [member](Target* t) -> ReturnEntry { return t ? &(t->*member) : static_cast<Member*>(nullptr); };
}

// Chosen when the member belongs to Target itself, because Target can then be deduced from the
// argument. personRows names Target explicitly and passes members of PersonInput, which selects
// the version above with PersonInput as the Owner.
template <class Target, class Member>
std::function<ReturnEntry(Target*)> memberEntry(Member Target::*member)
{
    return memberEntry<Target, Member, Target>(member);
}

// Walks the members of the file, not the rows, so a key that is absent leaves the target's field
// at its initial value. On failure the target may be partly filled.
template <class Target>
bool readSection(const JsonValue& v, const JsonPath& path, const Rows<Target>& rows, Target& target,
                 ReadContext& context, InputError* error)
{
    // The type is tested first because the loop below goes through the members of an object.
    if (!v.isObject())
        return refuse(error, path, QStringLiteral("expected an object"));
    for (const JsonValue::Member& m : v.members()) {
        const JsonPath memberPath = path.member(m.first);
        const Row<Target>* row = nullptr;
        // A linear search by exact name; the tables are short.
        for (const Row<Target>& r : rows) {
            if (m.first == QLatin1String(r.key.name)) {
                row = &r;
                break;
            }
        }
        // An unknown key is an error, so a misspelt name is reported instead of silently leaving
        // the real key at its default.
        if (!row)
            return refuse(error, memberPath, QStringLiteral("unknown key %1").arg(jsonQuoteKey(m.first)));
        // The row's reader has already described the fault, so the error is passed up untouched.
        if (!row->read(m.second, memberPath, target, context, error))
            return false;
    }
    return true;
}

// The inverse of readSection, in table order. Nested sections come out through their row's own
// write function, which calls this one again for its table.
template <class Target>
JsonValue writeSection(const Rows<Target>& rows, const Target& target)
{
    JsonValue out = JsonValue::object();
    for (const Row<Target>& r : rows) {
        // The rows for `income`, `deductions`, `payments`, `forms` and `coupled` have no writer;
        // returnFileJson adds those keys itself, as they depend on more than the row's target.
        if (r.write)
            out.insert(QLatin1String(r.key.name), r.write(target));
    }
    return out;
}

// Runs in table order. A section such as `federal` has a copy function that calls this again for
// its own rows, so one call on the top table reaches the taxpayer, the federal amounts and the
// spouse.
template <class Target>
void copySection(const Rows<Target>& rows, const Target& target, FederalSide& out)
{
    for (const Row<Target>& r : rows) {
        if (r.toFederal)
            r.toFederal(target, out);
    }
}

// The section of `rows`, found in a return by `locate`, with the sections below its keys after it.
template <class Target>
void addSection(const char* name, const char* meaning, InfoGroup group, const Rows<Target>& rows,
                const Locator<Target>& locate, std::vector<ReturnSection>& out)
{
    ReturnSection s{name, meaning, {}};
    for (const Row<Target>& r : rows) {
        // Works on a copy, because the tables are const and shared while the group and the entry
        // function are filled in here.
        ReturnKey k = r.key;
        // A key without a label keeps the group None.
        if (k.label && k.group == InfoGroup::None)
            k.group = group;
        if (r.entry) {
            // Joins two steps: `locate` finds the section's object in a given return, then the
            // row's function finds the member in it. Both are captured by value, so the finished
            // key does not depend on this call's arguments.
            k.entry = [locate, entry = r.entry](ReturnInput& input, int item) { return entry(locate(input, item)); };
        } else {
            // A key without an editable member still gets a callable that returns an empty entry,
            // so that k.entry can be called without first testing whether it is set.
            k.entry = [](ReturnInput&, int) { return ReturnEntry(); };
        }
        s.keys.push_back(std::move(k));
    }
    // The section goes in before its children, so the list is depth first with each parent ahead
    // of what it holds: `federal`, for example, comes directly before `federal.schedule2`.
    out.push_back(std::move(s));
    // A second pass, so that the children follow the finished section and do not land in the
    // middle of building it.
    for (const Row<Target>& r : rows) {
        if (r.sections)
            r.sections(locate, out);
    }
}

// The section below a key, reached from its parent's object by `step`.
template <class Target, class Child>
std::function<void(const Locator<Target>&, std::vector<ReturnSection>&)>
below(const char* name, const char* meaning, InfoGroup group, const Rows<Child>& rows,
      std::function<Child*(Target*, int item)> step)
{
    // `rows` is captured by reference and must therefore be one of the static tables. The same
    // `item` goes to the parent's locator and to `step`: for `federal.t2036` with item 2, the
    // parent ignores it and returns the federal part, then the step picks the third form of the
    // list.
    return [name, meaning, group, &rows, step](const Locator<Target>& parent, std::vector<ReturnSection>& out) {
        addSection<Child>(name, meaning, group, rows,
                          [parent, step](ReturnInput& input, int item) { return step(parent(input, item), item); },
                          out);
    };
}

// A list's entry `item`, or null beyond its end.
template <class T>
T* entryOf(std::vector<T>* list, int item)
{
    // Items count from 0, unlike dependant positions, which count from 1. In a list of three, item
    // 2 is the last entry and item 3 gives null. The pointer holds until the list is changed.
    return list && item >= 0 && item < static_cast<int>(list->size()) ? &(*list)[static_cast<size_t>(item)] : nullptr;
}

// Leaves `out` untouched on failure, so a caller's initial value survives a refused amount.
bool readAmount(const JsonValue& v, const JsonPath& path, double* out, InputError* error)
{
    if (!v.isNumber())
        return refuse(error, path, QStringLiteral("expected a number"));
    const double d = v.toNumber();
    // The finite test also turns away NaN, which the magnitude test would let through because each
    // comparison with NaN is false. An amount exactly at the limit is accepted, with either sign.
    if (!std::isfinite(d) || std::fabs(d) > kMaxAmount)
        return refuse(error, path, QStringLiteral("amount must be finite and at most 10^12 in magnitude"));
    *out = d;
    return true;
}

// Takes a JSON boolean and nothing else: 0, 1 and the text "true" are refused.
bool readFlag(const JsonValue& v, const JsonPath& path, bool* out, InputError* error)
{
    if (!v.isBool())
        return refuse(error, path, QStringLiteral("expected true or false"));
    *out = v.toBool();
    return true;
}

// The limits are inclusive, and `what` opens the message when the number is outside them. A value
// such as 12.0 counts as whole, since the number is judged as a double; 12.5 does not.
bool readWhole(const JsonValue& v, const JsonPath& path, int low, int high, const QString& what,
               int* out, InputError* error)
{
    // NaN stands in for a value that is not a number, so that toNumber is called on numbers alone.
    const double d = v.isNumber() ? v.toNumber() : std::numeric_limits<double>::quiet_NaN();
    if (!v.isNumber() || d != std::trunc(d))
        return refuse(error, path, QStringLiteral("expected a whole number"));
    // Tested as a double before the cast below, because converting a double beyond the range of
    // int is undefined. An infinity passes the test for wholeness and is caught here.
    if (d < low || d > high)
        return refuse(error, path, QStringLiteral("%1 must be from %2 to %3").arg(what).arg(low).arg(high));
    *out = static_cast<int>(d);
    return true;
}

// An empty text is accepted, and it is how a name or a number that was not given is stored.
bool readText(const JsonValue& v, const JsonPath& path, QString* out, InputError* error)
{
    if (!v.isString())
        return refuse(error, path, QStringLiteral("expected a text"));
    *out = v.toString();
    return true;
}

// A date as "YYYY-MM-DD", or null for none.
bool readDate(const JsonValue& v, const JsonPath& path, QDate* out, InputError* error)
{
    // Null clears a date rather than leaving the old one in place.
    if (v.isNull()) {
        *out = QDate();
        return true;
    }
    // Stays false when the value is not a text, so a wrong type and an unreadable date end in the
    // same message.
    bool ok = false;
    if (v.isString())
        *out = parseStoredDate(v.toString(), &ok);
    if (!ok)
        return refuse(error, path, QStringLiteral("expected a date as \"YYYY-MM-DD\""));
    return true;
}

// The counterpart of readDate: a null date becomes JSON null and any other is written year first,
// so what is written can be read again.
JsonValue dateJson(const QDate& d)
{
    return d.isNull() ? JsonValue::null() : JsonValue::string(d.toString(QStringLiteral("yyyy-MM-dd")));
}

// A dependant position: 0 for none, else 1-based; checked against the list at the end.
bool readPosition(const JsonValue& v, const JsonPath& path, int* out, ReadContext& context, InputError* e)
{
    // The full range of int is passed, so that this call tests only for a whole number that fits;
    // negative positions then get a plainer message of their own.
    if (!readWhole(v, path, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                   QStringLiteral("a dependant position"), out, e))
        return false;
    if (*out < 0)
        return refuse(e, path, QStringLiteral("a dependant position cannot be negative"));
    // The upper end cannot be tested yet, because `federal` may stand before `dependants` in the
    // file. The position is queued for readReturn, which knows the length of the list.
    if (*out > 0) // none needs no dependant
        context.positions.push_back({path.text(), *out});
    return true;
}

// A list of at most `limit` entries; checked before any entry is read.
bool checkListLength(const JsonValue& v, const JsonPath& path, int limit, InputError* error)
{
    // A list of exactly `limit` entries is still accepted.
    if (v.items().size() <= static_cast<size_t>(limit))
        return true;
    return refuse(error, path, QStringLiteral("%1 entries, more than the %2 a return file holds")
                                   .arg(v.items().size())
                                   .arg(limit));
}

// Every number anywhere below `v` is an amount, an integer or a flag of a form.
bool checkFormNumbers(const JsonValue& v, const JsonPath& path, InputError* error)
{
    // Needed by readAmount, which stores what it reads; the value is dropped because the range
    // test is all that counts here.
    double ignored = 0;
    // Goes down through lists and objects and stops at the first number out of range, whose full
    // path is then reported. The names of fields and worksheets are not looked at.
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
    // Texts, booleans and null contain no number to test.
    default:
        return true;
    }
}

// The fields that are not parameters here, such as line, rank, label and group, start out empty
// and are filled by the modifiers of Row. `defaultValue` is a description in JSON notation; the
// reader does not apply it, so it must agree with the initial value of the member.
ReturnKey key(const char* name, KeyType type, const char* defaultValue, const char* meaning,
              const char* section = nullptr, bool nullable = false)
{
    double low = 0, high = 0;
    // Amounts share one range, the one readAmount enforces. Other types keep 0 and 0 unless
    // limited() or whole() sets their limits.
    if (type == KeyType::Amount) {
        low = -kMaxAmount;
        high = kMaxAmount;
    }
    ReturnKey k{};
    k.name = name;
    k.type = type;
    k.low = low;
    k.high = high;
    k.defaultValue = defaultValue;
    k.meaning = meaning;
    k.section = section;
    k.nullable = nullable;
    return k;
}

// Sets only what the key tells an editor. The row's reader has to enforce the same limits itself,
// as the one for `skPercent` does with 0 and 100.
ReturnKey limited(ReturnKey k, double low, double high)
{
    k.low = low;
    k.high = high;
    return k;
}

// The upper limit shown is that of int, since the real one is the length of the dependant list and
// differs from return to return; readReturn tests against it.
ReturnKey position(const char* name, const char* defaultValue, const char* meaning)
{
    return limited(key(name, KeyType::Whole, defaultValue, meaning), 0, std::numeric_limits<int>::max());
}

// Builds a complete row for a double member: read, write, edit and, when a T1 member is passed, a
// plain copy to the federal side. Without one the copy stays empty and the row may get another
// through to().
template <class Target, class T1Member = std::nullptr_t>
Row<Target> amount(const char* name, double Target::*member, const char* meaning, T1Member t1 = nullptr,
                   const char* defaultValue = "0")
{
    Row<Target> row{key(name, KeyType::Amount, defaultValue, meaning),
                    [member](const JsonValue& v, const JsonPath& p, Target& t, ReadContext&, InputError* e) {
                        // The pointer to member is applied to the target of each call, so one row
                        // serves any number of objects.
                        return readAmount(v, p, &(t.*member), e);
                    },
                    [member](const Target& t) { return JsonValue::number(t.*member); },
                    {},
                    memberEntry(member),
                    {}};
    // Has to be decided at compile time, because the copy does not compile when `t1` is a null
    // pointer constant rather than a pointer to member.
    if constexpr (!std::is_same_v<T1Member, std::nullptr_t>)
        row.toFederal = [member, t1](const Target& t, FederalSide& f) { f.t1.*t1 = t.*member; };
    return row;
}

// The counterpart of amount() for a bool member, with the same optional copy to the T1. Where the
// federal side holds something other than a plain copy of the bool, the row replaces the copy with
// to().
template <class Target, class T1Member = std::nullptr_t>
Row<Target> flag(const char* name, bool Target::*member, const char* meaning, T1Member t1 = nullptr,
                 const char* defaultValue = "false")
{
    Row<Target> row{key(name, KeyType::Flag, defaultValue, meaning),
                    [member](const JsonValue& v, const JsonPath& p, Target& t, ReadContext&, InputError* e) {
                        return readFlag(v, p, &(t.*member), e);
                    },
                    [member](const Target& t) { return JsonValue::boolean(t.*member); },
                    {},
                    memberEntry(member),
                    {}};
    if constexpr (!std::is_same_v<T1Member, std::nullptr_t>)
        row.toFederal = [member, t1](const Target& t, FederalSide& f) { f.t1.*t1 = t.*member; };
    return row;
}

// `low` and `high` are inclusive. They are used twice, in the reader and in the key, so that what
// an editor is told and what the file may hold stay the same.
template <class Target>
Row<Target> whole(const char* name, int Target::*member, int low, int high, const char* what,
                  const char* defaultValue, const char* meaning)
{
    Row<Target> row{key(name, KeyType::Whole, defaultValue, meaning),
                    [member, low, high, what](const JsonValue& v, const JsonPath& p, Target& t, ReadContext&,
                                              InputError* e) {
                        // `what` was captured as a bare pointer, so callers must pass a string
                        // literal.
                        return readWhole(v, p, low, high, QLatin1String(what), &(t.*member), e);
                    },
                    [member](const Target& t) { return JsonValue::number(t.*member); },
                    {},
                    memberEntry(member),
                    {}};
    row.key.low = low;
    row.key.high = high;
    return row;
}

// A federal form: an object of its section, or null when the return has no such form. The form
// goes to the module as the file gives it.
template <class Form>
Row<FederalInput> federalForm(const char* name, std::optional<Form> FederalForms::*member, const char* section,
                              const char* sectionMeaning, const Rows<Form>& rows, const char* meaning)
{
    using F = FederalInput;
    // One pointer to member serves both ends, since FederalForms is part of the input as well as
    // of the objects given to the module. The form crosses over as a whole optional, so a form
    // absent from the return is also cleared on the federal side.
    Row<F> row{key(name, KeyType::Object, nullptr, meaning, section, true),
               [member, &rows](const JsonValue& v, const JsonPath& p, F& f, ReadContext& c, InputError* e) {
                   if (v.isNull()) {
                       (f.*member).reset();
                       return true;
                   }
                   // readSection would refuse this too, but its message would not say that null is
                   // allowed.
                   if (!v.isObject())
                       return refuse(e, p, QStringLiteral("expected an object or null"));
                   // A fresh form starts from its defaults, so a key left out does not keep a
                   // value from an earlier form.
                   Form form;
                   if (!readSection(v, p, rows, form, c, e))
                       return false;
                   // Assigned once the whole section has been read, so a refused form leaves the
                   // optional as it was.
                   f.*member = form;
                   return true;
               },
               [member, &rows](const F& f) { return f.*member ? writeSection(rows, *(f.*member)) : JsonValue::null(); },
               [member](const F& f, FederalSide& out) { out.objects.*member = f.*member; },
               [member](F* f) -> ReturnEntry {
                   if (!f)
                       return {};
                   // An editor receives the optional itself and not the form in it, so the entry
                   // exists even while the return has no such form.
                   return OptionalForm(&(f->*member));
               },
               below<F, Form>(section, sectionMeaning, InfoGroup::Form, rows, [member](F* f, int) -> Form* {
                   // Null while the form is absent, which makes the entries of the keys in its
                   // section null as well.
                   return f && f->*member ? &*(f->*member) : nullptr;
               })};
    row.key.group = InfoGroup::Form;
    return row;
}

// Who a person is: the taxpayer's keys, or the spouse's. The age flags follow from the birth
// date (applyPeople); the number stays in the file and goes to no form.
struct PersonTexts {
    // The first four become the meanings of the keys. They are per person because the rules they
    // state differ, such as which age flags follow from the birth date.
    const char* firstName;
    const char* lastName;
    const char* birthDate;
    const char* socialInsuranceNumber;
    // These four are shown on the information page, marked for translation where the texts are
    // given.
    const char* firstNameLabel;
    const char* lastNameLabel;
    const char* birthDateLabel;
    const char* socialInsuranceNumberLabel;
};

// Target must derive from PersonInput. The four rows take the ranks from `rank` to `rank` + 3: the
// taxpayer starts at 1 and uses 1 to 4, the spouse starts at -10 and uses -10 to -7, below the 0
// of the spouse's other keys.
template <class Target>
Rows<Target> personRows(const PersonTexts& t, int rank)
{
    using P = PersonInput;
    // Makes the two name rows. It takes a member of PersonInput but stores functions for Target,
    // so the rows fit in the table of the derived type.
    auto text = [](const char* name, QString P::*member, const char* meaning) {
        return Row<Target>{key(name, KeyType::Text, "\"\"", meaning),
                           [member](const JsonValue& v, const JsonPath& p, Target& r, ReadContext&, InputError* e) {
                               return readText(v, p, &(r.*member), e);
                           },
                           [member](const Target& r) { return JsonValue::string(r.*member); },
                           {},
                           memberEntry<Target, QString>(member),
                           {}};
    };
    Row<Target> birth{key("birthDate", KeyType::Date, "null", t.birthDate, nullptr, true),
                      [](const JsonValue& v, const JsonPath& p, Target& r, ReadContext&, InputError* e) {
                          if (!readDate(v, p, &r.birthDate, e))
                              return false;
                          // A null date passes, because it sorts before every valid date. December
                          // 31, 2020 itself is still accepted.
                          if (r.birthDate > endOfTaxYear())
                              return refuse(e, p, QStringLiteral("a birth date after the end of 2020"));
                          return true;
                      },
                      [](const Target& r) { return dateJson(r.birthDate); },
                      {},
                      memberEntry<Target, QDate>(&P::birthDate),
                      {}};
    Row<Target> sin{key("socialInsuranceNumber", KeyType::Text, "\"\"", t.socialInsuranceNumber),
                    [](const JsonValue& v, const JsonPath& p, Target& r, ReadContext&, InputError* e) {
                        if (!readText(v, p, &r.socialInsuranceNumber, e))
                            return false;
                        const QString& n = r.socialInsuranceNumber;
                        // Empty means not given and skips both tests below.
                        if (n.isEmpty())
                            return true;
                        // The file holds the nine digits alone. isSocialInsuranceNumber skips
                        // spaces and hyphens, so this stricter test comes first to keep a spaced
                        // number out of the file.
                        if (n.size() != 9 || std::any_of(n.begin(), n.end(), [](QChar c) { return c < '0' || c > '9'; }))
                            return refuse(e, p, QStringLiteral("a social insurance number is nine digits"));
                        // Only the check digit can fail here, as the length and the digits have
                        // been tested already; that is why the message can name it.
                        if (!isSocialInsuranceNumber(n))
                            return refuse(e, p, QStringLiteral("%1 is not a social insurance number (its check digit is wrong)").arg(n));
                        return true;
                    },
                    [](const Target& r) { return JsonValue::string(r.socialInsuranceNumber); },
                    {},
                    memberEntry<Target, QString>(&P::socialInsuranceNumber),
                    {}};
    // `birth` and `sin` are named variables, so they need std::move before shown() can be called
    // on them.
    return {
        text("firstName", &P::firstName, t.firstName).shown(rank, t.firstNameLabel),
        text("lastName", &P::lastName, t.lastName).shown(rank + 1, t.lastNameLabel),
        std::move(birth).shown(rank + 2, t.birthDateLabel),
        std::move(sin).shown(rank + 3, t.socialInsuranceNumberLabel),
    };
}

// `a` is taken by value and extended, so a temporary on the left is reused. The order is kept,
// which puts the personal keys first in the taxpayer's and the spouse's tables.
template <class Target>
Rows<Target> operator+(Rows<Target> a, const Rows<Target>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Labels, in the context that the information page translates them in.
// clang-format off
const Rows<TaxData_Sch2>& schedule2Rows()
{
    using T = TaxData_Sch2;
    // Built on the first call and kept from then on; federalForm captures the returned reference.
    // The rows name no T1 member because the schedule is copied whole by its row in the federal
    // table.
    static const Rows<T> rows = {
        amount<T>("line355", &T::line355, "Pension income amount transferred from the spouse (federal Schedule 2, line 355)")
            .line("355").shown(QT_TRANSLATE_NOOP("ReturnFile", "Pension income amount transferred (line 355)")),
        amount<T>("line357", &T::line357, "Disability amount transferred from the spouse (federal Schedule 2, line 357)")
            .line("357").shown(QT_TRANSLATE_NOOP("ReturnFile", "Disability amount transferred (line 357)")),
    };
    return rows;
}

const Rows<TaxData_Sch3>& schedule3Rows()
{
    using T = TaxData_Sch3;
    // The key names carry the word `line` in front of the number, while line() gets the bare
    // number.
    static const Rows<T> rows = {
        amount<T>("line10700", &T::line10700, "Federal Schedule 3, line 10700")
            .line("10700").shown(QT_TRANSLATE_NOOP("ReturnFile", "Line 10700")),
        amount<T>("line11000", &T::line11000, "Federal Schedule 3, line 11000")
            .line("11000").shown(QT_TRANSLATE_NOOP("ReturnFile", "Line 11000")),
        amount<T>("line12400", &T::line12400, "Federal Schedule 3, line 12400")
            .line("12400").shown(QT_TRANSLATE_NOOP("ReturnFile", "Line 12400")),
    };
    return rows;
}

const Rows<TaxData_Sch9>& schedule9Rows()
{
    using T = TaxData_Sch9;
    // The keys hold amounts already split at the threshold; no splitting is done on reading.
    static const Rows<T> rows = {
        amount<T>("line17", &T::line17, "Donations and gifts, first $200 (federal Schedule 9, line 17); SK428 line 50")
            .line("17").shown(QT_TRANSLATE_NOOP("ReturnFile", "Line 17")),
        amount<T>("line18", &T::line18, "Donations and gifts over $200 (federal Schedule 9, line 18); SK428 line 51")
            .line("18").shown(QT_TRANSLATE_NOOP("ReturnFile", "Line 18")),
    };
    return rows;
}

const Rows<TaxData_T2203>& t2203Rows()
{
    using T = TaxData_T2203;
    static const Rows<T> rows = {
        Row<T>{limited(key("skPercent", KeyType::Amount, "100", "Percentage of income allocated to Saskatchewan (Form T2203)"), 0, 100),
               [](const JsonValue& v, const JsonPath& p, T& t, ReadContext&, InputError* e) {
                   // readAmount comes first, so a wrong type or an infinite value gets the general
                   // message and the test below deals with ordinary numbers.
                   if (!readAmount(v, p, &t.skPercent, e))
                       return false;
                   // Both ends are allowed: 0 and 100 are accepted, 100.5 is refused.
                   if (t.skPercent < 0 || t.skPercent > 100)
                       return refuse(e, p, QStringLiteral("a percentage must be from 0 to 100"));
                   return true;
               },
               [](const T& t) { return JsonValue::number(t.skPercent); },
               {},
               memberEntry(&T::skPercent),
               {}}
            .shown(QT_TRANSLATE_NOOP("ReturnFile", "Income allocated to Saskatchewan (%)")),
    };
    return rows;
}

const Rows<TaxData_T691>& t691Rows()
{
    using T = TaxData_T691;
    static const Rows<T> rows = {
        amount<T>("line111", &T::line111, "Form T691, line 111 (SK428 line 64)")
            .line("111").shown(QT_TRANSLATE_NOOP("ReturnFile", "Line 111")),
        amount<T>("line114", &T::line114, "Form T691, line 114 (SK428 line 64)")
            .line("114").shown(QT_TRANSLATE_NOOP("ReturnFile", "Line 114")),
    };
    return rows;
}

const Rows<TaxData_T2017>& t2017Rows()
{
    using T = TaxData_T2017;
    // The line references are letters here, so they are texts and cannot be treated as numbers.
    static const Rows<T> rows = {
        amount<T>("lineC", &T::lineC, "Form T2017, line C").line("C").shown(QT_TRANSLATE_NOOP("ReturnFile", "Line C")),
        amount<T>("lineD", &T::lineD, "Form T2017, line D").line("D").shown(QT_TRANSLATE_NOOP("ReturnFile", "Line D")),
    };
    return rows;
}

const Rows<TaxData_T1206New>& t1206Rows()
{
    using T = TaxData_T1206New;
    static const Rows<T> rows = {
        amount<T>("skTaxOnSplitIncome", &T::skTaxOnSplitIncome, "Saskatchewan tax on split income (Form T1206); SK428 line 57")
            .shown(QT_TRANSLATE_NOOP("ReturnFile", "Saskatchewan tax on split income")),
    };
    return rows;
}

const Rows<TaxData_T2209_2036>& t2036Rows()
{
    using T = TaxData_T2209_2036;
    // Describes one entry of the `t2036` list; the same table reads, writes and locates the fields
    // of each entry.
    static const Rows<T> rows = {
        amount<T>("foreignIncome", &T::foreignIncome, "Net foreign non-business income (Form T2036)")
            .shown(QT_TRANSLATE_NOOP("ReturnFile", "Foreign non-business income")),
        amount<T>("netIncome", &T::netIncome, "Net income for the foreign tax credit (Form T2036)")
            .shown(QT_TRANSLATE_NOOP("ReturnFile", "Net income")),
        amount<T>("foreignTaxPaid", &T::foreignTaxPaid, "Foreign non-business income tax paid (Form T2036)")
            .shown(QT_TRANSLATE_NOOP("ReturnFile", "Foreign tax paid")),
        amount<T>("federalCredit", &T::federalCredit, "Federal foreign tax credit claimed on it (Form T2209)")
            .shown(QT_TRANSLATE_NOOP("ReturnFile", "Federal foreign tax credit")),
    };
    return rows;
}

const Rows<TaxData_SpouseDependant>& spouseAndDependantsRows()
{
    using T = TaxData_SpouseDependant;
    static const Rows<T> rows = {
        // Held as 0 or 1, as the federal side has it; the page shows it so.
        Row<T>{key("spouseAmountClaimed", KeyType::Flag, "false", "The federal spouse or common-law partner amount is claimed (line 30300)"),
               [](const JsonValue& v, const JsonPath& p, T& t, ReadContext&, InputError* e) {
                   // The file has a boolean while the member is a number, so it is read into a
                   // local first and converted below. Writing turns any value other than 0 back
                   // into true.
                   bool claimed = false;
                   if (!readFlag(v, p, &claimed, e))
                       return false;
                   t.spouseAmountClaimed = claimed ? 1 : 0;
                   return true;
               },
               [](const T& t) { return JsonValue::boolean(t.spouseAmountClaimed != 0); },
               {},
               memberEntry(&T::spouseAmountClaimed),
               {}}
            .line("30300").shown(QT_TRANSLATE_NOOP("ReturnFile", "Spouse amount claimed (line 30300)")),
        Row<T>{position("eligibleDependant", "0", "Position in `dependants` (from 1) of the eligible dependant claimed on line 30400; 0 for none"),
               [](const JsonValue& v, const JsonPath& p, T& t, ReadContext& c, InputError* e) {
                   // readPosition also queues the number, so a claim for dependant 3 in a return
                   // with two dependants is refused once the list is known.
                   return readPosition(v, p, &t.eligibleDependant, c, e);
               },
               [](const T& t) { return JsonValue::number(t.eligibleDependant); },
               {},
               memberEntry(&T::eligibleDependant),
               {}}
            .line("30400").shown(QT_TRANSLATE_NOOP("ReturnFile", "Eligible dependant (line 30400): dependant number (0 for none)")),
    };
    return rows;
}

const Rows<FederalInput>& federalRows()
{
    using F = FederalInput;
    using T1 = TaxData_T1New;
    // Table order is the order in the file, and the ranks order the page separately:
    // `taxableCapitalGains` is far down the table but has rank 30, next after the 20 of
    // `netIncome`. A row that passes a T1 member is copied there as it is; the others carry their
    // own copy function.
    static const Rows<F> rows = {
        amount<F>("taxableIncome", &F::taxableIncome, "Taxable income (line 26000); SK428 line 1", &T1::taxableIncome)
            .line("26000").shown(10, QT_TRANSLATE_NOOP("ReturnFile", "Taxable income (line 26000)")),
        amount<F>("netIncome", &F::netIncome, "Net income (line 23600)", &T1::netIncome)
            .line("23600").shown(20, QT_TRANSLATE_NOOP("ReturnFile", "Net income (line 23600)")),
        Row<F>{key("netIncomeForAgeAmount", KeyType::Amount, nullptr, "Net income for the age amount (line 23600 as the age amount uses it); the return's `netIncome` when absent"),
               [](const JsonValue& v, const JsonPath& p, F& f, ReadContext&, InputError* e) {
                   double d = 0;
                   if (!readAmount(v, p, &d, e))
                       return false;
                   // Setting the optional marks the value as given. When it is absent, both the
                   // writer and the copy fall back on `netIncome`: with a net income of 40000 and
                   // no such key, 40000 is written and 40000 goes to the T1.
                   f.netIncomeForAgeAmount = d;
                   return true;
               },
               [](const F& f) { return JsonValue::number(f.netIncomeForAgeAmount.value_or(f.netIncome)); },
               [](const F& f, FederalSide& out) { out.t1.netIncomeForAgeAmount = f.netIncomeForAgeAmount.value_or(f.netIncome); },
               memberEntry(&F::netIncomeForAgeAmount),
               {}}
            .line("23600").shown(220, QT_TRANSLATE_NOOP("ReturnFile", "Net income for the age amount (line 23600)"))
            .blank(QT_TRANSLATE_NOOP("ReturnFile", "blank: the net income")),
        amount<F>("cppEmployment", &F::cppEmployment, "CPP or QPP contributions through employment (line 30800); SK428 line 21", &T1::cppEmployment)
            .line("30800").shown(80, QT_TRANSLATE_NOOP("ReturnFile", "CPP or QPP contributions on employment income (line 30800)")),
        amount<F>("cppRc269", &F::cppRc269, "CPP or QPP contributions under Form RC269, counted with line 30800", &T1::cppRc269)
            .line("30800").shown(90, QT_TRANSLATE_NOOP("ReturnFile", "CPP or QPP contributions, Form RC269 (line 30800)")),
        amount<F>("cppSelfEmployment", &F::cppSelfEmployment, "CPP or QPP contributions on self-employment (line 31000); SK428 line 22", &T1::cppSelfEmployment)
            .line("31000").shown(100, QT_TRANSLATE_NOOP("ReturnFile", "CPP or QPP contributions on self-employment income (line 31000)")),
        amount<F>("ei", &F::ei, "Employment insurance premiums (line 31200); SK428 line 23", &T1::ei)
            .line("31200").shown(110, QT_TRANSLATE_NOOP("ReturnFile", "Employment insurance premiums (line 31200)")),
        amount<F>("eiSelfEmployment", &F::eiSelfEmployment, "Employment insurance premiums on self-employment (line 31217); SK428 line 24", &T1::eiSelfEmployment)
            .line("31217").shown(120, QT_TRANSLATE_NOOP("ReturnFile", "Employment insurance premiums on self-employment (line 31217)")),
        amount<F>("volunteerFirefighters", &F::volunteerFirefighters, "Volunteer firefighters' amount (line 31220); SK428 line 25", &T1::volunteerFirefighters)
            .line("31220").shown(130, QT_TRANSLATE_NOOP("ReturnFile", "Volunteer firefighters' amount (line 31220)")),
        amount<F>("searchAndRescue", &F::searchAndRescue, "Search and rescue volunteers' amount (line 31240); SK428 line 26", &T1::searchAndRescue)
            .line("31240").shown(140, QT_TRANSLATE_NOOP("ReturnFile", "Search and rescue volunteers' amount (line 31240)")),
        amount<F>("pensionIncomeAmount", &F::pensionIncomeAmount, "Pension income amount (line 31400); SK428 line 32", &T1::pensionIncomeAmount)
            .line("31400").shown(150, QT_TRANSLATE_NOOP("ReturnFile", "Pension income amount (line 31400)")),
        amount<F>("studentLoanInterest", &F::studentLoanInterest, "Interest paid on student loans (line 31900); SK428 line 38", &T1::studentLoanInterest)
            .line("31900").shown(170, QT_TRANSLATE_NOOP("ReturnFile", "Interest paid on student loans (line 31900)")),
        amount<F>("minimumTaxCarryover", &F::minimumTaxCarryover, "Minimum tax carryover (line 40427); SK428 line 61", &T1::minimumTaxCarryover)
            .line("40427").shown(200, QT_TRANSLATE_NOOP("ReturnFile", "Minimum tax carryover (line 40427)")),
        amount<F>("medicalExpenses", &F::medicalExpenses, "Medical expenses (line 33099); SK428 line 42", &T1::medicalExpenses)
            .line("33099").shown(180, QT_TRANSLATE_NOOP("ReturnFile", "Medical expenses (line 33099)")),
        amount<F>("medicalOtherDependants", &F::medicalOtherDependants, "Medical expenses for other dependants (line 33199); SK428 line 45", &T1::medicalOtherDependants)
            .line("33199").shown(190, QT_TRANSLATE_NOOP("ReturnFile", "Medical expenses for other dependants (line 33199)")),
        amount<F>("taxableCapitalGains", &F::taxableCapitalGains, "Taxable capital gains (line 12700); Form T1237", &T1::taxableCapitalGains)
            .line("12700").shown(30, QT_TRANSLATE_NOOP("ReturnFile", "Taxable capital gains (line 12700)")),
        amount<F>("netCapitalLosses", &F::netCapitalLosses, "Net capital losses of other years (line 25300); Form T1237", &T1::netCapitalLosses)
            .line("25300").shown(60, QT_TRANSLATE_NOOP("ReturnFile", "Net capital losses of other years (line 25300)")),
        amount<F>("capitalGainsDeduction", &F::capitalGainsDeduction, "Capital gains deduction (line 25400); Form T1237", &T1::capitalGainsDeduction)
            .line("25400").shown(70, QT_TRANSLATE_NOOP("ReturnFile", "Capital gains deduction (line 25400)")),
        amount<F>("disabilityAmount", &F::disabilityAmount, "Disability amount for self (line 31600)", &T1::disabilityAmount)
            .line("31600").shown(160, QT_TRANSLATE_NOOP("ReturnFile", "Disability amount for self (line 31600)")),
        flag<F>("disabilityClaimed", &F::disabilityClaimed, "The federal disability amount for self is claimed (line 31600's worksheet)")
            .to([](const F& f, FederalSide& out) { out.t1.disabilityClaimed = f.disabilityClaimed ? 1 : 0; })
            .line("31600").shown(240, QT_TRANSLATE_NOOP("ReturnFile", "Disability amount claimed (line 31600)")),
        amount<F>("otherDividendsTaxable", &F::otherDividendsTaxable, "Taxable amount of dividends other than eligible dividends (line 12010); SK428 line 60's worksheet", &T1::otherDividendsTaxable)
            .line("12010").shown(40, QT_TRANSLATE_NOOP("ReturnFile", "Taxable other than eligible dividends (line 12010)")),
        // The module takes it in an object of its own, the second amount of the dividend worksheet.
        amount<F>("eligibleDividendsTaxable", &F::eligibleDividendsTaxable, "Taxable amount of eligible dividends (line 12000); SK428 line 60's worksheet")
            .to([](const F& f, FederalSide& out) { out.objects.dividends.eligibleDividendsTaxable = f.eligibleDividendsTaxable; })
            .line("12000").shown(50, QT_TRANSLATE_NOOP("ReturnFile", "Taxable eligible dividends (line 12000 minus line 12010)")),
        Row<F>{key("tuitionAddition", KeyType::Amount, "null", "Amount added to SK(S11) line 2; null for none", nullptr, true),
               [](const JsonValue& v, const JsonPath& p, F& f, ReadContext&, InputError* e) {
                   if (v.isNull()) {
                       // Null and a missing key both mean no addition, but null also clears a
                       // value that was there.
                       f.tuitionAddition.reset();
                       return true;
                   }
                   // Tested ahead of readAmount so that the message can mention null.
                   if (!v.isNumber())
                       return refuse(e, p, QStringLiteral("expected a number or null"));
                   double d = 0;
                   if (!readAmount(v, p, &d, e))
                       return false;
                   // Set after the test, so a refused amount leaves the optional unchanged.
                   f.tuitionAddition = d;
                   return true;
               },
               [](const F& f) { return f.tuitionAddition ? JsonValue::number(*f.tuitionAddition) : JsonValue::null(); },
               [](const F& f, FederalSide& out) {
                   // Cleared first, so that a return without an addition does not leave an object
                   // in place.
                   out.objects.tuitionAddition.reset();
                   // Tests whether an amount was given, not its size: 0 still creates the object,
                   // while null leaves it out.
                   if (f.tuitionAddition)
                       out.objects.tuitionAddition = TaxData_TuitionAddition{*f.tuitionAddition};
               },
               memberEntry(&F::tuitionAddition),
               {}}
            .shown(230, QT_TRANSLATE_NOOP("ReturnFile", "Tuition amount added to Schedule SK(S11) line 2"))
            .blank(QT_TRANSLATE_NOOP("ReturnFile", "blank: none")),
        Row<F>{limited(key("disabilityTransferDependants", KeyType::Positions, "[0, 0, 0]", "Positions in `dependants` (from 1, 0 for none) of the three dependants whose disability amount is transferred (line 31800); SK428 line 36"), 0, std::numeric_limits<int>::max()),
               [](const JsonValue& v, const JsonPath& p, F& f, ReadContext& c, InputError* e) {
                   // The list has a fixed length of three. Fewer claims are written with zeros, as
                   // in [2, 0, 0] for a single transfer from the second dependant.
                   if (!v.isArray() || v.items().size() != 3)
                       return refuse(e, p, QStringLiteral("expected a list of three dependant positions"));
                   for (int i = 0; i < 3; ++i) {
                       // The path index counts from 0, while the number read counts dependants
                       // from 1. Each position above 0 is queued for the check against the list.
                       if (!readPosition(v.items()[i], p.item(i), &f.disabilityTransferDependants[i], c, e))
                           return false;
                   }
                   return true;
               },
               [](const F& f) {
                   // Writes the three positions including the zeros, since the reader insists on
                   // three entries.
                   JsonValue list = JsonValue::array();
                   for (const int d : f.disabilityTransferDependants)
                       list.append(JsonValue::number(d));
                   return list;
               },
               [](const F& f, FederalSide& out) {
                   for (int i = 0; i < 3; ++i)
                       out.t1.disabilityTransferDependants[i] = f.disabilityTransferDependants[i];
               },
               memberEntry(&F::disabilityTransferDependants),
               {}}
            .line("31800").shown(250, QT_TRANSLATE_NOOP("ReturnFile", "Disability amount transferred from dependant (line 31800), claim %1: dependant number (0 for none)")),
        // Each run starts again from the tax before the provincial calculation, so that running
        // the return twice gives the same result.
        amount<F>("provincialTaxBefore", &F::provincialTaxBefore, "Provincial tax on the federal return before the Saskatchewan calculation adds to it", &T1::provincialTax)
            .shown(210, QT_TRANSLATE_NOOP("ReturnFile", "Provincial tax already on the federal return")),
        flag<F>("multipleJurisdictions", &F::multipleJurisdictions, "Income earned in more than one province or territory (Form T2203 is filed)", &T1::multipleJurisdictions)
            .shown(260, QT_TRANSLATE_NOOP("ReturnFile", "Income in more than one jurisdiction (Form T2203)")),
        federalForm<TaxData_Sch2>("schedule2", &F::schedule2, "federal.schedule2", "Federal Schedule 2", schedule2Rows(), "Federal Schedule 2, amounts transferred from the spouse; null or absent when the return has none")
            .shown(QT_TRANSLATE_NOOP("ReturnFile", "Federal Schedule 2")),
        federalForm<TaxData_Sch3>("schedule3", &F::schedule3, "federal.schedule3", "Federal Schedule 3", schedule3Rows(), "Federal Schedule 3, capital gains; null or absent when the return has none")
            .shown(QT_TRANSLATE_NOOP("ReturnFile", "Federal Schedule 3")),
        federalForm<TaxData_Sch9>("schedule9", &F::schedule9, "federal.schedule9", "Federal Schedule 9", schedule9Rows(), "Federal Schedule 9, donations and gifts; null or absent when the return has none")
            .shown(QT_TRANSLATE_NOOP("ReturnFile", "Federal Schedule 9 (donations and gifts)")),
        // Only the schedule's presence matters to the module.
        flag<F>("schedule11", &F::schedule11, "The return has a federal Schedule 11 (tuition and education amounts)")
            .to([](const F& f, FederalSide& out) {
                // Emptied before the test, so a false flag ends with no schedule on the federal
                // side and a true one with a newly made one.
                out.objects.schedule11.reset();
                if (f.schedule11)
                    out.objects.schedule11.emplace();
            })
            .shown(270, QT_TRANSLATE_NOOP("ReturnFile", "Federal Schedule 11 is in the return")),
        federalForm<TaxData_T2203>("t2203", &F::t2203, "federal.t2203", "Form T2203", t2203Rows(), "Form T2203, multiple jurisdictions; null or absent when the return has none")
            .shown(QT_TRANSLATE_NOOP("ReturnFile", "Form T2203 (multiple jurisdictions)")),
        federalForm<TaxData_T691>("t691", &F::t691, "federal.t691", "Form T691", t691Rows(), "Form T691, alternative minimum tax; null or absent when the return has none")
            .shown(QT_TRANSLATE_NOOP("ReturnFile", "Form T691 (minimum tax)")),
        federalForm<TaxData_T2017>("t2017", &F::t2017, "federal.t2017", "Form T2017", t2017Rows(), "Form T2017, reserves on dispositions; null or absent when the return has none")
            .shown(QT_TRANSLATE_NOOP("ReturnFile", "Form T2017 (reserves on dispositions)")),
        federalForm<TaxData_T1206New>("t1206", &F::t1206, "federal.t1206", "Form T1206", t1206Rows(), "Form T1206, tax on split income; null or absent when the return has none")
            .shown(QT_TRANSLATE_NOOP("ReturnFile", "Form T1206 (tax on split income)")),
        Row<F>{limited(key("t2036", KeyType::List, "[]", "Forms T2036, provincial foreign tax credit, one per country; null or absent for none", "federal.t2036", true), 0, kMaxForeignTaxForms),
               [](const JsonValue& v, const JsonPath& p, F& f, ReadContext& c, InputError* e) {
                   // Cleared before the test for null, so that null gives an empty list and the
                   // entries of a new list do not add to old ones.
                   f.t2036.clear();
                   if (v.isNull())
                       return true;
                   if (!v.isArray())
                       return refuse(e, p, QStringLiteral("expected a list or null"));
                   // Tested before the loop, so a list that is too long is refused without
                   // building any form.
                   if (!checkListLength(v, p, kMaxForeignTaxForms, e))
                       return false;
                   for (size_t i = 0; i < v.items().size(); ++i) {
                       // A new form for each entry, so keys left out of one do not take over the
                       // values of the entry before it.
                       TaxData_T2209_2036 form;
                       if (!readSection(v.items()[i], p.item(static_cast<int>(i)), t2036Rows(), form, c, e))
                           return false;
                       f.t2036.push_back(form);
                   }
                   return true;
               },
               [](const F& f) {
                   // An empty list is written as [] and not as null; the reader treats the two
                   // alike.
                   JsonValue list = JsonValue::array();
                   for (const TaxData_T2209_2036& t : f.t2036)
                       list.append(writeSection(t2036Rows(), t));
                   return list;
               },
               [](const F& f, FederalSide& out) { out.objects.t2036 = f.t2036; },
               {},
               below<F, TaxData_T2209_2036>("federal.t2036", "One Form T2036", InfoGroup::Table, t2036Rows(),
                                            [](F* f, int item) { return entryOf(f ? &f->t2036 : nullptr, item); })}
            .in(InfoGroup::Table).shown(QT_TRANSLATE_NOOP("ReturnFile", "Form T2036 (provincial foreign tax credit)")),
        federalForm<TaxData_SpouseDependant>("spouseAndDependants", &F::spouseAndDependants, "federal.spouseAndDependants", "The federal claims for the spouse and an eligible dependant", spouseAndDependantsRows(), "The federal claims for the spouse and an eligible dependant (lines 30300 and 30400); null or absent when the return has none")
            .shown(QT_TRANSLATE_NOOP("ReturnFile", "Spouse and eligible dependant claims (lines 30300 and 30400)")),
    };
    return rows;
}

// The slips, receipts and payments of a return calculated from them (fedreturn::Input).
template <class Slip>
Row<Slip> box(const char* name, double Slip::*member, const char* meaning)
{
    // Gives amount() no T1 member, as slips are input for the federal calculation and are not
    // copied to the T1 by these tables.
    return amount<Slip>(name, member, meaning);
}

// A box that counts as another when absent (T4 boxes 24 and 26 as box 14).
Row<fedreturn::T4Slip> boxOr14(const char* name, std::optional<double> fedreturn::T4Slip::*member, const char* meaning)
{
    using T = fedreturn::T4Slip;
    // The key has no fixed default, since the value in its place is that of another box of the
    // same slip.
    return Row<T>{key(name, KeyType::Amount, nullptr, meaning),
                  [member](const JsonValue& v, const JsonPath& p, T& t, ReadContext&, InputError* e) {
                      double d = 0;
                      if (!readAmount(v, p, &d, e))
                          return false;
                      // A box given as 0 counts as given and stays 0. With box14 at 50000 and
                      // box24 absent, the writer puts 50000 for box24; with box24 at 0 it writes
                      // 0.
                      t.*member = d;
                      return true;
                  },
                  [member](const T& t) { return JsonValue::number((t.*member).value_or(t.box14)); },
                  {},
                  memberEntry(member),
                  {}};
}

const Rows<fedreturn::T4Slip>& t4Rows()
{
    using T = fedreturn::T4Slip;
    // A box tied to one line of the return carries its number through line(). Those that feed
    // several lines, a schedule or no line at all leave it out and say so in their meaning.
    static const Rows<T> rows = {
        box<T>("box14", &T::box14, "Employment income (T4 box 14); line 10100").line("10100"),
        box<T>("box16", &T::box16, "Employee's CPP contributions (T4 box 16); Schedule 8, lines 22215, 30800 and 44800"),
        box<T>("box17", &T::box17, "Employee's QPP contributions (T4 box 17)"),
        box<T>("box18", &T::box18, "Employee's EI premiums (T4 box 18); lines 31200 and 45000"),
        box<T>("box22", &T::box22, "Income tax deducted (T4 box 22); line 43700").line("43700"),
        boxOr14("box24", &T::box24, "EI insurable earnings (T4 box 24); box 14 when absent"),
        boxOr14("box26", &T::box26, "CPP pensionable earnings (T4 box 26); box 14 when absent"),
        box<T>("box44", &T::box44, "Union dues (T4 box 44); line 21200").line("21200"),
        box<T>("box46", &T::box46, "Charitable donations (T4 box 46); Schedule 9"),
        box<T>("box52", &T::box52, "Pension adjustment (T4 box 52)"),
    };
    return rows;
}

const Rows<fedreturn::T4ASlip>& t4aRows()
{
    using T = fedreturn::T4ASlip;
    static const Rows<T> rows = {
        box<T>("box016", &T::box016, "Pension or superannuation (T4A box 016); line 11500").line("11500"),
        box<T>("box018", &T::box018, "Lump-sum payments (T4A box 018); line 13000").line("13000"),
        box<T>("box022", &T::box022, "Income tax deducted (T4A box 022); line 43700").line("43700"),
        box<T>("box028", &T::box028, "Other income (T4A box 028); line 13000").line("13000"),
        box<T>("box197", &T::box197, "Canada emergency response benefit, CERB (T4A box 197); line 13000").line("13000"),
        box<T>("box198", &T::box198, "Canada emergency student benefit, CESB (T4A box 198); line 13000").line("13000"),
        box<T>("box202", &T::box202, "Canada recovery benefit, CRB (T4A box 202); line 13000").line("13000"),
        box<T>("box203", &T::box203, "Canada recovery sickness benefit, CRSB (T4A box 203); line 13000").line("13000"),
        box<T>("box204", &T::box204, "Canada recovery caregiving benefit, CRCB (T4A box 204); line 13000").line("13000"),
    };
    return rows;
}

const Rows<fedreturn::T4APSlip>& t4apRows()
{
    using T = fedreturn::T4APSlip;
    static const Rows<T> rows = {
        box<T>("box20", &T::box20, "Taxable CPP benefits (T4A(P) box 20); line 11400").line("11400"),
        box<T>("box22", &T::box22, "Income tax deducted (T4A(P) box 22); line 43700").line("43700"),
    };
    return rows;
}

const Rows<fedreturn::T4AOASSlip>& t4aoasRows()
{
    using T = fedreturn::T4AOASSlip;
    static const Rows<T> rows = {
        box<T>("box18", &T::box18, "Taxable OAS pension (T4A(OAS) box 18); line 11300").line("11300"),
        box<T>("box22", &T::box22, "Income tax deducted (T4A(OAS) box 22); line 43700").line("43700"),
    };
    return rows;
}

const Rows<fedreturn::T4ESlip>& t4eRows()
{
    using T = fedreturn::T4ESlip;
    static const Rows<T> rows = {
        box<T>("box14", &T::box14, "Total EI benefits paid, CERB paid through EI included (T4E box 14); line 11900").line("11900"),
        box<T>("box22", &T::box22, "Income tax deducted (T4E box 22); line 43700").line("43700"),
    };
    return rows;
}

const Rows<fedreturn::T5Slip>& t5Rows()
{
    using T = fedreturn::T5Slip;
    static const Rows<T> rows = {
        box<T>("box11", &T::box11, "Taxable amount of other than eligible dividends (T5 box 11); lines 12000 and 12010"),
        box<T>("box13", &T::box13, "Interest from Canadian sources (T5 box 13); line 12100").line("12100"),
        box<T>("box25", &T::box25, "Taxable amount of eligible dividends (T5 box 25); line 12000").line("12000"),
    };
    return rows;
}

const Rows<fedreturn::T3Slip>& t3Rows()
{
    using T = fedreturn::T3Slip;
    static const Rows<T> rows = {
        box<T>("box26", &T::box26, "Other income (T3 box 26); line 12100").line("12100"),
        box<T>("box32", &T::box32, "Taxable amount of other than eligible dividends (T3 box 32); lines 12000 and 12010"),
        box<T>("box50", &T::box50, "Taxable amount of eligible dividends (T3 box 50); line 12000").line("12000"),
    };
    return rows;
}

// A kind of slip: a list of them, one object per slip.
template <class Slip>
Row<fedreturn::Input> slips(const char* name, std::vector<Slip> fedreturn::Input::*member, const char* section,
                            const char* sectionMeaning, const Rows<Slip>& rows, const char* meaning)
{
    using I = fedreturn::Input;
    // The limit shown to an editor and the one the reader enforces are the same constant. The row
    // has no entry function; the single slips are reached through the section below it, one item
    // at a time.
    return Row<I>{limited(key(name, KeyType::List, "[]", meaning, section), 0, kMaxSlipsOfAKind),
                  [member, &rows](const JsonValue& v, const JsonPath& p, I& in, ReadContext& c, InputError* e) {
                      // Null is refused here, unlike for `t2036`: a kind of slip that the return
                      // does not have is left out or given as [].
                      if (!v.isArray())
                          return refuse(e, p, QStringLiteral("expected a list"));
                      if (!checkListLength(v, p, kMaxSlipsOfAKind, e))
                          return false;
                      (in.*member).clear();
                      for (size_t i = 0; i < v.items().size(); ++i) {
                          // Each slip starts from its defaults, and it joins the list after all of
                          // its keys have been read.
                          Slip slip;
                          if (!readSection(v.items()[i], p.item(static_cast<int>(i)), rows, slip, c, e))
                              return false;
                          (in.*member).push_back(slip);
                      }
                      return true;
                  },
                  [member, &rows](const I& in) {
                      // A kind without slips comes out as [].
                      JsonValue list = JsonValue::array();
                      for (const Slip& s : in.*member)
                          list.append(writeSection(rows, s));
                      return list;
                  },
                  {},
                  {},
                  below<I, Slip>(section, sectionMeaning, InfoGroup::None, rows,
                                 [member](I* in, int item) { return entryOf(in ? &(in->*member) : nullptr, item); })};
}

const Rows<fedreturn::Input>& incomeRows()
{
    using I = fedreturn::Input;
    // This table and those of the deductions and payments all describe the same fedreturn::Input.
    // The split is one of the file's layout, so the members named in the three tables must differ.
    static const Rows<I> rows = {
        slips<fedreturn::T4Slip>("T4", &I::t4, "income.T4", "One T4 slip", t4Rows(), "T4 slips, statement of remuneration paid"),
        slips<fedreturn::T4ASlip>("T4A", &I::t4a, "income.T4A", "One T4A slip", t4aRows(), "T4A slips, pension, retirement, annuity and other income, with the 2020 COVID-19 benefits"),
        slips<fedreturn::T4APSlip>("T4AP", &I::t4ap, "income.T4AP", "One T4A(P) slip", t4apRows(), "T4A(P) slips, Canada Pension Plan benefits"),
        slips<fedreturn::T4AOASSlip>("T4AOAS", &I::t4aoas, "income.T4AOAS", "One T4A(OAS) slip", t4aoasRows(), "T4A(OAS) slips, Old Age Security"),
        slips<fedreturn::T4ESlip>("T4E", &I::t4e, "income.T4E", "One T4E slip", t4eRows(), "T4E slips, employment insurance and other benefits"),
        slips<fedreturn::T5Slip>("T5", &I::t5, "income.T5", "One T5 slip", t5Rows(), "T5 slips, investment income"),
        slips<fedreturn::T3Slip>("T3", &I::t3, "income.T3", "One T3 slip", t3Rows(), "T3 slips, trust income"),
        amount<I>("selfEmployment", &I::selfEmploymentIncome, "Net self-employment income (line 13500)").line("13500"),
        amount<I>("taxableCapitalGains", &I::taxableCapitalGains, "Net taxable capital gains (line 12700, from Schedule 3)").line("12700"),
    };
    return rows;
}

const Rows<fedreturn::Input>& deductionRows()
{
    using I = fedreturn::Input;
    // Amounts here come on top of what the slips hold: union dues and donations, for example, are
    // those not already on a T4.
    static const Rows<I> rows = {
        amount<I>("rrsp", &I::rrsp, "RRSP deduction claimed (line 20800), from the contribution receipts").line("20800"),
        amount<I>("unionDues", &I::unionDues, "Union and professional dues not on a T4 (line 21200)").line("21200"),
        amount<I>("childCare", &I::childCare, "Child care expenses claimed on Form T778 (line 21400)").line("21400"),
        amount<I>("moving", &I::moving, "Moving expenses claimed on Form T1-M (line 21900)").line("21900"),
        amount<I>("supportPaid", &I::supportPaid, "Deductible support payments made (line 22000)").line("22000"),
        amount<I>("carryingCharges", &I::carryingCharges, "Carrying charges and interest expenses (line 22100)").line("22100"),
        amount<I>("employmentExpenses", &I::employmentExpenses, "Other employment expenses claimed on Form T777 or T777S (line 22900)").line("22900"),
        amount<I>("benefitsRepaid", &I::benefitsRepaid, "Federal COVID-19 benefits repaid in 2020 (line 23210)").line("23210"),
        amount<I>("tuition", &I::tuition, "Eligible tuition fees of 2020 (T2202 box 23); Schedule 11, line 32300").line("32300"),
        amount<I>("tuitionCarryForward", &I::tuitionCarryForward, "Unused tuition amounts of earlier years (Schedule 11, line 32300)").line("32300"),
        amount<I>("tuitionTransfer", &I::tuitionTransferWanted, "Of the 2020 tuition, the amount the student wants to transfer to a spouse, parent or grandparent (Schedule 11)"),
        amount<I>("donations", &I::donations, "Donation receipts not on a T4 (Schedule 9, line 34900)").line("34900"),
        amount<I>("medicalExpenses", &I::medicalExpenses, "Medical expense receipts for the person, the spouse and children under 18 (line 33099)").line("33099"),
        flag<I>("homeBuyers", &I::homeBuyers, "A qualifying home was bought (line 31270)").line("31270"),
    };
    return rows;
}

const Rows<fedreturn::Input>& paymentRows()
{
    using I = fedreturn::Input;
    // `climateActionIncentive` passes a null T1 member just to reach the argument behind it, the
    // default "true". That text must match the member's initial value, which is what a file
    // without the key gets.
    static const Rows<I> rows = {
        amount<I>("instalments", &I::instalments, "Tax paid by instalments (line 47600)").line("47600"),
        flag<I>("climateActionIncentive", &I::claimsClimateActionIncentive, "This person claims the climate action incentive for the household (Schedule 14, line 44900)", nullptr, "true").line("44900"),
        flag<I>("outsideCensusMetropolitanArea", &I::outsideCensusMetropolitanArea, "The household lives outside a census metropolitan area: the climate action incentive's 10 % supplement (Schedule 14)"),
        flag<I>("cwbEligibleSpouseOrDependant", &I::cwbEligibleFamily, "An eligible spouse or eligible dependant for the Canada workers benefit (Schedule 6, line 45300)").line("45300"),
        amount<I>("cwbSpouseWorkingIncome", &I::spouseWorkingIncome, "The eligible spouse's working income (Schedule 6)"),
        flag<I>("fullTimeStudent", &I::fullTimeStudent, "A full-time student for more than 13 weeks of 2020, which excludes the Canada workers benefit without an eligible dependant (Schedule 6)"),
    };
    return rows;
}

const Rows<ReturnInput>& taxpayerRows()
{
    using R = ReturnInput;
    using T1 = TaxData_T1New;
    static const PersonTexts person = {
        "The taxpayer's first name", "The taxpayer's last name",
        "The taxpayer's date of birth, \"YYYY-MM-DD\", or null when not given; when given, `age65OrOver` and `under18` follow from it, and a file giving either against it is refused",
        "The taxpayer's social insurance number, nine digits with a valid check digit, or \"\" when not given; kept in the file only, never written to the e-file lines",
        QT_TRANSLATE_NOOP("ReturnFile", "First name"), QT_TRANSLATE_NOOP("ReturnFile", "Last name"),
        QT_TRANSLATE_NOOP("ReturnFile", "Date of birth (YYYY-MM-DD)"), QT_TRANSLATE_NOOP("ReturnFile", "Social insurance number"),
    };
    // The page group of the taxpayer draws on two tables. The ranks here are 1 to 6 and then 40,
    // 50 and 60, and topRows fills the gap with 10, 20 and 30 for the days of residence and the
    // two provinces, so a new rank has to be chosen with both in view.
    static const Rows<R> rows = personRows<R>(person, 1) + Rows<R>{
        Row<R>{[] {
                   // Built in a lambda because the list of choices has to be filled after the key
                   // is made.
                   ReturnKey k = key("maritalStatus", KeyType::Choice, "null", "The taxpayer's marital status on December 31, 2020, or null when not given; when given, `spouse.present` follows from it (true for married and commonLaw), and a file giving `spouse.present` against it is refused", nullptr, true);
                   for (const MaritalStatus& m : kMaritalStatuses)
                       k.choices.push_back(m.key);
                   return k;
               }(),
               [](const JsonValue& v, const JsonPath& p, R& r, ReadContext&, InputError* e) {
                   // An empty text stands for not given, so null needs nothing more than this.
                   r.maritalStatus.clear();
                   if (v.isNull())
                       return true;
                   QString text;
                   // The names are compared exactly, so "Married" is refused where "married" is
                   // accepted.
                   if (!v.isString() || std::none_of(std::begin(kMaritalStatuses), std::end(kMaritalStatuses),
                                                     [&](const MaritalStatus& m) { return v.toString() == QLatin1String(m.key); })) {
                       // The message lists the names from the same array that was searched, so it
                       // stays right when a status is added.
                       QStringList names;
                       for (const MaritalStatus& m : kMaritalStatuses)
                           names << jsonQuote(QLatin1String(m.key));
                       return refuse(e, p, QStringLiteral("expected one of %1, or null").arg(names.join(QStringLiteral(", "))));
                   }
                   r.maritalStatus = v.toString();
                   return true;
               },
               [](const R& r) { return r.maritalStatus.isEmpty() ? JsonValue::null() : JsonValue::string(r.maritalStatus); },
               {},
               memberEntry(&R::maritalStatus),
               {}}
            .shown(5, QT_TRANSLATE_NOOP("ReturnFile", "Marital status on December 31, 2020")),
        Row<R>{key("maritalStatusChangeDate", KeyType::Date, "null", "The day in 2020 the taxpayer's marital status changed, or null; when given, `spouse.maritalChange` is true, and a file giving it false is refused", nullptr, true),
               [](const JsonValue& v, const JsonPath& p, R& r, ReadContext&, InputError* e) {
                   if (!readDate(v, p, &r.maritalStatusChanged, e))
                       return false;
                   // A null date means no change and skips the test. For any other date only the
                   // year matters, so January 1 and December 31, 2020 are both accepted.
                   if (!r.maritalStatusChanged.isNull() && r.maritalStatusChanged.year() != endOfTaxYear().year())
                       return refuse(e, p, QStringLiteral("the date of a change in 2020 must be in 2020"));
                   return true;
               },
               [](const R& r) { return dateJson(r.maritalStatusChanged); },
               {},
               memberEntry(&R::maritalStatusChanged),
               {}}
            .shown(6, QT_TRANSLATE_NOOP("ReturnFile", "Marital status changed in 2020, on (YYYY-MM-DD)")),
        flag<R>("age65OrOver", &R::age65OrOver, "The taxpayer was 65 or older at the end of the year; follows from `birthDate` when that is given", &T1::age65OrOver)
            .shown(40, QT_TRANSLATE_NOOP("ReturnFile", "65 or older in 2020")),
        flag<R>("under18", &R::under18, "The taxpayer was under 18 at the end of the year; follows from `birthDate` when that is given", &T1::under18)
            .shown(50, QT_TRANSLATE_NOOP("ReturnFile", "Under 18 in 2020")),
        flag<R>("prorateAsImmigrant", &R::prorateAsImmigrant, "The amounts are prorated as for a newcomer or emigrant (days of residence)", &T1::prorateAsImmigrant)
            .shown(60, QT_TRANSLATE_NOOP("ReturnFile", "Immigrant or emigrant in 2020 (amounts prorated)")),
    };
    return rows;
}

const Rows<SpouseInput>& spouseRows()
{
    using S = SpouseInput;
    using T1 = TaxData_T1New;
    static const PersonTexts person = {
        "The spouse's first name", "The spouse's last name",
        "The spouse's date of birth, \"YYYY-MM-DD\", or null when not given; when given, `age65OrOver` and `age18OrOver` follow from it, and a file giving either against it is refused",
        "The spouse's social insurance number, nine digits with a valid check digit, or \"\" when not given; kept in the file only, never written to the e-file lines",
        QT_TRANSLATE_NOOP("ReturnFile", "Spouse's first name"), QT_TRANSLATE_NOOP("ReturnFile", "Spouse's last name"),
        QT_TRANSLATE_NOOP("ReturnFile", "Spouse's date of birth (YYYY-MM-DD)"), QT_TRANSLATE_NOOP("ReturnFile", "Spouse's social insurance number"),
    };
    // The spouse's personal keys get ranks -10 to -7 and the other rows the default 0.
    static const Rows<S> rows = personRows<S>(person, -10) + Rows<S>{
        flag<S>("present", &S::present, "The taxpayer has a spouse or common-law partner; follows from `taxpayer.maritalStatus` when that is given", &T1::spousePresent)
            .shown(QT_TRANSLATE_NOOP("ReturnFile", "Has a spouse or common-law partner")),
        flag<S>("maritalChange", &S::maritalChange, "The marital status changed in the year; true when `taxpayer.maritalStatusChangeDate` is given", &T1::maritalChange)
            .shown(QT_TRANSLATE_NOOP("ReturnFile", "Marital status changed in 2020")),
        amount<S>("taxableIncome", &S::taxableIncome, "The spouse's taxable income (line 26000 of their return); SK(S2) line 7", &T1::spouseTaxableIncome)
            .line("26000").shown(QT_TRANSLATE_NOOP("ReturnFile", "Spouse's taxable income (line 26000)")),
        amount<S>("netIncome", &S::netIncome, "The spouse's net income (line 23600 of their return); SK428 line 12", &T1::spouseNetIncome)
            .line("23600").shown(QT_TRANSLATE_NOOP("ReturnFile", "Spouse's net income (line 23600)")),
        flag<S>("age65OrOver", &S::age65OrOver, "The spouse was 65 or older at the end of the year; follows from `birthDate` when that is given", &T1::spouse65OrOver)
            .shown(QT_TRANSLATE_NOOP("ReturnFile", "Spouse 65 or older")),
        flag<S>("age18OrOver", &S::age18OrOver, "The spouse was 18 or older at the end of the year; follows from `birthDate` when that is given", &T1::spouse18OrOver, "true")
            .shown(QT_TRANSLATE_NOOP("ReturnFile", "Spouse 18 or older")),
        flag<S>("immigrant", &S::immigrant, "The spouse is a newcomer to Canada in the year", &T1::spouseImmigrant)
            .shown(QT_TRANSLATE_NOOP("ReturnFile", "Spouse immigrated in 2020")),
        Row<S>{key("canClaimSch2", KeyType::Flag, nullptr, "Amounts may be transferred from the spouse on Schedule SK(S2); the value of `present` when absent"),
               [](const JsonValue& v, const JsonPath& p, S& s, ReadContext&, InputError* e) {
                   bool b = false;
                   if (!readFlag(v, p, &b, e))
                       return false;
                   // Once set, the value no longer follows `present`. While it is unset, the
                   // writer and the copy to the T1 both use `present` in its place.
                   s.canClaimSch2 = b;
                   return true;
               },
               [](const S& s) { return JsonValue::boolean(s.canClaimSch2.value_or(s.present)); },
               [](const S& s, FederalSide& out) { out.t1.spouseCanClaimSch2 = s.canClaimSch2.value_or(s.present); },
               // Unset, it follows `present`; an editor makes it the return's own, as it stands.
               [](S* s) -> ReturnEntry {
                   // A null of type bool*, as memberEntry would give for a flag that is not there.
                   if (!s)
                       return static_cast<bool*>(nullptr);
                   // Asking for this entry changes the return: the optional is filled with the
                   // current `present`, and a later change of `present` no longer moves it. The
                   // pointer needs that, since an empty optional has no bool to point to.
                   if (!s->canClaimSch2)
                       s->canClaimSch2 = s->present;
                   return &*s->canClaimSch2;
               },
               {}}
            .shown(QT_TRANSLATE_NOOP("ReturnFile", "Spouse's amounts may be transferred (Schedule SK(S2))")),
    };
    return rows;
}

const Rows<_OneDependantInfoStru>& dependantRows()
{
    using D = _OneDependantInfoStru;
    static const Rows<D> rows = {
        Row<D>{key("firstName", KeyType::Text, "\"\"", "The dependant's first name"),
               [](const JsonValue& v, const JsonPath& p, D& d, ReadContext&, InputError* e) {
                   if (!v.isString())
                       return refuse(e, p, QStringLiteral("expected a text"));
                   d.firstName = v.toString();
                   return true;
               },
               [](const D& d) { return JsonValue::string(d.firstName); },
               {},
               memberEntry(&D::firstName),
               {}}
            .shown(QT_TRANSLATE_NOOP("ReturnFile", "First name")),
        Row<D>{key("lastName", KeyType::Text, "\"\"", "The dependant's last name"),
               [](const JsonValue& v, const JsonPath& p, D& d, ReadContext&, InputError* e) {
                   if (!v.isString())
                       return refuse(e, p, QStringLiteral("expected a text"));
                   d.lastName = v.toString();
                   return true;
               },
               [](const D& d) { return JsonValue::string(d.lastName); },
               {},
               memberEntry(&D::lastName),
               {}}
            .shown(QT_TRANSLATE_NOOP("ReturnFile", "Last name")),
        Row<D>{key("birthDate", KeyType::Date, "null", "Date of birth, \"YYYY-MM-DD\"; null when unknown", nullptr, true),
               [](const JsonValue& v, const JsonPath& p, D& d, ReadContext&, InputError* e) {
                   if (v.isNull()) {
                       // Null clears the date, as readDate does for the other persons.
                       d.birthDate = QDate();
                       return true;
                   }
                   bool ok = false;
                   if (v.isString())
                       d.birthDate = parseStoredDate(v.toString(), &ok);
                   // Reached with `ok` false both for a value that is not a text and for a text
                   // that is no date.
                   if (!ok)
                       return refuse(e, p, QStringLiteral("expected a date as \"YYYY-MM-DD\""));
                   return true;
               },
               [](const D& d) {
                   return d.birthDate.isNull() ? JsonValue::null()
                                               : JsonValue::string(d.birthDate.toString(QStringLiteral("yyyy-MM-dd")));
               },
               {},
               memberEntry(&D::birthDate),
               {}}
            .shown(QT_TRANSLATE_NOOP("ReturnFile", "Birth date (YYYY-MM-DD)")),
        whole<D>("relationship", &D::relationship, 0, globalRelationshipCount - 1, "a relationship code", "0",
                 "Relationship to the taxpayer, a code of the host's relationship list")
            .shown(QT_TRANSLATE_NOOP("ReturnFile", "Relationship")),
        flag<D>("infirm", &D::infirm, "The dependant is infirm (impairment in physical or mental functions)")
            .shown(QT_TRANSLATE_NOOP("ReturnFile", "Infirm")),
    };
    return rows;
}

// Declared ahead because the tables and the reader need each other: readReturn uses topRows, whose
// `coupled` row calls readReturn.
bool readReturn(const JsonValue& root, const JsonPath& path, bool nested, ReturnInput* input, InputError* error);

// `income`, `deductions` or `payments`: an object of its rows, read into the return's slips;
// written by returnFileJson only when the return has its slips.
Row<ReturnInput> slipSection(const char* name, bool ReturnInput::*given, const Rows<fedreturn::Input>& rows,
                             const char* meaning)
{
    using R = ReturnInput;
    // `name` serves as the key and as the name of the section below it. The row has no writer and
    // no copy to the federal side, and its section works on the shared `slips` member whichever of
    // the three names it has.
    return Row<R>{key(name, KeyType::Object, nullptr, meaning, name),
                  [given, &rows](const JsonValue& v, const JsonPath& p, R& r, ReadContext& c, InputError* e) {
                      // Presence alone counts: an empty object under `income` already makes this a
                      // return calculated from its slips, with the restrictions of checkSlips.
                      r.*given = true;
                      return readSection(v, p, rows, r.slips, c, e);
                  },
                  {},
                  {},
                  {},
                  below<R, fedreturn::Input>(name, meaning, InfoGroup::None, rows,
                                             [](R* r, int) { return r ? &r->slips : nullptr; })};
}

// The federal keys that the calculation from the slips works out, refused beside `income`.
const char* const kCalculatedFederalKeys[] = {
    "taxableIncome", "netIncome", "netIncomeForAgeAmount", "cppEmployment", "cppSelfEmployment", "ei",
    "pensionIncomeAmount", "medicalExpenses", "taxableCapitalGains", "otherDividendsTaxable",
    "eligibleDividendsTaxable", "schedule9", "schedule11", "provincialTaxBefore",
};

// Looks at the JSON and not just at the values read, because a federal amount given as 0 can no
// longer be told from one left out once it is in the ReturnInput.
bool checkSlips(const JsonValue& root, const JsonPath& path, const ReturnInput& r, InputError* error)
{
    const QString top = path.text();
    // Without `income` nothing would use the deductions or payments, so giving them is refused
    // rather than ignored. Even an empty object is refused.
    if (!r.hasIncome) {
        for (const char* name : {"deductions", "payments"}) {
            if (root.find(QLatin1String(name)))
                return refuse(error, jsonPathKey(top, QLatin1String(name)),
                              QStringLiteral("counts only in a return calculated from the slips, and `income` is not given"));
        }
        return true;
    }
    const JsonValue* federal = root.find(QStringLiteral("federal"));
    // Reading has already refused a `federal` that is not an object, so in practice this is the
    // case of a return without that key.
    if (!federal || !federal->isObject())
        return true;
    // The key itself is the fault, whatever its value: a 0 or a null is refused too. Federal keys
    // outside this list, such as `cppRc269`, may stand beside `income`.
    for (const char* name : kCalculatedFederalKeys) {
        if (federal->find(QLatin1String(name)))
            return refuse(error, jsonPathKey(jsonPathKey(top, QStringLiteral("federal")), QLatin1String(name)),
                          QStringLiteral("calculated from the slips: a return with `income` cannot give it"));
    }
    return true;
}

const Rows<ReturnInput>& topRows()
{
    using R = ReturnInput;
    // The top level of the file, and the root from which reading, writing, copying and the list of
    // sections all start. The order here is the order written, up to `dependants`; returnFileJson
    // places the keys after it.
    static const Rows<R> rows = {
        whole<R>("province", &R::province, 1, 13, "a province number", "12",
                 "Province of residence on December 31, by the host's province numbers (12 is Saskatchewan); the forms' residence province")
            .to([](const R& r, FederalSide& out) { out.t1.residenceProvince = r.province; })
            .province().in(InfoGroup::Taxpayer).shown(20, QT_TRANSLATE_NOOP("ReturnFile", "Province or territory of residence on December 31")),
        whole<R>("mainTaxProvince", &R::mainTaxProvince, 1, 13, "a province number", "12",
                 "Province whose tax the return mainly pays (12 is Saskatchewan)")
            .to([](const R& r, FederalSide& out) { out.t1.setMainTaxProvince(r.mainTaxProvince); })
            .province().in(InfoGroup::Taxpayer).shown(30, QT_TRANSLATE_NOOP("ReturnFile", "Province of the return's main tax")),
        // The three numerators (basic amounts, credits, limits) over the year's 366 days.
        whole<R>("residenceDays", &R::residenceDays, 1, 366, "days of residence", "366",
                 "Days of residence in Canada in the year, the numerators of the proration over 366 days")
            .to([](const R& r, FederalSide& out) {
                // All three numerators take the same number of days. With 183 days, each proration
                // is 183 over 366, or one half; with the default of 366 nothing is reduced.
                out.t1.prorateNumBasic = r.residenceDays;
                out.t1.prorateNumCredit = r.residenceDays;
                out.t1.prorateNumLimit = r.residenceDays;
                out.t1.prorateDenom = 366;
            })
            .in(InfoGroup::Taxpayer).shown(10, QT_TRANSLATE_NOOP("ReturnFile", "Days resident in Canada in 2020")),
        Row<R>{key("taxpayer", KeyType::Object, nullptr, "The taxpayer", "taxpayer"),
               [](const JsonValue& v, const JsonPath& p, R& r, ReadContext& c, InputError* e) {
                   // The taxpayer's fields are members of ReturnInput itself, so this section
                   // reads into the same object as the level above it, and its locator returns the
                   // pointer it was given.
                   return readSection(v, p, taxpayerRows(), r, c, e);
               },
               [](const R& r) { return writeSection(taxpayerRows(), r); },
               [](const R& r, FederalSide& out) { copySection(taxpayerRows(), r, out); },
               {},
               below<R, R>("taxpayer", "The taxpayer", InfoGroup::Taxpayer, taxpayerRows(), [](R* r, int) { return r; })}
            .in(InfoGroup::Taxpayer).shown(QT_TRANSLATE_NOOP("ReturnFile", "Taxpayer")),
        Row<R>{key("federal", KeyType::Object, nullptr, "The federal return's amounts and forms that the Saskatchewan forms read", "federal"),
               [](const JsonValue& v, const JsonPath& p, R& r, ReadContext& c, InputError* e) {
                   return readSection(v, p, federalRows(), r.federal, c, e);
               },
               [](const R& r) { return writeSection(federalRows(), r.federal); },
               [](const R& r, FederalSide& out) { copySection(federalRows(), r.federal, out); },
               {},
               below<R, FederalInput>("federal", "The federal return's amounts and forms that the Saskatchewan forms read",
                                      InfoGroup::Federal, federalRows(),
                                      [](R* r, int) { return r ? &r->federal : nullptr; })}
            .in(InfoGroup::Federal).shown(QT_TRANSLATE_NOOP("ReturnFile", "Federal return")),
        Row<R>{key("spouse", KeyType::Object, nullptr, "The spouse or common-law partner", "spouse"),
               [](const JsonValue& v, const JsonPath& p, R& r, ReadContext& c, InputError* e) {
                   return readSection(v, p, spouseRows(), r.spouse, c, e);
               },
               [](const R& r) { return writeSection(spouseRows(), r.spouse); },
               [](const R& r, FederalSide& out) { copySection(spouseRows(), r.spouse, out); },
               {},
               below<R, SpouseInput>("spouse", "The spouse or common-law partner", InfoGroup::Spouse, spouseRows(),
                                     [](R* r, int) { return r ? &r->spouse : nullptr; })}
            .in(InfoGroup::Spouse).shown(QT_TRANSLATE_NOOP("ReturnFile", "Spouse or common-law partner")),
        Row<R>{limited(key("dependants", KeyType::List, "[]", "The dependants, in the order that dependant positions count (from 1)", "dependant"), 0, kMaxDependants),
               [](const JsonValue& v, const JsonPath& p, R& r, ReadContext& c, InputError* e) {
                   if (!v.isArray())
                       return refuse(e, p, QStringLiteral("expected a list"));
                   if (!checkListLength(v, p, kMaxDependants, e))
                       return false;
                   r.dependants.clear();
                   for (size_t i = 0; i < v.items().size(); ++i) {
                       _OneDependantInfoStru d;
                       // Set by hand so that a dependant without the key has the 0 that the table
                       // states as the default.
                       d.relationship = 0;
                       const JsonPath itemPath = p.item(static_cast<int>(i));
                       if (!readSection(v.items()[i], itemPath, dependantRows(), d, c, e))
                           return false;
                       // The name goes whole into text fields of the forms (the children chart);
                       // a longer one would make a saved return that cannot be read back.
                       CString name;
                       // The full name can be judged only after the whole entry is read, because
                       // the two names may come in either order. The fault is therefore reported
                       // at the entry and not at one of the names.
                       d.getName(name);
                       if (name.size() > kMaxDependantNameLength)
                           return refuse(e, itemPath,
                                         QStringLiteral("the name (first and last) is longer than %1 characters")
                                             .arg(kMaxDependantNameLength));
                       // The order of the list is what positions refer to: the first entry is
                       // position 1. Sorting it or dropping an entry would turn the claims to
                       // other dependants.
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
               {},
               {},
               below<R, _OneDependantInfoStru>("dependant", "One dependant", InfoGroup::Table, dependantRows(),
                                               [](R* r, int item) { return entryOf(r ? &r->dependants : nullptr, item); })}
            .in(InfoGroup::Table).shown(QT_TRANSLATE_NOOP("ReturnFile", "Dependants")),
        slipSection("income", &ReturnInput::hasIncome, incomeRows(),
                    "The slips of a return whose federal return is calculated from them; the federal keys it calculates (taxableIncome, netIncome, netIncomeForAgeAmount, cppEmployment, cppSelfEmployment, ei, pensionIncomeAmount, medicalExpenses, taxableCapitalGains, otherDividendsTaxable, eligibleDividendsTaxable, schedule9, schedule11, provincialTaxBefore) are then refused"),
        slipSection("deductions", &ReturnInput::hasDeductions, deductionRows(),
                    "Deductions and credit receipts of a return calculated from its slips (only beside `income`)"),
        slipSection("payments", &ReturnInput::hasPayments, paymentRows(),
                    "Payments and refundable credits of a return calculated from its slips (only beside `income`)"),
        Row<R>{key("forms", KeyType::Forms, "{}", "The Saskatchewan forms of the return by key, each with its entered fields by name and its worksheets by name; SK428 is always created, the others when their key is present"),
               [](const JsonValue& v, const JsonPath& p, R& r, ReadContext&, InputError* e) {
                   if (!v.isObject())
                       return refuse(e, p, QStringLiteral("expected an object"));
                   r.forms.clear();
                   for (const JsonValue::Member& m : v.members()) {
                       const JsonPath formPath = p.member(m.first);
                       // The forms are kept as raw JSON under their keys. What is tested here is
                       // that the key is known, that its value is an object and that its numbers
                       // are in range.
                       if (!findFormKind(m.first))
                           return refuse(e, formPath, QStringLiteral("unknown form %1").arg(jsonQuoteKey(m.first)));
                       if (!m.second.isObject())
                           return refuse(e, formPath, QStringLiteral("expected an object"));
                       if (!checkFormNumbers(m.second, formPath, e))
                           return false;
                       // Keeps the order of the file.
                       r.forms.emplace_back(m.first, m.second);
                   }
                   return true;
               },
               {},
               {},
               {},
               {}},
        Row<R>{key("coupled", KeyType::Return, nullptr, "The spouse's own complete return, calculated together with this one (a coupled return); it holds no further `coupled`"),
               [](const JsonValue& v, const JsonPath& p, R& r, ReadContext& c, InputError* e) {
                   // The limit is one level: the return at the top may hold another, and the one
                   // inside may not.
                   if (c.nested)
                       return refuse(e, p, QStringLiteral("a coupled return cannot hold another coupled return"));
                   auto spouseReturn = std::make_shared<ReturnInput>();
                   // The path continues from `coupled`, so faults in the inner return name their
                   // full place. That return goes through the whole of readReturn, including the
                   // checks on its own dependants, people and slips.
                   if (!readReturn(v, p, true, spouseReturn.get(), e))
                       return false;
                   // A shared pointer, so copies of the outer ReturnInput refer to the same inner
                   // return.
                   r.coupled = spouseReturn;
                   return true;
               },
               {},
               {},
               {},
               {}},
    };
    return rows;
}
// clang-format on

// The flags that a birth date, the marital status or its change decide, as `input` has them.
struct Decided {
    // The section and the key of the flag that is decided, in the names the file uses.
    const char* object;
    const char* name;
    // What the flag has to be. It means nothing unless `applies` is true.
    bool value;
    // With `by` and `byValue`, names the key that decides and the value it has; used for the
    // message alone.
    const char* byObject;
    const char* by;
    QString byValue;
    // False while the deciding key was not given; the flag is then free and the file's own value
    // stands.
    bool applies;
    const char* because;
};

// One table for both the check of a file and the question whether an editor may change a flag.
// applyPeople sets the same six flags in its own code, so a flag added here must be added there
// too.
std::vector<Decided> decidedFlags(const ReturnInput& r)
{
    const QString born = r.birthDate.toString(QStringLiteral("yyyy-MM-dd"));
    const QString spouseBorn = r.spouse.birthDate.toString(QStringLiteral("yyyy-MM-dd"));
    // The values are worked out even for missing dates. A null birth date makes `under18` come out
    // true, because the test for 18 is false for an invalid date, so each reader of the table must
    // look at `applies` first.
    return {
        {"taxpayer", "age65OrOver", is65OrOverAtYearEnd(r.birthDate), "taxpayer", "birthDate", born,
         !r.birthDate.isNull(), "65 or older at the end of 2020"},
        {"taxpayer", "under18", !is18OrOverAtYearEnd(r.birthDate), "taxpayer", "birthDate", born,
         !r.birthDate.isNull(), "under 18 at the end of 2020"},
        {"spouse", "age65OrOver", is65OrOverAtYearEnd(r.spouse.birthDate), "spouse", "birthDate", spouseBorn,
         !r.spouse.birthDate.isNull(), "65 or older at the end of 2020"},
        {"spouse", "age18OrOver", is18OrOverAtYearEnd(r.spouse.birthDate), "spouse", "birthDate", spouseBorn,
         !r.spouse.birthDate.isNull(), "18 or older at the end of 2020"},
        {"spouse", "present", hasSpouseWhen(r.maritalStatus), "taxpayer", "maritalStatus", r.maritalStatus,
         !r.maritalStatus.isEmpty(), "with a spouse or common-law partner"},
        {"spouse", "maritalChange", true, "taxpayer", "maritalStatusChangeDate",
         r.maritalStatusChanged.toString(QStringLiteral("yyyy-MM-dd")), !r.maritalStatusChanged.isNull(),
         "a change of marital status in 2020"},
    };
}

// A flag that the file gives against what decides it is refused, naming both keys.
bool checkPeople(const JsonValue& root, const JsonPath& path, const ReturnInput& r, InputError* error)
{
    // The JSON is needed beside the values read: it shows whether the file gave the flag at all,
    // and a flag left out cannot contradict anything.
    const QString top = path.text();
    for (const Decided& d : decidedFlags(r)) {
        if (!d.applies)
            continue;
        const JsonValue* object = root.find(QLatin1String(d.object));
        const JsonValue* given = object && object->isObject() ? object->find(QLatin1String(d.name)) : nullptr;
        // Agreement passes, so a file may repeat what follows anyway. For a birth date of
        // 1955-12-31 an `age65OrOver` of true is accepted and false is refused. `maritalChange` is
        // decided as true only, so there only false can clash.
        if (!given || !given->isBool() || given->toBool() == d.value)
            continue;
        const QString at = jsonPathKey(jsonPathKey(top, QLatin1String(d.object)), QLatin1String(d.name));
        const QString by = jsonPathKey(jsonPathKey(top, QLatin1String(d.byObject)), QLatin1String(d.by));
        // All five texts go in through one arg call, so a percent sign with a digit inside a value
        // is not taken for a place to fill.
        return refuse(error, at,
                      QStringLiteral("%1 contradicts %2 %3, which makes it %4 (%5)")
                          .arg(given->toBool() ? QStringLiteral("true") : QStringLiteral("false"), by,
                               jsonQuote(d.byValue), d.value ? QStringLiteral("true") : QStringLiteral("false"),
                               QLatin1String(d.because)));
    }
    return true;
}

bool readReturn(const JsonValue& root, const JsonPath& path, bool nested, ReturnInput* input, InputError* error)
{
    // A new context for each return, so that the positions queued by a coupled return stay apart
    // from these.
    ReadContext context;
    context.nested = nested;
    // Reading goes into a local, so a fault at any point leaves the caller's `input` as it was.
    ReturnInput result;
    if (!readSection(root, path, topRows(), result, context, error))
        return false;
    const int count = static_cast<int>(result.dependants.size());
    for (const PositionCheck& c : context.positions) {
        // A position equal to the count is the last dependant and passes: with two dependants, 2
        // is accepted and 3 is refused. The queue has the order of the file, so the first bad
        // position in the file is the one reported.
        if (c.position > count)
            return refuse(error, c.path,
                          QStringLiteral("dependant position %1 is beyond the dependant list (length %2)")
                              .arg(c.position)
                              .arg(count));
    }
    // Runs after the section is read, as the birth date or marital status may stand behind the
    // flag it decides.
    if (!checkPeople(root, path, result, error))
        return false;
    if (!checkSlips(root, path, result, error))
        return false;
    // Comes last and fills in the flags that the file left out, so a return that is handed over
    // already agrees with its dates and marital status.
    applyPeople(result);
    *input = std::move(result);
    return true;
}

} // namespace

// The first two must stay the ones with a partner, as hasSpouseWhen takes them by index. The keys
// are what files hold, so changing one would make existing files unreadable; the labels are free
// to change.
const MaritalStatus kMaritalStatuses[6] = {
    {"married", QT_TRANSLATE_NOOP("ReturnFile", "Married")},
    {"commonLaw", QT_TRANSLATE_NOOP("ReturnFile", "Living common-law")},
    {"widowed", QT_TRANSLATE_NOOP("ReturnFile", "Widowed")},
    {"divorced", QT_TRANSLATE_NOOP("ReturnFile", "Divorced")},
    {"separated", QT_TRANSLATE_NOOP("ReturnFile", "Separated")},
    {"single", QT_TRANSLATE_NOOP("ReturnFile", "Single")},
};

// An empty status also gives false. Callers test for it first, because not given does not mean
// without a spouse.
bool hasSpouseWhen(const QString& maritalStatus)
{
    return maritalStatus == QLatin1String(kMaritalStatuses[0].key)
           || maritalStatus == QLatin1String(kMaritalStatuses[1].key);
}

// The ages, the limit on birth dates and the year of a marital change are measured from here. The
// 366 days and the texts that name 2020 stand on their own and do not follow from it.
QDate endOfTaxYear()
{
    return QDate(2020, 12, 31);
}

// A birthday on the last day of the year counts: born 1955-12-31 gives true, born 1956-01-01 gives
// false. An invalid date gives false.
bool is65OrOverAtYearEnd(const QDate& birthDate)
{
    return birthDate.isValid() && birthDate.addYears(65) <= endOfTaxYear();
}

// Born 2002-12-31 gives true and born 2003-01-01 gives false. An invalid date gives false as well,
// so a caller that negates the result for `under18` has to rule out a missing date first.
bool is18OrOverAtYearEnd(const QDate& birthDate)
{
    return birthDate.isValid() && birthDate.addYears(18) <= endOfTaxYear();
}

// Accepts spaces and hyphens anywhere between or around the digits, as a person might type them.
// `digits` may be null; if not, it receives the nine bare digits on success and is left alone on
// failure.
bool isSocialInsuranceNumber(const QString& text, QString* digits)
{
    QString n;
    for (const QChar c : text) {
        // isDigit is also true for the digits of other scripts; the limit of 128 keeps to 0 to 9,
        // on which the subtraction of '0' below relies. Those other digits then fail the test of
        // the else branch.
        if (c.isDigit() && c.unicode() < 128)
            n += c;
        else if (c != QLatin1Char(' ') && c != QLatin1Char('-'))
            return false;
    }
    if (n.size() != 9)
        return false;
    // Luhn: every second digit doubled, the digits of the products summed.
    int sum = 0;
    // `i` starts at 0, so the digits doubled are the second, fourth, sixth and eighth.
    for (int i = 0; i < 9; ++i) {
        int d = n[i].unicode() - '0';
        if (i % 2 == 1) {
            d *= 2;
            // Taking 9 from a product of two digits gives the sum of its digits: 7 doubled is 14,
            // and 14 - 9 = 5 = 1 + 4. A 7 in a place that is not doubled adds 7.
            if (d > 9)
                d -= 9;
        }
        sum += d;
    }
    // The last digit is part of the sum, so a valid number brings the total to a multiple of 10.
    if (sum % 10 != 0)
        return false;
    if (digits)
        *digits = n;
    return true;
}

// Tells whether a flag is fixed by a date or status given in the return. `section` is a name such
// as "taxpayer" or "spouse", and the answer is worked out from the present values each time, so it
// changes as soon as a birth date is cleared.
bool decidedByPeople(const ReturnInput& input, const QString& section, const QString& key)
{
    for (const Decided& d : decidedFlags(input)) {
        if (d.applies && section == QLatin1String(d.object) && key == QLatin1String(d.name))
            return true;
    }
    return false;
}

// Brings the flags in line with what decides them and may be run any number of times. A source
// that is missing leaves its flags as they are, so clearing a birth date does not undo what it had
// set. Code that changes one of the sources has to call this again.
void applyPeople(ReturnInput& input)
{
    if (!input.birthDate.isNull()) {
        input.age65OrOver = is65OrOverAtYearEnd(input.birthDate);
        input.under18 = !is18OrOverAtYearEnd(input.birthDate);
    }
    SpouseInput& spouse = input.spouse;
    if (!spouse.birthDate.isNull()) {
        spouse.age65OrOver = is65OrOverAtYearEnd(spouse.birthDate);
        spouse.age18OrOver = is18OrOverAtYearEnd(spouse.birthDate);
    }
    if (!input.maritalStatus.isEmpty())
        spouse.present = hasSpouseWhen(input.maritalStatus);
    // Sets true and has no way back to false, since a missing date does not say that nothing
    // changed.
    if (!input.maritalStatusChanged.isNull())
        spouse.maritalChange = true;
}

// Flattens the nested tables into one list for editors. It is built on the first call and not
// changed after, so pointers to its sections and keys stay valid.
const std::vector<ReturnSection>& returnFileSections()
{
    static const std::vector<ReturnSection> sections = [] {
        std::vector<ReturnSection> out;
        // The root section has an empty name, and its locator returns the given return itself; the
        // locators of the sections below are built on it step by step.
        addSection<ReturnInput>("", "A 2020 Saskatchewan return", InfoGroup::None, topRows(),
                                [](ReturnInput& input, int) { return &input; }, out);
        return out;
    }();
    return sections;
}

// Names are full, with a dot for nesting, as in "federal.schedule2". An empty name finds the top
// level, and null means there is no such section.
const ReturnSection* findReturnSection(const QString& name)
{
    for (const ReturnSection& s : returnFileSections()) {
        if (name == QLatin1String(s.name))
            return &s;
    }
    return nullptr;
}

// Picks out the federal amounts for which a value below zero has no meaning. The rows' readers and
// the keys' own limits allow both signs, so the list is a separate statement about these keys.
const std::vector<const ReturnKey*>& nonNegativeFederalKeys()
{
    static const std::vector<const ReturnKey*> keys = [] {
        static const char* const names[] = {
            "taxableIncome", "netIncome", "netIncomeForAgeAmount", "cppEmployment", "cppRc269", "cppSelfEmployment",
            "ei", "eiSelfEmployment", "volunteerFirefighters", "searchAndRescue", "pensionIncomeAmount",
            "studentLoanInterest", "minimumTaxCarryover", "medicalExpenses", "medicalOtherDependants",
            "taxableCapitalGains", "netCapitalLosses", "capitalGainsDeduction", "disabilityAmount",
            "otherDividendsTaxable", "eligibleDividendsTaxable",
        };
        std::vector<const ReturnKey*> found;
        // `federal` is a section of the top table, so the search finds it. The pointers refer to
        // the static sections, and the result has the order of the federal table and not that of
        // `names`.
        for (const ReturnKey& k : findReturnSection(QStringLiteral("federal"))->keys) {
            if (std::any_of(std::begin(names), std::end(names), [&](const char* n) { return qstrcmp(k.name, n) == 0; }))
                found.push_back(&k);
        }
        return found;
    }();
    return keys;
}

void copyIntoFederalReturn(const ReturnInput& input, TaxData_T1New& t1, FederalObjects& objects)
{
    // The objects start afresh, so no form of an earlier return remains. `t1` is not reset: the
    // rows overwrite the fields they know and leave the rest.
    objects = FederalObjects();
    FederalSide out{t1, objects};
    // Covers this return alone. The rows for `coupled` and for the slips have no copy function, so
    // a coupled return needs a call of its own.
    copySection(topRows(), input, out);
}

bool readReturnFile(const QByteArray& text, ReturnInput* input, InputError* error)
{
    // The size is tested before any parsing, and a file of exactly the limit still passes.
    if (text.size() > kMaxReturnFileBytes)
        return refuse(error, QStringLiteral("$"),
                      QStringLiteral("the file is larger than %1 bytes").arg(kMaxReturnFileBytes));
    // Stays true for a file with no bytes at all, because the loop then does not run. The four
    // characters are the white space that JSON knows.
    bool blank = true;
    for (const char c : text) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
            blank = false;
    }
    if (blank)
        return refuse(error, QStringLiteral("$"), QStringLiteral("the file is empty"));
    JsonValue root;
    JsonSyntaxError syntax;
    // The one place where an error gets a line and a column, since the parser still knows the
    // position in the text. Later faults are found in the parsed tree and name a path.
    if (!readJson(text, &root, &syntax)) {
        *error = {syntax.path, syntax.message, syntax.line, syntax.column};
        return false;
    }
    return readReturn(root, JsonPath{}, false, input, error);
}

// For JSON that is already parsed. It skips the tests of size and emptiness but applies the same
// checks on the content as readReturnFile.
bool readReturnJson(const JsonValue& root, ReturnInput* input, InputError* error)
{
    return readReturn(root, JsonPath{}, false, input, error);
}

JsonValue returnFileJson(const ReturnInput& input, const std::vector<std::pair<QString, JsonValue>>& forms,
                         const JsonValue* coupledFile)
{
    // Yields the keys from `province` to `dependants`; the rest have no writer and are added
    // below.
    JsonValue root = writeSection(topRows(), input);
    if (input.hasIncome) {
        // The federal keys the slips decide are left out, as the reader refuses them; the slips
        // follow the dependants, in the order of the keys.
        JsonValue withSlips = JsonValue::object();
        // Builds a new object instead of changing `root`, so that the three slip sections land in
        // their place behind `dependants` and the other keys keep their order.
        for (const JsonValue::Member& m : root.members()) {
            if (m.first != QLatin1String("federal")) {
                withSlips.insert(m.first, m.second);
            } else {
                // Inserted empty and then filled through the reference, which is no longer used
                // when the next key goes in.
                JsonValue& federal = withSlips.insert(m.first, JsonValue::object());
                for (const JsonValue::Member& f : m.second.members()) {
                    // Filters with the same list that checkSlips refuses by, so what is written
                    // here can be read back.
                    if (std::none_of(std::begin(kCalculatedFederalKeys), std::end(kCalculatedFederalKeys),
                                     [&](const char* n) { return f.first == QLatin1String(n); }))
                        federal.insert(f.first, f.second);
                }
            }
            // `dependants` is written for every return, even as an empty list, so the slip
            // sections find their place each time.
            if (m.first == QLatin1String("dependants")) {
                withSlips.insert(QStringLiteral("income"), writeSection(incomeRows(), input.slips));
                // Written whether or not the file read had given `deductions` or `payments`, so a
                // return read back from this output counts both as given.
                withSlips.insert(QStringLiteral("deductions"), writeSection(deductionRows(), input.slips));
                withSlips.insert(QStringLiteral("payments"), writeSection(paymentRows(), input.slips));
            }
        }
        root = std::move(withSlips);
    }
    // The forms come from the `forms` argument, not from `input.forms`, so the caller decides
    // which values are saved. The key is written even when there are none.
    JsonValue& formsOut = root.insert(QStringLiteral("forms"), JsonValue::object());
    for (const auto& fv : forms)
        formsOut.insert(fv.first, fv.second);
    // Null means no coupled return. As with the forms, `input.coupled` is not looked at, and the
    // caller passes the finished JSON of the spouse's return.
    if (coupledFile)
        root.insert(QStringLiteral("coupled"), *coupledFile);
    return root;
}

// Answers from the list that the reader and the writer use. It speaks of the key in general;
// whether a given return is calculated from slips is told by its `hasIncome`.
bool calculatedFromSlips(const QString& federalKey)
{
    return std::any_of(std::begin(kCalculatedFederalKeys), std::end(kCalculatedFederalKeys),
                       [&](const char* name) { return federalKey == QLatin1String(name); });
}
