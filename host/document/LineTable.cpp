/*
 * Loads the table that ties the fields of a module's forms to their printed lines, and answers
 * lookups in it. LineTable::of() finds the module behind a return and hands its path to read(),
 * which parses the JSON file once and shares the result through a process-wide cache. Parsing
 * stops at the first fault, and its place and nature travel back up to become one error message. A
 * table is handed out as const and only after the whole file has passed.
 */
#include "LineTable.h"

#include "ModulePath.h"
#include "ReturnFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <map>
#include <mutex>
#include <typeinfo>

namespace {

// One thing wrong with the table, at `where` in it.
struct Fault {
    // `where` is a path such as "forms[2].lines[0].show" and `what` finishes the sentence;
    // readFile() joins them behind the file name.
    QString where, what;
};

bool readLine(const QJsonValue& value, const QString& where, FormLine* out, Fault* fault)
{
    if (!value.isObject()) {
        *fault = {where, QStringLiteral("is not an object")};
        return false;
    }
    const QJsonObject o = value.toObject();
    struct Text {
        const char* key;
        QString* to;
    };
    // Each text must be present, but only `field` and `context` must also be non-empty, so a row
    // may have an empty `line` or `words`.
    for (const Text& t : {Text{"line", &out->line}, Text{"field", &out->field}, Text{"context", &out->context},
                          Text{"words", &out->words}}) {
        const QJsonValue v = o.value(QLatin1String(t.key));
        if (!v.isString()) {
            *fault = {where + QLatin1Char('.') + QLatin1String(t.key), QStringLiteral("is not a text")};
            return false;
        }
        *t.to = v.toString();
    }
    if (out->field.isEmpty() || out->context.isEmpty()) {
        *fault = {where, QStringLiteral("names no field or no context")};
        return false;
    }
    // A missing or non-text "show" reads as an empty string and so ends in the last branch as a
    // fault.
    const QString show = o.value(QStringLiteral("show")).toString();
    if (show == QLatin1String("value")) {
        out->show = FormLine::Show::Value;
    } else if (show == QLatin1String("rate")) {
        out->show = FormLine::Show::Rate;
    } else if (show == QLatin1String("count")) {
        out->show = FormLine::Show::Count;
    } else {
        *fault = {where + QStringLiteral(".show"), QStringLiteral("is not value, rate or count")};
        return false;
    }
    return true;
}

// On failure `forms` may already hold the forms before the bad one; read() then drops the whole
// table.
bool readForms(const QJsonDocument& json, std::vector<FormLines>* forms, Fault* fault)
{
    const QJsonValue list = json.object().value(QStringLiteral("forms"));
    if (!json.isObject() || !list.isArray()) {
        *fault = {QStringLiteral("forms"), QStringLiteral("is not a list")};
        return false;
    }
    const QJsonArray array = list.toArray();
    for (int i = 0; i < array.size(); ++i) {
        const QString where = QStringLiteral("forms[%1]").arg(i);
        // An entry that is no object turns into an empty one here, and the check below refuses it
        // for lack of a form type.
        const QJsonObject o = array.at(i).toObject();
        const QJsonValue type = o.value(QStringLiteral("formType"));
        const QJsonValue lines = o.value(QStringLiteral("lines"));
        // toInt() answers 0 for a number that is not a whole int, so 1.5 compares as 1.5 != 0 and
        // is refused.
        if (!type.isDouble() || type.toDouble() != type.toInt() || !lines.isArray()) {
            *fault = {where, QStringLiteral("has no form type or no lines")};
            return false;
        }
        FormLines form;
        form.formType = type.toInt();
        const QJsonArray rows = lines.toArray();
        // Rows are checked before the form is looked up, so a bad row fails the file even in a
        // form that would be skipped.
        for (int k = 0; k < rows.size(); ++k) {
            FormLine line;
            if (!readLine(rows.at(k), where + QStringLiteral(".lines[%1]").arg(k), &line, fault))
                return false;
            form.lines.push_back(line);
        }
        // A form the host does not know is never in a return.
        if (const FormKind* kind = findFormKind(form.formType)) {
            form.key = QLatin1String(kind->key);
            forms->push_back(std::move(form));
        }
    }
    return true;
}

bool readFile(const QString& path, QString* error, std::vector<FormLines>* forms)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: the module's line table cannot be read: %2").arg(path, file.errorString());
        return false;
    }
    QJsonParseError parse{};
    const QJsonDocument json = QJsonDocument::fromJson(file.readAll(), &parse);
    if (parse.error != QJsonParseError::NoError) {
        *error = QStringLiteral("%1: the module's line table is not JSON: %2 at byte %3")
                     .arg(path, parse.errorString())
                     .arg(parse.offset);
        return false;
    }
    Fault fault;
    if (!readForms(json, forms, &fault)) {
        *error = QStringLiteral("%1: not a line table: %2 %3").arg(path, fault.where, fault.what);
        return false;
    }
    return true;
}

} // namespace

QString FormLine::shownWords() const
{
    // Translated at each call, so the words follow the translators installed at that moment;
    // without a translation Qt gives back `words` itself.
    return QCoreApplication::translate(context.toUtf8().constData(), words.toUtf8().constData());
}

std::shared_ptr<const LineTable> LineTable::read(const QString& modulePath, QString* error)
{
    static std::mutex lock;
    static std::map<QString, std::shared_ptr<const LineTable>> tables;
    const QString path = lineTablePath(modulePath);
    const QString key = QFileInfo(path).canonicalFilePath();
    // Held while the file is read too, so two threads asking for the same table do not both parse
    // it.
    const std::lock_guard<std::mutex> guard(lock);
    // The canonical path is empty when the file does not exist; the search is then pointless and
    // readFile() reports the failure.
    if (!key.isEmpty()) {
        const auto found = tables.find(key);
        if (found != tables.end())
            return found->second;
    }
    auto table = std::make_shared<LineTable>();
    table->m_file = path;
    QString why;
    if (!readFile(path, &why, &table->m_forms)) {
        // Nothing is cached on failure, so a later call tries the file again, whereas a loaded
        // table is not reread if the file changes.
        if (error)
            *error = why;
        return nullptr;
    }
    tables[key] = table;
    return table;
}

std::shared_ptr<const LineTable> LineTable::of(const ReturnDocument& doc, QString* error)
{
    // The manager is the module's own object: its type's information lies in the module's file.
    const CProvincialTaxManager* manager = doc.returns().empty() ? nullptr : doc.taxpayer().manager;
    const QString module = manager ? loadedModuleFile(&typeid(*manager)) : QString();
    if (module.isEmpty()) {
        if (error)
            *error = QStringLiteral("no module made the return's forms: its line table cannot be found");
        return nullptr;
    }
    return read(module, error);
}

// The pointer leads into this table, so the caller must keep the table alive while using it. If a
// key occurs twice, the first form wins.
const FormLines* LineTable::form(const QString& key) const
{
    for (const FormLines& f : m_forms) {
        if (f.key == key)
            return &f;
    }
    return nullptr;
}

// An unknown form, an unknown field and a row with an empty line all give an empty string.
QString LineTable::lineOf(const QString& key, const QString& field) const
{
    if (const FormLines* f = form(key)) {
        for (const FormLine& l : f->lines) {
            if (l.field == field)
                return l.line;
        }
    }
    return QString();
}
