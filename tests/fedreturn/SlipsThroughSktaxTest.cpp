// A return given as slips, through `sktax calc --json`: the module is fed the federal return's
// amounts and its tax comes back as line 42800; a return given as the federal results those
// slips lead to gets the same Saskatchewan tax.

#include "tests/app/SktaxRun.h"

#include "FederalFigures2020.h"
#include "Json.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

JsonValue calc(const QTemporaryDir& dir, const char* name, const QByteArray& file)
{
    const QString path = dir.filePath(QLatin1String(name));
    writeFileBytes(path, file);
    const SktaxRun run = runSktax({QStringLiteral("calc"), QStringLiteral("--json"), path});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    JsonValue doc;
    JsonSyntaxError e;
    EXPECT_TRUE(readJson(run.out, &doc, &e)) << run.out.toStdString();
    return doc;
}

double lineOf(const JsonValue& doc, const char* line)
{
    const JsonValue* lines = doc.find(QStringLiteral("taxpayer"))->find(QStringLiteral("federalReturn"));
    EXPECT_NE(lines, nullptr);
    const JsonValue* v = lines ? lines->find(QStringLiteral("lines"))->find(QLatin1String(line)) : nullptr;
    EXPECT_NE(v, nullptr) << line;
    return v ? v->toNumber() : -1;
}

// The worked case: single, in a city, one T4 at the year's CPP and EI maximums.
TEST(SlipsThroughSktax, workedCaseComesOutToTheCent)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const JsonValue slips = calc(dir, "slips.json",
                                 R"({"income": {"T4": [{"box14": 62000, "box16": 2898.00, "box18": 856.36, "box22": 9100}]}})");
    const struct {
        const char* line;
        double amount;
    } published[] = {
        {"22215", 165.60}, {"23600", 61834.40}, {"26000", 61834.40}, {"35000", 2709.41}, {"42000", 7297.21},
        {"42800", 4761.53}, {"43500", 12058.74}, {"44900", 500.00}, {"48200", 9600.00}, {"48400", 0}, {"48500", 2458.74},
    };
    for (const auto& p : published)
        EXPECT_DOUBLE_EQ(lineOf(slips, p.line), p.amount) << p.line;

    // The same federal results given as today's keys: the module's tax is the same.
    const JsonValue results = calc(dir, "results.json",
                                   R"({"federal": {"taxableIncome": 61834.40, "netIncome": 61834.40,
                                                   "cppEmployment": 2732.40, "ei": 856.36}})");
    const auto provincialTax = [](const JsonValue& doc) {
        return doc.find(QStringLiteral("taxpayer"))->find(QStringLiteral("federal"))->find(QStringLiteral("provincialTax"))->toNumber();
    };
    EXPECT_EQ(provincialTax(slips), provincialTax(results));
    EXPECT_EQ(results.find(QStringLiteral("taxpayer"))->find(QStringLiteral("federalReturn")), nullptr);
}

// The report ends with the federal return's lines and what the person owes.
TEST(SlipsThroughSktax, reportEndsWithTheBalanceOwing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("slips.json"));
    writeFileBytes(path, R"({"income": {"T4": [{"box14": 62000, "box16": 2898.00, "box18": 856.36, "box22": 9100}]}})");
    const JsonValue doc = calc(dir, "again.json", readFileBytes(path));
    const SktaxRun run = runSktax({QStringLiteral("calc"), path});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last().toStdString(), "Balance owing: 2,458.74");
    EXPECT_TRUE(run.out.contains("  48500   2,458.74\n")) << run.out.toStdString();
    EXPECT_DOUBLE_EQ(lineOf(doc, "48500"), 2458.74);
}

// A single parent: the eligible dependant of the return (with the net income its SK428
// worksheet gives) is claimed on line 30400 (kFedBasicPersonalAmountMax), and the child counts
// as the second adult of Schedule 14 (kCaiFirstAdult, kCaiSecondAdult).
TEST(SlipsThroughSktax, eligibleDependantOfTheReturnIsClaimed)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const JsonValue doc = calc(dir, "parent.json", R"({
        "dependants": [{"firstName": "Ana", "lastName": "Lee", "birthDate": "2012-04-01", "relationship": 1}],
        "federal": {"spouseAndDependants": {"eligibleDependant": 1}},
        "forms": {"SK428": {"fld_5816_dep": {"sel": 1, "netIncome": 1000}}},
        "income": {"T4": [{"box14": 40000, "box22": 4000}]}})");
    EXPECT_DOUBLE_EQ(lineOf(doc, "30400"), fed2020::kFedBasicPersonalAmountMax - 1000);
    EXPECT_DOUBLE_EQ(lineOf(doc, "44900"), fed2020::kCaiFirstAdult + fed2020::kCaiSecondAdult);
}

// A rule the calculation leaves out is told in the notices of a return that may need it; the
// worked case needs none.
TEST(SlipsThroughSktax, aLeftOutRuleIsToldInTheNotices)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto notices = [](const JsonValue& doc) {
        QStringList out;
        if (const JsonValue* n = doc.find(QStringLiteral("taxpayer"))->find(QStringLiteral("notices")))
            for (const JsonValue& t : n->items())
                out << t.toString();
        return out;
    };
    const JsonValue plain = calc(dir, "plain.json", R"({"income": {"T4": [{"box14": 62000, "box16": 2898.00, "box18": 856.36}]}})");
    EXPECT_TRUE(notices(plain).isEmpty()) << notices(plain).join(QLatin1Char('|')).toStdString();
    const JsonValue gains = calc(dir, "gains.json", R"({"income": {"T4": [{"box14": 62000}], "taxableCapitalGains": 500}})");
    ASSERT_EQ(notices(gains).size(), 1);
    EXPECT_TRUE(notices(gains).front().contains(QStringLiteral("alternative minimum tax")));
}

} // namespace
