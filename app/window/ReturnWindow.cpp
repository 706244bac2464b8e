/*
 * Holds one tax return in a tabbed window and keeps what is shown in step with its calculation. A
 * return that is opened, created or edited on an information page is first built as a separate
 * document; adopt then swaps it in, recalculates it and rebuilds the form tabs, so a failure
 * before the swap leaves the current return standing. An amount typed on a form takes another
 * path: the page's signal leaves a pending entry, the recalculation calls returnChanged, and that
 * accepts, reports or takes back the entry against the values kept from the calculation before.
 * Pages and kept values point into the document's fields, so pages are deleted before their
 * document and the values are gathered again after a swap. Save, print, PDF export and the
 * question about unsaved changes first commit the entry still being typed, and stop when that
 * fails.
 */
#include "ReturnWindow.h"
#include "OutputFiles.h"

#include "OpenReturn.h"
#include "Accessibility.h"
#include "EntryNotices.h"
#include "FileRefusal.h"
#include "HelpGuide.h"
#include "MessageTranslation.h"
#include "FormPageBuilder.h"
#include "Household.h"
#include "HouseholdPanel.h"
#include "PrintedReturn.h"
#include "ReturnExplanation.h"
#include "ReturnInfoPage.h"

#include "BaseTaxPage.h"
#include "HostWidgets.h"
#include "LineTable.h"
#include "ReturnDocument.h"
#include "Translations.h"

#include <QAction>
#include <QBuffer>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLibraryInfo>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QToolTip>
#include <QTranslator>
#include <QUndoStack>
#include <QVBoxLayout>

#include <cmath>

// The window's document: tells the window when the return was recalculated after an edit.
class ReturnWindow::Document : public ReturnDocument {
public:
    explicit Document(ReturnWindow* window) : m_window(window) {}

    // The one calculation of an edit is the recorded one: a second would explain the amounts
    // it had already bounded as entered.
    void recalculate() override
    {
        // A call that arrives while an explanation is being built goes straight to the plain
        // calculation. Without this branch it would start another explanation inside the first,
        // without end.
        if (m_explaining) {
            ReturnDocument::recalculate();
            return;
        }
        m_explaining = true;
        std::unique_ptr<ReturnExplanation> explanation;
        try {
            // The explanation is built into a local, so when its constructor throws, the one from
            // the last complete calculation stays in place.
            explanation = std::make_unique<ReturnExplanation>(*this);
        } catch (...) {
            // The flag must fall on failure too, or every later recalculation would take the plain
            // branch and neither explain nor tell the window.
            m_explaining = false;
            throw;
        }
        m_explaining = false;
        m_explanation = std::move(explanation);
        // The window is told last, when the new explanation is already stored, because
        // returnChanged explains the focused amount again.
        if (m_watching)
            m_window->returnChanged();
    }
    const ReturnExplanation* explanation() const { return m_explanation.get(); }
    void refillChildrenChart(CTaxData_Form* form) override
    {
        // The chart is refilled before the window is told, so returnChanged reads the finished
        // forms.
        ReturnDocument::refillChildrenChart(form);
        if (m_watching)
            m_window->returnChanged();
    }
    // Called by adopt after its first recalculation: until then the window has no pages for this
    // document, and returnChanged would work on half a swap.
    void watch() { m_watching = true; }

private:
    // Not owned. The window owns the document, so the pointer stays good for the document's life.
    ReturnWindow* m_window;
    // False until watch() is called; a document built but never adopted does not report to the
    // window.
    bool m_watching = false;
    // True only while a ReturnExplanation is being constructed from this document.
    bool m_explaining = false;
    // Null until the first recalculation has finished, so explanationOf checks for it.
    std::unique_ptr<ReturnExplanation> m_explanation;
};

namespace {

// The properties of a tab's scroll area that name the page it holds.
constexpr const char* kTabForm = "skFormKey";
// Set on the spouse's information tab as well as on the spouse's forms. The information tabs do
// not carry kTabForm, and that is how clearPages knows to leave them.
constexpr const char* kTabSpouse = "skSpouse";
// Set on an editable amount that the calculation always sets.
constexpr const char* kCalculated = "skCalculated";
// Set on an amount while a refusal or replacement told at it stands in its tooltip.
constexpr const char* kNoticeShown = "skNoticeShown";
// A message item that tells a notice about an entry: the entry's field, to go to.
constexpr int kNoticeField = Qt::UserRole + 1;
// A module's message item: the message as the module gave it.
constexpr int kModuleMessage = Qt::UserRole + 2;

// Why an entry is refused that would make the calculation put an amount beyond the return
// file's limit, in the reader's language, the amount written the reader's way.
QString beyondLimitText(const ReturnDocument::AmountBeyondLimit& b)
{
    // A field without a line code is named by form and field alone.
    QString place = b.code != 0 ? QCoreApplication::translate("ReturnWindow", "%1 line %2 (%3)").arg(b.form).arg(b.code).arg(b.field)
                                : QCoreApplication::translate("ReturnWindow", "%1 (%2)").arg(b.form, b.field);
    if (b.spouse)
        place = QCoreApplication::translate("ReturnWindow", "the spouse's %1").arg(place);
    // An overflowed calculation can give an infinity or a NaN, which has no digits to group, so
    // such a value is written by QString::number instead of the amount format.
    const QString amount = std::isfinite(b.amount) ? DoubleLineEdit::formatAmount(b.amount) : QString::number(b.amount);
    return QCoreApplication::translate("ReturnWindow",
                                       "the calculation would give %1 for %2, beyond the 10^12 a return file can hold")
        .arg(amount, place);
}
// An amount no calculation leaves: what an editable amount is probed with.
constexpr double kProbe = 0.37;

// Calculated amounts: dark text on a light blue-grey, far above the 4.5:1 that text needs.
const QColor kCalculatedBase(0xe4, 0xeb, 0xf5);
// Against kCalculatedBase this gives a contrast of about 14:1. Change the two colours together.
const QColor kCalculatedText(0x1a, 0x1a, 0x1a);

// Returned as a temporary, which C++17 constructs directly in the caller's variable; a QSettings
// can be neither copied nor moved. The constructor and closeEvent both come here, so they read and
// write the same store.
QSettings windowSettings()
{
    return QSettings(QStringLiteral("sktax"), QStringLiteral("sktax"));
}

// Finds a file beside the program's own directory, so an installation can be moved as a whole.
// With the program in /usr/bin, "share/sktax/x" becomes /usr/bin/../share/sktax/x and cleanPath
// makes it /usr/share/sktax/x. Whether the file exists is not checked.
QString installedFile(const QString& relative)
{
    const QDir bin(QCoreApplication::applicationDirPath());
    return QDir::cleanPath(bin.absoluteFilePath(QStringLiteral("../") + relative));
}

// Where the summary's line 80 is.
double sk428Amount(const ReturnDocument::TaxReturn& r, const char* field)
{
    // A return without the form, a form without the field and a field of another kind all give
    // 0.0, so the summary can be written for any return.
    const CTaxData_Form* form = r.form(QStringLiteral("SK428"));
    const CField* f = form ? form->findField(QLatin1String(field)) : nullptr;
    return f && f->kind() == CField::Kind::Float ? static_cast<const CFloatField*>(f)->value : 0.0;
}

} // namespace

// Builds the window without a return: m_document stays null, the information page is disabled and
// the actions that need a return are off until adopt is called. The module is not loaded here;
// modulePath is kept for each document built later.
ReturnWindow::ReturnWindow(const QString& modulePath, QWidget* parent)
    : QMainWindow(parent), m_modulePath(modulePath), m_tabs(new QTabWidget(this)),
      m_info(new ReturnInfoPage), m_spouseInfo(new ReturnInfoPage), m_spouseInfoArea(nullptr),
      m_household(new HouseholdPanel(this)), m_messages(new QListWidget(this)), m_summary(new QLabel(this)),
      m_notice(new QLabel(this)), m_explanationDock(new QDockWidget(this)), m_explanation(new QTextBrowser(this)),
      m_undo(new QUndoStack(this))
{
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(4, 2, 4, 0);
    layout->setSpacing(2);
    m_summary->setObjectName(QStringLiteral("summary"));
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = m_summary->font();
    bold.setBold(true);
    m_summary->setFont(bold);
    m_notice->setObjectName(QStringLiteral("notice"));
    m_notice->setWordWrap(true);
    m_notice->setStyleSheet(QStringLiteral("color: #7a2e00"));
    // Its line is kept while it is empty: the pages do not move when a notice comes.
    m_notice->setText(QStringLiteral("X"));
    // The height is measured with one letter in the label, since an empty label would give no line
    // height to keep. It is a minimum, so a wrapped notice can still grow.
    m_notice->setMinimumHeight(m_notice->sizeHint().height());
    m_notice->clear();
    m_tabs->setObjectName(QStringLiteral("pages"));
    m_tabs->setDocumentMode(true);
    m_tabs->setUsesScrollButtons(true);
    // Labels are kept whole and the tab bar scrolls instead, because shortened labels of several
    // pages of one form would look alike.
    m_tabs->setElideMode(Qt::ElideNone);
    layout->addWidget(m_summary);
    layout->addWidget(m_household->personBar());
    layout->addWidget(m_tabs, 1);
    layout->addWidget(m_notice);
    layout->addWidget(m_household);
    setCentralWidget(central);

    // This tab is added first and gets no kTabForm, so it survives clearPages and stays at index
    // 0, which newFile and newFromLastYearFile rely on.
    auto* infoArea = new QScrollArea;
    infoArea->setObjectName(QStringLiteral("returnInfoArea"));
    infoArea->setWidgetResizable(true);
    infoArea->setWidget(m_info);
    m_tabs->addTab(infoArea, tr("Return information"));
    connect(m_info, &ReturnInfoPage::edited, this, &ReturnWindow::informationEdited);
    connect(m_info, &ReturnInfoPage::entryRefused, this, [this](const QString& where, const QString& why) {
        ++m_refusals;
        tell(m_info->focusWidget(), tr("%1: %2").arg(where, why));
    });
    watchTyping(m_info);
    // The spouse's own information, in a tab of its own while the return has the spouse's return.
    auto* spouseArea = new QScrollArea;
    // Created without a parent and not yet added to the tabs: showSpouseInformation adds it when a
    // coupled return comes, and the destructor deletes it if it is outside the tabs then.
    spouseArea->setObjectName(QStringLiteral("spouseInfoArea"));
    spouseArea->setWidgetResizable(true);
    spouseArea->setWidget(m_spouseInfo);
    spouseArea->setProperty(kTabSpouse, true);
    m_spouseInfo->setObjectName(QStringLiteral("spouseReturnInfo"));
    m_spouseInfoArea = spouseArea;
    watchTyping(m_spouseInfo);
    connect(m_spouseInfo, &ReturnInfoPage::edited, this, &ReturnWindow::spouseInformationEdited);
    connect(m_spouseInfo, &ReturnInfoPage::entryRefused, this, [this](const QString& where, const QString& why) {
        // No field is passed to tell, so the refusal appears in the notice line and the status bar
        // but not as a tooltip at an entry.
        tell(nullptr, tr("Spouse: ") + tr("%1: %2").arg(where, why));
    });

    auto* dock = new QDockWidget(tr("Messages"), this);
    dock->setObjectName(QStringLiteral("messagesDock"));
    m_messages->setObjectName(QStringLiteral("messages"));
    m_messages->setAccessibleName(tr("Messages"));
    // A long message wraps rather than scroll sideways.
    m_messages->setWordWrap(true);
    // Items are laid out again when the dock changes width; without it the wrapped lines would
    // keep the breaks of the old width.
    m_messages->setResizeMode(QListView::Adjust);
    m_messages->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    dock->setWidget(m_messages);
    // The close feature is left out, so the messages can be moved or floated but not dismissed.
    // The explanation dock below may be closed, and has a View menu action to bring it back.
    dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    addDockWidget(Qt::BottomDockWidgetArea, dock);
    connect(m_messages, &QListWidget::itemActivated, this, &ReturnWindow::goToMessage);
    connect(m_messages, &QListWidget::itemDoubleClicked, this, &ReturnWindow::goToMessage);

    // Below the pages, beside the messages: the pages keep their whole width.
    m_explanationDock->setWindowTitle(tr("Explanation"));
    m_explanationDock->setObjectName(QStringLiteral("explanationDock"));
    m_explanation->setObjectName(QStringLiteral("explanation"));
    m_explanation->setAccessibleName(tr("Explanation"));
    // The Tab key passes the panel by, so moving through the amounts with the keyboard does not
    // end up in the text.
    m_explanation->setFocusPolicy(Qt::ClickFocus);
    m_explanation->setPlaceholderText(tr("Put the focus on an amount to see why it is what it is."));
    m_explanationDock->setWidget(m_explanation);
    m_explanationDock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable
                                   | QDockWidget::DockWidgetClosable);
    addDockWidget(Qt::BottomDockWidgetArea, m_explanationDock);
    splitDockWidget(dock, m_explanationDock, Qt::Horizontal);
    // The signal is the application's, not this window's, and outlives it. The connection is kept
    // so that the destructor can cut it before the child widgets go.
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this,
                           [this](QWidget*, QWidget* now) { explainFocused(now); });

    QMenu* file = menuBar()->addMenu(tr("&File"));
    QAction* newAction = file->addAction(tr("&New"), this, &ReturnWindow::newReturn);
    newAction->setShortcut(QKeySequence::New);
    QAction* openAction = file->addAction(tr("&Open..."), this, &ReturnWindow::open);
    openAction->setShortcut(QKeySequence::Open);
    m_recentMenu = file->addMenu(tr("Open &Recent"));
    m_recentMenu->setObjectName(QStringLiteral("recentFiles"));
    // The menu is filled each time it is about to open, so it need not be updated when a file is
    // opened or saved.
    connect(m_recentMenu, &QMenu::aboutToShow, this, &ReturnWindow::showRecentFiles);
    file->addAction(tr("New from &last year's return..."), this, &ReturnWindow::newFromLastYear);
    m_saveAction = file->addAction(tr("&Save"), this, &ReturnWindow::save);
    m_saveAction->setShortcut(QKeySequence::Save);
    m_saveAsAction = file->addAction(tr("Save &As..."), this, &ReturnWindow::saveAs);
    m_saveAsAction->setShortcut(QKeySequence::SaveAs);
    file->addSeparator();
    m_exportAction = file->addAction(tr("&Export PDF..."), this, &ReturnWindow::exportPdf);
    m_exportAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    m_printAction = file->addAction(tr("&Print..."), this, &ReturnWindow::print);
    m_printAction->setShortcut(QKeySequence::Print);
    m_efileAction = file->addAction(tr("Export e-&file..."), this, &ReturnWindow::exportEfile);
    m_readyAction = file->addAction(tr("Rea&dy to file?"), this, &ReturnWindow::showReadyToFile);
    file->addSeparator();
    QAction* quit = file->addAction(tr("&Quit"), this, &QWidget::close);
    quit->setShortcut(QKeySequence::Quit);
    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    // The stack makes these actions itself, so they are enabled and disabled as steps are pushed
    // and undone.
    QAction* undo = m_undo->createUndoAction(this, tr("&Undo"));
    undo->setShortcut(QKeySequence::Undo);
    undo->setObjectName(QStringLiteral("undo"));
    QAction* redo = m_undo->createRedoAction(this, tr("&Redo"));
    redo->setShortcut(QKeySequence::Redo);
    redo->setObjectName(QStringLiteral("redo"));
    edit->addAction(undo);
    edit->addAction(redo);
    QMenu* view = menuBar()->addMenu(tr("&View"));
    QAction* explanationAction = m_explanationDock->toggleViewAction();
    explanationAction->setText(tr("&Explanation"));
    explanationAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    view->addAction(explanationAction);
    menuBar()->addMenu(m_household->formsMenu());
    QMenu* help = menuBar()->addMenu(tr("&Help"));
    addHelpGuide(help, this);
    help->addAction(tr("The &return file format"), this, &ReturnWindow::aboutReturnFile);
    help->addAction(tr("&About sktax"), this, &ReturnWindow::about);

    statusBar()->setObjectName(QStringLiteral("status"));

    // A 1366 x 768 screen holds the window whole: SK428's widest page, and a few message lines.
    QSize size(1280, 720);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size());
    resize(size);
    // These are the proportions of a first start. The saved state is restored after them and
    // replaces them.
    resizeDocks({dock}, {90}, Qt::Vertical);
    resizeDocks({dock, m_explanationDock}, {size.width() / 2, size.width() / 2}, Qt::Horizontal);
    QSettings settings = windowSettings();
    // With nothing stored yet the byte arrays are empty, both restore calls fail, and the defaults
    // above stand. restoreState finds docks by object name, so renaming a dock loses its saved
    // place.
    restoreGeometry(settings.value(QStringLiteral("window/geometry")).toByteArray());
    restoreState(settings.value(QStringLiteral("window/state")).toByteArray());
    m_info->setEnabled(false);
    showSummary();
    updateTitle();
}

// Takes down by hand what must go in a fixed order. The m_document member is destroyed before the
// base class deletes the child widgets, so pages left to the base class would outlive the forms
// they show.
ReturnWindow::~ReturnWindow()
{
    // Focus moves while the base class takes the children down: by then this is no window.
    disconnect(m_focusWatch);
    // So do the fields of the information page, which leave their focus then.
    for (QLineEdit* edit : m_info->findChildren<QLineEdit*>()) {
        // The window's slots and its event filter are both detached, since a field that loses
        // focus during destruction could otherwise call back into a window already half gone.
        edit->disconnect(this);
        edit->removeEventFilter(this);
    }
    // The pages show the document's forms: they go first.
    clearPages();
    // Outside the tabs without a spouse's return, the spouse's information is this window's.
    if (m_tabs->indexOf(m_spouseInfoArea) < 0)
        delete m_spouseInfoArea;
}

// Loads the translation of Qt's own texts, such as the standard dialog buttons, for a French
// installation and does nothing for any other language. Call it after the application object
// exists, as the translator takes that as its parent.
void ReturnWindow::useQtTranslations()
{
    if (installedLanguage() != QLatin1String("fr"))
        return;
    auto* qt = new QTranslator(QCoreApplication::instance());
    // Installing a translator does not hand over its ownership: the application deletes it as its
    // child, and one that failed to load is deleted at once.
    if (qt->load(QStringLiteral("qtbase_fr"), QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}

ReturnDocument* ReturnWindow::document() const
{
    return m_document.get();
}

QString ReturnWindow::notice() const
{
    return m_notice->text();
}

QString ReturnWindow::explanation() const
{
    return m_explanationText;
}

// Looks up what findCalculatedAmounts found, under the key "form/field" in the set of the return:
// index 0 is the taxpayer's, 1 the spouse's. A return that has no set gives false.
bool ReturnWindow::isCalculatedAmount(const QString& formKey, const QString& fieldName, bool spouse) const
{
    const size_t i = spouse ? 1 : 0;
    return i < m_calculated.size() && m_calculated[i].contains(formKey + QLatin1Char('/') + fieldName);
}

// Replaces the window's return by an already built document and rebuilds everything that points
// into it. The order matters: old pages go before the old document, and the new one is calculated
// before its pages are filled. It asks nothing about unsaved changes, so callers must have settled
// that, and it leaves the undo stack alone, because changeReturn also passes through here.
bool ReturnWindow::adopt(std::unique_ptr<Document> document, const QString& file, bool modified)
{
    const int shown = m_tabs->currentIndex();
    // Counted here because the recalculation below runs before watch(), so returnChanged does not
    // count it.
    ++m_calculations;
    // Done while the old pages still exist, since the explained widget is deleted with its page;
    // findExplainedPlace runs once the new pages stand.
    keepExplainedPlace();
    clearPages();
    m_document = std::move(document);
    m_document->recalculate();
    m_document->watch();
    // There are no form pages yet, so this pass covers only the fields in the forms' lists. The
    // pass after showPages adds those that only a page holds.
    keepValues();
    m_file = file;
    findCalculatedAmounts();
    showPages();
    keepValues();
    findExplainedPlace();
    m_info->setInput(m_document->taxpayer().input);
    watchTyping(m_info);
    m_info->setEnabled(true);
    showSpouseInformation();
    showMessages();
    showSummary();
    // A pending entry holds a pointer to a page, and the old pages are gone.
    m_pending = {};
    setWindowModified(modified);
    updateTitle();
    // The user stays at the same tab position when it still exists. With tab 5 shown before and
    // only four tabs now, the index is left as the rebuilding set it.
    if (shown >= 0 && shown < m_tabs->count())
        m_tabs->setCurrentIndex(shown);
    m_household->returnShown();
    return true;
}

// Reads the file into a new document, and only when that succeeds drops the notice, the undo steps
// and the current return. On failure it returns false with the reason in error and the window is
// unchanged.
bool ReturnWindow::openFile(const QString& file, QString* error)
{
    auto document = std::make_unique<Document>(this);
    if (!openReturn(file, m_modulePath, *document, error))
        return false;
    clearNotice();
    m_undo->clear();
    addRecentFile(file);
    m_household->forgetReturn();
    return adopt(std::move(document), file, false);
}

bool ReturnWindow::newFile(QString* error)
{
    auto document = std::make_unique<Document>(this);
    QString why;
    if (!document->loadModule(m_modulePath, &why)) {
        *error = QStringLiteral("%1: %2").arg(m_modulePath, why);
        return false;
    }
    InputError fault;
    // An empty ReturnInput gives the new return; it is built through the same path as one read
    // from a file.
    if (!document->build(ReturnInput(), &fault)) {
        *error = fault.describe();
        return false;
    }
    clearNotice();
    m_undo->clear();
    m_household->forgetReturn();
    adopt(std::move(document), QString(), false);
    // adopt goes back to the tab shown before, but a new return starts at its information page.
    m_tabs->setCurrentIndex(0);
    return true;
}

// Turns last year's file into the bytes of a new return, then reads those bytes as if they were a
// file. Nothing in the window changes until reading, loading and building have all succeeded.
bool ReturnWindow::newFromLastYearFile(const QString& file, QString* error)
{
    QByteArray next;
    if (!nextYearReturn(file, m_modulePath, &next, error))
        return false;
    ReturnInput input;
    InputError fault;
    auto document = std::make_unique<Document>(this);
    QString why;
    // The checks stop at the first failure. Only loadModule writes why, so an empty why means the
    // reason is in fault.
    if (!readReturnFile(next, &input, &fault) || !document->loadModule(m_modulePath, &why)
        || !document->build(input, &fault)) {
        *error = why.isEmpty() ? fault.describe() : QStringLiteral("%1: %2").arg(m_modulePath, why);
        return false;
    }
    clearNotice();
    m_undo->clear();
    // A new return, not yet saved: nothing of it is in a file.
    adopt(std::move(document), QString(), true);
    m_tabs->setCurrentIndex(0);
    return true;
}


// Takes an edit of the taxpayer's information page into the return by way of changeReturn, which
// builds and adopts a whole new document. The outcome is one of three: refused with its own
// notice, failed with the page set back, or done and recorded for undo.
void ReturnWindow::informationEdited()
{
    if (!m_document)
        return;
    // The forms' entries as they stand, with the edited information around them; the spouse's
    // return takes what this one says of the spouse.
    QString why;
    bool refused = false;
    // A copy, because adopt destroys the document it comes from before the undo step is recorded.
    ReturnInput before = m_document->taxpayer().input;
    ReturnInput after;
    const bool done = changeReturn(
        [&](ReturnInput& current, QString* error) {
            ReturnInput edited = m_info->input();
            // The page knows nothing of the form entries or the spouse's return. Both are put back
            // from the current return, or the edit would erase them.
            edited.forms = current.forms;
            edited.coupled = current.coupled;
            if (refuseNegativeInformation(m_info, current, edited)) {
                refused = true;
                return false;
            }
            // In a coupled return both people's information must agree, so removing the spouse
            // here is refused; otherwise the spouse's return takes over what the taxpayer's page
            // says.
            if (edited.coupled) {
                if (!edited.spouse.present) {
                    *error = QCoreApplication::translate("Household", "the return has the spouse's return: "
                                                                      "Forms > Remove the spouse's return first");
                    return false;
                }
                household::shareAmounts(edited, *edited.coupled, household::Source::Taxpayer);
            }
            // Both sides of the undo step get the forms and spouse's return as read just now, so
            // that before differs from after by the information and what follows from it, not by
            // how the forms were held.
            before.forms = current.forms;
            before.coupled = current.coupled;
            current = edited;
            after = edited;
            return true;
        },
        &why);
    // Kept apart from an ordinary failure: refuseNegativeInformation has dealt with this case, and
    // the general message below would carry an empty reason.
    if (refused)
        return;
    if (!done) {
        // The return stays as it was; so does what the page shows.
        m_info->setInput(m_document->taxpayer().input);
        tell(nullptr, tr("The change was not made: %1").arg(why));
        return;
    }
    clearNotice();
    // Undo and redo come through here too when they set the page; recording them would push a new
    // step onto the stack being walked.
    if (!m_undoing)
        recordInformation(std::move(before), std::move(after));
}

// The counterpart of informationEdited for the spouse's page. The edited input replaces
// current.coupled, and the shared amounts flow from the spouse to the taxpayer instead.
void ReturnWindow::spouseInformationEdited()
{
    if (!m_document || !m_document->isCoupled())
        return;
    // The spouse's return with the edited information; the taxpayer's takes what it gives of
    // the spouse, and it keeps what the taxpayer's gives of the taxpayer.
    QString why;
    bool refused = false;
    ReturnInput before = m_document->spouse()->input;
    ReturnInput after;
    const bool done = changeReturn(
        [&](ReturnInput& current, QString* error) {
            ReturnInput spouse = m_spouseInfo->input();
            spouse.forms = current.coupled->forms;
            // The spouse's return sits inside the taxpayer's, one level deep. It must not hold a
            // coupled return of its own.
            spouse.coupled.reset();
            if (refuseNegativeInformation(m_spouseInfo, *current.coupled, spouse)) {
                refused = true;
                return false;
            }
            if (!spouse.spouse.present) {
                *error = QCoreApplication::translate("Household", "the return has the spouse's return: "
                                                                  "Forms > Remove the spouse's return first");
                return false;
            }
            // Done before the spouse's input is copied into current.coupled, because the call may
            // change either side.
            household::shareAmounts(current, spouse, household::Source::Spouse);
            current.coupled = std::make_shared<ReturnInput>(spouse);
            before.forms = current.coupled->forms;
            before.coupled.reset();
            after = spouse;
            return true;
        },
        &why);
    if (refused)
        return;
    if (!done) {
        m_spouseInfo->setInput(m_document->spouse()->input);
        tell(nullptr, tr("The change was not made: %1").arg(why));
        return;
    }
    clearNotice();
    if (!m_undoing)
        recordInformation(std::move(before), std::move(after), true);
}

// Makes a change to the whole return by rebuilding it: the present return is written as JSON and
// read back, change edits the resulting input, and a new document is built from that and adopted.
// Every failure returns false with the current document still in place. Success deletes the pages
// and the old document, so pointers into them must not be used afterwards.
bool ReturnWindow::changeReturn(const std::function<bool(ReturnInput&, QString*)>& change, QString* error)
{
    if (!m_document) {
        *error = tr("there is no return");
        return false;
    }
    ReturnInput input;
    InputError fault;
    // The same text that saving would write is read back, so the edited input holds what a saved
    // and reopened return would hold.
    if (!readReturnFile(writeJson(savedReturnJson(*m_document)), &input, &fault)) {
        *error = fault.describe();
        return false;
    }
    // The callback may also return false without an error text, as the refusals of negative
    // information do.
    if (!change(input, error))
        return false;
    auto document = std::make_unique<Document>(this);
    QString why;
    if (!document->loadModule(m_modulePath, &why) || !document->build(input, &fault)) {
        *error = why.isEmpty() ? fault.describe() : why;
        return false;
    }
    // The forms' values are the last calculation's: what was entered stays what was entered.
    document->takeEntriesOf(*m_document);
    // takeEntriesOf has to come before this, since adopt destroys the old document. The file name
    // is kept and the return counts as modified.
    adopt(std::move(document), m_file, true);
    return true;
}

bool ReturnWindow::showingSpouse() const
{
    return isSpouseTab(m_tabs->currentIndex());
}

// An index of -1, as when there are no tabs, gives no widget and so false; a tab without the
// property counts as the taxpayer's.
bool ReturnWindow::isSpouseTab(int index) const
{
    const QWidget* tab = m_tabs->widget(index);
    return tab && tab->property(kTabSpouse).toBool();
}

// Adds, fills, places or removes the spouse's information tab to fit the current return. Call it
// after showPages, because the tab's place is found from the spouse's first form tab.
void ReturnWindow::showSpouseInformation()
{
    int at = m_tabs->indexOf(m_spouseInfoArea);
    if (!m_document || !m_document->isCoupled()) {
        // removeTab does not delete the widget, so the page and its connections can be used again
        // for the next coupled return.
        if (at >= 0)
            m_tabs->removeTab(at);
        return;
    }
    m_spouseInfo->setInput(m_document->spouse()->input);
    const QString label = tr("Spouse — %1").arg(tr("Return information"));
    if (at < 0)
        at = m_tabs->addTab(m_spouseInfoArea, label);
    // Before the spouse's forms, kept in place rather than taken out: it may hold the focus.
    int first = -1;
    for (int i = 0; i < m_tabs->count() && first < 0; ++i) {
        if (i != at && m_tabs->widget(i)->property(kTabSpouse).toBool())
            first = i;
    }
    // Taking the tab out shifts the later ones down by one. From 1 with the first spouse form at 5
    // the target is 4, just before that form; from 7 with the form at 4 the target is 4 and the
    // form moves up to 5. When the form already follows directly, nothing moves.
    if (first >= 0 && first != at + 1)
        m_tabs->tabBar()->moveTab(at, first > at ? first - 1 : first);
}

// Writes the return and, only after the write has succeeded, takes the file as the return's own
// and clears the modified mark. After a failure the old name and the mark remain, so closing still
// asks.
bool ReturnWindow::saveFile(const QString& file, QString* error)
{
    if (!m_document) {
        *error = tr("there is no return to save");
        return false;
    }
    // Written as sktax writes its outputs: a device or FIFO in place, a link followed, the
    // mode kept, whole or not at all.
    const QByteArray saved = writeJson(savedReturnJson(*m_document));
    // A file the reader would refuse is not written: every save reopens.
    const QString tooLarge = returnFileSizeFault(file, saved);
    if (!tooLarge.isEmpty()) {
        *error = tooLarge;
        return false;
    }
    if (!writeOutputFile(file, saved, error))
        return false;
    m_file = file;
    addRecentFile(file);
    setWindowModified(false);
    updateTitle();
    return true;
}

// Draws on either a PDF writer or a printer, so the exported and the printed return share one
// layout.
bool ReturnWindow::render(QPagedPaintDevice& device, QString* error)
{
    if (!m_document) {
        *error = tr("there is no return to print");
        return false;
    }
    return printReturn(*m_document, device, error);
}

bool ReturnWindow::exportPdfFile(const QString& file, QString* error)
{
    // Checked before anything is laid out, so that an export cannot replace the saved return with
    // a PDF.
    if (!notTheReturnFile(file, error))
        return false;
    // Laid out in memory first, then written as sktax writes its outputs.
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    {
        // The inner block ends the writer's life before the buffer is read below. A failed
        // rendering leaves from inside it, and no file has been touched by then.
        QPdfWriter writer(&out);
        writer.setTitle(m_file.isEmpty() ? tr("Saskatchewan return") : QFileInfo(m_file).fileName());
        writer.setCreator(QStringLiteral("sktax"));
        writer.setPageSize(QPageSize(QPageSize::Letter));
        // Dots per inch: a Letter sheet of 8.5 by 11 inches is 2550 by 3300 dots.
        writer.setResolution(300);
        QString why;
        if (!render(writer, &why)) {
            *error = QStringLiteral("%1: %2").arg(file, why);
            return false;
        }
    }
    return writeOutputFile(file, out.data(), error);
}

// Searches the open tabs, so the answer is null when the return lacks the form or the page number,
// or has no spouse's return. The pointer is good only until the next clearPages.
BaseTaxPage* ReturnWindow::page(const QString& formKey, int pageNumber, bool spouse) const
{
    for (int i = 0; i < m_tabs->count(); ++i) {
        auto* area = qobject_cast<QScrollArea*>(m_tabs->widget(i));
        if (!area || area->property(kTabForm).toString() != formKey
            || area->property(kTabSpouse).toBool() != spouse)
            continue;
        auto* p = qobject_cast<BaseTaxPage*>(area->widget());
        if (p && p->pageNumber() == pageNumber)
            return p;
    }
    return nullptr;
}

void ReturnWindow::newReturn()
{
    if (!mayDiscardChanges())
        return;
    QString error;
    if (!newFile(&error))
        showFault(tr("No new return"), error);
}

void ReturnWindow::open()
{
    if (!mayDiscardChanges())
        return;
    // A return without a file gives an empty directory, and Qt then starts the dialog in the
    // working directory.
    const QString dir = m_file.isEmpty() ? QString() : QFileInfo(m_file).absolutePath();
    const QString file = QFileDialog::getOpenFileName(this, tr("Open a return"), dir,
                                                      tr("Return files (*.json);;All files (*)"));
    if (!file.isEmpty())
        openFileShowingFault(file);
}

// Opens a file for commands that have no other way to show an error. The line table is read from
// the module itself, because the refused file produced no document to take one from.
bool ReturnWindow::openFileShowingFault(const QString& file)
{
    QString error;
    if (openFile(file, &error))
        return true;
    QString noTable;
    const std::shared_ptr<const LineTable> lines = LineTable::read(m_modulePath, &noTable);
    const FileRefusal refusal = describeRefusal(file, error, lines.get());
    QMessageBox box(QMessageBox::Warning, tr("The return was refused"), refusal.text, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("fault"));
    box.setDetailedText(refusal.details);
    box.exec();
    return false;
}

bool ReturnWindow::save()
{
    // An amount still being typed is not yet in the return. It is committed first, and a refused
    // one stops the save rather than being left out of it silently.
    if (!commitEntry())
        return false;
    // A return that has never been saved needs a name, so the save continues as Save As and its
    // result is returned.
    if (m_file.isEmpty())
        return saveAs();
    QString error;
    if (saveFile(m_file, &error))
        return true;
    showFault(tr("The return was not saved"), error);
    return false;
}

bool ReturnWindow::saveAs()
{
    if (!m_document || !commitEntry())
        return false;
    const QString file = askOutputName(tr("Save the return as"), m_file, tr("Return files (*.json);;All files (*)"),
                                       QStringLiteral("json"));
    if (file.isEmpty())
        return false;
    QString error;
    if (saveFile(file, &error))
        return true;
    showFault(tr("The return was not saved"), error);
    return false;
}

void ReturnWindow::exportPdf()
{
    if (!m_document || !commitEntry())
        return;
    QString suggested;
    if (!m_file.isEmpty()) {
        const QFileInfo info(m_file);
        // Only the last suffix is replaced: "return.2020.json" suggests "return.2020.pdf" in the
        // same directory.
        suggested = info.dir().filePath(info.completeBaseName() + QStringLiteral(".pdf"));
    }
    const QString file = askOutputName(tr("Export the return as PDF"), suggested, tr("PDF files (*.pdf)"),
                                       QStringLiteral("pdf"));
    if (file.isEmpty())
        return;
    QString error;
    if (exportPdfFile(file, &error))
        statusBar()->showMessage(tr("Exported to %1").arg(file));
    else
        showFault(tr("The PDF was not written"), error);
}

void ReturnWindow::print()
{
    if (!m_document || !commitEntry())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("printDialog"));
    // The dialog writes its choices into the printer object, so the return is rendered only after
    // it is accepted.
    if (dialog.exec() != QDialog::Accepted)
        return;
    QString error;
    if (!render(printer, &error))
        showFault(tr("The return was not printed"), error);
}

void ReturnWindow::about()
{
    QMessageBox box(QMessageBox::Information, tr("About sktax"),
                    tr("sktax %1\n\nPrepares the 2020 Saskatchewan income-tax return: form SK428 and its "
                       "schedules, calculated as you type.")
                        .arg(QCoreApplication::applicationVersion()),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("about"));
    box.exec();
}

void ReturnWindow::aboutReturnFile()
{
    QMessageBox box(QMessageBox::Information, tr("The return file format"),
                    tr("A return file is one JSON object: the taxpayer, the federal amounts the "
                       "Saskatchewan forms read, the spouse, the dependants and what is entered on "
                       "each form. File > Save writes it; the Return information tab edits "
                       "everything in it outside the forms.\n\nThe format, key by key:\n%1\n\n"
                       "Explained with examples:\n%2")
                        .arg(installedFile(QStringLiteral("share/sktax/return.schema.json")),
                             installedFile(QStringLiteral("share/doc/sktax/return-file.md"))),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("returnFileFormat"));
    // The two paths in the text can be marked with the mouse and copied.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
}

// Leads from a message to the amount it speaks of: finds the field's number or name, looks for its
// widget on the pages of the same person, shows that tab and gives the widget the focus. A message
// that names no field is handed to the household panel, and a field that no page shows leaves
// everything as it is.
void ReturnWindow::goToMessage(QListWidgetItem* item)
{
    if (!item || !m_document)
        return;
    // The module's messages name a field by its code or by the number in its name.
    static const QRegularExpression field(QStringLiteral("\\bfields? (\\d{3,5})\\b"));
    // The module's own wording is searched, not the displayed text, which may be translated and
    // then no longer match the English pattern. Notices store no module message, so their
    // displayed text is used.
    const QString source = item->data(kModuleMessage).toString();
    const QRegularExpressionMatch m = field.match(source.isEmpty() ? item->text() : source);
    const QString noticeField = item->data(kNoticeField).toString();
    if (!m.hasMatch() && noticeField.isEmpty()) {
        // A message that asks for a schedule leads to the button that adds it.
        m_household->focusOfferFor(item->data(kModuleMessage).toString(), item->data(Qt::UserRole).toBool());
        return;
    }
    // "field 42800" gives code 42800 and the name "fld_42800". A notice gives no number, so its
    // code is -1 and the name comes from the item.
    const int code = m.hasMatch() ? m.captured(1).toInt() : -1;
    const QString name = m.hasMatch() ? QStringLiteral("fld_") + m.captured(1) : noticeField;
    const bool spouse = item->data(Qt::UserRole).toBool();
    // The first pass compares codes over all the tabs and the second compares names, so a match by
    // code on a later page wins over a match by name on an earlier one.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < m_tabs->count(); ++i) {
            auto* area = qobject_cast<QScrollArea*>(m_tabs->widget(i));
            auto* p = area ? qobject_cast<BaseTaxPage*>(area->widget()) : nullptr;
            if (!p || area->property(kTabSpouse).toBool() != spouse)
                continue;
            for (const BaseTaxPage::BoundWidget& b : p->boundWidgets()) {
                const bool named = pass == 0 ? b.field && b.field->code() == code : b.name == name;
                if (!named)
                    continue;
                // The tab is brought forward first, as a widget on a hidden page can neither be
                // scrolled into view nor take the focus.
                m_tabs->setCurrentIndex(i);
                area->ensureWidgetVisible(b.widget);
                // After the click that asked for it, which leaves the focus on the list.
                QPointer<QWidget> target = b.widget;
                // Copied because the message list may be refilled, and the item deleted, before
                // the timer runs.
                const QString text = item->text();
                // A zero timer runs after the current click has been handled. The page may be
                // rebuilt by then, so the widget is held in a QPointer and checked.
                QTimer::singleShot(0, this, [target, text] {
                    if (!target)
                        return;
                    // The message is shown at the amount as well.
                    target->setFocus(Qt::OtherFocusReason);
                    QToolTip::showText(target->mapToGlobal(QPoint(0, target->height())), text, target);
                });
                return;
            }
        }
    }
}

// Closing stops when the user cancels, an entry cannot be committed or the save fails. The
// window's place and docks are stored only when it really closes, for the constructor to restore.
void ReturnWindow::closeEvent(QCloseEvent* event)
{
    if (!mayDiscardChanges()) {
        event->ignore();
        return;
    }
    QSettings settings = windowSettings();
    settings.setValue(QStringLiteral("window/geometry"), saveGeometry());
    settings.setValue(QStringLiteral("window/state"), saveState());
    event->accept();
}

// The page number appears only for forms of several pages. Page 2 of SK428 reads "SK428 — page 2",
// a single-page SK_S2 reads "Schedule SK(S2)", and the spouse's tabs put "Spouse — " before that.
QString ReturnWindow::tabLabel(const QString& formKey, int pageNumber, int pageCount, bool spouse) const
{
    QString form = formKey;
    if (formKey == QLatin1String("SK_S2"))
        form = tr("Schedule SK(S2)");
    else if (formKey == QLatin1String("SK_S11"))
        form = tr("Schedule SK(S11)");
    else if (formKey != QLatin1String("SK428"))
        form = tr("Form %1").arg(formKey);
    QString label = pageCount > 1 ? tr("%1 — page %2").arg(form).arg(pageNumber) : form;
    return spouse ? tr("Spouse — %1").arg(label) : label;
}

// Adds one tab for each page of each form, in the order of the document's returns, which puts the
// taxpayer's forms before the spouse's. findCalculatedAmounts must have run before, because
// markAmounts asks for its result, and clearPages too, or pages would appear twice.
void ReturnWindow::showPages()
{
    QString noTable;
    const std::shared_ptr<const LineTable> lines = LineTable::of(*m_document, &noTable);
    for (size_t ri = 0; ri < m_document->returns().size(); ++ri) {
        const auto& r = m_document->returns()[ri];
        const bool spouse = r.get() == m_document->spouse();
        for (const ReturnDocument::TaxReturn::Form& f : r->forms) {
            const std::list<BaseTaxPage*> pages = buildFormPages(*f.data, nullptr);
            for (BaseTaxPage* p : pages) {
                auto* area = new QScrollArea;
                area->setProperty(kTabForm, f.key);
                area->setProperty(kTabSpouse, spouse);
                area->setWidgetResizable(true);
                // The pages are built without a parent; here the scroll area becomes the owner, so
                // deleting the area in clearPages deletes the page.
                area->setWidget(p);
                p->setDocument(m_document.get());
                const QString label = tabLabel(f.key, p->pageNumber(), static_cast<int>(pages.size()), spouse);
                m_tabs->addTab(area, label);
                markAmounts(p, static_cast<int>(ri));
                makeAccessible(*p, lines ? lines->form(f.key) : nullptr);
                watchEntries(p);
                for (const BaseTaxPage::BoundWidget& b : p->boundWidgets()) {
                    // Only amounts are filtered: eventFilter catches undo keys and fills in the
                    // hover explanation for them.
                    if (qobject_cast<DoubleLineEdit*>(b.widget))
                        b.widget->installEventFilter(this);
                }
                // Only noted here, since the result is not known until the recalculation.
                // returnChanged takes the note up and clears it, so this signal has to come before
                // the calculation it belongs to.
                connect(p, &BaseTaxPage::amountStored, this, [this, p](const QString& name, double entered) {
                    m_pending = {p, name, entered};
                });
                connect(p, &BaseTaxPage::inputRejected, this, [this, p](const QString& name, const QString& message) {
                    entryRefused(p, name, message);
                });
                p->GetDataFromDoc();
            }
        }
    }
}

// Deletes the form tabs and keeps the information tabs, which it tells apart by the missing
// kTabForm. It has to run while the document the pages show is still alive.
void ReturnWindow::clearPages()
{
    // Every tab but the return's information, which stays.
    for (int i = m_tabs->count() - 1; i >= 0; --i) {
        QWidget* area = m_tabs->widget(i);
        if (!area->property(kTabForm).isValid())
            continue;
        // removeTab only takes the tab out, so the area is deleted separately and its page with
        // it. Counting down keeps the indexes still to be visited unchanged.
        m_tabs->removeTab(i);
        delete area;
    }
}

// Fills m_calculated with the fields whose typed value the calculation overwrites. Each editable
// amount costs one full recalculation, which is why this runs once for each adopted document and
// not after each entry. When the copy cannot be built, the sets stay empty and no editable amount
// is marked as calculated.
void ReturnWindow::findCalculatedAmounts()
{
    // Each editable amount is probed on a copy of the return: set alone to an amount no
    // calculation leaves, it is one the calculation sets when the recalculation changes it.
    m_calculated.assign(m_document->returns().size(), {});
    ReturnInput input;
    InputError fault;
    // A plain ReturnDocument, not the window's Document: probing builds no explanations and does
    // not reach returnChanged.
    ReturnDocument scratch;
    QString why;
    if (!readReturnFile(writeJson(savedReturnJson(*m_document)), &input, &fault)
        || !scratch.loadModule(m_modulePath, &why) || !scratch.build(input, &fault))
        return;
    for (size_t ri = 0; ri < scratch.returns().size(); ++ri) {
        for (const ReturnDocument::TaxReturn::Form& f : scratch.returns()[ri]->forms) {
            std::vector<QString> editable;
            // These pages are never shown. They are built to learn which fields a reader could
            // type into, and are deleted as soon as their names are noted.
            for (BaseTaxPage* p : buildFormPages(*f.data, nullptr)) {
                for (const BaseTaxPage::BoundWidget& b : p->boundWidgets()) {
                    if (b.kind == BaseTaxPage::BindKind::Float && b.field && b.field->kind() == CField::Kind::Float)
                        editable.push_back(p->fieldPath(b.field));
                }
                delete p;
            }
            for (const QString& name : editable) {
                CField* field = f.data->findField(name);
                if (!field)
                    continue; // a worksheet's own amount is the user's
                auto* amount = static_cast<CFloatField*>(field);
                const double before = amount->value;
                amount->value = kProbe;
                scratch.recalculate();
                // With the probe 0.37, a field that comes back as 1200.00 is off by 1199.63 and
                // counts as calculated; one still at 0.37 is the user's. The tolerance absorbs
                // rounding in the stored value.
                if (std::fabs(amount->value - kProbe) > 0.001)
                    m_calculated[ri].insert(f.key + QLatin1Char('/') + name);
                // Put back before the next probe, so that only one amount at a time differs from
                // the real return.
                amount->value = before;
            }
        }
    }
}

// Gives each amount on a page its accessible name and colours those that the calculation sets.
// Colour and property go both to fields that are calculated by their binding and to editable ones
// found by probing; returnChanged later reads the property to choose its wording.
void ReturnWindow::markAmounts(BaseTaxPage* page, int returnIndex)
{
    const bool spouse = returnIndex == 1;
    for (const BaseTaxPage::BoundWidget& b : page->boundWidgets()) {
        auto* edit = qobject_cast<DoubleLineEdit*>(b.widget);
        if (!edit)
            continue;
        edit->setAccessibleName(EntryNotice::accessibleName(fieldLine(edit)));
        QString key;
        for (const auto& f : m_document->returns()[static_cast<size_t>(returnIndex)]->forms) {
            // The page knows its form's data but not its key, so the key is found by comparing
            // data pointers within the same return.
            if (f.data == page->data())
                key = f.key;
        }
        const bool calculated = b.kind == BaseTaxPage::BindKind::Calc
                                || isCalculatedAmount(key, page->fieldPath(b.field), spouse);
        if (!calculated)
            continue;
        QPalette palette = edit->palette();
        // All three groups are set, or the amount would fall back to the ordinary colours when the
        // window loses the focus or the field is disabled.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            palette.setColor(group, QPalette::Base, kCalculatedBase);
            palette.setColor(group, QPalette::Text, kCalculatedText);
        }
        edit->setPalette(palette);
        edit->setProperty(kCalculated, true);
        // The hint about typing is only for editable amounts, as the other calculated ones do not
        // take an entry.
        if (b.kind == BaseTaxPage::BindKind::Float)
            edit->setToolTip(tr("Calculated: an amount typed here is replaced by the calculation"));
    }
}

// Shows a text in the notice line, the status bar and, when a field is given, in that field's
// tooltip. One notice stands at a time: a notice at another field is cleared first. A null field
// is for messages that belong to no single entry.
void ReturnWindow::tell(QWidget* field, const QString& text)
{
    if (m_noticeAt && m_noticeAt != field)
        clearNotice();
    m_noticeAt = field;
    m_notice->setText(text);
    statusBar()->showMessage(text);
    if (field) {
        // While this is set, explainFocused and eventFilter leave the tooltip alone; otherwise the
        // explanation would overwrite the notice.
        field->setProperty(kNoticeShown, true);
        field->setToolTip(text);
        // A field on a tab in the background keeps the tooltip for later, but nothing pops up over
        // the page now shown.
        if (field->isVisible())
            QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), text, field);
    }
}

// Shows why a page rejected an entry. For page P and field F, "P, F: not a number" is cut to "not
// a number" and joined to the line's readable name; a message without that start is used whole.
// The amount told as kept is the text the widget shows at this moment.
void ReturnWindow::entryRefused(BaseTaxPage* page, const QString& fieldName, const QString& message)
{
    const BaseTaxPage::BoundWidget* b = page->boundWidget(fieldName);
    if (!b)
        return;
    // The page's line is "page, field: why"; the window says it with the line's own name.
    const QString prefix = QStringLiteral("%1, %2: ").arg(page->objectName(), fieldName);
    const QString why = message.startsWith(prefix) ? message.mid(prefix.size()) : message;
    auto* edit = qobject_cast<DoubleLineEdit*>(b->widget);
    const QString kept = edit ? edit->text() : QString();
    ++m_refusals;
    tell(b->widget, EntryNotice::refused(EntryNotice::where(fieldLine(b->widget)), why, kept));
}

// Runs after each recalculation of the watched document. It refreshes the messages and summary,
// then judges the pending entry: an amount beyond the limit or refused as negative is taken back,
// and one that stays is recorded for undo and compared with what was typed. Without a pending
// amount, as after a chart refill, it only updates the display.
void ReturnWindow::returnChanged()
{
    ++m_calculations;
    // Read before the window is marked modified below, so a refused entry can restore it. While
    // the user is typing the mark may already be set, so the value from before the typing is used.
    const bool wasModified = m_typing ? m_modifiedBeforeTyping : isWindowModified();
    showMessages();
    showSummary();
    setWindowModified(true);
    m_household->returnShown();
    // Taken and cleared at once, because taking an entry back recalculates and enters this method
    // again; the inner call must not find the same entry.
    const PendingEntry entry = m_pending;
    m_pending = {};
    const BaseTaxPage::BoundWidget* b = entry.page ? entry.page->boundWidget(entry.name) : nullptr;
    if (!b || !b->field || b->field->kind() != CField::Kind::Float) {
        keepValues();
        clearNotice();
        explainAgain();
        return;
    }
    auto* amount = static_cast<CFloatField*>(b->field);
    const QString where = EntryNotice::where(fieldLine(b->widget));
    const auto beyond = m_document->firstAmountBeyondLimit();
    // m_values still holds the amounts of the calculation before, since keepValues has not run yet
    // on this path.
    const auto before = m_values.find(amount);
    if (beyond && before != m_values.end()) {
        // The return could not be saved and opened again: the entry goes, the amount stays.
        const double old = before->second;
        amount->value = old;
        // The recalculation comes back into this method with no pending entry. That inner call
        // renews m_values, which makes the iterator invalid (hence the copy in old), clears the
        // notice and marks the window modified, so the notice and the mark are set after it.
        m_document->recalculate();
        ++m_refusals;
        tell(b->widget, EntryNotice::refused(where, beyondLimitText(*beyond), DoubleLineEdit::formatAmount(old)));
        setWindowModified(wasModified);
        return;
    }
    if (before != m_values.end() && refuseNegative(entry.page, entry.name, amount, entry.entered, before->second)) {
        setWindowModified(wasModified);
        return;
    }
    // Both are copied out now, as keepValues clears the map that before points into.
    const bool hadValue = before != m_values.end();
    const double old = hadValue ? before->second : 0.0;
    keepValues();
    const double kept = amount->value;
    size_t ri = 0;
    QString form;
    // Recorded only for a real change by the user: not while undoing, not when the amount is
    // unchanged, and not when the page's place in the return cannot be found.
    if (!m_undoing && hadValue && old != kept && placeOf(entry.page, &ri, &form))
        recordStep(ri, form, entry.page->fieldPath(amount), old, kept, where);
    // Less than half a cent apart counts as taken as typed: 100.004 kept as 100.00 says nothing,
    // while 100.00 kept as 80.00 is told to the user.
    if (std::fabs(kept - entry.entered) < 0.005) {
        clearNotice();
        // The first call clears the notice that stands now; pointing m_noticeAt at this widget
        // lets the second one clear what is left at the accepted amount.
        m_noticeAt = b->widget;
        clearNotice();
    } else if (b->widget->property(kCalculated).toBool()) {
        // Here the typed amount was never going to stay, so the notice says the line is calculated
        // instead of naming the entry as replaced.
        tell(b->widget, EntryNotice::calculated(where, kept));
    } else {
        tell(b->widget, EntryNotice::replaced(where, entry.entered, kept));
    }
    explainAgain();
}

// Remembers every amount as the last calculation left it, so that returnChanged can tell the old
// value and put it back. The map is keyed by field pointer and is emptied first, since after a
// swap the old pointers belong to a destroyed document.
void ReturnWindow::keepValues()
{
    m_values.clear();
    if (!m_document)
        return;
    auto keep = [this](const CField* field) {
        if (field->kind() == CField::Kind::Float)
            m_values[field] = static_cast<const CFloatField*>(field)->value;
    };
    for (const auto& r : m_document->returns()) {
        for (const ReturnDocument::TaxReturn::Form& f : r->forms) {
            for (const CField* field : f.data->fieldList())
                keep(field);
            for (const CWSBaseData* ws : f.data->worksheetList()) {
                for (const CField* field : ws->fields())
                    keep(field);
            }
        }
    }
    // A page may show a field that no list of its form holds.
    for (int i = 0; i < m_tabs->count(); ++i) {
        auto* area = qobject_cast<QScrollArea*>(m_tabs->widget(i));
        if (auto* p = area ? qobject_cast<BaseTaxPage*>(area->widget()) : nullptr) {
            // Fields already found in the lists are met again here and store the same value a
            // second time, which does no harm.
            for (const BaseTaxPage::BoundWidget& b : p->boundWidgets()) {
                if (b.field)
                    keep(b.field);
            }
        }
    }
}

// Finds the page around a widget, the field bound to it and the form that holds it, and asks the
// recorded explanation about that field. Anything that is not an amount on a page of the current
// document gives an empty string, and callers take that as nothing to explain.
QString ReturnWindow::explanationOf(QWidget* widget) const
{
    if (!widget || !m_document || !m_document->explanation())
        return QString();
    BaseTaxPage* page = nullptr;
    for (QWidget* w = widget->parentWidget(); w && !page; w = w->parentWidget())
        page = qobject_cast<BaseTaxPage*>(w);
    // Focus and hover events can reach a page whose document is not the window's present one; its
    // fields must not be looked up in this explanation.
    if (!page || page->document() != m_document.get())
        return QString();
    for (const BaseTaxPage::BoundWidget& b : page->boundWidgets()) {
        if (b.widget != widget || !b.field)
            continue;
        for (const auto& r : m_document->returns()) {
            for (const ReturnDocument::TaxReturn::Form& f : r->forms) {
                if (f.data == page->data())
                    return explainField(*m_document->explanation(), *r, f.key, page->fieldPath(b.field));
            }
        }
    }
    return QString();
}

void ReturnWindow::explainFocused(QWidget* widget)
{
    const QString text = explanationOf(widget);
    if (text.isEmpty())
        return; // the panel keeps the last amount's
    // Remembered so that the same amount can be explained again after a recalculation.
    m_explained = widget;
    m_explanationText = text;
    m_explanation->setPlainText(text);
    if (!widget->property(kNoticeShown).toBool())
        widget->setToolTip(text);
}

bool ReturnWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Undo is looked at before anything else, and returning true keeps the event from the amount's
    // own line edit.
    if (undoesAnEntry(watched, event))
        return true;
    // Hovered without the focus, an amount still says why it is what it is.
    if (event->type() == QEvent::ToolTip) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && !widget->property(kNoticeShown).toBool()) {
            // The tooltip text is set while the event is still on its way. It then goes on to the
            // widget, which shows the text just set, so the explanation is worked out only for
            // amounts that are hovered.
            const QString text = explanationOf(widget);
            if (!text.isEmpty())
                widget->setToolTip(text);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Fills the list anew from all the returns, the module's messages before the notices within each
// return. What goToMessage needs is stored with each item: whose return it is, the untranslated
// message and, for some notices, the field.
void ReturnWindow::showMessages()
{
    m_messages->clear();
    if (!m_document)
        return;
    for (const auto& r : m_document->returns()) {
        const bool spouse = r.get() == m_document->spouse();
        const QString prefix = spouse ? tr("Spouse: ") : QString();
        for (const CString& m : r->messages) {
            // Passing the list as parent appends the item and gives the list its ownership.
            auto* item = new QListWidgetItem(prefix + shownMessage(m), m_messages);
            item->setData(Qt::UserRole, spouse);
            item->setData(kModuleMessage, QString(m));
        }
        // The program's notices about the entries after the module's messages; one about an
        // entry leads to its field.
        for (const Notice& n : r->notices) {
            auto* item = new QListWidgetItem(prefix + tr("Notice: ") + noticeText(n), m_messages);
            item->setData(Qt::UserRole, spouse);
            // Only these two kinds speak of a single entry; other notices get no field to go to.
            if (n.kind == Notice::Kind::Replaced || n.kind == Notice::Kind::NegativeEntry)
                item->setData(kNoticeField, n.field);
        }
    }
}

// Writes the line above the pages: a prompt without a return, both people's figures for a couple,
// one person's otherwise. Messages and notices are counted over all the returns.
void ReturnWindow::showSummary()
{
    if (!m_document || m_document->returns().empty()) {
        m_summary->setText(tr("No return: File > New starts one, File > Open opens one."));
        return;
    }
    if (const ReturnDocument::TaxReturn* s = m_document->spouse()) {
        int messages = 0;
        int notices = 0;
        for (const auto& r : m_document->returns()) {
            messages += static_cast<int>(r->messages.size());
            notices += static_cast<int>(r->notices.size());
        }
        const ReturnDocument::TaxReturn& t = m_document->taxpayer();
        m_summary->setText(household::coupleSummary(t.input.federal.taxableIncome, sk428Amount(t, "fld_SK_tax"),
                                                    s->input.federal.taxableIncome, sk428Amount(*s, "fld_SK_tax"),
                                                    messages, notices));
        return;
    }
    const ReturnDocument::TaxReturn& t = m_document->taxpayer();
    int count = 0;
    int notices = 0;
    for (const auto& r : m_document->returns()) {
        count += static_cast<int>(r->messages.size());
        notices += static_cast<int>(r->notices.size());
    }
    const QString income = DoubleLineEdit::formatAmount(t.input.federal.taxableIncome);
    const QString tax = DoubleLineEdit::formatAmount(sk428Amount(t, "fld_SK_tax"));
    // The notice count is left out when it is zero. The two amounts are filled in by one arg call,
    // so neither can be taken for a placeholder of the other.
    if (notices == 0)
        m_summary->setText(tr("Taxable income: %1    Saskatchewan tax (line 80): %2    Messages: %3").arg(income, tax).arg(count));
    else
        m_summary->setText(tr("Taxable income: %1    Saskatchewan tax (line 80): %2    Messages: %3    Notices: %4")
                               .arg(income, tax)
                               .arg(count)
                               .arg(notices));
}

// Sets the title and enables the actions that need a return. It runs at construction, on every
// adopt and after a save, the points where the document or its file name changes.
void ReturnWindow::updateTitle()
{
    const bool have = m_document != nullptr;
    for (QAction* a : {m_saveAction, m_saveAsAction, m_exportAction, m_printAction, m_efileAction, m_readyAction})
        a->setEnabled(have);
    if (!have) {
        setWindowTitle(QStringLiteral("sktax"));
        return;
    }
    QString shown = m_file.isEmpty() ? tr("New return") : QFileInfo(m_file).fileName();
    const ReturnInput& person = m_document->taxpayer().input;
    // With both names empty the text is one space, which trimmed() reduces to nothing, and the
    // title then shows the file name alone.
    const QString name = QStringLiteral("%1 %2").arg(person.firstName, person.lastName).trimmed();
    if (!name.isEmpty())
        shown = tr("%1's return (%2)").arg(name, shown);
    // Qt replaces [*] with its mark for unsaved changes while the window is modified, and hides it
    // otherwise.
    setWindowTitle(shown + QStringLiteral("[*] - sktax"));
}

void ReturnWindow::showFault(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, title, shownFault(text), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("fault"));
    box.exec();
}

// Says whether the current return may be let go. True means that nothing was unsaved, that it has
// been saved now or that the user gave it up; false means the caller must stop and leave the
// return alone.
bool ReturnWindow::mayDiscardChanges()
{
    if (!commitEntry())
        return false;
    if (!isWindowModified())
        return true;
    const QString name = m_file.isEmpty() ? tr("The new return") : QFileInfo(m_file).fileName();
    QMessageBox box(QMessageBox::Question, tr("Unsaved changes"), tr("%1 has changes that are not saved.").arg(name),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("unsavedChanges"));
    switch (box.exec()) {
    case QMessageBox::Save:
        // A failed save or a cancelled file dialog gives false, so choosing Save never loses the
        // changes.
        return save();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}
