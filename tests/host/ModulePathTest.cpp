// Which module a program of the host loads: the one named by `--module`, else the one beside
// the program.

#include "ModulePath.h"
#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <string>

namespace {

struct GivenCase {
    const char* name;
    const char* given;
};

class ModulePathGiven : public testing::TestWithParam<GivenCase> {};

TEST_P(ModulePathGiven, isTakenAsItStands)
{
    const QString given = QString::fromUtf8(GetParam().given);
    EXPECT_EQ(modulePath(given).toStdString(), given.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Paths, ModulePathGiven,
                         testing::Values(GivenCase{"absolute", "/opt/other/libskprov.so"},
                                         GivenCase{"relative", "lib/libskprov.so"},
                                         GivenCase{"bareName", "libskprov.so"},
                                         GivenCase{"notCleaned", "./a/../libskprov.so"},
                                         GivenCase{"withSpaceAndAccent", "mes modules/libé.so"},
                                         GivenCase{"missingFile", "/nowhere/libskprov.so"}),
                         RowName<GivenCase>());

// This test is a program in the build tree's bin/, like sktax; the module is built in lib/.
TEST(ModulePathDefault, isTheModuleInLibBesideTheProgramsDirectory)
{
    const QString path = modulePath();
    EXPECT_EQ(path.toStdString(),
              QDir::cleanPath(QStringLiteral(SK_BINARY_DIR "/lib/libskprov.so")).toStdString());
    EXPECT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
    EXPECT_EQ(modulePath(QString()), path);
}

} // namespace
