#pragma once
// A refused return file as the person who opened it reads it: which file, where in the return
// (the form's line by its number and words, or the information page's label) and why, in the
// window's language; the program's own line of the fault is kept as its details.

#include <QString>

class LineTable;

struct FileRefusal {
    QString text;    // what the window says
    QString details; // the fault's line as sktax prints it
};

// A fault of writing or reading a file ("PATH: cannot write: REASON") in the window's
// language; any other fault as it is.
QString shownFault(const QString& error);

// `error` is the fault's line that opening `file` gave; `lines` the module's line table (null
// when it could not be read: fields are then named as in the file).
FileRefusal describeRefusal(const QString& file, const QString& error, const LineTable* lines);
