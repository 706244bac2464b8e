/*
 * Builds page 1 of SK428, binds its widgets to TaxData_SK_Tax and opens the worksheets behind two
 * of its amounts. InitFieldMap gives those two widgets a worksheet id, and the getWorksheetEditDlg
 * overloads turn such an id into dialog pages that work on records held in the same form data.
 * Setting ids and decimal places needs the widgets that setupUi creates, so it is done in
 * InitFieldMap and not before construction is finished.
 */
#include "TaxForm_SK_Tax_tab1.h"

#include "ui_TaxForm_SK_Tax_tab1.h"

#include "WorksheetPages.h"
#include "TaxData_SK_Tax.h"

namespace {

// Each id is used twice, once on the widget and once in a getWorksheetEditDlg overload. Sharing
// the constant keeps both sides equal; an id without a matching branch opens no worksheet page.
constexpr int kAgeAmountWorksheet = 58080;
constexpr int kInfirmDependantWorksheet = 58200;

} // namespace

TaxForm_SK_Tax_tab1::TaxForm_SK_Tax_tab1(int pageNumber, CTaxData_Form* data, QWidget* parent)
    : BaseTaxPage(pageNumber, data, parent), ui(new Ui::TaxForm_SK_Tax_tab1)
{
    ui->setupUi(this);
}

TaxForm_SK_Tax_tab1::TaxForm_SK_Tax_tab1(const char* name, CTaxData_Form* data, QWidget* parent)
    : BaseTaxPage(name, data, parent), ui(new Ui::TaxForm_SK_Tax_tab1)
{
    ui->setupUi(this);
}

TaxForm_SK_Tax_tab1::~TaxForm_SK_Tax_tab1()
{
    delete ui;
}

void TaxForm_SK_Tax_tab1::InitFieldMap()
{
    auto* d = static_cast<TaxData_SK_Tax*>(data());

    ui->fld_age_amount->SetWorksheetID(kAgeAmountWorksheet);
    ui->fld_infirmdep_amount->SetWorksheetID(kInfirmDependantWorksheet);
    // Four places keep a value such as 0.1075 whole, where two would show 0.11.
    ui->fld_rate->setDecimalPlaces(4);
    ui->fld_6370->setDecimalPlaces(0);

    using K = BindKind;
    // A "_1" name does not always mean a second view. fld_spouse_amount_1 shows the same field as
    // fld_spouse_amount, but fld_t1_260_1 has a field of its own, which must be filled separately.
    const Binding rows[] = {
        {"fld_t1_260", K::Calc, &d->fld_t1_260},
        {"fld_t1_260_1", K::Calc, &d->fld_t1_260_1},
        {"fld_basic_inc", K::Calc, &d->fld_basic_inc},
        {"fld_margin_inc", K::Calc, &d->fld_margin_inc},
        {"fld_rate", K::Calc, &d->fld_rate},
        {"fld_margin_tax", K::Calc, &d->fld_margin_tax},
        {"fld_base_tax", K::Calc, &d->fld_base_tax},
        {"fld_tax_inc_tax", K::Calc, &d->fld_tax_inc_tax},
        {"fld_base_amount", K::Float, &d->fld_base_amount},
        {"fld_age_amount", K::Float, &d->fld_age_amount},
        {"fld_spouseamt_a", K::Float, &d->fld_spouseamt_a},
        {"fld_Spouse236FromT1", K::Float, &d->fld_Spouse236FromT1},
        {"fld_spouse_amount", K::Float, &d->fld_spouse_amount},
        {"fld_spouse_amount_1", K::Calc, &d->fld_spouse_amount},
        {"fld_dep_base_amt", K::Calc, &d->fld_dep_base_amt},
        {"fld_Dep236FromT1", K::Calc, &d->fld_Dep236FromT1},
        {"fld_dep_amount", K::Float, &d->fld_dep_amount},
        {"fld_dep_amount_1", K::Calc, &d->fld_dep_amount},
        {"fld_infirmdep_amount", K::Float, &d->fld_infirmdep_amount},
        {"fld_6370", K::Float, &d->fld_6370},
        {"fld_6370_overwrite", K::Check, &d->fld_6370_overwrite},
        {"fld_5821", K::Calc, &d->fld_5821},
        {"fld_5822", K::Float, &d->fld_5822},
        {"fld_after_58220", K::Calc, &d->fld_after_58220},
        {"fld_cpp_emp", K::Float, &d->fld_cpp_emp},
        {"fld_cpp_self", K::Float, &d->fld_cpp_self},
        {"fld_ei", K::Float, &d->fld_ei},
        {"fld_5829", K::Float, &d->fld_5829},
        {"fld_58315", K::Float, &d->fld_58315},
        {"fld_58316", K::Float, &d->fld_58316},
        {"fld_ws_b58317", K::Check, &d->fld_ws_b58317},
        {"fld_58317", K::Float, &d->fld_58317},
        {"fld_58357", K::Float, &d->fld_58357},
        {"fld_after_58357", K::Calc, &d->fld_after_58357},
        {"fld_after_58357_1", K::Calc, &d->fld_after_58357},
        {"fld_b4_58360", K::Calc, &d->fld_b4_58360},
    };
    bindFields(rows);
}

// Serves worksheets of a single page. Null is returned for the infirm dependant id as well, since
// that worksheet has several pages and comes from the list overload.
PpgWizardPage* TaxForm_SK_Tax_tab1::getWorksheetEditDlg(int id, long, QString&)
{
    auto* d = static_cast<TaxData_SK_Tax*>(data());
    if (id == kAgeAmountWorksheet)
        return new WSAgeAmount_tab1(&d->fld_5808, d, this);
    return nullptr;
}

// Serves worksheets of several pages, one page for each of three dependants. The result is the
// size of the whole list, so it counts pages the caller had already put there: an empty list gives
// 3 for the infirm dependant id and 0 for another id.
int TaxForm_SK_Tax_tab1::getWorksheetEditDlg(int id, long, QString&,
                                             std::list<PpgWizardPage*>& pages)
{
    auto* d = static_cast<TaxData_SK_Tax*>(data());
    if (id == kInfirmDependantWorksheet) {
        BaseTaxPage* parent = this;
        pages.push_back(new WSInfirmDepAmt_Dep(&d->fld_5820_dep1, d, parent));
        pages.push_back(new WSInfirmDepAmt_Dep(&d->fld_5820_dep2, d, parent));
        pages.push_back(new WSInfirmDepAmt_Dep(&d->fld_5820_dep3, d, parent));
    }
    return static_cast<int>(pages.size());
}
