// Schedule SK(S2): its warning and its e-file return lines.

#include "TaxData_SK_Sch2.h"

#include "MessageText.h"
#include "NetfileWriter.h"
#include "Tolerance.h"

#include <cmath>

namespace {

// The %s takes the province abbreviation that Warning passes along with the text.
const char* const kZeroSpouseIncome = QT_TRANSLATE_NOOP("CheckMessages",
                                                        "Please confirm field 59120 of Provincial (%s) Schedule 2, "
                                                        "Spouse Adjusted Taxable Income, is zero.");

using Row = sk::NetfileRow<TaxData_SK_Sch2>;
using sk::NetfileKind;

const Row kNetfileRows[] = {
    {59010, &TaxData_SK_Sch2::fld_5901, NetfileKind::Dollars},       // line 1
    {59020, &TaxData_SK_Sch2::fld_5902, NetfileKind::Dollars},       // 2
    {59030, &TaxData_SK_Sch2::fld_5903, NetfileKind::Dollars},       // 3
    {59050, &TaxData_SK_Sch2::fld_5905, NetfileKind::Dollars},       // 4
    {59070, &TaxData_SK_Sch2::fld_5907, NetfileKind::Dollars},       // 5
    {59120, &TaxData_SK_Sch2::fld_59120, NetfileKind::SpouseIncome}, // 12, always filed
};

} // namespace

int TaxData_SK_Sch2::Warning(std::list<CString>& messages)
{
    // An amount within the tolerance on either side of zero asks for confirmation. The negated
    // comparison is also true for NaN, which therefore returns without a message.
    if (!(std::fabs(fld_59120.value) < sk::kTolerance))
        return 0;
    messages.push_back(
        sk::messageText(kZeroSpouseIncome, Global_Provs_Info[PROVINCE_SK].abbreviation));
    return 1;
}

void TaxData_SK_Sch2::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    // No condition is tested here: all six rows go to the writer, each with its kind.
    sk::NetfileWriter(param).writeRows(*this, kNetfileRows);
}
