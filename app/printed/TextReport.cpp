#include "TextReport.h"

#include "LineTable.h"
#include "ReturnExplanation.h"

#include "ReturnDocument.h"
#include "Translations.h"

#include <QCoreApplication>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <iterator>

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
    kFederalReturn,
    kRefund,
    kBalanceOwing,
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
    QT_TRANSLATE_NOOP("Report", "Federal return, calculated from the slips"),
    QT_TRANSLATE_NOOP("Report", "Refund:"),
    QT_TRANSLATE_NOOP("Report", "Balance owing:"),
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
    return {installedLanguage() == QLatin1String("fr"), installedLocale()};
}

using Show = FormLine::Show;

// The forms' titles, in the report's words; each form's lines are the module's.
struct FormTitle {
    const char* key;
    const char* title;
};

const FormTitle kTitles[] = {
    {"SK428", QT_TRANSLATE_NOOP("Report", "Form SK428, Saskatchewan Tax")},
    {"SK_S2", QT_TRANSLATE_NOOP("Report", "Schedule SK(S2), Provincial Amounts Transferred From Your Spouse or Common-Law Partner")},
    {"SK_S11", QT_TRANSLATE_NOOP("Report", "Schedule SK(S11), Provincial Tuition and Education Amounts")},
    {"RC360", QT_TRANSLATE_NOOP("Report", "Form RC360, Saskatchewan Graduate Tuition Tax Credit")},
    {"T1237", QT_TRANSLATE_NOOP("Report", "Form T1237, Saskatchewan Farm and Small Business Capital Gains Tax Credit")},
    {"T1284", QT_TRANSLATE_NOOP("Report", "Form T1284, Trade Occupation Credits")},
};

QString formTitle(const QString& key)
{
    for (const FormTitle& t : kTitles) {
        if (key == QLatin1String(t.key))
            return tr(t.title);
    }
    return key;
}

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

// `text` broken at spaces into pieces of at most `width` characters (a longer word alone).
QStringList wrapped(const QString& text, int width)
{
    QStringList pieces;
    QString piece;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!piece.isEmpty() && piece.size() + 1 + word.size() > width) {
            pieces << piece;
            piece.clear();
        }
        piece += (piece.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!piece.isEmpty() || pieces.isEmpty())
        pieces << piece;
    return pieces;
}

// The table's rows; with `width` above 0 the description column is narrowed to fit it and its
// words wrap under themselves, the line, code and amount on the row's first line.
void printRows(QTextStream& out, const std::vector<Row>& rows, int width)
{
    const QString line = tr(kLineColumn), description = tr(kDescriptionColumn), code = tr(kCodeColumn),
                  amount = tr(kAmountColumn);
    int lineWidth = std::max(4, line.size()), wordsWidth = std::max(11, description.size()),
        codeWidth = std::max(5, code.size()), valueWidth = std::max(6, amount.size());
    for (const Row& r : rows) {
        wordsWidth = std::max(wordsWidth, static_cast<int>(r.words.size()));
        valueWidth = std::max(valueWidth, static_cast<int>(r.value.size()));
    }
    if (width > 0)
        wordsWidth = std::max(std::min(wordsWidth, width - lineWidth - codeWidth - valueWidth - 6), description.size());
    auto print = [&](const QString& l, const QString& words, const QString& c, const QString& v) {
        const QStringList pieces = width > 0 ? wrapped(words, wordsWidth) : QStringList{words};
        out << QStringLiteral("%1  %2  %3  %4\n")
                   .arg(l, lineWidth)
                   .arg(pieces.first(), -wordsWidth)
                   .arg(c, codeWidth)
                   .arg(v, valueWidth);
        for (int k = 1; k < pieces.size(); ++k)
            out << QString(lineWidth + 2, QLatin1Char(' ')) << pieces[k] << '\n';
    };
    print(line, description, code, amount);
    for (const Row& r : rows)
        print(r.line, r.words, r.code, r.value);
}

// The lines of `text` longer than `width` broken at spaces, each continuation indented as its
// line is (a "- " item's under its words); an underline is cut to the width.
QString fitted(const QString& text, int width)
{
    QString out;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString& l = lines[i];
        if (i > 0)
            out += QLatin1Char('\n');
        if (l.size() <= width) {
            out += l;
            continue;
        }
        if (l.count(l.at(0)) == l.size()) {
            out += l.left(width);
            continue;
        }
        int indent = 0;
        while (indent < l.size() && l.at(indent) == QLatin1Char(' '))
            ++indent;
        const int hanging = indent + (l.midRef(indent).startsWith(QLatin1String("- ")) ? 2 : 0);
        const QStringList pieces = wrapped(l.mid(hanging), width - hanging);
        for (int k = 0; k < pieces.size(); ++k) {
            if (k > 0)
                out += QLatin1Char('\n');
            out += (k == 0 ? l.left(hanging) : QString(hanging, QLatin1Char(' '))) + pieces[k];
        }
    }
    return out;
}

// Where a line's amount is read: the form's registered field of that name or, for a line the
// form keeps in no list (SK428 line 11), the field the recorded calculation named so.
const CField* lineField(const ReturnExplanation& calculation, const CTaxData_Form& form, const QString& name)
{
    if (const CField* f = form.findField(name))
        return f;
    return calculation.unnamedField(form, name);
}

// The rows of one form as the report prints them.
std::vector<Row> formRows(const ReturnExplanation& calculation, const FormLines& lines, const CTaxData_Form& form,
                          const NumberStyle& style)
{
    std::vector<Row> rows;
    for (const FormLine& l : lines.lines) {
        Row row{l.line, l.shownWords(), QString(), QString(), l.field};
        if (const CField* f = lineField(calculation, form, l.field)) {
            row.value = valueText(*f, l.show, style);
            if (f->code() > 9999)
                row.code = QString::number(f->code());
        } else {
            // A line whose field neither the form nor its calculation names: its amount unknown.
            row.value = QStringLiteral("-");
        }
        rows.push_back(row);
    }
    return rows;
}

void reportForm(QTextStream& out, const ReturnExplanation& calculation, const FormLines& lines,
                const CTaxData_Form& form, const NumberStyle& style, int width)
{
    const QString title = formTitle(lines.key);
    out << '\n' << title << '\n' << QString(title.size(), QLatin1Char('-')) << '\n';
    printRows(out, formRows(calculation, lines, form, style), width);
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

void reportReturn(QTextStream& out, const ReturnExplanation& calculation, const LineTable& table,
                  const ReturnDocument::TaxReturn& r, const QString& who, const NumberStyle& style, int fit)
{
    out << '\n' << who << '\n' << QString(who.size(), QLatin1Char('=')) << '\n';
    for (const FormLines& lines : table.forms()) {
        const CTaxData_Form* form = r.form(lines.key);
        if (!form)
            continue;
        reportForm(out, calculation, lines, *form, style, fit);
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
    // The program's own warnings about the input, only when there are some.
    if (!r.notices.empty()) {
        out << '\n' << noticesHeading() << '\n';
        for (const Notice& n : r.notices)
            out << "  - " << shownText(noticeText(n)) << '\n';
    }
    // The federal return from the slips, by line, ending with what the person gets or owes.
    if (r.federalReturn) {
        out << '\n' << tr(kFederalReturn) << '\n';
        std::vector<QString> amounts;
        int amountWidth = 0;
        for (const auto& line : r.federalReturn->lines) {
            amounts.push_back(formatAmount(fedreturn::toCents(line.second), style.locale));
            amountWidth = std::max(amountWidth, int(amounts.back().size()));
        }
        size_t i = 0;
        for (const auto& line : r.federalReturn->lines)
            out << QStringLiteral("  %1  %2\n").arg(line.first).arg(amounts[i++], amountWidth);
        const double refund = fedreturn::toCents(r.federalReturn->line(48400));
        const double owing = fedreturn::toCents(r.federalReturn->line(48500));
        out << '\n'
            << QStringLiteral("%1 %2\n").arg(tr(refund > 0 ? kRefund : kBalanceOwing),
                                             formatAmount(refund > 0 ? refund : owing, style.locale));
    }
}

} // namespace

QStringList reportTexts()
{
    QStringList texts;
    for (const char* w : kWords)
        texts << QLatin1String(w);
    for (const FormTitle& t : kTitles)
        texts << QLatin1String(t.title);
    texts.removeDuplicates();
    return texts;
}

QString calcReport(const ReturnExplanation& calculation, const LineTable& lines, const QString& file, int width)
{
    const ReturnDocument& doc = calculation.document();
    const NumberStyle style = numberStyle();
    QString text;
    QTextStream out(&text);
    out << tr(kHeading) << '\n';
    out << tr(kReturnFile).arg(shownText(file)) << '\n';
    if (!doc.returns().empty()) {
        reportReturn(out, calculation, lines, doc.taxpayer(), tr(kTaxpayer), style, width);
        if (const ReturnDocument::TaxReturn* spouse = doc.spouse())
            reportReturn(out, calculation, lines, *spouse, tr(kCoupledSpouse), style, width);
    }
    out.flush();
    return width > 0 ? fitted(text, width) : text;
}

std::vector<ReportedLine> reportedLines(const ReturnExplanation& calculation, const LineTable& lines,
                                        const ReturnDocument::TaxReturn& r)
{
    const NumberStyle style = numberStyle();
    std::vector<ReportedLine> out;
    for (const FormLines& form : lines.forms()) {
        const CTaxData_Form* data = r.form(form.key);
        if (!data)
            continue;
        for (const Row& row : formRows(calculation, form, *data, style))
            out.push_back({form.key, row.line, row.field, row.value});
    }
    return out;
}
