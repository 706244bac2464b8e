#include "OutputFiles.h"

#include <QFile>

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <optional>

namespace {

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString cannotWrite(const QString& shown, int error)
{
    return QStringLiteral("%1: cannot write: %2").arg(shown, systemError(error));
}

QByteArray folderOf(const QByteArray& path)
{
    const int slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    if (slash == 0)
        return QByteArrayLiteral("/");
    return path.left(slash);
}

QByteArray nameOf(const QByteArray& path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

// The path a write to `path` lands on: symbolic links followed, the last one possibly dangling.
bool followLinks(const QByteArray& path, QByteArray* out, int* error)
{
    QByteArray at = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (::lstat(at.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            *out = at;
            return true;
        }
        char target[PATH_MAX];
        const ssize_t n = ::readlink(at.constData(), target, sizeof target);
        if (n < 0 || n >= static_cast<ssize_t>(sizeof target)) {
            *error = n < 0 ? errno : ENAMETOOLONG;
            return false;
        }
        const QByteArray link(target, static_cast<int>(n));
        at = link.startsWith('/') ? link : folderOf(at) + '/' + link;
    }
    *error = ELOOP;
    return false;
}

// What a name refers to, to tell two names of one file: the device and inode of an existing
// file, else the canonical folder and the name.
struct Identity {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    QByteArray canonical;

    bool operator==(const Identity& o) const
    {
        if (exists != o.exists)
            return false;
        return exists ? device == o.device && inode == o.inode : canonical == o.canonical;
    }
};

std::optional<Identity> identityOf(const QString& name)
{
    QByteArray path;
    int error = 0;
    if (!followLinks(QFile::encodeName(name), &path, &error))
        return std::nullopt;
    Identity id;
    struct stat st;
    if (::stat(path.constData(), &st) == 0) {
        id.exists = true;
        id.device = st.st_dev;
        id.inode = st.st_ino;
        return id;
    }
    char folder[PATH_MAX];
    if (!::realpath(folderOf(path).constData(), folder))
        return std::nullopt; // the write fails later and says why
    id.canonical = QByteArray(folder) + '/' + nameOf(path);
    return id;
}

// The temporary files that exist now, removed by the signal handler. Set before the handlers
// are installed; the handler reads only what was published through the count.
const char* g_temporaries[512];
volatile sig_atomic_t g_temporaryCount = 0;

void removeTemporariesAndDie(int signal)
{
    for (sig_atomic_t i = 0; i < g_temporaryCount; ++i) {
        if (g_temporaries[i])
            ::unlink(g_temporaries[i]);
    }
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

constexpr int kCleanupSignals[] = {SIGINT, SIGTERM, SIGHUP};

// While it lives, an interrupt or termination removes the temporary files first.
class SignalCleanup {
public:
    SignalCleanup()
    {
        g_temporaryCount = 0;
        struct sigaction action;
        std::memset(&action, 0, sizeof action);
        action.sa_handler = removeTemporariesAndDie;
        sigemptyset(&action.sa_mask);
        for (size_t i = 0; i < std::size(kCleanupSignals); ++i)
            ::sigaction(kCleanupSignals[i], &action, &m_previous[i]);
    }
    ~SignalCleanup()
    {
        for (size_t i = 0; i < std::size(kCleanupSignals); ++i)
            ::sigaction(kCleanupSignals[i], &m_previous[i], nullptr);
        g_temporaryCount = 0;
    }
    SignalCleanup(const SignalCleanup&) = delete;
    SignalCleanup& operator=(const SignalCleanup&) = delete;

    // `path` stays valid until the object dies or forget() is called.
    bool remember(const char* path)
    {
        if (g_temporaryCount >= static_cast<sig_atomic_t>(std::size(g_temporaries)))
            return false;
        g_temporaries[g_temporaryCount] = path;
        g_temporaryCount = g_temporaryCount + 1;
        return true;
    }
    void forget(const char* path)
    {
        for (sig_atomic_t i = 0; i < g_temporaryCount; ++i) {
            if (g_temporaries[i] == path)
                g_temporaries[i] = nullptr;
        }
    }

private:
    struct sigaction m_previous[std::size(kCleanupSignals)];
};

bool writeAll(int fd, const QByteArray& data, int* error)
{
    const char* p = data.constData();
    qint64 left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                struct pollfd wait = {fd, POLLOUT, 0};
                ::poll(&wait, 1, -1);
                continue;
            }
            *error = errno;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

bool syncFolder(const QByteArray& folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Some file systems cannot sync a folder (EINVAL); the rename stands all the same.
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return ok;
}

// One output on its way into place.
struct Placement {
    const OutputFile* output = nullptr;
    QByteArray target;      // where it lands, links followed
    bool inPlace = false;   // an existing device or FIFO, written as it is
    bool existed = false;   // a regular file is replaced
    struct stat old {};
    QByteArray temporary;   // beside the target
    bool exchanged = false; // the old file now sits under `temporary`
    bool created = false;   // renamed into a place where nothing was
};

bool prepare(Placement& p, SignalCleanup& cleanup, mode_t mask, QString* error)
{
    const QString& shown = p.output->path;
    int fault = 0;
    if (!followLinks(QFile::encodeName(shown), &p.target, &fault)) {
        *error = cannotWrite(shown, fault);
        return false;
    }
    struct stat st;
    if (::stat(p.target.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            *error = cannotWrite(shown, EISDIR);
            return false;
        }
        if (!S_ISREG(st.st_mode)) {
            p.inPlace = true;
            return true;
        }
        p.existed = true;
        p.old = st;
    }
    p.temporary = folderOf(p.target) + "/.sktax-XXXXXX";
    if (!cleanup.remember(p.temporary.constData())) {
        *error = cannotWrite(shown, EMFILE);
        return false;
    }
    const int fd = ::mkostemp(p.temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        fault = errno;
        cleanup.forget(p.temporary.constData());
        p.temporary.clear();
        *error = cannotWrite(shown, fault);
        return false;
    }
    bool ok = true;
    if (p.existed) {
        // The owner first: a change of owner clears the set-id bits that the mode then restores.
        if ((p.old.st_uid != ::geteuid() || p.old.st_gid != ::getegid())
            && ::fchown(fd, p.old.st_uid, p.old.st_gid) != 0) {
            // Not permitted: keep at least the group where the process belongs to it.
            const int groupOnly = ::fchown(fd, static_cast<uid_t>(-1), p.old.st_gid);
            static_cast<void>(groupOnly);
        }
        ok = ::fchmod(fd, p.old.st_mode & 07777) == 0;
    } else {
        ok = ::fchmod(fd, 0666 & ~mask) == 0;
    }
    if (!ok)
        fault = errno;
    ok = ok && writeAll(fd, p.output->bytes, &fault);
    if (ok && ::fsync(fd) != 0) {
        fault = errno;
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        fault = errno;
        ok = false;
    }
    if (!ok) {
        *error = cannotWrite(shown, fault);
        return false;
    }
    return true;
}

// Puts a prepared temporary file in the target's place, keeping the old file under the
// temporary name until the whole set is in place.
bool place(Placement& p, QString* error)
{
    const char* from = p.temporary.constData();
    const char* to = p.target.constData();
    if (p.existed) {
        if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_EXCHANGE) == 0) {
            p.exchanged = true;
            return true;
        }
        if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) {
            *error = cannotWrite(p.output->path, errno);
            return false;
        }
    } else if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) {
        p.created = true;
        return true;
    } else if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) {
        *error = cannotWrite(p.output->path, errno);
        return false;
    }
    // A file system without exchange: a plain rename, which cannot be taken back.
    if (::rename(from, to) != 0) {
        *error = cannotWrite(p.output->path, errno);
        return false;
    }
    p.temporary.clear();
    return true;
}

// Undoes place(): the old file back, or the new one removed.
void takeBack(Placement& p)
{
    if (p.exchanged)
        ::renameat2(AT_FDCWD, p.temporary.constData(), AT_FDCWD, p.target.constData(), RENAME_EXCHANGE);
    else if (p.created)
        ::unlink(p.target.constData());
    p.exchanged = p.created = false;
}

bool writeInPlace(const Placement& p, QString* error)
{
    const int fd = ::open(p.target.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        *error = cannotWrite(p.output->path, errno);
        return false;
    }
    int fault = 0;
    bool ok = writeAll(fd, p.output->bytes, &fault);
    if (::close(fd) != 0 && ok) {
        fault = errno;
        ok = false;
    }
    if (!ok)
        *error = cannotWrite(p.output->path, fault);
    return ok;
}

} // namespace

bool isStandardOutput(const QString& path)
{
    return path == QLatin1String("-");
}

QString outputNamesFault(const QStringList& outputs, const QStringList& inputs)
{
    std::vector<std::pair<QString, Identity>> seen;
    bool standardOutput = false;
    for (const QString& name : outputs) {
        if (name.isEmpty())
            continue;
        if (isStandardOutput(name)) {
            if (standardOutput)
                return QStringLiteral("only one output can be standard output (-)");
            standardOutput = true;
            continue;
        }
        const std::optional<Identity> id = identityOf(name);
        if (!id)
            continue; // not writable at all: the write says why
        for (const auto& other : seen) {
            if (other.second == *id)
                return QStringLiteral("the outputs %1 and %2 are the same file").arg(other.first, name);
        }
        for (const QString& input : inputs) {
            struct stat st;
            if (!input.isEmpty() && id->exists && ::stat(QFile::encodeName(input).constData(), &st) == 0
                && st.st_dev == id->device && st.st_ino == id->inode)
                return QStringLiteral("the output %1 is the input file %2").arg(name, input);
        }
        seen.emplace_back(name, *id);
    }
    return QString();
}

bool writeStandardOutput(const QByteArray& bytes, QString* error)
{
    int fault = 0;
    if (std::fflush(stdout) != 0 || !writeAll(STDOUT_FILENO, bytes, &fault)) {
        *error = QStringLiteral("standard output: cannot write: %1").arg(systemError(fault ? fault : errno));
        return false;
    }
    return true;
}

OutputStatus writeOutputs(const std::vector<OutputFile>& outputs, const QStringList& inputs, QString* error)
{
    QStringList names;
    for (const OutputFile& o : outputs)
        names << o.path;
    const QString wrong = outputNamesFault(names, inputs);
    if (!wrong.isEmpty()) {
        *error = wrong;
        return OutputStatus::WrongNames;
    }

    const mode_t mask = ::umask(0);
    ::umask(mask);
    std::vector<Placement> placements;
    const OutputFile* shown = nullptr;
    for (const OutputFile& o : outputs) {
        if (isStandardOutput(o.path)) {
            shown = &o;
            continue;
        }
        Placement p;
        p.output = &o;
        placements.push_back(p);
    }

    SignalCleanup cleanup;
    auto removeTemporaries = [&] {
        for (Placement& p : placements) {
            if (!p.temporary.isEmpty() && !p.created)
                ::unlink(p.temporary.constData());
        }
    };
    auto fail = [&](size_t placed) {
        for (size_t i = placed; i-- > 0;)
            takeBack(placements[i]);
        removeTemporaries();
        return OutputStatus::Failed;
    };

    for (Placement& p : placements) {
        if (!p.inPlace && !prepare(p, cleanup, mask, error))
            return fail(0);
    }
    for (size_t i = 0; i < placements.size(); ++i) {
        if (!placements[i].inPlace && !place(placements[i], error))
            return fail(i);
    }
    // Devices and FIFOs take their bytes once every file is in place; a refusal takes the
    // files back.
    for (const Placement& p : placements) {
        if (p.inPlace && !writeInPlace(p, error))
            return fail(placements.size());
    }
    // The old files go, and each folder keeps its new names on disk.
    std::vector<QByteArray> folders;
    for (Placement& p : placements) {
        if (p.inPlace)
            continue;
        if (p.exchanged)
            ::unlink(p.temporary.constData());
        cleanup.forget(p.temporary.constData());
        const QByteArray folder = folderOf(p.target);
        if (std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(folder);
    }
    for (const QByteArray& folder : folders)
        syncFolder(folder);
    if (shown && !writeStandardOutput(shown->bytes, error))
        return OutputStatus::Failed;
    return OutputStatus::Written;
}

bool writeOutputFile(const QString& path, const QByteArray& bytes, QString* error)
{
    return writeOutputs({{path, bytes}}, {}, error) == OutputStatus::Written;
}
