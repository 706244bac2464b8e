// The typical event, end to end on real widgets: a return loaded into the document, SK428
// page 1 built and shown as the host shows it, 12,000 typed into line 28; then the figures of
// the recalculated return on the pages, in the federal return and in the e-file, against what
// `sktax calc --json` gives for the same return. And every page of every form built, shown,
// edited and destroyed (run under AddressSanitizer as well).

#include "SktaxRun.h"

#include "BaseTaxPage.h"
#include "HostWidgets.h"
#include "ReturnDocument.h"
#include "WorksheetPages.h"
#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <memory>
#include <ostream>
#include <vector>

namespace {

// A document that notes what line 28 held each time a recalculation began.
class WatchedDocument : public ReturnDocument {
public:
    void recalculate() override
    {
        if (!returns().empty())
            line28AtStart.push_back(sk428Amount("fld_58357"));
        ReturnDocument::recalculate();
    }
    double sk428Amount(const char* field) const
    {
        const CField* f = taxpayer().form(QStringLiteral("SK428"))->findField(QLatin1String(field));
        return f ? static_cast<const CFloatField*>(f)->value : -1.0;
    }
    std::vector<double> line28AtStart;
};

// Loads `example` with the entered values of its forms left out, and calculates it once.
bool loadWithoutEnteredValues(const char* example, ReturnDocument& doc, QString* why)
{
    ReturnInput input;
    InputError error;
    if (!readReturnFile(readFileBytes(examplePath(QLatin1String(example))), &input, &error)) {
        *why = error.describe();
        return false;
    }
    input.forms.clear();
    if (!doc.loadModule(QStringLiteral(SK_MODULE), why))
        return false;
    if (!doc.build(input, &error)) {
        *why = error.describe();
        return false;
    }
    doc.recalculate();
    return true;
}

const JsonValue& at(const JsonValue& v, std::initializer_list<const char*> path)
{
    static const JsonValue missing;
    const JsonValue* p = &v;
    for (const char* key : path) {
        p = p->find(QLatin1String(key));
        if (!p)
            return missing;
    }
    return *p;
}

enum class Finish { ReturnKey, FocusMovesOn };

struct FinishCase {
    const char* name;
    Finish how;
};

void PrintTo(const FinishCase& c, std::ostream* os)
{
    *os << c.name;
}

class TypicalEvent : public ::testing::TestWithParam<FinishCase> {};

TEST_P(TypicalEvent, firstTimeHomeBuyersAmountTypedOnPage1IsCappedCalculatedAndFiled)
{
    // What the same return with 12,000 entered on line 28 gives, from sktax as a process.
    const SktaxRun calc = runSktax({QStringLiteral("calc"), examplePath(QStringLiteral("single-first-home")),
                                    QStringLiteral("--json")});
    ASSERT_EQ(calc.status, 0) << calc.err.toStdString();
    JsonValue expected;
    JsonSyntaxError syntax;
    ASSERT_TRUE(readJson(calc.out, &expected, &syntax));
    const JsonValue& expectedSk428 = at(expected, {"taxpayer", "forms", "SK428"});
    ASSERT_EQ(at(expectedSk428, {"fld_58357"}).toNumber(), 10000.0);

    WatchedDocument doc;
    QString why;
    ASSERT_TRUE(loadWithoutEnteredValues("single-first-home", doc, &why)) << why.toStdString();
    ASSERT_EQ(doc.sk428Amount("fld_58357"), 0.0);
    const double line80Before = doc.sk428Amount("fld_SK_tax");

    CTaxData_Form* sk428 = doc.taxpayer().form(QStringLiteral("SK428"));
    std::list<BaseTaxPage*> built;
    ASSERT_EQ(sk428->getUIPages(built, nullptr), 1);
    std::vector<std::unique_ptr<BaseTaxPage>> pages(built.begin(), built.end());
    ASSERT_EQ(pages.size(), 4u);
    for (const auto& p : pages) {
        p->InitFieldMap();
        p->setDocument(&doc);
    }
    BaseTaxPage* page1 = pages[0].get();
    BaseTaxPage* page3 = pages[2].get();
    page1->show();
    page3->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page1));

    auto* line28 = page1->findChild<DoubleLineEdit*>(QStringLiteral("fld_58357"));
    ASSERT_NE(line28, nullptr);
    EXPECT_EQ(line28->text(), QStringLiteral("0.00"));
    doc.line28AtStart.clear();

    QApplication::setActiveWindow(page1);
    line28->setFocus();
    line28->selectAll();
    QTest::keyClicks(line28, QStringLiteral("12,000"));
    EXPECT_EQ(doc.sk428Amount("fld_58357"), 0.0) << "typing alone stores nothing";
    EXPECT_TRUE(doc.line28AtStart.empty());
    if (GetParam().how == Finish::ReturnKey) {
        QTest::keyClick(line28, Qt::Key_Return);
    } else {
        ASSERT_TRUE(QTest::qWaitForWindowActive(page1));
        ASSERT_TRUE(line28->hasFocus());
        page1->findChild<DoubleLineEdit*>(QStringLiteral("fld_58316"))->setFocus();
        EXPECT_FALSE(line28->hasFocus());
    }

    // Stored as typed, then capped by the calculation that the edit started, once.
    ASSERT_EQ(doc.line28AtStart.size(), 1u);
    EXPECT_EQ(doc.line28AtStart.front(), 12000.0);
    EXPECT_EQ(doc.sk428Amount("fld_58357"), 10000.0);
    EXPECT_EQ(line28->text(), QStringLiteral("10,000.00"));

    // Line 80 and the federal return follow, as sktax calc has them; page 3 shows line 80.
    const double line80 = at(expectedSk428, {"fld_SK_tax"}).toNumber();
    EXPECT_NE(line80, line80Before);
    EXPECT_DOUBLE_EQ(doc.sk428Amount("fld_SK_tax"), line80);
    EXPECT_DOUBLE_EQ(doc.taxpayer().t1->provincialTax, at(expected, {"taxpayer", "federal", "provincialTax"}).toNumber());
    const BaseTaxPage::BoundWidget* shown80 = page3->boundWidget(QStringLiteral("fld_SK_tax"));
    ASSERT_NE(shown80, nullptr);
    double shownValue = 0;
    QString parseWhy;
    ASSERT_TRUE(static_cast<DoubleLineEdit*>(shown80->widget)->amount(&shownValue, &parseWhy));
    EXPECT_NEAR(shownValue, line80, 0.005);
    // Lines 29 and 30 on page 1 show the capped amount in their totals.
    for (const char* line : {"fld_after_58357", "fld_b4_58360"}) {
        double v = 0;
        ASSERT_TRUE(page1->findChild<DoubleLineEdit*>(QLatin1String(line))->amount(&v, &parseWhy));
        EXPECT_NEAR(v, at(expectedSk428, {line}).toNumber(), 0.005) << line;
    }

    // The e-file: the line with code 58357 and 10000, and all of it as sktax calc files it.
    const auto value = doc.taxpayer().efileValues.find(58357);
    ASSERT_NE(value, doc.taxpayer().efileValues.end());
    EXPECT_EQ(value->second.amount, 10000.0);
    EXPECT_TRUE(doc.taxpayer().efileText.contains("<comm:FieldCode>58357</comm:FieldCode>\n"
                                                   "<comm:FieldValue>10000</comm:FieldValue>"));
    EXPECT_EQ(doc.taxpayer().efileText.toStdString(),
              readFileBytes(examplePath(QStringLiteral("single-first-home"), ".efile")).toStdString());
    // And the whole result document is the one of the return with the amount entered.
    EXPECT_EQ(writeJson(resultDocumentJson(doc)).toStdString(), calc.out.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Sk428Page1, TypicalEvent,
                         ::testing::Values(FinishCase{"returnKey", Finish::ReturnKey},
                                           FinishCase{"focusMovesOn", Finish::FocusMovesOn}),
                         RowName<FinishCase>());

// Every page of every form, as the host has it from opening to closing: built, bound, attached,
// shown and filled, edited (a recalculation refreshes every open page), its worksheets opened,
// then destroyed with a worksheet dialog still open. The document forgets each page it loses.
TEST(EveryPage, isBuiltShownEditedAndDestroyedCleanly)
{
    ReturnDocument doc;
    ReturnInput input;
    InputError error;
    ASSERT_TRUE(readReturnFile(readFileBytes(examplePath(QStringLiteral("couple-children"))), &input, &error));
    for (const char* key : {"SK_S2", "SK_S11", "RC360", "T1237", "T1284"}) {
        if (!input.formValues(QLatin1String(key)))
            input.forms.emplace_back(QLatin1String(key), JsonValue::object());
    }
    QString why;
    ASSERT_TRUE(doc.loadModule(QStringLiteral(SK_MODULE), &why)) << why.toStdString();
    ASSERT_TRUE(doc.build(input, &error)) << error.describe().toStdString();
    doc.recalculate();

    int built = 0;
    for (const auto& f : doc.taxpayer().forms) {
        std::list<BaseTaxPage*> list;
        f.data->getUIPages(list, nullptr);
        std::vector<std::unique_ptr<BaseTaxPage>> pages(list.begin(), list.end());
        for (const auto& p : pages) {
            p->InitFieldMap();
            p->setDocument(&doc);
            p->show();
            ++built;
        }
        EXPECT_EQ(doc.pages().size(), pages.size()) << f.key.toStdString();
        for (const auto& p : pages) {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(p.get()));
            // An editable amount edited on each page: stored, recalculated, shown again.
            for (const BaseTaxPage::BoundWidget& b : p->boundWidgets()) {
                if (b.kind != BaseTaxPage::BindKind::Float || !b.widget->isEnabled())
                    continue;
                auto* edit = static_cast<DoubleLineEdit*>(b.widget);
                edit->selectAll();
                QTest::keyClicks(edit, QStringLiteral("123"));
                QTest::keyClick(edit, Qt::Key_Return);
                EXPECT_TRUE(p->lastInputError().isEmpty()) << p->lastInputError().toStdString();
                break;
            }
            for (int id : {58080, 58200, 58400, 58440, 58480})
                p->ShowWorksheetEditDlg(id, 0);
        }
        pages.clear();
        EXPECT_TRUE(doc.pages().empty()) << f.key.toStdString() << ": a destroyed page is still open";
    }
    // SK428's four pages and one page of each schedule but T1284.
    EXPECT_EQ(built, 4 + 4);
}

} // namespace
