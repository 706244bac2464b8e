/*
 * Builds page 3 of SK428 and binds its widgets to TaxData_SK_Tax. The page does no arithmetic: its
 * table only says which field each widget shows and of what kind it is. It opens no worksheets of
 * its own, so InitFieldMap is all it adds to the base page.
 */
#include "TaxForm_SK_Tax_tab3.h"

#include "ui_TaxForm_SK_Tax_tab3.h"

#include "TaxData_SK_Tax.h"

TaxForm_SK_Tax_tab3::TaxForm_SK_Tax_tab3(int pageNumber, CTaxData_Form* data, QWidget* parent)
    : BaseTaxPage(pageNumber, data, parent), ui(new Ui::TaxForm_SK_Tax_tab3)
{
    // Until this call the widget pointers in ui are not set, so nothing may use them earlier.
    ui->setupUi(this);
}

TaxForm_SK_Tax_tab3::TaxForm_SK_Tax_tab3(const char* name, CTaxData_Form* data, QWidget* parent)
    : BaseTaxPage(name, data, parent), ui(new Ui::TaxForm_SK_Tax_tab3)
{
    ui->setupUi(this);
}

TaxForm_SK_Tax_tab3::~TaxForm_SK_Tax_tab3()
{
    delete ui;
}

void TaxForm_SK_Tax_tab3::InitFieldMap()
{
    // The four SK428 pages share one TaxData_SK_Tax, so a field bound here can also be read by the
    // others.
    auto* d = static_cast<TaxData_SK_Tax*>(data());

    using K = BindKind;
    // fld_after_6154_1, fld_6374_1 and fld_mineralcredit_1 repeat a field already bound in the
    // table. fld_6150_1 looks alike but has its own field, apart from the fld_6150 of page 2, so
    // the form data has to carry the amount over.
    const Binding rows[] = {
        {"fld_before_6355", K::Float, &d->fld_before_6355},
        {"fld_6355", K::Float, &d->fld_6355},
        {"fld_before_6151", K::Float, &d->fld_before_6151},
        {"fld_6151", K::Float, &d->fld_6151},
        {"fld_after_6151", K::Calc, &d->fld_after_6151},
        {"fld_6150_1", K::Calc, &d->fld_6150_1},
        {"fld_6152", K::Float, &d->fld_6152},
        {"fld_427FromS1", K::Float, &d->fld_427FromS1},
        {"fld_6154", K::Calc, &d->fld_6154},
        {"fld_after_6154", K::Calc, &d->fld_after_6154},
        {"fld_after_6154_1", K::Calc, &d->fld_after_6154},
        {"fld_before_AMT", K::Calc, &d->fld_before_AMT},
        {"fld_fromT691", K::Calc, &d->fld_fromT691},
        {"fld_minimum_tax", K::Float, &d->fld_minimum_tax},
        {"fld_after_t691", K::Calc, &d->fld_after_t691},
        {"fld_foreign_tax_credit", K::Float, &d->fld_foreign_tax_credit},
        {"fld_after_T2036", K::Calc, &d->fld_after_T2036},
        {"fld_6368", K::Float, &d->fld_6368},
        {"fld_polcredit", K::Float, &d->fld_polcredit},
        {"fld_after_polcredit", K::Calc, &d->fld_after_polcredit},
        {"fld_vc_sk", K::Float, &d->fld_vc_sk},
        {"fld_vc_fed", K::Float, &d->fld_vc_fed},
        {"fld_6374", K::Calc, &d->fld_6374},
        {"fld_6374_1", K::Calc, &d->fld_6374},
        {"fld_after_6374", K::Calc, &d->fld_after_6374},
        {"fld_6360", K::Float, &d->fld_6360},
        {"fld_unused_mineralcredit", K::Float, &d->fld_unused_mineralcredit},
        {"fld_mineralcredit", K::Calc, &d->fld_mineralcredit},
        {"fld_mineralcredit_1", K::Calc, &d->fld_mineralcredit},
        {"fld_after_mineralcredit", K::Calc, &d->fld_after_mineralcredit},
        {"fld_gradtuition_credit", K::Float, &d->fld_gradtuition_credit},
        {"fld_SK_tax", K::Calc, &d->fld_SK_tax},
    };
    bindFields(rows);
}
