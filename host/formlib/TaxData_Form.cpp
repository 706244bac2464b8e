/*
 * Provides the shared behaviour of a form by walking its list of fields and its list of
 * worksheets. Copying, comparing, saving and XML output all take values from each field's toJson,
 * so none of them depends on the kind of field. Restoring runs in two passes, a check of the whole
 * input and then the writing. The remaining methods are mostly neutral defaults that return 0 or
 * false and leave their arguments alone.
 */
#include "TaxData_Form.h"

#include <QJsonArray>
#include <QXmlStreamWriter>

// The form number is narrowed to 16 bits, so a form type must fit in that range.
CTaxData_Form::CTaxData_Form(ENUMTYPE_FORM formType) : m_formType(static_cast<int16_t>(formType)) {}

CTaxData_Form::~CTaxData_Form() = default;

int CTaxData_Form::getUIPages(std::list<BaseTaxPage*>&, QWidget*)
{
    return 0;
}

namespace {

// Both fields must be of the same kind, as nothing is checked here: a float field given a text
// would become 0.
void copyValue(CField& to, const CField& from)
{
    to.fromJson(from.toJson());
}

} // namespace

CTaxData_Form& CTaxData_Form::operator=(const CTaxData_Form& other)
{
    // Fields are paired by position, not by name, so both forms must list them in the same order.
    // If the counts differ nothing is copied, not even the province, and the caller gets no sign
    // of it.
    if (this == &other || other.m_fieldList.size() != m_fieldList.size()
        || other.m_worksheetList.size() != m_worksheetList.size())
        return *this;
    for (size_t i = 0; i < m_fieldList.size(); ++i)
        copyValue(*m_fieldList[i], *other.m_fieldList[i]);
    for (size_t w = 0; w < m_worksheetList.size(); ++w) {
        const auto& mine = m_worksheetList[w]->fields();
        const auto& theirs = other.m_worksheetList[w]->fields();
        // Worksheets of unequal length copy only the leading fields that both have.
        for (size_t i = 0; i < mine.size() && i < theirs.size(); ++i)
            copyValue(*mine[i], *theirs[i]);
    }
    residenceProvince = other.residenceProvince;
    return *this;
}

bool CTaxData_Form::operator!=(const CTaxData_Form& other) const
{
    return ReFileCompareFields(other);
}

bool CTaxData_Form::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE)
{
    return false;
}

// Puts listed fields and worksheet fields back to their initial values; residenceProvince keeps
// its value.
void CTaxData_Form::ChangeToNewYearData(bool)
{
    for (CField* f : m_fieldList)
        f->resetToInitial();
    for (CWSBaseData* ws : m_worksheetList) {
        for (CField* f : ws->fields())
            f->resetToInitial();
    }
}

void CTaxData_Form::SyncSharedData(CTaxData_Form*) {}

int CTaxData_Form::constZeroHook()
{
    return 0;
}

bool CTaxData_Form::Serialize(QJsonObject& data, bool storing, FieldError* error)
{
    // Storing replaces whatever `data` held and cannot fail; `error` matters only when reading.
    if (storing) {
        data = saveFields();
        return true;
    }
    return restoreFields(data, error);
}

void CTaxData_Form::SerializeXml(QXmlStreamWriter& xml) const
{
    // The order is fixed: the start opens the form element that the end closes.
    SerializeXmlStart(xml);
    SerializeXmlBody(xml);
    SerializeXmlEnd(xml);
}

void CTaxData_Form::SerializeXmlStart(QXmlStreamWriter& xml) const
{
    xml.writeStartElement(QStringLiteral("form"));
    xml.writeAttribute(QStringLiteral("type"), QString::number(m_formType));
}

namespace {

void writeFieldXml(QXmlStreamWriter& xml, const CField& f)
{
    const QJsonValue v = f.toJson();
    xml.writeStartElement(QStringLiteral("field"));
    xml.writeAttribute(QStringLiteral("name"), f.name());
    // JSON has one number type, so integer and boolean fields pass here too. Seventeen significant
    // digits let a double be read back exactly: 0.1 is written as 0.10000000000000001. A null
    // value leaves the element empty.
    if (v.isDouble())
        xml.writeCharacters(QString::number(v.toDouble(), 'g', 17));
    else if (v.isString())
        xml.writeCharacters(v.toString());
    xml.writeEndElement();
}

} // namespace

void CTaxData_Form::SerializeXmlBody(QXmlStreamWriter& xml) const
{
    for (const CField* f : m_fieldList)
        writeFieldXml(xml, *f);
    for (const CWSBaseData* ws : m_worksheetList) {
        // Nesting the fields in their worksheet's element keeps equal field names in two
        // worksheets apart.
        xml.writeStartElement(QStringLiteral("worksheet"));
        xml.writeAttribute(QStringLiteral("name"), ws->name());
        for (const CField* f : ws->fields())
            writeFieldXml(xml, *f);
        xml.writeEndElement();
    }
}

void CTaxData_Form::SerializeXmlEnd(QXmlStreamWriter& xml) const
{
    xml.writeEndElement();
}

int CTaxData_Form::deduceEntity()
{
    return 0;
}

CString CTaxData_Form::GetDisplayName() const
{
    return CString(QStringLiteral("Form %1").arg(m_formType));
}

int CTaxData_Form::Calculate()
{
    return 0;
}

int CTaxData_Form::Calculate02()
{
    return 0;
}

bool CTaxData_Form::ReFileCompareFields(const CTaxData_Form& other) const
{
    // Returns true when the forms differ. The objects are keyed by name, so field order does not
    // matter, and residenceProvince is not compared.
    return saveFields() != other.saveFields();
}

int CTaxData_Form::Warning(std::list<CString>&)
{
    return 0;
}

int CTaxData_Form::Validate(unsigned char, std::list<CString>&)
{
    return 0;
}

int CTaxData_Form::ValidateAndCorrect(unsigned char, std::list<CString>&)
{
    return 0;
}

void CTaxData_Form::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}

void CTaxData_Form::SetDepInfo(DependantInfoStruct* deps)
{
    // Only the pointer is kept, so the records must outlive their use by this form.
    m_depInfo = deps;
}

CField* CTaxData_Form::findField(const QString& name) const
{
    for (CField* f : m_fieldList) {
        if (f->name() == name)
            return f;
    }
    return nullptr;
}

CWSBaseData* CTaxData_Form::findWorksheet(const QString& name) const
{
    for (CWSBaseData* ws : m_worksheetList) {
        if (ws->name() == name)
            return ws;
    }
    return nullptr;
}

// Fields and worksheets share one set of keys. Their names must be unique across both, because
// insert replaces an earlier entry with the same key.
QJsonObject CTaxData_Form::saveFields() const
{
    QJsonObject out;
    for (const CField* f : m_fieldList)
        out.insert(f->name(), f->toJson());
    for (const CWSBaseData* ws : m_worksheetList) {
        QJsonObject fields;
        for (const CField* f : ws->fields())
            fields.insert(f->name(), f->toJson());
        out.insert(ws->name(), fields);
    }
    return out;
}

// Stops at the first refusal and changes no field. Names absent from `data` are not an error, but
// an unknown name is.
bool CTaxData_Form::checkStored(const QJsonObject& data, FieldError* error) const
{
    auto refuse = [error](const QString& path, const QString& message) {
        if (error)
            *error = {path, message};
        return false;
    };
    QString why;
    for (auto it = data.begin(); it != data.end(); ++it) {
        if (const CField* f = findField(it.key())) {
            if (!f->acceptsJson(it.value(), &why))
                return refuse(it.key(), why);
            continue;
        }
        const CWSBaseData* ws = findWorksheet(it.key());
        if (!ws)
            return refuse(it.key(), QStringLiteral("unknown field or worksheet"));
        if (!it.value().isObject())
            return refuse(it.key(), QStringLiteral("expected an object of worksheet fields"));
        const QJsonObject fields = it.value().toObject();
        for (auto wf = fields.begin(); wf != fields.end(); ++wf) {
            // The slash tells the caller which worksheet the refused field belongs to, as in
            // "worksheet/field".
            const QString path = it.key() + QLatin1Char('/') + wf.key();
            const CField* f = ws->field(wf.key());
            if (!f)
                return refuse(path, QStringLiteral("unknown worksheet field"));
            if (!f->acceptsJson(wf.value(), &why))
                return refuse(path, why);
        }
    }
    return true;
}

bool CTaxData_Form::restoreFields(const QJsonObject& data, FieldError* error)
{
    // Checking everything before the first write means that refused data leaves the form as it
    // was.
    if (!checkStored(data, error))
        return false;
    // Fields that `data` does not mention keep their current values; nothing is reset first.
    for (auto it = data.begin(); it != data.end(); ++it) {
        if (CField* f = findField(it.key())) {
            f->fromJson(it.value());
            continue;
        }
        // The lookups from here on need no null test, because checkStored has already found each
        // worksheet and field by the same names.
        CWSBaseData* ws = findWorksheet(it.key());
        const QJsonObject fields = it.value().toObject();
        for (auto wf = fields.begin(); wf != fields.end(); ++wf)
            ws->field(wf.key())->fromJson(wf.value());
    }
    return true;
}

CProvinceTaxData_Form::CProvinceTaxData_Form(ENUMTYPE_FORM formType) : CTaxData_Form(formType) {}

CProvinceTaxData_Form::~CProvinceTaxData_Form() = default;
