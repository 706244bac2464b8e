/*
 * Turns a calculated return into a plain-text report in English or French. Fixed tables pair a
 * form's line numbers and words with field names; the fields are looked up by name in the form,
 * turned into text by their kind, collected as rows and then printed in columns. The document is
 * only read, so the caller must calculate it first, and the language must be installed before the
 * report is asked for. The same tables also supply the list of translatable texts and the
 * line-to-field pairs, so an edit to a table reaches all three.
 */
#include "Report.h"

#include "ReturnDocument.h"
#include "Translations.h"

#include <QCoreApplication>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// The report's words are looked up in this context of the translation file.
const char* const kContext = "Report";

// Looks the text up at the time of the call, so it follows the language installed at that moment.
// A text without a translation comes back as it was passed in, in English.
QString tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// The report's own words, outside the forms' lines.
enum Word {
    // The enumerators are indexes into kWords, so both lists must keep the same order. A new word
    // goes at the same position in each.
    kHeading,
    kReturnFile,
    kTaxpayer,
    kCoupledSpouse,
    kLineColumn,
    kDescriptionColumn,
    kCodeColumn,
    kAmountColumn,
    kChildrenHeading,
    kChild,
    kSaskatchewanTax,
    kFederalProvincialTax,
    kMessages,
    kNoMessages,
    kYes,
    kNo,
    // Stays last: its value is the number of words before it, which the assertion below kWords
    // relies on.
    kWordCount
};

// The context in each QT_TRANSLATE_NOOP must be the same text as kContext, or the lookup in tr()
// finds nothing and the word stays English. The %1 to %4 markers are filled after translation, so
// a translation may reorder them but has to keep them.
const char* const kWords[] = {
    QT_TRANSLATE_NOOP("Report", "Saskatchewan provincial return, tax year 2020"),
    QT_TRANSLATE_NOOP("Report", "Return file: %1"),
    QT_TRANSLATE_NOOP("Report", "Taxpayer"),
    QT_TRANSLATE_NOOP("Report", "Spouse or common-law partner (coupled return)"),
    QT_TRANSLATE_NOOP("Report", "Line"),
    QT_TRANSLATE_NOOP("Report", "Description"),
    QT_TRANSLATE_NOOP("Report", "Code"),
    QT_TRANSLATE_NOOP("Report", "Amount"),
    QT_TRANSLATE_NOOP("Report", "Details of dependent children for age 18 or younger in tax year"),
    QT_TRANSLATE_NOOP("Report", "%1, %2, born %3, SIN %4"),
    QT_TRANSLATE_NOOP("Report", "Saskatchewan tax (SK428 line 80):"),
    QT_TRANSLATE_NOOP("Report", "Provincial tax on the federal return:"),
    QT_TRANSLATE_NOOP("Report", "Messages"),
    QT_TRANSLATE_NOOP("Report", "none"),
    QT_TRANSLATE_NOOP("Report", "yes"),
    QT_TRANSLATE_NOOP("Report", "no"),
};
// Catches a word added to only one of the two lists. It compares counts alone, so two swapped
// entries still compile and print under each other's names.
static_assert(std::size(kWords) == kWordCount, "one text per word");

// Chosen over the text overload when the argument is a Word, so tr(kYes) gives the translated
// "yes".
QString tr(Word w)
{
    return tr(kWords[w]);
}

// Numbers as the language of the report writes them: "16,065.00" and "12.5%" in English,
// "16 065,00" and "12,5 %" in French. Line numbers and codes are not numbers in this sense.
struct NumberStyle {
    // Needed beside the locale because rates and counts take a different path in each language:
    // French goes through the locale, English through plain QString::number. Amounts use the
    // locale in both.
    bool french = false;
    QLocale locale;
};

// Any installed language other than "fr" gets English numbers, including the case where no
// translation could be loaded. Words and numbers therefore switch together.
NumberStyle numberStyle()
{
    if (installedLanguage() == QLatin1String("fr"))
        return {true, QLocale(QLocale::French, QLocale::Canada)};
    return {false, QLocale(QLocale::English, QLocale::Canada)};
}

// Tells valueText how to write a floating-point field. Value is an amount with two decimals, Rate
// a fraction shown as a percentage, Count a number without forced decimals. Fields of other kinds
// ignore it.
enum class Show { Value, Rate, Count };

// One printed line of a form: the form's line number, the field, the form's words.
struct ReportLine {
    // Kept as text because it is only printed, never calculated with. Several rows may carry the
    // same number when one line of the form has more than one field, and it may be empty.
    const char* line;
    const char* field; // "" for SK428 line 11, which is registered nowhere
    // The English text is both the key for the translation and the fallback, so changing a word
    // here also detaches it from its existing translation.
    const char* words;
    // The default lets a row leave this out; only rates and counts have to name it.
    Show show = Show::Value;
};

// clang-format off
const ReportLine kSK428[] = {
    {"1", "fld_t1_260", QT_TRANSLATE_NOOP("Report", "Enter your taxable income from line 26000 of your return.")},
    {"2", "fld_t1_260_1", QT_TRANSLATE_NOOP("Report", "Enter the amount from line 1")},
    {"3", "fld_basic_inc", QT_TRANSLATE_NOOP("Report", "Income threshold")},
    {"4", "fld_margin_inc", QT_TRANSLATE_NOOP("Report", "Line 2 minus line 3")},
    {"5", "fld_rate", QT_TRANSLATE_NOOP("Report", "Provincial tax rate"), Show::Rate},
    {"6", "fld_margin_tax", QT_TRANSLATE_NOOP("Report", "Multiply line 4 by line 5")},
    {"7", "fld_base_tax", QT_TRANSLATE_NOOP("Report", "Tax on income threshold")},
    {"8", "fld_tax_inc_tax", QT_TRANSLATE_NOOP("Report", "Add lines 6 and 7 (Tax on taxable income)")},
    {"9", "fld_base_amount", QT_TRANSLATE_NOOP("Report", "Basic personal amount (claim $16,065)")},
    {"10", "fld_age_amount", QT_TRANSLATE_NOOP("Report", "Age amount for age 65 and over (use worksheet SK428)(max $4,894)")},
    {"11", "", QT_TRANSLATE_NOOP("Report", "Base amount")},
    {"12", "fld_Spouse236FromT1", QT_TRANSLATE_NOOP("Report", "Minus: his or her net income from line 26000 of their return")},
    {"13", "fld_spouse_amount", QT_TRANSLATE_NOOP("Report", "Result: (if negative, enter '0')(maximum $16,065)")},
    {"14", "fld_dep_base_amt", QT_TRANSLATE_NOOP("Report", "Base amount")},
    {"15", "fld_Dep236FromT1", QT_TRANSLATE_NOOP("Report", "Minus: eligible dependant's net income from line 23600 of their return")},
    {"16", "fld_dep_amount", QT_TRANSLATE_NOOP("Report", "Line 14 minus line 15 (if negative, enter '0')(max. $16,065)")},
    {"17", "fld_infirmdep_amount", QT_TRANSLATE_NOOP("Report", "Amount for infirm dependants age 18 or older (use worksheet SK428)")},
    {"18", "fld_6370", QT_TRANSLATE_NOOP("Report", "Number of children"), Show::Count},
    {"18", "fld_6370_overwrite", QT_TRANSLATE_NOOP("Report", "overwrite")},
    {"18", "fld_5821", QT_TRANSLATE_NOOP("Report", " X $6,094 =")},
    {"19", "fld_5822", QT_TRANSLATE_NOOP("Report", "Senior supplementary amount (age 65 and older in the tax year, claim $1,292)")},
    {"20", "fld_after_58220", QT_TRANSLATE_NOOP("Report", "Add lines 9, 10, 13, 16, and 19.")},
    {"21", "fld_cpp_emp", QT_TRANSLATE_NOOP("Report", "CPP or QPP contributions (amount from line 30800 of return)")},
    {"22", "fld_cpp_self", QT_TRANSLATE_NOOP("Report", "CPP or QPP contributions (amount from line 31000 of return)")},
    {"23", "fld_ei", QT_TRANSLATE_NOOP("Report", "Employment insurance premiums (amount from line 31200 of return)")},
    {"24", "fld_5829", QT_TRANSLATE_NOOP("Report", "Employment insurance premiums (amount from line 31217 of return)")},
    {"25", "fld_58315", QT_TRANSLATE_NOOP("Report", "Volunteer firefighters' amount (amount from line 31220 of return)")},
    {"26", "fld_58316", QT_TRANSLATE_NOOP("Report", "Search and rescue volunteers' amount(amount from line 31240 of return)")},
    {"27", "fld_ws_b58317", QT_TRANSLATE_NOOP("Report", "Volunteer emergency medical first responders' amount")},
    {"27", "fld_58317", QT_TRANSLATE_NOOP("Report", "Volunteer emergency medical first responders' amount")},
    {"28", "fld_58357", QT_TRANSLATE_NOOP("Report", "First-time home buyers' amount (max $10,000)")},
    {"29", "fld_after_58357", QT_TRANSLATE_NOOP("Report", "Add lines 21 to 28")},
    {"30", "fld_b4_58360", QT_TRANSLATE_NOOP("Report", "Line 20 plus line 29")},
    {"31", "fld_b4_58360_1", QT_TRANSLATE_NOOP("Report", "Amount from line 30 on the previous page")},
    {"32", "fld_pension_inc", QT_TRANSLATE_NOOP("Report", "Pension income amount (max $1,000)")},
    {"33", "fld_caregiver", QT_TRANSLATE_NOOP("Report", "Caregiver amount (use worksheet SK428)")},
    {"34", "fld_b4_58440", QT_TRANSLATE_NOOP("Report", "Line 31 plus line 33")},
    {"35", "fld_disability", QT_TRANSLATE_NOOP("Report", "Disability amount for self (Claim $9,464 or, if you were under 18 years of age, use the worksheet SK428.)")},
    {"36", "fld_disability_transfer", QT_TRANSLATE_NOOP("Report", "Disability amount transferred from a dependant (use worksheet SK428)")},
    {"37", "fld_after_58480", QT_TRANSLATE_NOOP("Report", "Add lines 34 to 36.")},
    {"38", "fld_studentloan", QT_TRANSLATE_NOOP("Report", "Interest paid on your student loans (amount from line 31900 of return)")},
    {"39", "fld_tuition", QT_TRANSLATE_NOOP("Report", "Your tuition and education amounts [attach Schedule SK(S11)]")},
    {"40", "fld_spouse_transfer", QT_TRANSLATE_NOOP("Report", "Amounts transferred from your spouse or common-law partner [attach Schedule SK(S2)]")},
    {"41", "fld_b4_med", QT_TRANSLATE_NOOP("Report", "Add lines 37 to 40")},
    {"42", "fld_medexpense", QT_TRANSLATE_NOOP("Report", "Medical expenses: Amount from line 33099 of your return")},
    {"43", "fld_after_5868", QT_TRANSLATE_NOOP("Report", "Enter $2,268 or 3% of line 23600 of your return whichever is less")},
    {"44", "fld_before_5872", QT_TRANSLATE_NOOP("Report", "Line 42 minus line 43 (if negative, enter '0')")},
    {"45", "fld_5872", QT_TRANSLATE_NOOP("Report", "Allowable amount of medical expenses for other dependants from line 33199 of return")},
    {"46", "fld_5876", QT_TRANSLATE_NOOP("Report", "Add lines 44 and 45")},
    {"47", "fld_5880", QT_TRANSLATE_NOOP("Report", "Add lines 41 and 46")},
    {"48", "fld_nonref_rate", QT_TRANSLATE_NOOP("Report", "Saskatchewan non-refundable tax credit rate"), Show::Rate},
    {"49", "fld_5884", QT_TRANSLATE_NOOP("Report", "Multiply line 47 by line 48")},
    {"50", "fld_345FromS9", QT_TRANSLATE_NOOP("Report", "Donations: Amount from line 17 of your federal Schedule 9")},
    {"50", "fld_345S9_credit", QT_TRANSLATE_NOOP("Report", " x 10.5% =")},
    {"51", "fld_347FromS9", QT_TRANSLATE_NOOP("Report", "Donations: Amount from line 18 of your federal Schedule 9")},
    {"51", "fld_347S9_credit", QT_TRANSLATE_NOOP("Report", " x 14.5% =")},
    {"52", "fld_5896", QT_TRANSLATE_NOOP("Report", "Add lines 50 and 51")},
    {"53", "fld_6150", QT_TRANSLATE_NOOP("Report", "Add lines 49 and 52 (Saskatchewan non-refundable tax credits)")},
    {"54", "fld_before_6355", QT_TRANSLATE_NOOP("Report", "Enter your Saskatchewan tax on taxable income from line 8")},
    {"55", "fld_6355", QT_TRANSLATE_NOOP("Report", "Enter the Saskatchewan farm and small business capital gains tax credit from Form T1237")},
    {"56", "fld_before_6151", QT_TRANSLATE_NOOP("Report", "Line 54 minus line 55")},
    {"57", "fld_6151", QT_TRANSLATE_NOOP("Report", "Enter your Saskatchewan tax on split income from Form T1206")},
    {"58", "fld_after_6151", QT_TRANSLATE_NOOP("Report", "Add lines 56 and 57")},
    {"59", "fld_6150_1", QT_TRANSLATE_NOOP("Report", "Enter your Saskatchewan non-refundable tax credits from line 53")},
    {"60", "fld_6152", QT_TRANSLATE_NOOP("Report", "Dividend tax credit: Credit calculated for line 61520 on the worksheet SK428")},
    {"61", "fld_427FromS1", QT_TRANSLATE_NOOP("Report", "Minimum tax carryover: Amount from line 40427 of your return")},
    {"61", "fld_6154", QT_TRANSLATE_NOOP("Report", " X 50% =")},
    {"62", "fld_after_6154", QT_TRANSLATE_NOOP("Report", "Add lines 59 to 61.")},
    {"63", "fld_before_AMT", QT_TRANSLATE_NOOP("Report", "Line 58 minus line 62 (if negative, enter '0')")},
    {"64", "fld_fromT691", QT_TRANSLATE_NOOP("Report", "Additional tax for minimum tax purposes: Form T691: Line 111 minus line 114")},
    {"64", "fld_minimum_tax", QT_TRANSLATE_NOOP("Report", " X 50% =")},
    {"65", "fld_after_t691", QT_TRANSLATE_NOOP("Report", "Add lines 63 and 64.")},
    {"66", "fld_foreign_tax_credit", QT_TRANSLATE_NOOP("Report", "Enter the Saskatchewan foreign tax credit from Form T2036")},
    {"67", "fld_after_T2036", QT_TRANSLATE_NOOP("Report", "Line 65 minus line 66 (if negative, enter '0')")},
    {"68", "fld_6368", QT_TRANSLATE_NOOP("Report", "Enter Saskatchewan political contributions made in tax year")},
    {"69", "fld_polcredit", QT_TRANSLATE_NOOP("Report", "Credit calculated for political contribution on the worksheet SK428 (max $650)")},
    {"70", "fld_after_polcredit", QT_TRANSLATE_NOOP("Report", "Line 67 minus line 69 (if negative, enter '0')")},
    {"71", "fld_vc_sk", QT_TRANSLATE_NOOP("Report", "Labour-sponsored venture capital: Enter your tax credit from Slip T2C (Sask.)(max $875)")},
    {"72", "fld_vc_fed", QT_TRANSLATE_NOOP("Report", "Labour-sponsored venture capital, corporations registered federally")},
    {"73", "fld_6374", QT_TRANSLATE_NOOP("Report", "Add lines 71 and 72 (max $875)")},
    {"74", "fld_after_6374", QT_TRANSLATE_NOOP("Report", "Line 70 minus line 73 (if negative, enter '0')")},
    {"75", "fld_6360", QT_TRANSLATE_NOOP("Report", "Saskatchewan mineral exploration tax credit from Slip SK-METC")},
    {"76", "fld_unused_mineralcredit", QT_TRANSLATE_NOOP("Report", "Unused mineral exploration tax credit from last year notice of assessment or notice of reassessment")},
    {"77", "fld_mineralcredit", QT_TRANSLATE_NOOP("Report", "Add lines 75 and 76")},
    {"78", "fld_after_mineralcredit", QT_TRANSLATE_NOOP("Report", "Line 74 minus line 77 (if negative, enter '0')")},
    {"79", "fld_gradtuition_credit", QT_TRANSLATE_NOOP("Report", "Saskatchewan graduate tuition tax credit(complete Form RC360)")},
    {"80", "fld_SK_tax", QT_TRANSLATE_NOOP("Report", "Line 78 minus line 79 (if negative, enter '0') (Saskatchewan tax)")},
    {"81", "fld_mineralcredit_2", QT_TRANSLATE_NOOP("Report", "Amount from line 77")},
    {"82", "fld_b4_63600", QT_TRANSLATE_NOOP("Report", "Amount from line 74")},
    {"83", "fld_mineralcredit_tocarryback", QT_TRANSLATE_NOOP("Report", "Line 81 minus line 82 (if negative, enter '0')")},
    {"84", "fld_6361", QT_TRANSLATE_NOOP("Report", "Enter the amount you want to carry back to 2019")},
    {"85", "fld_6362", QT_TRANSLATE_NOOP("Report", "Enter the amount you want to carry back to 2018")},
    {"86", "fld_6363", QT_TRANSLATE_NOOP("Report", "Enter the amount you want to carry back to 2017")},
};

const ReportLine kSch2[] = {
    {"1", "fld_5901", QT_TRANSLATE_NOOP("Report", "Amount for dependent children born in 2002 or later (line 58210 of your spouse's SK428)")},
    {"2", "fld_overwrite_5902", QT_TRANSLATE_NOOP("Report", "overwrite")},
    {"2", "fld_5902", QT_TRANSLATE_NOOP("Report", "Age amount (line 58080 of your spouse's SK428)")},
    {"3", "fld_overwrite_5903", QT_TRANSLATE_NOOP("Report", "overwrite")},
    {"3", "fld_5903", QT_TRANSLATE_NOOP("Report", "Senior supplementary amount (line 58220 of your spouse's SK428)")},
    {"4", "fld_5905", QT_TRANSLATE_NOOP("Report", "Pension income amount (line 58360 of your spouse's SK428, max $1,000)")},
    {"5", "fld_5907", QT_TRANSLATE_NOOP("Report", "Disability amount (line 58440 of your spouse's SK428)")},
    {"6", "fld_7", QT_TRANSLATE_NOOP("Report", "Add lines 1 to 5")},
    {"7", "fld_SpTaxInc", QT_TRANSLATE_NOOP("Report", "Spouse's or common-law partner's taxable income")},
    {"8", "fld_SpF58040", QT_TRANSLATE_NOOP("Report", "Amount from line 58040 of your spouse's SK428")},
    {"9", "fld_SpLine24", QT_TRANSLATE_NOOP("Report", "Amount from line 29 of your spouse's SK428")},
    {"10", "fld_SpF58560", QT_TRANSLATE_NOOP("Report", "Amount from line 58560 of your spouse's SK428")},
    {"11", "fld_b4F59120", QT_TRANSLATE_NOOP("Report", "Add lines 8 to 10")},
    {"12", "fld_59120", QT_TRANSLATE_NOOP("Report", "Spouse's adjusted taxable income: line 7 minus line 11 (if negative, enter '0')")},
    {"13", "fld_result", QT_TRANSLATE_NOOP("Report", "Provincial amounts transferred from your spouse or common-law partner: line 6 minus line 12 (if negative, enter '0')")},
};

// Every field here is shown as a Value, so a floating-point one prints as an amount with two
// decimals.
const ReportLine kSch11[] = {
    {"1", "fld_1", QT_TRANSLATE_NOOP("Report", "Saskatchewan unused tuition and education amounts from your notice of assessment or reassessment")},
    {"2", "fld_7", QT_TRANSLATE_NOOP("Report", "Taxable income (or SK428 line 8 divided by 10.5% when it is more than $45,225)")},
    {"3", "fld_8", QT_TRANSLATE_NOOP("Report", "Amount from line 37 of SK428")},
    {"4", "fld_9", QT_TRANSLATE_NOOP("Report", "Line 2 minus line 3 (if negative, enter '0')")},
    {"5", "fld_10", QT_TRANSLATE_NOOP("Report", "Unused amounts claimed for 2020: the lesser of lines 1 and 4")},
    {"6", "fld_14", QT_TRANSLATE_NOOP("Report", "Amount from line 1")},
    {"7", "fld_15", QT_TRANSLATE_NOOP("Report", "Amount from line 5")},
    {"8", "fld_16", QT_TRANSLATE_NOOP("Report", "Unused amount available to carry forward: line 6 minus line 7")},
};

const ReportLine kRC360[] = {
    {"1", "fld_AmtFromAssess", QT_TRANSLATE_NOOP("Report", "Amount from your notice of assessment or reassessment")},
    {"2", "fld_5970", QT_TRANSLATE_NOOP("Report", "Certificate 1: program type")},
    {"2", "fld_5972", QT_TRANSLATE_NOOP("Report", "Certificate 1: amount of the eligibility certificate")},
    {"2", "fld_5971", QT_TRANSLATE_NOOP("Report", "Certificate 1: eligible tuition fees paid")},
    {"2", "fld_2", QT_TRANSLATE_NOOP("Report", "Certificate 1: the lesser of the two amounts")},
    {"3", "fld_5973", QT_TRANSLATE_NOOP("Report", "Certificate 2: program type")},
    {"3", "fld_5975", QT_TRANSLATE_NOOP("Report", "Certificate 2: amount of the eligibility certificate")},
    {"3", "fld_5974", QT_TRANSLATE_NOOP("Report", "Certificate 2: eligible tuition fees paid")},
    {"3", "fld_3", QT_TRANSLATE_NOOP("Report", "Certificate 2: the lesser of the two amounts")},
    {"4", "fld_5976", QT_TRANSLATE_NOOP("Report", "Certificate 3: program type")},
    {"4", "fld_5978", QT_TRANSLATE_NOOP("Report", "Certificate 3: amount of the eligibility certificate")},
    {"4", "fld_5977", QT_TRANSLATE_NOOP("Report", "Certificate 3: eligible tuition fees paid")},
    {"4", "fld_4", QT_TRANSLATE_NOOP("Report", "Certificate 3: the lesser of the two amounts")},
    {"5", "fld_5", QT_TRANSLATE_NOOP("Report", "Total eligible tuition amount")},
    {"7", "fld_7", QT_TRANSLATE_NOOP("Report", "Line 5 multiplied by 10%")},
    {"8", "fld_8", QT_TRANSLATE_NOOP("Report", "Total Saskatchewan graduate tuition tax credit available: add lines 1 and 7")},
    {"9", "fld_AmtFromSKTax", QT_TRANSLATE_NOOP("Report", "Saskatchewan tax that remains (SK428 line 74 minus line 77)")},
    {"10", "fld_GradTaxCredit", QT_TRANSLATE_NOOP("Report", "Saskatchewan graduate tuition tax credit: the lesser of lines 8 and 9")},
    {"11", "fld_11", QT_TRANSLATE_NOOP("Report", "Amount from line 8")},
    {"12", "fld_12", QT_TRANSLATE_NOOP("Report", "Amount from line 10")},
    {"13", "fld_unused", QT_TRANSLATE_NOOP("Report", "Unused credit available to carry forward: line 11 minus line 12")},
};

// The three rows marked Rate hold fractions, which valueText multiplies by 100. Without the mark a
// rate of 0.105 would be rounded to cents and print as 0.11 or 0.10 instead of 10.5%.
const ReportLine kT1237[] = {
    {"1", "fld_t1_260", QT_TRANSLATE_NOOP("Report", "Taxable income (line 26000 of your return)")},
    {"2", "fld_2", QT_TRANSLATE_NOOP("Report", "Total of lines 10700, 11000 and 12400 of federal Schedule 3")},
    {"3", "fld_3", QT_TRANSLATE_NOOP("Report", "Total of lines C and D of Form T2017")},
    {"4", "fld_4", QT_TRANSLATE_NOOP("Report", "Line 2 plus line 3")},
    {"5", "fld_5", QT_TRANSLATE_NOOP("Report", "Applicable rate"), Show::Rate},
    {"6", "fld_6", QT_TRANSLATE_NOOP("Report", "Line 4 multiplied by line 5")},
    {"7", "fld_t1_127", QT_TRANSLATE_NOOP("Report", "Taxable capital gains (line 12700 of your return)")},
    {"8", "fld_t1_253", QT_TRANSLATE_NOOP("Report", "Net capital losses of other years (line 25300 of your return)")},
    {"9", "fld_13", QT_TRANSLATE_NOOP("Report", "Line 7 minus line 8")},
    {"10", "fld_14", QT_TRANSLATE_NOOP("Report", "The lesser of line 6 and line 9")},
    {"11", "fld_t1_254", QT_TRANSLATE_NOOP("Report", "Capital gains deduction (line 25400 of your return)")},
    {"12", "fld_eligible", QT_TRANSLATE_NOOP("Report", "Eligible taxable capital gains: line 10 minus line 11 (if negative, enter '0')")},
    {"13", "fld_taxinc_ex_capgain", QT_TRANSLATE_NOOP("Report", "Taxable income excluding eligible taxable capital gains: line 1 minus line 12")},
    {"14", "fld_18", QT_TRANSLATE_NOOP("Report", "Amount from line 13")},
    {"15", "fld_baseamt", QT_TRANSLATE_NOOP("Report", "Income threshold")},
    {"16", "fld_20", QT_TRANSLATE_NOOP("Report", "Line 14 minus line 15")},
    {"17", "fld_rate", QT_TRANSLATE_NOOP("Report", "Rate"), Show::Rate},
    {"18", "fld_22", QT_TRANSLATE_NOOP("Report", "Line 16 multiplied by line 17")},
    {"19", "fld_threshold", QT_TRANSLATE_NOOP("Report", "Tax on the income threshold")},
    {"20", "fld_tax_ex_capgain", QT_TRANSLATE_NOOP("Report", "Saskatchewan tax on taxable income excluding eligible taxable capital gains: line 18 plus line 19")},
    {"21", "fld_25", QT_TRANSLATE_NOOP("Report", "Amount from line 20")},
    {"22", "fld_26", QT_TRANSLATE_NOOP("Report", "Amount from line 12")},
    {"23", "fld_27", QT_TRANSLATE_NOOP("Report", "Lowest tax rate"), Show::Rate},
    {"24", "fld_28", QT_TRANSLATE_NOOP("Report", "Line 22 multiplied by line 23")},
    {"25", "fld_adjustedtax", QT_TRANSLATE_NOOP("Report", "Adjusted Saskatchewan tax on taxable income: line 21 plus line 24")},
    {"26", "fld_30", QT_TRANSLATE_NOOP("Report", "Saskatchewan tax on taxable income (SK428 line 54)")},
    {"27", "fld_31", QT_TRANSLATE_NOOP("Report", "Amount from line 25")},
    {"28", "fld_taxcredit", QT_TRANSLATE_NOOP("Report", "Saskatchewan farm and small business capital gains tax credit: line 26 minus line 27")},
};

// These rows have no line number, so their first column prints blank. The column keeps its width
// all the same, because printRows never makes it narrower than four characters.
const ReportLine kT1284[] = {
    {"", "fld_name", QT_TRANSLATE_NOOP("Report", "Name")},
    {"", "fld_SIN", QT_TRANSLATE_NOOP("Report", "Social insurance number")},
    {"", "fld_homeaddr", QT_TRANSLATE_NOOP("Report", "Home address")},
    {"", "fld_iGroupChoice", QT_TRANSLATE_NOOP("Report", "Eligible trade occupation (part 2)")},
    {"", "fld_group1", QT_TRANSLATE_NOOP("Report", "Occupation group 1")},
    {"", "fld_group2", QT_TRANSLATE_NOOP("Report", "Occupation group 2")},
    {"", "fld_group3", QT_TRANSLATE_NOOP("Report", "Occupation group 3")},
    {"", "fld_group4", QT_TRANSLATE_NOOP("Report", "Occupation group 4")},
    {"", "fld_iUseOneTimeEntryCredit", QT_TRANSLATE_NOOP("Report", "One-time entry credit used")},
    {"", "fld_OneTime_A", QT_TRANSLATE_NOOP("Report", "Question A of part 3")},
    {"", "fld_OneTime_B", QT_TRANSLATE_NOOP("Report", "Question B of part 3")},
    {"", "fld_OneTime_C", QT_TRANSLATE_NOOP("Report", "Question C of part 3")},
    {"", "fld_OneTime_D", QT_TRANSLATE_NOOP("Report", "Question D of part 3")},
    {"", "fld_OneTimeEntryCredit", QT_TRANSLATE_NOOP("Report", "One-time entry credit")},
    {"", "fld_AnnualCredit_A", QT_TRANSLATE_NOOP("Report", "Question A of part 4")},
    {"", "fld_AnnualCredit_B", QT_TRANSLATE_NOOP("Report", "Question B of part 4")},
    {"", "fld_AnnualCredit", QT_TRANSLATE_NOOP("Report", "Annual credit")},
    {"", "fld_name_1", QT_TRANSLATE_NOOP("Report", "Name (employer's part)")},
    {"", "fld_EmployerName", QT_TRANSLATE_NOOP("Report", "Employer's name")},
    {"", "fld_BusiAddr", QT_TRANSLATE_NOOP("Report", "Employer's business address")},
    {"", "fld_duty", QT_TRANSLATE_NOOP("Report", "Duties")},
    {"", "fld_EmpCond_A", QT_TRANSLATE_NOOP("Report", "Employment condition A")},
    {"", "fld_EmpCond_B", QT_TRANSLATE_NOOP("Report", "Employment condition B")},
    {"", "fld_EmpCond_C", QT_TRANSLATE_NOOP("Report", "Employment condition C")},
    {"", "fld_EmployerName_1", QT_TRANSLATE_NOOP("Report", "Employer's name (attestation)")},
    {"", "fld_AuthPersonName", QT_TRANSLATE_NOOP("Report", "Name of the authorized person")},
    {"", "fld_date", QT_TRANSLATE_NOOP("Report", "Date")},
    {"", "fld_phone", QT_TRANSLATE_NOOP("Report", "Telephone number")},
};
// clang-format on

struct FormReport {
    // The name under which a return hands out the form, and the one that reportLines compares with
    // its argument.
    const char* key;
    // English source text, translated only when the form is printed.
    const char* title;
    // Points into one of the static tables above and owns nothing, so the table has to outlive the
    // entry.
    const ReportLine* lines;
    int count;
};

// Takes the table by reference so that its length is deduced from the array. The count then
// follows the table when rows are added or removed, with no number to keep up by hand.
template <int N>
constexpr FormReport formReport(const char* key, const char* title, const ReportLine (&lines)[N])
{
    return {key, title, lines, N};
}

// The order here is the order of the forms in the report. A table has no effect until it is listed
// here, since printing, reportTexts and reportLines all start from this list.
const FormReport kForms[] = {
    formReport("SK428", QT_TRANSLATE_NOOP("Report", "Form SK428, Saskatchewan Tax"), kSK428),
    formReport("SK_S2", QT_TRANSLATE_NOOP("Report", "Schedule SK(S2), Provincial Amounts Transferred From Your Spouse or Common-Law Partner"), kSch2),
    formReport("SK_S11", QT_TRANSLATE_NOOP("Report", "Schedule SK(S11), Provincial Tuition and Education Amounts"), kSch11),
    formReport("RC360", QT_TRANSLATE_NOOP("Report", "Form RC360, Saskatchewan Graduate Tuition Tax Credit"), kRC360),
    formReport("T1237", QT_TRANSLATE_NOOP("Report", "Form T1237, Saskatchewan Farm and Small Business Capital Gains Tax Credit"), kT1237),
    formReport("T1284", QT_TRANSLATE_NOOP("Report", "Form T1284, Trade Occupation Credits"), kT1284),
};

// Text taken from the return (names, answers, the module's messages) as the report shows it:
// control characters become "\u001b" escapes, so that no text can start a report line of its
// own or send a sequence to the terminal.
QString shownText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const ushort u = c.unicode();
        const bool control = u < 0x20 || (u >= 0x7f && u <= 0x9f) || u == 0x2028 || u == 0x2029;
        if (control)
            out += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

// Gives the text of one field, chosen first by the field's kind and then, for floating-point
// kinds, by show. An empty result means there is nothing to show, which reportChildren uses to
// find unused rows. A kind not handled in the switch also ends up empty.
QString valueText(const CField& f, Show show, const NumberStyle& style)
{
    switch (f.kind()) {
    case CField::Kind::Float:
    case CField::Kind::Percent: {
        // Both kinds are read through CFloatField; the casts in this switch rely on kind() naming
        // the real class of the field.
        const double v = static_cast<const CFloatField&>(f).value;
        if (show == Show::Rate) {
            // A stored 0.105 becomes "10,5 %" in French, with a space before the sign, and "10.5%"
            // in English. Six significant digits hide the small binary error of the
            // multiplication.
            if (style.french)
                return style.locale.toString(v * 100.0, 'g', 6) + QStringLiteral(" %");
            return QString::number(v * 100.0, 'g', 6) + QLatin1Char('%');
        }
        // The 'g' format drops trailing zeros, so three children print as "3" and not "3.00",
        // while a fractional count would still show its fraction.
        if (show == Show::Count)
            return style.french ? style.locale.toString(v, 'g', 12) : QString::number(v, 'g', 12);
        return formatAmount(v, style.locale);
    }
    case CField::Kind::Int:
        // Printed without grouping in both languages, and show has no influence here.
        return QString::number(static_cast<const CIntField&>(f).value);
    case CField::Kind::Bool:
        return tr(static_cast<const CBoolField&>(f).value ? kYes : kNo);
    case CField::Kind::String:
        return shownText(static_cast<const CStringField&>(f).value);
    case CField::Kind::Date: {
        const QDate d = static_cast<const CDateField&>(f).value;
        // The date has the same form in both languages. A null date gives an empty text, so that
        // it counts as a blank cell.
        return d.isNull() ? QString() : d.toString(QStringLiteral("yyyy-MM-dd"));
    }
    }
    return QString();
}

// One table line with its texts already translated and formatted, so that printRows only has to
// measure and align.
struct Row {
    QString line, words, code, value;
};

// Needs the whole set of rows at once: the first pass finds the column widths, the second prints.
// The widths are worked out for each form separately, so columns of two forms need not line up.
void printRows(QTextStream& out, const std::vector<Row>& rows)
{
    const QString line = tr(kLineColumn), description = tr(kDescriptionColumn), code = tr(kCodeColumn),
                  amount = tr(kAmountColumn);
    // The minimums are the lengths of the English headings, except for the code column, where five
    // leaves room for a five-digit code. A longer translated heading widens its column.
    int lineWidth = std::max(4, line.size()), wordsWidth = std::max(11, description.size()),
        codeWidth = std::max(5, code.size()), valueWidth = std::max(6, amount.size());
    for (const Row& r : rows) {
        // Only words and values are measured. Line numbers and codes are taken to fit, and a
        // longer one would push the rest of its row to the right, since arg() pads but never cuts.
        wordsWidth = std::max(wordsWidth, static_cast<int>(r.words.size()));
        valueWidth = std::max(valueWidth, static_cast<int>(r.value.size()));
    }
    // A positive width aligns to the right and a negative one to the left, so only the description
    // is left-aligned.
    out << QStringLiteral("%1  %2  %3  %4\n")
               .arg(line, lineWidth)
               .arg(description, -wordsWidth)
               .arg(code, codeWidth)
               .arg(amount, valueWidth);
    for (const Row& r : rows) {
        // The arguments are filled in one after another, and each call searches the text so far
        // for the lowest marker. Row words must therefore not contain a percent sign followed by a
        // digit. The value goes in last, so a "%1" inside text from the return is printed as it
        // is.
        out << QStringLiteral("%1  %2  %3  %4\n")
                   .arg(r.line, lineWidth)
                   .arg(r.words, -wordsWidth)
                   .arg(r.code, codeWidth)
                   .arg(r.value, valueWidth);
    }
}

// Prints the title with an underline of the same length, then the rows of the table that the form
// can supply. Rows are gathered before printing because their widths decide the layout.
void reportForm(QTextStream& out, const FormReport& report, const CTaxData_Form& form, const NumberStyle& style)
{
    const QString title = tr(report.title);
    out << '\n' << title << '\n' << QString(title.size(), QLatin1Char('-')) << '\n';
    std::vector<Row> rows;
    for (int i = 0; i < report.count; ++i) {
        const ReportLine& l = report.lines[i];
        Row row{QLatin1String(l.line), tr(l.words), QString(), QString()};
        if (!*l.field) {
            // SK428 line 11 is kept in no list, so the host cannot read it; only its page shows it.
            row.value = QStringLiteral("-");
        } else if (const CField* f = form.findField(QLatin1String(l.field))) {
            // The table row decides how the number is shown, the field itself which kind it is.
            row.value = valueText(*f, l.show, style);
            // Only codes of five digits or more are shown; for a field with a smaller code, such
            // as 0 or 9999, the column stays blank.
            if (f->code() > 9999)
                row.code = QString::number(f->code());
        } else {
            // Leaves the row out entirely, unlike the dash above, so the report shows no line that
            // has no field behind it.
            continue; // a field this build of the module does not have
        }
        rows.push_back(row);
    }
    printRows(out, rows);
}

// The children chart of SK428, rows that hold anything.
void reportChildren(QTextStream& out, const CTaxData_Form& sk428, const NumberStyle& style)
{
    // Collects the used rows first, so that the heading is printed only when at least one child
    // follows.
    std::vector<QStringList> children;
    for (int k = 1; k <= 4; ++k) {
        QStringList cells;
        bool any = false;
        // The order of the parts fixes the order of the cells: name, relation, date of birth, SIN.
        // The kChild text numbers its markers in this same order. With k = 2 the first field
        // looked up is fld_childname_2.
        for (const char* part : {"fld_childname_", "fld_relation_", "fld_date_", "fld_sin_"}) {
            const CField* f = sk428.findField(QLatin1String(part) + QString::number(k));
            // A missing field counts as a blank cell rather than being skipped, so each row has
            // exactly four cells and the indexes 0 to 3 used below are valid.
            const QString text = f ? valueText(*f, Show::Value, style) : QString();
            any = any || !text.isEmpty();
            cells << text;
        }
        // One filled cell is enough to keep the row, so a child with only a name is still listed.
        // Blank rows between used ones vanish, and the children move up.
        if (any)
            children.push_back(cells);
    }
    if (children.empty())
        return;
    out << '\n' << tr(kChildrenHeading) << '\n';
    // The four texts are passed to a single arg() call, which replaces all markers at once. A name
    // that contains "%2" is thus not mistaken for a marker, as it would be with chained calls. A
    // missing date or SIN shows as a dash.
    for (const QStringList& c : children)
        out << QStringLiteral("  ")
            << tr(kChild).arg(c[0], c[1], c[2].isEmpty() ? QStringLiteral("-") : c[2],
                              c[3].isEmpty() ? QStringLiteral("-") : c[3])
            << '\n';
}

// Prints one person's part: heading, forms, the two tax totals, messages. calcReport calls it once
// for the taxpayer and again for a coupled spouse. It reads r.t1 without a check, so the return
// must have one.
void reportReturn(QTextStream& out, const ReturnDocument::TaxReturn& r, const QString& who, const NumberStyle& style)
{
    out << '\n' << who << '\n' << QString(who.size(), QLatin1Char('=')) << '\n';
    for (const FormReport& report : kForms) {
        // A form that this return does not hold gives null and is passed over, without a heading.
        const CTaxData_Form* form = r.form(QLatin1String(report.key));
        if (!form)
            continue;
        reportForm(out, report, *form, style);
        // The children's chart belongs to SK428 alone and follows directly after its rows.
        if (form->formType() == FORM_SK_TAX)
            reportChildren(out, *form, style);
    }
    out << '\n';
    const CTaxData_Form* sk428 = r.form(QStringLiteral("SK428"));
    // Without an SK428, or without the field in it, the amount stays blank, while its label and
    // the federal line are still printed.
    const CField* tax = sk428 ? sk428->findField(QStringLiteral("fld_SK_tax")) : nullptr;
    const QString taxText = tax ? valueText(*tax, Show::Value, style) : QString();
    // Read from the federal side of the return rather than from SK428, so the reader can compare
    // the two totals.
    const QString fedText = formatAmount(r.t1->provincialTax, style.locale);
    const QString taxLabel = tr(kSaskatchewanTax), fedLabel = tr(kFederalProvincialTax);
    // The two amounts stand in one column, four spaces after the longer label.
    const int labelWidth = std::max(taxLabel.size(), fedLabel.size()) + 4;
    // Both amounts are padded on the left to the longer one, so that their decimals stand under
    // each other.
    const int width = std::max(taxText.size(), fedText.size());
    // The English labels have 33 and 37 characters, so labelWidth is 41. The first label is
    // followed by eight spaces and the second by four, and both amounts start at the same column.
    out << QStringLiteral("%1%2\n").arg(taxLabel, -labelWidth).arg(taxText, width);
    out << QStringLiteral("%1%2\n").arg(fedLabel, -labelWidth).arg(fedText, width);
    // The heading is printed even when there are no messages; the word for none then shows that
    // the list is empty and was not left out.
    out << '\n' << tr(kMessages) << '\n';
    if (r.messages.empty())
        out << "  " << tr(kNoMessages) << '\n';
    // The module's messages are shown as the module gives them.
    for (const CString& m : r.messages)
        out << "  - " << shownText(m) << '\n';
}

} // namespace

// Formats an amount with two decimals and the grouping of the locale: 16065 gives "16,065.00" in
// Canadian English. The sign is taken off before formatting and put back by hand, which is what
// allows the zero case below.
QString formatAmount(double amount, const QLocale& locale)
{
    // Rounds to whole cents, with halves away from zero, before the sign is decided. For -0.004
    // the product is -0.4, which rounds to zero, so the result is "0.00".
    const double rounded = std::round(amount * 100.0) / 100.0;
    const QString digits = locale.toString(std::fabs(rounded), 'f', 2);
    // No "-0.00": an amount that rounds to zero has no sign.
    const bool negative = rounded < 0;
    return negative ? locale.negativeSign() + digits : digits;
}

// Gives the English source texts, not their translations, for everything that the tables and
// kWords can put into a report. Texts written directly in the code, such as the dash, are not
// included.
QStringList reportTexts()
{
    QStringList texts;
    for (const char* w : kWords)
        texts << QLatin1String(w);
    for (const FormReport& report : kForms) {
        texts << QLatin1String(report.title);
        for (int i = 0; i < report.count; ++i)
            texts << QLatin1String(report.lines[i].words);
    }
    // Some texts occur in several rows, such as "overwrite" and "Income threshold". They share one
    // translation, so each is listed once, at its first place.
    texts.removeDuplicates();
    return texts;
}

// Builds the whole report in memory and returns it, leaving output and encoding to the caller. The
// file name is used for the second line only; the file is not opened.
QString calcReport(const ReturnDocument& doc, const QString& file)
{
    // Taken once and handed down, so that the whole report uses one number style.
    const NumberStyle style = numberStyle();
    QString text;
    QTextStream out(&text);
    out << tr(kHeading) << '\n';
    out << tr(kReturnFile).arg(shownText(file)) << '\n';
    // A document without returns gets the two heading lines only. The check must come before
    // taxpayer(), which needs a return to give.
    if (doc.returns().empty())
        return text;
    reportReturn(out, doc.taxpayer(), tr(kTaxpayer), style);
    // Null when there is no coupled return; the report then ends after the taxpayer.
    if (const ReturnDocument::TaxReturn* spouse = doc.spouse())
        reportReturn(out, *spouse, tr(kCoupledSpouse), style);
    out.flush();
    return text;
}

std::vector<std::pair<QString, QString>> reportLines(const QString& formKey)
{
    std::vector<std::pair<QString, QString>> lines;
    for (const FormReport& report : kForms) {
        if (formKey != QLatin1String(report.key))
            continue;
        for (int i = 0; i < report.count; ++i)
            lines.emplace_back(QLatin1String(report.lines[i].line),
                               QLatin1String(report.lines[i].field));
    }
    return lines;
}
