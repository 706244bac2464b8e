// sktax explain: why each amount of a return is what it is.

#include "CommandLine.h"
#include "LineTable.h"
#include "ReturnExplanation.h"

#include "ReturnDocument.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <clocale>
#include <cstdio>

namespace {

// Answers the explain command: LINE arguments become Selection values, these are matched against
// the forms of an opened return, and the explanations found are printed as text or JSON.
// runExplain drives it. parseSelection checks an argument's shape before anything is loaded, known
// checks it against the return once the document and its LineTable exist, and selectedLines then
// gathers the explanations for one person. Both of the latter resolve fields through pickedFields,
// so they read an argument the same way. withExplanations stands apart: it adds explanations to a
// result document that is already built.
const char* const kFormKeys[] = {"SK428", "SK_S2", "SK_S11", "RC360", "T1237", "T1284"};

// Stands in for the lines of a form that the LineTable does not know, so that the loop in
// pickedFields runs zero times instead of following a null pointer.
const std::vector<FormLine> kNoLines;

// Case counts: "sk428" is no form key, and parseSelection refuses an argument with such a prefix.
bool isFormKey(const QString& key)
{
    for (const char* k : kFormKeys) {
        if (key == QLatin1String(k))
            return true;
    }
    return false;
}

// ASCII digits only, at least one and no sign, so "-5" or "12a" is read as a field name. The
// pattern is static so that it is built once.
bool isNumber(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return digits.match(text).hasMatch();
}

// One LINE of the command: what it picks out of a form.
struct Selection {
    QString form;  // empty: every form
    QString line;  // the form's line number
    QString field; // a field's name, or "WORKSHEET/FIELD"
    // Zero means that no code was given, which is why parseSelection refuses 0 as a code.
    int code = 0;  // a line code
};

// The form's fields that `s` picks, as the page binds them.
QStringList pickedFields(const Selection& s, const LineTable& lines, const CTaxData_Form& form, const QString& formKey)
{
    // Null when the table has no entry for this form; both uses below allow for that.
    const FormLines* printed = lines.form(formKey);
    // A field of the form's lines that the form registers under no name (SK428 line 11's): its
    // page binds it by the line's name.
    auto unregisteredLine = [&](const QString& name) {
        if (!printed || form.findField(name))
            return false;
        for (const FormLine& l : printed->lines) {
            if (l.field == name)
                return true;
        }
        return false;
    };
    QStringList fields;
    // The first criterion that is set decides: line, then code, then field. parseSelection sets
    // one of them, so the order matters just for a Selection filled in elsewhere.
    if (!s.line.isEmpty()) {
        // The line's amounts, not its check boxes.
        for (const FormLine& l : printed ? printed->lines : kNoLines) {
            // Compared as text, so "010" does not match a line "10".
            if (l.line != s.line)
                continue;
            const CField* f = form.findField(l.field);
            // The conditional binds more loosely than ||: a registered field must be Float or
            // Percent, and an unregistered one is taken on the strength of the printed line alone.
            if (f ? f->kind() == CField::Kind::Float || f->kind() == CField::Kind::Percent : unregisteredLine(l.field))
                fields << l.field;
        }
    } else if (s.code != 0) {
        for (const CField* f : form.fieldList()) {
            if (f->code() == s.code && (f->kind() == CField::Kind::Float || f->kind() == CField::Kind::Percent))
                fields << f->name();
        }
    } else if (s.field.contains(QLatin1Char('/'))) {
        // Passed on without a lookup, since findField is asked for plain names here. selectedLines
        // keeps it where explanation.line accepts it.
        fields << s.field;
    } else if (form.findField(s.field) || unregisteredLine(s.field)) {
        fields << s.field;
    }
    // Several table rows or fields can give the same name; the first one keeps its place, so the
    // amount is explained once per selection.
    fields.removeDuplicates();
    return fields;
}

// Whether `s` names anything a return can have.
bool known(const Selection& s, const LineTable& lines, const ReturnDocument& doc)
{
    for (const auto& r : doc.returns()) {
        for (const ReturnDocument::TaxReturn::Form& f : r->forms) {
            if (!s.form.isEmpty() && s.form != f.key)
                continue;
            if (!pickedFields(s, lines, *f.data, f.key).isEmpty())
                return true;
        }
    }
    // A form the return lacks still has its lines.
    if (!s.form.isEmpty() && !s.line.isEmpty()) {
        // Lets a valid request such as FORM:N pass with no output when the return simply does not
        // hold that form, instead of being reported as an unknown line.
        if (const FormLines* printed = lines.form(s.form)) {
            for (const FormLine& l : printed->lines) {
                if (l.line == s.line)
                    return true;
            }
        }
    }
    return false;
}

// Splits at the first colon. "SK428:10" gives form SK428 and line "10", "SK428:ABC" gives field
// "ABC", a bare "428" gives code 428, and a bare "ABC" gives a field looked for in every form.
// False means the argument cannot name a line; whether it does name one is left to known. `s` may
// be partly filled on failure.
bool parseSelection(const QString& text, Selection* s)
{
    const int colon = text.indexOf(QLatin1Char(':'));
    if (colon >= 0) {
        s->form = text.left(colon);
        const QString rest = text.mid(colon + 1);
        // An empty prefix fails here too, so ":10" is refused, as is "SK428:" with nothing after
        // the colon.
        if (!isFormKey(s->form) || rest.isEmpty())
            return false;
        if (isNumber(rest))
            s->line = rest;
        else
            s->field = rest;
        return true;
    }
    if (isNumber(text)) {
        // toInt gives 0 for a number too large for an int, so an overflowing code is refused
        // together with 0.
        s->code = text.toInt();
        return s->code > 0;
    }
    s->field = text;
    return !text.isEmpty();
}

// The result follows the order of the selections, then that of the forms, then that of the fields.
// An amount picked by two selections appears twice. Without selections the explanation's own full
// list is returned.
std::vector<ExplainedLine> selectedLines(const ReturnExplanation& explanation, const LineTable& lines,
                                         const ReturnDocument::TaxReturn& r,
                                         const std::vector<Selection>& selections)
{
    if (selections.empty())
        return explanation.lines(r);
    std::vector<ExplainedLine> out;
    for (const Selection& s : selections) {
        for (const ReturnDocument::TaxReturn::Form& f : r.forms) {
            if (!s.form.isEmpty() && s.form != f.key)
                continue;
            for (const QString& field : pickedFields(s, lines, *f.data, f.key)) {
                ExplainedLine l;
                // A picked field that has no explanation in this return is left out silently.
                if (explanation.line(r, f.key, field, &l))
                    out.push_back(l);
            }
        }
    }
    return out;
}

// The list of what is not used runs long: `text` broken at spaces into lines of at most
// kFoldWidth characters (a longer word alone), the first after `indent`, the others after
// `hanging`. Never before a colon or semicolon, which French sets after a space.
constexpr int kFoldWidth = 100;

QString wrapped(const QString& text, const QString& indent, const QString& hanging)
{
    QStringList words;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Glues the mark to the word before it, space included, so "montant :" is measured and
        // moved as one word.
        if (!words.isEmpty() && (word.startsWith(QLatin1Char(':')) || word.startsWith(QLatin1Char(';'))))
            words.last() += QLatin1Char(' ') + word;
        else
            words << word;
    }
    QString out;
    QString line = indent;
    bool empty = true;
    for (const QString& word : words) {
        // The 1 is the joining space: a line of 94 characters still takes a word of 5 (94 + 1 + 5
        // = 100), but a word of 6 starts a new line. `empty` keeps the first word on its line
        // whatever its length, so no line holds an indent alone.
        if (!empty && line.size() + 1 + word.size() > kFoldWidth) {
            out += line + QLatin1Char('\n');
            line = hanging;
            empty = true;
        }
        line += (empty ? QString() : QStringLiteral(" ")) + word;
        empty = false;
    }
    return out + line + QLatin1Char('\n');
}

QString explanationText(const ReturnDocument& doc, const ReturnExplanation& explanation, const LineTable& lines,
                        const std::vector<Selection>& selections)
{
    QString text;
    for (const auto& r : doc.returns()) {
        // The first return is the taxpayer's; a return at any other address is taken as the
        // spouse's.
        const bool isSpouse = r.get() != doc.returns().front().get();
        const QString who =
            isSpouse ? QCoreApplication::translate("Explain", "Spouse or common-law partner (coupled return)")
                     : QCoreApplication::translate("Explain", "Taxpayer");
        text += who + QLatin1Char('\n');
        const std::vector<ExplainedLine> explained = selectedLines(explanation, lines, *r, selections);
        std::vector<ShownForm> forms;
        if (selections.empty()) {
            // Every amount: what contributes nothing for this return in one line per form.
            forms = shownForms(explained);
        } else {
            for (const ExplainedLine& l : explained) {
                // Groups neighbours only, to keep the order the user asked for: picks from SK428,
                // SK_S2 and SK428 again give three headings, not two.
                if (forms.empty() || forms.back().form != l.form)
                    forms.push_back({l.form, {}, {}});
                forms.back().steps << l.text;
            }
        }
        for (const ShownForm& f : forms) {
            text += QStringLiteral("  ") + f.form + QLatin1Char('\n');
            for (const QString& step : f.steps)
                text += QStringLiteral("    ") + step + QLatin1Char('\n');
            if (!f.notUsed.isEmpty())
                text += wrapped(f.notUsed, QStringLiteral("    "), QStringLiteral("      "));
        }
    }
    return text;
}

// The "spouse" member is absent, not empty, when the return is not coupled.
JsonValue explanationDocument(const ReturnDocument& doc, const ReturnExplanation& explanation,
                              const LineTable& lines, const std::vector<Selection>& selections)
{
    JsonValue out = JsonValue::object();
    out.insert(QStringLiteral("taxpayer"),
               explanationJson(selectedLines(explanation, lines, doc.taxpayer(), selections)));
    if (const ReturnDocument::TaxReturn* spouse = doc.spouse())
        out.insert(QStringLiteral("spouse"),
                   explanationJson(selectedLines(explanation, lines, *spouse, selections)));
    return out;
}

} // namespace

int runExplain(CommandLine& line)
{
    QStringList arguments;
    bool json = false;
    QString module;
    LanguageOption language;
    const int usage = parseCommandLine(line,
                                       {{"--json", nullptr, &json},
                                        {"--module", "a file name", &module},
                                        {"--lang", nullptr, &language}},
                                       {nullptr, QString(), QString(), &arguments});
    // A negative result means go on; anything else is already the exit status.
    if (usage >= 0)
        return usage;
    if (arguments.isEmpty())
        return usageError(line.name, QStringLiteral("no return file given"));
    // From here `arguments` holds the LINE arguments alone, one per entry of `selections`; the
    // error message further down relies on the matching indexes.
    const QString file = arguments.takeFirst();
    std::vector<Selection> selections;
    for (const QString& a : arguments) {
        Selection s;
        if (!parseSelection(a, &s))
            return usageError(line.name, QStringLiteral("unknown line '%1'").arg(a));
        selections.push_back(s);
    }

    QCoreApplication app(line.argc, line.argv);
    // Must follow the QCoreApplication constructor, which on Unix adopts the user's locale. Set
    // earlier, it would be undone, and a French locale could bring decimal commas into C number
    // formatting.
    std::setlocale(LC_NUMERIC, "C");
    if (!useLanguage(language))
        return kExitInput;

    const QString modulePath = module.isEmpty() ? defaultModulePath() : module;
    ReturnDocument doc;
    if (!openReturn(file, modulePath, doc))
        return kExitInput;
    // The lines are numbered by the module that made the forms.
    QString error;
    const std::shared_ptr<const LineTable> lines = LineTable::of(doc, &error);
    if (!lines) {
        printError(error);
        return kExitInput;
    }
    useRuleTranslations(modulePath);
    // Checked before any output, so one unknown argument stops the command with nothing printed.
    for (size_t i = 0; i < selections.size(); ++i) {
        if (!known(selections[i], *lines, doc))
            return usageError(line.name, QStringLiteral("unknown line '%1'").arg(arguments[static_cast<int>(i)]));
    }
    const ReturnExplanation explanation(doc);
    const QByteArray shown = json ? writeJson(explanationDocument(doc, explanation, *lines, selections))
                                  : explanationText(doc, explanation, *lines, selections).toUtf8();
    std::fwrite(shown.constData(), 1, static_cast<size_t>(shown.size()), stdout);
    // Flushing here brings out a failure to write what is still buffered, such as on a full disk,
    // while the exit status can still show it.
    return std::fflush(stdout) == 0 ? kExitDone : kExitInput;
}

// Returns a copy of `result` with an "explain" member added to the taxpayer and spouse objects,
// covering all their lines. `doc` must be the document that `result` was made from, since the two
// are matched by member name alone.
JsonValue withExplanations(const JsonValue& result, const ReturnDocument& doc,
                           const ReturnExplanation& explanation)
{
    JsonValue out = JsonValue::object();
    for (const JsonValue::Member& m : result.members()) {
        const ReturnDocument::TaxReturn* r = nullptr;
        if (m.first == QLatin1String("taxpayer"))
            r = &doc.taxpayer();
        else if (m.first == QLatin1String("spouse"))
            r = doc.spouse();
        // Other members, a spouse member without a spouse in `doc`, and a person that is not an
        // object go through unchanged.
        if (!r || !m.second.isObject()) {
            out.insert(m.first, m.second);
            continue;
        }
        JsonValue person = m.second;
        person.insert(QStringLiteral("explain"), explanationJson(explanation.lines(*r)));
        out.insert(m.first, std::move(person));
    }
    return out;
}
