// The window of sktax gui, built offscreen: a return's forms as tabs, edits that recalculate at
// once, a worksheet opened from its amount, Save that writes a file that loads back, and a
// refused return file shown in a message box while the window keeps what it showed.

#include "SktaxRun.h"

#include "BaseTaxPage.h"
#include "FormPageBuilder.h"
#include "HostWidgets.h"
#include "ReturnDocument.h"
#include "ReturnInfoPage.h"
#include "ReturnWindow.h"
#include "WorksheetPages.h"
#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <ostream>

namespace {

// The labels come back left to right, so comparing two of these lists checks the number and the
// order of the tabs as well as their wording.
QStringList tabTexts(const ReturnWindow& w)
{
    QStringList texts;
    for (int i = 0; i < w.tabs()->count(); ++i)
        texts << w.tabs()->tabText(i);
    return texts;
}

// Reads the amount from the document, not from a widget, so a test can tell what was calculated
// from what is shown. An unknown field gives -1.0, which fails the amounts expected here instead
// of crashing; the negative amount tested below is -5, so the two can't be confused. The SK428
// form must exist and the field must be a CFloatField, since neither is checked.
double sk428(const ReturnDocument& doc, const char* field)
{
    const CField* f = doc.taxpayer().form(QStringLiteral("SK428"))->findField(QLatin1String(field));
    return f ? static_cast<const CFloatField*>(f)->value : -1.0;
}

// Types `text` into the amount `name` of `page` and finishes the edit.
void typeAmount(BaseTaxPage* page, const char* name, const QString& text)
{
    // The lookup goes by object name, which the pages set to the field's name. A failed assertion
    // leaves only this helper: the calling test goes on and then fails at its own checks.
    auto* edit = page->findChild<DoubleLineEdit*>(QLatin1String(name));
    ASSERT_NE(edit, nullptr) << name;
    // The typed text has to replace the amount already there; without the selection the keys would
    // be added to the old digits.
    edit->selectAll();
    QTest::keyClicks(edit, text);
    // Keys are sent straight to the widget, so this also works in tests that never show the
    // window. Return ends the edit without the focus having to move to another field.
    QTest::keyClick(edit, Qt::Key_Return);
}

// One example return and the tabs it must give, in order. The example is a file name without its
// extension, as the expected title adds ".json" to it.
struct TabsCase {
    const char* example;
    QStringList tabs;
};

// GoogleTest finds this by the type of its argument, so it has to stay in the same namespace as
// TabsCase. Without it a failure would describe the case far less readably.
void PrintTo(const TabsCase& c, std::ostream* os)
{
    *os << c.example;
}

class GuiTabs : public ::testing::TestWithParam<TabsCase> {};

TEST_P(GuiTabs, windowShowsEveryPageOfEveryFormAsATab)
{
    const TabsCase& c = GetParam();
    ReturnWindow w(QStringLiteral(SK_MODULE));
    QString error;
    // This has to end the test on failure: a window that has opened nothing has a null document,
    // which the lines below dereference.
    ASSERT_TRUE(w.openFile(examplePath(QLatin1String(c.example)), &error)) << error.toStdString();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(tabTexts(w), c.tabs);
    // Qt shows its modified marker in place of "[*]", but windowTitle() returns the text with the
    // placeholder still in it. The expected title is therefore the same whether or not the window
    // is modified.
    EXPECT_EQ(w.windowTitle(), QStringLiteral("%1.json[*] - sktax").arg(QLatin1String(c.example)));
    // Loading fills in and calculates the return, yet must not count as an edit by the user.
    EXPECT_FALSE(w.isWindowModified());
    // Besides each person's own information, each tab scrolls a page that shows the document's return.
    int information = 0;
    for (int i = 0; i < w.tabs()->count(); ++i) {
        auto* area = qobject_cast<QScrollArea*>(w.tabs()->widget(i));
        ASSERT_NE(area, nullptr);
        // The information pages are recognised by pointer and only counted. Whatever remains must
        // be a form page, so a tab of another kind fails the cast below.
        if (area->widget() == w.informationPage() || area->widget() == w.spouseInformationPage()) {
            ++information;
            continue;
        }
        auto* page = qobject_cast<BaseTaxPage*>(area->widget());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->document(), w.document());
        EXPECT_FALSE(page->boundWidgets().empty());
    }
    // Counting both catches a coupled return that lacks the spouse's information tab, and a single
    // return that has one.
    EXPECT_EQ(information, w.document()->isCoupled() ? 2 : 1);
    // The document's pages leave out the information tabs. For coupled-sch2 that is 11 tabs less
    // 2, so 9 pages; for single-first-home it is 5 less 1, so 4.
    EXPECT_EQ(w.document()->pages().size(), static_cast<size_t>(c.tabs.size() - information));
}

INSTANTIATE_TEST_SUITE_P(
    Examples, GuiTabs,
    ::testing::Values(
        TabsCase{"single-first-home",
                 {"Return information", "SK428 — page 1", "SK428 — page 2", "SK428 — page 3", "SK428 — page 4"}},
        TabsCase{"graduate-rc360",
                 {"Return information", "SK428 — page 1", "SK428 — page 2", "SK428 — page 3", "SK428 — page 4",
                  "Schedule SK(S11)", "Form RC360"}},
        TabsCase{"coupled-sch2",
                 {"Return information", "SK428 — page 1", "SK428 — page 2", "SK428 — page 3", "SK428 — page 4",
                  "Schedule SK(S2)", "Spouse — Return information", "Spouse — SK428 — page 1", "Spouse — SK428 — page 2", "Spouse — SK428 — page 3",
                  "Spouse — SK428 — page 4"}}),
    [](const ::testing::TestParamInfo<TabsCase>& p) {
        // GoogleTest accepts only letters, digits and underscores in a parameter's name, so
        // "coupled-sch2" becomes "coupled_sch2". Example names must stay distinct after this
        // change.
        std::string name = p.param.example;
        for (char& ch : name) {
            if (ch == '-')
                ch = '_';
        }
        return name;
    });

TEST(Gui, editRecalculatesAtOnceAndEveryPageShowsIt)
{
    ReturnWindow w(QStringLiteral(SK_MODULE));
    QString error;
    ASSERT_TRUE(w.openFile(examplePath(QStringLiteral("single-first-home")), &error)) << error.toStdString();
    w.show();
    // Taken after loading and before typing, so the difference measured below comes from the edit
    // alone.
    const double line80Before = sk428(*w.document(), "fld_SK_tax");

    // 12,000 on line 28 is already the example's; 2,000 less lowers the credits.
    typeAmount(w.page(QStringLiteral("SK428"), 1), "fld_58357", QStringLiteral("8000"));
    EXPECT_EQ(sk428(*w.document(), "fld_58357"), 8000.0);
    const double line80 = sk428(*w.document(), "fld_SK_tax");
    // A smaller credit means more tax, so the difference is expected to be positive: 2000 × 0.105
    // = 210. The tolerance only absorbs floating-point rounding.
    EXPECT_NEAR(line80 - line80Before, 2000 * 0.105, 1e-6) << "line 28 at the 10.5% credit rate";
    EXPECT_TRUE(w.isWindowModified());
    // Page 3, not the one edited, shows the new line 80.
    auto* shown = w.page(QStringLiteral("SK428"), 3)->findChild<DoubleLineEdit*>(QStringLiteral("fld_SK_tax"));
    ASSERT_NE(shown, nullptr);
    double v = 0;
    QString why;
    // Parses the amount back out of the widget's own text, so this tests what the user sees and
    // not the document a second time.
    ASSERT_TRUE(shown->amount(&v, &why));
    // Half a cent of tolerance allows for an amount that is shown to the cent.
    EXPECT_NEAR(v, line80, 0.005);
}

TEST(Gui, messagesFollowTheCalculation)
{
    ReturnWindow w(QStringLiteral(SK_MODULE));
    QString error;
    ASSERT_TRUE(w.openFile(examplePath(QStringLiteral("senior-medical")), &error)) << error.toStdString();
    QStringList listed;
    for (int i = 0; i < w.messages()->count(); ++i)
        listed << w.messages()->item(i)->text();
    QStringList messages;
    for (const CString& m : w.document()->taxpayer().messages)
        messages << m;
    // Comparing whole lists demands the same messages in the same order, with none missing and
    // none added by the window.
    EXPECT_EQ(listed, messages);
}

TEST(Gui, worksheetOpensFromItsAmount)
{
    ReturnWindow w(QStringLiteral(SK_MODULE));
    QString error;
    ASSERT_TRUE(w.openFile(examplePath(QStringLiteral("senior-medical")), &error)) << error.toStdString();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    BaseTaxPage* page1 = w.page(QStringLiteral("SK428"), 1);
    auto* age = page1->findChild<DoubleLineEdit*>(QStringLiteral("fld_age_amount"));
    ASSERT_NE(age, nullptr);
    // The dialog is made on demand: there is none until the amount is double-clicked, which shows
    // that the click below is what opens it.
    EXPECT_EQ(page1->worksheetDialog(), nullptr);
    QTest::mouseDClick(age, Qt::LeftButton);
    QDialog* dialog = page1->worksheetDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    const auto sheets = dialog->findChildren<PpgWizardPage*>();
    // This must hold before front() is used below, which needs a list that isn't empty.
    ASSERT_EQ(sheets.size(), 1);
    // The page's class is checked by its name in Qt's meta-object. EXPECT_STREQ compares the
    // characters, where EXPECT_EQ would compare two pointers.
    EXPECT_STREQ(sheets.front()->metaObject()->className(), "WSAgeAmount_tab1");
    // The same pointer is required, so the page works on the document's own worksheet and not on a
    // copy. The worksheet is looked up as "fld_5808", a different name from that of the amount
    // that opens it.
    EXPECT_EQ(sheets.front()->worksheet(),
              w.document()->taxpayer().form(QStringLiteral("SK428"))->findWorksheet(QStringLiteral("fld_5808")));
}

TEST(Gui, saveWritesTheReturnAsItStandsAndItLoadsBack)
{
    QTemporaryDir work;
    const QString saved = work.filePath(QStringLiteral("edited.json"));
    // Declared outside the block so that it outlives the first window, which is destroyed before
    // the file is read back. Nothing but the file can then carry the edits over.
    QByteArray shownResult;
    {
        ReturnWindow w(QStringLiteral(SK_MODULE));
        QString error;
        ASSERT_TRUE(w.openFile(examplePath(QStringLiteral("graduate-rc360")), &error)) << error.toStdString();
        // Typed with a thousands separator on purpose: the value read back below must be 4500. The
        // second edit is on another form, so the save has to cover more than SK428.
        typeAmount(w.page(QStringLiteral("SK428"), 1), "fld_58357", QStringLiteral("4,500"));
        typeAmount(w.page(QStringLiteral("SK_S11"), 1), "fld_1", QStringLiteral("30000"));
        ASSERT_TRUE(w.isWindowModified());
        ASSERT_TRUE(w.saveFile(saved, &error)) << error.toStdString();
        EXPECT_FALSE(w.isWindowModified());
        EXPECT_EQ(w.fileName(), saved);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("edited.json[*] - sktax"));
        // Taken after the edits, this is the full calculated result, against which both the
        // reopened window and the command line are compared.
        shownResult = writeJson(resultDocumentJson(*w.document()));
    }
    // The saved file is a return file that gives the same return again, in a window and in sktax.
    ReturnWindow again(QStringLiteral(SK_MODULE));
    QString error;
    ASSERT_TRUE(again.openFile(saved, &error)) << error.toStdString();
    EXPECT_EQ(sk428(*again.document(), "fld_58357"), 4500.0);
    EXPECT_EQ(writeJson(resultDocumentJson(*again.document())).toStdString(), shownResult.toStdString());
    const SktaxRun calc = runSktax({QStringLiteral("calc"), saved, QStringLiteral("--json")});
    ASSERT_EQ(calc.status, 0) << calc.err.toStdString();
    EXPECT_EQ(calc.out.toStdString(), shownResult.toStdString());
    // Nothing beside it.
    EXPECT_EQ(QDir(work.path()).entryList(QDir::Files), QStringList{QStringLiteral("edited.json")});
}

TEST(Gui, saveThatCannotWriteKeepsTheWindowModified)
{
    QTemporaryDir work;
    ReturnWindow w(QStringLiteral(SK_MODULE));
    QString error;
    ASSERT_TRUE(w.openFile(examplePath(QStringLiteral("single-first-home")), &error)) << error.toStdString();
    typeAmount(w.page(QStringLiteral("SK428"), 1), "fld_58357", QStringLiteral("100"));
    // The folder "missing" is never created, so the write fails whatever rights the test runs
    // with. A save is expected to report this and not to create the folder.
    const QString target = work.filePath(QStringLiteral("missing/edited.json"));
    EXPECT_FALSE(w.saveFile(target, &error));
    EXPECT_TRUE(error.startsWith(target + QStringLiteral(": cannot write: "))) << error.toStdString();
    EXPECT_TRUE(w.isWindowModified());
    // A failed save must not take on the new name: the window still belongs to the file it was
    // opened from.
    EXPECT_EQ(w.fileName(), examplePath(QStringLiteral("single-first-home")));
}

// File > Export e-file writes what sktax calc --efile writes for the same return.
TEST(Gui, exportedEfileIsTheOneOfCalc)
{
    for (const char* example : {"coupled-sch2", "graduate-rc360"}) {
        QTemporaryDir work;
        ReturnWindow w(QStringLiteral(SK_MODULE));
        QString error;
        const QString file = examplePath(QLatin1String(example));
        ASSERT_TRUE(w.openFile(file, &error)) << error.toStdString();
        const QString exported = work.filePath(QStringLiteral("window.efile"));
        ASSERT_TRUE(w.exportEfileFile(exported, &error)) << error.toStdString();
        const QString calculated = work.filePath(QStringLiteral("calc.efile"));
        const SktaxRun calc = runSktax({QStringLiteral("calc"), file, QStringLiteral("--efile"), calculated});
        ASSERT_EQ(calc.status, 0) << calc.err.toStdString();
        // Two empty files would compare equal, so the content is checked before the comparison.
        EXPECT_FALSE(readFileBytes(exported).isEmpty()) << example;
        EXPECT_EQ(readFileBytes(exported).toStdString(), readFileBytes(calculated).toStdString()) << example;
    }
}

// File > New from last year's return starts the return sktax rollover starts, not yet in a file.
TEST(Gui, newFromLastYearIsTheReturnRolloverStarts)
{
    for (const char* example : {"coupled-sch2", "graduate-rc360"}) {
        QTemporaryDir work;
        const QString last = examplePath(QLatin1String(example));
        const QString next = work.filePath(QStringLiteral("next.json"));
        const SktaxRun rollover = runSktax({QStringLiteral("rollover"), last, next});
        ASSERT_EQ(rollover.status, 0) << rollover.err.toStdString();
        ReturnWindow started(QStringLiteral(SK_MODULE));
        QString error;
        ASSERT_TRUE(started.newFromLastYearFile(last, &error)) << error.toStdString();
        // The started return has no file of its own and counts as modified, so it is treated as
        // unsaved work from the beginning.
        EXPECT_TRUE(started.fileName().isEmpty());
        EXPECT_TRUE(started.isWindowModified());
        ReturnWindow opened(QStringLiteral(SK_MODULE));
        ASSERT_TRUE(opened.openFile(next, &error)) << error.toStdString();
        // One side was rolled over in memory, the other was written by the command and loaded
        // again. Comparing what each would save shows that the two ways agree and that nothing is
        // lost through the file.
        EXPECT_EQ(writeJson(savedReturnJson(*started.document())).toStdString(),
                  writeJson(savedReturnJson(*opened.document())).toStdString())
            << example;
        EXPECT_EQ(tabTexts(started), tabTexts(opened)) << example;
    }
    QTemporaryDir work;
    const QString bad = work.filePath(QStringLiteral("bad.json"));
    // The key is misspelled on purpose: an unknown entry must be refused, not silently ignored.
    writeFileBytes(bad, R"({"federal": {"taxableIncom": 1}})");
    ReturnWindow w(QStringLiteral(SK_MODULE));
    QString error;
    EXPECT_FALSE(w.newFromLastYearFile(bad, &error));
    EXPECT_TRUE(error.startsWith(bad + QStringLiteral(": "))) << error.toStdString();
    // This window had shown nothing before, so it must still have no document. When a return is
    // already open, a refusal leaves that one in place, as a later test checks.
    EXPECT_EQ(w.document(), nullptr) << "nothing shown";
}

// Ready to file lists what the messages list holds, or says the return is ready.
TEST(Gui, readyToFileListsTheOpenMessagesAndNotices)
{
    ReturnWindow w(QStringLiteral(SK_MODULE));
    QString error;
    ASSERT_TRUE(w.openFile(examplePath(QStringLiteral("coupled-sch2")), &error)) << error.toStdString();
    ASSERT_GT(w.messages()->count(), 0);
    QStringList lines = w.readyToFileText().split(QLatin1Char('\n'));
    // The text is one heading followed by one line for each message, so 3 messages give 4 lines.
    // The test has to stop here on a mismatch, because the loop below reads lines[i + 1].
    ASSERT_EQ(lines.size(), w.messages()->count() + 1) << w.readyToFileText().toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Not ready to file"))) << lines[0].toStdString();
    for (int i = 0; i < w.messages()->count(); ++i)
        EXPECT_EQ(lines[i + 1], QStringLiteral("- ") + w.messages()->item(i)->text());

    QTemporaryDir work;
    const QString plain = work.filePath(QStringLiteral("plain.json"));
    writeFileBytes(plain, R"({"federal": {"taxableIncome": 30000, "netIncome": 30000}})");
    // The same window is used again, so this also shows that the messages of the previous return
    // are cleared.
    ASSERT_TRUE(w.openFile(plain, &error)) << error.toStdString();
    ASSERT_EQ(w.messages()->count(), 0);
    EXPECT_EQ(w.readyToFileText().toStdString(), "Ready to file: the return has no message and no notice.");
}

// A return file with a negative amount on a line that cannot be negative loads as it is, told.
TEST(Gui, negativeAmountOfAReturnFileLoadsWithItsNotice)
{
    QTemporaryDir work;
    const QString file = work.filePath(QStringLiteral("negative.json"));
    // The amount is put in through the file, since this test is about loading and not about
    // typing.
    writeFileBytes(file, R"({"forms": {"SK428": {"fld_58357": -5}}})");
    ReturnWindow w(QStringLiteral(SK_MODULE));
    QString error;
    ASSERT_TRUE(w.openFile(file, &error)) << error.toStdString();
    EXPECT_EQ(sk428(*w.document(), "fld_58357"), -5.0);
    QStringList items;
    for (int i = 0; i < w.messages()->count(); ++i)
        items << w.messages()->item(i)->text();
    // The notice gives the form's line number instead of the field's name, and the amount with two
    // decimals. Only its presence is checked, as the return may have other messages too.
    EXPECT_TRUE(items.contains(QStringLiteral("Notice: SK428 line 28: entered -5.00 — the line cannot be negative")))
        << items.join(QLatin1Char('\n')).toStdString();
}

TEST(Gui, refusedReturnFileIsShownInAMessageBoxAndTheReturnStays)
{
    QTemporaryDir work;
    const QString bad = work.filePath(QStringLiteral("bad.json"));
    // The amount is in quotes, so it is valid JSON of the wrong type: a string where a number is
    // expected.
    writeFileBytes(bad, "{\n  \"federal\": { \"netIncome\": \"53225\" }\n}\n");
    ReturnWindow w(QStringLiteral(SK_MODULE));
    QString error;
    ASSERT_TRUE(w.openFile(examplePath(QStringLiteral("graduate-rc360")), &error)) << error.toStdString();
    w.show();
    const QStringList tabsBefore = tabTexts(w);
    ReturnDocument* docBefore = w.document();

    QString boxTitle, boxText, boxDetails;
    bool boxSeen = false;
    // The message box blocks the call below until it is closed, so the check has to be queued
    // beforehand. It runs once the box's event loop turns, copies the texts while the box exists
    // and accepts it, which lets openFileShowingFault return.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        boxSeen = true;
        boxTitle = box->windowTitle();
        boxText = box->text();
        boxDetails = box->detailedText();
        box->accept();
    });
    EXPECT_FALSE(w.openFileShowingFault(bad));
    // Without a box the copied texts are empty and the checks below would say nothing useful, so
    // the test stops here.
    ASSERT_TRUE(boxSeen) << "no message box";
    EXPECT_EQ(boxTitle, QStringLiteral("The return was refused"));
    // In the details, the same line sktax prints for the file; in the text, the file, the
    // information page's label of the entry and what is wrong with it.
    const SktaxRun calc = runSktax({QStringLiteral("calc"), bad});
    EXPECT_EQ(calc.status, 1);
    // The command adds its "sktax: " prefix and a line end to the fault, so both are put around
    // the details before comparing.
    EXPECT_EQ((QStringLiteral("sktax: ") + boxDetails + QLatin1Char('\n')).toStdString(), calc.err.toStdString());
    EXPECT_TRUE(boxDetails.contains(QStringLiteral("$.federal.netIncome"))) << boxDetails.toStdString();
    for (const char* words : {"bad.json", "Net income (line 23600)", "expected a number"})
        EXPECT_TRUE(boxText.contains(QLatin1String(words))) << boxText.toStdString();
    // The JSON path belongs in the details only; the main text is worded for someone who knows the
    // form and not the file.
    EXPECT_FALSE(boxText.contains(QLatin1String("$."))) << boxText.toStdString();

    // The pointer must be unchanged: the refused file may not even replace the document with an
    // equal one.
    EXPECT_EQ(w.document(), docBefore);
    EXPECT_EQ(tabTexts(w), tabsBefore);
    EXPECT_EQ(w.fileName(), examplePath(QStringLiteral("graduate-rc360")));
}

TEST(Gui, openingAnotherReturnReplacesEveryPage)
{
    ReturnWindow w(QStringLiteral(SK_MODULE));
    QString error;
    ASSERT_TRUE(w.openFile(examplePath(QStringLiteral("coupled-sch2")), &error)) << error.toStdString();
    w.show();
    ASSERT_TRUE(w.openFile(examplePath(QStringLiteral("farmer-t1237")), &error)) << error.toStdString();
    // The window goes from the 11 tabs of a coupled return to 6, so the spouse's tabs and the old
    // schedule must be gone and not merely hidden behind new ones.
    EXPECT_EQ(tabTexts(w),
              (QStringList{"Return information", "SK428 — page 1", "SK428 — page 2", "SK428 — page 3",
                           "SK428 — page 4", "Form T1237"}));
    // Four pages of SK428 and one of T1237; the information tab is not among the document's pages.
    EXPECT_EQ(w.document()->pages().size(), 5u);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("farmer-t1237.json[*] - sktax"));
}

// One run of the command that must fail. With display false it runs without the variables that
// name a display or a Qt platform. The status is 1 for a refused return file and 2 when the
// command can't run as it was called; the message need only be part of the error output.
struct GuiRunCase {
    const char* name;
    bool display;
    std::vector<const char*> args;
    int status;
    const char* message;
};

void PrintTo(const GuiRunCase& c, std::ostream* os)
{
    *os << c.name;
}

class GuiCommand : public ::testing::TestWithParam<GuiRunCase> {};

// The command as a process; only its refusals, since a window it opens waits for its user.
TEST_P(GuiCommand, refusesWithOneLine)
{
    const GuiRunCase& c = GetParam();
    // The child process is steered through this process's own environment, so the values are kept
    // here and put back after the run for the tests that follow.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    if (!c.display) {
        // The platform has to go as well as the displays, since an offscreen platform would let
        // the window open with no display at all.
        qunsetenv("QT_QPA_PLATFORM");
        qunsetenv("DISPLAY");
        qunsetenv("WAYLAND_DISPLAY");
    }
    QStringList args{QStringLiteral("gui")};
    for (const char* a : c.args)
        args << QLatin1String(a);
    QTemporaryDir work;
    // Valid JSON, but an array where a return is an object, so the fault is at the root, "$". The
    // file is written for every case though only one names it; a.json and b.json don't exist, as
    // the number of files is refused first.
    writeFileBytes(work.filePath(QStringLiteral("bad.json")), "[]");
    // Running in the work folder lets the case give a bare file name, which the expected message
    // then repeats without a path.
    const SktaxRun run = runSktax(args, work.path());
    qputenv("QT_QPA_PLATFORM", platform);
    // An empty value here also stands for a variable that was not set, which is then left alone
    // instead of being set to an empty string.
    if (!display.isEmpty())
        qputenv("DISPLAY", display);
    if (!wayland.isEmpty())
        qputenv("WAYLAND_DISPLAY", wayland);
    EXPECT_EQ(run.status, c.status);
    EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Faults, GuiCommand,
    ::testing::Values(
        GuiRunCase{"withoutADisplay", false, {}, 2, "sktax: gui: no display to show the window on"},
        GuiRunCase{"refusedReturnFile", true, {"bad.json"}, 1, "sktax: bad.json: $: "},
        GuiRunCase{"twoReturnFiles", true, {"a.json", "b.json"}, 2, "sktax: gui: more than one return file given"}),
    RowName<GuiRunCase>());

// The window's title names the person whose return it is, as the return's information has it.
TEST(Gui, titleNamesThePerson)
{
    QTemporaryDir work;
    const QString file = work.filePath(QStringLiteral("named.json"));
    {
        // The block closes the file, and so flushes it to disk, before the window reads it.
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(R"({"taxpayer": {"firstName": "Mei", "lastName": "Okafor"}})");
    }
    ReturnWindow w(QStringLiteral(SK_MODULE));
    QString error;
    ASSERT_TRUE(w.openFile(file, &error)) << error.toStdString();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Mei Okafor's return (named.json)[*] - sktax"));
    auto* first = w.informationPage()->findChild<QLineEdit*>(QStringLiteral("firstName"));
    ASSERT_NE(first, nullptr);
    first->selectAll();
    QTest::keyClicks(first, QStringLiteral("Ana"));
    QTest::keyClick(first, Qt::Key_Return);
    // The title must follow the edit at once, without a save or a reload.
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Ana Okafor's return (named.json)[*] - sktax"));
    EXPECT_TRUE(w.isWindowModified());
    // Without a name, the file's alone.
    auto* last = w.informationPage()->findChild<QLineEdit*>(QStringLiteral("lastName"));
    // Both names have to be emptied, and Return finishes each edit so that the empty text reaches
    // the return.
    for (QLineEdit* e : {first, last}) {
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClick(e, Qt::Key_Return);
    }
    EXPECT_EQ(w.windowTitle(), QStringLiteral("named.json[*] - sktax"));
}

} // namespace
