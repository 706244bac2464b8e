#include "Json.h"

#include <QStringView>

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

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
    const bool whole = n == std::trunc(n) && std::fabs(n) < 1e17;
    const auto result = whole ? std::to_chars(buffer, buffer + size, n, std::chars_format::fixed)
                              : std::to_chars(buffer, buffer + size, n);
    return static_cast<int>(result.ptr - buffer);
}

// Appends to one growing buffer; the text goes into a QByteArray once, at the end.
class Writer {
public:
    explicit Writer(bool pretty) : m_pretty(pretty) { m_out.reserve(4096); }

    void value(const JsonValue& v, int depth);
    QByteArray take() { return QByteArray(m_out.data(), static_cast<int>(m_out.size())); }
    void put(char c) { m_out.push_back(c); }

private:
    void put(const char* s, size_t n) { m_out.append(s, n); }
    void string(const QString& s);
    void newLine(int depth)
    {
        if (!m_pretty)
            return;
        m_out.push_back('\n');
        m_out.append(static_cast<size_t>(2 * depth), ' ');
    }

    std::string m_out;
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
    m_out.push_back('"');
    const QChar* chars = s.constData();
    const int size = s.size();
    int i = 0;
    while (i < size) {
        // A run of plain ASCII is copied as it stands.
        const int start = i;
        while (i < size && chars[i].unicode() < 0x80 && kEscapes.escape[chars[i].unicode()] == 0)
            ++i;
        if (i > start) {
            const size_t at = m_out.size();
            m_out.resize(at + static_cast<size_t>(i - start));
            char* p = &m_out[at];
            for (int k = start; k < i; ++k)
                *p++ = static_cast<char>(chars[k].unicode());
        }
        if (i >= size)
            break;
        const ushort c = chars[i].unicode();
        if (c < 0x80) {
            const char e = kEscapes.escape[c];
            m_out.push_back('\\');
            m_out.push_back(e);
            if (e == 'u') {
                static const char hex[] = "0123456789abcdef";
                const char digits[4] = {'0', '0', hex[c >> 4], hex[c & 15]};
                put(digits, 4);
            }
            ++i;
            continue;
        }
        // A run of other characters goes through Qt's own UTF-8 encoder, surrogate pairs whole.
        const int other = i;
        while (i < size && chars[i].unicode() >= 0x80)
            ++i;
        const QByteArray utf8 = QStringView(chars + other, i - other).toUtf8();
        put(utf8.constData(), static_cast<size_t>(utf8.size()));
    }
    m_out.push_back('"');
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
    Writer w(true);
    w.value(value, 0);
    w.put('\n');
    return w.take();
}

QByteArray writeJsonCompact(const JsonValue& value)
{
    Writer w(false);
    w.value(value, 0);
    return w.take();
}
