// sktax ui-dump: the widget tree of each form's pages against its golden file, the command's
// usage faults, and the tree writer on a page whose every detail the test chooses.

#include "SktaxRun.h"

#include "BaseTaxPage.h"
#include "HostWidgets.h"
#include "PageWidgetTree.h"
#include "forms/sk428/TaxData_SK_Tax.h"
#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <ostream>

namespace {

QString goldenPath(const QString& form)
{
    // SK_SOURCE_DIR must be a string literal, since it is joined to the rest of the path at
    // compile time.
    return QStringLiteral(SK_SOURCE_DIR "/tests/app/golden/ui-dump/%1.json").arg(form);
}

// One form key as passed on the command line, with the number of pages its dump must hold.
struct DumpCase {
    const char* form;
    int pages;
};

// GoogleTest finds this overload through the argument's namespace and uses it to name the case in
// its messages, instead of printing the struct's bytes.
void PrintTo(const DumpCase& c, std::ostream* os)
{
    *os << c.form;
}

class UiDumpGolden : public ::testing::TestWithParam<DumpCase> {};

// Regenerate on purpose only, with scripts/regen-golden.sh, and review the diff.
TEST_P(UiDumpGolden, widgetTreeMatchesItsGoldenFileByteForByte)
{
    const DumpCase& c = GetParam();
    const SktaxRun run = runSktax({QStringLiteral("ui-dump"), QLatin1String(c.form)});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QByteArray golden = readFileBytes(goldenPath(QLatin1String(c.form)));
    // A missing golden file reads as empty, so this stops the test with a clear message before the
    // comparison.
    ASSERT_FALSE(golden.isEmpty()) << "no golden file " << goldenPath(QLatin1String(c.form)).toStdString();
    if (run.out != golden) {
        // The actual output goes to the build directory, where it can be compared with the golden
        // file. ADD_FAILURE does not end the test, so the structural checks below still run on the
        // same output.
        const QString actual = QStringLiteral(SK_BINARY_DIR "/ui-dump-%1.json").arg(QLatin1String(c.form));
        writeFileBytes(actual, run.out);
        ADD_FAILURE() << "the widget tree differs from its golden file; what sktax printed is in "
                      << actual.toStdString();
    }
    // The dump is a JSON document with the form's pages.
    JsonValue tree;
    JsonSyntaxError error;
    // These checks are fatal because the lines after them use the parsed tree and dereference what
    // find returns.
    ASSERT_TRUE(readJson(run.out, &tree, &error)) << error.message.toStdString();
    ASSERT_TRUE(tree.find(QStringLiteral("pages")));
    EXPECT_EQ(static_cast<int>(tree.find(QStringLiteral("pages"))->items().size()), c.pages);
    EXPECT_EQ(tree.find(QStringLiteral("form"))->toString(), QLatin1String(c.form));
}

// The form key doubles as the test name, which may hold only letters, digits and underscores.
// T1284 expects 0 pages: its dump must still succeed and carry a "pages" member, with nothing in
// it.
INSTANTIATE_TEST_SUITE_P(EveryForm, UiDumpGolden,
                         ::testing::Values(DumpCase{"SK428", 4}, DumpCase{"SK_S2", 1}, DumpCase{"SK_S11", 1},
                                           DumpCase{"RC360", 1}, DumpCase{"T1237", 1},
                                           DumpCase{"T1284", 0}),
                         [](const ::testing::TestParamInfo<DumpCase>& p) { return std::string(p.param.form); });

// One faulty command line: the arguments that follow "ui-dump" and the message expected after the
// "sktax: ui-dump: " prefix.
struct UsageCase {
    const char* name;
    std::vector<const char*> args;
    const char* message;
};

void PrintTo(const UsageCase& c, std::ostream* os)
{
    *os << c.name;
}

class UiDumpUsage : public ::testing::TestWithParam<UsageCase> {};

// Runs the command with the faulty arguments and expects status 2, nothing on standard output and
// the message on standard error. The message is searched for, so other text around it does not
// fail the test.
TEST_P(UiDumpUsage, isRefusedWithOneLineAndStatus2)
{
    const UsageCase& c = GetParam();
    QStringList args{QStringLiteral("ui-dump")};
    for (const char* a : c.args)
        args << QLatin1String(a);
    const SktaxRun run = runSktax(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.contains(QByteArray("sktax: ui-dump: ") + c.message)) << run.err.toStdString();
}

// The cases cover a missing, unknown or second form, an unknown option and an option without its
// value. "sk428" is refused although "SK428" is a form, so keys are matched with their case.
INSTANTIATE_TEST_SUITE_P(
    Faults, UiDumpUsage,
    ::testing::Values(
        UsageCase{"noForm", {}, "no form given (one of SK428, SK_S2, SK_S11, RC360, T1237, T1284)"},
        UsageCase{"unknownForm", {"SK429"}, "unknown form 'SK429'"},
        UsageCase{"formKeysAreExact", {"sk428"}, "unknown form 'sk428'"},
        UsageCase{"twoForms", {"SK428", "RC360"}, "more than one form given"},
        UsageCase{"unknownOption", {"SK428", "--all"}, "unknown option '--all'"},
        UsageCase{"moduleWithoutPath", {"SK428", "--module"}, "--module needs a file name"}),
    RowName<UsageCase>());

// The command line is well formed here and only the module file is at fault, so the status is 1
// and not the 2 of a usage fault. The message starts with the file name, without the "ui-dump: "
// prefix.
TEST(UiDump, moduleThatCannotBeLoadedIsAnInputFault)
{
    const SktaxRun run = runSktax({QStringLiteral("ui-dump"), QStringLiteral("SK428"), QStringLiteral("--module"),
                                   QStringLiteral("no-such-module.so")});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.contains("sktax: no-such-module.so: cannot load the module")) << run.err.toStdString();
}

// A page laid out by hand, so that every rule of the tree is seen on a widget whose values the
// test has set: grids in the order of the outer layout (other items left out), items in the
// order the grid holds them (not by row), the widget's own alignment (not the cell's), the
// maximum length only where one is set, texts of labels, boxes, buttons and date formats.
class HandMadePage : public BaseTaxPage {
public:
    // The order of the calls below is part of the test: the expected tree lists grids and items in
    // the order they are added, so moving a call changes the result.
    explicit HandMadePage(TaxData_SK_Tax* form) : BaseTaxPage(1, form, nullptr), m_form(form)
    {
        setObjectName(QStringLiteral("HandMadePage"));
        setWindowTitle(QStringLiteral("Hand-made"));
        resize(300, 200);
        auto* outer = new QVBoxLayout(this);
        outer->setObjectName(QStringLiteral("verticalLayout"));
        // This label sits directly in the outer layout, in no grid, and the expected tree has no
        // entry for it.
        auto* loose = new QLabel(QStringLiteral("outside every grid"), this);
        loose->setObjectName(QStringLiteral("loose"));
        outer->addWidget(loose);

        // The grid created first is named B and added second, so neither creation order nor name
        // order can pass for layout order by accident.
        auto* second = new QGridLayout;
        second->setObjectName(QStringLiteral("gridLayoutB"));
        auto* first = new QGridLayout;
        first->setObjectName(QStringLiteral("gridLayoutA"));
        // The grid added last to the outer layout comes last, whatever its name.
        outer->addLayout(first);
        outer->addLayout(second);

        auto* code = new QLabel(QStringLiteral("58040"), this);
        code->setObjectName(QStringLiteral("code"));
        // Right (2) plus vertical centre (128) gives the 130 expected in the tree. The cell's own
        // AlignLeft, passed to addWidget below, must not show up there.
        code->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        code->setStyleSheet(QStringLiteral("background: black; color: white"));
        first->addWidget(code, 3, 2, 1, 1, Qt::AlignLeft);
        // Added after the label at row 3 but placed in row 0. The tree must list it second, which
        // tells insertion order from row order.
        first->addItem(new QSpacerItem(20, 18, QSizePolicy::Fixed, QSizePolicy::Fixed), 0, 0, 1, 1);
        auto* amount = new DoubleLineEdit(this);
        amount->setObjectName(QStringLiteral("fld_base_amount"));
        amount->setEnabled(false);
        // The arguments are row 1, column 1, two rows and three columns. The spans differ from
        // each other, so a swap of the two would be noticed.
        first->addWidget(amount, 1, 1, 2, 3);

        auto* title = new QLabel(QStringLiteral("Part A"), this);
        title->setObjectName(QStringLiteral("title"));
        QFont font = title->font();
        // A size and weight set on this label alone: the tree must show 10 and 75 here, and the
        // page's size and 50 on the other widgets.
        font.setPointSize(10);
        font.setWeight(QFont::Bold);
        title->setFont(font);
        second->addWidget(title, 0, 0, 1, 4);
        auto* name = new StringLineEdit(this);
        name->setObjectName(QStringLiteral("fld_childname_1"));
        // The one length limit set on this page. The tree shows "maximumLength" for this widget
        // and leaves it out for the amount field.
        name->setMaxLength(9);
        second->addWidget(name, 1, 0);
        auto* box = new StyledCheckBox(this);
        box->setObjectName(QStringLiteral("fld_5844_claim"));
        box->setText(QStringLiteral("claim"));
        second->addWidget(box, 1, 1);
        auto* date = new StyledDateEdit(this);
        date->setObjectName(QStringLiteral("fld_date_1"));
        // The tree's text for a date widget is this format and not the date it holds, so the
        // result does not depend on the day of the run.
        date->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
        second->addWidget(date, 1, 2);
        auto* button = new QPushButton(QStringLiteral("Sync"), this);
        button->setObjectName(QStringLiteral("btnCOPY_DEP_INFO"));
        second->addWidget(button, 1, 3);
    }

    // Four calls make three bindings, since the name bound twice keeps one entry. The calculated
    // field is expected with an empty field name, and the check field with its group's name before
    // its own, as "fld_5844/" and the name of the group's first field.
    void InitFieldMap() override
    {
        bindField("fld_childname_1", BindKind::String, &m_form->fld_childname_1);
        bindField("fld_base_amount", BindKind::Calc, &m_form->fld_spouseamt_a);
        bindField("fld_5844_claim", BindKind::Check, m_form->fld_5844.fields().front());
        // Bound again: keeps its first place and takes the new field.
        bindField("fld_childname_1", BindKind::String, &m_form->fld_childname_2);
    }

private:
    // Not owned. The bindings point into this form, so it has to outlive the page.
    TaxData_SK_Tax* m_form;
};

TEST(PageTree, followsTheLayoutsAndNamesEveryBoundField)
{
    // Declared before the page, so it is destroyed after it.
    TaxData_SK_Tax form;
    HandMadePage page(&form);
    // The constructor does not bind the fields, so without this call the page's bindings would be
    // missing from the tree.
    page.InitFieldMap();
    const QString claim = QStringLiteral("fld_5844/") + form.fld_5844.fields().front()->name();
    // Alignments that the test does not set are read from the live widgets, so the expectation
    // follows the widget classes' own defaults. Each findChild looks for a class that the page
    // adds once.
    const int edit = static_cast<int>(page.findChild<DoubleLineEdit*>()->alignment());
    const int spin = static_cast<int>(page.findChild<StyledDateEdit*>()->alignment());
    const int nameAlign = static_cast<int>(page.findChild<StringLineEdit*>()->alignment());
    const int body = page.font().pointSize();

    // Each arg call fills the lowest numbered placeholder left, everywhere it occurs: %1 is the
    // page's point size and recurs in most items, and %4 stands before %3 in the text but is
    // filled after it. The class reads BaseTaxPage because HandMadePage has no Q_OBJECT, so Qt's
    // meta-object names its base. Alignment 129 is left (1) plus vertical centre (128), a label's
    // default.
    const QString expected = QStringLiteral(R"({
  "class": "BaseTaxPage", "objectName": "HandMadePage", "windowTitle": "Hand-made", "size": [300, 200],
  "layouts": [
    { "name": "gridLayoutA", "items": [
      { "row": 3, "column": 2, "rowSpan": 1, "columnSpan": 1, "class": "QLabel", "objectName": "code",
        "text": "58040", "enabled": true, "pointSize": %1, "weight": 50,
        "styleSheet": "background: black; color: white", "alignment": 130 },
      { "row": 0, "column": 0, "rowSpan": 1, "columnSpan": 1, "spacer": [20, 18] },
      { "row": 1, "column": 1, "rowSpan": 2, "columnSpan": 3, "class": "DoubleLineEdit",
        "objectName": "fld_base_amount", "enabled": false, "pointSize": %1, "weight": 50,
        "styleSheet": "", "alignment": %2 } ] },
    { "name": "gridLayoutB", "items": [
      { "row": 0, "column": 0, "rowSpan": 1, "columnSpan": 4, "class": "QLabel", "objectName": "title",
        "text": "Part A", "enabled": true, "pointSize": 10, "weight": 75, "styleSheet": "", "alignment": 129 },
      { "row": 1, "column": 0, "rowSpan": 1, "columnSpan": 1, "class": "StringLineEdit",
        "objectName": "fld_childname_1", "maximumLength": 9, "enabled": true, "pointSize": %1,
        "weight": 50, "styleSheet": "", "alignment": %4 },
      { "row": 1, "column": 1, "rowSpan": 1, "columnSpan": 1, "class": "StyledCheckBox",
        "objectName": "fld_5844_claim", "text": "claim", "enabled": true, "pointSize": %1, "weight": 50,
        "styleSheet": "" },
      { "row": 1, "column": 2, "rowSpan": 1, "columnSpan": 1, "class": "StyledDateEdit",
        "objectName": "fld_date_1", "text": "yyyy/MM/dd", "enabled": true, "pointSize": %1,
        "weight": 50, "styleSheet": "", "alignment": %3 },
      { "row": 1, "column": 3, "rowSpan": 1, "columnSpan": 1, "class": "QPushButton",
        "objectName": "btnCOPY_DEP_INFO", "text": "Sync", "enabled": true, "pointSize": %1,
        "weight": 50, "styleSheet": "" } ] } ],
  "bindings": [
    { "name": "fld_childname_1", "kind": "string", "field": "fld_childname_2" },
    { "name": "fld_base_amount", "kind": "calc", "field": "" },
    { "name": "fld_5844_claim", "kind": "check", "field": "%5" } ] })")
                                 .arg(body)
                                 .arg(edit)
                                 .arg(spin)
                                 .arg(nameAlign)
                                 .arg(claim);
    JsonValue want;
    JsonSyntaxError error;
    ASSERT_TRUE(readJson(expected.toUtf8(), &want, &error)) << error.message.toStdString() << " line " << error.line;
    // The expected text is parsed and written again by the same writer as the actual tree, so its
    // line breaks and spacing do not matter.
    EXPECT_EQ(writeJson(pageTreeJson(page)).toStdString(), writeJson(want).toStdString());
}

} // namespace
