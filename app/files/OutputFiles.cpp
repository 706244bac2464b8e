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

// The temporary files that exist now, for the signal handler: until a file is placed the
// handler removes its temporary; once placed, it takes the placing back. The slots are filled
// before they are published through the count.
struct SignalSlot {
    const char* temporary;
    const char* target;
    volatile sig_atomic_t state;
};
enum : sig_atomic_t { kPrepared, kExchanged, kCreated, kDone };
SignalSlot g_slots[512];
volatile sig_atomic_t g_slotCount = 0;

void takeBackAndDie(int signal)
{
    for (sig_atomic_t i = 0; i < g_slotCount; ++i) {
        SignalSlot& s = g_slots[i];
        if (s.state == kExchanged)
            ::renameat2(AT_FDCWD, s.temporary, AT_FDCWD, s.target, RENAME_EXCHANGE);
        else if (s.state == kCreated)
            ::unlink(s.target);
        if (s.state != kDone)
            ::unlink(s.temporary);
    }
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

constexpr int kCleanupSignals[] = {SIGINT, SIGTERM, SIGHUP};

// While it lives, an interrupt, a termination or a hang-up leaves no output half placed.
class SignalCleanup {
public:
    SignalCleanup()
    {
        g_slotCount = 0;
        struct sigaction action;
        std::memset(&action, 0, sizeof action);
        action.sa_handler = takeBackAndDie;
        sigemptyset(&action.sa_mask);
        for (size_t i = 0; i < std::size(kCleanupSignals); ++i)
            ::sigaction(kCleanupSignals[i], &action, &m_previous[i]);
    }
    ~SignalCleanup()
    {
        for (size_t i = 0; i < std::size(kCleanupSignals); ++i)
            ::sigaction(kCleanupSignals[i], &m_previous[i], nullptr);
        g_slotCount = 0;
    }
    SignalCleanup(const SignalCleanup&) = delete;
    SignalCleanup& operator=(const SignalCleanup&) = delete;

    // A slot for a temporary file about to be made; the paths stay valid while the object lives.
    int remember(const char* temporary, const char* target)
    {
        if (g_slotCount >= static_cast<sig_atomic_t>(std::size(g_slots)))
            return -1;
        g_slots[g_slotCount] = {temporary, target, kPrepared};
        g_slotCount = g_slotCount + 1;
        return g_slotCount - 1;
    }
    static void set(int slot, sig_atomic_t state)
    {
        if (slot >= 0)
            g_slots[slot].state = state;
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
    int slot = -1;          // of the signal handler
    int fd = -1;            // a device or FIFO opened for writing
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
    // Blocked while the name is made, so that the handler never sees it half made.
    sigset_t block, previous;
    sigemptyset(&block);
    for (const int signal : kCleanupSignals)
        sigaddset(&block, signal);
    ::sigprocmask(SIG_BLOCK, &block, &previous);
    const int fd = ::mkostemp(p.temporary.data(), O_CLOEXEC);
    fault = errno;
    if (fd >= 0)
        p.slot = cleanup.remember(p.temporary.constData(), p.target.constData());
    ::sigprocmask(SIG_SETMASK, &previous, nullptr);
    if (fd < 0 || p.slot < 0) {
        if (fd >= 0) {
            ::close(fd);
            ::unlink(p.temporary.constData());
            fault = EMFILE;
        }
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
            SignalCleanup::set(p.slot, kExchanged);
            return true;
        }
        if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) {
            *error = cannotWrite(p.output->path, errno);
            return false;
        }
    } else if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) {
        p.created = true;
        SignalCleanup::set(p.slot, kCreated);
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
    SignalCleanup::set(p.slot, kDone);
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
    SignalCleanup::set(p.slot, kPrepared);
}

// Opening a FIFO waits for its reader: done before any file is placed.
bool openInPlace(Placement& p, QString* error)
{
    p.fd = ::open(p.target.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (p.fd < 0) {
        *error = cannotWrite(p.output->path, errno);
        return false;
    }
    return true;
}

bool writeInPlace(Placement& p, QString* error)
{
    int fault = 0;
    bool ok = writeAll(p.fd, p.output->bytes, &fault);
    if (::close(p.fd) != 0 && ok) {
        fault = errno;
        ok = false;
    }
    p.fd = -1;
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
    auto fail = [&](size_t placed) {
        for (size_t i = placed; i-- > 0;)
            takeBack(placements[i]);
        for (Placement& p : placements) {
            if (!p.temporary.isEmpty())
                ::unlink(p.temporary.constData());
            SignalCleanup::set(p.slot, kDone);
            if (p.fd >= 0)
                ::close(p.fd);
        }
        return OutputStatus::Failed;
    };

    for (Placement& p : placements) {
        if (!prepare(p, cleanup, mask, error))
            return fail(0);
    }
    for (Placement& p : placements) {
        if (p.inPlace && !openInPlace(p, error))
            return fail(0);
    }
    for (size_t i = 0; i < placements.size(); ++i) {
        if (!placements[i].inPlace && !place(placements[i], error))
            return fail(i);
    }
    // Devices and FIFOs take their bytes once every file is in place; a refusal takes the
    // files back.
    for (Placement& p : placements) {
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
        SignalCleanup::set(p.slot, kDone);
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
