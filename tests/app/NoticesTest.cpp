// What the program tells about a return's input, apart from the module's messages: each entry
// the calculation replaced, federal amounts a finished 2020 return cannot hold, and the schedule
// that would lower a household's tax.

#include "SktaxRun.h"

#include "Json.h"
#include "ReturnDocument.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>

#include <string>

namespace {

// GoogleTest prints a std::string as text, so failures stay readable; toStdString() gives UTF-8,
// which matches the dash in the expected literals.
std::string str(const QString& s)
{
    return s.toStdString();
}

// The notices of each person of the return `text`, taxpayer first, as the report words them;
// none when the return is refused, which fails the test unless `refused` is given to tell it.
std::vector<QStringList> noticesOf(const QByteArray& text, bool* refused = nullptr)
{
    ReturnInput input;
    InputError error;
    ReturnDocument doc;
    QString why;
    EXPECT_TRUE(doc.loadModule(QStringLiteral(SK_MODULE), &why)) << str(why);
    // The && keeps build() from running on a file that could not be read; whichever step fails,
    // its reason is in the one `error` that is described below.
    const bool built = readReturnFile(text, &input, &error) && doc.build(input, &error);
    if (refused)
        *refused = !built;
    else
        EXPECT_TRUE(built) << str(error.describe());
    // EXPECT_TRUE records a failure but does not leave the function, so this return is what keeps
    // recalculate() from running on a document that was not built. Callers get an empty vector and
    // must check for it before taking element 0.
    if (!built)
        return {};
    doc.recalculate();
    std::vector<QStringList> out;
    for (const auto& r : doc.returns()) {
        QStringList texts;
        for (const Notice& n : r->notices)
            texts << noticeText(n);
        out.push_back(texts);
    }
    return out;
}

// One row of the tests below. `name` becomes part of the test's name, so it must be unique within
// its suite and made of letters, digits or underscores.
struct NoticeCase {
    const char* name;
    const char* text;     // the return file
    const char* expected; // the taxpayer's notices, one per line; "" for none
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// NoticeCase; without it a failing row would be printed as the raw bytes of the struct.
void PrintTo(const NoticeCase& c, std::ostream* os)
{
    *os << c.name;
}

class TaxpayerNotices : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(TaxpayerNotices, sayWhatWasEnteredWhatItBecameAndWhy)
{
    const std::vector<QStringList> notices = noticesOf(GetParam().text);
    // A refused return gives an empty vector, so the test must stop here rather than index it.
    ASSERT_FALSE(notices.empty());
    // Joining the list makes one comparison cover the wording, the number and the order of the
    // notices; an empty list joins to "", which is how a row expects none.
    EXPECT_EQ(str(notices[0].join(QLatin1Char('\n'))), GetParam().expected);
}

// A key with its array and no outer braces, so that couple() can paste it into both the taxpayer's
// return and the coupled one.
const char kTwoChildren[] = R"("dependants": [
    {"firstName": "Ana", "lastName": "Lee", "birthDate": "2012-04-01", "relationship": 1},
    {"firstName": "Ben", "lastName": "Lee", "birthDate": "2015-09-17", "relationship": 0}])";

// A couple, taxpayer 70,000 and spouse 18,000, whose children the lower income claims; `forms`
// and `schedule2` are the taxpayer's.
QByteArray couple(const char* forms, const char* schedule2)
{
    // The first piece leaves the "federal" object open and `schedule2` is pasted inside it, so
    // that argument must be empty or begin with a comma. `forms` is pasted just before the
    // "coupled" key, so it must be empty or end with a comma. The two returns mirror each other:
    // each one's "spouse" repeats the income in the other's "federal", 18,000 and 70,000, and must
    // be changed together with it.
    return QByteArray(R"({"federal": {"taxableIncome": 70000, "netIncome": 70000, "cppEmployment": 2732.40, "ei": 856.36)") +
           schedule2 + R"(}, "spouse": {"present": true, "taxableIncome": 18000, "netIncome": 18000}, )" + kTwoChildren +
           ", " + forms +
           R"("coupled": {"federal": {"taxableIncome": 18000, "netIncome": 18000, "cppEmployment": 717.75, "ei": 284.40},
               "spouse": {"present": true, "taxableIncome": 70000, "netIncome": 70000}, )" +
           kTwoChildren + "}}";
}

// The rows cover three outcomes: an entry replaced ("now" and the reason), an entry kept but
// negative (no "now"), and no notice. An entry both negative and replaced, -5,500 of tuition,
// gives the replacement notice alone. Amounts have two decimals and thousands separators, while
// flags and counts are whole numbers. In the last row federal.medicalExpenses makes the
// calculation arrive at the same 3,000 that was entered, so nothing was replaced.
INSTANTIATE_TEST_SUITE_P(
    Entries, TaxpayerNotices,
    ::testing::Values(
        NoticeCase{"tuitionComesFromSchedule11", R"({"forms": {"SK428": {"fld_tuition": 5500}}})",
                   "SK428 line 39: entered 5,500.00, now 0.00 — it is taken from Schedule SK(S11)"},
        NoticeCase{"medicalExpensesComeFromTheFederalKey", R"({"forms": {"SK428": {"fld_medexpense": 3000}}})",
                   "SK428 line 42: entered 3,000.00, now 0.00 — it is taken from federal.medicalExpenses"},
        NoticeCase{"cppAndEiComeFromTheFederalKeys", R"({"forms": {"SK428": {"fld_cpp_emp": 100, "fld_ei": 50.5}}})",
                   "SK428 line 21: entered 100.00, now 0.00 — it is taken from federal.cppEmployment\n"
                   "SK428 line 23: entered 50.50, now 0.00 — it is taken from federal.ei"},
        NoticeCase{"aCappedAmountNamesItsLimit", R"({"forms": {"SK428": {"fld_58357": 12000}}})",
                   "SK428 line 28: entered 12,000.00, now 10,000.00 — at most 10,000.00 in 2020"},
        NoticeCase{"aFlagIsWrittenAsAWholeNumber", R"({"forms": {"SK428": {"fld_5844": {"claim": 1}}}})",
                   "SK428 fld_5844/claim: entered 1, now 0 — the calculation sets it"},
        NoticeCase{"aCountIsWrittenAsAWholeNumber", R"({"forms": {"SK428": {"fld_6370": 3}}})",
                   "SK428 line 18: entered 3, now 0 — it is taken from federal.dependants"},
        NoticeCase{"aNegativeEntryIsKeptAndTold", R"({"forms": {"SK428": {"fld_58357": -5}}})",
                   "SK428 line 28: entered -5.00 — the line cannot be negative"},
        NoticeCase{"aNegativeEntryOfAWorksheetIsToldByItsField", R"({"forms": {"SK428": {"fld_5844": {"careExpenses": -1}}}})",
                   "SK428 fld_5844/careExpenses: entered -1.00 — the amount cannot be negative"},
        NoticeCase{"aNegativeEntryTheCalculationReplacesIsToldOnce", R"({"forms": {"SK428": {"fld_tuition": -5500}}})",
                   "SK428 line 39: entered -5,500.00, now 0.00 — it is taken from Schedule SK(S11)"},
        NoticeCase{"anEntryTheCalculationKeepsIsNotTold", R"({"forms": {"SK428": {"fld_58357": 5000}}})", ""},
        NoticeCase{"anEntryGivenAsTheCalculationLeavesItIsNotTold",
                   R"({"federal": {"medicalExpenses": 3000}, "forms": {"SK428": {"fld_medexpense": 3000}}})", ""}),
    [](const ::testing::TestParamInfo<NoticeCase>& row) { return std::string(row.param.name); });

// The limits are inclusive: 2,732.40 passes and 2,732.41 is told, and taxable income may equal net
// income. The three CPP amounts are added before the comparison, 2,000 + 500 + 300 = 2,800.00, but
// the two EI amounts are each held against 856.36, so the last row may give both at the maximum.
INSTANTIATE_TEST_SUITE_P(
    FederalAmounts, TaxpayerNotices,
    ::testing::Values(
        NoticeCase{"taxableAboveNet", R"({"federal": {"taxableIncome": 58000, "netIncome": 30000}})",
                   "federal.taxableIncome 58,000.00 is above federal.netIncome 30,000.00: taxable income (line 26000) "
                   "is net income (line 23600) less deductions"},
        NoticeCase{"baseCppAboveItsMaximum", R"({"federal": {"cppEmployment": 5000}})",
                   "federal.cppEmployment 5,000.00 is above the 2020 maximum of 2,732.40"},
        NoticeCase{"baseCppACentAboveItsMaximum", R"({"federal": {"cppEmployment": 2732.41}})",
                   "federal.cppEmployment 2,732.41 is above the 2020 maximum of 2,732.40"},
        NoticeCase{"baseCppAddsUpItsParts", R"({"federal": {"cppEmployment": 2000, "cppRc269": 500, "cppSelfEmployment": 300}})",
                   "federal.cppEmployment + federal.cppRc269 + federal.cppSelfEmployment 2,800.00 is above the 2020 "
                   "maximum of 2,732.40"},
        NoticeCase{"eiAboveItsMaximum", R"({"federal": {"ei": 2000, "eiSelfEmployment": 856.37}})",
                   "federal.ei 2,000.00 is above the 2020 maximum of 856.36\n"
                   "federal.eiSelfEmployment 856.37 is above the 2020 maximum of 856.36"},
        NoticeCase{"aNegativeAmount", R"({"federal": {"medicalExpenses": -5}})",
                   "federal.medicalExpenses -5.00 is negative: a federal return's line 33099 cannot be"},
        NoticeCase{"everyAmountAtItsMaximumIsPlausible",
                   R"({"federal": {"taxableIncome": 30000, "netIncome": 30000, "cppEmployment": 2732.40, "ei": 856.36,
                       "eiSelfEmployment": 856.36}})",
                   ""}),
    [](const ::testing::TestParamInfo<NoticeCase>& row) { return std::string(row.param.name); });

// The children's amount goes to the lower income, whose credits then go unused: Schedule SK(S2)
// would move them to the taxpayer (SK428 line 80: 5,782.23 without it, 4,600.44 with it).
TEST(Schedule2Notice, tellsACoupleWhatTheScheduleWouldSaveAndIsGoneOnceItIsThere)
{
    const std::vector<QStringList> without = noticesOf(couple("", ""));
    ASSERT_EQ(without.size(), 2u);
    EXPECT_EQ(str(without[0].join(QLatin1Char('\n'))),
              "Schedule SK(S2) with federal Schedule 2 would lower the household's Saskatchewan tax by 1,181.79: "
              "the spouse's unused amounts would be transferred");
    // Empty objects are enough to put both schedules in the return. Mind the commas, which
    // couple() needs after the forms and before the schedule.
    const std::vector<QStringList> with = noticesOf(couple(R"("forms": {"SK_S2": {}},)", R"(, "schedule2": {})"));
    ASSERT_EQ(with.size(), 2u);
    EXPECT_TRUE(with[0].isEmpty()) << str(with[0].join(QLatin1Char('\n')));
    // The spouse's list is checked too, so that the notice cannot merely move to the other return.
    EXPECT_TRUE(with[1].isEmpty()) << str(with[1].join(QLatin1Char('\n')));
}

// An entry made after the file was read (as the window makes them) counts as the file's would:
// a credit that lowers the taxpayer's tax leaves less for the transferred amounts to save.
TEST(Schedule2Notice, followsWhatIsEnteredAfterTheFileWasRead)
{
    // The steps of noticesOf() are repeated here because the document must stay alive to be
    // changed and recalculated.
    ReturnInput input;
    InputError error;
    ASSERT_TRUE(readReturnFile(couple("", ""), &input, &error)) << str(error.describe());
    ReturnDocument doc;
    QString why;
    ASSERT_TRUE(doc.loadModule(QStringLiteral(SK_MODULE), &why)) << str(why);
    ASSERT_TRUE(doc.build(input, &error)) << str(error.describe());
    doc.recalculate();
    CField* credit = doc.taxpayer().form(QStringLiteral("SK428"))->findField(QStringLiteral("fld_6360"));
    ASSERT_NE(credit, nullptr);
    // The cast is unchecked and relies on fld_6360 being a CFloatField. The value is set after a
    // first recalculation, so the second one has to notice a change in a return already
    // calculated.
    static_cast<CFloatField*>(credit)->value = 5000;
    doc.recalculate();
    const QStringList entered = noticesOf(couple(R"("forms": {"SK428": {"fld_6360": 5000}},)", "")).at(0);
    ASSERT_EQ(entered.size(), 1);
    // The 5,000 credit leaves 5,782.23 - 5,000 = 782.23 of tax without the schedule, and uses up
    // the whole 4,600.44 with it, so the saving falls from 1,181.79 to 782.23.
    EXPECT_TRUE(entered[0].contains(QLatin1String(" by 782.23: "))) << str(entered[0]);
    ASSERT_EQ(doc.taxpayer().notices.size(), 1u);
    EXPECT_EQ(str(noticeText(doc.taxpayer().notices[0])), str(entered[0]));
}

// The schema's mark "set by the calculation" and the notices agree on every field of every form:
// entering a field alone is told as replaced exactly when the schema marks it.
TEST(EveryField, isMarkedSetByTheCalculationExactlyWhenItsEntryIsTold)
{
    JsonValue schema;
    JsonSyntaxError syntax;
    ASSERT_TRUE(readJson(readFileBytes(QStringLiteral(SK_BINARY_DIR "/share/sktax/return.schema.json")), &schema, &syntax))
        << str(syntax.message);
    int marked = 0;
    int told = 0;
    const auto check = [&](const QString& form, const QString& worksheet, const QString& field, const JsonValue& def) {
        // The schema gives "type" as one name or as a list, of which the first counts. Both this
        // key and "description" are dereferenced unchecked, so each field must have them.
        const QString type = def.find(QStringLiteral("type"))->isString() ? def.find(QStringLiteral("type"))->toString()
                                                                          : def.find(QStringLiteral("type"))->items()[0].toString();
        if (type != QLatin1String("number") && type != QLatin1String("integer"))
            return;
        // The mark is found by its wording in the description, so rephrasing it in the schema
        // makes marked fields look unmarked here.
        const bool isMarked = def.find(QStringLiteral("description"))->toString().contains(QLatin1String("set by the calculation"));
        const bool percent = def.find(QStringLiteral("description"))->toString().startsWith(QLatin1String("percentage"));
        // Two different values are tried because one may happen to equal what the calculation
        // leaves: a 0 entered where it sets 0 gives no notice, but the 1 does. Percentages get
        // values between 0 and 100.
        const QStringList values = type == QLatin1String("integer") ? QStringList{"0", "1"}
                                   : percent                        ? QStringList{"12.5", "87.5"}
                                                                    : QStringList{"1234.5", "7.25"};
        const QString name = worksheet.isEmpty() ? field : worksheet + QLatin1Char('/') + field;
        bool isTold = false;
        for (const QString& v : values) {
            // For worksheet fld_5844, field claim and value 1 the file becomes {"forms": {"SK428":
            // {"fld_5844": {"claim": 1}}}}.
            const QString entry = worksheet.isEmpty() ? QStringLiteral("\"%1\": %2").arg(field, v)
                                                      : QStringLiteral("\"%1\": {\"%2\": %3}").arg(worksheet, field, v);
            bool refused = false;
            const std::vector<QStringList> notices =
                noticesOf(QStringLiteral("{\"forms\": {\"%1\": {%2}}}").arg(form, entry).toUtf8(), &refused);
            // Without this, at(0) would throw on the empty vector. A field refused with both
            // values counts as not told, so it must be unmarked to pass.
            if (refused) // a dependant's position beyond an empty list, say
                continue;
            // The space after the form's name keeps out forms whose names merely begin alike, and
            // ": entered " keeps out notices about federal amounts or Schedule SK(S2).
            for (const QString& n : notices.at(0))
                isTold = isTold || (n.startsWith(form + QLatin1Char(' ')) && n.contains(QLatin1String(": entered ")));
        }
        EXPECT_EQ(isTold, isMarked) << str(form) << ' ' << str(name);
        marked += isMarked;
        told += isTold;
    };
    for (const JsonValue::Member& d : schema.find(QStringLiteral("$defs"))->members()) {
        if (!d.first.startsWith(QLatin1String("form.")))
            continue;
        // Drops the five characters of "form.", so "form.SK428" gives "SK428".
        const QString form = d.first.mid(5);
        for (const JsonValue::Member& f : d.second.find(QStringLiteral("properties"))->members()) {
            // A property with properties of its own is a worksheet, whose fields are checked one
            // level down; otherwise it is a field of the form itself.
            if (const JsonValue* fields = f.second.find(QStringLiteral("properties"))) {
                for (const JsonValue::Member& w : fields->members())
                    check(form, f.first, w.first, w.second);
            } else {
                check(form, QString(), f.first, f.second);
            }
        }
    }
    // Guards against passing with nothing checked, as would happen if the definitions or the mark
    // were renamed.
    EXPECT_GT(marked, 100) << "the calculation sets most fields";
}

// The notices are warnings: the return is calculated (exit 0), the report gives them under
// their own heading after the messages, and the result document lists them.
TEST(NoticesOfSktax, areWarningsInTheReportAndTheResult)
{
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("r.json"));
    // Taxable income equals net income, so the tuition entry is the one thing to be told.
    writeFileBytes(in, R"({"federal": {"taxableIncome": 30000, "netIncome": 30000}, "forms": {"SK428": {"fld_tuition": 5500}}})");
    const SktaxRun report = runSktax({QStringLiteral("calc"), in});
    ASSERT_EQ(report.status, 0) << str(QString::fromUtf8(report.err));
    // The match runs from the Messages heading through the notice, which fixes the order of the
    // two sections and shows that the notice is not among the messages.
    EXPECT_TRUE(report.out.contains("\nMessages\n  none\n\nNotices\n  - SK428 line 39: entered 5,500.00, now 0.00 — it is "
                                    "taken from Schedule SK(S11)\n"))
        << report.out.toStdString();
    const SktaxRun json = runSktax({QStringLiteral("calc"), in, QStringLiteral("--json")});
    ASSERT_EQ(json.status, 0);
    EXPECT_EQ(noticeCount(json.out), 1);
}

} // namespace
