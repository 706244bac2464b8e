// The entry being typed: it marks the return changed at the first key, it is stored before the
// window saves, prints, exports or closes, and a negative amount is refused where the line cannot
// be negative. The Explanation panel follows every calculation.

#include "ReturnWindow.h"

#include "EntryNotices.h"
#include "ReturnInfoPage.h"

#include "BaseTaxPage.h"
#include "HostWidgets.h"
#include "Notices.h"
#include "ReturnDocument.h"
#include "ReturnFile.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBrowser>

#include <variant>

namespace {

// The value of a federal amount in `input`; 0 when the key holds none.
double federalAmount(const ReturnKey& key, ReturnInput& input)
{
    const ReturnEntry entry = key.entry(input, 0);
    if (const auto* d = std::get_if<double*>(&entry); d && *d)
        return **d;
    if (const auto* o = std::get_if<std::optional<double>*>(&entry); o && *o && **o)
        return ***o;
    return 0;
}

// The item view whose editor `w` is, if it is one.
QAbstractItemView* editedView(QWidget* w)
{
    QWidget* viewport = w ? w->parentWidget() : nullptr;
    return viewport ? qobject_cast<QAbstractItemView*>(viewport->parentWidget()) : nullptr;
}

} // namespace

bool ReturnWindow::commitEntry()
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus || !isAncestorOf(focus))
        return true;
    const int refusals = m_refusals;
    auto* edit = qobject_cast<QLineEdit*>(focus);
    auto* spin = qobject_cast<QAbstractSpinBox*>(focus);
    if (!spin && edit)
        spin = qobject_cast<QAbstractSpinBox*>(edit->parentWidget());
    if (editedView(focus)) {
        // A table's cell editor gives its text to the cell as the focus leaves it.
        QPointer<QWidget> view = editedView(focus);
        focus->clearFocus();
        if (view)
            view->setFocus();
    } else if (spin) {
        Q_EMIT spin->editingFinished();
    } else if (edit && edit->isModified()) {
        // As leaving the field would: the page or the information page stores it.
        Q_EMIT edit->editingFinished();
    }
    return m_refusals == refusals;
}

void ReturnWindow::watchTyping(QWidget* editor)
{
    for (QLineEdit* edit : editor->findChildren<QLineEdit*>()) {
        if (!edit->isReadOnly()) {
            connect(edit, &QLineEdit::textEdited, this, &ReturnWindow::entryTyped, Qt::UniqueConnection);
            connect(edit, &QLineEdit::editingFinished, this, &ReturnWindow::entryLeft, Qt::UniqueConnection);
            edit->installEventFilter(this);
        }
    }
}

bool ReturnWindow::undoesAnEntry(QObject* watched, QEvent* event) const
{
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    auto* edit = qobject_cast<QLineEdit*>(watched);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Not taken by the field, the key goes to Edit > Undo or Redo.
    return edit && !edit->isModified() && (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo));
}

void ReturnWindow::entryTyped()
{
    if (!m_document)
        return;
    if (!m_typing) {
        m_typing = true;
        m_modifiedBeforeTyping = isWindowModified();
        m_typedAt = m_calculations;
    }
    setWindowModified(true);
}

void ReturnWindow::entryLeft()
{
    if (!m_typing)
        return;
    m_typing = false;
    // Typed and left as it was, or refused: the return is as it was.
    if (m_calculations == m_typedAt)
        setWindowModified(m_modifiedBeforeTyping);
}

bool ReturnWindow::refuseNegative(BaseTaxPage* page, const QString& name, CFloatField* amount, double entered,
                                  double old)
{
    // Refused as typed, whatever the calculation made of it; a line it always sets says so instead.
    const BaseTaxPage::BoundWidget* b = page->boundWidget(name);
    if (!b || entered >= 0 || entryMayBeNegative(*amount) || b->widget->property("skCalculated").toBool())
        return false;
    amount->value = old;
    document()->recalculate();
    ++m_refusals;
    tell(b->widget, EntryNotice::refused(EntryNotice::where(fieldLine(b->widget)), EntryNotice::negative(entered),
                                         DoubleLineEdit::formatAmount(old)));
    return true;
}

bool ReturnWindow::refuseNegativeInformation(ReturnInfoPage* page, ReturnInput before, ReturnInput now)
{
    for (const ReturnKey* k : nonNegativeFederalKeys()) {
        const double entered = federalAmount(*k, now);
        const double old = federalAmount(*k, before);
        if (entered >= 0 || entered == old)
            continue;
        page->setInput(before);
        ++m_refusals;
        QWidget* field = page->findChild<QWidget*>(QLatin1String(k->name));
        const QString where = k->label ? QCoreApplication::translate(kReturnKeyContext, k->label) : QLatin1String(k->name);
        tell(field, EntryNotice::refused(where, EntryNotice::negative(entered), DoubleLineEdit::formatAmount(old)));
        return true;
    }
    return false;
}

void ReturnWindow::clearNotice()
{
    if (m_noticeAt) {
        m_noticeAt->setProperty("skNoticeShown", false);
        m_noticeAt->setToolTip(m_noticeAt->property("skCalculated").toBool()
                                   ? tr("Calculated: an amount typed here is replaced by the calculation")
                                   : QString());
    }
    m_noticeAt = nullptr;
    m_notice->clear();
    statusBar()->clearMessage();
}

void ReturnWindow::explainAgain()
{
    QWidget* focus = QApplication::focusWidget();
    if (!explanationOf(focus).isEmpty()) {
        explainFocused(focus);
        return;
    }
    if (!m_explained)
        return;
    // The amount explained last, out of focus now, with the figures of this calculation.
    m_explanationText = explanationOf(m_explained);
    m_explanation->setPlainText(m_explanationText);
}

void ReturnWindow::keepExplainedPlace()
{
    m_explainedPlace = {};
    if (!m_explained)
        return;
    for (QWidget* w = m_explained->parentWidget(); w; w = w->parentWidget()) {
        auto* page = qobject_cast<BaseTaxPage*>(w);
        auto* area = page && page->parentWidget() ? qobject_cast<QScrollArea*>(page->parentWidget()->parentWidget()) : nullptr;
        if (!area)
            continue;
        m_explainedPlace = {area->property("skFormKey").toString(), page->pageNumber(),
                            area->property("skSpouse").toBool(), m_explained->objectName()};
        return;
    }
}

void ReturnWindow::findExplainedPlace()
{
    if (m_explained || m_explainedPlace.form.isEmpty())
        return;
    if (BaseTaxPage* p = page(m_explainedPlace.form, m_explainedPlace.page, m_explainedPlace.spouse))
        m_explained = p->findChild<QWidget*>(m_explainedPlace.name);
    explainAgain();
}

QString ReturnWindow::askOutputName(const QString& title, const QString& suggested, const QString& filter,
                                    const QString& suffix)
{
    QFileDialog dialog(this, title, suggested, filter);
    dialog.setObjectName(QStringLiteral("outputFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog adds it to a name without one, and asks before replacing the file so named.
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    QString file = dialog.selectedFiles().constFirst();
    if (QFileInfo(file).suffix().isEmpty() && !file.endsWith(QLatin1Char('.')))
        file += QLatin1Char('.') + suffix;
    return file;
}

bool ReturnWindow::notTheReturnFile(const QString& file, QString* error) const
{
    if (m_file.isEmpty())
        return true;
    const QFileInfo out(file), own(m_file);
    const bool same = out.exists() && own.exists() ? out.canonicalFilePath() == own.canonicalFilePath()
                                                   : out.absoluteFilePath() == own.absoluteFilePath();
    if (!same)
        return true;
    *error = tr("%1: this is the return's own file; choose another name").arg(file);
    return false;
}
