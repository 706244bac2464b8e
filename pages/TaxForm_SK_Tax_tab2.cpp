/*
 * Builds page 2 of SK428, binds its widgets to TaxData_SK_Tax and supplies the dialogs of three
 * worksheets. An id set on a widget in InitFieldMap comes back to one of the getWorksheetEditDlg
 * overloads, which creates pages on the worksheet records inside the form data. The disability
 * worksheet has one page and uses the first overload; the caregiver and disability transfer
 * worksheets have three each and use the second.
 */
#include "TaxForm_SK_Tax_tab2.h"

#include "ui_TaxForm_SK_Tax_tab2.h"

#include "WorksheetPages.h"
#include "TaxData_SK_Tax.h"

namespace {

// These ids must differ from one another, because the overloads choose the worksheet by id alone.
constexpr int kCaregiverWorksheet = 58400;
constexpr int kDisabilityWorksheet = 58440;
constexpr int kDisabilityTransferWorksheet = 58480;

} // namespace

TaxForm_SK_Tax_tab2::TaxForm_SK_Tax_tab2(int pageNumber, CTaxData_Form* data, QWidget* parent)
    : BaseTaxPage(pageNumber, data, parent), ui(new Ui::TaxForm_SK_Tax_tab2)
{
    ui->setupUi(this);
}

TaxForm_SK_Tax_tab2::TaxForm_SK_Tax_tab2(const char* name, CTaxData_Form* data, QWidget* parent)
    : BaseTaxPage(name, data, parent), ui(new Ui::TaxForm_SK_Tax_tab2)
{
    ui->setupUi(this);
}

TaxForm_SK_Tax_tab2::~TaxForm_SK_Tax_tab2()
{
    delete ui;
}

void TaxForm_SK_Tax_tab2::InitFieldMap()
{
    auto* d = static_cast<TaxData_SK_Tax*>(data());

    // These calls go through ui members, so a renamed widget fails to compile here, while the
    // names in the table below are plain strings.
    ui->fld_caregiver->SetWorksheetID(kCaregiverWorksheet);
    ui->fld_disability->SetWorksheetID(kDisabilityWorksheet);
    ui->fld_disability_transfer->SetWorksheetID(kDisabilityTransferWorksheet);
    ui->fld_nonref_rate->setDecimalPlaces(4);

    using K = BindKind;
    // fld_b4_58360_1 is bound to its own field, not to the fld_b4_58360 that page 1 shows; binding
    // does not keep the two equal. By contrast, fld_5876_1 and fld_5896_1 are second views of one
    // field.
    const Binding rows[] = {
        {"fld_b4_58360_1", K::Calc, &d->fld_b4_58360_1},
        {"fld_pension_inc", K::Float, &d->fld_pension_inc},
        {"fld_caregiver", K::Float, &d->fld_caregiver},
        {"fld_b4_58440", K::Float, &d->fld_b4_58440},
        // The disability worksheet's own claim flag, not a field of the form.
        {"fld_5844_fld_ws5844_claim", K::Check, &d->fld_5844.claim},
        {"fld_disability", K::Float, &d->fld_disability},
        {"fld_disability_transfer", K::Float, &d->fld_disability_transfer},
        {"fld_after_58480", K::Float, &d->fld_after_58480},
        {"fld_studentloan", K::Float, &d->fld_studentloan},
        {"fld_tuition", K::Float, &d->fld_tuition},
        {"fld_spouse_transfer", K::Float, &d->fld_spouse_transfer},
        {"fld_b4_med", K::Calc, &d->fld_b4_med},
        {"fld_medexpense", K::Float, &d->fld_medexpense},
        {"fld_after_5868", K::Calc, &d->fld_after_5868},
        {"fld_before_5872", K::Calc, &d->fld_before_5872},
        {"fld_5872", K::Float, &d->fld_5872},
        {"fld_5876", K::Calc, &d->fld_5876},
        {"fld_5876_1", K::Calc, &d->fld_5876},
        {"fld_5880", K::Float, &d->fld_5880},
        {"fld_nonref_rate", K::Calc, &d->fld_nonref_rate},
        {"fld_5884", K::Calc, &d->fld_5884},
        {"fld_345FromS9", K::Float, &d->fld_345FromS9},
        {"fld_345S9_credit", K::Calc, &d->fld_345S9_credit},
        {"fld_347FromS9", K::Float, &d->fld_347FromS9},
        {"fld_347S9_credit", K::Calc, &d->fld_347S9_credit},
        {"fld_5896", K::Calc, &d->fld_5896},
        {"fld_5896_1", K::Calc, &d->fld_5896},
        {"fld_6150", K::Calc, &d->fld_6150},
    };
    bindFields(rows);
}

PpgWizardPage* TaxForm_SK_Tax_tab2::getWorksheetEditDlg(int id, long, QString&)
{
    auto* d = static_cast<TaxData_SK_Tax*>(data());
    // The dialog gets the same fld_5844 record whose claim flag is bound to a check box on this
    // page, so both work on one flag.
    if (id == kDisabilityWorksheet)
        return new WS58440_DisabilitySelf_tab1(&d->fld_5844, d, this);
    return nullptr;
}

// The list is only added to, never cleared. Starting from an empty list, either known id gives 3
// and an unknown id gives 0.
int TaxForm_SK_Tax_tab2::getWorksheetEditDlg(int id, long, QString&,
                                             std::list<PpgWizardPage*>& pages)
{
    auto* d = static_cast<TaxData_SK_Tax*>(data());
    // To support a fourth dependant, the form data needs another record and this branch another
    // page; the returned count follows by itself.
    if (id == kCaregiverWorksheet) {
        pages.push_back(new WSCaregiverAmt_Dep(&d->fld_5840_dep1, d, this));
        pages.push_back(new WSCaregiverAmt_Dep(&d->fld_5840_dep2, d, this));
        pages.push_back(new WSCaregiverAmt_Dep(&d->fld_5840_dep3, d, this));
    } else if (id == kDisabilityTransferWorksheet) {
        pages.push_back(new WS58480_DisabilityDepTransfer_tab1(&d->fld_5848_dep1, d, this));
        pages.push_back(new WS58480_DisabilityDepTransfer_tab1(&d->fld_5848_dep2, d, this));
        pages.push_back(new WS58480_DisabilityDepTransfer_tab1(&d->fld_5848_dep3, d, this));
    }
    return static_cast<int>(pages.size());
}
