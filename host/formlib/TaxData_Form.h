#pragma once
// Base of every form data object: the field and worksheet lists, the dependant list and the
// return-wide answers the host sets, with the virtual operations modules override.

#include "Fields.h"
#include "Helpers.h"
#include "Worksheets.h"

#include <QJsonObject>
#include <QObject>

#include <cstdint>
#include <list>
#include <vector>

class BaseTaxPage;
class QWidget;
class QXmlStreamWriter;

// Where a stored value was refused: the path inside the form ("fld_x" or "worksheet/field").
struct FieldError {
    QString path;
    QString message;
};

class CTaxData_Form : public QObject {
    Q_OBJECT
public:
    explicit CTaxData_Form(ENUMTYPE_FORM formType);
    ~CTaxData_Form() override;

    virtual int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent);
    // Copies every registered value from a form of the same layout.
    virtual CTaxData_Form& operator=(const CTaxData_Form& other);
    virtual bool operator!=(const CTaxData_Form& other) const;
    virtual bool ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE);
    // Puts every registered field and worksheet field back to its initial value.
    virtual void ChangeToNewYearData(bool);
    virtual void SyncSharedData(CTaxData_Form* other);
    virtual int constZeroHook();
    // storing: writes every field and worksheet field by name into `data`.
    // loading: checks all of `data`, then restores it; nothing changes when it is refused.
    virtual bool Serialize(QJsonObject& data, bool storing, FieldError* error);
    virtual void SerializeXml(QXmlStreamWriter& xml) const;
    virtual void SerializeXmlStart(QXmlStreamWriter& xml) const;
    virtual void SerializeXmlBody(QXmlStreamWriter& xml) const;
    virtual void SerializeXmlEnd(QXmlStreamWriter& xml) const;
    virtual int deduceEntity();
    virtual CString GetDisplayName() const;
    virtual int Calculate();
    virtual int Calculate02();
    // True when a registered value differs from the other form's.
    virtual bool ReFileCompareFields(const CTaxData_Form& other) const;
    virtual int Warning(std::list<CString>& messages);
    virtual int Validate(unsigned char, std::list<CString>& messages);
    virtual int ValidateAndCorrect(unsigned char, std::list<CString>& messages);
    virtual void WriteNetfile(unsigned char, NetfileGenObjParamStru& param);
    virtual void SetDepInfo(DependantInfoStruct* deps);

    bool isCoupledReturn() const { return m_coupledReturn; }
    int getMainTaxProvince() const { return m_mainTaxProvince; }
    void setCoupledReturn(bool coupled) { m_coupledReturn = coupled; }
    void setMainTaxProvince(int province) { m_mainTaxProvince = province; }

    int16_t formType() const { return m_formType; }
    const std::vector<CField*>& fieldList() const { return m_fieldList; }
    const std::vector<CWSBaseData*>& worksheetList() const { return m_worksheetList; }
    CField* findField(const QString& name) const;
    CWSBaseData* findWorksheet(const QString& name) const;
    DependantInfoStruct* depInfo() const { return m_depInfo; }

    QJsonObject saveFields() const;
    bool restoreFields(const QJsonObject& data, FieldError* error);

    int residenceProvince = PROVINCE_SK;
    bool keepEnteredAmounts = false;

protected:
    void appendField(CField& field) { m_fieldList.push_back(&field); }
    void appendWorksheet(CWSBaseData& worksheet) { m_worksheetList.push_back(&worksheet); }

private:
    bool checkStored(const QJsonObject& data, FieldError* error) const;

    int16_t m_formType;
    std::vector<CField*> m_fieldList;
    std::vector<CWSBaseData*> m_worksheetList;
    DependantInfoStruct* m_depInfo = nullptr;
    bool m_coupledReturn = false;
    int m_mainTaxProvince = PROVINCE_SK;
};

// Base of the provincial tax form's data object.
class CProvinceTaxData_Form : public CTaxData_Form {
    Q_OBJECT
public:
    explicit CProvinceTaxData_Form(ENUMTYPE_FORM formType);
    ~CProvinceTaxData_Form() override;
};
