/*
 * Loads a return into a calculated document and reads the process's memory use from Linux.
 * Reading, parsing, module loading and building run in that order, and the first to fail ends the
 * opening with its message.
 */
#include "BenchSupport.h"

#include "ReturnCheck.h"

#include <QFile>

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <string>

QString everyFormReturnPath()
{
    return QStringLiteral(SK_BENCH_DIR "/every-form.json");
}

bool openDocument(ReturnDocument& doc, const QString& path, QString* error)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": cannot read");
        return false;
    }
    ReturnInput input;
    InputError fault;
    if (!readReturnFile(in.readAll(), &input, &fault)) {
        *error = fault.describe();
        return false;
    }
    if (!doc.loadModule(modulePath(), error))
        return false;
    if (!doc.build(input, &fault)) {
        *error = fault.describe();
        return false;
    }
    doc.recalculate();
    return true;
}

long residentKb()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    // statm counts pages, so with 4096-byte pages 2500 resident pages give 2500 * 4 = 10000 kB.
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long peakResidentKb()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}
