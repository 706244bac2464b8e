/*
 * Shows one tax return as editable form pages in tabs, with the calculation's messages docked
 * below. Opening a file builds a fresh document, calculates it, then fills a tab for each page of
 * each form, the spouse's forms included. Later recalculations come back through the document's
 * overrides, which refresh the messages and mark the window modified. That modified flag drives
 * the title and the question asked before opening another file or closing. The pages point into
 * the document, so they must be deleted before it is replaced or destroyed.
 */
#include "ReturnWindow.h"
#include "OutputFiles.h"

#include "Commands.h"
#include "FormPages.h"

#include "BaseTaxPage.h"
#include "ReturnDocument.h"

#include <QAction>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollArea>
#include <QTabWidget>

// The window's document: tells the window when the return was recalculated after an edit.
class ReturnWindow::Document : public ReturnDocument {
public:
    explicit Document(ReturnWindow* window) : m_window(window) {}

    // The base class calculates first, so the window reads the new messages and not those of the
    // previous calculation.
    void recalculate() override
    {
        ReturnDocument::recalculate();
        if (m_watching)
            m_window->returnChanged();
    }
    void refillChildrenChart(CTaxData_Form* form) override
    {
        ReturnDocument::refillChildrenChart(form);
        if (m_watching)
            m_window->returnChanged();
    }
    // Off until called, so the first calculation after loading does not count as an edit.
    void watch() { m_watching = true; }

private:
    ReturnWindow* m_window;
    bool m_watching = false;
};

namespace {

// The property of a tab's scroll area that names the page it holds.
constexpr const char* kTabForm = "skFormKey";
// Tells the two returns of a couple apart, since both can hold a form with the same key.
constexpr const char* kTabSpouse = "skSpouse";

} // namespace

ReturnWindow::ReturnWindow(const QString& modulePath, QWidget* parent)
    : QMainWindow(parent), m_modulePath(modulePath), m_tabs(new QTabWidget(this)),
      m_messages(new QListWidget(this))
{
    m_tabs->setObjectName(QStringLiteral("pages"));
    m_tabs->setDocumentMode(true);
    setCentralWidget(m_tabs);

    auto* dock = new QDockWidget(tr("Messages"), this);
    dock->setObjectName(QStringLiteral("messagesDock"));
    m_messages->setObjectName(QStringLiteral("messages"));
    dock->setWidget(m_messages);
    // DockWidgetClosable is left out, so the user can move or float the messages but not close
    // them.
    dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    addDockWidget(Qt::BottomDockWidgetArea, dock);

    QMenu* file = menuBar()->addMenu(tr("&File"));
    QAction* openAction = file->addAction(tr("&Open..."), this, &ReturnWindow::open);
    openAction->setShortcut(QKeySequence::Open);
    m_saveAction = file->addAction(tr("&Save"), this, &ReturnWindow::save);
    m_saveAction->setShortcut(QKeySequence::Save);
    m_saveAsAction = file->addAction(tr("Save &As..."), this, &ReturnWindow::saveAs);
    m_saveAsAction->setShortcut(QKeySequence::SaveAs);
    file->addSeparator();
    QAction* quit = file->addAction(tr("&Quit"), this, &QWidget::close);
    quit->setShortcut(QKeySequence::Quit);

    // Wide enough for SK428's widest page at the form font; the messages take a few lines.
    resize(1000, 900);
    resizeDocks({dock}, {110}, Qt::Vertical);
    // Comes after the menu is built, because it enables or disables the two save actions through
    // their pointers.
    updateTitle();
}

ReturnWindow::~ReturnWindow()
{
    // The pages show the document's forms: they go first.
    clearPages();
}

// Null until a file has been opened. The pointer stops being valid when the next file opens
// successfully.
ReturnDocument* ReturnWindow::document() const
{
    return m_document.get();
}

// Reads into a separate document, so a refused file leaves the current return, its pages and its
// title untouched.
bool ReturnWindow::openFile(const QString& file, QString* error)
{
    auto document = std::make_unique<Document>(this);
    if (!openReturn(file, m_modulePath, *document, error))
        return false;
    // The old pages go while their document still exists; the assignment below destroys it.
    clearPages();
    m_document = std::move(document);
    m_document->recalculate();
    m_document->watch();
    m_file = file;
    showPages();
    showMessages();
    // Done after the pages are filled, so any recalculation that filling sets off does not leave a
    // newly opened return marked as modified.
    setWindowModified(false);
    updateTitle();
    return true;
}

// The file name, modified flag and title change only after a successful write. A failed save
// therefore keeps the old target and still counts as unsaved. The error pointer must not be null.
bool ReturnWindow::saveFile(const QString& file, QString* error)
{
    if (!m_document) {
        *error = tr("there is no return to save");
        return false;
    }
    // Written as sktax writes its outputs: a device or FIFO in place, a link followed, the
    // mode kept, whole or not at all.
    if (!writeOutputFile(file, writeJson(savedReturnJson(*m_document)), error))
        return false;
    m_file = file;
    setWindowModified(false);
    updateTitle();
    return true;
}

// Searches the tabs by the properties set in showPages(), not by their labels, which are
// translated. All three of form key, spouse flag and page number must match; otherwise the result
// is null.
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

void ReturnWindow::open()
{
    // Asked before the file dialog, so a cancel or a failed save stops here with the return still
    // open.
    if (!mayDiscardChanges())
        return;
    const QString dir = m_file.isEmpty() ? QString() : QFileInfo(m_file).absolutePath();
    const QString file = QFileDialog::getOpenFileName(this, tr("Open a return"), dir,
                                                      tr("Return files (*.json);;All files (*)"));
    if (!file.isEmpty())
        openFileShowingFault(file);
}

bool ReturnWindow::openFileShowingFault(const QString& file)
{
    QString error;
    if (openFile(file, &error))
        return true;
    showFault(tr("The return was refused"), error);
    return false;
}

// True only when the file was written. mayDiscardChanges() relies on this: a cancelled dialog or a
// failed write must not let the changes be dropped.
bool ReturnWindow::save()
{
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
    if (!m_document)
        return false;
    const QString file = QFileDialog::getSaveFileName(this, tr("Save the return as"), m_file,
                                                      tr("Return files (*.json);;All files (*)"));
    if (file.isEmpty())
        return false;
    QString error;
    if (saveFile(file, &error))
        return true;
    showFault(tr("The return was not saved"), error);
    return false;
}

// The Quit action also ends up here through close(), so it asks the same question.
void ReturnWindow::closeEvent(QCloseEvent* event)
{
    if (mayDiscardChanges())
        event->accept();
    else
        event->ignore();
}

void ReturnWindow::showPages()
{
    for (const auto& r : m_document->returns()) {
        const bool spouse = r.get() == m_document->spouse();
        for (const ReturnDocument::TaxReturn::Form& f : r->forms) {
            // Built without a parent; each page is then owned by its scroll area, and the area by
            // the tab widget.
            const std::list<BaseTaxPage*> pages = buildFormPages(*f.data, nullptr);
            for (BaseTaxPage* p : pages) {
                auto* area = new QScrollArea;
                area->setProperty(kTabForm, f.key);
                area->setProperty(kTabSpouse, spouse);
                area->setWidgetResizable(true);
                area->setWidget(p);
                // The page needs its document before GetDataFromDoc() fills it below.
                p->setDocument(m_document.get());
                // The page number appears only for forms of several pages: page 2 of SK428 reads
                // "SK428 page 2", and "Spouse: SK428 page 2" in the spouse's return.
                QString label = pages.size() > 1 ? tr("%1 page %2").arg(f.key).arg(p->pageNumber()) : f.key;
                if (spouse)
                    label = tr("Spouse: %1").arg(label);
                m_tabs->addTab(area, label);
                p->GetDataFromDoc();
            }
        }
    }
}

void ReturnWindow::clearPages()
{
    while (m_tabs->count() > 0) {
        QWidget* area = m_tabs->widget(0);
        // removeTab() only takes the area out of the tabs and does not delete it. Deleting the
        // area also deletes the page inside.
        m_tabs->removeTab(0);
        delete area;
    }
}

void ReturnWindow::returnChanged()
{
    showMessages();
    setWindowModified(true);
}

// Rebuilds the whole list each time, so messages that no longer apply disappear.
void ReturnWindow::showMessages()
{
    m_messages->clear();
    if (!m_document)
        return;
    for (const auto& r : m_document->returns()) {
        const QString prefix = r.get() == m_document->spouse() ? tr("Spouse: ") : QString();
        for (const CString& m : r->messages)
            m_messages->addItem(prefix + m);
    }
}

void ReturnWindow::updateTitle()
{
    m_saveAction->setEnabled(m_document != nullptr);
    m_saveAsAction->setEnabled(m_document != nullptr);
    if (m_file.isEmpty())
        setWindowTitle(QStringLiteral("sktax"));
    else
        setWindowTitle(QStringLiteral("%1[*] - sktax").arg(QFileInfo(m_file).fileName()));
}

void ReturnWindow::showFault(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("fault"));
    box.exec();
}

// True means the caller may go on and replace or close the return. Choosing Save gives that answer
// only if the save succeeds; Cancel, or dismissing the box, keeps everything as it is.
bool ReturnWindow::mayDiscardChanges()
{
    if (!isWindowModified())
        return true;
    QMessageBox box(QMessageBox::Question, tr("Unsaved changes"),
                    tr("%1 has changes that are not saved.").arg(QFileInfo(m_file).fileName()),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("unsavedChanges"));
    switch (box.exec()) {
    case QMessageBox::Save:
        return save();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}
