/*
 * Gives provincial modules shared arithmetic, a bracket lookup, province and relationship tables
 * and dependant names, and recycles the nodes of the e-file value map. The map's allocator takes
 * and returns single nodes through takeNetfileNode and giveBackNetfileNode, which work on a list
 * owned by the running thread and so need no lock. Bracket levels stay in the order addLevel
 * receives them, and the lookup depends on that order.
 */
#include "Helpers.h"

double div(double a, double b, double fallback)
{
    return b == 0.0 ? fallback : a / b;
}

void STRUCT_TAX_STAIRS_JURISDICTION::addLevel(double threshold, double rate, double taxOnThreshold)
{
    m_levels.push_back({threshold, rate, taxOnThreshold});
}

void STRUCT_TAX_STAIRS_JURISDICTION::CalcAlgoForSetFieldsToCalcTax(double income, double& threshold,
                                                                   double& rate,
                                                                   double& taxOnThreshold) const
{
    if (m_levels.empty()) {
        threshold = rate = taxOnThreshold = 0.0;
        return;
    }
    const Level* chosen = &m_levels.front();
    // The last match in list order wins, so levels must be added with rising thresholds. With
    // thresholds 0, 50000 and 100000, an income of 60000 takes the 50000 level, while exactly
    // 50000 stays in the 0 level.
    for (const Level& level : m_levels) {
        if (level.threshold < income)
            chosen = &level;
    }
    threshold = chosen->threshold;
    rate = chosen->rate;
    taxOnThreshold = chosen->taxOnThreshold;
}

// Entry 0 is a blank placeholder, so that a province number is its own index: PROVINCE_SK, 12,
// lands on Saskatchewan.
const ProvinceInfo Global_Provs_Info[14] = {
    {0, "", ""},
    {1, "NL", "Newfoundland and Labrador"},
    {2, "PE", "Prince Edward Island"},
    {3, "NS", "Nova Scotia"},
    {4, "NB", "New Brunswick"},
    {5, "QC", "Quebec"},
    {6, "ON", "Ontario"},
    {7, "MB", "Manitoba"},
    {8, "AB", "Alberta"},
    {9, "BC", "British Columbia"},
    {10, "YT", "Yukon"},
    {11, "NT", "Northwest Territories"},
    {12, "SK", "Saskatchewan"},
    {13, "NU", "Nunavut"},
};

const char* const globalRelationships[12] = {
    "Son",         "Daughter",    "Father",  "Mother",     "Grandfather", "Grandmother",
    "Brother",     "Sister",      "Grandchild", "Nephew",  "Niece",       "Other",
};

void _OneDependantInfoStru::getName(CString& out) const
{
    // With one part missing, plain joining gives the other part without a stray space.
    if (firstName.isEmpty() || lastName.isEmpty())
        out = CString(firstName + lastName);
    else
        out = CString(firstName + QLatin1Char(' ') + lastName);
}

bool _OneDependantInfoStru::MakeComboBoxString(CString& out) const
{
    getName(out);
    return !(firstName.isEmpty() && lastName.isEmpty());
}

namespace {

// One thread's spare value-map nodes, all of one size (the map's node), as a linked list.
struct NetfileNodeList {
    // Enough for every line of a return many times over; beyond it nodes are freed.
    static constexpr int kMaxSpare = 4096;
    struct Spare {
        Spare* next;
    };
    Spare* head = nullptr;
    std::size_t bytes = 0;
    int count = 0;

    ~NetfileNodeList()
    {
        while (head) {
            Spare* next = head->next;
            ::operator delete(head);
            head = next;
        }
    }
};

// The library is loaded with the program, so its thread-local data can take the fast model.
__attribute__((tls_model("initial-exec"))) thread_local NetfileNodeList netfileNodes;

} // namespace

void* takeNetfileNode(std::size_t bytes)
{
    NetfileNodeList& list = netfileNodes;
    if (list.head && list.bytes == bytes) {
        NetfileNodeList::Spare* node = list.head;
        list.head = node->next;
        --list.count;
        return node;
    }
    // The block is at least as large as a Spare, because giveBackNetfileNode may later write one
    // into it.
    return ::operator new(bytes < sizeof(NetfileNodeList::Spare) ? sizeof(NetfileNodeList::Spare) : bytes);
}

void giveBackNetfileNode(void* node, std::size_t bytes)
{
    NetfileNodeList& list = netfileNodes;
    // An empty list adopts the size of the node coming in; while it holds nodes, other sizes go
    // straight back to the heap.
    if (list.count == 0)
        list.bytes = bytes;
    if (list.bytes != bytes || list.count >= NetfileNodeList::kMaxSpare) {
        ::operator delete(node);
        return;
    }
    list.head = new (node) NetfileNodeList::Spare{list.head};
    ++list.count;
}
