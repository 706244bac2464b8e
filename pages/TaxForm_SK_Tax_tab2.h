/*
 * Declares the page class that binds the widgets of this part and answers requests for worksheet
 * dialogs.
 */
#pragma once
// SK428 page 2: Part B, the non-refundable tax credits, lines 31 to 53.

#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_SK_Tax_tab2;
}

class TaxForm_SK_Tax_tab2 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_SK_Tax_tab2(int pageNumber, CTaxData_Form* data, QWidget* parent);
    TaxForm_SK_Tax_tab2(const char* name, CTaxData_Form* data, QWidget* parent);
    ~TaxForm_SK_Tax_tab2() override;

    void InitFieldMap() override;
    // Returns one page or null; a null does not rule out that the list overload below serves the
    // id.
    PpgWizardPage* getWorksheetEditDlg(int id, long, QString& title) override;
    int getWorksheetEditDlg(int id, long, QString& title,
                            std::list<PpgWizardPage*>& pages) override;

private:
    Ui::TaxForm_SK_Tax_tab2* ui;
};
