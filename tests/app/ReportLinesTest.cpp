// The report's lines are the module's: they come from the line table beside the module that
// sktax loads, so a module whose table says other lines prints those, and a missing or broken
// table is refused in one line naming it. For every example each line's amount is the amount
// the window's page shows for the same field, SK428 line 11 included, which the report reads
// from the recorded calculation, without a widget.

#include "SktaxRun.h"

#include "LineTable.h"
#include "OpenReturn.h"
#include "ReturnExplanation.h"
#include "TextReport.h"

#include "BaseTaxPage.h"
#include "HostWidgets.h"
#include "ModulePath.h"
#include "ReturnDocument.h"
#include "ReturnWindow.h"
#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

namespace {

std::string str(const QString& s)
{
    return s.toStdString();
}

// A return file opened and calculated with recording on, as calc does for its report.
struct CalculatedReturn {
    explicit CalculatedReturn(const QString& file)
    {
        if (!openReturn(file, QStringLiteral(SK_MODULE), doc, &fault))
            return;
        lines = LineTable::of(doc, &fault);
        if (lines)
            calculation = std::make_unique<ReturnExplanation>(doc);
    }
    bool ok() const { return calculation != nullptr; }

    ReturnDocument doc;
    std::shared_ptr<const LineTable> lines;
    std::unique_ptr<ReturnExplanation> calculation;
    QString fault;
};

// ---- The table beside the module --------------------------------------------------------------

TEST(ReportLines, theModulesTableListsTheFormsOfTheReturnFile)
{
    QString error;
    const std::shared_ptr<const LineTable> lines = LineTable::read(QStringLiteral(SK_MODULE), &error);
    ASSERT_TRUE(lines) << str(error);
    EXPECT_EQ(str(lines->file()), str(lineTablePath(QStringLiteral(SK_MODULE))));
    QStringList kinds, listed;
    for (const FormKind& k : kReturnForms)
        kinds << QLatin1String(k.key);
    for (const FormLines& f : lines->forms()) {
        listed << f.key;
        EXPECT_FALSE(f.lines.empty()) << str(f.key);
    }
    EXPECT_EQ(str(listed.join(QLatin1Char(' '))), str(kinds.join(QLatin1Char(' '))));
}

// The table of a document is the one beside the module the document loaded, found from the
// module's own objects.
TEST(ReportLines, aDocumentsTableIsTheOneBesideItsModule)
{
    CalculatedReturn r(examplePath(QStringLiteral("single-first-home")));
    ASSERT_TRUE(r.ok()) << str(r.fault);
    EXPECT_EQ(str(QFileInfo(r.lines->file()).canonicalFilePath()),
              str(QFileInfo(lineTablePath(QStringLiteral(SK_MODULE))).canonicalFilePath()));
}

// SK428 line 11 is kept in no list of the form: the recorded calculation names its field, and
// the report prints the amount that field holds.
TEST(ReportLines, sk428Line11IsReadFromTheRecordedCalculation)
{
    CalculatedReturn r(examplePath(QStringLiteral("coupled-sch2")));
    ASSERT_TRUE(r.ok()) << str(r.fault);
    const CTaxData_Form* sk428 = r.doc.taxpayer().form(QStringLiteral("SK428"));
    ASSERT_NE(sk428, nullptr);
    const QString field = QStringLiteral("fld_spouseamt_a");
    EXPECT_EQ(sk428->findField(field), nullptr) << "line 11 is registered after all";
    EXPECT_EQ(str(r.lines->lineOf(QStringLiteral("SK428"), field)), "11");
    const CField* named = r.calculation->unnamedField(*sk428, field);
    ASSERT_NE(named, nullptr);
    ASSERT_EQ(named->kind(), CField::Kind::Float);
    const double amount = static_cast<const CFloatField*>(named)->value;
    EXPECT_GT(amount, 0) << "the example claims the spouse amount";

    int found = 0;
    for (const ReportedLine& l : reportedLines(*r.calculation, *r.lines, r.doc.taxpayer())) {
        if (l.form == QLatin1String("SK428") && l.line == QLatin1String("11")) {
            ++found;
            EXPECT_EQ(str(l.field), str(field));
            EXPECT_EQ(str(l.amount), str(formatAmount(amount)));
        }
    }
    EXPECT_EQ(found, 1);
}

// ---- A module with other lines prints its own ---------------------------------------------------

// A copy of the built module's folder (the module, its catalogue and its line table) whose
// table `edit` changes.
struct ModuleCopy {
    explicit ModuleCopy(const std::function<void(QJsonObject&)>& edit)
    {
        const QDir built = QFileInfo(QStringLiteral(SK_MODULE)).absoluteDir();
        for (const QString& name : {QStringLiteral("libskprov.so"), QStringLiteral("skprov_fr.qm")})
            copied = copied && QFile::copy(built.filePath(name), dir.filePath(name));
        QJsonObject table = QJsonDocument::fromJson(readFileBytes(built.filePath(QStringLiteral("skprov_lines.json")))).object();
        edit(table);
        writeFileBytes(dir.filePath(QStringLiteral("skprov_lines.json")), QJsonDocument(table).toJson());
    }
    QString module() const { return dir.filePath(QStringLiteral("libskprov.so")); }

    QTemporaryDir dir;
    bool copied = true;
};

// The line of `form` (a form type) that shows `field`, changed by `change`.
void editLine(QJsonObject& table, int form, const QString& field, const std::function<void(QJsonObject&)>& change)
{
    QJsonArray forms = table.value(QStringLiteral("forms")).toArray();
    for (int i = 0; i < forms.size(); ++i) {
        QJsonObject f = forms[i].toObject();
        if (f.value(QStringLiteral("formType")).toInt() != form)
            continue;
        QJsonArray lines = f.value(QStringLiteral("lines")).toArray();
        for (int k = 0; k < lines.size(); ++k) {
            QJsonObject l = lines[k].toObject();
            if (l.value(QStringLiteral("field")).toString() == field) {
                change(l);
                lines[k] = l;
            }
        }
        f.insert(QStringLiteral("lines"), lines);
        forms[i] = f;
    }
    table.insert(QStringLiteral("forms"), forms);
}

void dropLine(QJsonObject& table, int form, const QString& field)
{
    QJsonArray forms = table.value(QStringLiteral("forms")).toArray();
    for (int i = 0; i < forms.size(); ++i) {
        QJsonObject f = forms[i].toObject();
        if (f.value(QStringLiteral("formType")).toInt() != form)
            continue;
        QJsonArray lines = f.value(QStringLiteral("lines")).toArray();
        for (int k = lines.size() - 1; k >= 0; --k) {
            if (lines[k].toObject().value(QStringLiteral("field")).toString() == field)
                lines.removeAt(k);
        }
        f.insert(QStringLiteral("lines"), lines);
        forms[i] = f;
    }
    table.insert(QStringLiteral("forms"), forms);
}

TEST(ReportLines, aModuleWhoseTableSaysOtherLinesPrintsThose)
{
    const ModuleCopy copy([](QJsonObject& table) {
        // Line 28 reworded and renumbered, line 9 read as a count, line 80 gone.
        editLine(table, FORM_SK_TAX, QStringLiteral("fld_58357"), [](QJsonObject& l) {
            l.insert(QStringLiteral("line"), QStringLiteral("99"));
            l.insert(QStringLiteral("words"), QStringLiteral("Home buyers, as this module words it"));
        });
        editLine(table, FORM_SK_TAX, QStringLiteral("fld_base_amount"),
                 [](QJsonObject& l) { l.insert(QStringLiteral("show"), QStringLiteral("count")); });
        dropLine(table, FORM_SK_TAX, QStringLiteral("fld_SK_tax"));
    });
    ASSERT_TRUE(copy.copied);
    const QString example = examplePath(QStringLiteral("single-first-home"));
    const SktaxRun before = runSktax({QStringLiteral("calc"), example});
    const SktaxRun after = runSktax({QStringLiteral("calc"), example, QStringLiteral("--module"), copy.module()});
    ASSERT_EQ(before.status, 0) << before.err.toStdString();
    ASSERT_EQ(after.status, 0) << after.err.toStdString();
    const QString was = QString::fromUtf8(before.out), is = QString::fromUtf8(after.out);

    const QRegularExpression built(QStringLiteral("\\n +28  First-time home buyers' amount \\(max \\$10,000\\) +58357 +10,000\\.00\\n"));
    const QRegularExpression altered(QStringLiteral("\\n +99  Home buyers, as this module words it +58357 +10,000\\.00\\n"));
    EXPECT_TRUE(was.contains(built)) << str(was);
    EXPECT_FALSE(is.contains(built)) << str(is);
    EXPECT_TRUE(is.contains(altered)) << str(is);
    // The basic personal amount read as a count: 16065, not 16,065.00.
    EXPECT_TRUE(is.contains(QRegularExpression(QStringLiteral("\\n +9  Basic personal amount .* 58040 +16065\\n")))) << str(is);
    EXPECT_FALSE(is.contains(QRegularExpression(QStringLiteral("\\n +80  ")))) << str(is);
    EXPECT_TRUE(was.contains(QRegularExpression(QStringLiteral("\\n +80  ")))) << str(was);

    // The explanations number the line as that module does.
    const SktaxRun explained = runSktax({QStringLiteral("explain"), example, QStringLiteral("fld_58357"),
                                         QStringLiteral("--module"), copy.module()});
    ASSERT_EQ(explained.status, 0) << explained.err.toStdString();
    EXPECT_TRUE(explained.out.contains("    Line 99: ")) << explained.out.toStdString();
}

struct BrokenTable {
    const char* name;
    const char* text; // the table's bytes; null for no table at all
    const char* says; // what the one line says after the file's name
};

void PrintTo(const BrokenTable& c, std::ostream* os)
{
    *os << c.name;
}

const BrokenTable kBrokenTables[] = {
    {"missing", nullptr, "the module's line table cannot be read: No such file or directory"},
    {"notJson", "{\"forms\": [", "the module's line table is not JSON: "},
    {"formsNotAList", "{\"forms\": {}}", "not a line table: forms is not a list"},
    {"formWithoutType", "{\"forms\": [{\"lines\": []}]}", "not a line table: forms[0] has no form type or no lines"},
    {"lineWithoutWords",
     "{\"forms\": [{\"formType\": 81, \"lines\": [{\"line\": \"1\", \"field\": \"fld_t1_260\", \"show\": \"value\", "
     "\"context\": \"TaxData_SK_Tax\"}]}]}",
     "not a line table: forms[0].lines[0].words is not a text"},
    {"unknownShow",
     "{\"forms\": [{\"formType\": 81, \"lines\": [{\"line\": \"1\", \"field\": \"fld_t1_260\", \"show\": \"amount\", "
     "\"context\": \"TaxData_SK_Tax\", \"words\": \"x\"}]}]}",
     "not a line table: forms[0].lines[0].show is not value, rate or count"},
};

class BrokenLineTable : public ::testing::TestWithParam<BrokenTable> {};

// calc's report, explain and the window need the lines: without them, one line naming the table, exit 1,
// and nothing printed; calc --json does not read them.
TEST_P(BrokenLineTable, isRefusedInOneLineNamingTheFile)
{
    const BrokenTable& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::copy(QStringLiteral(SK_MODULE), dir.filePath(QStringLiteral("libskprov.so"))));
    const QString table = dir.filePath(QStringLiteral("skprov_lines.json"));
    if (c.text)
        writeFileBytes(table, QByteArray(c.text));
    const QString example = examplePath(QStringLiteral("single-first-home"));
    const QString module = dir.filePath(QStringLiteral("libskprov.so"));
    for (const QStringList& args : {QStringList{QStringLiteral("calc"), example},
                                    QStringList{QStringLiteral("calc"), example, QStringLiteral("--json"), QStringLiteral("--explain")},
                                    QStringList{QStringLiteral("explain"), example}}) {
        const SktaxRun run = runSktax(args + QStringList{QStringLiteral("--module"), module});
        const std::string what = str(args.join(QLatin1Char(' ')));
        EXPECT_EQ(run.status, 1) << what;
        EXPECT_TRUE(run.out.isEmpty()) << what;
        const QString err = QString::fromUtf8(run.err);
        EXPECT_TRUE(err.startsWith(QStringLiteral("sktax: %1: %2").arg(table, QLatin1String(c.says)))) << what << ": " << str(err);
        EXPECT_EQ(err.count(QLatin1Char('\n')), 1) << what << ": " << str(err);
    }
    // The window's explanation panel needs them too: refused before the window opens.
    const SktaxRun gui = runSktax({QStringLiteral("gui"), example, QStringLiteral("--module"), module}, QString(),
                                  {QStringLiteral("QT_QPA_PLATFORM=offscreen")});
    EXPECT_EQ(gui.status, 1);
    EXPECT_TRUE(QString::fromUtf8(gui.err).contains(QStringLiteral("sktax: %1: %2").arg(table, QLatin1String(c.says))))
        << str(QString::fromUtf8(gui.err));
    const SktaxRun json = runSktax({QStringLiteral("calc"), example, QStringLiteral("--json"), QStringLiteral("--module"), module});
    EXPECT_EQ(json.status, 0) << json.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Tables, BrokenLineTable, ::testing::ValuesIn(kBrokenTables), RowName<BrokenTable>());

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
    const QString file = examplePath(QLatin1String(GetParam()));
    ReturnWindow w(QStringLiteral(SK_MODULE));
    QString error;
    ASSERT_TRUE(w.openFile(file, &error)) << str(error);
    // The report's own calculation of the same file, without a page.
    CalculatedReturn r(file);
    ASSERT_TRUE(r.ok()) << str(r.fault);

    int compared = 0;
    for (size_t k = 0; k < r.doc.returns().size(); ++k) {
        const bool spouse = k > 0;
        const std::vector<ReportedLine> lines = reportedLines(*r.calculation, *r.lines, *r.doc.returns()[k]);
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
                continue; // a line no page shows (the T1284 has none)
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

// The amount the window shows on SK428 line 11 is the one sktax calc prints, with no widget.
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
    // No display, no platform: calc makes no widget.
    const SktaxRun calc = runSktax({QStringLiteral("calc"), examplePath(QStringLiteral("coupled-sch2"))}, QString(),
                                   {QStringLiteral("QT_QPA_PLATFORM=no-such-platform"), QStringLiteral("DISPLAY=")});
    ASSERT_EQ(calc.status, 0) << calc.err.toStdString();
    const QString report = QString::fromUtf8(calc.out);
    EXPECT_TRUE(report.contains(QRegularExpression(QStringLiteral("\\n +11  Base amount +%1\\n")
                                                       .arg(QRegularExpression::escape(shown)))))
        << str(report.left(3000));
}

} // namespace
