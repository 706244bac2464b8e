#pragma once
// Small helpers and records that the host hands to provincial modules.

#include "HostTypes.h"

#include <QDate>

#include <cstddef>
#include <cstdio>
#include <map>
#include <new>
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

// The value map is cleared and filled again on every calculation. Its nodes come from a free
// list of the running thread and go back to it, so that refilling the map allocates nothing once
// the list holds as many nodes as the map had.
void* takeNetfileNode(std::size_t bytes);
void giveBackNetfileNode(void* node, std::size_t bytes);

template <class T>
struct NetfileNodeAllocator {
    using value_type = T;
    NetfileNodeAllocator() = default;
    template <class U>
    NetfileNodeAllocator(const NetfileNodeAllocator<U>&) noexcept {}
    T* allocate(std::size_t n)
    {
        return static_cast<T*>(n == 1 ? takeNetfileNode(sizeof(T)) : ::operator new(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept
    {
        if (n == 1)
            giveBackNetfileNode(p, sizeof(T));
        else
            ::operator delete(p);
    }
    template <class U>
    bool operator==(const NetfileNodeAllocator<U>&) const noexcept { return true; }
    template <class U>
    bool operator!=(const NetfileNodeAllocator<U>&) const noexcept { return false; }
};

using NetfileValueMap = std::map<int, NetfileValue, std::less<int>,
                                 NetfileNodeAllocator<std::pair<const int, NetfileValue>>>;

struct NetfileGenObjParamStru {
    FILE* fp = nullptr;             // may be null: lines are then only recorded
    int* pLineCount = nullptr;
    NetfileValueMap* pValueMap = nullptr;
};
