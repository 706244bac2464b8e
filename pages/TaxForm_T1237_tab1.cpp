/*
 * Builds the T1237 page and binds its widgets to CTaxData_T1237. Control starts in getUIPages,
 * which creates the page with the form as its data; InitFieldMap then takes the addresses of the
 * form's fields and passes them on with the widget names. Nothing is calculated here.
 */
#include "TaxForm_T1237_tab1.h"
#include "ModuleTranslations.h"

#include "ui_TaxForm_T1237_tab1.h"

#include "CTaxData_T1237.h"

TaxForm_T1237_tab1::TaxForm_T1237_tab1(int pageNumber, CTaxData_Form* data, QWidget* parent)
    : BaseTaxPage(pageNumber, data, parent), ui(new Ui::TaxForm_T1237_tab1)
{
    ui->setupUi(this);
}

TaxForm_T1237_tab1::TaxForm_T1237_tab1(const char* name, CTaxData_Form* data, QWidget* parent)
    : BaseTaxPage(name, data, parent), ui(new Ui::TaxForm_T1237_tab1)
{
    ui->setupUi(this);
}

TaxForm_T1237_tab1::~TaxForm_T1237_tab1()
{
    // Only the holder of the widget pointers is deleted; Qt removes the widgets themselves when
    // the base class is destroyed.
    delete ui;
}

void TaxForm_T1237_tab1::InitFieldMap()
{
    // data() returns the general form type, and this cast relies on the constructor having been
    // given a CTaxData_T1237.
    auto* form = static_cast<CTaxData_T1237*>(data());
    using K = BindKind;
    // The rates of lines 5 and 23 are fixed labels on the page, not widgets. The "_1" widgets
    // are the outer copies of lines 12 and 24.
    const Binding rows[] = {
        {"fld_t1_260", K::Calc, &form->fld_t1_260},
        {"fld_2", K::Float, &form->fld_2},
        {"fld_3", K::Float, &form->fld_3},
        {"fld_4", K::Calc, &form->fld_4},
        {"fld_6", K::Calc, &form->fld_6},
        {"fld_t1_127", K::Float, &form->fld_t1_127},
        {"fld_t1_253", K::Float, &form->fld_t1_253},
        {"fld_13", K::Calc, &form->fld_13},
        {"fld_14", K::Calc, &form->fld_14},
        {"fld_t1_254", K::Calc, &form->fld_t1_254},
        {"fld_eligible", K::Calc, &form->fld_eligible},
        {"fld_eligible_1", K::Calc, &form->fld_eligible},
        {"fld_taxinc_ex_capgain", K::Calc, &form->fld_taxinc_ex_capgain},
        {"fld_18", K::Calc, &form->fld_18},
        {"fld_baseamt", K::Calc, &form->fld_baseamt},
        {"fld_20", K::Calc, &form->fld_20},
        {"fld_rate", K::Float, &form->fld_rate},
        {"fld_22", K::Calc, &form->fld_22},
        {"fld_threshold", K::Calc, &form->fld_threshold},
        {"fld_tax_ex_capgain", K::Calc, &form->fld_tax_ex_capgain},
        {"fld_25", K::Calc, &form->fld_25},
        {"fld_26", K::Calc, &form->fld_26},
        {"fld_28", K::Calc, &form->fld_28},
        {"fld_28_1", K::Calc, &form->fld_28},
        {"fld_adjustedtax", K::Calc, &form->fld_adjustedtax},
        {"fld_30", K::Calc, &form->fld_30},
        {"fld_31", K::Calc, &form->fld_31},
        {"fld_taxcredit", K::Calc, &form->fld_taxcredit},
    };
    // The table holds addresses inside the form, not values, so the form has to stay alive while
    // bound widgets use them.
    bindFields(rows);
}

int CTaxData_T1237::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    // This comes before the constructor call, since the page's texts are looked up while it is
    // being built.
    useModuleTranslations();
    pages.push_back(new TaxForm_T1237_tab1(1, this, parent));
    return 1;
}
