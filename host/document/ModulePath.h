#pragma once
// Where a program of the host finds the module it loads.

#include <QString>

// `given` (the path of `--module PATH`) when there is one; otherwise the module installed beside
// the running program, <directory of the program>/../lib/libskprov.so, the same in the build
// tree and under any install prefix.
QString modulePath(const QString& given = QString());
