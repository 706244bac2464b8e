#pragma once
// Base of every form page. A page lays its lines out as widgets and, in InitFieldMap(), tells
// this class which widget shows which field and of what kind the widget is. From then on this
// class fills the widgets from the fields, stores what the user edits, has the document
// recalculate the return, and opens worksheet pages.

#include "TaxData_Form.h"

#include <QDate>
#include <QDialog>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <list>
#include <map>
#include <vector>

class CField;
class CT1ComboBox;
class CTaxDocumentBase;
class DoubleLineEdit;
class PpgWizardPage;
class StringLineEdit;
class StyledCheckBox;
class StyledDateEdit;

class BaseTaxPage : public QWidget {
    Q_OBJECT
public:
    // The six kinds of bound widget, in the order of the map pairs.
    enum class BindKind { Float, Calc, Check, Combo, Date, String };

    // One row of a page's binding table: the widget's object name, its kind and its field.
    struct Binding {
        const char* name;
        BindKind kind;
        CField* field;
    };

    // What is bound, in the order of registration (a name bound again keeps its first place).
    struct BoundWidget {
        QString name;
        BindKind kind;
        QWidget* widget;
        CField* field;
    };

    BaseTaxPage(int pageNumber, CTaxData_Form* data, QWidget* parent);
    BaseTaxPage(const char* name, CTaxData_Form* data, QWidget* parent);
    ~BaseTaxPage() override;

    virtual void onFocussed();
    // Fills every bound widget from its field.
    virtual void GetDataFromDoc();
    // Stores every editable widget into its field; false (nothing stored) when one is refused.
    virtual bool PutDataToDoc();
    virtual void AutoDataCorrection();
    virtual QString getTooltip(const QString& fieldName);
    // True when every editable widget holds a value its field accepts.
    virtual bool CheckData();
    // A field was edited: the document recalculates the return and every open page refreshes.
    virtual void CalcFormData(CField* changed);
    virtual void InitFieldMap();
    // Shows the worksheet pages of an id in a dialog; answers how many pages it shows.
    virtual int ShowWorksheetEditDlg(int id, long param);
    virtual QString getWSDefaultTitle(int id);
    bool event(QEvent* e) override;
    virtual PpgWizardPage* getWorksheetEditDlg(int id, long param, QString& title);
    virtual int getWorksheetEditDlg(int id, long param, QString& title,
                                    std::list<PpgWizardPage*>& pages);

    int pageNumber() const { return m_pageNumber; }
    const QString& pageName() const { return m_pageName; }
    CTaxData_Form* data() const { return m_data; }

    // The document whose return the page shows; the page registers itself as open there.
    void setDocument(CTaxDocumentBase* document);
    CTaxDocumentBase* document() const { return m_document; }

    const std::vector<BoundWidget>& boundWidgets() const { return m_bound; }
    const BoundWidget* boundWidget(const QString& name) const;
    // "fld_x" for a field of the data object, "worksheet/field" for a worksheet's field, ""
    // for a field that is registered nowhere.
    QString fieldPath(const CField* field) const;
    static const char* kindName(BindKind kind);

    // The last edit that was refused ("" when none): which field and why.
    const QString& lastInputError() const { return m_lastInputError; }
    // The worksheet dialog that is open, if any.
    QDialog* worksheetDialog() const { return m_worksheetDialog; }

Q_SIGNALS:
    void inputRejected(const QString& fieldName, const QString& message);
    // An amount typed into `fieldName` was stored as `entered`; the recalculation follows.
    void amountStored(const QString& fieldName, double entered);

public Q_SLOTS:
    void onFloatEditFinished();
    void onBoolChanged(int state);
    void onCmbCurIndexChanged(int index);
    void onDateChanged(const QDate& date);
    void onStringEditFinished();

protected:
    // Binds one row: finds the child widget by name, enters it in its kind's map pair, does the
    // kind's set-up and connects the kind's signal. False when the page has no such widget.
    bool bindField(const char* name, BindKind kind, CField* field);
    template <size_t N>
    void bindFields(const Binding (&rows)[N])
    {
        for (const Binding& row : rows)
            bindField(row.name, row.kind, row.field);
    }

public:
    std::map<QString, DoubleLineEdit*> m_mapFloatEdit;
    std::map<DoubleLineEdit*, CField*> m_mapFloatEditField;
    std::map<QString, DoubleLineEdit*> m_mapCalcEdit;
    std::map<DoubleLineEdit*, CField*> m_mapCalcEditField;
    std::map<QString, StyledCheckBox*> m_mapCheckBox;
    std::map<StyledCheckBox*, CField*> m_mapCheckBoxField;
    std::map<QString, CT1ComboBox*> m_mapComboBox;
    std::map<CT1ComboBox*, CField*> m_mapComboBoxField;
    std::map<QString, StyledDateEdit*> m_mapDateEdit;
    std::map<StyledDateEdit*, CField*> m_mapDateEditField;
    std::map<QString, StringLineEdit*> m_mapStringEdit;
    std::map<StringLineEdit*, CField*> m_mapStringEditField;

private:
    void connectHostButtons();
    void copyDependantInfo();
    void rejectInput(QWidget* widget, const QString& message);
    void acceptInput(QWidget* widget);
    bool storeFloat(DoubleLineEdit* edit, CField* field, bool* changed);
    bool storeString(StringLineEdit* edit, CField* field, bool* changed);
    void showField(QWidget* widget, BindKind kind, const CField* field);

    int m_pageNumber = 0;
    QString m_pageName;
    CTaxData_Form* m_data;
    CTaxDocumentBase* m_document = nullptr;
    std::vector<BoundWidget> m_bound;
    QString m_lastInputError;
    QPointer<QDialog> m_worksheetDialog;
    bool m_hostButtonsConnected = false;
    bool m_filling = false;
};
