// Faults in the input or the command line: the exit status, the one line on standard error,
// and output files that were already there left exactly as they were.

#include "SktaxRun.h"
#include "tests/support/RowName.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Runs sktax on one table row at a time and compares what it leaves behind. In BadInput a row
// passes through expandRow, becomes in.json in a fresh temporary directory beside two output files
// with known text, and runSktax returns the exit status and both streams, which are compared along
// with the files. AcceptedInput is the counterpart: it takes values that lie just inside the
// limits BadInput oversteps and expects a calculation. ErrorLines repeats the one-line check with
// an extra environment entry for each row, and a last test covers --help and --version.
constexpr const char* kNoFile = nullptr; // the row writes no in.json
// Not empty on purpose: an output file that was opened and truncated, but never written, then
// differs from this text just as an overwritten one does.
const QByteArray kKept = "keep me\n";

// A row holds plain literals, so the table needs no building at run time. Long or unprintable
// parts stand in it as tokens, which expandRow fills in for input, args and error alike. A new
// fault usually needs only a new row, not a new test.
struct BadCase {
    const char* name;
    // Null (kNoFile) and "" differ: null leaves in.json out, "" writes an empty file. The word
    // DEEP as the whole text stands for the nested arrays of deepArrays.
    const char* input;  // the text of in.json
    // The word OUTPUTS is replaced by kOutputs. An empty string runs sktax with no arguments at
    // all.
    const char* args;   // the command line, words separated by single spaces
    // The rows expect 1 when the return file, the module or an output file is at fault, and 2 when
    // the command line itself is wrong.
    int status;
    // Compared as a whole, so a changed word, column or path in a message needs its row changed
    // too. DEEPPATH stands for the long path of the nesting row.
    const char* error;  // the whole of standard error, without its line feed
};

// Replaces OUTPUTS in a row's args. It asks for the JSON on standard output and for both files
// that the test has filled beforehand, so a run that carried on past its fault would show in one
// of the three.
const char* const kOutputs = " --json --efile out.efile --save out.json";

// Gives arrays nested to the given depth: 2 gives "[[]]". The brackets balance, so the depth is
// the only thing the reader can object to. At 65 the text is 130 bytes long, and its 65th '[', at
// column 65, is the first one beyond the 64 levels allowed.
QByteArray deepArrays(int depth)
{
    return QByteArray(depth, '[') + QByteArray(depth, ']');
}

// Rows too long to write out: "@A<n>@" stands for n letters 'a', "@SP<n>@" for n spaces,
// "@NUL@" for a zero byte and "@HOSTLIB@" for the host form library (a shared library that is
// not a module).
QByteArray expandRow(QByteArray text)
{
    // The two literals are joined at compile time, so SK_BINARY_DIR has to be defined as a string
    // literal. The path ends up in args, which are later split at spaces, so it has to be free of
    // them.
    text.replace("@HOSTLIB@", SK_BINARY_DIR "/lib/libskhostform.so");
    // A QByteArray made from a const char* ends at the first zero byte, so a row cannot hold one
    // directly. For the same reason the replacement is built from a count and a character; the
    // literal "\0" would insert nothing. "{}@NUL@" becomes three bytes, with the fault at column
    // 3.
    text.replace("@NUL@", QByteArray(1, '\0'));
    // Both tokens have the same shape, a prefix, a number and a closing '@', so one loop serves
    // them and only the prefix length and the fill differ.
    for (const char* token : {"@A", "@SP"}) {
        // The character after the '@' tells the two apart: 'A' for letters, 'S' for spaces.
        const char fill = token[1] == 'A' ? 'a' : ' ';
        // A row may hold a token more than once. The key given twice uses "@A2097000@" two times:
        // 2 characters before the first name, 2097000 letters and 6 characters after it put the
        // second key's opening quote at column 2097009, as its message says.
        for (int at = text.indexOf(token); at >= 0; at = text.indexOf(token, at)) {
            const int digits = at + static_cast<int>(std::strlen(token));
            // The search starts behind the prefix, so it finds the closing '@' and not the opening
            // one. A token in a row has to have its closing '@', as the length and the replaced
            // range are both worked out from it.
            const int end = text.indexOf('@', digits);
            // toInt gives 0 for text that is not a number, so a mistyped count makes the token
            // vanish from the row instead of stopping the test.
            const int n = text.mid(digits, end - digits).toInt();
            // The range runs from the opening to the closing '@' inclusive. For "@A80@" at
            // position 0, digits is 2, end is 4 and n is 80, so 5 bytes give way to 80 letters.
            text.replace(at, end + 1 - at, QByteArray(n, fill));
            // Goes on behind the fill. The fill holds no '@', so the result would be the same
            // without this, but the next search would walk through up to 52428798 spaces again.
            at += n;
        }
    }
    return text;
}

// Carries no state of its own; the instantiation below the table makes one test of each row in
// kBadCases.
class BadInput : public ::testing::TestWithParam<BadCase> {};

// Sets the directory up, runs sktax once and then checks the status, both streams, the two kept
// files and the list of files. The checks are EXPECT and not ASSERT, so a failing row reports
// everything that differs in one run.
TEST_P(BadInput, failsWithOneLineAndWritesNothing)
{
    const BadCase& c = GetParam();
    // New for each row and deleted with its contents when the test ends, so no row can see files
    // another one left.
    QTemporaryDir dir;
    QByteArray input = c.input ? QByteArray(c.input) : QByteArray();
    // Compared before expandRow and against the whole text, so a row that merely contains the word
    // is left alone. One level more than the limit of 64 is the smallest depth that has to fail.
    if (input == "DEEP")
        input = deepArrays(65);
    input = expandRow(input);
    // Tests the row's pointer, not the expanded bytes: the row emptyFile also has no bytes, yet
    // its file has to exist for the message "the file is empty". The row missingFile names a file
    // that is never written.
    if (c.input)
        writeFileBytes(dir.filePath("in.json"), input);
    // Both files have to be in place before the run, since the checks at the end are about what it
    // does to existing outputs.
    writeFileBytes(dir.filePath("out.efile"), kKept);
    writeFileBytes(dir.filePath("out.json"), kKept);
    // Expanded like the input because a module path may be given as @HOSTLIB@.
    QString args = QString::fromUtf8(expandRow(c.args));
    // Done before the split, so that the one word OUTPUTS turns into five arguments.
    args.replace(QLatin1String("OUTPUTS"), QLatin1String(kOutputs));
    // kOutputs begins with a space and follows another one, which leaves an empty part between
    // them; skipping it keeps an empty argument off the command line. "calc in.json OUTPUTS" gives
    // 7 words. For the row noCommand the skipping turns "" into an empty list, where a plain split
    // would pass one empty argument.
    const QStringList words = args.split(QLatin1Char(' '), Qt::SkipEmptyParts);

    const SktaxRun run = runSktax(words, dir.path());

    EXPECT_EQ(run.status, c.status);
    // Takes the same tokens as the input, so a message can quote a shortened key: for 81 letters
    // it expects 80 and then an ellipsis. The text is read as UTF-8 because that ellipsis is not
    // ASCII.
    QString expected = QString::fromUtf8(expandRow(c.error));
    // The path has one step fewer than the depth: the outermost array is "$" itself, and each of
    // the 64 arrays inside it adds "[0]", which leads to the 65th bracket.
    if (expected.contains(QLatin1String("DEEPPATH")))
        expected.replace(QLatin1String("DEEPPATH"), QStringLiteral("$") + QString(QStringLiteral("[0]")).repeated(64));
    // Comparing the whole stream is what proves the single line: a second message, a library
    // notice or a lost line feed makes it differ. Both sides become std::string so that a failure
    // prints them readably.
    EXPECT_EQ(run.err.toStdString(), (expected + QLatin1Char('\n')).toStdString());
    // Holds although most rows pass --json: nothing may be printed before the fault is found.
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    // This matters most for the row outputDirectoryMissing, where the --efile target could be
    // written and only the --save target cannot. The file that could be written has to stay as it
    // was too.
    EXPECT_EQ(readFileBytes(dir.filePath("out.efile")), kKept);
    EXPECT_EQ(readFileBytes(dir.filePath("out.json")), kKept);
    // Kept in name order, because the directory is listed by name and the two lists are compared
    // position by position. in.json sorts before both outputs, so it is put in front, and only
    // when the row wrote it.
    QStringList expectedFiles = {"out.efile", "out.json"};
    if (c.input)
        expectedFiles.prepend("in.json");
    // Folders are listed as well as files, so a directory created along the way would also fail
    // the row.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name),
              expectedFiles)
        << "nothing else written, no temporary left";
}

// clang-format off
const BadCase kBadCases[] = {
    // Not JSON.
    {"trailingComma", R"({"federal": {"netIncome": 1,}})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.federal: line 1, column 29: expected a key in double quotes, found '}'"},
    {"missingCommaOnLaterLine", "{\n  \"residenceDays\": 366\n  \"province\": 12\n}", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $: line 3, column 3: expected ',' or '}', found '\"'"},
    {"duplicatedKey", R"({"residenceDays": 200, "residenceDays": 100})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.residenceDays: line 1, column 24: key \"residenceDays\" given twice"},
    {"nestedTooDeep", "DEEP", "calc in.json OUTPUTS", 1,
     "sktax: in.json: DEEPPATH: line 1, column 65: nested deeper than 64 levels"},
    {"emptyFile", "", "calc in.json OUTPUTS", 1, "sktax: in.json: $: the file is empty"},
    {"blankFile", " \n\t\n", "calc in.json OUTPUTS", 1, "sktax: in.json: $: the file is empty"},
    {"missingFile", kNoFile, "calc missing.json OUTPUTS", 1,
     "sktax: missing.json: cannot read: No such file or directory"},
    // Keys the format does not list.
    {"unknownTopLevelKey", R"({"residencedays": 200})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.residencedays: unknown key \"residencedays\""},
    {"misspeltFederalAmount", R"({"federal": {"netIncme": 5}})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.federal.netIncme: unknown key \"netIncme\""},
    {"unknownKeyInAList", R"({"federal": {"t2036": [{"foreignIncome": 1, "foreignTax": 2}]}})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.federal.t2036[0].foreignTax: unknown key \"foreignTax\""},
    {"unknownForm", R"({"forms": {"SK429": {}}})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.forms.SK429: unknown form \"SK429\""},
    // Wrong types.
    {"textForAnAmount", R"({"federal": {"netIncome": "5"}})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.federal.netIncome: expected a number"},
    {"numberForAFlag", R"({"taxpayer": {"age65OrOver": 1}})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.taxpayer.age65OrOver: expected true or false"},
    {"listForAnObject", R"({"spouse": []})", "calc in.json OUTPUTS", 1, "sktax: in.json: $.spouse: expected an object"},
    {"numberForAFederalForm", R"({"federal": {"schedule9": 5}})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.federal.schedule9: expected an object or null"},
    {"topLevelList", "[]", "calc in.json OUTPUTS", 1, "sktax: in.json: $: expected an object"},
    {"badBirthDate", R"({"dependants": [{"birthDate": "2012-13-01"}]})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.dependants[0].birthDate: expected a date as \"YYYY-MM-DD\""},
    {"signedBirthYear", R"({"dependants": [{"birthDate": "+020-01-01"}]})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.dependants[0].birthDate: expected a date as \"YYYY-MM-DD\""},
    {"birthYear1899", R"({"dependants": [{"birthDate": "1899-12-31"}]})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.dependants[0].birthDate: expected a date as \"YYYY-MM-DD\""},
    {"formDateYear2101", R"({"forms": {"T1284": {"fld_date": "2101-01-01"}}})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.forms.T1284.fld_date: expected a date as \"YYYY-MM-DD\""},
    {"formDateNegativeYear", R"({"forms": {"T1284": {"fld_date": "-2020-01-01"}}})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.forms.T1284.fld_date: expected a date as \"YYYY-MM-DD\""},
    {"relationshipAbove11", R"({"dependants": [{"relationship": 12}]})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.dependants[0].relationship: a relationship code must be from 0 to 11"},
    {"provinceAbove13", R"({"province": 14})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.province: a province number must be from 1 to 13"},
    {"percentAbove100", R"({"federal": {"t2203": {"skPercent": 100.5}}})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.federal.t2203.skPercent: a percentage must be from 0 to 100"},
    // Amounts not finite or beyond 10^12.
    {"amountJustAbove1e12", R"({"federal": {"taxableIncome": 1000000000000.01}})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.federal.taxableIncome: amount must be finite and at most 10^12 in magnitude"},
    {"negativeAmountBelowMinus1e12", R"({"spouse": {"netIncome": -1e13}})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.spouse.netIncome: amount must be finite and at most 10^12 in magnitude"},
    {"amountTooLargeForADouble", R"({"federal": {"t2036": [{"foreignIncome": 1e400}]}})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.federal.t2036[0].foreignIncome: amount must be finite and at most 10^12 in magnitude"},
    {"formAmountAbove1e12", R"({"forms": {"SK428": {"fld_58357": 2e12}}})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.forms.SK428.fld_58357: amount must be finite and at most 10^12 in magnitude"},
    // Days of residence.
    {"residenceDays0", R"({"residenceDays": 0})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.residenceDays: days of residence must be from 1 to 366"},
    {"residenceDays367", R"({"residenceDays": 367})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.residenceDays: days of residence must be from 1 to 366"},
    {"residenceDaysFraction", R"({"residenceDays": 183.5})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.residenceDays: expected a whole number"},
    // Dependant positions outside the dependant list.
    {"eligibleDependantBeyondList",
     R"({"federal": {"spouseAndDependants": {"eligibleDependant": 2}}, "dependants": [{"firstName": "A"}]})",
     "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.federal.spouseAndDependants.eligibleDependant: dependant position 2 is beyond the dependant list (length 1)"},
    {"disabilityTransferBeyondList", R"({"federal": {"disabilityTransferDependants": [0, 1, 0]}})",
     "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.federal.disabilityTransferDependants[1]: dependant position 1 is beyond the dependant list (length 0)"},
    {"disabilityTransferTwoEntries", R"({"federal": {"disabilityTransferDependants": [0, 0]}})",
     "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.federal.disabilityTransferDependants: expected a list of three dependant positions"},
    {"worksheetSelBeyondList",
     R"({"dependants": [{"firstName": "A"}], "forms": {"SK428": {"fld_5820_dep2": {"sel": 2}}}})",
     "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.forms.SK428.fld_5820_dep2.sel: dependant position 2 is beyond the dependant list (length 1)"},
    {"worksheetSelNegative", R"({"forms": {"SK428": {"fld_5840_dep1": {"sel": -1}}}})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.forms.SK428.fld_5840_dep1.sel: a dependant position cannot be negative"},
    // Names the forms do not know, and values they do not take.
    {"unknownField", R"({"forms": {"SK428": {"fld_58358": 1}}})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.forms.SK428.fld_58358: unknown field or worksheet"},
    {"unknownWorksheetField", R"({"forms": {"SK428": {"fld_5816_dep": {"netincome": 1}}}})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.forms.SK428.fld_5816_dep.netincome: unknown worksheet field"},
    {"fractionForAnIntegerField", R"({"forms": {"RC360": {"fld_5970": 2.5}}})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.forms.RC360.fld_5970: expected a whole number"},
    {"unknownFieldOfTheSpouse", R"({"coupled": {"forms": {"SK_S2": {"fld_x": 0}}}})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.coupled.forms.SK_S2.fld_x: unknown field or worksheet"},
    // Coupled returns.
    {"coupledInsideCoupled", R"({"coupled": {"coupled": {}}})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.coupled.coupled: a coupled return cannot hold another coupled return"},
    // Not a return file at all, and JSON that RFC 8259 does not allow.
    {"bareNumber", "42", "calc in.json OUTPUTS", 1, "sktax: in.json: $: expected an object"},
    {"bareText", R"("return")", "calc in.json OUTPUTS", 1, "sktax: in.json: $: expected an object"},
    {"textAfterTheValue", "{} {}", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $: line 1, column 4: unexpected text after the value"},
    {"nulAfterTheValue", "{}@NUL@", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $: line 1, column 3: unexpected text after the value"},
    {"byteOrderMarkNotAtTheStart", " \xef\xbb\xbf{}", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $: line 1, column 2: expected a value, found byte 0xef"},
    {"secondByteOrderMark", "\xef\xbb\xbf\xef\xbb\xbf{}", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $: line 1, column 1: expected a value, found byte 0xef"},
    {"keyNotQuoted", "{province: 12}", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $: line 1, column 2: expected a key in double quotes, found 'p'"},
    {"colonMissing", R"({"province" 12})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.province: line 1, column 13: expected ':' after the key, found '1'"},
    {"endInsideAnObject", R"({"province": 12)", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $: line 1, column 16: expected ',' or '}', found the end of the file"},
    {"endInsideAList", R"({"dependants": [)", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.dependants[0]: line 1, column 17: expected a value, found the end of the file"},
    {"misspeltLiteral", R"({"spouse": {"present": ture}})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.spouse.present: line 1, column 24: expected a value"},
    {"notANumber", R"({"spouse": {"taxableIncome": NaN}})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.spouse.taxableIncome: line 1, column 30: expected a value, found 'N'"},
    {"leadingZero", R"({"residenceDays": 0366})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.residenceDays: line 1, column 20: a number may not start with 0"},
    {"noDigitAfterThePoint", R"({"residenceDays": 1.})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.residenceDays: line 1, column 21: expected a digit after '.', found '}'"},
    {"noDigitInTheExponent", R"({"residenceDays": 1e})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.residenceDays: line 1, column 21: expected a digit in the exponent, found '}'"},
    {"unterminatedText", R"({"dependants": [{"firstName": "Ana)", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.dependants[0].firstName: line 1, column 35: unterminated text"},
    {"rawTabInAText", "{\"dependants\": [{\"firstName\": \"A\tB\"}]}", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.dependants[0].firstName: line 1, column 33: control character in a text (escape it)"},
    {"unknownEscape", R"({"dependants": [{"firstName": "A\qB"}]})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.dependants[0].firstName: line 1, column 34: unknown escape \\q"},
    {"escapeBeforeALineFeed", "{\"dependants\": [{\"firstName\": \"A\\\n\"}]}", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.dependants[0].firstName: line 1, column 34: unknown escape: '\\' followed by byte 0x0a"},
    {"shortUnicodeEscape", R"({"dependants": [{"firstName": "\u12"}]})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.dependants[0].firstName: line 1, column 36: expected a hexadecimal digit in a \\u escape"},
    {"unpairedSurrogate", R"({"dependants": [{"firstName": "\ud800"}]})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.dependants[0].firstName: line 1, column 38: unpaired surrogate in a \\u escape"},
    {"invalidUtf8", "{\"dependants\": [{\"firstName\": \"\xff\"}]}", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.dependants[0].firstName: line 1, column 32: invalid UTF-8"},
    // Sizes: the file, names and texts.
    {"fileJustAbove4MiB", "{}@SP4194303@", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $: the file is larger than 4194304 bytes"},
    {"file50MB", "{}@SP52428798@", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $: the file is larger than 4194304 bytes"},
    // A long key is quoted to 80 characters, so that the line stays short.
    {"keyOf10000Characters", "{\"@A10000@\": 1}", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $[\"@A80@\u2026\"]: unknown key \"@A80@\u2026\""},
    {"keyOf80Characters", "{\"@A80@\": 1}", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.@A80@: unknown key \"@A80@\""},
    {"keyOf81Characters", "{\"@A81@\": 1}", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $[\"@A80@\u2026\"]: unknown key \"@A80@\u2026\""},
    {"fieldNameOf10000Characters", R"({"forms": {"SK428": {"fld_@A9996@": 1}}})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.forms.SK428[\"fld_@A76@\u2026\"]: unknown field or worksheet"},
    {"keyOf4MiBGivenTwice", "{\"@A2097000@\": 1, \"@A2097000@\": 1}", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $[\"@A80@\u2026\"]: line 1, column 2097009: key \"@A80@\u2026\" given twice"},
    {"dependantNameOf10000Characters", R"({"dependants": [{"firstName": "@A10000@"}]})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.dependants[0]: the name (first and last) is longer than 120 characters"},
    {"dependantNameOf121Characters", R"({"dependants": [{"firstName": "@A119@", "lastName": "B", "relationship": 1}]})",
     "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.dependants[0]: the name (first and last) is longer than 120 characters"},
    {"textOneAboveItsFieldsLength", R"({"forms": {"T1284": {"fld_SIN": "123456789012345678901"}}})",
     "calc in.json OUTPUTS", 1, "sktax: in.json: $.forms.T1284.fld_SIN: text longer than 20 characters"},
    // Keys that would break the line of the message, quoted as JSON quotes them.
    {"keyWithAnEscapedLineBreak", R"({"federal": {"a\rb\nc": 1}})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.federal[\"a\\rb\\nc\"]: unknown key \"a\\rb\\nc\""},
    {"keyWithAControlCharacter", R"({"forms": {"SK\u0001": {}}})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.forms[\"SK\\u0001\"]: unknown form \"SK\\u0001\""},
    // A zero character would cut a key or a text where it is read later.
    {"zeroCharacterInAKey", R"({"residenceDays\u0000evil": 100})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $: line 1, column 16: \\u0000 is not allowed in a text"},
    {"zeroCharacterInAName", R"({"dependants": [{"firstName": "A\u0000B"}]})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.dependants[0].firstName: line 1, column 33: \\u0000 is not allowed in a text"},
    {"zeroCharacterInAFormText", R"({"forms": {"T1284": {"fld_name": "\u0000"}}})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.forms.T1284.fld_name: line 1, column 35: \\u0000 is not allowed in a text"},
    {"duplicatedKeyInAForm", R"({"forms": {"SK428": {"fld_58357": 1, "fld_58357": 2}}})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.forms.SK428.fld_58357: line 1, column 38: key \"fld_58357\" given twice"},
    // Wrong types and values in the rest of the format.
    {"nullForAnAmount", R"({"federal": {"netIncome": null}})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.federal.netIncome: expected a number"},
    {"textForTheTuitionAddition", R"({"federal": {"tuitionAddition": "x"}})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.federal.tuitionAddition: expected a number or null"},
    {"objectForTheForeignTaxList", R"({"federal": {"t2036": {}}})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.federal.t2036: expected a list or null"},
    {"objectForTheDependantList", R"({"dependants": {}})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.dependants: expected a list"},
    {"numberForADependantsName", R"({"dependants": [{"firstName": 5}]})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.dependants[0].firstName: expected a text"},
    {"textForResidenceDays", R"({"residenceDays": "366"})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.residenceDays: expected a whole number"},
    {"mainTaxProvince0", R"({"mainTaxProvince": 0})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.mainTaxProvince: a province number must be from 1 to 13"},
    {"relationshipBelow0", R"({"dependants": [{"relationship": -1}]})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.dependants[0].relationship: a relationship code must be from 0 to 11"},
    {"percentJustBelow0", R"({"federal": {"t2203": {"skPercent": -0.01}}})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.federal.t2203.skPercent: a percentage must be from 0 to 100"},
    {"eligibleDependantNegative", R"({"federal": {"spouseAndDependants": {"eligibleDependant": -1}}})",
     "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.federal.spouseAndDependants.eligibleDependant: a dependant position cannot be negative"},
    {"coupledReturnNotAnObject", R"({"coupled": 5})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.coupled: expected an object"},
    {"coupledReturnNull", R"({"coupled": null})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.coupled: expected an object"},
    // Values the forms do not take.
    {"formNotAnObject", R"({"forms": {"SK428": 5}})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.forms.SK428: expected an object"},
    {"worksheetNotAnObject", R"({"forms": {"SK428": {"fld_5816_dep": 5}}})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.forms.SK428.fld_5816_dep: expected an object of worksheet fields"},
    {"textForAFormAmount", R"({"forms": {"SK428": {"fld_58357": "x"}}})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.forms.SK428.fld_58357: expected a number"},
    {"flagOf2", R"({"forms": {"SK_S2": {"fld_overwrite_5902": 2}}})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.forms.SK_S2.fld_overwrite_5902: expected a flag (0 or 1)"},
    {"numberForAFormText", R"({"forms": {"T1284": {"fld_name": 5}}})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.forms.T1284.fld_name: expected a text"},
    {"february30OnAForm", R"({"forms": {"T1284": {"fld_date": "2020-02-30"}}})", "calc in.json OUTPUTS", 1,
     "sktax: in.json: $.forms.T1284.fld_date: expected a date as \"YYYY-MM-DD\""},
    {"libraryThatIsNotAModule", "{}", "calc in.json --module @HOSTLIB@ OUTPUTS", 1,
     "sktax: @HOSTLIB@: the module has no GetTaxManager"},
    // The module and the output.
    {"moduleMissing", "{}", "calc in.json --module nowhere.so OUTPUTS", 1,
     "sktax: nowhere.so: cannot load the module: ./nowhere.so: cannot open shared object file: No such file or directory"},
    {"outputDirectoryMissing", "{}", "calc in.json --efile out.efile --save nodir/out.json", 1,
     "sktax: nodir/out.json: cannot write: No such file or directory"},
    // Wrong usage.
    {"noCommand", "{}", "", 2, "sktax: no command given (see sktax --help)"},
    {"unknownCommand", "{}", "calk in.json OUTPUTS", 2, "sktax: unknown command 'calk' (see sktax --help)"},
    {"noReturnFile", "{}", "calc --efile out.efile --save out.json", 2,
     "sktax: calc: no return file given (see sktax --help)"},
    {"unknownOption", "{}", "calc in.json --efile out.efile --save out.json --jsn", 2,
     "sktax: calc: unknown option '--jsn' (see sktax --help)"},
    {"optionWithoutItsFile", "{}", "calc in.json --save out.json --efile", 2,
     "sktax: calc: --efile needs a file name (see sktax --help)"},
    {"optionTwice", "{}", "calc in.json --save out.json --save out.json", 2,
     "sktax: calc: --save given twice (see sktax --help)"},
    {"twoReturnFiles", "{}", "calc in.json in.json OUTPUTS", 2,
     "sktax: calc: more than one return file given (see sktax --help)"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Sktax, BadInput, ::testing::ValuesIn(kBadCases),
                         RowName<BadCase>());

// Needs neither arguments nor a status: these rows share one command line and have to end with
// status 0.
struct GoodCase {
    const char* name;
    // Goes through expandRow, so the tokens work here too, but there is no null check as in
    // BadInput: a row always gives a text. DEEP has no special meaning here.
    const char* input;
};

// Together with BadInput this fixes a limit from both sides. 366 days pass and 367 fail; a text of
// 20 characters fits fld_SIN and one of 21 does not. When a limit changes, the rows of both suites
// have to move.
class AcceptedInput : public ::testing::TestWithParam<GoodCase> {};

// The values at each limit are taken, and written out as the file gave them.
TEST_P(AcceptedInput, atTheLimitsIsCalculated)
{
    QTemporaryDir dir;
    writeFileBytes(dir.filePath("in.json"), expandRow(GetParam().input));
    // The arguments are given as a list, so nothing has to be split. --json and --save are both
    // asked for, as the checks below look at standard output and at the saved file.
    const SktaxRun run = runSktax({"calc", "in.json", "--json", "--save", "out.json"}, dir.path());
    EXPECT_EQ(run.status, 0);
    // An accepted value must not cause a warning either: the stream has to be empty, not merely
    // free of errors.
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    // Compares only the start of the output, which is the same for every row: the taxpayer comes
    // first, then its forms, with SK428 leading, indented by two spaces a level. Changing that
    // order or the indentation breaks this check, changing an amount does not.
    EXPECT_TRUE(run.out.startsWith("{\n  \"taxpayer\": {\n    \"forms\": {\n      \"SK428\": {"));
    EXPECT_FALSE(readFileBytes(dir.filePath("out.json")).isEmpty());
}

// Some rows rest on exact counts. "{}" and 4194302 spaces make 4194304 bytes, the largest file
// taken; one space more is the row fileJustAbove4MiB. 118 letters, a space and "B" make a name of
// 120 characters, so the space between first and last name counts. In zeroCharacterAsText the JSON
// holds an escaped backslash followed by "u0000", which is ordinary text and not a zero character.
// Dependant positions count from 1, so 2 is the last in a list of two, and 0 is accepted as well.
INSTANTIATE_TEST_SUITE_P(
    Sktax, AcceptedInput,
    ::testing::Values(GoodCase{"emptyReturn", "{}"},
                      GoodCase{"residenceDays1", R"({"residenceDays": 1})"},
                      GoodCase{"residenceDays366", R"({"residenceDays": 366})"},
                      GoodCase{"amountAt1e12", R"({"federal": {"taxableIncome": 1e12, "netIncome": 1000000000000}})"},
                      GoodCase{"amountAtMinus1e12", R"({"spouse": {"netIncome": -1e12}})"},
                      GoodCase{"lastDependantPosition",
                               R"({"dependants": [{"firstName": "A"}, {"firstName": "B"}],
                                   "federal": {"spouseAndDependants": {"eligibleDependant": 2},
                                               "disabilityTransferDependants": [2, 1, 0]},
                                   "forms": {"SK428": {"fld_5820_dep1": {"sel": 2}}}})"},
                      GoodCase{"calculatedEntriesAccepted", R"({"forms": {"SK428": {"fld_t1_260": 5, "fld_5816_dep": {"sel": 0}}}})"},
                      GoodCase{"fileOf4MiBExactly", "{}@SP4194302@"},
                      GoodCase{"birthDateIn1900", R"({"dependants": [{"birthDate": "1900-01-01"}]})"},
                      GoodCase{"formDateIn2100", R"({"forms": {"T1284": {"fld_date": "2100-12-31"}}})"},
                      GoodCase{"zeroCharacterAsText", R"({"dependants": [{"firstName": "\\u0000"}]})"},
                      GoodCase{"byteOrderMarkAtTheStart", "\xef\xbb\xbf{\"residenceDays\": 200}"},
                      GoodCase{"dependantNameOf120Characters",
                               R"({"dependants": [{"firstName": "@A118@", "lastName": "B", "relationship": 1}]})"},
                      GoodCase{"textAtItsFieldsLength", R"({"forms": {"T1284": {"fld_SIN": "12345678901234567890"}}})"},
                      GoodCase{"nullFederalForms", R"({"federal": {"schedule2": null, "t2036": null, "tuitionAddition": null}})"}),
    RowName<GoodCase>());

// Unlike in BadCase, args and error are used as they stand: neither expandRow nor the OUTPUTS
// replacement is applied to them.
struct QuietCase {
    // Becomes the last part of the test's name, so it has to be unique in the suite and made of
    // letters, digits and underscores, as GoogleTest demands.
    const char* name;
    const char* environment; // one NAME=VALUE
    const char* args;
    int status;
    const char* error;
};

// The rows fail for reasons whose messages are already known from BadInput, so a line added by
// something other than sktax stands out.
class ErrorLines : public ::testing::TestWithParam<QuietCase> {};

// Notices Qt prints about the environment never add a line to an error.
TEST_P(ErrorLines, stayOneLineWhateverQtPrints)
{
    const QuietCase& c = GetParam();
    QTemporaryDir dir;
    // Valid JSON of the wrong type: calc and render read it and then stop at "expected an object",
    // before there is anything to calculate or draw. The ui-dump row does not name this file and
    // fails on its module.
    writeFileBytes(dir.filePath("in.json"), "[]");
    writeFileBytes(dir.filePath("not-a-folder"), "");
    QString environment = QString::fromUtf8(c.environment);
    environment.replace(QLatin1String("DIR"), dir.path());
    // Split without skipping empty parts, so the args of a row need exactly one space between
    // words and none at either end.
    const SktaxRun run = runSktax(QString::fromUtf8(c.args).split(QLatin1Char(' ')), dir.path(), {environment});
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err.toStdString(), std::string(c.error) + "\n");
    // A failed render must not leave the folder "pages" behind, although --out names it. The inner
    // parentheses are needed because the macro would otherwise take the comma between the braces
    // as one between its own arguments.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), (QStringList{"in.json", "not-a-folder"}));
}

// The lambda hands the row's name to GoogleTest; without it the tests would be numbered, and a
// failure would not say which row it was.
INSTANTIATE_TEST_SUITE_P(
    Sktax, ErrorLines,
    ::testing::Values(
        QuietCase{"renderWithoutARuntimeFolder", "XDG_RUNTIME_DIR=", "render in.json --out pages", 1,
                  "sktax: in.json: $: expected an object"},
        QuietCase{"renderWithAMissingRuntimeFolder", "XDG_RUNTIME_DIR=DIR/missing", "render in.json --out pages", 1,
                  "sktax: in.json: $: expected an object"},
        QuietCase{"renderWithAFileAsRuntimeFolder", "XDG_RUNTIME_DIR=DIR/not-a-folder", "render in.json --out pages", 1,
                  "sktax: in.json: $: expected an object"},
        QuietCase{"calcWithoutARuntimeFolder", "XDG_RUNTIME_DIR=", "calc in.json", 1,
                  "sktax: in.json: $: expected an object"},
        QuietCase{"uiDumpWithoutARuntimeFolder", "XDG_RUNTIME_DIR=", "ui-dump SK428 --module nowhere.so", 1,
                  "sktax: nowhere.so: cannot load the module: ./nowhere.so: cannot open shared object file: No such file or directory"}),
    [](const ::testing::TestParamInfo<QuietCase>& row) { return std::string(row.param.name); });

// Neither option reads a return file, so no directory is prepared. Both are asked for without a
// command, which in BadInput is an error with status 2 when nothing else is given.
TEST(SktaxUsage, helpAndVersionSucceed)
{
    // Only the status and one line of the help are checked. That line is matched to the letter, so
    // adding or reordering an option of calc means changing it here too, while the rest of the
    // help text is free to change.
    const SktaxRun help = runSktax({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.contains(
        "sktax calc RETURN.json [--json] [--efile OUT] [--save OUT.json] [--lang fr|en] [--module PATH]"));
    const SktaxRun version = runSktax({"--version"});
    EXPECT_EQ(version.status, 0);
    // Only the tax year and the point after it are fixed, so the rest of the version can change
    // without touching this test.
    EXPECT_TRUE(version.out.startsWith("sktax 2020."));
}

} // namespace
