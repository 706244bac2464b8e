#pragma once
// Fields: one line of a form, holding a value that form code reads and writes directly.

#include "HostTypes.h"

#include <QDate>
#include <QJsonValue>
#include <QString>

class CField {
public:
    enum class Kind { Float, Percent, Int, Bool, String, Date };

    virtual ~CField();
    CField(const CField&) = delete;
    CField& operator=(const CField&) = delete;

    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    int code() const { return m_code; }
    bool isCalculated() const { return m_calculated; }
    int efileKind() const { return m_efileKind; }

    // Set by an assignment through the field's operator=; pages refresh changed fields.
    bool isChanged() const { return m_changed; }
    void clearChanged() { m_changed = false; }

    virtual Kind kind() const = 0;
    virtual void resetToInitial() = 0;
    virtual QJsonValue toJson() const = 0;
    // Checks a stored value without applying it; explains a refusal in `why`.
    virtual bool acceptsJson(const QJsonValue& v, QString* why) const = 0;
    // Applies a value that acceptsJson() accepted.
    virtual void fromJson(const QJsonValue& v) = 0;

protected:
    CField(int code, bool calculated, int efileKind)
        : m_code(code), m_calculated(calculated), m_efileKind(efileKind) {}
    void markChanged() { m_changed = true; }

private:
    QString m_name;
    int m_code;
    bool m_calculated;
    int m_efileKind;
    bool m_changed = false;
};

class CFloatField : public CField {
public:
    // flag, initial value, field code, calculated, attribute, e-file kind, flags word
    CFloatField(bool, double initial, int code, bool calculated, ENUMTYPE_FIELD_ATTR, int efileKind,
                unsigned int)
        : CField(code, calculated, efileKind), value(initial), m_initial(initial) {}
    CFloatField(double initial, int code) : CField(code, false, 0), value(initial), m_initial(initial) {}

    CFloatField& operator=(double v)
    {
        value = v;
        markChanged();
        return *this;
    }

    Kind kind() const override { return Kind::Float; }
    void resetToInitial() override { value = m_initial; }
    QJsonValue toJson() const override { return value; }
    bool acceptsJson(const QJsonValue& v, QString* why) const override;
    void fromJson(const QJsonValue& v) override { value = v.toDouble(); }
    double initialValue() const { return m_initial; }

    double value;

private:
    double m_initial;
};

class CPercentField : public CFloatField {
public:
    CPercentField(double initial, int code, bool, unsigned int) : CFloatField(initial, code) {}
    using CFloatField::operator=;
    Kind kind() const override { return Kind::Percent; }
};

class CIntField : public CField {
public:
    // field code, initial value, attribute
    CIntField(int code, int initial, ENUMTYPE_FIELD_ATTR)
        : CField(code, false, 0), value(initial), m_initial(initial) {}
    // field code, initial value, attribute, an int, flags word
    CIntField(int code, int initial, ENUMTYPE_FIELD_ATTR, int, unsigned int)
        : CField(code, false, 0), value(initial), m_initial(initial) {}

    Kind kind() const override { return Kind::Int; }
    void resetToInitial() override { value = m_initial; }
    QJsonValue toJson() const override { return value; }
    bool acceptsJson(const QJsonValue& v, QString* why) const override;
    void fromJson(const QJsonValue& v) override;

    int value;

private:
    int m_initial;
};

class CBoolField : public CField {
public:
    CBoolField(int code, int initial) : CField(code, false, 0), value(initial), m_initial(initial) {}
    CBoolField(int code, int initial, ENUMTYPE_FIELD_ATTR, int, unsigned int)
        : CField(code, false, 0), value(initial), m_initial(initial) {}

    Kind kind() const override { return Kind::Bool; }
    void resetToInitial() override { value = m_initial; }
    QJsonValue toJson() const override { return value; }
    bool acceptsJson(const QJsonValue& v, QString* why) const override;
    void fromJson(const QJsonValue& v) override;

    int value;

private:
    int m_initial;
};

class CStringField : public CField {
public:
    // field code, initial text, maximum length, flags word
    CStringField(int code, const char* initial, int maxLength, unsigned int)
        : CField(code, false, 0), value(initial), m_initial(initial), m_maxLength(maxLength) {}

    Kind kind() const override { return Kind::String; }
    void resetToInitial() override { value = m_initial; }
    QJsonValue toJson() const override { return QJsonValue(QString(value)); }
    bool acceptsJson(const QJsonValue& v, QString* why) const override;
    void fromJson(const QJsonValue& v) override { value = v.toString(); }
    int maxLength() const { return m_maxLength; }

    CString value;

private:
    CString m_initial;
    int m_maxLength;
};

class CDateField : public CField {
public:
    // field code, attribute
    CDateField(int code, ENUMTYPE_FIELD_ATTR) : CField(code, false, 0) {}
    // initial date, a flag, attribute, an int, flags word
    CDateField(const QDate& initial, bool, ENUMTYPE_FIELD_ATTR, int, unsigned int)
        : CField(0, false, 0), value(initial), m_initial(initial) {}

    Kind kind() const override { return Kind::Date; }
    void resetToInitial() override { value = m_initial; }
    QJsonValue toJson() const override;
    bool acceptsJson(const QJsonValue& v, QString* why) const override;
    void fromJson(const QJsonValue& v) override;

    QDate value;

private:
    QDate m_initial;
};

// Stored dates are "YYYY-MM-DD" with a year from kFirstStoredYear to kLastStoredYear; an
// unset date is null (or an empty text).
constexpr int kFirstStoredYear = 1900;
constexpr int kLastStoredYear = 2100;
QDate parseStoredDate(const QString& text, bool* ok);
