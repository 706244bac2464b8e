#pragma once
// The page of Schedule SK(S2), amounts transferred from the spouse or common-law partner.

#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_SK_Sch2_tab1;
}

class TaxForm_SK_Sch2_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_SK_Sch2_tab1(int pageNumber, CTaxData_Form* data, QWidget* parent);
    TaxForm_SK_Sch2_tab1(const char* name, CTaxData_Form* data, QWidget* parent);
    ~TaxForm_SK_Sch2_tab1() override;

    void InitFieldMap() override;

private:
    Ui::TaxForm_SK_Sch2_tab1* ui;
};
