#pragma once
// A small JSON tree that keeps the order of an object's keys and where each value stood in its
// file, with a strict reader (duplicated keys and deep nesting refused, errors with line and
// column) and a writer that prints keys in their order and numbers in their shortest exact form.

#include <QByteArray>
#include <QString>

#include <cstring>
#include <utility>
#include <vector>

class JsonValue {
public:
    enum class Type { Null, Bool, Number, String, Array, Object };

    JsonValue() = default;
    static JsonValue null() { return JsonValue(); }
    static JsonValue boolean(bool b);
    static JsonValue number(double n);
    static JsonValue string(const QString& s);
    static JsonValue array();
    static JsonValue object();

    Type type() const { return m_type; }
    bool isNull() const { return m_type == Type::Null; }
    bool isBool() const { return m_type == Type::Bool; }
    bool isNumber() const { return m_type == Type::Number; }
    bool isString() const { return m_type == Type::String; }
    bool isArray() const { return m_type == Type::Array; }
    bool isObject() const { return m_type == Type::Object; }

    bool toBool() const { return m_bool; }
    double toNumber() const { return m_number; }
    const QString& toString() const { return m_string; }

    // Arrays.
    const std::vector<JsonValue>& items() const { return m_items; }
    JsonValue& append(JsonValue v);

    // Objects, in the order the keys were added.
    using Member = std::pair<QString, JsonValue>;
    const std::vector<Member>& members() const { return m_members; }
    const JsonValue* find(const QString& key) const;
    // Adds the key at the end; the caller keeps keys distinct.
    JsonValue& insert(const QString& key, JsonValue v);
    // Room for `count` members or items, when the caller knows how many will come.
    void reserve(size_t count)
    {
        if (m_type == Type::Object)
            m_members.reserve(count);
        else if (m_type == Type::Array)
            m_items.reserve(count);
    }

    // Where the value began in the file it was read from (1-based; 0 when built in memory).
    int line() const { return m_line; }
    int column() const { return m_column; }
    void setPosition(int line, int column)
    {
        m_line = line;
        m_column = column;
    }

private:
    Type m_type = Type::Null;
    bool m_bool = false;
    double m_number = 0.0;
    QString m_string;
    std::vector<JsonValue> m_items;
    std::vector<Member> m_members;
    int m_line = 0;
    int m_column = 0;
};

// Where a value stands, as a chain of steps from the root "$"; a step refers to its parent, so it
// lives no longer than the parent does. Its text ("$.federal.netIncome") is made only when a
// message needs it.
struct JsonPath {
    const JsonPath* parent = nullptr;
    const QString* key = nullptr; // a member's key, or null for an item
    int index = 0;

    JsonPath member(const QString& name) const { return {this, &name, 0}; }
    JsonPath item(int position) const { return {this, nullptr, position}; }
    QString text() const;
};

// "$", "$.federal.netIncome", "$.dependants[1]", "$[\"odd key\"]"; a key is quoted as
// jsonQuoteKey() quotes it.
QString jsonPathKey(const QString& parent, const QString& key);
QString jsonPathIndex(const QString& parent, int index);
// The text in double quotes with JSON's escapes, control characters included: "a\"b\n".
QString jsonQuote(const QString& text);
// A key as messages quote it: jsonQuote() of at most kJsonQuotedKeyMax characters, a longer
// key cut there and marked with "…", so that an error stays one short line.
constexpr int kJsonQuotedKeyMax = 80;
QString jsonQuoteKey(const QString& key);

struct JsonSyntaxError {
    QString path; // the value being read when the text went wrong
    int line = 0;
    int column = 0;
    QString message;
};

constexpr int kJsonMaxDepth = 64;

// Reads one JSON text (UTF-8). Refuses anything RFC 8259 does not allow, a key given twice in
// one object, and arrays and objects nested deeper than `maxDepth`.
bool readJson(const QByteArray& text, JsonValue* out, JsonSyntaxError* error,
              int maxDepth = kJsonMaxDepth);

// Writes the tree with two-space indentation, one member or item per line, and a final line
// feed. Numbers: integers without a fraction, others in the shortest form that reads back the
// same double.
QByteArray writeJson(const JsonValue& value);
// The same tree with no whitespace outside strings and no final line feed.
QByteArray writeJsonCompact(const JsonValue& value);
// The compact text appended to `out`, without copying what `out` already holds.
void appendJsonCompact(const JsonValue& value, QByteArray* out);

// JSON text written as it is told, without a tree: the calls that would build a tree give the
// bytes writeJson() (pretty) or writeJsonCompact() gives for it. The text goes into `out` after
// what it holds, through a raw cursor; `out` is cut to the written length when the stream ends.
class JsonStream {
public:
    JsonStream(QByteArray* out, bool pretty);
    ~JsonStream();
    JsonStream(const JsonStream&) = delete;
    JsonStream& operator=(const JsonStream&) = delete;

    void beginObject() { begin('{'); }
    void endObject() { end('}'); }
    void beginArray() { begin('['); }
    void endArray() { end(']'); }
    // The key of an object's next member; its value follows.
    void key(const QString& name);
    void null();
    void boolean(bool b);
    void number(double n);
    void string(const QString& s);
    void value(const JsonValue& v);
    void reserve(size_t) {} // the tree's hint; text needs none
    void lineEnd() { put('\n'); }

private:
    char* room(size_t n)
    {
        if (m_size + n > m_capacity)
            grow(n);
        return m_data + m_size;
    }
    void grow(size_t n);
    void put(char c)
    {
        *room(1) = c;
        ++m_size;
    }
    void put(const char* s, size_t n)
    {
        std::memcpy(room(n), s, n);
        m_size += n;
    }
    void text(const QString& s);
    void newLine(size_t depth);
    void beforeItem();
    void beforeValue();
    void begin(char bracket);
    void end(char bracket);

    QByteArray* m_out;
    char* m_data = nullptr;
    size_t m_size;
    size_t m_capacity = 0;
    bool m_pretty;
    bool m_afterKey = false;
    std::vector<bool> m_open; // per open array or object: nothing written in it yet
    char m_number[64];
};
QByteArray formatJsonNumber(double n);
