#pragma once
// Small helpers and records that the host hands to provincial modules.

#include "HostTypes.h"

#include <QDate>

#include <cstdio>
#include <map>
#include <vector>

// a / b, or `fallback` when b is 0.
double div(double a, double b, double fallback);

// A provincial tax-bracket table.
class STRUCT_TAX_STAIRS_JURISDICTION {
public:
    struct Level {
        double threshold;
        double rate;
        double taxOnThreshold;
    };

    void addLevel(double threshold, double rate, double taxOnThreshold);

    // Picks the highest level whose threshold is below `income`. An income equal to a threshold
    // stays in the lower level; an income of 0 or less takes the first level. An empty table
    // gives zeros.
    void CalcAlgoForSetFieldsToCalcTax(double income, double& threshold, double& rate,
                                       double& taxOnThreshold) const;

    const std::vector<Level>& levels() const { return m_levels; }

private:
    std::vector<Level> m_levels;
};

struct ProvinceInfo {
    int number;
    const char* abbreviation;
    const char* name;
};

// Province records indexed by province number.
extern const ProvinceInfo Global_Provs_Info[14];

// Relationship texts by relationship code.
extern const char* const globalRelationships[12];
constexpr int globalRelationshipCount = 12;

struct _OneDependantInfoStru {
    CString firstName;
    CString lastName;
    QDate birthDate; // null when unknown
    int relationship = 11;
    bool infirm = false;

    // "First Last"
    void getName(CString& out) const;
    // The text the host shows in a dependant selection; false when the record has no name.
    bool MakeComboBoxString(CString& out) const;
};

struct DependantInfoStruct {
    std::vector<_OneDependantInfoStru> records;
    int count() const { return static_cast<int>(records.size()); }
};

// One entry of the e-file value map.
struct NetfileValue {
    int kind = 0;
    double amount = 0.0;
    int integer = 0;
    char text[32] = {};
};

using NetfileValueMap = std::map<int, NetfileValue>;

struct NetfileGenObjParamStru {
    FILE* fp = nullptr;             // may be null: lines are then only recorded
    int* pLineCount = nullptr;
    NetfileValueMap* pValueMap = nullptr;
};
