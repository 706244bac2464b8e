#pragma once
// SK428 page 4: the mineral exploration credit carry-back and the chart of dependent children.

#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_SK_Tax_tab4;
}

class TaxForm_SK_Tax_tab4 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_SK_Tax_tab4(int pageNumber, CTaxData_Form* data, QWidget* parent);
    TaxForm_SK_Tax_tab4(const char* name, CTaxData_Form* data, QWidget* parent);
    ~TaxForm_SK_Tax_tab4() override;

    void InitFieldMap() override;

private:
    Ui::TaxForm_SK_Tax_tab4* ui;
};
