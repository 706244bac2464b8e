#include "TextReport.h"

#include "FormPageBuilder.h"

#include "BaseTaxPage.h"
#include "ReturnDocument.h"
#include "Translations.h"

#include <QApplication>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <list>

namespace {

// The report's words are looked up in this context of the translation file.
const char* const kContext = "Report";

QString tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// The report's own words, outside the forms' lines.
enum Word {
    kHeading,
    kReturnFile,
    kTaxpayer,
    kCoupledSpouse,
    kLineColumn,
    kDescriptionColumn,
    kCodeColumn,
    kAmountColumn,
    kChildrenHeading,
    kChild,
    kSaskatchewanTax,
    kFederalProvincialTax,
    kMessages,
    kNoMessages,
    kYes,
    kNo,
    kWordCount
};

const char* const kWords[] = {
    QT_TRANSLATE_NOOP("Report", "Saskatchewan provincial return, tax year 2020"),
    QT_TRANSLATE_NOOP("Report", "Return file: %1"),
    QT_TRANSLATE_NOOP("Report", "Taxpayer"),
    QT_TRANSLATE_NOOP("Report", "Spouse or common-law partner (coupled return)"),
    QT_TRANSLATE_NOOP("Report", "Line"),
    QT_TRANSLATE_NOOP("Report", "Description"),
    QT_TRANSLATE_NOOP("Report", "Code"),
    QT_TRANSLATE_NOOP("Report", "Amount"),
    QT_TRANSLATE_NOOP("Report", "Details of dependent children for age 18 or younger in tax year"),
    QT_TRANSLATE_NOOP("Report", "%1, %2, born %3, SIN %4"),
    QT_TRANSLATE_NOOP("Report", "Saskatchewan tax (SK428 line 80):"),
    QT_TRANSLATE_NOOP("Report", "Provincial tax on the federal return:"),
    QT_TRANSLATE_NOOP("Report", "Messages"),
    QT_TRANSLATE_NOOP("Report", "none"),
    QT_TRANSLATE_NOOP("Report", "yes"),
    QT_TRANSLATE_NOOP("Report", "no"),
};
static_assert(std::size(kWords) == kWordCount, "one text per word");

QString tr(Word w)
{
    return tr(kWords[w]);
}

// Numbers as the language of the report writes them: "16,065.00" and "12.5%" in English,
// "16 065,00" and "12,5 %" in French. Line numbers and codes are not numbers in this sense.
struct NumberStyle {
    bool french = false;
    QLocale locale;
};

NumberStyle numberStyle()
{
    if (installedLanguage() == QLatin1String("fr"))
        return {true, QLocale(QLocale::French, QLocale::Canada)};
    return {false, QLocale(QLocale::English, QLocale::Canada)};
}

enum class Show { Value, Rate, Count };

// One printed line of a form: the form's line number, the field, how it reads, the form's words.
struct ReportLine {
    const char* line;
    const char* field;
    Show show;
    const char* words;
};

// The lines come from the rows beside each form's members, so a line is added, renumbered or
// reworded in its form's field list and nowhere else.
#define FORM_MEMBER(list, Class, name, args)
#define FORM_LINE(line, name, show, words) {line, #name, Show::show, words},
const ReportLine kSK428[] = {
#include "../../forms/sk428/TaxData_SK_Tax.def"
};
const ReportLine kSch2[] = {
#include "../../forms/schedules/TaxData_SK_Sch2.def"
};
const ReportLine kSch11[] = {
#include "../../forms/schedules/TaxData_SK_Sch11.def"
};
const ReportLine kRC360[] = {
#include "../../forms/schedules/TaxData_SK_RC360.def"
};
const ReportLine kT1237[] = {
#include "../../forms/schedules/CTaxData_T1237.def"
};
const ReportLine kT1284[] = {
#include "../../forms/schedules/CTaxData_T1284.def"
};
#undef FORM_LINE
#undef FORM_MEMBER

struct FormReport {
    const char* key;
    const char* title;
    const ReportLine* lines;
    int count;
};

template <int N>
constexpr FormReport formReport(const char* key, const char* title, const ReportLine (&lines)[N])
{
    return {key, title, lines, N};
}

const FormReport kForms[] = {
    formReport("SK428", QT_TRANSLATE_NOOP("Report", "Form SK428, Saskatchewan Tax"), kSK428),
    formReport("SK_S2", QT_TRANSLATE_NOOP("Report", "Schedule SK(S2), Provincial Amounts Transferred From Your Spouse or Common-Law Partner"), kSch2),
    formReport("SK_S11", QT_TRANSLATE_NOOP("Report", "Schedule SK(S11), Provincial Tuition and Education Amounts"), kSch11),
    formReport("RC360", QT_TRANSLATE_NOOP("Report", "Form RC360, Saskatchewan Graduate Tuition Tax Credit"), kRC360),
    formReport("T1237", QT_TRANSLATE_NOOP("Report", "Form T1237, Saskatchewan Farm and Small Business Capital Gains Tax Credit"), kT1237),
    formReport("T1284", QT_TRANSLATE_NOOP("Report", "Form T1284, Trade Occupation Credits"), kT1284),
};

// Text taken from the return (names, answers, the module's messages) as the report shows it:
// control characters become "\u001b" escapes, so that no text can start a report line of its
// own or send a sequence to the terminal.
QString shownText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const ushort u = c.unicode();
        const bool control = u < 0x20 || (u >= 0x7f && u <= 0x9f) || u == 0x2028 || u == 0x2029;
        if (control)
            out += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

QString valueText(const CField& f, Show show, const NumberStyle& style)
{
    switch (f.kind()) {
    case CField::Kind::Float:
    case CField::Kind::Percent: {
        const double v = static_cast<const CFloatField&>(f).value;
        if (show == Show::Rate) {
            if (style.french)
                return style.locale.toString(v * 100.0, 'g', 6) + QStringLiteral(" %");
            return QString::number(v * 100.0, 'g', 6) + QLatin1Char('%');
        }
        if (show == Show::Count)
            return style.french ? style.locale.toString(v, 'g', 12) : QString::number(v, 'g', 12);
        return formatAmount(v, style.locale);
    }
    case CField::Kind::Int:
        return QString::number(static_cast<const CIntField&>(f).value);
    case CField::Kind::Bool:
        return tr(static_cast<const CBoolField&>(f).value ? kYes : kNo);
    case CField::Kind::String:
        return shownText(static_cast<const CStringField&>(f).value);
    case CField::Kind::Date: {
        const QDate d = static_cast<const CDateField&>(f).value;
        return d.isNull() ? QString() : d.toString(QStringLiteral("yyyy-MM-dd"));
    }
    }
    return QString();
}

struct Row {
    QString line, words, code, value, field;
};

void printRows(QTextStream& out, const std::vector<Row>& rows)
{
    const QString line = tr(kLineColumn), description = tr(kDescriptionColumn), code = tr(kCodeColumn),
                  amount = tr(kAmountColumn);
    int lineWidth = std::max(4, line.size()), wordsWidth = std::max(11, description.size()),
        codeWidth = std::max(5, code.size()), valueWidth = std::max(6, amount.size());
    for (const Row& r : rows) {
        wordsWidth = std::max(wordsWidth, static_cast<int>(r.words.size()));
        valueWidth = std::max(valueWidth, static_cast<int>(r.value.size()));
    }
    out << QStringLiteral("%1  %2  %3  %4\n")
               .arg(line, lineWidth)
               .arg(description, -wordsWidth)
               .arg(code, codeWidth)
               .arg(amount, valueWidth);
    for (const Row& r : rows) {
        out << QStringLiteral("%1  %2  %3  %4\n")
                   .arg(r.line, lineWidth)
                   .arg(r.words, -wordsWidth)
                   .arg(r.code, codeWidth)
                   .arg(r.value, valueWidth);
    }
}

// Where a line's amount is read: the form's registered field of that name or, for a line the
// form keeps in no list (SK428 line 11), the field its page binds under the name. The pages
// are built only when such a line comes up, and only where widgets can be made.
class FieldSource {
public:
    explicit FieldSource(CTaxData_Form& form) : m_form(form) {}
    FieldSource(const FieldSource&) = delete;
    FieldSource& operator=(const FieldSource&) = delete;
    ~FieldSource() { qDeleteAll(m_pages); }

    const CField* find(const QString& name)
    {
        if (const CField* f = m_form.findField(name))
            return f;
        if (!m_pagesBuilt) {
            m_pagesBuilt = true;
            if (qobject_cast<QApplication*>(QCoreApplication::instance()))
                m_pages = buildFormPages(m_form, nullptr);
        }
        for (const BaseTaxPage* page : m_pages) {
            if (const BaseTaxPage::BoundWidget* b = page->boundWidget(name))
                return b->field;
        }
        return nullptr;
    }

private:
    CTaxData_Form& m_form;
    std::list<BaseTaxPage*> m_pages;
    bool m_pagesBuilt = false;
};

// The rows of one form as the report prints them.
std::vector<Row> formRows(const FormReport& report, CTaxData_Form& form, const NumberStyle& style)
{
    FieldSource source(form);
    std::vector<Row> rows;
    for (int i = 0; i < report.count; ++i) {
        const ReportLine& l = report.lines[i];
        Row row{QLatin1String(l.line), tr(l.words), QString(), QString(), QLatin1String(l.field)};
        if (const CField* f = source.find(row.field)) {
            row.value = valueText(*f, l.show, style);
            if (f->code() > 9999)
                row.code = QString::number(f->code());
        } else {
            // Only without widgets to read the page from: the line stays, its amount unknown.
            row.value = QStringLiteral("-");
        }
        rows.push_back(row);
    }
    return rows;
}

void reportForm(QTextStream& out, const FormReport& report, CTaxData_Form& form, const NumberStyle& style)
{
    const QString title = tr(report.title);
    out << '\n' << title << '\n' << QString(title.size(), QLatin1Char('-')) << '\n';
    printRows(out, formRows(report, form, style));
}

// The children chart of SK428, rows that hold anything.
void reportChildren(QTextStream& out, const CTaxData_Form& sk428, const NumberStyle& style)
{
    std::vector<QStringList> children;
    for (int k = 1; k <= 4; ++k) {
        QStringList cells;
        bool any = false;
        for (const char* part : {"fld_childname_", "fld_relation_", "fld_date_", "fld_sin_"}) {
            const CField* f = sk428.findField(QLatin1String(part) + QString::number(k));
            const QString text = f ? valueText(*f, Show::Value, style) : QString();
            any = any || !text.isEmpty();
            cells << text;
        }
        if (any)
            children.push_back(cells);
    }
    if (children.empty())
        return;
    out << '\n' << tr(kChildrenHeading) << '\n';
    for (const QStringList& c : children)
        out << QStringLiteral("  ")
            << tr(kChild).arg(c[0], c[1], c[2].isEmpty() ? QStringLiteral("-") : c[2],
                              c[3].isEmpty() ? QStringLiteral("-") : c[3])
            << '\n';
}

void reportReturn(QTextStream& out, const ReturnDocument::TaxReturn& r, const QString& who, const NumberStyle& style)
{
    out << '\n' << who << '\n' << QString(who.size(), QLatin1Char('=')) << '\n';
    for (const FormReport& report : kForms) {
        CTaxData_Form* form = r.form(QLatin1String(report.key));
        if (!form)
            continue;
        reportForm(out, report, *form, style);
        if (form->formType() == FORM_SK_TAX)
            reportChildren(out, *form, style);
    }
    out << '\n';
    const CTaxData_Form* sk428 = r.form(QStringLiteral("SK428"));
    const CField* tax = sk428 ? sk428->findField(QStringLiteral("fld_SK_tax")) : nullptr;
    const QString taxText = tax ? valueText(*tax, Show::Value, style) : QString();
    const QString fedText = formatAmount(r.t1->provincialTax, style.locale);
    const QString taxLabel = tr(kSaskatchewanTax), fedLabel = tr(kFederalProvincialTax);
    // The two amounts stand in one column, four spaces after the longer label.
    const int labelWidth = std::max(taxLabel.size(), fedLabel.size()) + 4;
    const int width = std::max(taxText.size(), fedText.size());
    out << QStringLiteral("%1%2\n").arg(taxLabel, -labelWidth).arg(taxText, width);
    out << QStringLiteral("%1%2\n").arg(fedLabel, -labelWidth).arg(fedText, width);
    out << '\n' << tr(kMessages) << '\n';
    if (r.messages.empty())
        out << "  " << tr(kNoMessages) << '\n';
    // The module's messages are shown as the module gives them.
    for (const CString& m : r.messages)
        out << "  - " << shownText(m) << '\n';
}

} // namespace

QString formatAmount(double amount, const QLocale& locale)
{
    const double rounded = std::round(amount * 100.0) / 100.0;
    const QString digits = locale.toString(std::fabs(rounded), 'f', 2);
    // No "-0.00": an amount that rounds to zero has no sign.
    const bool negative = rounded < 0;
    return negative ? locale.negativeSign() + digits : digits;
}

QStringList reportTexts()
{
    QStringList texts;
    for (const char* w : kWords)
        texts << QLatin1String(w);
    for (const FormReport& report : kForms) {
        texts << QLatin1String(report.title);
        for (int i = 0; i < report.count; ++i)
            texts << QLatin1String(report.lines[i].words);
    }
    texts.removeDuplicates();
    return texts;
}

QString calcReport(const ReturnDocument& doc, const QString& file)
{
    const NumberStyle style = numberStyle();
    QString text;
    QTextStream out(&text);
    out << tr(kHeading) << '\n';
    out << tr(kReturnFile).arg(shownText(file)) << '\n';
    if (doc.returns().empty())
        return text;
    reportReturn(out, doc.taxpayer(), tr(kTaxpayer), style);
    if (const ReturnDocument::TaxReturn* spouse = doc.spouse())
        reportReturn(out, *spouse, tr(kCoupledSpouse), style);
    out.flush();
    return text;
}

std::vector<ReportedLine> reportedLines(const ReturnDocument::TaxReturn& r)
{
    const NumberStyle style = numberStyle();
    std::vector<ReportedLine> lines;
    for (const FormReport& report : kForms) {
        CTaxData_Form* form = r.form(QLatin1String(report.key));
        if (!form)
            continue;
        for (const Row& row : formRows(report, *form, style))
            lines.push_back({QLatin1String(report.key), row.line, row.field, row.value});
    }
    return lines;
}

std::vector<std::pair<QString, QString>> reportLines(const QString& formKey)
{
    std::vector<std::pair<QString, QString>> lines;
    for (const FormReport& report : kForms) {
        if (formKey != QLatin1String(report.key))
            continue;
        for (int i = 0; i < report.count; ++i)
            lines.emplace_back(QLatin1String(report.lines[i].line), QLatin1String(report.lines[i].field));
    }
    return lines;
}

QStringList reportForms()
{
    QStringList keys;
    for (const FormReport& report : kForms)
        keys << QLatin1String(report.key);
    return keys;
}
