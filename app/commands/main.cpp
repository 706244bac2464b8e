// sktax: runs a Saskatchewan return through the provincial module as the host program does.

#include "CommandLine.h"

#include <cstdio>
#include <cstring>

// The options every command takes, before or after the command.
#define kCommonOptions                                                                            \
    "  --lang fr|en    the language of what is shown (default: the system's)\n"                  \
    "  --module PATH   load the provincial module from PATH\n"                                   \
    "  --help          this help\n"

// Starts the program: main reads the command line, finds the command in this table and hands over
// to its function, whose result becomes the exit status. The same table feeds both help printers,
// so a new row is at once callable and listed in the help. Options placed before the command are
// collected first and passed on in front of the command's own arguments. Help and version requests
// are answered here, without calling a command's function. The table is built on the first call
// and lives until the program ends, so pointers to its rows stay valid.
const std::vector<Command>& commands()
{
    // One row per command; a command's function lives in its own source file.
    static const std::vector<Command> table = {
        {"calc", runCalc, "calc RETURN.json [--json] [--efile OUT] [--save OUT.json] [--lang fr|en] [--module PATH]",
         "calculate the return; print the report, or with --json the result document; write the "
         "e-file return lines to OUT; save the calculated return",
         "  --json          print the result document instead of the report\n"
         "  --efile OUT     write the e-file return lines to OUT (- for standard output)\n"
         "  --save OUT.json save the calculated return to OUT.json (- for standard output)\n"
         "  --explain       with --json, add each person's explanation of every amount\n"
         kCommonOptions},
        {"rollover", runRollover, "rollover RETURN.json OUT.json [--lang fr|en] [--module PATH]",
         "write next year's starting file: the taxpayer, spouse and dependants, no federal amounts, "
         "and the forms carried into the new year (SK(S11) with an unused amount) converted",
         kCommonOptions},
        {"render", runRender, "render RETURN.json [--out DIR] [--pdf FILE] [--paper letter|a4] [--lang fr|en] [--module PATH]",
         "calculate the return and draw every page of its forms offscreen to DIR as PNG "
         "(FORM-PAGE.png, spouse-FORM-PAGE.png for a coupled return's spouse), and/or with --pdf print "
         "the return, laid out for paper, into one PDF; at least one of --out, --pdf",
         "  --out DIR       the folder the page images are written to\n"
         "  --pdf FILE      print the return into one PDF, laid out for paper (- for standard output)\n"
         "  --paper letter|a4  the PDF's sheets (default: letter)\n"
         kCommonOptions},
        {"gui", runGui, "gui [RETURN.json] [--lang fr|en] [--module PATH]",
         "a window with every form of the return as pages; edits recalculate at once; File > Save "
         "writes the return",
         kCommonOptions},
        {"ui-dump", runUiDump, "ui-dump FORM [--lang fr|en] [--module PATH]",
         "the widget tree of the form's pages as JSON (FORM: SK428, SK_S2, SK_S11, RC360, T1237, "
         "T1284; T1284 has no pages and gives an empty list)",
         kCommonOptions},
        {"batch", runBatch,
         "batch IN [--out OUT.jsonl] [--summary FILE.csv] [--efile-dir DIR] [--jobs N] [--module PATH]",
         "calculate many returns in one process on all cores (IN: a JSON Lines file, a folder of "
         ".json files, or -); one result document or error per line, in input order; exit 3 when a "
         "return was refused",
         "  --out OUT.jsonl    write the result lines to OUT.jsonl (- for standard output, the default)\n"
         "  --summary FILE.csv write one CSV row per return (- for standard output)\n"
         "  --efile-dir DIR    write each calculated return's e-file lines to DIR/ID.efile, listed in\n"
         "                     DIR/sktax-efile.list; the next batch into DIR replaces them and removes\n"
         "                     the listed ones it does not write again\n"
         "  --jobs N           calculate on N threads (default: the machine's cores)\n"
         kCommonOptions},
        {"explain", runExplain, "explain RETURN.json [LINE ...] [--json] [--lang fr|en] [--module PATH]",
         "why each amount is what it is: the rule with its numbers, per line (LINE: FORM:N, "
         "FORM:FIELD, a field name or a line code; without LINE every amount)",
         "  --json          print the explanations as JSON\n"
         kCommonOptions},
    };
    // A reference to the static table, not a copy: findCommand returns addresses of its rows.
    return table;
}

namespace {

// Goes through the table twice, first for the usage lines and then for the summaries.
void printHelp()
{
    std::printf("Usage:\n");
    for (const Command& c : commands())
        std::printf("  sktax %s\n", c.usage);
    std::printf("  sktax help [COMMAND]\n  sktax --help\n  sktax --version\n\n");
    // Names are padded to 8 columns, which "rollover" fills exactly; a longer name would push its
    // own summary out of line.
    for (const Command& c : commands())
        std::printf("%-8s %s\n", c.name, c.summary);
    // This text is itself the printf format, so a percent sign added to it has to be doubled.
    std::printf("\n--module PATH loads the provincial module from PATH instead of ../lib/libskprov.so\n"
                "beside the program. For a coupled return, --efile writes the taxpayer's lines and then\n"
                "the spouse's.\n\n"
                "--lang fr|en shows the report of calc and the pages of render and gui in French or\n"
                "English; without it they follow the system locale (French when it is French, else\n"
                "English). The figures, the module's messages (in English), --json, --efile and --save\n"
                "are the same in both. ui-dump stays in the pages' own English unless --lang is given.\n"
                "--lang and --module may also come before the command. sktax COMMAND --help prints\n"
                "one command's usage and options, as sktax help COMMAND does.\n\n"
                "An option's value may follow it after = (--lang=fr is --lang fr), and -- ends the\n"
                "options. - as RETURN.json reads the return from standard input (calc, explain, render,\n"
                "rollover). On a terminal the report of calc fits 80 columns; elsewhere its lines stay\n"
                "whole.\n\n"
                "Exit status: 0 done; 1 the input is wrong, or an output cannot be written (then no\n"
                "output file was created or replaced); 2 wrong usage; 3 (batch) done, but at least one\n"
                "return was refused.\n");
}

// Exact, case-sensitive match; null for an unknown name, which both callers in main turn into a
// usage error. The pointer leads into the static table and needs no release.
const Command* findCommand(const QString& name)
{
    for (const Command& c : commands()) {
        if (name == QLatin1String(c.name))
            return &c;
    }
    return nullptr;
}

// Shared by the two places where main looks for a help request: in place of the command and among
// its arguments.
bool isHelp(const QString& a)
{
    return a == QLatin1String("--help") || a == QLatin1String("-h");
}

} // namespace

// Outside the unnamed namespace, so it can be called from other source files. It writes to
// standard output and leaves the exit status to the caller.
void printCommandHelp(const Command& command)
{
    std::printf("Usage: sktax %s\n\n%s\n", command.usage, command.summary);
    // `options` may be null; the heading is then left out with it.
    if (command.options)
        std::printf("\nOptions:\n%s", command.options);
    // batch has its own text because its statuses differ: an unreadable IN is 2 instead of 1, and
    // 3 exists for it alone. The names are C strings, so strcmp is needed; == would compare
    // addresses.
    if (std::strcmp(command.name, "batch") == 0)
        std::printf("\nExit status: 0 done; 1 an output cannot be written; 2 wrong usage or an unreadable IN;\n"
                    "3 done, but at least one return was refused.\n");
    else
        std::printf("\nExit status: 0 done; 1 the input is wrong, or an output cannot be written (then no\n"
                    "output file was created or replaced); 2 wrong usage.\n");
}

// Works through argv with one index, `at`: leading common options, then the command, then its
// arguments. For `sktax --lang fr calc r.json --json`, `common` becomes --lang, fr and `at` stops
// at 3, on calc; the command then receives --lang, fr, r.json, --json.
int main(int argc, char** argv)
{
    // The options common to every command may stand before it; the command reads them with its
    // own, so that given twice they are refused as anywhere else.
    QStringList common;
    // argv[0] is the program's own name.
    int at = 1;
    while (at < argc) {
        const QString a = QString::fromLocal8Bit(argv[at]);
        // `--lang=fr` is `--lang fr`.
        if (a.startsWith(QLatin1String("--lang=")) || a.startsWith(QLatin1String("--module="))) {
            // Kept as one word, still with its =, so it advances by one where the spaced form
            // advances by two.
            common << a;
            ++at;
            continue;
        }
        // The first word that is neither option is taken as the command, even one that starts with
        // a dash; --help and --version are reached this way.
        if (a != QLatin1String("--lang") && a != QLatin1String("--module"))
            break;
        // Tests that a value is there, not what it is. In `sktax --lang calc r.json` the word calc
        // becomes the language, and r.json is then refused as an unknown command.
        if (at + 1 >= argc)
            return usageError(QString(), QStringLiteral("%1 needs %2").arg(a, a == QLatin1String("--lang")
                                                                                ? QStringLiteral("a language (fr or en)")
                                                                                : QStringLiteral("a file name")));
        common << a << QString::fromLocal8Bit(argv[at + 1]);
        at += 2;
    }
    // Reached by a bare `sktax` and by common options with nothing after them. Both are usage
    // errors, not requests for help.
    if (at >= argc)
        return usageError(QString(), QStringLiteral("no command given"));
    const QString first = QString::fromLocal8Bit(argv[at]);
    // Accepted only as the very first word. After a common option, --help falls through to
    // findCommand, which has no such row, and is refused as an unknown command.
    if (isHelp(first) && common.isEmpty()) {
        printHelp();
        return kExitDone;
    }
    if (first == QLatin1String("--version") && common.isEmpty()) {
        std::printf("sktax %s\n", SK_VERSION);
        return kExitDone;
    }
    // help has no row in the table, so it must be handled before findCommand is asked. With no
    // name it prints the general help, with one name that command's help, and with more it is
    // refused.
    if (first == QLatin1String("help")) {
        if (at + 1 >= argc) {
            printHelp();
            return kExitDone;
        }
        const QString name = QString::fromLocal8Bit(argv[at + 1]);
        if (at + 2 < argc)
            return usageError(QStringLiteral("help"), QStringLiteral("more than one command given"));
        const Command* c = findCommand(name);
        if (!c)
            return usageError(QStringLiteral("help"), QStringLiteral("unknown command '%1'").arg(name));
        printCommandHelp(*c);
        return kExitDone;
    }
    // From here on `c` is not null, both for the help below and for the final call.
    const Command* c = findCommand(first);
    if (!c)
        return usageError(QString(), QStringLiteral("unknown command '%1'").arg(first));
    // The common options go first, so that everything after a `--` stays an argument.
    CommandLine line{argc, argv, first, common};
    // Set for good by the first `--` after the command.
    bool optionsEnded = false;
    for (int i = at + 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        // Help wins wherever it stands before a `--`, even where an option's value would be
        // expected, and the command does not run. After `--` the same word is an ordinary
        // argument, so a file named --help can still be given.
        if (isHelp(a) && !optionsEnded) {
            printCommandHelp(*c);
            return kExitDone;
        }
        // Updated after the help test, and the `--` itself is passed on below, because the
        // command's own parser must also see where the options end.
        optionsEnded = optionsEnded || a == QLatin1String("--");
        line.args << a;
    }
    // `line` lives in main until the command returns, so the command may hand out references into
    // it, as runExplain does when it gives line.argc to QCoreApplication.
    return c->run(line);
}
