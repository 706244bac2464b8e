/*
 * Builds the SK428 form and draws on the dependant list for its child amounts. One member list is
 * expanded twice, to construct and to register the fields, while the plain values start at zero or
 * false. The child count and the children chart both rest on ageInTaxYear, but each applies its
 * own conditions, so their numbers can differ.
 */
#include "TaxData_SK_Tax.h"

#include "Figures2020.h"

TaxData_SK_Tax::TaxData_SK_Tax()
    : CProvinceTaxData_Form(FORM_SK_TAX)
#define FORM_MEMBER FORM_CONSTRUCT
#include "TaxData_SK_Tax.def"
#undef FORM_MEMBER
    , prorateNumBasic(0)
    , prorateNumCredit(0)
    , prorateNumLimit(0)
    , prorateDenom(0)
    , hasMaritalChange(false)
    , hasSpouse(false)
    , spouseTaxableIncome(0)
    , isAge65OrOver(false)
    , isUnder18(false)
    , netIncome(0)
    , netIncomeForAgeAmount(0)
{
#define FORM_MEMBER FORM_REGISTER
#include "TaxData_SK_Tax.def"
#undef FORM_MEMBER
}

TaxData_SK_Tax::~TaxData_SK_Tax() = default;

int TaxData_SK_Tax::ageInTaxYear(const _OneDependantInfoStru& d)
{
    // Only the year counts: a child born in December has the same age as one born in January.
    const int birthYear = d.birthDate.isNull() ? 0 : d.birthDate.year();
    return sk2020::kTaxYear - birthYear;
}

namespace {

bool isChildRelationship(int code)
{
    return code == 0 || code == 1;
}

bool isQualifyingChild(const _OneDependantInfoStru& d)
{
    return isChildRelationship(d.relationship)
        && TaxData_SK_Tax::ageInTaxYear(d) <= sk2020::kChildMaxAge;
}

} // namespace

int TaxData_SK_Tax::CountQualifyingChildren() const
{
    const DependantInfoStruct* deps = depInfo();
    if (!deps)
        return 0;
    int count = 0;
    for (const _OneDependantInfoStru& d : deps->records) {
        if (isQualifyingChild(d))
            ++count;
    }
    // A child claimed as eligible dependant (line 16) is not counted again on line 18.
    const int selected = fld_5816_dep.sel.value;
    // The selection counts from 1, so 2 means records[1]; 0 or a number past the list removes
    // nothing. The child is tested again because only one counted above may be taken off.
    if (selected > 0 && selected <= deps->count() && isQualifyingChild(deps->records[selected - 1]))
        --count;
    return count;
}

void TaxData_SK_Tax::SyncChildrenFromDependants(const DependantInfoStruct& deps)
{
    struct ChartRow {
        CStringField& name;
        CStringField& relation;
        CDateField& date;
    };
    const ChartRow rows[] = {
        {fld_childname_1, fld_relation_1, fld_date_1},
        {fld_childname_2, fld_relation_2, fld_date_2},
        {fld_childname_3, fld_relation_3, fld_date_3},
        {fld_childname_4, fld_relation_4, fld_date_4},
    };
    constexpr int rowCount = sizeof(rows) / sizeof(rows[0]);

    // Counts accepted dependants, not records, so a skipped one leaves no empty row.
    int k = 0;
    for (const _OneDependantInfoStru& d : deps.records) {
        CString selection;
        if (!d.MakeComboBoxString(selection))
            continue;
        const int age = ageInTaxYear(d);
        if (age < 0 || age > sk2020::kChildMaxAge)
            continue;
        if (k < rowCount) {
            const ChartRow& row = rows[k];
            d.getName(row.name.value);
            // The code is checked against the table's size before it is used as an index; an
            // unknown one leaves the relation empty.
            const bool known = d.relationship >= 0 && d.relationship < globalRelationshipCount;
            row.relation.value = known ? CString(globalRelationships[d.relationship]) : CString();
            row.date.value = d.birthDate;
        }
        ++k;
    }
}
