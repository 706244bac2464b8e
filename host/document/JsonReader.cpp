/*
 * Builds JSON values, prints paths and quoted keys for messages, and reads JSON text by recursive
 * descent. readJson() runs a Reader over the bytes; value() looks at one byte and hands over to
 * the method for that kind, and object() and array() call value() again for what they hold. The
 * methods share one cursor of position, line and column, and each leaves it just after what it
 * read. A failure fills in the error and returns false, which the callers pass straight up.
 */
#include "Json.h"

#include <QHash>

#include <algorithm>
#include <charconv>
#include <cmath>

JsonValue JsonValue::boolean(bool b)
{
    JsonValue v;
    v.m_type = Type::Bool;
    v.m_bool = b;
    return v;
}

JsonValue JsonValue::number(double n)
{
    JsonValue v;
    v.m_type = Type::Number;
    v.m_number = n;
    return v;
}

JsonValue JsonValue::string(const QString& s)
{
    JsonValue v;
    v.m_type = Type::String;
    v.m_string = s;
    return v;
}

JsonValue JsonValue::array()
{
    JsonValue v;
    v.m_type = Type::Array;
    return v;
}

JsonValue JsonValue::object()
{
    JsonValue v;
    v.m_type = Type::Object;
    return v;
}

JsonValue& JsonValue::append(JsonValue v)
{
    // The reference returned lasts until the next append, which may move the items; the same holds
    // for insert() and the members.
    m_items.push_back(std::move(v));
    return m_items.back();
}

const JsonValue* JsonValue::find(const QString& key) const
{
    // A linear search that answers null for a missing key. KeySet relies on it for small objects
    // and uses its own table for large ones.
    for (const Member& m : m_members) {
        if (m.first == key)
            return &m.second;
    }
    return nullptr;
}

JsonValue& JsonValue::insert(const QString& key, JsonValue v)
{
    m_members.emplace_back(key, std::move(v));
    return m_members.back().second;
}

namespace {

bool isPlainKey(const QString& key)
{
    // An empty key is not plain, so it shows as [""] in a path and not as a bare dot at the end.
    if (key.isEmpty())
        return false;
    for (int i = 0; i < key.size(); ++i) {
        const QChar c = key.at(i);
        const bool letter = (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
                            || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                            || c == QLatin1Char('_');
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        // A digit is accepted after the first character: "a1" is plain, "1a" is not and gets
        // quoted in brackets.
        if (!letter && !(digit && i > 0))
            return false;
    }
    return true;
}

} // namespace

QString jsonPathKey(const QString& parent, const QString& key)
{
    if (isPlainKey(key) && key.size() <= kJsonQuotedKeyMax)
        return parent + QLatin1Char('.') + key;
    return parent + QLatin1Char('[') + jsonQuoteKey(key) + QLatin1Char(']');
}

QString jsonQuoteKey(const QString& key)
{
    if (key.size() <= kJsonQuotedKeyMax)
        return jsonQuote(key);
    // Sizes count UTF-16 units. If the 80th unit is the first half of a surrogate pair, 79 are
    // kept, so that the cut never leaves half a character.
    int keep = kJsonQuotedKeyMax;
    if (key.at(keep - 1).isHighSurrogate())
        --keep;
    QString quoted = jsonQuote(key.left(keep));
    // Put in before the closing quote, so the mark stands inside the quoted text. It is added
    // after quoting, and so is not counted in the 80.
    quoted.insert(quoted.size() - 1, QChar(0x2026));
    return quoted;
}

QString jsonQuote(const QString& text)
{
    // Control characters escaped too, so that a path or a message stays on one line.
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\') + c;
        else if (u == '\n')
            out += QLatin1String("\\n");
        else if (u == '\r')
            out += QLatin1String("\\r");
        else if (u == '\t')
            out += QLatin1String("\\t");
        else if (u < 0x20 || u == 0x7f || u == 0x2028 || u == 0x2029)
            out += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out + QLatin1Char('"');
}

QString jsonPathIndex(const QString& parent, int index)
{
    return parent + QLatin1Char('[') + QString::number(index) + QLatin1Char(']');
}

QString JsonPath::text() const
{
    // The root is the step without a parent. Other steps first ask their parent for its text, so a
    // chain of root, member "dependants" and item 1 gives "$", "$.dependants", "$.dependants[1]".
    if (!parent)
        return QStringLiteral("$");
    return key ? jsonPathKey(parent->text(), *key) : jsonPathIndex(parent->text(), index);
}

namespace {

// An object's keys seen so far; small objects are searched, large ones looked up in an open
// hash table of member positions, so that refusing a duplicate stays linear in the number of
// keys.
class KeySet {
public:
    explicit KeySet(const JsonValue& object) : m_object(object) {}

    bool contains(const QString& key) const
    {
        if (m_slots.empty())
            return m_object.find(key) != nullptr;
        const auto& members = m_object.members();
        const uint hash = spread(qHash(key));
        // Linear probing from the slot that the low bits of the hash select; the mask works
        // because the size is a power of two. An empty slot ends the search, and since the table
        // is at most half full there always is one.
        for (size_t i = hash & (m_slots.size() - 1);; i = (i + 1) & (m_slots.size() - 1)) {
            const Slot& s = m_slots[i];
            if (s.position == 0)
                return false;
            // The stored hash is compared first, so that texts are compared only when the hashes
            // agree.
            if (s.hash == hash && members[s.position - 1].first == key)
                return true;
        }
    }

    // Call after the key was added to the object.
    void added()
    {
        const size_t count = m_object.members().size();
        if (m_slots.empty() && count <= kSearchedAtMost)
            return;
        // The 17th key creates the table with 64 slots, and the 33rd (66 > 64) doubles it to 128.
        // rebuild() also enters the key just added, hence the return: a put() after it would enter
        // that key twice.
        if (count * 2 > m_slots.size()) {
            rebuild(std::max<size_t>(64, m_slots.size() * 2));
            return;
        }
        put(count - 1);
    }

private:
    struct Slot {
        uint hash = 0;
        size_t position = 0; // the member's index + 1; 0 for an empty slot
    };

    // Qt's string hash varies little in its low bits between similar keys ("a1", "a2", …);
    // the table indexes by those bits.
    static uint spread(uint h)
    {
        h ^= h >> 16;
        h *= 0x85ebca6bU;
        h ^= h >> 13;
        h *= 0xc2b2ae35U;
        h ^= h >> 16;
        return h;
    }

    // Old positions are useless in a table of another size, since the mask has changed, so every
    // member is entered afresh.
    void rebuild(size_t size)
    {
        m_slots.assign(size, Slot());
        for (size_t i = 0; i < m_object.members().size(); ++i)
            put(i);
    }

    void put(size_t index)
    {
        const uint hash = spread(qHash(m_object.members()[index].first));
        size_t i = hash & (m_slots.size() - 1);
        // No comparison with the keys already there: object() has refused a duplicate through
        // contains() before the key gets here.
        while (m_slots[i].position != 0)
            i = (i + 1) & (m_slots.size() - 1);
        m_slots[i] = {hash, index + 1};
    }

    // Up to this many members a plain search is used and no table is allocated.
    static constexpr size_t kSearchedAtMost = 16;
    const JsonValue& m_object;
    std::vector<Slot> m_slots; // a power of two in size, at most half full
};

// One pass over one text. It keeps a reference to the bytes, which must outlive it. peek() and
// advance() do not test for the end, so callers ask atEnd() first.
class Reader {
public:
    Reader(const QByteArray& text, int maxDepth) : m_text(text), m_maxDepth(maxDepth) {}

    bool run(JsonValue* out, JsonSyntaxError* error)
    {
        m_error = error;
        // A UTF-8 byte order mark may open the text; it is not part of the value.
        if (m_text.startsWith("\xEF\xBB\xBF"))
            m_pos = 3;
        const JsonPath root;
        skipSpace();
        if (atEnd())
            return fail(root, QStringLiteral("expected a value, found the end of the file"));
        if (!value(root, 0, out))
            return false;
        // Space may follow the value but nothing else may: "1 2" is refused at the 2.
        skipSpace();
        if (!atEnd())
            return fail(root, QStringLiteral("unexpected text after the value"));
        return true;
    }

private:
    bool atEnd() const { return m_pos >= m_text.size(); }
    unsigned char peek() const { return static_cast<unsigned char>(m_text.at(m_pos)); }

    // Moves one byte on; the column counts characters, not the bytes that continue one.
    void advance()
    {
        const unsigned char c = peek();
        ++m_pos;
        if (c == '\n') {
            ++m_line;
            m_column = 1;
        } else if ((c & 0xC0) != 0x80) {
            // In "é" (C3 A9) the first byte moves the column and the second, of the form 10xxxxxx,
            // does not.
            ++m_column;
        }
    }

    bool fail(const JsonPath& path, const QString& message)
    {
        return failAt(path, m_line, m_column, message);
    }

    bool failAt(const JsonPath& path, int line, int column, const QString& message)
    {
        // The caller may pass null when it has no use for the details. Making the path's text is
        // left to this point, so that a text without faults never pays for it.
        if (m_error)
            *m_error = {path.text(), line, column, message};
        return false;
    }

    // Names the current byte for a message. Bytes outside printable ASCII are shown as a number,
    // which keeps the message on one line and valid as text.
    QString found() const
    {
        if (atEnd())
            return QStringLiteral("the end of the file");
        const unsigned char c = peek();
        if (c >= 0x20 && c < 0x7F)
            return QStringLiteral("'%1'").arg(QChar(c));
        return QStringLiteral("byte 0x%1").arg(c, 2, 16, QLatin1Char('0'));
    }

    void skipSpace()
    {
        while (!atEnd()) {
            const unsigned char c = peek();
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
                return;
            advance();
        }
    }

    bool literal(const char* word)
    {
        // Stops at the first byte that differs, with the cursor already past those that matched.
        // Callers treat false as a failure and do not try another reading.
        for (const char* p = word; *p; ++p) {
            if (atEnd() || peek() != static_cast<unsigned char>(*p))
                return false;
            advance();
        }
        return true;
    }

    bool value(const JsonPath& path, int depth, JsonValue* out)
    {
        // Taken before anything is read, because the cursor will stand after the value when its
        // position is recorded. A misspelt word is also reported here: "trxe" gives the column of
        // the "t".
        const int line = m_line, column = m_column;
        if (atEnd())
            return fail(path, QStringLiteral("expected a value, found the end of the file"));
        const unsigned char c = peek();
        bool ok = false;
        if (c == '{') {
            // The depth grows only at a bracket. The root is at 0, so with a limit of 64 the 64th
            // nested array or object is read and the 65th refused; the limit also bounds the
            // recursion on the stack.
            ok = object(path, depth + 1, out);
        } else if (c == '[') {
            ok = array(path, depth + 1, out);
        } else if (c == '"') {
            QString s;
            ok = string(path, &s);
            *out = JsonValue::string(s);
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            ok = number(path, out);
        } else if (c == 't' || c == 'f' || c == 'n') {
            const char* word = c == 't' ? "true" : c == 'f' ? "false" : "null";
            if (!literal(word))
                return failAt(path, line, column, QStringLiteral("expected a value"));
            *out = c == 'n' ? JsonValue::null() : JsonValue::boolean(c == 't');
            ok = true;
        } else {
            return fail(path, QStringLiteral("expected a value, found %1").arg(found()));
        }
        if (ok)
            out->setPosition(line, column);
        return ok;
    }

    bool object(const JsonPath& path, int depth, JsonValue* out)
    {
        if (depth > m_maxDepth)
            return fail(path, QStringLiteral("nested deeper than %1 levels").arg(m_maxDepth));
        *out = JsonValue::object();
        KeySet keys(*out);
        advance(); // {
        skipSpace();
        if (!atEnd() && peek() == '}') {
            advance();
            return true;
        }
        for (;;) {
            skipSpace();
            if (atEnd() || peek() != '"')
                return fail(path, QStringLiteral("expected a key in double quotes, found %1").arg(found()));
            const int keyLine = m_line, keyColumn = m_column;
            QString key;
            if (!string(path, &key))
                return false;
            // The path points at `key`, a local of this round of the loop, and so may not be kept
            // beyond it.
            const JsonPath member = path.member(key);
            // Tested before the value is read, so the error points at the second key and no work
            // goes into a value that would be dropped.
            if (keys.contains(key))
                return failAt(member, keyLine, keyColumn,
                              QStringLiteral("key %1 given twice").arg(jsonQuoteKey(key)));
            skipSpace();
            if (atEnd() || peek() != ':')
                return fail(member, QStringLiteral("expected ':' after the key, found %1").arg(found()));
            advance();
            skipSpace();
            JsonValue item;
            if (!value(member, depth, &item))
                return false;
            out->insert(key, std::move(item));
            // Must follow insert(): KeySet takes the last member of the object as the new key.
            keys.added();
            skipSpace();
            if (atEnd())
                return fail(path, QStringLiteral("expected ',' or '}', found the end of the file"));
            if (peek() == ',') {
                advance();
                // The next round demands a quoted key, so a comma before the closing brace is
                // refused.
                continue;
            }
            if (peek() == '}') {
                advance();
                return true;
            }
            return fail(path, QStringLiteral("expected ',' or '}', found %1").arg(found()));
        }
    }

    bool array(const JsonPath& path, int depth, JsonValue* out)
    {
        if (depth > m_maxDepth)
            return fail(path, QStringLiteral("nested deeper than %1 levels").arg(m_maxDepth));
        *out = JsonValue::array();
        advance(); // [
        skipSpace();
        if (!atEnd() && peek() == ']') {
            advance();
            return true;
        }
        for (int index = 0;; ++index) {
            skipSpace();
            const JsonPath item = path.item(index);
            JsonValue v;
            // After a comma a value must come: in "[1,]" value() meets the "]" and refuses it.
            if (!value(item, depth, &v))
                return false;
            out->append(std::move(v));
            skipSpace();
            if (atEnd())
                return fail(path, QStringLiteral("expected ',' or ']', found the end of the file"));
            if (peek() == ',') {
                advance();
                continue;
            }
            if (peek() == ']') {
                advance();
                return true;
            }
            return fail(path, QStringLiteral("expected ',' or ']', found %1").arg(found()));
        }
    }

    bool hex4(const JsonPath& path, unsigned* out)
    {
        unsigned v = 0;
        for (int i = 0; i < 4; ++i) {
            if (atEnd())
                return fail(path, QStringLiteral("unfinished \\u escape"));
            const unsigned char c = peek();
            unsigned digit;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else
                return fail(path, QStringLiteral("expected a hexadecimal digit in a \\u escape"));
            // Each digit shifts the earlier ones by four bits: "00e9" goes through 0, 0, 14 and
            // ends at 14 * 16 + 9 = 233.
            v = v * 16 + digit;
            advance();
        }
        *out = v;
        return true;
    }

    // One UTF-8 sequence starting at the current byte, checked for shortest form and range.
    bool utf8(const JsonPath& path)
    {
        const unsigned char c = peek();
        int length;
        unsigned min;
        unsigned cp;
        if (c < 0x80) {
            length = 1, min = 0, cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            length = 2, min = 0x80, cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3, min = 0x800, cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4, min = 0x10000, cp = c & 0x07;
        } else {
            return fail(path, QStringLiteral("invalid UTF-8"));
        }
        // The whole sequence must fit in the text before its later bytes are read.
        if (m_pos + length > m_text.size())
            return fail(path, QStringLiteral("invalid UTF-8"));
        for (int i = 1; i < length; ++i) {
            const unsigned char n = static_cast<unsigned char>(m_text.at(m_pos + i));
            if ((n & 0xC0) != 0x80)
                return fail(path, QStringLiteral("invalid UTF-8"));
            cp = (cp << 6) | (n & 0x3F);
        }
        // C0 80 would decode to 0, below the 0x80 that two bytes must reach, and is refused as an
        // overlong form. ED A0 80 decodes to 0xD800, a surrogate, which UTF-8 may not hold.
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return fail(path, QStringLiteral("invalid UTF-8"));
        m_pos += length;
        ++m_column;
        return true;
    }

    // Moves over the bytes of a text up to its closing quote, an escape or a fault, checking
    // them as UTF-8.
    bool plainRun(const JsonPath& path)
    {
        while (!atEnd()) {
            const unsigned char c = peek();
            // Stops at control characters too, so a line feed is never passed here. That is why
            // the cursor can be moved directly below, without the line count that advance() keeps.
            if (c == '"' || c == '\\' || c < 0x20)
                return true;
            if (c < 0x80) {
                ++m_pos;
                ++m_column;
            } else if (!utf8(path)) {
                return false;
            }
        }
        return true;
    }

    bool string(const JsonPath& path, QString* out)
    {
        advance(); // opening quote
        const int start = m_pos;
        bool escaped = false;
        QByteArray bytes; // used once an escape is met
        for (;;) {
            const int run = m_pos;
            if (!plainRun(path))
                return false;
            // Adds the run just passed over. The run before the first escape is not added here but
            // copied from `start` further down, when `escaped` is set. For a\nb that copies "a",
            // appends the line feed, and adds "b" here on the next round.
            if (escaped)
                bytes.append(m_text.constData() + run, m_pos - run);
            if (atEnd())
                return fail(path, QStringLiteral("unterminated text"));
            // plainRun() stopped before the end, so this is a quote, a control character or a
            // backslash; the first two are dealt with before the escape is read.
            const unsigned char c = peek();
            if (c == '"') {
                // Most texts hold no escape: read straight from the file.
                *out = escaped ? QString::fromUtf8(bytes) : QString::fromUtf8(m_text.constData() + start, m_pos - start);
                advance();
                return true;
            }
            if (!escaped) {
                bytes.append(m_text.constData() + start, m_pos - start);
                escaped = true;
            }
            if (c < 0x20)
                return fail(path, QStringLiteral("control character in a text (escape it)"));
            const int escapeColumn = m_column;
            advance(); // the backslash
            if (atEnd())
                return fail(path, QStringLiteral("unterminated text"));
            const unsigned char e = peek();
            const char* simple = nullptr;
            switch (e) {
            case '"': simple = "\""; break;
            case '\\': simple = "\\"; break;
            case '/': simple = "/"; break;
            case 'b': simple = "\b"; break;
            case 'f': simple = "\f"; break;
            case 'n': simple = "\n"; break;
            case 'r': simple = "\r"; break;
            case 't': simple = "\t"; break;
            case 'u': break;
            default:
                if (e >= 0x20 && e < 0x7F)
                    return fail(path, QStringLiteral("unknown escape \\%1").arg(QChar(e)));
                // Not printed as it stands: a line feed or a lone byte would break the line.
                return fail(path, QStringLiteral("unknown escape: '\\' followed by %1").arg(found()));
            }
            advance();
            if (simple) {
                bytes.append(simple);
                continue;
            }
            unsigned cp = 0;
            if (!hex4(path, &cp))
                return false;
            // A text with a zero character in it would be cut there by what reads it later.
            if (cp == 0)
                return failAt(path, m_line, escapeColumn, QStringLiteral("\\u0000 is not allowed in a text"));
            // A low surrogate can only follow a high one, and a pair is read as a whole below, so
            // one met here stands alone.
            if (cp >= 0xDC00 && cp <= 0xDFFF)
                return fail(path, QStringLiteral("unpaired surrogate in a \\u escape"));
            if (cp >= 0xD800 && cp <= 0xDBFF) {
                unsigned low = 0;
                // This failure replaces the message that hex4() may have left, so a bad digit in
                // the second half is also reported as an unpaired surrogate.
                if (!literal("\\u") || !hex4(path, &low) || low < 0xDC00 || low > 0xDFFF)
                    return fail(path, QStringLiteral("unpaired surrogate in a \\u escape"));
                // Each half gives ten bits: D83D and DE00 make 0x10000 + (0x3D << 10) + 0x200 =
                // 0x1F600.
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            }
            appendUtf8(cp, &bytes);
        }
    }

    // Writes a code point in its shortest UTF-8 form: 0xE9 becomes C3 A9. Surrogates do not arrive
    // here, since string() joins or refuses them first.
    static void appendUtf8(unsigned cp, QByteArray* bytes)
    {
        char b[4];
        int n;
        if (cp < 0x80) {
            b[0] = static_cast<char>(cp), n = 1;
        } else if (cp < 0x800) {
            b[0] = static_cast<char>(0xC0 | (cp >> 6)), b[1] = static_cast<char>(0x80 | (cp & 0x3F)), n = 2;
        } else if (cp < 0x10000) {
            b[0] = static_cast<char>(0xE0 | (cp >> 12)), b[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            b[2] = static_cast<char>(0x80 | (cp & 0x3F)), n = 3;
        } else {
            b[0] = static_cast<char>(0xF0 | (cp >> 18)), b[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            b[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F)), b[3] = static_cast<char>(0x80 | (cp & 0x3F));
            n = 4;
        }
        bytes->append(b, n);
    }

    bool digits()
    {
        // At least one digit is required, which is what refuses "1.", "1e" and "-".
        if (atEnd() || peek() < '0' || peek() > '9')
            return false;
        while (!atEnd() && peek() >= '0' && peek() <= '9')
            advance();
        return true;
    }

    bool number(const JsonPath& path, JsonValue* out)
    {
        const int start = m_pos;
        // value() calls this with a "-" or a digit under the cursor, so there is a byte to look
        // at.
        if (peek() == '-')
            advance();
        if (atEnd())
            return fail(path, QStringLiteral("expected a digit"));
        // A leading zero must stand alone before the point or exponent: "0.5" and "-0" are read,
        // "01" is refused.
        if (peek() == '0') {
            advance();
            if (!atEnd() && peek() >= '0' && peek() <= '9')
                return fail(path, QStringLiteral("a number may not start with 0"));
        } else if (!digits()) {
            return fail(path, QStringLiteral("expected a digit, found %1").arg(found()));
        }
        if (!atEnd() && peek() == '.') {
            advance();
            if (!digits())
                return fail(path, QStringLiteral("expected a digit after '.', found %1").arg(found()));
        }
        if (!atEnd() && (peek() == 'e' || peek() == 'E')) {
            advance();
            if (!atEnd() && (peek() == '+' || peek() == '-'))
                advance();
            if (!digits())
                return fail(path, QStringLiteral("expected a digit in the exponent, found %1").arg(found()));
        }
        const char* first = m_text.constData() + start;
        const char* last = m_text.constData() + m_pos;
        double d = 0.0;
        // The grammar was checked above, so the whole range is a number. std::from_chars takes no
        // notice of the locale, and on a range error it leaves `d` unchanged, so the result must
        // then be worked out separately.
        const auto result = std::from_chars(first, last, d);
        if (result.ec == std::errc::result_out_of_range)
            d = outOfRange(first, last);
        *out = JsonValue::number(d);
        return true;
    }

    // A number a double cannot hold: too large gives an infinity (refused where amounts are
    // checked), too small gives 0.
    static double outOfRange(const char* first, const char* last)
    {
        const bool negative = *first == '-';
        const char* p = negative ? first + 1 : first;
        long long magnitude = 0; // digits before the point, less leading zeros
        bool leading = true;
        long long fractionZeros = 0;
        for (; p < last && *p != '.' && *p != 'e' && *p != 'E'; ++p) {
            // Zeros ahead of the first other digit say nothing about size, so 0001 would count as
            // one digit.
            if (leading && *p == '0')
                continue;
            leading = false;
            ++magnitude;
        }
        if (p < last && *p == '.') {
            // Zeros after the point count only while no other digit has been met: 0.00012 has
            // three, 1.0002 has none.
            for (++p; p < last && *p != 'e' && *p != 'E'; ++p) {
                if (!leading)
                    continue;
                if (*p != '0') {
                    leading = false;
                    break;
                }
                ++fractionZeros;
            }
            while (p < last && *p != 'e' && *p != 'E')
                ++p;
        }
        long long exponent = 0;
        if (p < last) {
            ++p;
            const bool expNegative = p < last && *p == '-';
            if (p < last && (*p == '-' || *p == '+'))
                ++p;
            for (; p < last; ++p)
                exponent = std::min<long long>(exponent * 10 + (*p - '0'), 1000000000LL);
            if (expNegative)
                exponent = -exponent;
        }
        // The rough power of ten decides the side. 1e400 gives 1 + 400 = 401, an infinity;
        // 0.001e-400 gives -2 - 400 = -402, a zero. An estimate is enough, since a number that got
        // here is far from 1 in one direction or the other.
        const long long scale = (magnitude > 0 ? magnitude : -fractionZeros) + exponent;
        const double big = scale > 0 ? HUGE_VAL : 0.0;
        return negative ? -big : big;
    }

    const QByteArray& m_text;
    int m_maxDepth;
    int m_pos = 0;
    int m_line = 1;
    int m_column = 1;
    JsonSyntaxError* m_error = nullptr;
};

} // namespace

bool readJson(const QByteArray& text, JsonValue* out, JsonSyntaxError* error, int maxDepth)
{
    Reader reader(text, maxDepth);
    // Read into a local tree, so that after a failure `out` still holds what it held before and
    // not half a tree.
    JsonValue result;
    if (!reader.run(&result, error))
        return false;
    *out = std::move(result);
    return true;
}
