#include "HouseholdPanel.h"

#include "Household.h"
#include "ReturnInfoPage.h"
#include "ReturnWindow.h"

#include "HostWidgets.h"
#include "ReturnDocument.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString scheduleName(const QString& key)
{
    // A key that findSchedule() does not know is shown as it stands, so a message can still name
    // it.
    const household::Schedule* s = household::findSchedule(key);
    return s ? QCoreApplication::translate("Household", s->name) : key;
}

// The federal form that goes with a schedule, when the return lacks it: its name, else "".
QString missingFederalForm(const ReturnInput& input, const QString& key)
{
    // Two keys have a federal counterpart here. For another key, or when the counterpart is
    // present, the empty result tells returnShown() that nothing federal is lacking.
    if (key == QLatin1String("SK_S2") && !input.federal.schedule2)
        return QCoreApplication::translate("HouseholdPanel", "federal Schedule 2");
    if (key == QLatin1String("SK_S11") && !input.federal.schedule11)
        return QCoreApplication::translate("HouseholdPanel", "federal Schedule 11");
    return QString();
}

// Falls back to the taxpayer's input when the spouse's is asked for and there is none, so the
// result always refers to something. The reference points into the document and must not be kept
// past a change of its returns.
const ReturnInput& inputOf(const ReturnDocument& doc, bool spouse)
{
    return spouse && doc.spouse() ? doc.spouse()->input : doc.taxpayer().input;
}

// The return of the person in a return file's input: the coupled one for the spouse.
ReturnInput* personIn(ReturnInput& input, bool spouse)
{
    if (!spouse)
        return &input;
    // Null is possible for the spouse alone; changePerson() turns it into a refusal.
    return input.coupled ? input.coupled.get() : nullptr;
}

} // namespace

// The tabs are added to the person bar before its signal is connected, so the currentChanged sent
// by the first addTab() does not run showPerson() half way through construction. The bar and the
// menu have the window as parent, not the panel, so they stay usable while the panel is hidden for
// want of rows.
HouseholdPanel::HouseholdPanel(ReturnWindow* window)
    : QFrame(window), m_window(window), m_menu(new QMenu(tr("Fo&rms"), window)), m_people(new QTabBar(window)),
      m_rows(new QVBoxLayout(this))
{
    m_people->setObjectName(QStringLiteral("people"));
    m_people->addTab(tr("Taxpayer"));
    m_people->addTab(tr("Spouse"));
    m_people->setAccessibleName(tr("Whose return"));
    m_people->setExpanding(false);
    m_people->hide();
    connect(m_people, &QTabBar::currentChanged, this, [this](int person) { showPerson(person == 1); });
    // A page of the other person brought into view (by a message, say) brings that person's pages.
    connect(window->tabs(), &QTabWidget::currentChanged, this, [this](int index) {
        const ReturnDocument* doc = m_window->document();
        // The index is -1 when no tab is left, and without a couple showPerson() keeps the pages
        // of the one return in view, so neither case moves the bar.
        if (!doc || !doc->isCoupled() || index < 0)
            return;
        const int person = m_window->isSpouseTab(index) ? 1 : 0;
        // Moving the bar sends its own currentChanged, and that is what runs showPerson(). When
        // the bar already agrees, nothing more happens.
        if (m_people->currentIndex() != person)
            m_people->setCurrentIndex(person);
    });
    setObjectName(QStringLiteral("household"));
    m_menu->setObjectName(QStringLiteral("formsMenu"));
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(2);
    connect(m_menu, &QMenu::aboutToShow, this, &HouseholdPanel::fillMenu);
    // Filled now as well as on aboutToShow, so that the actions exist before the menu is first
    // opened.
    fillMenu();
    hide();
}

// The two people are told apart while the return is coupled; a single return is "the return"
// whatever `spouse` says.
QString HouseholdPanel::personOf(bool spouse) const
{
    const ReturnDocument* doc = m_window->document();
    if (!doc || !doc->isCoupled())
        return tr("the return");
    return spouse ? tr("the spouse's return") : tr("the taxpayer's return");
}

// Rebuilt from nothing at each opening. The actions capture the person and the key by value, so
// they act on the person shown when the menu was filled. clear() deletes the actions the menu
// owns: no pointer to one may be kept across a call.
void HouseholdPanel::fillMenu()
{
    m_menu->clear();
    const ReturnDocument* doc = m_window->document();
    if (!doc || doc->returns().empty()) {
        m_menu->addAction(tr("No return: File > New starts one"))->setEnabled(false);
        return;
    }
    // The forms of the person whose page is shown.
    const bool spouse = doc->isCoupled() && m_window->showingSpouse();
    const ReturnInput& input = inputOf(*doc, spouse);
    // Empty for a single return, so its action texts carry no name in brackets.
    const QString who = doc->isCoupled() ? tr(" (%1)").arg(personOf(spouse)) : QString();
    // The list is walked twice and a schedule lands in one of the two loops: an absent one gets an
    // Add action here, a present one a Remove action below. With SK_S2 in the return and SK_S11
    // lacking, the names are remove_SK_S2 and add_SK_S11.
    for (const household::Schedule& s : household::schedules()) {
        const QString key = QLatin1String(s.key);
        if (household::hasSchedule(input, key))
            continue;
        QAction* a = m_menu->addAction(tr("Add %1").arg(scheduleName(key)) + who, this, [this, spouse, key] { addSchedule(spouse, key); });
        a->setObjectName(QStringLiteral("add_") + key);
    }
    m_menu->addSeparator();
    for (const household::Schedule& s : household::schedules()) {
        const QString key = QLatin1String(s.key);
        if (!household::hasSchedule(input, key))
            continue;
        QAction* a = m_menu->addAction(tr("Remove %1...").arg(scheduleName(key)) + who, this,
                                       [this, spouse, key] { removeSchedule(spouse, key); });
        a->setObjectName(QStringLiteral("remove_") + key);
    }
    m_menu->addSeparator();
    if (doc->isCoupled()) {
        QAction* a = m_menu->addAction(tr("Remove the spouse's return..."), this, [this] { removeSpouseReturn(); });
        a->setObjectName(QStringLiteral("removeSpouseReturn"));
    } else {
        QAction* a = m_menu->addAction(tr("Add the spouse's return"), this, [this] { addSpouseReturn(); });
        a->setObjectName(QStringLiteral("addSpouseReturn"));
    }
}

// Cancel is the default button, so Enter alone removes nothing, and Escape or closing the box also
// gives false. exec() runs events until the box closes.
bool HouseholdPanel::confirm(const QString& question)
{
    QMessageBox box(QMessageBox::Question, tr("Remove"), question, QMessageBox::Yes | QMessageBox::Cancel, m_window);
    box.setObjectName(QStringLiteral("confirmRemove"));
    box.setDefaultButton(QMessageBox::Cancel);
    box.button(QMessageBox::Yes)->setText(tr("Remove"));
    return box.exec() == QMessageBox::Yes;
}

// The person is looked up in the input that changeReturn() hands over, not in the document, so
// `change` writes to the copy or original the window chose. `change` itself cannot refuse; the
// refusal made here is a missing spouse's return. The lambda captures by reference, so it must run
// before changeReturn() returns.
bool HouseholdPanel::changePerson(bool spouse, const std::function<void(ReturnInput&)>& change, QString* why)
{
    return m_window->changeReturn(
        [&](ReturnInput& input, QString* error) {
            ReturnInput* r = personIn(input, spouse);
            if (!r) {
                *error = tr("the return has no spouse's return");
                return false;
            }
            change(*r);
            return true;
        },
        why);
}

bool HouseholdPanel::addSchedule(bool spouse, const QString& key)
{
    QString why;
    const bool done = changePerson(spouse, [&](ReturnInput& r) { household::addSchedule(r, key); }, &why);
    if (!done) {
        m_window->statusBar()->showMessage(tr("%1 was not added: %2").arg(scheduleName(key), why));
        return false;
    }
    // Adding SK(S2) on request takes back an earlier removal, so a later notice may add it by
    // itself again. Done after the change succeeded: a failed attempt leaves the earlier choice in
    // force.
    if (key == QLatin1String("SK_S2"))
        m_schedule2Declined[spouse ? 1 : 0] = false;
    m_window->statusBar()->showMessage(tr("%1 added to %2").arg(scheduleName(key), personOf(spouse)));
    return true;
}

bool HouseholdPanel::removeSchedule(bool spouse, const QString& key, bool confirmed)
{
    if (!confirmed
        && !confirm(tr("Remove %1 from %2? What is entered on it is lost.").arg(scheduleName(key), personOf(spouse))))
        return false;
    // Taken out by the person: not put back by itself, from the calculation without it on.
    bool& declined = m_schedule2Declined[spouse ? 1 : 0];
    // The flag is raised before the change, because the recalculation can lead to returnShown(),
    // which would find the notice with the flag still false and queue the schedule's addition
    // again. The old value is kept for a change that fails.
    const bool wasDeclined = declined;
    if (key == QLatin1String("SK_S2"))
        declined = true;
    QString why;
    const bool done = changePerson(spouse, [&](ReturnInput& r) { household::removeSchedule(r, key); }, &why);
    if (!done) {
        // The schedule is still in the return, so the flag goes back too; for a key other than
        // SK_S2 this writes the value it already had.
        declined = wasDeclined;
        m_window->statusBar()->showMessage(tr("%1 was not removed: %2").arg(scheduleName(key), why));
        return false;
    }
    m_window->statusBar()->showMessage(tr("%1 removed from %2").arg(scheduleName(key), personOf(spouse)));
    return true;
}

bool HouseholdPanel::addSpouseReturn()
{
    QString why;
    const bool done = m_window->changeReturn(
        [](ReturnInput& input, QString* error) {
            // Refused rather than replaced: a second start would drop what was entered on the
            // existing spouse's return.
            if (input.coupled) {
                *error = tr("the return has a spouse's return already");
                return false;
            }
            input.coupled = std::make_shared<ReturnInput>(household::startSpouseReturn(input));
            return true;
        },
        &why);
    if (!done) {
        m_window->statusBar()->showMessage(tr("The spouse's return was not added: %1").arg(why));
        return false;
    }
    // Appended after changeReturn(), since a returnShown() during it would clear the list. The
    // flag then carries the line through the call below.
    m_told << tr("The spouse's return was added, started from what this return says of the spouse: its pages are "
                 "under \"Spouse\", above the tabs. An amount the two returns share is one amount: changed on either, it "
                 "changes on both.");
    m_keepTold = true;
    // Brings up the person bar and the new rows before a spouse's page is chosen. The widget then
    // handed to the tabs is the page's grandparent, so this code depends on how the window wraps
    // the page.
    returnShown();
    // The spouse's information next: what the spouse's return was started from.
    m_window->tabs()->setCurrentWidget(m_window->spouseInformationPage()->parentWidget()->parentWidget());
    return true;
}

bool HouseholdPanel::removeSpouseReturn(bool confirmed)
{
    if (!confirmed && !confirm(tr("Remove the spouse's return? What is entered on it is lost; what this return "
                                  "says of the spouse stays.")))
        return false;
    QString why;
    const bool done = m_window->changeReturn(
        [](ReturnInput& input, QString*) {
            // Resetting an empty pointer does nothing, so there is no case to refuse here.
            input.coupled.reset();
            return true;
        },
        &why);
    if (!done) {
        m_window->statusBar()->showMessage(tr("The spouse's return was not removed: %1").arg(why));
        return false;
    }
    // Its entries are gone: no step of Undo may reach for them, nor for a spouse's return added later.
    m_window->undoStack()->clear();
    m_told << tr("The spouse's return was removed; Undo starts again from here.");
    m_keepTold = true;
    returnShown();
    return true;
}

// Writes to the calculated SK428 form itself rather than to the input, which is why it ends in
// recalculate() and not in changeReturn(). Without a document, the spouse's return asked for, the
// form or the box, it does nothing.
void HouseholdPanel::clearChildrenOverwrite(bool spouse)
{
    ReturnDocument* doc = m_window->document();
    if (!doc || (spouse && !doc->isCoupled()))
        return;
    const ReturnDocument::TaxReturn& r = spouse ? *doc->spouse() : doc->taxpayer();
    CTaxData_Form* sk428 = r.form(QStringLiteral("SK428"));
    CField* box = sk428 ? sk428->findField(QLatin1String(household::kChildrenOverwrite)) : nullptr;
    // The kind is checked first because the static_cast below checks nothing.
    if (!box || box->kind() != CField::Kind::Bool)
        return;
    static_cast<CBoolField*>(box)->value = 0;
    m_told << tr("Line 18's overwrite box of %1 was cleared: the calculation counts the children again.")
                  .arg(personOf(spouse));
    // Set before recalculate(), so that the returnShown() following the calculation keeps the line
    // just added.
    m_keepTold = true;
    doc->recalculate();
}

void HouseholdPanel::showPerson(bool spouse)
{
    QTabWidget* tabs = m_window->tabs();
    const ReturnDocument* doc = m_window->document();
    const bool couple = doc && doc->isCoupled();
    m_people->setVisible(couple);
    // Without a couple there is one person to show, so a request for the spouse becomes one for
    // the taxpayer.
    if (!couple)
        spouse = false;
    {
        // The bar's signals are blocked while it is set, or its currentChanged would call this
        // method again.
        const QSignalBlocker quiet(m_people);
        m_people->setCurrentIndex(spouse ? 1 : 0);
    }
    // Remembers the first tab of the person shown, -1 if there is none. With two taxpayer tabs
    // followed by two spouse tabs it ends as 2 for the spouse, and the tabs go there if the
    // current one is the other person's.
    int first = -1;
    for (int i = 0; i < tabs->count(); ++i) {
        const bool mine = !couple || m_window->isSpouseTab(i) == spouse;
        tabs->setTabVisible(i, mine);
        if (mine && first < 0)
            first = i;
    }
    if (first >= 0 && tabs->currentIndex() >= 0 && m_window->isSpouseTab(tabs->currentIndex()) != spouse)
        tabs->setCurrentIndex(first);
}

// These flags belong to one return. Kept for the next one, a declined SK(S2) would hold back an
// addition its user never refused.
void HouseholdPanel::forgetReturn()
{
    std::fill(std::begin(m_childrenMoveTold), std::end(m_childrenMoveTold), false);
    std::fill(std::begin(m_schedule2Declined), std::end(m_schedule2Declined), false);
    m_told.clear();
}

void HouseholdPanel::returnShown()
{
    ReturnDocument* doc = m_window->document();
    // One pass of grace: the flag is used up here, so a told line outlives this call and goes at
    // the next unless it is set again.
    if (!m_keepTold)
        m_told.clear();
    m_keepTold = false;
    std::vector<Row> rows;
    // The pages may be new: only those of the person shown.
    showPerson(m_window->showingSpouse());
    if (!doc || doc->returns().empty()) {
        showRows(rows);
        return;
    }
    for (size_t i = 0; i < doc->returns().size(); ++i) {
        const ReturnDocument::TaxReturn& r = *doc->returns()[i];
        const bool spouse = i == 1;
        const QString who = personOf(spouse);

        // The schedules the module's messages ask for.
        for (const QString& key : household::schedulesAskedFor(r)) {
            // The provincial schedule is named first, and the federal form when the schedule is
            // there without it. With SK_S11 present and federal Schedule 11 lacking, the row reads
            // "Add federal Schedule 11", yet its button is offer_add_SK_S11 and calls
            // addSchedule() with the provincial key.
            const bool provincial = !household::hasSchedule(r.input, key);
            const QString federal = missingFederalForm(r.input, key);
            if (!provincial && federal.isEmpty())
                continue;
            const QString name = provincial ? scheduleName(key) : federal;
            rows.push_back({tr("The messages of %1 ask for %2.").arg(who, name), tr("Add %1").arg(name),
                            QStringLiteral("offer_add_") + key + (spouse ? QStringLiteral("_spouse") : QString()),
                            [this, spouse, key] { addSchedule(spouse, key); }});
        }

        // Schedule SK(S2) where it lowers the household's tax: added by itself, unless taken out.
        for (const Notice& n : r.notices) {
            // A notice can still be there for a return that already has the schedule; it then
            // leads to nothing.
            if (n.kind != Notice::Kind::Schedule2 || household::hasSchedule(r.input, QStringLiteral("SK_S2")))
                continue;
            const QString amount = DoubleLineEdit::formatAmount(n.entered);
            // After a removal by the user the schedule becomes an offer with a button instead of
            // an automatic addition.
            if (m_schedule2Declined[i]) {
                rows.push_back({tr("Schedule SK(S2) with federal Schedule 2 on %1 would lower the household's "
                                   "Saskatchewan tax by %2.")
                                    .arg(who, amount),
                                tr("Add %1").arg(scheduleName(QStringLiteral("SK_S2"))),
                                spouse ? QStringLiteral("offer_add_SK_S2_spouse") : QStringLiteral("offer_add_SK_S2"),
                                [this, spouse] { addSchedule(spouse, QStringLiteral("SK_S2")); }});
            } else if (!m_schedule2Pending) {
                // After the calculation that found it, outside the edit that led to it.
                m_schedule2Pending = true;
                // Runs at the next turn of the event loop, and not at all if the panel is gone by
                // then. The pending flag keeps further calls of returnShown() before that turn
                // from queuing a second addition; it is cleared first, so the calculation caused
                // by the addition can queue again.
                QTimer::singleShot(0, this, [this, spouse, amount] {
                    m_schedule2Pending = false;
                    // addSchedule() has already put the reason in the status bar.
                    if (!addSchedule(spouse, QStringLiteral("SK_S2")))
                        return;
                    m_told << tr("Schedule SK(S2) and federal Schedule 2 were added to %1: the spouse's unused "
                                 "amounts lower the household's Saskatchewan tax by %2.")
                                  .arg(personOf(spouse), amount);
                    m_keepTold = true;
                    returnShown();
                });
            }
        }

        // The amount for dependent children that the calculation gave to the spouse.
        const household::ChildrenAmount children = household::childrenAmount(r);
        // Two cases while the amount is moved: the incomes still call for the move, which is told
        // once, or they no longer do, which is offered for clearing at each pass. The unmoved
        // amount is worked out just when one of them needs it.
        if (children.moved) {
            const bool tellMove = children.wouldMove && !m_childrenMoveTold[i];
            const bool offerClear = !children.wouldMove;
            const std::optional<double> unmoved =
                tellMove || offerClear ? household::childrenAmountUnmoved(*doc, i) : std::nullopt;
            // Less than half a cent counts as no amount: 0.004 tells and offers nothing, and the
            // move stays untold so that a later, larger amount is still reported.
            if (unmoved && *unmoved >= 0.005) {
                const QString amount = DoubleLineEdit::formatAmount(*unmoved);
                if (tellMove) {
                    m_told << tr("The amount for dependent children goes to the spouse, whose taxable income is "
                                 "lower: line 18 of %1 is %2 instead of %3, and its overwrite box is ticked.")
                                  .arg(who, DoubleLineEdit::formatAmount(0), amount);
                    m_childrenMoveTold[i] = true;
                }
                if (offerClear) {
                    rows.push_back({tr("With these incomes the amount for dependent children (%1) would no longer go "
                                       "to the spouse, but line 18's overwrite box of %2 is still ticked and counts "
                                       "no child.")
                                        .arg(amount, who),
                                    tr("Clear the overwrite box of line 18"),
                                    spouse ? QStringLiteral("offer_clearChildrenOverwrite_spouse")
                                           : QStringLiteral("offer_clearChildrenOverwrite"),
                                    [this, spouse] { clearChildrenOverwrite(spouse); }});
                }
            }
        }
        // Rearms the message once the move is over or no longer called for, so a new move is told
        // again.
        if (!children.moved || !children.wouldMove)
            m_childrenMoveTold[i] = false;
    }

    const ReturnDocument::TaxReturn& t = doc->taxpayer();
    if (const ReturnDocument::TaxReturn* s = doc->spouse()) {
        // Offered while both returns exist, which the dereference of input.coupled in the row's
        // action relies on.
        const std::vector<QString> keys = household::disagreements(t.input, s->input);
        if (!keys.empty()) {
            QStringList names;
            for (const QString& k : keys)
                names << k;
            rows.push_back({tr("The two returns differ on %1: each of these is the other person's own amount.")
                                .arg(names.join(QStringLiteral(", "))),
                            tr("Take each from its person's own return"), QStringLiteral("offer_shareAmounts"),
                            [this] {
                                QString why;
                                if (!m_window->changeReturn(
                                        [](ReturnInput& input, QString*) {
                                            household::shareAmounts(input, *input.coupled, household::Source::OwnReturns);
                                            return true;
                                        },
                                        &why))
                                    m_window->statusBar()->showMessage(why);
                            }});
        }
    } else if (t.input.spouse.present) {
        rows.push_back({tr("This return has a spouse or common-law partner: their own return can be prepared here "
                           "too, beside this one."),
                        tr("Add the spouse's return"), QStringLiteral("offer_addSpouseReturn"),
                        [this] { addSpouseReturn(); }});
    }
    // Told lines come first and have no button text; showRows() then makes no button, so their
    // null action is never called.
    std::vector<Row> shown;
    for (const QString& line : m_told)
        shown.push_back({line, QString(), QString(), nullptr});
    shown.insert(shown.end(), rows.begin(), rows.end());
    showRows(shown);
}

void HouseholdPanel::showRows(const std::vector<Row>& rows)
{
    // Buttons may be the one being clicked: they go once its click is over.
    for (QLabel* l : m_labels)
        l->deleteLater();
    // A button waiting for deletion is still a child of the panel. Hiding it and clearing its name
    // keeps it off the screen and out of lookups by name, where the new button may bear the same
    // one.
    for (QPushButton* b : m_buttons) {
        b->hide();
        b->setObjectName(QString());
        b->deleteLater();
    }
    m_labels.clear();
    m_buttons.clear();
    // The items are the rows' layouts. Deleting a layout does not delete its widgets; those go
    // through deleteLater() above.
    while (QLayoutItem* item = m_rows->takeAt(0))
        delete item;
    for (const Row& row : rows) {
        auto* line = new QHBoxLayout;
        auto* label = new QLabel(row.text, this);
        label->setWordWrap(true);
        label->setObjectName(QStringLiteral("householdText"));
        label->setStyleSheet(QStringLiteral("color: #1d3f73"));
        line->addWidget(label, 1);
        m_labels.push_back(label);
        if (!row.button.isEmpty()) {
            auto* button = new QPushButton(row.button, this);
            button->setObjectName(row.buttonName);
            button->setAccessibleDescription(row.text);
            // Copied, because `rows` belongs to the caller and is gone by the time the button is
            // clicked.
            const auto action = row.action;
            connect(button, &QPushButton::clicked, this, [action] { action(); });
            line->addWidget(button);
            m_buttons.push_back(button);
        }
        m_rows->addLayout(line);
    }
    // With no rows the panel takes no room in the window.
    setVisible(!rows.empty());
}

QString HouseholdPanel::text() const
{
    QStringList lines;
    for (const QLabel* l : m_labels)
        lines << l->text();
    return lines.join(QLatin1Char('\n'));
}

// Searches the buttons of the last showRows(). The pointer is good until the next one, which
// replaces them all.
QPushButton* HouseholdPanel::offer(const QString& name) const
{
    for (QPushButton* b : m_buttons) {
        if (b->objectName() == name)
            return b;
    }
    return nullptr;
}

bool HouseholdPanel::focusOfferFor(const QString& message, bool spouse)
{
    // The name is put together as returnShown() does it: SK_S2 for the spouse gives
    // offer_add_SK_S2_spouse. The two places must change together.
    const QString key = household::scheduleAskedBy(message);
    QPushButton* b = key.isEmpty() ? nullptr
                                   : offer(QStringLiteral("offer_add_") + key + (spouse ? QStringLiteral("_spouse") : QString()));
    if (!b)
        return false;
    // After the click or key that activated the message, which leaves the focus on the list.
    QPointer<QPushButton> button = b;
    // A calculation before that turn may replace the buttons; the QPointer is then null and the
    // focus stays where it is.
    QTimer::singleShot(0, this, [button] {
        if (button)
            button->setFocus(Qt::OtherFocusReason);
    });
    return true;
}
