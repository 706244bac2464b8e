// Every line of every form reaches every output: for each row of the module's line table (the
// FORM_LINE rows beside the forms' members, as the build writes them beside the module), its
// field is bound on one of its form's pages, laid out on the printed return, printed by the
// report, and, when it carries a line code, written to the e-file. A line that may not reach an
// output is listed below with the rule that keeps it off; an exemption no longer needed fails too,
// so the list stays the rules and nothing else.

#include "FormPageBuilder.h"
#include "LineTable.h"
#include "PrintedReturn.h"
#include "ReturnExplanation.h"
#include "TextReport.h"

#include "BaseTaxPage.h"
#include "HostTypes.h"
#include "ReturnDocument.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

std::string str(const QString& s)
{
    return s.toStdString();
}

enum class Output { Page, Paper, Report, Efile };

const char* outputName(Output o)
{
    switch (o) {
    case Output::Page:
        return "bound on a page of its form";
    case Output::Paper:
        return "laid out on the printed return";
    case Output::Report:
        return "printed by the report";
    case Output::Efile:
        return "written to the e-file under its code";
    }
    return "";
}

// A line kept off an output, and the rule that keeps it off. `field` "*" stands for every line
// of the form.
struct Exemption {
    const char* form;
    const char* field;
    Output output;
    const char* reason;
};

const Exemption kExemptions[] = {
    {"T1284", "*", Output::Page, "the form has no pages: its getUIPages gives none"},
    {"T1284", "*", Output::Paper, "a form without pages has nothing on paper"},
    {"T1237", "fld_5", Output::Page, "no widget on its page: the page states the rate, 50%, as a label"},
    {"T1237", "fld_5", Output::Paper, "no widget on its page: the paper prints the page's label 50%"},
    {"T1237", "fld_27", Output::Page, "no widget on its page: the page states the rate, 10.50%, as a label"},
    {"T1237", "fld_27", Output::Paper, "no widget on its page: the paper prints the page's label 10.50%"},
};

const Exemption* exemption(const QString& form, const QString& field, Output output)
{
    for (const Exemption& e : kExemptions) {
        if (form == QLatin1String(e.form) && e.output == output
            && (QLatin1String(e.field) == QLatin1String("*") || field == QLatin1String(e.field)))
            return &e;
    }
    return nullptr;
}

// One row of the module's line table.
struct LineRow {
    QString form, line, field;
    std::string name;
};

void PrintTo(const LineRow& r, std::ostream* os)
{
    *os << r.name;
}

std::vector<LineRow> lineRows()
{
    std::vector<LineRow> rows;
    const std::shared_ptr<const LineTable> table = LineTable::read(QStringLiteral(SK_MODULE), nullptr);
    if (!table)
        return rows;
    for (const FormLines& f : table->forms()) {
        for (const FormLine& l : f.lines) {
            std::string name = str(f.key) + (l.line.isEmpty() ? "" : "_line" + str(l.line)) + "_" + str(l.field);
            rows.push_back({f.key, l.line, l.field, name});
        }
    }
    return rows;
}

// One return with every form, twice: once calculated with recording on (the report's run, the
// pages and the paper are read from it), once as created, every amount 0, for the e-file (a
// line with an amount then files only if its own field holds it).
struct Outputs {
    Outputs()
    {
        ReturnInput input;
        for (const FormKind& k : kReturnForms)
            input.forms.emplace_back(QLatin1String(k.key), JsonValue::object());
        for (ReturnDocument* doc : {&calculated, &empty}) {
            QString why;
            InputError error;
            if (!doc->loadModule(QStringLiteral(SK_MODULE), &why) || !doc->build(input, &error)) {
                fault = why + error.describe();
                return;
            }
        }
        lines = LineTable::of(calculated, &fault);
        if (!lines)
            return;
        calculation = std::make_unique<ReturnExplanation>(calculated);
        reported = reportedLines(*calculation, *lines, calculated.taxpayer());
        printed = printedFields(calculated);
        for (const ReturnDocument::TaxReturn::Form& f : calculated.taxpayer().forms) {
            for (BaseTaxPage* p : buildFormPages(*f.data, nullptr))
                pages.push_back({f.key, std::unique_ptr<BaseTaxPage>(p)});
        }
    }

    // The field a line shows: the form's, or the one its calculation named.
    const CField* field(const QString& form, const QString& name) const
    {
        const CTaxData_Form* data = calculated.taxpayer().form(form);
        if (!data)
            return nullptr;
        if (const CField* f = data->findField(name))
            return f;
        return calculation->unnamedField(*data, name);
    }

    ReturnDocument calculated, empty;
    std::shared_ptr<const LineTable> lines;
    std::unique_ptr<ReturnExplanation> calculation;
    std::vector<ReportedLine> reported;
    std::vector<PrintedField> printed;
    struct Page {
        QString form;
        std::unique_ptr<BaseTaxPage> page;
    };
    std::vector<Page> pages;
    QString fault;
};

class LineCoverage : public ::testing::TestWithParam<LineRow> {
protected:
    // Built once: the pages take a while, and die before the application does.
    static void SetUpTestSuite() { s_outputs = std::make_unique<Outputs>(); }
    static void TearDownTestSuite() { s_outputs.reset(); }

    // Whether the line reaches `output`; `why` says what is missing when it does not.
    static bool reaches(const LineRow& row, Output output, std::string* why)
    {
        const Outputs& o = *s_outputs;
        const CField* field = o.field(row.form, row.field);
        switch (output) {
        case Output::Page:
            for (const Outputs::Page& p : o.pages) {
                if (p.form != row.form)
                    continue;
                if (const BaseTaxPage::BoundWidget* b = p.page->boundWidget(row.field)) {
                    // The widget of the line's name shows the line's own field.
                    if (field && b->field != field) {
                        *why = "its page binds " + str(row.field) + " to another field";
                        return false;
                    }
                    return true;
                }
            }
            *why = "no widget of that name on the form's pages (sktax ui-dump " + str(row.form) + ")";
            return false;
        case Output::Paper:
            for (const PrintedField& p : o.printed) {
                if (p.form == row.form && field && p.field == field)
                    return true;
            }
            *why = "the printed return lays out no widget of the field (sktax render --pdf)";
            return false;
        case Output::Report:
            for (const ReportedLine& l : o.reported) {
                if (l.form == row.form && l.field == row.field && l.line == row.line) {
                    if (l.amount == QLatin1String("-")) {
                        *why = "the report finds no field of that name";
                        return false;
                    }
                    return true;
                }
            }
            *why = "the report prints no such line";
            return false;
        case Output::Efile:
            return filed(row, why);
        }
        return false;
    }

    // A field with a line code: with an amount in it and nothing else in the form, the form files
    // a line under that code.
    static bool filed(const LineRow& row, std::string* why)
    {
        CTaxData_Form* form = s_outputs->empty.taxpayer().form(row.form);
        CField* field = form ? form->findField(row.field) : nullptr;
        if (!field || field->code() <= 9999)
            return true; // no line code: nothing to file
        // RC360 files only for a resident of Saskatchewan; the return is one.
        EXPECT_EQ(form->residenceProvince, PROVINCE_SK);
        NetfileValueMap values;
        int count = 0;
        NetfileGenObjParamStru param;
        param.pLineCount = &count;
        param.pValueMap = &values;
        auto* amount = dynamic_cast<CFloatField*>(field);
        auto* integer = dynamic_cast<CIntField*>(field);
        // An amount files when it is not 0; the number of children, a count, from one child on.
        if (amount)
            amount->value = 3;
        else if (integer)
            integer->value = 3;
        form->WriteNetfile(0, param);
        if (amount)
            amount->value = 0;
        else if (integer)
            integer->value = 0;
        if (values.count(field->code()) == 1)
            return true;
        *why = "no e-file line " + std::to_string(field->code()) + " (the form's e-file rows)";
        return false;
    }

    static std::unique_ptr<Outputs> s_outputs;
};

std::unique_ptr<Outputs> LineCoverage::s_outputs;

TEST_P(LineCoverage, reachesThePageThePaperTheReportAndTheEfile)
{
    ASSERT_TRUE(s_outputs->fault.isEmpty()) << str(s_outputs->fault);
    const LineRow& row = GetParam();
    for (Output output : {Output::Page, Output::Paper, Output::Report, Output::Efile}) {
        std::string why;
        const bool reached = reaches(row, output, &why);
        const Exemption* exempt = exemption(row.form, row.field, output);
        if (exempt) {
            EXPECT_FALSE(reached) << "exempt from being " << outputName(output) << " (" << exempt->reason
                                  << "), but it is: drop the exemption";
        } else {
            EXPECT_TRUE(reached) << "not " << outputName(output) << ": " << why;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFormLine, LineCoverage, ::testing::ValuesIn(lineRows()),
                         [](const ::testing::TestParamInfo<LineRow>& row) { return row.param.name; });

// The rows above come from the module's table: it is there, lists every form with each field on
// one line, and each exemption names a line it has.
TEST(LineCoverageTable, listsTheLinesOfEveryFormAndEachExemptionNamesOne)
{
    const std::vector<LineRow> rows = lineRows();
    ASSERT_GT(rows.size(), 150u) << "the module's line table beside " << SK_MODULE;
    for (const FormKind& k : kReturnForms) {
        std::set<QString> fields;
        for (const LineRow& r : rows) {
            if (r.form == QLatin1String(k.key)) {
                EXPECT_TRUE(fields.insert(r.field).second) << r.name << ": the form shows the field on another line too";
            }
        }
        EXPECT_FALSE(fields.empty()) << k.key;
    }
    for (const Exemption& e : kExemptions) {
        bool named = false;
        for (const LineRow& r : rows)
            named = named || (r.form == QLatin1String(e.form)
                              && (QLatin1String(e.field) == QLatin1String("*") || r.field == QLatin1String(e.field)));
        EXPECT_TRUE(named) << e.form << " " << e.field << ": no such line";
    }
}

} // namespace
