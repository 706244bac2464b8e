/*
 * Runs a program's help and turns the printed text into sets and lists that other checks can
 * compare with. readHelp() reads the main help first, line by line, to find the commands, and then
 * asks each command for its own help, which can add options and values. The options common to the
 * commands are worked out last, by subtraction, so that step must stay after both passes. A
 * failure is reported through the error text of the result, not by an exception.
 */
#include "HelpText.h"

#include "InstalledTree.h"

#include <QRegularExpression>
#include <QTemporaryDir>

QSet<QString> optionsIn(const QString& text)
{
    // The lookbehind refuses dashes that follow a word character or another dash, so "[--json]"
    // gives --json while "a--b" and "---x" give nothing.
    static const QRegularExpression option(QStringLiteral("(?<![\\w-])--[a-z][a-z0-9-]*"));
    QSet<QString> found;
    for (auto it = option.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured(0));
    return found;
}

namespace {

// An option and the value it takes in a usage line: "--out DIR", "[--lang fr|en]".
void readOptionValues(const QString& usage, HelpText& help)
{
    // A value is either a word that begins with a capital, as in "--out DIR", or at least two
    // lower-case choices joined by bars, as in "--lang fr|en". An option followed by a plain
    // lower-case word is therefore not taken to have a value.
    static const QRegularExpression valued(
        QStringLiteral("(--[a-z][a-z0-9-]*) ([A-Z][A-Za-z0-9._-]*|[a-z0-9]+(?:\\|[a-z0-9]+)+)(?=[\\] ]|$)"));
    for (auto it = valued.globalMatch(usage); it.hasNext();) {
        const auto m = it.next();
        help.valueOptions.insert(m.captured(1));
        if (m.captured(2).contains(QLatin1Char('|')))
            help.optionValues[m.captured(1)] = m.captured(2).split(QLatin1Char('|'));
    }
}

} // namespace

HelpText readHelp(const QString& program)
{
    HelpText help;
    QTemporaryDir work;
    const ProcessRun run = runClean(program, {QStringLiteral("--help")}, work.path());
    if (run.status != 0) {
        help.error = QStringLiteral("sktax --help exited with %1: %2").arg(run.status).arg(QString::fromUtf8(run.err));
        return help;
    }
    const QString text = QString::fromUtf8(run.out);
    QSet<QString> inUsage;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        // Two spaces and the program's name at the start of a line mark a usage line; other help
        // text is passed over.
        if (!line.startsWith(QLatin1String("  sktax ")))
            continue;
        const QString usage = line.simplified();
        help.usageLines << usage;
        // Section 1 is the word after the program's name. It is either a command or, when it
        // begins with dashes, an option that stands alone.
        const QString first = usage.section(QLatin1Char(' '), 1, 1);
        const QSet<QString> options = optionsIn(usage);
        inUsage += options;
        readOptionValues(usage, help);
        if (first.startsWith(QLatin1String("--"))) {
            for (const QString& o : options)
                if (!help.topOptions.contains(o))
                    help.topOptions << o;
        } else {
            if (!help.commands.contains(first))
                help.commands << first;
            help.options[first] += options;
        }
    }
    help.allOptions = optionsIn(text);

    // A command's own help, where there is one, may name more of its options.
    for (const QString& command : help.commands) {
        const ProcessRun own = runClean(program, {command, QStringLiteral("--help")}, work.path());
        // A command without help of its own is no error; what its usage line gave is kept.
        if (own.status != 0)
            continue;
        const QString ownText = QString::fromUtf8(own.out);
        help.options[command] += optionsIn(ownText);
        help.allOptions += optionsIn(ownText);
        for (const QString& line : ownText.split(QLatin1Char('\n')))
            readOptionValues(line.simplified(), help);
    }
    // inUsage covers the main help's usage lines. Options found in a command's own help are also
    // in allOptions by now, so the loop below takes them out too.
    help.commonOptions = help.allOptions - inUsage;
    for (const QString& command : help.commands)
        help.commonOptions -= help.options[command];

    static const QRegularExpression exit(QStringLiteral("Exit status:(.*?)(\\n\\s*\\n|$)"),
                                         QRegularExpression::DotMatchesEverythingOption);
    // A number counts at the start or after a colon or semicolon, so "0 success; 1 error" gives 0
    // and 1, and a number inside a description is left alone.
    static const QRegularExpression status(QStringLiteral("(?:^|[:;])\\s*(\\d+)\\s"));
    const auto exitText = exit.match(text);
    if (exitText.hasMatch()) {
        const QString statuses = QLatin1Char(':') + exitText.captured(1);
        for (auto it = status.globalMatch(statuses); it.hasNext();)
            help.exitStatuses << it.next().captured(1);
    }
    if (help.commands.isEmpty())
        help.error = QStringLiteral("sktax --help lists no command:\n") + text;
    return help;
}
