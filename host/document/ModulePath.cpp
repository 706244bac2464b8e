#include "ModulePath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

QString modulePath(const QString& given)
{
    if (!given.isEmpty())
        return given;
    // The program's own file, not argv[0]: a program started through a link or from $PATH still
    // finds its module.
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    const QDir bin = QFileInfo(program).absoluteDir();
    return QDir::cleanPath(bin.absoluteFilePath(QStringLiteral("../lib/libskprov.so")));
}

QString loadedModuleFile(const void* address)
{
    Dl_info info{};
    if (!address || dladdr(address, &info) == 0 || !info.dli_fname || !*info.dli_fname)
        return QString();
    return QFile::decodeName(info.dli_fname);
}

QString lineTablePath(const QString& modulePath)
{
    return QFileInfo(modulePath).absoluteDir().filePath(QStringLiteral("skprov_lines.json"));
}
