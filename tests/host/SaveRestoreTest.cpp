// Saving and restoring a form's fields and worksheet fields by name, and the base conversion to
// a new year.

#include "TaxData_Form.h"
#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <QJsonArray>

#include <functional>
#include <memory>

namespace {

// A form with one field of every kind and two worksheets.
class EveryKindForm : public CTaxData_Form {
public:
    // The text field's 10 is its longest text: the tables below accept "0123456789" and refuse
    // "0123456789A". The count field starts at -1, so a fresh form saves fld_count as -1 and not
    // as 0.
    EveryKindForm()
        : CTaxData_Form(99)
        , amount(true, 0.0, 58040, false, 0, 1, 0x10000)
        , percent(0.0, 0, false, 0x10000)
        , count(0, -1, 0)
        , flag(0, 0)
        , text(0, "", 10, 0x10000)
        , date(0, 1)
    {
        // A field or worksheet is registered and then named, and the name becomes its key in
        // saveFields(). A member added here also needs its key in
        // savesEveryRegisteredNameAndNothingElse and a value in fillWithOtherValues(), or the
        // round trip would compare two initial values.
        appendField(amount);
        amount.setName(QStringLiteral("fld_amount"));
        appendField(percent);
        percent.setName(QStringLiteral("fld_percent"));
        appendField(count);
        count.setName(QStringLiteral("fld_count"));
        appendField(flag);
        flag.setName(QStringLiteral("fld_flag"));
        appendField(text);
        text.setName(QStringLiteral("fld_text"));
        appendField(date);
        date.setName(QStringLiteral("fld_date"));
        appendWorksheet(dep);
        dep.setName(QStringLiteral("fld_dep"));
        appendWorksheet(transfer);
        transfer.setName(QStringLiteral("fld_transfer"));
    }

    void fillWithOtherValues()
    {
        amount.value = 1234.56;
        percent.value = 37.5;
        count.value = 4;
        flag.value = 1;
        // The text has 8 characters but takes 11 bytes in UTF-8, so it fits the limit of 10 when
        // characters are counted and would be refused if bytes were.
        text.value = QStringLiteral("Zoë Côté");
        date.value = QDate(2019, 6, 15);
        dep.sel.value = 2;
        dep.netIncome.value = 5000.25;
        transfer.sel.value = 1;
        transfer.under18.value = 1;
        transfer.careExpenses.value = 3772;
        transfer.usedByDependant.value = 464;
    }

    CFloatField amount;
    CPercentField percent;
    CIntField count;
    CBoolField flag;
    CStringField text;
    CDateField date;
    CWSDepAmtData dep;
    CWSDisabilityTransferAmtData transfer;
};

// The target is a second, fresh form, so a value can reach it through the saved object alone. That
// object stays in memory and is not written out as JSON text. Numbers are compared exactly:
// 1234.56 must come back as the same double.
TEST(SaveRestore, everyKindRoundTripsByName)
{
    EveryKindForm source;
    source.fillWithOtherValues();
    const QJsonObject saved = source.saveFields();

    EveryKindForm target;
    FieldError error;
    ASSERT_TRUE(target.restoreFields(saved, &error)) << error.path.toStdString() << ": "
                                                     << error.message.toStdString();
    EXPECT_EQ(target.amount.value, 1234.56);
    EXPECT_EQ(target.percent.value, 37.5);
    EXPECT_EQ(target.count.value, 4);
    EXPECT_EQ(target.flag.value, 1);
    EXPECT_EQ(target.text.value, QStringLiteral("Zoë Côté"));
    EXPECT_EQ(target.date.value, QDate(2019, 6, 15));
    EXPECT_EQ(target.dep.sel.value, 2);
    EXPECT_EQ(target.dep.netIncome.value, 5000.25);
    EXPECT_EQ(target.transfer.sel.value, 1);
    EXPECT_EQ(target.transfer.under18.value, 1);
    EXPECT_EQ(target.transfer.careExpenses.value, 3772);
    EXPECT_EQ(target.transfer.usedByDependant.value, 464);
    // Comparing the whole objects also catches a saved key that has no check of its own above.
    EXPECT_EQ(target.saveFields(), saved);
}

TEST(SaveRestore, savesEveryRegisteredNameAndNothingElse)
{
    EveryKindForm form;
    const QJsonObject saved = form.saveFields();
    // QJsonObject keeps its keys sorted, so the expected lists are alphabetical and not in the
    // order of registration: fld_dep is fourth here although it is appended seventh.
    EXPECT_EQ(saved.keys(), (QStringList{"fld_amount", "fld_count", "fld_date", "fld_dep",
                                         "fld_flag", "fld_percent", "fld_text", "fld_transfer"}));
    EXPECT_EQ(saved.value("fld_dep").toObject().keys(), (QStringList{"netIncome", "sel"}));
    EXPECT_EQ(saved.value("fld_transfer").toObject().keys(),
              (QStringList{"careExpenses", "sel", "under18", "usedByDependant"}));
    EXPECT_TRUE(saved.value("fld_date").isNull()); // an unset date is stored as null
    // toInt() gives 0 for an absent or non-numeric value, so -1 shows that the key is there and
    // holds the initial value.
    EXPECT_EQ(saved.value("fld_count").toInt(), -1);
}

TEST(SaveRestore, nullDateRoundTripsAsNull)
{
    EveryKindForm source;
    source.fillWithOtherValues();
    source.date.value = QDate();
    EveryKindForm target;
    // The target starts with a real date, so the stored null has to clear it. A restore that
    // skipped nulls would leave 2000-01-01 behind.
    target.date.value = QDate(2000, 1, 1);
    ASSERT_TRUE(target.restoreFields(source.saveFields(), nullptr));
    EXPECT_TRUE(target.date.value.isNull());
}

// Names left out keep their values at both levels. The fld_dep object carries just sel, which goes
// from 2 to 3 while netIncome stays 5000.25; fld_count is absent and stays 4.
TEST(SaveRestore, aPartialObjectChangesOnlyItsNames)
{
    EveryKindForm form;
    form.fillWithOtherValues();
    QJsonObject part;
    part.insert("fld_amount", 10.0);
    QJsonObject dep;
    dep.insert("sel", 3);
    part.insert("fld_dep", dep);
    ASSERT_TRUE(form.restoreFields(part, nullptr));
    EXPECT_EQ(form.amount.value, 10.0);
    EXPECT_EQ(form.dep.sel.value, 3);
    EXPECT_EQ(form.dep.netIncome.value, 5000.25);
    EXPECT_EQ(form.count.value, 4);
}

TEST(SaveRestore, restoringDoesNotMarkFieldsAsAssigned)
{
    EveryKindForm source;
    source.fillWithOtherValues();
    EveryKindForm target;
    ASSERT_TRUE(target.restoreFields(source.saveFields(), nullptr));
    for (const CField* f : target.fieldList())
        EXPECT_FALSE(f->isChanged()) << f->name().toStdString();
}

struct AcceptCase {
    const char* name;
    const char* key;      // a field, or "worksheet/field"
    QJsonValue value;
    // Looks at the form after the restore, because the stored and the held value can differ in
    // kind: true becomes 1 in under18, and an empty date string becomes a null date.
    std::function<bool(const EveryKindForm&)> holds;
};

// Sets one entry of a save object, at the top level or inside a worksheet's object. In
// "fld_dep/sel" the slash is at index 7, so left(7) gives "fld_dep" and mid(8) gives "sel".
void put(QJsonObject& data, const QString& key, const QJsonValue& value)
{
    const int slash = key.indexOf(QLatin1Char('/'));
    if (slash < 0) {
        data.insert(key, value);
        return;
    }
    const QString sheet = key.left(slash);
    // value() returns a copy, so the nested object has to be inserted again after the change. Its
    // other fields are kept; if the worksheet has no entry yet, toObject() gives an empty object
    // to start from.
    QJsonObject fields = data.value(sheet).toObject();
    fields.insert(key.mid(slash + 1), value);
    data.insert(sheet, fields);
}

class SaveRestoreAccepts : public testing::TestWithParam<AcceptCase> {};

TEST_P(SaveRestoreAccepts, storedValueAtTheEdgeOfItsKind)
{
    EveryKindForm form;
    // The form starts with other values, so a stored 0, false, empty text or null date must be
    // seen to replace something.
    form.fillWithOtherValues();
    QJsonObject data;
    put(data, QString::fromUtf8(GetParam().key), GetParam().value);
    FieldError error;
    ASSERT_TRUE(form.restoreFields(data, &error)) << error.message.toStdString();
    EXPECT_TRUE(GetParam().holds(form));
}

// JSON has one number type, so 3.0 is a valid integer while the refusal table below turns down
// 1.5. A flag takes booleans as well as numbers. The leap day needs a leap year, hence 2020.
INSTANTIATE_TEST_SUITE_P(
    Values, SaveRestoreAccepts,
    testing::Values(
        AcceptCase{"negativeAmount", "fld_amount", -0.01, [](const EveryKindForm& f) { return f.amount.value == -0.01; }},
        AcceptCase{"wholeNumberForInt", "fld_count", 3.0, [](const EveryKindForm& f) { return f.count.value == 3; }},
        AcceptCase{"minusOneForInt", "fld_count", -1, [](const EveryKindForm& f) { return f.count.value == -1; }},
        AcceptCase{"zeroForFlag", "fld_flag", 0, [](const EveryKindForm& f) { return f.flag.value == 0; }},
        AcceptCase{"trueForFlag", "fld_transfer/under18", true, [](const EveryKindForm& f) { return f.transfer.under18.value == 1; }},
        AcceptCase{"falseForFlag", "fld_flag", false, [](const EveryKindForm& f) { return f.flag.value == 0; }},
        AcceptCase{"textOfExactlyTheMaximum", "fld_text", "0123456789", [](const EveryKindForm& f) { return f.text.value == "0123456789"; }},
        AcceptCase{"emptyText", "fld_text", "", [](const EveryKindForm& f) { return f.text.value.isEmpty(); }},
        AcceptCase{"leapDay", "fld_date", "2020-02-29", [](const EveryKindForm& f) { return f.date.value == QDate(2020, 2, 29); }},
        AcceptCase{"nullDate", "fld_date", QJsonValue(), [](const EveryKindForm& f) { return f.date.value.isNull(); }},
        AcceptCase{"emptyDateIsNull", "fld_date", "", [](const EveryKindForm& f) { return f.date.value.isNull(); }}),
    RowName<AcceptCase>());

struct RefuseCase {
    const char* name;
    const char* key;
    QJsonValue value;
    const char* path; // the path the error must name
};

class SaveRestoreRefuses : public testing::TestWithParam<RefuseCase> {};

TEST_P(SaveRestoreRefuses, namesThePathAndChangesNothing)
{
    EveryKindForm form;
    const QJsonObject before = form.saveFields();

    // Every other name carries a new value, so a partial restore would show.
    EveryKindForm other;
    other.fillWithOtherValues();
    // The object is a complete set of valid new values until put() spoils or adds one entry, so
    // the refusal can come from that entry alone.
    QJsonObject data = other.saveFields();
    put(data, QString::fromUtf8(GetParam().key), GetParam().value);

    FieldError error;
    EXPECT_FALSE(form.restoreFields(data, &error));
    EXPECT_EQ(error.path.toStdString(), GetParam().path);
    EXPECT_FALSE(error.message.isEmpty());
    // A restore is all or nothing. Keys are sorted, so "fld_unknown" comes after the valid names
    // and "aaa" before them; code that wrote values while still checking would have changed the
    // form before it met "fld_unknown".
    EXPECT_EQ(form.saveFields(), before);
    EXPECT_FALSE(form.restoreFields(data, nullptr)) << "refused without an error record too";
    EXPECT_EQ(form.saveFields(), before);
}

// 3e9 is above the largest 32-bit int, 2,147,483,647, and 2020-02-30 is well formed but not a day.
// The row that stores 5 in fld_transfer replaces the whole nested object, while fld_dep/bogus sits
// beside a valid sel and netIncome.
INSTANTIATE_TEST_SUITE_P(
    Values, SaveRestoreRefuses,
    testing::Values(
        RefuseCase{"unknownName", "fld_unknown", 1, "fld_unknown"},
        RefuseCase{"unknownNameSortedFirst", "aaa", 1, "aaa"},
        RefuseCase{"unknownWorksheetField", "fld_dep/bogus", 2, "fld_dep/bogus"},
        RefuseCase{"worksheetNotAnObject", "fld_transfer", 5, "fld_transfer"},
        RefuseCase{"textForAmount", "fld_amount", "12", "fld_amount"},
        RefuseCase{"nullForAmount", "fld_amount", QJsonValue(), "fld_amount"},
        RefuseCase{"flagForPercent", "fld_percent", true, "fld_percent"},
        RefuseCase{"fractionForInt", "fld_count", 1.5, "fld_count"},
        RefuseCase{"textForInt", "fld_count", "3", "fld_count"},
        RefuseCase{"beyondIntRange", "fld_count", 3e9, "fld_count"},
        RefuseCase{"twoForFlag", "fld_flag", 2, "fld_flag"},
        RefuseCase{"minusOneForFlag", "fld_flag", -1, "fld_flag"},
        RefuseCase{"halfForFlag", "fld_flag", 0.5, "fld_flag"},
        RefuseCase{"numberForText", "fld_text", 5, "fld_text"},
        RefuseCase{"textOneOverTheMaximum", "fld_text", "0123456789A", "fld_text"},
        RefuseCase{"monthThirteen", "fld_date", "2020-13-01", "fld_date"},
        RefuseCase{"februaryThirtieth", "fld_date", "2020-02-30", "fld_date"},
        RefuseCase{"dateWithoutDashes", "fld_date", "20200101", "fld_date"},
        RefuseCase{"numberForDate", "fld_date", 20200101, "fld_date"},
        RefuseCase{"textForWorksheetInt", "fld_dep/sel", "x", "fld_dep/sel"},
        RefuseCase{"fractionForWorksheetInt", "fld_dep/sel", 1.5, "fld_dep/sel"},
        RefuseCase{"twoForWorksheetFlag", "fld_transfer/under18", 2, "fld_transfer/under18"},
        RefuseCase{"arrayForWorksheetAmount", "fld_transfer/careExpenses", QJsonArray{1},
                   "fld_transfer/careExpenses"}),
    RowName<RefuseCase>());

TEST(NewYear, baseConversionResetsEveryFieldAndWorksheetField)
{
    EveryKindForm form;
    form.fillWithOtherValues();
    form.ChangeToNewYearData(false);
    // The reference is a form built on the spot, so a registered field added to the class is
    // covered here without a new line.
    EXPECT_EQ(form.saveFields(), EveryKindForm().saveFields());
    EXPECT_EQ(form.count.value, -1); // back to its initial value, not to 0
    EXPECT_TRUE(form.date.value.isNull());
}

} // namespace
