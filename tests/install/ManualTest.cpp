// The manual page and the bash completion against what sktax's own help says: every command,
// every usage line, every option and exit status of the help is in the page, and the page names
// none that the help does not; the completion offers exactly the commands, each command's
// options, the values an option lists and the form keys.

#include "HelpText.h"
#include "InstalledTree.h"

#include "ReturnFile.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

namespace {

std::string str(const QString& s) { return s.toStdString(); }
std::string str(const QByteArray& s) { return s.toStdString(); }

// A QSet has no fixed order, so the names are sorted into one line that two sets can be compared
// by and that reads well in a failure message.
std::string sorted(const QSet<QString>& set)
{
    QStringList list(set.begin(), set.end());
    list.sort();
    return str(list.join(QLatin1Char(' ')));
}

const HelpText& help()
{
    // The program is asked for its help on the first call only, and every later caller shares that
    // result, including a failure to read it.
    static const HelpText once = readHelp(QStringLiteral(SK_BINARY_DIR "/bin/sktax"));
    return once;
}

// The ASSERT inside returns from the calling function, so this belongs in a test body or another
// function that returns void.
#define ASSERT_HELP_READ() ASSERT_TRUE(help().error.isEmpty()) << str(help().error)

// The text of a roff line without its font changes and escapes.
QString plain(QString line)
{
    // Matches the three ways roff writes a font change: \fB with one letter, \f(CW with two, and
    // \f[name] in brackets.
    static const QRegularExpression font(QStringLiteral("\\\\f(?:[BIRP]|\\(..|\\[[^\\]]*\\])"));
    line.remove(font);
    line.replace(QLatin1String("\\-"), QLatin1String("-"));
    line.replace(QLatin1String("\\(em"), QString(QChar(0x2014)));
    line.remove(QLatin1String("\\&"));
    // This comes last because it produces a bare backslash. Done earlier, the text \e- would
    // become \- and then lose its backslash to the hyphen rule above.
    line.replace(QLatin1String("\\e"), QLatin1String("\\"));
    return line.simplified();
}

// The manual page's sections by name, each as its lines.
QMap<QString, QStringList> manSections()
{
    QMap<QString, QStringList> sections;
    const QString page = QString::fromUtf8(readFileBytes(QStringLiteral(SK_SOURCE_DIR "/packaging/sktax.1")));
    QString current;
    for (const QString& line : page.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String(".SH "))) {
            current = line.mid(4).trimmed();
            current.remove(QLatin1Char('"'));
            // The bare lookup creates the entry, so a heading with no lines below it still counts
            // as a section that is present.
            sections[current];
            continue;
        }
        // Lines before the first .SH belong to no section and are dropped.
        if (!current.isEmpty())
            sections[current] << line;
    }
    return sections;
}

// The text lines of a section, requests left out.
QStringList textLines(const QStringList& lines)
{
    QStringList text;
    // A line that starts with a dot is dropped whole, its arguments included, so words set by a
    // font request such as .B are not part of the text returned.
    for (const QString& line : lines)
        if (!line.startsWith(QLatin1Char('.')) && !line.trimmed().isEmpty())
            text << plain(line);
    return text;
}

// The tag of each entry (the line after .TP) of a section, as plain text.
QStringList entryTags(const QStringList& lines)
{
    QStringList tags;
    // Stopping one short of the end keeps the look at the following line in range when .TP is the
    // last line.
    for (int i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i] != QLatin1String(".TP"))
            continue;
        QString tag = lines[i + 1];
        // Both requests are three characters with their space, so ".B calc" becomes "calc". A tag
        // line without them is taken as it stands.
        if (tag.startsWith(QLatin1String(".B ")) || tag.startsWith(QLatin1String(".I ")))
            tag = tag.mid(3);
        tags << plain(tag);
    }
    return tags;
}

} // namespace

TEST(ManualPage, hasTheSectionsOfACommandsPage)
{
    const QMap<QString, QStringList> sections = manSections();
    for (const char* name : {"NAME", "SYNOPSIS", "DESCRIPTION", "COMMANDS", "OPTIONS", "EXIT STATUS", "RETURN FILE",
                             "FILES", "SEE ALSO"})
        EXPECT_TRUE(sections.contains(QLatin1String(name))) << name;
    // The whatis line: "sktax \- what it does".
    const QStringList name = textLines(sections.value(QStringLiteral("NAME")));
    // This has to be an ASSERT, since front() below needs a line to exist.
    ASSERT_EQ(name.size(), 1);
    EXPECT_TRUE(name.front().startsWith(QLatin1String("sktax - "))) << str(name.front());
}

TEST(ManualPage, synopsisIsTheHelpsUsageLinesInOrder)
{
    ASSERT_HELP_READ();
    // Joining the lines makes order and number count as well as wording: a usage line that is
    // missing, added or moved fails the test.
    EXPECT_EQ(str(textLines(manSections().value(QStringLiteral("SYNOPSIS"))).join(QLatin1Char('\n'))),
              str(help().usageLines.join(QLatin1Char('\n'))));
}

TEST(ManualPage, describesEveryCommandOfTheHelpAndNoOther)
{
    ASSERT_HELP_READ();
    QStringList described;
    // The tag's first word is the command and what follows it is left out, so "calc FILE" counts
    // as "calc".
    for (const QString& tag : entryTags(manSections().value(QStringLiteral("COMMANDS"))))
        described << tag.section(QLatin1Char(' '), 0, 0);
    EXPECT_EQ(str(described.join(QLatin1Char(' '))), str(help().commands.join(QLatin1Char(' '))));
}

TEST(ManualPage, describesEveryOptionOfTheHelpAndNoOther)
{
    ASSERT_HELP_READ();
    // A set, so an option named in several tags counts once and the order of the entries is free.
    QSet<QString> described;
    for (const QString& tag : entryTags(manSections().value(QStringLiteral("OPTIONS"))))
        described += optionsIn(tag);
    EXPECT_EQ(sorted(described), sorted(help().allOptions));
}

TEST(ManualPage, givesEveryExitStatusOfTheHelp)
{
    ASSERT_HELP_READ();
    // Without this, a help that lists no statuses and a page section without entries would compare
    // equal as two empty strings.
    ASSERT_FALSE(help().exitStatuses.isEmpty());
    EXPECT_EQ(str(entryTags(manSections().value(QStringLiteral("EXIT STATUS"))).join(QLatin1Char(' '))),
              str(help().exitStatuses.join(QLatin1Char(' '))));
}

TEST(ManualPage, returnFileSectionNamesEveryKeyTheExamplesUseAndEveryForm)
{
    const QString section = textLines(manSections().value(QStringLiteral("RETURN FILE"))).join(QLatin1Char(' '));
    QSet<QString> keys;
    for (const QString& name : exampleNames()) {
        const QJsonObject example =
            QJsonDocument::fromJson(readFileBytes(QStringLiteral(SK_SOURCE_DIR "/examples/") + name + QStringLiteral(".json")))
                .object();
        // An example that is unreadable or not valid JSON parses to an empty object and would
        // otherwise add no keys without a word.
        ASSERT_FALSE(example.isEmpty()) << str(name);
        for (const QString& key : example.keys())
            keys.insert(key);
    }
    for (const FormKind& form : kReturnForms)
        keys.insert(QLatin1String(form.key));
    for (const QString& key : keys) {
        // The lookarounds ask for a whole word, so the key "tax" is not satisfied by "taxable".
        // The key is escaped because it is put into a pattern.
        const QRegularExpression word(QStringLiteral("(?<![\\w])%1(?![\\w])").arg(QRegularExpression::escape(key)));
        EXPECT_TRUE(word.match(section).hasMatch()) << str(key);
    }
}

TEST(ManualPage, formatsWithoutWarnings)
{
    QTemporaryDir work;
    // man can exit with 0 and still have complained, so the test also wants an empty error stream.
    // The fixed width keeps the layout independent of the terminal.
    const ProcessRun run = runClean(QStringLiteral(SK_MAN),
                                    {QStringLiteral("--warnings"), QStringLiteral("-E"), QStringLiteral("UTF-8"),
                                     QStringLiteral("-l"), QStringLiteral("-Tutf8"),
                                     QStringLiteral(SK_SOURCE_DIR "/packaging/sktax.1")},
                                    work.path(), {QStringLiteral("MANWIDTH=80")});
    ASSERT_EQ(run.status, 0) << str(run.err);
    EXPECT_EQ(str(run.err), "");
    // Bold and underline come as overstrikes; the words are those without them.
    const QString text = QString::fromUtf8(run.out).remove(QRegularExpression(QStringLiteral(".\\x08")));
    EXPECT_TRUE(text.contains(QLatin1String("EXIT STATUS"))) << str(text);
}

// The completion: the words on the line, the last being the one completed, and what it offers.
struct Completion {
    int status = -1;
    // Sorted and without empty entries, so a completion that offers nothing is an empty list.
    QStringList offered;
    QString err;
};

Completion complete(const QStringList& words, const QString& workDir)
{
    // The word "bash" fills $0 and the script's path $1; after the shift only the words of the
    // command line remain. For "sktax r" that is two words, so COMP_CWORD is 1, the index of the
    // last. Errors from _sktax are discarded, but those from sourcing the script still reach the
    // error stream.
    static const QString script = QStringLiteral(
        "source \"$1\"; shift; COMP_WORDS=(\"$@\"); COMP_CWORD=$(($# - 1)); _sktax 2>/dev/null; "
        "printf '%s\\n' \"${COMPREPLY[@]}\"");
    QStringList args = {QStringLiteral("-c"), script, QStringLiteral("bash"),
                        QStringLiteral(SK_SOURCE_DIR "/packaging/sktax.bash-completion")};
    args += words;
    const ProcessRun run = runClean(QStringLiteral("/bin/bash"), args, workDir);
    Completion c;
    c.status = run.status;
    c.err = QString::fromUtf8(run.err);
    // With nothing to offer, printf still writes one empty line, which must not count as an offer.
    c.offered = QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    c.offered.sort();
    return c;
}

std::string offered(const QStringList& words, const QString& workDir = QString())
{
    // When no folder is given the completion runs in this empty one, so file names from wherever
    // the test was started cannot slip into the offers.
    QTemporaryDir dir;
    const Completion c = complete(words, workDir.isEmpty() ? dir.path() : workDir);
    EXPECT_EQ(c.status, 0) << str(c.err);
    EXPECT_EQ(str(c.err), "");
    return str(c.offered.join(QLatin1Char(' ')));
}

std::string sortedList(QStringList list)
{
    list.sort();
    return str(list.join(QLatin1Char(' ')));
}

TEST(BashCompletion, firstWordIsACommandOrAStandAloneOption)
{
    ASSERT_HELP_READ();
    QStringList expected = help().commands + help().topOptions;
    for (const QString& o : help().commonOptions)
        expected << o;
    EXPECT_EQ(offered({QStringLiteral("sktax"), QString()}), sortedList(expected));
    // Only those that begin with what is typed.
    QStringList r;
    for (const QString& c : expected)
        if (c.startsWith(QLatin1Char('r')))
            r << c;
    EXPECT_EQ(offered({QStringLiteral("sktax"), QStringLiteral("r")}), sortedList(r));
}

// One command of the help, by name.
class CommandCompletion : public ::testing::TestWithParam<QString> {};

void PrintTo(const QString& s, std::ostream* os) { *os << str(s); }

TEST_P(CommandCompletion, offersExactlyTheCommandsOptions)
{
    ASSERT_HELP_READ();
    // A command takes its own options and the common ones, and the completion must offer both
    // groups together.
    const QSet<QString> expected = help().options.value(GetParam()) + help().commonOptions;
    const QString got = QString::fromStdString(offered({QStringLiteral("sktax"), GetParam(), QStringLiteral("--")}));
    // The offers come back as one line of text and are split again so that they can be compared as
    // a set.
    const QStringList list = got.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    EXPECT_EQ(sorted(QSet<QString>(list.begin(), list.end())), sorted(expected));
}

TEST_P(CommandCompletion, offersTheValuesAnOptionLists)
{
    ASSERT_HELP_READ();
    for (const QString& option : help().options.value(GetParam())) {
        // An option without a list of values in the help has nothing here to compare with.
        if (!help().optionValues.contains(option))
            continue;
        SCOPED_TRACE(str(option));
        EXPECT_EQ(offered({QStringLiteral("sktax"), GetParam(), option, QString()}),
                  sortedList(help().optionValues.value(option)));
    }
}

TEST_P(CommandCompletion, skipsAnOptionsValueWhenCountingArguments)
{
    ASSERT_HELP_READ();
    // A folder with a return file, so that the first argument has something to offer.
    QTemporaryDir dir;
    {
        // The inner scope closes the file before the completion looks at the folder; an empty file
        // is enough, since only its name matters.
        QFile f(dir.filePath(QStringLiteral("a.json")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const std::string bare = offered({QStringLiteral("sktax"), GetParam(), QString()}, dir.path());
    // Were nothing offered here, a completion that offers nothing after an option's value would
    // match it and prove nothing.
    ASSERT_NE(bare, "");
    for (const QString& option : help().options.value(GetParam())) {
        if (!help().valueOptions.contains(option))
            continue;
        SCOPED_TRACE(str(option));
        // Takes the first value the help lists, or the word "value" for an option that accepts
        // free text. With that pair on the line, the next argument must get the same offers as it
        // does without it.
        const QString value = help().optionValues.value(option, {QStringLiteral("value")}).front();
        EXPECT_EQ(offered({QStringLiteral("sktax"), GetParam(), option, value, QString()}, dir.path()), bare);
    }
}

QStringList helpCommands()
{
    const HelpText h = readHelp(QStringLiteral(SK_BINARY_DIR "/bin/sktax"));
    // With no commands there would be no rows at all. The stand-alone row keeps the suite running,
    // so ASSERT_HELP_READ can say why the help was not read.
    return h.commands.isEmpty() ? QStringList{QStringLiteral("(none)")} : h.commands;
}

INSTANTIATE_TEST_SUITE_P(Commands, CommandCompletion, ::testing::ValuesIn(helpCommands()),
                         [](const ::testing::TestParamInfo<QString>& row) {
                             std::string s = str(row.param);
                             // GoogleTest accepts only letters, digits and underscores in a row's
                             // name, so "ui-dump" becomes "ui_dump". The cast is needed because
                             // isalnum is undefined for negative char values.
                             std::replace_if(s.begin(), s.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                             return s;
                         });

TEST(BashCompletion, offersTheFormKeysForUiDump)
{
    QStringList forms;
    for (const FormKind& form : kReturnForms)
        forms << QLatin1String(form.key);
    EXPECT_EQ(offered({QStringLiteral("sktax"), QStringLiteral("ui-dump"), QString()}), sortedList(forms));
    // Typing a prefix narrows the offers to the forms that begin with it.
    EXPECT_EQ(offered({QStringLiteral("sktax"), QStringLiteral("ui-dump"), QStringLiteral("SK_")}),
              "SK_S11 SK_S2");
    // One form only.
    EXPECT_EQ(offered({QStringLiteral("sktax"), QStringLiteral("ui-dump"), QStringLiteral("SK428"), QString()}), "");
}

// A command's argument in a folder with a return file, another file and a subfolder.
struct FileRow {
    const char* name;
    QStringList words; // after "sktax"
    // Names sorted and separated by single spaces, just as offered() returns them; empty when the
    // argument takes nothing.
    const char* offered;
};

void PrintTo(const FileRow& row, std::ostream* os) { *os << row.name; }

class FileCompletion : public ::testing::TestWithParam<FileRow> {};

TEST_P(FileCompletion, offersTheFilesTheArgumentTakes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    // One file of each kind the completion tells apart: a return, a library and something that is
    // neither.
    for (const char* file : {"a.json", "b.txt", "lib.so"}) {
        QFile f(dir.filePath(QLatin1String(file)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(offered(QStringList{QStringLiteral("sktax")} + GetParam().words, dir.path()), GetParam().offered);
}

// The last word of each row is the one being completed, and an empty word means nothing has been
// typed yet. Where a file is wanted the subfolder is offered too, since the file may lie below it;
// rows past a command's last argument expect no offers.
INSTANTIATE_TEST_SUITE_P(
    Arguments, FileCompletion,
    ::testing::Values(FileRow{"calcReturn", {"calc", ""}, "a.json sub"},
                      FileRow{"calcSecondArgument", {"calc", "a.json", ""}, ""},
                      FileRow{"guiReturn", {"gui", ""}, "a.json sub"},
                      FileRow{"renderReturn", {"render", ""}, "a.json sub"},
                      FileRow{"renderOutIsAFolder", {"render", "a.json", "--out", ""}, "sub"},
                      FileRow{"efileAnyFile", {"calc", "a.json", "--efile", ""}, "a.json b.txt lib.so sub"},
                      FileRow{"moduleLibrary", {"calc", "--module", ""}, "lib.so sub"},
                      FileRow{"rolloverReturn", {"rollover", ""}, "a.json sub"},
                      FileRow{"rolloverOutAnyFile", {"rollover", "a.json", ""}, "a.json b.txt lib.so sub"},
                      FileRow{"rolloverNoThird", {"rollover", "a.json", "b.json", ""}, ""}),
    [](const ::testing::TestParamInfo<FileRow>& row) { return std::string(row.param.name); });
