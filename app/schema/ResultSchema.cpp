/*
 * Assembles the schema bottom-up as one JsonValue tree. Small helpers make the pieces (a typed
 * value, an array, an object closed to other keys), further functions describe one part of a
 * result each, and resultDocumentSchema() puts those parts under $defs, where they refer to one
 * another by name. The forms' definitions are read from the field and worksheet lists of the
 * document passed in; the keys of the other parts are spelled out here and have to agree with what
 * the result contains. A reference returned by insert() is used up before its parent gets another
 * insert, so nothing relies on members staying in place.
 */
#include "ResultSchema.h"

#include "ReturnDocument.h"

#include <iterator>

namespace {

JsonValue text(const char* s)
{
    return JsonValue::string(QString::fromUtf8(s));
}

// The name has to be one that resultDocumentSchema() inserts under $defs, since a pointer to a
// missing definition can't be resolved: ref("efile") gives "#/$defs/efile".
JsonValue ref(const char* name)
{
    JsonValue o = JsonValue::object();
    o.insert(QStringLiteral("$ref"), JsonValue::string(QStringLiteral("#/$defs/") + QLatin1String(name)));
    return o;
}

// A null description leaves the keyword out; arrayOf() and closedObject() pass theirs through, so
// nullptr works there too.
JsonValue typed(const char* type, const char* description = nullptr)
{
    JsonValue o = JsonValue::object();
    o.insert(QStringLiteral("type"), text(type));
    if (description)
        o.insert(QStringLiteral("description"), text(description));
    return o;
}

// An empty array passes as well, since no minimum is set here; federalSchema() adds bounds of its
// own to the result.
JsonValue arrayOf(JsonValue items, const char* description)
{
    JsonValue o = typed("array", description);
    o.insert(QStringLiteral("items"), std::move(items));
    return o;
}

// An object of exactly these keys.
struct Key {
    // Read as Latin-1 for the property and as UTF-8 for the required list, so it has to stay ASCII
    // for both to give the same key.
    const char* name;
    JsonValue schema;
    // False for a key the result may leave out; it is still declared, so it is accepted when
    // present.
    bool required = true;
};

// Takes the keys by value because their schemas are moved out one by one. With a required and b
// optional, an object with only a passes, one with only b fails, and one with a and an undeclared
// c fails too.
JsonValue closedObject(std::vector<Key> keys, const char* description)
{
    JsonValue o = typed("object", description);
    JsonValue& properties = o.insert(QStringLiteral("properties"), JsonValue::object());
    JsonValue names = JsonValue::array();
    for (size_t i = 0; i < keys.size(); ++i) {
        properties.insert(QLatin1String(keys[i].name), std::move(keys[i].schema));
        if (keys[i].required)
            names.append(text(keys[i].name));
    }
    // Leaving the keyword out means the same to a validator as an empty list.
    if (!names.items().empty())
        o.insert(QStringLiteral("required"), std::move(names));
    o.insert(QStringLiteral("additionalProperties"), JsonValue::boolean(false));
    return o;
}

// A field as the result document writes it: amounts, whole numbers and flags as numbers, a
// text as a string, a date as its text or null.
JsonValue fieldSchema(const CField& f)
{
    JsonValue o = JsonValue::object();
    // A kind without a case here would leave the object with no type, which accepts any JSON
    // value.
    switch (f.kind()) {
    case CField::Kind::Float:
    case CField::Kind::Percent:
        o.insert(QStringLiteral("type"), text("number"));
        break;
    case CField::Kind::Int:
        o.insert(QStringLiteral("type"), text("integer"));
        break;
    // Only the numbers 0 and 1 pass; JSON true and false are not integers to a validator.
    case CField::Kind::Bool: {
        o.insert(QStringLiteral("type"), text("integer"));
        JsonValue& values = o.insert(QStringLiteral("enum"), JsonValue::array());
        values.append(JsonValue::number(0));
        values.append(JsonValue::number(1));
        break;
    }
    case CField::Kind::String:
        o.insert(QStringLiteral("type"), text("string"));
        break;
    // A type list accepts either type. The field's name still goes on the required list, so a date
    // without text has to be written as null and can't be dropped.
    case CField::Kind::Date: {
        JsonValue& either = o.insert(QStringLiteral("type"), JsonValue::array());
        either.append(text("string"));
        either.append(text("null"));
        break;
    }
    }
    // This is no keyword of the standard, so it puts no limit on the value. A code of 0 or below
    // adds nothing.
    if (f.code() > 0)
        o.insert(QStringLiteral("x-line-code"), JsonValue::number(f.code()));
    return o;
}

// Every field of a field list, each always written.
JsonValue fieldsObject(const std::vector<CField*>& fields, JsonValue* required)
{
    // One pass fills both the returned properties and, through `required`, the names. Names are
    // appended, so the caller can go on adding its own; `required` must point to an array value
    // already made.
    JsonValue properties = JsonValue::object();
    for (const CField* f : fields) {
        properties.insert(f->name(), fieldSchema(*f));
        required->append(JsonValue::string(f->name()));
    }
    return properties;
}

// Fields and worksheets stand side by side in the form's properties, each worksheet as a nested
// object closed in the same way as the form. The names are known only at run time, so the object
// is put together here and not from a list of Key.
JsonValue formSchema(const CTaxData_Form& form, const QString& key)
{
    JsonValue o = JsonValue::object();
    o.insert(QStringLiteral("type"), text("object"));
    o.insert(QStringLiteral("description"),
             JsonValue::string(QStringLiteral("Every field of %1 by name, and its worksheets by name").arg(key)));
    JsonValue required = JsonValue::array();
    JsonValue& properties = o.insert(QStringLiteral("properties"), fieldsObject(form.fieldList(), &required));
    for (const CWSBaseData* ws : form.worksheetList()) {
        JsonValue w = JsonValue::object();
        w.insert(QStringLiteral("type"), text("object"));
        w.insert(QStringLiteral("description"), JsonValue::string(QStringLiteral("Worksheet %1").arg(ws->name())));
        JsonValue wsRequired = JsonValue::array();
        JsonValue& fields = w.insert(QStringLiteral("properties"), fieldsObject(ws->fields(), &wsRequired));
        // The result comes on top of the worksheet's field list and has to go into both the
        // properties and the required names: missing from the first it would be refused, missing
        // from the second it could be left out.
        if (ws->hasResult()) {
            fields.insert(QStringLiteral("result"), typed("number", "The worksheet's result"));
            wsRequired.append(text("result"));
        }
        w.insert(QStringLiteral("required"), std::move(wsRequired));
        w.insert(QStringLiteral("additionalProperties"), JsonValue::boolean(false));
        properties.insert(ws->name(), std::move(w));
        required.append(JsonValue::string(ws->name()));
    }
    // Moved in only after the loop, which was still appending the worksheets' names.
    o.insert(QStringLiteral("required"), std::move(required));
    o.insert(QStringLiteral("additionalProperties"), JsonValue::boolean(false));
    return o;
}

JsonValue efileSchema()
{
    JsonValue value = JsonValue::object();
    JsonValue& either = value.insert(QStringLiteral("type"), JsonValue::array());
    either.append(text("number"));
    either.append(text("string"));
    value.insert(QStringLiteral("description"), text("The amount, the integer or the text, by kind"));
    std::vector<Key> entry;
    entry.push_back({"code", typed("integer", "The line code")});
    entry.push_back({"kind", typed("integer")});
    entry.push_back({"value", std::move(value)});
    std::vector<Key> keys;
    keys.push_back({"text", typed("string", "The e-file return lines exactly as the forms wrote them")});
    keys.push_back({"count", typed("integer", "The line counter")});
    keys.push_back({"values", arrayOf(closedObject(std::move(entry), nullptr), "The value map in key order")});
    return closedObject(std::move(keys), "The e-file return lines");
}

JsonValue federalSchema()
{
    JsonValue block = arrayOf(typed("number"), "The provincial block copied to the federal return");
    // The length is taken from the struct's own array, so the schema follows a change of its size.
    // Equal bounds then allow exactly that many amounts.
    const auto size = static_cast<double>(std::size(TaxData_ProvincialBlock{}.amounts));
    block.insert(QStringLiteral("minItems"), JsonValue::number(size));
    block.insert(QStringLiteral("maxItems"), JsonValue::number(size));
    std::vector<Key> keys;
    keys.push_back({"provincialTax", typed("number", "The provincial tax sent to the federal return")});
    keys.push_back({"provincialBlock", std::move(block)});
    return closedObject(std::move(keys), "What the return sends to the federal return");
}

// An input of an explanation: another amount, a return-file amount or a figure of the year.
JsonValue explainInputSchema()
{
    // Exactly one choice must match. All three share `value`, but each is closed and requires a
    // key the others refuse: {"figure": "x", "value": 2} fails the first two because `figure` is
    // not allowed there and `form` or `federal` is missing. Opening one of them to other keys
    // could make an input match twice and so be refused.
    JsonValue any = JsonValue::object();
    JsonValue& choices = any.insert(QStringLiteral("oneOf"), JsonValue::array());
    std::vector<Key> amount;
    amount.push_back({"form", typed("string")});
    amount.push_back({"line", typed("string")});
    amount.push_back({"field", typed("string")});
    amount.push_back({"value", typed("number")});
    choices.append(closedObject(std::move(amount), "Another amount of the return"));
    std::vector<Key> federal;
    federal.push_back({"federal", typed("string", "The return file's key")});
    federal.push_back({"value", typed("number")});
    choices.append(closedObject(std::move(federal), "An amount of the return file"));
    std::vector<Key> figure;
    figure.push_back({"figure", typed("string", "The figure's name")});
    figure.push_back({"value", typed("number")});
    choices.append(closedObject(std::move(figure), "A figure of the year"));
    return any;
}

JsonValue explainSchema()
{
    std::vector<Key> entry;
    entry.push_back({"form", typed("string")});
    entry.push_back({"line", typed("string", "The form's line, empty for a worksheet's own amounts")});
    entry.push_back({"field", typed("string", "The field's name as the page binds it")});
    entry.push_back({"value", typed("number", "The unrounded amount the calculation left")});
    entry.push_back({"text", typed("string")});
    entry.push_back({"inputs", arrayOf(ref("explainInput"), nullptr)});
    return arrayOf(closedObject(std::move(entry), nullptr), "Why each amount is what it is (with --explain)");
}

// The federal return calculated from the slips (a return with `income` only).
JsonValue federalReturnSchema()
{
    // The keys are line numbers and not a fixed list, so propertyNames limits their form and
    // additionalProperties types their values. "48400": 12.5 passes, "4840": 12.5 fails on its
    // four digits, and "48400": "12.5" fails on its type.
    JsonValue lines = JsonValue::object();
    lines.insert(QStringLiteral("type"), text("object"));
    lines.insert(QStringLiteral("description"),
                 text("The 2020 federal return's lines by five-digit line number, each amount to the cent, by line "
                      "number; lines 48400 (refund) and 48500 (balance owing) are never both above 0"));
    JsonValue names = JsonValue::object();
    names.insert(QStringLiteral("pattern"), text("^[0-9]{5}$"));
    lines.insert(QStringLiteral("propertyNames"), names);
    lines.insert(QStringLiteral("additionalProperties"), typed("number"));
    JsonValue required = JsonValue::array();
    // Property names are strings, so each number becomes text. The temporary byte array lives to
    // the end of the statement, by which time text() has made its own string.
    for (const int line : fedreturn::kAlwaysShownLines)
        required.append(text(QByteArray::number(line).constData()));
    lines.insert(QStringLiteral("required"), required);
    std::vector<Key> keys;
    keys.push_back({"lines", lines});
    return closedObject(std::move(keys), "The federal return calculated from the slips (with `income` only)");
}

// The keys marked false may be missing. The others must be there even with nothing to tell: an
// empty `messages` array passes, a missing one does not.
JsonValue personSchema()
{
    std::vector<Key> keys;
    keys.push_back({"forms", ref("forms")});
    keys.push_back({"messages", arrayOf(typed("string"), "The module's messages, in the host's order")});
    keys.push_back({"notices", arrayOf(typed("string"), "The program's own warnings about the input"), false});
    keys.push_back({"efile", ref("efile")});
    keys.push_back({"federal", ref("federal")});
    keys.push_back({"federalReturn", ref("federalReturn"), false});
    keys.push_back({"explain", ref("explain"), false});
    return closedObject(std::move(keys), "One person's calculated return");
}

} // namespace

// A form absent from the taxpayer's return gets no property, and as the forms object is closed, a
// result holding that form would be refused. The spouse's forms are not read, because both persons
// share one definition.
JsonValue resultDocumentSchema(const ReturnDocument& doc)
{
    JsonValue out = JsonValue::object();
    out.insert(QStringLiteral("$schema"), text("https://json-schema.org/draft/2020-12/schema"));
    out.insert(QStringLiteral("$id"), text("https://sktax.invalid/2020/result.schema.json"));
    out.insert(QStringLiteral("title"), text("sktax result document (calc --json), Saskatchewan, tax year 2020"));
    out.insert(QStringLiteral("type"), text("object"));
    JsonValue& properties = out.insert(QStringLiteral("properties"), JsonValue::object());
    properties.insert(QStringLiteral("taxpayer"), ref("person"));
    // Draft 2020-12 lets other keywords stand beside $ref, so the spouse has a description of its
    // own while sharing the person's definition.
    JsonValue spouse = ref("person");
    spouse.insert(QStringLiteral("description"), text("The spouse's return, in a coupled return only"));
    properties.insert(QStringLiteral("spouse"), std::move(spouse));
    JsonValue& required = out.insert(QStringLiteral("required"), JsonValue::array());
    required.append(text("taxpayer"));
    out.insert(QStringLiteral("additionalProperties"), JsonValue::boolean(false));

    JsonValue& defs = out.insert(QStringLiteral("$defs"), JsonValue::object());
    defs.insert(QStringLiteral("person"), personSchema());
    JsonValue forms = JsonValue::object();
    forms.insert(QStringLiteral("type"), text("object"));
    forms.insert(QStringLiteral("description"), text("The Saskatchewan forms of the return by key"));
    JsonValue& formProperties = forms.insert(QStringLiteral("properties"), JsonValue::object());
    // Without a return the taxpayer is not asked for, and no form definitions are made.
    if (!doc.returns().empty()) {
        for (const ReturnDocument::TaxReturn::Form& f : doc.taxpayer().forms) {
            // One key gives two entries that must agree: SK428 is referred to as
            // "#/$defs/form.SK428" and defined under "form.SK428". The prefix keeps form keys
            // apart from names such as "efile".
            JsonValue r = JsonValue::object();
            r.insert(QStringLiteral("$ref"), JsonValue::string(QStringLiteral("#/$defs/form.") + f.key));
            formProperties.insert(f.key, std::move(r));
            defs.insert(QStringLiteral("form.") + f.key, formSchema(*f.data, f.key));
        }
    }
    JsonValue& formsRequired = forms.insert(QStringLiteral("required"), JsonValue::array());
    formsRequired.append(text("SK428"));
    forms.insert(QStringLiteral("additionalProperties"), JsonValue::boolean(false));
    // `formProperties` and `formsRequired` refer into this local object, so it is moved only once
    // both are filled.
    defs.insert(QStringLiteral("forms"), std::move(forms));
    defs.insert(QStringLiteral("efile"), efileSchema());
    defs.insert(QStringLiteral("federal"), federalSchema());
    defs.insert(QStringLiteral("federalReturn"), federalReturnSchema());
    defs.insert(QStringLiteral("explain"), explainSchema());
    defs.insert(QStringLiteral("explainInput"), explainInputSchema());
    return out;
}
