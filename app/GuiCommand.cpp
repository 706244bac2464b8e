// sktax gui: the return's forms as pages in a window.

#include "Commands.h"
#include "FormPages.h"
#include "ReturnWindow.h"

#include <QApplication>

// Returns a usage or input code before the event loop starts, or else the loop's own exit code.
// The return file is optional; without one the window opens empty-handed.
int runGui(CommandLine& line)
{
    QString file, module;
    LanguageOption language;
    for (int i = 0; i < line.args.size(); ++i) {
        const QString& a = line.args[i];
        if (a == QLatin1String("--module")) {
            if (!module.isEmpty())
                return usageError(line.name, QStringLiteral("--module given twice"));
            if (i + 1 >= line.args.size() || line.args[i + 1].isEmpty())
                return usageError(line.name, QStringLiteral("--module needs a file name"));
            module = line.args[++i];
        } else if (a == QLatin1String("--lang")) {
            // A status of -1 means the language was accepted and i already stands on it.
            const int status = readLanguageOption(line, i, language);
            // A lone "-" is not an option here; its size of 1 lets it fall through to the file
            // name.
            if (status >= 0)
                return status;
        } else if (a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            return usageError(line.name, QStringLiteral("unknown option '%1'").arg(a));
        } else if (!file.isEmpty()) {
            return usageError(line.name, QStringLiteral("more than one return file given"));
        } else {
            file = a;
        }
    }
    // This must come before QApplication, which ends the process itself when it cannot reach a
    // display.
    if (!haveDisplay())
        return usageError(line.name, QStringLiteral("no display to show the window on (DISPLAY is not set)"));

    QApplication app(line.argc, line.argv);
    useFormFont();
    if (!useLanguage(language))
        return kExitInput;
    ReturnWindow window(module.isEmpty() ? defaultModulePath() : module);
    if (!file.isEmpty()) {
        QString error;
        if (!window.openFile(file, &error)) {
            printError(error);
            return kExitInput;
        }
    }
    window.show();
    return app.exec();
}
