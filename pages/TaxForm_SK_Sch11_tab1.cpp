/*
 * Builds the Schedule 11 page and ties its widgets to the fields of TaxData_SK_Sch11. The form
 * hands itself to the page in getUIPages, and InitFieldMap casts data() back to that type to take
 * the field addresses.
 */
#include "TaxForm_SK_Sch11_tab1.h"
#include "ModuleTranslations.h"

#include "ui_TaxForm_SK_Sch11_tab1.h"

#include "TaxData_SK_Sch11.h"

TaxForm_SK_Sch11_tab1::TaxForm_SK_Sch11_tab1(int pageNumber, CTaxData_Form* data, QWidget* parent)
    : BaseTaxPage(pageNumber, data, parent), ui(new Ui::TaxForm_SK_Sch11_tab1)
{
    ui->setupUi(this);
}

TaxForm_SK_Sch11_tab1::TaxForm_SK_Sch11_tab1(const char* name, CTaxData_Form* data,
                                             QWidget* parent)
    : BaseTaxPage(name, data, parent), ui(new Ui::TaxForm_SK_Sch11_tab1)
{
    ui->setupUi(this);
}

TaxForm_SK_Sch11_tab1::~TaxForm_SK_Sch11_tab1()
{
    delete ui;
}

void TaxForm_SK_Sch11_tab1::InitFieldMap()
{
    // The static_cast does no check at run time: data of another form type would give wrong field
    // addresses.
    auto* form = static_cast<TaxData_SK_Sch11*>(data());
    using K = BindKind;
    // Only line 1 is entered; the manager and the schedule compute the rest.
    const Binding rows[] = {
        {"fld_1", K::Float, &form->fld_1},
        {"fld_7", K::Calc, &form->fld_7},
        {"fld_8", K::Calc, &form->fld_8},
        {"fld_9", K::Calc, &form->fld_9},
        {"fld_10", K::Calc, &form->fld_10},
        {"fld_14", K::Calc, &form->fld_14},
        {"fld_15", K::Calc, &form->fld_15},
        {"fld_16", K::Calc, &form->fld_16},
    };
    // Each row's name must stay equal to the widget's name in the .ui file; the compiler does not
    // check these strings.
    bindFields(rows);
}

int TaxData_SK_Sch11::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    useModuleTranslations();
    pages.push_back(new TaxForm_SK_Sch11_tab1(1, this, parent));
    return 1;
}
