// Every input the output rules' fuzz target once failed on must now keep every rule.

#include "OutputsCheck.h"
#include "tests/support/RowName.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Replays stored inputs through checkOutputBytes, one test for each file in the regressions
// folder. The folder is listed when the suite is instantiated, before a test body runs; each test
// then reads its own file and expects an empty fault text.
struct OutputsFile {
    std::string name; // the row's name, as an identifier
    QString path;
};

std::vector<OutputsFile> regressionFiles()
{
    std::vector<OutputsFile> files;
    const QDir dir(QStringLiteral(SK_SOURCE_DIR "/fuzz/regressions/fuzz_outputs"));
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        std::string id;
        // Characters other than letters and digits become underscores, so "a-1.bin" gives
        // "a_1_bin". File names must still differ after this, because GoogleTest wants unique row
        // names.
        for (const QChar c : name)
            id += c.isLetterOrNumber() ? static_cast<char>(c.toLatin1()) : '_';
        files.push_back({id, dir.filePath(name)});
    }
    return files;
}

class OutputsReplay : public ::testing::TestWithParam<OutputsFile> {};

TEST_P(OutputsReplay, keepsEveryRule)
{
    QFile in(GetParam().path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << GetParam().path.toStdString();
    const QByteArray bytes = in.readAll();
    EXPECT_EQ(checkOutputBytes(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size())),
              "");
}

INSTANTIATE_TEST_SUITE_P(Regressions, OutputsReplay, ::testing::ValuesIn(regressionFiles()), RowName<OutputsFile>());

} // namespace
