// The shipped examples run through sktax with the module: the result document and the e-file
// against their golden files, saving and loading, running twice, and amounts checked by hand.

#include "SktaxRun.h"

#include "Json.h"
#include "tests/support/RowName.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Runs the calc command of sktax on example returns and checks what comes out. The tests named
// after Example repeat one check for each name listed here: output against golden files, saving
// and loading, a second run, an existing output file, and the subtotals of the form.
// HandCheckedAmount looks up single amounts in the JSON result, and the remaining tests search the
// printed report, also for control characters that came in with a name or an address. A run's
// status is checked before its output is used, with its stderr as the message.
const char* const kExamples[] = {
    "single-first-home", "couple-children", "coupled-sch2", "newcomer-183",
    "senior-medical", "graduate-rc360", "farmer-t1237",
};

// GoogleTest makes a new fixture for each test, so each one has an empty directory of its own,
// removed with it. Tests can therefore use the same file names without meeting.
class Example : public ::testing::TestWithParam<const char*> {
protected:
    QString name() const { return QLatin1String(GetParam()); }
    QTemporaryDir dir;
};

TEST_P(Example, resultDocumentMatchesItsGoldenFile)
{
    const SktaxRun run = runSktax({"calc", examplePath(name()), "--json"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // A run that succeeds must also be silent on stderr; a warning there fails the test even when
    // the result is right.
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    const QByteArray golden = readFileBytes(examplePath(name(), ".expected.json"));
    // Checked first, so that an absent golden file is told as such, with the way to make it, and
    // not as a difference over the whole document.
    ASSERT_FALSE(golden.isEmpty()) << "no golden file; scripts/regen-golden.sh writes it";
    EXPECT_EQ(run.out.toStdString(), golden.toStdString());
}

TEST_P(Example, efileMatchesItsGoldenFile)
{
    const QString out = dir.filePath("return.efile");
    const SktaxRun run = runSktax({"calc", examplePath(name()), "--efile", out});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(readFileBytes(out).toStdString(), readFileBytes(examplePath(name(), ".efile")).toStdString());
    EXPECT_TRUE(run.out.contains("Saskatchewan tax (SK428 line 80):")) << "the report is still printed";
    // The list must hold this one name exactly, so any other file left beside the output fails the
    // test.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"return.efile"}) << "no temporary left";
}

TEST_P(Example, savedReturnLoadsBackToTheSameResult)
{
    const QString saved = dir.filePath("saved.json");
    const SktaxRun first = runSktax({"calc", examplePath(name()), "--json", "--save", saved});
    ASSERT_EQ(first.status, 0) << first.err.toStdString();
    // The second run starts from the saved file and saves again, which gives two comparisons: the
    // results of both runs, and the two saved files. Notices are taken out of the first result,
    // because the second is not expected to repeat them.
    const SktaxRun second = runSktax({"calc", saved, "--json", "--save", dir.filePath("again.json")});
    ASSERT_EQ(second.status, 0) << second.err.toStdString();
    // The same calculation, and nothing in the saved return for the calculation to replace.
    EXPECT_EQ(second.out.toStdString(), withoutNotices(first.out).toStdString());
    EXPECT_EQ(readFileBytes(dir.filePath("again.json")).toStdString(), readFileBytes(saved).toStdString())
        << "saving a loaded return changes nothing";
}

TEST_P(Example, secondRunGivesTheSameOutput)
{
    // Two output names, so that the second run does not write over what the first one is compared
    // by.
    const QString efile1 = dir.filePath("1.efile"), efile2 = dir.filePath("2.efile");
    const SktaxRun first = runSktax({"calc", examplePath(name()), "--efile", efile1});
    const SktaxRun second = runSktax({"calc", examplePath(name()), "--efile", efile2});
    ASSERT_EQ(first.status, 0) << first.err.toStdString();
    EXPECT_EQ(second.out.toStdString(), first.out.toStdString());
    EXPECT_EQ(readFileBytes(efile2), readFileBytes(efile1));
}

TEST_P(Example, overwritesAnExistingOutputFile)
{
    const QString out = dir.filePath("old.efile");
    // Comparing the whole file with the golden one afterwards shows that the old text is replaced
    // and not added to.
    writeFileBytes(out, "old content\n");
    const SktaxRun run = runSktax({"calc", examplePath(name()), "--efile", out});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(readFileBytes(out), readFileBytes(examplePath(name(), ".efile")));
}

// Lines 34, 37 and 41 of SK428 are the form's subtotals, for the taxpayer and the spouse.
TEST_P(Example, partBSubtotalsAddUp)
{
    const SktaxRun run = runSktax({"calc", examplePath(name()), "--json"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    JsonValue doc;
    JsonSyntaxError e;
    ASSERT_TRUE(readJson(run.out, &doc, &e)) << e.message.toStdString();
    int people = 0;
    for (const char* who : {"taxpayer", "spouse"}) {
        const JsonValue* person = doc.find(QLatin1String(who));
        // An example without a coupled return has no spouse in its result, so that is passed over
        // here. The count at the end keeps a document with neither person from passing unchecked.
        if (!person)
            continue;
        ++people;
        const JsonValue* forms = person->find("forms");
        ASSERT_TRUE(forms);
        const JsonValue* sk = forms->find("SK428");
        ASSERT_TRUE(sk) << who;
        // EXPECT and not ASSERT, because GoogleTest's ASSERT macros need a function that returns
        // nothing. A missing field is recorded as a failure and counts as 0, so the remaining sums
        // are still checked.
        auto line = [&](const char* field) {
            const JsonValue* v = sk->find(QLatin1String(field));
            EXPECT_TRUE(v && v->isNumber()) << who << " " << field;
            return v && v->isNumber() ? v->toNumber() : 0.0;
        };
        const double line34 = line("fld_b4_58440"), line37 = line("fld_after_58480");
        EXPECT_NEAR(line34, line("fld_b4_58360_1") + line("fld_pension_inc") + line("fld_caregiver"),
                    1e-6) << who << ": line 34 = lines 31 to 33";
        EXPECT_NEAR(line37, line34 + line("fld_disability") + line("fld_disability_transfer"), 1e-6)
            << who << ": line 37 = lines 34 to 36";
        EXPECT_NEAR(line("fld_b4_med"),
                    line37 + line("fld_studentloan") + line("fld_tuition") + line("fld_spouse_transfer"),
                    1e-6) << who << ": line 41 = lines 37 to 40";
        // Without this the sums above would also hold for a form left at zero throughout.
        EXPECT_GE(line34, 0.009) << who << ": every example has a basic personal amount";
    }
    EXPECT_GE(people, 1);
}

INSTANTIATE_TEST_SUITE_P(Examples, Example, ::testing::ValuesIn(kExamples),
                         [](const ::testing::TestParamInfo<const char*>& row) {
                             // Test names may hold letters, digits and underscores, so
                             // "couple-children" becomes "couple_children".
                             std::string s = row.param;
                             for (char& c : s)
                                 if (c == '-')
                                     c = '_';
                             return s;
                         });

// Amounts worked out by hand from the 2020 form for each example.
struct HandChecked {
    const char* example;
    const char* who;   // "taxpayer" or "spouse"
    const char* form;
    const char* field;
    const char* worksheetField; // nullptr for a field of the form itself
    // Kept unrounded, as the calculation gives it, so it may have four decimals where the report
    // shows two.
    double expected;
    // The working behind the amount, printed when the check fails.
    const char* how;
};

const HandChecked kHandChecked[] = {
    // single-first-home: taxable income 53,225, CPP 2,732.40, EI 856.36, 12,000 typed on line 28.
    {"single-first-home", "taxpayer", "SK428", "fld_58357", nullptr, 10000, "line 28 capped at 10,000"},
    {"single-first-home", "taxpayer", "SK428", "fld_tax_inc_tax", nullptr, 5749, "line 8: 4,749 + 12.5% x 8,000"},
    {"single-first-home", "taxpayer", "SK428", "fld_after_58357", nullptr, 13588.76, "line 29: 2,732.40 + 856.36 + 10,000"},
    {"single-first-home", "taxpayer", "SK428", "fld_after_5868", nullptr, 1596.75, "line 43: 3% of 53,225"},
    {"single-first-home", "taxpayer", "SK428", "fld_6150", nullptr, 3113.6448, "line 53: 10.5% x 29,653.76"},
    {"single-first-home", "taxpayer", "SK428", "fld_SK_tax", nullptr, 2635.3552, "line 80: 5,749 - 3,113.6448"},
    // couple-children: taxable 70,000, spouse 30,000, two children the lower-income spouse claims.
    {"couple-children", "taxpayer", "SK428", "fld_tax_inc_tax", nullptr, 7845.875, "4,749 + 12.5% x 24,775"},
    {"couple-children", "taxpayer", "SK428", "fld_6370_overwrite", nullptr, 1, "child amount left to the spouse"},
    {"couple-children", "taxpayer", "SK428", "fld_5821", nullptr, 0, "no line 18 for the higher income"},
    {"couple-children", "taxpayer", "SK428", "fld_after_5868", nullptr, 2100, "line 43: 3% of 70,000"},
    {"couple-children", "taxpayer", "SK428", "fld_before_5872", nullptr, 0, "line 44: 1,000 - 2,100, not below 0"},
    {"couple-children", "taxpayer", "SK428", "fld_SK_tax", nullptr, 5782.2302, "7,845.875 - 10.5% x 19,653.76"},
    // coupled-sch2: the spouse (65, income 15,000, pension 1,000) transfers unused amounts.
    {"coupled-sch2", "spouse", "SK428", "fld_age_amount", nullptr, 4894, "full age amount below 36,430"},
    {"coupled-sch2", "spouse", "SK428", "fld_5822", nullptr, 1292, "senior supplementary amount"},
    {"coupled-sch2", "spouse", "SK428", "fld_SK_tax", nullptr, 0, "credits 2,441.36 exceed tax 1,575"},
    {"coupled-sch2", "taxpayer", "SK_S2", "fld_7", nullptr, 7186, "line 6: 4,894 + 1,292 + 1,000"},
    {"coupled-sch2", "taxpayer", "SK_S2", "fld_59120", nullptr, 0, "line 12: 15,000 - 16,065, not below 0"},
    {"coupled-sch2", "taxpayer", "SK428", "fld_spouse_amount", nullptr, 2672, "line 13: 17,672 - 15,000"},
    {"coupled-sch2", "taxpayer", "SK428", "fld_spouse_transfer", nullptr, 7186, "line 40 from SK(S2) line 13"},
    {"coupled-sch2", "taxpayer", "SK428", "fld_SK_tax", nullptr, 3497.1402, "6,595.875 - 10.5% x 29,511.76"},
    // newcomer-183: resident 183 of 366 days, taxable income 30,000.
    {"newcomer-183", "taxpayer", "SK428", "fld_base_amount", nullptr, 8032.5, "16,065 x 183 / 366"},
    {"newcomer-183", "taxpayer", "SK428", "fld_5880", nullptr, 9706.5, "8,032.5 + 1,200 + 474"},
    {"newcomer-183", "taxpayer", "SK428", "fld_SK_tax", nullptr, 2130.8175, "3,150 - 10.5% x 9,706.5"},
    // senior-medical: 65, net income 40,000, pension 2,000, medical expenses 3,500.
    {"senior-medical", "taxpayer", "SK428", "fld_age_amount", nullptr, 4358.5, "4,894 - 15% x (40,000 - 36,430)"},
    {"senior-medical", "taxpayer", "SK428", "fld_pension_inc", nullptr, 1000, "pension amount capped at 1,000"},
    {"senior-medical", "taxpayer", "SK428", "fld_5876", nullptr, 2300, "line 46: 3,500 - 3% of 40,000"},
    {"senior-medical", "taxpayer", "SK428", "fld_SK_tax", nullptr, 1573.3725, "4,200 - 10.5% x 25,015.5"},
    // graduate-rc360: 25,000 of unused tuition; certificate type 2 (max 6,400) with 8,000 of fees.
    {"graduate-rc360", "taxpayer", "SK_S11", "fld_10", nullptr, 20635, "line 5: 40,000 - 19,365"},
    {"graduate-rc360", "taxpayer", "SK_S11", "fld_16", nullptr, 4365, "carried forward: 25,000 - 20,635"},
    {"graduate-rc360", "taxpayer", "RC360", "fld_8", nullptr, 1140, "500 + 10% x 6,400"},
    {"graduate-rc360", "taxpayer", "RC360", "fld_unused", nullptr, 1140, "no tax left for the credit"},
    {"graduate-rc360", "taxpayer", "SK428", "fld_SK_tax", nullptr, 0, "tuition brings the tax to 0"},
    // farmer-t1237: taxable 200,000, 100,000 of Schedule 3 gains, 50,000 taxable capital gains.
    {"farmer-t1237", "taxpayer", "SK428", "fld_tax_inc_tax", nullptr, 25510.97, "15,247 + 14.5% x 70,786"},
    {"farmer-t1237", "taxpayer", "T1237", "fld_taxcredit", nullptr, 2000, "25,510.97 - 23,510.97"},
    {"farmer-t1237", "taxpayer", "SK428", "fld_6355", nullptr, 2000, "line 55 from T1237 line 28"},
    {"farmer-t1237", "taxpayer", "SK428", "fld_SK_tax", nullptr, 21537.243, "23,510.97 - 10.5% x 18,797.40"},
};

class HandCheckedAmount : public ::testing::TestWithParam<HandChecked> {};

TEST_P(HandCheckedAmount, isWhatTheFormGives)
{
    const HandChecked& c = GetParam();
    // Each row makes its own run, so a row can be run alone and a failure does not hide the next
    // one.
    const SktaxRun run = runSktax({"calc", examplePath(QLatin1String(c.example)), "--json"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    JsonValue doc;
    JsonSyntaxError e;
    ASSERT_TRUE(readJson(run.out, &doc, &e)) << e.message.toStdString();
    const JsonValue* who = doc.find(QLatin1String(c.who));
    ASSERT_TRUE(who);
    const JsonValue* forms = who->find("forms");
    ASSERT_TRUE(forms);
    const JsonValue* form = forms->find(QLatin1String(c.form));
    ASSERT_TRUE(form) << c.form;
    const JsonValue* v = form->find(QLatin1String(c.field));
    ASSERT_TRUE(v) << c.field;
    // A worksheet is an object inside the form's object, so its field is one step further down.
    // The check after this covers both a missing field and one that is not a number.
    if (c.worksheetField)
        v = v->find(QLatin1String(c.worksheetField));
    ASSERT_TRUE(v && v->isNumber());
    // The tolerance is far below a cent on purpose of the check: 2,635.36 in place of 2,635.3552
    // is 0.0048 off and fails.
    EXPECT_NEAR(v->toNumber(), c.expected, 0.00001) << c.how;
}

INSTANTIATE_TEST_SUITE_P(Examples, HandCheckedAmount, ::testing::ValuesIn(kHandChecked),
                         [](const ::testing::TestParamInfo<HandChecked>& row) {
                             // The worksheet's field is not part of the name, so two rows that
                             // differ in it alone would get the same name, which GoogleTest
                             // refuses.
                             std::string s = std::string(row.param.example) + "_" + row.param.who + "_"
                                             + row.param.form + "_" + row.param.field;
                             for (char& c : s)
                                 if (c == '-')
                                     c = '_';
                             return s;
                         });

TEST(ExampleReport, showsEverySK428LineAndTheTaxes)
{
    const SktaxRun run = runSktax({"calc", examplePath("single-first-home")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QString text = QString::fromUtf8(run.out);
    for (int line = 1; line <= 86; ++line)
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\n +%1  \\S").arg(line)))) << "line " << line;
    // The example has 12,000 typed on this line; the report must show the capped amount.
    EXPECT_TRUE(text.contains(QRegularExpression(
        "\\n +28  First-time home buyers' amount \\(max \\$10,000\\) +58357 +10,000\\.00\\n")));
    // Here the report's rounding is checked: the calculated 2,635.3552 is printed as 2,635.36.
    EXPECT_TRUE(text.contains(QRegularExpression("\\n +80  Line 78 minus line 79 .* +2,635\\.36\\n")));
    EXPECT_TRUE(text.contains("Provincial tax on the federal return:    2,635.36\n"));
}

TEST(ExampleReport, listsTheChildrenChartAndTheMessages)
{
    const SktaxRun children = runSktax({"calc", examplePath("couple-children")});
    ASSERT_EQ(children.status, 0) << children.err.toStdString();
    // The insurance number is shown in groups of three digits, and a child without one gets a
    // dash, as Ben does.
    EXPECT_TRUE(children.out.contains("  Ana Lee, Daughter, born 2012-04-01, SIN 046 454 286\n"));
    EXPECT_TRUE(children.out.contains("  Ben Lee, Son, born 2015-09-17, SIN -\n"));
    const SktaxRun coupled = runSktax({"calc", examplePath("coupled-sch2")});
    ASSERT_EQ(coupled.status, 0) << coupled.err.toStdString();
    EXPECT_TRUE(coupled.out.contains("\nSpouse or common-law partner (coupled return)\n"));
    EXPECT_TRUE(coupled.out.contains("  - Please confirm field 59120 of Provincial (SK) Schedule 2, Spouse Adjusted "
                                     "Taxable Income, is zero.\n"));
}


// Searches a JSON value for a text by calling itself on list items and object members, and stops
// at the first hit. Only values are searched, not member names; numbers, flags and null hold no
// text.
bool holdsText(const JsonValue& v, const QString& text)
{
    switch (v.type()) {
    case JsonValue::Type::String:
        return v.toString().contains(text);
    case JsonValue::Type::Array:
        return std::any_of(v.items().begin(), v.items().end(),
                           [&text](const JsonValue& item) { return holdsText(item, text); });
    case JsonValue::Type::Object:
        return std::any_of(v.members().begin(), v.members().end(),
                           [&text](const JsonValue::Member& m) { return holdsText(m.second, text); });
    default:
        return false;
    }
}

struct EscapeCase {
    const char* name;
    const char* input;  // a return file
    const char* shown;  // what the report holds instead of the control characters
    const char* kept;   // the text as the result document keeps it
};

class ReportEscape : public ::testing::TestWithParam<EscapeCase> {};

// Text from the return reaches the report with its control characters escaped: no name can
// forge a line of the report or send a sequence to the terminal.
TEST_P(ReportEscape, showsControlCharactersAsEscapes)
{
    const EscapeCase& c = GetParam();
    QTemporaryDir dir;
    writeFileBytes(dir.filePath("in.json"), c.input);
    // The run takes the temporary directory as its working directory, so the plain name in.json
    // finds the file written above.
    const SktaxRun run = runSktax({"calc", "in.json"}, dir.path());
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QString text = QString::fromUtf8(run.out);
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.shown))) << text.toStdString();
    // Beyond the one expected escape, the whole report is searched for control characters: those
    // below 0x20 except the line feed that ends its own lines, 0x7f to 0x9f, and the two Unicode
    // separators for lines and paragraphs.
    for (const QChar ch : text) {
        const ushort u = ch.unicode();
        EXPECT_FALSE((u < 0x20 && u != '\n') || (u >= 0x7f && u <= 0x9f) || u == 0x2028 || u == 0x2029)
            << "control character " << u << " in the report";
    }
    // The line feed before the words is part of the search. If the one in the first case's name
    // came through as it is, the forged line would make the count 2.
    EXPECT_EQ(text.count(QStringLiteral("\nSaskatchewan tax (SK428 line 80):")), 1);
    // The result document keeps the text as it is.
    const SktaxRun json = runSktax({"calc", "in.json", "--json"}, dir.path());
    ASSERT_EQ(json.status, 0) << json.err.toStdString();
    JsonValue doc;
    JsonSyntaxError syntax;
    ASSERT_TRUE(readJson(json.out, &doc, &syntax));
    // readJson() has turned the escapes back into characters, so the search is for the real
    // control characters and not for their written form.
    EXPECT_TRUE(holdsText(doc, QString::fromUtf8(c.kept))) << "the result document lost the text as the return gave it";
}

// In the raw strings a backslash stays a backslash: the input leaves it to the JSON reader to make
// the character, and the shown text expects it printed. The last column uses ordinary strings that
// hold the character itself. There "\x07" and "Bob" are separate literals, because a hex escape
// takes all the hex digits that follow and would swallow the B.
const EscapeCase kEscapeCases[] = {
    {"lineFeedInAChildsName",
     R"({"dependants": [{"firstName": "Ana\nSaskatchewan tax (SK428 line 80): 0.00", "lastName": "Lee",
         "birthDate": "2012-04-01", "relationship": 1}]})",
     R"(Ana\u000aSaskatchewan tax (SK428 line 80): 0.00 Lee, )", "Ana\nSaskatchewan tax (SK428 line 80): 0.00"},
    {"terminalTitleInATradeName",
     R"({"forms": {"T1284": {"fld_name": "\u001b]0;owned\u0007Bob"}}})", R"(\u001b]0;owned\u0007Bob)",
     "\x1b]0;owned\x07" "Bob"},
    {"carriageReturnInAnEmployer",
     R"({"forms": {"T1284": {"fld_EmployerName": "Acme\rSaskatchewan tax"}}})", R"(Acme\u000dSaskatchewan tax)",
     "Acme\rSaskatchewan tax"},
    {"controlSequenceIntroducerOfEightBits",
     R"({"forms": {"T1284": {"fld_duty": "a\u009b2Jb"}}})", R"(a\u009b2Jb)", "a\u009b2Jb"},
    {"lineSeparatorInALastName",
     R"({"dependants": [{"firstName": "Ben", "lastName": "Lee\u2028Forged", "birthDate": "2015-09-17",
         "relationship": 1}]})",
     R"(Ben Lee\u2028Forged, )", "Lee\u2028Forged"},
    {"tabAndDeleteInAnAddress",
     R"({"forms": {"T1284": {"fld_homeaddr": "1 Main\tSt\u007f"}}})", R"(1 Main\u0009St\u007f)", "1 Main\tSt\x7f"},
};

INSTANTIATE_TEST_SUITE_P(Report, ReportEscape, ::testing::ValuesIn(kEscapeCases),
                         RowName<EscapeCase>());

} // namespace
