/*
 * Makes the starting file of the next year from a calculated document. Forms are converted in
 * place and written out, while the personal part of the input is copied into a fresh ReturnInput,
 * so an amount not named there starts from its default. A coupled spouse's file is made first,
 * because the taxpayer's file embeds it.
 */
#include "NewYear.h"

std::vector<std::pair<QString, JsonValue>> carryFormsToNewYear(ReturnDocument::TaxReturn& r)
{
    std::vector<std::pair<QString, JsonValue>> carried;
    for (const ReturnDocument::TaxReturn::Form& f : r.forms) {
        if (!f.data->ShouldBeImported(0, PROVINCE_SK))
            continue;
        // The conversion must come before formFieldsJson, which reads the same form and would
        // otherwise write this year's values.
        f.data->ChangeToNewYearData(false);
        carried.emplace_back(f.key, formFieldsJson(*f.data, false));
    }
    return carried;
}

namespace {

// What of a return's input belongs to the person rather than to the year.
ReturnInput newYearInput(const ReturnInput& thisYear)
{
    ReturnInput next;
    static_cast<PersonInput&>(next) = thisYear;
    next.maritalStatus = thisYear.maritalStatus;
    next.province = thisYear.province;
    next.mainTaxProvince = thisYear.mainTaxProvince;
    next.age65OrOver = thisYear.age65OrOver;
    next.under18 = thisYear.under18;
    next.prorateAsImmigrant = thisYear.prorateAsImmigrant;
    next.spouse = thisYear.spouse;
    // The spouse's incomes are amounts of the year, like the federal ones.
    next.spouse.taxableIncome = 0;
    // Copying the whole spouse record brought these two incomes along, so they are cleared after
    // the copy.
    next.spouse.netIncome = 0;
    next.dependants = thisYear.dependants;
    return next;
}

JsonValue newYearFile(ReturnDocument::TaxReturn& r, const JsonValue* coupled)
{
    return returnFileJson(newYearInput(r.input), carryFormsToNewYear(r), coupled);
}

} // namespace

JsonValue newYearReturnJson(ReturnDocument& doc)
{
    if (doc.returns().empty())
        return JsonValue::object();
    ReturnDocument::TaxReturn& taxpayer = *doc.returns().front();
    if (doc.isCoupled()) {
        const JsonValue coupled = newYearFile(*doc.returns().back(), nullptr);
        return newYearFile(taxpayer, &coupled);
    }
    return newYearFile(taxpayer, nullptr);
}
