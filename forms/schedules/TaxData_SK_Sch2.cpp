/*
 * Builds the schedule's fields by expanding one member list twice, to construct and then register
 * them.
 */
#include "TaxData_SK_Sch2.h"

TaxData_SK_Sch2::TaxData_SK_Sch2()
    : CTaxData_Form(FORM_SK_SCH2)
#define FORM_MEMBER FORM_CONSTRUCT
#include "TaxData_SK_Sch2.def"
#undef FORM_MEMBER
{
#define FORM_MEMBER FORM_REGISTER
#include "TaxData_SK_Sch2.def"
#undef FORM_MEMBER
}

TaxData_SK_Sch2::~TaxData_SK_Sch2() = default;
