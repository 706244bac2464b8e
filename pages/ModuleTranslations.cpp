#include "ModuleTranslations.h"

#include "Translations.h"

#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <dlfcn.h>

namespace {

// The folder of the file that holds this code: the module, or a program built with its objects.
QString moduleDirectory()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&useModuleTranslations), &info) == 0 || !info.dli_fname)
        return QString();
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

} // namespace

void useModuleTranslations()
{
    static bool added = false;
    if (added)
        return;
    added = true;
    const QString dir = moduleDirectory();
    // Without its catalogue the pages stay in English; the host's texts still follow the language.
    addTranslationCatalogue(QStringLiteral("skprov"), dir.isEmpty() ? QStringList() : QStringList{dir});
}
