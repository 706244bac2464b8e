/*
 * Turns a worksheet's field list into an editing page. build() makes one labelled editor for each
 * field, refresh() copies the fields and the result into the widgets, and store() copies one
 * edited widget back into its field, emitting worksheetEdited() when the value changed. Nothing
 * here calculates: the result shown is what the worksheet held at the last refresh(), so whoever
 * recalculates must refresh afterwards. The page keeps plain pointers to the worksheet, its fields
 * and the form, which must stay alive while it is in use. The subclasses at the end supply only
 * texts.
 */
#include "WorksheetPages.h"

#include "HostWidgets.h"
#include "TaxData_Form.h"

#include <QComboBox>
#include <QFont>
#include <QFormLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

PpgWizardPage::PpgWizardPage(CWSBaseData* worksheet, CTaxData_Form* form, QWidget* parent)
    : QWidget(parent), m_worksheet(worksheet), m_form(form)
{
}

PpgWizardPage::~PpgWizardPage() = default;

QString PpgWizardPage::fieldText(const QString& fieldName) const
{
    // QT_TR_NOOP only marks the texts for extraction; tr() looks them up at each call, so this
    // static table does not freeze the language of its first use. A name missing from the table
    // becomes its own label.
    static const struct {
        const char* name;
        const char* text;
    } kTexts[] = {
        {"sel", QT_TR_NOOP("Dependant")},
        {"netIncome", QT_TR_NOOP("Dependant's net income (line 23600 of their return)")},
        {"claim", QT_TR_NOOP("Claim the disability amount for yourself")},
        {"careExpenses", QT_TR_NOOP("Child care and attendant care expenses claimed for the person")},
        {"under18", QT_TR_NOOP("The dependant was under 18 at the end of the year")},
        {"usedByDependant", QT_TR_NOOP("Part of the amount the dependant uses")},
    };
    for (const auto& t : kTexts) {
        if (fieldName == QLatin1String(t.name))
            return tr(t.text);
    }
    return fieldName;
}

void PpgWizardPage::build(const QString& title, const QString& note, const QString& resultText)
{
    m_title = title;
    // The class name is that of the subclass because build() runs from the subclass constructor's
    // body; called from the base constructor it would be PpgWizardPage for every page.
    setObjectName(QString::fromUtf8(metaObject()->className()));
    auto* outer = new QVBoxLayout(this);
    m_titleLabel = new QLabel(title, this);
    QFont font = m_titleLabel->font();
    font.setBold(true);
    m_titleLabel->setFont(font);
    outer->addWidget(m_titleLabel);
    if (!note.isEmpty()) {
        auto* noteLabel = new QLabel(note, this);
        noteLabel->setWordWrap(true);
        outer->addWidget(noteLabel);
    }

    auto* form = new QFormLayout;
    outer->addLayout(form);
    for (CField* f : m_worksheet->fields()) {
        QWidget* editor = nullptr;
        // Tested before the field's kind: sel is an integer too, and would otherwise get a plain
        // number box.
        if (f->name() == QLatin1String("sel")) {
            // A position in the return's dependant list, 1-based; 0 for none.
            auto* combo = new QComboBox(this);
            // Must stay the first item: refresh() falls back to index 0 when a stored position is
            // not in the list.
            combo->addItem(tr("None"), 0);
            if (DependantInfoStruct* deps = m_form ? m_form->depInfo() : nullptr) {
                for (int i = 0; i < deps->count(); ++i) {
                    CString name;
                    // A record that yields no text still gets an entry, so positions stay aligned
                    // with the dependant list: the second record becomes "Dependant 2" with data
                    // 2.
                    if (!deps->records[static_cast<size_t>(i)].MakeComboBoxString(name))
                        name = tr("Dependant %1").arg(i + 1);
                    combo->addItem(name, i + 1);
                }
            }
            // Connected after the items are added. The first item added to an empty combo box
            // changes its current index, which would store 0 over the saved choice before
            // refresh() could show it.
            connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                    [this, combo, f]() { store(combo, f); });
            editor = combo;
        } else if (f->kind() == CField::Kind::Bool) {
            auto* box = new StyledCheckBox(this);
            connect(box, &QCheckBox::stateChanged, this, [this, box, f]() { store(box, f); });
            editor = box;
        } else if (f->kind() == CField::Kind::Int) {
            auto* edit = new DoubleLineEdit(this);
            edit->setDecimalPlaces(0);
            connect(edit, &QLineEdit::editingFinished, this, [this, edit, f]() { store(edit, f); });
            editor = edit;
        } else {
            auto* edit = new DoubleLineEdit(this);
            connect(edit, &QLineEdit::editingFinished, this, [this, edit, f]() { store(edit, f); });
            editor = edit;
        }
        editor->setObjectName(f->name());
        form->addRow(fieldText(f->name()), editor);
        m_editors.emplace_back(editor, f);
    }
    // The result box is not added to m_editors, so editor() does not find it and no edit of it is
    // ever stored.
    if (m_worksheet->hasResult()) {
        m_result = new DoubleLineEdit(this);
        m_result->setObjectName(QStringLiteral("result"));
        m_result->setEnabled(false);
        form->addRow(resultText, m_result);
    }
    outer->addStretch(1);
    refresh();
}

void PpgWizardPage::refresh()
{
    // Filling must not count as typing: the blocker silences each editor, and m_filling makes
    // store() return at once should a call still reach it.
    m_filling = true;
    for (const auto& [editor, f] : m_editors) {
        const QSignalBlocker blocker(editor);
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            // The dependants were listed when the page was built. A stored position not among them
            // shows as "None", while the field itself keeps its value, since signals are blocked.
            const int i = combo->findData(static_cast<CIntField*>(f)->value);
            combo->setCurrentIndex(i < 0 ? 0 : i);
        } else if (auto* box = qobject_cast<StyledCheckBox*>(editor)) {
            box->setChecked(static_cast<CBoolField*>(f)->value != 0);
        } else if (auto* edit = qobject_cast<DoubleLineEdit*>(editor)) {
            edit->setAmount(f->kind() == CField::Kind::Int ? static_cast<CIntField*>(f)->value
                                                           : static_cast<CFloatField*>(f)->value);
            // store() acts only on a modified box, so a freshly filled one counts as untouched.
            edit->setModified(false);
        }
    }
    if (m_result)
        m_result->setAmount(m_worksheet->result());
    m_filling = false;
}

QString PpgWizardPage::tabTitle(int n) const
{
    for (const CField* f : m_worksheet->fields()) {
        if (f->name() != QLatin1String("sel"))
            continue;
        const int sel = static_cast<const CIntField*>(f)->value;
        DependantInfoStruct* deps = m_form ? m_form->depInfo() : nullptr;
        // The stored choice may point past the present list, so it is checked before indexing.
        // Positions are 1-based: sel 2 reads records[1].
        if (deps && sel >= 1 && sel <= deps->count()) {
            CString name;
            deps->records[static_cast<size_t>(sel - 1)].getName(name);
            if (!name.trimmed().isEmpty())
                return name.trimmed();
        }
        // Reached with no choice, no list, a position out of range or a blank name. The number is
        // the page's place among its siblings, not the value of sel.
        return tr("Dependant %1").arg(n);
    }
    return m_title;
}

QWidget* PpgWizardPage::editor(const QString& fieldName) const
{
    for (const auto& [editor, f] : m_editors) {
        if (f->name() == fieldName)
            return editor;
    }
    return nullptr;
}

void PpgWizardPage::store(QWidget* editor, CField* field)
{
    // Copies one editor into its field. The casts rely on build() having paired each kind of
    // widget with the matching kind of field.
    if (m_filling)
        return;
    bool changed = false;
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        auto* f = static_cast<CIntField*>(field);
        // Reads the item's data rather than its index; with no current item the conversion gives
        // 0, which means no dependant.
        const int v = combo->currentData().toInt();
        changed = f->value != v;
        f->value = v;
    } else if (auto* box = qobject_cast<StyledCheckBox*>(editor)) {
        auto* f = static_cast<CBoolField*>(field);
        const int v = box->isChecked() ? 1 : 0;
        changed = f->value != v;
        f->value = v;
    } else if (auto* edit = qobject_cast<DoubleLineEdit*>(editor)) {
        // Merely leaving a box can end editing as well. Without a change the text is not read
        // back, so the field keeps its exact value.
        if (!edit->isModified())
            return;
        double v = 0.0;
        QString why;
        if (!edit->amount(&v, &why)) {
            // Refused input leaves the field alone; refresh() then puts the stored values back in
            // all editors. The message reads "worksheet, field: reason" and stays until a number
            // is next accepted; combo and check box edits do not clear it.
            m_lastInputError = QStringLiteral("%1, %2: %3").arg(m_worksheet->name(), field->name(), why);
            refresh();
            return;
        }
        // Cleared so that a second end of editing, such as Return followed by leaving the box,
        // does not store the same text again.
        edit->setModified(false);
        m_lastInputError.clear();
        if (field->kind() == CField::Kind::Int) {
            auto* f = static_cast<CIntField*>(field);
            // The cast drops any fraction, so 3.9 would be compared and stored as 3.
            changed = f->value != static_cast<int>(v);
            f->value = static_cast<int>(v);
        } else {
            auto* f = static_cast<CFloatField*>(field);
            changed = f->value != v;
            *f = v;
        }
    }
    // Emitted after the field holds the new value, so a listener can recalculate from it directly.
    // Entering the same value again emits nothing.
    if (changed)
        Q_EMIT worksheetEdited();
}

WSAgeAmount_tab1::WSAgeAmount_tab1(CWSAgeAmtData* worksheet, CTaxData_Form* form, QWidget* parent)
    : PpgWizardPage(worksheet, form, parent)
{
    // The age worksheet's constructor registers no fields, so no editor rows appear. These texts
    // are translated in the subclass's own context, whereas field labels use that of
    // PpgWizardPage.
    build(tr("Age amount"),
          tr("For age 65 and over: the maximum, reduced for net income above the threshold and "
             "prorated for the days of residence. Computed with the return."),
          tr("Age amount"));
}

WSInfirmDepAmt_Dep::WSInfirmDepAmt_Dep(CWSInfirmDepAmtData* worksheet, CTaxData_Form* form,
                                       QWidget* parent)
    : PpgWizardPage(worksheet, form, parent)
{
    build(tr("Infirm dependant"),
          tr("A dependant age 18 or older who is infirm; the amount is reduced by the "
             "dependant's net income and by an eligible dependant amount for the same person."),
          tr("Amount for this dependant"));
}

WSCaregiverAmt_Dep::WSCaregiverAmt_Dep(CWSCaregiverAmtData* worksheet, CTaxData_Form* form,
                                       QWidget* parent)
    : PpgWizardPage(worksheet, form, parent)
{
    build(tr("Caregiver"),
          tr("A dependant you cared for; the amount is reduced by the dependant's net income "
             "and by an eligible dependant amount for the same person."),
          tr("Caregiver amount for this dependant"));
}

WS58440_DisabilitySelf_tab1::WS58440_DisabilitySelf_tab1(CWSDisabilityAmtData* worksheet,
                                                         CTaxData_Form* form, QWidget* parent)
    : PpgWizardPage(worksheet, form, parent)
{
    // The result is the supplement alone, without the base amount. Whether the person is under 18
    // is given to the worksheet as a parameter, so it has no row here.
    build(tr("Disability amount for self"),
          tr("Under 18: a supplement is added to the base amount, reduced by care expenses "
             "above the threshold."),
          tr("Supplement"));
}

WS58480_DisabilityDepTransfer_tab1::WS58480_DisabilityDepTransfer_tab1(
    CWSDisabilityTransferAmtData* worksheet, CTaxData_Form* form, QWidget* parent)
    : PpgWizardPage(worksheet, form, parent)
{
    // Here under18 is one of the worksheet's fields and gets its own row, and the result includes
    // the disability amount itself, not just the supplement.
    build(tr("Disability amount transferred from a dependant"),
          tr("The dependant's disability amount (with the supplement when under 18) less the "
             "part the dependant uses."),
          tr("Amount transferred"));
}
