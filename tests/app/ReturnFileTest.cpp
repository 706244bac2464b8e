// The return file's reader and writer without the module: defaults, and writing what was read.

#include "ReturnFile.h"

#include <gtest/gtest.h>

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

} // namespace
