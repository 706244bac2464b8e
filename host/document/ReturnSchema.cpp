/*
 * Builds the JSON Schema of the return file and the Markdown key tables of its user page from the
 * same section tables, so both follow a change to returnFileSections(). The schema turns sections
 * and keys into $defs entries that refer to one another by name, then adds one definition for each
 * form held in the document. To learn which form fields the calculation overwrites, it builds and
 * recalculates up to two trial returns for each numeric field. The page side formats the same keys
 * as table rows and puts them between two marker lines of an existing page.
 */
#include "ReturnSchema.h"

#include "ReturnDocument.h"

#include <limits>
#include <set>
#include <utility>

namespace {

JsonValue text(const char* s)
{
    return JsonValue::string(QString::fromUtf8(s));
}

// The name must match an entry that returnFileSchema puts under $defs. For example, "forms" gives
// {"$ref": "#/$defs/forms"}; a name without an entry leaves a reference that resolves to nothing.
JsonValue ref(const QString& name)
{
    JsonValue o = JsonValue::object();
    o.insert(QStringLiteral("$ref"), JsonValue::string(QStringLiteral("#/$defs/") + name));
    return o;
}

// One name gives a plain string, several give an array: {"number"} becomes "number", and
// {"number", "null"} becomes ["number", "null"].
JsonValue types(std::initializer_list<const char*> names)
{
    if (names.size() == 1)
        return text(*names.begin());
    JsonValue list = JsonValue::array();
    for (const char* n : names)
        list.append(text(n));
    return list;
}

// Accepts the empty string as well as digits in the form 2020-04-30. It checks the shape only, so
// 2020-13-45 also matches.
const char* const kDatePattern = "^([0-9]{4}-[0-9]{2}-[0-9]{2})?$";

// The meaning of low and high depends on the type: bounds of the value for Amount and Whole,
// bounds of each item for Positions, and for List only high is used, as the largest number of
// entries. nullable has no effect here on Flag, Whole, Text and Positions.
JsonValue keySchema(const ReturnKey& k)
{
    JsonValue o = JsonValue::object();
    switch (k.type) {
    case KeyType::Amount:
        o.insert(QStringLiteral("type"), k.nullable ? types({"number", "null"}) : types({"number"}));
        o.insert(QStringLiteral("minimum"), JsonValue::number(k.low));
        o.insert(QStringLiteral("maximum"), JsonValue::number(k.high));
        break;
    case KeyType::Flag:
        o.insert(QStringLiteral("type"), types({"boolean"}));
        break;
    case KeyType::Whole:
        o.insert(QStringLiteral("type"), types({"integer"}));
        o.insert(QStringLiteral("minimum"), JsonValue::number(k.low));
        o.insert(QStringLiteral("maximum"), JsonValue::number(k.high));
        break;
    case KeyType::Text:
        o.insert(QStringLiteral("type"), types({"string"}));
        break;
    case KeyType::Choice: {
        o.insert(QStringLiteral("type"), k.nullable ? types({"string", "null"}) : types({"string"}));
        JsonValue& values = o.insert(QStringLiteral("enum"), JsonValue::array());
        for (const char* c : k.choices)
            values.append(text(c));
        // An enum limits the value whatever "type" allows, so null has to be listed here too or a
        // null entry would be rejected.
        if (k.nullable)
            values.append(JsonValue::null());
        break;
    }
    case KeyType::Date:
        o.insert(QStringLiteral("type"), k.nullable ? types({"string", "null"}) : types({"string"}));
        o.insert(QStringLiteral("pattern"), text(kDatePattern));
        break;
    case KeyType::Positions: {
        o.insert(QStringLiteral("type"), types({"array"}));
        JsonValue& item = o.insert(QStringLiteral("items"), JsonValue::object());
        item.insert(QStringLiteral("type"), types({"integer"}));
        item.insert(QStringLiteral("minimum"), JsonValue::number(k.low));
        item.insert(QStringLiteral("maximum"), JsonValue::number(k.high));
        // Equal minimum and maximum counts make the array exactly three long.
        o.insert(QStringLiteral("minItems"), JsonValue::number(3));
        o.insert(QStringLiteral("maxItems"), JsonValue::number(3));
        break;
    }
    case KeyType::Object:
        // Keywords beside a $ref must hold together with it, so null cannot be allowed by adding a
        // "type" next to the reference; it needs its own anyOf branch.
        if (k.nullable) {
            JsonValue& any = o.insert(QStringLiteral("anyOf"), JsonValue::array());
            any.append(ref(QLatin1String(k.section)));
            JsonValue& none = any.append(JsonValue::object());
            none.insert(QStringLiteral("type"), types({"null"}));
        } else {
            o = ref(QLatin1String(k.section));
        }
        break;
    case KeyType::List:
        o.insert(QStringLiteral("type"), k.nullable ? types({"array", "null"}) : types({"array"}));
        o.insert(QStringLiteral("items"), ref(QLatin1String(k.section)));
        o.insert(QStringLiteral("maxItems"), JsonValue::number(k.high));
        break;
    case KeyType::Forms:
        o = ref(QStringLiteral("forms"));
        break;
    case KeyType::Return:
        o = ref(QStringLiteral("coupledReturn"));
        break;
    }
    // These members come after the switch because some cases replace the whole of o with a
    // reference, which would drop anything inserted earlier.
    o.insert(QStringLiteral("description"), text(k.meaning));
    // k.line must point to a string, an empty one when the key has no line, since it is
    // dereferenced without a null test.
    if (*k.line)
        o.insert(QStringLiteral("x-federal-line"), text(k.line));
    // The default is kept as JSON text, so it is parsed to give the schema a real number, boolean
    // or null instead of a string. Text that does not parse leaves the key without a "default".
    if (k.defaultValue) {
        JsonValue d;
        JsonSyntaxError ignored;
        if (readJson(k.defaultValue, &d, &ignored))
            o.insert(QStringLiteral("default"), d);
    }
    return o;
}

// withCoupled decides whether a key of type Return is listed. Only the root schema passes true.
JsonValue sectionSchema(const ReturnSection& s, bool withCoupled)
{
    JsonValue o = JsonValue::object();
    o.insert(QStringLiteral("type"), types({"object"}));
    o.insert(QStringLiteral("description"), text(s.meaning));
    JsonValue& properties = o.insert(QStringLiteral("properties"), JsonValue::object());
    for (const ReturnKey& k : s.keys) {
        // Leaving the key out of the coupled return's own schema stops that definition from
        // referring to itself, so a coupled return cannot hold a further one.
        if (k.type == KeyType::Return && !withCoupled)
            continue;
        properties.insert(QLatin1String(k.name), keySchema(k));
    }
    // Unknown keys are rejected, so a misspelt key fails validation, and so does a key skipped
    // above.
    o.insert(QStringLiteral("additionalProperties"), JsonValue::boolean(false));
    return o;
}

// The description is put together from parts: a Float field with code 42 that the calculation sets
// reads "amount, line code 42, set by the calculation".
JsonValue fieldSchema(const CField& f, bool calculated)
{
    JsonValue o = JsonValue::object();
    QString what;
    switch (f.kind()) {
    case CField::Kind::Float:
        o.insert(QStringLiteral("type"), types({"number"}));
        what = QStringLiteral("amount");
        break;
    case CField::Kind::Percent:
        o.insert(QStringLiteral("type"), types({"number"}));
        what = QStringLiteral("percentage");
        break;
    case CField::Kind::Int:
        o.insert(QStringLiteral("type"), types({"integer"}));
        what = QStringLiteral("whole number");
        break;
    case CField::Kind::Bool: {
        // A flag may be written as a number or as a JSON boolean, so the enum lists all four
        // accepted values; "integer" alone would let 2 through.
        o.insert(QStringLiteral("type"), types({"integer", "boolean"}));
        JsonValue& values = o.insert(QStringLiteral("enum"), JsonValue::array());
        for (const int v : {0, 1})
            values.append(JsonValue::number(v));
        values.append(JsonValue::boolean(false));
        values.append(JsonValue::boolean(true));
        what = QStringLiteral("flag, 0 or 1");
        break;
    }
    case CField::Kind::String:
        o.insert(QStringLiteral("type"), types({"string"}));
        what = QStringLiteral("text");
        break;
    case CField::Kind::Date:
        o.insert(QStringLiteral("type"), types({"string", "null"}));
        o.insert(QStringLiteral("pattern"), text(kDatePattern));
        what = QStringLiteral("date");
        break;
    }
    // Int fields get no range here; only the two kinds that hold fractions are bounded.
    if (f.kind() == CField::Kind::Float || f.kind() == CField::Kind::Percent) {
        o.insert(QStringLiteral("minimum"), JsonValue::number(-kMaxAmount));
        o.insert(QStringLiteral("maximum"), JsonValue::number(kMaxAmount));
    }
    // A code of 0 or below counts as no line code and appears neither in the schema nor in the
    // description.
    if (f.code() > 0) {
        o.insert(QStringLiteral("x-line-code"), JsonValue::number(f.code()));
        what += QStringLiteral(", line code %1").arg(f.code());
    }
    if (calculated)
        what += QStringLiteral(", set by the calculation");
    o.insert(QStringLiteral("description"), JsonValue::string(what));
    return o;
}

// A field by its form's key and name ("fld_x", or "worksheet/field").
using FieldNames = std::set<std::pair<QString, QString>>;

// The fields whose entry the calculation replaces, found by entering each alone in a return of
// its form alone, with two values: the calculation sets the field when it leaves either changed.
FieldNames fieldsTheCalculationSets(const ReturnDocument& loaded)
{
    FieldNames found;
    // Tries one field. The name is the key recorded in the result, with the worksheet prefix where
    // there is one; the entry itself uses the bare field name, nested under the worksheet.
    const auto probe = [&](const QString& form, const QString& name, const QString& worksheet, const CField& f) {
        // Two values are needed because a calculated result can happen to equal the entry. If the
        // calculation always puts 0 in an Int field, entering 0 shows no change, but entering 1
        // comes back as 0 and reveals it. The fractional values are exact in binary, so storing
        // them as doubles cannot look like a change.
        double values[2] = {1234.5, 7.25};
        switch (f.kind()) {
        case CField::Kind::Float:
            break;
        case CField::Kind::Percent:
            values[0] = 12.5;
            values[1] = 87.5;
            break;
        case CField::Kind::Int:
        case CField::Kind::Bool:
            values[0] = 0;
            values[1] = 1;
            break;
        // Text and date fields are not tried, so they are never marked as calculated.
        default:
            return;
        }
        for (const double v : values) {
            JsonValue entries = JsonValue::object();
            if (worksheet.isEmpty()) {
                entries.insert(name, JsonValue::number(v));
            } else {
                JsonValue& ws = entries.insert(worksheet, JsonValue::object());
                ws.insert(f.name(), JsonValue::number(v));
            }
            // Each value gets a new input and document, so nothing left by an earlier trial can
            // affect this one. The module is taken from the loaded document before build, and the
            // calculation runs only after build succeeds.
            ReturnInput input;
            input.forms.emplace_back(form, entries);
            ReturnDocument doc;
            doc.useModuleOf(loaded);
            InputError error;
            // A value that build refuses says nothing about the field, so the next one is tried.
            // If both are refused, the field stays unmarked.
            if (!doc.build(input, &error))
                continue;
            doc.recalculate();
            const CTaxData_Form* data = doc.taxpayer().form(form);
            const CField* now = nullptr;
            if (worksheet.isEmpty()) {
                now = data->findField(name);
            } else {
                for (const CWSBaseData* w : data->worksheetList()) {
                    if (w->name() == worksheet)
                        now = w->field(f.name());
                }
            }
            const auto value = now ? fieldNumber(*now) : std::nullopt;
            // The comparison is exact, so an entry that the calculation merely rounds or limits
            // counts as replaced too. One changed value settles it and the second trial is
            // skipped.
            if (value && *value != v) {
                found.insert({form, name});
                return;
            }
        }
    };
    for (const ReturnDocument::TaxReturn::Form& form : loaded.taxpayer().forms) {
        for (const CField* f : form.data->fieldList())
            probe(form.key, f->name(), QString(), *f);
        // The "worksheet/field" key built here must keep the same form as the one formSchema looks
        // up, or worksheet fields would lose their mark.
        for (const CWSBaseData* ws : form.data->worksheetList()) {
            for (const CField* f : ws->fields())
                probe(form.key, ws->name() + QLatin1Char('/') + f->name(), ws->name(), *f);
        }
    }
    return found;
}

// key must be the form key under which the trials recorded their findings, since the calculated
// marks are looked up by it.
JsonValue formSchema(const CTaxData_Form& form, const QString& key, const FieldNames& calculated)
{
    JsonValue o = JsonValue::object();
    o.insert(QStringLiteral("type"), types({"object"}));
    o.insert(QStringLiteral("description"),
             JsonValue::string(QStringLiteral("The entered fields of %1 by name, and its worksheets by name").arg(key)));
    JsonValue& properties = o.insert(QStringLiteral("properties"), JsonValue::object());
    for (const CField* f : form.fieldList())
        properties.insert(f->name(), fieldSchema(*f, calculated.count({key, f->name()}) > 0));
    // Worksheets sit beside the plain fields in the same properties object, each as a nested
    // object that is closed to unknown names as well.
    for (const CWSBaseData* ws : form.worksheetList()) {
        JsonValue& w = properties.insert(ws->name(), JsonValue::object());
        w.insert(QStringLiteral("type"), types({"object"}));
        w.insert(QStringLiteral("description"), JsonValue::string(QStringLiteral("Worksheet %1").arg(ws->name())));
        JsonValue& fields = w.insert(QStringLiteral("properties"), JsonValue::object());
        for (const CField* f : ws->fields())
            fields.insert(f->name(), fieldSchema(*f, calculated.count({key, ws->name() + QLatin1Char('/') + f->name()}) > 0));
        w.insert(QStringLiteral("additionalProperties"), JsonValue::boolean(false));
    }
    o.insert(QStringLiteral("additionalProperties"), JsonValue::boolean(false));
    return o;
}

} // namespace

JsonValue returnFileSchema(const ReturnDocument& doc)
{
    // The first section must be the top level of the file, and the list must not be empty, because
    // front() is taken without a test.
    const std::vector<ReturnSection>& sections = returnFileSections();
    JsonValue root = sectionSchema(sections.front(), true);
    JsonValue out = JsonValue::object();
    out.insert(QStringLiteral("$schema"), text("https://json-schema.org/draft/2020-12/schema"));
    out.insert(QStringLiteral("$id"), text("https://sktax.invalid/2020/return.schema.json"));
    out.insert(QStringLiteral("title"), text("sktax return file, Saskatchewan, tax year 2020"));
    // The root's members are copied one by one so that the schema's identifying members are
    // inserted ahead of them.
    for (const JsonValue::Member& m : root.members())
        out.insert(m.first, m.second);
    JsonValue& defs = out.insert(QStringLiteral("$defs"), JsonValue::object());
    // The coupled return has the same keys as the top level, apart from the coupled return key
    // itself.
    defs.insert(QStringLiteral("coupledReturn"), sectionSchema(sections.front(), false));
    // Starts at 1 because section 0 is already the root. The names used here are the targets of
    // the references that keySchema makes from k.section.
    for (size_t i = 1; i < sections.size(); ++i)
        defs.insert(QLatin1String(sections[i].name), sectionSchema(sections[i], false));
    JsonValue& forms = defs.insert(QStringLiteral("forms"), JsonValue::object());
    forms.insert(QStringLiteral("type"), types({"object"}));
    forms.insert(QStringLiteral("description"), text("The Saskatchewan forms of the return by key"));
    JsonValue& formProperties = forms.insert(QStringLiteral("properties"), JsonValue::object());
    forms.insert(QStringLiteral("additionalProperties"), JsonValue::boolean(false));
    // Without a return there are no forms to list, and the closed "forms" object then accepts only
    // an empty object.
    if (!doc.returns().empty()) {
        const FieldNames calculated = fieldsTheCalculationSets(doc);
        // The "form." prefix must be the same in the reference and in the definition. It also sets
        // form keys apart from section names within $defs.
        for (const ReturnDocument::TaxReturn::Form& f : doc.taxpayer().forms) {
            formProperties.insert(f.key, ref(QStringLiteral("form.") + f.key));
            defs.insert(QStringLiteral("form.") + f.key, formSchema(*f.data, f.key, calculated));
        }
    }
    return out;
}

namespace {

// The markers around the key tables on the user page; the first names the command that refreshes
// the page.
const char* const kTablesBegin = "<!-- begin generated key tables";
const char* const kTablesEnd = "<!-- end generated key tables -->";

// An unescaped | would end the table cell early, so "a|b" is written as "a\|b".
QString cell(const char* s)
{
    return QString::fromUtf8(s).replace(QLatin1Char('|'), QStringLiteral("\\|"));
}

// Fifteen significant digits keep large limits out of exponent form: 1e12 prints as 1000000000000,
// where Qt's default of six digits would give 1e+12.
QString number(double v)
{
    return QString::number(v, 'g', 15);
}

QString typeText(const ReturnKey& k)
{
    const QString orNull = k.nullable ? QStringLiteral(" or null") : QString();
    switch (k.type) {
    case KeyType::Amount:
        return QStringLiteral("number") + orNull;
    case KeyType::Flag:
        return QStringLiteral("boolean");
    case KeyType::Whole:
        return QStringLiteral("integer");
    case KeyType::Text:
        return QStringLiteral("string");
    case KeyType::Choice: {
        QStringList values;
        for (const char* c : k.choices)
            values << QStringLiteral("`\"%1\"`").arg(QLatin1String(c));
        return QStringLiteral("one of %1").arg(values.join(QStringLiteral(", "))) + orNull;
    }
    case KeyType::Date:
        return QStringLiteral("string") + orNull;
    case KeyType::Positions:
        return QStringLiteral("array of 3 integers");
    case KeyType::Object:
    case KeyType::Forms:
    case KeyType::Return:
        return QStringLiteral("object") + orNull;
    case KeyType::List:
        return QStringLiteral("array") + orNull;
    }
    return QString();
}

QString limitsText(const ReturnKey& k)
{
    switch (k.type) {
    case KeyType::Amount:
        // The full symmetric range gets a short fixed text, which has to be edited by hand if
        // kMaxAmount changes.
        if (k.low == -kMaxAmount && k.high == kMaxAmount)
            return QStringLiteral("magnitude ≤ 10^12");
        return QStringLiteral("%1 to %2").arg(number(k.low), number(k.high));
    case KeyType::Whole:
    case KeyType::Positions: {
        const QString each = k.type == KeyType::Positions ? QStringLiteral("each ") : QString();
        // The largest int stands for no upper limit on the page: 1 up to that value reads "from
        // 1", while 1 up to 5 reads "1 to 5". The schema still writes it as a maximum.
        if (k.high == std::numeric_limits<int>::max())
            return each + QStringLiteral("from %1").arg(number(k.low));
        return each + QStringLiteral("%1 to %2").arg(number(k.low), number(k.high));
    }
    case KeyType::List:
        return QStringLiteral("at most %1 entries").arg(number(k.high));
    default:
        return QString();
    }
}

// "The top level", "`federal.schedule2`", or for the entries of a list "An item of `dependants`".
QString heading(const ReturnSection& s)
{
    if (!*s.name)
        return QStringLiteral("The top level");
    // Looks for the list key whose entries this section describes. The first match wins, so a
    // section shared by two lists is headed by the earlier one.
    for (const ReturnSection& parent : returnFileSections()) {
        for (const ReturnKey& k : parent.keys) {
            if (k.type == KeyType::List && k.section && QLatin1String(k.section) == QLatin1String(s.name)) {
                // Keys of the top level, whose section name is empty, stand alone without a
                // leading dot.
                const QString path = *parent.name ? QStringLiteral("%1.%2").arg(QLatin1String(parent.name), QLatin1String(k.name))
                                                  : QLatin1String(k.name);
                return QStringLiteral("An item of `%1`").arg(path);
            }
        }
    }
    return QStringLiteral("`%1`").arg(QLatin1String(s.name));
}

} // namespace

QString returnFileKeyTables()
{
    QString out;
    for (const ReturnSection& s : returnFileSections()) {
        // Both texts go in through a single arg call, so a % sequence inside one of them is not
        // taken for a place marker.
        out += QStringLiteral("## %1\n\n%2.\n\n").arg(heading(s), QString::fromUtf8(s.meaning));
        out += QStringLiteral("| Key | Type | Limits | Default | Line | Meaning |\n|---|---|---|---|---|---|\n");
        for (const ReturnKey& k : s.keys) {
            // A null default means that there is none to show, and the reader is sent to the
            // meaning column.
            const QString def = k.defaultValue ? QStringLiteral("`%1`").arg(QString::fromUtf8(k.defaultValue))
                                               : QStringLiteral("(see meaning)");
            out += QStringLiteral("| `%1` | %2 | %3 | %4 | %5 | %6 |\n")
                       .arg(QLatin1String(k.name), typeText(k), limitsText(k), def, cell(k.line), cell(k.meaning));
        }
        out += QLatin1Char('\n');
    }
    return out;
}

bool withKeyTables(const QString& page, QString* out, QString* error)
{
    QStringList lines = page.split(QLatin1Char('\n'));
    // -1 means not found. An end marker that comes before the begin marker is passed over, and the
    // search stops at the first one after it.
    int begin = -1;
    int end = -1;
    for (int i = 0; i < lines.size(); ++i) {
        // The begin marker is matched by its start because the rest of that line may vary. The end
        // marker must be the whole line, so the page needs plain newline endings.
        if (begin < 0 && lines[i].startsWith(QLatin1String(kTablesBegin)))
            begin = i;
        else if (begin >= 0 && lines[i] == QLatin1String(kTablesEnd)) {
            end = i;
            break;
        }
    }
    // On failure only *error is written; *out keeps its earlier content.
    if (begin < 0 || end < 0) {
        *error = QStringLiteral("the page lacks the line starting \"%1\" or, after it, the line \"%2\"")
                     .arg(QLatin1String(kTablesBegin), QLatin1String(kTablesEnd));
        return false;
    }
    // Both marker lines are kept, so the page can be refreshed again later and an unchanged set of
    // tables gives the same page.
    QStringList result = lines.mid(0, begin + 1);
    result << QString() << returnFileKeyTables().split(QLatin1Char('\n'));
    result.removeLast(); // the tables end with a blank line
    result += lines.mid(end);
    *out = result.join(QLatin1Char('\n'));
    return true;
}
