#pragma once
// Numbering shared by the host and every provincial module.

#include <QString>

using ENUMTYPE_FORM = int;
using ENUMTYPE_PROVINCE = int;
using ENUMTYPE_FIELD_ATTR = int;

enum : int {
    FORM_T1 = 1,
    FORM_FED_SCH2 = 3,
    FORM_TAXWIZARD = 6,
    FORM_FED_SCH11 = 11,
    FORM_SK_TAX = 81,
    FORM_SK_SCH2 = 82,
    FORM_SK_SCH11 = 83,
    FORM_T1237 = 88,
    FORM_T1284 = 115,
    FORM_SK_RC360 = 144,
};

enum : int {
    ENUMTYPE_TAXWIZARD = 6,
};

enum : int {
    PROVINCE_SK = 12,
};

// The host's string type: a QString with the constructors modules use.
class CString : public QString {
public:
    CString() = default;
    CString(const char* text) : QString(QString::fromUtf8(text)) {}
    CString(const QString& text) : QString(text) {}
    CString(QString&& text) : QString(std::move(text)) {}
};
