// sktax rollover: next year's starting file. A form is carried exactly when it says so (today
// SK(S11) with an unused amount, whose line 8 becomes line 1), the person's data goes along, the
// year's federal amounts do not, the file loads back with sktax calc, and bad input writes nothing.

#include "SktaxRun.h"
#include "tests/support/RowName.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

// A failed parse is recorded without stopping the caller and gives an empty object, in which later
// lookups read as 0 or as an empty object.
QJsonObject parse(const QByteArray& text)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return doc.object();
}

// A single value cannot be written by QJsonDocument, so it is wrapped in an array: 5 becomes
// "[5]". A missing key becomes "[null]", so two missing keys compare as equal. QJsonObject sorts
// its keys, so their order in a file plays no part.
std::string str(const QJsonValue& v)
{
    return QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact).toStdString();
}

// `sktax calc --json` of a return file.
QJsonObject calculated(const QString& file)
{
    const SktaxRun run = runSktax({"calc", file, "--json"});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    return parse(run.out);
}

// The return file `sktax calc --save` writes for `file`: what a loaded return holds.
QJsonObject saved(const QString& file, const QTemporaryDir& dir)
{
    // Each call with the same `dir` overwrites saved.json, which works because the result is
    // parsed into memory before the next call.
    const QString out = dir.filePath("saved.json");
    const SktaxRun run = runSktax({"calc", file, "--save", out});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    return parse(readFileBytes(out));
}

struct Rolled {
    SktaxRun run;
    QJsonObject next;
};

// Leaves next.json in `dir`, where the tests that calculate from it pick it up. A rollover that
// succeeds must also print nothing on standard error.
Rolled rollover(const QString& file, const QTemporaryDir& dir)
{
    Rolled r;
    const QString out = dir.filePath("next.json");
    r.run = runSktax({"rollover", file, out});
    EXPECT_EQ(r.run.status, 0) << r.run.err.toStdString();
    EXPECT_TRUE(r.run.err.isEmpty()) << r.run.err.toStdString();
    r.next = parse(readFileBytes(out));
    return r;
}

// What goes along from `thisYear` (a saved return file) to `next`, one return at a time.
void expectPersonCarried(const QJsonObject& thisYear, const QJsonObject& next, const QJsonObject& noFederal,
                         const std::string& where)
{
    // thisYear comes from a save and not from the input file, so both sides were written by sktax
    // and can be compared as text.
    for (const char* key : {"province", "mainTaxProvince", "taxpayer", "dependants"})
        EXPECT_EQ(str(next.value(key)), str(thisYear.value(key))) << where << ": " << key;
    // The expected spouse is this year's with the two incomes replaced by 0; the rest must match
    // exactly.
    QJsonObject spouse = thisYear.value("spouse").toObject();
    spouse.insert("taxableIncome", 0);
    spouse.insert("netIncome", 0);
    EXPECT_EQ(str(next.value("spouse")), str(spouse)) << where << ": the spouse without the year's incomes";
    EXPECT_EQ(str(next.value("federal")), str(noFederal)) << where << ": the year's federal amounts cleared";
    // Must be 366 whatever this year's count was, so a year of part residence does not go along.
    EXPECT_EQ(next.value("residenceDays").toInt(), 366) << where;
}

const char* const kExamples[] = {
    "couple-children", "coupled-sch2", "farmer-t1237", "graduate-rc360",
    "newcomer-183", "senior-medical", "single-first-home",
};

class RolloverExample : public ::testing::TestWithParam<const char*> {};

// The forms carried are those with an unused amount on SK(S11), converted; everything else about
// the person goes along and the federal side starts empty.
TEST_P(RolloverExample, carriesThePersonAndOnlyTheFormsWithUnusedAmounts)
{
    QTemporaryDir dir;
    const QString file = examplePath(QLatin1String(GetParam()));
    const QJsonObject result = calculated(file);
    const QJsonObject thisYear = saved(file, dir);
    // What an empty federal side looks like is asked of sktax itself, by saving the file {}, so a
    // new federal key needs no change here. This save overwrites saved.json, but thisYear is
    // already in memory.
    writeFileBytes(dir.filePath("empty.json"), "{}");
    const QJsonObject noFederal = saved(dir.filePath("empty.json"), dir).value("federal").toObject();
    const Rolled r = rollover(file, dir);

    // One person's part of the three files. In calc's output each person has a key, while in a
    // return file the taxpayer is the top level and the spouse's return lies under "coupled"; with
    // this, one loop checks both.
    struct Side {
        const char* name;
        QJsonObject result, thisYear, next;
    };
    std::vector<Side> sides = {{"taxpayer", result.value("taxpayer").toObject(), thisYear, r.next}};
    EXPECT_EQ(r.next.contains("coupled"), thisYear.contains("coupled"));
    if (thisYear.contains("coupled"))
        sides.push_back({"spouse", result.value("spouse").toObject(), thisYear.value("coupled").toObject(),
                         r.next.value("coupled").toObject()});
    for (const Side& s : sides) {
        const std::string where = std::string(GetParam()) + ", " + s.name;
        expectPersonCarried(s.thisYear, s.next, noFederal, where);
        const QJsonObject forms = s.next.value("forms").toObject();
        const QJsonObject sch11 = s.result.value("forms").toObject().value("SK_S11").toObject();
        const double unused = sch11.value("fld_16").toDouble();
        if (sch11.isEmpty() || unused < 0.009) {
            EXPECT_TRUE(forms.isEmpty()) << where << ": " << str(forms);
            continue;
        }
        EXPECT_EQ(forms.keys(), QStringList{"SK_S11"}) << where;
        const QJsonObject carried = forms.value("SK_S11").toObject();
        // keys() is sorted, so this compares the two sets of fields: the carried form has to spell
        // out its zeros too and may add no field.
        EXPECT_EQ(carried.keys(), sch11.keys()) << where << ": every field of the schedule";
        for (const QString& field : carried.keys()) {
            // With 1500 unused, fld_1 must be 1500 and the other fields 0, fld_16 among them.
            const double expected = field == QLatin1String("fld_1") ? unused : 0.0;
            EXPECT_EQ(carried.value(field).toDouble(), expected) << where << ": " << field.toStdString();
        }
    }
}

// The starting file is a return file like any other.
TEST_P(RolloverExample, outputLoadsBackWithCalc)
{
    QTemporaryDir dir;
    rollover(examplePath(QLatin1String(GetParam())), dir);
    // Status 0 is not enough: the file must also load without a message on standard error.
    const SktaxRun run = runSktax({"calc", dir.filePath("next.json"), "--json"});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    EXPECT_TRUE(parse(run.out).contains("taxpayer"));
}

INSTANTIATE_TEST_SUITE_P(Sktax, RolloverExample, ::testing::ValuesIn(kExamples),
                         [](const ::testing::TestParamInfo<const char*>& row) {
                             std::string name = row.param;
                             for (char& c : name) {
                                 if (c == '-')
                                     c = '_';
                             }
                             return name;
                         });

TEST(Rollover, graduateCarriesItsUnusedTuitionAsNextYearsLine1)
{
    QTemporaryDir dir;
    const QString file = examplePath(QStringLiteral("graduate-rc360"));
    const double line8 =
        calculated(file).value("taxpayer").toObject().value("forms").toObject().value("SK_S11").toObject().value("fld_16").toDouble();
    // With nothing unused, the checks below would compare 0 with 0 and show nothing.
    ASSERT_GE(line8, 0.009) << "the example has an unused amount";
    const Rolled r = rollover(file, dir);
    EXPECT_EQ(r.next.value("forms").toObject().value("SK_S11").toObject().value("fld_1").toDouble(), line8);
    // Next year's calculation starts from it.
    const double nextLine1 = calculated(dir.filePath("next.json"))
                                 .value("taxpayer").toObject().value("forms").toObject()
                                 .value("SK_S11").toObject().value("fld_14").toDouble();
    EXPECT_EQ(nextLine1, line8);
}

// Around the carry threshold of 0.009 on line 8. The taxable income is below the basic personal
// amount, so nothing of line 1 is claimed and line 8 is line 1.
struct UnusedRow {
    const char* name;
    // Kept as text so that it goes into the JSON exactly as written here; the test converts it for
    // its comparisons.
    const char* line1;
    bool carried;
};

// gtest finds this by argument-dependent lookup and prints the name; without it a row would be
// shown as raw bytes.
void PrintTo(const UnusedRow& r, std::ostream* os)
{
    *os << r.name;
}

class UnusedAmount : public ::testing::TestWithParam<UnusedRow> {};

TEST_P(UnusedAmount, schedule11IsCarriedFromAnUnusedAmountOf0009)
{
    const UnusedRow& row = GetParam();
    QTemporaryDir dir;
    QByteArray input = R"({"federal": {"taxableIncome": 10000, "netIncome": 10000, "schedule11": true},
                           "forms": {"SK_S11": {"fld_1": LINE1}}})";
    // replace() changes input in place and returns it, so the file gets the row's amount where
    // LINE1 stood.
    writeFileBytes(dir.filePath("in.json"), input.replace("LINE1", row.line1));
    const double line1 = QByteArray(row.line1).toDouble();
    const double line8 = calculated(dir.filePath("in.json"))
                             .value("taxpayer").toObject().value("forms").toObject()
                             .value("SK_S11").toObject().value("fld_16").toDouble();
    ASSERT_EQ(line8, line1) << "nothing claimed";
    const Rolled r = rollover(dir.filePath("in.json"), dir);
    const QJsonObject forms = r.next.value("forms").toObject();
    // The threshold itself is included: 0.0089 must leave the form out, and 0.009 must arrive
    // unrounded in fld_1.
    EXPECT_EQ(forms.contains("SK_S11"), row.carried) << str(forms);
    if (row.carried) {
        EXPECT_EQ(forms.value("SK_S11").toObject().value("fld_1").toDouble(), line1);
    }
}

INSTANTIATE_TEST_SUITE_P(Sktax, UnusedAmount,
                         ::testing::Values(UnusedRow{"noUnusedAmount", "0", false},
                                           UnusedRow{"belowThreshold", "0.005", false},
                                           UnusedRow{"justBelowThreshold", "0.0089", false},
                                           UnusedRow{"atThreshold", "0.009", true},
                                           UnusedRow{"aboveThreshold", "250", true}),
                         RowName<UnusedRow>());

// Bad input and wrong usage: the status, one line on standard error, and no output file.
struct BadRollover {
    const char* name;
    const char* input; // in.json; null writes none
    // Split at spaces, so a single argument cannot contain one.
    const char* args;
    // In the rows below, 1 means that the input, the output or the module could not be used, and 2
    // a wrong command line.
    int status;
    const char* error;
};

class RolloverRefuses : public ::testing::TestWithParam<BadRollover> {};

TEST_P(RolloverRefuses, withOneLineAndWritesNothing)
{
    const BadRollover& c = GetParam();
    QTemporaryDir dir;
    if (c.input)
        writeFileBytes(dir.filePath("in.json"), c.input);
    // Running inside the temporary directory lets the rows use relative names, so their messages
    // can be written out in full.
    const SktaxRun run = runSktax(QString::fromLatin1(c.args).split(' ', Qt::SkipEmptyParts), dir.path());
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err.toStdString(), std::string(c.error) + "\n");
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    // The directory may hold the input and nothing else, or nothing at all for a row without one.
    // Directories are listed too, so one left behind would be found like a file.
    QStringList expected;
    if (c.input)
        expected << "in.json";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name), expected)
        << "no output and no temporary left";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Sktax, RolloverRefuses, ::testing::Values(
    BadRollover{"missingReturn", nullptr, "rollover missing.json out.json", 1,
                "sktax: missing.json: cannot read: No such file or directory"},
    BadRollover{"notJson", R"({"federal": {"netIncome": 1,}})", "rollover in.json out.json", 1,
                "sktax: in.json: $.federal: line 1, column 29: expected a key in double quotes, found '}'"},
    BadRollover{"unknownField", R"({"forms": {"SK_S11": {"fld_2": 1}}})", "rollover in.json out.json", 1,
                "sktax: in.json: $.forms.SK_S11.fld_2: unknown field or worksheet"},
    BadRollover{"outputDirectoryMissing", R"({"forms": {"SK_S11": {"fld_1": 5000}}})", "rollover in.json nodir/out.json", 1,
                "sktax: nodir/out.json: cannot write: No such file or directory"},
    BadRollover{"moduleMissing", "{}", "rollover in.json out.json --module nowhere.so", 1,
                "sktax: nowhere.so: cannot load the module: ./nowhere.so: cannot open shared object file: No such file or directory"},
    BadRollover{"noFiles", "{}", "rollover", 2, "sktax: rollover: no return file given (see sktax --help)"},
    BadRollover{"noOutputFile", "{}", "rollover in.json", 2, "sktax: rollover: no output file given (see sktax --help)"},
    BadRollover{"threeFiles", "{}", "rollover in.json out.json more.json", 2,
                "sktax: rollover: more than two files given (see sktax --help)"},
    BadRollover{"unknownOption", "{}", "rollover in.json out.json --json", 2,
                "sktax: rollover: unknown option '--json' (see sktax --help)"},
    BadRollover{"moduleWithoutItsFile", "{}", "rollover in.json out.json --module", 2,
                "sktax: rollover: --module needs a file name (see sktax --help)"}),
    RowName<BadRollover>());
// clang-format on

// An output file that is there already stays as it was when the input is refused.
TEST(Rollover, refusedInputLeavesAnExistingOutputAsItWas)
{
    QTemporaryDir dir;
    // Valid JSON with a value out of range, so the refusal comes after the text has been parsed.
    // The old bytes of out.json must still be there, which rules out emptying it before the input
    // has been accepted.
    writeFileBytes(dir.filePath("in.json"), R"({"residenceDays": 0})");
    writeFileBytes(dir.filePath("out.json"), "keep me\n");
    const SktaxRun run = runSktax({"rollover", "in.json", "out.json"}, dir.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.toStdString(), "sktax: in.json: $.residenceDays: days of residence must be from 1 to 366\n");
    EXPECT_EQ(readFileBytes(dir.filePath("out.json")), QByteArray("keep me\n"));
}

} // namespace
