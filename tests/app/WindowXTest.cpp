// The window of sktax gui on a real X server, used as a person uses it: the typical edit in both
// languages, a refused entry and its message, an entry the calculation replaces, a whole return
// from File > New to Save with the keyboard only, Export PDF, and a window that fits 1366 x 768.

#include "SktaxRun.h"

#include "BaseTaxPage.h"
#include "FormPageBuilder.h"
#include "HostWidgets.h"
#include "ReturnDocument.h"
#include "ReturnFile.h"
#include "ReturnInfoPage.h"
#include "ReturnWindow.h"
#include "Translations.h"
#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLocale>
#include <QDockWidget>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QUndoStack>
#include <QFile>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>

namespace {

// Builds the QApplication when the tests start rather than during static initialisation, and ends
// it before the program's static objects go. GoogleTest takes ownership of the environment
// registered below.
class XEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // The window keeps its size and position in the settings: the run's own, not the user's.
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
        // After the variable above: settings opened from here on go to the temporary folder.
        m_app = std::make_unique<QApplication>(m_argc, m_argv);
        // The pages' type size, as sktax gui runs them.
        useFormFont();
    }
    void TearDown() override { m_app.reset(); }

private:
    QTemporaryDir m_config;
    // Members and not locals of SetUp, because QApplication keeps referring to argc and argv for
    // as long as it lives.
    int m_argc = 1;
    char m_name[16] = "app_window_test";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QApplication> m_app;
};

::testing::Environment* const kXEnvironment = ::testing::AddGlobalTestEnvironment(new XEnvironment);

// The language of one test, put back to English after it.
class Language {
public:
    // As a local it must stand before the window, which is then destroyed first, while the
    // language is still in place.
    explicit Language(const char* language)
    {
        installTranslations(QLatin1String(language));
        ReturnWindow::useQtTranslations();
    }
    ~Language() { installTranslations(QStringLiteral("en")); }
};

// Reads a stored amount, not the text on the page. The return has to hold an SK428 and the field
// has to be an amount, since the cast is not checked; a field that is not there gives -1.
double sk428(const ReturnDocument& doc, const char* field)
{
    const CField* f = doc.taxpayer().form(QStringLiteral("SK428"))->findField(QLatin1String(field));
    return f ? static_cast<const CFloatField*>(f)->value : -1.0;
}

// Clicks the tab of the page, then types into the amount and leaves it with Return, as a person.
DoubleLineEdit* typeInto(ReturnWindow& w, int page, const char* name, const QString& text)
{
    // The page has to exist and hold the field, as neither pointer is tested: check a page number
    // from sk428PageOf for 0 first.
    BaseTaxPage* p = w.page(QStringLiteral("SK428"), page);
    w.tabs()->setCurrentWidget(p->parentWidget()->parentWidget());
    auto* edit = p->findChild<DoubleLineEdit*>(QLatin1String(name));
    edit->setFocus();
    // Lets the field take the focus, and whatever it does on that, before its text is selected.
    QTest::qWait(20);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    // Return commits the entry. Up to here the keys have changed the field's text, but the
    // document's amount is the old one.
    QTest::keyClick(edit, Qt::Key_Return);
    return edit;
}

// A visible, active window on one of the examples. Failures are reported with EXPECT, so the
// caller gets a window in any case.
std::unique_ptr<ReturnWindow> shownWindow(const char* example)
{
    auto w = std::make_unique<ReturnWindow>(QStringLiteral(SK_MODULE));
    QString error;
    EXPECT_TRUE(w->openFile(examplePath(QLatin1String(example)), &error)) << error.toStdString();
    w->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    QApplication::setActiveWindow(w.get());
    return w;
}

// `typed` is what the person enters, `stored` the number it must become and `shown` the text the
// field then has. `shown` is UTF-16 so that a non-breaking space can be written as an escape.
struct EditCase {
    const char* name;
    const char* language;
    const char* typed;
    double stored;
    const char16_t* shown;
    const char* infoTab;
    const char* fileMenu;
};

void PrintTo(const EditCase& c, std::ostream* os)
{
    *os << c.name;
}

class TypicalEdit : public ::testing::TestWithParam<EditCase> {};

// One entry is followed all the way: typed text, stored number, text shown again, tax
// recalculated, summary updated.
TEST_P(TypicalEdit, storesTheAmountAsMeantAndShowsItInTheLanguage)
{
    const EditCase& c = GetParam();
    Language language(c.language);
    auto w = shownWindow("single-first-home");
    // Taken before the edit, so that the change in tax can be checked: with 8,000.50 in place of
    // 10,000.00 the tax must rise by 1,999.50 x 0.105 = 209.9475.
    const double before = sk428(*w->document(), "fld_SK_tax");
    DoubleLineEdit* edit = typeInto(*w, 1, "fld_58357", QString::fromUtf8(c.typed));
    EXPECT_EQ(sk428(*w->document(), "fld_58357"), c.stored);
    EXPECT_EQ(edit->text(), QString::fromUtf16(c.shown));
    // 12,000 was capped at 10,000: the credit falls by 10.5% of what the entry took off.
    EXPECT_NEAR(sk428(*w->document(), "fld_SK_tax") - before, (10000 - c.stored) * 0.105, 1e-6);
    // The summary is compared through the same formatting function, so the check holds in both
    // languages.
    EXPECT_TRUE(w->summary()->text().contains(DoubleLineEdit::formatAmount(sk428(*w->document(), "fld_SK_tax"))))
        << w->summary()->text().toStdString();
    EXPECT_EQ(w->tabs()->tabText(0), QString::fromUtf8(c.infoTab));
    EXPECT_EQ(w->menuBar()->actions().front()->text(), QString::fromUtf8(c.fileMenu));
    // The entry leaves the window marked as changed, and closing it would then raise the question
    // about unsaved changes. Clearing the mark leaves nothing to ask.
    w->setWindowModified(false);
}

// In French the person types an ordinary space and a decimal comma; the field answers with a
// non-breaking space between the groups.
INSTANTIATE_TEST_SUITE_P(
    BothLanguages, TypicalEdit,
    ::testing::Values(EditCase{"english", "en", "8,000.50", 8000.5, u"8,000.50", "Return information", "&File"},
                      EditCase{"french", "fr", "8 000,50", 8000.5, u"8\u00a0000,50",
                               "Renseignements de la déclaration", "&Fichier"}),
    RowName<EditCase>());

// `kept` is the amount stored after the entry, whether that is the old value or the limit.
// `notice` is written with ordinary spaces.
struct NoticeCase {
    const char* name;
    const char* language;
    int page;
    const char* field;
    const char* typed;
    double kept;
    const char* notice;
};

void PrintTo(const NoticeCase& c, std::ostream* os)
{
    *os << c.name;
}

class EntryNotice : public ::testing::TestWithParam<NoticeCase> {};

// Three things have to agree after each entry: the amount stored, the notice under the tabs and
// the tooltip of the field.
TEST_P(EntryNotice, isToldAtTheFieldAndUnderTheTabs)
{
    const NoticeCase& c = GetParam();
    Language language(c.language);
    auto w = shownWindow("single-first-home");
    DoubleLineEdit* edit = typeInto(*w, c.page, c.field, QString::fromUtf8(c.typed));
    EXPECT_EQ(sk428(*w->document(), c.field), c.kept);
    // Non-breaking spaces are made plain so that the expected texts can be written normally. The
    // tooltip is compared with the notice as it stands.
    const QString notice = w->notice().replace(QChar(0x00A0), QLatin1Char(' '));
    EXPECT_EQ(notice.toStdString(), c.notice);
    EXPECT_EQ(edit->toolTip(), w->notice());
    w->setWindowModified(false);
}

// Two kinds of answer are told apart. Text that does not read as an amount in the window's
// language is refused: "12,5" in English, since the comma does not set off three digits, and
// "1.234,50" in French, since a point does not group. An amount such as 12500 is read, then
// lowered to 10,000.00. A calculated line names its own amount.
INSTANTIATE_TEST_SUITE_P(
    BothLanguages, EntryNotice,
    ::testing::Values(
        NoticeCase{"refusedLetter", "en", 1, "fld_58357", "12a", 10000,
                   "line 28: \"12a\" is not an amount; 10,000.00 kept"},
        NoticeCase{"refusedAmbiguousComma", "en", 1, "fld_58357", "12,5", 10000,
                   "line 28: \"12,5\" is not an amount; 10,000.00 kept"},
        NoticeCase{"refusedFrenchDotGroups", "fr", 1, "fld_58357", "1.234,50", 10000,
                   "ligne 28 : « 1.234,50 » n'est pas un montant; 10 000,00 conservé"},
        NoticeCase{"cappedAtTheMaximum", "en", 1, "fld_58357", "12500", 10000,
                   "line 28: 12,500.00 entered, 10,000.00 kept"},
        NoticeCase{"cappedInFrench", "fr", 1, "fld_58357", "12 500", 10000,
                   "ligne 28 : 12 500,00 inscrit, 10 000,00 conservé"},
        NoticeCase{"calculatedLine", "en", 1, "fld_base_amount", "5", 16065, "line 9 is calculated: 16,065.00"}),
    RowName<NoticeCase>());

// Relative luminance as WCAG defines it, from 0 for black to 1 for white. Each channel is made
// linear before the weights are applied.
double luminance(const QColor& c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// WCAG's contrast ratio, the same whichever colour comes first: 1 for equal colours, and (1 +
// 0.05) / (0 + 0.05) = 21 for black and white.
double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Both the look and the state of a calculated amount are checked, against an input on the same
// page.
TEST(CalculatedAmounts, lookDifferentFromInputsAndReadWell)
{
    auto w = shownWindow("single-first-home");
    EXPECT_TRUE(w->isCalculatedAmount(QStringLiteral("SK428"), QStringLiteral("fld_base_amount")));
    EXPECT_FALSE(w->isCalculatedAmount(QStringLiteral("SK428"), QStringLiteral("fld_58357")));
    BaseTaxPage* p = w->page(QStringLiteral("SK428"), 1);
    auto* input = p->findChild<DoubleLineEdit*>(QStringLiteral("fld_58357"));
    auto* calculated = p->findChild<DoubleLineEdit*>(QStringLiteral("fld_base_amount"));
    auto* total = p->findChild<DoubleLineEdit*>(QStringLiteral("fld_b4_58360"));
    ASSERT_TRUE(input && calculated && total);
    EXPECT_NE(input->palette().color(QPalette::Base), calculated->palette().color(QPalette::Base));
    // Made reachable by the window, not typed into.
    EXPECT_TRUE(total->isEnabled() && total->isReadOnly());
    for (DoubleLineEdit* e : {calculated, total}) {
        // A widget is painted with the colours of its state, so a disabled field is judged by the
        // Disabled group. 4.5 is WCAG's AA minimum for text of normal size.
        const QPalette::ColorGroup group = e->isEnabled() ? QPalette::Active : QPalette::Disabled;
        EXPECT_GE(contrast(e->palette().color(group, QPalette::Text), e->palette().color(group, QPalette::Base)), 4.5)
            << e->objectName().toStdString();
    }
    // Screen readers hear the line and its text.
    EXPECT_EQ(input->accessibleName().left(9), QStringLiteral("Line 28: "));
    EXPECT_TRUE(input->accessibleName().contains(QStringLiteral("home buyers"))) << input->accessibleName().toStdString();
}

// The modal dialog that is up, once it is.
QWidget* waitForModal()
{
    // Waits up to 200 x 10 ms and gives null when no dialog came. qWait runs the event loop, so
    // the dialog can still appear meanwhile. Call it from a timer set beforehand: the code that
    // opens a modal dialog is blocked until the dialog closes.
    for (int i = 0; i < 200 && !QApplication::activeModalWidget(); ++i)
        QTest::qWait(10);
    return QApplication::activeModalWidget();
}

// Presses Tab until the focus is on `name`; keyboard only.
bool tabTo(const QString& name)
{
    // Looks before it presses, so a field that already has the focus is found without a key. After
    // 400 presses it gives up with false rather than going round for ever.
    for (int i = 0; i < 400; ++i) {
        QWidget* f = QApplication::focusWidget();
        if (f && f->objectName() == name)
            return true;
        // With no focus yet, the key goes to the window itself, which starts the chain.
        QTest::keyClick(f ? f : QApplication::activeWindow(), Qt::Key_Tab);
    }
    return false;
}

// A new return is made, filled in and saved without the mouse, then read back in two ways: by the
// command line and by a second window.
TEST(KeyboardOnly, newReturnFilledInAndSavedLoadsBackTheSame)
{
    QTemporaryDir work;
    const QString saved = work.filePath(QStringLiteral("typed.json"));
    ReturnWindow w(QStringLiteral(SK_MODULE));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QApplication::setActiveWindow(&w);
    QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
    ASSERT_NE(w.document(), nullptr);
    EXPECT_EQ(w.tabs()->currentIndex(), 0);

    ASSERT_TRUE(tabTo(QStringLiteral("taxableIncome")));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("60,000"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(tabTo(QStringLiteral("netIncome")));
    // Selecting all first makes the typed digits replace whatever the field already shows.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("61000"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The first amount was committed by leaving the field with Tab, the second with Return; both
    // must have reached the document.
    EXPECT_EQ(w.document()->taxpayer().input.federal.taxableIncome, 60000.0);
    EXPECT_EQ(w.document()->taxpayer().input.federal.netIncome, 61000.0);
    EXPECT_GT(sk428(*w.document(), "fld_SK_tax"), 0.0) << "recalculated at once";
    ASSERT_TRUE(tabTo(QStringLiteral("addDependant")));
    // Space presses the button that has the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(w.document()->taxpayer().input.dependants.size(), 1u);
    EXPECT_TRUE(w.isWindowModified());

    // Ctrl+S on a new return asks for a name in the save dialog.
    bool typedName = false;
    // Set before Ctrl+S, whose key click does not return until the save dialog is closed.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(waitForModal());
        if (!dialog)
            return;
        // Gives the dialog time to put the focus in its name field, which is where the keys go
        // next.
        QTest::qWait(50);
        QWidget* f = QApplication::focusWidget();
        // Replaces a name the dialog may propose; the path typed is absolute, so the folder it
        // opens in does not matter.
        QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(f, saved);
        QTest::keyClick(f, Qt::Key_Return);
        typedName = true;
    });
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(typedName) << "no save dialog";
    EXPECT_EQ(w.fileName(), saved);
    EXPECT_FALSE(w.isWindowModified());

    // An independent check of the saved file: the command line calculates it afresh and has to
    // give the very text the window's own document gives.
    const SktaxRun calc = runSktax({QStringLiteral("calc"), saved, QStringLiteral("--json")});
    ASSERT_EQ(calc.status, 0) << calc.err.toStdString();
    EXPECT_EQ(calc.out.toStdString(), writeJson(resultDocumentJson(*w.document())).toStdString());
    // A fresh window, so the values can only come from the file.
    ReturnWindow again(QStringLiteral(SK_MODULE));
    QString error;
    ASSERT_TRUE(again.openFile(saved, &error)) << error.toStdString();
    EXPECT_EQ(again.informationPage()->input().federal.netIncome, 61000.0);
    EXPECT_EQ(again.informationPage()->input().dependants.size(), 1u);
}

// A finished export is checked by its pages, and a failing one by its error and by what it leaves
// on disk.
TEST(ExportPdf, writesEveryPageOfTheReturn)
{
    QTemporaryDir work;
    auto w = shownWindow("graduate-rc360");
    const QString pdf = work.filePath(QStringLiteral("return.pdf"));
    QString error;
    ASSERT_TRUE(w->exportPdfFile(pdf, &error)) << error.toStdString();
    // Pages are counted in the raw bytes. The character after "/Type /Page" has to be a line end
    // or a space, so the "/Type /Pages" of the page tree is not counted. The sum is 4 + 1 + 1 + 1
    // = 7.
    const QByteArray bytes = readFileBytes(pdf);
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    // SK428's four pages, SK(S11), RC360 and the sheet of messages and notices.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 7)
        << "pages";
    // The folder "missing" does not exist, so the file cannot be made there. The error has to
    // begin with the path it is about.
    const QString refused = work.filePath(QStringLiteral("missing/return.pdf"));
    EXPECT_FALSE(w->exportPdfFile(refused, &error));
    EXPECT_TRUE(error.startsWith(refused + QStringLiteral(": "))) << error.toStdString();
    EXPECT_EQ(QDir(work.path()).entryList(QDir::Files), QStringList{QStringLiteral("return.pdf")});
}

// An amount on the information page is named by its label with its line, where one on a form is
// named by its line alone.
TEST(Window, informationPageTellsARefusedEntryInFrench)
{
    Language language("fr");
    auto w = shownWindow("single-first-home");
    auto* edit = w->informationPage()->findChild<DoubleLineEdit*>(QStringLiteral("taxableCapitalGains"));
    ASSERT_NE(edit, nullptr);
    w->tabs()->setCurrentIndex(0);
    edit->setFocus();
    QTest::qWait(20);
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("12a"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(w->notice().toStdString(),
              "Gains en capital imposables (ligne 12700) : \u00ab 12a \u00bb n'est pas un montant");
    // The refused text does not stay: the field shows the amount it had, here 0, in the French
    // format.
    EXPECT_EQ(edit->text(), DoubleLineEdit::formatAmount(0));
}

// The French window is the one tried for width, on the page named in the test.
TEST(Window, fitsTheScreenAndFrenchPage3NeedsNoSideScrolling)
{
    Language language("fr");
    auto w = shownWindow("single-first-home");
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The limit applies to the frame, the check on the screen below to the area inside it.
    EXPECT_LE(w->frameGeometry().width(), 1366);
    EXPECT_LE(w->frameGeometry().height(), 768);
    EXPECT_TRUE(screen.contains(w->geometry())) << "on the screen whole";
    BaseTaxPage* page3 = w->page(QStringLiteral("SK428"), 3);
    auto* area = qobject_cast<QScrollArea*>(page3->parentWidget()->parentWidget());
    ASSERT_NE(area, nullptr);
    w->tabs()->setCurrentWidget(area);
    // Lets the page be laid out at its real width before the scroll bar is asked about.
    QTest::qWait(50);
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << "line 80 in view without scrolling sideways";
}

// Two ways in: Return on an item of the list, and a direct call with a message that names two
// fields.
TEST(Window, activatedMessageGoesToItsField)
{
    auto w = shownWindow("coupled-sch2");
    ASSERT_GT(w->messages()->count(), 0);
    QListWidgetItem* item = w->messages()->item(0);
    ASSERT_TRUE(item->text().contains(QStringLiteral("field 59120"))) << item->text().toStdString();
    // Chosen in the list and activated with Return, as a double-click activates it.
    w->messages()->setCurrentItem(item);
    w->messages()->setFocus();
    QTest::keyClick(w->messages(), Qt::Key_Return);
    QTest::qWait(20);
    EXPECT_EQ(w->tabs()->tabText(w->tabs()->currentIndex()), QStringLiteral("Schedule SK(S2)"));
    BaseTaxPage* page = w->page(QStringLiteral("SK_S2"), 1);
    ASSERT_NE(page, nullptr);
    auto* field = page->findChild<DoubleLineEdit*>(QStringLiteral("fld_59120"));
    ASSERT_NE(field, nullptr);
    // The region is empty when a widget is scrolled or clipped out of sight, so this tells more
    // than isVisible() would.
    EXPECT_FALSE(field->visibleRegion().isEmpty()) << "scrolled into view";
    // A field that takes the focus gets it: an editable amount the message names.
    auto* editable = page->findChild<DoubleLineEdit*>(QStringLiteral("fld_5905"));
    if (editable && editable->isEnabled()) {
        // The list takes ownership of the item through its parent argument. The text names field
        // 355 of a federal schedule first, so going to the right place means finding 5905 on this
        // form.
        auto* other = new QListWidgetItem(QStringLiteral("Field 355 in Federal Schedule 2 and field 5905 ..."),
                                          w->messages());
        w->goToMessage(other);
        QTest::qWait(20);
        // The window's own focus widget, which it keeps even if another window becomes active.
        EXPECT_EQ(w->focusWidget(), editable);
    }
}

// Editing the return's information rebuilds the return around the forms as they stand: what was
// entered stays the one entry told, and no amount the last calculation gave becomes an entry.
TEST(Window, anInformationEditKeepsTheEntriesAsEntered)
{
    auto w = shownWindow("single-first-home");
    // Opening the file gives the one notice on its own: 12,000.00 entered and 10,000.00 kept.
    ASSERT_EQ(w->document()->taxpayer().notices.size(), 1u);
    auto* cpp = w->informationPage()->findChild<DoubleLineEdit*>(QStringLiteral("cppEmployment"));
    ASSERT_NE(cpp, nullptr);
    cpp->setFocus();
    cpp->selectAll();
    QTest::keyClicks(cpp, QStringLiteral("2500"));
    QTest::keyClick(cpp, Qt::Key_Return);
    QTest::qWait(20);
    ASSERT_EQ(w->document()->taxpayer().input.federal.cppEmployment, 2500.0) << "the edit was made";
    QStringList told;
    // All notices are joined, so an extra one makes the comparison fail just as a changed one
    // does. A rebuild that took the calculated 10,000.00 for the entry would lose the 12,000.00
    // told here.
    for (const Notice& n : w->document()->taxpayer().notices)
        told << noticeText(n);
    EXPECT_EQ(told.join(QLatin1Char('\n')).toStdString(),
              "SK428 line 28: entered 12,000.00, now 10,000.00 — at most 10,000.00 in 2020");
}

// The first window is resized and closed within its own block, so it is gone before the second is
// made.
TEST(Window, keepsItsSizeAndPosition)
{
    QRect kept;
    {
        auto w = shownWindow("single-first-home");
        w->setGeometry(60, 50, 1100, 640);
        QTest::qWait(50);
        // Read back after the wait rather than assumed, as a window manager may adjust what was
        // asked for.
        kept = w->geometry();
        ASSERT_TRUE(w->close());
    }
    // This window is not shown, so its size can only come from what was kept.
    ReturnWindow again(QStringLiteral(SK_MODULE));
    EXPECT_EQ(again.size(), kept.size());
}

// Spaces as a person reads them: the French groups are non-breaking.
QString plainSpaces(QString text)
{
    // Works on its own copy, so the caller's text keeps its non-breaking spaces. U+00A0 and U+202F
    // are both handled.
    return text.replace(QChar(0x00A0), QLatin1Char(' ')).replace(QChar(0x202F), QLatin1Char(' '));
}

// An entry the calculation replaced is told where the messages are, counted in the summary, and
// leads to its field; in French too.
TEST(Window, noticesStandWithTheMessagesAndLeadToTheirEntry)
{
    // Language and window are made anew in each round; the window goes first at the end of it,
    // then the language.
    for (const char* lang : {"en", "fr"}) {
        Language language(lang);
        auto w = shownWindow("single-first-home");
        const bool french = QLatin1String(lang) == QLatin1String("fr");
        ASSERT_EQ(w->messages()->count(), 1) << lang;
        QListWidgetItem* item = w->messages()->item(0);
        EXPECT_EQ(plainSpaces(item->text()).toStdString(),
                  french ? "Avis : SK428 ligne 28 : inscrit 12 000,00, maintenant 10 000,00 — au plus 10 000,00 en 2020"
                         : "Notice: SK428 line 28: entered 12,000.00, now 10,000.00 — at most 10,000.00 in 2020");
        EXPECT_TRUE(plainSpaces(w->summary()->text()).endsWith(french ? "Messages : 0    Avis : 1" : "Messages: 0    Notices: 1"))
            << w->summary()->text().toStdString();
        // Starts from the information tab, so goToMessage has to change the tab as well as set the
        // focus.
        w->tabs()->setCurrentIndex(0);
        w->goToMessage(item);
        QTest::qWait(20);
        auto* field = w->page(QStringLiteral("SK428"), 1)->findChild<DoubleLineEdit*>(QStringLiteral("fld_58357"));
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(w->focusWidget(), field) << lang;
    }
}

// The SK428 page that shows the amount `name`; 0 when none does.
int sk428PageOf(const ReturnWindow& w, const char* name)
{
    // Pages are tried in order and the first match is taken. Check for 0 before passing the result
    // on to typeInto.
    for (int n = 1; n <= 4; ++n) {
        BaseTaxPage* p = w.page(QStringLiteral("SK428"), n);
        if (p && p->findChild<DoubleLineEdit*>(QLatin1String(name)))
            return n;
    }
    return 0;
}

// `entered` and `kept` are written with ordinary spaces, to be looked for in a text passed through
// plainSpaces.
struct ExplainCase {
    const char* name;
    const char* language;
    const char* typed;
    const char* entered;
    const char* kept;
};

void PrintTo(const ExplainCase& c, std::ostream* os)
{
    *os << c.name;
}

class FocusedAmount : public ::testing::TestWithParam<ExplainCase> {};

// Follows one field through four states: focused after opening, left for another field, typed
// again with a replaced amount, and typed with an accepted one. The panel explains in each; the
// tooltip gives way to a notice while there is one.
TEST_P(FocusedAmount, isExplainedInThePanelAndItsTooltip)
{
    const ExplainCase& c = GetParam();
    Language language(c.language);
    auto w = shownWindow("single-first-home");
    ASSERT_TRUE(w->explanationPanel()->isVisible());
    BaseTaxPage* p = w->page(QStringLiteral("SK428"), 1);
    w->tabs()->setCurrentWidget(p->parentWidget()->parentWidget());
    auto* line28 = p->findChild<DoubleLineEdit*>(QStringLiteral("fld_58357"));
    ASSERT_NE(line28, nullptr);
    line28->setFocus();
    QTest::qWait(20);
    // The file's 12,000 was bounded by the calculation the window opened with: no notice there.
    const QString opened = plainSpaces(w->explanation());
    EXPECT_TRUE(opened.contains(QLatin1String(c.entered))) << opened.toStdString();
    EXPECT_TRUE(opened.contains(QLatin1String(c.kept))) << opened.toStdString();
    // No entry has been made in the window yet, so there is no notice and the tooltip carries the
    // explanation.
    EXPECT_EQ(line28->toolTip(), w->explanation());

    // Another amount in focus explains itself in its place.
    auto* line9 = p->findChild<DoubleLineEdit*>(QStringLiteral("fld_base_amount"));
    ASSERT_NE(line9, nullptr);
    line9->setFocus();
    QTest::qWait(20);
    EXPECT_NE(w->explanation(), opened);
    EXPECT_TRUE(plainSpaces(w->explanation()).contains(QLatin1String(c.language[0] == 'f' ? "16 065,00" : "16,065.00")))
        << w->explanation().toStdString();

    // Typed again, the amount is explained from the one calculation the edit made; the notice of
    // the replacement keeps the tooltip.
    typeInto(*w, 1, "fld_58357", QString::fromUtf8(c.typed));
    const QString typed = plainSpaces(w->explanation());
    EXPECT_TRUE(typed.contains(QLatin1String(c.entered))) << typed.toStdString();
    EXPECT_TRUE(typed.contains(QLatin1String(c.kept))) << typed.toStdString();
    // 12,000 was lowered to 10,000, which is told as a notice, and the notice comes before the
    // explanation in the tooltip.
    EXPECT_EQ(line28->toolTip(), w->notice());

    // An accepted entry ends the notice: the tooltip explains again.
    typeInto(*w, 1, "fld_58357", QStringLiteral("8000"));
    EXPECT_EQ(sk428(*w->document(), "fld_58357"), 8000.0);
    EXPECT_TRUE(w->notice().isEmpty()) << w->notice().toStdString();
    EXPECT_EQ(line28->toolTip(), w->explanation());
    // With 8,000 accepted, the earlier 12,000 is no longer the entry and must not be spoken of.
    EXPECT_FALSE(plainSpaces(w->explanation()).contains(QLatin1String(c.entered))) << w->explanation().toStdString();
    w->setWindowModified(false);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, FocusedAmount,
                         ::testing::Values(ExplainCase{"english", "en", "12000", "12,000.00", "10,000.00"},
                                           ExplainCase{"french", "fr", "12 000", "12 000,00", "10 000,00"}),
                         RowName<ExplainCase>());

// The panel's own toggle action is searched for in the menus, which shows that the person can
// reach it, and is then triggered twice: once to hide, once to show.
TEST(Window, explanationPanelHidesFromTheViewMenu)
{
    auto w = shownWindow("single-first-home");
    QAction* toggle = w->explanationPanel()->toggleViewAction();
    QMenu* view = nullptr;
    for (QAction* a : w->menuBar()->actions()) {
        // menu() is null for an action without a submenu, hence the first test.
        if (a->menu() && a->menu()->actions().contains(toggle))
            view = a->menu();
    }
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->title(), QStringLiteral("&View"));
    toggle->trigger();
    EXPECT_FALSE(w->explanationPanel()->isVisible());
    toggle->trigger();
    EXPECT_TRUE(w->explanationPanel()->isVisible());
}

// Lines 75 and 76 add up on line 77: 9e11 alone fits, twice it does not. Answers the notice of
// the refused entry on line 76, after checking that the entry went and the amount stayed.
QString refuseEntryBeyondTheFileLimit(ReturnWindow& w)
{
    const int page = sk428PageOf(w, "fld_6360");
    EXPECT_GT(page, 0);
    // One page number serves both fields in the calls below, so they have to be on the same page.
    EXPECT_EQ(sk428PageOf(w, "fld_unused_mineralcredit"), page);
    typeInto(w, page, "fld_6360", QStringLiteral("900000000000"));
    EXPECT_EQ(sk428(*w.document(), "fld_6360"), 9e11);
    EXPECT_TRUE(w.notice().isEmpty()) << w.notice().toStdString();
    // A small amount is stored first, so that "the old value kept" can be told from a field simply
    // emptied to 0.
    typeInto(w, page, "fld_unused_mineralcredit", QStringLiteral("250"));
    EXPECT_EQ(sk428(*w.document(), "fld_unused_mineralcredit"), 250.0);
    DoubleLineEdit* edit = typeInto(w, page, "fld_unused_mineralcredit", QStringLiteral("900000000000"));
    EXPECT_EQ(sk428(*w.document(), "fld_unused_mineralcredit"), 250.0) << "the old value kept";
    // The total is back to 900,000,000,250: the trial calculation has left nothing behind.
    EXPECT_EQ(sk428(*w.document(), "fld_mineralcredit"), 9e11 + 250.0) << "and calculated again";
    EXPECT_TRUE(w.document()->amountBeyondLimit().isEmpty()) << w.document()->amountBeyondLimit().toStdString();
    EXPECT_EQ(edit->toolTip(), w.notice());
    double shown = 0;
    QString why;
    // Reads the amount out of the field's text, to see that the page shows 250 again and not the
    // refused number.
    EXPECT_TRUE(edit->amount(&shown, &why)) << why.toStdString();
    EXPECT_EQ(shown, 250.0);
    w.setWindowModified(false);
    return w.notice();
}

// The notice names the line typed into, the total that would be too large and the amount kept, in
// that order.
TEST(Window, entryThatWouldPutAnAmountBeyondTheFileLimitIsRefused)
{
    auto w = shownWindow("single-first-home");
    EXPECT_EQ(refuseEntryBeyondTheFileLimit(*w).toStdString(),
              "line 76: the calculation would give 1,800,000,000,000.00 for SK428 (fld_mineralcredit), "
              "beyond the 10^12 a return file can hold; 250.00 kept");
}

TEST(Window, entryBeyondTheFileLimitIsToldInFrenchWithTheAmountTheFrenchWay)
{
    Language language("fr");
    auto w = shownWindow("single-first-home");
    const QString amount = DoubleLineEdit::formatAmount(1.8e12);
    EXPECT_EQ(amount, QLocale(QLocale::French, QLocale::Canada).toString(1.8e12, 'f', 2));
    // Compared with the non-breaking spaces in place. The two amounts are therefore inserted by
    // formatAmount, which the check above ties to Canadian French formatting.
    EXPECT_EQ(refuseEntryBeyondTheFileLimit(*w),
              QStringLiteral("ligne 76 : le calcul donnerait %1 pour SK428 (fld_mineralcredit), au-delà des 10^12 "
                             "qu'un fichier de déclaration peut contenir; %2 conservé")
                  .arg(amount, DoubleLineEdit::formatAmount(250)));
}

// A copy of an example in `dir`, to save over.
QString copyOfExample(const QTemporaryDir& dir, const char* example)
{
    // The copy has a fixed name, so a second call for the same folder writes over the first. The
    // folder has to outlive the use of the path.
    const QString copy = dir.filePath(QStringLiteral("return.json"));
    writeFileBytes(copy, readFileBytes(examplePath(QLatin1String(example))));
    return copy;
}

// The return file `file` as read back.
ReturnInput savedInput(const QString& file)
{
    // A file that cannot be read is reported, and the caller gets the input as far as it was
    // filled.
    ReturnInput input;
    InputError fault;
    EXPECT_TRUE(readReturnFile(readFileBytes(file), &input, &fault)) << fault.describe().toStdString();
    return input;
}

double savedFormAmount(const QString& file, const char* form, const char* field)
{
    // Reads the file again on each call, so it sees what is on disk now. A form or field that is
    // not in the file gives 0: compare it with an amount other than 0, or a missing field would
    // pass.
    const ReturnInput input = savedInput(file);
    for (const auto& f : input.forms) {
        if (f.first != QLatin1String(form))
            continue;
        if (const JsonValue* v = f.second.find(QLatin1String(field)))
            return v->toNumber();
    }
    return 0;
}

// Types into the field, leaving the focus in it: nothing stored yet.
QLineEdit* typeWithoutLeaving(ReturnWindow& w, const char* form, const char* name, const QString& text)
{
    // A null form stands for the return's information; a named form is searched on its first page
    // only. Both kinds of page sit in a scroll area, so the tab is found in the same way.
    QWidget* where = form ? static_cast<QWidget*>(w.page(QLatin1String(form), 1)) : w.informationPage();
    auto* edit = where->findChild<QLineEdit*>(QLatin1String(name));
    EXPECT_NE(edit, nullptr) << name;
    if (!edit)
        return nullptr;
    w.tabs()->setCurrentWidget(where->parentWidget()->parentWidget());
    edit->setFocus();
    QTest::qWait(20);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    // Unlike typeInto, no Return follows. The field holds text that has not been committed, which
    // is the state these tests are about.
    QTest::keyClicks(edit, text);
    return edit;
}

// The row describes one field, typed into but not left. `typed` is also read as a plain number, so
// it must have no grouping.
struct TypedCase {
    const char* name;
    const char* form; // null: the return's information
    const char* field;
    const char* typed;
};

void PrintTo(const TypedCase& c, std::ostream* os)
{
    *os << c.name;
}

class TypedEntry : public ::testing::TestWithParam<TypedCase> {
protected:
    // The amount as the saved file holds it.
    static double saved(const TypedCase& c, const QString& file)
    {
        // Without a form the taxable income is read, whatever `field` says, so a row for the
        // return's information has to name that field.
        if (c.form)
            return savedFormAmount(file, c.form, c.field);
        return savedInput(file).federal.taxableIncome;
    }
};

// Works on a copy of the example, as Ctrl+S writes over the file that was opened.
TEST_P(TypedEntry, marksTheReturnChangedAndIsSavedByCtrlSWithoutLeavingTheField)
{
    const TypedCase& c = GetParam();
    QTemporaryDir dir;
    const QString file = copyOfExample(dir, "single-first-home");
    auto w = std::make_unique<ReturnWindow>(QStringLiteral(SK_MODULE));
    QString error;
    ASSERT_TRUE(w->openFile(file, &error)) << error.toStdString();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    QApplication::setActiveWindow(w.get());
    // The file's own amount before the edit. It has to differ from the typed one, or finding that
    // amount after the save would prove nothing.
    const double before = saved(c, file);
    QLineEdit* edit = typeWithoutLeaving(*w, c.form, c.field, QLatin1String(c.typed));
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(w->isWindowModified()) << "changed at the first key";
    // The save has to commit the pending text by itself: no Return or Tab is pressed before it.
    QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), edit) << "the focus stays where the person types";
    EXPECT_FALSE(w->isWindowModified());
    const double typed = QString::fromLatin1(c.typed).toDouble();
    ASSERT_NE(before, typed);
    EXPECT_EQ(saved(c, file), typed);
}

// Closing commits the pending text, then asks; Cancel keeps the window open with the entry in the
// document.
TEST_P(TypedEntry, isAskedAboutOnClosingAndStaysWhenThePersonCancels)
{
    const TypedCase& c = GetParam();
    auto w = shownWindow("single-first-home");
    QLineEdit* edit = typeWithoutLeaving(*w, c.form, c.field, QLatin1String(c.typed));
    ASSERT_NE(edit, nullptr);
    QString asked;
    // Set before close(), which does not return while its question is up. The box is known by its
    // object name, which does not depend on the language.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(waitForModal());
        if (!box)
            return;
        asked = box->objectName();
        box->button(QMessageBox::Cancel)->click();
    });
    EXPECT_FALSE(w->close());
    EXPECT_EQ(asked.toStdString(), "unsavedChanges");
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->isWindowModified());
    const double typed = QString::fromLatin1(c.typed).toDouble();
    // The amount is in the document although the person cancelled: what is cancelled is the
    // closing, not the entry.
    if (c.form)
        EXPECT_EQ(sk428(*w->document(), c.field), typed) << "stored before the question";
    else
        EXPECT_EQ(w->document()->taxpayer().input.federal.taxableIncome, typed) << "stored before the question";
    w->setWindowModified(false);
}

INSTANTIATE_TEST_SUITE_P(FormAndInformation, TypedEntry,
                         ::testing::Values(TypedCase{"formAmount", "SK428", "fld_58357", "8000"},
                                           TypedCase{"informationAmount", nullptr, "taxableIncome", "41000"}),
                         RowName<TypedCase>());

// The very text the field already shows is typed again. The keys mark the window as changed, and
// Return, finding the same amount, takes the mark away.
TEST(TypedEntry, leftAsItWasLeavesTheReturnUnchanged)
{
    auto w = shownWindow("single-first-home");
    auto* edit = typeWithoutLeaving(*w, "SK428", "fld_58357", DoubleLineEdit::formatAmount(10000));
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(w->isWindowModified());
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_FALSE(w->isWindowModified());
}

// `notice` is the whole text expected, with ordinary spaces; it ends with the amount the field
// keeps.
struct NegativeCase {
    const char* name;
    const char* language;
    const char* form; // null: the return's information
    const char* field;
    const char* notice;
};

void PrintTo(const NegativeCase& c, std::ostream* os)
{
    *os << c.name;
}

class NegativeEntry : public ::testing::TestWithParam<NegativeCase> {};

// A refused entry must leave no trace but its notice: no change in tax, changed mark, undo step or
// page height. Then an entry in another field is accepted and the notice has to go, under the tabs
// and at the refused field alike.
TEST_P(NegativeEntry, isRefusedAtTheFieldUntilALaterEntryIsAccepted)
{
    const NegativeCase& c = GetParam();
    Language language(c.language);
    auto w = shownWindow("single-first-home");
    const double tax = sk428(*w->document(), "fld_SK_tax");
    // Measured before there is any notice, so that a notice which pushed the page down would show.
    const int tabsHeight = w->tabs()->height();
    QLineEdit* edit = typeWithoutLeaving(*w, c.form, c.field, QStringLiteral("-5"));
    ASSERT_NE(edit, nullptr);
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::qWait(20);
    EXPECT_EQ(plainSpaces(w->notice()).toStdString(), c.notice);
    EXPECT_EQ(edit->toolTip(), w->notice()) << "told at the field";
    EXPECT_EQ(sk428(*w->document(), "fld_SK_tax"), tax) << "the return is as it was";
    EXPECT_FALSE(w->isWindowModified());
    EXPECT_EQ(w->undoStack()->count(), 0) << "no step to undo";
    EXPECT_EQ(w->tabs()->height(), tabsHeight) << "the page does not move for the notice";

    // A later accepted entry, elsewhere, ends the notice.
    DoubleLineEdit* other = typeInto(*w, sk428PageOf(*w, "fld_6360"), "fld_6360", QStringLiteral("250"));
    EXPECT_EQ(sk428(*w->document(), "fld_6360"), 250.0);
    EXPECT_TRUE(w->notice().isEmpty()) << w->notice().toStdString();
    EXPECT_NE(plainSpaces(edit->toolTip()).toStdString(), c.notice) << "nor at the field";
    // The field just accepted carries either nothing or its explanation, and no notice of its own.
    EXPECT_TRUE(other->toolTip().isEmpty() || other->toolTip() == w->explanation());
    w->setWindowModified(false);
}

INSTANTIATE_TEST_SUITE_P(
    FormAndInformation, NegativeEntry,
    ::testing::Values(NegativeCase{"formLine", "en", "SK428", "fld_58357",
                                   "line 28: -5.00 is negative, which this line cannot be; 10,000.00 kept"},
                      NegativeCase{"formLineTheCalculationReplaces", "en", "SK428", "fld_spouseamt_a",
                                   "line 11: -5.00 is negative, which this line cannot be; 0.00 kept"},
                      NegativeCase{"formLineInFrench", "fr", "SK428", "fld_58357",
                                   "ligne 28 : -5,00 est négatif, ce que cette ligne ne peut pas être; 10 000,00 conservé"},
                      NegativeCase{"federalAmount", "en", nullptr, "medicalExpenses",
                                   "Medical expenses (line 33099): -5.00 is negative, which this line cannot be; 0.00 kept"}),
    RowName<NegativeCase>());

// Two entries on different lines, of which only the first is compared by its effect on the tax.
// They are undone latest first.
TEST(Undo, takesBackEachEntryAndRedoMakesItAgain)
{
    auto w = shownWindow("single-first-home");
    const double opened = sk428(*w->document(), "fld_SK_tax");
    typeInto(*w, 1, "fld_58357", QStringLiteral("8000"));
    const double afterFirst = sk428(*w->document(), "fld_SK_tax");
    typeInto(*w, sk428PageOf(*w, "fld_6360"), "fld_6360", QStringLiteral("250"));
    ASSERT_EQ(w->undoStack()->count(), 2);
    // If the first entry did not move the tax, the comparisons after each undo could not tell the
    // states apart.
    ASSERT_NE(afterFirst, opened);

    // Ctrl+Z from the field just left: the window's undo, not the field's.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(sk428(*w->document(), "fld_6360"), 0.0);
    EXPECT_EQ(sk428(*w->document(), "fld_SK_tax"), afterFirst) << "recalculated";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(sk428(*w->document(), "fld_58357"), 10000.0);
    EXPECT_EQ(sk428(*w->document(), "fld_SK_tax"), opened);
    auto* line28 = w->page(QStringLiteral("SK428"), 1)->findChild<DoubleLineEdit*>(QStringLiteral("fld_58357"));
    EXPECT_EQ(line28->text(), DoubleLineEdit::formatAmount(10000)) << "the page shows it";

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(sk428(*w->document(), "fld_58357"), 8000.0);
    EXPECT_EQ(sk428(*w->document(), "fld_SK_tax"), afterFirst);
    // One of the two steps is done and the other still waits to be redone.
    EXPECT_EQ(w->undoStack()->index(), 1);
    w->setWindowModified(false);
}

// A check box and a text are one step each, as an amount is.
TEST(Undo, takesBackACheckBoxAndATextEntry)
{
    // The check box is changed with Space and the text with keys and Return, then both are undone
    // through the stack itself.
    auto w = shownWindow("single-first-home");
    auto* box = w->page(QStringLiteral("SK428"), 1)->findChild<QCheckBox*>(QStringLiteral("fld_ws_b58317"));
    BaseTaxPage* page4 = w->page(QStringLiteral("SK428"), 4);
    auto* name = page4->findChild<QLineEdit*>(QStringLiteral("fld_childname_1"));
    ASSERT_TRUE(box && name);
    const bool checked = box->isChecked();
    // One parent more than from a page: check box, page, viewport, scroll area.
    w->tabs()->setCurrentWidget(box->parentWidget()->parentWidget()->parentWidget());
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    ASSERT_NE(box->isChecked(), checked);
    w->tabs()->setCurrentWidget(page4->parentWidget()->parentWidget());
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("Ana"));
    QTest::keyClick(name, Qt::Key_Return);
    // Three letters typed make one step, since the entry is committed by Return and not key by
    // key.
    ASSERT_EQ(w->undoStack()->count(), 2);
    // The pointer is read again after the undo, so it relies on undo writing into the same field
    // object and not building the form anew.
    const CField* text = w->document()->taxpayer().form(QStringLiteral("SK428"))->findField(QStringLiteral("fld_childname_1"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(QString(static_cast<const CStringField*>(text)->value), QStringLiteral("Ana"));
    w->undoStack()->undo();
    EXPECT_TRUE(QString(static_cast<const CStringField*>(text)->value).isEmpty());
    EXPECT_TRUE(name->text().isEmpty()) << "the page shows it";
    w->undoStack()->undo();
    EXPECT_EQ(box->isChecked(), checked);
    w->undoStack()->redo();
    EXPECT_NE(box->isChecked(), checked);
    // The stack moves its index when undoing and redoing; its count must not grow.
    EXPECT_EQ(w->undoStack()->count(), 2) << "undoing is no new step";
    w->setWindowModified(false);
}

// An edit of the information goes through its own page rather than a form, yet has to be one step
// on the same stack. Document and page are both checked after the undo.
TEST(Undo, takesBackAnEditOfTheReturnsInformation)
{
    auto w = shownWindow("single-first-home");
    const double income = w->document()->taxpayer().input.federal.taxableIncome;
    QLineEdit* edit = typeWithoutLeaving(*w, nullptr, "taxableIncome", QStringLiteral("41000"));
    ASSERT_NE(edit, nullptr);
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_EQ(w->document()->taxpayer().input.federal.taxableIncome, 41000.0);
    w->undoStack()->undo();
    EXPECT_EQ(w->document()->taxpayer().input.federal.taxableIncome, income);
    EXPECT_EQ(w->informationPage()->findChild<QLineEdit*>(QStringLiteral("taxableIncome"))->text(),
              DoubleLineEdit::formatAmount(income));
    EXPECT_EQ(sk428(*w->document(), "fld_58357"), 10000.0) << "the forms' entries stay";
    w->undoStack()->redo();
    EXPECT_EQ(w->document()->taxpayer().input.federal.taxableIncome, 41000.0);
    w->setWindowModified(false);
}

// The Explanation panel explains from the last calculation, also when the focus is elsewhere.
TEST(ExplanationPanel, followsACalculationMadeWithTheFocusElsewhere)
{
    auto w = shownWindow("single-first-home");
    typeInto(*w, 1, "fld_58357", QStringLiteral("8000"));
    EXPECT_TRUE(w->explanation().contains(DoubleLineEdit::formatAmount(8000))) << w->explanation().toStdString();
    w->messages()->setFocus();
    QTest::qWait(20);
    // Called on the stack directly, so no key or click moves the focus. The amount goes from 8,000
    // back to 10,000, and the panel has to tell the new one.
    w->undoStack()->undo();
    EXPECT_FALSE(w->explanation().contains(DoubleLineEdit::formatAmount(8000))) << w->explanation().toStdString();
    EXPECT_TRUE(w->explanation().contains(DoubleLineEdit::formatAmount(10000))) << w->explanation().toStdString();
    w->setWindowModified(false);
}

// `typed` is the name entered in the dialog and `written` the one file that must then exist.
struct NameCase {
    const char* name;
    const char* typed;
    const char* written;
};

void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << c.name;
}

// Types `name` into the save dialog that `ask` opens.
bool nameInDialog(const QString& name, const std::function<void()>& ask)
{
    // `ask` has to block until its dialog is closed: the timer set here refers to the local
    // variables and does its work meanwhile. The result is false when no file dialog came up in
    // time.
    bool typed = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(waitForModal());
        if (!dialog)
            return;
        QTest::qWait(50);
        QWidget* f = QApplication::focusWidget();
        QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(f, name);
        QTest::keyClick(f, Qt::Key_Return);
        typed = true;
    });
    ask();
    return typed;
}

class SaveAsName : public ::testing::TestWithParam<NameCase> {};

// Besides the name the window reports, the folder is listed: exactly one file, so nothing was
// written under the bare name as well.
TEST_P(SaveAsName, getsTheReturnFilesExtensionWhenItHasNone)
{
    const NameCase& c = GetParam();
    QTemporaryDir dir;
    auto w = shownWindow("single-first-home");
    ASSERT_TRUE(nameInDialog(dir.filePath(QLatin1String(c.typed)), [&] { w->saveAs(); }));
    EXPECT_EQ(w->fileName(), dir.filePath(QLatin1String(c.written)));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QLatin1String(c.written)});
    EXPECT_EQ(savedFormAmount(w->fileName(), "SK428", "fld_58357"), sk428(*w->document(), "fld_58357"));
}

// "mine" becomes "mine.json", and "mine.txt" stays: an extension is added where there is none, and
// one already there is not replaced.
INSTANTIATE_TEST_SUITE_P(Names, SaveAsName,
                         ::testing::Values(NameCase{"withoutExtension", "mine", "mine.json"},
                                           NameCase{"withItsExtension", "mine.json", "mine.json"},
                                           NameCase{"withAnotherExtension", "mine.txt", "mine.txt"}),
                         RowName<NameCase>());

// After one export that works, three are aimed at the open return: at its file, at a link to it,
// and as an Efile export. All must be refused.
TEST(ExportPdf, getsItsExtensionAndNeverReplacesTheReturn)
{
    QTemporaryDir dir;
    const QString file = copyOfExample(dir, "single-first-home");
    auto w = std::make_unique<ReturnWindow>(QStringLiteral(SK_MODULE));
    QString error;
    ASSERT_TRUE(w->openFile(file, &error)) << error.toStdString();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    // The file's bytes before any export, compared at the end to show that the refusals came
    // before anything was written.
    const QByteArray kept = readFileBytes(file);
    ASSERT_TRUE(nameInDialog(dir.filePath(QStringLiteral("printed")), [&] { w->exportPdf(); }));
    EXPECT_TRUE(readFileBytes(dir.filePath(QStringLiteral("printed.pdf"))).startsWith("%PDF-"));

    EXPECT_FALSE(w->exportPdfFile(file, &error));
    EXPECT_TRUE(error.startsWith(file + QStringLiteral(": "))) << error.toStdString();
    // Nor through a link to it.
    const QString link = dir.filePath(QStringLiteral("link.pdf"));
    // On Unix this makes a symbolic link, so the path ends in .pdf while the file behind it is the
    // return.
    ASSERT_TRUE(QFile::link(file, link));
    EXPECT_FALSE(w->exportPdfFile(link, &error));
    EXPECT_FALSE(w->exportEfileFile(file, &error));
    EXPECT_EQ(readFileBytes(file), kept);
}

// Three returns become known in turn: one opened, its copy saved as second.json, and another
// opened last. The list has to give them newest first.
TEST(RecentFiles, listsTheReturnsOpenedAndSavedAndOpensOne)
{
    QTemporaryDir dir;
    const QString first = copyOfExample(dir, "single-first-home");
    auto w = shownWindow("graduate-rc360");
    QString error;
    ASSERT_TRUE(w->saveFile(dir.filePath(QStringLiteral("second.json")), &error)) << error.toStdString();
    ASSERT_TRUE(w->openFile(first, &error)) << error.toStdString();
    const QStringList recent = w->recentFiles();
    // At least three, not exactly: the settings are shared by the whole run, so returns from
    // earlier tests may follow.
    ASSERT_GE(recent.size(), 3);
    EXPECT_EQ(recent.mid(0, 3), (QStringList{first, dir.filePath(QStringLiteral("second.json")),
                                             examplePath(QStringLiteral("graduate-rc360"))}));
    auto* menu = w->findChild<QMenu*>(QStringLiteral("recentFiles"));
    ASSERT_NE(menu, nullptr);
    // Sent by hand, as opening the menu would do, so that its entries are in place without a menu
    // popping up.
    Q_EMIT menu->aboutToShow();
    ASSERT_GE(menu->actions().size(), 3);
    EXPECT_TRUE(menu->actions().at(1)->text().endsWith(QStringLiteral("second.json")));
    // Entry 1 is the second newest. Opening it brings it to the front of the list, which the other
    // window below confirms.
    menu->actions().at(1)->trigger();
    EXPECT_EQ(w->fileName(), dir.filePath(QStringLiteral("second.json")));
    // The form comes with the graduate example saved as second.json, so its page shows that the
    // contents were loaded and not just the name changed.
    EXPECT_NE(w->page(QStringLiteral("RC360"), 1), nullptr);
    // Another window of the same run sees them.
    ReturnWindow again(QStringLiteral(SK_MODULE));
    EXPECT_EQ(again.recentFiles().first(), dir.filePath(QStringLiteral("second.json")));
}

} // namespace
