// The Debian package that cpack builds: its control fields, its contents (the installed layout
// under /opt/sktax), and the sktax it holds run from where the package was unpacked.

#include "InstalledTree.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

std::string str(const QString& s) { return s.toStdString(); }
std::string str(const QByteArray& s) { return s.toStdString(); }

const QString kPrefix = QStringLiteral("opt/sktax");

struct Package {
    std::unique_ptr<QTemporaryDir> dir;
    ProcessRun cpack;
    QString deb; // the one .deb written, empty when there is not exactly one
};

// The package built once for the whole test program, into a directory of its own.
const Package& package()
{
    static const Package once = [] {
        Package p;
        p.dir = std::make_unique<QTemporaryDir>();
        p.cpack = runTool(QStringLiteral(SK_CPACK),
                          {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                           QStringLiteral(SK_BINARY_DIR "/CPackConfig.cmake"), QStringLiteral("-B"), p.dir->path()});
        const QStringList debs = QDir(p.dir->path()).entryList({QStringLiteral("*.deb")}, QDir::Files);
        if (debs.size() == 1)
            p.deb = QDir(p.dir->path()).filePath(debs.front());
        return p;
    }();
    return once;
}

#define ASSERT_PACKAGED()                                                                           \
    do {                                                                                            \
        ASSERT_EQ(package().cpack.status, 0) << str(package().cpack.out) << str(package().cpack.err); \
        ASSERT_FALSE(package().deb.isEmpty()) << "not exactly one .deb written";                    \
    } while (false)

QString field(const char* name)
{
    const ProcessRun run = runTool(QStringLiteral(SK_DPKG_DEB), {QStringLiteral("-f"), package().deb, QLatin1String(name)});
    return run.status == 0 ? QString::fromUtf8(run.out).trimmed() : QString();
}

} // namespace

TEST(DebianPackage, isNamedForThePackageVersionAndArchitecture)
{
    ASSERT_PACKAGED();
    EXPECT_EQ(str(field("Package")), "sktax");
    EXPECT_EQ(str(field("Version")), SK_VERSION);
    const QString arch = field("Architecture");
    ASSERT_FALSE(arch.isEmpty());
    EXPECT_EQ(str(QFileInfo(package().deb).fileName()), "sktax_" SK_VERSION "_" + str(arch) + ".deb");
    EXPECT_FALSE(field("Maintainer").isEmpty());
    EXPECT_FALSE(field("Description").isEmpty());
}

// The Qt 5 runtime packages that the program and the libraries need.
class PackageDependency : public ::testing::TestWithParam<const char*> {};

TEST_P(PackageDependency, isDeclared)
{
    ASSERT_PACKAGED();
    const QString depends = field("Depends");
    const QRegularExpression named(QStringLiteral("(^|[,|]\\s*)%1(\\s|,|$)").arg(QRegularExpression::escape(QLatin1String(GetParam()))));
    EXPECT_TRUE(named.match(depends).hasMatch()) << str(depends);
}

INSTANTIATE_TEST_SUITE_P(Qt5Runtime, PackageDependency,
                         ::testing::Values("libqt5core5a", "libqt5gui5", "libqt5widgets5"));

TEST(DebianPackage, holdsTheInstalledLayoutUnderOptSktax)
{
    ASSERT_PACKAGED();
    const ProcessRun run = runTool(QStringLiteral(SK_DPKG_DEB), {QStringLiteral("-c"), package().deb});
    ASSERT_EQ(run.status, 0) << str(run.err);
    QStringList files;
    for (const QString& line : QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // "-rwxr-xr-x root/root 9626408 2020-12-22 17:31 ./opt/sktax/bin/sktax"
        if (!line.startsWith(QLatin1Char('-')))
            continue;
        const QString path = line.section(QLatin1Char(' '), -1);
        ASSERT_TRUE(path.startsWith(QStringLiteral("./") + kPrefix + QLatin1Char('/'))) << str(line);
        files << path.mid(kPrefix.size() + 3);
    }
    files.sort();
    EXPECT_EQ(str(files.join(QLatin1Char('\n'))), str(expectedInstalledFiles().join(QLatin1Char('\n'))));
}

TEST(DebianPackage, unpackedSktaxCalculatesAnExampleWithItsOwnLibraries)
{
    ASSERT_PACKAGED();
    QTemporaryDir root;
    const ProcessRun unpack = runTool(QStringLiteral(SK_DPKG_DEB), {QStringLiteral("-x"), package().deb, root.path()});
    ASSERT_EQ(unpack.status, 0) << str(unpack.err);
    const QString prefix = root.filePath(kPrefix);
    const QString example = prefix + QStringLiteral("/share/sktax/examples/") + exampleNames().front();

    QTemporaryDir work;
    const ProcessRun run = runClean(prefix + QStringLiteral("/bin/sktax"),
                                    {QStringLiteral("calc"), example + QStringLiteral(".json"), QStringLiteral("--json")},
                                    work.path(), {QStringLiteral("LD_DEBUG=files")});
    ASSERT_EQ(run.status, 0) << str(run.err);
    EXPECT_EQ(str(run.out), str(readFileBytes(example + QStringLiteral(".expected.json"))));
    static const QRegularExpression init(QStringLiteral("calling init: (\\S*libsk\\S+)"));
    int ours = 0;
    for (auto it = init.globalMatch(QString::fromLocal8Bit(run.err)); it.hasNext(); ++ours) {
        const QString path = it.next().captured(1);
        EXPECT_TRUE(isInside(path, prefix + QStringLiteral("/lib"))) << str(path);
    }
    EXPECT_EQ(ours, 3) << "the module and both host libraries";
}
