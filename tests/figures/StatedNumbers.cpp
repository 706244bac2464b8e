#include "StatedNumbers.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace {

using Option = QRegularExpression::PatternOption;

QRegularExpression pattern(const QString& p)
{
    return QRegularExpression(p, Option::UseUnicodePropertiesOption | Option::CaseInsensitiveOption);
}

// A space between digit groups or before a sign: plain, no-break or narrow no-break.
const QString kSpace = QStringLiteral("[ \\x{00a0}\\x{202f}]");

// Grouped by thousands (English commas or French spaces), then an optional decimal part; or
// plain digits with an optional decimal part.
const QRegularExpression& numberPattern()
{
    static const QRegularExpression re = pattern(
        QStringLiteral("(?<![\\w%.,])(\\d{1,3}(?:(?:,\\d{3})+|(?:%1\\d{3})+)(?:[.,]\\d+)?|\\d+(?:[.,]\\d+)?)")
            .arg(kSpace));
    return re;
}

// A character that may stand next to a number that is a number of its own.
bool isBoundary(QChar c)
{
    static const QString kBounds = QStringLiteral(" \t\n\r\u00a0\u202f(),;:.!?'\"\u00ab\u00bb\u2026$%");
    return kBounds.contains(c);
}

// Words that make the number after them a reference: a line, a field, a schedule, a page…
const QSet<QString>& referenceWords()
{
    static const QSet<QString> words = {
        "line", "lines", "ligne", "lignes", "field", "fields", "champ", "champs", "code", "codes",
        "schedule", "schedules", "annexe", "annexes", "part", "parts", "partie", "parties", "page",
        "pages", "step", "steps", "étape", "étapes", "column", "columns", "colonne", "colonnes",
        "certificate", "certificates", "certificat", "certificats", "group", "groups", "groupe",
        "groupes", "type", "types", "box", "boxes", "case", "cases", "worksheet", "worksheets",
        "slip", "slips", "form", "forms", "formulaire", "formulaires"};
    return words;
}

// What joins the items of a list of references: "lines 9, 10, 13, and 16 to 19", "lines 10700
// %1 + 11000 %2", "line 14 minus 15".
const QSet<QString>& listWords()
{
    static const QSet<QString> words = {",", "and", "or", "to", "et", "ou", "à", "au", "&", "/",
                                        "-", "–", "+", "×", "minus", "plus", "moins"};
    return words;
}

bool isReference(const QString& before)
{
    static const QRegularExpression token = pattern(QStringLiteral("%\\d+|%[a-z]|\\w+|[^\\w\\s]"));
    static const QRegularExpression item = pattern(QStringLiteral("^(?:\\d+|%\\d+|%[a-z])$"));
    QStringList tokens;
    for (auto it = token.globalMatch(before); it.hasNext();)
        tokens << it.next().captured(0);
    for (int i = tokens.size() - 1; i >= 0; --i) {
        const QString t = tokens[i].toLower();
        if (referenceWords().contains(t))
            return true;
        if (!item.match(t).hasMatch() && !listWords().contains(t))
            return false;
    }
    return false;
}

double valueOf(const QString& written)
{
    QString s = written;
    s.remove(QRegularExpression(QStringLiteral("%1").arg(kSpace)));
    // A comma followed by three digits groups thousands; otherwise it is the decimal separator.
    if (QRegularExpression(QStringLiteral(",\\d{3}(?:\\D|$)")).match(s).hasMatch())
        s.remove(QLatin1Char(','));
    else
        s.replace(QLatin1Char(','), QLatin1Char('.'));
    return s.toDouble();
}

} // namespace

const char* kindName(StatedNumber::Kind kind)
{
    switch (kind) {
    case StatedNumber::Kind::Money:
        return "money";
    case StatedNumber::Kind::Percent:
        return "percent";
    case StatedNumber::Kind::Age:
        return "age";
    case StatedNumber::Kind::Days:
        return "days";
    }
    return "?";
}

std::vector<StatedNumber> statedNumbers(const QString& text)
{
    static const QRegularExpression percentAfter =
        pattern(QStringLiteral("^%1?%(?!\\w)").arg(kSpace));
    static const QRegularExpression dollarBefore = pattern(QStringLiteral("\\$%1?$").arg(kSpace));
    static const QRegularExpression dollarAfter = pattern(QStringLiteral("^%1?\\$").arg(kSpace));
    static const QRegularExpression daysAfter = pattern(QStringLiteral("^%1(?:days?|jours?)\\b").arg(kSpace));
    static const QRegularExpression ageAfter = pattern(
        QStringLiteral("^%1(?:years?|ans?|or older|or younger|and over|and older|or over|or under"
                       "|ou plus|ou moins|et plus)\\b")
            .arg(kSpace));
    static const QRegularExpression ageBefore =
        pattern(QStringLiteral("(?:\\b(?:age|aged|âge|âgée?s?|under|over)|\\b(?:moins|plus) de)%1$").arg(kSpace));
    static const QRegularExpression year = pattern(QStringLiteral("^(?:19|20)\\d\\d$"));
    static const QRegularExpression grouped = pattern(QStringLiteral("\\d(?:,|%1)\\d{3}").arg(kSpace));
    static const QRegularExpression signsOnly = pattern(QStringLiteral("^[\\s\\[\\]+\\-=x×/.]*$"));

    std::vector<StatedNumber> found;
    for (auto it = numberPattern().globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString written = m.captured(1);
        const int start = m.capturedStart(1), end = m.capturedEnd(1);
        const QString before = text.left(start), after = text.mid(end);
        const double value = valueOf(written);

        if (percentAfter.match(after).hasMatch()) {
            found.push_back({StatedNumber::Kind::Percent, value, written});
            continue;
        }
        if (dollarBefore.match(before).hasMatch() || dollarAfter.match(after).hasMatch()) {
            found.push_back({StatedNumber::Kind::Money, value, written});
            continue;
        }
        // Part of a code, a word, a date or a formula.
        if ((start > 0 && !isBoundary(text[start - 1])) || (end < text.size() && !isBoundary(text[end])))
            continue;
        // The whole text is the number: a line number, a line code, a sample.
        if (signsOnly.match(before).hasMatch() && signsOnly.match(after).hasMatch())
            continue;
        if (value == 0.0)
            continue;
        const bool isGrouped = grouped.match(written).hasMatch();
        if (!isGrouped && year.match(written).hasMatch())
            continue;
        if (daysAfter.match(after).hasMatch()) {
            found.push_back({StatedNumber::Kind::Days, value, written});
            continue;
        }
        if (ageAfter.match(after).hasMatch() || ageBefore.match(before).hasMatch()) {
            found.push_back({StatedNumber::Kind::Age, value, written});
            continue;
        }
        if (!isGrouped && value < 1000.0)
            continue;
        if (isReference(before))
            continue;
        found.push_back({StatedNumber::Kind::Money, value, written});
    }
    return found;
}
