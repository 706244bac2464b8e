#include "ReturnCheck.h"

#include "ReturnDocument.h"

#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QRegularExpression>

#include <unistd.h>

#include <cmath>

namespace {

std::string str(const QString& s)
{
    return s.toStdString();
}

// A refusal is one line that names a place in the file ("$…") and says something.
std::string checkRefusal(const InputError& error, const char* stage)
{
    const QString text = error.describe();
    if (!error.path.startsWith(QLatin1Char('$')))
        return std::string(stage) + " refusal without a JSON path: " + str(text);
    if (error.message.isEmpty())
        return std::string(stage) + " refusal without a reason: " + str(text);
    if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')))
        return std::string(stage) + " refusal on more than one line: " + str(text);
    return {};
}

// Every number of the tree is finite; `where` names the first that is not.
bool allFinite(const JsonValue& v, const QString& path, QString* where)
{
    switch (v.type()) {
    case JsonValue::Type::Number:
        if (!std::isfinite(v.toNumber())) {
            *where = path;
            return false;
        }
        return true;
    case JsonValue::Type::Array:
        for (size_t i = 0; i < v.items().size(); ++i) {
            if (!allFinite(v.items()[i], jsonPathIndex(path, static_cast<int>(i)), where))
                return false;
        }
        return true;
    case JsonValue::Type::Object:
        for (const JsonValue::Member& m : v.members()) {
            if (!allFinite(m.second, jsonPathKey(path, m.first), where))
                return false;
        }
        return true;
    default:
        return true;
    }
}

} // namespace

std::string checkEfileText(const QByteArray& text, int count, const NetfileValueMap& values)
{
    static const QRegularExpression line(QStringLiteral(
        "<comm:ReturnLine>\\n"
        "<comm:FieldCode>[1-9][0-9]{0,8}</comm:FieldCode>\\n"
        "<comm:FieldValue>(-?[0-9]{1,19}|[ 0-9]{2})</comm:FieldValue>\\n"
        "</comm:ReturnLine>\\n"));
    const QString all = QString::fromLatin1(text);
    int at = 0;
    int lines = 0;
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

    const JsonValue result = resultDocumentJson(doc);
    QString where;
    if (!allFinite(result, QStringLiteral("$"), &where))
        return "the result document holds a non-finite number at " + str(where);
    for (const auto& r : doc.returns()) {
        std::string fault = checkEfileText(r->efileText, r->efileLineCount, r->efileValues);
        if (fault.empty())
            fault = checkMessages(r->messages);
        if (!fault.empty())
            return fault;
    }
    const QByteArray shown = writeJson(result);
    JsonValue reread;
    JsonSyntaxError syntax;
    if (!readJson(shown, &reread, &syntax))
        return "the result document does not read back: " + str(syntax.message);
    const QByteArray shownCalculation = writeJson(resultDocumentJson(doc, false));

    // The saved return is a return file that gives the same return again, unless the return
    // is refused for an amount beyond the file's limit, and then the saved return would be
    // refused too.
    const QByteArray saved = writeJson(savedReturnJson(doc));
    const QString beyond = doc.amountBeyondLimit();
    if (!beyond.isEmpty() && (beyond.contains(QLatin1Char('\n')) || !beyond.contains(QLatin1String("fld_"))))
        return "the refusal of an amount beyond the limit is not one line naming a field: " + str(beyond);
    ReturnInput again;
    if (!readReturnFile(saved, &again, &error)) {
        if (!beyond.isEmpty())
            return {};
        return "the saved return is refused: " + str(error.describe());
    }
    ReturnDocument second;
    if (!second.loadModule(modulePath, &why))
        return "cannot load the module: " + str(why);
    if (!second.build(again, &error)) {
        if (!beyond.isEmpty())
            return {};
        return "the saved return does not build: " + str(error.describe());
    }
    if (!beyond.isEmpty())
        return "refused for an amount beyond the limit, but the saved return loads: " + str(beyond);
    second.recalculate();
    if (writeJson(resultDocumentJson(second, false)) != shownCalculation)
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
