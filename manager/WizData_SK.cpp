/*
 * Starts the four interview amounts at 0, and on Calculate02 raises negative ones to 0: -50
 * becomes 0, while 50 stays.
 */
#include "WizData_SK.h"

CWizData_SK::CWizData_SK()
    : CTaxData_Form(ENUMTYPE_TAXWIZARD)
    , wizPoliticalContributions(0.0, 0)
    , wizVentureCapitalSK(0.0, 0)
    , wizVentureCapitalFed(0.0, 0)
    , wizMineralCredit(0.0, 0)
{
}

CWizData_SK::~CWizData_SK() = default;

int CWizData_SK::Calculate02()
{
    for (CFloatField* amount :
         {&wizPoliticalContributions, &wizVentureCapitalSK, &wizVentureCapitalFed, &wizMineralCredit}) {
        if (amount->value < 0.0)
            amount->value = 0.0;
    }
    return 0;
}
