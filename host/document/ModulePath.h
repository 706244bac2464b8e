#pragma once
// Where a program of the host finds the module it loads, and what the module's build puts beside it.

#include <QString>

// `given` (the path of `--module PATH`) when there is one; otherwise the module installed beside
// the running program, <directory of the program>/../lib/libskprov.so, the same in the build
// tree and under any install prefix.
QString modulePath(const QString& given = QString());

// The file of the loaded module that holds `address` (an object whose code the module holds, such
// as the manager it made); empty when no loaded file holds it.
QString loadedModuleFile(const void* address);

// The module's line table, skprov_lines.json beside the module at `modulePath`: each form's
// printed lines with their numbers, fields and words.
QString lineTablePath(const QString& modulePath);
