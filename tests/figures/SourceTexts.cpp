/*
 * Collects the texts of the source tree by kind, each with the file it came from. Every collector
 * gets sorted relative paths from filesUnder and contents from readText, then takes the texts out
 * with a small C++ or Python literal scanner or with Qt's XML reader. Both scanners walk the text
 * once and share unescape, which moves their index along. A file that can't be opened reads as
 * empty and so adds no texts.
 */
#include "SourceTexts.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>
#include <cctype>

namespace {

// The files under `dir` of the source tree whose names match `filters`, relative and sorted.
QStringList filesUnder(const QString& sourceDir, const QString& dir, const QStringList& filters,
                       bool recursive)
{
    QStringList files;
    const QDir root(sourceDir);
    QDirIterator it(root.filePath(dir), filters, QDir::Files,
                    recursive ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (it.hasNext())
        files << root.relativeFilePath(it.next());
    // The directory iterator promises no order; sorting keeps the results the same on each
    // machine.
    std::sort(files.begin(), files.end());
    return files;
}

QString readText(const QString& sourceDir, const QString& file)
{
    QFile f(QDir(sourceDir).filePath(file));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// The character that the escape at `code[i]` (just after the backslash) stands for; moves `i`
// to its last character.
QString unescape(const QString& code, int& i)
{
    const QChar c = code[i];
    auto hex = [&](int digits) {
        const QString h = code.mid(i + 1, digits);
        i += h.size();
        return h.toUInt(nullptr, 16);
    };
    switch (c.unicode()) {
    case 'n':
        return QStringLiteral("\n");
    case 't':
        return QStringLiteral("\t");
    case 'u': {
        const char16_t u = static_cast<char16_t>(hex(4));
        return QString(QChar(u));
    }
    case 'U': {
        // A code point above U+FFFF needs two UTF-16 units, which a single QChar can't hold;
        // fromUcs4 makes the pair.
        const char32_t u = hex(8);
        return QString::fromUcs4(&u, 1);
    }
    case 'x': {
        int digits = 0;
        while (digits < 2 && i + 1 + digits < code.size() && std::isxdigit(static_cast<unsigned char>(code[i + 1 + digits].toLatin1())))
            ++digits;
        return QString(QChar(static_cast<char16_t>(hex(digits))));
    }
    default:
        return QString(c);
    }
}

} // namespace

std::vector<QString> cppStringLiterals(const QString& code)
{
    std::vector<QString> literals;
    QString current;
    bool open = false; // a literal was read and may go on with an adjacent one
    const int n = code.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = code[i];
        if (c.isSpace())
            continue;
        if (c == QLatin1Char('/') && i + 1 < n && code[i + 1] == QLatin1Char('/')) {
            i = code.indexOf(QLatin1Char('\n'), i);
            // Without this break the loop would step from -1 to 0 and scan the text again from its
            // start. Breaking still lets the open run be stored after the loop.
            if (i < 0)
                break;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && code[i + 1] == QLatin1Char('*')) {
            i = code.indexOf(QStringLiteral("*/"), i + 2);
            if (i < 0)
                break;
            ++i;
            continue;
        }
        // An R that ends a longer identifier is no raw prefix, hence the look at the character
        // before it. This test must come before the plain quote's, or the raw text would be read
        // with escapes.
        if (c == QLatin1Char('R') && i + 1 < n && code[i + 1] == QLatin1Char('"')
            && (i == 0 || !(code[i - 1].isLetterOrNumber() || code[i - 1] == QLatin1Char('_')))) {
            const int paren = code.indexOf(QLatin1Char('('), i + 2);
            if (paren < 0)
                break;
            // The delimiter between the quote and the parenthesis is part of the end mark:
            // R"x(a)x" ends at )x", so a plain )" inside the text doesn't end it.
            const QString close = QLatin1Char(')') + code.mid(i + 2, paren - i - 2) + QLatin1Char('"');
            const int endAt = code.indexOf(close, paren);
            if (endAt < 0)
                break;
            current += code.mid(paren + 1, endAt - paren - 1);
            open = true;
            i = endAt + close.size() - 1;
            continue;
        }
        if (c == QLatin1Char('"')) {
            for (++i; i < n && code[i] != QLatin1Char('"'); ++i) {
                if (code[i] == QLatin1Char('\\') && i + 1 < n) {
                    ++i;
                    current += unescape(code, i);
                } else {
                    current += code[i];
                }
            }
            open = true;
            continue;
        }
        // Skipped so that '"' doesn't open a string. There is no continue here: a character
        // literal ends a run of strings, so control goes on to the check below.
        if (c == QLatin1Char('\'')) {
            // A character literal.
            for (++i; i < n && code[i] != QLatin1Char('\''); ++i) {
                if (code[i] == QLatin1Char('\\'))
                    ++i;
            }
        }
        if (open) {
            literals.push_back(current);
            current.clear();
            open = false;
        }
    }
    if (open)
        literals.push_back(current);
    return literals;
}

// Works like the C++ scanner, with # comments and both kinds of quote. A line break counts as
// space, so literals on consecutive lines join, as they do inside parentheses.
std::vector<QString> pythonStringLiterals(const QString& code)
{
    std::vector<QString> literals;
    QString current;
    bool open = false;
    const int n = code.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = code[i];
        if (c.isSpace())
            continue;
        if (c == QLatin1Char('#')) {
            i = code.indexOf(QLatin1Char('\n'), i);
            if (i < 0)
                break;
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const bool raw = i > 0 && (code[i - 1] == QLatin1Char('r') || code[i - 1] == QLatin1Char('R'));
            const QString triple(3, c);
            // Must be tested first, since the first two of three quotes would otherwise read as an
            // empty literal. The text is taken as written, without reading escapes, and may hold
            // single quotes of the same kind.
            if (code.mid(i, 3) == triple) {
                const int endAt = code.indexOf(triple, i + 3);
                if (endAt < 0)
                    break;
                current += code.mid(i + 3, endAt - i - 3);
                i = endAt + 2;
            } else {
                // A line break also ends the literal, so an unclosed quote can't swallow the rest
                // of the file. With an r prefix, backslashes stay in the text.
                for (++i; i < n && code[i] != c && code[i] != QLatin1Char('\n'); ++i) {
                    if (code[i] == QLatin1Char('\\') && i + 1 < n && !raw) {
                        ++i;
                        current += unescape(code, i);
                    } else {
                        current += code[i];
                    }
                }
            }
            open = true;
            continue;
        }
        if (open) {
            literals.push_back(current);
            current.clear();
            open = false;
        }
    }
    if (open)
        literals.push_back(current);
    return literals;
}

std::vector<SourceText> formLineWords(const QString& sourceDir)
{
    std::vector<SourceText> texts;
    for (const QString& file : filesUnder(sourceDir, QStringLiteral("forms"), {QStringLiteral("*.def")}, true)) {
        for (const QString& line : readText(sourceDir, file).split(QLatin1Char('\n'))) {
            if (!line.trimmed().startsWith(QLatin1String("FORM_LINE(")))
                continue;
            // FORM_LINE(line, name, show, QT_TRANSLATE_NOOP(context, words))
            const std::vector<QString> literals = cppStringLiterals(line);
            // The row's first literal is the form's line number and goes with each later literal
            // of the row. The file is read line by line, so only literals on the same line as
            // FORM_LINE( are seen.
            for (size_t i = 1; i < literals.size(); ++i)
                texts.push_back({file, literals[i], literals[0]});
        }
    }
    return texts;
}

std::vector<SourceText> pageTexts(const QString& sourceDir)
{
    std::vector<SourceText> texts;
    for (const QString& file : filesUnder(sourceDir, QStringLiteral("pages"), {QStringLiteral("*.ui")}, false)) {
        QXmlStreamReader xml(readText(sourceDir, file));
        // The reader is also at its end after an error, so malformed XML stops the loop and the
        // texts read before it are kept.
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("string"))
                texts.push_back({file, xml.readElementText(), QString()});
        }
    }
    return texts;
}

std::vector<SourceText> pageGeneratorStrings(const QString& sourceDir)
{
    std::vector<SourceText> texts;
    for (const QString& file : filesUnder(sourceDir, QStringLiteral("pages/tools"), {QStringLiteral("*.py")}, false)) {
        for (const QString& literal : pythonStringLiterals(readText(sourceDir, file)))
            texts.push_back({file, literal, QString()});
    }
    return texts;
}

std::vector<SourceText> codeStrings(const QString& sourceDir)
{
    std::vector<SourceText> texts;
    for (const char* dir : {"forms", "manager", "host"}) {
        const QStringList files = filesUnder(sourceDir, QLatin1String(dir),
                                             {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, true);
        for (const QString& file : files) {
            for (const QString& literal : cppStringLiterals(readText(sourceDir, file)))
                texts.push_back({file, literal, QString()});
        }
    }
    return texts;
}

// Builds each message in steps as the reader meets its elements: <message> adds an entry with the
// current context, then <source> and <translation> fill the last entry. This relies on a context's
// <name> coming before its messages.
std::vector<CatalogueMessage> catalogueMessages(const QString& sourceDir)
{
    std::vector<CatalogueMessage> messages;
    for (const QString& file : filesUnder(sourceDir, QStringLiteral("translations"), {QStringLiteral("*.ts")}, false)) {
        QXmlStreamReader xml(readText(sourceDir, file));
        QString context;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("message")) {
                messages.push_back({file, context, QString(), QString()});
            } else if (xml.name() == QLatin1String("source") && !messages.empty()) {
                messages.back().source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation") && !messages.empty()) {
                // Plural translations hold <numerusform> children. By default readElementText
                // raises an error on a child element, which would end the reading of this
                // catalogue.
                messages.back().translation =
                    xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        }
    }
    return messages;
}
