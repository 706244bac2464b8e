#pragma once
// The page of Form RC360, Saskatchewan graduate tuition tax credit.

#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_SK_RC360_tab1;
}

class TaxForm_SK_RC360_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_SK_RC360_tab1(int pageNumber, CTaxData_Form* data, QWidget* parent);
    TaxForm_SK_RC360_tab1(const char* name, CTaxData_Form* data, QWidget* parent);
    ~TaxForm_SK_RC360_tab1() override;

    void InitFieldMap() override;

private:
    Ui::TaxForm_SK_RC360_tab1* ui;
};
