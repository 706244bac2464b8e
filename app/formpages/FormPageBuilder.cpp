/*
 * Readies Qt for building form pages with or without a screen, then builds them. Order matters:
 * the platform goes into the environment before the application object reads it, and the font is
 * set once that object exists.
 */
#include "FormPageBuilder.h"

#include "BaseTaxPage.h"
#include "TaxData_Form.h"

#include <QApplication>
#include <QFont>

#include <cstdio>

const char* const kFormFontFamily = "DejaVu Sans";

void chooseOffscreenPlatformIfNeeded(bool always)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    // No platform is set here, so haveDisplay() turns on DISPLAY and WAYLAND_DISPLAY alone.
    if (always || !haveDisplay())
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

namespace {

QtMessageHandler g_previousHandler = nullptr;

void dropOffscreenNotices(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg && text == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    // Qt's notice of a missing or odd XDG_RUNTIME_DIR: Qt copes, and a second line would split
    // the one line an error is.
    if (type == QtWarningMsg && text.startsWith(QLatin1String("QStandardPaths: ")) && text.contains(QLatin1String("XDG_RUNTIME_DIR")))
        return;
    if (g_previousHandler)
        g_previousHandler(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

} // namespace

void quietOffscreenNotices()
{
    QtMessageHandler previous = qInstallMessageHandler(dropOffscreenNotices);
    // On a second call the handler returned is this one; keeping it would make
    // dropOffscreenNotices() call itself without end.
    if (previous != dropOffscreenNotices)
        g_previousHandler = previous;
}

bool haveDisplay()
{
    // "offscreen" counts as a platform: once chooseOffscreenPlatformIfNeeded() has set it, this is
    // true even without a screen.
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
           || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void useFormFont()
{
    QFont font(QString::fromLatin1(kFormFontFamily), kFormFontPointSize);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
}

std::list<BaseTaxPage*> buildFormPages(CTaxData_Form& form, QWidget* parent)
{
    std::list<BaseTaxPage*> pages;
    form.getUIPages(pages, parent);
    for (BaseTaxPage* page : pages)
        page->InitFieldMap();
    return pages;
}

QString pageStem(const QString& formKey, int pageNumber)
{
    // The number isn't padded, so SK428-10 sorts before SK428-2 by name.
    return QStringLiteral("%1-%2").arg(formKey).arg(pageNumber);
}
