/*
 * Puts a Notice into words in the installed language. noticeText picks a template by the notice's
 * kind, and tr looks it up by its position in one table of English texts, so the table, the enum
 * of positions and the list of form keys must keep the same order. The amounts are formatted for
 * the installed locale before they are put into the template.
 */
#include "Notices.h"

#include "Cents.h"
#include "Fields.h"
#include "Translations.h"

#include <QCoreApplication>
#include <QLocale>

#include <iterator>

namespace {

// The position in this table is the identity of a text: a text added or moved here needs the same
// change in Text, or notices would show each other's words.
const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Notices", "%1 line %2: entered %3, now %4 — %5"),
    QT_TRANSLATE_NOOP("Notices", "%1 %2: entered %3, now %4 — %5"),
    QT_TRANSLATE_NOOP("Notices", "it is taken from %1"),
    QT_TRANSLATE_NOOP("Notices", "the calculation sets it"),
    QT_TRANSLATE_NOOP("Notices", "at most %1 in 2020"),
    QT_TRANSLATE_NOOP("Notices", "federal.taxableIncome %1 is above federal.netIncome %2: taxable income (line 26000) is net income (line 23600) less deductions"),
    QT_TRANSLATE_NOOP("Notices", "federal.%1 %2 is above the 2020 maximum of %3"),
    QT_TRANSLATE_NOOP("Notices", "federal.%1 %2 is negative: a federal return's line %3 cannot be"),
    QT_TRANSLATE_NOOP("Notices", "Schedule SK(S2) with federal Schedule 2 would lower the household's Saskatchewan tax by %1: the spouse's unused amounts would be transferred"),
    QT_TRANSLATE_NOOP("Notices", "%1 line %2: entered %3 — the line cannot be negative"),
    QT_TRANSLATE_NOOP("Notices", "%1 %2: entered %3 — the amount cannot be negative"),
    QT_TRANSLATE_NOOP("Notices", "Notices"),
    QT_TRANSLATE_NOOP("Notices", "Form SK428"),
    QT_TRANSLATE_NOOP("Notices", "Schedule SK(S2)"),
    QT_TRANSLATE_NOOP("Notices", "Schedule SK(S11)"),
    QT_TRANSLATE_NOOP("Notices", "Form RC360"),
    QT_TRANSLATE_NOOP("Notices", "Form T1237"),
    QT_TRANSLATE_NOOP("Notices", "Form T1284"),
    // The rules the calculation from the slips leaves out, in the order of fedreturn::LeftOut.
    QT_TRANSLATE_NOOP("Notices", "The alternative minimum tax is not calculated from the slips: with taxable capital gains or carrying charges the return may owe it"),
    QT_TRANSLATE_NOOP("Notices", "Pension splitting with the spouse is not calculated from the slips: electing it may lower the couple's tax"),
    QT_TRANSLATE_NOOP("Notices", "CPP contributions on self-employment income (line 42100) are not calculated from the slips"),
    QT_TRANSLATE_NOOP("Notices", "The EI benefits repayment (line 42200) is not calculated from the slips: at this net income some benefits may have to be repaid"),
    QT_TRANSLATE_NOOP("Notices", "The Canada recovery benefit repayment (line 42200) is not calculated from the slips: at this net income part of it may have to be repaid"),
    QT_TRANSLATE_NOOP("Notices", "QPP contributions on a T4 are not counted by the calculation from the slips"),
};

enum Text {
    kReplacedLine,
    kReplacedField,
    kTakenFrom,
    kCalculated,
    kAtMost,
    kTaxableAboveNet,
    kAboveMaximum,
    kNegative,
    kSchedule2,
    kNegativeLine,
    kNegativeField,
    kHeading,
    kFormSK428,
    // Six form names start at kFormSK428, so 12 + 6 = 18 is the position of the first left-out
    // rule. A seventh form name would need a larger offset here and a key in kFormKeys.
    kLeftOutFirst = kFormSK428 + 6,
};
const char* const kFormKeys[] = {"SK428", "SK_S2", "SK_S11", "RC360", "T1237", "T1284"};

QString tr(int text)
{
    // Without a translation Qt returns the English text itself, so a notice is never blank for
    // want of a catalogue.
    return QCoreApplication::translate(kNoticeContext, kTexts[text]);
}

// As the report writes an amount: "16,065.00" in English, "16 065,00" in French.
QString amount(double v)
{
    return formatAmount(v, installedLocale());
}

QString formName(const QString& key)
{
    // The position of a key is its offset from kFormSK428: "RC360" is at 3, which gives text 15. A
    // key that is not listed is shown as it is.
    for (size_t i = 0; i < std::size(kFormKeys); ++i) {
        if (key == QLatin1String(kFormKeys[i]))
            return tr(kFormSK428 + static_cast<int>(i));
    }
    return key;
}

} // namespace

QString noticeText(const Notice& n)
{
    switch (n.kind) {
    case Notice::Kind::Replaced: {
        // A source comes before a limit, and a limit of 0 counts as none. A source that starts
        // with "federal." is shown as the key it is, another one is a form's key and gets the
        // form's name.
        const QString why = n.source.isEmpty() && n.limit != 0 ? tr(kAtMost).arg(amount(n.limit))
                            : n.source.isEmpty()
                                ? tr(kCalculated)
                                : tr(kTakenFrom).arg(n.source.startsWith(QLatin1String("federal."))
                                                         ? n.source
                                                         : formName(n.source));
        const QString entered = n.whole ? QString::number(n.entered, 'f', 0) : amount(n.entered);
        const QString now = n.whole ? QString::number(n.now, 'f', 0) : amount(n.now);
        // The strings go into one arg call, which fills the places in a single pass: a "%1" inside
        // an entry's text would not be taken for a place of the template.
        if (n.line.isEmpty())
            return tr(kReplacedField).arg(n.form, n.field, entered, now, why);
        return tr(kReplacedLine).arg(n.form, n.line, entered, now, why);
    }
    case Notice::Kind::TaxableAboveNet:
        return tr(kTaxableAboveNet).arg(amount(n.entered), amount(n.limit));
    case Notice::Kind::AboveMaximum:
        return tr(kAboveMaximum).arg(n.key, amount(n.entered), amount(n.limit));
    case Notice::Kind::Negative:
        return tr(kNegative).arg(n.key, amount(n.entered), n.line);
    case Notice::Kind::Schedule2:
        return tr(kSchedule2).arg(amount(n.entered));
    case Notice::Kind::LeftOut:
        // For this kind `entered` is no amount but the number of the left-out rule, counted from
        // kLeftOutFirst.
        return tr(kLeftOutFirst + static_cast<int>(n.entered));
    case Notice::Kind::NegativeEntry:
        if (n.line.isEmpty())
            return tr(kNegativeField).arg(n.form, n.field, amount(n.entered));
        return tr(kNegativeLine).arg(n.form, n.line, amount(n.entered));
    }
    return QString();
}

bool entryMayBeNegative(const CField& field)
{
    // Float and Percent are the kinds that hold amounts here; for the other kinds the answer is
    // true.
    return field.kind() != CField::Kind::Float && field.kind() != CField::Kind::Percent;
}

QString noticesHeading()
{
    return tr(kHeading);
}

std::vector<const char*> noticeTexts()
{
    return std::vector<const char*>(std::begin(kTexts), std::end(kTexts));
}
