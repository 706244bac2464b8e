// The pages of SK(S2), SK(S11), RC360 and T1237: what each form's getUIPages hands over, how the
// generated layout places and labels the lines, and what holds for every bound widget.

#include "BaseTaxPage.h"
#include "HostWidgets.h"
#include "forms/schedules/CTaxData_T1237.h"
#include "forms/schedules/TaxData_SK_RC360.h"
#include "forms/schedules/TaxData_SK_Sch11.h"
#include "forms/schedules/TaxData_SK_Sch2.h"
#include "pages/TaxForm_SK_RC360_tab1.h"
#include "pages/TaxForm_SK_Sch11_tab1.h"
#include "pages/TaxForm_SK_Sch2_tab1.h"
#include "pages/TaxForm_T1237_tab1.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QStyle>
#include <QTranslator>
#include <QVBoxLayout>

#include <algorithm>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

// Readable failure messages.
void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

using Kind = BaseTaxPage::BindKind;

// ---------------------------------------------------------------------------------------------
// The four pages and their forms.

struct PageInfo {
    const char* key;       // short name used in the tables below
    const char* pageClass; // class name, object name and window title of the page
    // Plain function pointers, filled from the templates below, let one table hold four unrelated
    // form and page classes.
    std::unique_ptr<CTaxData_Form> (*makeForm)();
    // The page through its named constructor, without a parent.
    BaseTaxPage* (*makeNamed)(const char* name, CTaxData_Form* form);
    // Object names of the page's grids, in the order in which the outer layout holds them. The
    // grid numbers in the tables further down are indexes into this list, so reordering it moves
    // the rows of those tables to another grid.
    std::vector<const char*> grids;
};

void PrintTo(const PageInfo& p, std::ostream* os)
{
    *os << p.key;
}

// Has the same signature for every form class, because it returns the base type, so its address
// fits PageInfo::makeForm.
template <class Form>
std::unique_ptr<CTaxData_Form> make()
{
    return std::make_unique<Form>();
}

template <class Page>
BaseTaxPage* makeNamed(const char* name, CTaxData_Form* form)
{
    // Without a parent the page belongs to the caller, who must delete it before the form that it
    // was given.
    return new Page(name, form, nullptr);
}

// The table is a local static, built on the first call, so it is ready when the test
// instantiations ask for it during static initialization, whatever the order of the other globals.
// It then lives to the end of the run, which OpenPage needs for its reference.
const std::vector<PageInfo>& pageInfos()
{
    static const std::vector<PageInfo> infos = {
        {"Sch2", "TaxForm_SK_Sch2_tab1", &make<TaxData_SK_Sch2>,
         &makeNamed<TaxForm_SK_Sch2_tab1>, {"gridLayout"}},
        {"Sch11", "TaxForm_SK_Sch11_tab1", &make<TaxData_SK_Sch11>,
         &makeNamed<TaxForm_SK_Sch11_tab1>, {"gridLayout"}},
        {"RC360", "TaxForm_SK_RC360_tab1", &make<TaxData_SK_RC360>,
         &makeNamed<TaxForm_SK_RC360_tab1>, {"gridLayout", "gridLayout1", "gridLayout2"}},
        {"T1237", "TaxForm_T1237_tab1", &make<CTaxData_T1237>, &makeNamed<TaxForm_T1237_tab1>,
         {"gridLayout"}},
    };
    return infos;
}

// Looks a page up by its short name. An unknown key, such as a misspelt one in a table row,
// records a failure and gives the first page, so that callers always get a valid reference; the
// test then goes on but is already marked as failed.
const PageInfo& pageInfo(const std::string& key)
{
    for (const PageInfo& info : pageInfos()) {
        if (key == info.key)
            return info;
    }
    ADD_FAILURE() << "no page " << key;
    return pageInfos().front();
}

// A form with its one page, made the way the host makes it. The page goes first.
struct OpenPage {
    // Held by reference, so the PageInfo must outlive this object. Both sources used here do: the
    // static table and the parameter that the test framework keeps for the running test.
    const PageInfo& info;
    // Members are destroyed in reverse order of declaration, so form has to stay above page: the
    // page holds a pointer to the form and must be gone first.
    std::unique_ptr<CTaxData_Form> form;
    std::unique_ptr<BaseTaxPage> page;

    explicit OpenPage(const PageInfo& pageInfo, bool initFieldMap = true)
        : info(pageInfo), form(pageInfo.makeForm())
    {
        std::list<BaseTaxPage*> pages;
        // With a null parent nothing else owns the pages that the form appends to the list, so
        // this object has to take them over or delete them.
        form->getUIPages(pages, nullptr);
        if (pages.size() == 1) {
            // page is set only when there is exactly one. With another number the pages are
            // deleted below and page stays null, which is why the tests check open.page before
            // they use it.
            page.reset(pages.front());
        } else {
            ADD_FAILURE() << info.key << ": " << pages.size() << " pages";
            for (BaseTaxPage* p : pages)
                delete p;
        }
        // Binding is a separate step after construction. Tests that look at the unbound state, or
        // that set fields before binding, pass false and call InitFieldMap themselves if they need
        // it.
        if (page && initFieldMap)
            page->InitFieldMap();
    }

    // Gives null when there is no page, when the index lies past the page's list of grids or when
    // no grid has that name, so a wrong table row ends in a failed assertion instead of a read
    // past the vector.
    QGridLayout* grid(int index) const
    {
        if (!page || index >= static_cast<int>(info.grids.size()))
            return nullptr;
        return page->findChild<QGridLayout*>(QLatin1String(info.grids[index]));
    }
};

// Starts as "not in the grid". Row and column -1 match no table row, so a widget that is missing
// or sits in another grid fails the comparison without a special case.
struct Cell {
    int row = -1, col = -1, rowSpan = 0, colSpan = 0;
};

Cell cellOf(QGridLayout* grid, QWidget* widget)
{
    Cell c;
    // indexOf gives -1 for a widget that the grid does not hold, and then the cell keeps its
    // starting values. A null grid is treated the same way.
    const int i = grid ? grid->indexOf(widget) : -1;
    if (i >= 0)
        grid->getItemPosition(i, &c.row, &c.col, &c.rowSpan, &c.colSpan);
    return c;
}

// The widget -> field entry of a kind's map pair, and the name -> widget entry.
QWidget* mappedWidget(const BaseTaxPage& p, Kind kind, const QString& name)
{
    // The lambda is generic because the maps hold different widget classes. Its return type is
    // spelt out so that each class, and the null for a name that is not found, converts to
    // QWidget*.
    auto look = [&name](const auto& map) -> QWidget* {
        auto it = map.find(name);
        return it == map.end() ? nullptr : it->second;
    };
    switch (kind) {
    case Kind::Float: return look(p.m_mapFloatEdit);
    case Kind::Calc: return look(p.m_mapCalcEdit);
    case Kind::Check: return look(p.m_mapCheckBox);
    case Kind::Combo: return look(p.m_mapComboBox);
    case Kind::Date: return look(p.m_mapDateEdit);
    case Kind::String: return look(p.m_mapStringEdit);
    }
    return nullptr;
}

CField* mappedField(const BaseTaxPage& p, Kind kind, QWidget* widget)
{
    // Walks through the map instead of calling find, because the caller has only a QWidget*, while
    // find would want the map's own key type. The maps are as small as one page, so the cost does
    // not matter.
    auto look = [widget](const auto& map) -> CField* {
        for (const auto& entry : map) {
            if (entry.first == widget)
                return entry.second;
        }
        return nullptr;
    };
    switch (kind) {
    case Kind::Float: return look(p.m_mapFloatEditField);
    case Kind::Calc: return look(p.m_mapCalcEditField);
    case Kind::Check: return look(p.m_mapCheckBoxField);
    case Kind::Combo: return look(p.m_mapComboBoxField);
    case Kind::Date: return look(p.m_mapDateEditField);
    case Kind::String: return look(p.m_mapStringEditField);
    }
    return nullptr;
}

// Sizes of a kind's name -> widget and widget -> field maps.
std::pair<size_t, size_t> mapSizes(const BaseTaxPage& p, Kind kind)
{
    // Gives the two sizes separately, so the caller can see when a widget was entered in one map
    // of the pair but not in the other.
    switch (kind) {
    case Kind::Float: return {p.m_mapFloatEdit.size(), p.m_mapFloatEditField.size()};
    case Kind::Calc: return {p.m_mapCalcEdit.size(), p.m_mapCalcEditField.size()};
    case Kind::Check: return {p.m_mapCheckBox.size(), p.m_mapCheckBoxField.size()};
    case Kind::Combo: return {p.m_mapComboBox.size(), p.m_mapComboBoxField.size()};
    case Kind::Date: return {p.m_mapDateEdit.size(), p.m_mapDateEditField.size()};
    case Kind::String: return {p.m_mapStringEdit.size(), p.m_mapStringEditField.size()};
    }
    return {0, 0};
}

// The loops over kinds see only what is listed here. A kind added to BindKind has to be added here
// too, as well as to the switches above, or its maps go unchecked.
const Kind kAllKinds[] = {Kind::Float, Kind::Calc, Kind::Check, Kind::Combo, Kind::Date,
                          Kind::String};

// Every entry of the twelve maps, for comparing two states of a page.
using MapEntry = std::tuple<int, QString, const void*, const void*>;
// Flattens the maps into one list that can be compared with ==. Entries of a name map have a null
// last element and those of a widget map have an empty name, so the two sorts cannot be mistaken
// for each other; the leading number keeps the kinds apart.
std::vector<MapEntry> allMapEntries(const BaseTaxPage& p)
{
    std::vector<MapEntry> out;
    auto names = [&out](int pair, const auto& map) {
        for (const auto& e : map)
            out.emplace_back(pair, e.first, e.second, nullptr);
    };
    auto widgets = [&out](int pair, const auto& map) {
        for (const auto& e : map)
            out.emplace_back(pair, QString(), e.first, e.second);
    };
    // Each kind's two maps share one number, from 0 for Float to 5 for String. A widget that moved
    // from one kind to another would therefore change the list even if its name and address stayed
    // the same.
    names(0, p.m_mapFloatEdit);
    widgets(0, p.m_mapFloatEditField);
    names(1, p.m_mapCalcEdit);
    widgets(1, p.m_mapCalcEditField);
    names(2, p.m_mapCheckBox);
    widgets(2, p.m_mapCheckBoxField);
    names(3, p.m_mapComboBox);
    widgets(3, p.m_mapComboBoxField);
    names(4, p.m_mapDateEdit);
    widgets(4, p.m_mapDateEditField);
    names(5, p.m_mapStringEdit);
    widgets(5, p.m_mapStringEditField);
    return out;
}

// Test names of the tables whose rows say what they show.
template <class Row>
std::string byWhat(const ::testing::TestParamInfo<Row>& p)
{
    return p.param.what;
}

// ---------------------------------------------------------------------------------------------
// The bindings of each page. Which widget shows which field, of what kind, in which cell and in
// which order, is the page's widget tree (sktax ui-dump against its golden files), and that every
// line of a form is bound is the line coverage test's; here, what holds for every binding.

class PageCase : public ::testing::TestWithParam<PageInfo> {};

// The short key serves as the suffix of the test name, where the framework accepts only letters,
// digits and underscores and wants no duplicates.
std::string pageCaseName(const ::testing::TestParamInfo<PageInfo>& info)
{
    return info.param.key;
}

// The field a binding's name designates in the data object: the field of that name or, for a
// copy ("_1") of a line shown twice, the field of the line it copies.
CField* namedField(CTaxData_Form& form, const QString& name)
{
    // The full name is tried first, so a field whose own name ends in "_1" is found as itself.
    // Only then is the ending cut: "fld_5902_1" would lead to "fld_5902". Null means that neither
    // exists.
    if (CField* f = form.findField(name))
        return f;
    return name.endsWith(QLatin1String("_1")) ? form.findField(name.chopped(2)) : nullptr;
}

// Each bound widget: of its kind's class, a child of the page named for its binding, enabled
// exactly when editable, registered in its kind's pair only and mapped to its field; check and
// combo boxes take the focus from the keyboard; amounts show the host's two decimals and open no
// worksheet on these pages. The maps hold nothing that is not bound.
TEST_P(PageCase, everyBindingIsItsKindsWidgetInItsKindsPairOnly)
{
    OpenPage open(GetParam());
    ASSERT_NE(open.page, nullptr);
    BaseTaxPage& page = *open.page;
    // Without this check a page that binds nothing would pass, because the loops below would have
    // nothing to look at.
    ASSERT_FALSE(page.boundWidgets().empty());
    for (const BaseTaxPage::BoundWidget& b : page.boundWidgets()) {
        const std::string name = b.name.toStdString();
        QWidget* widget = b.widget;
        ASSERT_NE(widget, nullptr) << name;
        // Calculated and entered amounts use the same widget class; what tells them apart is the
        // enabled state checked below. Date and String end in the default branch and fail, as
        // these pages have none.
        switch (b.kind) {
        case Kind::Float:
        case Kind::Calc: EXPECT_NE(qobject_cast<DoubleLineEdit*>(widget), nullptr) << name; break;
        case Kind::Check: EXPECT_NE(qobject_cast<StyledCheckBox*>(widget), nullptr) << name; break;
        case Kind::Combo: EXPECT_NE(qobject_cast<CT1ComboBox*>(widget), nullptr) << name; break;
        default: ADD_FAILURE() << name << ": no such kind on these pages";
        }
        EXPECT_EQ(widget->parentWidget(), &page) << name;
        EXPECT_EQ(widget->objectName(), b.name);
        EXPECT_EQ(widget->isEnabled(), b.kind != Kind::Calc) << name;
        if (b.kind == Kind::Check || b.kind == Kind::Combo) {
            EXPECT_EQ(widget->focusPolicy(), Qt::StrongFocus) << name;
        }
        CField* field = namedField(*open.form, b.name);
        ASSERT_NE(field, nullptr) << name;
        EXPECT_EQ(b.field, field) << name;
        // Looks for the widget in the maps of every kind, not just its own, so a widget bound
        // twice under different kinds is caught even though its own pair is right.
        for (Kind k : kAllKinds) {
            if (k == b.kind) {
                EXPECT_EQ(mappedWidget(page, k, b.name), widget) << name;
                EXPECT_EQ(mappedField(page, k, widget), field) << name;
            } else {
                EXPECT_EQ(mappedWidget(page, k, b.name), nullptr) << name << " also bound as " << BaseTaxPage::kindName(k);
                EXPECT_EQ(mappedField(page, k, widget), nullptr) << name;
            }
        }
        if (auto* edit = qobject_cast<DoubleLineEdit*>(widget)) {
            EXPECT_EQ(edit->worksheetId(), 0) << name;
            EXPECT_EQ(edit->decimalPlaces(), 2) << name;
        }
    }
    // The loop above starts from the bindings and cannot see extra map entries. Comparing sizes
    // closes that gap: if a page binds 12 amounts of a kind, both maps of that kind must have
    // exactly 12 entries.
    for (Kind k : kAllKinds) {
        size_t expected = 0;
        for (const BaseTaxPage::BoundWidget& b : page.boundWidgets())
            expected += b.kind == k;
        EXPECT_EQ(mapSizes(page, k), std::make_pair(expected, expected)) << BaseTaxPage::kindName(k);
    }
}

// What the user does to a widget reaches its field only for the editable kinds.
TEST_P(PageCase, editReachesTheFieldOnlyWhenEditable)
{
    // Copies the bindings out of a page that is destroyed when the lambda returns. The widget and
    // field pointers in the copy are then dangling, so the loop may use only the names and must
    // look each binding up again in its own page.
    const std::vector<BaseTaxPage::BoundWidget> bindings = [&] {
        OpenPage open(GetParam());
        return open.page ? open.page->boundWidgets() : std::vector<BaseTaxPage::BoundWidget>();
    }();
    ASSERT_FALSE(bindings.empty());
    for (const BaseTaxPage::BoundWidget& bound : bindings) {
        // A page of its own for each widget, so that no edit sees another's.
        OpenPage open(GetParam());
        ASSERT_NE(open.page, nullptr);
        const BaseTaxPage::BoundWidget* b = open.page->boundWidget(bound.name);
        ASSERT_NE(b, nullptr);
        const std::string name = b->name.toStdString();
        if (auto* edit = qobject_cast<DoubleLineEdit*>(b->widget)) {
            auto* amount = static_cast<CFloatField*>(b->field);
            // A known start value that differs from the typed one. For a calculated amount,
            // finding 5.0 afterwards proves that the edit was ignored, which a start value of zero
            // would show less clearly.
            amount->value = 5.0;
            edit->setText(QStringLiteral("1,234.56"));
            // setText clears the modified flag of a line edit, so it is set again here, after the
            // text, to make the change look typed. editingFinished is then emitted by hand, since
            // no key press or loss of focus happens in the test.
            edit->setModified(true);
            Q_EMIT edit->editingFinished();
            if (b->kind == Kind::Float)
                EXPECT_DOUBLE_EQ(amount->value, 1234.56) << name;
            else
                EXPECT_DOUBLE_EQ(amount->value, 5.0) << name << ": a calculated amount took input";
        } else if (auto* box = qobject_cast<StyledCheckBox*>(b->widget)) {
            auto* flag = static_cast<CBoolField*>(b->field);
            // Checked and then unchecked, so both directions have to reach the field; a handler
            // that only ever stores 1 would fail at the second step.
            box->setChecked(true);
            EXPECT_EQ(flag->value, 1) << name;
            box->setChecked(false);
            EXPECT_EQ(flag->value, 0) << name;
        } else if (auto* combo = qobject_cast<CT1ComboBox*>(b->widget)) {
            auto* type = static_cast<CIntField*>(b->field);
            // Each number differs from the one before, because a combo box reports a change only
            // when its index really changes. The order is mixed and ends at 0, so storing a
            // running count instead of the chosen item's value would not pass.
            for (int program : {3, 1, 4, 2, 0}) {
                combo->setCurrentIndex(combo->indexOfValue(program));
                EXPECT_EQ(type->value, program) << name;
            }
        } else {
            ADD_FAILURE() << name << ": unexpected widget class " << b->widget->metaObject()->className();
        }
    }
}

// The host fills each widget from its field; a copy from the field of the line it copies.
TEST_P(PageCase, everyWidgetShowsItsFieldsValue)
{
    OpenPage open(GetParam());
    ASSERT_NE(open.page, nullptr);
    ASSERT_FALSE(open.page->boundWidgets().empty());
    for (const BaseTaxPage::BoundWidget& b : open.page->boundWidgets()) {
        const std::string name = b.name.toStdString();
        if (auto* edit = qobject_cast<DoubleLineEdit*>(b.widget)) {
            *static_cast<CFloatField*>(b.field) = 98765.4;
            // Called again after each field is set, so that every widget is checked against a
            // value written just before. The amount 98765.4 must appear as 98,765.40, which shows
            // both the grouping and the filled second decimal.
            open.page->GetDataFromDoc();
            EXPECT_EQ(edit->text(), QStringLiteral("98,765.40")) << name;
        } else if (auto* box = qobject_cast<StyledCheckBox*>(b.widget)) {
            static_cast<CBoolField*>(b.field)->value = 1;
            open.page->GetDataFromDoc();
            EXPECT_TRUE(box->isChecked()) << name;
        } else if (auto* combo = qobject_cast<CT1ComboBox*>(b.widget)) {
            static_cast<CIntField*>(b.field)->value = 3;
            open.page->GetDataFromDoc();
            EXPECT_EQ(combo->currentValue(), 3) << name;
        } else {
            ADD_FAILURE() << name << ": unexpected widget class " << b.widget->metaObject()->className();
        }
    }
}

// A second call must neither add entries nor replace widgets. The lists contain addresses, so even
// a widget rebuilt under the same name would count as a difference.
TEST_P(PageCase, initFieldMapTwiceLeavesTheMapsAsTheyWere)
{
    OpenPage open(GetParam());
    ASSERT_NE(open.page, nullptr);
    const std::vector<MapEntry> once = allMapEntries(*open.page);
    ASSERT_FALSE(once.empty());
    // The list of bindings is separate from the maps. A map would swallow a repeated key
    // unnoticed, but the list would grow, so its length is compared as well.
    const size_t bound = open.page->boundWidgets().size();
    open.page->InitFieldMap();
    EXPECT_EQ(allMapEntries(*open.page), once);
    EXPECT_EQ(open.page->boundWidgets().size(), bound);
}

// The widgets already exist at this point, since the constructor builds them; only the link
// between widgets and fields waits for InitFieldMap.
TEST_P(PageCase, nothingIsBoundBeforeInitFieldMap)
{
    OpenPage open(GetParam(), /*initFieldMap=*/false);
    ASSERT_NE(open.page, nullptr);
    EXPECT_TRUE(allMapEntries(*open.page).empty());
    EXPECT_TRUE(open.page->boundWidgets().empty());
}

// getUIPages appends one page numbered 1 for the form itself, under the given parent.
TEST_P(PageCase, getUIPagesAppendsOnePageNumberedOne)
{
    const PageInfo& info = GetParam();
    auto form = info.makeForm();
    QWidget parent;
    // Stands for a page that another form put into the list before. Its number 7 differs from the
    // expected 1, so a page that took its number from the list or from the earlier page would be
    // noticed.
    BaseTaxPage earlier(7, form.get(), nullptr);
    std::list<BaseTaxPage*> pages{&earlier};

    // The result is the number of pages added, not the length of the list: 1 here, although the
    // list then holds 2.
    EXPECT_EQ(form->getUIPages(pages, &parent), 1);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages.front(), &earlier);
    BaseTaxPage* page = pages.back();
    EXPECT_STREQ(page->metaObject()->className(), info.pageClass);
    // The direct base is compared, so a class placed between the page and BaseTaxPage would fail.
    // The class name above also needs the page to have a meta-object of its own, as otherwise it
    // would report its base's name.
    EXPECT_EQ(page->metaObject()->superClass(), &BaseTaxPage::staticMetaObject);
    EXPECT_EQ(page->pageNumber(), 1);
    EXPECT_EQ(page->data(), form.get());
    EXPECT_EQ(page->parentWidget(), &parent);
    // Deleted by hand while parent and form still exist. Deleting a child widget also takes it out
    // of its parent, so the parent does not delete it a second time.
    delete page;
}

// The generated setupUi(): name, title, size, background, the outer layout and its grids.
TEST_P(PageCase, setupUiBuildsThePageFrame)
{
    const PageInfo& info = GetParam();
    OpenPage open(info);
    ASSERT_NE(open.page, nullptr);
    BaseTaxPage& page = *open.page;
    EXPECT_EQ(page.objectName(), QLatin1String(info.pageClass));
    EXPECT_EQ(page.windowTitle(), QLatin1String(info.pageClass));
    EXPECT_EQ(page.size(), QSize(735, 630));
    EXPECT_FALSE(page.autoFillBackground());

    auto* outer = qobject_cast<QVBoxLayout*>(page.layout());
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(outer->objectName(), QStringLiteral("verticalLayout"));
    // The count must match exactly, so an extra spacer or widget between the grids fails here, and
    // the loop below can use the same index for the layout's items and for info.grids.
    ASSERT_EQ(outer->count(), static_cast<int>(info.grids.size()));
    for (int i = 0; i < outer->count(); ++i) {
        // An item that is a widget or a spacer has no layout, so the cast gives null and the
        // assertion stops before the name is read.
        auto* grid = qobject_cast<QGridLayout*>(outer->itemAt(i)->layout());
        ASSERT_NE(grid, nullptr) << "item " << i;
        EXPECT_EQ(grid->objectName(), QLatin1String(info.grids[i]));
        EXPECT_EQ(outer->stretch(i), 0);
    }
}

// The named constructor keeps the host's name; setupUi() names only a page without one.
TEST_P(PageCase, namedConstructorKeepsTheNameItIsGiven)
{
    const PageInfo& info = GetParam();
    auto form = info.makeForm();
    // The title is still the class name here, so only the object name depends on what the host
    // passes in.
    std::unique_ptr<BaseTaxPage> named(info.makeNamed("host page name", form.get()));
    EXPECT_EQ(named->objectName(), QStringLiteral("host page name"));
    EXPECT_EQ(named->pageName(), QStringLiteral("host page name"));
    EXPECT_EQ(named->windowTitle(), QLatin1String(info.pageClass));
    EXPECT_EQ(named->data(), form.get());
    EXPECT_EQ(named->size(), QSize(735, 630));

    std::unique_ptr<BaseTaxPage> unnamed(info.makeNamed("", form.get()));
    EXPECT_EQ(unnamed->objectName(), QLatin1String(info.pageClass));
}

// Every text goes through translate() with the page class as context; style sheets do not.
TEST_P(PageCase, textsAreTranslatedInThePageContextAndStyleSheetsAreNot)
{
    // Puts angle brackets around each text that it is asked for in the page's own context. For
    // another context it returns a null string, which makes Qt fall back to the source text, so a
    // text translated under the wrong context shows up without brackets.
    class Marker : public QTranslator {
    public:
        explicit Marker(const char* context) : m_context(context) {}
        // A QTranslator with no file loaded calls itself empty; this one makes its texts in code
        // and has to say that it has some.
        bool isEmpty() const override { return false; }
        QString translate(const char* context, const char* source, const char*,
                          int) const override
        {
            if (qstrcmp(context, m_context) != 0)
                return QString();
            return QStringLiteral("<") + QString::fromUtf8(source) + QStringLiteral(">");
        }

    private:
        const char* m_context;
    };

    const PageInfo& info = GetParam();
    Marker marker(info.pageClass);
    // Has to be installed before the page is built, because the texts are fetched during
    // construction. It is removed straight afterwards, before the first assertion that could leave
    // the test early.
    QCoreApplication::installTranslator(&marker);
    OpenPage open(info);
    QCoreApplication::removeTranslator(&marker);
    ASSERT_NE(open.page, nullptr);

    EXPECT_EQ(open.page->windowTitle(), QStringLiteral("<%1>").arg(info.pageClass));
    int styled = 0;
    for (QLabel* label : open.page->findChildren<QLabel*>()) {
        // An empty label fails this check too, so a label without text does not go unnoticed.
        EXPECT_TRUE(label->text().startsWith('<') && label->text().endsWith('>'))
            << label->objectName().toStdString() << ": " << label->text().toStdString();
        if (!label->styleSheet().isEmpty()) {
            // The style sheet must come through without brackets. If it had been sent through
            // translate(), the marker would have changed it, and a real translation could break
            // the black code boxes.
            EXPECT_EQ(label->styleSheet(), QStringLiteral("background: black; color: white"));
            ++styled;
        }
    }
    for (StyledCheckBox* box : open.page->findChildren<StyledCheckBox*>())
        EXPECT_EQ(box->text(), QStringLiteral("<overwrite>"));
    // Only Sch2 and RC360 have labels with the black code look; Sch11 and T1237 must have none.
    // Counting them also makes sure that the comparison inside the loop really ran on the pages
    // that need it.
    EXPECT_EQ(styled > 0, info.key != std::string("Sch11") && info.key != std::string("T1237"));
}

// Covers every TEST_P of PageCase in this source, including those defined further down, since the
// framework combines tests and parameters only when the run starts.
INSTANTIATE_TEST_SUITE_P(SchedulePages, PageCase, ::testing::ValuesIn(pageInfos()),
                         pageCaseName);

// ---------------------------------------------------------------------------------------------
// Texts, fonts and looks of the labels that carry the form's structure.

enum Look { Plain, Code, Sign };

struct LabelRow {
    const char* what; // test name
    const char* page;
    // Place of the label: the index of the grid in PageInfo::grids, then the row and column where
    // the label starts. The row span is not listed because it must be 1 for each of these labels.
    int grid, row, col, colSpan;
    const char* cls;  // QLabel or UnderlineLabel
    const char* text;
    int pointSize;    // 0: the default font, not bold
    Look look;
    int alignment;    // -1: the default
};

void PrintTo(const LabelRow& p, std::ostream* os)
{
    *os << p.what;
}

// A sample of the labels, not the full list. The first row reads: in grid 0 of Sch2, a QLabel
// starts at row 1, column 1, spans 18 columns and shows the title in bold 12 point. The alignment
// is the integer value of the Qt flags, for example 130 = 128 + 2, vertically centred and
// right-aligned. The first entry of a row becomes the test name and must be unique.
const LabelRow kLabelRows[] = {
    {"Sch2Title", "Sch2", 0, 1, 1, 18, "QLabel",
     "Provincial Amounts Transferred From Your Spouse or Common-Law Partner", 12, Plain, 132},
    {"Sch2Intro", "Sch2", 0, 3, 1, 18, "QLabel",
     "Complete this schedule to claim a transfer of the unused part of your spouse's or "
     "common-law partner's provincial amounts shown below.", 0, Plain, -1},
    {"Sch2Heading10pt", "Sch2", 0, 5, 1, 18, "QLabel",
     "Amount for dependent children born 18 or younger in tax year", 10, Plain, -1},
    {"Sch2Line1Description", "Sch2", 0, 6, 1, 15, "UnderlineLabel",
     "Enter the amount from line 58210 of his or her form SK428", 0, Plain, -1},
    {"Sch2Code59010", "Sch2", 0, 6, 16, 1, "QLabel", "59010", 0, Code, 130},
    {"Sch2Line2SharesRowWithCheckBox", "Sch2", 0, 9, 1, 12, "UnderlineLabel",
     "Enter the amount from line 58080 of his or her Form SK428.", 0, Plain, -1},
    {"Sch2Code59020", "Sch2", 0, 9, 16, 1, "QLabel", "59020+", 0, Code, 130},
    {"Sch2Code59030", "Sch2", 0, 11, 16, 1, "QLabel", "59030+", 0, Code, 130},
    {"Sch2Line4MaximumSpaced", "Sch2", 0, 13, 1, 15, "UnderlineLabel",
     "Enter the amount from line 58360 of his or her Form SK428 (maximum $1,000).", 0, Plain, -1},
    {"Sch2Line9FromLines21To24", "Sch2", 0, 24, 1, 9, "UnderlineLabel",
     "Amount from lines 21 to 24 of their Form SK428", 0, Plain, -1},
    {"Sch2Code59050", "Sch2", 0, 13, 16, 1, "QLabel", "59050+", 0, Code, 130},
    {"Sch2Code59070", "Sch2", 0, 15, 16, 1, "QLabel", "59070+", 0, Code, 130},
    {"Sch2TotalRightAligned", "Sch2", 0, 17, 1, 15, "UnderlineLabel", "Add lines 1 to 5.", 0,
     Plain, 2},
    {"Sch2EqualsSign", "Sch2", 0, 17, 16, 1, "QLabel", "=", 0, Sign, 130},
    {"Sch2Line7InMiddleColumn", "Sch2", 0, 22, 1, 12, "UnderlineLabel",
     "calculation: amount from line 8 of his or her Form SK428 divided by 10.5%.", 0, Plain, -1},
    {"Sch2Line8InInnerColumn", "Sch2", 0, 23, 12, 1, "QLabel", "8", 0, Plain, -1},
    {"Sch2CarriedRight", "Sch2", 0, 26, 12, 1, "QLabel", "=>", 0, Plain, -1},
    {"Sch2MinusSign", "Sch2", 0, 26, 13, 1, "QLabel", "-", 0, Sign, 130},
    {"Sch2Code59120", "Sch2", 0, 28, 16, 1, "QLabel", "59120-", 0, Code, 130},
    {"Sch2Line12Number", "Sch2", 0, 28, 18, 1, "QLabel", "12", 0, Plain, -1},
    {"Sch2ResultCaption10pt", "Sch2", 0, 30, 1, 15, "UnderlineLabel",
     "Provincial amounts transferred from your spouse or common-law partner", 10, Plain, -1},
    {"Sch2ClosingNote", "Sch2", 0, 31, 1, 18, "QLabel",
     "Enter this amount on line 58640 of your Form SK428.", 0, Plain, -1},

    {"Sch11Title", "Sch11", 0, 2, 1, 16, "QLabel",
     "Unused Saskatchewan tuition and education amounts claimed by the student for 2020", 12,
     Plain, -1},
    {"Sch11Line1", "Sch11", 0, 5, 1, 13, "UnderlineLabel",
     "from your last year's notice of assessment or notice of reassessment", 0, Plain, -1},
    {"Sch11Line2InnerColumn", "Sch11", 0, 9, 1, 10, "UnderlineLabel",
     "following calculation: amount from line 8 of your Form SK428 divided by 10.5%.", 0, Plain,
     -1},
    {"Sch11Line3SaysWhatItAdds", "Sch11", 0, 10, 1, 10, "UnderlineLabel",
     "Line 20 plus lines 21 to 24, 32, 33, 35 and 36 of your Form SK428", 0, Plain, -1},
    {"Sch11MinusSign", "Sch11", 0, 10, 11, 1, "QLabel", "-", 0, Sign, 130},
    {"Sch11Heading8pt", "Sch11", 0, 12, 1, 16, "QLabel",
     "Unused Saskatchewan tuition and education amounts claimed for 2020:", 8, Plain, -1},
    {"Sch11SecondTitle", "Sch11", 0, 15, 1, 16, "QLabel",
     "Transfer/Carryforward of unused amount", 12, Plain, -1},
    {"Sch11Line8Caption", "Sch11", 0, 18, 1, 13, "UnderlineLabel",
     "Total unused provincial amount available to carry forward to future", 8, Plain, -1},
    {"Sch11Line8Number", "Sch11", 0, 18, 16, 1, "QLabel", "8", 0, Plain, -1},

    {"RC360Part1Title", "RC360", 0, 1, 1, 11, "QLabel", "Part 1 - Graduate tuition tax credit",
     12, Plain, -1},
    {"RC360Line1Description", "RC360", 0, 4, 1, 10, "UnderlineLabel", "notice of reassessment.",
     0, Plain, -1},
    {"RC360Line1NumberHasCodeLook", "RC360", 0, 4, 10, 1, "QLabel", "1", 0, Code, 130},
    {"RC360CertificateHeading", "RC360", 1, 5, 1, 1, "QLabel", "[Certificate]", 0, Plain, -1},
    {"RC360Column4Heading", "RC360", 1, 5, 8, 2, "QLabel", "[Column 4]", 0, Plain, -1},
    {"RC360Column1Note", "RC360", 1, 8, 2, 2, "QLabel", "Graduate Retention Certificate.", 0,
     Plain, -1},
    {"RC360ProgramCodeIsPlain", "RC360", 1, 9, 2, 1, "QLabel", "[59700]", 0, Plain, -1},
    {"RC360Certificate3Number", "RC360", 1, 11, 1, 1, "QLabel", "3", 0, Plain, -1},
    {"RC360Certificate3Fees", "RC360", 1, 11, 6, 1, "QLabel", "[59770]", 0, Plain, -1},
    {"RC360TotalCaption", "RC360", 1, 12, 5, 3, "QLabel", "Total eligible tuition amount", 8,
     Plain, -1},
    {"RC360FixedRate", "RC360", 1, 13, 8, 1, "QLabel", "10%", 0, Plain, -1},
    {"RC360Line6Number", "RC360", 1, 13, 9, 1, "QLabel", "[6 x]", 0, Plain, -1},
    {"RC360Line7Carried", "RC360", 1, 14, 10, 1, "QLabel", "[7 +]", 0, Plain, -1},
    {"RC360Line8Caption", "RC360", 2, 1, 1, 11, "UnderlineLabel",
     "Total Saskatchewan graduate tuition tax credit available", 8, Plain, -1},
    {"RC360Line8NumberHasCodeLook", "RC360", 2, 1, 11, 1, "QLabel", "8 =", 0, Code, 130},
    {"RC360Line9FromSK428Line78", "RC360", 2, 4, 1, 11, "UnderlineLabel",
     "Enter the amount from line 78 of Form SK428, Saskatchewan Tax.", 0, Plain, -1},
    {"RC360Line10GoesToSK428Line79", "RC360", 2, 7, 1, 12, "QLabel",
     "Enter the amount from line 8 or line 9, whichever is less. Enter the result on line 79 of "
     "Form SK428.", 0, Plain, -1},
    {"RC360Line10NumberHasCodeLook", "RC360", 2, 6, 11, 1, "QLabel", "10 =", 0, Code, 130},
    {"RC360Part2Title", "RC360", 2, 11, 1, 12, "QLabel",
     "Part 2 - Unused credit available to carry forward", 12, Plain, -1},
    {"RC360Line12NumberHasCodeLook", "RC360", 2, 14, 11, 1, "QLabel", "12-", 0, Code, 130},
    {"RC360Line13NumberHasCodeLook", "RC360", 2, 15, 11, 1, "QLabel", "13=", 0, Code, 130},

    {"T1237Step1Title", "T1237", 0, 2, 1, 17, "QLabel",
     "Step 1 - Taxable income excluding eligible taxable capital gains", 12, Plain, -1},
    {"T1237Line1OuterColumn", "T1237", 0, 3, 1, 14, "UnderlineLabel",
     "Enter your taxable income from line 26000 of your return.", 0, Plain, -1},
    {"T1237TimesSign", "T1237", 0, 8, 12, 1, "QLabel", "X", 0, Sign, 130},
    {"T1237FixedRate50", "T1237", 0, 8, 13, 1, "QLabel", "50%", 0, Plain, 2},
    {"T1237EligibleCarried", "T1237", 0, 19, 14, 1, "QLabel", "=>", 0, Plain, -1},
    {"T1237EligibleHeading", "T1237", 0, 18, 1, 17, "QLabel", "Eligible taxable capital gains",
     8, Plain, -1},
    {"T1237Step2Title", "T1237", 0, 23, 1, 17, "QLabel",
     "Step 2 - Adjusted Saskatchewan tax on taxable income", 12, Plain, -1},
    {"T1237Line15NumberWithoutDescription", "T1237", 0, 25, 17, 1, "QLabel", "15", 0, Plain, -1},
    {"T1237Line16Numbered", "T1237", 0, 26, 17, 1, "QLabel", "16", 0, Plain, -1},
    {"T1237Line7FromLine12700", "T1237", 0, 11, 1, 11, "UnderlineLabel",
     "Enter the amount from line 12700 of your return", 0, Plain, -1},
    {"T1237Line8FromLine25300", "T1237", 0, 12, 1, 11, "UnderlineLabel",
     "Enter the net capital losses of other years from line 25300 of your return", 0, Plain, -1},
    {"T1237Line11FromLine25400", "T1237", 0, 16, 1, 11, "UnderlineLabel",
     "Enter your capital gains deduction from line 25400 of your return", 0, Plain, -1},
    {"T1237HeadingSpeltSaskatchewan", "T1237", 0, 30, 1, 17, "QLabel",
     "Saskatchewan tax on taxable income excluding eligible taxable capital gains", 8, Plain, -1},
    {"T1237FixedRate1050", "T1237", 0, 35, 13, 1, "QLabel", "10.50%", 0, Plain, 2},
    {"T1237MultiJurisdictionNote", "T1237", 0, 41, 1, 17, "QLabel",
     "Section SK428MJ in Part 4 of T2203, Provincial and Territorial Taxes for 2020 -", 0, Plain,
     -1},
    {"T1237ClosingNote", "T1237", 0, 46, 1, 17, "QLabel",
     "Enter this amount on line 55 of your Form SK428. (If you have to pay tax to more than one "
     "jurisdiction, enter the amount on", 0, Plain, -1},
};

class PageLabel : public ::testing::TestWithParam<LabelRow> {};

TEST_P(PageLabel, labelHasItsTextPlaceAndLook)
{
    const LabelRow& r = GetParam();
    OpenPage open(pageInfo(r.page));
    ASSERT_NE(open.page, nullptr);
    QGridLayout* grid = open.grid(r.grid);
    ASSERT_NE(grid, nullptr);
    // The label that starts in the cell: on RC360 a description spanning from the left may
    // cover the cell as well.
    QLabel* label = nullptr;
    // Goes through the grid's items and stops at the first label whose own start cell matches.
    // Items that are not labels give a null candidate, which the condition rules out before it
    // compares the cell.
    for (int i = 0; i < grid->count() && !label; ++i) {
        auto* candidate = qobject_cast<QLabel*>(grid->itemAt(i)->widget());
        const Cell c = cellOf(grid, candidate);
        if (candidate && c.row == r.row && c.col == r.col)
            label = candidate;
    }
    ASSERT_NE(label, nullptr) << "no label starts at " << r.row << "," << r.col;
    // The cast above also accepts classes derived from QLabel, so the exact class name is compared
    // to tell an UnderlineLabel from a plain label.
    EXPECT_STREQ(label->metaObject()->className(), r.cls);
    EXPECT_EQ(label->text(), QString::fromUtf8(r.text));
    const Cell cell = cellOf(grid, label);
    EXPECT_EQ(cell.colSpan, r.colSpan);
    EXPECT_EQ(cell.rowSpan, 1);

    // A row with a point size also expects bold: 75 is QFont::Bold on the 0 to 99 weight scale. A
    // row with 0 checks only that the font is not bold and does not look at its size.
    if (r.pointSize) {
        EXPECT_EQ(label->font().pointSize(), r.pointSize);
        EXPECT_EQ(label->font().weight(), 75);
    } else {
        EXPECT_FALSE(label->font().bold());
    }
    // Code expects the black style sheet, while Plain and Sign both expect an empty one. Sign
    // therefore adds nothing to the check and only tells the reader what the label is.
    EXPECT_EQ(label->styleSheet(),
              r.look == Code ? QStringLiteral("background: black; color: white") : QString());
    // For -1 the label is compared with a newly made QLabel rather than with a fixed number, so
    // the row means whatever Qt uses as its default.
    if (r.alignment >= 0)
        EXPECT_EQ(static_cast<int>(label->alignment()), r.alignment);
    else
        EXPECT_EQ(label->alignment(), QLabel().alignment());
}

INSTANTIATE_TEST_SUITE_P(SchedulePages, PageLabel, ::testing::ValuesIn(kLabelRows),
                         byWhat<LabelRow>);

// Cells that the form leaves empty.
struct EmptyCell {
    // Names the test and so must be unique. The position is read as in LabelRow, but it is a
    // single cell and has no span.
    const char* what;
    const char* page;
    int grid, row, col;
};

void PrintTo(const EmptyCell& p, std::ostream* os)
{
    *os << p.what;
}

// The counterpart of the label table: places where neighbouring lines have a sign or a description
// and this line must have none, so that a pattern copied from row to row is noticed.
const EmptyCell kEmptyCells[] = {
    {"Sch2Line2HasNoMiddleSign", "Sch2", 0, 9, 13},
    {"Sch2Line7HasNoSign", "Sch2", 0, 22, 13},
    {"Sch2Line8HasNoSign", "Sch2", 0, 23, 10},
    {"Sch11Line1HasNoSign", "Sch11", 0, 5, 14},
    {"RC360Column3HasNoSign", "RC360", 1, 9, 10},
    {"T1237Line15HasNoDescription", "T1237", 0, 25, 1},
    {"T1237Line17HasNoDescription", "T1237", 0, 27, 1},
    {"T1237Line19HasNoDescription", "T1237", 0, 29, 1},
    {"T1237Line21HasNoSign", "T1237", 0, 33, 15},
};

class PageEmptyCell : public ::testing::TestWithParam<EmptyCell> {};

TEST_P(PageEmptyCell, cellIsEmpty)
{
    const EmptyCell& c = GetParam();
    OpenPage open(pageInfo(c.page));
    ASSERT_NE(open.page, nullptr);
    QGridLayout* grid = open.grid(c.grid);
    ASSERT_NE(grid, nullptr);
    // itemAtPosition also finds an item that merely spans the cell. A description from further
    // left that reaches into it would therefore count as filling it, which is stricter than
    // comparing start cells.
    QLayoutItem* item = grid->itemAtPosition(c.row, c.col);
    // A spacer paints nothing, so it still counts as empty. The message is built only on failure,
    // when an item that is not a spacer is known to be there.
    EXPECT_TRUE(item == nullptr || item->spacerItem() != nullptr)
        << "found " << item->widget()->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(SchedulePages, PageEmptyCell, ::testing::ValuesIn(kEmptyCells),
                         byWhat<EmptyCell>);

// ---------------------------------------------------------------------------------------------
// Rules and spacers.

struct RuleRow {
    const char* what;
    const char* page;
    int grid;
    // The object name under which the page is searched. The grid index does not take part in the
    // search; it only says where the rule found must be placed.
    const char* name;
    int row, col, colSpan;
};

void PrintTo(const RuleRow& p, std::ostream* os)
{
    *os << p.what;
}

const RuleRow kRuleRows[] = {
    {"Sch2Top", "Sch2", 0, "line", 0, 1, 19},
    {"Sch2Bottom", "Sch2", 0, "line1", 33, 1, 19},
    {"Sch11Top", "Sch11", 0, "line", 0, 1, 17},
    {"Sch11Bottom", "Sch11", 0, "line1", 21, 1, 17},
    {"RC360Top", "RC360", 0, "line", 0, 1, 12},
    {"RC360BottomInThirdGrid", "RC360", 2, "line1", 18, 1, 13},
    {"T1237Top", "T1237", 0, "line", 0, 1, 18},
    {"T1237Bottom", "T1237", 0, "line1", 49, 1, 18},
};

class PageRule : public ::testing::TestWithParam<RuleRow> {};

TEST_P(PageRule, ruleIsASunkenHorizontalLine)
{
    const RuleRow& r = GetParam();
    OpenPage open(pageInfo(r.page));
    ASSERT_NE(open.page, nullptr);
    auto* rule = open.page->findChild<QFrame*>(QLatin1String(r.name));
    ASSERT_NE(rule, nullptr);
    // QLabel is itself a QFrame, so the search by type could return a label that carries this
    // name. The exact class name rules that out.
    EXPECT_STREQ(rule->metaObject()->className(), "QFrame");
    EXPECT_EQ(rule->frameShape(), QFrame::HLine);
    EXPECT_EQ(rule->frameShadow(), QFrame::Sunken);
    // If the rule sits in another grid than the row says, cellOf gives -1 for row and column and
    // the checks below fail. This matters for RC360, whose bottom rule belongs to the third grid,
    // index 2.
    const Cell cell = cellOf(open.grid(r.grid), rule);
    EXPECT_EQ(cell.row, r.row);
    EXPECT_EQ(cell.col, r.col);
    EXPECT_EQ(cell.colSpan, r.colSpan);
}

INSTANTIATE_TEST_SUITE_P(SchedulePages, PageRule, ::testing::ValuesIn(kRuleRows),
                         byWhat<RuleRow>);

// ---------------------------------------------------------------------------------------------
// Object names. Labels, underlined descriptions and rules are numbered per kind in creation
// order, which is the grids' order, row by row and left to right; cells listed here were added
// to a page after its names were fixed, and are made last so that they take the next free names.

struct LateCell {
    // Identifies a cell by page, grid and start position. If the layout of a page moves such a
    // cell, its entry has to move with it, or the numbering test reports a missing late cell.
    const char* page;
    int grid, row, col;
};

const LateCell kLateCells[] = {
    {"T1237", 0, 26, 17}, // the number of line 16
};

bool isLate(const char* page, int grid, const Cell& c)
{
    // Compares where the widget starts and ignores spans, so another widget that merely reaches
    // over a listed cell is not taken for a late one.
    for (const LateCell& late : kLateCells) {
        if (page == std::string(late.page) && grid == late.grid && c.row == late.row &&
            c.col == late.col)
            return true;
    }
    return false;
}

TEST_P(PageCase, labelsAndRulesAreNumberedInGridOrder)
{
    const PageInfo& info = GetParam();
    OpenPage open(info);
    ASSERT_NE(open.page, nullptr);

    // Declared outside the loop over the grids, so the numbers run on from one grid to the next
    // and do not start again at each grid.
    std::map<QString, int> used; // name base -> names given so far
    // Works out the name that a widget must have from its class and from how many of that class
    // came before it. It changes the counter on each call, so it must be called once per widget
    // and in the expected order.
    auto expectNumbered = [&used](QWidget* w, const Cell& c) {
        const QString cls = QLatin1String(w->metaObject()->className());
        QString base;
        if (cls == QLatin1String("QLabel"))
            base = QStringLiteral("label");
        else if (cls == QLatin1String("UnderlineLabel"))
            base = QStringLiteral("underlineLabel");
        else if (cls == QLatin1String("QFrame"))
            base = QStringLiteral("line");
        // Any other class is an entry widget named after its field. It takes no number, so adding
        // an amount or a check box does not shift the names of the labels after it.
        if (base.isEmpty()) {
            EXPECT_TRUE(w->objectName().startsWith(QLatin1String("fld_")))
                << w->objectName().toStdString() << " at " << c.row << "," << c.col;
            return;
        }
        // The first of a kind has the bare name and the numbers start with the second: "label",
        // "label1", "label2". The post-increment gives the count before this widget, which is
        // exactly that number.
        const int n = used[base]++;
        EXPECT_EQ(w->objectName(), n == 0 ? base : base + QString::number(n))
            << "at " << c.row << "," << c.col;
    };

    // Collects late cells over all grids. They are numbered only after the last grid, because each
    // of them takes a name that follows all the regular ones.
    std::vector<std::pair<QWidget*, Cell>> late;
    for (int g = 0; g < static_cast<int>(info.grids.size()); ++g) {
        QGridLayout* grid = open.grid(g);
        ASSERT_NE(grid, nullptr);
        std::vector<std::pair<QWidget*, Cell>> cells;
        // These starting values make the comparison below hold when a grid has no late cell:
        // firstLate is then the item count, which is larger than the last index, and lastOnTime
        // stays -1 if the grid has no regular widget.
        int firstLate = grid->count();
        int lastOnTime = -1;
        for (int i = 0; i < grid->count(); ++i) {
            QWidget* w = grid->itemAt(i)->widget();
            if (!w)
                continue;
            const Cell c = cellOf(grid, w);
            // Spacers have already been skipped, so they affect neither the order check nor the
            // names.
            if (isLate(info.key, g, c)) {
                late.emplace_back(w, c);
                firstLate = std::min(firstLate, i);
            } else {
                lastOnTime = i;
                cells.emplace_back(w, c);
            }
        }
        // A late cell is made after everything else of its grid.
        EXPECT_GT(firstLate, lastOnTime) << "grid " << g;
        // The items come in the order in which they were added to the grid, while names are
        // expected by position. Sorting by row and then column makes the expected order
        // independent of how the page was filled; widgets that start in the same cell keep their
        // order of adding.
        std::stable_sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
            return std::make_pair(a.second.row, a.second.col) <
                   std::make_pair(b.second.row, b.second.col);
        });
        // Has to run before the late cells are numbered, and grid by grid, because every call uses
        // up the next number.
        for (const auto& cell : cells)
            expectNumbered(cell.first, cell.second);
    }
    for (const auto& cell : late)
        expectNumbered(cell.first, cell.second);

    // Every late cell of the page was found.
    size_t expectedLate = 0;
    // Without this count, an entry of the table that matches no widget would go unnoticed: the
    // cell would simply be numbered with the others or not be there at all.
    for (const LateCell& c : kLateCells)
        expectedLate += info.key == std::string(c.page);
    EXPECT_EQ(late.size(), expectedLate);
}

// A run of spacers from `firstCol`, one per width, all of one height.
struct SpacerRun {
    const char* page;
    int grid, row, firstCol;
    // Item i of the list belongs to column firstCol + i, so the list also fixes how many columns
    // the run covers. Leaving out a width would move all the later ones one column to the left.
    std::vector<int> widths;
    int height;
};

const std::vector<SpacerRun>& spacerRuns()
{
    // Must list every spacer of the four pages, since the test also compares the total. The long
    // runs set the column widths: the one of Sch2 in row 32 has 19 entries, for columns 0 to 18.
    // The short entry {10} with height 1 is a single spacer in the page's right margin.
    static const std::vector<SpacerRun> runs = {
        {"Sch2", 0, 0, 0, {1}, 28},
        {"Sch2", 0, 0, 20, {10}, 1},
        {"Sch2", 0, 2, 0, {1}, 16},
        {"Sch2", 0, 4, 0, {1}, 16},
        {"Sch2", 0, 16, 0, {1}, 16},
        {"Sch2", 0, 18, 0, {1}, 16},
        {"Sch2", 0, 32, 0, {20, 35, 35, 35, 35, 35, 35, 35, 35, 25, 10, 25, 1, 10, 25, 1, 10, 25, 1},
         18},
        {"Sch2", 0, 33, 20, {10}, 1},

        {"Sch11", 0, 0, 0, {1}, 28},
        {"Sch11", 0, 0, 18, {10}, 1},
        {"Sch11", 0, 3, 0, {1}, 16},
        {"Sch11", 0, 6, 0, {1}, 16},
        {"Sch11", 0, 14, 0, {1}, 16},
        {"Sch11", 0, 20, 0, {20, 35, 35, 35, 35, 35, 35, 25, 25, 26, 25, 10, 25, 1, 10, 25, 1}, 18},
        {"Sch11", 0, 21, 18, {10}, 1},

        {"RC360", 0, 0, 0, {1}, 28},
        {"RC360", 0, 0, 13, {10}, 1},
        {"RC360", 0, 2, 0, {1}, 8},
        {"RC360", 0, 5, 0, {20, 35, 35, 35, 35, 35, 35, 35, 35, 90, 10, 25}, 8},
        {"RC360", 1, 0, 0, {1}, 28},
        {"RC360", 1, 4, 0, {1}, 8},
        {"RC360", 1, 15, 0, {20, 40, 30, 80, 30, 45, 30, 45, 45, 14, 20, 50}, 8},
        {"RC360", 2, 0, 0, {1}, 28},
        {"RC360", 2, 3, 0, {1}, 8},
        {"RC360", 2, 5, 0, {1}, 8},
        {"RC360", 2, 8, 0, {1}, 8},
        {"RC360", 2, 10, 0, {1}, 8},
        {"RC360", 2, 12, 0, {1}, 8},
        {"RC360", 2, 17, 0, {20, 35, 35, 35, 35, 35, 35, 35, 35, 35, 35, 10, 25}, 18},
        {"RC360", 2, 18, 14, {10}, 1},

        {"T1237", 0, 0, 0, {1}, 28},
        {"T1237", 0, 0, 19, {10}, 1},
        {"T1237", 0, 10, 0, {1}, 16},
        {"T1237", 0, 14, 0, {1}, 16},
        {"T1237", 0, 22, 0, {1}, 16},
        {"T1237", 0, 32, 0, {1}, 16},
        {"T1237", 0, 39, 0, {1}, 16},
        {"T1237", 0, 48, 0, {20, 35, 35, 35, 35, 35, 35, 35, 25, 25, 25, 25, 10, 25, 1, 10, 25, 1},
         18},
        {"T1237", 0, 49, 19, {10}, 1},
    };
    return runs;
}

// Every spacer of the page, and no other, with its size and a fixed extent.
TEST_P(PageCase, spacersFixTheMarginsAndColumnWidths)
{
    const PageInfo& info = GetParam();
    OpenPage open(info);
    ASSERT_NE(open.page, nullptr);
    int expected = 0;
    for (const SpacerRun& run : spacerRuns()) {
        if (info.key != std::string(run.page))
            continue;
        QGridLayout* grid = open.grid(run.grid);
        ASSERT_NE(grid, nullptr);
        for (size_t i = 0; i < run.widths.size(); ++i) {
            const int col = run.firstCol + static_cast<int>(i);
            // Counted before the spacer is looked up, so expected is the number that the table
            // asks for, not the number that was found.
            ++expected;
            QLayoutItem* item = grid->itemAtPosition(run.row, col);
            // A cell that holds a widget gives a null spacer just as an empty cell does, so the
            // assertion below covers both.
            QSpacerItem* spacer = item ? item->spacerItem() : nullptr;
            ASSERT_NE(spacer, nullptr) << "grid " << run.grid << " row " << run.row << " col " << col;
            EXPECT_EQ(spacer->sizeHint(), QSize(run.widths[i], run.height))
                << "grid " << run.grid << " row " << run.row << " col " << col;
            // A column-width spacer must not grow: a margin stays a margin.
            const bool horizontal = run.height <= run.widths[i] || run.widths.size() > 1;
            // Chooses the direction that must be fixed. A single spacer 10 wide and 1 high is
            // horizontal; one 1 wide and 28 high is vertical and sets a row's height. In a longer
            // run each spacer is horizontal, even one 1 wide and 18 high, because the run sets
            // column widths.
            EXPECT_EQ(horizontal ? spacer->sizePolicy().horizontalPolicy()
                                 : spacer->sizePolicy().verticalPolicy(),
                      QSizePolicy::Fixed)
                << "grid " << run.grid << " row " << run.row << " col " << col;
        }
    }
    // Counts all spacers in the page's grids without looking at the table. The first loop finds
    // missing ones and this total finds extra ones, which would otherwise quietly change the
    // spacing.
    int found = 0;
    for (const char* gridName : info.grids) {
        auto* grid = open.page->findChild<QGridLayout*>(QLatin1String(gridName));
        ASSERT_NE(grid, nullptr);
        for (int i = 0; i < grid->count(); ++i)
            found += grid->itemAt(i)->spacerItem() != nullptr;
    }
    EXPECT_EQ(found, expected);
}

// ---------------------------------------------------------------------------------------------
// The three certificates of RC360 offer the graduate retention program types.

TEST(RC360Page, eachCertificateOffersNoneAndProgramTypesOneToFour)
{
    OpenPage open(pageInfo("RC360"));
    ASSERT_NE(open.page, nullptr);
    // The program type combos of the three certificates. Each is filled separately, so each is
    // checked.
    for (const char* name : {"fld_5970", "fld_5973", "fld_5976"}) {
        auto* combo = open.page->findChild<CT1ComboBox*>(QLatin1String(name));
        ASSERT_NE(combo, nullptr) << name;
        std::vector<int> values;
        // Reads the number stored with each item, not the text shown, because that number is what
        // ends up in the field. The order matters as well: 0 for none comes first.
        for (int i = 0; i < combo->count(); ++i)
            values.push_back(combo->itemData(i).toInt());
        EXPECT_EQ(values, (std::vector<int>{0, 1, 2, 3, 4})) << name;
    }
}

TEST(RC360Page, loadingTheProgramTypesLeavesTheStoredTypesAlone)
{
    const PageInfo& info = pageInfo("RC360");
    // Left unbound so that the stored types can be set before InitFieldMap fills the combo boxes.
    OpenPage open(info, /*initFieldMap=*/false);
    ASSERT_NE(open.page, nullptr);
    auto* form = static_cast<TaxData_SK_RC360*>(open.form.get());
    // None of the three is 0. Filling an empty combo box selects its first item, so if that
    // selection were passed on to the field, the stored type would turn into 0 and be noticed.
    form->fld_5970.value = 3;
    form->fld_5973.value = 2;
    form->fld_5976.value = 4;
    open.page->InitFieldMap();
    // The second call repeats the filling on boxes that already have items. It must neither touch
    // the fields nor, as the count of 5 below shows, add the items again.
    open.page->InitFieldMap();
    EXPECT_EQ(form->fld_5970.value, 3);
    EXPECT_EQ(form->fld_5973.value, 2);
    EXPECT_EQ(form->fld_5976.value, 4);
    open.page->GetDataFromDoc();
    auto* second = open.page->findChild<CT1ComboBox*>(QStringLiteral("fld_5973"));
    ASSERT_NE(second, nullptr);
    // Shows that the box can still find the stored type among its items after both calls, so the
    // value is displayed as well as kept.
    EXPECT_EQ(second->currentValue(), 2);
    EXPECT_EQ(second->count(), 5);
}

TEST(Sch2Page, overwriteBoxesLeaveLines2And3Editable)
{
    OpenPage open(pageInfo("Sch2"));
    ASSERT_NE(open.page, nullptr);
    // Both boxes are ticked before the lines are looked at, so the check below shows that ticking
    // does not disable the amounts.
    for (const char* box : {"fld_overwrite_5902", "fld_overwrite_5903"}) {
        auto* check = open.page->findChild<StyledCheckBox*>(QLatin1String(box));
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(check->text(), QStringLiteral("overwrite"));
        check->setChecked(true);
    }
    for (const char* line : {"fld_5902", "fld_5903"})
        EXPECT_TRUE(open.page->findChild<DoubleLineEdit*>(QLatin1String(line))->isEnabled());
}

// ---------------------------------------------------------------------------------------------
// Shown offscreen with amounts in every line, each page lays out without clipping or overlap.
// The pictures are kept under the build directory for review.

// Where a label paints its text, in page coordinates.
QRect textRect(const QLabel* label)
{
    // Measures the text and places it inside the label as its alignment says. The contents
    // rectangle is relative to the label, so the label's position is added to get page
    // coordinates; this works because the labels are direct children of the page.
    const QSize text = label->fontMetrics().size(Qt::TextSingleLine, label->text());
    return QStyle::alignedRect(Qt::LeftToRight, label->alignment(), text, label->contentsRect())
        .translated(label->pos());
}

TEST_P(PageCase, renderedPageIsNeitherClippedNorOverlapping)
{
    const PageInfo& info = GetParam();
    OpenPage open(info);
    ASSERT_NE(open.page, nullptr);
    for (const BaseTaxPage::BoundWidget& b : open.page->boundWidgets()) {
        // Goes by the kind of the field, not of the binding, so calculated amounts are filled as
        // well as entered ones. 123456.78 is a long amount, which puts the width of the fields to
        // the test.
        if (b.field->kind() == CField::Kind::Float)
            static_cast<CFloatField*>(b.field)->value = 123456.78;
    }
    BaseTaxPage& page = *open.page;
    page.show();
    // Lets the pending show and layout events run. Before that the widgets do not have their final
    // geometry, and the checks below would measure the wrong rectangles.
    QCoreApplication::processEvents();

    const QString dir = QStringLiteral(SK_BINARY_DIR "/pages-png");
    // mkpath also succeeds when the directory is already there, so repeated runs work and replace
    // the pictures of the run before.
    ASSERT_TRUE(QDir().mkpath(dir));
    const QString file = dir + QLatin1Char('/') + QLatin1String(info.pageClass) + ".png";
    EXPECT_TRUE(page.grab().save(file)) << file.toStdString();

    // The area that a widget really covers, with its name for the failure message. For labels this
    // is the text and not the whole label, since a label often spans many columns that its text
    // does not fill.
    struct Painted {
        QString name;
        QRect rect;
    };
    std::vector<Painted> painted;
    // Only direct children: the inner widgets of a combo box, for example, lie inside their owner
    // and would be reported as overlapping it.
    for (QWidget* w : page.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!w->isVisible())
            continue;
        const std::string name = w->objectName().toStdString();
        EXPECT_TRUE(page.rect().contains(w->geometry())) << name << " is cut off";
        if (auto* label = qobject_cast<QLabel*>(w)) {
            const QRect text = textRect(label);
            // Compares the bare text width with the room inside the label. The labels have one
            // line, so wider text would be cut off.
            EXPECT_LE(text.width(), label->contentsRect().width()) << name << " is clipped";
            painted.push_back({w->objectName(), text});
        } else if (auto* edit = qobject_cast<DoubleLineEdit*>(w)) {
            // An empty field would pass the width check below without showing anything, so it is
            // ruled out first.
            EXPECT_FALSE(edit->text().isEmpty()) << name;
            // Leaves more than four pixels for the edges of the field: in a field 90 pixels wide,
            // the text may take at most 85.
            EXPECT_LT(edit->fontMetrics().horizontalAdvance(edit->text()), edit->width() - 4)
                << name << " cannot show " << edit->text().toStdString();
            painted.push_back({w->objectName(), w->geometry()});
        } else if (!qobject_cast<QFrame*>(w)) { // the rules stand alone in their rows
            painted.push_back({w->objectName(), w->geometry()});
        }
    }
    for (size_t i = 0; i < painted.size(); ++i) {
        // Starting at i + 1 compares each pair once and never a widget with itself. Rectangles
        // that only touch have no pixel in common and do not count as intersecting, so neighbours
        // may lie edge to edge.
        for (size_t j = i + 1; j < painted.size(); ++j) {
            EXPECT_FALSE(painted[i].rect.intersects(painted[j].rect))
                << painted[i].name.toStdString() << " overlaps " << painted[j].name.toStdString();
        }
    }
}

} // namespace
