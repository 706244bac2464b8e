// The host side of the SK428 pages: values shown from the fields, edits stored into them, the
// document asked to recalculate, every open page refreshed, worksheets opened, bad input refused.

#include "Sk428PageSupport.h"

#include "HostWidgets.h"
#include "WorksheetPages.h"
#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include <cmath>
#include <ostream>

namespace {

// Drives the pages through their widgets and checks what reaches the form's fields, the attached
// document and the other pages. The page tests build a fresh Sk428Pages, which holds a form and
// its pages, and many attach a CountingDocument that counts the recalculations and refills asked
// of it. Data goes both ways: a value set directly in a field appears after GetDataFromDoc, while
// an edit is stored in its field, recalculated and shown again. setDocument has to come before the
// edit whose recalculation is counted. Tables of rows feed the parameterized tests, one named test
// per row.
template <class W>
W* widget(BaseTaxPage* page, const char* name)
{
    auto* w = page->findChild<W*>(QString::fromLatin1(name));
    // A gtest ASSERT needs a function returning void, so a missing widget is reported by name here
    // and null still goes back to the caller.
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Types into an amount as a user does, then leaves it with Return.
void typeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    // Selecting and deleting first makes the new text replace the old one instead of being
    // inserted into it. Key presses also mark the edit as modified, where setText would clear that
    // flag.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    // Return makes a QLineEdit with acceptable input emit editingFinished, the signal that ends an
    // edit without moving the focus elsewhere.
    QTest::keyClick(edit, Qt::Key_Return);
}

// ---------------------------------------------------------------------------------------------
// Showing values.

struct ShownAmount {
    const char* name;
    int page;
    // Object name of the widget, which is also the key for boundWidget.
    const char* widget;
    // Raw field value before formatting, so it may carry more decimals than the text shows.
    double value;
    const char* text;
};

// Test output names the row, not its bytes.
void PrintTo(const ShownAmount& c, std::ostream* os)
{
    *os << c.name;
}

// The number of decimals belongs to the widget, not to the value: amounts show two, rates four and
// the children count none. So 0.105 becomes 0.1050 as a rate, while 1234.567 becomes 1,234.57 as
// an amount.
const ShownAmount kShownAmounts[] = {
    {"twoDecimalsWithSeparators", 1, "fld_base_amount", 16065, "16,065.00"},
    {"roundsToCents", 1, "fld_58357", 1234.567, "1,234.57"},
    {"negativeAmount", 3, "fld_6152", -12.5, "-12.50"},
    {"zeroShowsAsZero", 2, "fld_tuition", 0, "0.00"},
    {"rateWithFourDecimals", 1, "fld_rate", 0.105, "0.1050"},
    {"nonRefundableRateWithFourDecimals", 2, "fld_nonref_rate", 0.105, "0.1050"},
    {"childrenCountWithoutDecimals", 1, "fld_6370", 3, "3"},
    {"calculatedCopyShowsItsOriginal", 1, "fld_spouse_amount_1", 5000, "5,000.00"},
    {"largeCalculatedAmount", 3, "fld_SK_tax", 1234567.891, "1,234,567.89"},
};

class ShownAmounts : public ::testing::TestWithParam<ShownAmount> {};

TEST_P(ShownAmounts, getDataFromDocFillsTheWidget)
{
    const ShownAmount& c = GetParam();
    Sk428Pages pages;
    BaseTaxPage* page = pages.page(c.page);
    // The binding gives both the field and the widget that shows it, so a row needs just the
    // widget's name. A copy is tested through whatever field it is bound to.
    const auto* bound = page->boundWidget(QString::fromLatin1(c.widget));
    ASSERT_NE(bound, nullptr);
    // Both casts in this test are unchecked, so a row may only name a DoubleLineEdit bound to a
    // CFloatField. Another kind of widget in the table would be undefined behaviour, not a failed
    // test.
    static_cast<CFloatField*>(bound->field)->value = c.value;
    page->GetDataFromDoc();
    EXPECT_EQ(static_cast<DoubleLineEdit*>(bound->widget)->text().toStdString(), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Sk428, ShownAmounts, ::testing::ValuesIn(kShownAmounts),
    RowName<ShownAmount>());

TEST(Sk428PageValues, getDataFromDocShowsFlagsTextsAndDates)
{
    Sk428Pages pages;
    pages.form.fld_6370_overwrite.value = 1;
    pages.form.fld_childname_2.value = CString("Jean Tremblay");
    pages.form.fld_date_2.value = QDate(2010, 4, 30);
    // A null QDate stands for a date that was not entered. It has to survive the trip to the
    // widget and back as null, not turn into some default day.
    pages.form.fld_date_3.value = QDate();
    pages.page(1)->GetDataFromDoc();
    pages.page(4)->GetDataFromDoc();

    EXPECT_TRUE(widget<StyledCheckBox>(pages.page(1), "fld_6370_overwrite")->isChecked());
    // This flag was left as the form created it, so the check shows that an unset flag gives an
    // unchecked box.
    EXPECT_FALSE(widget<StyledCheckBox>(pages.page(1), "fld_ws_b58317")->isChecked());
    EXPECT_EQ(widget<StringLineEdit>(pages.page(4), "fld_childname_2")->text(),
              QStringLiteral("Jean Tremblay"));
    auto* date2 = widget<StyledDateEdit>(pages.page(4), "fld_date_2");
    EXPECT_EQ(date2->fieldDate(), QDate(2010, 4, 30));
    EXPECT_EQ(date2->text(), QStringLiteral("2010/04/30"));
    auto* date3 = widget<StyledDateEdit>(pages.page(4), "fld_date_3");
    EXPECT_TRUE(date3->fieldDate().isNull());
    // Trimmed because a blank date may be displayed as spaces; what counts is that no digits or
    // separators are visible.
    EXPECT_EQ(date3->text().trimmed(), QString());
    // Filling the widgets is not an edit: nothing was asked of the fields.
    EXPECT_TRUE(pages.form.fld_date_3.value.isNull());
    EXPECT_EQ(pages.form.fld_childname_2.value, QStringLiteral("Jean Tremblay"));
}

// ---------------------------------------------------------------------------------------------
// Storing edits.

TEST(Sk428PageEdits, typedAmountIsStoredAndTheReturnRecalculated)
{
    Sk428Pages pages;
    CountingDocument doc(&pages.form);
    // Every page gets the same document, since the edit is made on page 1 and its effect is looked
    // for on page 2.
    for (auto& p : pages.pages)
        p->setDocument(&doc);
    // Both pages are shown before typing: page 1 has to take the key presses, and page 2 stands
    // for another open page that must be refreshed.
    pages.page(1)->show();
    pages.page(2)->show();

    auto* edit = widget<DoubleLineEdit>(pages.page(1), "fld_58357");
    typeInto(edit, QStringLiteral("12,000"));

    EXPECT_DOUBLE_EQ(pages.form.fld_58357.value, 12000.0);
    EXPECT_TRUE(pages.form.fld_58357.isChanged()); // stored by assignment
    // Exactly one recalculation is expected, so handling the same edit twice would fail here even
    // though the stored value would still be right.
    EXPECT_EQ(doc.recalculations, 1);
    EXPECT_EQ(edit->text(), QStringLiteral("12,000.00"));
    // The document's result reaches the other open page.
    EXPECT_EQ(widget<DoubleLineEdit>(pages.page(2), "fld_b4_58360_1")->text(),
              QStringLiteral("12,000.00"));
}

TEST(Sk428PageEdits, leavingAnUntouchedAmountKeepsItsCents)
{
    Sk428Pages pages;
    CountingDocument doc(&pages.form);
    pages.page(1)->setDocument(&doc);
    // The third decimal is the point of this value. The widget shows 1,234.57, so storing the
    // shown text back would change 1234.567 to 1234.57 without the user having typed anything.
    pages.form.fld_58357.value = 1234.567;
    pages.page(1)->GetDataFromDoc();
    auto* edit = widget<DoubleLineEdit>(pages.page(1), "fld_58357");
    // Emitting the signal by hand imitates tabbing through the amount: the edit ends, but its text
    // was not modified.
    Q_EMIT edit->editingFinished();
    EXPECT_DOUBLE_EQ(pages.form.fld_58357.value, 1234.567);
    EXPECT_EQ(doc.recalculations, 0);
}

TEST(Sk428PageEdits, calculatedAmountIsNotStored)
{
    Sk428Pages pages;
    CountingDocument doc(&pages.form);
    pages.page(1)->setDocument(&doc);
    auto* edit = widget<DoubleLineEdit>(pages.page(1), "fld_b4_58360");
    edit->setText(QStringLiteral("99"));
    // setText clears the modified flag, so it is set again afterwards. Otherwise the edit would
    // look untouched, and the test could pass without showing that a calculated field refuses the
    // value.
    edit->setModified(true);
    Q_EMIT edit->editingFinished();
    EXPECT_EQ(pages.form.fld_b4_58360.value, 0.0);
    EXPECT_EQ(doc.recalculations, 0);
}

TEST(Sk428PageEdits, amountThatIsNotANumberIsRefusedWithWhereAndWhat)
{
    Sk428Pages pages;
    CountingDocument doc(&pages.form);
    pages.page(1)->setDocument(&doc);
    // Assigning to the value member directly leaves isChanged false, which lets the test tell this
    // starting value from one stored by the page.
    pages.form.fld_58357.value = 500;
    pages.page(1)->GetDataFromDoc();
    // The spy must exist before the typing, because it records only signals emitted after its
    // construction.
    QSignalSpy rejected(pages.page(1), &BaseTaxPage::inputRejected);

    auto* edit = widget<DoubleLineEdit>(pages.page(1), "fld_58357");
    pages.page(1)->show();
    typeInto(edit, QStringLiteral("12a"));

    EXPECT_EQ(pages.form.fld_58357.value, 500.0);
    EXPECT_FALSE(pages.form.fld_58357.isChanged());
    EXPECT_EQ(doc.recalculations, 0);
    ASSERT_EQ(rejected.count(), 1);
    // The signal's first argument names the field, so a host can point at the widget; the full
    // message with page, field and typed text is read from lastInputError.
    EXPECT_EQ(rejected.at(0).at(0).toString(), QStringLiteral("fld_58357"));
    EXPECT_EQ(pages.page(1)->lastInputError(),
              QStringLiteral("TaxForm_SK_Tax_tab1, fld_58357: \"12a\" is not an amount"));
    // A refused edit falls back to the stored 500 instead of leaving the bad text in the widget.
    EXPECT_EQ(edit->text(), QStringLiteral("500.00"));

    // A good value afterwards clears the error.
    typeInto(edit, QStringLiteral("600"));
    EXPECT_EQ(pages.form.fld_58357.value, 600.0);
    EXPECT_TRUE(pages.page(1)->lastInputError().isEmpty());
}

TEST(Sk428PageEdits, checkBoxStoresItsFlagAndRecalculates)
{
    Sk428Pages pages;
    CountingDocument doc(&pages.form);
    pages.page(1)->setDocument(&doc);
    auto* box = widget<StyledCheckBox>(pages.page(1), "fld_ws_b58317");
    // A check box has no separate end of editing, so toggling it stores the flag and recalculates
    // straight away.
    box->setChecked(true);
    EXPECT_EQ(pages.form.fld_ws_b58317.value, 1);
    EXPECT_EQ(doc.recalculations, 1);
    // Refreshing shows the stored flag without storing it again.
    pages.page(1)->GetDataFromDoc();
    // The count must stay at 1. If refreshing stored the flag again, each refresh would ask for
    // another recalculation, which in turn refreshes the pages.
    EXPECT_EQ(doc.recalculations, 1);
}

TEST(Sk428PageEdits, birthDateIsStoredAtOnce)
{
    Sk428Pages pages;
    CountingDocument doc(&pages.form);
    pages.page(4)->setDocument(&doc);
    auto* date = widget<StyledDateEdit>(pages.page(4), "fld_date_1");
    // Like the check box, a date needs no Return: changing it is the edit.
    date->setDate(QDate(2015, 6, 1));
    EXPECT_EQ(pages.form.fld_date_1.value, QDate(2015, 6, 1));
    EXPECT_EQ(doc.recalculations, 1);
    // Clearing the date is an edit as well. It stores a null date and raises the count from 1 to
    // 2.
    date->setFieldDate(QDate());
    EXPECT_TRUE(pages.form.fld_date_1.value.isNull());
    EXPECT_EQ(doc.recalculations, 2);
}

struct TextCase {
    const char* name;
    const char* widget;
    int typed;    // characters typed
    // Compared only when the row is stored; after a refusal the test expects an empty widget
    // instead.
    int shown;    // characters the widget keeps
    bool stored;  // the field takes them
};

void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << c.name;
}

// Two different limits meet here. Relation and number widgets stop taking characters at 40 and 20,
// so the rest is dropped and the remainder stored. The name widget lets 121 characters in, and it
// is the field that refuses anything above 120.
const TextCase kTextCases[] = {
    {"relationAt40", "fld_relation_1", 40, 40, true},
    {"relationAbove40IsCut", "fld_relation_1", 41, 40, true},
    {"sinAt20", "fld_sin_2", 20, 20, true},
    {"sinAbove20IsCut", "fld_sin_2", 25, 20, true},
    {"nameBelowTheFieldLimit", "fld_childname_3", 119, 119, true},
    {"nameAtTheFieldLimit", "fld_childname_3", 120, 120, true},
    {"nameAboveTheFieldLimitIsRefused", "fld_childname_3", 121, 121, false},
};

class TextEdits : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextEdits, widgetLimitsCutAndFieldLimitsRefuse)
{
    const TextCase& c = GetParam();
    Sk428Pages pages;
    pages.page(4)->show();
    auto* edit = widget<StringLineEdit>(pages.page(4), c.widget);
    const QString typed(c.typed, QLatin1Char('a'));
    typeInto(edit, typed);
    // The form starts with empty texts, so a refused edit goes back to length 0 in the widget and
    // in the field. For 41 characters typed into the relation, both hold 40.
    EXPECT_EQ(edit->text().size(), c.stored ? c.shown : 0);
    const CField* field = pages.page(4)->boundWidget(QString::fromLatin1(c.widget))->field;
    const QString value = static_cast<const CStringField*>(field)->value;
    EXPECT_EQ(value.size(), c.stored ? c.shown : 0);
    // Cutting at the widget's limit is not an error, so lastInputError stays empty for a shortened
    // text and is filled only when the field refuses.
    EXPECT_EQ(pages.page(4)->lastInputError().isEmpty(), c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Sk428Chart, TextEdits, ::testing::ValuesIn(kTextCases),
    RowName<TextCase>());

// ---------------------------------------------------------------------------------------------
// Reading typed amounts.

struct ParseCase {
    const char* name;
    const char* text;
    bool ok;
    // Expected result when ok is true; rows that are refused do not use it.
    double value;
};

// The text is printed in quotes as well, since rows such as the empty one or the one with spaces
// are hard to tell apart otherwise.
void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << c.name << " \"" << c.text << "\"";
}

// The limit is inclusive: 1000000000000 is read, one more is refused. These whole numbers are
// exact in a double, so the boundary rows are not blurred by rounding. A minus sign may stand
// before the dollar sign, but a sign needs digits after it.
const ParseCase kParseCases[] = {
    {"emptyIsZero", "", true, 0},
    {"plainNumber", "250", true, 250},
    {"thousandsSeparators", "1,234.50", true, 1234.5},
    {"dollarSign", "$99", true, 99},
    {"spacesAround", "  12 ", true, 12},
    {"negative", "-5", true, -5},
    {"negativeDollars", "-$5.25", true, -5.25},
    {"letters", "abc", false, 0},
    {"trailingLetter", "12a", false, 0},
    {"twoPoints", "1.2.3", false, 0},
    {"doubleMinus", "--5", false, 0},
    {"loneMinus", "-", false, 0},
    {"justBelowTheLimit", "999999999999", true, 999999999999.0},
    {"atTheLimit", "1000000000000", true, 1e12},
    {"aboveTheLimit", "1000000000001", false, 0},
};

class AmountText : public ::testing::TestWithParam<ParseCase> {};

TEST_P(AmountText, readsWhatTheUserTyped)
{
    const ParseCase& c = GetParam();
    DoubleLineEdit edit;
    edit.setText(QString::fromLatin1(c.text));
    // Starting at -1 exposes a call that reports success without writing a result; with 0 the row
    // for empty text could pass by accident.
    double v = -1;
    QString why;
    EXPECT_EQ(edit.amount(&v, &why), c.ok) << why.toStdString();
    if (c.ok) {
        EXPECT_DOUBLE_EQ(v, c.value);
    } else {
        EXPECT_FALSE(why.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    DoubleLineEdit, AmountText, ::testing::ValuesIn(kParseCases),
    RowName<ParseCase>());

TEST(HostWidgets, programTypeListHoldsNoneAndTypes1To4Once)
{
    CT1ComboBox combo;
    combo.LoadSKGraduateRententionProgramType();
    // Loading a second time must replace the entries, not append them: the count below stays at 5,
    // for the values 0 to 4.
    combo.LoadSKGraduateRententionProgramType();
    ASSERT_EQ(combo.count(), 5);
    for (int type = 0; type <= 4; ++type) {
        EXPECT_GE(combo.indexOfValue(type), 0) << type;
    }
    EXPECT_EQ(combo.indexOfValue(5), -1);
    // After loading, the selection rests on value 0, the entry for no program type.
    EXPECT_EQ(combo.currentValue(), 0);
    combo.setCurrentIndex(combo.indexOfValue(3));
    EXPECT_EQ(combo.currentValue(), 3);
}

// ---------------------------------------------------------------------------------------------
// The document and the children chart button.

TEST(Sk428PageDocument, syncButtonAsksTheDocumentToRefillTheChart)
{
    Sk428Pages pages;
    CountingDocument doc(&pages.form);
    pages.page(4)->setDocument(&doc);
    pages.page(4)->show();
    auto* button = widget<QPushButton>(pages.page(4), "btnCOPY_DEP_INFO");
    button->click();
    EXPECT_EQ(doc.refills, 1);
    EXPECT_EQ(doc.refilledForm, &pages.form);
    EXPECT_EQ(widget<StringLineEdit>(pages.page(4), "fld_childname_1")->text(),
              QStringLiteral("Ada Lovelace"));
    // Showing the page again connects nothing twice.
    pages.page(4)->hide();
    pages.page(4)->show();
    button->click();
    // The page was hidden and shown between the clicks. A second connection made by showing it
    // would refill twice on this click and give 3.
    EXPECT_EQ(doc.refills, 2);
}

TEST(Sk428PageDocument, syncButtonWithoutDocumentDoesNothing)
{
    Sk428Pages pages;
    pages.page(4)->show();
    widget<QPushButton>(pages.page(4), "btnCOPY_DEP_INFO")->click();
    // Without a document there is nobody to refill the chart, so the click must neither crash on
    // the null document nor write a name itself.
    EXPECT_TRUE(pages.form.fld_childname_1.value.isEmpty());
}

TEST(Sk428PageDocument, openPagesComeAndGoWithTheDocument)
{
    Sk428Pages pages;
    // Held by pointer so that the document can be destroyed while page 1 still lives.
    auto doc = std::make_unique<CountingDocument>(&pages.form);
    pages.page(1)->setDocument(doc.get());
    pages.page(3)->setDocument(doc.get());
    EXPECT_EQ(doc->pages().size(), 2u);
    // The vector counts from 0 and page() from 1, so this destroys page 3. Its destruction has to
    // take it off the document's list, or the document would later refresh a dangling pointer.
    pages.pages[2].reset();
    ASSERT_EQ(doc->pages().size(), 1u);
    EXPECT_EQ(doc->pages()[0], pages.page(1));
    doc.reset();
    // The dying document also clears the pointer in the pages still attached to it, so the tie is
    // undone from either side.
    EXPECT_EQ(pages.page(1)->document(), nullptr);
    // Still usable without a document: an edit stores and the page refreshes itself.
    widget<StyledCheckBox>(pages.page(1), "fld_6370_overwrite")->setChecked(true);
    EXPECT_EQ(pages.form.fld_6370_overwrite.value, 1);
}

// ---------------------------------------------------------------------------------------------
// Opening worksheets.

TEST(Sk428PageWorksheets, doubleClickOpensTheLinesWorksheetPages)
{
    const struct {
        int page;
        const char* widget;
        // Number of tabs in the dialog; 0 marks an amount without a worksheet, for which no dialog
        // may open.
        int tabs;
        const char* pageClass;
    } cases[] = {
        {1, "fld_age_amount", 1, "WSAgeAmount_tab1"},
        {1, "fld_infirmdep_amount", 3, "WSInfirmDepAmt_Dep"},
        {2, "fld_caregiver", 3, "WSCaregiverAmt_Dep"},
        {2, "fld_disability", 1, "WS58440_DisabilitySelf_tab1"},
        {2, "fld_disability_transfer", 3, "WS58480_DisabilityDepTransfer_tab1"},
        {1, "fld_58357", 0, ""},
    };
    for (const auto& c : cases) {
        // Fresh pages for each case keep a dialog opened by an earlier case from being mistaken
        // for this one's.
        Sk428Pages pages;
        BaseTaxPage* page = pages.page(c.page);
        page->show();
        QTest::mouseDClick(widget<DoubleLineEdit>(page, c.widget), Qt::LeftButton);
        QDialog* dialog = page->worksheetDialog();
        if (c.tabs == 0) {
            EXPECT_EQ(dialog, nullptr) << c.widget;
            continue;
        }
        ASSERT_NE(dialog, nullptr) << c.widget;
        auto* tabs = dialog->findChild<QTabWidget*>();
        ASSERT_NE(tabs, nullptr);
        EXPECT_EQ(tabs->count(), c.tabs) << c.widget;
        EXPECT_STREQ(tabs->widget(0)->metaObject()->className(), c.pageClass);
        dialog->close();
    }
}

TEST(Sk428PageWorksheets, worksheetEditIsStoredAndRecalculates)
{
    Sk428Pages pages;
    CountingDocument doc(&pages.form);
    pages.page(1)->setDocument(&doc);
    pages.page(1)->show();
    ASSERT_EQ(pages.page(1)->ShowWorksheetEditDlg(58200, 0), 3);
    auto* tabs = pages.page(1)->worksheetDialog()->findChild<QTabWidget*>();
    auto* second = qobject_cast<PpgWizardPage*>(tabs->widget(1));
    ASSERT_NE(second, nullptr);
    auto* income = qobject_cast<DoubleLineEdit*>(second->editor("netIncome"));
    ASSERT_NE(income, nullptr);
    EXPECT_TRUE(income->isEnabled());
    // The edit sits on the second tab. It must be the current one before typing, since a widget on
    // a hidden tab cannot take the focus.
    tabs->setCurrentIndex(1);
    typeInto(income, QStringLiteral("3,100"));
    EXPECT_DOUBLE_EQ(pages.form.fld_5820_dep2.netIncome.value, 3100.0);
    // The three tabs have the same editors, so this checks that the value went to the second
    // dependant's data and not to the first's.
    EXPECT_EQ(pages.form.fld_5820_dep1.netIncome.value, 0.0);
    EXPECT_EQ(doc.recalculations, 1);
    ASSERT_NE(second->resultEdit(), nullptr);
    EXPECT_FALSE(second->resultEdit()->isEnabled());
}

TEST(Sk428PageWorksheets, worksheetPageShowsItsFieldsAndResult)
{
    TaxData_SK_Tax form;
    DependantInfoStruct deps;
    deps.records.resize(2);
    deps.records[0].firstName = CString("Ann");
    deps.records[0].lastName = CString("Roy");
    deps.records[1].firstName = CString("Ben");
    deps.records[1].lastName = CString("Roy");
    form.SetDepInfo(&deps);
    form.fld_5848_dep1.sel.value = 2;
    form.fld_5848_dep1.under18.value = 1;
    form.fld_5848_dep1.careExpenses.value = 250;
    // The parameters are set before Calculate, which is called by hand because no document is
    // attached to do it.
    form.fld_5848_dep1.SetF5848Parameter(9464, 5521, 3234);
    form.fld_5848_dep1.Calculate();

    WS58480_DisabilityDepTransfer_tab1 page(&form.fld_5848_dep1, &form, nullptr);
    auto* sel = qobject_cast<QComboBox*>(page.editor("sel"));
    ASSERT_NE(sel, nullptr);
    // Two dependants plus the entry for none give three choices. The stored number is therefore
    // the index in the list: 0 is none and 2 is the second dependant.
    EXPECT_EQ(sel->count(), 3);
    EXPECT_EQ(sel->currentText(), QStringLiteral("Ben Roy"));
    EXPECT_TRUE(qobject_cast<StyledCheckBox*>(page.editor("under18"))->isChecked());
    EXPECT_EQ(qobject_cast<DoubleLineEdit*>(page.editor("careExpenses"))->text(),
              QStringLiteral("250.00"));
    ASSERT_NE(page.resultEdit(), nullptr);
    double shown = 0;
    ASSERT_TRUE(page.resultEdit()->amount(&shown, nullptr));
    // The widget shows cents, so the text may differ from the exact result by up to half a cent.
    EXPECT_NEAR(shown, form.fld_5848_dep1.result(), 0.005);
    // Rules out that the comparison above passed merely because both sides were zero.
    EXPECT_GT(shown, 0.0);

    // Choosing no dependant is stored as 0.
    sel->setCurrentIndex(0);
    EXPECT_EQ(form.fld_5848_dep1.sel.value, 0);
}

} // namespace
