/*
 * Keeps the widgets of a form page and the fields of its form data in step. bindField finds a
 * widget by name, records it in m_bound and in the maps of its kind, and connects its signal. From
 * then on showField carries values from field to widget, while the slots store an edit in the
 * field and call CalcFormData, which recalculates through the document or just refreshes the page.
 * m_filling holds the slots back during a refresh. The page also builds and titles its worksheet
 * dialogs.
 */
#include "BaseTaxPage.h"

#include "HostWidgets.h"
#include "TaxDocument.h"
#include "WorksheetPages.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The kind decides which cast is valid, so it has to be tested before the value is read. Strings
// and dates have no amount and give 0.
double amountOf(const CField* field)
{
    switch (field->kind()) {
    case CField::Kind::Float:
    case CField::Kind::Percent:
        return static_cast<const CFloatField*>(field)->value;
    case CField::Kind::Int:
        return static_cast<const CIntField*>(field)->value;
    case CField::Kind::Bool:
        return static_cast<const CBoolField*>(field)->value;
    default:
        return 0.0;
    }
}

// Fractions are cut towards zero: 2.9 gives 2 and -2.9 gives -2.
int intOf(const CField* field)
{
    switch (field->kind()) {
    case CField::Kind::Int:
        return static_cast<const CIntField*>(field)->value;
    case CField::Kind::Bool:
        return static_cast<const CBoolField*>(field)->value;
    case CField::Kind::Float:
    case CField::Kind::Percent:
        return static_cast<int>(static_cast<const CFloatField*>(field)->value);
    default:
        return 0;
    }
}

// Stores an int into an int or flag field; answers whether the value changed.
bool storeInt(CField* field, int v)
{
    int* target = nullptr;
    if (field->kind() == CField::Kind::Int)
        target = &static_cast<CIntField*>(field)->value;
    else if (field->kind() == CField::Kind::Bool)
        target = &static_cast<CBoolField*>(field)->value;
    // A field of another kind leaves the target null and is not touched. An equal value also
    // answers false, which spares the slots a recalculation.
    if (!target || *target == v)
        return false;
    *target = v;
    return true;
}

// Fills both directions at once: name to widget, and widget to field. The second is what the slots
// use to get from the signal's sender to its field.
template <class W>
void enter(std::map<QString, W*>& byName, std::map<W*, CField*>& byWidget, const QString& key,
           W* widget, CField* field)
{
    byName[key] = widget;
    byWidget[widget] = field;
}

// Gives null for a sender of another class as well as for one that was not bound, so a slot needs
// only one test.
template <class W>
CField* fieldOf(const std::map<W*, CField*>& byWidget, QObject* sender)
{
    auto* w = qobject_cast<W*>(sender);
    if (!w)
        return nullptr;
    auto it = byWidget.find(w);
    return it == byWidget.end() ? nullptr : it->second;
}

} // namespace

// The page keeps a plain pointer to the form data and does not delete it, so the data has to
// outlive the page's use of it.
BaseTaxPage::BaseTaxPage(int pageNumber, CTaxData_Form* data, QWidget* parent)
    : QWidget(parent), m_pageNumber(pageNumber), m_data(data)
{
}

// A null name becomes an empty string. The name is also the object name, which appears in binding
// warnings and input errors.
BaseTaxPage::BaseTaxPage(const char* name, CTaxData_Form* data, QWidget* parent)
    : QWidget(parent), m_pageName(QString::fromUtf8(name ? name : "")), m_data(data)
{
    setObjectName(m_pageName);
}

BaseTaxPage::~BaseTaxPage()
{
    // Without this the document would keep a pointer to a destroyed page and refresh it at the
    // next recalculation.
    if (m_document)
        m_document->removePage(this);
}

void BaseTaxPage::onFocussed() {}

void BaseTaxPage::GetDataFromDoc()
{
    // While this is set the edit slots return at once, so a refresh cannot store values or start
    // another recalculation.
    m_filling = true;
    for (const BoundWidget& b : m_bound)
        showField(b.widget, b.kind, b.field);
    m_filling = false;
}

bool BaseTaxPage::PutDataToDoc()
{
    // All widgets are checked before the first one is stored, so bad input leaves the form data as
    // it was instead of half updated.
    if (!CheckData())
        return false;
    bool changed = false;
    for (const BoundWidget& b : m_bound) {
        switch (b.kind) {
        case BindKind::Float:
            storeFloat(static_cast<DoubleLineEdit*>(b.widget), b.field, &changed);
            break;
        case BindKind::String:
            storeString(static_cast<StringLineEdit*>(b.widget), b.field, &changed);
            break;
        case BindKind::Check:
            changed |= storeInt(b.field, static_cast<StyledCheckBox*>(b.widget)->isChecked());
            break;
        case BindKind::Combo:
            changed |= storeInt(b.field, static_cast<CT1ComboBox*>(b.widget)->currentValue());
            break;
        case BindKind::Date:
            // The cast below is valid only for a date field; a field of another kind is skipped.
            if (b.field->kind() == CField::Kind::Date) {
                auto* f = static_cast<CDateField*>(b.field);
                const QDate d = static_cast<StyledDateEdit*>(b.widget)->fieldDate();
                changed |= f->value != d;
                f->value = d;
            }
            break;
        // Calculated amounts come from the form data, so they are shown but not written back.
        case BindKind::Calc:
            break;
        }
    }
    return true;
}

void BaseTaxPage::AutoDataCorrection() {}

QString BaseTaxPage::getTooltip(const QString& fieldName)
{
    const BoundWidget* b = boundWidget(fieldName);
    if (!b || !b->field)
        return QString();
    // Code 0 stands for a field without a line number, which shows its name alone.
    if (b->field->code() != 0)
        return QStringLiteral("%1 (line %2)").arg(fieldName).arg(b->field->code());
    return fieldName;
}

// Stops at the first bad widget. The check has effects of its own: rejectInput puts the field's
// value back in the widget and emits inputRejected.
bool BaseTaxPage::CheckData()
{
    for (const BoundWidget& b : m_bound) {
        if (b.kind == BindKind::Float) {
            auto* edit = static_cast<DoubleLineEdit*>(b.widget);
            double v = 0.0;
            QString why;
            // Text the user has not changed is not parsed, so a value the page itself has shown
            // cannot fail here.
            if (edit->isModified() && !edit->amount(&v, &why)) {
                rejectInput(edit, why);
                return false;
            }
        } else if (b.kind == BindKind::String && b.field->kind() == CField::Kind::String) {
            auto* edit = static_cast<StringLineEdit*>(b.widget);
            const int max = static_cast<CStringField*>(b.field)->maxLength();
            // A maximum length of 0 means no limit.
            if (max > 0 && edit->text().size() > max) {
                rejectInput(edit, QStringLiteral("the text is longer than %1 characters").arg(max));
                return false;
            }
        }
    }
    return true;
}

void BaseTaxPage::CalcFormData(CField*)
{
    // The document's recalculation refreshes every open page; alone, the page refreshes itself.
    if (m_document)
        m_document->recalculate();
    else
        GetDataFromDoc();
}

void BaseTaxPage::InitFieldMap() {}

// Returns the number of worksheet pages shown, 0 when there are none. The dialog is not modal:
// show returns at once, and edits arrive later through the connected signal.
int BaseTaxPage::ShowWorksheetEditDlg(int id, long param)
{
    QString title = getWSDefaultTitle(id);
    std::list<PpgWizardPage*> pages;
    // The single-page form is asked first; only if it gives null is the list form asked. Either
    // may change the title, which is passed by reference.
    if (PpgWizardPage* single = getWorksheetEditDlg(id, param, title))
        pages.push_back(single);
    else
        getWorksheetEditDlg(id, param, title, pages);
    // Tested before the open dialog is closed, so asking for a worksheet without pages leaves that
    // dialog alone.
    if (pages.empty())
        return 0;

    if (m_worksheetDialog)
        m_worksheetDialog->close();
    auto* dialog = new QDialog(this);
    // The dialog deletes itself when closed, and with it the worksheet pages, which belong to its
    // tab widget once added.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(title);
    auto* layout = new QVBoxLayout(dialog);
    auto* tabs = new QTabWidget(dialog);
    layout->addWidget(tabs);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    layout->addWidget(buttons);
    // The Close button has the reject role, so it reports through rejected and not accepted.
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);

    // A copy that the lambda below can hold by value; the local list is gone by the time a page is
    // edited.
    std::vector<PpgWizardPage*> shown(pages.begin(), pages.end());
    for (PpgWizardPage* page : shown) {
        tabs->addTab(page, shown.size() > 1 ? page->tabTitle(tabs->count() + 1) : page->title());
        page->refresh();
        // The dialog is the context object, so the connection ends with it and the lambda cannot
        // run on deleted pages.
        connect(page, &PpgWizardPage::worksheetEdited, dialog, [this, shown]() {
            // Recalculation comes first, then every page is refreshed, because an edit on one
            // worksheet can change amounts shown on another.
            CalcFormData(nullptr);
            for (PpgWizardPage* p : shown)
                p->refresh();
        });
    }
    m_worksheetDialog = dialog;
    dialog->show();
    return static_cast<int>(shown.size());
}

namespace {

// The text of a form line without its trailing notes: "Caregiver amount (use worksheet SK428)"
// is "Caregiver amount".
QString lineWords(const QString& text)
{
    const QString t = text.simplified();
    const int paren = t.indexOf(QLatin1Char('('));
    // A text that starts with a parenthesis is kept whole, since cutting it there would leave
    // nothing.
    return paren > 0 ? t.left(paren).trimmed() : t;
}

// Accepts one to three digits and nothing else: "12" passes, "30000" and "12a" do not.
bool isLineNumber(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^\\d{1,3}$"));
    return re.match(text).hasMatch();
}

} // namespace

QString BaseTaxPage::getWSDefaultTitle(int id)
{
    // The line whose amount opens the worksheet, as the page prints it: its number and words.
    for (auto* edit : findChildren<DoubleLineEdit*>()) {
        if (edit->worksheetId() != id)
            continue;
        // The amount sits in one of possibly several grids; a negative index means it is not in
        // this one.
        for (auto* grid : findChildren<QGridLayout*>()) {
            const int index = grid->indexOf(edit);
            if (index < 0)
                continue;
            int row, column, rowSpan, columnSpan;
            grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
            QString number, words;
            // The words may stand above the amount, so up to two rows higher are searched,
            // stopping at the first row that gives words. The number is taken from the amount's
            // own row only.
            for (int r = row; r >= 0 && r >= row - 2 && words.isEmpty(); --r) {
                for (int c = 0; c < grid->columnCount(); ++c) {
                    QLayoutItem* item = grid->itemAtPosition(r, c);
                    auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
                    if (!label || grid->indexOf(label) < 0)
                        continue;
                    int lr, lc, lrs, lcs;
                    grid->getItemPosition(grid->indexOf(label), &lr, &lc, &lrs, &lcs);
                    if (lc != c)
                        continue; // a spanning label is met once, at its first column
                    const QString text = label->text().simplified();
                    // Numbers are looked for to the right of the amount and words to the left. A
                    // label whose style sheet sets a background is not taken for the words.
                    if (r == row && c > column && number.isEmpty() && isLineNumber(text))
                        number = text;
                    else if (c < column && words.isEmpty()
                             && !label->styleSheet().contains(QLatin1String("background"))
                             && !lineWords(text).isEmpty())
                        words = lineWords(text);
                }
            }
            // Both parts are needed; with one missing the search goes on to other grids and to
            // other amounts with the same worksheet id.
            if (!number.isEmpty() && !words.isEmpty())
                return tr("Line %1 — %2").arg(number, words);
        }
    }
    // A worksheet of no line on this page: its line code says which it is.
    return QString::number(id);
}

bool BaseTaxPage::event(QEvent* e)
{
    // Refills each time the page is shown, so changes made while it was hidden appear. The buttons
    // are tried here too, as they may not have existed when the document was set. The event still
    // goes on to QWidget.
    if (e->type() == QEvent::Show) {
        connectHostButtons();
        GetDataFromDoc();
    }
    return QWidget::event(e);
}

PpgWizardPage* BaseTaxPage::getWorksheetEditDlg(int, long, QString&)
{
    // Null sends ShowWorksheetEditDlg on to the list form, which adds no page by default, so with
    // both defaults no dialog opens.
    return nullptr;
}

int BaseTaxPage::getWorksheetEditDlg(int, long, QString&, std::list<PpgWizardPage*>& pages)
{
    return static_cast<int>(pages.size());
}

void BaseTaxPage::setDocument(CTaxDocumentBase* document)
{
    // Setting the same document again must not register the page twice.
    if (m_document == document)
        return;
    // The page leaves the old document before joining the new one, so only one document refreshes
    // it. Passing null just detaches it.
    if (m_document)
        m_document->removePage(this);
    m_document = document;
    if (m_document) {
        m_document->addPage(this);
        connectHostButtons();
    }
}

// Points into m_bound, so the result must not be kept across a call to bindField, which can add or
// overwrite entries.
const BaseTaxPage::BoundWidget* BaseTaxPage::boundWidget(const QString& name) const
{
    for (const BoundWidget& b : m_bound) {
        if (b.name == name)
            return &b;
    }
    return nullptr;
}

// Compares addresses, not names, so fields of the same name in different worksheets stay apart. A
// form field gives its name, a worksheet field "worksheet/field", and an unknown field an empty
// string.
QString BaseTaxPage::fieldPath(const CField* field) const
{
    if (!field || !m_data)
        return QString();
    for (const CField* f : m_data->fieldList()) {
        if (f == field)
            return f->name();
    }
    for (const CWSBaseData* ws : m_data->worksheetList()) {
        for (const CField* f : ws->fields()) {
            if (f == field)
                return ws->name() + QLatin1Char('/') + f->name();
        }
    }
    return QString();
}

const char* BaseTaxPage::kindName(BindKind kind)
{
    switch (kind) {
    case BindKind::Float:
        return "float";
    case BindKind::Calc:
        return "calc";
    case BindKind::Check:
        return "check";
    case BindKind::Combo:
        return "combo";
    case BindKind::Date:
        return "date";
    case BindKind::String:
        return "string";
    }
    // Reached only for a value outside the enumeration. With no default case above, compilers can
    // warn when a new kind is not handled.
    return "";
}

// The widgets must already exist, since they are looked up by object name and class. If none
// matches, a warning is logged, false is returned and nothing is recorded.
bool BaseTaxPage::bindField(const char* name, BindKind kind, CField* field)
{
    const QString key = QString::fromLatin1(name);
    QWidget* widget = nullptr;
    switch (kind) {
    case BindKind::Float:
    case BindKind::Calc: {
        auto* w = findChild<DoubleLineEdit*>(key);
        if (!w)
            break;
        // Both kinds use the same widget class, but only Float gets a slot. A Calc widget
        // therefore has no way to write to its field.
        if (kind == BindKind::Float) {
            enter(m_mapFloatEdit, m_mapFloatEditField, key, w, field);
            connect(w, SIGNAL(editingFinished()), this, SLOT(onFloatEditFinished()));
        } else {
            enter(m_mapCalcEdit, m_mapCalcEditField, key, w, field);
        }
        widget = w;
        break;
    }
    case BindKind::Check: {
        auto* w = findChild<StyledCheckBox*>(key);
        if (!w)
            break;
        enter(m_mapCheckBox, m_mapCheckBoxField, key, w, field);
        w->setFocusPolicy(Qt::StrongFocus);
        connect(w, SIGNAL(stateChanged(int)), this, SLOT(onBoolChanged(int)));
        widget = w;
        break;
    }
    case BindKind::Combo: {
        auto* w = findChild<CT1ComboBox*>(key);
        if (!w)
            break;
        enter(m_mapComboBox, m_mapComboBoxField, key, w, field);
        // Takes focus by click or Tab but not through the mouse wheel.
        w->setFocusPolicy(Qt::StrongFocus);
        connect(w, SIGNAL(currentIndexChanged(int)), this, SLOT(onCmbCurIndexChanged(int)));
        widget = w;
        break;
    }
    case BindKind::Date: {
        auto* w = findChild<StyledDateEdit*>(key);
        if (!w)
            break;
        enter(m_mapDateEdit, m_mapDateEditField, key, w, field);
        w->setCalendarPopup(true);
        connect(w, SIGNAL(dateChanged(const QDate&)), this, SLOT(onDateChanged(const QDate&)));
        widget = w;
        break;
    }
    case BindKind::String: {
        auto* w = findChild<StringLineEdit*>(key);
        if (!w)
            break;
        enter(m_mapStringEdit, m_mapStringEditField, key, w, field);
        connect(w, SIGNAL(editingFinished()), this, SLOT(onStringEditFinished()));
        widget = w;
        break;
    }
    }
    if (!widget) {
        qWarning("%s: no widget %s of kind %s to bind", qPrintable(objectName()), name,
                 kindName(kind));
        return false;
    }
    // Binding a name again replaces its entry, so m_bound holds one entry per name and a refresh
    // shows the latest field.
    auto it = std::find_if(m_bound.begin(), m_bound.end(),
                           [&key](const BoundWidget& b) { return b.name == key; });
    if (it == m_bound.end())
        m_bound.push_back({key, kind, widget, field});
    else
        *it = {key, kind, widget, field};
    return true;
}

void BaseTaxPage::onFloatEditFinished()
{
    auto* edit = qobject_cast<DoubleLineEdit*>(sender());
    CField* field = fieldOf(m_mapFloatEditField, sender());
    if (m_filling || !edit || !field)
        return;
    bool changed = false;
    // Rejected text and an unchanged amount both end here, so leaving a widget without a real
    // change starts no recalculation.
    if (!storeFloat(edit, field, &changed) || !changed)
        return;
    // Emitted before the recalculation, with the value just stored, and only for fields that hold
    // a floating amount.
    if (field->kind() == CField::Kind::Float || field->kind() == CField::Kind::Percent)
        Q_EMIT amountStored(edit->objectName(), static_cast<CFloatField*>(field)->value);
    CalcFormData(field);
}

void BaseTaxPage::onBoolChanged(int state)
{
    CField* field = fieldOf(m_mapCheckBoxField, sender());
    if (m_filling || !field)
        return;
    // A partially checked box counts as checked and stores 1.
    if (storeInt(field, state == Qt::Unchecked ? 0 : 1))
        CalcFormData(field);
}

void BaseTaxPage::onCmbCurIndexChanged(int index)
{
    auto* combo = qobject_cast<CT1ComboBox*>(sender());
    CField* field = fieldOf(m_mapComboBoxField, sender());
    if (m_filling || !combo || !field)
        return;
    // Stores the data attached to the item, not its position, so items can be reordered without
    // changing what is saved. No selection, index -1, stores 0.
    const int value = index < 0 ? 0 : combo->itemData(index).toInt();
    if (storeInt(field, value))
        CalcFormData(field);
}

void BaseTaxPage::onDateChanged(const QDate&)
{
    auto* edit = qobject_cast<StyledDateEdit*>(sender());
    CField* field = fieldOf(m_mapDateEditField, sender());
    if (m_filling || !edit || !field || field->kind() != CField::Kind::Date)
        return;
    auto* f = static_cast<CDateField*>(field);
    // Read through fieldDate, the counterpart of the setFieldDate used for showing, and not from
    // the signal's argument.
    const QDate d = edit->fieldDate();
    if (f->value == d)
        return;
    f->value = d;
    CalcFormData(field);
}

void BaseTaxPage::onStringEditFinished()
{
    auto* edit = qobject_cast<StringLineEdit*>(sender());
    CField* field = fieldOf(m_mapStringEditField, sender());
    if (m_filling || !edit || !field)
        return;
    bool changed = false;
    if (storeString(edit, field, &changed) && changed)
        CalcFormData(field);
}

// True means the input was accepted, not that it changed the field. The changed flag is only ever
// raised, so one flag can collect the result of many calls.
bool BaseTaxPage::storeFloat(DoubleLineEdit* edit, CField* field, bool* changed)
{
    // Text the user has not touched may show a rounded value; storing it would lose cents.
    if (!edit->isModified())
        return true;
    double v = 0.0;
    QString why;
    if (!edit->amount(&v, &why)) {
        rejectInput(edit, why);
        return false;
    }
    // Cleared once the text is parsed, so a further editingFinished for the same text returns at
    // the check above.
    edit->setModified(false);
    // For an int or flag field the amount is cut to a whole number, so 2.7 is stored as 2.
    if (field->kind() == CField::Kind::Float || field->kind() == CField::Kind::Percent) {
        auto* f = static_cast<CFloatField*>(field);
        if (f->value != v) {
            *f = v;
            *changed = true;
        }
    } else if (storeInt(field, static_cast<int>(v))) {
        *changed = true;
    }
    acceptInput(edit);
    return true;
}

bool BaseTaxPage::storeString(StringLineEdit* edit, CField* field, bool* changed)
{
    if (field->kind() != CField::Kind::String)
        return false;
    auto* f = static_cast<CStringField*>(field);
    const QString text = edit->text();
    // CheckData makes the same test for PutDataToDoc, but the slot comes here directly and needs
    // it too.
    if (f->maxLength() > 0 && text.size() > f->maxLength()) {
        rejectInput(edit, QStringLiteral("the text is longer than %1 characters").arg(f->maxLength()));
        return false;
    }
    if (f->value != text) {
        f->value = text;
        *changed = true;
    }
    acceptInput(edit);
    return true;
}

void BaseTaxPage::rejectInput(QWidget* widget, const QString& message)
{
    const QString name = widget->objectName();
    // acceptInput looks for the ", name: " part of this text, so a change of format has to be made
    // in both places.
    m_lastInputError = QStringLiteral("%1, %2: %3").arg(objectName(), name, message);
    // The field keeps its value; the widget shows it again.
    if (const BoundWidget* b = boundWidget(name))
        showField(b->widget, b->kind, b->field);
    // Emitted last, so a receiver finds the error text set and the old value back in the widget.
    Q_EMIT inputRejected(name, m_lastInputError);
}

void BaseTaxPage::acceptInput(QWidget* widget)
{
    // Clears the error only if it belongs to this widget. The comma and colon keep names apart:
    // accepting LINE1 does not clear an error for LINE10.
    if (m_lastInputError.contains(QStringLiteral(", %1: ").arg(widget->objectName())))
        m_lastInputError.clear();
}

void BaseTaxPage::showField(QWidget* widget, BindKind kind, const CField* field)
{
    if (!widget || !field)
        return;
    // Blocks the widget's signals until the function returns, so showing a value does not look
    // like an edit to the slots.
    const QSignalBlocker blocker(widget);
    switch (kind) {
    case BindKind::Float:
    case BindKind::Calc: {
        auto* edit = static_cast<DoubleLineEdit*>(widget);
        edit->setAmount(amountOf(field));
        // Marks the text as not typed by the user, which makes storeFloat leave the exact value in
        // the field alone.
        edit->setModified(false);
        break;
    }
    case BindKind::Check:
        static_cast<StyledCheckBox*>(widget)->setChecked(intOf(field) != 0);
        break;
    case BindKind::Combo: {
        auto* combo = static_cast<CT1ComboBox*>(widget);
        combo->setCurrentIndex(combo->indexOfValue(intOf(field)));
        break;
    }
    case BindKind::Date:
        if (field->kind() == CField::Kind::Date)
            static_cast<StyledDateEdit*>(widget)->setFieldDate(
                static_cast<const CDateField*>(field)->value);
        break;
    case BindKind::String:
        if (field->kind() == CField::Kind::String) {
            auto* edit = static_cast<StringLineEdit*>(widget);
            edit->setText(static_cast<const CStringField*>(field)->value);
            edit->setModified(false);
        }
        break;
    }
}

void BaseTaxPage::connectHostButtons()
{
    // Both setDocument and the Show event come here; a second connection would run the copy twice
    // per click. The flag is set only when the button is found, so a page without it is searched
    // again next time.
    if (m_hostButtonsConnected)
        return;
    if (auto* button = findChild<QPushButton*>(QStringLiteral("btnCOPY_DEP_INFO"))) {
        connect(button, &QPushButton::clicked, this, [this]() { copyDependantInfo(); });
        m_hostButtonsConnected = true;
    }
}

void BaseTaxPage::copyDependantInfo()
{
    if (!m_document)
        return;
    // The data is refilled before the pages are refreshed, otherwise they would show the old
    // chart.
    m_document->refillChildrenChart(m_data);
    m_document->refreshPages();
}
