// Every amount, rate, age and number of days that a text of the project states is a figure of
// the year's tables: the words of the forms' lines, the pages, the page generators, the
// explanations' rules, the checks' messages and the host's descriptions, and both sides of every
// catalogue message. A French translation states the same amounts and rates as its English.

#include "Figures.h"
#include "SourceTexts.h"
#include "StatedNumbers.h"

#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <utility>

namespace {

const QString kSourceDir = QStringLiteral(SK_SOURCE_DIR);

std::vector<SourceText> catalogueSides(bool translations)
{
    std::vector<SourceText> texts;
    for (const CatalogueMessage& m : catalogueMessages(kSourceDir))
        texts.push_back({m.file, translations ? m.translation : m.source, QString()});
    return texts;
}

struct Texts {
    const char* name;
    std::vector<SourceText> (*read)();
};

const Texts kTexts[] = {
    {"formLineWords", [] { return formLineWords(kSourceDir); }},
    {"pageTexts", [] { return pageTexts(kSourceDir); }},
    {"pageGeneratorStrings", [] { return pageGeneratorStrings(kSourceDir); }},
    {"moduleAndHostStrings", [] { return codeStrings(kSourceDir); }},
    {"catalogueSources", [] { return catalogueSides(false); }},
    {"catalogueTranslations", [] { return catalogueSides(true); }},
};

void PrintTo(const Texts& texts, std::ostream* out)
{
    *out << texts.name;
}

class TextsOf : public ::testing::TestWithParam<Texts> {};

TEST_P(TextsOf, stateOnlyFiguresOfTheYear)
{
    const std::vector<SourceText> texts = GetParam().read();
    ASSERT_FALSE(texts.empty()) << "no texts read";
    int stated = 0;
    for (const SourceText& t : texts) {
        for (const StatedNumber& n : statedNumbers(t.text)) {
            ++stated;
            if (figuresStating(n).empty())
                ADD_FAILURE() << t.file.toStdString() << ": \"" << t.text.toStdString() << "\" states "
                              << kindName(n.kind) << ' ' << n.written.toStdString()
                              << ", which is no figure of 2020";
        }
    }
    // A reader that finds nothing would pass the check above whatever the texts say.
    EXPECT_GT(stated, 0);
}

INSTANTIATE_TEST_SUITE_P(Project, TextsOf, ::testing::ValuesIn(kTexts), RowName<Texts>());

// The form each member table prints.
const std::map<QString, std::string> kFormOfTable = {
    {QStringLiteral("forms/sk428/TaxData_SK_Tax.def"), "Form SK428"},
    {QStringLiteral("forms/schedules/TaxData_SK_Sch2.def"), "Schedule SK(S2)"},
    {QStringLiteral("forms/schedules/TaxData_SK_Sch11.def"), "Schedule SK(S11)"},
    {QStringLiteral("forms/schedules/TaxData_SK_RC360.def"), "Form RC360"},
    {QStringLiteral("forms/schedules/CTaxData_T1237.def"), "Form T1237"},
    {QStringLiteral("forms/schedules/CTaxData_T1284.def"), "Form T1284"},
};

// The words of a form's line state the figures of that line: " X 50% =" on SK428 line 64 is the
// rate whose source is line 64, not another figure that happens to be 50 %.
TEST(FormLines, stateTheFiguresCitedForTheirLine)
{
    int stated = 0;
    for (const SourceText& t : formLineWords(kSourceDir)) {
        const auto form = kFormOfTable.find(t.file);
        ASSERT_NE(form, kFormOfTable.end()) << t.file.toStdString() << " prints no known form";
        bool isLine = false;
        const int line = t.formLine.toInt(&isLine);
        for (const StatedNumber& n : statedNumbers(t.text)) {
            if (n.kind != StatedNumber::Kind::Money && n.kind != StatedNumber::Kind::Percent)
                continue;
            ++stated;
            bool cited = false;
            for (const AnyFigure* f : figuresStating(n))
                cited = cited || (isLine && citesLine(*f, form->second, line));
            EXPECT_TRUE(cited) << t.file.toStdString() << ", line " << t.formLine.toStdString() << ": \""
                               << t.text.toStdString() << "\" states " << kindName(n.kind) << ' '
                               << n.written.toStdString() << ", and no figure of that value cites "
                               << form->second << " (2020), line " << t.formLine.toStdString();
        }
    }
    EXPECT_GT(stated, 0);
}

// The amounts, rates and days of a text in order of value, as "money 16065, percent 3".
std::string amountsOf(const QString& text)
{
    std::vector<std::pair<int, double>> amounts;
    for (const StatedNumber& n : statedNumbers(text)) {
        if (n.kind != StatedNumber::Kind::Age)
            amounts.emplace_back(static_cast<int>(n.kind), n.value);
    }
    std::sort(amounts.begin(), amounts.end());
    std::ostringstream out;
    for (const auto& [kind, value] : amounts)
        out << (out.tellp() > 0 ? ", " : "") << kindName(static_cast<StatedNumber::Kind>(kind)) << ' '
            << value;
    return out.str();
}

// Ages are left out: "18 or younger" may well read "born in 2002 or later".
TEST(Catalogues, aTranslationStatesTheAmountsOfItsSource)
{
    const std::vector<CatalogueMessage> messages = catalogueMessages(kSourceDir);
    ASSERT_FALSE(messages.empty());
    int compared = 0;
    for (const CatalogueMessage& m : messages) {
        if (m.translation.isEmpty())
            continue;
        const std::string source = amountsOf(m.source);
        if (!source.empty())
            ++compared;
        EXPECT_EQ(amountsOf(m.translation), source)
            << m.file.toStdString() << ", " << m.context.toStdString() << ": \""
            << m.source.toStdString() << "\" is translated \"" << m.translation.toStdString() << '"';
    }
    EXPECT_GT(compared, 0);
}

} // namespace
