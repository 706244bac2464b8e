/*
 * Takes one return file through reading, building, calculating, filing and saving, and answers
 * with the first rule that broke, or with an empty string. checkReturnBytes() sets the order: a
 * first document is calculated and its outputs checked, its saved tree is read into a second
 * document, and the second one's forms and result are compared with what the first gave.
 * checkTree() judges a single JSON tree and sameTree() compares two, both by recursion. A refused
 * input also passes, provided that its refusal is well formed.
 */
#include "ReturnCheck.h"

#include "ReturnDocument.h"

#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QHash>
#include <QRegularExpression>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

std::string str(const QString& s)
{
    return s.toStdString();
}

// A refusal is one line that names a place in the file ("$…") and says something.
std::string checkRefusal(const InputError& error, const char* stage)
{
    // The full text is quoted in each fault below, while the path and the reason are tested as
    // separate fields. An empty answer lets a refused input pass, because checkReturnBytes()
    // returns this result as its own.
    const QString text = error.describe();
    if (!error.path.startsWith(QLatin1Char('$')))
        return std::string(stage) + " refusal without a JSON path: " + str(text);
    if (error.message.isEmpty())
        return std::string(stage) + " refusal without a reason: " + str(text);
    if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')))
        return std::string(stage) + " refusal on more than one line: " + str(text);
    return {};
}

// A text that a JSON writer may escape: anything but printable ASCII, a quote or a backslash.
bool escaped(const QString& text)
{
    // Judges UTF-16 units, so "é", a tab and 0x7f all count, while "~" (0x7e) does not. A text of
    // plain units skips the costlier trip through the writer and the reader.
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u < 0x20 || u > 0x7e || u == '"' || u == '\\')
            return true;
    }
    return false;
}

// The text as the writer writes it reads back as the same text.
bool readsBack(const QString& text)
{
    // Uses the real writer and reader on a tree of one value. A text with a zero character in it
    // cannot pass, since readJson() refuses that character both raw and as an escape.
    JsonValue back;
    JsonSyntaxError ignored;
    return readJson(writeJsonCompact(JsonValue::string(text)), &back, &ignored) && back.isString()
           && back.toString() == text;
}

// Walks the tree depth first and stops at the first fault. Each level hands its children a path
// that points back to its own, so the path's text is put together only when a fault is reported.
std::string checkTree(const JsonValue& v, const JsonPath& path, bool numbersReadBack)
{
    switch (v.type()) {
    case JsonValue::Type::Number: {
        const double n = v.toNumber();
        if (!std::isfinite(n))
            return "a non-finite number at " + str(path.text());
        // Asked for with the saved return, whose numbers are read again as input. The comparison
        // is exact, with no tolerance: a text that lost even the last bit of the double is a
        // fault.
        if (numbersReadBack) {
            const QByteArray written = formatJsonNumber(n);
            const double back = std::strtod(written.constData(), nullptr);
            if (back != n) // -0 is written 0, which is equal
                return "the number at " + str(path.text()) + " is written as " + written.toStdString()
                       + ", which reads back as another";
        }
        return {};
    }
    case JsonValue::Type::String:
        if (escaped(v.toString()) && !readsBack(v.toString()))
            return "the text at " + str(path.text()) + " does not read back as itself";
        return {};
    case JsonValue::Type::Array:
        for (size_t i = 0; i < v.items().size(); ++i) {
            std::string fault = checkTree(v.items()[i], path.item(static_cast<int>(i)), numbersReadBack);
            if (!fault.empty())
                return fault;
        }
        return {};
    case JsonValue::Type::Object: {
        // Keys by their hash, those of one hash compared as texts.
        std::vector<std::pair<uint, const QString*>> keys;
        keys.reserve(v.members().size());
        for (const JsonValue::Member& m : v.members()) {
            // Holds pointers to the parent path and to the key inside the tree; both outlive the
            // recursive call that uses it.
            const JsonPath memberPath = path.member(m.first);
            if (escaped(m.first) && !readsBack(m.first))
                return "the key at " + str(memberPath.text()) + " does not read back as itself";
            std::string fault = checkTree(m.second, memberPath, numbersReadBack);
            if (!fault.empty())
                return fault;
            keys.emplace_back(qHash(m.first), &m.first);
        }
        // Sorting by hash makes equal hashes neighbours, so the inner loop below ends where the
        // run of one hash ends. Two different keys that share a hash are compared as texts and
        // pass. This spares a large object the comparison of every key with every other.
        std::sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (size_t i = 0; i < keys.size(); ++i) {
            for (size_t j = i + 1; j < keys.size() && keys[j].first == keys[i].first; ++j) {
                if (*keys[j].second == *keys[i].second)
                    return "key " + str(jsonQuoteKey(*keys[i].second)) + " given twice in " + str(path.text());
            }
        }
        return {};
    }
    default:
        return {};
    }
}

// The same tree: the same members in the same order, equal numbers (as their texts are: -0 is
// written 0).
bool sameTree(const JsonValue& a, const JsonValue& b)
{
    // Where the values stood in their files is not compared, so a tree built in memory can equal
    // one that was read.
    if (a.type() != b.type())
        return false;
    switch (a.type()) {
    case JsonValue::Type::Null:
        return true;
    case JsonValue::Type::Bool:
        return a.toBool() == b.toBool();
    case JsonValue::Type::Number:
        return a.toNumber() == b.toNumber();
    case JsonValue::Type::String:
        return a.toString() == b.toString();
    case JsonValue::Type::Array:
        // The form of std::equal with both ends given also answers false for different lengths;
        // with three iterators a longer first list would be read past the end of the second.
        return std::equal(a.items().begin(), a.items().end(), b.items().begin(), b.items().end(), sameTree);
    case JsonValue::Type::Object:
        return std::equal(a.members().begin(), a.members().end(), b.members().begin(), b.members().end(),
                          [](const JsonValue::Member& x, const JsonValue::Member& y) {
                              return x.first == y.first && sameTree(x.second, y.second);
                          });
    }
    return false;
}

} // namespace

std::string checkWrittenTree(const JsonValue& tree, bool numbersReadBack)
{
    // Starts from the empty path, which prints as "$", so that a fault names its place from the
    // root.
    return checkTree(tree, JsonPath{}, numbersReadBack);
}

std::string checkEfileText(const QByteArray& text, int count, const NetfileValueMap& values)
{
    static const QRegularExpression line(QStringLiteral(
        "<comm:ReturnLine>\\n"
        "<comm:FieldCode>[1-9][0-9]{0,8}</comm:FieldCode>\\n"
        "<comm:FieldValue>(-?[0-9]{1,19}|[ 0-9]{2})</comm:FieldValue>\\n"
        "</comm:ReturnLine>\\n"));
    // Latin-1 gives one character for each byte, so an offset in the string is also the byte
    // offset that the message reports.
    const QString all = QString::fromLatin1(text);
    int at = 0;
    int lines = 0;
    // Each match is anchored where the last one ended, so stray text between two lines is a fault
    // and is not skipped. Every match takes at least the fixed tags, so the loop moves on each
    // time. An empty text gives 0 lines and passes with a count of 0.
    while (at < all.size()) {
        const QRegularExpressionMatch m =
            line.match(all, at, QRegularExpression::NormalMatch, QRegularExpression::AnchoredMatchOption);
        if (!m.hasMatch())
            return "malformed e-file return line at byte " + std::to_string(at) + ": "
                   + str(all.mid(at, 160));
        at = m.capturedEnd();
        ++lines;
    }
    if (lines != count)
        return "e-file holds " + std::to_string(lines) + " return lines but counted " + std::to_string(count);
    // The map may be smaller than the count but not larger: three values for two lines are a
    // fault.
    if (static_cast<int>(values.size()) > count)
        return "e-file value map holds more entries than lines were counted";
    for (const auto& v : values) {
        if (v.first <= 0)
            return "e-file value map holds code " + std::to_string(v.first);
        if (!std::isfinite(v.second.amount))
            return "e-file value of code " + std::to_string(v.first) + " is not finite";
    }
    return {};
}

namespace {

// No "nan" or "inf" printed in a message.
std::string checkMessages(const std::list<CString>& messages)
{
    static const QRegularExpression nonFinite(QStringLiteral("\\b(nan|inf|infinity)\\b"),
                                              QRegularExpression::CaseInsensitiveOption);
    for (const CString& m : messages) {
        if (m.isEmpty())
            return "an empty message";
        // The word boundaries in the pattern keep words such as "information" or "finance" from
        // matching, while "nan" standing alone is caught in either case.
        if (nonFinite.match(m).hasMatch())
            return "a message prints a non-finite number: " + str(m);
    }
    return {};
}

} // namespace

std::string checkReturnBytes(const char* data, std::size_t size, const QString& modulePath)
{
    const QByteArray text(data, static_cast<int>(size));
    ReturnInput input;
    InputError error;
    if (!readReturnFile(text, &input, &error))
        return checkRefusal(error, "read");

    ReturnDocument doc;
    QString why;
    if (!doc.loadModule(modulePath, &why))
        return "cannot load the module: " + str(why);
    if (!doc.build(input, &error))
        return checkRefusal(error, "build");
    doc.recalculate();

    // The result document, as its text would read; without notices it is the calculation alone.
    const JsonValue calculation = resultDocumentJson(doc, false);
    // With no notice in any return the tree above already serves as the result document, which
    // saves building a second one.
    const bool notices = std::any_of(doc.returns().begin(), doc.returns().end(),
                                     [](const auto& r) { return !r->notices.empty(); });
    if (std::string fault = checkWrittenTree(notices ? resultDocumentJson(doc) : calculation, false);
        !fault.empty())
        return "the result document: " + fault;
    for (const auto& r : doc.returns()) {
        std::string fault = checkEfileText(r->efileText, r->efileLineCount, r->efileValues);
        if (fault.empty())
            fault = checkMessages(r->messages);
        if (!fault.empty())
            return fault;
    }

    // The saved return is a return file that gives the same return again, unless the return
    // is refused for an amount beyond the file's limit, and then the saved return would be
    // refused too. Its text is checked as it would read (checkTree) and its tree read as a
    // return file, without reading the text again.
    const JsonValue saved = savedReturnJson(doc);
    const QString beyond = doc.amountBeyondLimit();
    if (!beyond.isEmpty() && (beyond.contains(QLatin1Char('\n')) || !beyond.contains(QLatin1String("fld_"))))
        return "the refusal of an amount beyond the limit is not one line naming a field: " + str(beyond);
    if (std::string fault = checkWrittenTree(saved, true); !fault.empty())
        return "the saved return: " + fault;
    // Measured on the indented text of writeJson(), which is longer than the compact form of the
    // same tree.
    const int savedSize = writeJson(saved).size();
    if (savedSize > kMaxReturnFileBytes)
        return "the saved return is " + std::to_string(savedSize) + " bytes, beyond the file's limit";
    ReturnInput again;
    // With an amount beyond the limit a refusal here, or by build() below, is the expected end. If
    // both accept the saved return although `beyond` names a field, that is reported as a fault.
    if (!readReturnJson(saved, &again, &error)) {
        if (!beyond.isEmpty())
            return {};
        return "the saved return is refused: " + str(error.describe());
    }
    ReturnDocument second;
    // Takes the module from the first document, so that the module's path is not loaded a second
    // time.
    second.useModuleOf(doc);
    if (!second.build(again, &error)) {
        if (!beyond.isEmpty())
            return {};
        return "the saved return does not build: " + str(error.describe());
    }
    if (!beyond.isEmpty())
        return "refused for an amount beyond the limit, but the saved return loads: " + str(beyond);
    // Its forms hold what was saved, before they are calculated again.
    for (size_t i = 0; i < second.returns().size(); ++i) {
        const ReturnDocument::TaxReturn& r = *second.returns()[i];
        for (const ReturnDocument::TaxReturn::Form& f : r.forms) {
            // A form of the second document without saved values is a fault as well, not just one
            // whose values differ. This runs before recalculate(), which could otherwise change
            // the fields being compared.
            const JsonValue* held = r.input.formValues(f.key);
            if (!held || !sameTree(formFieldsJson(*f.data, false), *held))
                return "the saved return's form " + str(f.key) + (i ? " of the spouse" : "")
                       + " does not hold what was saved";
        }
    }
    second.recalculate();
    if (!sameTree(resultDocumentJson(second, false), calculation))
        return "the saved return calculates differently";
    // Its values are the calculation's own: nothing in it is replaced.
    for (const auto& r : second.returns()) {
        for (const Notice& n : r->notices) {
            if (n.kind == Notice::Kind::Replaced)
                return "the saved return has an entry the calculation replaces: " + str(noticeText(n));
        }
    }
    return {};
}
