// Amounts typed and shown in the pages' language: what each language takes, what it refuses
// (never reading an entry as another number), and how it shows the stored amount.

#include "HostWidgets.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <cmath>
#include <ostream>

namespace {

// Sets QLocale's default for one test, as the language option does, and puts it back after.
class PagesLanguage {
public:
    // m_before is default-constructed before this body runs, and a default-constructed QLocale is
    // a copy of the current default, so the earlier language is saved before setDefault replaces
    // it. The country is Canada for both languages.
    explicit PagesLanguage(QLocale::Language language)
    {
        QLocale::setDefault(QLocale(language, QLocale::Canada));
    }
    ~PagesLanguage() { QLocale::setDefault(m_before); }

private:
    QLocale m_before;
};

// One typed text and its outcome. When stored is false, value is not looked at, and the rows put 0
// there.
struct EntryCase {
    const char* name;
    QLocale::Language language;
    const char16_t* typed;
    bool stored;
    double value;
};

void PrintTo(const EntryCase& c, std::ostream* os)
{
    *os << c.name;
}

// Several texts appear in both languages with different outcomes: "12,5" is 12.5 in French but
// refused in English, where the comma only groups thousands, as in "12,500". A new rule for one
// language should get its counterpart row for the other. The names become test names, so they must
// be unique and made of letters and digits.
const EntryCase kEntries[] = {
    // French.
    {"frenchDecimalComma", QLocale::French, u"12,5", true, 12.5},
    {"frenchSpaceGroups", QLocale::French, u"1 234,50", true, 1234.5},
    {"frenchNoBreakSpaceGroups", QLocale::French, u"1\u00a0234,50", true, 1234.5},
    {"frenchNarrowNoBreakSpaceGroups", QLocale::French, u"1\u202f234,50", true, 1234.5},
    {"frenchWholeNumber", QLocale::French, u"3000", true, 3000},
    {"frenchDotIsTheDecimalPoint", QLocale::French, u"12.5", true, 12.5},
    {"frenchMillionsGrouped", QLocale::French, u"1 234 567,89", true, 1234567.89},
    {"frenchDollarsAfter", QLocale::French, u"12,50 $", true, 12.5},
    {"frenchNegative", QLocale::French, u"-12,5", true, -12.5},
    {"frenchDotAsGroupRefused", QLocale::French, u"1.234,50", false, 0},
    {"frenchLetterRefused", QLocale::French, u"12a", false, 0},
    {"frenchExponentRefused", QLocale::French, u"1e400", false, 0},
    {"frenchTwoCommasRefused", QLocale::French, u"1,2,3", false, 0},
    {"frenchMisplacedGroupRefused", QLocale::French, u"12 34,50", false, 0},
    {"frenchAboveTheLimitRefused", QLocale::French, u"1 000 000 000 001", false, 0},
    // English.
    {"englishCommaGroups", QLocale::English, u"1,234.50", true, 1234.5},
    {"englishSpaceGroups", QLocale::English, u"1 234.50", true, 1234.5},
    {"englishNarrowSpaceGroups", QLocale::English, u"1\u202f234.50", true, 1234.5},
    {"englishDecimalPoint", QLocale::English, u"12.5", true, 12.5},
    {"englishWholeGrouped", QLocale::English, u"12,500", true, 12500},
    {"englishAmbiguousCommaRefused", QLocale::English, u"12,5", false, 0},
    {"englishSpaceAndCommaDecimalRefused", QLocale::English, u"1 234,50", false, 0},
    {"englishShortGroupRefused", QLocale::English, u"1,23", false, 0},
    {"englishLetterRefused", QLocale::English, u"12a", false, 0},
    {"englishExponentRefused", QLocale::English, u"1e400", false, 0},
    {"englishSignInsideRefused", QLocale::English, u"12-5", false, 0},
};

class AmountEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(AmountEntry, storesWhatWasMeantOrRefuses)
{
    const EntryCase& c = GetParam();
    // Declared before the edit, so the language is set when the widget is made and put back only
    // after the widget is gone.
    PagesLanguage language(c.language);
    DoubleLineEdit edit;
    edit.setText(QString::fromUtf16(c.typed));
    // No row stores -1, so finding -1 after a refusal proves that amount() did not write to v, not
    // even a partly read number.
    double v = -1;
    QString why;
    ASSERT_EQ(edit.amount(&v, &why), c.stored) << "read as " << v;
    if (c.stored) {
        EXPECT_DOUBLE_EQ(v, c.value);
    } else {
        EXPECT_EQ(v, -1) << "a refused entry leaves the value alone";
        // The reason must quote what was typed, so that the user can tell which entry was refused.
        EXPECT_TRUE(why.contains(edit.text().trimmed())) << why.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    BothLanguages, AmountEntry, ::testing::ValuesIn(kEntries),
    [](const ::testing::TestParamInfo<EntryCase>& p) { return p.param.name; });

struct ShownCase {
    const char* name;
    QLocale::Language language;
    double value;
    int decimals;
    const char16_t* shown;
};

void PrintTo(const ShownCase& c, std::ostream* os)
{
    *os << c.name;
}

// Covers rounding and grouping on output. 1234567.891 with two decimals shows as 1 234 567,89 with
// no-break spaces, and -0.001 rounds to 0.00, which must lose its minus sign.
const ShownCase kShown[] = {
    {"frenchGroupsWithNoBreakSpace", QLocale::French, 3000, 2, u"3\u00a0000,00"},
    {"frenchMillions", QLocale::French, 1234567.891, 2, u"1\u00a0234\u00a0567,89"},
    {"frenchRate", QLocale::French, 0.105, 4, u"0,1050"},
    {"frenchNegative", QLocale::French, -12.5, 2, u"-12,50"},
    {"englishGroupsWithComma", QLocale::English, 3000, 2, u"3,000.00"},
    {"englishNoNegativeZero", QLocale::English, -0.001, 2, u"0.00"},
    {"englishCount", QLocale::English, 3, 0, u"3"},
};

class AmountShown : public ::testing::TestWithParam<ShownCase> {};

TEST_P(AmountShown, inThePagesLanguageAndReadBackTheSame)
{
    const ShownCase& c = GetParam();
    PagesLanguage language(c.language);
    DoubleLineEdit edit;
    // Set before the amount, so that setAmount already formats with the row's number of decimals.
    edit.setDecimalPlaces(c.decimals);
    edit.setAmount(c.value);
    EXPECT_EQ(edit.text(), QString::fromUtf16(c.shown));
    // What a page shows, left as it is, reads back as the amount shown.
    double v = 0;
    QString why;
    ASSERT_TRUE(edit.amount(&v, &why)) << why.toStdString();
    // Reading back can only return the rounded amount, so half a unit of the last shown decimal is
    // allowed. With two decimals that is 0.005: 1234567.891 reads back as 1234567.89, which is
    // 0.001 off.
    EXPECT_NEAR(v, c.value, 0.5 * std::pow(10.0, -c.decimals));
}

INSTANTIATE_TEST_SUITE_P(
    BothLanguages, AmountShown, ::testing::ValuesIn(kShown),
    [](const ::testing::TestParamInfo<ShownCase>& p) { return p.param.name; });

} // namespace
