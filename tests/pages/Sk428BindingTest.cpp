// SK428's four pages: what getUIPages hands over, which widget shows which field, the worksheet
// pages of pages 1 and 2, and the page classes themselves.

#include "Sk428PageSupport.h"

#include "HostWidgets.h"
#include "WorksheetPages.h"
#include "pages/TaxForm_SK_Tax_tab1.h"
#include "pages/TaxForm_SK_Tax_tab2.h"
#include "pages/TaxForm_SK_Tax_tab3.h"
#include "pages/TaxForm_SK_Tax_tab4.h"
#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <QMetaObject>

#include <map>
#include <ostream>
#include <string>
#include <tuple>

namespace {

using Kind = BaseTaxPage::BindKind;

struct BindingRow {
    int page;
    const char* name;
    Kind kind;
    const char* field; // "" for the one member registered nowhere; "worksheet/field"
    int decimals;
    int worksheet;
};

// Test output names the row, not its bytes.
void PrintTo(const BindingRow& r, std::ostream* os)
{
    *os << "page " << r.page << " " << r.name;
}

constexpr Kind E = Kind::Float;
constexpr Kind C = Kind::Calc;
constexpr Kind B = Kind::Check;
constexpr Kind T = Kind::String;
constexpr Kind D = Kind::Date;

// Every bound widget of the four pages, in binding order.
const BindingRow kBindings[] = {
    // Page 1: Part A, all calculated.
    {1, "fld_t1_260", C, "fld_t1_260", 2, 0},
    {1, "fld_t1_260_1", C, "fld_t1_260_1", 2, 0},
    {1, "fld_basic_inc", C, "fld_basic_inc", 2, 0},
    {1, "fld_margin_inc", C, "fld_margin_inc", 2, 0},
    {1, "fld_rate", C, "fld_rate", 4, 0},
    {1, "fld_margin_tax", C, "fld_margin_tax", 2, 0},
    {1, "fld_base_tax", C, "fld_base_tax", 2, 0},
    {1, "fld_tax_inc_tax", C, "fld_tax_inc_tax", 2, 0},
    // Part B.
    {1, "fld_base_amount", E, "fld_base_amount", 2, 0},
    {1, "fld_age_amount", E, "fld_age_amount", 2, 58080},
    {1, "fld_spouseamt_a", E, "", 2, 0},
    {1, "fld_Spouse236FromT1", E, "fld_Spouse236FromT1", 2, 0},
    {1, "fld_spouse_amount", E, "fld_spouse_amount", 2, 0},
    {1, "fld_spouse_amount_1", C, "fld_spouse_amount", 2, 0},
    {1, "fld_dep_base_amt", C, "fld_dep_base_amt", 2, 0},
    {1, "fld_Dep236FromT1", C, "fld_Dep236FromT1", 2, 0},
    {1, "fld_dep_amount", E, "fld_dep_amount", 2, 0},
    {1, "fld_dep_amount_1", C, "fld_dep_amount", 2, 0},
    {1, "fld_infirmdep_amount", E, "fld_infirmdep_amount", 2, 58200},
    {1, "fld_6370", E, "fld_6370", 0, 0},
    {1, "fld_6370_overwrite", B, "fld_6370_overwrite", 0, 0},
    {1, "fld_5821", C, "fld_5821", 2, 0},
    {1, "fld_5822", E, "fld_5822", 2, 0},
    {1, "fld_after_58220", C, "fld_after_58220", 2, 0},
    {1, "fld_cpp_emp", E, "fld_cpp_emp", 2, 0},
    {1, "fld_cpp_self", E, "fld_cpp_self", 2, 0},
    {1, "fld_ei", E, "fld_ei", 2, 0},
    {1, "fld_5829", E, "fld_5829", 2, 0},
    {1, "fld_58315", E, "fld_58315", 2, 0},
    {1, "fld_58316", E, "fld_58316", 2, 0},
    {1, "fld_ws_b58317", B, "fld_ws_b58317", 0, 0},
    {1, "fld_58317", E, "fld_58317", 2, 0},
    {1, "fld_58357", E, "fld_58357", 2, 0},
    {1, "fld_after_58357", C, "fld_after_58357", 2, 0},
    {1, "fld_after_58357_1", C, "fld_after_58357", 2, 0},
    {1, "fld_b4_58360", C, "fld_b4_58360", 2, 0},
    // Page 2.
    {2, "fld_b4_58360_1", C, "fld_b4_58360_1", 2, 0},
    {2, "fld_pension_inc", E, "fld_pension_inc", 2, 0},
    {2, "fld_caregiver", E, "fld_caregiver", 2, 58400},
    {2, "fld_b4_58440", E, "fld_b4_58440", 2, 0},
    {2, "fld_5844_fld_ws5844_claim", B, "fld_5844/claim", 0, 0},
    {2, "fld_disability", E, "fld_disability", 2, 58440},
    {2, "fld_disability_transfer", E, "fld_disability_transfer", 2, 58480},
    {2, "fld_after_58480", E, "fld_after_58480", 2, 0},
    {2, "fld_studentloan", E, "fld_studentloan", 2, 0},
    {2, "fld_tuition", E, "fld_tuition", 2, 0},
    {2, "fld_spouse_transfer", E, "fld_spouse_transfer", 2, 0},
    {2, "fld_b4_med", C, "fld_b4_med", 2, 0},
    {2, "fld_medexpense", E, "fld_medexpense", 2, 0},
    {2, "fld_after_5868", C, "fld_after_5868", 2, 0},
    {2, "fld_before_5872", C, "fld_before_5872", 2, 0},
    {2, "fld_5872", E, "fld_5872", 2, 0},
    {2, "fld_5876", C, "fld_5876", 2, 0},
    {2, "fld_5876_1", C, "fld_5876", 2, 0},
    {2, "fld_5880", E, "fld_5880", 2, 0},
    {2, "fld_nonref_rate", C, "fld_nonref_rate", 4, 0},
    {2, "fld_5884", C, "fld_5884", 2, 0},
    {2, "fld_345FromS9", E, "fld_345FromS9", 2, 0},
    {2, "fld_345S9_credit", C, "fld_345S9_credit", 2, 0},
    {2, "fld_347FromS9", E, "fld_347FromS9", 2, 0},
    {2, "fld_347S9_credit", C, "fld_347S9_credit", 2, 0},
    {2, "fld_5896", C, "fld_5896", 2, 0},
    {2, "fld_5896_1", C, "fld_5896", 2, 0},
    {2, "fld_6150", C, "fld_6150", 2, 0},
    // Page 3.
    {3, "fld_before_6355", E, "fld_before_6355", 2, 0},
    {3, "fld_6355", E, "fld_6355", 2, 0},
    {3, "fld_before_6151", E, "fld_before_6151", 2, 0},
    {3, "fld_6151", E, "fld_6151", 2, 0},
    {3, "fld_after_6151", C, "fld_after_6151", 2, 0},
    {3, "fld_6150_1", C, "fld_6150_1", 2, 0},
    {3, "fld_6152", E, "fld_6152", 2, 0},
    {3, "fld_427FromS1", E, "fld_427FromS1", 2, 0},
    {3, "fld_6154", C, "fld_6154", 2, 0},
    {3, "fld_after_6154", C, "fld_after_6154", 2, 0},
    {3, "fld_after_6154_1", C, "fld_after_6154", 2, 0},
    {3, "fld_before_AMT", C, "fld_before_AMT", 2, 0},
    {3, "fld_fromT691", C, "fld_fromT691", 2, 0},
    {3, "fld_minimum_tax", E, "fld_minimum_tax", 2, 0},
    {3, "fld_after_t691", C, "fld_after_t691", 2, 0},
    {3, "fld_foreign_tax_credit", E, "fld_foreign_tax_credit", 2, 0},
    {3, "fld_after_T2036", C, "fld_after_T2036", 2, 0},
    {3, "fld_6368", E, "fld_6368", 2, 0},
    {3, "fld_polcredit", E, "fld_polcredit", 2, 0},
    {3, "fld_after_polcredit", C, "fld_after_polcredit", 2, 0},
    {3, "fld_vc_sk", E, "fld_vc_sk", 2, 0},
    {3, "fld_vc_fed", E, "fld_vc_fed", 2, 0},
    {3, "fld_6374", C, "fld_6374", 2, 0},
    {3, "fld_6374_1", C, "fld_6374", 2, 0},
    {3, "fld_after_6374", C, "fld_after_6374", 2, 0},
    {3, "fld_6360", E, "fld_6360", 2, 0},
    {3, "fld_unused_mineralcredit", E, "fld_unused_mineralcredit", 2, 0},
    {3, "fld_mineralcredit", C, "fld_mineralcredit", 2, 0},
    {3, "fld_mineralcredit_1", C, "fld_mineralcredit", 2, 0},
    {3, "fld_after_mineralcredit", C, "fld_after_mineralcredit", 2, 0},
    {3, "fld_gradtuition_credit", E, "fld_gradtuition_credit", 2, 0},
    {3, "fld_SK_tax", C, "fld_SK_tax", 2, 0},
    // Page 4.
    {4, "fld_mineralcredit_2", C, "fld_mineralcredit_2", 2, 0},
    {4, "fld_b4_63600", C, "fld_b4_63600", 2, 0},
    {4, "fld_mineralcredit_tocarryback", C, "fld_mineralcredit_tocarryback", 2, 0},
    {4, "fld_6361", E, "fld_6361", 2, 0},
    {4, "fld_6362", E, "fld_6362", 2, 0},
    {4, "fld_6363", E, "fld_6363", 2, 0},
    {4, "fld_childname_1", T, "fld_childname_1", 0, 0},
    {4, "fld_relation_1", T, "fld_relation_1", 0, 0},
    {4, "fld_date_1", D, "fld_date_1", 0, 0},
    {4, "fld_sin_1", T, "fld_sin_1", 0, 0},
    {4, "fld_childname_2", T, "fld_childname_2", 0, 0},
    {4, "fld_relation_2", T, "fld_relation_2", 0, 0},
    {4, "fld_date_2", D, "fld_date_2", 0, 0},
    {4, "fld_sin_2", T, "fld_sin_2", 0, 0},
    {4, "fld_childname_3", T, "fld_childname_3", 0, 0},
    {4, "fld_relation_3", T, "fld_relation_3", 0, 0},
    {4, "fld_date_3", D, "fld_date_3", 0, 0},
    {4, "fld_sin_3", T, "fld_sin_3", 0, 0},
    {4, "fld_childname_4", T, "fld_childname_4", 0, 0},
    {4, "fld_relation_4", T, "fld_relation_4", 0, 0},
    {4, "fld_date_4", D, "fld_date_4", 0, 0},
    {4, "fld_sin_4", T, "fld_sin_4", 0, 0},
};

// The field a row designates, found in the data object independently of the page.
CField* expectedField(TaxData_SK_Tax& form, const BindingRow& row)
{
    const QString path = QString::fromLatin1(row.field);
    if (path.isEmpty())
        return &form.fld_spouseamt_a;
    if (path.contains(QLatin1Char('/'))) {
        const QStringList parts = path.split(QLatin1Char('/'));
        CWSBaseData* ws = form.findWorksheet(parts[0]);
        return ws ? ws->field(parts[1]) : nullptr;
    }
    return form.findField(path);
}

// The entry of `name` in the map pair of `kind`: the widget by name and the field by widget.
std::pair<QWidget*, CField*> mapEntry(const BaseTaxPage& page, Kind kind, const QString& name)
{
    auto look = [&name](const auto& byName, const auto& byWidget) -> std::pair<QWidget*, CField*> {
        auto w = byName.find(name);
        if (w == byName.end())
            return {nullptr, nullptr};
        auto f = byWidget.find(w->second);
        return {w->second, f == byWidget.end() ? nullptr : f->second};
    };
    switch (kind) {
    case Kind::Float:
        return look(page.m_mapFloatEdit, page.m_mapFloatEditField);
    case Kind::Calc:
        return look(page.m_mapCalcEdit, page.m_mapCalcEditField);
    case Kind::Check:
        return look(page.m_mapCheckBox, page.m_mapCheckBoxField);
    case Kind::Combo:
        return look(page.m_mapComboBox, page.m_mapComboBoxField);
    case Kind::Date:
        return look(page.m_mapDateEdit, page.m_mapDateEditField);
    case Kind::String:
        return look(page.m_mapStringEdit, page.m_mapStringEditField);
    }
    return {nullptr, nullptr};
}

size_t mapSize(const BaseTaxPage& page)
{
    return page.m_mapFloatEdit.size() + page.m_mapCalcEdit.size() + page.m_mapCheckBox.size() +
           page.m_mapComboBox.size() + page.m_mapDateEdit.size() + page.m_mapStringEdit.size();
}

class Sk428Binding : public ::testing::TestWithParam<BindingRow> {};

TEST_P(Sk428Binding, widgetShowsItsFieldWithItsKindAndSettings)
{
    const BindingRow& row = GetParam();
    Sk428Pages pages;
    BaseTaxPage* page = pages.page(row.page);
    const QString name = QString::fromLatin1(row.name);

    const auto [widget, field] = mapEntry(*page, row.kind, name);
    ASSERT_NE(widget, nullptr) << "not in the map of its kind";
    EXPECT_EQ(widget->objectName(), name);
    EXPECT_EQ(widget->parent(), page);
    EXPECT_EQ(field, expectedField(pages.form, row));
    EXPECT_EQ(page->fieldPath(field), QString::fromLatin1(row.field));
    EXPECT_EQ(widget->isEnabled(), row.kind != Kind::Calc);

    if (auto* edit = qobject_cast<DoubleLineEdit*>(widget)) {
        EXPECT_EQ(edit->decimalPlaces(), row.decimals);
        EXPECT_EQ(edit->worksheetId(), row.worksheet);
    }
    if (row.kind == Kind::Check) {
        EXPECT_EQ(widget->focusPolicy(), Qt::StrongFocus);
    }
    if (row.kind == Kind::Date) {
        EXPECT_TRUE(static_cast<StyledDateEdit*>(widget)->calendarPopup());
    }
}

std::string bindingName(const ::testing::TestParamInfo<BindingRow>& info)
{
    return "page" + std::to_string(info.param.page) + "_" + info.param.name;
}

INSTANTIATE_TEST_SUITE_P(EveryBoundWidget, Sk428Binding, ::testing::ValuesIn(kBindings),
                         bindingName);

TEST(Sk428Pages, bindEveryTableRowOnceInTableOrder)
{
    Sk428Pages pages;
    for (int n = 1; n <= 4; ++n) {
        std::vector<std::string> expected;
        for (const BindingRow& row : kBindings) {
            if (row.page == n)
                expected.emplace_back(row.name);
        }
        std::vector<std::string> bound;
        for (const auto& b : pages.page(n)->boundWidgets())
            bound.push_back(b.name.toStdString());
        EXPECT_EQ(bound, expected) << "page " << n;
        EXPECT_EQ(mapSize(*pages.page(n)), expected.size()) << "page " << n;
    }
}

TEST(Sk428Pages, copiesAndTheirOriginalsMapToOneField)
{
    const std::pair<int, std::pair<const char*, const char*>> copies[] = {
        {1, {"fld_spouse_amount", "fld_spouse_amount_1"}},
        {1, {"fld_dep_amount", "fld_dep_amount_1"}},
        {1, {"fld_after_58357", "fld_after_58357_1"}},
        {2, {"fld_5876", "fld_5876_1"}},
        {2, {"fld_5896", "fld_5896_1"}},
        {3, {"fld_after_6154", "fld_after_6154_1"}},
        {3, {"fld_6374", "fld_6374_1"}},
        {3, {"fld_mineralcredit", "fld_mineralcredit_1"}},
    };
    Sk428Pages pages;
    for (const auto& [n, names] : copies) {
        const auto* original = pages.page(n)->boundWidget(QString::fromLatin1(names.first));
        const auto* copy = pages.page(n)->boundWidget(QString::fromLatin1(names.second));
        ASSERT_TRUE(original && copy) << names.second;
        EXPECT_EQ(original->field, copy->field) << names.second;
        EXPECT_NE(original->widget, copy->widget) << names.second;
        EXPECT_EQ(copy->kind, Kind::Calc) << names.second;
    }
    // Lines that only look like copies have fields of their own.
    EXPECT_NE(pages.page(1)->boundWidget("fld_t1_260")->field,
              pages.page(1)->boundWidget("fld_t1_260_1")->field);
    EXPECT_EQ(pages.page(3)->boundWidget("fld_6150_1")->field, &pages.form.fld_6150_1);
    EXPECT_EQ(pages.page(4)->boundWidget("fld_mineralcredit_2")->field,
              &pages.form.fld_mineralcredit_2);
}

TEST(Sk428Pages, secondInitFieldMapLeavesEveryMapAsItWas)
{
    Sk428Pages pages;
    for (int n = 1; n <= 4; ++n) {
        BaseTaxPage* page = pages.page(n);
        const auto floatEdit = page->m_mapFloatEdit;
        const auto floatField = page->m_mapFloatEditField;
        const auto calcEdit = page->m_mapCalcEdit;
        const auto calcField = page->m_mapCalcEditField;
        const auto check = page->m_mapCheckBox;
        const auto checkField = page->m_mapCheckBoxField;
        const auto date = page->m_mapDateEdit;
        const auto dateField = page->m_mapDateEditField;
        const auto text = page->m_mapStringEdit;
        const auto textField = page->m_mapStringEditField;
        const size_t bound = page->boundWidgets().size();

        page->InitFieldMap();

        EXPECT_EQ(page->m_mapFloatEdit, floatEdit) << "page " << n;
        EXPECT_EQ(page->m_mapFloatEditField, floatField) << "page " << n;
        EXPECT_EQ(page->m_mapCalcEdit, calcEdit) << "page " << n;
        EXPECT_EQ(page->m_mapCalcEditField, calcField) << "page " << n;
        EXPECT_EQ(page->m_mapCheckBox, check) << "page " << n;
        EXPECT_EQ(page->m_mapCheckBoxField, checkField) << "page " << n;
        EXPECT_EQ(page->m_mapDateEdit, date) << "page " << n;
        EXPECT_EQ(page->m_mapDateEditField, dateField) << "page " << n;
        EXPECT_EQ(page->m_mapStringEdit, text) << "page " << n;
        EXPECT_EQ(page->m_mapStringEditField, textField) << "page " << n;
        EXPECT_TRUE(page->m_mapComboBox.empty());
        EXPECT_EQ(page->boundWidgets().size(), bound) << "page " << n;
    }
}

TEST(Sk428Pages, getUIPagesAppendsTheFourPagesInOrder)
{
    TaxData_SK_Tax form;
    QWidget parent;
    std::list<BaseTaxPage*> list;
    EXPECT_EQ(form.getUIPages(list, &parent), 1);
    ASSERT_EQ(list.size(), 4u);
    const char* classes[] = {"TaxForm_SK_Tax_tab1", "TaxForm_SK_Tax_tab2", "TaxForm_SK_Tax_tab3",
                             "TaxForm_SK_Tax_tab4"};
    int n = 1;
    for (BaseTaxPage* p : list) {
        EXPECT_STREQ(p->metaObject()->className(), classes[n - 1]);
        EXPECT_EQ(p->pageNumber(), n);
        EXPECT_EQ(p->data(), &form);
        EXPECT_EQ(p->parentWidget(), &parent);
        EXPECT_EQ(p->objectName(), QString::fromLatin1(classes[n - 1]));
        EXPECT_EQ(p->windowTitle(), QString::fromLatin1(classes[n - 1]));
        EXPECT_EQ(p->size(), QSize(735, 630));
        EXPECT_FALSE(p->autoFillBackground());
        ++n;
    }
    // A list that already holds pages keeps them in front.
    form.getUIPages(list, &parent);
    EXPECT_EQ(list.size(), 8u);
    EXPECT_EQ((*std::next(list.begin(), 4))->pageNumber(), 1);
    // The parent owns the pages.
}

TEST(Sk428Pages, pageClassesAreMetaObjectsWithNothingOfTheirOwn)
{
    TaxData_SK_Tax form;
    const std::pair<const QMetaObject*, BaseTaxPage*> classes[] = {
        {&TaxForm_SK_Tax_tab1::staticMetaObject, new TaxForm_SK_Tax_tab1("a", &form, nullptr)},
        {&TaxForm_SK_Tax_tab2::staticMetaObject, new TaxForm_SK_Tax_tab2("b", &form, nullptr)},
        {&TaxForm_SK_Tax_tab3::staticMetaObject, new TaxForm_SK_Tax_tab3("c", &form, nullptr)},
        {&TaxForm_SK_Tax_tab4::staticMetaObject, new TaxForm_SK_Tax_tab4("d", &form, nullptr)},
    };
    for (const auto& [meta, page] : classes) {
        std::unique_ptr<BaseTaxPage> owned(page);
        EXPECT_EQ(meta->superClass(), &BaseTaxPage::staticMetaObject);
        EXPECT_EQ(meta->methodCount(), BaseTaxPage::staticMetaObject.methodCount());
        EXPECT_EQ(meta->propertyCount(), BaseTaxPage::staticMetaObject.propertyCount());
        EXPECT_EQ(page->qt_metacast(meta->className()), static_cast<void*>(page));
        EXPECT_EQ(page->qt_metacast("BaseTaxPage"), static_cast<void*>(page));
        // The named constructor keeps the name; page number and data as given.
        EXPECT_EQ(page->pageName().size(), 1);
        EXPECT_EQ(page->objectName(), page->pageName());
        EXPECT_EQ(page->data(), &form);
    }
}

// ---------------------------------------------------------------------------------------------
// Worksheet pages.

enum class Op { Single, List };

struct WorksheetCase {
    const char* name;
    int page;
    Op op;
    int id;
    int alreadyInList;
    int expectedCount;          // pages returned (single: 0 or 1) or the list's size after
    const char* pageClass;      // class of the new pages, "" for none
    const char* worksheets[3];  // worksheet data of the new pages, in order
};

void PrintTo(const WorksheetCase& c, std::ostream* os)
{
    *os << c.name;
}

const WorksheetCase kWorksheetCases[] = {
    {"page1AgeAmountIsOnePage", 1, Op::Single, 58080, 0, 1, "WSAgeAmount_tab1", {"fld_5808"}},
    {"page1AgeAmountThroughListGivesNothing", 1, Op::List, 58080, 1, 1, "", {}},
    {"page1InfirmDependantsAreThreePages", 1, Op::List, 58200, 0, 3, "WSInfirmDepAmt_Dep",
     {"fld_5820_dep1", "fld_5820_dep2", "fld_5820_dep3"}},
    {"page1InfirmDependantsThroughSingleGivesNothing", 1, Op::Single, 58200, 0, 0, "", {}},
    {"page1OtherIdGivesNothing", 1, Op::Single, 58400, 0, 0, "", {}},
    {"page1OtherIdLeavesTheList", 1, Op::List, 58440, 2, 2, "", {}},
    {"page2CaregiversCountWholeList", 2, Op::List, 58400, 2, 5, "WSCaregiverAmt_Dep",
     {"fld_5840_dep1", "fld_5840_dep2", "fld_5840_dep3"}},
    {"page2DisabilityIsOnePage", 2, Op::Single, 58440, 0, 1, "WS58440_DisabilitySelf_tab1",
     {"fld_5844"}},
    {"page2DisabilityTransferIsThreePages", 2, Op::List, 58480, 0, 3,
     "WS58480_DisabilityDepTransfer_tab1", {"fld_5848_dep1", "fld_5848_dep2", "fld_5848_dep3"}},
    {"page2DisabilityThroughListGivesNothing", 2, Op::List, 58440, 0, 0, "", {}},
    {"page2CaregiversThroughSingleGiveNothing", 2, Op::Single, 58400, 0, 0, "", {}},
    {"page2TransferThroughSingleGivesNothing", 2, Op::Single, 58480, 0, 0, "", {}},
    {"page2Page1IdGivesNothing", 2, Op::Single, 58080, 0, 0, "", {}},
    {"page3HasNoWorksheets", 3, Op::List, 58400, 1, 1, "", {}},
    {"page3HasNoSinglePage", 3, Op::Single, 58080, 0, 0, "", {}},
    {"page4HasNoWorksheets", 4, Op::List, 58200, 0, 0, "", {}},
};

class Sk428Worksheets : public ::testing::TestWithParam<WorksheetCase> {};

TEST_P(Sk428Worksheets, answerOnlyTheIdsOfTheirPage)
{
    const WorksheetCase& c = GetParam();
    Sk428Pages pages;
    BaseTaxPage* page = pages.page(c.page);
    QString title = QStringLiteral("unchanged");

    std::list<PpgWizardPage*> list;
    std::vector<std::unique_ptr<QWidget>> before;
    for (int i = 0; i < c.alreadyInList; ++i) {
        auto* p = new PpgWizardPage(&pages.form.fld_5816_dep, &pages.form, nullptr);
        before.emplace_back(p);
        list.push_back(p);
    }

    std::vector<PpgWizardPage*> made;
    if (c.op == Op::Single) {
        PpgWizardPage* p = page->getWorksheetEditDlg(c.id, 7, title);
        EXPECT_EQ(p != nullptr, c.expectedCount == 1);
        if (p)
            made.push_back(p);
    } else {
        EXPECT_EQ(page->getWorksheetEditDlg(c.id, 7, title, list), c.expectedCount);
        EXPECT_EQ(static_cast<int>(list.size()), c.expectedCount);
        auto it = list.begin();
        for (int i = 0; i < c.alreadyInList; ++i, ++it) {
            EXPECT_EQ(*it, before[static_cast<size_t>(i)].get());
        }
        for (; it != list.end(); ++it)
            made.push_back(*it);
    }
    EXPECT_EQ(title, QStringLiteral("unchanged"));

    for (size_t i = 0; i < made.size(); ++i) {
        EXPECT_STREQ(made[i]->metaObject()->className(), c.pageClass);
        EXPECT_EQ(made[i]->worksheet(), pages.form.findWorksheet(QString::fromLatin1(c.worksheets[i])));
        EXPECT_EQ(made[i]->form(), &pages.form);
        EXPECT_EQ(made[i]->parentWidget(), page);
    }
    if (*c.pageClass) {
        EXPECT_FALSE(made.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pages1To4, Sk428Worksheets, ::testing::ValuesIn(kWorksheetCases),
    RowName<WorksheetCase>());

TEST(Sk428Pages, page2ClaimBoxSetsTheDisabilityWorksheetFlagOnly)
{
    Sk428Pages pages;
    BaseTaxPage* page = pages.page(2);
    auto* box = page->findChild<StyledCheckBox*>("fld_5844_fld_ws5844_claim");
    ASSERT_NE(box, nullptr);
    page->GetDataFromDoc();
    const QJsonObject formBefore = [&] {
        QJsonObject o;
        for (CField* f : pages.form.fieldList())
            o.insert(f->name(), f->toJson());
        return o;
    }();

    box->setChecked(true);
    EXPECT_EQ(pages.form.fld_5844.claim.value, 1);
    box->setChecked(false);
    EXPECT_EQ(pages.form.fld_5844.claim.value, 0);
    box->setChecked(true);

    QJsonObject formAfter;
    for (CField* f : pages.form.fieldList())
        formAfter.insert(f->name(), f->toJson());
    EXPECT_EQ(formAfter, formBefore);

    // And the other way: the worksheet's flag shows on the page.
    pages.form.fld_5844.claim.value = 0;
    page->GetDataFromDoc();
    EXPECT_FALSE(box->isChecked());
}

} // namespace
