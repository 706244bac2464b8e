// The return file's reader and writer without the module: defaults, and writing what was read.

#include "ReturnFile.h"

#include "FederalForms.h"

#include <QDate>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include <vector>

namespace {

ReturnInput read(const QByteArray& text)
{
    ReturnInput input;
    InputError e;
    EXPECT_TRUE(readReturnFile(text, &input, &e)) << e.describe().toStdString();
    return input;
}

const JsonValue& at(const JsonValue& v, const std::vector<const char*>& keys)
{
    const JsonValue* p = &v;
    for (const char* k : keys) {
        p = p->find(QLatin1String(k));
        if (!p) {
            ADD_FAILURE() << "no key " << k;
            static const JsonValue none;
            return none;
        }
    }
    return *p;
}

TEST(ReturnFile, anEmptyObjectTakesTheDocumentedDefaults)
{
    const ReturnInput s = read("{}");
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
    double expected;
};

class ReturnFileDefaults : public ::testing::TestWithParam<DefaultCase> {};

// Defaults that depend on other entries show in the file written back.
TEST_P(ReturnFileDefaults, areWrittenOutExplicitly)
{
    const DefaultCase& c = GetParam();
    const JsonValue file = returnFileJson(read(c.text), {}, nullptr);
    const JsonValue& v = at(file, c.key);
    if (v.isBool())
        EXPECT_EQ(v.toBool() ? 1.0 : 0.0, c.expected);
    else
        EXPECT_EQ(v.toNumber(), c.expected);
}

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
                    100}),
    [](const ::testing::TestParamInfo<DefaultCase>& row) { return std::string(row.param.name); });

TEST(ReturnFile, writtenFileReadsBackToTheSameFile)
{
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
    JsonValue coupled = returnFileJson(*first.coupled, first.coupled->forms, nullptr);
    const QByteArray written = writeJson(returnFileJson(first, first.forms, &coupled));
    const ReturnInput second = read(written);
    JsonValue coupledAgain = returnFileJson(*second.coupled, second.coupled->forms, nullptr);
    EXPECT_EQ(writeJson(returnFileJson(second, second.forms, &coupledAgain)).toStdString(), written.toStdString());
    EXPECT_EQ(second.dependants.size(), 2u);
    EXPECT_EQ(second.dependants[1].relationship, 0) << "a dependant's relationship defaults to 0";
    EXPECT_TRUE(second.dependants[1].birthDate.isNull());
    ASSERT_TRUE(second.federal.tuitionAddition.has_value());
    EXPECT_EQ(*second.federal.tuitionAddition, 75);
}

TEST(ReturnFile, nullFederalFormsAreAbsent)
{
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
    JsonValue make(bool nested) { return section("", nested); }

private:
    JsonValue section(const QString& name, bool nested)
    {
        const ReturnSection* s = findReturnSection(name);
        EXPECT_NE(s, nullptr) << "no section " << name.toStdString();
        JsonValue out = JsonValue::object();
        if (!s)
            return out;
        for (const ReturnKey& k : s->keys) {
            if (k.type == KeyType::Return && nested)
                continue;
            out.insert(QLatin1String(k.name), value(k, nested));
        }
        return out;
    }

    JsonValue value(const ReturnKey& k, bool nested)
    {
        const QString def = QLatin1String(k.defaultValue ? k.defaultValue : "");
        switch (k.type) {
        case KeyType::Amount: {
            ++m_count;
            if (k.high - k.low < 1000)
                return JsonValue::number(k.low + (k.high - k.low) * 0.375);
            return JsonValue::number(1000 + 37.25 * m_count);
        }
        case KeyType::Flag:
            // A flag whose default follows another entry is set against `present`, which is true here.
            return JsonValue::boolean(def != QLatin1String("true") && !def.isEmpty());
        case KeyType::Whole:
            return JsonValue::number(def == QString::number(k.low) ? k.low + 1 : k.low);
        case KeyType::Text:
            return JsonValue::string(QStringLiteral("Text %1").arg(++m_count));
        case KeyType::Date:
            return JsonValue::string(QDate(2009, 1, 1).addDays(++m_count).toString(QStringLiteral("yyyy-MM-dd")));
        case KeyType::Positions: {
            JsonValue list = JsonValue::array();
            for (const int p : {2, 1, 2})
                list.append(JsonValue::number(p));
            return list;
        }
        case KeyType::Object:
            return section(QLatin1String(k.section), nested);
        case KeyType::List: {
            // Two dependants, so that every position above names one.
            JsonValue list = JsonValue::array();
            for (int i = 0; i < 2; ++i)
                list.append(section(QLatin1String(k.section), nested));
            return list;
        }
        case KeyType::Forms: {
            JsonValue forms = JsonValue::object();
            JsonValue& sk428 = forms.insert(QStringLiteral("SK428"), JsonValue::object());
            sk428.insert(QStringLiteral("fld_58357"), JsonValue::number(++m_count));
            return forms;
        }
        case KeyType::Return:
            return section(QString(), true);
        }
        return JsonValue::null();
    }

    int m_count = 0;
};

QByteArray saved(const ReturnInput& input)
{
    if (!input.coupled)
        return writeJson(returnFileJson(input, input.forms, nullptr));
    const JsonValue coupled = returnFileJson(*input.coupled, input.coupled->forms, nullptr);
    return writeJson(returnFileJson(input, input.forms, &coupled));
}

TEST(ReturnFileTable, everyKeySetAwayFromItsDefaultSurvivesFileReturnSavedFileReturn)
{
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
            if (k.type == KeyType::Object || k.type == KeyType::List) {
                EXPECT_NE(findReturnSection(QLatin1String(k.section)), nullptr) << k.name;
            }
            if (k.defaultValue) {
                JsonValue v;
                JsonSyntaxError e;
                EXPECT_TRUE(readJson(k.defaultValue, &v, &e)) << k.name << ": default is not JSON";
            }
        }
    }
    ReturnInput input;
    InputError e;
    EXPECT_FALSE(readReturnFile(R"({"federal": {"searchAndRescu": 5}})", &input, &e));
    EXPECT_EQ(e.describe().toStdString(), "$.federal.searchAndRescu: unknown key \"searchAndRescu\"");
}

// Every amount and flag the return gives the federal return reaches it, set away from its default.
TEST(ReturnFileTable, everyEntryGoesIntoTheFederalReturn)
{
    const ReturnInput input = read(writeJson(EveryKeyFile().make(false)));
    TaxData_T1New t1;
    copyIntoFederalReturn(input, t1);
    const FederalInput& f = input.federal;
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
        EXPECT_NE(a.second.second, 0.0) << a.first << " was not set away from 0";
        EXPECT_EQ(a.second.first, a.second.second) << a.first;
    }
    EXPECT_EQ(t1.prorateDenom, 366);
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

} // namespace
