#pragma once
// The widgets pages are made of. Pages bind them to fields by object name (BaseTaxPage); the
// widgets themselves only show and edit text, and know nothing of fields.

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

class QAction;

// An amount. Shows a value with a set number of decimals (2 unless a page says otherwise) and
// reads back what the user typed. A widget with a worksheet id opens its page's worksheet pages
// on a double-click, with F4 or Alt+Down, or through the small button at its right end.
class DoubleLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DoubleLineEdit(QWidget* parent = nullptr);

    virtual void SetWorksheetID(int id);
    int worksheetId() const { return m_worksheetId; }

    int decimalPlaces() const { return m_decimalPlaces; }
    void setDecimalPlaces(int places);

    // Shows `value` rounded to the decimal places, with thousands separators.
    void setAmount(double value);
    // Reads the text as amount(): in the pages' language, an empty text 0. Answers false, with
    // the reason in `why` (in the pages' language), for anything that is not an amount.
    bool amount(double* value, QString* why) const;
    // An amount as typed in the language of QLocale's default (French, else English): in French
    // "1 234,50" (any kind of space), "12,5" or "12.5"; in English "1,234.50" or "1 234.50".
    // A leading "-" and a "$" are allowed. Anything else, or ambiguous ("12,5" in English), is
    // refused and never read as another number.
    static bool readAmount(const QString& text, double* value, QString* why);
    // `value` as the pages' language shows it: "3 000,00" in French, "3,000.00" in English.
    static QString formatAmount(double value, int decimalPlaces = 2);

    // Asks the page that holds the widget for the worksheet pages of its id.
    void openWorksheet();

    // Wide enough for an amount in the millions, and for the worksheet button when there is one.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

Q_SIGNALS:
    void worksheetRequested(int id);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int m_worksheetId = 0;
    int m_decimalPlaces = 2;
    QAction* m_worksheetAction = nullptr;
};

// Largest amount the pages accept, in dollars.
constexpr double kMaxPageAmount = 1e12;

class StringLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit StringLineEdit(QWidget* parent = nullptr);
};

class StyledCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit StyledCheckBox(QWidget* parent = nullptr);
};

// A date that may be unset: the earliest date of the range stands for "no date" and shows blank.
class StyledDateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit StyledDateEdit(QWidget* parent = nullptr);

    // A null date clears the widget.
    void setFieldDate(const QDate& date);
    // Null when the widget is clear.
    QDate fieldDate() const;

    static QDate noDate();
};

// The description of a line: its text over a thin rule, as on the printed form.
class UnderlineLabel : public QLabel {
    Q_OBJECT
public:
    explicit UnderlineLabel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A choice. Each item carries the number that the bound integer field holds.
class CT1ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit CT1ComboBox(QWidget* parent = nullptr);

    // Graduate retention program types 1 to 4 and "none" (0). Loading twice leaves one list.
    void LoadSKGraduateRententionProgramType();

    // The item whose number is `value`; -1 when no item has it.
    int indexOfValue(int value) const;
    // The number of the current item; 0 when none is current.
    int currentValue() const;
};
