// The option parser shared by sktax's commands, on its own: where each argument goes, and which
// fault comes first.

#include "CommandLine.h"
#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Feeds argument lists to parseCommandLine() and checks what it returns, what it prints on stderr
// and which variables it fills. The table tests go through ParseCase: a row's args become a
// CommandLine, the same four options and one argument slot are offered to the parser, and the
// outcome is compared with the rest of the row. A status of -1 means that the arguments were read,
// 2 that a fault was told. Two plain tests at the end pass a list instead of the single slot, so
// that several arguments are kept rather than refused.
struct ParseCase {
    const char* name;
    std::vector<const char*> args;
    int status;              // -1 when the arguments are read
    std::string error;       // the usage line, "" when none
    const char* file = "";   // what the one argument became
    // These defaults are what the variables hold when their option is not given, so a row spells
    // out its fields just up to the last one it sets.
    bool json = false;
    const char* efile = "";
    const char* out = "";
    // An empty language also says that --lang was not given; the test derives the expected flag
    // from it.
    const char* language = "";
};

// GoogleTest finds this overload by the type of its argument and prints the row's name in its
// messages.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

// A std::string, so that the rows can append it to a literal with +, which does not join two
// literals.
const std::string kSee = " (see sktax --help)\n";

class ParseCommandLine : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseCommandLine, readsOptionsAndArgumentsOrGivesTheFirstFault)
{
    const ParseCase& c = GetParam();
    int argc = 0;
    // The arguments go in through line.args below, not through argc and argv. The name "cmd" comes
    // back in the expected texts, after "sktax: ".
    CommandLine line{argc, nullptr, QStringLiteral("cmd"), {}};
    for (const char* a : c.args)
        line.args << QString::fromUtf8(a);
    QString file, efile, out;
    bool json = false;
    LanguageOption language;

    // The capture wraps this one call and is ended before the checks. GoogleTest allows one stderr
    // capture at a time, so it must not be left open for the next row.
    testing::internal::CaptureStderr();
    // An option has its name, the words its fault puts after "needs", and the variable to fill. A
    // flag has no such words; --lang passes none either, and its "a language (fr or en)" comes
    // from the parser. The last braces hold the single argument slot, the texts for one argument
    // too many and for none, and no list.
    const int status = parseCommandLine(line,
                                        {{"--json", nullptr, &json},
                                         {"--efile", "a file name", &efile},
                                         {"--out", "a directory", &out},
                                         {"--lang", nullptr, &language}},
                                        {&file, QStringLiteral("more than one return file given"),
                                         QStringLiteral("no return file given"), nullptr});
    const std::string error = testing::internal::GetCapturedStderr();

    EXPECT_EQ(status, c.status);
    // Compared in full, so a row that is read must print nothing, and a fault must be told once
    // with no second fault after it.
    EXPECT_EQ(error, c.error);
    // After a fault the variables may be filled in part, since the parser reads from left to
    // right; nothing is expected of them then.
    if (c.status < 0) {
        EXPECT_EQ(file.toStdString(), c.file);
        EXPECT_EQ(json, c.json);
        EXPECT_EQ(efile.toStdString(), c.efile);
        EXPECT_EQ(out.toStdString(), c.out);
        EXPECT_EQ(language.language.toStdString(), c.language);
        EXPECT_EQ(language.given, *c.language != '\0');
    }
}

// Rows that differ in order alone fix which fault wins: {"a", "b", "--bogus"} stops at the second
// argument, {"a", "--bogus", "b"} at the option. A repeat is told before a missing value, as in
// {"--efile", "x", "--efile"}. The value form splits at the first equals sign, so --efile=a=b
// gives "a=b", while -x=1 with its single dash stays whole and is an unknown option. A value is
// taken as it comes, even "--json" or "--", but not when it is empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseCommandLine,
    ::testing::Values(
        ParseCase{"everyOptionGoesToItsPlace", {"--json", "--efile", "e.txt", "r.json", "--out", "d", "--lang", "fr"},
                  -1, "", "r.json", true, "e.txt", "d", "fr"},
        ParseCase{"optionValueMayLookLikeAnOption", {"--efile", "--json", "r.json"}, -1, "", "r.json", false, "--json"},
        ParseCase{"loneDashIsAnArgument", {"-"}, -1, "", "-"},
        ParseCase{"emptyArgumentGivesWayToTheNext", {"", "r.json"}, -1, "", "r.json"},
        ParseCase{"onlyAnEmptyArgumentIsNone", {""}, 2, "sktax: cmd: no return file given" + kSee},
        ParseCase{"noArgument", {"--json"}, 2, "sktax: cmd: no return file given" + kSee},
        ParseCase{"secondArgument", {"a", "b"}, 2, "sktax: cmd: more than one return file given" + kSee},
        ParseCase{"secondArgumentBeforeUnknownOption", {"a", "b", "--bogus"}, 2,
                  "sktax: cmd: more than one return file given" + kSee},
        ParseCase{"unknownOptionBeforeSecondArgument", {"a", "--bogus", "b"}, 2,
                  "sktax: cmd: unknown option '--bogus'" + kSee},
        ParseCase{"flagGivenTwice", {"--json", "a", "--json"}, 2, "sktax: cmd: --json given twice" + kSee},
        ParseCase{"repeatWithoutValueIsGivenTwice", {"--efile", "x", "--efile"}, 2,
                  "sktax: cmd: --efile given twice" + kSee},
        ParseCase{"valueMissingAtTheEnd", {"a", "--efile"}, 2, "sktax: cmd: --efile needs a file name" + kSee},
        ParseCase{"valueEmpty", {"--efile", "", "a"}, 2, "sktax: cmd: --efile needs a file name" + kSee},
        ParseCase{"directoryMissing", {"a", "--out"}, 2, "sktax: cmd: --out needs a directory" + kSee},
        ParseCase{"languageMissing", {"a", "--lang"}, 2, "sktax: cmd: --lang needs a language (fr or en)" + kSee},
        ParseCase{"languageUnknown", {"--lang", "de", "a"}, 2, "sktax: cmd: unknown language 'de' (fr or en)" + kSee},
        ParseCase{"languageGivenTwice", {"--lang", "en", "--lang", "fr"}, 2, "sktax: cmd: --lang given twice" + kSee},
        // --option=value is --option value.
        ParseCase{"valuesAfterEquals", {"--efile=e.txt", "r.json", "--out=d", "--lang=fr"}, -1, "", "r.json", false,
                  "e.txt", "d", "fr"},
        ParseCase{"valueAfterEqualsKeepsItsOwnEquals", {"--efile=a=b", "r.json"}, -1, "", "r.json", false, "a=b"},
        ParseCase{"valueAfterEqualsMayLookLikeAnOption", {"--efile=--json", "r.json"}, -1, "", "r.json", false,
                  "--json"},
        ParseCase{"valueAfterEqualsEmpty", {"--efile=", "r.json"}, 2, "sktax: cmd: --efile needs a file name" + kSee},
        ParseCase{"languageAfterEqualsEmpty", {"--lang=", "r.json"}, 2,
                  "sktax: cmd: --lang needs a language (fr or en)" + kSee},
        ParseCase{"languageAfterEqualsUnknown", {"--lang=de", "r.json"}, 2,
                  "sktax: cmd: unknown language 'de' (fr or en)" + kSee},
        ParseCase{"flagTakesNoValue", {"--json=yes", "r.json"}, 2, "sktax: cmd: --json takes no value" + kSee},
        ParseCase{"equalsFormGivenTwice", {"--efile", "a", "--efile=b", "r.json"}, 2,
                  "sktax: cmd: --efile given twice" + kSee},
        ParseCase{"languageEqualsFormGivenTwice", {"--lang=en", "r.json", "--lang", "fr"}, 2,
                  "sktax: cmd: --lang given twice" + kSee},
        ParseCase{"unknownOptionWithEqualsIsNamedWithoutItsValue", {"--bogus=1", "r.json"}, 2,
                  "sktax: cmd: unknown option '--bogus'" + kSee},
        ParseCase{"singleDashWithEqualsIsNoValueForm", {"-x=1", "r.json"}, 2, "sktax: cmd: unknown option '-x=1'" + kSee},
        // -- ends the options.
        ParseCase{"afterDoubleDashAnOptionIsTheArgument", {"--json", "--", "--efile"}, -1, "", "--efile", true},
        ParseCase{"afterDoubleDashAnEqualsFormIsTheArgument", {"--", "--lang=fr"}, -1, "", "--lang=fr"},
        ParseCase{"secondDoubleDashIsAnArgument", {"--", "--"}, -1, "", "--"},
        ParseCase{"optionsBeforeDoubleDashStillRead", {"--efile", "e", "--", "-"}, -1, "", "-", false, "e"},
        ParseCase{"doubleDashAsAValueIsTheValue", {"--efile", "--", "r.json"}, -1, "", "r.json", false, "--"},
        ParseCase{"afterDoubleDashASecondArgumentIsStillTooMany", {"a", "--", "b"}, 2,
                  "sktax: cmd: more than one return file given" + kSee},
        ParseCase{"doubleDashAloneIsNoArgument", {"--"}, 2, "sktax: cmd: no return file given" + kSee}),
    RowName<ParseCase>());

TEST(ParseCommandLineAll, keepsEveryArgumentInOrderForTheCommandToCheck)
{
    int argc = 0;
    CommandLine line{argc, nullptr, QStringLiteral("cmd"), {"a", "", "--module", "m", "b", "-"}};
    QStringList all;
    QString module;
    // With a list as the target there is no slot and no text for too many or too few arguments.
    // The empty argument is kept here, where the single slot would let the next one replace it.
    EXPECT_EQ(parseCommandLine(line, {{"--module", "a file name", &module}}, {nullptr, {}, {}, &all}), -1);
    EXPECT_EQ(all, QStringList({"a", "", "b", "-"}));
    EXPECT_EQ(module, QStringLiteral("m"));
}

TEST(ParseCommandLineAll, keepsWhatFollowsADoubleDashAsArguments)
{
    int argc = 0;
    CommandLine line{argc, nullptr, QStringLiteral("cmd"), {"--module=m", "a", "--", "--module", "-", "--x=1"}};
    QStringList all;
    QString module;
    EXPECT_EQ(parseCommandLine(line, {{"--module", "a file name", &module}}, {nullptr, {}, {}, &all}), -1);
    // The double dash itself is not stored. The "--module" after it is a plain argument, so it is
    // neither a repeat of the option nor in need of a value, and module keeps the "m" read before
    // it.
    EXPECT_EQ(all, QStringList({"a", "--module", "-", "--x=1"}));
    EXPECT_EQ(module, QStringLiteral("m"));
}

} // namespace
