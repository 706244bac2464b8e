// sktax's per-command help and the common options before the command, run as a process: help
// is printed and exits 0, the options work in either place, and faults stay one line with the
// same exit statuses.

#include "SktaxRun.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

struct HelpCase {
    const char* name;
    std::vector<QString> args;
    int status;
    const char* outStart; // what standard output begins with ("" for nothing)
    const char* outHas;   // a text it holds
    const char* err;      // standard error, whole ("" for nothing)
};

void PrintTo(const HelpCase& c, std::ostream* os)
{
    *os << c.name;
}

const QString kExample = examplePath(QStringLiteral("single-first-home"));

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
    const QString out = QString::fromUtf8(run.out).replace(QChar(0x00A0), QLatin1Char(' '));
    if (*c.outStart) {
        EXPECT_TRUE(out.startsWith(QString::fromUtf8(c.outStart))) << out.toStdString();
    }
    if (*c.outHas) {
        EXPECT_TRUE(out.contains(QString::fromUtf8(c.outHas))) << out.toStdString();
    }
    if (c.err) {
        EXPECT_EQ(run.err.toStdString(), c.err);
    } else {
        // A fault of the return or the module: one line that names the place.
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.startsWith("sktax: ")) << run.err.toStdString();
    }
    if (c.status != 0) {
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sktax, CommandHelp, ::testing::ValuesIn(kCases),
    [](const ::testing::TestParamInfo<HelpCase>& p) { return std::string(p.param.name); });

} // namespace
