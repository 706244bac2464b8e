/*
 * Builds and registers the schedule's fields and moves its unused amount from one year's return to
 * the next.
 */
#include "TaxData_SK_Sch11.h"

#include "Tolerance.h"

TaxData_SK_Sch11::TaxData_SK_Sch11()
    : CTaxData_Form(FORM_SK_SCH11)
#define FORM_MEMBER FORM_CONSTRUCT
#include "TaxData_SK_Sch11.def"
#undef FORM_MEMBER
{
#define FORM_MEMBER FORM_REGISTER
#include "TaxData_SK_Sch11.def"
#undef FORM_MEMBER
}

TaxData_SK_Sch11::~TaxData_SK_Sch11() = default;

bool TaxData_SK_Sch11::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE)
{
    return fld_16.value >= sk::kTolerance;
}

void TaxData_SK_Sch11::ChangeToNewYearData(bool keepAll)
{
    // Read before the base conversion, so the amount carried over does not depend on what that
    // does to the field.
    const double unused = fld_16.value;
    CTaxData_Form::ChangeToNewYearData(keepAll);
    if (!keepAll)
        fld_1.value = unused;
}

int TaxData_SK_Sch11::Validate(unsigned char, std::list<CString>&)
{
    return 0;
}

void TaxData_SK_Sch11::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}
