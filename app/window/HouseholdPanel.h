#pragma once
// Under the pages of the window: what the household's returns need told or offered after each
// calculation, each with its button (a schedule a message asks for, the spouse's own return, a
// Schedule SK(S2) added because it lowers the household's tax, the amount for dependent children
// moved to the spouse and line 18's overwrite box left ticked, two returns that disagree), and
// the Forms menu that adds and removes the schedules and the spouse's return.

#include <QFrame>
#include <QString>
#include <QStringList>

#include <functional>

class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QTabBar;
class QVBoxLayout;
class ReturnWindow;
struct ReturnInput;

class HouseholdPanel : public QFrame {
    Q_OBJECT
public:
    explicit HouseholdPanel(ReturnWindow* window);

    // The Forms menu, for the window's menu bar.
    QMenu* formsMenu() const { return m_menu; }
    // Above the pages of a couple: whose pages are shown, the taxpayer's or the spouse's.
    QTabBar* personBar() const { return m_people; }
    // Shows the pages of one person only (while the return has the spouse's return).
    void showPerson(bool spouse);

    // After each calculation the window shows, and for a return opened or started anew.
    void returnShown();
    void forgetReturn();

    // What the panel tells, a line each ("" when nothing).
    QString text() const;
    // The button of an offer by its object name; null when not offered. The spouse's offers'
    // names end in "_spouse".
    QPushButton* offer(const QString& name) const;
    // Puts the focus on the button that adds the schedule the module's `message` asks for, on the
    // spouse's return or the taxpayer's; false when none is offered.
    bool focusOfferFor(const QString& message, bool spouse);

    // The Forms menu's actions. `spouse` picks the coupled spouse's return. False, told, when not done.
    bool addSchedule(bool spouse, const QString& key);
    // With a confirmation first unless `confirmed`.
    bool removeSchedule(bool spouse, const QString& key, bool confirmed = false);
    bool addSpouseReturn();
    bool removeSpouseReturn(bool confirmed = false);
    // Clears line 18's overwrite box of the return, so that the calculation counts the children.
    void clearChildrenOverwrite(bool spouse);

private:
    struct Row {
        QString text;
        QString button;     // "" for a line that only tells
        QString buttonName; // its object name
        std::function<void()> action;
    };
    void fillMenu();
    void showRows(const std::vector<Row>& rows);
    bool confirm(const QString& question);
    // The taxpayer's or the spouse's return changed by `change`, both recalculated.
    bool changePerson(bool spouse, const std::function<void(ReturnInput&)>& change, QString* why);
    QString personOf(bool spouse) const;

    ReturnWindow* m_window;
    QMenu* m_menu;
    QTabBar* m_people;
    QVBoxLayout* m_rows;
    std::vector<QLabel*> m_labels;
    std::vector<QPushButton*> m_buttons;
    // Told once, shown until the next calculation after it.
    QStringList m_told;
    bool m_keepTold = false;
    // Per return: the move of the children's amount told; Schedule SK(S2) removed by the user, so
    // not added by itself again; an addition of it waiting for the window's next turn.
    bool m_childrenMoveTold[2] = {false, false};
    bool m_schedule2Declined[2] = {false, false};
    bool m_schedule2Pending = false;
};
