// sktax: runs a Saskatchewan return through the provincial module as the host program does.

#include "Commands.h"

#include <cstdio>
#include <cstring>

const std::vector<Command>& commands()
{
    // One row per command; a command's function lives in its own source file.
    static const std::vector<Command> table = {
        {"calc", runCalc, "calc RETURN.json [--json] [--efile OUT] [--save OUT.json] [--module PATH]",
         "calculate the return; print the report, or with --json the result document; write the "
         "e-file return lines to OUT; save the calculated return"},
    };
    return table;
}

namespace {

void printHelp()
{
    std::printf("Usage:\n");
    for (const Command& c : commands())
        std::printf("  sktax %s\n", c.usage);
    std::printf("  sktax --help\n  sktax --version\n\n");
    for (const Command& c : commands())
        std::printf("%-8s %s\n", c.name, c.summary);
    std::printf("\n--module PATH loads the provincial module from PATH instead of ../lib/libskprov.so\n"
                "beside the program. For a coupled return, --efile writes the taxpayer's lines and then\n"
                "the spouse's.\n\n"
                "Exit status: 0 done; 1 the input is wrong (nothing written); 2 wrong usage.\n");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return usageError(QString(), QStringLiteral("no command given"));
    const QString first = QString::fromLocal8Bit(argv[1]);
    if (first == QLatin1String("--help") || first == QLatin1String("-h")) {
        printHelp();
        return kExitDone;
    }
    if (first == QLatin1String("--version")) {
        std::printf("sktax %s\n", SK_VERSION);
        return kExitDone;
    }
    for (const Command& c : commands()) {
        if (first != QLatin1String(c.name))
            continue;
        CommandLine line{argc, argv, first, {}};
        for (int i = 2; i < argc; ++i)
            line.args << QString::fromLocal8Bit(argv[i]);
        return c.run(line);
    }
    return usageError(QString(), QStringLiteral("unknown command '%1'").arg(first));
}
