// Every form's field and worksheet lists against a golden description of its table: names,
// order, kinds, field codes, calculated flags, e-file kinds, initial values and text lengths.

#include "manager/SKTaxManager.h"

#include "forms/sk428/TaxData_SK_Tax.h"
#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <memory>
#include <set>

namespace {

// Writes each field and worksheet of a form as one line of text and compares the lines, in list
// order, with those of a golden file. describeField and describeWorksheet produce the actual
// lines, goldenLines reads the expected ones and compareLines reports each difference. The fixture
// creates the form through CSKTaxManager, so the parameterised tests see the object the manager
// hands out. Further tests check that names are distinct and lead back to their entry, the values
// a new form starts with, and the SK428 members that the lists alone cannot vouch for.
QString kindName(const CField& f)
{
    switch (f.kind()) {
    case CField::Kind::Float:
        return QStringLiteral("float");
    case CField::Kind::Percent:
        return QStringLiteral("percent");
    case CField::Kind::Int:
        return QStringLiteral("int");
    case CField::Kind::Bool:
        return QStringLiteral("bool");
    case CField::Kind::String:
        return QStringLiteral("text");
    case CField::Kind::Date:
        return QStringLiteral("date");
    }
    // The switch has no default label, so that a compiler can warn when a new kind is not handled.
    // This line is reached only by a value that is none of the six.
    return QStringLiteral("?");
}

// The value is a member of the derived classes, so the cast decides how it is read, not kind().
// The first cast that succeeds wins: a class derived from one tested here needs its own test
// placed before it.
QString currentValue(const CField& f)
{
    // The quotes make an empty text visible, and the maximum length follows: an empty field of at
    // most 30 characters reads "" 30.
    if (const auto* s = dynamic_cast<const CStringField*>(&f))
        return QLatin1Char('"') + s->value + QLatin1Char('"') + QLatin1Char(' ')
               + QString::number(s->maxLength());
    // A null date converts to an empty string, which would end the line in a space that no golden
    // line can have, as those are trimmed. Hence the word.
    if (const auto* d = dynamic_cast<const CDateField*>(&f))
        return d->value.isNull() ? QStringLiteral("null") : d->value.toString(Qt::ISODate);
    // Six significant digits by default: zero reads 0, but an initial value such as 1234567 would
    // read 1.23457e+06, and the golden file has to hold it in that form.
    if (const auto* x = dynamic_cast<const CFloatField*>(&f))
        return QString::number(x->value);
    if (const auto* i = dynamic_cast<const CIntField*>(&f))
        return QString::number(i->value);
    if (const auto* b = dynamic_cast<const CBoolField*>(&f))
        return QString::number(b->value);
    return QStringLiteral("?");
}

QString describeField(const CField& f)
{
    // The order of the parts is the format of the golden F lines. The value goes in last, because
    // a later arg would take a %1 inside a field's text for a place to fill.
    return QStringLiteral("F %1 %2 %3 %4 %5 %6")
        .arg(f.name(), kindName(f))
        .arg(f.code())
        .arg(f.isCalculated() ? 1 : 0)
        .arg(f.efileKind())
        .arg(currentValue(f));
}

// A new worksheet class needs a line here, or its worksheets are described as "?". A cast also
// accepts derived classes, so a class derived from one of these must be tested before it.
QString worksheetClass(const CWSBaseData& w)
{
    if (dynamic_cast<const CWSAgeAmtData*>(&w))
        return QStringLiteral("CWSAgeAmtData");
    if (dynamic_cast<const CWSDepAmtData*>(&w))
        return QStringLiteral("CWSDepAmtData");
    if (dynamic_cast<const CWSInfirmDepAmtData*>(&w))
        return QStringLiteral("CWSInfirmDepAmtData");
    if (dynamic_cast<const CWSCaregiverAmtData*>(&w))
        return QStringLiteral("CWSCaregiverAmtData");
    if (dynamic_cast<const CWSDisabilityAmtData*>(&w))
        return QStringLiteral("CWSDisabilityAmtData");
    if (dynamic_cast<const CWSDisabilityTransferAmtData*>(&w))
        return QStringLiteral("CWSDisabilityTransferAmtData");
    if (dynamic_cast<const CWSMedicalExpAdjustmentData*>(&w))
        return QStringLiteral("CWSMedicalExpAdjustmentData");
    if (dynamic_cast<const CWSDividendTaxCreditData*>(&w))
        return QStringLiteral("CWSDividendTaxCreditData");
    return QStringLiteral("?");
}

QString describeWorksheet(const CWSBaseData& w)
{
    // After the name and class comes one name:kind pair per inner field, in the worksheet's own
    // order, so a reordered field changes the line.
    QString line = QStringLiteral("W %1 %2").arg(w.name(), worksheetClass(w));
    for (const CField* f : w.fields())
        line += QStringLiteral(" %1:%2").arg(f->name(), kindName(*f));
    return line;
}

// The golden lines that start with `list` ("F" or "W"), comments and blank lines left out.
QStringList goldenLines(const QString& file, const QString& list, QString* error)
{
    // SK_SOURCE_DIR must be defined as a string literal, since it is joined to the path at compile
    // time.
    QFile in(QStringLiteral(SK_SOURCE_DIR "/tests/forms/golden/") + file);
    // The failure goes back through error because GoogleTest's ASSERT macros work only in
    // functions that return void. The empty list alone would not tell: a form without worksheets
    // gives one too.
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("cannot read ") + in.fileName();
        return {};
    }
    QStringList lines;
    QTextStream text(&in);
    while (!text.atEnd()) {
        const QString line = text.readLine().trimmed();
        // The space belongs to the match, so that only a line whose whole first word is the list's
        // letter is taken.
        if (line.startsWith(list + QLatin1Char(' ')))
            lines << line;
    }
    return lines;
}

struct FormCase {
    const char* name;
    int formType;
    const char* golden;
    // The counts are stated apart from the golden file, so an entry lost from both the table and
    // the file still fails.
    size_t fieldCount;
    size_t worksheetCount;
};

class FieldListGolden : public testing::TestWithParam<FormCase> {
protected:
    std::unique_ptr<CTaxData_Form> create()
    {
        // The manager hands out a raw pointer, and the unique_ptr makes the test its owner.
        return std::unique_ptr<CTaxData_Form>(manager.createFormData(GetParam().formType, false));
    }
    // A member of the fixture, so it outlives the form that a test body holds as a local.
    CSKTaxManager manager;
};

// Runs to the end of the longer list and shows "(nothing)" for the side that has run out. Entries
// are matched by position only: one inserted in the middle shifts all that follow, so the first
// reported difference is the one to look at.
void compareLines(const QStringList& expected, const QStringList& actual, const char* what)
{
    const int n = std::max(expected.size(), actual.size());
    for (int i = 0; i < n; ++i) {
        const QString e = i < expected.size() ? expected[i] : QStringLiteral("(nothing)");
        const QString a = i < actual.size() ? actual[i] : QStringLiteral("(nothing)");
        EXPECT_EQ(a.toStdString(), e.toStdString()) << what << " entry " << i + 1;
    }
}

TEST_P(FieldListGolden, fieldListMatchesTheTable)
{
    QString error;
    const QStringList expected = goldenLines(QString::fromUtf8(GetParam().golden), QStringLiteral("F"), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // The golden file is checked before the form, so that a wrong count is put down to the right
    // side.
    ASSERT_EQ(static_cast<size_t>(expected.size()), GetParam().fieldCount) << "golden file";

    auto form = create();
    ASSERT_NE(form, nullptr);
    QStringList actual;
    for (const CField* f : form->fieldList())
        actual << describeField(*f);
    // Does not stop the test, so that compareLines still names the entry that is missing or extra.
    EXPECT_EQ(form->fieldList().size(), GetParam().fieldCount);
    compareLines(expected, actual, "field");
}

TEST_P(FieldListGolden, worksheetListMatchesTheTable)
{
    QString error;
    const QStringList expected = goldenLines(QString::fromUtf8(GetParam().golden), QStringLiteral("W"), &error);
    // Five of the six forms expect no worksheets, and for them an unreadable file would look like
    // a match without this check.
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_EQ(static_cast<size_t>(expected.size()), GetParam().worksheetCount) << "golden file";

    auto form = create();
    QStringList actual;
    for (const CWSBaseData* w : form->worksheetList())
        actual << describeWorksheet(*w);
    EXPECT_EQ(form->worksheetList().size(), GetParam().worksheetCount);
    compareLines(expected, actual, "worksheet");
}

TEST_P(FieldListGolden, namesAreDistinctAndEachFindsItsOwnEntry)
{
    auto form = create();
    // One set serves fields and worksheets together, so a name used once in each list fails too.
    std::set<QString> names;
    std::set<const void*> entries;
    for (CField* f : form->fieldList()) {
        EXPECT_TRUE(f->name().startsWith(QLatin1String("fld_"))) << f->name().toStdString();
        EXPECT_TRUE(names.insert(f->name()).second) << "twice: " << f->name().toStdString();
        EXPECT_TRUE(entries.insert(f).second) << "registered twice: " << f->name().toStdString();
        // Compares addresses: of two entries with the same name, a lookup could return only one.
        EXPECT_EQ(form->findField(f->name()), f) << f->name().toStdString();
        EXPECT_FALSE(f->isChanged()) << f->name().toStdString();
    }
    for (CWSBaseData* w : form->worksheetList()) {
        EXPECT_TRUE(w->name().startsWith(QLatin1String("fld_"))) << w->name().toStdString();
        EXPECT_TRUE(names.insert(w->name()).second) << "twice: " << w->name().toStdString();
        EXPECT_TRUE(entries.insert(w).second) << "registered twice: " << w->name().toStdString();
        EXPECT_EQ(form->findWorksheet(w->name()), w) << w->name().toStdString();
        // No calculation has run, so every worksheet must still give zero.
        EXPECT_EQ(w->result(), 0.0) << w->name().toStdString();
    }
}

TEST_P(FieldListGolden, isANewObjectOfTheHostDefaults)
{
    auto form = create();
    EXPECT_EQ(form->formType(), GetParam().formType);
    EXPECT_EQ(form->residenceProvince, PROVINCE_SK);
    EXPECT_FALSE(form->keepEnteredAmounts);
    EXPECT_EQ(form->depInfo(), nullptr);
}

// Each row gives the form type, the golden file, then the number of fields and of worksheets.
INSTANTIATE_TEST_SUITE_P(
    Forms, FieldListGolden,
    testing::Values(FormCase{"sk428", FORM_SK_TAX, "sk428.txt", 124, 16},
                    FormCase{"sch2", FORM_SK_SCH2, "sch2.txt", 16, 0},
                    FormCase{"sch11", FORM_SK_SCH11, "sch11.txt", 8, 0},
                    FormCase{"rc360", FORM_SK_RC360, "rc360.txt", 21, 0},
                    FormCase{"t1237", FORM_T1237, "t1237.txt", 28, 0},
                    FormCase{"t1284", FORM_T1284, "t1284.txt", 28, 0}),
    RowName<FormCase>());

TEST(Sk428Lists, runFromTaxableIncomeToTheLastSinAndTheAgeToTheDividendWorksheet)
{
    TaxData_SK_Tax form;
    // front() and back() are undefined on an empty list, so the test must stop here if there is
    // nothing in it.
    ASSERT_FALSE(form.fieldList().empty());
    ASSERT_FALSE(form.worksheetList().empty());
    // These compare addresses, so the lists must hold the form's own members and not copies of
    // them.
    EXPECT_EQ(form.fieldList().front(), &form.fld_t1_260);
    EXPECT_EQ(form.fieldList().back(), &form.fld_sin_4);
    EXPECT_EQ(form.worksheetList().front(), &form.fld_5808);
    EXPECT_EQ(form.worksheetList().back(), &form.fld_ws_6152);
}

// A field outside the lists keeps an empty name. Looking up the empty name must therefore not find
// it, and the saved fields must have no entry under an empty key.
TEST(Sk428Lists, spouseBaseAmountIsRegisteredNowhereAndHasNoName)
{
    TaxData_SK_Tax form;
    EXPECT_TRUE(form.fld_spouseamt_a.name().isEmpty());
    EXPECT_EQ(form.fld_spouseamt_a.value, 0.0);
    EXPECT_EQ(form.fld_spouseamt_a.code(), 0);
    for (const CField* f : form.fieldList())
        EXPECT_NE(f, &form.fld_spouseamt_a);
    EXPECT_EQ(form.findField(QString()), nullptr);
    EXPECT_EQ(form.findField(QStringLiteral("fld_spouseamt_a")), nullptr);
    EXPECT_FALSE(form.saveFields().contains(QString()));
}

// These members are not in the field list, so the golden file says nothing about their initial
// values, and one left uninitialised would hold anything.
TEST(Sk428Lists, plainMembersStartAtZero)
{
    TaxData_SK_Tax form;
    EXPECT_EQ(form.prorateNumBasic, 0.0);
    EXPECT_EQ(form.prorateNumCredit, 0.0);
    EXPECT_EQ(form.prorateNumLimit, 0.0);
    EXPECT_EQ(form.prorateDenom, 0.0);
    EXPECT_FALSE(form.hasMaritalChange);
    EXPECT_FALSE(form.hasSpouse);
    EXPECT_EQ(form.spouseTaxableIncome, 0.0);
    EXPECT_FALSE(form.isAge65OrOver);
    EXPECT_FALSE(form.isUnder18);
    EXPECT_EQ(form.netIncome, 0.0);
    EXPECT_EQ(form.netIncomeForAgeAmount, 0.0);
}

} // namespace
