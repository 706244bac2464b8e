/*
 * Runs child processes for the tests and turns each finished one into a SktaxRun. Two routes lead
 * there: runSktax and runShell share runChild, which spawns the command and blocks until it ends,
 * while startSktax forks a limited child that finishSktax later polls, reaps and cleans up after.
 * Both routes take their argument and environment vectors from ChildCommand and send output to
 * files in a temporary directory, so a child that prints a lot never blocks on a full pipe. A run
 * that could not be started keeps the default status of -1.
 */
#include "SktaxRun.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

extern char** environ;

// A file that cannot be opened gives the same empty array as an empty file, so callers cannot tell
// the two apart.
QByteArray readFileBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

void writeFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

QString examplePath(const QString& name, const char* suffix)
{
    return QStringLiteral(SK_SOURCE_DIR "/examples/") + name + QLatin1String(suffix);
}

namespace {

std::vector<QByteArray> childEnvironment(const QStringList& changes)
{
    std::vector<QByteArray> env;
    QList<QByteArray> replaced{QByteArrayLiteral("LC_ALL=C.UTF-8")};
    for (const QString& c : changes)
        replaced << c.toLocal8Bit();
    // The name keeps its equals sign: "LC_ALL=C.UTF-8" gives "LC_ALL=". An entry without one gives
    // an empty name.
    auto nameOf = [](const QByteArray& entry) { return entry.left(entry.indexOf('=') + 1); };
    for (char** e = environ; *e; ++e) {
        const QByteArray entry(*e);
        bool keep = true;
        for (const QByteArray& r : replaced)
            keep = keep && nameOf(entry) != nameOf(r);
        if (keep)
            env.push_back(entry);
    }
    // The locale default stands first in the list, so a caller's "LC_ALL=fr_CA.UTF-8" erases it
    // here and takes its place.
    for (const QByteArray& r : replaced) {
        // A later change of the same variable wins.
        env.erase(std::remove_if(env.begin(), env.end(), [&](const QByteArray& e) { return nameOf(e) == nameOf(r); }),
                  env.end());
        env.push_back(r);
    }
    return env;
}

} // namespace

namespace {

// sktax's argument and environment vectors for posix_spawn or execve, with the texts they
// point into.
struct ChildCommand {
    // The texts are all stored before any pointer is taken. The non-const data() detaches each
    // array from shared or literal bytes, so the pointers refer to writable bytes held by this
    // object, which must outlive the spawn or exec.
    ChildCommand(const QStringList& args, const QStringList& environment)
        : envStorage(childEnvironment(environment))
    {
        storage.push_back(QByteArrayLiteral(SK_SKTAX));
        for (const QString& a : args)
            storage.push_back(QFile::encodeName(a));
        for (QByteArray& s : storage)
            argv.push_back(s.data());
        // Both vectors end in a null pointer, as the exec family requires.
        argv.push_back(nullptr);
        for (QByteArray& e : envStorage)
            envp.push_back(e.data());
        envp.push_back(nullptr);
    }
    std::vector<QByteArray> storage;
    std::vector<QByteArray> envStorage;
    std::vector<char*> argv;
    std::vector<char*> envp;
};

} // namespace

namespace {

SktaxRun runChild(const ChildCommand& command, const QString& workDir);

} // namespace

SktaxRun runSktax(const QStringList& args, const QString& workDir, const QStringList& environment)
{
    // The temporary command lives until the full expression ends, and runChild has waited for the
    // child by then.
    return runChild(ChildCommand(args, environment), workDir);
}

SktaxRun runShell(const QString& script, const QString& workDir, const QStringList& environment)
{
    // SKTAX is appended last, so it wins over an SKTAX in the caller's list.
    ChildCommand command({}, QStringList(environment) << QStringLiteral("SKTAX=" SK_SKTAX));
    command.storage = {QByteArrayLiteral("/bin/sh"), QByteArrayLiteral("-c"), script.toUtf8()};
    // Replacing the storage left the old argument pointers dangling, so the vector is rebuilt. The
    // environment vector is untouched and stays valid.
    command.argv.clear();
    for (QByteArray& s : command.storage)
        command.argv.push_back(s.data());
    command.argv.push_back(nullptr);
    return runChild(command, workDir);
}

namespace {

SktaxRun runChild(const ChildCommand& command, const QString& workDir)
{
    SktaxRun run;
    QTemporaryDir capture;
    const QByteArray outPath = QFile::encodeName(capture.filePath(QStringLiteral("stdout")));
    const QByteArray errPath = QFile::encodeName(capture.filePath(QStringLiteral("stderr")));

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const QByteArray dir = QFile::encodeName(workDir);
    const QByteArray here = QFile::encodeName(QDir::currentPath());
    // The child inherits the working directory at the spawn, so the parent moves there first and
    // moves back right after. The directory belongs to the whole process, so other threads see the
    // change too.
    if (!workDir.isEmpty() && chdir(dir.constData()) != 0)
        return run;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, command.argv[0], &actions, nullptr, command.argv.data(), command.envp.data());
    if (!workDir.isEmpty() && chdir(here.constData()) != 0)
        return run;
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return run;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return run;
    // A child ended by a signal has no exit code and reports -1. The output files are read before
    // the temporary directory is removed on return.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = readFileBytes(QFile::decodeName(outPath));
    run.err = readFileBytes(QFile::decodeName(errPath));
    return run;
}

} // namespace

SktaxChild startSktax(const QStringList& args, const SktaxOptions& options)
{
    SktaxChild child;
    child.wallSeconds = options.limits.wallSeconds;
    QByteArray pattern = QFile::encodeName(QDir::tempPath() + QStringLiteral("/sktax-run-XXXXXX"));
    // mkdtemp writes the chosen name over the X's in place. The directory outlives this function,
    // as finishSktax reads from it and then removes it.
    if (!mkdtemp(pattern.data()))
        return child;
    child.captureDir = QFile::decodeName(pattern);
    const QByteArray outPath = options.standardOutput.isEmpty()
                                   ? QFile::encodeName(child.captureDir + QStringLiteral("/stdout"))
                                   : QFile::encodeName(options.standardOutput);
    const QByteArray errPath = QFile::encodeName(child.captureDir + QStringLiteral("/stderr"));
    // A path named by the caller is opened as it stands, neither created nor truncated, which
    // suits devices and FIFOs. If it does not exist, the child exits with 126.
    const int outFlags = options.standardOutput.isEmpty() ? O_WRONLY | O_CREAT | O_TRUNC : O_WRONLY;

    // Everything that allocates is prepared before the fork, because the child may not allocate
    // between fork and exec.
    const ChildCommand command(args, options.environment);
    const QByteArray dir = QFile::encodeName(options.workDir);

    const pid_t pid = fork();
    if (pid == 0) {
        // Only async-signal-safe calls from here on.
        const rlimit cpu = {rlim_t(options.limits.cpuSeconds), rlim_t(options.limits.cpuSeconds)};
        setrlimit(RLIMIT_CPU, &cpu);
#if !defined(__SANITIZE_ADDRESS__)
        // AddressSanitizer reserves a huge range of shadow addresses, which a limit on address
        // space would refuse.
        const rlimit memory = {rlim_t(options.limits.memoryBytes), rlim_t(options.limits.memoryBytes)};
        setrlimit(RLIMIT_AS, &memory);
#endif
        // This comes before the opens, so a relative standard output path is resolved in the work
        // directory.
        if (!dir.isEmpty() && chdir(dir.constData()) != 0)
            _exit(126);
        // Opening a FIFO for writing waits for a reader. That wait happens in the child, so
        // startSktax still returns and the test can attach one.
        const int out = open(outPath.constData(), outFlags, 0600);
        const int err = open(errPath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0)
            _exit(126);
        execve(command.argv[0], command.argv.data(), command.envp.data());
        // Reached only when execve failed. _exit skips the exit handlers and buffered output
        // copied from the parent.
        _exit(127);
    }
    child.pid = pid;
    return child;
}

SktaxRun finishSktax(const SktaxChild& child)
{
    SktaxRun run;
    if (child.pid <= 0)
        return run;
    int status = 0;
    // The wall time counts from this call, not from startSktax.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(child.wallSeconds);
    pid_t done = 0;
    // With WNOHANG, waitpid gives 0 while the child runs, its pid once reaped and -1 on an error.
    while ((done = waitpid(child.pid, &status, WNOHANG)) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child.pid, SIGKILL);
            // SIGKILL cannot be caught, so this blocking wait ends soon and leaves no zombie.
            // Setting done to -1 keeps the status at -1.
            waitpid(child.pid, &status, 0);
            done = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (done == child.pid)
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // What a killed child had printed is still gathered. With a standard output path given, no
    // such file exists here and the output stays empty.
    run.out = readFileBytes(child.captureDir + QStringLiteral("/stdout"));
    run.err = readFileBytes(child.captureDir + QStringLiteral("/stderr"));
    QDir(child.captureDir).removeRecursively();
    return run;
}

SktaxRun runSktaxBounded(const QStringList& args, const SktaxOptions& options)
{
    return finishSktax(startSktax(args, options));
}

QByteArray withoutNotices(const QByteArray& resultJson)
{
    // Pretty-printed, a notice is one string on its own line; no notice holds a bracket.
    static const QRegularExpression notices(QStringLiteral("\"notices\": \\[[^\\]]*\\]"));
    return QString::fromUtf8(resultJson).replace(notices, QStringLiteral("\"notices\": []")).toUtf8();
}

int noticeCount(const QByteArray& resultJson)
{
    static const QRegularExpression notices(QStringLiteral("\"notices\": \\[([^\\]]*)\\]"));
    // Counts line starts that open a string: a list holding "a" and "b" on two lines gives 2, the
    // closing bracket's line adds nothing, and an empty list gives 0.
    static const QRegularExpression item(QStringLiteral("\n\\s*\""));
    int count = 0;
    for (auto it = notices.globalMatch(QString::fromUtf8(resultJson)); it.hasNext();)
        count += static_cast<int>(it.next().captured(1).count(item));
    return count;
}
