// A household in the window on a real X server: the spouse's own return started from a single
// return, one amount shared by both returns whichever side it is edited on, the couple saved and
// opened again, a schedule added from the message that asks for it, a schedule removed once
// confirmed, Schedule SK(S2) added by itself where it lowers the household's tax, and the amount
// for dependent children moved to the spouse told, with line 18's box offered back.

#include "SktaxRun.h"

#include "BaseTaxPage.h"
#include "HostWidgets.h"
#include "HouseholdPanel.h"
#include "ReturnDocument.h"
#include "ReturnInfoPage.h"
#include "ReturnWindow.h"
#include "Translations.h"
#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <ostream>

namespace {

// The language of one test, put back to English after it.
class Language {
public:
    // Declare it before the window in a test. Locals are destroyed in reverse order, so the window
    // is gone before the destructor puts English back. The destructor also runs when a failed
    // ASSERT leaves the test early.
    explicit Language(const char* language)
    {
        installTranslations(QLatin1String(language));
        ReturnWindow::useQtTranslations();
    }
    ~Language() { installTranslations(QStringLiteral("en")); }
};

// Dereferences the pointer without a check, so a test first asserts isCoupled(). Callers ask again
// after a change instead of keeping the reference.
const ReturnDocument::TaxReturn& spouseReturn(const ReturnWindow& w)
{
    return *w.document()->spouse();
}

// Gives -1 when the form is absent, the field is absent or the field holds no number. An
// expectation of 0.0 therefore fails on a missing form instead of passing by accident.
double amount(const ReturnDocument::TaxReturn& r, const char* form, const char* field)
{
    const CTaxData_Form* f = r.form(QLatin1String(form));
    const CField* x = f ? f->findField(QLatin1String(field)) : nullptr;
    return x ? fieldNumber(*x).value_or(-1) : -1;
}

// Uses EXPECT because a fatal ASSERT can't stand in a function that returns a value. After a
// failed opening the caller still gets a window, so the tests check its document themselves.
std::unique_ptr<ReturnWindow> windowOn(const QString& file)
{
    auto w = std::make_unique<ReturnWindow>(QStringLiteral(SK_MODULE));
    QString error;
    EXPECT_TRUE(w->openFile(file, &error)) << error.toStdString();
    w->resize(1366, 740);
    w->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    // Keyboard focus belongs to the active window. Without this, setFocus() on a field would not
    // make it the focus widget the keys and focus checks rely on.
    QApplication::setActiveWindow(w.get());
    return w;
}

// A return file written from an example with some of its keys changed ("a.b" paths; null removes).
QString exampleChanged(const QTemporaryDir& dir, const char* example,
                       const std::vector<std::pair<const char*, QJsonValue>>& changes)
{
    // Text that is not valid JSON gives an empty object here, and the file written would then hold
    // nothing but the changed keys.
    QJsonObject root = QJsonDocument::fromJson(readFileBytes(examplePath(QLatin1String(example)))).object();
    for (const auto& c : changes) {
        const QStringList path = QString::fromLatin1(c.first).split(QLatin1Char('.'));
        // Walks one part of the path at each depth. For "spouse.netIncome", depth 0 opens "spouse"
        // and depth 1 sets "netIncome" in it. It is a std::function because the lambda has to call
        // itself by name.
        std::function<void(QJsonObject&, int)> set = [&](QJsonObject& o, int i) {
            if (i == path.size() - 1) {
                // A default-constructed QJsonValue is null, which is how a test asks for a key's
                // removal. A null can therefore not be written as a value through this helper.
                if (c.second.isNull())
                    o.remove(path[i]);
                else
                    o[path[i]] = c.second;
                return;
            }
            // toObject() gives a copy, and an empty object where the key is missing, so a path
            // through an absent key creates it on the way back.
            QJsonObject inner = o[path[i]].toObject();
            set(inner, i + 1);
            // Puts the changed copy back in its parent. Without this the change would stay in the
            // copy and the file would be written as it was.
            o[path[i]] = inner;
        };
        set(root, 0);
    }
    // The name depends on the example alone, for instance "coupled-sch2-changed.json", so a second
    // change of the same example in the same directory replaces the first file. The file goes when
    // the QTemporaryDir does, so the directory has to outlive its use.
    const QString file = dir.filePath(QStringLiteral("%1-changed.json").arg(QLatin1String(example)));
    writeFileBytes(file, QJsonDocument(root).toJson());
    return file;
}

// Types into an amount of an information page and leaves it with Return, as a person.
void typeAmount(ReturnWindow& w, ReturnInfoPage* page, const char* name, const QString& text)
{
    // Fields are found by object name, dots included: "spouse.taxableIncome" is one name, not a
    // path. The ASSERT below returns from this helper alone; the test goes on, and its own
    // expectations then fail.
    auto* edit = page->findChild<DoubleLineEdit*>(QLatin1String(name));
    ASSERT_NE(edit, nullptr) << name;
    // The tab holds the page's grandparent, not the page, so indexOf(page) would find nothing. The
    // tab is brought up first because a hidden field would not take the focus until shown.
    w.tabs()->setCurrentIndex(w.tabs()->indexOf(page->parentWidget()->parentWidget()));
    edit->setFocus();
    QTest::qWait(20);
    // The old amount is selected and deleted first, so that the typed digits replace it rather
    // than join it.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::qWait(20);
}

// Clicks the panel's offer, once the window has shown it.
bool clickOffer(ReturnWindow& w, const char* name)
{
    // Waits at most about one second, 100 turns of 10 ms, with events running so that the window
    // can put the offer up. A timeout or a hidden button gives false, which the caller asserts on.
    for (int i = 0; i < 100 && !w.household()->offer(QLatin1String(name)); ++i)
        QTest::qWait(10);
    QPushButton* b = w.household()->offer(QLatin1String(name));
    if (!b || !b->isVisible())
        return false;
    QTest::mouseClick(b, Qt::LeftButton);
    QTest::qWait(20);
    return true;
}

// The modal dialog that is up, once it is.
QWidget* waitForModal()
{
    // Waits at most about two seconds, 200 turns of 10 ms, and gives null when no dialog came.
    // qWait keeps events running, so it can be called from a timer while a dialog has its own
    // event loop.
    for (int i = 0; i < 200 && !QApplication::activeModalWidget(); ++i)
        QTest::qWait(10);
    return QApplication::activeModalWidget();
}

// Chooses the Forms menu's action `name`, answering the confirmation with `answer` when one comes.
bool chooseFormsAction(ReturnWindow& w, const char* name, QMessageBox::StandardButton answer, bool* asked)
{
    QMenu* menu = w.household()->formsMenu();
    // The menu isn't popped up here, so its signal is sent by hand. Whatever is connected to it
    // runs before the actions are read below.
    Q_EMIT menu->aboutToShow();
    QAction* action = nullptr;
    for (QAction* a : menu->actions()) {
        if (a->objectName() == QLatin1String(name))
            action = a;
    }
    // The action is not in the menu, and *asked keeps the value the caller had in it, so the
    // result is to be checked first.
    if (!action)
        return false;
    *asked = false;
    // Set before trigger(), which does not return while a modal confirmation is up; the timer then
    // fires inside the dialog's event loop. When no confirmation comes, it fires during the qWait
    // below, which lasts until waitForModal gives up after about two seconds. The locals captured
    // by reference are still alive in both cases.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(waitForModal());
        // Another dialog is not taken for the confirmation: it gets no answer and *asked stays
        // false.
        if (!box || box->objectName() != QLatin1String("confirmRemove"))
            return;
        *asked = true;
        // The answer has to be one of the box's own standard buttons, as button() gives null for
        // others.
        QTest::mouseClick(box->button(answer), Qt::LeftButton);
    });
    action->trigger();
    QTest::qWait(20);
    return true;
}

// The steps build on one another. The 35000 and 41000 typed here are the amounts looked for again
// in the saved file, and the schedule added to the spouse's return is looked for there too.
TEST(Household, coupleStartedFromASingleReturnSharesEachAmountBothWaysAndIsSavedAsTheCoupledReturn)
{
    QTemporaryDir work;
    auto w = windowOn(examplePath(QStringLiteral("couple-children")));
    ASSERT_FALSE(w->document()->isCoupled());
    // A copy, not a reference: the checks below compare the new return with what the taxpayer's
    // return said before there was one.
    const SpouseInput said = w->document()->taxpayer().input.spouse;
    ASSERT_TRUE(said.present);

    // The spouse is present: the window offers the spouse's own return.
    ASSERT_TRUE(clickOffer(*w, "offer_addSpouseReturn"));
    ASSERT_TRUE(w->document()->isCoupled());
    EXPECT_EQ(spouseReturn(*w).input.federal.taxableIncome, said.taxableIncome);
    EXPECT_EQ(spouseReturn(*w).input.federal.netIncome, said.netIncome);
    // Reads the form and not the input, which shows that the spouse's return was calculated as
    // well as filled in.
    EXPECT_EQ(amount(spouseReturn(*w), "SK428", "fld_t1_260"), said.taxableIncome);
    EXPECT_EQ(spouseReturn(*w).input.spouse.taxableIncome, w->document()->taxpayer().input.federal.taxableIncome);
    EXPECT_EQ(spouseReturn(*w).input.dependants.size(), w->document()->taxpayer().input.dependants.size());
    EXPECT_NE(w->page(QStringLiteral("SK428"), 1, true), nullptr) << "the spouse's forms shown";
    EXPECT_EQ(w->tabs()->currentWidget(), w->spouseInformationPage()->parentWidget()->parentWidget())
        << "the spouse's information shown next";
    EXPECT_TRUE(w->showingSpouse());
    // One person's pages at a time: the person bar says whose.
    ASSERT_TRUE(w->household()->personBar()->isVisible());
    EXPECT_EQ(w->household()->personBar()->currentIndex(), 1);
    // Hiding a tab does not change its index, so the two positions taken here still hold after the
    // person bar is switched below. The third argument of page() asks for the spouse's page of the
    // same form.
    const int taxpayerPage = w->tabs()->indexOf(w->page(QStringLiteral("SK428"), 1)->parentWidget()->parentWidget());
    const int spousePage = w->tabs()->indexOf(w->page(QStringLiteral("SK428"), 1, true)->parentWidget()->parentWidget());
    EXPECT_FALSE(w->tabs()->isTabVisible(taxpayerPage));
    EXPECT_TRUE(w->tabs()->isTabVisible(spousePage));
    w->household()->personBar()->setCurrentIndex(0);
    EXPECT_TRUE(w->tabs()->isTabVisible(taxpayerPage));
    EXPECT_FALSE(w->tabs()->isTabVisible(spousePage));
    EXPECT_FALSE(w->showingSpouse());
    EXPECT_TRUE(w->summary()->text().contains(QStringLiteral("Spouse"))) << w->summary()->text().toStdString();

    // On the taxpayer's page, the spouse's income is the spouse's return's.
    typeAmount(*w, w->informationPage(), "spouse.taxableIncome", QStringLiteral("35000"));
    // One typed amount is followed through four places: the taxpayer's input, the spouse's input,
    // the spouse's form and the text on the spouse's page.
    EXPECT_EQ(w->document()->taxpayer().input.spouse.taxableIncome, 35000.0);
    EXPECT_EQ(spouseReturn(*w).input.federal.taxableIncome, 35000.0);
    EXPECT_EQ(amount(spouseReturn(*w), "SK428", "fld_t1_260"), 35000.0) << "the spouse's return recalculated";
    EXPECT_EQ(w->spouseInformationPage()->findChild<DoubleLineEdit*>(QStringLiteral("taxableIncome"))->text(),
              DoubleLineEdit::formatAmount(35000));

    // On the spouse's page, the spouse's own income is what the taxpayer's return says of it, and
    // what it says of the taxpayer is the taxpayer's return's.
    typeAmount(*w, w->spouseInformationPage(), "netIncome", QStringLiteral("41000"));
    EXPECT_EQ(spouseReturn(*w).input.federal.netIncome, 41000.0);
    EXPECT_EQ(w->document()->taxpayer().input.spouse.netIncome, 41000.0);
    EXPECT_EQ(amount(w->document()->taxpayer(), "SK428", "fld_Spouse236FromT1"), 41000.0)
        << "line 12 of the taxpayer's return recalculated";
    // On the spouse's page the "spouse." fields are about the taxpayer, so 72000 has to land in
    // the taxpayer's own federal income.
    typeAmount(*w, w->spouseInformationPage(), "spouse.taxableIncome", QStringLiteral("72000"));
    EXPECT_EQ(w->document()->taxpayer().input.federal.taxableIncome, 72000.0);
    EXPECT_EQ(amount(w->document()->taxpayer(), "SK428", "fld_t1_260"), 72000.0);
    EXPECT_EQ(w->informationPage()->findChild<DoubleLineEdit*>(QStringLiteral("taxableIncome"))->text(),
              DoubleLineEdit::formatAmount(72000));
    EXPECT_FALSE(w->household()->offer(QStringLiteral("offer_shareAmounts"))) << w->household()->text().toStdString();

    // The Forms menu acts on the person shown: a schedule added to the spouse's return only.
    w->household()->personBar()->setCurrentIndex(1);
    // chooseFormsAction() sets this to false before it triggers the action, so the same variable
    // serves several calls.
    bool asked = false;
    ASSERT_TRUE(chooseFormsAction(*w, "add_SK_S11", QMessageBox::Yes, &asked));
    EXPECT_NE(spouseReturn(*w).form(QStringLiteral("SK_S11")), nullptr);
    EXPECT_EQ(w->document()->taxpayer().form(QStringLiteral("SK_S11")), nullptr);
    EXPECT_NE(w->page(QStringLiteral("SK_S11"), 1, true), nullptr);

    // Saved as the coupled return of the file: calculated alike, and opened again as a couple.
    const QString saved = work.filePath(QStringLiteral("couple.json"));
    QString error;
    ASSERT_TRUE(w->saveFile(saved, &error)) << error.toStdString();
    const SktaxRun calc = runSktax({QStringLiteral("calc"), saved, QStringLiteral("--json")});
    ASSERT_EQ(calc.status, 0) << calc.err.toStdString();
    // The whole text is compared, so the command line and the window must agree on every field of
    // both returns. This needs the document unchanged since it was saved.
    EXPECT_EQ(calc.out.toStdString(), writeJson(resultDocumentJson(*w->document())).toStdString());
    auto again = windowOn(saved);
    ASSERT_TRUE(again->document()->isCoupled());
    EXPECT_EQ(spouseReturn(*again).input.federal.netIncome, 41000.0);
    EXPECT_EQ(again->document()->taxpayer().input.spouse.taxableIncome, 35000.0);
    // Opening must not itself count as an edit, neither through the sharing of amounts nor through
    // a schedule added.
    EXPECT_FALSE(again->isWindowModified());
    EXPECT_NE(spouseReturn(*again).form(QStringLiteral("SK_S11")), nullptr);

    // Taken out once confirmed: what the taxpayer's return says of the spouse stays.
    ASSERT_TRUE(chooseFormsAction(*again, "removeSpouseReturn", QMessageBox::Yes, &asked));
    EXPECT_TRUE(asked);
    EXPECT_FALSE(again->document()->isCoupled());
    EXPECT_EQ(again->page(QStringLiteral("SK428"), 1, true), nullptr);
    // The spouse's information page outlives its tab: the window still hands it out, and it is
    // indexOf() giving -1 that shows the tab is gone.
    EXPECT_LT(again->tabs()->indexOf(again->spouseInformationPage()->parentWidget()->parentWidget()), 0);
    EXPECT_FALSE(again->household()->personBar()->isVisible());
    EXPECT_EQ(again->document()->taxpayer().input.spouse.taxableIncome, 35000.0);
    again->setWindowModified(false);
    w->setWindowModified(false);
}

TEST(Household, twoReturnsThatDisagreeAreToldAndTakeEachAmountFromItsOwnReturn)
{
    QTemporaryDir work;
    // Changes what the taxpayer's return says of the spouse and leaves the spouse's own return
    // alone, so the two disagree on net income from the start.
    const QString file = exampleChanged(work, "coupled-sch2", {{"spouse.netIncome", 16000}});
    auto w = windowOn(file);
    ASSERT_TRUE(w->document()->isCoupled());
    EXPECT_TRUE(w->household()->text().contains(QStringLiteral("spouse.netIncome"))) << w->household()->text().toStdString();
    ASSERT_TRUE(clickOffer(*w, "offer_shareAmounts"));
    // The spouse's own return wins here, so the 16000 written into the taxpayer's return is
    // replaced.
    EXPECT_EQ(w->document()->taxpayer().input.spouse.netIncome, spouseReturn(*w).input.federal.netIncome);
    EXPECT_FALSE(w->household()->offer(QStringLiteral("offer_shareAmounts")));
    EXPECT_TRUE(w->isWindowModified());
    w->setWindowModified(false);
}

TEST(Household, aSpouseWithAReturnOfTheirOwnStaysPresentUntilThatReturnIsRemoved)
{
    auto w = windowOn(examplePath(QStringLiteral("coupled-sch2")));
    ASSERT_TRUE(w->document()->isCoupled());
    auto* present = w->informationPage()->findChild<QCheckBox*>(QStringLiteral("spouse.present"));
    ASSERT_NE(present, nullptr);
    ASSERT_TRUE(present->isChecked());
    // click() toggles the box and sends the signals a person's click would. The window has to
    // refuse the change and then tick the box again.
    present->click();
    QTest::qWait(20);
    EXPECT_TRUE(w->document()->isCoupled());
    EXPECT_TRUE(w->document()->taxpayer().input.spouse.present);
    EXPECT_TRUE(present->isChecked()) << "the page shows the return as it stays";
    EXPECT_TRUE(w->notice().contains(QStringLiteral("Remove the spouse's return"))) << w->notice().toStdString();
    // A refused change leaves nothing to save.
    EXPECT_FALSE(w->isWindowModified());
}

TEST(Household, scheduleAskedForByAMessageIsAddedFromItsButton)
{
    ReturnWindow w(QStringLiteral(SK_MODULE));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QApplication::setActiveWindow(&w);
    QString error;
    ASSERT_TRUE(w.newFile(&error)) << error.toStdString();
    // Tuition claimed on the federal side only.
    auto* federal11 = w.informationPage()->findChild<QCheckBox*>(QStringLiteral("schedule11"));
    ASSERT_NE(federal11, nullptr);
    federal11->click();
    QTest::qWait(20);
    // Reads the document's current messages at each call, so the same check serves before the
    // schedule is added and after.
    auto asks = [&] {
        for (const CString& m : w.document()->taxpayer().messages) {
            if (m.contains(QLatin1String("Schedule 11 at the same time")))
                return true;
        }
        return false;
    };
    ASSERT_TRUE(asks());
    // The message, activated in the list, leads to the button that adds the schedule.
    QListWidgetItem* message = nullptr;
    for (int i = 0; i < w.messages()->count() && !message; ++i) {
        if (w.messages()->item(i)->text().contains(QLatin1String("Schedule 11")))
            message = w.messages()->item(i);
    }
    ASSERT_NE(message, nullptr);
    // Return acts on the list's current item and goes to the widget with the focus, so both are
    // set before the key is sent.
    w.messages()->setCurrentItem(message);
    w.messages()->setFocus();
    QTest::keyClick(w.messages(), Qt::Key_Return);
    QTest::qWait(20);
    QPushButton* add = w.household()->offer(QStringLiteral("offer_add_SK_S11"));
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), add);
    EXPECT_EQ(add->text(), QStringLiteral("Add Schedule SK(S11)"));
    // Space presses a focused button, so the way from the message to the new schedule is made by
    // keyboard alone.
    QTest::keyClick(add, Qt::Key_Space);
    QTest::qWait(20);
    EXPECT_NE(w.document()->taxpayer().form(QStringLiteral("SK_S11")), nullptr);
    EXPECT_NE(w.page(QStringLiteral("SK_S11"), 1), nullptr) << "its page shown";
    EXPECT_FALSE(asks());
    EXPECT_FALSE(w.household()->offer(QStringLiteral("offer_add_SK_S11")));
    w.setWindowModified(false);
}

TEST(Household, scheduleIsRemovedOnlyOnceConfirmed)
{
    auto w = windowOn(examplePath(QStringLiteral("graduate-rc360")));
    ASSERT_NE(w->document()->taxpayer().form(QStringLiteral("RC360")), nullptr);
    bool asked = false;
    ASSERT_TRUE(chooseFormsAction(*w, "remove_RC360", QMessageBox::Cancel, &asked));
    EXPECT_TRUE(asked);
    EXPECT_NE(w->document()->taxpayer().form(QStringLiteral("RC360")), nullptr) << "kept when cancelled";
    // Checked between the two answers, because the confirmed removal further down does mark the
    // window as modified.
    EXPECT_FALSE(w->isWindowModified());
    ASSERT_TRUE(chooseFormsAction(*w, "remove_RC360", QMessageBox::Yes, &asked));
    EXPECT_TRUE(asked);
    EXPECT_EQ(w->document()->taxpayer().form(QStringLiteral("RC360")), nullptr);
    EXPECT_EQ(w->page(QStringLiteral("RC360"), 1), nullptr);
    EXPECT_TRUE(w->isWindowModified());
    // And added back from the same menu, with nothing entered.
    ASSERT_TRUE(chooseFormsAction(*w, "add_RC360", QMessageBox::Yes, &asked));
    // The earlier removal left this true; it is false again because adding a schedule asks
    // nothing.
    EXPECT_FALSE(asked);
    EXPECT_NE(w->page(QStringLiteral("RC360"), 1), nullptr);
    w->setWindowModified(false);
}

TEST(Household, scheduleSK2IsAddedByItselfWhereItLowersTheHouseholdsTaxAndTheWindowSaysByHowMuch)
{
    QTemporaryDir work;
    // Both sides are removed, the provincial form and the federal amounts, so the window has to
    // put back the two together.
    const QString file = exampleChanged(work, "coupled-sch2", {{"forms.SK_S2", QJsonValue()}, {"federal.schedule2", QJsonValue()}});
    // What the program finds for the file: the saving the household would make.
    double saving = 0;
    // The expected figures come from a document of their own, without a window, because the window
    // adds the schedule by itself and its tax is then already the lower one.
    double before = 0;
    {
        ReturnDocument doc;
        ReturnInput input;
        InputError fault;
        QString why;
        ASSERT_TRUE(doc.loadModule(QStringLiteral(SK_MODULE), &why)) << why.toStdString();
        ASSERT_TRUE(readReturnFile(readFileBytes(file), &input, &fault)) << fault.describe().toStdString();
        ASSERT_TRUE(doc.build(input, &fault));
        doc.recalculate();
        for (const auto& r : doc.returns()) {
            before += amount(*r, "SK428", "fld_SK_tax");
            // The saving travels in the notice's `entered` member; notices of other kinds add
            // nothing to the sum.
            for (const Notice& n : r->notices)
                saving += n.kind == Notice::Kind::Schedule2 ? n.entered : 0;
        }
    }
    // With no saving, the comparison of tax before and after would prove nothing.
    ASSERT_GT(saving, 0.0);
    auto w = windowOn(file);
    // The schedule is added after the file is opened, while events run, so the test waits for it,
    // for about two seconds at most.
    for (int i = 0; i < 200 && !w->document()->taxpayer().form(QStringLiteral("SK_S2")); ++i)
        QTest::qWait(10);
    ASSERT_NE(w->document()->taxpayer().form(QStringLiteral("SK_S2")), nullptr);
    ASSERT_TRUE(w->document()->taxpayer().input.federal.schedule2.has_value());
    double after = 0;
    for (const auto& r : w->document()->returns())
        after += amount(*r, "SK428", "fld_SK_tax");
    // The tax of both returns is summed, since it is the household's total that falls. The
    // tolerance is half a cent, which absorbs the rounding of binary fractions.
    EXPECT_NEAR(before - after, saving, 0.005);
    EXPECT_TRUE(w->household()->text().contains(DoubleLineEdit::formatAmount(saving))) << w->household()->text().toStdString();
    EXPECT_TRUE(w->isWindowModified());

    // Taken out by the person, it is offered, not added again.
    bool asked = false;
    w->tabs()->setCurrentIndex(0);
    ASSERT_TRUE(chooseFormsAction(*w, "remove_SK_S2", QMessageBox::Yes, &asked));
    // Gives the window time to add the schedule again as it did after opening; without the wait,
    // the null below would show little.
    QTest::qWait(50);
    EXPECT_EQ(w->document()->taxpayer().form(QStringLiteral("SK_S2")), nullptr);
    EXPECT_NE(w->household()->offer(QStringLiteral("offer_add_SK_S2")), nullptr);
    w->setWindowModified(false);
}

// The texts are UTF-8 and are read with fromUtf8(), as the French ones hold accented letters that
// fromLatin1() would garble.
struct ChildrenCase {
    const char* name;
    const char* language;
    const char* moved;    // words of the notice that the amount moved
    const char* clear;    // the offer's button
    const char* forms;    // the Forms menu's title
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ChildrenCase. Without it a failure would print the struct's raw bytes.
void PrintTo(const ChildrenCase& c, std::ostream* os)
{
    *os << c.name;
}

class ChildrenAmount : public ::testing::TestWithParam<ChildrenCase> {};

TEST_P(ChildrenAmount, movedToTheLowerIncomeSpouseIsToldAndTheBoxOfferedBackWhenItNoLongerWould)
{
    const ChildrenCase& c = GetParam();
    Language language(c.language);
    QTemporaryDir work;
    const QString file = exampleChanged(work, "couple-children", {{"spouse.taxableIncome", 80000}});
    auto w = windowOn(file);
    EXPECT_EQ(w->household()->formsMenu()->title(), QString::fromUtf8(c.forms));
    // Used up to the first edit; after that the test asks the document for the taxpayer's return
    // again.
    const ReturnDocument::TaxReturn& t = w->document()->taxpayer();
    const double children = amount(t, "SK428", "fld_5821");
    ASSERT_GT(children, 0.0);
    ASSERT_EQ(amount(t, "SK428", "fld_6370_overwrite"), 0.0);

    // The spouse's income falls from 80000 to 20000. The amount leaves the taxpayer's return,
    // going from `children` to 0, and the overwrite box goes from 0 to 1.
    typeAmount(*w, w->informationPage(), "spouse.taxableIncome", QStringLiteral("20000"));
    EXPECT_EQ(amount(w->document()->taxpayer(), "SK428", "fld_5821"), 0.0);
    EXPECT_EQ(amount(w->document()->taxpayer(), "SK428", "fld_6370_overwrite"), 1.0);
    const QString told = w->household()->text();
    EXPECT_TRUE(told.contains(QString::fromUtf8(c.moved))) << told.toStdString();
    EXPECT_TRUE(told.contains(DoubleLineEdit::formatAmount(children))) << told.toStdString();
    // No offer while the move still holds: clearing the box would be of no use at this income.
    EXPECT_FALSE(w->household()->offer(QStringLiteral("offer_clearChildrenOverwrite")));

    // Corrected: the calculation leaves the box ticked; the window says so and offers to clear it.
    typeAmount(*w, w->informationPage(), "spouse.taxableIncome", QStringLiteral("80000"));
    EXPECT_EQ(amount(w->document()->taxpayer(), "SK428", "fld_6370_overwrite"), 1.0);
    EXPECT_TRUE(w->household()->text().contains(DoubleLineEdit::formatAmount(children)))
        << w->household()->text().toStdString();
    QPushButton* clear = w->household()->offer(QStringLiteral("offer_clearChildrenOverwrite"));
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(clear->text(), QString::fromUtf8(c.clear));
    ASSERT_TRUE(clickOffer(*w, "offer_clearChildrenOverwrite"));
    EXPECT_EQ(amount(w->document()->taxpayer(), "SK428", "fld_6370_overwrite"), 0.0);
    // The income is back at the 80000 of the file and the box is clear, so the amount is expected
    // to be exactly the one read at the start.
    EXPECT_EQ(amount(w->document()->taxpayer(), "SK428", "fld_5821"), children);
    EXPECT_FALSE(w->household()->offer(QStringLiteral("offer_clearChildrenOverwrite")));
    w->setWindowModified(false);
}

// The ampersand in the two menu titles marks the letter used with Alt, and title() keeps it, so it
// is part of the text compared.
INSTANTIATE_TEST_SUITE_P(
    BothLanguages, ChildrenAmount,
    ::testing::Values(ChildrenCase{"english", "en", "The amount for dependent children goes to the spouse",
                                   "Clear the overwrite box of line 18", "Fo&rms"},
                      ChildrenCase{"french", "fr", "Le montant pour enfants à charge passe à l'époux",
                                   "Décocher la case de remplacement de la ligne 18", "Fo&rmulaires"}),
    RowName<ChildrenCase>());

} // namespace
