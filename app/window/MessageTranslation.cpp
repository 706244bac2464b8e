#include "MessageTranslation.h"

#include "Translations.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// Where the module's catalogue holds its messages.
constexpr const char* kContext = "CheckMessages";

// The translation of `source`, or "" when there is none.
QString translated(const QString& source)
{
    const QByteArray text = source.toUtf8();
    const QString t = QCoreApplication::translate(kContext, text.constData());
    return t == source ? QString() : t;
}

} // namespace

QString shownMessage(const QString& message)
{
    if (installedLanguage() == QLatin1String("en"))
        return message;
    const QString whole = translated(message);
    if (!whole.isEmpty())
        return whole;
    // Each number or word in turn taken for the one value the message was formatted with.
    static const QRegularExpression token(QStringLiteral("[0-9]+|[A-Za-z]+"));
    auto it = token.globalMatch(message);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString value = m.captured(0);
        const bool number = value.at(0).isDigit();
        for (const char* placeholder : {"%d", "%s"}) {
            if (!number && placeholder[1] == 'd')
                continue;
            QString pattern = message;
            pattern.replace(m.capturedStart(), m.capturedLength(), QLatin1String(placeholder));
            QString t = translated(pattern);
            if (!t.isEmpty() && t.count(QLatin1String(placeholder)) == 1)
                return t.replace(QLatin1String(placeholder), value);
        }
    }
    return message;
}
