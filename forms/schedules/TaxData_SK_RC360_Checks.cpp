// Form RC360: its checks and the certificate lines of the e-file.

#include "TaxData_SK_RC360.h"

#include "MessageText.h"
#include "NetfileWriter.h"
#include "Tolerance.h"

#include <cmath>

namespace {

const char* const kNotResident = QT_TRANSLATE_NOOP("CheckMessages",
                                                   "This tax form or schedule can not be used if the tax payer's "
                                                   "year end residence is not Saskatchewan.");
const char* const kCertificatesOutOfOrder = QT_TRANSLATE_NOOP("CheckMessages", "Please use certificate 1, 2 or 3 in order.");

// Each certificate: its program type and fees, and the two messages that name its fields.
struct Certificate {
    // Pointers to members rather than to fields, so one constant table serves every form object;
    // Validate binds them to the current form with this->*.
    CIntField TaxData_SK_RC360::*programType;
    CFloatField TaxData_SK_RC360::*fees;
    const char* selectProgramType;
    const char* enterAmount;
};

// In certificate order, which is also the order in which Validate reports their problems.
const Certificate kCertificates[] = {
    {&TaxData_SK_RC360::fld_5970, &TaxData_SK_RC360::fld_5971,
     QT_TRANSLATE_NOOP("CheckMessages", "Select a program type for field 5970."),
     QT_TRANSLATE_NOOP("CheckMessages", "Please enter an amount in field 5971.")},
    {&TaxData_SK_RC360::fld_5973, &TaxData_SK_RC360::fld_5974,
     QT_TRANSLATE_NOOP("CheckMessages", "Select a program type for field 5973."),
     QT_TRANSLATE_NOOP("CheckMessages", "Please enter an amount in field 5974.")},
    {&TaxData_SK_RC360::fld_5976, &TaxData_SK_RC360::fld_5977,
     QT_TRANSLATE_NOOP("CheckMessages", "Select a program type for field 5976."),
     QT_TRANSLATE_NOOP("CheckMessages", "Please enter an amount in field 5977.")},
};

// Zero alone means unused, and a negative type counts as used here. The two fee checks below draw
// their line differently, between types of 0 or less and types above 0.
bool isUsed(int programType)
{
    return programType != 0;
}

// A later certificate is used while an earlier one is not.
bool usedOutOfOrder(int type1, int type2, int type3)
{
    // Without certificate 1, either later one is out of order, even when 2 and 3 are both used.
    if (!isUsed(type1))
        return isUsed(type2) || isUsed(type3);
    // Certificate 1 is used here, so only a gap at 2 matters: types 1, 0, 2 are out of order,
    // types 1, 2, 0 are not.
    return !isUsed(type2) && isUsed(type3);
}

// Fees count as entered from the tolerance upward, so a rounding remainder does not ask for a
// program type.
bool feesWithoutProgramType(int programType, double fees)
{
    return fees >= sk::kTolerance && programType <= 0;
}

// Compares the absolute value, so only an amount close to zero counts as missing. It needs a type
// above 0 and the check above one of 0 or less, so a certificate gets at most one of the two
// messages.
bool programTypeWithoutFees(int programType, double fees)
{
    return std::fabs(fees) < sk::kTolerance && programType > 0;
}

using Row = sk::NetfileRow<TaxData_SK_RC360>;
using sk::NetfileKind;

// The program types and maxima file under codes of their own, not the fields' codes.
const Row kNetfileRows[] = {
    {59700, &TaxData_SK_RC360::fld_5970, NetfileKind::Integer}, // certificate 1
    {59720, &TaxData_SK_RC360::fld_5972, NetfileKind::Dollars},
    {59710, &TaxData_SK_RC360::fld_5971, NetfileKind::Dollars},
    {59730, &TaxData_SK_RC360::fld_5973, NetfileKind::Integer}, // certificate 2
    {59750, &TaxData_SK_RC360::fld_5975, NetfileKind::Dollars},
    {59740, &TaxData_SK_RC360::fld_5974, NetfileKind::Dollars},
    {59760, &TaxData_SK_RC360::fld_5976, NetfileKind::Integer}, // certificate 3
    {59780, &TaxData_SK_RC360::fld_5978, NetfileKind::Dollars},
    {59770, &TaxData_SK_RC360::fld_5977, NetfileKind::Dollars},
};

} // namespace

// The checks are independent and none ends the method early, so one call can report the residence,
// the order and every certificate together.
int TaxData_SK_RC360::Validate(unsigned char, std::list<CString>& messages)
{
    // The list may already hold messages of other forms, so the result is the growth during this
    // call, not the list's size.
    const std::size_t before = messages.size();
    if (residenceProvince != PROVINCE_SK)
        messages.push_back(sk::messageText(kNotResident));
    if (usedOutOfOrder(fld_5970.value, fld_5973.value, fld_5976.value))
        messages.push_back(sk::messageText(kCertificatesOutOfOrder));
    // Type 0 with fees of 500 in 5971 asks for a program type in 5970; type 2 with fees of 0 asks
    // for an amount in 5971.
    for (const Certificate& c : kCertificates) {
        const int type = (this->*c.programType).value;
        const double fees = (this->*c.fees).value;
        if (feesWithoutProgramType(type, fees))
            messages.push_back(sk::messageText(c.selectProgramType));
        if (programTypeWithoutFees(type, fees))
            messages.push_back(sk::messageText(c.enterAmount));
    }
    return static_cast<int>(messages.size() - before);
}

void TaxData_SK_RC360::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    // The same test only adds a message in Validate; here it keeps every row out of the e-file.
    if (residenceProvince != PROVINCE_SK)
        return;
    sk::NetfileWriter(param).writeRows(*this, kNetfileRows);
}
