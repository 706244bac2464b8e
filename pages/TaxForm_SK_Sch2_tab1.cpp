/*
 * Builds the Schedule SK(S2) page and pairs its widgets with the fields of TaxData_SK_Sch2. The
 * constructors create the widgets, InitFieldMap then describes the pairs in one table and binds
 * them together, and getUIPages supplies the page with the form itself as data.
 */
#include "TaxForm_SK_Sch2_tab1.h"
#include "ModuleTranslations.h"

#include "ui_TaxForm_SK_Sch2_tab1.h"

#include "TaxData_SK_Sch2.h"

TaxForm_SK_Sch2_tab1::TaxForm_SK_Sch2_tab1(int pageNumber, CTaxData_Form* data, QWidget* parent)
    : BaseTaxPage(pageNumber, data, parent), ui(new Ui::TaxForm_SK_Sch2_tab1)
{
    ui->setupUi(this);
}

TaxForm_SK_Sch2_tab1::TaxForm_SK_Sch2_tab1(const char* name, CTaxData_Form* data, QWidget* parent)
    : BaseTaxPage(name, data, parent), ui(new Ui::TaxForm_SK_Sch2_tab1)
{
    ui->setupUi(this);
}

TaxForm_SK_Sch2_tab1::~TaxForm_SK_Sch2_tab1()
{
    delete ui;
}

void TaxForm_SK_Sch2_tab1::InitFieldMap()
{
    // Valid only because getUIPages passes a TaxData_SK_Sch2; any other caller of the constructors
    // has to do the same.
    auto* form = static_cast<TaxData_SK_Sch2*>(data());
    using K = BindKind;
    // The "_1" widgets are the outer copies of lines 11 and 12.
    const Binding rows[] = {
        {"fld_5901", K::Float, &form->fld_5901},
        {"fld_overwrite_5902", K::Check, &form->fld_overwrite_5902},
        {"fld_5902", K::Float, &form->fld_5902},
        {"fld_overwrite_5903", K::Check, &form->fld_overwrite_5903},
        {"fld_5903", K::Float, &form->fld_5903},
        {"fld_5905", K::Float, &form->fld_5905},
        {"fld_5907", K::Float, &form->fld_5907},
        {"fld_7", K::Calc, &form->fld_7},
        {"fld_SpTaxInc", K::Float, &form->fld_SpTaxInc},
        {"fld_SpF58040", K::Float, &form->fld_SpF58040},
        {"fld_SpLine24", K::Float, &form->fld_SpLine24},
        {"fld_SpF58560", K::Float, &form->fld_SpF58560},
        {"fld_b4F59120", K::Calc, &form->fld_b4F59120},
        {"fld_b4F59120_1", K::Calc, &form->fld_b4F59120},
        {"fld_59120", K::Calc, &form->fld_59120},
        {"fld_59120_1", K::Calc, &form->fld_59120},
        {"fld_result", K::Calc, &form->fld_result},
    };
    // Two names may share one address: fld_59120 and fld_59120_1 both show form->fld_59120, so the
    // form keeps one value and the copies need no code to match them.
    bindFields(rows);
}

int TaxData_SK_Sch2::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    useModuleTranslations();
    pages.push_back(new TaxForm_SK_Sch2_tab1(1, this, parent));
    return 1;
}
