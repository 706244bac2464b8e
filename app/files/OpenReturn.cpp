/*
 * Opens a return in stages, each stopping at the first fault: bytes read, input parsed, module
 * loaded, document built. A fault is worded with the return file's name, or with the module path
 * if loading the module failed. The carry-over to next year starts from the same opening and
 * calculates before it writes; the e-file text is gathered from a document already calculated.
 */
#include "OpenReturn.h"

#include "Json.h"
#include "NewYear.h"
#include "ReturnDocument.h"

#include <QFile>

#include <unistd.h>

bool openReturn(const QString& file, const QString& modulePath, ReturnDocument& doc, QString* error)
{
    // "-" is standard input, read as a file is, up to the same limit.
    const bool standard = file == QLatin1String("-");
    QFile in(standard ? QString() : file);
    // QFile leaves a descriptor passed to open() open when it closes, so standard input outlives
    // `in`.
    if (standard ? !in.open(STDIN_FILENO, QIODevice::ReadOnly) : !in.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: cannot read: %2").arg(file, in.errorString());
        return false;
    }
    // One byte beyond the limit is enough to refuse the file: an endless or huge input (a
    // device, a FIFO, a sparse file) is never read whole.
    QByteArray text;
    const qint64 most = qint64(kMaxReturnFileBytes) + 1;
    // One read may bring less than asked, as from a pipe; an empty part means the end or an error,
    // which only in.error() tells apart.
    while (text.size() < most) {
        const QByteArray part = in.read(most - text.size());
        if (part.isEmpty())
            break;
        text += part;
    }
    if (in.error() != QFileDevice::NoError) {
        *error = QStringLiteral("%1: cannot read: %2").arg(file, in.errorString());
        return false;
    }
    ReturnInput input;
    InputError fault;
    if (!readReturnFile(text, &input, &fault)) {
        *error = QStringLiteral("%1: %2").arg(file, fault.describe());
        return false;
    }
    QString why;
    if (!doc.loadModule(modulePath, &why)) {
        *error = QStringLiteral("%1: %2").arg(modulePath, why);
        return false;
    }
    if (!doc.build(input, &fault)) {
        *error = QStringLiteral("%1: %2").arg(file, fault.describe());
        return false;
    }
    return true;
}

bool nextYearReturn(const QString& file, const QString& modulePath, QByteArray* next, QString* error)
{
    ReturnDocument doc;
    if (!openReturn(file, modulePath, doc, error))
        return false;
    doc.recalculate();
    // Asked after the calculation and before the writing, so `next` stays untouched on a fault.
    const QString beyond = doc.amountBeyondLimit();
    if (!beyond.isEmpty()) {
        *error = QStringLiteral("%1: %2").arg(file, beyond);
        return false;
    }
    *next = writeJson(newYearReturnJson(doc));
    return true;
}

QByteArray efileLines(const ReturnDocument& doc)
{
    QByteArray lines;
    // Nothing is put between the texts: line ends must come from efileText itself.
    for (const auto& r : doc.returns())
        lines += r->efileText;
    return lines;
}
