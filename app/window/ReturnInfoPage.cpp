/*
 * Builds the page of entries from the table of the return file's keys and keeps it in step with
 * m_input. An add method makes a widget, stores a closure in m_show that copies the value from
 * m_input to the widget, and connects the widget's signal to write back. Text, dates and choices
 * pass through accept(), which applies the file's rules first; numbers, flags and amounts are
 * written directly. Both ways end in changed(), which emits edited(). The two tables are refilled
 * by showAll() and read back whole. m_filling is set while widgets are filled, so their signals
 * are not taken for entries.
 */
#include "ReturnInfoPage.h"

#include "Helpers.h"
#include "HostWidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <limits>
#include <variant>

namespace {

// The shown text of a key's label.
QString labelOf(const ReturnKey& k)
{
    // Translated at the call, so labels are in the language installed when the page is built.
    return QCoreApplication::translate(kReturnKeyContext, k.label);
}

// A field's object name: the key's path in the file, less the `taxpayer.` or `federal.` it starts
// with ("residenceDays", "taxableIncome", "schedule2.line355", "spouse.present").
QString fieldName(const ReturnSection& s, const ReturnKey& k)
{
    // A section with an empty name holds the file's top keys, whose path is the key name alone.
    QString path = *s.name ? QStringLiteral("%1.%2").arg(QLatin1String(s.name), QLatin1String(k.name))
                           : QLatin1String(k.name);
    // One prefix at most is cut, as the first match returns. A path such as spouse.present starts
    // with neither and stays whole, which keeps it apart from a taxpayer's key of the same name.
    for (const QLatin1String top : {QLatin1String("taxpayer."), QLatin1String("federal.")}) {
        if (path.startsWith(top))
            return path.mid(top.size());
    }
    return path;
}

// Keys of these types contain other keys, so they have no entry of their own: fieldsOf() leaves
// them out and holderOf() looks for them to title a box.
bool holdsKeys(const ReturnKey& k)
{
    return k.type == KeyType::Object || k.type == KeyType::List || k.type == KeyType::Forms || k.type == KeyType::Return;
}

// Points into the table that returnFileSections() gives, which must outlive the page's building.
struct Field {
    const ReturnSection* section;
    const ReturnKey* key;
};

// The fields of a group, in their order on the page.
std::vector<Field> fieldsOf(InfoGroup group, const ReturnSection* only = nullptr)
{
    std::vector<Field> fields;
    for (const ReturnSection& s : returnFileSections()) {
        // Compared by address, so `only` must come from the same table, as findReturnSection()
        // gives it. Null takes every section.
        if (only && &s != only)
            continue;
        for (const ReturnKey& k : s.keys) {
            // A key without a label is in the file but has no entry on the page.
            if (k.label && k.group == group && !holdsKeys(k))
                fields.push_back({&s, &k});
        }
    }
    // Stable, so fields of equal rank keep the table's order: ranks 2, 1, 1 come out as the two 1s
    // in their old order, then the 2.
    std::stable_sort(fields.begin(), fields.end(), [](const Field& a, const Field& b) { return a.key->rank < b.key->rank; });
    return fields;
}

// The key of the file that holds the group or the table: its label titles it.
const ReturnKey* holderOf(InfoGroup group, const char* name = nullptr)
{
    // The first match wins. Without `name` the group alone decides; the tables share one group, so
    // they are asked for by name. Null when nothing matches.
    for (const ReturnSection& s : returnFileSections()) {
        for (const ReturnKey& k : s.keys) {
            if (k.label && k.group == group && holdsKeys(k) && (!name || qstrcmp(k.name, name) == 0))
                return &k;
        }
    }
    return nullptr;
}

// A dependant position is entered as a small number; the file takes any up to the list's end.
constexpr int kHighestShownPosition = 99;

// The relationship codes' texts as the page shows them (the host's list, translated here).
const char* const kRelationships[] = {
    QT_TRANSLATE_NOOP("ReturnInfoPage", "Son"),         QT_TRANSLATE_NOOP("ReturnInfoPage", "Daughter"),
    QT_TRANSLATE_NOOP("ReturnInfoPage", "Father"),      QT_TRANSLATE_NOOP("ReturnInfoPage", "Mother"),
    QT_TRANSLATE_NOOP("ReturnInfoPage", "Grandfather"), QT_TRANSLATE_NOOP("ReturnInfoPage", "Grandmother"),
    QT_TRANSLATE_NOOP("ReturnInfoPage", "Brother"),     QT_TRANSLATE_NOOP("ReturnInfoPage", "Sister"),
    QT_TRANSLATE_NOOP("ReturnInfoPage", "Grandchild"),  QT_TRANSLATE_NOOP("ReturnInfoPage", "Nephew"),
    QT_TRANSLATE_NOOP("ReturnInfoPage", "Niece"),       QT_TRANSLATE_NOOP("ReturnInfoPage", "Other"),
};
// The array is indexed by the code, so a missing text would read past its end and a misplaced one
// would name the wrong relationship.
static_assert(std::size(kRelationships) == globalRelationshipCount, "one text per relationship code");

// The provinces and territories by the host's numbers from 1, as the page names them.
const char* const kProvinces[] = {
    QT_TRANSLATE_NOOP("ReturnInfoPage", "Newfoundland and Labrador"),
    QT_TRANSLATE_NOOP("ReturnInfoPage", "Prince Edward Island"),
    QT_TRANSLATE_NOOP("ReturnInfoPage", "Nova Scotia"),
    QT_TRANSLATE_NOOP("ReturnInfoPage", "New Brunswick"),
    QT_TRANSLATE_NOOP("ReturnInfoPage", "Quebec"),
    QT_TRANSLATE_NOOP("ReturnInfoPage", "Ontario"),
    QT_TRANSLATE_NOOP("ReturnInfoPage", "Manitoba"),
    QT_TRANSLATE_NOOP("ReturnInfoPage", "Alberta"),
    QT_TRANSLATE_NOOP("ReturnInfoPage", "British Columbia"),
    QT_TRANSLATE_NOOP("ReturnInfoPage", "Yukon"),
    QT_TRANSLATE_NOOP("ReturnInfoPage", "Northwest Territories"),
    QT_TRANSLATE_NOOP("ReturnInfoPage", "Saskatchewan"),
    QT_TRANSLATE_NOOP("ReturnInfoPage", "Nunavut"),
};
// The loop in addProvince() starts at entry 1 of the host's table and uses name p - 1, hence the
// one more: 13 names go with 14 entries.
static_assert(std::size(kProvinces) + 1 == std::size(Global_Provs_Info), "one name per province number");

QString amountText(double v)
{
    return DoubleLineEdit::formatAmount(v);
}

} // namespace

// Builds every widget first and fills them once at the end. showAll() uses both tables and their
// key lists, so it cannot run before these are made.
ReturnInfoPage::ReturnInfoPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("returnInfo"));
    // One column, top to bottom: side by side, the French labels make the page wider than the
    // window.
    auto* columns = new QVBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);

    // A box for one group of keys. Without a holder in the table of keys the box has no title, but
    // its entries are still made.
    auto group = [this](QVBoxLayout* column, const QString& name, InfoGroup g) {
        const ReturnKey* holder = holderOf(g);
        auto* box = new QGroupBox(holder ? labelOf(*holder) : QString(), this);
        box->setObjectName(name);
        auto* form = new QFormLayout(box);
        form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
        column->addWidget(box);
        for (const Field& f : fieldsOf(g))
            addEntries(form, *f.section, fieldName(*f.section, *f.key), *f.key);
    };

    group(left, QStringLiteral("taxpayer"), InfoGroup::Taxpayer);
    group(left, QStringLiteral("federalAmounts"), InfoGroup::Federal);
    // A group per federal form, each with its form's lines.
    for (const ReturnSection& s : returnFileSections()) {
        for (const ReturnKey& k : s.keys) {
            // Object keys of this group stand for a federal form. Its lines are found through the
            // section the key names, so a form added to the table of keys gets its box here with
            // no further code.
            if (k.label && k.group == InfoGroup::Form && k.type == KeyType::Object) {
                QFormLayout* form = addFederalForm(right, k);
                for (const Field& f : fieldsOf(InfoGroup::Form, findReturnSection(QLatin1String(k.section))))
                    addEntries(form, *f.section, fieldName(*f.section, *f.key), *f.key);
            }
        }
    }
    group(right, QStringLiteral("spouse"), InfoGroup::Spouse);

    // Dependants: a row each; the forms refer to them by number (the row's number). The columns
    // are a dependant's keys.
    const ReturnKey* dependants = holderOf(InfoGroup::Table, "dependants");
    // Kept as a member because a column's number is the index of its key: showAll() and
    // readDependants() both go by it. The holder and its section must exist in the table of keys.
    m_dependantKeys = &findReturnSection(QLatin1String(dependants->section))->keys;
    auto* depBox = new QGroupBox(labelOf(*dependants), this);
    depBox->setObjectName(QStringLiteral("dependantsBox"));
    auto* depLayout = new QVBoxLayout(depBox);
    m_dependants = new QTableWidget(0, static_cast<int>(m_dependantKeys->size()), depBox);
    m_dependants->setObjectName(QStringLiteral("dependants"));
    QStringList depHeaders;
    for (const ReturnKey& k : *m_dependantKeys)
        depHeaders << labelOf(k);
    m_dependants->setHorizontalHeaderLabels(depHeaders);
    // Each column as wide as its heading and its entries, and room for a name as it is typed.
    m_dependants->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Width for about 14 average characters, so that a column with a short heading still leaves
    // space to type in.
    m_dependants->horizontalHeader()->setMinimumSectionSize(m_dependants->fontMetrics().averageCharWidth() * 14);
    m_dependants->horizontalHeader()->setStretchLastSection(true);
    m_dependants->setMinimumHeight(120);
    // Tab then moves on to the next widget instead of from cell to cell, so the keyboard can leave
    // the table.
    m_dependants->setTabKeyNavigation(false);
    m_dependants->setAccessibleName(labelOf(*dependants));
    depLayout->addWidget(m_dependants);
    auto* depButtons = new QHBoxLayout;
    auto* addDep = new QPushButton(tr("&Add a dependant"), depBox);
    addDep->setObjectName(QStringLiteral("addDependant"));
    auto* removeDep = new QPushButton(tr("&Remove the dependant"), depBox);
    removeDep->setObjectName(QStringLiteral("removeDependant"));
    depButtons->addWidget(addDep);
    depButtons->addWidget(removeDep);
    depButtons->addStretch();
    depLayout->addLayout(depButtons);
    left->addWidget(depBox);
    connect(addDep, &QPushButton::clicked, this, &ReturnInfoPage::addDependant);
    connect(removeDep, &QPushButton::clicked, this, &ReturnInfoPage::removeDependant);
    // Covers the cells that hold text. The combo boxes and check boxes set into cells change no
    // item, so showAll() connects each of them itself.
    connect(m_dependants, &QTableWidget::itemChanged, this, [this] {
        if (!m_filling)
            readDependants();
    });

    // The foreign tax credits: a row per Form T2036, a column per amount of it.
    const ReturnKey* t2036 = holderOf(InfoGroup::Table, "t2036");
    // As for the dependants, a column's number is the index of its key.
    m_t2036Keys = &findReturnSection(QLatin1String(t2036->section))->keys;
    auto* fBox = new QGroupBox(labelOf(*t2036), this);
    fBox->setObjectName(QStringLiteral("t2036Box"));
    auto* fLayout = new QVBoxLayout(fBox);
    m_t2036 = new QTableWidget(0, static_cast<int>(m_t2036Keys->size()), fBox);
    m_t2036->setObjectName(QStringLiteral("t2036"));
    QStringList fHeaders;
    for (const ReturnKey& k : *m_t2036Keys)
        fHeaders << labelOf(k);
    m_t2036->setHorizontalHeaderLabels(fHeaders);
    // Each column as wide as its heading, the last one taking what is left.
    m_t2036->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_t2036->horizontalHeader()->setStretchLastSection(true);
    m_t2036->setMinimumHeight(90);
    m_t2036->setTabKeyNavigation(false);
    m_t2036->setAccessibleName(tr("Form T2036"));
    fLayout->addWidget(m_t2036);
    auto* fButtons = new QHBoxLayout;
    auto* addF = new QPushButton(tr("Add a foreign tax credit"), fBox);
    addF->setObjectName(QStringLiteral("addForeignTaxCredit"));
    auto* removeF = new QPushButton(tr("Remove the foreign tax credit"), fBox);
    removeF->setObjectName(QStringLiteral("removeForeignTaxCredit"));
    fButtons->addWidget(addF);
    fButtons->addWidget(removeF);
    fButtons->addStretch();
    fLayout->addLayout(fButtons);
    right->addWidget(fBox);
    connect(addF, &QPushButton::clicked, this, &ReturnInfoPage::addForeignTaxCredit);
    connect(removeF, &QPushButton::clicked, this, &ReturnInfoPage::removeForeignTaxCredit);
    // Filling the table also sends itemChanged for each cell; without the check the table would be
    // read back half filled.
    connect(m_t2036, &QTableWidget::itemChanged, this, [this] {
        if (!m_filling)
            readForeignTaxCredits();
    });

    left->addStretch();
    right->addStretch();
    // Shows the values of a default return until setInput() brings one.
    showAll();
}

// Replaces the input and refills the page without emitting edited(): a return that is loaded is
// not an entry by the user.
void ReturnInfoPage::setInput(const ReturnInput& input)
{
    m_input = input;
    showAll();
}

// Picks the kind of widget from the type of pointer the key's entry function returns. The closures
// keep that function, not a pointer, and ask it anew each time, because a pointer into the input
// goes stale when m_input is replaced or a form is added or removed.
void ReturnInfoPage::addEntries(QFormLayout* form, const ReturnSection& section, const QString& name,
                                const ReturnKey& key)
{
    const auto entry = key.entry;
    const QString label = labelOf(key);
    // A default return is asked just to learn the type. The pointer itself may be null, for a form
    // that is not present, and is not followed.
    ReturnInput probe;
    const ReturnEntry kind = entry(probe, 0);
    // The top of the range for a number: a flag gives 1, a limit at or above the largest int gives
    // 99, and a limit of 366 stays 366. The comparison comes before the cast, since an int could
    // not hold a larger limit.
    const int high = key.type == KeyType::Flag                       ? 1
                     : key.high >= std::numeric_limits<int>::max() ? kHighestShownPosition
                                                                   : static_cast<int>(key.high);
    if (std::holds_alternative<double*>(kind)) {
        addAmount(form, name, label, [entry](ReturnInput& in) { return std::get<double*>(entry(in, 0)); });
    } else if (std::holds_alternative<std::optional<double>*>(kind)) {
        addOptionalAmount(form, name, label, QCoreApplication::translate(kReturnKeyContext, key.blank),
                          [entry](ReturnInput& in) { return std::get<std::optional<double>*>(entry(in, 0)); });
    } else if (std::holds_alternative<bool*>(kind)) {
        const QString sectionName = QLatin1String(section.name);
        const QString keyName = QLatin1String(key.name);
        addFlag(form, name, label, [entry](ReturnInput& in) { return std::get<bool*>(entry(in, 0)); },
                [sectionName, keyName](const ReturnInput& in) { return decidedByPeople(in, sectionName, keyName); });
    } else if (std::holds_alternative<int*>(kind)) {
        // An int serves three kinds of entry, told apart by the key: a 0 or 1 shown as a check
        // box, a province number, or a plain number in its range.
        NumberOf number = [entry](ReturnInput& in) { return std::get<int*>(entry(in, 0)); };
        if (key.type == KeyType::Flag)
            addWholeFlag(form, name, label, number);
        else if (key.province)
            addProvince(form, name, label, number);
        else
            addNumber(form, name, label, static_cast<int>(key.low), high, number);
    } else if (std::holds_alternative<QString*>(kind)) {
        // The social insurance number is recognised by its key name, so renaming that key would
        // drop its digit check and grouping.
        TextOf text = [entry](ReturnInput& in) { return std::get<QString*>(entry(in, 0)); };
        if (key.type == KeyType::Choice)
            addChoice(form, name, label, key, text);
        else
            addText(form, name, label, qstrcmp(key.name, "socialInsuranceNumber") == 0, text);
    } else if (std::holds_alternative<QDate*>(kind)) {
        // The rule hangs on the key's name too; a date under another name is checked just for
        // being a date.
        const DateRule rule = qstrcmp(key.name, "birthDate") == 0                 ? DateRule::Birth
                              : qstrcmp(key.name, "maritalStatusChangeDate") == 0 ? DateRule::In2020
                                                                                  : DateRule::Any;
        addDate(form, name, label, rule, [entry](ReturnInput& in) { return std::get<QDate*>(entry(in, 0)); });
    } else if (std::holds_alternative<int (*)[3]>(kind)) {
        // An array of three becomes three entries. Their object names count from 0 and their
        // labels from 1: the name ending in 0 is labelled 1. The label must have a place for the
        // number.
        for (int i = 0; i < 3; ++i) {
            addNumber(form, name + QString::number(i), label.arg(i + 1), static_cast<int>(key.low), high,
                      [entry, i](ReturnInput& in) -> int* {
                          int(*positions)[3] = std::get<int(*)[3]>(entry(in, 0));
                          // Null while the array's form is absent; addNumber() then disables the
                          // entry.
                          return positions ? &(*positions)[i] : nullptr;
                      });
        }
    }
}

// Takes a changed copy of m_input and makes it the input if the file's reader accepts its people.
// m_input is untouched until then, so a refusal needs no more than showing the old values again.
bool ReturnInfoPage::accept(ReturnInput edited, const QString& label)
{
    applyPeople(edited);
    // The file's own rules for the people decide: what it would refuse is refused here, in its
    // words. (Other entries may stand half done while they are edited.)
    const JsonValue file = returnFileJson(edited, {}, nullptr);
    // Just the two sections about people are given to the reader, so an unfinished entry elsewhere
    // does not block this one. What the reader fills in is thrown away; its verdict is what
    // counts.
    JsonValue people = JsonValue::object();
    for (const QString& section : {QStringLiteral("taxpayer"), QStringLiteral("spouse")})
        people.insert(section, *file.find(section));
    ReturnInput read;
    InputError error;
    if (!readReturnFile(writeJson(people), &read, &error)) {
        // The old value is back in the widget before the refusal is announced, so a listener that
        // opens a message finds the page and the input in agreement.
        showFields();
        Q_EMIT entryRefused(label, error.message);
        return false;
    }
    // The coupled return stays the one m_input holds, whatever the copy carries.
    const std::shared_ptr<ReturnInput> coupled = m_input.coupled;
    m_input = std::move(edited);
    m_input.coupled = coupled;
    showFields();
    changed();
    return true;
}

// For the text entries, among them the social insurance number, which is stored as nine digits and
// shown in groups. `text` must give a pointer that is not null, since these closures follow it
// unchecked.
void ReturnInfoPage::addText(QFormLayout* form, const QString& name, const QString& label, bool socialInsuranceNumber,
                             TextOf text)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setAccessibleName(label);
    if (socialInsuranceNumber) {
        edit->setPlaceholderText(tr("9 digits"));
        // Nine digits and two separators make 11 characters.
        edit->setMaxLength(11);
    }
    form->addRow(label, edit);
    m_show.push_back([this, edit, text, socialInsuranceNumber] {
        const QString& v = *text(m_input);
        // A number shows in its three groups of three, as on the card.
        edit->setText(socialInsuranceNumber && v.size() == 9
                          ? QStringLiteral("%1 %2 %3").arg(v.left(3), v.mid(3, 3), v.mid(6))
                          : v);
        // Marks the shown text as not typed; the handler below takes up modified text alone.
        edit->setModified(false);
    });
    connect(edit, &QLineEdit::editingFinished, this, [this, edit, text, label, socialInsuranceNumber] {
        if (m_filling || !edit->isModified())
            return;
        // editingFinished comes on Enter and again when the focus leaves. Clearing the mark before
        // anything else keeps one entry from being handled, or refused, twice.
        edit->setModified(false);
        QString entered = edit->text().trimmed();
        // An empty number is allowed and means that none is given.
        if (socialInsuranceNumber && !entered.isEmpty()) {
            QString digits;
            if (!isSocialInsuranceNumber(entered, &digits)) {
                showFields();
                // Works out which reason to give: with spaces and hyphens taken off, nine digits
                // can fail on the check digit alone, and anything else is not nine digits.
                QString only = entered;
                only.remove(QLatin1Char(' ')).remove(QLatin1Char('-'));
                const bool nineDigits = only.size() == 9 && std::all_of(only.begin(), only.end(), [](QChar c) {
                                            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
                                        });
                Q_EMIT entryRefused(label, nineDigits ? tr("%1 is not a social insurance number (its check digit is wrong)").arg(entered)
                                                      : tr("a social insurance number is nine digits"));
                return;
            }
            entered = digits;
        }
        // Compared after the separators are gone, so retyping the same number with other spacing
        // is no change; the fields are shown again to put the usual grouping back.
        if (entered == *text(m_input)) {
            showFields();
            return;
        }
        // Edited on a copy, so that accept() can refuse it.
        ReturnInput edited = m_input;
        *text(edited) = entered;
        accept(std::move(edited), label);
    });
}

// An empty entry is a null date and is allowed under each rule. Text that is no date is refused
// before the rules are looked at.
void ReturnInfoPage::addDate(QFormLayout* form, const QString& name, const QString& label, DateRule rule, DateOf date)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setAccessibleName(label);
    edit->setPlaceholderText(tr("YYYY-MM-DD"));
    form->addRow(label, edit);
    m_show.push_back([this, edit, date] {
        const QDate& v = *date(m_input);
        edit->setText(v.isNull() ? QString() : v.toString(Qt::ISODate));
        edit->setModified(false);
    });
    connect(edit, &QLineEdit::editingFinished, this, [this, edit, date, label, rule] {
        if (m_filling || !edit->isModified())
            return;
        edit->setModified(false);
        const QString typed = edit->text().trimmed();
        const QDate entered = QDate::fromString(typed, Qt::ISODate);
        QString why;
        // The first reason that applies is given. 2021-01-01 is refused both as a birth date and
        // as a date of change; 2019-12-31 is good for a birth and refused for a change. A null
        // date sorts before every valid one, so it passes the birth check.
        if (!typed.isEmpty() && !entered.isValid())
            why = tr("\"%1\" is not a date (YYYY-MM-DD)").arg(typed);
        else if (rule == DateRule::Birth && entered > endOfTaxYear())
            why = tr("a birth date after the end of 2020");
        else if (rule == DateRule::In2020 && entered.isValid() && entered.year() != endOfTaxYear().year())
            why = tr("the date of a change in 2020 must be in 2020");
        if (!why.isEmpty()) {
            // Back to the stored date first, then the refusal.
            showFields();
            Q_EMIT entryRefused(label, why);
            return;
        }
        if (entered == *date(m_input))
            return;
        ReturnInput edited = m_input;
        *date(edited) = entered;
        accept(std::move(edited), label);
    });
}

// The items carry the file's own words as data and show translated labels, so the display language
// never reaches the stored value.
void ReturnInfoPage::addChoice(QFormLayout* form, const QString& name, const QString& label, const ReturnKey& key,
                               TextOf text)
{
    auto* combo = new QComboBox(this);
    combo->setObjectName(name);
    combo->setAccessibleName(label);
    combo->addItem(tr("Not given"), QString());
    for (const char* choice : key.choices) {
        // A choice that is a marital status is shown by that status's label; another one is shown
        // as the file writes it.
        const auto status = std::find_if(std::begin(kMaritalStatuses), std::end(kMaritalStatuses),
                                         [&](const MaritalStatus& m) { return qstrcmp(m.key, choice) == 0; });
        const QString shown = status != std::end(kMaritalStatuses)
                                  ? QCoreApplication::translate(kReturnKeyContext, status->label)
                                  : QLatin1String(choice);
        combo->addItem(shown, QLatin1String(choice));
    }
    form->addRow(label, combo);
    // findData() gives -1 for a value that is not among the choices; the maximum turns that into
    // 0, "Not given".
    m_show.push_back([this, combo, text] { combo->setCurrentIndex(std::max(0, combo->findData(*text(m_input)))); });
    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this, combo, text, label] {
        const QString chosen = combo->currentData().toString();
        // The comparison also stops a change of index that leads to the value already stored.
        if (m_filling || chosen == *text(m_input))
            return;
        ReturnInput edited = m_input;
        *text(edited) = chosen;
        accept(std::move(edited), label);
    });
}

// The host's number is the item's data, so the order of the list does not matter to what is
// stored. It is written without accept(), as the list offers nothing but the table's own numbers.
void ReturnInfoPage::addProvince(QFormLayout* form, const QString& name, const QString& label, NumberOf number)
{
    auto* combo = new QComboBox(this);
    combo->setObjectName(name);
    combo->setAccessibleName(label);
    for (int p = 1; p < static_cast<int>(std::size(Global_Provs_Info)); ++p)
        combo->addItem(tr(kProvinces[p - 1]), Global_Provs_Info[p].number);
    form->addRow(label, combo);
    m_show.push_back([this, combo, number] {
        int* v = number(m_input);
        // -1 shows no province, for a missing value or for a number the table does not have.
        combo->setCurrentIndex(v ? combo->findData(*v) : -1);
    });
    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this, combo, number] {
        int* target = number(m_input);
        const int chosen = combo->currentData().toInt();
        if (m_filling || !target || *target == chosen)
            return;
        *target = chosen;
        changed();
    });
}

// A check box for a flag kept as a whole number: anything but 0 shows as ticked, and a tick stores
// 1.
void ReturnInfoPage::addWholeFlag(QFormLayout* form, const QString& name, const QString& label, NumberOf number)
{
    auto* box = new QCheckBox(label, this);
    box->setObjectName(name);
    form->addRow(box);
    m_show.push_back([this, box, number] {
        int* v = number(m_input);
        box->setEnabled(v != nullptr);
        box->setChecked(v && *v != 0);
    });
    connect(box, &QCheckBox::toggled, this, [this, number](bool on) {
        int* target = number(m_input);
        // Compared as flags, so a stored 2 is not rewritten to 1 as long as the box stays ticked.
        if (m_filling || !target || (*target != 0) == on)
            return;
        *target = on ? 1 : 0;
        changed();
    });
}

// A null pointer from `amount` means that the form holding the line is absent: the entry shows 0
// and is disabled.
void ReturnInfoPage::addAmount(QFormLayout* form, const QString& name, const QString& label, AmountOf amount)
{
    auto* edit = new DoubleLineEdit(this);
    edit->setObjectName(name);
    edit->setAccessibleName(label);
    form->addRow(label, edit);
    m_show.push_back([this, edit, amount] {
        double* v = amount(m_input);
        edit->setEnabled(v != nullptr);
        edit->setAmount(v ? *v : 0.0);
        edit->setModified(false);
    });
    connect(edit, &QLineEdit::editingFinished, this, [this, edit, amount, label] {
        double* target = amount(m_input);
        // The target is asked for again at each entry, as the form may have come or gone since the
        // page was last shown.
        if (m_filling || !target || !edit->isModified())
            return;
        double v = 0;
        QString why;
        if (!DoubleLineEdit::readAmount(edit->text(), &v, &why)) {
            // Text that is not an amount is replaced by the stored amount before the refusal goes
            // out, and the mark is cleared so that the loss of focus does not refuse it again.
            edit->setAmount(*target);
            edit->setModified(false);
            Q_EMIT entryRefused(label, why);
            return;
        }
        edit->setModified(false);
        // Shows the amount in its usual format even when its value is unchanged, as after typing 5
        // over 5.00.
        edit->setAmount(v);
        if (*target == v)
            return;
        *target = v;
        changed();
    });
}

// Blank and zero are two different entries here: an empty field stores no value, and a typed 0
// stores the amount 0. The placeholder says what blank stands for.
void ReturnInfoPage::addOptionalAmount(QFormLayout* form, const QString& name, const QString& label,
                                       const QString& blank, OptionalAmountOf amount)
{
    auto* edit = new DoubleLineEdit(this);
    edit->setObjectName(name);
    edit->setPlaceholderText(blank);
    // Wide enough to show what blank means whole.
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(blank) + 16);
    edit->setAccessibleName(label);
    form->addRow(label, edit);
    m_show.push_back([this, edit, amount] {
        const std::optional<double>& v = *amount(m_input);
        if (v)
            edit->setAmount(*v);
        else
            edit->clear();
        edit->setModified(false);
    });
    connect(edit, &QLineEdit::editingFinished, this, [this, edit, amount, label] {
        std::optional<double>& target = *amount(m_input);
        if (m_filling || !edit->isModified())
            return;
        edit->setModified(false);
        std::optional<double> entered;
        // Spaces alone count as blank, so they are not handed to readAmount().
        if (!edit->text().trimmed().isEmpty()) {
            double v = 0;
            QString why;
            if (!DoubleLineEdit::readAmount(edit->text(), &v, &why)) {
                showAll();
                Q_EMIT entryRefused(label, why);
                return;
            }
            entered = v;
        }
        if (entered == target)
            return;
        target = entered;
        // Refreshes the shown format before the change is announced.
        showAll();
        changed();
    });
}

// `decided` says whether the people's data fix this flag. It is asked at each showing, so the box
// opens or locks as a birth date or marital status changes.
void ReturnInfoPage::addFlag(QFormLayout* form, const QString& name, const QString& label, FlagOf flag,
                             Decided decided)
{
    auto* box = new QCheckBox(label, this);
    box->setObjectName(name);
    form->addRow(box);
    m_show.push_back([this, box, flag, decided] {
        bool* v = flag(m_input);
        // One that follows from another entry is shown, not typed.
        const bool follows = decided(m_input);
        // Disabled for two reasons: the value does not exist because its form is absent, or it
        // follows from other entries. The tooltip explains the second.
        box->setEnabled(v != nullptr && !follows);
        box->setToolTip(follows ? tr("Follows from the date of birth or the marital status above") : QString());
        box->setChecked(v && *v);
    });
    connect(box, &QCheckBox::toggled, this, [this, flag, decided](bool on) {
        bool* target = flag(m_input);
        // The handler asks `decided` itself and does not rest on the box being disabled.
        if (m_filling || !target || *target == on || decided(m_input))
            return;
        *target = on;
        changed();
    });
}

// The range is set on the spin box, so a typed value outside low and high never reaches the input.
void ReturnInfoPage::addNumber(QFormLayout* form, const QString& name, const QString& label, int low, int high,
                               NumberOf number)
{
    auto* spin = new QSpinBox(this);
    spin->setObjectName(name);
    spin->setRange(low, high);
    spin->setAccessibleName(label);
    // Without this, valueChanged would come at each key: typing 12 would store 1 and recalculate,
    // then 12.
    spin->setKeyboardTracking(false);
    form->addRow(label, spin);
    m_show.push_back([this, spin, number] {
        int* v = number(m_input);
        spin->setEnabled(v != nullptr);
        // For an absent form the lowest value is shown in a disabled box.
        spin->setValue(v ? *v : spin->minimum());
    });
    connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), this, [this, number](int value) {
        int* target = number(m_input);
        if (m_filling || !target || *target == value)
            return;
        *target = value;
        changed();
    });
}

// The box's own tick says whether the form is in the return, and an unticked QGroupBox disables
// what is in it. The caller fills the returned layout with the form's lines.
QFormLayout* ReturnInfoPage::addFederalForm(QVBoxLayout* column, const ReturnKey& form)
{
    const QString title = labelOf(form);
    auto* box = new QGroupBox(title, this);
    box->setObjectName(QLatin1String(form.name));
    box->setCheckable(true);
    box->setAccessibleName(tr("%1 is in the return").arg(title));
    auto* layout = new QFormLayout(box);
    layout->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    column->addWidget(box);
    const auto entry = form.entry;
    // The entry function gives a handle for the form's presence, not a pointer to a value, so it
    // is fetched again for each question.
    auto present = [entry](ReturnInput& in) { return std::get<OptionalForm>(entry(in, 0)).present(); };
    m_show.push_back([this, box, present] { box->setChecked(present(m_input)); });
    connect(box, &QGroupBox::toggled, this, [this, entry, present](bool on) {
        if (m_filling || present(m_input) == on)
            return;
        std::get<OptionalForm>(entry(m_input, 0)).setPresent(on);
        // The lines' pointers turn from null to valid or back with the form, so their widgets must
        // be shown again before the change is announced.
        showAll();
        changed();
    });
    return layout;
}

// Refills the single entries and leaves the tables alone, so a cell being edited and the widgets
// in the cells survive. changed() can therefore call it after an entry in a table.
void ReturnInfoPage::showFields()
{
    // The earlier value is put back instead of false, so that a call during a longer filling does
    // not end the guard too soon.
    const bool filling = m_filling;
    m_filling = true;
    for (const auto& show : m_show)
        show();
    m_filling = filling;
}

// Refills everything, rebuilding both tables from m_input. The widgets in the dependants' cells
// are replaced, so pointers to them do not outlast a call.
void ReturnInfoPage::showAll()
{
    m_filling = true;
    for (const auto& show : m_show)
        show();

    // Filled again after each entry: the cell being entered stays the current one.
    const int depRow = m_dependants->currentRow();
    const int depColumn = m_dependants->currentColumn();
    QWidget* focus = QApplication::focusWidget();
    // The focus may sit on a widget inside the table, such as a cell's editor, so its descendants
    // count as well. This is noted before the rows go, because removing them takes those widgets
    // and the current cell along.
    const bool depFocus = focus && (focus == m_dependants || m_dependants->isAncestorOf(focus));
    m_dependants->setRowCount(0);
    for (int row = 0; row < static_cast<int>(m_input.dependants.size()); ++row) {
        m_dependants->insertRow(row);
        for (int column = 0; column < static_cast<int>(m_dependantKeys->size()); ++column) {
            // The entry's type picks the cell: text and dates become items, the relationship a
            // combo box, the flag a check box. readDependants() must tell the same types apart in
            // the same way.
            const ReturnEntry value = (*m_dependantKeys)[static_cast<size_t>(column)].entry(m_input, row);
            if (QString* const* text = std::get_if<QString*>(&value)) {
                m_dependants->setItem(row, column, new QTableWidgetItem(**text));
            } else if (QDate* const* date = std::get_if<QDate*>(&value)) {
                m_dependants->setItem(row, column,
                                      new QTableWidgetItem((*date)->isNull() ? QString() : (*date)->toString(Qt::ISODate)));
            } else if (int* const* code = std::get_if<int*>(&value)) {
                // A dependant's one whole number: the relationship code.
                auto* relationship = new QComboBox(m_dependants);
                for (int c = 0; c < globalRelationshipCount; ++c)
                    relationship->addItem(tr(kRelationships[c]), c);
                // Set before the signal is connected; the m_filling check in the handler covers
                // the rest of the filling.
                relationship->setCurrentIndex(relationship->findData(**code));
                relationship->setAccessibleName(tr("Relationship of dependant %1").arg(row + 1));
                m_dependants->setCellWidget(row, column, relationship);
                connect(relationship, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] {
                    if (!m_filling)
                        readDependants();
                });
            } else if (bool* const* flag = std::get_if<bool*>(&value)) {
                auto* infirm = new QCheckBox(m_dependants);
                infirm->setChecked(**flag);
                infirm->setAccessibleName(tr("Dependant %1 is infirm").arg(row + 1));
                m_dependants->setCellWidget(row, column, infirm);
                connect(infirm, &QCheckBox::toggled, this, [this] {
                    if (!m_filling)
                        readDependants();
                });
            }
        }
    }
    // The numbers are set anew from 1, so after a removal the rows below move up by one.
    m_dependants->setVerticalHeaderLabels([this] {
        QStringList numbers;
        for (int i = 1; i <= m_dependants->rowCount(); ++i)
            numbers << QString::number(i);
        return numbers;
    }());
    // The remembered row may be gone, as when the last dependant was removed. A column of -1,
    // meaning none, becomes 0.
    if (depRow >= 0 && depRow < m_dependants->rowCount())
        m_dependants->setCurrentCell(depRow, std::max(0, depColumn));
    // Gives the focus back to the table just when it was there before, so filling the page never
    // pulls it from another entry.
    if (depFocus && !m_dependants->hasFocus())
        m_dependants->setFocus();

    m_t2036->setRowCount(0);
    for (int row = 0; row < static_cast<int>(m_input.federal.t2036.size()); ++row) {
        m_t2036->insertRow(row);
        for (int c = 0; c < static_cast<int>(m_t2036Keys->size()); ++c) {
            // Each key of this table must be an amount: std::get throws for another type.
            const double* v = std::get<double*>((*m_t2036Keys)[static_cast<size_t>(c)].entry(m_input, row));
            auto* item = new QTableWidgetItem(amountText(*v));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_t2036->setItem(row, c, item);
        }
    }
    m_filling = false;
}

// Reads the whole table into a copy, so that a refusal at any row leaves m_input as it was and
// showAll() can bring the old cells back. On success the table is not rebuilt, since the call may
// come from a combo box or check box inside it.
void ReturnInfoPage::readDependants()
{
    ReturnInput read = m_input;
    // Bounded by the table and by the list, so a row without a dependant behind it is not read.
    for (int row = 0; row < m_dependants->rowCount() && row < static_cast<int>(read.dependants.size()); ++row) {
        const QString where = tr("Dependant %1").arg(row + 1);
        QString notADate;
        for (int column = 0; column < static_cast<int>(m_dependantKeys->size()); ++column) {
            const ReturnEntry value = (*m_dependantKeys)[static_cast<size_t>(column)].entry(read, row);
            const QTableWidgetItem* item = m_dependants->item(row, column);
            const QString text = item ? item->text().trimmed() : QString();
            if (QString* const* name = std::get_if<QString*>(&value)) {
                **name = text;
            } else if (QDate* const* date = std::get_if<QDate*>(&value)) {
                const QDate parsed = QDate::fromString(text, Qt::ISODate);
                // Remembered rather than refused at once: the row is read to its end, and the
                // check on the name comes first below. Empty text is a null date, not an error.
                if (!text.isEmpty() && !parsed.isValid())
                    notADate = text;
                **date = text.isEmpty() ? QDate() : parsed;
            } else if (int* const* code = std::get_if<int*>(&value)) {
                // The combo box's data is the code itself; the translated text plays no part.
                if (auto* relationship = qobject_cast<QComboBox*>(m_dependants->cellWidget(row, column)))
                    **code = relationship->currentData().toInt();
            } else if (bool* const* flag = std::get_if<bool*>(&value)) {
                if (auto* box = qobject_cast<QCheckBox*>(m_dependants->cellWidget(row, column)))
                    **flag = box->isChecked();
            }
        }
        // The limit applies to the name that getName() puts together, so it can be checked once
        // the row's cells are in, not cell by cell.
        CString name;
        read.dependants[static_cast<size_t>(row)].getName(name);
        if (name.size() > kMaxDependantNameLength) {
            showAll();
            Q_EMIT entryRefused(where, tr("the name is longer than %1 characters").arg(kMaxDependantNameLength));
            return;
        }
        if (!notADate.isEmpty()) {
            showAll();
            Q_EMIT entryRefused(where, tr("\"%1\" is not a date (YYYY-MM-DD)").arg(notADate));
            return;
        }
    }
    // Just the list is taken over from the copy; the rest of m_input was never edited here.
    m_input.dependants = read.dependants;
    changed();
}

// Reads every cell again whenever one changes, row by row, and writes the amounts straight into
// m_input. A cell without an item reads as 0.
void ReturnInfoPage::readForeignTaxCredits()
{
    for (int row = 0; row < m_t2036->rowCount() && row < static_cast<int>(m_input.federal.t2036.size()); ++row) {
        for (int c = 0; c < static_cast<int>(m_t2036Keys->size()); ++c) {
            const QTableWidgetItem* item = m_t2036->item(row, c);
            double v = 0;
            QString why;
            if (item && !DoubleLineEdit::readAmount(item->text(), &v, &why)) {
                showAll();
                Q_EMIT entryRefused(tr("Form T2036, entry %1").arg(row + 1), why);
                return;
            }
            *std::get<double*>((*m_t2036Keys)[static_cast<size_t>(c)].entry(m_input, row)) = v;
        }
    }
    // Rebuilds the table so that a typed amount appears in the usual format; the filling flag
    // keeps that from calling this method again.
    showAll();
    changed();
}

void ReturnInfoPage::addDependant()
{
    // A return beyond the file's list limit could not be opened again.
    if (m_input.dependants.size() >= static_cast<size_t>(kMaxDependants)) {
        // Names the entry that would have been one too many: the limit plus 1.
        Q_EMIT entryRefused(tr("Dependant %1").arg(kMaxDependants + 1),
                            tr("a return holds at most %1 dependants").arg(kMaxDependants));
        return;
    }
    _OneDependantInfoStru d;
    // Set explicitly to a valid code, the first of kRelationships, so that the combo box finds an
    // item to show.
    d.relationship = 0;
    m_input.dependants.push_back(d);
    showAll();
    // The new row is the last one. It exists in the table after showAll(), so the current cell is
    // set after that, ready for the name.
    m_dependants->setCurrentCell(m_dependants->rowCount() - 1, 0);
    m_dependants->setFocus();
    changed();
}

void ReturnInfoPage::removeDependant()
{
    // Takes the current row, or the last when none is current. An empty table gives -1, which the
    // next check stops.
    const int row = m_dependants->currentRow() >= 0 ? m_dependants->currentRow() : m_dependants->rowCount() - 1;
    if (row < 0 || row >= static_cast<int>(m_input.dependants.size()))
        return;
    m_input.dependants.erase(m_input.dependants.begin() + row);
    showAll();
    changed();
}

void ReturnInfoPage::addForeignTaxCredit()
{
    // Checked before adding, as for the dependants, so the list never grows past the limit from
    // this page.
    if (m_input.federal.t2036.size() >= static_cast<size_t>(kMaxForeignTaxForms)) {
        Q_EMIT entryRefused(tr("Form T2036, entry %1").arg(kMaxForeignTaxForms + 1),
                            tr("a return holds at most %1 forms T2036").arg(kMaxForeignTaxForms));
        return;
    }
    m_input.federal.t2036.emplace_back();
    showAll();
    changed();
}

void ReturnInfoPage::removeForeignTaxCredit()
{
    // The same choice as for a dependant: the current row, else the last, and nothing when the
    // table is empty.
    const int row = m_t2036->currentRow() >= 0 ? m_t2036->currentRow() : m_t2036->rowCount() - 1;
    if (row < 0 || row >= static_cast<int>(m_input.federal.t2036.size()))
        return;
    m_input.federal.t2036.erase(m_input.federal.t2036.begin() + row);
    showAll();
    changed();
}

// The common end of every accepted entry. The input is settled and shown before edited() goes out,
// so a listener reads values that already agree with each other. An entry handler must call it
// after writing to m_input, or nobody learns of the change.
void ReturnInfoPage::changed()
{
    // What the people decide follows every entry.
    applyPeople(m_input);
    showFields();
    Q_EMIT edited();
}
