// The report's lines against the forms and the window: every line names a field its form
// registers or a binding of the form's pages (a misspelt name fails here instead of leaving a
// line out), and for every example each line's amount is the amount the window's page shows for
// the same field, SK428 line 11 included.

#include "SktaxRun.h"

#include "FormPageBuilder.h"
#include "TextReport.h"

#include "BaseTaxPage.h"
#include "HostWidgets.h"
#include "ReturnDocument.h"
#include "ReturnWindow.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <memory>
#include <ostream>
#include <set>
#include <vector>

namespace {

std::string str(const QString& s)
{
    return s.toStdString();
}

// A return that holds one form and nothing else, with the module loaded.
struct OneFormReturn {
    explicit OneFormReturn(const QString& key)
    {
        QString why;
        loaded = doc.loadModule(QStringLiteral(SK_MODULE), &why);
        if (!loaded) {
            fault = why;
            return;
        }
        ReturnInput input;
        input.forms.emplace_back(key, JsonValue::object());
        InputError error;
        loaded = doc.build(input, &error);
        if (!loaded)
            fault = error.describe();
    }
    ReturnDocument doc;
    bool loaded = false;
    QString fault;
};

struct FormPages {
    explicit FormPages(CTaxData_Form& form)
    {
        for (BaseTaxPage* p : buildFormPages(form, nullptr))
            pages.emplace_back(p);
    }
    const BaseTaxPage::BoundWidget* bound(const QString& name) const
    {
        for (const auto& p : pages) {
            if (const BaseTaxPage::BoundWidget* b = p->boundWidget(name))
                return b;
        }
        return nullptr;
    }
    std::vector<std::unique_ptr<BaseTaxPage>> pages;
};

class ReportForm : public ::testing::TestWithParam<const char*> {};

// Each line's name is a field of the form's lists, or a name its pages bind; a name that is
// neither would print a line with no amount to read.
TEST_P(ReportForm, everyLineNamesARegisteredFieldOrAPageBinding)
{
    const QString key = QLatin1String(GetParam());
    ASSERT_TRUE(reportForms().contains(key)) << "the report shows " << GetParam();
    OneFormReturn r(key);
    ASSERT_TRUE(r.loaded) << str(r.fault);
    CTaxData_Form* form = r.doc.taxpayer().form(key);
    ASSERT_NE(form, nullptr);
    const FormPages pages(*form);

    const auto lines = reportLines(key);
    ASSERT_FALSE(lines.empty()) << "no lines for " << GetParam();
    std::set<QString> seen;
    for (const auto& [line, field] : lines) {
        const std::string where = str(key + QStringLiteral(" line ") + line + QStringLiteral(" ") + field);
        EXPECT_TRUE(seen.insert(field).second) << where << ": shown twice";
        const CField* registered = form->findField(field);
        const BaseTaxPage::BoundWidget* binding = pages.bound(field);
        EXPECT_TRUE(registered || binding) << where << ": neither registered nor bound by a page";
        // Where both exist they are one field, so the report and the page cannot disagree.
        if (registered && binding) {
            EXPECT_EQ(binding->field, registered) << where;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, ReportForm,
                         ::testing::Values("SK428", "SK_S2", "SK_S11", "RC360", "T1237", "T1284"),
                         [](const ::testing::TestParamInfo<const char*>& row) { return std::string(row.param); });

TEST(ReportForms, areTheFormsOfTheReturnFile)
{
    QStringList kinds;
    for (const FormKind& k : kReturnForms)
        kinds << QLatin1String(k.key);
    QStringList shown = reportForms();
    kinds.sort();
    shown.sort();
    EXPECT_EQ(str(shown.join(QLatin1Char(' '))), str(kinds.join(QLatin1Char(' '))));
}

// SK428 line 11 is kept in no list of the form: only the page binds it, and the report reads
// it from there.
TEST(ReportForms, sk428Line11IsReadThroughItsPage)
{
    OneFormReturn r(QStringLiteral("SK428"));
    ASSERT_TRUE(r.loaded) << str(r.fault);
    CTaxData_Form* form = r.doc.taxpayer().form(QStringLiteral("SK428"));
    ASSERT_NE(form, nullptr);
    QString field;
    for (const auto& [line, name] : reportLines(QStringLiteral("SK428"))) {
        if (line == QLatin1String("11"))
            field = name;
    }
    ASSERT_FALSE(field.isEmpty()) << "no line 11";
    EXPECT_EQ(form->findField(field), nullptr) << "line 11 is registered after all: " << str(field);
    const FormPages pages(*form);
    const BaseTaxPage::BoundWidget* b = pages.bound(field);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->field->kind(), CField::Kind::Float);

    // A value put into the bound field is the one the report prints.
    static_cast<CFloatField*>(b->field)->value = 12345.675;
    bool found = false;
    for (const ReportedLine& l : reportedLines(r.doc.taxpayer())) {
        if (l.form == QLatin1String("SK428") && l.line == QLatin1String("11")) {
            found = true;
            EXPECT_EQ(str(l.amount), "12,345.68");
        }
    }
    EXPECT_TRUE(found);
}

// ---- The report and the window agree ----------------------------------------------------------

QLocale english()
{
    return QLocale(QLocale::English, QLocale::Canada);
}

// The number a report amount stands for: "16,065.00", "10.5%" (a rate, 0.105), "2".
bool reportNumber(const QString& text, double* value)
{
    QString t = text;
    const bool rate = t.endsWith(QLatin1Char('%'));
    if (rate)
        t.chop(1);
    bool ok = false;
    const double v = english().toDouble(t, &ok);
    *value = rate ? v / 100.0 : v;
    return ok;
}

// What the page shows in the widget, in the report's words for a flag; `numeric` for an
// amount, which is compared as a number.
QString shownByPage(const BaseTaxPage::BoundWidget& b, bool* numeric)
{
    *numeric = false;
    switch (b.kind) {
    case BaseTaxPage::BindKind::Float:
    case BaseTaxPage::BindKind::Calc:
        *numeric = true;
        return static_cast<const QLineEdit*>(b.widget)->text();
    case BaseTaxPage::BindKind::Check:
        return static_cast<const QCheckBox*>(b.widget)->isChecked() ? QStringLiteral("yes") : QStringLiteral("no");
    case BaseTaxPage::BindKind::Combo:
        return QString::number(static_cast<const CT1ComboBox*>(b.widget)->currentValue());
    case BaseTaxPage::BindKind::Date:
        return static_cast<const QDateEdit*>(b.widget)->date().toString(QStringLiteral("yyyy-MM-dd"));
    case BaseTaxPage::BindKind::String:
        return static_cast<const QLineEdit*>(b.widget)->text();
    }
    return QString();
}

class ReportAndWindow : public ::testing::TestWithParam<const char*> {};

TEST_P(ReportAndWindow, showTheSameAmountOnEveryLine)
{
    ReturnWindow w(QStringLiteral(SK_MODULE));
    QString error;
    ASSERT_TRUE(w.openFile(examplePath(QLatin1String(GetParam())), &error)) << str(error);
    ReturnDocument* doc = w.document();
    ASSERT_NE(doc, nullptr);

    int compared = 0;
    for (size_t k = 0; k < doc->returns().size(); ++k) {
        const bool spouse = k > 0;
        const std::vector<ReportedLine> lines = reportedLines(*doc->returns()[k]);
        ASSERT_FALSE(lines.empty());
        for (const ReportedLine& l : lines) {
            const std::string where = std::string(spouse ? "spouse " : "") + str(l.form) + " line " + str(l.line)
                                      + " " + str(l.field) + " (report: " + str(l.amount) + ")";
            EXPECT_NE(str(l.amount), "-") << where << ": no amount read";
            const BaseTaxPage::BoundWidget* b = nullptr;
            for (int n = 1; !b; ++n) {
                BaseTaxPage* page = w.page(l.form, n, spouse);
                if (!page)
                    break;
                page->GetDataFromDoc();
                b = page->boundWidget(l.field);
            }
            if (!b)
                continue; // a line no page shows (the T1284 has none); registered, as checked above
            bool numeric = false;
            const QString shown = shownByPage(*b, &numeric);
            if (numeric) {
                double reported = 0, onPage = 0;
                ASSERT_TRUE(reportNumber(l.amount, &reported)) << where;
                bool ok = false;
                onPage = english().toDouble(shown, &ok);
                ASSERT_TRUE(ok) << where << ": page shows " << str(shown);
                // The page rounds to its widget's decimal places (SK428's rates to four, T1237's
                // rate to the default two), the report shows rates as percentages: they agree to
                // the places the page shows.
                const int places = static_cast<const DoubleLineEdit*>(b->widget)->decimalPlaces();
                const double halfUnit = 0.5 * std::pow(10.0, -places);
                EXPECT_LE(std::fabs(reported - onPage), halfUnit * (1 + 1e-9))
                    << where << ": page shows " << str(shown);
            } else {
                EXPECT_EQ(str(l.amount), str(shown)) << where;
            }
            ++compared;
        }
    }
    EXPECT_GT(compared, 80) << "most lines are on a page";
}

INSTANTIATE_TEST_SUITE_P(Examples, ReportAndWindow,
                         ::testing::Values("couple-children", "coupled-sch2", "farmer-t1237", "graduate-rc360",
                                           "newcomer-183", "senior-medical", "single-first-home"),
                         [](const ::testing::TestParamInfo<const char*>& row) {
                             std::string s = row.param;
                             for (char& c : s)
                                 if (c == '-')
                                     c = '_';
                             return s;
                         });

// The amount the window shows on SK428 line 11 is in the report, where it was "-" before.
TEST(ReportAndWindow, sk428Line11HoldsTheSpouseBaseAmount)
{
    ReturnWindow w(QStringLiteral(SK_MODULE));
    QString error;
    ASSERT_TRUE(w.openFile(examplePath(QStringLiteral("coupled-sch2")), &error)) << str(error);
    BaseTaxPage* page = w.page(QStringLiteral("SK428"), 1);
    ASSERT_NE(page, nullptr);
    page->GetDataFromDoc();
    const BaseTaxPage::BoundWidget* b = page->boundWidget(QStringLiteral("fld_spouseamt_a"));
    ASSERT_NE(b, nullptr);
    const QString shown = static_cast<const QLineEdit*>(b->widget)->text();
    bool ok = false;
    const double onPage = english().toDouble(shown, &ok);
    ASSERT_TRUE(ok) << str(shown);
    ASSERT_GT(onPage, 0) << "the example claims the spouse amount";
    const QString report = calcReport(*w.document(), QStringLiteral("coupled-sch2.json"));
    EXPECT_TRUE(report.contains(QRegularExpression(QStringLiteral("\\n +11  Base amount +%1\\n")
                                                       .arg(QRegularExpression::escape(shown)))))
        << str(report.left(3000));
}

} // namespace
