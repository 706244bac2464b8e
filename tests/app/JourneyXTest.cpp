// A couple with two children prepared in the window on a real X server, as a person would, in
// English and in French: File > New, the people and their incomes typed in, the spouse's return
// added, the children entered in the dependants' table by keyboard, Ctrl+S with the last amount
// still being typed, the file opened again, `sktax calc` on it, and the printed return; Undo of
// an entry on the spouse's information.

#include "SktaxRun.h"

#include "BaseTaxPage.h"
#include "HostWidgets.h"
#include "Household.h"
#include "HouseholdPanel.h"
#include "ReturnDocument.h"
#include "ReturnFile.h"
#include "ReturnInfoPage.h"
#include "ReturnWindow.h"
#include "Translations.h"
#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <memory>
#include <ostream>

namespace {

// Sets the language for the lifetime of the object. It is declared before the windows of the test,
// so it is destroyed after them, and English is put back even when an ASSERT ends the test early.
class JourneyLanguage {
public:
    explicit JourneyLanguage(const char* language)
    {
        installTranslations(QLatin1String(language));
        ReturnWindow::useQtTranslations();
    }
    ~JourneyLanguage() { installTranslations(QStringLiteral("en")); }
};

// A missing form, a missing field and a field without a number give -1, which keeps them apart
// from a calculated amount of 0.
double formAmount(const ReturnDocument::TaxReturn& r, const char* form, const char* field)
{
    const CTaxData_Form* f = r.form(QLatin1String(form));
    const CField* x = f ? f->findField(QLatin1String(field)) : nullptr;
    return x ? fieldNumber(*x).value_or(-1) : -1;
}

// Shows the tab of the page, then types into its field `name`; left with Return unless `stay`.
QLineEdit* typeInto(ReturnWindow& w, ReturnInfoPage* page, const char* name, const QString& text, bool stay = false)
{
    auto* edit = page->findChild<QLineEdit*>(QLatin1String(name));
    EXPECT_NE(edit, nullptr) << name;
    // The function returns a pointer, so a fatal ASSERT can't be used. The failure is recorded and
    // null goes back, which a caller that needs the field asserts on.
    if (!edit)
        return nullptr;
    // The tab's widget is the page's grandparent. It has to be the current one before setFocus(),
    // since a field on a hidden tab does not get the focus.
    w.tabs()->setCurrentWidget(page->parentWidget()->parentWidget());
    edit->setFocus();
    QTest::qWait(20);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    // With `stay` the text is left in the field, not yet confirmed, and the caller sends the next
    // key to the field returned.
    if (!stay)
        QTest::keyClick(edit, Qt::Key_Return);
    QTest::qWait(20);
    return edit;
}

// Types a dependant's row into the table as a person does: a cell, Return, Right to the next.
void typeDependant(QTableWidget* table, const QStringList& cells)
{
    // Right is sent between cells and not before the first, so the new row's first cell must
    // already be the current one. Three cells take two moves.
    for (int i = 0; i < cells.size(); ++i) {
        if (i > 0)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        // Each key where the focus is: the first opens the cell's editor.
        for (const QChar ch : cells[i])
            QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
        // Goes to the cell's editor, which has the focus by now, and closes it. The focus must
        // then be back on the table: in an editor left open, the next Right would move the text
        // cursor and not the cell.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::qWait(20);
        ASSERT_TRUE(table->hasFocus()) << "the table keeps the focus after " << cells[i].toStdString();
    }
}

// Null after about two seconds without a dialog. Events go on running meanwhile, which is what
// lets the dialog appear.
QWidget* modalShown()
{
    for (int i = 0; i < 200 && !QApplication::activeModalWidget(); ++i)
        QTest::qWait(10);
    return QApplication::activeModalWidget();
}

// The amounts are text and not numbers because reading them is part of the test: "1,250.50" in
// English and "1 250,50" in French have to be understood in the language set.
struct JourneyCase {
    const char* name;
    const char* language;
    // Amounts as the person types them in the language.
    const char* income;
    const char* spouseIncome;
    const char* medical;
};

// Has to be in the namespace of JourneyCase for GoogleTest to find it; otherwise a failure prints
// the struct's bytes.
void PrintTo(const JourneyCase& c, std::ostream* os)
{
    *os << c.name;
}

class CoupleJourney : public ::testing::TestWithParam<JourneyCase> {};

// One window goes through the whole journey and a second one opens the file it saved. The order
// matters: the children's amount can't move to the spouse before both incomes and the children are
// in.
TEST_P(CoupleJourney, fromFileNewToSaveAndPrintKeepsBothReturnsAndTheChildren)
{
    const JourneyCase& c = GetParam();
    JourneyLanguage language(c.language);
    QTemporaryDir work;
    ReturnWindow w(QStringLiteral(SK_MODULE));
    w.resize(1366, 740);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QApplication::setActiveWindow(&w);
    // Ctrl+N is sent to the window itself, so the test depends on the shortcut and not on a call
    // to newFile().
    QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
    ASSERT_NE(w.document(), nullptr);
    ReturnInfoPage* info = w.informationPage();

    // The taxpayer, married, and what the return says of the spouse.
    typeInto(w, info, "firstName", QStringLiteral("Marie"));
    typeInto(w, info, "lastName", QStringLiteral("Tremblay"));
    typeInto(w, info, "birthDate", QStringLiteral("1980-05-14"));
    auto* status = info->findChild<QComboBox*>(QStringLiteral("maritalStatus"));
    ASSERT_NE(status, nullptr);
    status->setFocus();
    // The entry is found by its stored code and not by its visible text, so the line works in
    // French too. An unknown code would give -1 and clear the choice.
    status->setCurrentIndex(status->findData(QStringLiteral("married")));
    QTest::qWait(20);
    typeInto(w, info, "taxableIncome", QString::fromUtf8(c.income));
    typeInto(w, info, "netIncome", QString::fromUtf8(c.income));
    typeInto(w, info, "spouse.firstName", QStringLiteral("Paul"));
    typeInto(w, info, "spouse.lastName", QStringLiteral("Tremblay"));
    typeInto(w, info, "spouse.birthDate", QStringLiteral("1979-11-02"));
    EXPECT_TRUE(w.document()->taxpayer().input.spouse.present) << "follows from the marital status";
    EXPECT_TRUE(w.windowTitle().contains(QStringLiteral("Marie Tremblay"))) << w.windowTitle().toStdString();

    // The household's "Add the spouse's return": the spouse's return knows both people.
    QPushButton* add = w.household()->offer(QStringLiteral("offer_addSpouseReturn"));
    ASSERT_NE(add, nullptr) << w.household()->text().toStdString();
    QTest::mouseClick(add, Qt::LeftButton);
    QTest::qWait(20);
    ASSERT_TRUE(w.document()->isCoupled());
    const ReturnInput& spouse = w.document()->spouse()->input;
    EXPECT_EQ(spouse.firstName, QStringLiteral("Paul"));
    EXPECT_EQ(spouse.lastName, QStringLiteral("Tremblay"));
    EXPECT_EQ(spouse.birthDate, QDate(1979, 11, 2));
    EXPECT_EQ(w.document()->spouse()->input.spouse.firstName, QStringLiteral("Marie"));
    ReturnInfoPage* spouseInfo = w.spouseInformationPage();
    EXPECT_EQ(spouseInfo->findChild<QLineEdit*>(QStringLiteral("firstName"))->text(), QStringLiteral("Paul"));

    // The spouse's own income, on the spouse's information.
    typeInto(w, spouseInfo, "taxableIncome", QString::fromUtf8(c.spouseIncome));
    typeInto(w, spouseInfo, "netIncome", QString::fromUtf8(c.spouseIncome));
    // Read back from the document rather than converted here, so that the checks after saving
    // compare with the number the program stored.
    const double spouseIncome = w.document()->spouse()->input.federal.taxableIncome;
    EXPECT_GT(spouseIncome, 0.0);
    EXPECT_EQ(w.document()->taxpayer().input.spouse.taxableIncome, spouseIncome);
    // The rest of the journey needs this order of incomes, 30000 below 70000: it makes the spouse
    // the one the children's amount goes to.
    EXPECT_LT(spouseIncome, w.document()->taxpayer().input.federal.taxableIncome);

    // Two children, typed into the taxpayer's table by keyboard.
    w.household()->personBar()->setCurrentIndex(0);
    // The taxpayer's tabs are hidden while the spouse is shown, so the person bar is switched
    // first and the tab chosen after it.
    w.tabs()->setCurrentWidget(info->parentWidget()->parentWidget());
    auto* addDependant = info->findChild<QPushButton*>(QStringLiteral("addDependant"));
    ASSERT_NE(addDependant, nullptr);
    const QStringList children[] = {{QStringLiteral("Ana"), QStringLiteral("Tremblay"), QStringLiteral("2012-04-01")},
                                    {QStringLiteral("Ben"), QStringLiteral("Tremblay"), QStringLiteral("2015-09-17")}};
    // Each click on the button makes a row and its cells are typed at once, so that the keys go to
    // the row just added.
    for (const QStringList& child : children) {
        QTest::mouseClick(addDependant, Qt::LeftButton);
        QTest::qWait(20);
        typeDependant(info->dependants(), child);
    }
    const std::vector<_OneDependantInfoStru>& deps = w.document()->taxpayer().input.dependants;
    ASSERT_EQ(deps.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(QString(deps[i].firstName), children[i][0]);
        EXPECT_EQ(QString(deps[i].lastName), children[i][1]);
        EXPECT_EQ(deps[i].birthDate, QDate::fromString(children[i][2], Qt::ISODate));
    }
    ASSERT_EQ(w.document()->spouse()->input.dependants.size(), 2u) << "the household's children are both returns'";

    // The children's amount goes to the spouse with the lower income, and the household keeps it.
    const std::optional<double> alone = household::childrenAmountUnmoved(*w.document(), 0);
    // This is what the taxpayer's return would give without the move. The taxpayer's own field is
    // 0 and the spouse's equals it, so nothing is lost between the two. The value is used again on
    // the reopened file.
    ASSERT_TRUE(alone.has_value());
    ASSERT_GT(*alone, 0.0);
    EXPECT_EQ(formAmount(w.document()->taxpayer(), "SK428", "fld_5821"), 0.0);
    EXPECT_EQ(formAmount(*w.document()->spouse(), "SK428", "fld_5821"), *alone);

    // The last amount still being typed when Ctrl+S asks for the file's name.
    const QString saved = work.filePath(QStringLiteral("tremblay"));
    // `stay` leaves the amount unconfirmed in its field, so the save below has to take it in by
    // itself.
    QLineEdit* medical = typeInto(w, info, "medicalExpenses", QString::fromUtf8(c.medical), true);
    ASSERT_NE(medical, nullptr);
    bool named = false;
    // Set before Ctrl+S, as the key press does not return while the file dialog is up; the timer's
    // function runs inside the dialog's event loop.
    QTimer::singleShot(0, [&] {
        if (!qobject_cast<QFileDialog*>(modalShown()))
            return;
        QTest::qWait(50);
        QWidget* f = QApplication::focusWidget();
        // Selects whatever name the dialog suggests, so that the typed path replaces it.
        QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(f, saved);
        QTest::keyClick(f, Qt::Key_Return);
        // Set last, so it is true only when the dialog came and the name was typed in full. A
        // dialog of another kind leaves it false.
        named = true;
    });
    // The shortcut is sent to the field being edited and not to the window, as it would come from
    // a person still typing.
    QTest::keyClick(medical, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(named) << "no save dialog";
    // The path was typed without an extension; the program has to add ".json".
    const QString file = saved + QStringLiteral(".json");
    ASSERT_EQ(w.fileName(), file);
    EXPECT_FALSE(w.isWindowModified());
    const double typedMedical = w.document()->taxpayer().input.federal.medicalExpenses;
    EXPECT_GT(typedMedical, 0.0) << "the amount being typed was stored";

    // Opened again: both returns, the people and the children.
    ReturnWindow again(QStringLiteral(SK_MODULE));
    QString error;
    // The second window is not shown: the document, the pages and the household's text are read
    // without it being on screen.
    ASSERT_TRUE(again.openFile(file, &error)) << error.toStdString();
    ASSERT_TRUE(again.document()->isCoupled());
    const ReturnInput& t2 = again.document()->taxpayer().input;
    const ReturnInput& s2 = again.document()->spouse()->input;
    EXPECT_EQ(t2.firstName, QStringLiteral("Marie"));
    EXPECT_EQ(t2.maritalStatus, QStringLiteral("married"));
    EXPECT_EQ(t2.federal.medicalExpenses, typedMedical);
    EXPECT_EQ(t2.spouse.firstName, QStringLiteral("Paul"));
    EXPECT_EQ(s2.firstName, QStringLiteral("Paul"));
    EXPECT_EQ(s2.federal.taxableIncome, spouseIncome);
    EXPECT_EQ(t2.dependants.size(), 2u);
    EXPECT_EQ(s2.dependants.size(), 2u);
    // Passes when the household has nothing to say, or when what it says does not include the
    // offer to share amounts. Two returns just saved by the same window must not disagree.
    EXPECT_TRUE(again.household()->text().isEmpty() || !again.household()->offer(QStringLiteral("offer_shareAmounts")))
        << again.household()->text().toStdString();

    // sktax calc on the file: the amounts the window's summary shows.
    const SktaxRun calc = runSktax({QStringLiteral("calc"), file, QStringLiteral("--json")});
    ASSERT_EQ(calc.status, 0) << calc.err.toStdString();
    const QJsonObject result = QJsonDocument::fromJson(calc.out).object();
    for (const char* person : {"taxpayer", "spouse"}) {
        // A key missing at one level gives an empty object and the search ends in -1, so a single
        // check of tax >= 0 covers the person, the form and the field.
        const double tax = result[QLatin1String(person)]
                               .toObject()[QStringLiteral("forms")]
                               .toObject()[QStringLiteral("SK428")]
                               .toObject()[QStringLiteral("fld_SK_tax")]
                               .toDouble(-1);
        ASSERT_GE(tax, 0.0) << person;
        // Compares the command line's number with the first window's summary, formatted in the
        // language of the test.
        EXPECT_TRUE(w.summary()->text().contains(DoubleLineEdit::formatAmount(tax)))
            << person << ": " << w.summary()->text().toStdString();
    }
    EXPECT_EQ(formAmount(*again.document()->spouse(), "SK428", "fld_5821"), *alone);

    // Printed: each person named on their sheets.
    const QString pdf = work.filePath(QStringLiteral("tremblay.pdf"));
    ASSERT_TRUE(w.exportPdfFile(pdf, &error)) << error.toStdString();
    const QByteArray bytes = readFileBytes(pdf);
    ASSERT_TRUE(bytes.startsWith("%PDF-"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // The tool may not be installed. The pages are then counted in the file's bytes, and the names
    // are left unchecked. A line end or a space must follow "/Page", so that "/Type /Pages", the
    // node that groups pages, is not counted as one.
    if (pdftotext.isEmpty()) {
        EXPECT_GE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 8)
            << "both returns' pages";
        return;
    }
    QProcess text;
    // The last argument sends the text to standard output, where it is read below.
    // waitForFinished() gives false if the program did not start or took more than a minute.
    text.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(60000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(printed.contains(QStringLiteral("Marie Tremblay"))) << printed.left(2000).toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Paul Tremblay"))) << printed.left(2000).toStdString();
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, CoupleJourney,
                         ::testing::Values(JourneyCase{"english", "en", "70,000", "30000", "1,250.50"},
                                           JourneyCase{"french", "fr", "70 000", "30000", "1 250,50"}),
                         RowName<JourneyCase>());

// An entry on the spouse's information is a step of its own: undone, it goes alone from both
// returns, and the taxpayer's entry before it stays.
TEST(CoupleUndo, takesBackTheSpousesEntryAloneAndRedoMakesItAgain)
{
    ReturnWindow w(QStringLiteral(SK_MODULE));
    QString error;
    ASSERT_TRUE(w.openFile(examplePath(QStringLiteral("couple-children")), &error)) << error.toStdString();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QApplication::setActiveWindow(&w);
    QPushButton* add = w.household()->offer(QStringLiteral("offer_addSpouseReturn"));
    ASSERT_NE(add, nullptr);
    QTest::mouseClick(add, Qt::LeftButton);
    QTest::qWait(20);
    ASSERT_TRUE(w.document()->isCoupled());
    const double spouseNet = w.document()->spouse()->input.federal.netIncome;
    const double income = w.document()->taxpayer().input.federal.taxableIncome;
    // The bar decides whose tabs are visible, so it is switched before each entry is typed on that
    // person's page.
    w.household()->personBar()->setCurrentIndex(0);
    typeInto(w, w.informationPage(), "taxableIncome", DoubleLineEdit::formatAmount(income + 2000));
    w.household()->personBar()->setCurrentIndex(1);
    QLineEdit* net = typeInto(w, w.spouseInformationPage(), "netIncome", DoubleLineEdit::formatAmount(spouseNet + 11000));
    ASSERT_NE(net, nullptr);
    ASSERT_EQ(w.document()->taxpayer().input.spouse.netIncome, spouseNet + 11000);
    // Two entries, two steps: starting the spouse's return before them left none on the stack, and
    // sharing the second amount with the other return did not add one.
    ASSERT_EQ(w.undoStack()->count(), 2);

    // Sent to the field with the focus, which has an undo of its own for its text. The checks
    // below need the whole entry to go, from both returns and from the page.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.document()->spouse()->input.federal.netIncome, spouseNet);
    EXPECT_EQ(w.document()->taxpayer().input.spouse.netIncome, spouseNet);
    EXPECT_EQ(w.document()->taxpayer().input.federal.taxableIncome, income + 2000) << "the taxpayer's entry stays";
    EXPECT_EQ(w.spouseInformationPage()->findChild<QLineEdit*>(QStringLiteral("netIncome"))->text(),
              DoubleLineEdit::formatAmount(spouseNet));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w.document()->spouse()->input.federal.netIncome, spouseNet + 11000);
    EXPECT_EQ(w.document()->taxpayer().input.spouse.netIncome, spouseNet + 11000);
    // Undo and redo move along the stack. If putting the old amount back on the page were taken as
    // a new entry, the count would be 3.
    EXPECT_EQ(w.undoStack()->count(), 2) << "undoing is no new step";
    w.setWindowModified(false);
}

// Once the spouse's return is removed, no step of Undo reaches for its entries.
TEST(CoupleUndo, startsAgainOnceTheSpousesReturnIsRemoved)
{
    ReturnWindow w(QStringLiteral(SK_MODULE));
    QString error;
    ASSERT_TRUE(w.openFile(examplePath(QStringLiteral("coupled-sch2")), &error)) << error.toStdString();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(w.document()->isCoupled());
    const double spouseNet = w.document()->spouse()->input.federal.netIncome;
    w.household()->personBar()->setCurrentIndex(1);
    typeInto(w, w.spouseInformationPage(), "netIncome", DoubleLineEdit::formatAmount(spouseNet + 1000));
    // There is a step to undo at this point, so canUndo() being false further down shows that the
    // removal emptied the stack.
    ASSERT_EQ(w.undoStack()->count(), 1);
    // Called directly and not through the Forms menu. No timer is set here to answer a dialog, so
    // the call has to come back without waiting for one.
    ASSERT_TRUE(w.household()->removeSpouseReturn(true));
    EXPECT_FALSE(w.document()->isCoupled());
    EXPECT_FALSE(w.undoStack()->canUndo());
    EXPECT_TRUE(w.household()->text().contains(QStringLiteral("Undo starts again"))) << w.household()->text().toStdString();
    w.setWindowModified(false);
}

} // namespace
