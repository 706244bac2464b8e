/*
 * Builds the form's fields by expanding one member list twice, to construct and then register
 * them.
 */
#include "CTaxData_T1284.h"

CTaxData_T1284::CTaxData_T1284()
    : CTaxData_Form(FORM_T1284)
#define FORM_MEMBER FORM_CONSTRUCT
#include "CTaxData_T1284.def"
#undef FORM_MEMBER
{
#define FORM_MEMBER FORM_REGISTER
#include "CTaxData_T1284.def"
#undef FORM_MEMBER
}

CTaxData_T1284::~CTaxData_T1284() = default;
