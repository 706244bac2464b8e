// A whole run of the program as a user starts it: `sktax calc --json` on an example return.

#include "BenchSupport.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Looks beside the running executable, not in the current directory, so the bench can be started
// from anywhere.
QByteArray programBeside(const char* name)
{
    char self[4096];
    // readlink writes no terminating zero, so the path is built from the returned length; on
    // failure the path stays empty.
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    const QString program = n > 0 ? QFile::decodeName(QByteArray(self, static_cast<int>(n))) : QString();
    return QFile::encodeName(QFileInfo(program).absoluteDir().absoluteFilePath(QLatin1String(name)));
}

// Runs the program with its output to /dev/null; its exit status, or -1.
int run(const QByteArray& program, const QByteArray& example)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Applies in the child only, so this process keeps its own standard output for the benchmark
    // report.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(program.constData()), const_cast<char*>("calc"),
                    const_cast<char*>(example.constData()), const_cast<char*>("--json"), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.constData(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns an error number instead of setting errno; after a failure there is no
    // child to wait for.
    if (spawned != 0)
        return -1;
    int status = 0;
    // Waiting also reaps the child, so repeated runs leave no zombies. A child ended by a signal
    // has no exit status and gives -1.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

void BM_SktaxCalcJson(benchmark::State& state)
{
    // Both paths are made before the loop, so the timing covers only starting, running and reaping
    // the process.
    const QByteArray program = programBeside("sktax");
    const QByteArray example = QFile::encodeName(everyFormReturnPath());
    for (auto _ : state) {
        if (run(program, example) != 0) {
            state.SkipWithError("sktax calc --json failed");
            return;
        }
    }
}
// Wall-clock time is used because the work happens in a child, whose CPU time is not counted as
// this process's own.
BENCHMARK(BM_SktaxCalcJson)
    ->Name("sktax_calc_json_process")
    ->UseRealTime()
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

} // namespace
