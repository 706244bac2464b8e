/*
 * Turns a fault line such as "FILE: $.path: reason" into a message for the person who opened the
 * file. describeRefusal takes off the file name and splits the rest by pattern; placeOf words the
 * path, reasonText the reason, and shownFault takes over when no "$" path is there. The patterns
 * and tables match the exact English of the incoming faults, so a changed wording there falls
 * through to untranslated text. The raw fault stays in `details` in every case.
 */
#include "FileRefusal.h"

#include "LineTable.h"
#include "ReturnFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

QString translated(const char* text)
{
    return QCoreApplication::translate("FileRefusal", text);
}

// The reasons a return file is refused for, as the reader and the forms give them.
const char* const kReasons[] = {
    QT_TRANSLATE_NOOP("FileRefusal", "expected an object"),
    QT_TRANSLATE_NOOP("FileRefusal", "expected a number"),
    QT_TRANSLATE_NOOP("FileRefusal", "amount must be finite and at most 10^12 in magnitude"),
    QT_TRANSLATE_NOOP("FileRefusal", "expected true or false"),
    QT_TRANSLATE_NOOP("FileRefusal", "expected a whole number"),
    QT_TRANSLATE_NOOP("FileRefusal", "expected a flag (0 or 1)"),
    QT_TRANSLATE_NOOP("FileRefusal", "a dependant position cannot be negative"),
    QT_TRANSLATE_NOOP("FileRefusal", "expected an object or null"),
    QT_TRANSLATE_NOOP("FileRefusal", "a percentage must be from 0 to 100"),
    QT_TRANSLATE_NOOP("FileRefusal", "expected a number or null"),
    QT_TRANSLATE_NOOP("FileRefusal", "expected a list of three dependant positions"),
    QT_TRANSLATE_NOOP("FileRefusal", "expected a list or null"),
    QT_TRANSLATE_NOOP("FileRefusal", "expected a text"),
    QT_TRANSLATE_NOOP("FileRefusal", "expected a date as \"YYYY-MM-DD\""),
    QT_TRANSLATE_NOOP("FileRefusal", "expected a list"),
    QT_TRANSLATE_NOOP("FileRefusal", "a coupled return cannot hold another coupled return"),
    QT_TRANSLATE_NOOP("FileRefusal", "the file is empty"),
    QT_TRANSLATE_NOOP("FileRefusal", "unknown field or worksheet"),
    QT_TRANSLATE_NOOP("FileRefusal", "unknown worksheet field"),
    QT_TRANSLATE_NOOP("FileRefusal", "expected an object of worksheet fields"),
};

// Fixed reasons are looked up whole in kReasons, and the few that carry a value are matched by
// pattern. A reason that fits neither comes back as it was given, so the person still sees a
// cause, only untranslated.
QString reasonText(const QString& reason)
{
    for (const char* r : kReasons) {
        if (reason == QLatin1String(r))
            return translated(r);
    }
    // The value is captured and put into the translated sentence: "text longer than 30 characters"
    // becomes "the text is longer than 30 characters". The anchors make the whole reason match,
    // not a part of it.
    static const QRegularExpression unknownKey(QStringLiteral("^unknown key (.+)$"));
    static const QRegularExpression unknownForm(QStringLiteral("^unknown form (.+)$"));
    static const QRegularExpression tooLong(QStringLiteral("^text longer than (\\d+) characters$"));
    QRegularExpressionMatch m;
    if ((m = unknownKey.match(reason)).hasMatch())
        return translated(QT_TRANSLATE_NOOP("FileRefusal", "%1 is no key of a return file")).arg(m.captured(1));
    if ((m = unknownForm.match(reason)).hasMatch())
        return translated(QT_TRANSLATE_NOOP("FileRefusal", "%1 is no form of a return")).arg(m.captured(1));
    if ((m = tooLong.match(reason)).hasMatch())
        return translated(QT_TRANSLATE_NOOP("FileRefusal", "the text is longer than %1 characters")).arg(m.captured(1));
    return reason;
}

QString formName(const QString& key)
{
    if (key == QLatin1String("SK428"))
        return translated(QT_TRANSLATE_NOOP("FileRefusal", "form SK428"));
    if (key == QLatin1String("SK_S2"))
        return translated(QT_TRANSLATE_NOOP("FileRefusal", "Schedule SK(S2)"));
    if (key == QLatin1String("SK_S11"))
        return translated(QT_TRANSLATE_NOOP("FileRefusal", "Schedule SK(S11)"));
    return translated(QT_TRANSLATE_NOOP("FileRefusal", "form %1")).arg(key);
}

// Where `path` ("$.forms.SK_S2.fld_59120", "$.federal.netIncome", "$.dependants[1].name") is
// in the return, in words; "" when it names nothing the person sees.
QString placeOf(QString path, const LineTable* lines)
{
    // A fault of the whole file has the path "$" alone; it gets no place, and the message then
    // gives the reason only.
    if (!path.startsWith(QLatin1String("$.")))
        return QString();
    path = path.mid(2);
    bool spouse = false;
    // The spouse's return nests under "coupled." with the same layout, so once these 8 characters
    // are cut the rest is read as for the first return. The flag adds "the spouse's" at the end.
    if (path.startsWith(QLatin1String("coupled."))) {
        spouse = true;
        path = path.mid(8);
    }
    QString place;
    // Not anchored at the end, unlike the two patterns below: a path that goes deeper than the
    // field still finds the field's line.
    static const QRegularExpression formField(QStringLiteral("^forms\\.(\\w+)\\.(\\w+)"));
    static const QRegularExpression entry(QStringLiteral("^(.*?)\\[(\\d+)\\]\\.(\\w+)$"));
    static const QRegularExpression key(QStringLiteral("^(?:(.*)\\.)?(\\w+)$"));
    QRegularExpressionMatch m;
    if ((m = formField.match(path)).hasMatch()) {
        const QString form = formName(m.captured(1));
        const QString field = m.captured(2);
        const FormLines* f = lines ? lines->form(m.captured(1)) : nullptr;
        const FormLine* line = nullptr;
        // `line` stays null without a table, a known form or a matching field, and the place is
        // then the form's name alone. A place under "forms" is therefore never empty.
        for (size_t i = 0; f && !line && i < f->lines.size(); ++i) {
            if (f->lines[i].field == field)
                line = &f->lines[i];
        }
        if (line && !line->line.isEmpty())
            place = translated(QT_TRANSLATE_NOOP("FileRefusal", "%1, line %2 (%3)"))
                        .arg(form, line->line, line->shownWords().simplified());
        else if (line)
            place = translated(QT_TRANSLATE_NOOP("FileRefusal", "%1, %2")).arg(form, line->shownWords().simplified());
        else
            place = form;
    } else {
        QString section, name;
        int item = -1;
        // The list pattern has to come first, because the plain one also matches
        // "dependants[1].name", but with the section "dependants[1]" and the position lost. A key
        // at the top level, with no dot, gives an empty section name.
        if ((m = entry.match(path)).hasMatch()) {
            section = m.captured(1);
            item = m.captured(2).toInt();
            name = m.captured(3);
        } else if ((m = key.match(path)).hasMatch()) {
            section = m.captured(1);
            name = m.captured(2);
        }
        const ReturnSection* s = name.isEmpty() ? nullptr : findReturnSection(section);
        // Keys without a label are passed over, since the person has no words on screen for them.
        for (size_t i = 0; s && place.isEmpty() && i < s->keys.size(); ++i) {
            if (name == QLatin1String(s->keys[i].name) && s->keys[i].label)
                place = QCoreApplication::translate(kReturnKeyContext, s->keys[i].label);
        }
        // Leaves before the spouse's wording is added, which would otherwise surround an empty
        // name.
        if (place.isEmpty())
            return QString();
        // The file counts positions from 0 and the person from 1: "dependants[1].name" is entry 2.
        if (item >= 0)
            place = translated(QT_TRANSLATE_NOOP("FileRefusal", "%1, entry %2")).arg(place).arg(item + 1);
    }
    return spouse ? translated(QT_TRANSLATE_NOOP("FileRefusal", "the spouse's %1")).arg(place) : place;
}

// The system's reasons a file cannot be written or read, as the C library words them.
const char* const kSystemReasons[] = {
    QT_TRANSLATE_NOOP("FileRefusal", "Permission denied"),
    QT_TRANSLATE_NOOP("FileRefusal", "No such file or directory"),
    QT_TRANSLATE_NOOP("FileRefusal", "No space left on device"),
    QT_TRANSLATE_NOOP("FileRefusal", "Read-only file system"),
    QT_TRANSLATE_NOOP("FileRefusal", "Is a directory"),
    QT_TRANSLATE_NOOP("FileRefusal", "Not a directory"),
    QT_TRANSLATE_NOOP("FileRefusal", "Disk quota exceeded"),
    QT_TRANSLATE_NOOP("FileRefusal", "File name too long"),
};

QString systemReason(const QString& reason)
{
    for (const char* r : kSystemReasons) {
        if (reason == QLatin1String(r))
            return translated(r);
    }
    return reason;
}

} // namespace

QString shownFault(const QString& error)
{
    // The first group is greedy, so a path that itself holds ": " stays whole and the split falls
    // at the last ": cannot write: " or ": cannot read: ".
    static const QRegularExpression fault(QStringLiteral("^(.*): cannot (write|read): (.*)$"));
    const QRegularExpressionMatch m = fault.match(error);
    if (!m.hasMatch())
        return error;
    const char* text = m.captured(2) == QLatin1String("write")
                           ? QT_TRANSLATE_NOOP("FileRefusal", "%1 cannot be written: %2")
                           : QT_TRANSLATE_NOOP("FileRefusal", "%1 cannot be read: %2");
    return translated(text).arg(m.captured(1), systemReason(m.captured(3)));
}

FileRefusal describeRefusal(const QString& file, const QString& error, const LineTable* lines)
{
    FileRefusal r;
    r.details = error;
    const QString name = QFileInfo(file).fileName();
    QString fault = error;
    const QString prefix = file + QStringLiteral(": ");
    // The file's path is cut only from the front and only when present, because the pattern below
    // expects the fault to begin with "$".
    if (fault.startsWith(prefix))
        fault = fault.mid(prefix.size());
    const QString head = translated(QT_TRANSLATE_NOOP("FileRefusal", "%1 cannot be opened as a return.")).arg(name);
    static const QRegularExpression at(QStringLiteral("^(\\$\\S*): (?:line (\\d+), column (\\d+): )?(.*)$"));
    const QRegularExpressionMatch m = at.match(fault);
    if (!m.hasMatch()) {
        // Passes the whole `error`, not `fault`: shownFault needs the path before ": cannot read:
        // ", and that may just have been cut off.
        r.text = head + QStringLiteral("\n\n") + shownFault(error);
        return r;
    }
    QString why;
    // A position in the text means the JSON itself could not be parsed; the parser's own words are
    // then quoted untranslated after it.
    if (!m.captured(2).isEmpty())
        why = translated(QT_TRANSLATE_NOOP("FileRefusal", "the file is not written as JSON at line %1, column %2: %3"))
                  .arg(m.captured(2), m.captured(3), m.captured(4));
    else
        why = reasonText(m.captured(4));
    const QString place = placeOf(m.captured(1), lines);
    // Place and reason are filled in by one arg call, so a key from the file that holds "%1" is
    // not taken for a place to fill.
    r.text = head + QStringLiteral("\n\n")
             + (place.isEmpty() ? why : translated(QT_TRANSLATE_NOOP("FileRefusal", "%1: %2")).arg(place, why));
    return r;
}
