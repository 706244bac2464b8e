// sktax gui: the return's forms as pages in a window.

#include "CommandLine.h"
#include "FormPageBuilder.h"
#include "LineTable.h"
#include "ReturnWindow.h"

#include <QApplication>

int runGui(CommandLine& line)
{
    QString file, module;
    LanguageOption language;
    const int usage = parseCommandLine(line,
                                       {{"--module", "a file name", &module},
                                        {"--lang", nullptr, &language}},
                                       {&file, QStringLiteral("more than one return file given"), QString(), nullptr});
    if (usage >= 0)
        return usage;
    if (!haveDisplay())
        return usageError(line.name, QStringLiteral("no display to show the window on (DISPLAY is not set)"));

    QApplication app(line.argc, line.argv);
    useFormFont();
    if (!useLanguage(language))
        return kExitInput;
    ReturnWindow::useQtTranslations();
    QCoreApplication::setApplicationVersion(QStringLiteral(SK_VERSION));
    // The explanation panel names each line from the module's line table: a module without one
    // is refused here, as calc and explain refuse it, rather than explained without line numbers.
    QString tableError;
    if (!LineTable::read(modulePath(module), &tableError)) {
        printError(tableError);
        return kExitInput;
    }
    ReturnWindow window(modulePath(module));
    if (!file.isEmpty()) {
        QString error;
        if (!window.openFile(file, &error)) {
            printError(error);
            return kExitInput;
        }
    } else {
        // Without a file the window starts an empty return, ready to fill in.
        QString error;
        if (!window.newFile(&error)) {
            printError(error);
            return kExitInput;
        }
    }
    window.show();
    return app.exec();
}
