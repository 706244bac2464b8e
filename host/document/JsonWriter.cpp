#include "Json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

QByteArray formatJsonNumber(double n)
{
    if (!std::isfinite(n))
        return QByteArrayLiteral("null"); // JSON has no infinities; amounts never hold one
    if (n == 0.0)
        return QByteArrayLiteral("0"); // also -0
    char buffer[64];
    // Whole amounts in plain digits ("200000", not "2e+05"); other numbers in the shortest text
    // that reads back as the same double.
    const bool whole = n == std::trunc(n) && std::fabs(n) < 1e17;
    const auto result = whole ? std::to_chars(buffer, buffer + sizeof buffer, n, std::chars_format::fixed)
                              : std::to_chars(buffer, buffer + sizeof buffer, n);
    return QByteArray(buffer, static_cast<int>(result.ptr - buffer));
}

namespace {

void writeString(QByteArray& out, const QString& s)
{
    out += '"';
    const QByteArray utf8 = s.toUtf8();
    for (const char ch : utf8) {
        const unsigned char c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            } else {
                out += ch;
            }
        }
    }
    out += '"';
}

void indent(QByteArray& out, int depth)
{
    out.append(QByteArray(2 * depth, ' '));
}

void write(QByteArray& out, const JsonValue& v, int depth)
{
    switch (v.type()) {
    case JsonValue::Type::Null:
        out += "null";
        return;
    case JsonValue::Type::Bool:
        out += v.toBool() ? "true" : "false";
        return;
    case JsonValue::Type::Number:
        out += formatJsonNumber(v.toNumber());
        return;
    case JsonValue::Type::String:
        writeString(out, v.toString());
        return;
    case JsonValue::Type::Array: {
        if (v.items().empty()) {
            out += "[]";
            return;
        }
        out += "[\n";
        bool first = true;
        for (const JsonValue& item : v.items()) {
            if (!first)
                out += ",\n";
            first = false;
            indent(out, depth + 1);
            write(out, item, depth + 1);
        }
        out += '\n';
        indent(out, depth);
        out += ']';
        return;
    }
    case JsonValue::Type::Object: {
        if (v.members().empty()) {
            out += "{}";
            return;
        }
        out += "{\n";
        bool first = true;
        for (const JsonValue::Member& m : v.members()) {
            if (!first)
                out += ",\n";
            first = false;
            indent(out, depth + 1);
            writeString(out, m.first);
            out += ": ";
            write(out, m.second, depth + 1);
        }
        out += '\n';
        indent(out, depth);
        out += '}';
        return;
    }
    }
}

} // namespace

QByteArray writeJson(const JsonValue& value)
{
    QByteArray out;
    write(out, value, 0);
    out += '\n';
    return out;
}
