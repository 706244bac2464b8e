// The Debian package that cpack builds: its control fields, its contents (the installed layout
// under /opt/sktax, and beside it the command on the path, the desktop entry, the return-file
// type, the icon, the manual page and bash completion), the sktax it holds run from where the
// package was unpacked, and lintian's verdict.

#include "InstalledTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>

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
// The forms are drawn in DejaVu Sans.
INSTANTIATE_TEST_SUITE_P(Fonts, PackageDependency, ::testing::Values("fonts-dejavu-core"));

TEST(DebianPackage, holdsTheInstalledLayoutUnderOptSktaxAndTheSystemFilesBesideIt)
{
    ASSERT_PACKAGED();
    const ProcessRun run = runTool(QStringLiteral(SK_DPKG_DEB), {QStringLiteral("-c"), package().deb});
    ASSERT_EQ(run.status, 0) << str(run.err);
    QStringList files, system, links;
    for (const QString& line : QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // "-rwxr-xr-x root/root 9626408 2020-12-22 17:31 ./opt/sktax/bin/sktax"
        // "lrwxrwxrwx root/root 0 2020-12-22 17:31 ./usr/bin/sktax -> /opt/sktax/bin/sktax"
        if (line.startsWith(QLatin1Char('l'))) {
            links << line.mid(line.indexOf(QLatin1String(" ./")) + 3);
            continue;
        }
        if (!line.startsWith(QLatin1Char('-')))
            continue;
        EXPECT_TRUE(line.startsWith(QLatin1String("-rw-r--r-- root/root")) ||
                    line.startsWith(QLatin1String("-rwxr-xr-x root/root")))
            << str(line);
        const QString path = line.section(QLatin1Char(' '), -1);
        ASSERT_TRUE(path.startsWith(QStringLiteral("./"))) << str(line);
        if (path.startsWith(QStringLiteral("./") + kPrefix + QLatin1Char('/')))
            files << path.mid(kPrefix.size() + 3);
        else
            system << path.mid(2);
    }
    files.sort();
    system.sort();
    EXPECT_EQ(str(files.join(QLatin1Char('\n'))), str(expectedInstalledFiles().join(QLatin1Char('\n'))));
    EXPECT_EQ(str(system.join(QLatin1Char('\n'))), str(expectedSystemFiles().join(QLatin1Char('\n'))));
    EXPECT_EQ(str(links.join(QLatin1Char('\n'))), "usr/bin/sktax -> /opt/sktax/bin/sktax");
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

namespace {

// The package unpacked once into a scratch root, as dpkg would lay it out.
struct Unpacked {
    std::unique_ptr<QTemporaryDir> dir;
    ProcessRun run;
    QString root;
    QString path(const QString& relative) const { return root + QLatin1Char('/') + relative; }
};

const Unpacked& unpacked()
{
    static const Unpacked once = [] {
        Unpacked u;
        u.dir = std::make_unique<QTemporaryDir>();
        u.root = u.dir->filePath(QStringLiteral("root"));
        if (!package().deb.isEmpty())
            u.run = runTool(QStringLiteral(SK_DPKG_DEB), {QStringLiteral("-x"), package().deb, u.root});
        return u;
    }();
    return once;
}

#define ASSERT_UNPACKED()                                                                           \
    do {                                                                                            \
        ASSERT_PACKAGED();                                                                          \
        ASSERT_EQ(unpacked().run.status, 0) << str(unpacked().run.err);                             \
    } while (false)

const QString kCommandLink = QStringLiteral("usr/bin/sktax");

// A folder with `sktax` linking to the unpacked program as /usr/bin/sktax links to the installed
// one: a scratch root cannot hold the absolute link's target at its real place.
struct PathWithLink {
    QTemporaryDir dir;
    QString bin() const { return dir.filePath(QStringLiteral("bin")); }
    bool make()
    {
        const QString target = QFileInfo(unpacked().path(kCommandLink)).symLinkTarget();
        return QDir().mkpath(bin()) &&
               QFile::link(unpacked().root + target, bin() + QStringLiteral("/sktax"));
    }
};

// Runs `command` in a shell that finds sktax on its PATH through the link.
ProcessRun runFromShell(const PathWithLink& path, const QString& command, const QString& workDir,
                        QStringList env = QStringList())
{
    env << QStringLiteral("PATH=%1:/usr/bin:/bin").arg(path.bin());
    return runClean(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command}, workDir, env);
}

// The keys of a desktop entry's [Desktop Entry] group.
QMap<QString, QString> desktopEntry(const QString& file)
{
    QMap<QString, QString> keys;
    bool inGroup = false;
    for (const QString& line : QString::fromUtf8(readFileBytes(file)).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('[')))
            inGroup = line == QLatin1String("[Desktop Entry]");
        else if (inGroup && line.contains(QLatin1Char('=')) && !line.startsWith(QLatin1Char('#')))
            keys.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
    }
    return keys;
}

// The types that a shared-mime-info package file defines, each with its globs.
QMap<QString, QStringList> mimeTypes(const QString& file)
{
    QMap<QString, QStringList> types;
    QXmlStreamReader xml(readFileBytes(file));
    QString current;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("mime-type")) {
            current = xml.attributes().value(QLatin1String("type")).toString();
            types[current];
        } else if (xml.name() == QLatin1String("glob") && !current.isEmpty()) {
            types[current] << xml.attributes().value(QLatin1String("pattern")).toString();
        }
    }
    if (xml.hasError())
        types.clear();
    return types;
}

const QString kDesktopFile = QStringLiteral("usr/share/applications/sktax.desktop");
const QString kMimeFile = QStringLiteral("usr/share/mime/packages/sktax.xml");
const QString kReturnType = QStringLiteral("application/x-sktax-return+json");

} // namespace

TEST(PackagedCommand, usrBinSktaxLinksToTheProgramUnderThePrefix)
{
    ASSERT_UNPACKED();
    const QFileInfo link(unpacked().path(kCommandLink));
    ASSERT_TRUE(link.isSymLink());
    EXPECT_EQ(str(link.symLinkTarget()), "/" + str(kPrefix) + "/bin/sktax");
    const QFileInfo program(unpacked().root + link.symLinkTarget());
    EXPECT_TRUE(program.isFile() && program.isExecutable());
    // The private libraries stay under the prefix: none in the system's library folders.
    for (const QString& file : expectedSystemFiles())
        EXPECT_FALSE(file.startsWith(QLatin1String("usr/lib/")) || file.startsWith(QLatin1String("lib/"))) << str(file);
}

TEST(PackagedCommand, runsByNameFromAShellAndLoadsItsLibrariesFromThePrefix)
{
    ASSERT_UNPACKED();
    PathWithLink path;
    ASSERT_TRUE(path.make());
    const QString example = unpacked().path(kPrefix + QStringLiteral("/share/sktax/examples/") + exampleNames().front());
    QTemporaryDir work;
    const ProcessRun run = runFromShell(path, QStringLiteral("sktax calc \"$0\" --json").replace(QLatin1String("$0"), example + QStringLiteral(".json")),
                                        work.path(), {QStringLiteral("LD_DEBUG=files")});
    ASSERT_EQ(run.status, 0) << str(run.err);
    EXPECT_EQ(str(run.out), str(readFileBytes(example + QStringLiteral(".expected.json"))));
    static const QRegularExpression init(QStringLiteral("calling init: (\\S*libsk\\S+)"));
    int ours = 0;
    for (auto it = init.globalMatch(QString::fromLocal8Bit(run.err)); it.hasNext(); ++ours) {
        const QString lib = it.next().captured(1);
        EXPECT_TRUE(isInside(lib, unpacked().path(kPrefix + QStringLiteral("/lib")))) << str(lib);
    }
    EXPECT_EQ(ours, 3) << "the module and both host libraries";
}

TEST(PackagedCommand, findsItsTranslationBesideTheProgramItLinksTo)
{
    ASSERT_UNPACKED();
    PathWithLink path;
    ASSERT_TRUE(path.make());
    QTemporaryDir work;
    const ProcessRun run = runFromShell(path, QStringLiteral("sktax ui-dump SK428 --lang fr"), work.path());
    ASSERT_EQ(run.status, 0) << str(run.err);
    EXPECT_TRUE(QString::fromUtf8(run.out).contains(QStringLiteral("Partie A – Impôt de la Saskatchewan sur le revenu imposable")));
}

TEST(DesktopEntry, passesDesktopFileValidate)
{
    ASSERT_UNPACKED();
    const ProcessRun run = runTool(QStringLiteral(SK_DESKTOP_FILE_VALIDATE), {unpacked().path(kDesktopFile)});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(str(run.out + run.err), "");
}

TEST(DesktopEntry, namesTheProgramInBothLanguagesAndOpensAReturnFile)
{
    ASSERT_UNPACKED();
    const QMap<QString, QString> entry = desktopEntry(unpacked().path(kDesktopFile));
    EXPECT_EQ(str(entry.value(QStringLiteral("Type"))), "Application");
    EXPECT_EQ(str(entry.value(QStringLiteral("Name"))), "Saskatchewan 2020 tax return");
    const QString french = entry.value(QStringLiteral("Name[fr]"));
    EXPECT_FALSE(french.isEmpty());
    EXPECT_NE(str(french), str(entry.value(QStringLiteral("Name"))));
    EXPECT_EQ(str(entry.value(QStringLiteral("Exec"))), "sktax gui %f");
    EXPECT_EQ(str(entry.value(QStringLiteral("Terminal"))), "false");
    // The program it starts is the one on the path.
    EXPECT_TRUE(QFileInfo(unpacked().path(QStringLiteral("usr/bin/") +
                                          entry.value(QStringLiteral("Exec")).section(QLatin1Char(' '), 0, 0)))
                    .isSymLink());
    const QStringList types = entry.value(QStringLiteral("MimeType")).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    EXPECT_TRUE(types.contains(kReturnType)) << str(entry.value(QStringLiteral("MimeType")));
    // Every type it opens is a type the package defines or a common one.
    const QMap<QString, QStringList> defined = mimeTypes(unpacked().path(kMimeFile));
    for (const QString& type : types)
        EXPECT_TRUE(defined.contains(type)) << str(type);
    // Its icon is in the icon theme.
    const QString icon = entry.value(QStringLiteral("Icon"));
    ASSERT_FALSE(icon.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(unpacked().path(QStringLiteral("usr/share/icons/hicolor/scalable/apps/%1.svg").arg(icon))));
    EXPECT_TRUE(QFileInfo::exists(unpacked().path(QStringLiteral("usr/share/icons/hicolor/48x48/apps/%1.png").arg(icon))));
}

TEST(DesktopEntry, itsCommandHandsTheOpenedFileToTheWindow)
{
    ASSERT_UNPACKED();
    PathWithLink path;
    ASSERT_TRUE(path.make());
    QTemporaryDir work;
    // A file that cannot be read ends the window before it shows, naming the file: the path came
    // through as the file to open.
    const QString missing = work.filePath(QStringLiteral("missing.sktax.json"));
    QString exec = desktopEntry(unpacked().path(kDesktopFile)).value(QStringLiteral("Exec"));
    exec.replace(QLatin1String("%f"), QLatin1Char('\'') + missing + QLatin1Char('\''));
    const ProcessRun run = runFromShell(path, exec, work.path());
    EXPECT_EQ(run.status, 1) << str(run.err);
    EXPECT_TRUE(run.err.contains(missing.toUtf8())) << str(run.err);
}

TEST(ReturnFileType, isAJsonSubtypeToldByItsDoubleExtension)
{
    ASSERT_UNPACKED();
    const QMap<QString, QStringList> defined = mimeTypes(unpacked().path(kMimeFile));
    ASSERT_EQ(defined.keys(), QStringList{kReturnType});
    EXPECT_EQ(str(defined.value(kReturnType).join(QLatin1Char(' '))), "*.sktax.json");

    // The database that desktops read, built from the package's file as its trigger would.
    QTemporaryDir db;
    const QString mime = db.filePath(QStringLiteral("mime"));
    ASSERT_TRUE(QDir().mkpath(mime + QStringLiteral("/packages")));
    ASSERT_TRUE(QFile::copy(unpacked().path(kMimeFile), mime + QStringLiteral("/packages/sktax.xml")));
    const ProcessRun update = runClean(QStringLiteral(SK_UPDATE_MIME_DATABASE), {mime}, db.path(),
                                       {QStringLiteral("XDG_DATA_HOME=") + db.path(),
                                        QStringLiteral("XDG_DATA_DIRS=") + db.path()});
    ASSERT_EQ(update.status, 0) << str(update.err);
    EXPECT_EQ(str(update.err), "");
    EXPECT_TRUE(readFileBytes(mime + QStringLiteral("/globs2")).contains(":application/x-sktax-return+json:*.sktax.json\n"));
    EXPECT_TRUE(readFileBytes(mime + QStringLiteral("/subclasses")).contains("application/x-sktax-return+json application/json\n"));
    EXPECT_TRUE(readFileBytes(mime + QStringLiteral("/icons")).contains("application/x-sktax-return+json:sktax\n"));
}

class PackagedIcon : public ::testing::TestWithParam<int> {};

TEST_P(PackagedIcon, isASquarePictureOfItsFoldersSize)
{
    ASSERT_UNPACKED();
    const int size = GetParam();
    QImage icon;
    ASSERT_TRUE(icon.load(unpacked().path(QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/sktax.png").arg(size)), "PNG"));
    EXPECT_EQ(icon.width(), size);
    EXPECT_EQ(icon.height(), size);
    EXPECT_TRUE(icon.hasAlphaChannel());
    // Rounded corners on a transparent ground, the tile drawn in the middle.
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PackagedIcon, ::testing::ValuesIn(iconSizes()),
                         [](const ::testing::TestParamInfo<int>& row) { return "px" + std::to_string(row.param); });

TEST(PackagedIcon, scalableIconIsTheDrawnSvg)
{
    ASSERT_UNPACKED();
    const QString svg = unpacked().path(QStringLiteral("usr/share/icons/hicolor/scalable/apps/sktax.svg"));
    EXPECT_EQ(readFileBytes(svg), readFileBytes(QStringLiteral(SK_SOURCE_DIR "/packaging/sktax.svg")));
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.defaultSize(), QSize(256, 256));
}

TEST(PackagedManual, isTheCompressedPageAndManFindsIt)
{
    ASSERT_UNPACKED();
    const QString gz = unpacked().path(QStringLiteral("usr/share/man/man1/sktax.1.gz"));
    ASSERT_TRUE(readFileBytes(gz).startsWith("\x1f\x8b"));
    const ProcessRun gunzip = runTool(QStringLiteral("gzip"), {QStringLiteral("-dc"), gz});
    ASSERT_EQ(gunzip.status, 0) << str(gunzip.err);
    EXPECT_EQ(gunzip.out, readFileBytes(QStringLiteral(SK_SOURCE_DIR "/packaging/sktax.1")));

    // `man sktax` with the package's manual folder as the only one.
    QTemporaryDir work;
    const ProcessRun man = runClean(QStringLiteral(SK_MAN), {QStringLiteral("--warnings"), QStringLiteral("sktax")}, work.path(),
                                    {QStringLiteral("MANPATH=") + unpacked().path(QStringLiteral("usr/share/man")),
                                     QStringLiteral("MANPAGER=cat"), QStringLiteral("MANWIDTH=80")});
    ASSERT_EQ(man.status, 0) << str(man.err);
    EXPECT_EQ(str(man.err), "");
    EXPECT_TRUE(man.out.contains("SKTAX(1)")) << str(man.out);
}

TEST(PackagedCompletion, isTheScriptAndCompletesACommand)
{
    ASSERT_UNPACKED();
    const QString script = unpacked().path(QStringLiteral("usr/share/bash-completion/completions/sktax"));
    EXPECT_EQ(readFileBytes(script), readFileBytes(QStringLiteral(SK_SOURCE_DIR "/packaging/sktax.bash-completion")));
    QTemporaryDir work;
    const ProcessRun run = runClean(QStringLiteral("/bin/bash"),
                                    {QStringLiteral("-c"),
                                     QStringLiteral("source \"$1\"; complete -p sktax; COMP_WORDS=(sktax ui); COMP_CWORD=1; "
                                                    "_sktax; printf '%s\\n' \"${COMPREPLY[@]}\""),
                                     QStringLiteral("bash"), script},
                                    work.path());
    ASSERT_EQ(run.status, 0) << str(run.err);
    EXPECT_EQ(str(run.out), "complete -F _sktax sktax\nui-dump\n");
}

TEST(PackagedDocs, changelogIsForThisVersion)
{
    ASSERT_UNPACKED();
    const ProcessRun run = runTool(QStringLiteral("gzip"), {QStringLiteral("-dc"), unpacked().path(QStringLiteral("usr/share/doc/sktax/changelog.gz"))});
    ASSERT_EQ(run.status, 0) << str(run.err);
    EXPECT_TRUE(run.out.startsWith("sktax (" SK_VERSION ") ")) << str(run.out);
}

TEST(Lintian, reportsNoErrorOrWarning)
{
    ASSERT_PACKAGED();
    const ProcessRun run = runTool(QStringLiteral(SK_LINTIAN), {package().deb});
    for (const QString& line : QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        EXPECT_FALSE(line.startsWith(QLatin1String("E: ")) || line.startsWith(QLatin1String("W: "))) << str(line);
    EXPECT_EQ(run.status, 0) << str(run.out) << str(run.err);
}

TEST(Lintian, overridesOnlyThePrefixUnderOpt)
{
    ASSERT_PACKAGED();
    const ProcessRun run = runTool(QStringLiteral(SK_LINTIAN), {QStringLiteral("--show-overrides"), package().deb});
    int overridden = 0;
    for (const QString& line : QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (!line.startsWith(QLatin1String("O: ")))
            continue;
        ++overridden;
        EXPECT_TRUE(line.startsWith(QLatin1String("O: sktax: dir-or-file-in-opt [opt/sktax/"))) << str(line);
    }
    // The override is read: the files under /opt are reported as overridden.
    EXPECT_GT(overridden, 0) << str(run.out) << str(run.err);
}
