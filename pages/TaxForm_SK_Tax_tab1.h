#pragma once
// SK428 page 1: Part A, Saskatchewan tax on taxable income, and Part B lines 9 to 30.

#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_SK_Tax_tab1;
}

class TaxForm_SK_Tax_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_SK_Tax_tab1(int pageNumber, CTaxData_Form* data, QWidget* parent);
    TaxForm_SK_Tax_tab1(const char* name, CTaxData_Form* data, QWidget* parent);
    ~TaxForm_SK_Tax_tab1() override;

    void InitFieldMap() override;
    PpgWizardPage* getWorksheetEditDlg(int id, long, QString& title) override;
    int getWorksheetEditDlg(int id, long, QString& title,
                            std::list<PpgWizardPage*>& pages) override;

private:
    Ui::TaxForm_SK_Tax_tab1* ui;
};
