#include "ReturnSchema.h"

#include "ReturnDocument.h"

namespace {

JsonValue text(const char* s)
{
    return JsonValue::string(QString::fromUtf8(s));
}

JsonValue ref(const QString& name)
{
    JsonValue o = JsonValue::object();
    o.insert(QStringLiteral("$ref"), JsonValue::string(QStringLiteral("#/$defs/") + name));
    return o;
}

JsonValue types(std::initializer_list<const char*> names)
{
    if (names.size() == 1)
        return text(*names.begin());
    JsonValue list = JsonValue::array();
    for (const char* n : names)
        list.append(text(n));
    return list;
}

const char* const kDatePattern = "^([0-9]{4}-[0-9]{2}-[0-9]{2})?$";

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
        o.insert(QStringLiteral("minItems"), JsonValue::number(3));
        o.insert(QStringLiteral("maxItems"), JsonValue::number(3));
        break;
    }
    case KeyType::Object:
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
        break;
    case KeyType::Forms:
        o = ref(QStringLiteral("forms"));
        break;
    case KeyType::Return:
        o = ref(QStringLiteral("coupledReturn"));
        break;
    }
    o.insert(QStringLiteral("description"), text(k.meaning));
    if (k.defaultValue) {
        JsonValue d;
        JsonSyntaxError ignored;
        if (readJson(k.defaultValue, &d, &ignored))
            o.insert(QStringLiteral("default"), d);
    }
    return o;
}

JsonValue sectionSchema(const ReturnSection& s, bool withCoupled)
{
    JsonValue o = JsonValue::object();
    o.insert(QStringLiteral("type"), types({"object"}));
    o.insert(QStringLiteral("description"), text(s.meaning));
    JsonValue& properties = o.insert(QStringLiteral("properties"), JsonValue::object());
    for (const ReturnKey& k : s.keys) {
        if (k.type == KeyType::Return && !withCoupled)
            continue;
        properties.insert(QLatin1String(k.name), keySchema(k));
    }
    o.insert(QStringLiteral("additionalProperties"), JsonValue::boolean(false));
    return o;
}

JsonValue fieldSchema(const CField& f)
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
    if (f.kind() == CField::Kind::Float || f.kind() == CField::Kind::Percent) {
        o.insert(QStringLiteral("minimum"), JsonValue::number(-kMaxAmount));
        o.insert(QStringLiteral("maximum"), JsonValue::number(kMaxAmount));
    }
    if (f.code() > 0) {
        o.insert(QStringLiteral("x-line-code"), JsonValue::number(f.code()));
        what += QStringLiteral(", line code %1").arg(f.code());
    }
    if (f.isCalculated())
        what += QStringLiteral(", set by the calculation");
    o.insert(QStringLiteral("description"), JsonValue::string(what));
    return o;
}

JsonValue formSchema(const CTaxData_Form& form, const QString& key)
{
    JsonValue o = JsonValue::object();
    o.insert(QStringLiteral("type"), types({"object"}));
    o.insert(QStringLiteral("description"),
             JsonValue::string(QStringLiteral("The entered fields of %1 by name, and its worksheets by name").arg(key)));
    JsonValue& properties = o.insert(QStringLiteral("properties"), JsonValue::object());
    for (const CField* f : form.fieldList())
        properties.insert(f->name(), fieldSchema(*f));
    for (const CWSBaseData* ws : form.worksheetList()) {
        JsonValue& w = properties.insert(ws->name(), JsonValue::object());
        w.insert(QStringLiteral("type"), types({"object"}));
        w.insert(QStringLiteral("description"), JsonValue::string(QStringLiteral("Worksheet %1").arg(ws->name())));
        JsonValue& fields = w.insert(QStringLiteral("properties"), JsonValue::object());
        for (const CField* f : ws->fields())
            fields.insert(f->name(), fieldSchema(*f));
        w.insert(QStringLiteral("additionalProperties"), JsonValue::boolean(false));
    }
    o.insert(QStringLiteral("additionalProperties"), JsonValue::boolean(false));
    return o;
}

} // namespace

JsonValue returnFileSchema(const ReturnDocument& doc)
{
    const std::vector<ReturnSection>& sections = returnFileSections();
    JsonValue root = sectionSchema(sections.front(), true);
    JsonValue out = JsonValue::object();
    out.insert(QStringLiteral("$schema"), text("https://json-schema.org/draft/2020-12/schema"));
    out.insert(QStringLiteral("$id"), text("https://sktax.invalid/2020/return.schema.json"));
    out.insert(QStringLiteral("title"), text("sktax return file, Saskatchewan, tax year 2020"));
    for (const JsonValue::Member& m : root.members())
        out.insert(m.first, m.second);
    JsonValue& defs = out.insert(QStringLiteral("$defs"), JsonValue::object());
    defs.insert(QStringLiteral("coupledReturn"), sectionSchema(sections.front(), false));
    for (size_t i = 1; i < sections.size(); ++i)
        defs.insert(QLatin1String(sections[i].name), sectionSchema(sections[i], false));
    JsonValue& forms = defs.insert(QStringLiteral("forms"), JsonValue::object());
    forms.insert(QStringLiteral("type"), types({"object"}));
    forms.insert(QStringLiteral("description"), text("The Saskatchewan forms of the return by key"));
    JsonValue& formProperties = forms.insert(QStringLiteral("properties"), JsonValue::object());
    forms.insert(QStringLiteral("additionalProperties"), JsonValue::boolean(false));
    if (!doc.returns().empty()) {
        for (const ReturnDocument::TaxReturn::Form& f : doc.taxpayer().forms) {
            formProperties.insert(f.key, ref(QStringLiteral("form.") + f.key));
            defs.insert(QStringLiteral("form.") + f.key, formSchema(*f.data, f.key));
        }
    }
    return out;
}
