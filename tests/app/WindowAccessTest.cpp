// The window for every reader at 1366 x 768: every field named in the window's language, the
// calculated amounts reached by Tab and explained, the module's messages in French on screen
// only, a refused file told in words, the guide of Help, and no text cut off nor page scrolled sideways in either language.

#include "SktaxRun.h"

#include "BaseTaxPage.h"
#include "HostWidgets.h"
#include "LineTable.h"
#include "FileRefusal.h"
#include "MessageTranslation.h"
#include "ReturnDocument.h"
#include "ReturnExplanation.h"
#include "ReturnWindow.h"
#include "Translations.h"
#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QScrollArea>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QStyleOptionFrame>
#include <QHeaderView>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <map>
#include <ostream>
#include <memory>

namespace {

// Scope guard for one language. The constructor switches the application's texts and Qt's own; the
// destructor brings English back however the test ends, also when a failed ASSERT returns early.
// Declare it before the window: locals go in reverse order, so the window is built and destroyed
// while its language still holds.
class InLanguage {
public:
    explicit InLanguage(const char* language)
    {
        installTranslations(QLatin1String(language));
        ReturnWindow::useQtTranslations();
    }
    ~InLanguage() { installTranslations(QStringLiteral("en")); }
};

// As the window first opens: with no size or place kept from an earlier window of the run.
std::unique_ptr<ReturnWindow> openedWindow(const QString& file)
{
    // The key goes before the window is made. A size kept from an earlier window in the run would
    // otherwise make the checks against 1366 x 768 depend on the order of the tests.
    QSettings(QStringLiteral("sktax"), QStringLiteral("sktax")).remove(QStringLiteral("window"));
    auto w = std::make_unique<ReturnWindow>(QStringLiteral(SK_MODULE));
    QString error;
    // EXPECT and not ASSERT, because an ASSERT can't be used in a function that returns a value. A
    // failed open is reported and the caller still gets a window.
    EXPECT_TRUE(w->openFile(file, &error)) << error.toStdString();
    w->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    // Keyboard focus belongs to the active window: without this, QApplication::focusWidget() could
    // be null and the key tests would have no target.
    QApplication::setActiveWindow(w.get());
    return w;
}

// Every form of the return, the spouse's too.
QString everyForm()
{
    return QStringLiteral(SK_SOURCE_DIR "/bench/every-form.json");
}

// The form pages in tab order. A tab that is no scroll area, or whose scroll area holds something
// other than a BaseTaxPage, is left out. The pointers belong to the window and are not to be used
// after it.
std::vector<BaseTaxPage*> pagesOf(const ReturnWindow& w)
{
    std::vector<BaseTaxPage*> pages;
    for (int i = 0; i < w.tabs()->count(); ++i) {
        auto* area = qobject_cast<QScrollArea*>(w.tabs()->widget(i));
        if (auto* p = area ? qobject_cast<BaseTaxPage*>(area->widget()) : nullptr)
            pages.push_back(p);
    }
    return pages;
}

// Tells a failure message where a widget is, as "tab label/object name". A widget outside the tabs
// gives its object name alone.
QString where(const ReturnWindow& w, const QWidget* widget)
{
    for (int i = 0; i < w.tabs()->count(); ++i) {
        if (w.tabs()->widget(i)->isAncestorOf(widget))
            return w.tabs()->tabText(i) + QLatin1Char('/') + widget->objectName();
    }
    return widget->objectName();
}

// The accessible name of every bound field, by tab and field.
std::map<QString, QString> fieldNames(const ReturnWindow& w)
{
    std::map<QString, QString> names;
    // The key is built from what does not change with the language, so that two windows can be
    // compared: a spouse's SK428 page 1 gives "spouse/SK428/1/fld_58357". The prefix keeps a
    // couple's two copies of a form from overwriting each other in the map. A page's parent is the
    // scroll area's viewport and the next one up the scroll area itself, which carries the
    // properties.
    for (BaseTaxPage* p : pagesOf(w)) {
        for (const BaseTaxPage::BoundWidget& b : p->boundWidgets())
            names[QStringLiteral("%1%2/%3/%4")
                      .arg(p->parentWidget()->parentWidget()->property("skSpouse").toBool() ? "spouse/" : "",
                           p->parentWidget()->parentWidget()->property("skFormKey").toString())
                      .arg(p->pageNumber())
                      .arg(b.name)] = b.widget->accessibleName();
    }
    return names;
}

// The names are collected from an English window first, then from a French one on the same return,
// and compared field by field. The English window is gone before the language changes.
TEST(ReachableFields, everyFieldIsNamedAndDescribedInTheWindowsLanguage)
{
    std::map<QString, QString> english;
    {
        auto w = openedWindow(everyForm());
        // The map holds copies of the texts, so it outlives this window.
        english = fieldNames(*w);
        for (BaseTaxPage* p : pagesOf(*w)) {
            for (const BaseTaxPage::BoundWidget& b : p->boundWidgets()) {
                EXPECT_FALSE(b.widget->accessibleName().isEmpty()) << where(*w, b.widget).toStdString();
                EXPECT_FALSE(b.widget->accessibleDescription().isEmpty()) << where(*w, b.widget).toStdString();
            }
        }
        // A line is named by its number and its words.
        auto* line28 = w->page(QStringLiteral("SK428"), 1)->findChild<DoubleLineEdit*>(QStringLiteral("fld_58357"));
        ASSERT_NE(line28, nullptr);
        EXPECT_TRUE(line28->accessibleName().startsWith(QLatin1String("Line 28: "))) << line28->accessibleName().toStdString();
    }
    InLanguage french("fr");
    auto w = openedWindow(everyForm());
    const std::map<QString, QString> inFrench = fieldNames(*w);
    // Equal sizes, together with finding each English key below, mean that both windows have
    // exactly the same fields.
    ASSERT_EQ(inFrench.size(), english.size());
    int numbered = 0;
    for (const auto& [field, name] : english) {
        const auto f = inFrench.find(field);
        ASSERT_NE(f, inFrench.end()) << field.toStdString();
        // A name that reads the same in both languages counts as untranslated, so a new field
        // needs a French name that differs from its English one.
        EXPECT_NE(f->second, name) << field.toStdString() << ": not in French";
        if (name.startsWith(QLatin1String("Line "))) {
            ++numbered;
            EXPECT_TRUE(f->second.startsWith(QLatin1String("Ligne "))) << f->second.toStdString();
        }
    }
    // Keeps the check on "Ligne " from passing empty: were the English prefix to change, no name
    // would enter that branch. With 101 fields, at least 51 have to be numbered.
    EXPECT_GT(numbered, static_cast<int>(english.size()) / 2) << "most fields are on a numbered line";
}

// Two properties make a calculated amount readable but fixed: it is enabled, since Tab passes over
// a disabled widget, and read only, so that keys change nothing. The first half checks the
// settings of each such field, the second presses real keys.
TEST(ReachableFields, calculatedAmountsAreReachedByTabAndExplainedButNotTyped)
{
    auto w = openedWindow(examplePath(QStringLiteral("single-first-home")));
    BaseTaxPage* p = w->page(QStringLiteral("SK428"), 1);
    ASSERT_NE(p, nullptr);
    int calculated = 0;
    for (const BaseTaxPage::BoundWidget& b : p->boundWidgets()) {
        if (b.kind != BaseTaxPage::BindKind::Calc)
            continue;
        ++calculated;
        auto* edit = qobject_cast<DoubleLineEdit*>(b.widget);
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(edit->isEnabled() && edit->isReadOnly()) << b.name.toStdString();
        EXPECT_TRUE(edit->focusPolicy() & Qt::TabFocus) << b.name.toStdString();
    }
    // With no calculated field on the page, the loop above would have checked nothing.
    ASSERT_GT(calculated, 0);

    // From line 28, Tab goes on to the calculated amounts after it, and the panel explains each.
    w->tabs()->setCurrentWidget(p->parentWidget()->parentWidget());
    auto* line28 = p->findChild<DoubleLineEdit*>(QStringLiteral("fld_58357"));
    line28->setFocus();
    // Lets the focus change be handled before the panel is read.
    QTest::qWait(20);
    const QString first = w->explanation();
    DoubleLineEdit* reached = nullptr;
    // Stops at the first calculated amount and gives up after 20 presses. Fields that are typed
    // into may come in between; they are passed over because their kind is not Calc.
    for (int i = 0; i < 20 && !reached; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        auto* now = qobject_cast<DoubleLineEdit*>(QApplication::focusWidget());
        const BaseTaxPage::BoundWidget* b = now ? p->boundWidget(now->objectName()) : nullptr;
        if (b && b->kind == BaseTaxPage::BindKind::Calc)
            reached = now;
    }
    ASSERT_NE(reached, nullptr) << "no calculated amount after line 28 in the tab order";
    EXPECT_FALSE(w->explanation().isEmpty());
    EXPECT_NE(w->explanation(), first);
    const QString shown = reached->text();
    // Return would commit an entry if the keys had been taken, so both the text and the window's
    // changed mark are checked after it.
    QTest::keyClicks(reached, QStringLiteral("99"));
    QTest::keyClick(reached, Qt::Key_Return);
    EXPECT_EQ(reached->text(), shown) << "read only";
    EXPECT_FALSE(w->isWindowModified());
}

// ---------------------------------------------------------------------------------------------

struct MessageCase {
    const char* name;
    const char* message; // as the module writes it
    const char* pattern; // its text in the module's list, "" when it is no message of the module
    const char* value;   // what the module put in the pattern's place
};

// GoogleTest finds this by the argument's namespace, so it has to stay beside the struct. Without
// it a failing case would be printed as raw bytes.
void PrintTo(const MessageCase& c, std::ostream* os)
{
    *os << c.name;
}

class ShownMessage : public ::testing::TestWithParam<MessageCase> {};

// The expected French is put together here from the catalogue and the case's value, then compared
// with what shownMessage makes of the finished English message. The function has to recognise the
// pattern behind the message and carry the value over.
TEST_P(ShownMessage, isTheCataloguesFrenchOfItsPatternWithItsValueBack)
{
    const MessageCase& c = GetParam();
    // The module's catalogue, as the window has it once the module is loaded.
    QString error;
    ASSERT_TRUE(useRuleTranslations(QStringLiteral(SK_MODULE), &error)) << error.toStdString();
    const QString message = QString::fromUtf8(c.message);
    // Has to come before the French is installed: in English the message passes through unchanged.
    EXPECT_EQ(shownMessage(message), message) << "English as written";
    InLanguage french("fr");
    const QString shown = shownMessage(message);
    // A text that matches no pattern is shown as it came, even in a French window.
    if (!*c.pattern) {
        EXPECT_EQ(shown, message);
        return;
    }
    QString expected = QCoreApplication::translate("CheckMessages", c.pattern);
    // translate() gives back its source text when it finds no translation, so a difference proves
    // that the catalogue has one.
    ASSERT_NE(expected, QString::fromUtf8(c.pattern)) << "the catalogue has its French";
    if (*c.value)
        expected.replace(QRegularExpression(QStringLiteral("%[ds]")), QString::fromUtf8(c.value));
    EXPECT_EQ(shown, expected);
    if (*c.value) {
        // Were the French pattern to lack its placeholder, both sides above could agree on a
        // sentence without the value; this catches that.
        EXPECT_TRUE(shown.contains(QString::fromUtf8(c.value)));
    }
}

// In "number" the pattern's %d stands for 3, and the 3 has to return in the French sentence. In
// "numberInAWordsPlace" the word SK stands where the pattern wants a number, so nothing matches
// and the English stays.
INSTANTIATE_TEST_SUITE_P(
    ModuleMessages, ShownMessage,
    ::testing::Values(
        MessageCase{"fixed", "Field 58200 and 58400 cannot claim same dependant.",
                    "Field 58200 and 58400 cannot claim same dependant.", ""},
        MessageCase{"number", "Dependant 3 for field 58400 is not qualified for the caregiver amount.",
                    "Dependant %d for field 58400 is not qualified for the caregiver amount.", "3"},
        MessageCase{"name", "Please add both Federal and Provincial (SK) Schedule 2 into tax return.",
                    "Please add both Federal and Provincial (%s) Schedule 2 into tax return.", "SK"},
        MessageCase{"numberInAWordsPlace", "Dependant SK for field 58400 is not qualified for the caregiver amount.",
                    "", ""},
        MessageCase{"notTheModules", "Field 58200 cannot be claimed.", "", ""}),
    RowName<MessageCase>());

// The translation belongs to the list on screen. The document keeps the module's English, and the
// list item still leads to its field although its text is French.
TEST(FrenchWindow, showsTheModulesMessagesInFrenchOnScreenOnlyAndLeadsToTheirField)
{
    InLanguage french("fr");
    auto w = openedWindow(examplePath(QStringLiteral("coupled-sch2")));
    ASSERT_GT(w->messages()->count(), 0);
    // A reference into the document, good as long as the window and its return are.
    const std::list<CString>& kept = w->document()->taxpayer().messages;
    ASSERT_FALSE(kept.empty());
    const QString module = kept.front();
    EXPECT_TRUE(module.startsWith(QLatin1String("Please confirm field 59120"))) << "the return keeps the module's text";
    QListWidgetItem* item = w->messages()->item(0);
    EXPECT_EQ(item->text(), shownMessage(module));
    // Together with the line above, this shows that the item is really translated: equality with
    // shownMessage alone would also hold if nothing had been.
    EXPECT_NE(item->text(), module);
    w->messages()->setCurrentItem(item);
    w->messages()->setFocus();
    QTest::keyClick(w->messages(), Qt::Key_Return);
    QTest::qWait(20);
    BaseTaxPage* s2 = w->page(QStringLiteral("SK_S2"), 1);
    ASSERT_NE(s2, nullptr);
    // The tab's widget is the scroll area, two parents above the page: page, viewport, scroll
    // area.
    EXPECT_EQ(w->tabs()->currentWidget(), s2->parentWidget()->parentWidget());
}

// A string where an amount belongs makes the file unreadable. The message must name the file, the
// line and the reason in French, and leave the technical path to the details.
TEST(FrenchWindow, refusedFileIsToldByTheLineItsFieldIsOnAndInFrench)
{
    InLanguage french("fr");
    QTemporaryDir work;
    const QString bad = work.filePath(QStringLiteral("couple.json"));
    QFile out(bad);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("{\"forms\": {\"SK_S2\": {\"fld_59120\": \"beaucoup\"}}}\n");
    // Closing flushes the text to disk before the window reads it.
    out.close();
    ReturnWindow w(QStringLiteral(SK_MODULE));
    w.show();
    QString text, details;
    // Queued first, because the call that opens the box blocks until the box is closed. The timer
    // fires inside the box's own event loop and waits up to 200 x 10 ms for it. With no box in
    // that time, `text` stays empty and the ASSERT after the call fails.
    QTimer::singleShot(0, [&] {
        for (int i = 0; i < 200 && !QApplication::activeModalWidget(); ++i)
            QTest::qWait(10);
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // The texts are copied out before accept(), which ends the box and lets the blocked call
        // return.
        text = box->text();
        details = box->detailedText();
        box->accept();
    });
    EXPECT_FALSE(w.openFileShowingFault(bad));
    ASSERT_FALSE(text.isEmpty()) << "no message box";
    EXPECT_TRUE(details.contains(QLatin1String("fld_59120"))) << details.toStdString();
    QString error;
    // The line number is read from the module's own table, so the test follows the module and
    // holds no number of its own.
    const auto lines = LineTable::read(QStringLiteral(SK_MODULE), &error);
    ASSERT_TRUE(lines) << error.toStdString();
    const QString line = lines->lineOf(QStringLiteral("SK_S2"), QStringLiteral("fld_59120"));
    ASSERT_FALSE(line.isEmpty());
    const QString expectedLine = QStringLiteral("ligne %1").arg(line);
    EXPECT_TRUE(text.contains(QLatin1String("couple.json"))) << text.toStdString();
    EXPECT_TRUE(text.contains(expectedLine)) << text.toStdString();
    EXPECT_TRUE(text.contains(QCoreApplication::translate("FileRefusal", "expected a number"))) << text.toStdString();
    // Without this, the check above would also pass on an untranslated reason, since translate()
    // returns its source when it finds nothing.
    EXPECT_NE(QCoreApplication::translate("FileRefusal", "expected a number"), QStringLiteral("expected a number"));
    // None of these may reach the person: the first two belong to field names and paths, the other
    // two would be English left over.
    for (const char* technical : {"fld_", "$.", "field", "expected"})
        EXPECT_FALSE(text.contains(QLatin1String(technical))) << text.toStdString();
}

struct FaultCase {
    const char* name;
    const char* fault;   // as the program words it
    const char* pattern; // the window's words for it, "" when it stays as it is
    const char* file;
    const char* reason;  // the system's reason, translated too
};

void PrintTo(const FaultCase& c, std::ostream* os)
{
    *os << c.name;
}

class ShownFault : public ::testing::TestWithParam<FaultCase> {};

// shownFault takes the program's one-line fault apart into file, action and reason, and words it
// again. The expected sentence is built from the translated pattern, the file and the translated
// reason.
TEST_P(ShownFault, isToldInTheWindowsLanguageWithItsFile)
{
    const FaultCase& c = GetParam();
    const QString fault = QString::fromUtf8(c.fault);
    InLanguage french("fr");
    const QString shown = shownFault(fault);
    if (!*c.pattern) {
        EXPECT_EQ(shown, fault);
        return;
    }
    const QString reason = QCoreApplication::translate("FileRefusal", c.reason);
    EXPECT_NE(reason, QString::fromUtf8(c.reason)) << "the catalogue has the reason's French";
    // Both arguments go in with one arg() call, so a percent sign in a file name is not taken for
    // a second placeholder.
    EXPECT_EQ(shown, QCoreApplication::translate("FileRefusal", c.pattern).arg(QString::fromUtf8(c.file), reason));
    EXPECT_FALSE(shown.contains(QLatin1String("cannot"))) << shown.toStdString();
}

// "notRead" has a file called "b: c.json": cutting the fault at the first ": " would give the file
// as "b", so the split has to be made at ": cannot read: ". "other" has no such form and stays as
// it is.
INSTANTIATE_TEST_SUITE_P(
    WindowFaults, ShownFault,
    ::testing::Values(FaultCase{"notWritten", "/nowhere/a.json: cannot write: No such file or directory",
                                "%1 cannot be written: %2", "/nowhere/a.json", "No such file or directory"},
                      FaultCase{"notRead", "b: c.json: cannot read: Permission denied", "%1 cannot be read: %2",
                                "b: c.json", "Permission denied"},
                      FaultCase{"other", "there is no return to save", "", "", ""}),
    RowName<FaultCase>());

// ---------------------------------------------------------------------------------------------

struct GuideCase {
    const char* name;
    const char* language;
};

void PrintTo(const GuideCase& c, std::ostream* os)
{
    *os << c.name;
}

class HelpGuide : public ::testing::TestWithParam<GuideCase> {};

// The names are taken from the window's tabs and looked for in the guide, so a form renamed in one
// place and not in the other fails here, in either language.
TEST_P(HelpGuide, opensWithF1AndNamesThePagesAsTheWindowDoes)
{
    InLanguage language(GetParam().language);
    auto w = openedWindow(everyForm());
    QString text;
    // Runs while the guide is open: reads its plain text, then closes it, without which the key
    // click below would not return. If no dialog comes within two seconds, the text stays empty.
    QTimer::singleShot(0, [&text] {
        for (int i = 0; i < 200 && !QApplication::activeModalWidget(); ++i)
            QTest::qWait(10);
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (auto* browser = dialog->findChild<QTextBrowser*>())
            text = browser->toPlainText();
        dialog->reject();
    });
    QTest::keyClick(w.get(), Qt::Key_F1);
    ASSERT_FALSE(text.isEmpty()) << "F1 opens the guide";
    const QString info = w->tabs()->tabText(0);
    EXPECT_TRUE(text.contains(info)) << info.toStdString();
    for (int i = 1; i < w->tabs()->count(); ++i) {
        // The part of the label before the first long dash; a label without one is taken whole.
        const QString form = w->tabs()->tabText(i).section(QStringLiteral(" — "), 0, 0);
        // Only forms whose label holds "SK(" are looked for in the guide; the other tabs are
        // passed over.
        if (form.contains(QLatin1String("SK("))) {
            EXPECT_TRUE(text.contains(form)) << form.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, HelpGuide,
                         ::testing::Values(GuideCase{"english", "en"}, GuideCase{"french", "fr"}),
                         RowName<GuideCase>());

// ---------------------------------------------------------------------------------------------

QString shownText(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    // An empty field shows its placeholder, so that is the text to report.
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text().isEmpty() ? edit->placeholderText() : edit->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->currentText();
    return QString();
}

// How much of `w`'s text does not fit where it is shown, in pixels; 0 when it all fits.
int overflow(QWidget* w)
{
    const QFontMetrics fm = w->fontMetrics();
    // Width of the longest line, as a label without word wrap sets each line of its text on its
    // own.
    auto widest = [&fm](const QString& text) {
        int most = 0;
        for (const QString& line : text.split(QLatin1Char('\n')))
            most = std::max(most, fm.horizontalAdvance(line));
        return most;
    };
    if (auto* label = qobject_cast<QLabel*>(w)) {
        // Rich text is not measured: its tags would be counted as if they were shown.
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text()))
            return 0;
        const QRect r = label->contentsRect();
        // A wrapping label fits its width by breaking lines, so what can be cut off is its height.
        // heightForWidth gives the height the text needs at the present width.
        if (label->wordWrap())
            return std::max(0, label->heightForWidth(label->width()) - label->height());
        // The label's margin is not part of its contents margins, so it is added on both sides.
        // Text of 100 pixels with a margin of 2 in a rectangle of 98 gives 100 + 4 - 98 = 6.
        return std::max(0, widest(label->text()) + 2 * label->margin() - r.width());
    }
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        const QString text = edit->text().isEmpty() ? edit->placeholderText() : edit->text();
        if (text.isEmpty())
            return 0;
        // The frame and the line edit's own margins, and the buttons at its ends.
        QStyleOptionFrame option;
        option.initFrom(edit);
        // A field without a frame has no frame width to take off, so the style is told 0.
        option.lineWidth = edit->hasFrame() ? w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        const QRect r = w->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        const QMargins m = edit->textMargins();
        // Each visible action in the field is counted as a square button, as wide as the field is
        // high.
        int buttons = 0;
        for (QAction* a : edit->actions())
            buttons += a->isVisible() ? edit->height() : 0;
        // Four pixels are added to the text. For example, 90 pixels of text in a rectangle of 100
        // with one button of 20 and no margins: 90 + 4 - 80 = 14 cut off.
        return std::max(0, fm.horizontalAdvance(text) + 4 - (r.width() - m.left() - m.right() - buttons));
    }
    if (auto* box = qobject_cast<QCheckBox*>(w)) {
        if (box->text().isEmpty())
            return 0;
        // The size hint covers the box, the gap and the text, so it is compared with the whole
        // width.
        return std::max(0, box->sizeHint().width() - box->width());
    }
    if (auto* table = qobject_cast<QTableWidget*>(w)) {
        // Each column holds its heading and its entries whole, with a few pixels' margin.
        constexpr int margin = 6;
        int most = 0;
        // Headings are drawn in the header's font, which can differ from that of the entries.
        const QFontMetrics header = table->horizontalHeader()->fontMetrics();
        for (int c = 0; c < table->columnCount(); ++c) {
            const int width = table->columnWidth(c);
            const QTableWidgetItem* heading = table->horizontalHeaderItem(c);
            if (heading)
                most = std::max(most, header.horizontalAdvance(heading->text()) + margin - width);
            for (int r = 0; r < table->rowCount(); ++r) {
                if (const QTableWidgetItem* item = table->item(r, c))
                    most = std::max(most, table->fontMetrics().horizontalAdvance(item->text()) + margin - width);
            }
        }
        // The worst column decides. An entry of 70 pixels in a column of 72 gives 70 + 6 - 72 = 4;
        // columns with room to spare give negative numbers, raised to 0 here.
        return std::max(0, most);
    }
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        if (combo->currentText().isEmpty())
            return 0;
        return std::max(0, combo->minimumSizeHint().width() - combo->width());
    }
    // Kinds of widget not handled above count as fitting; a new kind that shows text needs its own
    // branch.
    return 0;
}

struct FitCase {
    const char* name;
    const char* language;
};

void PrintTo(const FitCase& c, std::ostream* os)
{
    *os << c.name;
}

class NothingCutOff : public ::testing::TestWithParam<FitCase> {};

// Opens the return with every form, then goes through the tabs one by one, measuring each visible
// widget of the page with overflow(), which must be 0.
TEST_P(NothingCutOff, atTheSmallestScreenEveryTextFitsAndNoPageScrollsSideways)
{
    InLanguage language(GetParam().language);
    auto w = openedWindow(everyForm());
    // The frame is included. If the window were larger than this, the measurements after it would
    // say nothing about the small screen.
    ASSERT_LE(w->frameGeometry().width(), 1366);
    ASSERT_LE(w->frameGeometry().height(), 768);
    // The messages wrap; every tab shows its whole label.
    EXPECT_FALSE(w->messages()->horizontalScrollBar()->isVisible()) << "the messages scroll sideways";
    // A couple's tabs show one person's at a time: each label is checked while its tab is shown.
    const QTabBar* bar = w->tabs()->tabBar();
    for (int i = 0; i < w->tabs()->count(); ++i) {
        // A page is measured while it is the current tab, after a short wait in which its layout
        // settles.
        w->tabs()->setCurrentIndex(i);
        QTest::qWait(30);
        const QString tab = w->tabs()->tabText(i);
        EXPECT_TRUE(bar->isTabVisible(i)) << tab.toStdString() << ": its tab is hidden while it is shown";
        EXPECT_GE(bar->tabRect(i).width(), bar->fontMetrics().horizontalAdvance(tab))
            << tab.toStdString() << ": the tab's label cut off";
        auto* area = qobject_cast<QScrollArea*>(w->tabs()->widget(i));
        ASSERT_NE(area, nullptr) << tab.toStdString();
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << tab.toStdString() << ": scrolls sideways";
        for (QWidget* child : area->widget()->findChildren<QWidget*>()) {
            // Asks whether the child would show if its page did, so a widget hidden on purpose is
            // not measured.
            if (!child->isVisibleTo(area->widget()))
                continue;
            EXPECT_EQ(overflow(child), 0) << where(*w, child).toStdString() << " (" << child->metaObject()->className()
                                          << " of " << child->parentWidget()->metaObject()->className() << ", \""
                                          << shownText(child).toStdString() << "\") cut off";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, NothingCutOff,
                         ::testing::Values(FitCase{"english", "en"}, FitCase{"french", "fr"}),
                         RowName<FitCase>());

} // namespace
