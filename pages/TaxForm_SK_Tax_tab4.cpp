/*
 * Builds page 4 of SK428 and binds its widgets to TaxData_SK_Tax. Besides amounts, it binds text
 * and dates for up to four children, each with its own set of numbered fields.
 */
#include "TaxForm_SK_Tax_tab4.h"

#include "ui_TaxForm_SK_Tax_tab4.h"

#include "TaxData_SK_Tax.h"

TaxForm_SK_Tax_tab4::TaxForm_SK_Tax_tab4(int pageNumber, CTaxData_Form* data, QWidget* parent)
    : BaseTaxPage(pageNumber, data, parent), ui(new Ui::TaxForm_SK_Tax_tab4)
{
    ui->setupUi(this);
}

TaxForm_SK_Tax_tab4::TaxForm_SK_Tax_tab4(const char* name, CTaxData_Form* data, QWidget* parent)
    : BaseTaxPage(name, data, parent), ui(new Ui::TaxForm_SK_Tax_tab4)
{
    ui->setupUi(this);
}

TaxForm_SK_Tax_tab4::~TaxForm_SK_Tax_tab4()
{
    // The widgets are not freed here; they belong to the page as its Qt children.
    delete ui;
}

void TaxForm_SK_Tax_tab4::InitFieldMap()
{
    auto* d = static_cast<TaxData_SK_Tax*>(data());

    // btnCOPY_DEP_INFO is left to the host, which connects it by name when it shows the page.
    using K = BindKind;
    // In the child rows the suffix is the child's number, not a copy: fld_childname_1 and
    // fld_childname_2 are different fields. fld_mineralcredit_2 also has its own field, unlike
    // fld_mineralcredit_1 on page 3. A further child would need four new fields, four widgets and
    // four rows.
    const Binding rows[] = {
        {"fld_mineralcredit_2", K::Calc, &d->fld_mineralcredit_2},
        {"fld_b4_63600", K::Calc, &d->fld_b4_63600},
        {"fld_mineralcredit_tocarryback", K::Calc, &d->fld_mineralcredit_tocarryback},
        {"fld_6361", K::Float, &d->fld_6361},
        {"fld_6362", K::Float, &d->fld_6362},
        {"fld_6363", K::Float, &d->fld_6363},
        {"fld_childname_1", K::String, &d->fld_childname_1},
        {"fld_relation_1", K::String, &d->fld_relation_1},
        {"fld_date_1", K::Date, &d->fld_date_1},
        {"fld_sin_1", K::String, &d->fld_sin_1},
        {"fld_childname_2", K::String, &d->fld_childname_2},
        {"fld_relation_2", K::String, &d->fld_relation_2},
        {"fld_date_2", K::Date, &d->fld_date_2},
        {"fld_sin_2", K::String, &d->fld_sin_2},
        {"fld_childname_3", K::String, &d->fld_childname_3},
        {"fld_relation_3", K::String, &d->fld_relation_3},
        {"fld_date_3", K::Date, &d->fld_date_3},
        {"fld_sin_3", K::String, &d->fld_sin_3},
        {"fld_childname_4", K::String, &d->fld_childname_4},
        {"fld_relation_4", K::String, &d->fld_relation_4},
        {"fld_date_4", K::Date, &d->fld_date_4},
        {"fld_sin_4", K::String, &d->fld_sin_4},
    };
    bindFields(rows);
}
