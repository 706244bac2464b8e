/*
 * Builds the form's fields by expanding one member list twice, first to construct and then to
 * register them.
 */
#include "TaxData_SK_RC360.h"

TaxData_SK_RC360::TaxData_SK_RC360()
    : CTaxData_Form(FORM_SK_RC360)
#define FORM_MEMBER FORM_CONSTRUCT
#include "TaxData_SK_RC360.def"
#undef FORM_MEMBER
{
#define FORM_MEMBER FORM_REGISTER
#include "TaxData_SK_RC360.def"
#undef FORM_MEMBER
}

TaxData_SK_RC360::~TaxData_SK_RC360() = default;
