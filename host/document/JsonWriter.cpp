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

// Writes into the caller's QByteArray after what it already holds, through a raw cursor; the
// array is cut to the written length at the end, so the text is never copied.
class Writer {
public:
    Writer(QByteArray* out, bool pretty) : m_out(out), m_size(out->size()), m_pretty(pretty) { grow(4096); }
    ~Writer() { m_out->resize(static_cast<int>(m_size)); }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void value(const JsonValue& v, int depth);
    void put(char c)
    {
        *room(1) = c;
        ++m_size;
    }

private:
    // Room for `n` more bytes at the cursor.
    char* room(size_t n)
    {
        if (m_size + n > m_capacity)
            grow(n);
        return m_data + m_size;
    }
    void grow(size_t n)
    {
        const size_t wanted = std::max(m_size + n, 2 * m_capacity);
        if (wanted > size_t(std::numeric_limits<int>::max()) - 64)
            throw std::bad_alloc(); // beyond what a QByteArray holds
        m_out->resize(static_cast<int>(wanted));
        m_data = m_out->data();
        m_capacity = wanted;
    }
    void put(const char* s, size_t n)
    {
        std::memcpy(room(n), s, n);
        m_size += n;
    }
    void string(const QString& s);
    void newLine(int depth)
    {
        if (!m_pretty)
            return;
        char* p = room(1 + 2 * static_cast<size_t>(depth));
        *p = '\n';
        std::memset(p + 1, ' ', 2 * static_cast<size_t>(depth));
        m_size += 1 + 2 * static_cast<size_t>(depth);
    }

    QByteArray* m_out;
    char* m_data = nullptr;
    size_t m_size;
    size_t m_capacity = 0;
    bool m_pretty;
};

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

void Writer::string(const QString& s)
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

void Writer::value(const JsonValue& v, int depth)
{
    switch (v.type()) {
    case JsonValue::Type::Null:
        put("null", 4);
        return;
    case JsonValue::Type::Bool:
        if (v.toBool())
            put("true", 4);
        else
            put("false", 5);
        return;
    case JsonValue::Type::Number: {
        char buffer[64];
        put(buffer, static_cast<size_t>(formatNumber(v.toNumber(), buffer, sizeof buffer)));
        return;
    }
    case JsonValue::Type::String:
        string(v.toString());
        return;
    case JsonValue::Type::Array: {
        if (v.items().empty()) {
            put("[]", 2);
            return;
        }
        put('[');
        bool first = true;
        for (const JsonValue& item : v.items()) {
            if (!first)
                put(',');
            first = false;
            newLine(depth + 1);
            value(item, depth + 1);
        }
        newLine(depth);
        put(']');
        return;
    }
    case JsonValue::Type::Object: {
        if (v.members().empty()) {
            put("{}", 2);
            return;
        }
        put('{');
        bool first = true;
        for (const JsonValue::Member& m : v.members()) {
            if (!first)
                put(',');
            first = false;
            newLine(depth + 1);
            string(m.first);
            if (m_pretty)
                put(": ", 2);
            else
                put(':');
            value(m.second, depth + 1);
        }
        newLine(depth);
        put('}');
        return;
    }
    }
}

} // namespace

QByteArray formatJsonNumber(double n)
{
    char buffer[64];
    return QByteArray(buffer, formatNumber(n, buffer, sizeof buffer));
}

QByteArray writeJson(const JsonValue& value)
{
    QByteArray out;
    {
        Writer w(&out, true);
        w.value(value, 0);
        w.put('\n');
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
    Writer w(out, false);
    w.value(value, 0);
}
