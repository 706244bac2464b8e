/*
 * Builds the form's members from one table: constructed first, then registered in row order.
 */
#include "CTaxData_T1237.h"

CTaxData_T1237::CTaxData_T1237()
    : CTaxData_Form(FORM_T1237)
#define FORM_MEMBER FORM_CONSTRUCT
#include "CTaxData_T1237.def"
#undef FORM_MEMBER
{
#define FORM_MEMBER FORM_REGISTER
#include "CTaxData_T1237.def"
#undef FORM_MEMBER
}

CTaxData_T1237::~CTaxData_T1237() = default;
