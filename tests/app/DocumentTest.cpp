// The return document in this process with the built module: running a return again gives the
// same result, and the federal provincial tax starts again from the tax before each run.

#include "SktaxRun.h"

#include "ReturnDocument.h"
#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Builds return documents from JSON text inside the test process and checks the fields, the result
// document, the saved file and the faults they give. open() reads the text, loads the module and
// then builds the return, in that order, and stops at the first step that fails with the reason in
// the InputError. The tests then call recalculate(), change fields through the forms, or save the
// return and open it again in a second document. Tables of cases cover the order of faults, the
// federal amounts and the limit on amounts.
bool open(ReturnDocument& doc, const QByteArray& text, InputError* error)
{
    ReturnInput input;
    if (!readReturnFile(text, &input, error))
        return false;
    QString why;
    // loadModule() gives its reason as plain text. It is put into an InputError under the path
    // "module", so that the tests can print it with describe() like a fault of the input.
    if (!doc.loadModule(QStringLiteral(SK_MODULE), &why)) {
        *error = {QStringLiteral("module"), why};
        return false;
    }
    return doc.build(input, error);
}

// Reads a number from SK428, which the return must have. An unknown field gives -1, so a mistyped
// name fails the comparison instead of crashing. The cast is unchecked: the field must be a
// CFloatField.
double sk428(const ReturnDocument::TaxReturn& r, const char* field)
{
    const CField* f = r.form("SK428")->findField(QLatin1String(field));
    return f ? static_cast<const CFloatField*>(f)->value : -1.0;
}

TEST(ReturnDocument, recalculatingGivesTheSameResultDocument)
{
    // Each run starts from the federal return as the input set it at the build, whatever the
    // runs before it left there.
    for (const char* example : {"single-first-home", "couple-children", "coupled-sch2", "newcomer-183",
                                "senior-medical", "graduate-rc360", "farmer-t1237"}) {
        ReturnDocument doc;
        InputError e;
        ASSERT_TRUE(open(doc, readFileBytes(examplePath(QLatin1String(example))), &e)) << e.describe().toStdString();
        doc.recalculate();
        // The text after the first run is the reference. The next two runs are judged together by
        // the text after the third, so an amount that grows with each run shows up.
        const QByteArray first = writeJson(resultDocumentJson(doc));
        doc.recalculate();
        doc.recalculate();
        EXPECT_EQ(writeJson(resultDocumentJson(doc)).toStdString(), first.toStdString()) << example;
    }
}

TEST(ReturnDocument, provincialTaxStartsFromTheTaxBeforeOnEveryRun)
{
    ReturnDocument doc;
    InputError e;
    ASSERT_TRUE(open(doc, R"({"federal": {"taxableIncome": 53225, "netIncome": 53225, "provincialTaxBefore": 1000}})",
                     &e))
        << e.describe().toStdString();
    doc.recalculate();
    doc.recalculate();
    const double line80 = sk428(doc.taxpayer(), "fld_SK_tax");
    EXPECT_NEAR(line80, 5749 - 0.105 * 16065, 1e-9);
    EXPECT_NEAR(doc.taxpayer().t1->provincialTax, 1000 + line80, 1e-9) << "line 80 added once, not once per run";
}

TEST(ReturnDocument, buildRefusesAnUnknownFieldAndKeepsNoHalfBuiltReturn)
{
    ReturnDocument doc;
    InputError e;
    // The unknown name lies in the partner's return, so the path starts at $.coupled. The
    // taxpayer's return must not remain either, as the empty returns() below shows.
    EXPECT_FALSE(open(doc, R"({"coupled": {"forms": {"T1237": {"fld_99": 1}}}})", &e));
    EXPECT_EQ(e.describe().toStdString(), "$.coupled.forms.T1237.fld_99: unknown field or worksheet");
    EXPECT_TRUE(doc.returns().empty());
}

// A form's entries are checked in the file's order: the fault told is the first one the file
// gives, whatever the order of the names.
struct FirstFaultCase {
    const char* name;
    const char* form; // the members of SK428
    // The whole text of describe(), path included, so a row fixes both the place and the kind of
    // the fault.
    const char* said;
};

class FormsFirstFault : public ::testing::TestWithParam<FirstFaultCase> {};

TEST_P(FormsFirstFault, isTheFirstTheFileGives)
{
    ReturnDocument doc;
    InputError e;
    // The raw string leaves three braces open around the row's members, and the last literal
    // closes them. Starting with a QByteArray makes + join the parts.
    const QByteArray text = QByteArray(R"({"forms": {"SK428": {)") + GetParam().form + "}}}";
    EXPECT_FALSE(open(doc, text, &e));
    EXPECT_EQ(e.describe().toStdString(), GetParam().said);
}

// The names are chosen so that file order and sorted order disagree. In the first row fld_58357 is
// accepted, zz_b is refused and aa_a is not reached; a check in sorted order would have named
// aa_a. The worksheet rows do the same one level down, with zz before aa.
INSTANTIATE_TEST_SUITE_P(
    ReturnDocument, FormsFirstFault,
    ::testing::Values(
        FirstFaultCase{"unknownNameBeforeOneThatSortsFirst", R"("fld_58357": 1, "zz_b": 1, "aa_a": 1)",
                       "$.forms.SK428.zz_b: unknown field or worksheet"},
        FirstFaultCase{"wrongValueBeforeAnUnknownName", R"("fld_58357": "x", "aa_a": 1)",
                       "$.forms.SK428.fld_58357: expected a number"},
        FirstFaultCase{"unknownNameBeforeAWrongValue", R"("zz_b": 1, "fld_58357": "x")",
                       "$.forms.SK428.zz_b: unknown field or worksheet"},
        FirstFaultCase{"worksheetFieldBeforeOneThatSortsFirst", R"("fld_5816_dep": {"sel": 0, "zz": 1, "aa": 1})",
                       "$.forms.SK428.fld_5816_dep.zz: unknown worksheet field"},
        FirstFaultCase{"worksheetValueBeforeAnUnknownField", R"("fld_5816_dep": {"netIncome": true, "aa": 1})",
                       "$.forms.SK428.fld_5816_dep.netIncome: expected a number"}),
    RowName<FirstFaultCase>());

TEST(ReturnDocument, aFormOfManyUnknownNamesIsRefusedAtTheFirst)
{
    // Names in descending order, so that the first in the file is the last in sorted order.
    QByteArray form;
    // Gives "k20000": 0, "k19999": 0 and so on down to k1, with a comma before each name but the
    // first. The fault must name k20000, the first one written.
    for (int i = 20000; i > 0; --i)
        form += (form.isEmpty() ? "\"k" : ", \"k") + QByteArray::number(i) + "\": 0";
    ReturnDocument doc;
    InputError e;
    EXPECT_FALSE(open(doc, R"({"forms": {"SK428": {)" + form + "}}}", &e));
    EXPECT_EQ(e.describe().toStdString(), "$.forms.SK428.k20000: unknown field or worksheet");
    EXPECT_TRUE(doc.returns().empty());
}

// The largest return the reader takes: every list at its limit, every text at its longest in
// characters that the file escapes (six bytes each), in both returns of a couple with every form.
class LargestReturn {
public:
    // The empty name is the top level of a return file.
    JsonValue make() { return section(QString(), false); }

private:
    // Builds one section from the reader's own table of keys, so a key added to that table is
    // covered without a change here. It calls value() for each key, and value() calls back for
    // objects, lists and the partner's return; nested tells that this return is already the
    // partner's.
    JsonValue section(const QString& name, bool nested)
    {
        JsonValue out = JsonValue::object();
        for (const ReturnKey& k : findReturnSection(name)->keys) {
            // Beside the slips the federal results they decide are not given.
            if (name == QLatin1String("federal") && calculatedFromSlips(QLatin1String(k.name)))
                continue;
            // The partner's return uses the same top section, which has the key for a partner's
            // return again. Leaving it out when nested ends the recursion after two returns.
            if (k.type != KeyType::Return || !nested)
                out.insert(QLatin1String(k.name), value(k, nested, name));
        }
        return out;
    }

    // Gives one key a value the reader accepts, as large as its type allows where size matters.
    // The parameter in is the section the key stands in, because the same type is treated
    // differently for a person.
    JsonValue value(const ReturnKey& k, bool nested, const QString& in)
    {
        const QLatin1String key(k.name);
        // The taxpayer's and the spouse's dates and status would decide the flags given here.
        const bool person = in.isEmpty() || in == QLatin1String("taxpayer") || in == QLatin1String("spouse");
        if (person && (k.type == KeyType::Date || k.type == KeyType::Choice))
            return JsonValue::null();
        // Matched by name before the type is looked at, since the filler that stands for other
        // texts has no digits.
        if (key == QLatin1String("socialInsuranceNumber"))
            return JsonValue::string(QStringLiteral("046454286"));
        switch (k.type) {
        case KeyType::Amount:
            // A key that allows negatives gets the negative amount, one with a high limit the
            // positive amount, and one with a limit of a million or less the limit itself. The
            // fraction .125 is exact in binary, so it is written without a tail of digits.
            return JsonValue::number(k.low < 0 ? -1234567.125 : k.high > 1e6 ? 1234567.125 : k.high);
        case KeyType::Flag:
            return JsonValue::boolean(true);
        case KeyType::Whole:
            return JsonValue::number(QLatin1String(k.name) == QLatin1String("province")
                                             || QLatin1String(k.name) == QLatin1String("mainTaxProvince")
                                         ? 12
                                         : k.low);
        // Two such names and the space must fit the limit for a whole name. The division rounds
        // down: a limit of 61 would give 30 + 1 + 30 = 61, and a limit of 60 would give 29 + 1 +
        // 29 = 59.
        case KeyType::Text:
            // A name is its first and last names with a space between.
            return JsonValue::string(QString((kMaxDependantNameLength - 1) / 2, QChar(1)));
        case KeyType::Date:
            return JsonValue::string(QStringLiteral("2010-01-31"));
        case KeyType::Positions: {
            JsonValue list = JsonValue::array();
            for (int i = 0; i < 3; ++i)
                list.append(JsonValue::number(0));
            return list;
        }
        case KeyType::Object:
            return section(QLatin1String(k.section), nested);
        // For a list, high is the number of entries it may have, not an amount, so the loop fills
        // the list to its limit.
        case KeyType::List: {
            JsonValue list = JsonValue::array();
            for (int i = 0; i < static_cast<int>(k.high); ++i)
                list.append(section(QLatin1String(k.section), nested));
            return list;
        }
        // An empty object is enough to have the form created. The test fills the texts of the
        // forms later, through their fields.
        case KeyType::Forms: {
            JsonValue forms = JsonValue::object();
            for (const FormKind& kind : kReturnForms)
                forms.insert(QLatin1String(kind.key), JsonValue::object());
            return forms;
        }
        case KeyType::Return:
            return section(QString(), true);
        // Choices of the two people have been answered with null above; this serves the other
        // sections, with the first choice in the table.
        case KeyType::Choice:
            return k.choices.empty() ? JsonValue::null() : JsonValue::string(QLatin1String(k.choices.front()));
        }
        return JsonValue::null();
    }
};

TEST(ReturnDocument, theLargestReturnTheReaderTakesSavesIntoAFileItReadsAgain)
{
    const QByteArray text = writeJson(LargestReturn().make());
    ReturnDocument doc;
    InputError e;
    ASSERT_TRUE(open(doc, text, &e)) << e.describe().toStdString();
    // The checks on the partner further down read spouse() without asking again, so the test must
    // stop here if there is no second return.
    ASSERT_TRUE(doc.isCoupled());
    // Every text of every form at its longest.
    for (const auto& r : doc.returns()) {
        ASSERT_EQ(r->forms.size(), std::size(kReturnForms));
        for (const ReturnDocument::TaxReturn::Form& f : r->forms) {
            // A local copy of the list, so the worksheets' fields can be added to it without
            // changing the form.
            std::vector<CField*> fields = f.data->fieldList();
            for (const CWSBaseData* ws : f.data->worksheetList())
                fields.insert(fields.end(), ws->fields().begin(), ws->fields().end());
            for (CField* field : fields) {
                // The kind is checked before the cast, because the cast itself checks nothing.
                // Each text then takes its own maximum length, in characters that JSON writes as
                // six bytes.
                if (field->kind() == CField::Kind::String) {
                    auto* s = static_cast<CStringField*>(field);
                    s->value = CString(QString(s->maxLength(), QChar(1)));
                }
            }
        }
    }
    doc.recalculate();
    // Checked before saving: an amount beyond the limit is one that a return file cannot hold, and
    // the file would then not load again.
    ASSERT_EQ(doc.amountBeyondLimit().toStdString(), "");
    const QByteArray saved = writeJson(savedReturnJson(doc));
    EXPECT_LT(saved.size(), kMaxReturnFileBytes / 4) << saved.size() << " bytes; a quarter of the limit at most, for room to grow";
    ReturnDocument again;
    ASSERT_TRUE(open(again, saved, &e)) << e.describe().toStdString();
    // Loading without a fault does not show that the lists came back whole, so one list of the
    // taxpayer and one of the partner are counted against their limits.
    EXPECT_EQ(again.taxpayer().input.dependants.size(), static_cast<size_t>(kMaxDependants));
    EXPECT_EQ(again.spouse()->input.federal.t2036.size(), static_cast<size_t>(kMaxForeignTaxForms));
    again.recalculate();
    EXPECT_EQ(again.amountBeyondLimit().toStdString(), "");
}

TEST(ReturnDocument, createsTheFormsInTheHostsOrderWithTheReturnsAnswers)
{
    ReturnDocument doc;
    InputError e;
    // The forms are named out of order and SK428 is not named at all, yet it must come first. The
    // two provinces differ, so a mix-up of residence and main tax province would show.
    ASSERT_TRUE(open(doc, R"({"province": 9, "mainTaxProvince": 6,
                              "forms": {"T1284": {}, "RC360": {}, "SK_S2": {}, "T1237": {}, "SK_S11": {}},
                              "coupled": {}})", &e))
        << e.describe().toStdString();
    QStringList keys;
    for (const auto& f : doc.taxpayer().forms) {
        keys << f.key;
        EXPECT_EQ(f.data->residenceProvince, 9);
        EXPECT_EQ(f.data->getMainTaxProvince(), 6);
        EXPECT_TRUE(f.data->isCoupledReturn());
        // Compares addresses: the form must look at the dependants list of this very return and
        // not at a copy, which would miss later changes.
        EXPECT_EQ(f.data->depInfo(), &doc.taxpayer().dependants);
    }
    EXPECT_EQ(keys, (QStringList{"SK428", "SK_S2", "SK_S11", "RC360", "T1237", "T1284"}));
    ASSERT_TRUE(doc.spouse());
    EXPECT_EQ(doc.spouse()->forms.size(), 1u) << "the spouse's return has SK428 only";
    EXPECT_TRUE(doc.taxpayer().t1->isCoupledReturn());
}

TEST(ReturnDocument, refillingTheChartCopiesTheDependantsAgain)
{
    ReturnDocument doc;
    InputError e;
    ASSERT_TRUE(open(doc, R"({"dependants": [{"firstName": "Ana", "lastName": "Lee", "birthDate": "2012-04-01",
                                               "relationship": 1}],
                              "forms": {"SK428": {"fld_childname_1": "typed over"}}})", &e))
        << e.describe().toStdString();
    CTaxData_Form* sk428 = doc.taxpayer().form("SK428");
    auto* name = static_cast<CStringField*>(sk428->findField("fld_childname_1"));
    // The file gives this field the text "typed over", but building the return fills the chart
    // from the dependants after that, and the first and last names joined by a space win.
    EXPECT_EQ(name->value, QStringLiteral("Ana Lee")) << "the chart is refilled when the return is built";
    name->value = CString("changed on the page");
    // Refilling alone, without a recalculation, must replace the text put in on the line above.
    doc.refillChildrenChart(sk428);
    EXPECT_EQ(name->value, QStringLiteral("Ana Lee"));
}


struct FederalKeyCase {
    const char* key;   // a key of `federal`
    // Below the cap, so that the line shows the amount unchanged and the same number can be
    // expected on the form.
    double amount;     // set there, below every cap of its line
    const char* form;  // the form and field that show it
    const char* field;
};

class FederalKey : public ::testing::TestWithParam<FederalKeyCase> {};

// Unlike sk428() this also accepts a form that the return lacks. A missing form or field gives -1,
// which no row expects, so it fails as a wrong amount.
double fieldValue(const ReturnDocument& doc, const char* form, const char* field)
{
    const CTaxData_Form* f = doc.taxpayer().form(QLatin1String(form));
    const CField* c = f ? f->findField(QLatin1String(field)) : nullptr;
    return c ? static_cast<const CFloatField*>(c)->value : -1.0;
}

// An amount of the federal return reaches its line of the form, and again from the saved return.
TEST_P(FederalKey, reachesItsLineAndAgainFromTheSavedReturn)
{
    const FederalKeyCase& c = GetParam();
    // T1237 is asked for in each row, though just the capital gains rows read it. By default arg()
    // writes a double with six significant digits, so a new row should not have more: 1234.5 and
    // 812.25 go through unchanged.
    const QByteArray text = QStringLiteral(R"({"federal": {"taxableIncome": 60000, "netIncome": 60000, "%1": %2},
        "forms": {"T1237": {}}})")
                                .arg(QLatin1String(c.key))
                                .arg(c.amount)
                                .toUtf8();
    ReturnDocument doc;
    InputError e;
    ASSERT_TRUE(open(doc, text, &e)) << e.describe().toStdString();
    doc.recalculate();
    EXPECT_DOUBLE_EQ(fieldValue(doc, c.form, c.field), c.amount);
    const QByteArray saved = writeJson(savedReturnJson(doc));
    // A second document shares nothing with the first, so the amount can reach it through the
    // saved text alone.
    ReturnDocument again;
    ASSERT_TRUE(open(again, saved, &e)) << e.describe().toStdString();
    again.recalculate();
    EXPECT_DOUBLE_EQ(fieldValue(again, c.form, c.field), c.amount) << saved.toStdString();
}

// The key doubles as the name of the test, so a key may appear in one row only and must consist of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    ReturnFile, FederalKey,
    ::testing::Values(FederalKeyCase{"cppEmployment", 1234.5, "SK428", "fld_cpp_emp"},
                      FederalKeyCase{"cppSelfEmployment", 812.25, "SK428", "fld_cpp_self"},
                      FederalKeyCase{"ei", 640.75, "SK428", "fld_ei"},
                      FederalKeyCase{"eiSelfEmployment", 210.5, "SK428", "fld_5829"},
                      FederalKeyCase{"volunteerFirefighters", 3000, "SK428", "fld_58315"},
                      FederalKeyCase{"searchAndRescue", 2999, "SK428", "fld_58316"},
                      FederalKeyCase{"studentLoanInterest", 455.5, "SK428", "fld_studentloan"},
                      FederalKeyCase{"medicalExpenses", 4321, "SK428", "fld_medexpense"},
                      FederalKeyCase{"minimumTaxCarryover", 377, "SK428", "fld_427FromS1"},
                      FederalKeyCase{"taxableCapitalGains", 15000, "T1237", "fld_t1_127"},
                      FederalKeyCase{"netCapitalLosses", 2500, "T1237", "fld_t1_253"},
                      FederalKeyCase{"capitalGainsDeduction", 1750, "T1237", "fld_t1_254"}),
    [](const ::testing::TestParamInfo<FederalKeyCase>& row) { return std::string(row.param.key); });

} // namespace

namespace {

// An amount set on a calculated return, and what amountBeyondLimit() says of it.
struct LimitCase {
    const char* name;
    // The prefix "spouse:" picks the partner's return; without it the form is the taxpayer's.
    const char* form;
    const char* worksheet; // nullptr for a form's own field
    const char* field;
    // The limit itself still passes, on both sides of zero: 1e12 gives no message, 1e12 + 0.01 is
    // told with its cent. NaN and infinity are told too, though NaN compares false with any bound.
    double amount;
    const char* said; // "" when the return file can hold it
};

class AmountBeyondLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(AmountBeyondLimit, namesTheFormTheLineAndTheAmount)
{
    const LimitCase& c = GetParam();
    ReturnDocument doc;
    InputError e;
    ASSERT_TRUE(open(doc, readFileBytes(examplePath(QStringLiteral("coupled-sch2"))), &e)) << e.describe().toStdString();
    doc.recalculate();
    // The calculated return must be within the limit at first, so that the message below can come
    // from the changed field alone.
    ASSERT_EQ(doc.amountBeyondLimit().toStdString(), "");
    ASSERT_NE(doc.spouse(), nullptr);
    const ReturnDocument::TaxReturn& r = QLatin1String(c.form).startsWith(QLatin1String("spouse:")) ? *doc.spouse() : doc.taxpayer();
    const QString formKey = QString::fromLatin1(c.form).remove(QStringLiteral("spouse:"));
    CTaxData_Form* form = r.form(formKey);
    ASSERT_NE(form, nullptr);
    // A worksheet named in a row must exist, since its field is looked up through the result at
    // once.
    CField* field = c.worksheet ? form->findWorksheet(QLatin1String(c.worksheet))->field(QLatin1String(c.field))
                                : form->findField(QLatin1String(c.field));
    ASSERT_NE(field, nullptr);
    // Set after the calculation, with no further run before the check, because a run could replace
    // the amount.
    static_cast<CFloatField*>(field)->value = c.amount;
    EXPECT_EQ(doc.amountBeyondLimit().toStdString(), c.said);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Document, AmountBeyondLimit,
    ::testing::Values(
        LimitCase{"atTheLimit", "SK428", nullptr, "fld_58357", 1e12, ""},
        LimitCase{"negativeAtTheLimit", "SK428", nullptr, "fld_58357", -1e12, ""},
        LimitCase{"aCentAbove", "SK428", nullptr, "fld_58357", 1e12 + 0.01,
                  "SK428 line 58357 (fld_58357): the calculation gives 1000000000000.01, beyond the 10^12 a return file can hold"},
        LimitCase{"negativeBelow", "SK428", nullptr, "fld_58357", -1.5e12,
                  "SK428 line 58357 (fld_58357): the calculation gives -1500000000000.00, beyond the 10^12 a return file can hold"},
        LimitCase{"fieldWithoutALineCode", "SK428", nullptr, "fld_after_58357", 2e12,
                  "SK428 (fld_after_58357): the calculation gives 2000000000000.00, beyond the 10^12 a return file can hold"},
        LimitCase{"notANumber", "SK428", nullptr, "fld_58357", std::nan(""),
                  "SK428 line 58357 (fld_58357): the calculation gives nan, beyond the 10^12 a return file can hold"},
        LimitCase{"infinite", "SK428", nullptr, "fld_58357", HUGE_VAL,
                  "SK428 line 58357 (fld_58357): the calculation gives inf, beyond the 10^12 a return file can hold"},
        LimitCase{"worksheetField", "SK428", "fld_5820_dep1", "netIncome", 3e12,
                  "SK428 (fld_5820_dep1/netIncome): the calculation gives 3000000000000.00, beyond the 10^12 a return file can hold"},
        LimitCase{"spousesForm", "spouse:SK428", nullptr, "fld_58357", 4e12,
                  "the spouse's SK428 line 58357 (fld_58357): the calculation gives 4000000000000.00, beyond the 10^12 a return file can hold"}),
    [](const ::testing::TestParamInfo<LimitCase>& row) { return std::string(row.param.name); });
// clang-format on

// Who the people are changes no amount and no e-file line beyond the flags their birth dates
// and marital status decide; the numbers stay in the saved file and out of the e-file.
TEST(ReturnDocument, thePeopleCountOnlyThroughTheFlagsTheyDecide)
{
    // Each pair gives the same facts twice, first as flags, then as dates and status. For the tax
    // year 2020 a birth in 1951 means 65 or over, one in 2004 means a partner under 18, and one in
    // 2003 a taxpayer of 17, so under18. The change of status in September 2020 stands for
    // maritalChange.
    const char* const pairs[][2] = {
        {R"({"federal": {"taxableIncome": 30000, "netIncome": 30000}, "taxpayer": {"age65OrOver": true},
             "spouse": {"present": true, "netIncome": 4000, "age18OrOver": false}})",
         R"({"federal": {"taxableIncome": 30000, "netIncome": 30000},
             "taxpayer": {"firstName": "Mei", "lastName": "Okafor", "birthDate": "1951-03-04",
                          "socialInsuranceNumber": "193456787", "maritalStatus": "commonLaw"},
             "spouse": {"firstName": "Jo", "birthDate": "2004-01-01", "socialInsuranceNumber": "130692544",
                        "netIncome": 4000}})"},
        {R"({"federal": {"taxableIncome": 41000, "netIncome": 41000}, "taxpayer": {"under18": true},
             "spouse": {"maritalChange": true}})",
         R"({"federal": {"taxableIncome": 41000, "netIncome": 41000},
             "taxpayer": {"birthDate": "2003-02-01", "maritalStatus": "single", "maritalStatusChangeDate": "2020-09-30"}})"},
    };
    for (const auto& pair : pairs) {
        ReturnDocument byFlags, byPeople;
        InputError e;
        ASSERT_TRUE(open(byFlags, pair[0], &e)) << e.describe().toStdString();
        ASSERT_TRUE(open(byPeople, pair[1], &e)) << e.describe().toStdString();
        byFlags.recalculate();
        byPeople.recalculate();
        // Names and numbers are given on one side only, so equal texts show that none of them
        // reaches the result document.
        EXPECT_EQ(writeJson(resultDocumentJson(byPeople)).toStdString(), writeJson(resultDocumentJson(byFlags)).toStdString());
        const QByteArray saved = writeJson(savedReturnJson(byPeople));
        for (const char* number : {"193456787", "130692544"}) {
            // The second pair has no insurance numbers. There the saved file has nothing to keep,
            // and just the absence from the result is checked.
            if (QByteArray(pair[1]).contains(number)) {
                EXPECT_TRUE(saved.contains(number)) << number << " is kept in the file";
            }
            EXPECT_FALSE(writeJson(resultDocumentJson(byPeople)).contains(number)) << number;
        }
    }
}

} // namespace
