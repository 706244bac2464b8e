// The module's forms stored by name: every registered field and worksheet field of each form
// round-trips into a new object, the conversion to a new year resets them, and an unknown name
// is refused without change.

#include "manager/SKTaxManager.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QJsonObject>

#include <memory>

namespace {

// Puts a value other than the initial one in every registered field and worksheet field.
void fillEverything(CTaxData_Form& form)
{
    // The running number makes most values differ from field to field, so two mixed-up fields show
    // up in a comparison. The first field gets 1001.25 if it is a float and 4 if it is an integer.
    int n = 1;
    // The first matching class decides the value. Text is cut to the field's maximum length, so
    // values can repeat there: with length 1, the number 12 is stored as 1.
    auto fill = [&n](CField& f) {
        if (auto* x = dynamic_cast<CFloatField*>(&f))
            x->value = 1000.25 + n;
        else if (auto* i = dynamic_cast<CIntField*>(&f))
            i->value = 3 + n;
        else if (auto* b = dynamic_cast<CBoolField*>(&f))
            b->value = 1;
        else if (auto* s = dynamic_cast<CStringField*>(&f))
            s->value = QStringLiteral("%1").arg(n).left(s->maxLength());
        else if (auto* d = dynamic_cast<CDateField*>(&f))
            d->value = QDate(2010, 1, 1).addDays(n);
        ++n;
    };
    for (CField* f : form.fieldList())
        fill(*f);
    // The counter carries on from the form's own fields, so worksheet values do not start again at
    // the same numbers.
    for (CWSBaseData* w : form.worksheetList()) {
        for (CField* f : w->fields())
            fill(*f);
    }
}

class ModuleFormStorage : public testing::TestWithParam<int> {
protected:
    // Made without keep, so the caller is the sole owner and several forms of one type can exist
    // side by side.
    std::unique_ptr<CTaxData_Form> create()
    {
        return std::unique_ptr<CTaxData_Form>(manager.createFormData(GetParam(), false));
    }
    CSKTaxManager manager;
};

TEST_P(ModuleFormStorage, everyValueRoundTripsIntoANewObject)
{
    auto source = create();
    fillEverything(*source);
    const QJsonObject saved = source->saveFields();
    // Guards the test itself: if filling changed nothing, the round trip would succeed on initial
    // values alone.
    EXPECT_NE(saved, create()->saveFields());

    auto target = create();
    FieldError error;
    ASSERT_TRUE(target->restoreFields(saved, &error)) << error.path.toStdString() << ": "
                                                      << error.message.toStdString();
    EXPECT_EQ(target->saveFields(), saved);
}

// Equality with a freshly created form covers all that saveFields writes, despite the true
// argument.
TEST_P(ModuleFormStorage, newYearConversionWithKeepGivesANewObject)
{
    auto form = create();
    fillEverything(*form);
    form->ChangeToNewYearData(true);
    EXPECT_EQ(form->saveFields(), create()->saveFields());
}

TEST_P(ModuleFormStorage, unknownNameIsRefusedWithoutChange)
{
    auto form = create();
    fillEverything(*form);
    const QJsonObject before = form->saveFields();
    // The data starts from a new form's values, which differ from the filled ones. If restoring
    // applied the known names before meeting the unknown one, the final comparison would show it.
    QJsonObject data = create()->saveFields();
    data.insert("fld_no_such_line", 1);
    FieldError error;
    EXPECT_FALSE(form->restoreFields(data, &error));
    EXPECT_EQ(error.path, QStringLiteral("fld_no_such_line"));
    EXPECT_EQ(form->saveFields(), before);
}

INSTANTIATE_TEST_SUITE_P(Types, ModuleFormStorage,
                         testing::Values(FORM_SK_TAX, FORM_SK_SCH2, FORM_SK_SCH11, FORM_T1237,
                                         FORM_T1284, FORM_SK_RC360));

// Uses the false argument, where the parameterised test uses true.
TEST(NewYearSk428, conversionResetsTheWorksheetFieldsToo)
{
    CSKTaxManager manager;
    std::unique_ptr<CTaxData_Form> form(manager.createFormData(FORM_SK_TAX, false));
    fillEverything(*form);
    form->ChangeToNewYearData(false);
    for (const CWSBaseData* w : form->worksheetList()) {
        // Compared as a JSON number, so a field that saved text or null would fail as well as one
        // that kept its filled value.
        for (const CField* f : w->fields())
            EXPECT_EQ(f->toJson(), 0.0) << w->name().toStdString() << "/" << f->name().toStdString();
    }
}

} // namespace
