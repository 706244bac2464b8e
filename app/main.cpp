// sktax: runs a Saskatchewan return through the provincial module as the host program does.

#include "Commands.h"

#include <cstdio>
#include <cstring>

// The table drives both the dispatch in main() and the help text, so a new row is enough to make a
// command callable and documented. It is built on the first call and shared afterwards; callers
// get a reference to it.
const std::vector<Command>& commands()
{
    // One row per command; a command's function lives in its own source file.
    static const std::vector<Command> table = {
        {"calc", runCalc, "calc RETURN.json [--json] [--efile OUT] [--save OUT.json] [--lang fr|en] [--module PATH]",
         "calculate the return; print the report, or with --json the result document; write the "
         "e-file return lines to OUT; save the calculated return"},
        {"rollover", runRollover, "rollover RETURN.json OUT.json [--module PATH]",
         "write next year's starting file: the taxpayer, spouse and dependants, no federal amounts, "
         "and the forms carried into the new year (SK(S11) with an unused amount) converted"},
        {"render", runRender, "render RETURN.json --out DIR [--pdf FILE] [--lang fr|en] [--module PATH]",
         "calculate the return and draw every page of its forms offscreen to DIR as PNG "
         "(FORM-PAGE.png, spouse-FORM-PAGE.png for a coupled return's spouse), and into one PDF"},
        {"gui", runGui, "gui [RETURN.json] [--lang fr|en] [--module PATH]",
         "a window with every form of the return as pages; edits recalculate at once; File > Save "
         "writes the return"},
        {"ui-dump", runUiDump, "ui-dump FORM [--lang fr|en] [--module PATH]",
         "the widget tree of the form's pages as JSON (FORM: SK428, SK_S2, SK_S11, RC360, T1237, "
         "T1284; T1284 has no pages and gives an empty list)"},
        {"explain", runExplain, "explain RETURN.json [LINE ...] [--json] [--lang fr|en] [--module PATH]",
         "why each amount is what it is: the rule with its numbers, per line (LINE: FORM:N, "
         "FORM:FIELD, a field name or a line code; without LINE every amount)"},
    };
    return table;
}

namespace {

// Walks the table twice, so that all usage lines come first and the summaries follow as a block of
// their own.
void printHelp()
{
    std::printf("Usage:\n");
    for (const Command& c : commands())
        std::printf("  sktax %s\n", c.usage);
    std::printf("  sktax --help\n  sktax --version\n\n");
    // Names are padded to eight characters, which "rollover" fills exactly; a longer name would
    // push its summary out of the column.
    for (const Command& c : commands())
        std::printf("%-8s %s\n", c.name, c.summary);
    std::printf("\n--module PATH loads the provincial module from PATH instead of ../lib/libskprov.so\n"
                "beside the program. For a coupled return, --efile writes the taxpayer's lines and then\n"
                "the spouse's.\n\n"
                "--lang fr|en shows the report of calc and the pages of render and gui in French or\n"
                "English; without it they follow the system locale (French when it is French, else\n"
                "English). The figures, the module's messages (in English), --json, --efile and --save\n"
                "are the same in both. ui-dump stays in the pages' own English unless --lang is given.\n\n"
                "Exit status: 0 done; 1 the input is wrong (nothing written); 2 wrong usage.\n");
}

} // namespace

// Looks at the first argument alone to choose what to do, and the chosen command's result becomes
// the exit status. No Qt application object is made here; the command receives argc and argv along
// with its arguments.
int main(int argc, char** argv)
{
    // Must come before argv[1] is read.
    if (argc < 2)
        return usageError(QString(), QStringLiteral("no command given"));
    const QString first = QString::fromLocal8Bit(argv[1]);
    // Help and version are handled before the table, so a command by either name could not be
    // reached.
    if (first == QLatin1String("--help") || first == QLatin1String("-h")) {
        printHelp();
        return kExitDone;
    }
    if (first == QLatin1String("--version")) {
        std::printf("sktax %s\n", SK_VERSION);
        return kExitDone;
    }
    for (const Command& c : commands()) {
        // The match is exact and case-sensitive: "Calc" is an unknown command.
        if (first != QLatin1String(c.name))
            continue;
        // The arguments start after the command name: `sktax calc r.json --json` gives "r.json"
        // and "--json". Options are left for the command to parse.
        CommandLine line{argc, argv, first, {}};
        for (int i = 2; i < argc; ++i)
            line.args << QString::fromLocal8Bit(argv[i]);
        return c.run(line);
    }
    return usageError(QString(), QStringLiteral("unknown command '%1'").arg(first));
}
