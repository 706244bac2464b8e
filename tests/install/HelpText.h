#pragma once
// What `sktax --help` (and each command's own help, where it has one) says: the commands with
// their usage lines, the options of each, the values an option lists, the exit statuses. The
// manual page and the bash completion are checked against it.

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

struct HelpText {
    QStringList usageLines;               // "sktax calc RETURN.json [--json] ...", in order
    QStringList commands;                 // in the order of the usage lines
    QStringList topOptions;               // the options that stand alone: sktax --help
    QMap<QString, QSet<QString>> options; // by command: its usage line's options, and its help's
    QSet<QString> commonOptions;          // named in the help but in no usage line
    QSet<QString> allOptions;             // every option the help names
    QSet<QString> valueOptions;           // options followed by a value (FILE, fr|en)
    QMap<QString, QStringList> optionValues; // the values an option lists: --lang fr|en
    QStringList exitStatuses;             // "0", "1", ...
    QString error;                        // why the help could not be read, empty when it was
};

// Runs `program --help` (and `program COMMAND --help` for each command) and reads what it says.
HelpText readHelp(const QString& program);

// The `--name` options that `text` names.
QSet<QString> optionsIn(const QString& text);
