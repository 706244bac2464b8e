// SK428's four pages: what getUIPages hands over, the rules every bound widget follows, the
// worksheet pages of pages 1 and 2, and the page classes themselves.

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
#include <set>
#include <string>
#include <tuple>

namespace {

using Kind = BaseTaxPage::BindKind;

// Which widget shows which field, of what kind, in which order, is the pages' widget tree (sktax
// ui-dump against its golden file), and that every line of the form is bound is the line
// coverage test's; here, the rules no table holds.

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

// The amounts that do not show the host's two decimals: the two rates and the number of children.
const std::map<std::string, int> kDecimals = {{"fld_rate", 4}, {"fld_nonref_rate", 4}, {"fld_6370", 0}};

// The lines with a worksheet; each opens it under the line's code.
const std::set<std::string> kWorksheetLines = {"fld_age_amount", "fld_infirmdep_amount", "fld_caregiver",
                                               "fld_disability", "fld_disability_transfer"};

// Each bound widget of the four pages: in the map of its kind, named for its binding, a child of
// its page; an amount read-only exactly when the calculation produces it or it is the second
// widget of a line shown twice; a flag a check box, a text a line edit, a date a date edit with its
// calendar; the rates and the count with their own decimals, the lines with a worksheet marked with
// their code. The maps hold nothing that is not bound.
TEST(Sk428Pages, everyBindingFollowsTheRulesOfItsKind)
{
    Sk428Pages pages;
    std::set<std::string> decimalsSeen, worksheetsSeen;
    for (int n = 1; n <= 4; ++n) {
        BaseTaxPage* page = pages.page(n);
        ASSERT_FALSE(page->boundWidgets().empty()) << "page " << n;
        std::map<const CField*, int> widgetsOfField;
        for (const BaseTaxPage::BoundWidget& b : page->boundWidgets())
            ++widgetsOfField[b.field];
        for (const BaseTaxPage::BoundWidget& b : page->boundWidgets()) {
            const std::string name = b.name.toStdString();
            SCOPED_TRACE("page " + std::to_string(n) + " " + name);
            const auto [widget, field] = mapEntry(*page, b.kind, b.name);
            ASSERT_EQ(widget, b.widget) << "not in the map of its kind";
            EXPECT_EQ(field, b.field);
            ASSERT_NE(b.field, nullptr);
            EXPECT_EQ(widget->objectName(), b.name);
            EXPECT_EQ(widget->parent(), page);
            EXPECT_EQ(widget->isEnabled(), b.kind != Kind::Calc);
            switch (b.field->kind()) {
            case CField::Kind::Float:
            case CField::Kind::Percent: {
                const bool copy = widgetsOfField[b.field] > 1 && b.name.endsWith(QLatin1String("_1"));
                EXPECT_EQ(b.kind == Kind::Calc, b.field->isCalculated() || copy);
                EXPECT_NE(b.kind, Kind::Check);
                break;
            }
            case CField::Kind::Bool:
                EXPECT_EQ(b.kind, Kind::Check);
                EXPECT_EQ(widget->focusPolicy(), Qt::StrongFocus);
                break;
            case CField::Kind::String:
                EXPECT_EQ(b.kind, Kind::String);
                break;
            case CField::Kind::Date:
                EXPECT_EQ(b.kind, Kind::Date);
                EXPECT_TRUE(static_cast<StyledDateEdit*>(widget)->calendarPopup());
                break;
            case CField::Kind::Int:
                ADD_FAILURE() << "no whole number on these pages";
                break;
            }
            if (auto* edit = qobject_cast<DoubleLineEdit*>(widget)) {
                const auto decimals = kDecimals.find(name);
                EXPECT_EQ(edit->decimalPlaces(), decimals == kDecimals.end() ? 2 : decimals->second);
                if (decimals != kDecimals.end())
                    decimalsSeen.insert(name);
                const bool worksheet = kWorksheetLines.count(name) == 1;
                EXPECT_EQ(edit->worksheetId(), worksheet ? b.field->code() : 0);
                if (worksheet)
                    worksheetsSeen.insert(name);
            }
        }
        EXPECT_EQ(mapSize(*page), page->boundWidgets().size()) << "page " << n;
    }
    EXPECT_EQ(decimalsSeen.size(), kDecimals.size());
    EXPECT_EQ(worksheetsSeen, kWorksheetLines);
}

// Line 11's amount is bound although the form registers it under no name.
TEST(Sk428Pages, page1BindsLine11ToTheMemberTheFormRegistersNowhere)
{
    Sk428Pages pages;
    const BaseTaxPage::BoundWidget* b = pages.page(1)->boundWidget(QStringLiteral("fld_spouseamt_a"));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->field, &pages.form.fld_spouseamt_a);
    EXPECT_EQ(b->kind, Kind::Float);
    EXPECT_EQ(pages.page(1)->fieldPath(b->field), QString());
    // The claim box of line 35 is the disability worksheet's own flag.
    const BaseTaxPage::BoundWidget* claim = pages.page(2)->boundWidget(QStringLiteral("fld_5844_fld_ws5844_claim"));
    ASSERT_NE(claim, nullptr);
    EXPECT_EQ(claim->field, &pages.form.fld_5844.claim);
    EXPECT_EQ(pages.page(2)->fieldPath(claim->field), QStringLiteral("fld_5844/claim"));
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
