/*
 * Explains in words how the calculation reached each amount of a return. The constructor
 * recalculates the document while a recorder takes down every step as an entry; lines() and line()
 * then turn entries into ExplainedLine records by finding where each field or worksheet stands and
 * having stepText() write its rule with the numbers filled in. shownForms() sorts those records
 * into steps to show and a "Not used" sentence per form, and explanationJson() gives the same
 * records as data. The records point into the recorder's entries, so they have to be used while
 * the ReturnExplanation that made them exists. Texts are translated as they are built, so
 * catalogues must be loaded beforehand.
 */
#include "ReturnExplanation.h"

#include "Explanation.h"

#include "LineTable.h"
#include "TextReport.h"
#include "Translations.h"
#include "Worksheets.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

using explain::Entry;
using explain::Show;
using explain::Term;

namespace {

// Stands in for the lines of a form that the line table does not have: the loop over printed lines
// in lines() then runs zero times, and the form's entries all come out in the calculation's order.
const std::vector<FormLine> kNoLines;


// Rates are held as fractions, so 0.0505 is written 5.05% (in French with a decimal comma and a
// gap before the sign). Six significant digits keep the noise of the multiplication by 100 out of
// the text. Amounts leave the switch and get the report's own format.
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
        // The 'g' format drops trailing zeros, so a count of 2 is written "2" and one of 1.5 keeps
        // its fraction.
        return french ? locale.toString(v, 'g', 12) : QString::number(v, 'g', 12);
    case Show::Days:
        return QString::number(v, 'f', 0);
    }
    return formatAmount(v, locale);
}

// The rule with %1, %2, … replaced by the terms' texts, in one pass (a term's text is never read
// again).
QString fillIn(const QString& rule, const std::vector<QString>& terms)
{
    QString out;
    for (int i = 0; i < rule.size(); ++i) {
        const QChar c = rule.at(i);
        // A percent sign with no digit after it is ordinary text, so a rule may contain one
        // without escaping it.
        if (c != QLatin1Char('%') || i + 1 >= rule.size() || !rule.at(i + 1).isDigit()) {
            out += c;
            continue;
        }
        // All the digits that follow belong to the number: %12 is the twelfth term, not the first
        // followed by a 2.
        int n = 0, j = i + 1;
        while (j < rule.size() && rule.at(j).isDigit())
            n = n * 10 + rule.at(j++).digitValue();
        // Terms are numbered from 1. A number without a term, such as %0 or %3 with two terms,
        // stays in the text as it was written.
        if (n >= 1 && n <= static_cast<int>(terms.size()))
            out += terms[static_cast<size_t>(n - 1)];
        else
            out += rule.mid(i, j - i);
        // The loop's own ++i then lands on the first character after the number.
        i = j - 1;
    }
    return out;
}

// A copy shows its value as it shows the amount it copies (a rate as a rate, a count as a count).
Show valueShow(const Entry& e)
{
    const char* f = e.formula;
    // Only a formula of exactly one letter is a copy: "b" takes the format of the second term,
    // while "a*b" stays an amount. An empty formula fails on its first character, so f[1] is not
    // read beyond the end.
    if (f[0] >= 'a' && f[0] <= 'z' && f[1] == '\0' && static_cast<size_t>(f[0] - 'a') < e.terms.size())
        return e.terms[static_cast<size_t>(f[0] - 'a')].show;
    return Show::Amount;
}

// The arithmetic of a recorded rule (Entry::formula) over given values of its terms.
class Arithmetic {
public:
    // Keeps the pointer and the reference without copying, so the formula and the values must
    // outlive the object. Reading moves m_at forward, which makes an object good for one call of
    // value().
    Arithmetic(const char* formula, const std::vector<double>& values) : m_at(formula), m_values(values) {}

    // False when the formula cannot be read.
    bool value(double* out)
    {
        // Reads by recursive descent: sum() calls product(), product() calls factor(), and
        // factor() comes back to sum() for brackets and arguments. With a = 100 and b = 60,
        // "max0(a-b)*0.5" gives 40 from the function and then 20 from the product.
        const double v = sum();
        skipSpaces();
        // Text left over counts as unreadable too: "a b" stops before the b and fails. On failure
        // *out keeps what it held.
        if (!m_ok || *m_at != '\0')
            return false;
        *out = v;
        return true;
    }

private:
    void skipSpaces()
    {
        while (*m_at == ' ')
            ++m_at;
    }

    // Consumes the next character only when it is `c`; otherwise just the spaces are gone, so the
    // caller can try another one.
    bool take(char c)
    {
        skipSpaces();
        if (*m_at != c)
            return false;
        ++m_at;
        return true;
    }

    // Works from left to right, so a-b-c is (a-b)-c. Products are read whole before each sign is
    // looked for, which gives * and / their precedence.
    double sum()
    {
        double v = product();
        while (m_ok) {
            if (take('+'))
                v += product();
            else if (take('-'))
                v -= product();
            else
                break;
        }
        return v;
    }

    // Division by zero does not clear m_ok; the infinity or NaN that doubles give is passed on as
    // the value.
    double product()
    {
        double v = factor();
        while (m_ok) {
            if (take('*'))
                v *= factor();
            else if (take('/'))
                v /= factor();
            else
                break;
        }
        return v;
    }

    // One operand: a negated operand, a bracketed sum, a number, a term's letter or a function
    // call. Whatever fits none of these ends with m_ok false.
    double factor()
    {
        skipSpaces();
        if (take('-'))
            return -factor();
        if (take('(')) {
            const double v = sum();
            m_ok = m_ok && take(')');
            return v;
        }
        if (*m_at >= '0' && *m_at <= '9') {
            char* end = nullptr;
            const double v = std::strtod(m_at, &end);
            m_at = end;
            return v;
        }
        // A name starts with a letter and may go on with digits, which is what lets "max0" be read
        // as one word. On any other character the length is 0, and the missing bracket below makes
        // the reading fail.
        const char* name = m_at;
        while ((*m_at >= 'a' && *m_at <= 'z') || (m_at > name && *m_at >= '0' && *m_at <= '9'))
            ++m_at;
        const auto length = static_cast<size_t>(m_at - name);
        // A single letter is a term: a is the first value, b the second. A letter past the last
        // value clears m_ok instead of reading outside the vector.
        if (length == 1) {
            const auto index = static_cast<size_t>(*name - 'a');
            m_ok = m_ok && index < m_values.size();
            return m_ok ? m_values[index] : 0.0;
        }
        if (!take('(')) {
            m_ok = false;
            return 0.0;
        }
        const std::string function(name, length);
        const double x = sum();
        // max0 takes one argument and turns a negative result into 0; the other functions take
        // two.
        if (function == "max0") {
            m_ok = m_ok && take(')');
            return x < 0.0 ? 0.0 : x;
        }
        m_ok = m_ok && take(',');
        const double y = sum();
        // The name is checked only after the arguments have been read. For an unknown one the
        // number returned below has no effect, because value() reports failure.
        m_ok = m_ok && take(')') && (function == "min" || function == "max");
        return function == "min" ? std::min(x, y) : std::max(x, y);
    }

    // The next character to read; the formula's closing zero is what stops the reading.
    const char* m_at;
    const std::vector<double>& m_values;
    // Once false it stays false, since each later test is joined to it with &&. That lets the
    // methods go on returning numbers that value() then discards.
    bool m_ok = true;
};

// Halves go away from zero: 557.125 to two decimals is 557.13, and -557.125 is -557.13.
double roundedTo(double v, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(v * scale) / scale;
}

// The fewest decimals, from the cents to a few more, that write `v` as the calculation holds it;
// -1 when it holds more (a share of the year's days, say).
int heldDecimals(double v)
{
    constexpr int kMostHeld = 6;
    // What a double carries of its own arithmetic beyond the decimals the amount has.
    const double noise = std::max(1e-9, std::fabs(v) * 1e-14);
    // Tries 2 to 6 decimals and takes the first that fits: 12.5 gives 2, 557.125 gives 3, and
    // 100/3 fits none and gives -1.
    for (int k = 2; k <= kMostHeld; ++k) {
        if (std::fabs(roundedTo(v, k) - v) <= noise)
            return k;
    }
    return -1;
}

// Whether `v` written with `decimals` reads, rounded half up to the cent as a reader rounds, as the
// cent the report shows: 557.1249999999998 written 557.125 would not.
bool readsAsItsCent(double v, int decimals)
{
    // Works on the written digits, since they are what the reader rounds. For 557.1249999999998
    // with three decimals the text is 557.125: 55712 cents, raised to 55713 by the 5, against
    // 55712 from the value itself, so the answer is false.
    const QString written = QString::number(std::fabs(v), 'f', decimals);
    const int point = written.indexOf(QLatin1Char('.'));
    if (point < 0)
        return true;
    qlonglong cents = written.left(point).toLongLong() * 100 + written.mid(point + 1, 2).toLongLong();
    // The third decimal alone decides the rounding. With two decimals or fewer there is no such
    // digit and the cents stand as written.
    if (written.size() > point + 3 && written.at(point + 3) >= QLatin1Char('5'))
        ++cents;
    return cents == static_cast<qlonglong>(std::round(std::fabs(v) * 100.0));
}

// The decimals `v` is written with when a step shows what the calculation holds: its own, or
// `decimals` when it holds more.
int writtenDecimals(double v, int decimals)
{
    // Two decimals means the report's ordinary form, whatever the value holds.
    if (decimals <= 2)
        return 2;
    const int held = heldDecimals(v);
    // With `decimals` at 3, 12.5 is written with 2 and 100/3 with 3. A value that holds five
    // decimals is written with all five, so the result can be above `decimals`.
    return held < 0 ? decimals : held;
}

// The same for the step's own amount, which the text rounds beside it: as many more as it takes
// to read as the cent shown, where a double holds a little less than a half cent.
int resultDecimals(double v, int decimals)
{
    constexpr int kMostDecimals = 15;
    // For 557.1249999999998 the count climbs from 3 to 13, the first at which the third decimal is
    // written as a 4 and the text reads as 557.12. The limit ends the search at 15 in any case.
    int k = writtenDecimals(v, decimals);
    while (k < kMostDecimals && !readsAsItsCent(v, k))
        ++k;
    return k;
}

// An amount with `decimals`, the report's way.
QString amountText(double v, int decimals, const QLocale& locale)
{
    if (decimals <= 2)
        return formatAmount(v, locale);
    const QString digits = locale.toString(std::fabs(v), 'f', decimals);
    // The sign is put on by hand so that a value that rounds to zero has none: -0.0004 with three
    // decimals is written as plain zero.
    return v < 0 && roundedTo(v, decimals) != 0.0 ? locale.negativeSign() + digits : digits;
}

// Whether the step's amounts written with `decimals` (see writtenDecimals) give its amount as the
// report shows it, to the cent. A formula that cannot be read is taken to add up.
bool addsUp(const Entry& e, int decimals, const QLocale& locale)
{
    std::vector<double> values;
    // Only amounts are rounded, as only they are written rounded to cents; rates, counts and days
    // go in at full precision. Two terms of 100/3 added at two decimals give 66.66 against a shown
    // 66.67, so the answer is false; at three decimals 66.666 rounds to 66.67 and it is true.
    for (const Term& t : e.terms)
        values.push_back(t.show == Show::Amount ? roundedTo(t.value, writtenDecimals(t.value, decimals)) : t.value);
    double v = 0.0;
    if (!Arithmetic(e.formula, values).value(&v))
        return true;
    // Compares the formatted texts, not the doubles, because the question is whether the reader
    // sees the same cents.
    return formatAmount(v, locale) == formatAmount(e.value, locale);
}

// A step contributes nothing when it is 0 from amounts of the return that are all 0.
bool contributesNothing(const Entry& e)
{
    // A step that comes to 0 from real amounts, such as 500 less 600 held at 0, still tells the
    // reader something and is not folded away.
    if (e.value != 0.0)
        return false;
    for (const Term& t : e.terms) {
        // Figures, rates and days are rarely 0 themselves: a rate applied to an income of 0 must
        // still count as contributing nothing. Counts and federal amounts are tested like the
        // form's own.
        if (t.kind == Term::Kind::Figure || t.show == Show::Rate || t.show == Show::Days)
            continue;
        if (t.value != 0.0)
            return false;
    }
    return true;
}

// Amounts of a form that no line shows and no worksheet holds: the label's words, and their
// name where the text lists what is not used.
struct UnlinedAmount {
    const char* form;
    const char* field;
    // `name` opens the label of a shown step, while `folded` stands inside the "Not used" sentence
    // and so begins with a small letter.
    const char* name;
    const char* folded;
};

// Shared by several rows of the table below. As their folded text is the same, Unused::add() names
// them once however many are 0. The macro only marks the text for the catalogue; shown() does the
// translating.
const char* const kT2203Work = QT_TRANSLATE_NOOP("Explain", "Working amount of Form T2203");
const char* const kT2203WorkFolded = QT_TRANSLATE_NOOP("Explain", "the working amounts of Form T2203");

const UnlinedAmount kUnlinedAmounts[] = {
    {"SK428", "fld_cpp_emp_rc269", QT_TRANSLATE_NOOP("Explain", "CPP or QPP contributions under Form RC269"),
     QT_TRANSLATE_NOOP("Explain", "the CPP or QPP contributions under Form RC269")},
    {"SK428", "fld_t2203_sk_percent",
     QT_TRANSLATE_NOOP("Explain", "Percentage of income allocated to Saskatchewan (Form T2203)"),
     QT_TRANSLATE_NOOP("Explain", "the percentage of income allocated to Saskatchewan (Form T2203)")},
    {"SK428", "fld_t2203_sk_53", kT2203Work, kT2203WorkFolded},
    {"SK428", "fld_t2203_line58335836", kT2203Work, kT2203WorkFolded},
    {"SK428", "fld_t2203_line58335836_credit", kT2203Work, kT2203WorkFolded},
    {"SK428", "fld_t2203_DivCredit", kT2203Work, kT2203WorkFolded},
    {"SK428", "fld_t2203_after_DivCredit", kT2203Work, kT2203WorkFolded},
    {"SK428", "fld_t2203_not_sk_percent", kT2203Work, kT2203WorkFolded},
    {"SK428", "fld_t2203_line_tmp28", kT2203Work, kT2203WorkFolded},
    {"SK428", "fld_t2203_line_tmp29", kT2203Work, kT2203WorkFolded},
};

// Null means the amount has no words of its own; labelOf() and nameUnlined() then fall back on a
// general wording that names the form.
const UnlinedAmount* unlinedAmount(const QString& form, const QString& field)
{
    for (const UnlinedAmount& a : kUnlinedAmounts) {
        if (form == QLatin1String(a.form) && field == QLatin1String(a.field))
            return &a;
    }
    return nullptr;
}

// A worksheet's own fields, as the reader knows them; "" for one without words.
QString worksheetFieldWords(const CWSBaseData& ws, const CField& field)
{
    // The two dividend amounts are told apart by the address of the field, so `field` has to be
    // the worksheet's own member and not a copy.
    if (const auto* dividends = dynamic_cast<const CWSDividendTaxCreditData*>(&ws)) {
        if (&field == &dividends->amount1)
            return QCoreApplication::translate("Explain", "the taxable amount of dividends other than eligible dividends");
        if (&field == &dividends->amount2)
            return QCoreApplication::translate("Explain", "the taxable amount of eligible dividends");
        return QString();
    }
    // Other worksheets are matched by field name, whichever sheet it is on. A field missing here
    // gets no words, and labelOf() then names the worksheet alone.
    static const struct {
        const char* field;
        const char* words;
    } kWords[] = {
        {"sel", QT_TRANSLATE_NOOP("Explain", "the dependant chosen")},
        {"netIncome", QT_TRANSLATE_NOOP("Explain", "the dependant's net income")},
        {"claim", QT_TRANSLATE_NOOP("Explain", "the claim for yourself")},
        {"careExpenses", QT_TRANSLATE_NOOP("Explain", "the care expenses")},
        {"under18", QT_TRANSLATE_NOOP("Explain", "under 18 at the end of the year")},
        {"usedByDependant", QT_TRANSLATE_NOOP("Explain", "the part the dependant uses")},
    };
    for (const auto& w : kWords) {
        if (field.name() == QLatin1String(w.field))
            return QCoreApplication::translate("Explain", w.words);
    }
    return QString();
}

// A text of the program's catalogue, in the installed language.
QString shown(const char* text)
{
    // The context must be the "Explain" used in the QT_TRANSLATE_NOOP marks, or the lookup finds
    // nothing and the English text comes back.
    return QCoreApplication::translate("Explain", text);
}

// "a", "a and b", "a, b and c".
QString listed(const QStringList& items)
{
    if (items.size() <= 1)
        return items.value(0);
    // Both texts go into one arg() call, so a percent sign inside an item is not taken for a place
    // to fill.
    return shown(QT_TRANSLATE_NOOP("Explain", "%1 and %2")).arg(items.mid(0, items.size() - 1).join(QStringLiteral(", ")), items.last());
}

// Line numbers in order, three or more that follow each other as one range: "10, 11, 13–17".
QStringList ranges(const QStringList& lines)
{
    QStringList out;
    for (int i = 0; i < lines.size();) {
        bool number = false;
        // Text that is not a plain number starts no range and stands alone.
        const int first = lines[i].toInt(&number);
        int j = i + 1;
        while (number && j < lines.size() && lines[j].toInt() == first + (j - i))
            ++j;
        // For 10, 11, 13, 14, 15, 16, 17 the first run has two members and is listed singly; the
        // second has five and becomes 13–17. The lines must arrive in order, as only neighbours
        // are compared.
        if (j - i >= 3) {
            out << shown(QT_TRANSLATE_NOOP("Explain", "%1–%2")).arg(lines[i], lines[j - 1]);
        } else {
            for (int k = i; k < j; ++k)
                out << lines[k];
        }
        i = j;
    }
    return out;
}

// What of one form contributes nothing, named for the text's line.
class Unused {
public:
    bool empty() const { return m_lines.isEmpty() && m_worksheets.empty() && m_names.isEmpty(); }

    void add(const ExplainedLine& l)
    {
        // A line number takes precedence over any other name, and a line with several steps is
        // named once.
        if (!l.line.isEmpty()) {
            if (!m_lines.contains(l.line))
                m_lines << l.line;
            return;
        }
        if (l.worksheet && !l.forLine.isEmpty()) {
            auto found = std::find_if(m_worksheets.begin(), m_worksheets.end(),
                                      [&](const Worksheets& w) { return w.line == l.forLine; });
            if (found == m_worksheets.end())
                found = m_worksheets.insert(m_worksheets.end(), Worksheets{l.forLine, l.dependants, {}});
            // Keyed by the worksheet, so several steps of one sheet, its own amounts and its
            // result, count as one sheet.
            found->folded[l.worksheet] = l.dependant;
            return;
        }
        // What is left is known by its wording only, so amounts that share a wording become one
        // item.
        const QString name = l.worksheet ? shown(QT_TRANSLATE_NOOP("Explain", "a worksheet of %1")).arg(l.form) : l.foldedName;
        if (!m_names.contains(name))
            m_names << name;
    }

    // "Not used for this return (all 0): lines 10, 11, 13–17; the worksheets for lines 10 and 17".
    QString text() const
    {
        QStringList parts;
        if (!m_lines.isEmpty())
            parts << (m_lines.size() == 1 ? shown(QT_TRANSLATE_NOOP("Explain", "line %1")) : shown(QT_TRANSLATE_NOOP("Explain", "lines %1"))).arg(listed(ranges(m_lines)));
        QStringList items;
        size_t count = 0;
        for (const Worksheets& w : m_worksheets) {
            // A line not used takes its worksheets with it.
            if (m_lines.contains(w.line))
                continue;
            // Counts sheets, not lines: it picks the plural where a single line has several sheets
            // folded.
            count += w.folded.size();
            QStringList places;
            for (const auto& [worksheet, place] : w.folded) {
                if (place > 0)
                    places << QString::number(place);
            }
            places.sort();
            // The dependants are named only when each folded sheet has a place and others of the
            // line are in use: sheets 1 and 3 of three give "(dependants 1 and 3)", while all
            // three folded give just the line.
            if (places.size() == static_cast<int>(w.folded.size()) && places.size() < w.among)
                items << (places.size() == 1 ? shown(QT_TRANSLATE_NOOP("Explain", "%1 (dependant %2)"))
                                             : shown(QT_TRANSLATE_NOOP("Explain", "%1 (dependants %2)")))
                             .arg(w.line, listed(places));
            else
                items << w.line;
        }
        if (!items.isEmpty()) {
            const char* words = items.size() > 1 ? QT_TRANSLATE_NOOP("Explain", "the worksheets for lines %1")
                                : count > 1      ? QT_TRANSLATE_NOOP("Explain", "the worksheets for line %1")
                                                 : QT_TRANSLATE_NOOP("Explain", "the worksheet for line %1");
            parts << shown(words).arg(listed(items));
        }
        parts << m_names;
        QString all = parts.value(0);
        // Joined pair by pair through the catalogue, so the separator too can follow the language.
        for (int i = 1; i < parts.size(); ++i)
            all = shown(QT_TRANSLATE_NOOP("Explain", "%1; %2")).arg(all, parts[i]);
        return shown(QT_TRANSLATE_NOOP("Explain", "Not used for this return (all 0): %1")).arg(all);
    }

private:
    struct Worksheets {
        QString line;
        int among;                                   // the worksheets the line takes
        std::map<const CWSBaseData*, int> folded;    // each with its place, 0 for a line's only one
    };
    // Kept in the order of adding, which is the printed order when shownForms() does it; ranges()
    // relies on that.
    QStringList m_lines;
    std::vector<Worksheets> m_worksheets;
    QStringList m_names;
};

} // namespace

ReturnExplanation::ReturnExplanation(ReturnDocument& doc) : m_doc(doc), m_lines(LineTable::of(doc, nullptr))
{
    // `on` must stay alive through recalculate(), as the steps are recorded during that call. The
    // entries describe this one calculation: a later change to the document does not reach them.
    explain::Recording on(m_recorder);
    doc.recalculate();
}

QString ReturnExplanation::lineOf(const QString& formKey, const QString& field) const
{
    return m_lines ? m_lines->lineOf(formKey, field) : QString();
}

// Finds a field that the form does not list by name but the calculation named when it recorded a
// step. Only fields with a recorded entry can be found this way.
const CField* ReturnExplanation::unnamedField(const CTaxData_Form& form, const QString& name) const
{
    for (const Entry& e : m_recorder.entries()) {
        if (e.form == &form && e.field && e.fieldName && name == QLatin1String(e.fieldName))
            return e.field;
    }
    return nullptr;
}

// Finds a field or worksheet by its address. All returns of the document are searched, not just
// the one being explained, because a term may come from the spouse's. An empty `form` in the
// answer means the source was not found.
ReturnExplanation::Place ReturnExplanation::placeOf(const void* source) const
{
    for (const auto& r : m_doc.returns()) {
        for (const ReturnDocument::TaxReturn::Form& f : r->forms) {
            for (const CField* field : f.data->fieldList()) {
                if (field == source)
                    return {f.key, lineOf(f.key, field->name()), field->name(), f.data};
            }
            for (const CWSBaseData* ws : f.data->worksheetList()) {
                // A worksheet is addressed as "name/result" and its fields as "name/field", the
                // same paths that line() takes apart. Neither has a line, which is what sends the
                // caller to nameUnlined().
                if (ws == source)
                    return {f.key, QString(), ws->name() + QStringLiteral("/result"), f.data, ws};
                for (const CField* field : ws->fields()) {
                    if (field == source)
                        return {f.key, QString(), ws->name() + QLatin1Char('/') + field->name(), f.data, ws, field};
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
                    return {f.key, lineOf(f.key, name), name, f.data};
                }
            }
        }
    }
    return {};
}

// Gives the line of the first recorded step in the same form that takes `source` as a term and
// stands on a line itself. Without one the answer is "" and `place` and `among` are left alone, so
// callers set them first.
QString ReturnExplanation::lineUsing(const Place& form, const void* source, int* place, int* among) const
{
    for (const Entry& e : m_recorder.entries()) {
        if (e.form != form.data || !e.field)
            continue;
        int worksheets = 0, at = 0;
        for (const Term& t : e.terms) {
            if (t.kind == Term::Kind::Worksheet)
                ++worksheets;
            // `at` is the source's place among the worksheet terms, counted from 1, or -1 for a
            // term of another kind; 0 means the step does not use it. For the second of three
            // worksheets the caller gets place 2 among 3.
            if (t.source == source && at == 0)
                at = t.kind == Term::Kind::Worksheet ? worksheets : -1;
        }
        if (at == 0)
            continue;
        const QString line = lineOf(form.form, e.fieldName ? QLatin1String(e.fieldName) : e.field->name());
        // A step on no line cannot name the source, so the search goes on to the next step that
        // uses it; it does not follow that step's own users.
        if (line.isEmpty())
            continue;
        if (place)
            *place = at;
        if (among)
            *among = worksheets;
        return line;
    }
    return QString();
}

void ReturnExplanation::nameUnlined(ExplainedLine& l, const Place& p) const
{
    if (p.worksheet) {
        // A worksheet is the one of the line that takes its result, among that line's others.
        int place = 0, among = 0;
        l.worksheet = p.worksheet;
        l.forLine = lineUsing(p, p.worksheet, &place, &among);
        // A line's only worksheet gets 0, which keeps the word "dependant" out of its label.
        l.dependant = among > 1 ? place : 0;
        l.dependants = among;
        return;
    }
    // The line is noted for an ordinary amount as well, so that shownForms() can place the amount
    // next to the line that uses it.
    l.forLine = lineUsing(p, p.data ? static_cast<const void*>(p.data->findField(p.field)) : nullptr);
    const UnlinedAmount* a = unlinedAmount(p.form, p.field);
    l.foldedName = a ? shown(a->folded)
                     : shown(QT_TRANSLATE_NOOP("Explain", "the amounts of %1 on no line")).arg(p.form);
}

// Expects nameUnlined() to have run when the line is empty, since the worksheet, its line and the
// dependant are read from `l`.
QString ReturnExplanation::labelOf(const ExplainedLine& l, const Place& p) const
{
    if (!l.line.isEmpty())
        return shown(QT_TRANSLATE_NOOP("Explain", "Line %1: ")).arg(l.line);
    QString name;
    if (l.worksheet) {
        if (l.forLine.isEmpty())
            name = shown(QT_TRANSLATE_NOOP("Explain", "Worksheet of %1")).arg(l.form);
        else if (l.dependant > 0)
            name = shown(QT_TRANSLATE_NOOP("Explain", "Worksheet for line %1, dependant %2"))
                       .arg(l.forLine)
                       .arg(l.dependant);
        else
            name = shown(QT_TRANSLATE_NOOP("Explain", "Worksheet for line %1")).arg(l.forLine);
        // `own` is set for a field of the worksheet and null for its result, so just the fields
        // get words after the sheet's name.
        const QString words = p.own ? worksheetFieldWords(*p.worksheet, *p.own) : QString();
        if (!words.isEmpty())
            name += QStringLiteral(", ") + words;
    } else if (const UnlinedAmount* a = unlinedAmount(p.form, p.field)) {
        name = shown(a->name);
        if (!l.forLine.isEmpty())
            name = shown(QT_TRANSLATE_NOOP("Explain", "%1, for line %2")).arg(name, l.forLine);
    } else {
        name = shown(QT_TRANSLATE_NOOP("Explain", "An amount of %1 on no line")).arg(l.form);
    }
    return shown(QT_TRANSLATE_NOOP("Explain", "%1: ")).arg(name);
}

ExplainedLine ReturnExplanation::explained(const Entry& e) const
{
    ExplainedLine l;
    // An entry with a worksheet records that sheet's result, so the sheet is looked up instead of
    // a field.
    const void* source = e.worksheet ? static_cast<const void*>(e.worksheet) : e.field;
    const Place place = placeOf(source);
    l.form = place.form;
    l.line = place.line;
    l.field = place.field;
    l.value = e.value;
    l.entry = &e;
    l.unused = contributesNothing(e);
    if (place.line.isEmpty())
        nameUnlined(l, place);
    // An entered amount that the calculation left alone has no arithmetic to show, so the text
    // gives the amount without a rule.
    if (e.how == Entry::How::Kept) {
        l.text = labelOf(l, place) + shown(QT_TRANSLATE_NOOP("Explain", "entered %1, kept as it stands"))
                                         .arg(numberText(e.value, Show::Amount, installedLocale()));
    } else {
        l.text = labelOf(l, place) + stepText(e);
    }
    // One input for each term, in the rule's order, so the first input is the number put in for
    // %1. Amounts carry their place; federal amounts and figures carry a name instead.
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
        // The form noted in the entry is replaced by the one whose list holds the worksheet, so a
        // sheet's result is grouped with its own form. An entry left without a form is dropped.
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
        // Runs parallel to `pending` and ensures that each entry comes out once, though both the
        // printed lines and the worksheet search can reach it.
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
                // A worksheet's result is not matched to a printed line. It comes out through
                // emit() with the amount that uses it, or in the last loop if none does.
                if (done[i] || pending[i]->worksheet)
                    continue;
                const Entry& e = *pending[i];
                const QString fieldName =
                    e.fieldName ? QLatin1String(e.fieldName) : e.field->name();
                // The search does not stop at the first match: a field set in several steps gives
                // them all under its line, in the calculation's order.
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
    // With a slash the field is "worksheet/own", without one a field of the form itself; the two
    // searches below exclude each other.
    const int slash = field.indexOf(QLatin1Char('/'));
    for (const CWSBaseData* ws : form->worksheetList()) {
        if (slash < 0 || ws->name() != field.left(slash))
            continue;
        const QString own = field.mid(slash + 1);
        // "result" means the sheet's result only if it has one; otherwise the word is looked up as
        // the name of a field.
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
    // A recorded step takes precedence over the value read above, which serves only fields that
    // the calculation did not record.
    if (const Entry* e = m_recorder.find(source)) {
        *out = explained(*e);
        return true;
    }
    Place place = placeOf(source);
    // If the address is not found in the document, the place is made up from what the caller asked
    // for, so the labels still have a form to name.
    if (place.form.isEmpty())
        place = {formKey, QString(), field, form};
    ExplainedLine l;
    l.form = formKey;
    l.field = field;
    l.line = slash < 0 ? lineOf(formKey, field) : QString();
    l.value = value;
    if (l.line.isEmpty())
        nameUnlined(l, place);
    l.text = labelOf(l, place) + shown(QT_TRANSLATE_NOOP("Explain", "not changed by the calculation, holds %1"))
                                     .arg(numberText(value, Show::Amount, installedLocale()));
    *out = l;
    return true;
}

// Empty text means that the form or the field was not found, not that the amount is 0.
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
    // `value` is the number as the calculation holds it, while `text` has it formatted for
    // reading, so the two can differ beyond the cents.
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
            // The key tells the kind of input: "form", "line" and "field" for an amount, "federal"
            // or "figure" for the other two. "value" is there for each.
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

QString stepText(const Entry& e)
{
    const QLocale locale = installedLocale();
    const Show show = valueShow(e);
    std::vector<QString> terms;
    for (const Term& t : e.terms)
        terms.push_back(numberText(t.value, t.show, locale));
    QString value = numberText(e.value, show, locale);
    // Amounts shown to the cent that do not give the amount as shown: as many decimals as it takes.
    if (show == Show::Amount && !addsUp(e, 2, locale)) {
        constexpr int kMostDecimals = 10;
        int decimals = 3;
        // Stops at the first count that adds up. At ten decimals it gives up searching and writes
        // the amounts that way.
        while (decimals < kMostDecimals && !addsUp(e, decimals, locale))
            ++decimals;
        for (size_t i = 0; i < e.terms.size(); ++i) {
            const Term& t = e.terms[i];
            if (t.show == Show::Amount)
                terms[i] = amountText(t.value, writtenDecimals(t.value, decimals), locale);
        }
        const QString held = amountText(e.value, resultDecimals(e.value, decimals), locale);
        const QString rounded = shown(QT_TRANSLATE_NOOP("Explain", "%1, rounded")).arg(value);
        // When the amount has nothing beyond the cents, as with an exact 66.67, writing it twice
        // would say nothing, so only the rounded form stands.
        value = held == value ? rounded : held + QStringLiteral(" → ") + rounded;
    }
    // The rule is translated in the context recorded with it, not in "Explain", and before the
    // numbers go in, so the catalogue needs one text per rule.
    return fillIn(QCoreApplication::translate(e.context, e.rule), terms) + QStringLiteral(" → ") + value;
}

std::vector<ShownForm> shownForms(const std::vector<ExplainedLine>& lines)
{
    std::vector<ShownForm> out;
    // A form is a run of neighbouring records with the same key, so the records must come grouped
    // by form, as lines() returns them.
    for (size_t begin = 0, end = 0; begin < lines.size(); begin = end) {
        end = begin;
        while (end < lines.size() && lines[end].form == lines[begin].form)
            ++end;
        // A line's steps, or a worksheet's, are used as one; any other step alone.
        auto group = [&](size_t i) {
            const ExplainedLine& l = lines[i];
            if (!l.line.isEmpty())
                return QStringLiteral("line ") + l.line;
            // The address tells apart the worksheets of one line, so one dependant's sheet can be
            // shown while another's is folded.
            if (l.worksheet)
                return QStringLiteral("worksheet ") + QString::number(reinterpret_cast<quintptr>(l.worksheet));
            return QStringLiteral("step ") + QString::number(i);
        };
        std::map<QString, bool> used;
        // One step that contributes is enough to keep its whole group: a line with a step of 0 and
        // a step of 250 shows both.
        for (size_t i = begin; i < end; ++i)
            used[group(i)] = used[group(i)] || !lines[i].unused;
        // An amount no line shows waits for the first shown step of the line that takes it in.
        std::map<QString, std::vector<size_t>> waiting;
        std::map<QString, bool> lineShown;
        // This pass has to finish before any step is written, because an amount may come earlier
        // in the list than the line it waits for.
        for (size_t i = begin; i < end; ++i) {
            if (!used[group(i)])
                continue;
            if (!lines[i].line.isEmpty())
                lineShown[lines[i].line] = true;
            else if (!lines[i].forLine.isEmpty())
                waiting[lines[i].forLine].push_back(i);
        }
        ShownForm form{lines[begin].form, {}, {}};
        auto show = [&](const std::vector<size_t>& steps) {
            // A worksheet's own amounts before its result.
            for (bool results : {false, true}) {
                for (size_t i : steps) {
                    if ((lines[i].entry && lines[i].entry->worksheet) == results)
                        form.steps << lines[i].text;
                }
            }
        };
        Unused unused;
        for (size_t i = begin; i < end; ++i) {
            const ExplainedLine& l = lines[i];
            if (!used[group(i)]) {
                unused.add(l);
                continue;
            }
            if (l.line.isEmpty() && !l.forLine.isEmpty() && lineShown[l.forLine])
                continue; // shown with its line
            // The line that uses this amount is itself not shown, so the amount is written here,
            // in its own place, instead of being lost.
            if (l.line.isEmpty() && !l.forLine.isEmpty()) {
                show({i});
                continue;
            }
            if (auto found = waiting.find(l.line); found != waiting.end()) {
                show(found->second);
                // Removed once written, so the later steps of the same line do not repeat the
                // amounts.
                waiting.erase(found);
            }
            form.steps << l.text;
        }
        if (!unused.empty())
            form.notUsed = unused.text();
        out.push_back(std::move(form));
    }
    return out;
}
