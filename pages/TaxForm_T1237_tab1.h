#pragma once
// The page of Form T1237, Saskatchewan farm and small business capital gains tax credit.

#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_T1237_tab1;
}

class TaxForm_T1237_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_T1237_tab1(int pageNumber, CTaxData_Form* data, QWidget* parent);
    TaxForm_T1237_tab1(const char* name, CTaxData_Form* data, QWidget* parent);
    ~TaxForm_T1237_tab1() override;

    void InitFieldMap() override;

private:
    Ui::TaxForm_T1237_tab1* ui;
};
