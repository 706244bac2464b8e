// The string literals the texts are read from: comments left out, adjacent literals joined as the
// compiler (or Python) joins them, escapes read, and quotes inside literals and characters kept
// where they belong.

#include "SourceTexts.h"

#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// One row of the test: a piece of source, the scanner to run on it, and the literals expected in
// order.
struct Case {
    const char* name;
    bool python;
    const char* code;     // UTF-8
    const char* literals; // joined by " | "
};

// GoogleTest finds this by the argument's type, so it must stay in Case's namespace; failures then
// show the row's name instead of the struct's bytes.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

class LiteralsOf : public ::testing::TestWithParam<Case> {};

TEST_P(LiteralsOf, code)
{
    const QString code = QString::fromUtf8(GetParam().code);
    const std::vector<QString> literals =
        GetParam().python ? pythonStringLiterals(code) : cppStringLiterals(code);
    // Joining checks number, order and content in one comparison: a run split by mistake shows up
    // as an extra " | ".
    QStringList joined;
    for (const QString& l : literals)
        joined << l;
    EXPECT_EQ(joined.join(QStringLiteral(" | ")).toStdString(), GetParam().literals);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, LiteralsOf,
    ::testing::Values(
        Case{"cppAdjacentLiteralsJoin", false,
             "QT_TRANSLATE_NOOP(\"Ctx\", \"Claim $9,464 or\"\n    \" use the worksheet\")",
             "Ctx | Claim $9,464 or use the worksheet"},
        Case{"cppCommentsLeftOut", false, "// \"$1\"\nf(/* \"$2\" */ \"kept\");", "kept"},
        Case{"cppEscapes", false, "\"say \\\"$875\\\"\\n\" \"16\\u00a0065\"", "say \"$875\"\n16\u00a0065"},
        Case{"cppCharactersAreNoText", false, "f('\"', \"a\", '\\'', \"b\")", "a | b"},
        Case{"cppRawLiteral", false, "R\"(a \"$1\" b)\"", "a \"$1\" b"},
        Case{"pythonAdjacentLiteralsJoin", true,
             "g.outer(14, \"Age amount (use worksheet SK428)\"\n        \"(max $4,894)\", \"58080+\")",
             "Age amount (use worksheet SK428)(max $4,894) | 58080+"},
        Case{"pythonCommentsLeftOut", true, "# \"$1\"\nx = 'kept'  # \"$2\"", "kept"},
        Case{"pythonEscapesAndOtherQuotes", true, "'it\\'s' \"a 'b'\"", "it'sa 'b'"},
        Case{"pythonTripleQuoted", true, "\"\"\"A \"doc\" of $1.\"\"\"\nf()", "A \"doc\" of $1."}),
    RowName<Case>());

} // namespace
