#include "Json.h"

#include <QStringView>

#include <charconv>
#include <cmath>
#include <cstring>
#include <algorithm>
#include <limits>
#include <new>

namespace {

// Formats `n` into `buffer` (at least 32 bytes) and answers the length.
int formatNumber(double n, char* buffer, size_t size)
{
    if (!std::isfinite(n)) {
        std::memcpy(buffer, "null", 4); // JSON has no infinities; amounts never hold one
        return 4;
    }
    if (n == 0.0) {
        buffer[0] = '0'; // also -0
        return 1;
    }
    // Whole amounts in plain digits ("200000", not "2e+05"); other numbers in the shortest text
    // that reads back as the same double.
    const double magnitude = std::fabs(n);
    if (n == std::trunc(n) && magnitude < 1e17) {
        if (magnitude < 9e15) // exact as an integer
            return static_cast<int>(std::to_chars(buffer, buffer + size, static_cast<long long>(n)).ptr - buffer);
        return static_cast<int>(std::to_chars(buffer, buffer + size, n, std::chars_format::fixed).ptr - buffer);
    }
    // Dollars and cents, the common case, without the general search: below 2^43 neighbouring
    // doubles are closer than a thousandth, so when cents/100 is the very double (both it and the
    // reading of "d.cc" are the rational rounded once), those digits are the shortest text, and
    // fixed notation is never longer than the exponent form for them.
    if (magnitude < 8.0e12) {
        const double hundredths = std::nearbyint(n * 100.0);
        if (hundredths / 100.0 == n) {
            long long cents = static_cast<long long>(hundredths);
            char* p = buffer;
            if (cents < 0) {
                *p++ = '-';
                cents = -cents;
            }
            p = std::to_chars(p, buffer + size, cents / 100).ptr;
            const int fraction = static_cast<int>(cents % 100);
            *p++ = '.';
            *p++ = static_cast<char>('0' + fraction / 10);
            if (fraction % 10 != 0)
                *p++ = static_cast<char>('0' + fraction % 10);
            return static_cast<int>(p - buffer);
        }
    }
    return static_cast<int>(std::to_chars(buffer, buffer + size, n).ptr - buffer);
}

// The escape of each ASCII character: 0 none, else the letter after the backslash ('u' for \u00XX).
struct EscapeTable {
    char escape[128] = {};
    constexpr EscapeTable()
    {
        for (int c = 0; c < 0x20; ++c)
            escape[c] = 'u';
        escape[int('"')] = '"';
        escape[int('\\')] = '\\';
        escape[int('\b')] = 'b';
        escape[int('\f')] = 'f';
        escape[int('\n')] = 'n';
        escape[int('\r')] = 'r';
        escape[int('\t')] = 't';
    }
};
constexpr EscapeTable kEscapes;

} // namespace

void JsonStream::text(const QString& s)
{
    const QChar* chars = s.constData();
    const size_t size = static_cast<size_t>(s.size());
    // Six bytes per UTF-16 unit at most (\u00XX); a pair of them gives four bytes of UTF-8.
    char* p = room(6 * size + 2);
    *p++ = '"';
    size_t i = 0;
    while (i < size) {
        const ushort c = chars[i].unicode();
        if (c < 0x80) {
            const char e = kEscapes.escape[c];
            if (e == 0) {
                *p++ = static_cast<char>(c);
            } else {
                *p++ = '\\';
                *p++ = e;
                if (e == 'u') {
                    static const char hex[] = "0123456789abcdef";
                    *p++ = '0';
                    *p++ = '0';
                    *p++ = hex[c >> 4];
                    *p++ = hex[c & 15];
                }
            }
            ++i;
        } else if (c < 0x800) {
            *p++ = static_cast<char>(0xc0 | (c >> 6));
            *p++ = static_cast<char>(0x80 | (c & 0x3f));
            ++i;
        } else {
            // The rest, surrogate pairs and lone surrogates included, through Qt's own encoder.
            const size_t other = i;
            while (i < size && chars[i].unicode() >= 0x800)
                ++i;
            const QByteArray utf8 = QStringView(chars + other, static_cast<qsizetype>(i - other)).toUtf8();
            std::memcpy(p, utf8.constData(), static_cast<size_t>(utf8.size()));
            p += utf8.size();
        }
    }
    *p++ = '"';
    m_size = static_cast<size_t>(p - m_data);
}

JsonStream::JsonStream(QByteArray* out, bool pretty) : m_out(out), m_size(static_cast<size_t>(out->size())), m_pretty(pretty)
{
    grow(4096);
}

JsonStream::~JsonStream()
{
    m_out->resize(static_cast<int>(m_size));
}

void JsonStream::grow(size_t n)
{
    const size_t wanted = std::max(m_size + n, 2 * m_capacity);
    if (wanted > size_t(std::numeric_limits<int>::max()) - 64)
        throw std::bad_alloc(); // beyond what a QByteArray holds
    m_out->resize(static_cast<int>(wanted));
    m_data = m_out->data();
    m_capacity = wanted;
}

void JsonStream::newLine(size_t depth)
{
    char* p = room(1 + 2 * depth);
    *p = '\n';
    std::memset(p + 1, ' ', 2 * depth);
    m_size += 1 + 2 * depth;
}

void JsonStream::beforeValue()
{
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    beforeItem();
}

void JsonStream::beforeItem()
{
    if (m_open.empty())
        return;
    if (!m_open.back())
        put(',');
    m_open.back() = false;
    if (m_pretty)
        newLine(m_open.size());
}

void JsonStream::begin(char bracket)
{
    beforeValue();
    put(bracket);
    m_open.push_back(true);
}

void JsonStream::end(char bracket)
{
    const bool empty = m_open.back();
    m_open.pop_back();
    if (!empty && m_pretty)
        newLine(m_open.size());
    put(bracket);
}

void JsonStream::key(const QString& name)
{
    beforeItem();
    text(name);
    if (m_pretty)
        put(": ", 2);
    else
        put(':');
    m_afterKey = true;
}

void JsonStream::null()
{
    beforeValue();
    put("null", 4);
}

void JsonStream::boolean(bool b)
{
    beforeValue();
    if (b)
        put("true", 4);
    else
        put("false", 5);
}

void JsonStream::number(double n)
{
    beforeValue();
    put(m_number, static_cast<size_t>(formatNumber(n, m_number, sizeof m_number)));
}

void JsonStream::string(const QString& s)
{
    beforeValue();
    text(s);
}

void JsonStream::value(const JsonValue& v)
{
    switch (v.type()) {
    case JsonValue::Type::Null:
        null();
        return;
    case JsonValue::Type::Bool:
        boolean(v.toBool());
        return;
    case JsonValue::Type::Number:
        number(v.toNumber());
        return;
    case JsonValue::Type::String:
        string(v.toString());
        return;
    case JsonValue::Type::Array:
        beginArray();
        for (const JsonValue& item : v.items())
            value(item);
        endArray();
        return;
    case JsonValue::Type::Object:
        beginObject();
        for (const JsonValue::Member& m : v.members()) {
            key(m.first);
            value(m.second);
        }
        endObject();
        return;
    }
}

QByteArray formatJsonNumber(double n)
{
    char buffer[64];
    return QByteArray(buffer, formatNumber(n, buffer, sizeof buffer));
}

QByteArray writeJson(const JsonValue& value)
{
    QByteArray out;
    {
        JsonStream w(&out, true);
        w.value(value);
        w.lineEnd();
    }
    return out;
}

QByteArray writeJsonCompact(const JsonValue& value)
{
    QByteArray out;
    appendJsonCompact(value, &out);
    return out;
}

void appendJsonCompact(const JsonValue& value, QByteArray* out)
{
    JsonStream w(out, false);
    w.value(value);
}
