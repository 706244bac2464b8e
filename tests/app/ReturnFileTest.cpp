// The return file's reader and writer without the module: defaults, and writing what was read.

#include "ReturnFile.h"

#include "FederalForms.h"
#include "tests/support/RowName.h"

#include <QDate>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <variant>

#include <vector>

namespace {

// Tells the three root keys that carry slips from the rest. It looks at the bare name alone, so
// callers ask it just for keys of the root section, where the section's name is empty; a key of
// the same name deeper down must not be left out.
bool isSlipKey(const char* name)
{
    return std::strcmp(name, "income") == 0 || std::strcmp(name, "deductions") == 0 || std::strcmp(name, "payments") == 0;
}

// Reads a text that the reader is expected to accept. It returns a value, so it uses EXPECT rather
// than ASSERT: after a refusal the calling test goes on with whatever the reader left in `input`,
// and the reader's own description of the error stands in the log.
ReturnInput read(const QByteArray& text)
{
    ReturnInput input;
    InputError e;
    EXPECT_TRUE(readReturnFile(text, &input, &e)) << e.describe().toStdString();
    return input;
}

// Follows the keys down from `v` and gives a reference into it, so `v` must outlive the result.
// With the keys "federal", "t2203", "skPercent" it makes three find() steps.
const JsonValue& at(const JsonValue& v, const std::vector<const char*>& keys)
{
    const JsonValue* p = &v;
    for (const char* k : keys) {
        p = p->find(QLatin1String(k));
        if (!p) {
            ADD_FAILURE() << "no key " << k;
            // A function that gives a reference needs something to refer to after a missing key.
            // The static value lives on after the return, so the caller's next check fails instead
            // of reading freed memory.
            static const JsonValue none;
            return none;
        }
    }
    return *p;
}

TEST(ReturnFile, anEmptyObjectTakesTheDocumentedDefaults)
{
    const ReturnInput s = read("{}");
    // These are defaults that do not hang on another entry, so they can be seen in the return
    // itself; 366 is the number of days in 2020, a whole year of residence.
    EXPECT_EQ(s.province, 12);
    EXPECT_EQ(s.mainTaxProvince, 12);
    EXPECT_EQ(s.residenceDays, 366);
    EXPECT_TRUE(s.spouse.age18OrOver);
    EXPECT_FALSE(s.federal.schedule2.has_value());
    EXPECT_TRUE(s.federal.t2036.empty());
    EXPECT_TRUE(s.forms.empty());
    EXPECT_FALSE(s.coupled);
}

struct DefaultCase {
    const char* name;
    const char* text;
    std::vector<const char*> key;
    // Holds an amount as it is, or a flag as 1 for true and 0 for false, so that one table serves
    // both kinds of key.
    double expected;
};

class ReturnFileDefaults : public ::testing::TestWithParam<DefaultCase> {};

// Defaults that depend on other entries show in the file written back.
TEST_P(ReturnFileDefaults, areWrittenOutExplicitly)
{
    const DefaultCase& c = GetParam();
    // The text goes through the reader and straight on to the writer, with no forms and no coupled
    // return, so what is checked is the entry as a user would find it in the saved file.
    const JsonValue file = returnFileJson(read(c.text), {}, nullptr);
    const JsonValue& v = at(file, c.key);
    if (v.isBool())
        EXPECT_EQ(v.toBool() ? 1.0 : 0.0, c.expected);
    else
        EXPECT_EQ(v.toNumber(), c.expected);
}

// In each row the key looked at is either left out, to see what the reader fills in, or given, to
// see that it stays. Net income 41000 alone comes back as 41000 for the age amount, but 39000
// beside it is kept. Someone born on 2002-12-31 turns 18 on the last day of 2020 and so is not
// under 18; born a day later, they are still 17.
INSTANTIATE_TEST_SUITE_P(
    Reader, ReturnFileDefaults,
    ::testing::Values(
        DefaultCase{"ageNetIncomeFollowsNetIncome", R"({"federal": {"netIncome": 41000}})",
                    {"federal", "netIncomeForAgeAmount"}, 41000},
        DefaultCase{"ageNetIncomeGivenStays", R"({"federal": {"netIncome": 41000, "netIncomeForAgeAmount": 39000}})",
                    {"federal", "netIncomeForAgeAmount"}, 39000},
        DefaultCase{"spouseCanClaimSch2WhenPresent", R"({"spouse": {"present": true}})",
                    {"spouse", "canClaimSch2"}, 1},
        DefaultCase{"noSch2ClaimWithoutSpouse", R"({"spouse": {"present": false}})", {"spouse", "canClaimSch2"}, 0},
        DefaultCase{"sch2ClaimGivenStays", R"({"spouse": {"present": true, "canClaimSch2": false}})",
                    {"spouse", "canClaimSch2"}, 0},
        DefaultCase{"spouseAdultByDefault", "{}", {"spouse", "age18OrOver"}, 1},
        DefaultCase{"t2203PercentWhenGivenEmpty", R"({"federal": {"t2203": {}}})", {"federal", "t2203", "skPercent"},
                    100},
        // The age flags from a birth date: 65 on the last day of 2020 counts, a day later not.
        DefaultCase{"sixtyFiveOnTheLastDay", R"({"taxpayer": {"birthDate": "1955-12-31"}})", {"taxpayer", "age65OrOver"}, 1},
        DefaultCase{"sixtyFiveADayLate", R"({"taxpayer": {"birthDate": "1956-01-01"}})", {"taxpayer", "age65OrOver"}, 0},
        DefaultCase{"under18ADayShort", R"({"taxpayer": {"birthDate": "2003-01-01"}})", {"taxpayer", "under18"}, 1},
        DefaultCase{"eighteenOnTheLastDay", R"({"taxpayer": {"birthDate": "2002-12-31"}})", {"taxpayer", "under18"}, 0},
        DefaultCase{"spouseSixtyFive", R"({"spouse": {"birthDate": "1940-02-29"}})", {"spouse", "age65OrOver"}, 1},
        DefaultCase{"spouseUnder18", R"({"spouse": {"birthDate": "2003-06-01"}})", {"spouse", "age18OrOver"}, 0},
        DefaultCase{"flagGivenWithItsBirthDate", R"({"taxpayer": {"birthDate": "1950-01-01", "age65OrOver": true}})",
                    {"taxpayer", "age65OrOver"}, 1},
        // The spouse's presence from the marital status, and the change from its date.
        DefaultCase{"marriedHasASpouse", R"({"taxpayer": {"maritalStatus": "married"}})", {"spouse", "present"}, 1},
        DefaultCase{"commonLawHasASpouse", R"({"taxpayer": {"maritalStatus": "commonLaw"}})", {"spouse", "present"}, 1},
        DefaultCase{"separatedHasNone", R"({"taxpayer": {"maritalStatus": "separated"}, "spouse": {"netIncome": 5}})",
                    {"spouse", "present"}, 0},
        DefaultCase{"spouseCanClaimFollowsTheStatus", R"({"taxpayer": {"maritalStatus": "married"}})",
                    {"spouse", "canClaimSch2"}, 1},
        DefaultCase{"changeDateIsAChange", R"({"taxpayer": {"maritalStatusChangeDate": "2020-08-14"}})",
                    {"spouse", "maritalChange"}, 1},
        DefaultCase{"noDateNoChange", R"({"taxpayer": {"maritalStatus": "single"}})", {"spouse", "maritalChange"}, 0}),
    RowName<DefaultCase>());

struct RefusedCase {
    const char* name;
    const char* text;
    // The complete text of describe(), path included. It is compared as a whole, so a change of
    // wording in the reader has to be made here too.
    const char* error;
};

class ReturnFilePeopleRefused : public ::testing::TestWithParam<RefusedCase> {};

// A flag against the entry that decides it, and a person's entry the file cannot hold, are
// refused, naming where and why.
TEST_P(ReturnFilePeopleRefused, namingTheKeys)
{
    const RefusedCase& c = GetParam();
    ReturnInput input;
    InputError e;
    EXPECT_FALSE(readReturnFile(c.text, &input, &e));
    EXPECT_EQ(e.describe().toStdString(), c.error);
}

// The rows put the deciding entry sometimes before and sometimes after the flag it contradicts,
// because the refusal must not depend on the order of keys in the file. A number in the file has
// to be nine bare digits: "046 454 286" is refused here although isSocialInsuranceNumber() takes
// it when typed.
INSTANTIATE_TEST_SUITE_P(
    Reader, ReturnFilePeopleRefused,
    ::testing::Values(
        RefusedCase{"age65AgainstBirthDate", R"({"taxpayer": {"age65OrOver": true, "birthDate": "1980-03-02"}})",
                    "$.taxpayer.age65OrOver: true contradicts $.taxpayer.birthDate \"1980-03-02\", which makes it false (65 or older at the end of 2020)"},
        RefusedCase{"under18AgainstBirthDate", R"({"taxpayer": {"birthDate": "2010-03-02", "under18": false}})",
                    "$.taxpayer.under18: false contradicts $.taxpayer.birthDate \"2010-03-02\", which makes it true (under 18 at the end of 2020)"},
        RefusedCase{"spouse18AgainstBirthDate", R"({"spouse": {"age18OrOver": true, "birthDate": "2005-01-01"}})",
                    "$.spouse.age18OrOver: true contradicts $.spouse.birthDate \"2005-01-01\", which makes it false (18 or older at the end of 2020)"},
        RefusedCase{"presentAgainstStatus", R"({"spouse": {"present": true}, "taxpayer": {"maritalStatus": "widowed"}})",
                    "$.spouse.present: true contradicts $.taxpayer.maritalStatus \"widowed\", which makes it false (with a spouse or common-law partner)"},
        RefusedCase{"noChangeAgainstItsDate", R"({"spouse": {"maritalChange": false}, "taxpayer": {"maritalStatusChangeDate": "2020-02-01"}})",
                    "$.spouse.maritalChange: false contradicts $.taxpayer.maritalStatusChangeDate \"2020-02-01\", which makes it true (a change of marital status in 2020)"},
        RefusedCase{"coupledReturnToo", R"({"coupled": {"taxpayer": {"birthDate": "1950-01-01", "age65OrOver": false}}})",
                    "$.coupled.taxpayer.age65OrOver: false contradicts $.coupled.taxpayer.birthDate \"1950-01-01\", which makes it true (65 or older at the end of 2020)"},
        RefusedCase{"changeNotIn2020", R"({"taxpayer": {"maritalStatusChangeDate": "2019-12-31"}})",
                    "$.taxpayer.maritalStatusChangeDate: the date of a change in 2020 must be in 2020"},
        RefusedCase{"bornAfterTheYear", R"({"spouse": {"birthDate": "2021-01-01"}})",
                    "$.spouse.birthDate: a birth date after the end of 2020"},
        RefusedCase{"notADate", R"({"taxpayer": {"birthDate": "1970-02-30"}})",
                    "$.taxpayer.birthDate: expected a date as \"YYYY-MM-DD\""},
        RefusedCase{"unknownStatus", R"({"taxpayer": {"maritalStatus": "Married"}})",
                    "$.taxpayer.maritalStatus: expected one of \"married\", \"commonLaw\", \"widowed\", \"divorced\", \"separated\", \"single\", or null"},
        RefusedCase{"numberCheckDigit", R"({"taxpayer": {"socialInsuranceNumber": "046454287"}})",
                    "$.taxpayer.socialInsuranceNumber: 046454287 is not a social insurance number (its check digit is wrong)"},
        RefusedCase{"numberWithSpaces", R"({"spouse": {"socialInsuranceNumber": "046 454 286"}})",
                    "$.spouse.socialInsuranceNumber: a social insurance number is nine digits"},
        RefusedCase{"numberTooShort", R"({"spouse": {"socialInsuranceNumber": "04645428"}})",
                    "$.spouse.socialInsuranceNumber: a social insurance number is nine digits"}),
    RowName<RefusedCase>());

// The check digit as the Luhn rule has it, with the spaces and dashes a person types.
TEST(ReturnFile, socialInsuranceNumbersByTheirCheckDigit)
{
    // The second of each pair is the bare number expected back, or null where the text must be
    // refused. For 046454286 every second digit is doubled and 9 taken off a result above 9:
    // 0+8+6+8+5+8+2+7+6 = 50, a multiple of 10. A last digit of 7 makes it 51, and swapping the
    // last two digits makes it 48.
    const std::pair<const char*, const char*> cases[] = {
        {"046454286", "046454286"}, {"046 454 286", "046454286"}, {"130-692-544", "130692544"},
        {"046454287", nullptr},     {"046454268", nullptr},       {"04645428", nullptr},
        {"0464542860", nullptr},    {"04645428a", nullptr},       {"", nullptr},
    };
    for (const auto& [typed, digits] : cases) {
        QString got;
        EXPECT_EQ(isSocialInsuranceNumber(QString::fromUtf8(typed), &got), digits != nullptr) << typed;
        // The digits handed back are looked at just for accepted numbers; for a refused one
        // nothing is expected of `got`.
        if (digits) {
            EXPECT_EQ(got.toStdString(), digits) << typed;
        }
    }
}

TEST(ReturnFile, writtenFileReadsBackToTheSameFile)
{
    // The text leaves many keys out on purpose. The first writing fills in their defaults, so the
    // comparison is between the first and second writings and not with this text.
    const QByteArray text = R"({
      "province": 12, "residenceDays": 200,
      "taxpayer": {"age65OrOver": true},
      "federal": {"taxableIncome": 1234.5, "tuitionAddition": 75, "disabilityTransferDependants": [1, 0, 2],
                  "schedule9": {"line17": 40}, "t1206": {"skTaxOnSplitIncome": 12},
                  "t2036": [{"foreignIncome": 10, "netIncome": 20, "foreignTaxPaid": 3, "federalCredit": 1}],
                  "spouseAndDependants": {"spouseAmountClaimed": true, "eligibleDependant": 2}},
      "spouse": {"present": true, "netIncome": 900},
      "dependants": [{"firstName": "A", "lastName": "B", "birthDate": "2010-02-03", "relationship": 1},
                     {"firstName": "C", "birthDate": null, "infirm": true}],
      "forms": {"SK428": {"fld_58357": 5}},
      "coupled": {"federal": {"netIncome": 900}}
    })";
    const ReturnInput first = read(text);
    // The coupled return is turned into JSON by itself first, since the writer takes it as a
    // finished value through a pointer. The dereference relies on the text above having a
    // `coupled` key.
    JsonValue coupled = returnFileJson(*first.coupled, first.coupled->forms, nullptr);
    const QByteArray written = writeJson(returnFileJson(first, first.forms, &coupled));
    const ReturnInput second = read(written);
    JsonValue coupledAgain = returnFileJson(*second.coupled, second.coupled->forms, nullptr);
    EXPECT_EQ(writeJson(returnFileJson(second, second.forms, &coupledAgain)).toStdString(), written.toStdString());
    EXPECT_EQ(second.dependants.size(), 2u);
    EXPECT_EQ(second.dependants[1].relationship, 0) << "a dependant's relationship defaults to 0";
    // The null birth date was written as something the reader takes back as no date, not as an
    // empty or made-up one.
    EXPECT_TRUE(second.dependants[1].birthDate.isNull());
    ASSERT_TRUE(second.federal.tuitionAddition.has_value());
    EXPECT_EQ(*second.federal.tuitionAddition, 75);
}

TEST(ReturnFile, nullFederalFormsAreAbsent)
{
    // A null is read like a missing key for three kinds of member: a form that may be absent, a
    // list of forms and an optional amount.
    const ReturnInput s = read(R"({"federal": {"schedule3": null, "t2036": null, "tuitionAddition": null}})");
    EXPECT_FALSE(s.federal.schedule3.has_value());
    EXPECT_TRUE(s.federal.t2036.empty());
    EXPECT_FALSE(s.federal.tuitionAddition.has_value());
}


// A file in which every key of every section holds a value of its type and limits that differs
// from its default and from every other amount: a key that the reader or the writer loses, or
// mixes up with another, then shows.
class EveryKeyFile {
public:
    // Starts at the root section, whose name is empty. With `nested` false the file also holds a
    // coupled return; that one is built with `nested` true and gets none of its own. Counting
    // starts at 0 in a new object, so two new objects make the same file from the same table.
    JsonValue make(bool nested) { return section("", nested); }

private:
    JsonValue section(const QString& name, bool nested)
    {
        const ReturnSection* s = findReturnSection(name);
        EXPECT_NE(s, nullptr) << "no section " << name.toStdString();
        JsonValue out = JsonValue::object();
        // The expectation above has already recorded the failure; leaving with an empty object
        // avoids reading keys through a null pointer.
        if (!s)
            return out;
        for (const ReturnKey& k : s->keys) {
            // Ends the recursion. The coupled return is the root section again, so without this it
            // would hold another coupled return without end.
            if (k.type == KeyType::Return && nested)
                continue;
            // The slips replace the federal results the file gives; they have their own tests.
            if (name.isEmpty() && isSlipKey(k.name))
                continue;
            // Joins the section's name and the key, such as "taxpayer" and "birthDate" into
            // "taxpayer.birthDate". The path goes by section and not by place in the file, so the
            // agreeing values are used inside the coupled return as well.
            const QString path = name.isEmpty() ? QLatin1String(k.name) : name + QLatin1Char('.') + QLatin1String(k.name);
            const auto agreed = kAgreeing.find(path);
            JsonValue v;
            if (agreed != kAgreeing.end()) {
                // The agreeing values are kept as JSON text, which is why the strings among them
                // carry their own quotes and `false` comes out as a flag.
                JsonSyntaxError e;
                EXPECT_TRUE(readJson(agreed->second, &v, &e)) << path.toStdString();
            } else {
                v = value(k, nested);
            }
            out.insert(QLatin1String(k.name), v);
        }
        return out;
    }

    // Keys that decide others or are decided by them, with values that agree: a taxpayer of 65
    // or older, a spouse of 65 or older (so 18 or older), common-law (so a spouse) since a day of
    // 2020 (so a marital change); and numbers that pass their check digit.
    inline static const std::map<QString, const char*> kAgreeing = {
        {QStringLiteral("taxpayer.birthDate"), "\"1950-05-06\""},
        {QStringLiteral("taxpayer.under18"), "false"},
        {QStringLiteral("taxpayer.maritalStatus"), "\"commonLaw\""},
        {QStringLiteral("taxpayer.maritalStatusChangeDate"), "\"2020-07-01\""},
        {QStringLiteral("taxpayer.socialInsuranceNumber"), "\"046454286\""},
        {QStringLiteral("spouse.birthDate"), "\"1954-11-30\""},
        {QStringLiteral("spouse.age18OrOver"), "true"},
        {QStringLiteral("spouse.socialInsuranceNumber"), "\"130692544\""},
    };

    // Makes up a value from what the table says of the key: its type, limits, choices and default.
    // A new key needs no change here unless it has a new type, or must agree with another key and
    // so belongs in kAgreeing.
    JsonValue value(const ReturnKey& k, bool nested)
    {
        // The table gives defaults as JSON text, or null where there is no fixed one; null becomes
        // the empty string so that the comparisons below need no check.
        const QString def = QLatin1String(k.defaultValue ? k.defaultValue : "");
        switch (k.type) {
        case KeyType::Amount: {
            ++m_count;
            // A key with narrow limits cannot hold the large numbers below, so it gets a point
            // inside its range: limits of 0 and 100 give 37.5. Two keys with the same narrow
            // limits get the same value.
            if (k.high - k.low < 1000)
                return JsonValue::number(k.low + (k.high - k.low) * 0.375);
            // The counter makes each of these amounts different: the first count gives 1037.25,
            // the second 1074.50. Steps of a quarter are exact in binary, so the tests can compare
            // amounts for equality after a round trip.
            return JsonValue::number(1000 + 37.25 * m_count);
        }
        case KeyType::Flag:
            // A flag whose default follows another entry is set against `present`, which is true here.
            return JsonValue::boolean(def != QLatin1String("true") && !def.isEmpty());
        case KeyType::Whole:
            // Takes the lowest value allowed, or the one above it where the lowest is the default:
            // a lowest value of 0 with default "0" gives 1.
            return JsonValue::number(def == QString::number(k.low) ? k.low + 1 : k.low);
        case KeyType::Text:
            return JsonValue::string(QStringLiteral("Text %1").arg(++m_count));
        case KeyType::Choice:
            return JsonValue::string(QLatin1String(k.choices.back()));
        case KeyType::Date:
            // The day moves on with the shared counter, so two dates made here are never the same.
            // The format is the YYYY-MM-DD that the reader expects.
            return JsonValue::string(QDate(2009, 1, 1).addDays(++m_count).toString(QStringLiteral("yyyy-MM-dd")));
        case KeyType::Positions: {
            JsonValue list = JsonValue::array();
            // Three positions, as the return keeps them in an array of three. The last is 2, so
            // that the editing test further down changes something when it sets that one to 1.
            for (const int p : {2, 1, 2})
                list.append(JsonValue::number(p));
            return list;
        }
        case KeyType::Object:
            return section(QLatin1String(k.section), nested);
        case KeyType::List: {
            // Two dependants, so that every position above names one.
            JsonValue list = JsonValue::array();
            // The counter runs on between the two entries, so their counted amounts, texts and
            // dates differ and a mix-up of the first dependant with the second shows.
            for (int i = 0; i < 2; ++i)
                list.append(section(QLatin1String(k.section), nested));
            return list;
        }
        case KeyType::Forms: {
            JsonValue forms = JsonValue::object();
            // insert() gives back a reference to the stored object, so the line added next lands
            // inside `forms` and not in a copy.
            JsonValue& sk428 = forms.insert(QStringLiteral("SK428"), JsonValue::object());
            sk428.insert(QStringLiteral("fld_58357"), JsonValue::number(++m_count));
            return forms;
        }
        case KeyType::Return:
            // The coupled return has the keys of the root section; passing true here is what keeps
            // it from holding a further one.
            return section(QString(), true);
        }
        return JsonValue::null();
    }

    // Shared by amounts, texts, dates and form lines, and not reset between sections or for the
    // coupled return. It is raised before use, so the first value has count 1.
    int m_count = 0;
};

// Writes a return as a complete file, its forms and coupled return included. The coupled JSON is
// made first and stays alive in a local while the writer reads it through the pointer.
QByteArray saved(const ReturnInput& input)
{
    if (!input.coupled)
        return writeJson(returnFileJson(input, input.forms, nullptr));
    const JsonValue coupled = returnFileJson(*input.coupled, input.coupled->forms, nullptr);
    return writeJson(returnFileJson(input, input.forms, &coupled));
}

TEST(ReturnFileTable, everyKeySetAwayFromItsDefaultSurvivesFileReturnSavedFileReturn)
{
    // Every key that is written has been given here, so the reader has no default to fill in and
    // the saved bytes can be compared with the original file itself, not merely with a second
    // saving. This also holds the writer to the same order and number format.
    const QByteArray file = writeJson(EveryKeyFile().make(false));
    const ReturnInput first = read(file);
    const QByteArray savedOnce = saved(first);
    EXPECT_EQ(savedOnce.toStdString(), file.toStdString());
    const ReturnInput second = read(savedOnce);
    EXPECT_EQ(saved(second).toStdString(), file.toStdString());
    ASSERT_TRUE(second.coupled);
    EXPECT_EQ(second.dependants.size(), 2u);
}

TEST(ReturnFileTable, everyKeyOfTheTableIsTakenByTheReaderAndAnUnknownOneRefused)
{
    for (const ReturnSection& s : returnFileSections()) {
        EXPECT_FALSE(s.keys.empty()) << s.name;
        for (const ReturnKey& k : s.keys) {
            EXPECT_NE(k.meaning, nullptr) << k.name;
            EXPECT_GT(std::strlen(k.meaning), 10u) << k.name << " has no meaning worth the name";
            // Other code follows the section name without checking the result, as editableKeys()
            // does below, so a name that leads nowhere has to show here.
            if (k.type == KeyType::Object || k.type == KeyType::List) {
                EXPECT_NE(findReturnSection(QLatin1String(k.section)), nullptr) << k.name;
            }
            if (k.defaultValue) {
                // A default is JSON text, such as `true` or a number, and has to parse as such.
                JsonValue v;
                JsonSyntaxError e;
                EXPECT_TRUE(readJson(k.defaultValue, &v, &e)) << k.name << ": default is not JSON";
            }
        }
    }
    ReturnInput input;
    InputError e;
    // A misspelt key must stop the reading with its full path; passed over quietly, the amount
    // entered under it would simply be missing from the return.
    EXPECT_FALSE(readReturnFile(R"({"federal": {"searchAndRescu": 5}})", &input, &e));
    EXPECT_EQ(e.describe().toStdString(), "$.federal.searchAndRescu: unknown key \"searchAndRescu\"");
}

// Every amount and flag the return gives the federal return reaches it, set away from its default.
TEST(ReturnFileTable, everyEntryGoesIntoTheFederalReturn)
{
    // The made-up file is the source because its values are away from their defaults: with an
    // ordinary return, a member that was never copied could match by both sides being 0.
    const ReturnInput input = read(writeJson(EveryKeyFile().make(false)));
    TaxData_T1New t1;
    FederalObjects objects;
    copyIntoFederalReturn(input, t1, objects);
    const FederalInput& f = input.federal;
    // In each pair the first number is what the copy put into the federal return and the second is
    // what the input holds. The days of residence appear three times, since they become the
    // numerator for the basic, credit and limit prorating alike.
    const std::pair<const char*, std::pair<double, double>> amounts[] = {
        {"taxableIncome", {t1.taxableIncome, f.taxableIncome}},
        {"netIncome", {t1.netIncome, f.netIncome}},
        {"netIncomeForAgeAmount", {t1.netIncomeForAgeAmount, *f.netIncomeForAgeAmount}},
        {"cppEmployment", {t1.cppEmployment, f.cppEmployment}},
        {"cppRc269", {t1.cppRc269, f.cppRc269}},
        {"cppSelfEmployment", {t1.cppSelfEmployment, f.cppSelfEmployment}},
        {"ei", {t1.ei, f.ei}},
        {"eiSelfEmployment", {t1.eiSelfEmployment, f.eiSelfEmployment}},
        {"volunteerFirefighters", {t1.volunteerFirefighters, f.volunteerFirefighters}},
        {"searchAndRescue", {t1.searchAndRescue, f.searchAndRescue}},
        {"pensionIncomeAmount", {t1.pensionIncomeAmount, f.pensionIncomeAmount}},
        {"studentLoanInterest", {t1.studentLoanInterest, f.studentLoanInterest}},
        {"minimumTaxCarryover", {t1.minimumTaxCarryover, f.minimumTaxCarryover}},
        {"medicalExpenses", {t1.medicalExpenses, f.medicalExpenses}},
        {"medicalOtherDependants", {t1.medicalOtherDependants, f.medicalOtherDependants}},
        {"taxableCapitalGains", {t1.taxableCapitalGains, f.taxableCapitalGains}},
        {"netCapitalLosses", {t1.netCapitalLosses, f.netCapitalLosses}},
        {"capitalGainsDeduction", {t1.capitalGainsDeduction, f.capitalGainsDeduction}},
        {"disabilityAmount", {t1.disabilityAmount, f.disabilityAmount}},
        {"otherDividendsTaxable", {t1.otherDividendsTaxable, f.otherDividendsTaxable}},
        {"provincialTaxBefore", {t1.provincialTax, f.provincialTaxBefore}},
        {"spouse.taxableIncome", {t1.spouseTaxableIncome, input.spouse.taxableIncome}},
        {"spouse.netIncome", {t1.spouseNetIncome, input.spouse.netIncome}},
        {"residenceDays", {t1.prorateNumBasic, static_cast<double>(input.residenceDays)}},
        {"residenceDays (credits)", {t1.prorateNumCredit, static_cast<double>(input.residenceDays)}},
        {"residenceDays (limits)", {t1.prorateNumLimit, static_cast<double>(input.residenceDays)}},
        {"province", {static_cast<double>(t1.residenceProvince), static_cast<double>(input.province)}},
        {"mainTaxProvince", {static_cast<double>(t1.getMainTaxProvince()), static_cast<double>(input.mainTaxProvince)}},
    };
    for (const auto& a : amounts) {
        // Guards the comparison below it: if both sides were 0, equality would not show that
        // anything was copied.
        EXPECT_NE(a.second.second, 0.0) << a.first << " was not set away from 0";
        EXPECT_EQ(a.second.first, a.second.second) << a.first;
    }
    // The three numerators above are parts of 366, the days of 2020.
    EXPECT_EQ(t1.prorateDenom, 366);
    // Flags are compared as bool; `disabilityClaimed` is first tested against 0 because the
    // federal return does not hold it as a plain bool.
    const std::pair<const char*, std::pair<bool, bool>> flags[] = {
        {"age65OrOver", {t1.age65OrOver, input.age65OrOver}},
        {"under18", {t1.under18, input.under18}},
        {"prorateAsImmigrant", {t1.prorateAsImmigrant, input.prorateAsImmigrant}},
        {"multipleJurisdictions", {t1.multipleJurisdictions, f.multipleJurisdictions}},
        {"disabilityClaimed", {t1.disabilityClaimed != 0, f.disabilityClaimed}},
        {"spouse.present", {t1.spousePresent, input.spouse.present}},
        {"spouse.maritalChange", {t1.maritalChange, input.spouse.maritalChange}},
        {"spouse.age65OrOver", {t1.spouse65OrOver, input.spouse.age65OrOver}},
        {"spouse.age18OrOver", {t1.spouse18OrOver, input.spouse.age18OrOver}},
        {"spouse.immigrant", {t1.spouseImmigrant, input.spouse.immigrant}},
        {"spouse.canClaimSch2", {t1.spouseCanClaimSch2, *input.spouse.canClaimSch2}},
    };
    for (const auto& b : flags)
        EXPECT_EQ(b.second.first, b.second.second) << b.first;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(t1.disabilityTransferDependants[i], f.disabilityTransferDependants[i]);
}

// The places (".federal.netIncome", ".dependants[1].firstName") where two files differ.
void differences(const JsonValue& a, const JsonValue& b, const QString& at, std::vector<QString>* out)
{
    // The walk follows the members of `a`, so the file whose keys must be present goes first. A
    // key missing from `b` is reported by its path and not looked into further.
    if (a.isObject() && b.isObject()) {
        for (const JsonValue::Member& m : a.members()) {
            const JsonValue* other = b.find(m.first);
            if (other)
                differences(m.second, *other, at + QLatin1Char('.') + m.first, out);
            else
                out->push_back(at + QLatin1Char('.') + m.first);
        }
        return;
    }
    // Lists of the same length are compared entry by entry, which gives places such as
    // ".dependants[1].firstName". With different lengths the entries no longer pair up, so the
    // code falls through and reports the list as a whole.
    if (a.isArray() && b.isArray() && a.items().size() == b.items().size()) {
        for (size_t i = 0; i < a.items().size(); ++i)
            differences(a.items()[i], b.items()[i], at + QStringLiteral("[%1]").arg(i), out);
        return;
    }
    // Plain values, and values of different kinds, are compared as they would be written to the
    // file, so a difference here is one that a reader of the file would see.
    if (writeJson(a) != writeJson(b))
        out->push_back(at);
}

// Every federal form of the return reaches the module's objects as the file gives it, and so do
// the entries that the module takes as objects of their own.
TEST(ReturnFileTable, everyFederalFormAndObjectGoesToTheModule)
{
    const ReturnInput input = read(writeJson(EveryKeyFile().make(false)));
    TaxData_T1New t1;
    FederalObjects objects;
    objects.t2036.resize(5); // left from a run before: replaced, not added to
    copyIntoFederalReturn(input, t1, objects);
    // Takes a copy of the return and puts the forms handed to the module in place of its own.
    // Written out, the copy should equal the original, which checks every form in the file without
    // naming their members one by one. The other federal amounts stay those of `input`.
    ReturnInput handed = input;
    static_cast<FederalForms&>(handed.federal) = objects;
    const JsonValue given = returnFileJson(input, {}, nullptr);
    std::vector<QString> lost;
    differences(given, returnFileJson(handed, {}, nullptr), QString(), &lost);
    for (const QString& where : lost)
        ADD_FAILURE() << where.toStdString() << " is not handed to the module as the file gives it";
    // Makes sure that the comparison had something to compare: this key sits inside a form, and
    // would be missing if the forms had not been written.
    EXPECT_NE(writeJson(given).indexOf("\"skTaxOnSplitIncome\""), -1) << "every form is in the file";
    ASSERT_TRUE(input.federal.schedule11);
    EXPECT_TRUE(objects.schedule11.has_value());
    // The dividends and the tuition addition go over as separate objects, so the comparison of
    // forms above does not vouch for them and they are checked here directly.
    EXPECT_EQ(objects.dividends.eligibleDividendsTaxable, input.federal.eligibleDividendsTaxable);
    EXPECT_NE(objects.dividends.eligibleDividendsTaxable, 0.0);
    ASSERT_TRUE(objects.tuitionAddition.has_value());
    EXPECT_EQ(objects.tuitionAddition->amount, *input.federal.tuitionAddition);

    // Uses the same `t1` and `objects` again on purpose. What the full return left in them has to
    // be cleared by an empty one, or the forms of one return would turn up in the next.
    copyIntoFederalReturn(read("{}"), t1, objects);
    EXPECT_FALSE(objects.schedule2 || objects.schedule11 || objects.tuitionAddition || objects.spouseAndDependants)
        << "an absent form is passed as null";
    EXPECT_TRUE(objects.t2036.empty());
    EXPECT_EQ(objects.dividends.eligibleDividendsTaxable, 0.0);
}

// The path of a key in the file, as a list of steps: a key, or an entry of a list.
struct KeyPlace {
    std::vector<QString> steps; // "#" stands for the entry of a list
    // Points into the section table and is not owned.
    const ReturnKey* key;
};

// Every key of the tables that an editor can change, with its place in the file: a list's keys
// in its entry 1 (the second).
std::vector<KeyPlace> editableKeys()
{
    std::vector<KeyPlace> out;
    // A std::function, because the lambda has to call itself. The path comes in by value, so what
    // one branch adds to it is not seen by its neighbours.
    std::function<void(const QString&, std::vector<QString>)> walk = [&](const QString& name, std::vector<QString> at) {
        for (const ReturnKey& k : findReturnSection(name)->keys) {
            if (name.isEmpty() && isSlipKey(k.name))
                continue;
            std::vector<QString> steps = at;
            steps.push_back(QLatin1String(k.name));
            if (k.type == KeyType::Object) {
                walk(QLatin1String(k.section), steps);
            } else if (k.type == KeyType::List) {
                // A key of a list entry gets an extra step, so a dependant's first name becomes
                // "dependants", "#", "firstName".
                steps.push_back(QStringLiteral("#"));
                walk(QLatin1String(k.section), steps);
            } else if (k.type != KeyType::Forms && k.type != KeyType::Return) {
                // Left out are the provincial forms and the coupled return, which are not single
                // values with one entry to edit.
                out.push_back({steps, &k});
            }
        }
    };
    walk(QString(), {});
    return out;
}

// Gives a pointer into `file`, or null when a step is not there, so `file` must stay alive while
// the result is used. A missing last step gives null as well.
const JsonValue* valueAt(const JsonValue& file, const KeyPlace& place)
{
    const JsonValue* v = &file;
    for (const QString& step : place.steps) {
        if (!v)
            return nullptr;
        // "#" always means the second entry, and a list with fewer than two entries gives null
        // instead of reading past its end.
        v = step == QLatin1String("#") ? (v->items().size() > 1 ? &v->items()[1] : nullptr) : v->find(step);
    }
    return v;
}

using Positions = int (*)[3];

// Writes a place the way differences() does, such as ".dependants[1].firstName", so that the two
// can be compared as text. The fixed [1] matches the entry that valueAt() picks.
QString pathText(const KeyPlace& place)
{
    QString out;
    for (const QString& step : place.steps)
        out += step == QLatin1String("#") ? QStringLiteral("[1]") : QLatin1Char('.') + step;
    return out;
}

// The entry of each key is the member that the reader fills and the writer writes: read through
// it, each key gives the file's value; set through it, the written file has the new value there
// and changes nowhere else.
TEST(ReturnFileTable, everyKeysEntryIsTheMemberTheFileReadsAndWrites)
{
    const ReturnInput input = read(writeJson(EveryKeyFile().make(false)));
    const JsonValue file = returnFileJson(input, {}, nullptr);
    int checked = 0;
    for (const KeyPlace& place : editableKeys()) {
        const ReturnKey& k = *place.key;
        const bool listEntry = std::find(place.steps.begin(), place.steps.end(), QStringLiteral("#")) != place.steps.end();
        // A new copy for each key, so that a change made through one entry cannot be taken for the
        // effect of another.
        ReturnInput edited = input;
        // The entry is a pointer into `edited`, so writing through it changes that return. The
        // index picks the second dependant for a list's key, the same one that valueAt() reads.
        const ReturnEntry entry = k.entry(edited, listEntry ? 1 : 0);
        const JsonValue* before = valueAt(file, place);
        ASSERT_NE(before, nullptr) << k.name;
        JsonValue expected;
        // get_if() gives a pointer to the pointer that the entry holds: one star reaches the
        // member's address and two reach the member itself. The branches below follow the same
        // pattern.
        if (double* const* amount = std::get_if<double*>(&entry)) {
            ASSERT_NE(*amount, nullptr) << k.name;
            EXPECT_EQ(**amount, before->toNumber()) << k.name;
            **amount = 77.5;
            expected = JsonValue::number(77.5);
        } else if (std::optional<double>* const* optional = std::get_if<std::optional<double>*>(&entry)) {
            // Compared as optionals, so an empty member fails here too and is not mistaken for an
            // amount of 0.
            EXPECT_EQ(**optional, std::optional<double>(before->toNumber())) << k.name;
            **optional = 78.5;
            expected = JsonValue::number(78.5);
        } else if (bool* const* flag = std::get_if<bool*>(&entry)) {
            EXPECT_EQ(**flag, before->toBool()) << k.name;
            **flag = !**flag;
            expected = JsonValue::boolean(!before->toBool());
        } else if (int* const* whole = std::get_if<int*>(&entry)) {
            // Some flags are kept as int in the return, so the table's type decides and not the
            // member's. A flag is turned over with 1 minus its value, 0 to 1 or 1 to 0; a true
            // whole number goes up by one.
            const double was = k.type == KeyType::Flag ? (before->toBool() ? 1 : 0) : before->toNumber();
            EXPECT_EQ(**whole, was) << k.name;
            **whole = k.type == KeyType::Flag ? 1 - **whole : **whole + 1;
            expected = k.type == KeyType::Flag ? JsonValue::boolean(**whole != 0) : JsonValue::number(**whole);
        } else if (const Positions* positions = std::get_if<Positions>(&entry)) {
            // Changes one position out of three, from 2 to 1. The expected list is then read from
            // the array, giving 2, 1, 1, so the two untouched positions are checked along with it.
            EXPECT_EQ((**positions)[2], before->items()[2].toNumber()) << k.name;
            (**positions)[2] = 1;
            expected = JsonValue::array();
            for (int i = 0; i < 3; ++i)
                expected.append(JsonValue::number((**positions)[i]));
        } else if (QString* const* text = std::get_if<QString*>(&entry)) {
            EXPECT_EQ(**text, before->toString()) << k.name;
            **text = QStringLiteral("Edited");
            expected = JsonValue::string(QStringLiteral("Edited"));
        } else if (QDate* const* date = std::get_if<QDate*>(&entry)) {
            EXPECT_EQ((*date)->toString(Qt::ISODate), before->toString()) << k.name;
            **date = QDate(2001, 2, 3);
            expected = JsonValue::string(QStringLiteral("2001-02-03"));
        } else {
            // An entry of some other type is a failure, and it is not counted as checked.
            ADD_FAILURE() << k.name << ": no entry an editor can change";
            continue;
        }
        const JsonValue after = returnFileJson(edited, {}, nullptr);
        const JsonValue* now = valueAt(after, place);
        ASSERT_NE(now, nullptr) << k.name;
        EXPECT_EQ(writeJson(*now).toStdString(), writeJson(expected).toStdString()) << k.name;
        std::vector<QString> changed;
        differences(file, after, QString(), &changed);
        // Tests the start of the path and not the whole, because a change inside a key's value is
        // reported deeper down: a new last position shows as the key's path followed by [2].
        for (const QString& where : changed)
            EXPECT_TRUE(where.startsWith(pathText(place))) << k.name << " changed " << where.toStdString();
        ++checked;
    }
    // Without a lower bound the test would pass just as well if the walk found hardly any keys.
    EXPECT_GT(checked, 60);
    // An entry of a federal form that the return does not have is null, of its member's type.
    ReturnInput none;
    // An empty return has no schedule 2, yet the entry still tells which type of member it would
    // be. A caller can therefore learn the type first and must check the pointer before reading
    // through it.
    const ReturnEntry line = findReturnSection(QStringLiteral("federal.schedule2"))->keys.front().entry(none, 0);
    ASSERT_TRUE(std::holds_alternative<double*>(line));
    EXPECT_EQ(std::get<double*>(line), nullptr);
}

// A key that stands for a federal line says so in its words, and one whose words name a line of
// the federal return (five digits) has that line.
TEST(ReturnFileTable, everyKeysLineIsTheOneItsMeaningAndLabelName)
{
    const QRegularExpression federalLine(QStringLiteral("\\bline (\\d{5})\\b"), QRegularExpression::CaseInsensitiveOption);
    int withLine = 0;
    for (const ReturnSection& s : returnFileSections()) {
        for (const ReturnKey& k : s.keys) {
            const QString line = QLatin1String(k.line);
            for (const char* words : {k.meaning, k.label}) {
                // A key may have no label; there are then no words to check.
                if (!words)
                    continue;
                const QString text = QString::fromUtf8(words);
                if (!line.isEmpty()) {
                    EXPECT_TRUE(text.contains(QStringLiteral("line ") + line, Qt::CaseInsensitive))
                        << s.name << "." << k.name << ": \"" << words << "\" does not name line " << k.line;
                }
                QStringList named;
                // Collects the digits of every line named, since the words may mention several. It
                // is enough that the key's own line is among them.
                for (auto m = federalLine.globalMatch(text); m.hasNext();)
                    named << m.next().captured(1);
                // This is the check in the other direction. For a key without a line `line` is
                // empty and cannot be in the list, so words that name a five-digit line fail for
                // it.
                if (!named.isEmpty()) {
                    EXPECT_TRUE(named.contains(line)) << s.name << "." << k.name << ": \"" << words
                                                      << "\" names a federal line, the key has " << k.line;
                }
            }
            withLine += line.isEmpty() ? 0 : 1;
        }
    }
    // Keeps the test from passing on a table whose keys have lost their lines.
    EXPECT_GT(withLine, 25);
}

} // namespace

namespace {

// Beside `income`, every federal key the slips decide is refused at its place; `deductions` and
// `payments` need `income`.
TEST(ReturnFileSlips, federalKeysTheSlipsDecideAreRefusedBesideThem)
{
    // Written out by hand and not taken from the table, so a further key that the slips come to
    // decide has to be added here as well.
    const char* const decided[] = {
        "taxableIncome", "netIncome", "netIncomeForAgeAmount", "cppEmployment", "cppSelfEmployment", "ei",
        "pensionIncomeAmount", "medicalExpenses", "taxableCapitalGains", "otherDividendsTaxable",
        "eligibleDividendsTaxable", "schedule9", "schedule11", "provincialTaxBefore",
    };
    for (const char* name : decided) {
        // Gives the two schedules and the plain amounts values of different kinds. The check of
        // the message below shows that the refusal is on account of the slips and not of the
        // value's type.
        const QString value = QLatin1String(name) == QLatin1String("schedule9") ? QStringLiteral("{}")
            : QLatin1String(name) == QLatin1String("schedule11")               ? QStringLiteral("true")
                                                                               : QStringLiteral("1");
        // The second round wraps the whole return in `coupled`, with its own `income` inside. The
        // rule must hold there too, and the path must then begin with $.coupled.
        for (bool coupled : {false, true}) {
            QString text = QStringLiteral(R"({"income": {"T4": [{"box14": 100}]}, "federal": {"%1": %2}})").arg(QLatin1String(name), value);
            if (coupled)
                text = QStringLiteral(R"({"coupled": %1})").arg(text);
            ReturnInput input;
            InputError e;
            EXPECT_FALSE(readReturnFile(text.toUtf8(), &input, &e)) << name;
            EXPECT_EQ(e.path.toStdString(), std::string(coupled ? "$.coupled.federal." : "$.federal.") + name);
            EXPECT_TRUE(e.message.contains(QStringLiteral("calculated from the slips"))) << e.message.toStdString();
        }
    }
    // A key the slips do not decide is still entered.
    EXPECT_EQ(read(R"({"income": {}, "federal": {"studentLoanInterest": 300}})").federal.studentLoanInterest, 300);

    for (const char* key : {"deductions", "payments"}) {
        ReturnInput input;
        InputError e;
        EXPECT_FALSE(readReturnFile(QStringLiteral(R"({"%1": {}})").arg(QLatin1String(key)).toUtf8(), &input, &e));
        EXPECT_EQ(e.path.toStdString(), std::string("$.") + key);
        EXPECT_TRUE(e.message.contains(QStringLiteral("calculated from the slips"))) << e.message.toStdString();
    }
}

// The slips are read into the return, an absent box 24 or 26 as box 14, and written back so
// that the file reads again to the same file, without the federal keys the slips decide.
TEST(ReturnFileSlips, slipsReadAndWriteBackToTheSameFile)
{
    // The first T4 leaves out boxes 24 and 26 and the second gives box 24, so both the filled-in
    // and the given case go through the round trip. Entries from `income`, `deductions` and
    // `payments` all end up in `slips`.
    const ReturnInput input = read(R"({"income": {"T4": [{"box14": 62000, "box16": 2898, "box22": 9100},
                                                          {"box14": 500, "box24": 400}],
                                                   "T4A": [{"box197": 8000}], "selfEmployment": 1200},
                                        "deductions": {"rrsp": 4000, "homeBuyers": true},
                                        "payments": {"instalments": 250, "climateActionIncentive": false}})");
    ASSERT_TRUE(input.hasIncome);
    ASSERT_EQ(input.slips.t4.size(), 2u);
    EXPECT_EQ(input.slips.t4[0].box14, 62000);
    // In the return an absent box stays absent, so it can still be told from one that was entered;
    // the amount of box 14 is put in its place when the file is written.
    EXPECT_FALSE(input.slips.t4[0].box24.has_value());
    EXPECT_EQ(input.slips.t4[1].box24, std::optional<double>(400));
    EXPECT_EQ(input.slips.t4a.at(0).box197, 8000);
    EXPECT_EQ(input.slips.selfEmploymentIncome, 1200);
    EXPECT_EQ(input.slips.rrsp, 4000);
    EXPECT_TRUE(input.slips.homeBuyers);
    EXPECT_EQ(input.slips.instalments, 250);
    EXPECT_FALSE(input.slips.claimsClimateActionIncentive);

    // The text above is not the yardstick, because the first writing adds what was left out. What
    // must hold is that reading and writing once more changes nothing.
    const QByteArray once = writeJson(returnFileJson(input, {}, nullptr));
    const JsonValue written = returnFileJson(read(once), {}, nullptr);
    EXPECT_EQ(writeJson(written).toStdString(), once.toStdString());
    // Box 26 was not in the text and is now written with box 14's 62000.
    EXPECT_EQ(at(written, {"income", "T4"}).items().at(0).find(QStringLiteral("box26"))->toNumber(), 62000);
    // Beside `income` the reader refuses this key, so a file written with it could not be opened
    // again. The student loan interest is not decided by the slips and has to stay.
    EXPECT_EQ(at(written, {"federal"}).find(QStringLiteral("netIncome")), nullptr);
    EXPECT_NE(at(written, {"federal"}).find(QStringLiteral("studentLoanInterest")), nullptr);

    // Without `income` nothing of the slips is written.
    EXPECT_EQ(returnFileJson(read("{}"), {}, nullptr).find(QStringLiteral("income")), nullptr);
}

} // namespace
