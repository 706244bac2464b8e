#pragma once
// Worksheet pages: one worksheet data object, its own fields editable and its result.

#include "Worksheets.h"

#include <QWidget>

#include <vector>

class CTaxData_Form;
class DoubleLineEdit;
class QLabel;

class PpgWizardPage : public QWidget {
    Q_OBJECT
public:
    PpgWizardPage(CWSBaseData* worksheet, CTaxData_Form* form, QWidget* parent);
    ~PpgWizardPage() override;

    CWSBaseData* worksheet() const { return m_worksheet; }
    CTaxData_Form* form() const { return m_form; }
    const QString& title() const { return m_title; }
    // The tab of the `n`th of several pages of one line: the dependant's name where the page
    // has a dependant chosen and the return names one, else "Dependant n"; the title for a
    // page without a dependant.
    QString tabTitle(int n) const;

    // Fills every editor and the result from the worksheet.
    virtual void refresh();
    // The editor of a worksheet field (object name: the field's name).
    QWidget* editor(const QString& fieldName) const;
    // The result as shown; null when the worksheet has none.
    DoubleLineEdit* resultEdit() const { return m_result; }
    const QString& lastInputError() const { return m_lastInputError; }

Q_SIGNALS:
    // A worksheet field took a new value.
    void worksheetEdited();

protected:
    // Builds the editors; a subclass calls it once it has set its title and texts.
    void build(const QString& title, const QString& note, const QString& resultText);
    // The label of a worksheet field on this page.
    virtual QString fieldText(const QString& fieldName) const;

private:
    void store(QWidget* editor, CField* field);

    CWSBaseData* m_worksheet;
    CTaxData_Form* m_form;
    QString m_title;
    QLabel* m_titleLabel = nullptr;
    DoubleLineEdit* m_result = nullptr;
    std::vector<std::pair<QWidget*, CField*>> m_editors;
    QString m_lastInputError;
    bool m_filling = false;
};

class WSAgeAmount_tab1 : public PpgWizardPage {
    Q_OBJECT
public:
    WSAgeAmount_tab1(CWSAgeAmtData* worksheet, CTaxData_Form* form, QWidget* parent);
};

class WSInfirmDepAmt_Dep : public PpgWizardPage {
    Q_OBJECT
public:
    WSInfirmDepAmt_Dep(CWSInfirmDepAmtData* worksheet, CTaxData_Form* form, QWidget* parent);
};

class WSCaregiverAmt_Dep : public PpgWizardPage {
    Q_OBJECT
public:
    WSCaregiverAmt_Dep(CWSCaregiverAmtData* worksheet, CTaxData_Form* form, QWidget* parent);
};

class WS58440_DisabilitySelf_tab1 : public PpgWizardPage {
    Q_OBJECT
public:
    WS58440_DisabilitySelf_tab1(CWSDisabilityAmtData* worksheet, CTaxData_Form* form,
                                QWidget* parent);
};

class WS58480_DisabilityDepTransfer_tab1 : public PpgWizardPage {
    Q_OBJECT
public:
    WS58480_DisabilityDepTransfer_tab1(CWSDisabilityTransferAmtData* worksheet,
                                       CTaxData_Form* form, QWidget* parent);
};
