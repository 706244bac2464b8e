#pragma once
// The commands of sktax. Each command is one function listed in the table of main.cpp with its
// name and usage line; a command's own source file defines it.

#include "ModulePath.h"
#include "OpenReturn.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <utility>
#include <variant>
#include <vector>

class JsonValue;
class ReturnDocument;
class ReturnExplanation;

// Exit statuses: 0 done, 1 the input is wrong (nothing written), 2 wrong usage.
enum ExitStatus : int {
    kExitDone = 0,
    kExitInput = 1,
    kExitUsage = 2,
    kExitRefused = 3, // batch: done, but at least one return was refused
};

struct CommandLine {
    int& argc;           // for a QApplication
    char** argv;
    QString name;        // the command
    QStringList args;    // what follows the command
};

using CommandFunction = int (*)(CommandLine&);

struct Command {
    const char* name;
    CommandFunction run;
    const char* usage;   // after "sktax "
    const char* summary; // one line for --help
    const char* options = nullptr; // for `sktax COMMAND --help`: one "  --option  what" line each
};

// `sktax COMMAND --help`: the command's usage, what it does and its options.
void printCommandHelp(const Command& command);

// The command table (main.cpp).
const std::vector<Command>& commands();

// Commands.
int runCalc(CommandLine& line);
int runRollover(CommandLine& line);
int runUiDump(CommandLine& line);
int runRender(CommandLine& line);
int runGui(CommandLine& line);
int runBatch(CommandLine& line);
int runExplain(CommandLine& line);

// Shared by the commands.

// "sktax: <text>" on standard error, one line.
void printError(const QString& text);
// A usage fault: one line naming the command and what is wrong; returns kExitUsage.
int usageError(const QString& command, const QString& what);

// The language of the shown texts, from `--lang fr|en`; without the option, the system locale's.
struct LanguageOption {
    QString language; // "fr" or "en" when given
    bool given = false;
};

// One option of a command: `name` and where it goes. A QString takes the next argument, which is
// `needs` ("a file name"); a bool is a flag; a LanguageOption takes fr or en.
struct CommandOption {
    const char* name;
    const char* needs;
    std::variant<QString*, bool*, LanguageOption*> target;
};

// The arguments that are not options: into `one` (a second is the fault `tooMany`, none the
// fault `missing` unless that is empty), or else all of them into `all`, for the command to check.
struct CommandArguments {
    QString* one = nullptr;
    QString tooMany;
    QString missing;
    QStringList* all = nullptr;
};

// Reads the command's arguments in order into `options` and `arguments`: `--option=value` is
// `--option value`, and after `--` every argument is one. Returns the usage status at the first
// fault (unknown or repeated option, missing value, a flag given a value, extra argument), else -1.
int parseCommandLine(const CommandLine& line, const std::vector<CommandOption>& options,
                     const CommandArguments& arguments);

// Installs the texts of `option`; call it once the application exists and before any page is
// built. A translation that cannot be loaded is a fault when the language was asked for (printed;
// false), and leaves the texts in English with a notice when it only came from the locale.
bool useLanguage(const LanguageOption& option);

// Adds the program's own catalogue (the report's words) to the host's languages.
void useProgramTranslations();

// The module beside the program: modulePath() with no `--module` given.
QString defaultModulePath();

// Reads, checks and builds the return of `file` with the module at `modulePath`. On a fault,
// prints its one line and returns false; nothing is calculated.
bool openReturn(const QString& file, const QString& modulePath, ReturnDocument& doc);
// After the calculation of the return of `file`: false, with its one line printed, when it left
// an amount that a saved return could not hold.
bool withinFileLimit(const ReturnDocument& doc, const QString& file);

// Output files written whole or not at all, as writeCommandOutputs() writes them. On a fault,
// prints it and returns false.
bool writeOutputFiles(const std::vector<std::pair<QString, QByteArray>>& files);

struct OutputFile;
// Puts a command's outputs in place together (OutputFiles.h), standard output last. Answers
// kExitDone, or prints the fault and answers kExitUsage (outputs naming one file, or an input)
// or kExitInput (nothing was created or replaced).
int writeCommandOutputs(const std::vector<OutputFile>& outputs, const QStringList& inputs);

// The result document `result` of `doc` with each person's explanations added as `explain`
// (calc --json --explain), from `explanation`, the calculation that gave `result`.
JsonValue withExplanations(const JsonValue& result, const ReturnDocument& doc,
                           const ReturnExplanation& explanation);
