#pragma once
// The return's own information, outside the provincial forms: the taxpayer and days of
// residence, the federal amounts and federal forms the provincial forms read (each labelled
// with its federal line or form), the spouse, and the dependants. Its groups, fields, labels and
// limits are the return file's key tables' (ReturnFile.h). It edits a copy of the return file's
// information and tells when an edit is to be recalculated. The flags that a birth date, the
// marital status or its change decide follow them and are shown, not edited, while they do.

#include "ReturnFile.h"

#include <QWidget>

#include <functional>
#include <vector>

class QFormLayout;
class QGroupBox;
class QTableWidget;
class QVBoxLayout;

class ReturnInfoPage : public QWidget {
    Q_OBJECT
public:
    explicit ReturnInfoPage(QWidget* parent = nullptr);

    // Shows `input` (its `forms` and `coupled` are kept as they are and not shown).
    void setInput(const ReturnInput& input);
    const ReturnInput& input() const { return m_input; }

    QTableWidget* dependants() const { return m_dependants; }
    QTableWidget* foreignTaxCredits() const { return m_t2036; }

public Q_SLOTS:
    void addDependant();
    void removeDependant();
    void addForeignTaxCredit();
    void removeForeignTaxCredit();

Q_SIGNALS:
    // The information was edited: the return is to be recalculated with input().
    void edited();
    // An entry was refused and the information kept: `where` is the entry's label.
    void entryRefused(const QString& where, const QString& why);

private:
    // Where an entry lives in the return: null when its federal form is not in the return.
    using AmountOf = std::function<double*(ReturnInput&)>;
    using OptionalAmountOf = std::function<std::optional<double>*(ReturnInput&)>;
    using FlagOf = std::function<bool*(ReturnInput&)>;
    using NumberOf = std::function<int*(ReturnInput&)>;
    using TextOf = std::function<QString*(ReturnInput&)>;
    using DateOf = std::function<QDate*(ReturnInput&)>;
    // Whether the entry follows from another one (an age flag from a birth date) as `input` is.
    using Decided = std::function<bool(const ReturnInput&)>;

    void addAmount(QFormLayout* form, const QString& name, const QString& label, AmountOf amount);
    // An amount that may be left blank: blank is "absent" (`blank` says what that means).
    void addOptionalAmount(QFormLayout* form, const QString& name, const QString& label,
                           const QString& blank, OptionalAmountOf amount);
    void addFlag(QFormLayout* form, const QString& name, const QString& label, FlagOf flag, Decided decided);
    // A yes or no held as 1 or 0.
    void addWholeFlag(QFormLayout* form, const QString& name, const QString& label, NumberOf number);
    void addProvince(QFormLayout* form, const QString& name, const QString& label, NumberOf number);
    void addText(QFormLayout* form, const QString& name, const QString& label, bool socialInsuranceNumber,
                 TextOf text);
    // A birth date is not after the year; a change of the year is in it.
    enum class DateRule { Any, Birth, In2020 };
    void addDate(QFormLayout* form, const QString& name, const QString& label, DateRule rule, DateOf date);
    void addChoice(QFormLayout* form, const QString& name, const QString& label, const ReturnKey& key, TextOf text);
    // Takes `edited` when the return file would take it, else tells why at `label`.
    bool accept(ReturnInput edited, const QString& label);
    void addNumber(QFormLayout* form, const QString& name, const QString& label, int low, int high,
                   NumberOf number);
    // A federal form that is in the return or not; its lines are enabled while it is.
    QFormLayout* addFederalForm(QVBoxLayout* column, const ReturnKey& form);
    // The entries of a key, as its member's type wants them.
    void addEntries(QFormLayout* form, const ReturnSection& section, const QString& name, const ReturnKey& key);
    void showAll();
    void showFields();
    void readDependants();
    void readForeignTaxCredits();
    void changed();

    ReturnInput m_input;
    std::vector<std::function<void()>> m_show;
    QTableWidget* m_dependants = nullptr;
    QTableWidget* m_t2036 = nullptr;
    // The keys of a dependant and of a Form T2036: the tables' columns.
    const std::vector<ReturnKey>* m_dependantKeys = nullptr;
    const std::vector<ReturnKey>* m_t2036Keys = nullptr;
    bool m_filling = false;
};
