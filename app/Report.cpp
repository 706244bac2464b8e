#include "Report.h"

#include "ReturnDocument.h"


#include <QTextStream>

#include <cmath>

namespace {

enum class Show { Value, Rate, Count };

// One printed line of a form: the form's line number, the field, the form's words.
struct ReportLine {
    const char* line;
    const char* field; // "" for SK428 line 11, which is registered nowhere
    const char* words;
    Show show = Show::Value;
};

// clang-format off
const ReportLine kSK428[] = {
    {"1", "fld_t1_260", "Enter your taxable income from line 26000 of your return."},
    {"2", "fld_t1_260_1", "Enter the amount from line 1"},
    {"3", "fld_basic_inc", "Income threshold"},
    {"4", "fld_margin_inc", "Line 2 minus line 3"},
    {"5", "fld_rate", "Provincial tax rate", Show::Rate},
    {"6", "fld_margin_tax", "Multiply line 4 by line 5"},
    {"7", "fld_base_tax", "Tax on income threshold"},
    {"8", "fld_tax_inc_tax", "Add lines 6 and 7 (Tax on taxable income)"},
    {"9", "fld_base_amount", "Basic personal amount (claim $16,065)"},
    {"10", "fld_age_amount", "Age amount for age 65 and over (use worksheet SK428)(max $4,894)"},
    {"11", "", "Base amount"},
    {"12", "fld_Spouse236FromT1", "Minus: his or her net income from line 26000 of their return"},
    {"13", "fld_spouse_amount", "Result: (if negative, enter '0')(maximum $16,065)"},
    {"14", "fld_dep_base_amt", "Base amount"},
    {"15", "fld_Dep236FromT1", "Minus: eligible dependant's net income from line 23600 of their return"},
    {"16", "fld_dep_amount", "Line 14 minus line 15 (if negative, enter '0')(max. $16,065)"},
    {"17", "fld_infirmdep_amount", "Amount for infirm dependants age 18 or older (use worksheet SK428)"},
    {"18", "fld_6370", "Number of children", Show::Count},
    {"18", "fld_6370_overwrite", "overwrite"},
    {"18", "fld_5821", " X $6,094 ="},
    {"19", "fld_5822", "Senior supplementary amount (age 65 and older in the tax year, claim $1,292)"},
    {"20", "fld_after_58220", "Add lines 9, 10, 13, 16, and 19."},
    {"21", "fld_cpp_emp", "CPP or QPP contributions (amount from line 30800 of return)"},
    {"22", "fld_cpp_self", "CPP or QPP contributions (amount from line 31000 of return)"},
    {"23", "fld_ei", "Employment insurance premiums (amount from line 31200 of return)"},
    {"24", "fld_5829", "Employment insurance premiums (amount from line 31217 of return)"},
    {"25", "fld_58315", "Volunteer firefighters' amount (amount from line 31220 of return)"},
    {"26", "fld_58316", "Search and rescue volunteers' amount(amount from line 31240 of return)"},
    {"27", "fld_ws_b58317", "Volunteer emergency medical first responders' amount"},
    {"27", "fld_58317", "Volunteer emergency medical first responders' amount"},
    {"28", "fld_58357", "First-time home buyers' amount (max $10,000)"},
    {"29", "fld_after_58357", "Add lines 21 to 28"},
    {"30", "fld_b4_58360", "Line 20 plus line 29"},
    {"31", "fld_b4_58360_1", "Amount from line 30 on the previous page"},
    {"32", "fld_pension_inc", "Pension income amount (max $1,000)"},
    {"33", "fld_caregiver", "Caregiver amount (use worksheet SK428)"},
    {"34", "fld_b4_58440", "Line 31 plus line 33"},
    {"35", "fld_disability", "Disability amount for self (Claim $9,464 or, if you were under 18 years of age, use the worksheet SK428.)"},
    {"36", "fld_disability_transfer", "Disability amount transferred from a dependant (use worksheet SK428)"},
    {"37", "fld_after_58480", "Add lines 34 to 36."},
    {"38", "fld_studentloan", "Interest paid on your student loans (amount from line 31900 of return)"},
    {"39", "fld_tuition", "Your tuition and education amounts [attach Schedule SK(S11)]"},
    {"40", "fld_spouse_transfer", "Amounts transferred from your spouse or common-law partner [attach Schedule SK(S2)]"},
    {"41", "fld_b4_med", "Add lines 37 to 40"},
    {"42", "fld_medexpense", "Medical expenses: Amount from line 33099 of your return"},
    {"43", "fld_after_5868", "Enter $2,268 or 3% of line 23600 of your return whichever is less"},
    {"44", "fld_before_5872", "Line 42 minus line 43 (if negative, enter '0')"},
    {"45", "fld_5872", "Allowable amount of medical expenses for other dependants from line 33199 of return"},
    {"46", "fld_5876", "Add lines 44 and 45"},
    {"47", "fld_5880", "Add lines 41 and 46"},
    {"48", "fld_nonref_rate", "Saskatchewan non-refundable tax credit rate", Show::Rate},
    {"49", "fld_5884", "Multiply line 47 by line 48"},
    {"50", "fld_345FromS9", "Donations: Amount from line 17 of your federal Schedule 9"},
    {"50", "fld_345S9_credit", " x 10.5% ="},
    {"51", "fld_347FromS9", "Donations: Amount from line 18 of your federal Schedule 9"},
    {"51", "fld_347S9_credit", " x 14.5% ="},
    {"52", "fld_5896", "Add lines 50 and 51"},
    {"53", "fld_6150", "Add lines 49 and 52 (Saskatchewan non-refundable tax credits)"},
    {"54", "fld_before_6355", "Enter your Saskatchewan tax on taxable income from line 8"},
    {"55", "fld_6355", "Enter the Saskatchewan farm and small business capital gains tax credit from Form T1237"},
    {"56", "fld_before_6151", "Line 54 minus line 55"},
    {"57", "fld_6151", "Enter your Saskatchewan tax on split income from Form T1206"},
    {"58", "fld_after_6151", "Add lines 56 and 57"},
    {"59", "fld_6150_1", "Enter your Saskatchewan non-refundable tax credits from line 53"},
    {"60", "fld_6152", "Dividend tax credit: Credit calculated for line 61520 on the worksheet SK428"},
    {"61", "fld_427FromS1", "Minimum tax carryover: Amount from line 40427 of your return"},
    {"61", "fld_6154", " X 50% ="},
    {"62", "fld_after_6154", "Add lines 59 to 61."},
    {"63", "fld_before_AMT", "Line 58 minus line 62 (if negative, enter '0')"},
    {"64", "fld_fromT691", "Additional tax for minimum tax purposes: Form T691: Line 111 minus line 114"},
    {"64", "fld_minimum_tax", " X 50% ="},
    {"65", "fld_after_t691", "Add lines 63 and 64."},
    {"66", "fld_foreign_tax_credit", "Enter the Saskatchewan foreign tax credit from Form T2036"},
    {"67", "fld_after_T2036", "Line 65 minus line 66 (if negative, enter '0')"},
    {"68", "fld_6368", "Enter Saskatchewan political contributions made in tax year"},
    {"69", "fld_polcredit", "Credit calculated for political contribution on the worksheet SK428 (max $650)"},
    {"70", "fld_after_polcredit", "Line 67 minus line 69 (if negative, enter '0')"},
    {"71", "fld_vc_sk", "Labour-sponsored venture capital: Enter your tax credit from Slip T2C (Sask.)(max $875)"},
    {"72", "fld_vc_fed", "Labour-sponsored venture capital, corporations registered federally"},
    {"73", "fld_6374", "Add lines 71 and 72 (max $875)"},
    {"74", "fld_after_6374", "Line 70 minus line 73 (if negative, enter '0')"},
    {"75", "fld_6360", "Saskatchewan mineral exploration tax credit from Slip SK-METC"},
    {"76", "fld_unused_mineralcredit", "Unused mineral exploration tax credit from last year notice of assessment or notice of reassessment"},
    {"77", "fld_mineralcredit", "Add lines 75 and 76"},
    {"78", "fld_after_mineralcredit", "Line 74 minus line 77 (if negative, enter '0')"},
    {"79", "fld_gradtuition_credit", "Saskatchewan graduate tuition tax credit(complete Form RC360)"},
    {"80", "fld_SK_tax", "Line 78 minus line 79 (if negative, enter '0') (Saskatchewan tax)"},
    {"81", "fld_mineralcredit_2", "Amount from line 77"},
    {"82", "fld_b4_63600", "Amount from line 74"},
    {"83", "fld_mineralcredit_tocarryback", "Line 81 minus line 82 (if negative, enter '0')"},
    {"84", "fld_6361", "Enter the amount you want to carry back to 2019"},
    {"85", "fld_6362", "Enter the amount you want to carry back to 2018"},
    {"86", "fld_6363", "Enter the amount you want to carry back to 2017"},
};

const ReportLine kSch2[] = {
    {"1", "fld_5901", "Amount for dependent children born in 2002 or later (line 58210 of your spouse's SK428)"},
    {"2", "fld_overwrite_5902", "overwrite"},
    {"2", "fld_5902", "Age amount (line 58080 of your spouse's SK428)"},
    {"3", "fld_overwrite_5903", "overwrite"},
    {"3", "fld_5903", "Senior supplementary amount (line 58220 of your spouse's SK428)"},
    {"4", "fld_5905", "Pension income amount (line 58360 of your spouse's SK428, max $1,000)"},
    {"5", "fld_5907", "Disability amount (line 58440 of your spouse's SK428)"},
    {"6", "fld_7", "Add lines 1 to 5"},
    {"7", "fld_SpTaxInc", "Spouse's or common-law partner's taxable income"},
    {"8", "fld_SpF58040", "Amount from line 58040 of your spouse's SK428"},
    {"9", "fld_SpLine24", "Amount from line 29 of your spouse's SK428"},
    {"10", "fld_SpF58560", "Amount from line 58560 of your spouse's SK428"},
    {"11", "fld_b4F59120", "Add lines 8 to 10"},
    {"12", "fld_59120", "Spouse's adjusted taxable income: line 7 minus line 11 (if negative, enter '0')"},
    {"13", "fld_result", "Provincial amounts transferred from your spouse or common-law partner: line 6 minus line 12 (if negative, enter '0')"},
};

const ReportLine kSch11[] = {
    {"1", "fld_1", "Saskatchewan unused tuition and education amounts from your notice of assessment or reassessment"},
    {"2", "fld_7", "Taxable income (or SK428 line 8 divided by 10.5% when it is more than $45,225)"},
    {"3", "fld_8", "Amount from line 37 of SK428"},
    {"4", "fld_9", "Line 2 minus line 3 (if negative, enter '0')"},
    {"5", "fld_10", "Unused amounts claimed for 2020: the lesser of lines 1 and 4"},
    {"6", "fld_14", "Amount from line 1"},
    {"7", "fld_15", "Amount from line 5"},
    {"8", "fld_16", "Unused amount available to carry forward: line 6 minus line 7"},
};

const ReportLine kRC360[] = {
    {"1", "fld_AmtFromAssess", "Amount from your notice of assessment or reassessment"},
    {"2", "fld_5970", "Certificate 1: program type"},
    {"2", "fld_5972", "Certificate 1: amount of the eligibility certificate"},
    {"2", "fld_5971", "Certificate 1: eligible tuition fees paid"},
    {"2", "fld_2", "Certificate 1: the lesser of the two amounts"},
    {"3", "fld_5973", "Certificate 2: program type"},
    {"3", "fld_5975", "Certificate 2: amount of the eligibility certificate"},
    {"3", "fld_5974", "Certificate 2: eligible tuition fees paid"},
    {"3", "fld_3", "Certificate 2: the lesser of the two amounts"},
    {"4", "fld_5976", "Certificate 3: program type"},
    {"4", "fld_5978", "Certificate 3: amount of the eligibility certificate"},
    {"4", "fld_5977", "Certificate 3: eligible tuition fees paid"},
    {"4", "fld_4", "Certificate 3: the lesser of the two amounts"},
    {"5", "fld_5", "Total eligible tuition amount"},
    {"7", "fld_7", "Line 5 multiplied by 10%"},
    {"8", "fld_8", "Total Saskatchewan graduate tuition tax credit available: add lines 1 and 7"},
    {"9", "fld_AmtFromSKTax", "Saskatchewan tax that remains (SK428 line 74 minus line 77)"},
    {"10", "fld_GradTaxCredit", "Saskatchewan graduate tuition tax credit: the lesser of lines 8 and 9"},
    {"11", "fld_11", "Amount from line 8"},
    {"12", "fld_12", "Amount from line 10"},
    {"13", "fld_unused", "Unused credit available to carry forward: line 11 minus line 12"},
};

const ReportLine kT1237[] = {
    {"1", "fld_t1_260", "Taxable income (line 26000 of your return)"},
    {"2", "fld_2", "Total of lines 10700, 11000 and 12400 of federal Schedule 3"},
    {"3", "fld_3", "Total of lines C and D of Form T2017"},
    {"4", "fld_4", "Line 2 plus line 3"},
    {"5", "fld_5", "Applicable rate", Show::Rate},
    {"6", "fld_6", "Line 4 multiplied by line 5"},
    {"7", "fld_t1_127", "Taxable capital gains (line 12700 of your return)"},
    {"8", "fld_t1_253", "Net capital losses of other years (line 25300 of your return)"},
    {"9", "fld_13", "Line 7 minus line 8"},
    {"10", "fld_14", "The lesser of line 6 and line 9"},
    {"11", "fld_t1_254", "Capital gains deduction (line 25400 of your return)"},
    {"12", "fld_eligible", "Eligible taxable capital gains: line 10 minus line 11 (if negative, enter '0')"},
    {"13", "fld_taxinc_ex_capgain", "Taxable income excluding eligible taxable capital gains: line 1 minus line 12"},
    {"14", "fld_18", "Amount from line 13"},
    {"15", "fld_baseamt", "Income threshold"},
    {"16", "fld_20", "Line 14 minus line 15"},
    {"17", "fld_rate", "Rate", Show::Rate},
    {"18", "fld_22", "Line 16 multiplied by line 17"},
    {"19", "fld_threshold", "Tax on the income threshold"},
    {"20", "fld_tax_ex_capgain", "Saskatchewan tax on taxable income excluding eligible taxable capital gains: line 18 plus line 19"},
    {"21", "fld_25", "Amount from line 20"},
    {"22", "fld_26", "Amount from line 12"},
    {"23", "fld_27", "Lowest tax rate", Show::Rate},
    {"24", "fld_28", "Line 22 multiplied by line 23"},
    {"25", "fld_adjustedtax", "Adjusted Saskatchewan tax on taxable income: line 21 plus line 24"},
    {"26", "fld_30", "Saskatchewan tax on taxable income (SK428 line 54)"},
    {"27", "fld_31", "Amount from line 25"},
    {"28", "fld_taxcredit", "Saskatchewan farm and small business capital gains tax credit: line 26 minus line 27"},
};

const ReportLine kT1284[] = {
    {"", "fld_name", "Name"},
    {"", "fld_SIN", "Social insurance number"},
    {"", "fld_homeaddr", "Home address"},
    {"", "fld_iGroupChoice", "Eligible trade occupation (part 2)"},
    {"", "fld_group1", "Occupation group 1"},
    {"", "fld_group2", "Occupation group 2"},
    {"", "fld_group3", "Occupation group 3"},
    {"", "fld_group4", "Occupation group 4"},
    {"", "fld_iUseOneTimeEntryCredit", "One-time entry credit used"},
    {"", "fld_OneTime_A", "Question A of part 3"},
    {"", "fld_OneTime_B", "Question B of part 3"},
    {"", "fld_OneTime_C", "Question C of part 3"},
    {"", "fld_OneTime_D", "Question D of part 3"},
    {"", "fld_OneTimeEntryCredit", "One-time entry credit"},
    {"", "fld_AnnualCredit_A", "Question A of part 4"},
    {"", "fld_AnnualCredit_B", "Question B of part 4"},
    {"", "fld_AnnualCredit", "Annual credit"},
    {"", "fld_name_1", "Name (employer's part)"},
    {"", "fld_EmployerName", "Employer's name"},
    {"", "fld_BusiAddr", "Employer's business address"},
    {"", "fld_duty", "Duties"},
    {"", "fld_EmpCond_A", "Employment condition A"},
    {"", "fld_EmpCond_B", "Employment condition B"},
    {"", "fld_EmpCond_C", "Employment condition C"},
    {"", "fld_EmployerName_1", "Employer's name (attestation)"},
    {"", "fld_AuthPersonName", "Name of the authorized person"},
    {"", "fld_date", "Date"},
    {"", "fld_phone", "Telephone number"},
};
// clang-format on

struct FormReport {
    const char* key;
    const char* title;
    const ReportLine* lines;
    int count;
};

template <int N>
constexpr FormReport formReport(const char* key, const char* title, const ReportLine (&lines)[N])
{
    return {key, title, lines, N};
}

const FormReport kForms[] = {
    formReport("SK428", "Form SK428, Saskatchewan Tax", kSK428),
    formReport("SK_S2", "Schedule SK(S2), Provincial Amounts Transferred From Your Spouse or Common-Law Partner", kSch2),
    formReport("SK_S11", "Schedule SK(S11), Provincial Tuition and Education Amounts", kSch11),
    formReport("RC360", "Form RC360, Saskatchewan Graduate Tuition Tax Credit", kRC360),
    formReport("T1237", "Form T1237, Saskatchewan Farm and Small Business Capital Gains Tax Credit", kT1237),
    formReport("T1284", "Form T1284, Trade Occupation Credits", kT1284),
};

QString valueText(const CField& f, Show show)
{
    switch (f.kind()) {
    case CField::Kind::Float:
    case CField::Kind::Percent: {
        const double v = static_cast<const CFloatField&>(f).value;
        if (show == Show::Rate)
            return QString::number(v * 100.0, 'g', 6) + QLatin1Char('%');
        if (show == Show::Count)
            return QString::number(v, 'g', 12);
        return formatAmount(v);
    }
    case CField::Kind::Int:
        return QString::number(static_cast<const CIntField&>(f).value);
    case CField::Kind::Bool:
        return static_cast<const CBoolField&>(f).value ? QStringLiteral("yes") : QStringLiteral("no");
    case CField::Kind::String:
        return static_cast<const CStringField&>(f).value;
    case CField::Kind::Date: {
        const QDate d = static_cast<const CDateField&>(f).value;
        return d.isNull() ? QString() : d.toString(QStringLiteral("yyyy-MM-dd"));
    }
    }
    return QString();
}

struct Row {
    QString line, words, code, value;
};

void printRows(QTextStream& out, const std::vector<Row>& rows)
{
    int wordsWidth = 11, valueWidth = 6;
    for (const Row& r : rows) {
        wordsWidth = std::max(wordsWidth, static_cast<int>(r.words.size()));
        valueWidth = std::max(valueWidth, static_cast<int>(r.value.size()));
    }
    out << QStringLiteral("%1  %2  %3  %4\n")
               .arg(QStringLiteral("Line"), 4)
               .arg(QStringLiteral("Description"), -wordsWidth)
               .arg(QStringLiteral("Code"), 5)
               .arg(QStringLiteral("Amount"), valueWidth);
    for (const Row& r : rows) {
        out << QStringLiteral("%1  %2  %3  %4\n")
                   .arg(r.line, 4)
                   .arg(r.words, -wordsWidth)
                   .arg(r.code, 5)
                   .arg(r.value, valueWidth);
    }
}

void reportForm(QTextStream& out, const FormReport& report, const CTaxData_Form& form)
{
    out << '\n' << report.title << '\n' << QString(static_cast<int>(qstrlen(report.title)), QLatin1Char('-')) << '\n';
    std::vector<Row> rows;
    for (int i = 0; i < report.count; ++i) {
        const ReportLine& l = report.lines[i];
        Row row{QLatin1String(l.line), QLatin1String(l.words), QString(), QString()};
        if (!*l.field) {
            // SK428 line 11 is kept in no list, so the host cannot read it; only its page shows it.
            row.value = QStringLiteral("-");
        } else if (const CField* f = form.findField(QLatin1String(l.field))) {
            row.value = valueText(*f, l.show);
            if (f->code() > 9999)
                row.code = QString::number(f->code());
        } else {
            continue; // a field this build of the module does not have
        }
        rows.push_back(row);
    }
    printRows(out, rows);
}

// The children chart of SK428, rows that hold anything.
void reportChildren(QTextStream& out, const CTaxData_Form& sk428)
{
    std::vector<QStringList> children;
    for (int k = 1; k <= 4; ++k) {
        QStringList cells;
        bool any = false;
        for (const char* part : {"fld_childname_", "fld_relation_", "fld_date_", "fld_sin_"}) {
            const CField* f = sk428.findField(QLatin1String(part) + QString::number(k));
            const QString text = f ? valueText(*f, Show::Value) : QString();
            any = any || !text.isEmpty();
            cells << text;
        }
        if (any)
            children.push_back(cells);
    }
    if (children.empty())
        return;
    out << "\nDetails of dependent children for age 18 or younger in tax year\n";
    for (const QStringList& c : children)
        out << QStringLiteral("  %1, %2, born %3, SIN %4\n")
                   .arg(c[0], c[1], c[2].isEmpty() ? QStringLiteral("-") : c[2],
                        c[3].isEmpty() ? QStringLiteral("-") : c[3]);
}

void reportReturn(QTextStream& out, const ReturnDocument::TaxReturn& r, const QString& who)
{
    out << '\n' << who << '\n' << QString(who.size(), QLatin1Char('=')) << '\n';
    for (const FormReport& report : kForms) {
        const CTaxData_Form* form = r.form(QLatin1String(report.key));
        if (!form)
            continue;
        reportForm(out, report, *form);
        if (form->formType() == FORM_SK_TAX)
            reportChildren(out, *form);
    }
    out << '\n';
    const CTaxData_Form* sk428 = r.form(QStringLiteral("SK428"));
    const CField* tax = sk428 ? sk428->findField(QStringLiteral("fld_SK_tax")) : nullptr;
    const QString taxText = tax ? valueText(*tax, Show::Value) : QString();
    const QString fedText = formatAmount(r.t1->provincialTax);
    const int width = std::max(taxText.size(), fedText.size());
    out << QStringLiteral("Saskatchewan tax (SK428 line 80):        %1\n").arg(taxText, width);
    out << QStringLiteral("Provincial tax on the federal return:    %1\n").arg(fedText, width);
    out << "\nMessages\n";
    if (r.messages.empty())
        out << "  none\n";
    for (const CString& m : r.messages)
        out << "  - " << m << '\n';
}

} // namespace

QString formatAmount(double amount)
{
    const double rounded = std::round(amount * 100.0) / 100.0;
    QString digits = QString::number(std::fabs(rounded), 'f', 2);
    const int point = digits.indexOf(QLatin1Char('.'));
    for (int i = point - 3; i > 0; i -= 3)
        digits.insert(i, QLatin1Char(','));
    const bool negative = rounded < 0 && digits != QLatin1String("0.00");
    return negative ? QLatin1Char('-') + digits : digits;
}

QString calcReport(const ReturnDocument& doc, const QString& file)
{
    QString text;
    QTextStream out(&text);
    out << "Saskatchewan provincial return, tax year 2020\n";
    out << "Return file: " << file << '\n';
    if (doc.returns().empty())
        return text;
    reportReturn(out, doc.taxpayer(), QStringLiteral("Taxpayer"));
    if (const ReturnDocument::TaxReturn* spouse = doc.spouse())
        reportReturn(out, *spouse, QStringLiteral("Spouse or common-law partner (coupled return)"));
    out.flush();
    return text;
}
