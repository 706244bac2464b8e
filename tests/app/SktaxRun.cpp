#include "SktaxRun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

extern char** environ;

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
    auto nameOf = [](const QByteArray& entry) { return entry.left(entry.indexOf('=') + 1); };
    for (char** e = environ; *e; ++e) {
        const QByteArray entry(*e);
        bool keep = true;
        for (const QByteArray& r : replaced)
            keep = keep && nameOf(entry) != nameOf(r);
        if (keep)
            env.push_back(entry);
    }
    for (const QByteArray& r : replaced) {
        // A later change of the same variable wins.
        env.erase(std::remove_if(env.begin(), env.end(), [&](const QByteArray& e) { return nameOf(e) == nameOf(r); }),
                  env.end());
        env.push_back(r);
    }
    return env;
}

} // namespace

SktaxRun runSktax(const QStringList& args, const QString& workDir, const QStringList& environment)
{
    SktaxRun run;
    QTemporaryDir capture;
    const QByteArray outPath = QFile::encodeName(capture.filePath(QStringLiteral("stdout")));
    const QByteArray errPath = QFile::encodeName(capture.filePath(QStringLiteral("stderr")));

    std::vector<QByteArray> storage;
    storage.push_back(QByteArrayLiteral(SK_SKTAX));
    for (const QString& a : args)
        storage.push_back(QFile::encodeName(a));
    std::vector<char*> argv;
    for (QByteArray& s : storage)
        argv.push_back(s.data());
    argv.push_back(nullptr);
    std::vector<QByteArray> envStorage = childEnvironment(environment);
    std::vector<char*> envp;
    for (QByteArray& e : envStorage)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const QByteArray dir = QFile::encodeName(workDir);
    const QByteArray here = QFile::encodeName(QDir::currentPath());
    if (!workDir.isEmpty() && chdir(dir.constData()) != 0)
        return run;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    if (!workDir.isEmpty() && chdir(here.constData()) != 0)
        return run;
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return run;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return run;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = readFileBytes(QFile::decodeName(outPath));
    run.err = readFileBytes(QFile::decodeName(errPath));
    return run;
}
