/*
 * Converts field values from and to JSON in two steps: acceptsJson() judges a value and can say
 * why it is refused, and fromJson() then stores it without reporting a refusal. Callers therefore
 * need to ask acceptsJson() first. For dates both steps go through parseStoredDate(), so a text is
 * judged and read by the same rules.
 */
#include "Fields.h"

#include <cmath>
#include <limits>

CField::~CField() = default;

namespace {

bool isIntegral(const QJsonValue& v, double* out)
{
    if (!v.isDouble())
        return false;
    const double d = v.toDouble();
    // The range test keeps a later cast to int defined: 3.0 passes, while 3.5 and 3000000000 are
    // refused.
    if (!std::isfinite(d) || d != std::trunc(d) || d < std::numeric_limits<int>::min()
        || d > std::numeric_limits<int>::max())
        return false;
    *out = d;
    return true;
}

void explain(QString* why, const char* text)
{
    if (why)
        *why = QString::fromUtf8(text);
}

} // namespace

bool CFloatField::acceptsJson(const QJsonValue& v, QString* why) const
{
    if (!v.isDouble() || !std::isfinite(v.toDouble())) {
        explain(why, "expected a number");
        return false;
    }
    return true;
}

bool CIntField::acceptsJson(const QJsonValue& v, QString* why) const
{
    double d;
    if (!isIntegral(v, &d)) {
        explain(why, "expected a whole number");
        return false;
    }
    return true;
}

void CIntField::fromJson(const QJsonValue& v)
{
    value = static_cast<int>(v.toDouble());
}

bool CBoolField::acceptsJson(const QJsonValue& v, QString* why) const
{
    double d;
    // d is read only once isIntegral() has succeeded, because a refusal leaves it unset.
    if (v.isBool() || (isIntegral(v, &d) && (d == 0 || d == 1)))
        return true;
    explain(why, "expected a flag (0 or 1)");
    return false;
}

void CBoolField::fromJson(const QJsonValue& v)
{
    value = v.isBool() ? (v.toBool() ? 1 : 0) : static_cast<int>(v.toDouble());
}

bool CStringField::acceptsJson(const QJsonValue& v, QString* why) const
{
    if (!v.isString()) {
        explain(why, "expected a text");
        return false;
    }
    if (v.toString().size() > m_maxLength) {
        if (why)
            *why = QStringLiteral("text longer than %1 characters").arg(m_maxLength);
        return false;
    }
    return true;
}

// An empty text counts as a valid unset date, so a null result alone does not mean failure; only
// ok tells the two apart.
QDate parseStoredDate(const QString& text, bool* ok)
{
    if (text.isEmpty()) {
        *ok = true;
        return QDate();
    }
    // Four digits, two and two (Qt would also take a signed or short year, "+020-01-01"), read
    // by hand: QDate::fromString goes through the date-time parser, which looks up
    // the local time zone on every call.
    auto digits = [&text](int from, int count) {
        int n = 0;
        for (int i = from; i < from + count; ++i) {
            const ushort c = text[i].unicode();
            if (c < '0' || c > '9')
                return -1;
            n = n * 10 + (c - '0');
        }
        return n;
    };
    *ok = false;
    // The length is tested first, which keeps the indexes here and in digits() within the text.
    if (text.size() != 10 || text[4] != QLatin1Char('-') || text[7] != QLatin1Char('-'))
        return QDate();
    const int year = digits(0, 4), month = digits(5, 2), day = digits(8, 2);
    // A part with a non-digit arrives here as -1. isValid() knows month lengths and leap years, so
    // 2021-02-29 is refused.
    if (year < kFirstStoredYear || year > kLastStoredYear || month < 0 || day < 0 || !QDate::isValid(year, month, day))
        return QDate();
    *ok = true;
    return QDate(year, month, day);
}

QJsonValue CDateField::toJson() const
{
    if (value.isNull())
        return QJsonValue(QJsonValue::Null);
    // Zero padding gives the ten characters that parseStoredDate() demands: 5 March 2020 becomes
    // 2020-03-05.
    return QString::asprintf("%04d-%02d-%02d", value.year(), value.month(), value.day());
}

bool CDateField::acceptsJson(const QJsonValue& v, QString* why) const
{
    if (v.isNull())
        return true;
    bool ok = false;
    if (v.isString())
        parseStoredDate(v.toString(), &ok);
    if (!ok)
        explain(why, "expected a date as \"YYYY-MM-DD\"");
    return ok;
}

void CDateField::fromJson(const QJsonValue& v)
{
    bool ok = false;
    // ok is not looked at: a text that does not parse leaves the date null, and the former value
    // is gone.
    value = v.isNull() ? QDate() : parseStoredDate(v.toString(), &ok);
}
