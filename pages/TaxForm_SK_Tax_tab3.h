/*
 * Declares a page that only binds widgets and has no worksheet dialogs.
 */
#pragma once
// SK428 page 3: Part C, Saskatchewan tax, lines 54 to 80.

#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_SK_Tax_tab3;
}

class TaxForm_SK_Tax_tab3 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_SK_Tax_tab3(int pageNumber, CTaxData_Form* data, QWidget* parent);
    TaxForm_SK_Tax_tab3(const char* name, CTaxData_Form* data, QWidget* parent);
    ~TaxForm_SK_Tax_tab3() override;

    void InitFieldMap() override;

private:
    // Created in the constructors and deleted in the destructor; the page owns it.
    Ui::TaxForm_SK_Tax_tab3* ui;
};
