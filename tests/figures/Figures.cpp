/*
 * Merges the module's and the federal return's tables into one list and answers questions about
 * its rows: which of them a number found in a text can state, whether a row's source cites a
 * form's line, and which key an explanation uses for a row. The two tables have separate Unit
 * enums, so units become strings and the search compares those. The list is built on the first
 * call and then shared, so pointers from the search stay valid until the program ends.
 */
#include "Figures.h"

#include "FederalFigures2020.h"
#include "rules/Figures2020.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

const char* unitName(sk2020::Unit unit)
{
    switch (unit) {
    case sk2020::Unit::Dollars:
        return "Dollars";
    case sk2020::Unit::Rate:
        return "Rate";
    case sk2020::Unit::Percent:
        return "Percent";
    case sk2020::Unit::Age:
        return "Age";
    case sk2020::Unit::Year:
        return "Year";
    }
    return "?";
}

const char* unitName(fed2020::Unit unit)
{
    switch (unit) {
    case fed2020::Unit::Dollars:
        return "Dollars";
    case fed2020::Unit::Rate:
        return "Rate";
    case fed2020::Unit::Days:
        return "Days";
    }
    return "?";
}

// The tolerance is absolute up to 1 and relative above it: at 58,700 it is about 0.00006, far
// below a cent. An exact comparison would fail on products such as a rate times 100.
bool same(double a, double b)
{
    return std::fabs(a - b) < 1e-9 * std::max(1.0, std::fabs(b));
}

} // namespace

const std::vector<AnyFigure>& allFigures()
{
    static const std::vector<AnyFigure> figures = [] {
        std::vector<AnyFigure> all;
        for (const sk2020::Figure& f : sk2020::kFigures)
            all.push_back({"sk2020", f.name, f.value, unitName(f.unit), f.source, f.meaning,
                           f.derivedFrom != nullptr});
        for (const fed2020::Figure& f : fed2020::kFigures)
            all.push_back({"fed2020", f.name, f.value, unitName(f.unit), f.source, f.meaning, false});
        return all;
    }();
    return figures;
}

std::vector<const AnyFigure*> figuresStating(const StatedNumber& n)
{
    std::vector<const AnyFigure*> found;
    for (const AnyFigure& f : allFigures()) {
        bool states = false;
        switch (n.kind) {
        case StatedNumber::Kind::Money:
            states = f.unit == "Dollars" && same(n.value, f.value);
            break;
        case StatedNumber::Kind::Percent:
            // A rate of 0.0495 is stated by "4.95 %", as is a Percent row of 4.95; a Dollars row
            // of 4.95 is not. Rows in years match no kind of stated number.
            states = (f.unit == "Rate" && same(n.value, f.value * 100.0))
                     || (f.unit == "Percent" && same(n.value, f.value));
            break;
        case StatedNumber::Kind::Age:
            states = f.unit == "Age" && same(n.value, f.value);
            break;
        case StatedNumber::Kind::Days:
            states = f.unit == "Days" && same(n.value, f.value);
            break;
        }
        if (states)
            found.push_back(&f);
    }
    return found;
}

bool citesLine(const AnyFigure& figure, const std::string& form, int line)
{
    static const QRegularExpression lines(
        QStringLiteral("\\blines? (\\d+(?:(?:, |,? and | to )\\d+)*)"));
    static const QRegularExpression item(QStringLiteral("(to )?(\\d+)"));
    const QString prefix = QString::fromStdString(form) + QStringLiteral(" (2020)");
    // Each clause is tested alone, so a line cited for another form after a semicolon doesn't
    // count for this one.
    for (const QString& clause : QString::fromStdString(figure.source).split(QLatin1Char(';'))) {
        if (!clause.trimmed().startsWith(prefix))
            continue;
        for (auto m = lines.globalMatch(clause); m.hasNext();) {
            int previous = 0;
            for (auto n = item.globalMatch(m.next().captured(1)); n.hasNext();) {
                const QRegularExpressionMatch number = n.next();
                const int cited = number.captured(2).toInt();
                const int from = number.captured(1).isEmpty() ? cited : previous;
                if (line >= from && line <= cited)
                    return true;
                previous = cited;
            }
        }
    }
    return false;
}

std::string explanationKey(const std::string& figureName)
{
    // The name must not be empty, as substr(1) would throw; a lone "k" gives an empty key.
    std::string key = figureName.substr(1);
    if (!key.empty())
        key[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(key[0])));
    return key;
}
