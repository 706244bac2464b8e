// sktax's per-command help and the common options before the command, run as a process: help
// is printed and exits 0, the options work in either place, and faults stay one line with the
// same exit statuses.

#include "SktaxRun.h"
#include "tests/support/RowName.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <vector>

namespace {

// One row of the direct runs: arguments go to sktax as a list with no shell between, and the other
// fields say what must come back. The texts other than err are dereferenced unconditionally, so a
// row that expects nothing there must give "" and not nullptr.
struct HelpCase {
    const char* name;
    std::vector<QString> args;
    int status;
    const char* outStart; // what standard output begins with ("" for nothing)
    const char* outHas;   // a text it holds
    // A third value, nullptr, stands for a fault whose wording is not fixed here: the test then
    // asks only for a single line starting with "sktax: ".
    const char* err;      // standard error, whole ("" for nothing)
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// HelpCase. Without it a failing row would be printed as the raw bytes of the struct.
void PrintTo(const HelpCase& c, std::ostream* os)
{
    *os << c.name;
}

// Must stay above kCases: both are initialised at run time in order of definition, and the rows
// copy this path into their arguments.
const QString kExample = examplePath(QStringLiteral("single-first-home"));

// A text of "" in outStart or outHas switches that check off. For example, languageAfterTheCommand
// has no outStart and is judged by exit status 0, by "53 225,00" somewhere in the output and by an
// empty standard error.
const HelpCase kCases[] = {
    {"calcHelpAfterTheCommand", {"calc", "--help"}, 0, "Usage: sktax calc RETURN.json", "  --efile OUT", ""},
    {"calcHelpAmongArguments", {"calc", kExample, "-h"}, 0, "Usage: sktax calc RETURN.json", "  --json", ""},
    {"helpCommandForRender", {"help", "render"}, 0, "Usage: sktax render RETURN.json", "  --pdf FILE", ""},
    {"guiHelpNeedsNoDisplay", {"gui", "--help"}, 0, "Usage: sktax gui", "  --lang fr|en", ""},
    {"rolloverHelpListsTheCommonOptions", {"rollover", "--help"}, 0, "Usage: sktax rollover", "  --module PATH", ""},
    {"helpAloneIsTheGeneralHelp", {"help"}, 0, "Usage:\n", "sktax help COMMAND", ""},
    {"helpForAnUnknownCommand", {"help", "nope"}, 2, "", "", "sktax: help: unknown command 'nope' (see sktax --help)\n"},
    {"helpForTwoCommands", {"help", "calc", "gui"}, 2, "", "", "sktax: help: more than one command given (see sktax --help)\n"},
    {"languageBeforeTheCommand", {"--lang", "fr", "calc", kExample}, 0, "", "53 225,00", ""},
    {"languageAfterTheCommand", {"calc", kExample, "--lang", "fr"}, 0, "", "53 225,00", ""},
    {"moduleBeforeTheCommand", {"--module", "missing.so", "calc", kExample}, 1, "", "", nullptr},
    {"languageGivenTwiceAcrossTheCommand", {"--lang", "fr", "calc", kExample, "--lang", "en"}, 2, "", "",
     "sktax: calc: --lang given twice (see sktax --help)\n"},
    {"unknownLanguageBeforeTheCommand", {"--lang", "de", "calc", kExample}, 2, "", "",
     "sktax: calc: unknown language 'de' (fr or en) (see sktax --help)\n"},
    {"commonOptionWithoutItsValue", {"--lang"}, 2, "", "", "sktax: --lang needs a language (fr or en) (see sktax --help)\n"},
    {"commonOptionsWithoutACommand", {"--lang", "fr"}, 2, "", "", "sktax: no command given (see sktax --help)\n"},
    {"languageBeforeRollover", {"--lang", "en", "rollover", kExample}, 2, "", "", nullptr},
};

class CommandHelp : public ::testing::TestWithParam<HelpCase> {};

TEST_P(CommandHelp, printsOrRefusesInOneLine)
{
    const HelpCase& c = GetParam();
    const SktaxRun run = runSktax(QStringList(c.args.begin(), c.args.end()));
    EXPECT_EQ(run.status, c.status) << run.err.toStdString();
    // No-break spaces become plain ones, so that a row can write an amount such as "53 225,00"
    // with an ordinary space and still match digits grouped by U+00A0.
    const QString out = QString::fromUtf8(run.out).replace(QChar(0x00A0), QLatin1Char(' '));
    if (*c.outStart) {
        EXPECT_TRUE(out.startsWith(QString::fromUtf8(c.outStart))) << out.toStdString();
    }
    if (*c.outHas) {
        EXPECT_TRUE(out.contains(QString::fromUtf8(c.outHas))) << out.toStdString();
    }
    // Only nullptr leads to the looser check. An empty string still takes this branch and requires
    // standard error to be empty, so a successful run that prints a warning fails.
    if (c.err) {
        EXPECT_EQ(run.err.toStdString(), c.err);
    } else {
        // A fault of the return or the module: one line that names the place.
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.startsWith("sktax: ")) << run.err.toStdString();
    }
    // Holds for each refused row whatever its texts say: with outStart and outHas both "", the
    // checks above would let stray output through.
    if (c.status != 0) {
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sktax, CommandHelp, ::testing::ValuesIn(kCases),
    RowName<HelpCase>());

// The command line's conventions through the shell, in a folder holding the example as in.json:
// "-" as RETURN reads standard input, --option=value, -- ending the options, render with only
// --pdf. `files` is what the folder holds after, by name.
struct ConventionCase {
    const char* name;
    // The exit status is that of the last command in a pipe, so "cat in.json | $SKTAX ..." reports
    // sktax's own. After && the next command runs only on success and adds to the same output:
    // when "render ... && head -c 5 out.pdf" must start with "%PDF-", render itself may print
    // nothing before it.
    const char* script; // $SKTAX is sktax
    int status;
    const char* outStart;
    const char* outHas;
    // A prefix, not the whole text as in HelpCase, and never nullptr.
    const char* errStart; // standard error begins with this; "" for none at all
    // Names are joined by one space in QDir's default order, by name and ignoring case, so a row
    // must list them that way: "e.efile in.json", not the reverse. in.json is part of each list
    // because the test puts it there first.
    const char* files;
};

void PrintTo(const ConventionCase& c, std::ostream* os)
{
    *os << c.name;
}

// clang-format off
const ConventionCase kConventions[] = {
    {"calcReadsStandardInput", "$SKTAX calc - < in.json", 0, "Saskatchewan provincial return", "Return file: -\n", "", "in.json"},
    {"calcReadsAPipe", "cat in.json | $SKTAX calc - --json", 0, "{\n", "\"provincialTax\"", "", "in.json"},
    {"stdinInputWithSaveOnStdout", "$SKTAX calc - --save - < in.json", 0, "{\n  \"province\": 12", "", "", "in.json"},
    {"stdinInputWithEfileOnStdout", "cat in.json | $SKTAX calc - --efile -", 0, "<comm:ReturnLine>\n", "", "", "in.json"},
    {"stdinInputNamedInItsFault", "echo '{\"bogus\": 1}' | $SKTAX calc -", 1, "", "", "sktax: -: $.bogus: ", "in.json"},
    {"stdinInputEmpty", "$SKTAX calc - < /dev/null", 1, "", "", "sktax: -: ", "in.json"},
    {"stdinBeyondTheFileLimit", "head -c 5000000 /dev/zero | $SKTAX calc -", 1, "", "",
     "sktax: -: $: the file is larger than 4194304 bytes", "in.json"},
    {"stdinFileReplacedByAnOutputIsWrongUsage", "$SKTAX calc - --save in.json < in.json", 2, "", "",
     "sktax: calc: the output in.json is the input file -", "in.json"},
    {"explainReadsStandardInput", "$SKTAX explain - SK428:28 < in.json", 0, "", "Line 28", "", "in.json"},
    {"rolloverReadsStandardInput", "$SKTAX rollover - next.json < in.json && cat next.json", 0, "{\n", "", "",
     "in.json next.json"},
    {"renderReadsStandardInput", "$SKTAX render - --pdf - < in.json", 0, "%PDF", "", "", "in.json"},
    {"renderWithOnlyAPdf", "$SKTAX render in.json --pdf out.pdf && head -c 5 out.pdf", 0, "%PDF-", "", "",
     "in.json out.pdf"},
    {"renderWithNeitherOutput", "$SKTAX render in.json", 2, "", "",
     "sktax: render: nothing to write (--out DIR, --pdf FILE or both)", "in.json"},
    {"optionEqualsValue", "$SKTAX calc in.json --lang=fr --efile=e.efile && cat e.efile", 0, "Déclaration", "<comm:ReturnLine>", "",
     "e.efile in.json"},
    {"commonOptionEqualsValueBeforeTheCommand", "$SKTAX --lang=fr calc in.json", 0, "", "53 225,00", "", "in.json"},
    {"commonOptionsEitherFormGivenTwice", "$SKTAX --lang=fr calc in.json --lang en", 2, "", "",
     "sktax: calc: --lang given twice", "in.json"},
    {"flagWithAValue", "$SKTAX calc in.json --json=1", 2, "", "", "sktax: calc: --json takes no value", "in.json"},
    {"doubleDashBeforeAReturnNamedLikeAnOption", "cp in.json ./-r.json && $SKTAX calc --json -- -r.json", 0, "{\n", "", "",
     "-r.json in.json"},
    {"helpAfterDoubleDashIsAFileName", "$SKTAX calc -- --help", 1, "", "", "sktax: --help: cannot read", "in.json"},
    {"commonOptionBeforeTheCommandStaysAnOptionBeforeDoubleDash", "$SKTAX --lang fr calc --json -- in.json", 0, "{\n", "",
     "", "in.json"},
};
// clang-format on

class Conventions : public ::testing::TestWithParam<ConventionCase> {};

TEST_P(Conventions, holdForEveryCommandThatTakesThem)
{
    const ConventionCase& c = GetParam();
    // Each row gets its own folder, removed when the test ends, so files written by one row can't
    // appear in the listing of another.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The scripts work on a copy, which keeps a row that names in.json as an output away from the
    // example itself.
    writeFileBytes(dir.filePath(QStringLiteral("in.json")), readFileBytes(kExample));
    const SktaxRun run = runShell(QString::fromUtf8(c.script), dir.path());
    EXPECT_EQ(run.status, c.status) << run.err.toStdString();
    const QString out = QString::fromUtf8(run.out).replace(QChar(0x00A0), QLatin1Char(' '));
    if (*c.outStart) {
        // The message is cut to 300 characters because some rows put a whole report or PDF on
        // standard output.
        EXPECT_TRUE(out.startsWith(QString::fromUtf8(c.outStart))) << out.left(300).toStdString();
    }
    if (*c.outHas) {
        EXPECT_TRUE(out.contains(QString::fromUtf8(c.outHas))) << out.left(300).toStdString();
    }
    if (*c.errStart) {
        EXPECT_TRUE(run.err.startsWith(c.errStart)) << run.err.toStdString();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    } else {
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    }
    if (c.status != 0) {
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    }
    // The whole listing is compared, hidden files included, so a refused command that leaves a
    // partial or temporary file behind fails even when its status and message are right.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(QLatin1Char(' ')),
              QString::fromUtf8(c.files));
}

INSTANTIATE_TEST_SUITE_P(Sktax, Conventions, ::testing::ValuesIn(kConventions), RowName<ConventionCase>());

// On a terminal the report fits 80 columns: the description column wraps under itself, and the
// words are those of the report elsewhere, in the same order (an underline is cut to the width).
struct TerminalCase {
    const char* name;
    const char* example;
    const char* language;
};

void PrintTo(const TerminalCase& c, std::ostream* os)
{
    *os << c.name;
}

// Splits at white space and drops words made only of "-" or only of "=", since underlines differ
// in length between the two layouts. "-500" is kept. \s does not match U+00A0 here, so an amount
// grouped with it stays one word.
QStringList reportWords(const QString& text)
{
    QStringList words;
    for (const QString& w : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        if (!QRegularExpression(QStringLiteral("^(-+|=+)$")).match(w).hasMatch())
            words << w;
    }
    return words;
}

class TerminalReport : public ::testing::TestWithParam<TerminalCase> {};

TEST_P(TerminalReport, fitsEightyColumnsWithTheSameWords)
{
    const TerminalCase& c = GetParam();
    if (QStandardPaths::findExecutable(QStringLiteral("script")).isEmpty())
        GTEST_SKIP() << "script (util-linux) is not installed";
    // The path reaches the shell through the environment variable REPORT_FILE. The backslashes in
    // the command keep the outer shell from expanding it, so the shell that script starts does so
    // inside its own quotes.
    const QString file = examplePath(QString::fromUtf8(c.example));
    const SktaxRun plain = runSktax({"calc", file, "--lang", QString::fromUtf8(c.language)});
    ASSERT_EQ(plain.status, 0) << plain.err.toStdString();
    // A pseudo-terminal as standard output; the shell quotes the file's name.
    const SktaxRun tty = runShell(QStringLiteral("script -qec \"\\$SKTAX calc \\\"\\$REPORT_FILE\\\" --lang %1\" /dev/null")
                                      .arg(QString::fromUtf8(c.language)),
                                  QString(), {QStringLiteral("REPORT_FILE=") + file});
    // The -e option makes script return the exit status of its child, so this sees sktax's status
    // and not merely that script ran.
    ASSERT_EQ(tty.status, 0) << tty.err.toStdString();
    // The pseudo-terminal turns each "\n" into "\r\n". A "\r" left in place would add one to each
    // line's length and hide the heading word from endsWith.
    const QString shown = QString::fromUtf8(tty.out).remove(QLatin1Char('\r'));
    const QString whole = QString::fromUtf8(plain.out);
    int longest = 0;
    for (const QString& line : shown.split(QLatin1Char('\n'))) {
        EXPECT_LE(line.size(), 80) << line.toStdString();
        longest = std::max(longest, static_cast<int>(line.size()));
    }
    int wider = 0;
    for (const QString& line : whole.split(QLatin1Char('\n')))
        wider += line.size() > 80 ? 1 : 0;
    // Guards the comparison: if no line were wider than 80 to begin with, fitting the terminal
    // would prove nothing about wrapping.
    EXPECT_GT(wider, 0) << "the report elsewhere keeps its long lines whole";
    EXPECT_GT(longest, 70) << "the terminal's width is used";
    // A row's amount stands on its first line, before the words that wrap under it.
    QStringList shownWords = reportWords(shown), wholeWords = reportWords(whole);
    // Wrapping moves an amount ahead of the last words of its description, so the lists are sorted
    // before they are compared. Repeated words stay repeated, so losing one of two equal words
    // still fails.
    std::sort(shownWords.begin(), shownWords.end());
    std::sort(wholeWords.begin(), wholeWords.end());
    EXPECT_EQ(shownWords, wholeWords);
    // Each amount still ends its row, right-aligned at the heading's column; the words that wrap
    // start under the description's.
    const bool french = std::strcmp(c.language, "fr") == 0;
    const QString amountWord = QString::fromUtf8(french ? "Montant" : "Amount");
    // headingEnd is -1 outside a table, and the column checks apply only while it is positive.
    int headingEnd = -1, wordsAt = -1, rows = 0, wrappedRows = 0;
    for (const QString& line : shown.split(QLatin1Char('\n'))) {
        if (line.endsWith(amountWord)) {
            // Each heading sets the columns afresh. With "Line  Description   Amount", headingEnd
            // is 26 and wordsAt is 6: a row must then be 26 characters long, and a line blank in
            // its first 6 must have a word at index 6.
            headingEnd = line.size();
            wordsAt = line.indexOf(QLatin1String("Description"));
        } else if (line.isEmpty()) {
            // A blank line ends the table. It has to be tested before the wrapped case, because
            // the left part of an empty line is blank too and at(wordsAt) would reach past its
            // end.
            headingEnd = -1;
        } else if (headingEnd > 0 && line.left(wordsAt).trimmed().isEmpty()) {
            EXPECT_NE(line.at(wordsAt), QLatin1Char(' ')) << line.toStdString();
            ++wrappedRows;
        } else if (headingEnd > 0) {
            // Any other line inside a table lands here, an underline included, and must end
            // exactly where the heading does.
            EXPECT_EQ(line.size(), headingEnd) << line.toStdString();
            ++rows;
        }
    }
    // If no heading were recognised, the loop would check nothing and pass. These two counts make
    // sure that both the rows and the wrapped lines were really seen.
    EXPECT_GT(rows, 50);
    EXPECT_GT(wrappedRows, 0);
}

INSTANTIATE_TEST_SUITE_P(Sktax, TerminalReport,
                         ::testing::Values(TerminalCase{"english", "single-first-home", "en"},
                                           TerminalCase{"french", "single-first-home", "fr"},
                                           TerminalCase{"coupledEnglish", "couple-children", "en"},
                                           TerminalCase{"coupledFrench", "couple-children", "fr"}),
                         RowName<TerminalCase>());

} // namespace
