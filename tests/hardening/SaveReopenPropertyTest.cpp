// Saved means reopenable, as a property: every generated return, realistic or with amounts near
// the file's limits, is calculated, saved, read back and calculated again to the same result
// document, or is refused for an amount beyond the limit that its saved file would not hold.

#include "ModulePath.h"
#include "ReturnCheck.h"
#include "ReturnDocument.h"

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>

namespace {

struct GeneratedSet {
    const char* name;
    int count;
    int seed;
    bool extreme;
};

QList<QByteArray> generateReturns(const GeneratedSet& set, QString* error)
{
    QProcess generator;
    QStringList args = {QStringLiteral(SK_SOURCE_DIR "/scripts/generate-returns.py"), QStringLiteral("--count"),
                        QString::number(set.count), QStringLiteral("--seed"), QString::number(set.seed)};
    if (set.extreme)
        args << QStringLiteral("--extreme");
    generator.start(QStringLiteral("python3"), args);
    if (!generator.waitForFinished(-1) || generator.exitStatus() != QProcess::NormalExit || generator.exitCode() != 0) {
        *error = QString::fromUtf8(generator.readAllStandardError()) + generator.errorString();
        return {};
    }
    QList<QByteArray> returns;
    for (const QByteArray& line : generator.readAllStandardOutput().split('\n')) {
        if (!line.trimmed().isEmpty())
            returns << line;
    }
    return returns;
}

// Whether the return is refused for an amount its saved file could not hold.
bool refusedBeyondLimit(const QByteArray& text, const QString& module)
{
    ReturnInput input;
    InputError error;
    ReturnDocument doc;
    QString why;
    if (!readReturnFile(text, &input, &error) || !doc.loadModule(module, &why) || !doc.build(input, &error))
        return false;
    doc.recalculate();
    return !doc.amountBeyondLimit().isEmpty();
}

class SaveReopen : public ::testing::TestWithParam<GeneratedSet> {};

TEST_P(SaveReopen, calculateSaveCalculateIsTheIdentity)
{
    const GeneratedSet& set = GetParam();
    QString error;
    const QList<QByteArray> returns = generateReturns(set, &error);
    ASSERT_EQ(returns.size(), set.count) << error.toStdString();
    const QString module = modulePath();
    int refused = 0;
    for (int i = 0; i < returns.size(); ++i) {
        const QByteArray& text = returns[i];
        EXPECT_EQ(checkReturnBytes(text.constData(), static_cast<size_t>(text.size()), module), "")
            << "return " << i + 1 << ": " << text.left(400).toStdString();
        if (refusedBeyondLimit(text, module))
            ++refused;
    }
    if (!set.extreme)
        EXPECT_EQ(refused, 0) << "realistic amounts never reach the limit";
    else
        EXPECT_GT(refused, 0) << "amounts near the limit reach it in some returns";
    EXPECT_LT(refused, set.count) << "most returns are calculated, not refused";
}

INSTANTIATE_TEST_SUITE_P(Generated, SaveReopen,
                         ::testing::Values(GeneratedSet{"realistic", 150, 11, false},
                                           GeneratedSet{"nearTheLimits", 200, 12, true}),
                         [](const ::testing::TestParamInfo<GeneratedSet>& row) { return std::string(row.param.name); });

} // namespace
