// Edit > Undo and Redo of the entries, one step per accepted entry; the recent files; File >
// Export e-file, New from last year's return and Ready to file.

#include "ReturnWindow.h"

#include "OpenReturn.h"
#include "OutputFiles.h"
#include "ReturnInfoPage.h"
#include "EntryNotices.h"

#include "BaseTaxPage.h"
#include "HostWidgets.h"
#include "ReturnDocument.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QStatusBar>
#include <QUndoCommand>
#include <QUndoStack>

#include <memory>

namespace {

// The list holds at most this many paths, which also keeps the number keys in the recent files
// menu to one digit, 1 to 8.
constexpr int kRecentFiles = 8;
const QString kRecentKey = QStringLiteral("recent/files");

// Reads a field by the type its kind stands for; the static_cast relies on kind() matching the
// object's real class. A kind outside the switch gives an invalid QVariant, which recordEntry
// takes as nothing to record.
QVariant valueOf(const CField& f)
{
    switch (f.kind()) {
    case CField::Kind::Float:
    case CField::Kind::Percent:
        return static_cast<const CFloatField&>(f).value;
    case CField::Kind::Int:
        return static_cast<const CIntField&>(f).value;
    case CField::Kind::Bool:
        return static_cast<const CBoolField&>(f).value;
    case CField::Kind::String:
        return QString(static_cast<const CStringField&>(f).value);
    case CField::Kind::Date:
        return static_cast<const CDateField&>(f).value;
    }
    return QVariant();
}

// The counterpart of valueOf: `v` should come from a field of the same kind, because QVariant's
// conversions turn a value that does not fit into 0, an empty string or a null date without
// complaint. Only the stored value changes here; the caller has to recalculate.
void setValue(CField& f, const QVariant& v)
{
    switch (f.kind()) {
    case CField::Kind::Float:
    case CField::Kind::Percent:
        static_cast<CFloatField&>(f).value = v.toDouble();
        break;
    case CField::Kind::Int:
        static_cast<CIntField&>(f).value = v.toInt();
        break;
    case CField::Kind::Bool:
        static_cast<CBoolField&>(f).value = v.toInt();
        break;
    case CField::Kind::String:
        static_cast<CStringField&>(f).value = v.toString();
        break;
    case CField::Kind::Date:
        static_cast<CDateField&>(f).value = v.toDate();
        break;
    }
}

// QSettings cannot be copied, so the object is returned as a temporary that is built directly in
// the caller's place; putting it in a named local first would not compile.
QSettings settings()
{
    return QSettings(QStringLiteral("sktax"), QStringLiteral("sktax"));
}

// The signal of a bound widget that the page stores the entry on, and the page's slot for it.
struct EntrySignal {
    const char* signal;
    const char* slot;
};

// The strings must spell the signatures exactly as the page's own connection does, since
// watchEntries uses them to disconnect that connection and make it again. False for Float and
// Calc, which watchEntries then passes over.
bool entrySignal(BaseTaxPage::BindKind kind, EntrySignal* s)
{
    switch (kind) {
    case BaseTaxPage::BindKind::Check:
        *s = {SIGNAL(stateChanged(int)), SLOT(onBoolChanged(int))};
        return true;
    case BaseTaxPage::BindKind::Combo:
        *s = {SIGNAL(currentIndexChanged(int)), SLOT(onCmbCurIndexChanged(int))};
        return true;
    case BaseTaxPage::BindKind::Date:
        *s = {SIGNAL(dateChanged(const QDate&)), SLOT(onDateChanged(const QDate&))};
        return true;
    case BaseTaxPage::BindKind::String:
        *s = {SIGNAL(editingFinished()), SLOT(onStringEditFinished())};
        return true;
    case BaseTaxPage::BindKind::Float:
    case BaseTaxPage::BindKind::Calc:
        break;
    }
    return false;
}

} // namespace

// One accepted entry of a form: the field's value before and after it.
class ReturnWindow::EntryStep : public QUndoCommand {
public:
    EntryStep(ReturnWindow* w, size_t returnIndex, QString form, QString path, QVariant before, QVariant after,
              const QString& text)
        : QUndoCommand(text), m_window(w), m_return(returnIndex), m_form(std::move(form)), m_path(std::move(path)),
          m_before(std::move(before)), m_after(std::move(after))
    {
    }
    void undo() override { m_window->applyEntry(m_return, m_form, m_path, m_before); }
    void redo() override
    {
        // Pushed once the entry is made.
        if (m_made)
            m_window->applyEntry(m_return, m_form, m_path, m_after);
        m_made = true;
    }

private:
    ReturnWindow* m_window;
    // The place is kept as return index, form key and field path rather than as a pointer, so
    // applyEntry looks the field up afresh at every undo and redo.
    size_t m_return;
    QString m_form;
    QString m_path;
    QVariant m_before;
    QVariant m_after;
    // QUndoStack::push() calls redo() at once, when the field already holds the new value. That
    // first call only sets this flag; later calls, which follow an undo, put m_after back.
    bool m_made = false;
};

// One accepted edit of the return's information, the taxpayer's or the spouse's.
class ReturnWindow::InformationStep : public QUndoCommand {
public:
    // Holds the whole information before and after the edit rather than one field, so undoing puts
    // all of it back together.
    InformationStep(ReturnWindow* w, ReturnInput before, ReturnInput after, bool spouse)
        : QUndoCommand(spouse ? ReturnWindow::tr("the spouse's information") : ReturnWindow::tr("the return's information")),
          m_window(w), m_before(std::move(before)), m_after(std::move(after)), m_spouse(spouse)
    {
    }
    void undo() override { m_window->applyInformation(m_before, m_spouse); }
    void redo() override
    {
        if (m_made)
            m_window->applyInformation(m_after, m_spouse);
        m_made = true;
    }

private:
    ReturnWindow* m_window;
    ReturnInput m_before;
    ReturnInput m_after;
    bool m_spouse;
    bool m_made = false;
};

// Has to run after the page has connected its own slots, because it relies on Qt calling slots in
// the order they were connected. For a check box going from 0 to 1, `take` reads 0, the page's
// slot stores 1, then `record` compares 1 with 0 and a step is pushed.
void ReturnWindow::watchEntries(BaseTaxPage* page)
{
    watchTyping(page);
    // The guarded pointer turns null when the page is destroyed, so `record` then does nothing.
    QPointer<BaseTaxPage> p = page;
    for (const BaseTaxPage::BoundWidget& b : page->boundWidgets()) {
        EntrySignal s{};
        if (!b.field || !entrySignal(b.kind, &s))
            continue;
        // The field's value as the entry finds it is taken before the page stores the entry, and
        // the step recorded after: the page's own connection is made again between the two.
        auto before = std::make_shared<QVariant>();
        CField* field = b.field;
        const QString name = b.name;
        const auto take = [before, field] { *before = valueOf(*field); };
        const auto record = [this, p, name, before] {
            if (p)
                recordEntry(p, name, *before);
        };
        // Without this the page's slot would stay first in line, and `take` would read the value
        // already changed.
        QObject::disconnect(b.widget, s.signal, page, s.slot);
        switch (b.kind) {
        case BaseTaxPage::BindKind::Check:
            connect(static_cast<StyledCheckBox*>(b.widget), &QCheckBox::stateChanged, this, take);
            break;
        case BaseTaxPage::BindKind::Combo:
            connect(static_cast<CT1ComboBox*>(b.widget), QOverload<int>::of(&QComboBox::currentIndexChanged), this, take);
            break;
        case BaseTaxPage::BindKind::Date:
            connect(static_cast<StyledDateEdit*>(b.widget), &QDateTimeEdit::dateChanged, this, take);
            break;
        // Only String gets here, as entrySignal has already turned away Float and Calc.
        default:
            connect(static_cast<StringLineEdit*>(b.widget), &QLineEdit::editingFinished, this, take);
            break;
        }
        // Made by name because b.widget is held as a general widget pointer; the signal is looked
        // up at run time. This puts the page's slot after `take` and before `record`.
        connect(b.widget, s.signal, page, s.slot);
        switch (b.kind) {
        case BaseTaxPage::BindKind::Check:
            connect(static_cast<StyledCheckBox*>(b.widget), &QCheckBox::stateChanged, this, record);
            break;
        case BaseTaxPage::BindKind::Combo:
            connect(static_cast<CT1ComboBox*>(b.widget), QOverload<int>::of(&QComboBox::currentIndexChanged), this, record);
            break;
        case BaseTaxPage::BindKind::Date:
            connect(static_cast<StyledDateEdit*>(b.widget), &QDateTimeEdit::dateChanged, this, record);
            break;
        default:
            connect(static_cast<StringLineEdit*>(b.widget), &QLineEdit::editingFinished, this, record);
            break;
        }
    }
}

// Finds the form by the identity of its data object, not by its key, so the same form in two
// returns is told apart. The outputs are written only when the answer is true.
bool ReturnWindow::placeOf(const BaseTaxPage* page, size_t* returnIndex, QString* formKey) const
{
    if (!m_document)
        return false;
    for (size_t ri = 0; ri < document()->returns().size(); ++ri) {
        for (const ReturnDocument::TaxReturn::Form& f : document()->returns()[ri]->forms) {
            if (f.data == page->data()) {
                *returnIndex = ri;
                *formKey = f.key;
                return true;
            }
        }
    }
    return false;
}

void ReturnWindow::recordEntry(BaseTaxPage* page, const QString& name, const QVariant& before)
{
    const BaseTaxPage::BoundWidget* b = page->boundWidget(name);
    size_t ri = 0;
    QString form;
    // While a step is being undone or redone, the recalculation may change widgets and so set off
    // their signals. Recording those would push a new step, and a push discards the steps still
    // waiting to be redone.
    if (m_undoing || !b || !b->field || !placeOf(page, &ri, &form))
        return;
    const QVariant after = valueOf(*b->field);
    if (!before.isValid() || after == before)
        return; // refused, or nothing changed
    recordStep(ri, form, page->fieldPath(b->field), before, after, EntryNotice::where(fieldLine(b->widget)));
}

// The stack takes ownership of the step. m_undoing is not looked at here, so a caller must do so
// first, as recordEntry does.
void ReturnWindow::recordStep(size_t returnIndex, const QString& formKey, const QString& path, const QVariant& before,
                              const QVariant& after, const QString& text)
{
    m_undo->push(new EntryStep(this, returnIndex, formKey, path, before, after, text));
}

void ReturnWindow::recordInformation(ReturnInput before, ReturnInput after, bool spouse)
{
    m_undo->push(new InformationStep(this, std::move(before), std::move(after), spouse));
}

// Writes the value straight into the data, past the widgets, then recalculates. When the return,
// form or field is not found, nothing changes, though the undo stack still moves by one step.
void ReturnWindow::applyEntry(size_t returnIndex, const QString& formKey, const QString& path, const QVariant& value)
{
    if (!m_document || returnIndex >= document()->returns().size())
        return;
    CTaxData_Form* form = document()->returns()[returnIndex]->form(formKey);
    if (!form)
        return;
    CField* field = nullptr;
    // A path without a slash is a field of the form itself; otherwise the part before the first
    // slash names a worksheet. For "WS/fld_x" the slash is at 2, so left(2) gives "WS" and mid(3)
    // gives "fld_x".
    const int slash = path.indexOf(QLatin1Char('/'));
    if (slash < 0) {
        field = form->findField(path);
    } else if (CWSBaseData* ws = form->findWorksheet(path.left(slash))) {
        field = ws->field(path.mid(slash + 1));
    }
    if (!field)
        return;
    setValue(*field, value);
    // Set around the recalculation so that recordEntry ignores whatever the widgets signal
    // meanwhile.
    m_undoing = true;
    document()->recalculate();
    m_undoing = false;
}

// Fills the information page, then calls the same handler as an edit of that page, so the restored
// information takes the usual way into the return. The flag covers both calls.
void ReturnWindow::applyInformation(const ReturnInput& input, bool spouse)
{
    m_undoing = true;
    if (spouse) {
        m_spouseInfo->setInput(input);
        spouseInformationEdited();
    } else {
        m_info->setInput(input);
        informationEdited();
    }
    m_undoing = false;
}

QStringList ReturnWindow::recentFiles() const
{
    return settings().value(kRecentKey).toStringList();
}

void ReturnWindow::addRecentFile(const QString& file)
{
    // The absolute path makes a file named relatively and the same file named in full one entry.
    const QString path = QFileInfo(file).absoluteFilePath();
    QStringList files = recentFiles();
    // Removing before prepending moves a known file to the front instead of listing it twice. With
    // 8 files listed, a new one makes 9 and the oldest is dropped; opening a listed one again
    // drops none.
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > kRecentFiles)
        files.removeLast();
    QSettings s = settings();
    s.setValue(kRecentKey, files);
}

void ReturnWindow::showRecentFiles()
{
    // Clearing also deletes the menu's own actions and their connections, so rebuilding does not
    // pile them up.
    m_recentMenu->clear();
    const QStringList files = recentFiles();
    for (int i = 0; i < files.size(); ++i) {
        const QString file = files[i];
        // Gives for example "&1 smith.json", where the ampersand makes the digit the shortcut key.
        // The number is filled in before the name, so a percent sign followed by a digit in a file
        // name is not taken for a placeholder.
        QAction* a = m_recentMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(file).fileName()));
        a->setToolTip(file);
        a->setData(file);
        // `file` is captured by value, as the local list is gone by the time the action is chosen.
        connect(a, &QAction::triggered, this, [this, file] {
            if (mayDiscardChanges())
                openFileShowingFault(file);
        });
    }
    if (files.isEmpty())
        m_recentMenu->addAction(tr("No return opened yet"))->setEnabled(false);
}

// Writes the document as it stands and does not store an entry still being typed; exportEfile does
// that first. `error` must not be null, as it is written to on failure.
bool ReturnWindow::exportEfileFile(const QString& file, QString* error)
{
    if (!m_document) {
        *error = tr("there is no return to file");
        return false;
    }
    if (!notTheReturnFile(file, error))
        return false;
    return writeOutputFile(file, efileLines(*document()), error);
}

void ReturnWindow::exportEfile()
{
    // An entry that is refused stops the export, so the lines are not written without what the
    // user has just typed.
    if (!m_document || !commitEntry())
        return;
    QString suggested;
    if (!m_file.isEmpty()) {
        const QFileInfo info(m_file);
        // Only the last suffix is replaced: "smith.2020.json" suggests "smith.2020.efile" in the
        // same folder. A return without a file yet gets no suggestion.
        suggested = info.dir().filePath(info.completeBaseName() + QStringLiteral(".efile"));
    }
    const QString file = askOutputName(tr("Export the e-file lines"), suggested,
                                       tr("E-file lines (*.efile);;All files (*)"), QStringLiteral("efile"));
    if (file.isEmpty())
        return;
    QString error;
    if (exportEfileFile(file, &error))
        statusBar()->showMessage(tr("Exported to %1").arg(file));
    else
        showFault(tr("The e-file was not written"), error);
}

void ReturnWindow::newFromLastYear()
{
    // Asked before the file dialog, so a user who chooses to stay is not made to pick a file
    // first.
    if (!mayDiscardChanges())
        return;
    const QString dir = m_file.isEmpty() ? QString() : QFileInfo(m_file).absolutePath();
    const QString file = QFileDialog::getOpenFileName(this, tr("Last year's return"), dir,
                                                      tr("Return files (*.json);;All files (*)"));
    if (file.isEmpty())
        return;
    QString error;
    if (!newFromLastYearFile(file, &error))
        showFault(tr("The return was refused"), error);
}

// Judges only by the message list as it was last filled and calculates nothing itself. A mere
// notice counts as much as a message: one item of either sort gives "Not ready".
QString ReturnWindow::readyToFileText() const
{
    if (!m_document)
        return tr("There is no return.");
    // This local hides the slot open() within the method.
    QStringList open;
    for (int i = 0; i < m_messages->count(); ++i)
        open << QStringLiteral("- ") + m_messages->item(i)->text();
    if (open.isEmpty())
        return tr("Ready to file: the return has no message and no notice.");
    return tr("Not ready to file: first look at these.") + QLatin1Char('\n') + open.join(QLatin1Char('\n'));
}

void ReturnWindow::showReadyToFile()
{
    // Storing the entry first lets its recalculation refresh the list that readyToFileText reads;
    // a refused entry shows no box.
    if (!commitEntry())
        return;
    QMessageBox box(QMessageBox::Information, tr("Ready to file?"), readyToFileText(), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("readyToFile"));
    // Lets the user select the list with the mouse and copy it.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
}
