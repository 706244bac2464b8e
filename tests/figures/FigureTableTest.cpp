// The tables of the year's figures: every row says where its figure comes from and what it is,
// the brackets' taxes on their thresholds are what the lower brackets give, and every figure an
// explanation names by a constant is recorded under that row's name.

#include "Figures.h"
#include "SourceTexts.h"

#include "FederalFigures2020.h"
#include "rules/Figures2020.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <cmath>
#include <iterator>
#include <set>

namespace {

TEST(FigureTable, everyRowNamesItsSourceOfTheYearAndItsMeaning)
{
    ASSERT_FALSE(allFigures().empty());
    for (const AnyFigure& f : allFigures()) {
        EXPECT_EQ(f.name.rfind('k', 0), 0u) << f.name;
        EXPECT_NE(f.source.find("2020"), std::string::npos)
            << f.table << "::" << f.name << ": the source names no form or table of 2020: " << f.source;
        EXPECT_FALSE(f.meaning.empty()) << f.table << "::" << f.name;
    }
}

TEST(FigureTable, namesAreUniqueAcrossBothTables)
{
    std::set<std::string> names;
    for (const AnyFigure& f : allFigures())
        EXPECT_TRUE(names.insert(f.name).second) << f.name << " is in the tables twice";
}

// The form prints each bracket's tax on its threshold to the dollar: the tax of the lower
// brackets on that income.
TEST(FigureTable, eachTaxOnAThresholdIsTheLowerBracketsTaxToTheDollar)
{
    using sk2020::kBrackets;
    EXPECT_EQ(kBrackets[0].threshold, 0.0);
    EXPECT_EQ(kBrackets[0].taxOnThreshold, 0.0);
    double tax = 0.0;
    for (size_t i = 1; i < std::size(kBrackets); ++i) {
        EXPECT_GT(kBrackets[i].threshold, kBrackets[i - 1].threshold);
        EXPECT_GT(kBrackets[i].rate, kBrackets[i - 1].rate);
        tax += (kBrackets[i].threshold - kBrackets[i - 1].threshold) * kBrackets[i - 1].rate;
        EXPECT_EQ(kBrackets[i].taxOnThreshold, std::round(tax)) << "bracket " << i + 1;
    }
}

// The CRA publishes the 2020 maximums with the numbers they are worked from: the base CPP
// contribution is 4.95 % of the maximum pensionable earnings 58,700 less the basic exemption
// 3,500, the EI premium 1.58 % of the maximum insurable earnings 54,200.
TEST(FigureTable, theContributionMaximumsAreWorkedFromTheirPublishedRatesAndEarnings)
{
    EXPECT_DOUBLE_EQ(fed2020::kBaseCppMaximum, std::round(0.0495 * (58700.0 - 3500.0) * 100) / 100);
    EXPECT_DOUBLE_EQ(fed2020::kEiPremiumMaximum, std::round(0.0158 * 54200.0 * 100) / 100);
}

// A derived figure is worked out from figures of the table above it, never from a copy.
TEST(FigureTable, derivedFiguresComeFromRowsAboveThem)
{
    static const QRegularExpression name(QStringLiteral("\\bk\\w+"));
    int derived = 0;
    for (size_t i = 0; i < std::size(sk2020::kFigures); ++i) {
        const sk2020::Figure& f = sk2020::kFigures[i];
        if (!f.derivedFrom)
            continue;
        ++derived;
        int refs = 0;
        for (auto m = name.globalMatch(QLatin1String(f.derivedFrom)); m.hasNext(); ++refs) {
            const std::string used = m.next().captured(0).toStdString();
            bool above = false;
            for (size_t j = 0; j < i; ++j)
                above = above || used == sk2020::kFigures[j].name;
            EXPECT_TRUE(above) << f.name << " = " << f.derivedFrom << ": " << used
                               << " is no figure above it";
        }
        EXPECT_GT(refs, 0) << f.name << " = " << f.derivedFrom << " derives from no figure";
    }
    EXPECT_GT(derived, 0);
}

// figure("basicPersonalAmount", kBasicPersonalAmount): an explanation that names a figure by
// its constant records it under the name of its row, with the row's value.
TEST(FigureTable, explanationsRecordAFigureUnderItsRowsName)
{
    static const QRegularExpression call(
        QStringLiteral("\\bfigure\\(\\s*\"(\\w+)\"\\s*,\\s*(?:\\w+::)?(k\\w+)\\b"));
    int calls = 0;
    for (const char* dir : {"forms", "manager", "host"}) {
        QDirIterator it(QStringLiteral(SK_SOURCE_DIR "/") + QLatin1String(dir),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            const QString code = QString::fromUtf8(file.readAll());
            for (auto m = call.globalMatch(code); m.hasNext();) {
                const QRegularExpressionMatch match = m.next();
                const std::string key = match.captured(1).toStdString();
                const std::string constant = match.captured(2).toStdString();
                ++calls;
                bool inTable = false;
                for (const AnyFigure& f : allFigures())
                    inTable = inTable || f.name == constant;
                EXPECT_TRUE(inTable) << file.fileName().toStdString() << ": " << constant
                                     << " is no figure of the tables";
                EXPECT_EQ(key, explanationKey(constant)) << file.fileName().toStdString();
            }
        }
    }
    EXPECT_GT(calls, 30);
}

} // namespace
