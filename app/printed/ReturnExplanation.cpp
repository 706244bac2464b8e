#include "ReturnExplanation.h"

#include "Explanation.h"

#include "LineTable.h"
#include "TextReport.h"
#include "Translations.h"
#include "Worksheets.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <map>

using explain::Entry;
using explain::Show;
using explain::Term;

namespace {

const std::vector<FormLine> kNoLines;

QLocale shownLocale()
{
    if (installedLanguage() == QLatin1String("fr"))
        return QLocale(QLocale::French, QLocale::Canada);
    return QLocale(QLocale::English, QLocale::Canada);
}

QString numberText(double v, Show show, const QLocale& locale)
{
    const bool french = locale.language() == QLocale::French;
    switch (show) {
    case Show::Amount:
        break;
    case Show::Rate:
        if (french)
            return locale.toString(v * 100.0, 'g', 6) + QStringLiteral(" %");
        return QString::number(v * 100.0, 'g', 6) + QLatin1Char('%');
    case Show::Count:
        return french ? locale.toString(v, 'g', 12) : QString::number(v, 'g', 12);
    case Show::Days:
        return QString::number(v, 'f', 0);
    }
    return formatAmount(v, locale);
}

// The rule with %1, %2, … replaced by the terms, in one pass (a term's text is never read again).
QString fillIn(const QString& rule, const std::vector<Term>& terms, const QLocale& locale)
{
    QString out;
    for (int i = 0; i < rule.size(); ++i) {
        const QChar c = rule.at(i);
        if (c != QLatin1Char('%') || i + 1 >= rule.size() || !rule.at(i + 1).isDigit()) {
            out += c;
            continue;
        }
        int n = 0, j = i + 1;
        while (j < rule.size() && rule.at(j).isDigit())
            n = n * 10 + rule.at(j++).digitValue();
        if (n >= 1 && n <= static_cast<int>(terms.size()))
            out += numberText(terms[n - 1].value, terms[n - 1].show, locale);
        else
            out += rule.mid(i, j - i);
        i = j - 1;
    }
    return out;
}

// A copy shows its value as it shows the amount it copies (a rate as a rate, a count as a count).
Show valueShow(const Entry& e)
{
    const char* f = e.formula;
    if (f[0] >= 'a' && f[0] <= 'z' && f[1] == '\0' && static_cast<size_t>(f[0] - 'a') < e.terms.size())
        return e.terms[static_cast<size_t>(f[0] - 'a')].show;
    return Show::Amount;
}

QString prefix(const ExplainedLine& l)
{
    if (!l.line.isEmpty())
        return QCoreApplication::translate("Explain", "Line %1: ").arg(l.line);
    return QCoreApplication::translate("Explain", "%1: ").arg(l.field);
}

} // namespace

ReturnExplanation::ReturnExplanation(ReturnDocument& doc) : m_doc(doc), m_lines(LineTable::of(doc, nullptr))
{
    explain::Recording on(m_recorder);
    doc.recalculate();
}

QString ReturnExplanation::lineOf(const QString& formKey, const QString& field) const
{
    return m_lines ? m_lines->lineOf(formKey, field) : QString();
}

const CField* ReturnExplanation::unnamedField(const CTaxData_Form& form, const QString& name) const
{
    for (const Entry& e : m_recorder.entries()) {
        if (e.form == &form && e.field && e.fieldName && name == QLatin1String(e.fieldName))
            return e.field;
    }
    return nullptr;
}

ReturnExplanation::Place ReturnExplanation::placeOf(const void* source) const
{
    for (const auto& r : m_doc.returns()) {
        for (const ReturnDocument::TaxReturn::Form& f : r->forms) {
            for (const CField* field : f.data->fieldList()) {
                if (field == source)
                    return {f.key, lineOf(f.key, field->name()), field->name()};
            }
            for (const CWSBaseData* ws : f.data->worksheetList()) {
                if (ws == source)
                    return {f.key, QString(), ws->name() + QStringLiteral("/result")};
                for (const CField* field : ws->fields()) {
                    if (field == source)
                        return {f.key, QString(), ws->name() + QLatin1Char('/') + field->name()};
                }
            }
        }
    }
    // A field registered under no name: the calculation named it.
    if (const Entry* e = m_recorder.find(source); e && e->fieldName && e->form) {
        for (const auto& r : m_doc.returns()) {
            for (const ReturnDocument::TaxReturn::Form& f : r->forms) {
                if (f.data == e->form) {
                    const QString name = QLatin1String(e->fieldName);
                    return {f.key, lineOf(f.key, name), name};
                }
            }
        }
    }
    return {};
}

ExplainedLine ReturnExplanation::explained(const Entry& e) const
{
    const QLocale locale = shownLocale();
    ExplainedLine l;
    const Place place = placeOf(e.worksheet ? static_cast<const void*>(e.worksheet) : e.field);
    l.form = place.form;
    l.line = place.line;
    l.field = place.field;
    l.value = e.value;
    l.entry = &e;
    if (e.how == Entry::How::Kept) {
        l.text = prefix(l) + QCoreApplication::translate("Explain", "entered %1, kept as it stands")
                                 .arg(numberText(e.value, Show::Amount, locale));
    } else {
        l.text = prefix(l) + fillIn(QCoreApplication::translate(e.context, e.rule), e.terms, locale) + QStringLiteral(" → ")
                 + numberText(e.value, valueShow(e), locale);
    }
    for (const Term& t : e.terms) {
        ExplainedInput in;
        in.value = t.value;
        switch (t.kind) {
        case Term::Kind::Field:
        case Term::Kind::Worksheet: {
            const Place p = placeOf(t.source);
            in.kind = ExplainedInput::Kind::Amount;
            in.form = p.form;
            in.line = p.line;
            in.field = p.field;
            break;
        }
        case Term::Kind::Federal:
            in.kind = ExplainedInput::Kind::Federal;
            in.name = QLatin1String(t.name);
            break;
        case Term::Kind::Figure:
            in.kind = ExplainedInput::Kind::Figure;
            in.name = QLatin1String(t.name);
            break;
        }
        l.inputs.push_back(in);
    }
    return l;
}

std::vector<ExplainedLine> ReturnExplanation::lines(const ReturnDocument::TaxReturn& r) const
{
    // Which entries belong to which form of this return.
    std::map<const CTaxData_Form*, std::vector<const Entry*>> byForm;
    for (const Entry& e : m_recorder.entries()) {
        const CTaxData_Form* owner = e.form;
        if (e.worksheet) {
            for (const ReturnDocument::TaxReturn::Form& f : r.forms) {
                const auto& list = f.data->worksheetList();
                if (std::find(list.begin(), list.end(), e.worksheet) != list.end())
                    owner = f.data;
            }
        }
        if (owner)
            byForm[owner].push_back(&e);
    }

    std::vector<ExplainedLine> out;
    for (const ReturnDocument::TaxReturn::Form& f : r.forms) {
        auto found = byForm.find(f.data);
        if (found == byForm.end())
            continue;
        std::vector<const Entry*> pending = found->second;
        std::vector<bool> done(pending.size(), false);
        // A worksheet's result just before the first amount that uses it.
        auto emit = [&](size_t i) {
            const Entry& e = *pending[i];
            for (const Term& t : e.terms) {
                if (t.kind != Term::Kind::Worksheet)
                    continue;
                for (size_t k = 0; k < pending.size(); ++k) {
                    if (!done[k] && pending[k]->worksheet == t.source) {
                        done[k] = true;
                        out.push_back(explained(*pending[k]));
                    }
                }
            }
            done[i] = true;
            out.push_back(explained(e));
        };
        const FormLines* printed = m_lines ? m_lines->form(f.key) : nullptr;
        for (const FormLine& l : printed ? printed->lines : kNoLines) {
            for (size_t i = 0; i < pending.size(); ++i) {
                if (done[i] || pending[i]->worksheet)
                    continue;
                const Entry& e = *pending[i];
                const QString fieldName =
                    e.fieldName ? QLatin1String(e.fieldName) : e.field->name();
                if (fieldName == l.field)
                    emit(i);
            }
        }
        // Then what the printed form does not show, in the calculation's order.
        for (size_t i = 0; i < pending.size(); ++i) {
            if (!done[i])
                emit(i);
        }
    }
    return out;
}

bool ReturnExplanation::line(const ReturnDocument::TaxReturn& r, const QString& formKey,
                             const QString& field, ExplainedLine* out) const
{
    const CTaxData_Form* form = r.form(formKey);
    if (!form)
        return false;
    const void* source = nullptr;
    double value = 0.0;
    const int slash = field.indexOf(QLatin1Char('/'));
    for (const CWSBaseData* ws : form->worksheetList()) {
        if (slash < 0 || ws->name() != field.left(slash))
            continue;
        const QString own = field.mid(slash + 1);
        if (own == QLatin1String("result") && ws->hasResult()) {
            source = ws;
            value = ws->result();
        } else if (const CField* f = ws->field(own)) {
            source = f;
            if (f->kind() == CField::Kind::Float || f->kind() == CField::Kind::Percent)
                value = static_cast<const CFloatField*>(f)->value;
        }
    }
    if (slash < 0) {
        if (const CField* f = form->findField(field)) {
            source = f;
            if (f->kind() == CField::Kind::Float || f->kind() == CField::Kind::Percent)
                value = static_cast<const CFloatField*>(f)->value;
            else if (f->kind() == CField::Kind::Int)
                value = static_cast<const CIntField*>(f)->value;
            else if (f->kind() == CField::Kind::Bool)
                value = static_cast<const CBoolField*>(f)->value;
        } else if (const CField* unnamed = unnamedField(*form, field)) {
            source = unnamed;
        }
    }
    if (!source)
        return false;
    if (const Entry* e = m_recorder.find(source)) {
        *out = explained(*e);
        return true;
    }
    ExplainedLine l;
    l.form = formKey;
    l.field = field;
    l.line = slash < 0 ? lineOf(formKey, field) : QString();
    l.value = value;
    l.text = prefix(l) + QCoreApplication::translate("Explain", "not changed by the calculation, holds %1")
                             .arg(numberText(value, Show::Amount, shownLocale()));
    *out = l;
    return true;
}

QString explainField(const ReturnExplanation& explanation, const ReturnDocument::TaxReturn& r,
                     const QString& formKey, const QString& field)
{
    ExplainedLine l;
    return explanation.line(r, formKey, field, &l) ? l.text : QString();
}

bool useRuleTranslations(const QString& modulePath, QString* error)
{
    // Without it the rules and the lines' words stay in English; the rest follows the language.
    return addTranslationCatalogue(QStringLiteral("skprov"), {QFileInfo(modulePath).absolutePath()}, error);
}

JsonValue explanationJson(const std::vector<ExplainedLine>& lines)
{
    JsonValue list = JsonValue::array();
    for (const ExplainedLine& l : lines) {
        JsonValue entry = JsonValue::object();
        entry.insert(QStringLiteral("form"), JsonValue::string(l.form));
        entry.insert(QStringLiteral("line"), JsonValue::string(l.line));
        entry.insert(QStringLiteral("field"), JsonValue::string(l.field));
        entry.insert(QStringLiteral("value"), JsonValue::number(l.value));
        entry.insert(QStringLiteral("text"), JsonValue::string(l.text));
        JsonValue inputs = JsonValue::array();
        for (const ExplainedInput& in : l.inputs) {
            JsonValue i = JsonValue::object();
            switch (in.kind) {
            case ExplainedInput::Kind::Amount:
                i.insert(QStringLiteral("form"), JsonValue::string(in.form));
                i.insert(QStringLiteral("line"), JsonValue::string(in.line));
                i.insert(QStringLiteral("field"), JsonValue::string(in.field));
                break;
            case ExplainedInput::Kind::Federal:
                i.insert(QStringLiteral("federal"), JsonValue::string(in.name));
                break;
            case ExplainedInput::Kind::Figure:
                i.insert(QStringLiteral("figure"), JsonValue::string(in.name));
                break;
            }
            i.insert(QStringLiteral("value"), JsonValue::number(in.value));
            inputs.append(std::move(i));
        }
        entry.insert(QStringLiteral("inputs"), std::move(inputs));
        list.append(std::move(entry));
    }
    return list;
}
