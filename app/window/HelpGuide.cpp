/*
 * Adds a Help menu entry that opens a modal dialog with a short guide written as HTML.
 * addHelpGuide connects the action to showGuide, which builds a new dialog each time and fills it
 * from helpGuideText. The guide is translated on each opening, while the menu entry keeps the
 * language it had when it was added. The text names menus, shortcuts, tabs and line numbers as
 * plain words, so nothing here follows a change to them in the window.
 */
#include "HelpGuide.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeySequence>
#include <QMenu>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

QString translated(const char* text)
{
    return QCoreApplication::translate("HelpGuide", text);
}

// Only marks the title for translation; it is looked up at each use, because a translator may not
// be installed yet when static data is set up.
const char* const kTitle = QT_TRANSLATE_NOOP("HelpGuide", "Preparing a return");

void showGuide(QWidget* window)
{
    // The dialog lives on the stack and owns the widgets made below, so all of them go when exec
    // returns. This holds only as long as the dialog stays modal: with show() it would be
    // destroyed at once.
    QDialog dialog(window);
    dialog.setObjectName(QStringLiteral("helpGuide"));
    dialog.setWindowTitle(translated(kTitle));
    auto* layout = new QVBoxLayout(&dialog);
    auto* text = new QTextBrowser(&dialog);
    text->setObjectName(QStringLiteral("helpGuideText"));
    text->setAccessibleName(translated(kTitle));
    // A click on a link would otherwise make the browser load its target in place of the guide.
    text->setOpenLinks(false);
    text->setHtml(helpGuideText());
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    // The Close button has the reject role, so it raises rejected, not accepted; without this
    // connection the button would not end exec.
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.resize(640, 560);
    dialog.exec();
}

} // namespace

QString helpGuideText()
{
    // Each entry is looked up as one unit, so changing a single character of a source string loses
    // its translation until that is redone. The tags belong to the string and must be balanced
    // within it, and a literal ">" is written "&gt;" because the result is read as HTML.
    const char* const paragraphs[] = {
        QT_TRANSLATE_NOOP("HelpGuide", "<h2>Preparing your 2020 Saskatchewan return</h2>"),
        QT_TRANSLATE_NOOP("HelpGuide",
                          "<p>Keep your slips, your federal return and your notice of assessment for 2019 at "
                          "hand. Every amount is calculated again as soon as you leave a field, and the "
                          "summary at the top shows your taxable income and your Saskatchewan tax.</p>"),
        QT_TRANSLATE_NOOP("HelpGuide", "<h3>Where to start</h3>"),
        QT_TRANSLATE_NOOP("HelpGuide",
                          "<p><b>File &gt; New</b> starts an empty return; <b>File &gt; Open</b> opens one "
                          "saved before. Begin with the <b>Return information</b> tab: yourself, your days "
                          "of residence, the amounts of your federal return that the Saskatchewan forms "
                          "read, your spouse or common-law partner and your dependants.</p>"),
        QT_TRANSLATE_NOOP("HelpGuide", "<h3>What each page is for</h3>"),
        QT_TRANSLATE_NOOP("HelpGuide",
                          "<ul><li><b>SK428 page 1</b>: Part A, the Saskatchewan tax on your taxable "
                          "income (lines 1 to 8), and the first non-refundable tax credits: basic, age, "
                          "spouse, dependants, children (lines 9 to 30).</li>"
                          "<li><b>SK428 page 2</b>: the rest of the credits: pension, caregiver, "
                          "disability, tuition, medical expenses, donations (lines 31 to 53).</li>"
                          "<li><b>SK428 page 3</b>: Part C, from the tax on taxable income down to line "
                          "80, your Saskatchewan tax.</li>"
                          "<li><b>SK428 page 4</b>: carrying back the mineral exploration tax credit "
                          "(lines 81 to 86) and the chart of the children that line 18 counts.</li>"
                          "<li><b>Schedule SK(S2)</b>: amounts your spouse or common-law partner does not "
                          "need and transfers to you.</li>"
                          "<li><b>Schedule SK(S11)</b>: your tuition and education amounts.</li>"
                          "<li><b>Form RC360</b>: the graduate retention program; <b>Form T1237</b>: the "
                          "farm and small business capital gains tax credit.</li></ul>"),
        QT_TRANSLATE_NOOP("HelpGuide", "<h3>Entering amounts</h3>"),
        QT_TRANSLATE_NOOP("HelpGuide",
                          "<p>White fields are yours to enter; tinted ones are set by the calculation. "
                          "Tab goes from field to field, calculated ones included. An "
                          "amount with a worksheet opens it with F4 or a double-click. The "
                          "<b>Explanation</b> panel (View &gt; Explanation, Ctrl+L) tells why the amount "
                          "in focus is what it is.</p>"),
        QT_TRANSLATE_NOOP("HelpGuide", "<h3>Before you file</h3>"),
        QT_TRANSLATE_NOOP("HelpGuide",
                          "<p>Read the <b>Messages</b> under the pages: each says what the forms find "
                          "missing or inconsistent, and a double-click goes to the field it names. An "
                          "entry that is refused or changed by the calculation is told at its field. "
                          "Then <b>File &gt; Save</b> keeps the return, and <b>File &gt; Print</b> or "
                          "<b>Export PDF</b> gives it on paper.</p>"),
    };
    QString html;
    // Entries are joined in array order with nothing between them; the block tags make the breaks.
    // An entry without a translation appears in English among the others.
    for (const char* p : paragraphs)
        html += translated(p);
    return html;
}

void addHelpGuide(QMenu* help, QWidget* window)
{
    // The menu owns the action. "&" marks the P as the mnemonic, which is why this text is
    // separate from kTitle.
    QAction* action = help->addAction(translated(QT_TRANSLATE_NOOP("HelpGuide", "&Preparing a return")));
    action->setObjectName(QStringLiteral("helpGuideAction"));
    action->setShortcut(QKeySequence::HelpContents);
    // With `window` as context the connection ends when the window is destroyed, so the captured
    // pointer is not used after that.
    QObject::connect(action, &QAction::triggered, window, [window] { showGuide(window); });
}
