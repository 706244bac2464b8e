/*
 * Connects the widgets of the RC360 page to the fields of TaxData_SK_RC360 and creates that page
 * for the form. getUIPages passes the form to the page constructor; InitFieldMap later gets it
 * back through data() and pairs widget names with the addresses of its fields. The widgets must
 * exist by then, so setupUi runs in both constructors.
 */
#include "TaxForm_SK_RC360_tab1.h"
#include "ModuleTranslations.h"

#include "ui_TaxForm_SK_RC360_tab1.h"

#include "HostWidgets.h"
#include "TaxData_SK_RC360.h"

TaxForm_SK_RC360_tab1::TaxForm_SK_RC360_tab1(int pageNumber, CTaxData_Form* data, QWidget* parent)
    : BaseTaxPage(pageNumber, data, parent), ui(new Ui::TaxForm_SK_RC360_tab1)
{
    ui->setupUi(this);
}

TaxForm_SK_RC360_tab1::TaxForm_SK_RC360_tab1(const char* name, CTaxData_Form* data,
                                             QWidget* parent)
    : BaseTaxPage(name, data, parent), ui(new Ui::TaxForm_SK_RC360_tab1)
{
    ui->setupUi(this);
}

TaxForm_SK_RC360_tab1::~TaxForm_SK_RC360_tab1()
{
    // Frees only the struct of widget pointers; the widgets are children of the page, and Qt
    // deletes them with it.
    delete ui;
}

void TaxForm_SK_RC360_tab1::InitFieldMap()
{
    // The cast is unchecked, so a page of this class must be constructed with a TaxData_SK_RC360
    // as its data.
    auto* form = static_cast<TaxData_SK_RC360*>(data());
    using K = BindKind;
    // Certificate by certificate: program type, maximum (column 2), fees paid (column 3) and
    // the lesser of the two (column 4).
    const Binding rows[] = {
        {"fld_AmtFromAssess", K::Float, &form->fld_AmtFromAssess},
        {"fld_5970", K::Combo, &form->fld_5970},
        {"fld_5972", K::Float, &form->fld_5972},
        {"fld_5971", K::Float, &form->fld_5971},
        {"fld_2", K::Calc, &form->fld_2},
        {"fld_5973", K::Combo, &form->fld_5973},
        {"fld_5975", K::Float, &form->fld_5975},
        {"fld_5974", K::Float, &form->fld_5974},
        {"fld_3", K::Calc, &form->fld_3},
        {"fld_5976", K::Combo, &form->fld_5976},
        {"fld_5978", K::Float, &form->fld_5978},
        {"fld_5977", K::Float, &form->fld_5977},
        {"fld_4", K::Calc, &form->fld_4},
        {"fld_5", K::Calc, &form->fld_5},
        {"fld_7", K::Calc, &form->fld_7},
        {"fld_7_1", K::Calc, &form->fld_7},
        {"fld_8", K::Calc, &form->fld_8},
        {"fld_AmtFromSKTax", K::Calc, &form->fld_AmtFromSKTax},
        {"fld_GradTaxCredit", K::Calc, &form->fld_GradTaxCredit},
        {"fld_11", K::Calc, &form->fld_11},
        {"fld_12", K::Calc, &form->fld_12},
        {"fld_unused", K::Calc, &form->fld_unused},
    };
    // Rows are bound one by one here, not in a single bindFields call, so that each combo box can
    // be filled between two bindings.
    for (const Binding& row : rows) {
        // A combo box gets its items just before it is bound, so that loading them is not
        // taken for a choice of the user.
        if (row.kind == K::Combo) {
            // When no CT1ComboBox has the row's name, only the loading of items is skipped;
            // bindField is still called for the row.
            if (auto* combo = findChild<CT1ComboBox*>(QLatin1String(row.name)))
                combo->LoadSKGraduateRententionProgramType();
        }
        bindField(row.name, row.kind, row.field);
    }
}

int TaxData_SK_RC360::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    useModuleTranslations();
    pages.push_back(new TaxForm_SK_RC360_tab1(1, this, parent));
    return 1;
}
