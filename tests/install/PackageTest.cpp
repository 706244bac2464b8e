// The Debian package that cpack builds: its control fields, its contents (the installed layout
// under /opt/sktax, and beside it the command on the path, the desktop entry, the return-file
// type, the icon, the manual page, bash completion and the Python module's path file), the sktax
// it holds run from where the package was unpacked, the hardening of its binaries, its Python
// module imported by python3, and lintian's verdict.

#include "InstalledTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

std::string str(const QString& s) { return s.toStdString(); }
std::string str(const QByteArray& s) { return s.toStdString(); }

// Without a leading slash, so that it can be appended to an unpacked root as well as matched
// against the "./" paths in the package listing.
const QString kPrefix = QStringLiteral("opt/sktax");

struct Package {
    // Owns the folder the .deb lies in. The folder is deleted with this object, so the path in deb
    // is good only as long as the Package lives.
    std::unique_ptr<QTemporaryDir> dir;
    ProcessRun cpack;
    QString deb; // the one .deb written, empty when there is not exactly one
};

// The package built once for the whole test program, into a directory of its own.
const Package& package()
{
    // cpack runs on the first call, and its outcome, good or bad, is kept until the program ends.
    // The tests share this one package and must not change it.
    static const Package once = [] {
        Package p;
        p.dir = std::make_unique<QTemporaryDir>();
        p.cpack = runTool(QStringLiteral(SK_CPACK),
                          {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                           QStringLiteral(SK_BINARY_DIR "/CPackConfig.cmake"), QStringLiteral("-B"), p.dir->path()});
        const QStringList debs = QDir(p.dir->path()).entryList({QStringLiteral("*.deb")}, QDir::Files);
        // With no .deb or several, the path stays empty and ASSERT_PACKAGED reports it, rather
        // than a test picking one at random.
        if (debs.size() == 1)
            p.deb = QDir(p.dir->path()).filePath(debs.front());
        return p;
    }();
    return once;
}

// Checks cpack's status first, so a failed build shows cpack's own output and not just a missing
// file. It returns from the caller on failure and so fits only functions that return void. Every
// use of package().deb in a test comes after it.
#define ASSERT_PACKAGED()                                                                           \
    do {                                                                                            \
        ASSERT_EQ(package().cpack.status, 0) << str(package().cpack.out) << str(package().cpack.err); \
        ASSERT_FALSE(package().deb.isEmpty()) << "not exactly one .deb written";                    \
    } while (false)

QString field(const char* name)
{
    // Asked for one field, dpkg-deb prints the bare value without its name. A failed call gives
    // the same empty string as an absent field, which the callers' checks then reject.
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
    // The version comes from the build and the architecture from the package itself, so the file
    // name is checked against both without fixing the machine type here.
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
    // The name must start the field or follow a comma or a bar, and must end at a space, a comma
    // or the end. So "libqt5gui5 (>= 5.1)" satisfies libqt5gui5, but "libqt5gui5-gles" does not.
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
    // Each regular file goes to one of two lists, by whether it lies under the prefix, and links
    // to a third. Folders are left out.
    QStringList files, system, links;
    for (const QString& line : QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // "-rwxr-xr-x root/root 9626408 2020-12-22 17:31 ./opt/sktax/bin/sktax"
        // "lrwxrwxrwx root/root 0 2020-12-22 17:31 ./usr/bin/sktax -> /opt/sktax/bin/sktax"
        if (line.startsWith(QLatin1Char('l'))) {
            // The 3 skips the space and the "./", leaving "usr/bin/sktax -> /opt/sktax/bin/sktax"
            // to compare in one piece.
            links << line.mid(line.indexOf(QLatin1String(" ./")) + 3);
            continue;
        }
        if (!line.startsWith(QLatin1Char('-')))
            continue;
        // Files must belong to root and be either 0644 or 0755; any other mode, such as one
        // writable by the group, fails here.
        EXPECT_TRUE(line.startsWith(QLatin1String("-rw-r--r-- root/root")) ||
                    line.startsWith(QLatin1String("-rwxr-xr-x root/root")))
            << str(line);
        // The path is the last field of the line, which holds as long as no packaged file has a
        // space in its name.
        const QString path = line.section(QLatin1Char(' '), -1);
        ASSERT_TRUE(path.startsWith(QStringLiteral("./"))) << str(line);
        // The prefix is 9 characters, and "./" with the slash after it makes 3 more. Cutting 12
        // from "./opt/sktax/bin/sktax" leaves "bin/sktax", the form the expected list uses.
        if (path.startsWith(QStringLiteral("./") + kPrefix + QLatin1Char('/')))
            files << path.mid(kPrefix.size() + 3);
        else
            system << path.mid(2);
    }
    files.sort();
    system.sort();
    // Both sides are sorted, so one comparison finds missing and surplus files alike and the
    // failure shows them line by line.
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
    // Takes the first example by name, so the source tree must have at least one, with its
    // .expected.json beside it.
    const QString example = prefix + QStringLiteral("/share/sktax/examples/") + exampleNames().front();

    QTemporaryDir work;
    // LD_DEBUG=files makes the dynamic loader log to the error stream, so standard output stays
    // purely the program's and can be compared with the golden file whole. The clean environment
    // has no library path that could help the program find its libraries.
    const ProcessRun run = runClean(prefix + QStringLiteral("/bin/sktax"),
                                    {QStringLiteral("calc"), example + QStringLiteral(".json"), QStringLiteral("--json")},
                                    work.path(), {QStringLiteral("LD_DEBUG=files")});
    ASSERT_EQ(run.status, 0) << str(run.err);
    EXPECT_EQ(str(run.out), str(readFileBytes(example + QStringLiteral(".expected.json"))));
    static const QRegularExpression init(QStringLiteral("calling init: (\\S*libsk\\S+)"));
    int ours = 0;
    // The count goes up once for each matching log line, while next() in the body moves the
    // iterator on.
    for (auto it = init.globalMatch(QString::fromLocal8Bit(run.err)); it.hasNext(); ++ours) {
        const QString path = it.next().captured(1);
        EXPECT_TRUE(isInside(path, prefix + QStringLiteral("/lib"))) << str(path);
    }
    // The count also guards the loop above: with no matching line in the log it would have checked
    // nothing and passed.
    EXPECT_EQ(ours, 3) << "the module and both host libraries";
}

namespace {

// The package unpacked once into a scratch root, as dpkg would lay it out.
struct Unpacked {
    // Keeps the scratch folder alive for as long as the tests use root, which lies inside it.
    std::unique_ptr<QTemporaryDir> dir;
    ProcessRun run;
    QString root;
    // Takes a path without a leading slash. Absolute paths, such as a link's target, are appended
    // to root directly.
    QString path(const QString& relative) const { return root + QLatin1Char('/') + relative; }
};

const Unpacked& unpacked()
{
    static const Unpacked once = [] {
        Unpacked u;
        u.dir = std::make_unique<QTemporaryDir>();
        u.root = u.dir->filePath(QStringLiteral("root"));
        // Without a package nothing is run and the status keeps its initial -1, so this can never
        // pass for a successful unpacking.
        if (!package().deb.isEmpty())
            u.run = runTool(QStringLiteral(SK_DPKG_DEB), {QStringLiteral("-x"), package().deb, u.root});
        return u;
    }();
    return once;
}

// The package is checked before the unpacking, so that a failed build is reported as such and not
// as an unpacking error with no message.
#define ASSERT_UNPACKED()                                                                           \
    do {                                                                                            \
        ASSERT_PACKAGED();                                                                          \
        ASSERT_EQ(unpacked().run.status, 0) << str(unpacked().run.err);                             \
    } while (false)

const QString kCommandLink = QStringLiteral("usr/bin/sktax");
const QString kPythonPathFile = QStringLiteral("usr/lib/python3/dist-packages/sktax.pth");

// A folder with `sktax` linking to the unpacked program as /usr/bin/sktax links to the installed
// one: a scratch root cannot hold the absolute link's target at its real place.
struct PathWithLink {
    // Holds the link's folder and removes it with this object, so a PathWithLink must outlive the
    // commands run through it.
    QTemporaryDir dir;
    QString bin() const { return dir.filePath(QStringLiteral("bin")); }
    bool make()
    {
        // The target is read from the packaged link, not written down here, and then placed below
        // the scratch root: /opt/sktax/bin/sktax becomes <root>/opt/sktax/bin/sktax. A wrong link
        // in the package therefore breaks the tests that run through it.
        const QString target = QFileInfo(unpacked().path(kCommandLink)).symLinkTarget();
        return QDir().mkpath(bin()) &&
               QFile::link(unpacked().root + target, bin() + QStringLiteral("/sktax"));
    }
};

// Runs `command` in a shell that finds sktax on its PATH through the link.
ProcessRun runFromShell(const PathWithLink& path, const QString& command, const QString& workDir,
                        QStringList env = QStringList())
{
    // runClean inserts extra entries after its own defaults, so this PATH replaces the plain one.
    // The link's folder comes first, so an sktax in /usr/bin cannot be run in its place.
    env << QStringLiteral("PATH=%1:/usr/bin:/bin").arg(path.bin());
    return runClean(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command}, workDir, env);
}

// The keys of a desktop entry's [Desktop Entry] group.
QMap<QString, QString> desktopEntry(const QString& file)
{
    QMap<QString, QString> keys;
    bool inGroup = false;
    for (const QString& line : QString::fromUtf8(readFileBytes(file)).split(QLatin1Char('\n'))) {
        // A heading line switches reading on or off, so keys of other groups, such as desktop
        // actions, do not overwrite those of the main one.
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
            // Enters the type even when it has no glob, so a type defined without any still shows
            // up among the keys.
            types[current];
        } else if (xml.name() == QLatin1String("glob") && !current.isEmpty()) {
            // A glob is counted to the mime-type element opened most recently; one that comes
            // before any type is ignored.
            types[current] << xml.attributes().value(QLatin1String("pattern")).toString();
        }
    }
    // What was read before a syntax error could look complete, so a malformed file yields no types
    // at all and the callers' checks fail.
    if (xml.hasError())
        types.clear();
    return types;
}

const QString kDesktopFile = QStringLiteral("usr/share/applications/sktax.desktop");
const QString kMimeFile = QStringLiteral("usr/share/mime/packages/sktax.xml");
// The desktop entry has to list this type and the MIME package has to define it and no other; the
// tests below check both files against this one name.
const QString kReturnType = QStringLiteral("application/x-sktax-return+json");

} // namespace

TEST(PackagedCommand, usrBinSktaxLinksToTheProgramUnderThePrefix)
{
    ASSERT_UNPACKED();
    const QFileInfo link(unpacked().path(kCommandLink));
    // Without a link, the target read next would be empty and the checks below would look at the
    // root itself.
    ASSERT_TRUE(link.isSymLink());
    EXPECT_EQ(str(link.symLinkTarget()), "/" + str(kPrefix) + "/bin/sktax");
    // The link's target is absolute, so it is looked up below the scratch root; followed as it
    // stands, it would lead to whatever the machine itself has under /opt.
    const QFileInfo program(unpacked().root + link.symLinkTarget());
    EXPECT_TRUE(program.isFile() && program.isExecutable());
    // The private libraries stay under the prefix: none in the system's library folders, where
    // the Python module's path file is the one file.
    for (const QString& file : expectedSystemFiles())
        EXPECT_FALSE((file.startsWith(QLatin1String("usr/lib/")) && file != kPythonPathFile) ||
                     file.startsWith(QLatin1String("lib/")))
            << str(file);
}

namespace {

// What the dynamic loader told under LD_DEBUG=files: the module and both host libraries, each
// loaded from the unpacked prefix.
void expectOurLibrariesFromThePrefix(const QByteArray& loaderLog)
{
    // Takes the path after "calling init:" when it contains libsk. Qt and the system's libraries
    // do not match and are not held to the prefix.
    static const QRegularExpression init(QStringLiteral("calling init: (\\S*libsk\\S+)"));
    int ours = 0;
    for (auto it = init.globalMatch(QString::fromLocal8Bit(loaderLog)); it.hasNext(); ++ours) {
        const QString lib = it.next().captured(1);
        EXPECT_TRUE(isInside(lib, unpacked().path(kPrefix + QStringLiteral("/lib")))) << str(lib);
    }
    // Exactly three, so an empty log fails here, and so does a library that was never loaded.
    EXPECT_EQ(ours, 3) << "the module and both host libraries";
}

} // namespace

TEST(PackagedCommand, runsByNameFromAShellAndLoadsItsLibrariesFromThePrefix)
{
    ASSERT_UNPACKED();
    PathWithLink path;
    ASSERT_TRUE(path.make());
    const QString example = unpacked().path(kPrefix + QStringLiteral("/share/sktax/examples/") + exampleNames().front());
    QTemporaryDir work;
    // The example's path takes the place of $0 before the shell sees the command. The double
    // quotes around it stay, so a temporary path with spaces would still be one argument.
    const ProcessRun run = runFromShell(path, QStringLiteral("sktax calc \"$0\" --json").replace(QLatin1String("$0"), example + QStringLiteral(".json")),
                                        work.path(), {QStringLiteral("LD_DEBUG=files")});
    ASSERT_EQ(run.status, 0) << str(run.err);
    EXPECT_EQ(str(run.out), str(readFileBytes(example + QStringLiteral(".expected.json"))));
    expectOurLibrariesFromThePrefix(run.err);
}

TEST(PackagedCommand, findsItsTranslationBesideTheProgramItLinksTo)
{
    ASSERT_UNPACKED();
    PathWithLink path;
    ASSERT_TRUE(path.make());
    QTemporaryDir work;
    // The environment's LANG is C.UTF-8, so the French can only come from --lang. The program is
    // started through a link whose folder holds nothing else, so it must look for its translations
    // from where the link leads.
    const ProcessRun run = runFromShell(path, QStringLiteral("sktax ui-dump SK428 --lang fr"), work.path());
    ASSERT_EQ(run.status, 0) << str(run.err);
    EXPECT_TRUE(QString::fromUtf8(run.out).contains(QStringLiteral("Partie A – Impôt de la Saskatchewan sur le revenu imposable")));
}

TEST(DesktopEntry, passesDesktopFileValidate)
{
    ASSERT_UNPACKED();
    const ProcessRun run = runTool(QStringLiteral(SK_DESKTOP_FILE_VALIDATE), {unpacked().path(kDesktopFile)});
    EXPECT_EQ(run.status, 0);
    // The validator can print a warning or a hint and still exit with 0, so its output has to be
    // empty as well.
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
    // A French name that merely repeats the English one counts as untranslated.
    EXPECT_NE(str(french), str(entry.value(QStringLiteral("Name"))));
    EXPECT_EQ(str(entry.value(QStringLiteral("Exec"))), "sktax gui %f");
    EXPECT_EQ(str(entry.value(QStringLiteral("Terminal"))), "false");
    // The program it starts is the one on the path.
    EXPECT_TRUE(QFileInfo(unpacked().path(QStringLiteral("usr/bin/") +
                                          entry.value(QStringLiteral("Exec")).section(QLatin1Char(' '), 0, 0)))
                    .isSymLink());
    // The list is usually closed with a semicolon, which would otherwise leave an empty last type.
    const QStringList types = entry.value(QStringLiteral("MimeType")).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    EXPECT_TRUE(types.contains(kReturnType)) << str(entry.value(QStringLiteral("MimeType")));
    // Every type it opens is a type the package defines or a common one.
    const QMap<QString, QStringList> defined = mimeTypes(unpacked().path(kMimeFile));
    for (const QString& type : types)
        EXPECT_TRUE(defined.contains(type)) << str(type);
    // Its icon is in the icon theme.
    const QString icon = entry.value(QStringLiteral("Icon"));
    // With an empty name the two paths below would only look for ".svg" and ".png", so the test
    // ends here with the real cause.
    ASSERT_FALSE(icon.isEmpty());
    // The entry gives an icon by bare name. It must exist as the scalable drawing and in at least
    // the 48 pixel folder.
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
    // Stands in for the desktop, which replaces %f with the file's path. The single quotes keep
    // the path one argument for the shell.
    exec.replace(QLatin1String("%f"), QLatin1Char('\'') + missing + QLatin1Char('\''));
    // The offscreen platform set by runClean lets the window program start on a machine without a
    // display.
    const ProcessRun run = runFromShell(path, exec, work.path());
    EXPECT_EQ(run.status, 1) << str(run.err);
    EXPECT_TRUE(run.err.contains(missing.toUtf8())) << str(run.err);
}

TEST(ReturnFileType, isAJsonSubtypeToldByItsDoubleExtension)
{
    ASSERT_UNPACKED();
    const QMap<QString, QStringList> defined = mimeTypes(unpacked().path(kMimeFile));
    // Compares the whole list of keys, so a second type in the package's file fails as surely as a
    // missing one.
    ASSERT_EQ(defined.keys(), QStringList{kReturnType});
    EXPECT_EQ(str(defined.value(kReturnType).join(QLatin1Char(' '))), "*.sktax.json");

    // The database that desktops read, built from the package's file as its trigger would.
    QTemporaryDir db;
    const QString mime = db.filePath(QStringLiteral("mime"));
    // update-mime-database reads its sources from a folder named packages below the one it is
    // given and writes the database files beside that folder.
    ASSERT_TRUE(QDir().mkpath(mime + QStringLiteral("/packages")));
    ASSERT_TRUE(QFile::copy(unpacked().path(kMimeFile), mime + QStringLiteral("/packages/sktax.xml")));
    // Both XDG variables point into the temporary folder, which keeps the machine's own MIME data
    // out of the result.
    const ProcessRun update = runClean(QStringLiteral(SK_UPDATE_MIME_DATABASE), {mime}, db.path(),
                                       {QStringLiteral("XDG_DATA_HOME=") + db.path(),
                                        QStringLiteral("XDG_DATA_DIRS=") + db.path()});
    ASSERT_EQ(update.status, 0) << str(update.err);
    EXPECT_EQ(str(update.err), "");
    // A line of globs2 is weight:type:glob. The text looked for starts at the first colon, so any
    // weight is accepted.
    EXPECT_TRUE(readFileBytes(mime + QStringLiteral("/globs2")).contains(":application/x-sktax-return+json:*.sktax.json\n"));
    // Each line pairs a type with its parent. Through it, programs that open plain JSON can also
    // open a return.
    EXPECT_TRUE(readFileBytes(mime + QStringLiteral("/subclasses")).contains("application/x-sktax-return+json application/json\n"));
    EXPECT_TRUE(readFileBytes(mime + QStringLiteral("/icons")).contains("application/x-sktax-return+json:sktax\n"));
}

class PackagedIcon : public ::testing::TestWithParam<int> {};

TEST_P(PackagedIcon, isASquarePictureOfItsFoldersSize)
{
    ASSERT_UNPACKED();
    const int size = GetParam();
    QImage icon;
    // The folder's name and the picture are tied to the same parameter: for 48 the file under
    // 48x48 must measure 48 by 48. Loading is asserted because the pixel checks below need an
    // image.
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
    // Compared byte for byte, so the package must carry the source drawing itself and not a
    // converted copy.
    EXPECT_EQ(readFileBytes(svg), readFileBytes(QStringLiteral(SK_SOURCE_DIR "/packaging/sktax.svg")));
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.defaultSize(), QSize(256, 256));
}

TEST(PackagedManual, isTheCompressedPageAndManFindsIt)
{
    ASSERT_UNPACKED();
    const QString gz = unpacked().path(QStringLiteral("usr/share/man/man1/sktax.1.gz"));
    // 1f 8b are the first two bytes of a gzip file; a page packed uncompressed under the .gz name
    // stops here.
    ASSERT_TRUE(readFileBytes(gz).startsWith("\x1f\x8b"));
    // -c writes to standard output and leaves the .gz in place, which matters because the other
    // tests share the unpacked tree.
    const ProcessRun gunzip = runTool(QStringLiteral("gzip"), {QStringLiteral("-dc"), gz});
    ASSERT_EQ(gunzip.status, 0) << str(gunzip.err);
    EXPECT_EQ(gunzip.out, readFileBytes(QStringLiteral(SK_SOURCE_DIR "/packaging/sktax.1")));

    // `man sktax` with the package's manual folder as the only one.
    QTemporaryDir work;
    // MANPATH replaces the search path, so the page can only be found in the package. With cat as
    // pager man neither waits for a key nor needs a terminal.
    const ProcessRun man = runClean(QStringLiteral(SK_MAN), {QStringLiteral("--warnings"), QStringLiteral("sktax")}, work.path(),
                                    {QStringLiteral("MANPATH=") + unpacked().path(QStringLiteral("usr/share/man")),
                                     QStringLiteral("MANPAGER=cat"), QStringLiteral("MANWIDTH=80")});
    ASSERT_EQ(man.status, 0) << str(man.err);
    EXPECT_EQ(str(man.err), "");
    EXPECT_TRUE(man.out.contains("SKTAX(1)")) << str(man.out);
}

namespace {

// The manual page's source without font changes and escapes, by section.
QMap<QString, QStringList> manualSections()
{
    // Font changes go first, so that a path or heading split by one is whole again before it is
    // compared.
    static const QRegularExpression font(QStringLiteral("\\\\f(?:[BIRP]|\\(..|\\[[^\\]]*\\])"));
    QMap<QString, QStringList> sections;
    QString current;
    for (QString line : QString::fromUtf8(readFileBytes(QStringLiteral(SK_SOURCE_DIR "/packaging/sktax.1"))).split(QLatin1Char('\n'))) {
        line.remove(font);
        line.remove(QLatin1String("\\%"));
        line.replace(QLatin1String("\\-"), QLatin1String("-"));
        if (line.startsWith(QLatin1String(".SH "))) {
            current = line.mid(4).remove(QLatin1Char('"')).trimmed();
            continue;
        }
        // Only a line below a heading creates an entry, so a heading without text is absent from
        // the map. Lines before the first heading collect under the empty name.
        sections[current] << line;
    }
    return sections;
}

} // namespace

TEST(PackagedManual, namesOnlyFilesThePackageHoldsAndItsSchemaPageAndPythonModule)
{
    ASSERT_UNPACKED();
    // Each entry of FILES: ".TP", then ".I PATH".
    const QStringList files = manualSections().value(QStringLiteral("FILES"));
    QStringList named;
    // Collects a tag only when it is an absolute path in italics: ".I /opt/sktax/x" gives
    // "/opt/sktax/x". Other entries, such as a file in the user's home folder, are passed over.
    // The bound keeps the line after .TP in range.
    for (int i = 0; i + 1 < files.size(); ++i)
        if (files[i] == QLatin1String(".TP") && files[i + 1].startsWith(QLatin1String(".I /")))
            named << files[i + 1].mid(3).trimmed();
    const QString prefix = QLatin1Char('/') + kPrefix + QLatin1Char('/');
    // The page names the result document's schema before the install holds it; from the day the
    // installed layout lists it, the package must hold it as every other file the page names.
    const QString resultSchema = QStringLiteral("share/sktax/result.schema.json");
    const bool resultSchemaInstalled = expectedInstalledFiles().contains(resultSchema);
    for (const QString& path : named) {
        if (path == prefix + resultSchema && !resultSchemaInstalled)
            continue;
        // The page gives paths as they are once installed, so each is looked up below the scratch
        // root.
        EXPECT_TRUE(QFileInfo::exists(unpacked().root + path)) << str(path);
    }

    // These three must be named in both SEE ALSO and FILES; the list is used once for each
    // section.
    QStringList wanted = {prefix + QStringLiteral("share/sktax/return.schema.json"), prefix + resultSchema,
                          prefix + QStringLiteral("share/doc/sktax/return-file.md")};
    const QString seeAlso = manualSections().value(QStringLiteral("SEE ALSO")).join(QLatin1Char(' '));
    for (const QString& path : wanted)
        EXPECT_TRUE(seeAlso.contains(path)) << str(path) << " not in SEE ALSO: " << str(seeAlso);
#ifdef SK_PYTHON_MODULE_FILE
    // Added only after the SEE ALSO loop, so the module's folder and the path file are required in
    // FILES alone.
    wanted << prefix + QFileInfo(QStringLiteral(SK_PYTHON_MODULE_FILE)).path() << QLatin1Char('/') + kPythonPathFile;
    EXPECT_TRUE(files.join(QLatin1Char(' ')).contains(QLatin1String("import sktax")));
#endif
    for (const QString& path : wanted)
        EXPECT_TRUE(named.contains(path)) << str(path) << " not in FILES: " << str(named.join(QLatin1Char(' ')));
}

TEST(PackagedCompletion, isTheScriptAndCompletesACommand)
{
    ASSERT_UNPACKED();
    const QString script = unpacked().path(QStringLiteral("usr/share/bash-completion/completions/sktax"));
    EXPECT_EQ(readFileBytes(script), readFileBytes(QStringLiteral(SK_SOURCE_DIR "/packaging/sktax.bash-completion")));
    QTemporaryDir work;
    // "complete -p" prints how the script registered itself, which shows that bash would call
    // _sktax for this command. Then "ui" is completed as word 1, and since only ui-dump begins
    // with it, the whole output is known in advance.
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
    // Decompressed to standard output, so the shared unpacked file is not replaced.
    const ProcessRun run = runTool(QStringLiteral("gzip"), {QStringLiteral("-dc"), unpacked().path(QStringLiteral("usr/share/doc/sktax/changelog.gz"))});
    ASSERT_EQ(run.status, 0) << str(run.err);
    // A Debian changelog puts its newest entry first, so the opening line has to carry the version
    // being built.
    EXPECT_TRUE(run.out.startsWith("sktax (" SK_VERSION ") ")) << str(run.out);
}

// The hardening tags other than relro are of the info level, which lintian shows only when asked.
TEST(Lintian, reportsNoErrorWarningOrHardeningTag)
{
    ASSERT_PACKAGED();
    const ProcessRun run = runTool(QStringLiteral(SK_LINTIAN), {QStringLiteral("--display-info"), QStringLiteral("--pedantic"), package().deb});
    // Splits a line into its level and its tag: "I: sktax: hardening-no-pie ..." gives "I" and
    // "hardening-no-pie". Lines of any other shape are skipped.
    static const QRegularExpression tag(QStringLiteral("^([EWIPX]): sktax: (\\S+)"));
    for (const QString& line : QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = tag.match(line);
        if (!m.hasMatch())
            continue;
        EXPECT_FALSE(m.captured(1) == QLatin1String("E") || m.captured(1) == QLatin1String("W")) << str(line);
        // Hardening tags fail at whatever level they are reported, while other informational and
        // pedantic tags are let through.
        EXPECT_FALSE(m.captured(2).startsWith(QLatin1String("hardening-"))) << str(line);
    }
    // Checked after the loop, so the offending lines are reported one by one before the full
    // output.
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
        // The opening bracket and the path are part of the match, so an override for the same tag
        // outside /opt/sktax fails too.
        EXPECT_TRUE(line.startsWith(QLatin1String("O: sktax: dir-or-file-in-opt [opt/sktax/"))) << str(line);
    }
    // The override is read: the files under /opt are reported as overridden.
    EXPECT_GT(overridden, 0) << str(run.out) << str(run.err);
}

namespace {

// The programs and libraries of the unpacked package, below its root.
QStringList packagedElfFiles()
{
    QStringList elf;
    for (const QString& file : filesUnder(unpacked().root)) {
        QFile f(unpacked().path(file));
        // Links are passed over so that a binary is not listed twice. The literal is written in
        // two pieces because in "\x7fELF" the E would be read as a further hex digit. A file
        // shorter than four bytes simply does not match.
        if (!QFileInfo(f).isSymLink() && f.open(QIODevice::ReadOnly) && f.read(4) == "\x7f" "ELF")
            elf << file;
    }
    return elf;
}

} // namespace

TEST(PackagedBinaries, bindEveryRelocationAtLoadAndMakeThemReadOnly)
{
    ASSERT_UNPACKED();
    QStringList expected = {kPrefix + QStringLiteral("/bin/sktax"), kPrefix + QStringLiteral("/lib/libskhostfed.so"),
                            kPrefix + QStringLiteral("/lib/libskhostform.so"), kPrefix + QStringLiteral("/lib/libskprov.so")};
#ifdef SK_PYTHON_MODULE_FILE
    expected << kPrefix + QStringLiteral("/" SK_PYTHON_MODULE_FILE);
#endif
    // Sorted because filesUnder, and so the list found, is sorted as well. A new binary in the
    // package has to be added above, or this comparison fails.
    expected.sort();
    const QStringList elf = packagedElfFiles();
    EXPECT_EQ(str(elf.join(QLatin1Char(' '))), str(expected.join(QLatin1Char(' '))));
    // Looks for the word NOW on the FLAGS_1 line alone, as in "(FLAGS_1) Flags: NOW PIE"; the
    // pattern cannot run on into the next line.
    static const QRegularExpression now(QStringLiteral("\\(FLAGS_1\\)\\s+Flags:[^\\n]*\\bNOW\\b"));
    for (const QString& file : elf) {
        const ProcessRun dynamic = runTool(QStringLiteral(SK_READELF), {QStringLiteral("-d"), QStringLiteral("-W"), unpacked().path(file)});
        ASSERT_EQ(dynamic.status, 0) << str(dynamic.err);
        EXPECT_TRUE(now.match(QString::fromUtf8(dynamic.out)).hasMatch()) << str(file) << ": not bound at load\n" << str(dynamic.out);
        // The RELRO segment is needed along with NOW: with lazy binding, part of the relocation
        // table has to stay writable, so neither finding is enough alone.
        const ProcessRun segments = runTool(QStringLiteral(SK_READELF), {QStringLiteral("-l"), QStringLiteral("-W"), unpacked().path(file)});
        ASSERT_EQ(segments.status, 0) << str(segments.err);
        EXPECT_TRUE(segments.out.contains("GNU_RELRO")) << str(file) << ": no read-only relocations";
    }
}

namespace {

// The functions glibc has a checked variant of (__NAME_chk), from the C library this test runs
// with, less the memory functions: the compiler leaves those plain wherever it cannot see the
// size, so they are no sign of a build without fortification.
QSet<QString> fortifiableFunctions()
{
    // dladdr tells which loaded library an address belongs to, so the C library's file is found
    // without knowing its path on this machine. When that fails the set is empty, and the caller's
    // check for snprintf reports it.
    Dl_info libc{};
    if (dladdr(reinterpret_cast<void*>(&::free), &libc) == 0 || libc.dli_fname == nullptr)
        return {};
    const ProcessRun run = runTool(QStringLiteral(SK_READELF), {QStringLiteral("--dyn-syms"), QStringLiteral("-W"),
                                                                QString::fromLocal8Bit(libc.dli_fname)});
    // Captures the plain name between the marks: "__snprintf_chk" yields "snprintf".
    static const QRegularExpression checked(QStringLiteral("\\b__(\\w+)_chk\\b"));
    // Drops memcpy, memmove and memset and their wide forms, such as wmemcpy.
    static const QRegularExpression memory(QStringLiteral("^w?mem(cpy|move|set)$"));
    QSet<QString> names;
    for (auto it = checked.globalMatch(QString::fromUtf8(run.out)); it.hasNext();) {
        const QString name = it.next().captured(1);
        if (!memory.match(name).hasMatch())
            names.insert(name);
    }
    return names;
}

// The names of the functions an ELF file takes from other libraries.
QStringList undefinedSymbols(const QString& file)
{
    const ProcessRun run = runTool(QStringLiteral(SK_READELF), {QStringLiteral("--dyn-syms"), QStringLiteral("-W"), file});
    QStringList names;
    for (const QString& line : QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // "    12: 0000000000000000     0 FUNC    GLOBAL DEFAULT  UND __snprintf_chk@GLIBC_2.3.4 (4)"
        const QStringList cols = line.simplified().split(QLatin1Char(' '));
        // Once the spaces are collapsed, column 3 is the symbol's type, 6 its section and 7 its
        // name. UND marks a function taken from elsewhere. In the line above the name is cut at
        // the '@' to "__snprintf_chk".
        if (cols.size() >= 8 && cols[6] == QLatin1String("UND") && cols[3] == QLatin1String("FUNC"))
            names << cols[7].section(QLatin1Char('@'), 0, 0);
    }
    return names;
}

} // namespace

// A binary that calls a function the C library can check must call at least one checked variant
// (lintian's hardening-no-fortify-functions): the compiler puts them in wherever it knows the
// size of the buffer written.
TEST(PackagedBinaries, callTheCheckedVariantsOfTheFunctionsTheyUse)
{
    ASSERT_UNPACKED();
    const QSet<QString> fortifiable = fortifiableFunctions();
    // With an empty set no binary would count as a caller of such a function, so the lookup has to
    // prove itself on one that is known to have a checked variant.
    ASSERT_TRUE(fortifiable.contains(QStringLiteral("snprintf"))) << "no checked functions found in the C library";
    int callers = 0;
    for (const QString& file : packagedElfFiles()) {
        const QStringList imports = undefinedSymbols(unpacked().path(file));
        // These binaries all take something from a library, so an empty list means that readelf's
        // output was not understood.
        ASSERT_FALSE(imports.isEmpty()) << str(file);
        // One binary may well have both kinds, because the compiler keeps the plain call where it
        // does not know the buffer's size. Only plain calls without a single checked one count as
        // a failure.
        QStringList plain, checked;
        for (const QString& name : imports) {
            if (fortifiable.contains(name))
                plain << name;
            else if (name.startsWith(QLatin1String("__")) && name.endsWith(QLatin1String("_chk")))
                checked << name;
        }
        // With no plain call there is nothing left to hold against the binary, and it does not
        // count as a caller.
        if (plain.isEmpty())
            continue;
        ++callers;
        EXPECT_FALSE(checked.isEmpty()) << str(file) << " calls " << str(plain.join(QLatin1String(", "))) << " unchecked only";
    }
    // The program formats its report with them.
    EXPECT_GT(callers, 0);
}

#ifdef SK_PYTHON

namespace {

// The folder of the module under the prefix (lib/python3/dist-packages).
const QString kPythonModuleDir = QFileInfo(QStringLiteral(SK_PYTHON_MODULE_FILE)).path();

// What python3 adds to its path from a path file: its lines that are neither empty nor comments.
QStringList pathFileEntries(const QByteArray& file)
{
    QStringList entries;
    for (const QString& line : QString::fromUtf8(file).split(QLatin1Char('\n'))) {
        // Blank lines and those that start with '#' add nothing to the path, so they do not count
        // as entries.
        if (!line.trimmed().isEmpty() && !line.startsWith(QLatin1Char('#')))
            entries << line.trimmed();
    }
    return entries;
}

} // namespace

TEST(PackagedPython, pathFileNamesTheInstalledModulesFolder)
{
    ASSERT_UNPACKED();
    const QStringList entries = pathFileEntries(readFileBytes(unpacked().path(kPythonPathFile)));
    // Exactly one entry: another would put a further folder on the import path of every python3 on
    // the system.
    ASSERT_EQ(entries.size(), 1) << str(entries.join(QLatin1Char('\n')));
    EXPECT_EQ(str(entries.front()), "/" + str(kPrefix) + "/" + str(kPythonModuleDir));
    // The entry is an absolute installed path, so the module is looked for below the scratch root;
    // a path file that names a folder without the module fails here.
    EXPECT_TRUE(QFileInfo(unpacked().root + entries.front() + QLatin1Char('/') +
                          QFileInfo(QStringLiteral(SK_PYTHON_MODULE_FILE)).fileName())
                    .isFile());
}

// python3 reading the package's path file from a site folder as it reads it installed, but
// naming the unpacked prefix where the package names /opt/sktax. -S keeps the machine's own site
// folders (and an installed sktax) out.
TEST(PackagedPython, python3ImportsItThroughThePathFileAndItLoadsItsOwnLibraries)
{
    ASSERT_UNPACKED();
    QTemporaryDir work;
    const QString absent = QStringLiteral("import sktax");
    // The control run: -I ignores Python's environment variables and the user's own site folder,
    // and -S leaves out the system's. If sktax could be imported even so, the second run would say
    // nothing about the path file.
    const ProcessRun without = runClean(QStringLiteral(SK_PYTHON), {QStringLiteral("-I"), QStringLiteral("-S"), QStringLiteral("-c"), absent},
                                        work.path());
    ASSERT_NE(without.status, 0) << "sktax found without the path file";
    // Tells a module that is absent from one that was found but failed to load.
    ASSERT_TRUE(without.err.contains("ModuleNotFoundError")) << str(without.err);

    QTemporaryDir site;
    QByteArray pth;
    for (const QString& line : QString::fromUtf8(readFileBytes(unpacked().path(kPythonPathFile))).split(QLatin1Char('\n'))) {
        // Only a line that begins with /opt/sktax/ gets the scratch root put in front. Comments
        // and other lines pass unchanged, so python3 reads the file otherwise as packaged.
        const bool ours = line.startsWith(QLatin1Char('/') + kPrefix + QLatin1Char('/'));
        pth += ((ours ? unpacked().root : QString()) + line + QLatin1Char('\n')).toUtf8();
    }
    {
        // The scope closes the file, and so writes it out, before python3 is started to read it.
        QFile f(site.filePath(QStringLiteral("sktax.pth")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(pth) == pth.size());
    }
    const QString example = unpacked().path(kPrefix + QStringLiteral("/share/sktax/examples/") + exampleNames().front());
    // addsitedir is used because it processes the .pth files in a folder, which adding the folder
    // to sys.path would not do. The arguments are the site folder, the example and its expected
    // result. Both results are compared as Python objects, so key order and spacing do not matter.
    static const QString script = QStringLiteral(
        "import json, site, sys\n"
        "site.addsitedir(sys.argv[1])\n"
        "import sktax\n"
        "print(sktax.__file__)\n"
        "with open(sys.argv[2], encoding='utf-8') as f:\n"
        "    result = sktax.calculate(json.load(f))\n"
        "with open(sys.argv[3], encoding='utf-8') as f:\n"
        "    print(result == json.load(f))\n");
    const ProcessRun run = runClean(QStringLiteral(SK_PYTHON),
                                    {QStringLiteral("-I"), QStringLiteral("-S"), QStringLiteral("-c"), script, site.path(),
                                     example + QStringLiteral(".json"), example + QStringLiteral(".expected.json")},
                                    work.path(), {QStringLiteral("LD_DEBUG=files")});
    ASSERT_EQ(run.status, 0) << str(run.err);
    const QStringList out = QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One line for the module's path and one for the comparison; the reads of out[0] and out[1]
    // below rely on it.
    ASSERT_EQ(out.size(), 2) << str(run.out);
    // Shows that the module came from the unpacked package and not from the build tree or an
    // installed copy.
    EXPECT_TRUE(isInside(out[0], unpacked().path(kPrefix + QLatin1Char('/') + kPythonModuleDir))) << str(out[0]);
    EXPECT_EQ(str(out[1]), "True") << "the result is not the example's result document";
    // The loader's log covers the whole python3 process, so the same three libraries must appear
    // as when the program itself runs.
    expectOurLibrariesFromThePrefix(run.err);
}

// An extension module is built for one X.Y of the interpreter: the package needs that python3.
TEST(PackagedPython, dependsOnThePython3ItIsBuiltFor)
{
    ASSERT_PACKAGED();
    QTemporaryDir work;
    // Asks the interpreter for its version, the next one and the ending of its extension modules.
    // The minor number is raised as a number, so 3.9 is followed by 3.10.
    const ProcessRun python = runClean(
        QStringLiteral(SK_PYTHON),
        {QStringLiteral("-I"), QStringLiteral("-c"),
         QStringLiteral("import sys, sysconfig\n"
                        "print('%d.%d' % sys.version_info[:2])\n"
                        "print('%d.%d' % (sys.version_info[0], sys.version_info[1] + 1))\n"
                        "print(sysconfig.get_config_var('EXT_SUFFIX'))\n")},
        work.path());
    ASSERT_EQ(python.status, 0) << str(python.err);
    const QStringList facts = QString::fromUtf8(python.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(facts.size(), 3) << str(python.out);
    // The module is the one that interpreter loads.
    EXPECT_TRUE(QStringLiteral(SK_PYTHON_MODULE_FILE).endsWith(facts[2])) << SK_PYTHON_MODULE_FILE << " " << str(facts[2]);

    QStringList relations;
    // Splits at commas only and evens out the spaces, so that each relation can be compared as a
    // whole string.
    for (const QString& relation : field("Depends").split(QLatin1Char(',')))
        relations << relation.simplified();
    // For an interpreter 3.9 this wants "python3 (>= 3.9~)" and, below, "python3 (<< 3.10)". In
    // Debian's ordering a tilde sorts before the end of a version, so pre-releases and backports
    // of 3.9 are accepted too.
    EXPECT_TRUE(relations.contains(QStringLiteral("python3 (>= %1~)").arg(facts[0]))) << str(relations.join(QLatin1String(", ")));
    EXPECT_TRUE(relations.contains(QStringLiteral("python3 (<< %1)").arg(facts[1]))) << str(relations.join(QLatin1String(", ")));
}

#endif
