#include "OutputFiles.h"

#include "ReturnFile.h"

#include <QFile>
#include <QHash>
#include <QSet>

#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <deque>
#include <iterator>
#include <mutex>
#include <new>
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

QString cannotWriteStandardOutput(int error)
{
    return QStringLiteral("standard output: cannot write: %1").arg(systemError(error));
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

// The process's own descriptor that `path` names (/dev/stdout, /dev/fd/N, /proc/self/fd/N …),
// or -1. Opening such a path again would start a new offset at 0 and drop append mode; the
// descriptor itself is written instead.
int descriptorNamed(const QByteArray& path)
{
    if (path == "/dev/stdin")
        return STDIN_FILENO;
    if (path == "/dev/stdout")
        return STDOUT_FILENO;
    if (path == "/dev/stderr")
        return STDERR_FILENO;
    const QByteArray own = "/proc/" + QByteArray::number(static_cast<qlonglong>(::getpid())) + "/fd/";
    for (const QByteArray& folder : {QByteArray("/dev/fd/"), QByteArray("/proc/self/fd/"),
                                     QByteArray("/proc/thread-self/fd/"), own}) {
        if (!path.startsWith(folder))
            continue;
        const QByteArray number = path.mid(folder.size());
        bool ok = false;
        const int fd = number.toInt(&ok);
        if (ok && fd >= 0 && number == QByteArray::number(fd))
            return fd;
    }
    return -1;
}

// Whether the kernel's rule for links in shared folders (fs.protected_symlinks) lets this
// process follow the link `at`, whose lstat() is `link`: in a folder that everyone may write
// and that is sticky, only a link of the process's own user or of the folder's owner is
// followed. The rule is kept whether or not the system has it on.
bool mayFollow(const QByteArray& at, const struct stat& link)
{
    if (link.st_uid == ::geteuid())
        return true;
    struct stat folder;
    if (::stat(folderOf(at).constData(), &folder) != 0)
        return false;
    const mode_t shared = S_ISVTX | S_IWOTH;
    return (folder.st_mode & shared) != shared || folder.st_uid == link.st_uid;
}

// The path a write to `path` lands on: symbolic links followed, the last one possibly dangling;
// or the descriptor of the process that one of the paths on the way names (`*descriptor`). A
// link that mayFollow() refuses is `*refused`, with EACCES.
bool followLinks(const QByteArray& path, QByteArray* out, int* descriptor, QByteArray* refused, int* error)
{
    QByteArray at = path;
    *descriptor = -1;
    for (int hops = 0; hops < 40; ++hops) {
        *descriptor = descriptorNamed(at);
        if (*descriptor >= 0) {
            *out = at;
            return true;
        }
        struct stat st;
        if (::lstat(at.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            *out = at;
            return true;
        }
        if (!mayFollow(at, st)) {
            *refused = at;
            *error = EACCES;
            return false;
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

// Where the writes to an output's name land, and what is there now.
struct Landing {
    QByteArray target; // links followed
    int descriptor = -1; // one of the process's own descriptors, written through
    bool exists = false;
    struct stat st {};
    QByteArray refusedLink; // a link not followed (mayFollow())
};

// `path` with its folder as the kernel resolves it now, links and ".." gone: the later steps of
// the write (the temporary file, the rename, taking back) stay in that folder even when another
// output of the set replaces a link on the way.
bool inCanonicalFolder(QByteArray* path, int* error)
{
    const int fd = ::open(folderOf(*path).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        *error = errno;
        return false;
    }
    char folder[PATH_MAX];
    const ssize_t n = ::readlink(("/proc/self/fd/" + QByteArray::number(fd)).constData(), folder, sizeof folder);
    ::close(fd);
    // Without /proc the path stays as given.
    if (n <= 0 || n >= static_cast<ssize_t>(sizeof folder) || folder[0] != '/')
        return true;
    const QByteArray canonical(folder, static_cast<int>(n));
    *path = (canonical == "/" ? QByteArray() : canonical) + '/' + nameOf(*path);
    return true;
}

// Where the writes to `name` land; with `ownName`, the name itself, whatever it is.
bool land(const QString& name, bool ownName, Landing* l, int* error)
{
    if (ownName) {
        l->target = QFile::encodeName(name);
        if (!inCanonicalFolder(&l->target, error))
            return false;
        l->exists = ::lstat(l->target.constData(), &l->st) == 0;
        return true;
    }
    if (!followLinks(QFile::encodeName(name), &l->target, &l->descriptor, &l->refusedLink, error))
        return false;
    if (l->descriptor < 0 && !inCanonicalFolder(&l->target, error))
        return false;
    if (l->descriptor >= 0) {
        if (::fstat(l->descriptor, &l->st) != 0) {
            *error = errno;
            return false;
        }
        l->exists = true;
        return true;
    }
    l->exists = ::stat(l->target.constData(), &l->st) == 0;
    return true;
}

QByteArray fileKey(dev_t device, ino_t inode)
{
    QByteArray key(static_cast<int>(1 + sizeof device + sizeof inode), '\1');
    std::memcpy(key.data() + 1, &device, sizeof device);
    std::memcpy(key.data() + 1 + sizeof device, &inode, sizeof inode);
    return key;
}

// The names of a command's outputs checked as they come: at most one "-", no two naming one
// file, none naming an input. A name tells its file by the device and inode of an existing
// file, else by the canonical folder and the name.
class NameCheck {
public:
    explicit NameCheck(const QStringList& inputs)
    {
        for (const QString& input : inputs) {
            struct stat st;
            // Standard input read as the input is another direction than any output; only a
            // file behind it is an input file that an output could replace.
            const bool standard = input == QLatin1String("-");
            if (standard ? ::fstat(STDIN_FILENO, &st) == 0 && S_ISREG(st.st_mode)
                         : !input.isEmpty() && ::stat(QFile::encodeName(input).constData(), &st) == 0) {
                const QByteArray key = fileKey(st.st_dev, st.st_ino);
                if (!m_inputs.contains(key))
                    m_inputs.insert(key, input);
            }
        }
    }

    // "" or the fault of the output `name`, whose writes land as `landing` tells (nullptr: they
    // cannot, and the write says why); a name without a fault is remembered.
    QString check(const QString& name, const Landing* landing)
    {
        if (isStandardOutput(name)) {
            if (m_standardOutput)
                return QStringLiteral("only one output can be standard output (-)");
            m_standardOutput = true;
            return QString();
        }
        if (!landing)
            return QString();
        if (landing->descriptor == STDIN_FILENO)
            return QStringLiteral("the output %1 is standard input").arg(name);
        const std::optional<QByteArray> id = identity(*landing);
        if (!id)
            return QString(); // not writable at all: the write says why
        const auto other = m_seen.constFind(*id);
        if (other != m_seen.constEnd())
            return QStringLiteral("the outputs %1 and %2 are the same file").arg(other.value(), name);
        if (landing->exists) {
            const auto input = m_inputs.constFind(*id);
            if (input != m_inputs.constEnd())
                return QStringLiteral("the output %1 is the input file %2").arg(name, input.value());
        }
        m_seen.insert(*id, name);
        return QString();
    }

    // check() for a name not yet landed.
    QString check(const QString& name, bool ownName = false)
    {
        if (name.isEmpty())
            return QString();
        Landing l;
        int error = 0;
        const bool landed = isStandardOutput(name) || land(name, ownName, &l, &error);
        return check(name, landed ? &l : nullptr);
    }

private:
    std::optional<QByteArray> identity(const Landing& l)
    {
        if (l.exists)
            return fileKey(l.st.st_dev, l.st.st_ino);
        // Many outputs share a folder (the e-files of a batch): its canonical path is asked once.
        const QByteArray folder = folderOf(l.target);
        auto canonical = m_folders.constFind(folder);
        if (canonical == m_folders.constEnd()) {
            char resolved[PATH_MAX];
            if (!::realpath(folder.constData(), resolved))
                return std::nullopt;
            canonical = m_folders.insert(folder, QByteArray(resolved));
        }
        return '\2' + canonical.value() + '/' + nameOf(l.target);
    }

    QHash<QByteArray, QString> m_inputs; // by file key
    QHash<QByteArray, QString> m_seen;   // by identity
    QHash<QByteArray, QByteArray> m_folders;
    bool m_standardOutput = false;
};

// The temporary files that exist now, for the signal handler: until a file is placed the
// handler removes its temporary; once placed, it takes the placing back. A slot is filled
// before it is published through the count; its chunk before the slot. Chunks are kept for
// the next sets.
struct SignalSlot {
    const char* temporary;
    const char* target;
    dev_t device; // of the file placed at the target
    ino_t inode;
    std::atomic<int> state;
};
enum : int { kPrepared, kExchanged, kCreated, kDone };
constexpr size_t kSlotsPerChunk = 4096;
constexpr size_t kMaxChunks = 4096;
std::atomic<SignalSlot*> g_chunks[kMaxChunks];
std::atomic<size_t> g_slotCount{0};
std::atomic_flag g_cleaningUp = ATOMIC_FLAG_INIT;
static_assert(std::atomic<size_t>::is_always_lock_free && std::atomic<int>::is_always_lock_free
                  && std::atomic<SignalSlot*>::is_always_lock_free,
              "the signal handler reads them");

constexpr int kCleanupSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

sigset_t cleanupSignals()
{
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : kCleanupSignals)
        sigaddset(&set, signal);
    return set;
}

void takeBackAndDie(int signal)
{
    // Another thread is already at it, and ends the process.
    if (g_cleaningUp.test_and_set()) {
        for (;;)
            ::pause();
    }
    const size_t count = g_slotCount.load(std::memory_order_acquire);
    for (size_t i = 0; i < count; ++i) {
        SignalSlot& s = g_chunks[i / kSlotsPerChunk].load(std::memory_order_acquire)[i % kSlotsPerChunk];
        const int state = s.state.load(std::memory_order_acquire);
        // Only the file placed is taken back: one that another writer put there since stays.
        struct stat st;
        const bool ours = (state == kExchanged || state == kCreated) && ::lstat(s.target, &st) == 0
                          && st.st_dev == s.device && st.st_ino == s.inode;
        if (ours && state == kExchanged)
            ::renameat2(AT_FDCWD, s.temporary, AT_FDCWD, s.target, RENAME_EXCHANGE);
        else if (ours)
            ::unlink(s.target);
        if (state != kDone)
            ::unlink(s.temporary);
    }
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

// While any set lives, an interrupt, a termination, a hang-up or a reader gone leaves no
// output half placed. Only signals that would have ended the process are caught: one ignored
// (nohup) or handled by someone else stays so.
class SignalCleanup {
public:
    static void enter()
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        if (s_sets++ > 0)
            return;
        g_slotCount.store(0, std::memory_order_release);
        struct sigaction action;
        std::memset(&action, 0, sizeof action);
        action.sa_handler = takeBackAndDie;
        action.sa_mask = cleanupSignals();
        for (size_t i = 0; i < std::size(kCleanupSignals); ++i) {
            struct sigaction previous;
            s_caught[i] = ::sigaction(kCleanupSignals[i], nullptr, &previous) == 0
                          && !(previous.sa_flags & SA_SIGINFO) && previous.sa_handler == SIG_DFL
                          && ::sigaction(kCleanupSignals[i], &action, nullptr) == 0;
        }
    }

    static void leave()
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        if (--s_sets > 0)
            return;
        for (size_t i = 0; i < std::size(kCleanupSignals); ++i) {
            if (s_caught[i])
                ::signal(kCleanupSignals[i], SIG_DFL);
        }
        g_slotCount.store(0, std::memory_order_release);
    }

    // A slot for a temporary file just made, the file `st` tells; the paths stay valid until
    // its state is kDone.
    static int remember(const char* temporary, const char* target, const struct stat& st)
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        const size_t i = g_slotCount.load(std::memory_order_relaxed);
        if (i >= kMaxChunks * kSlotsPerChunk)
            return -1;
        std::atomic<SignalSlot*>& chunk = g_chunks[i / kSlotsPerChunk];
        if (!chunk.load(std::memory_order_relaxed)) {
            SignalSlot* made = new (std::nothrow) SignalSlot[kSlotsPerChunk];
            if (!made)
                return -1;
            chunk.store(made, std::memory_order_release);
        }
        SignalSlot& s = chunk.load(std::memory_order_relaxed)[i % kSlotsPerChunk];
        s.temporary = temporary;
        s.target = target;
        s.device = st.st_dev;
        s.inode = st.st_ino;
        s.state.store(kPrepared, std::memory_order_relaxed);
        g_slotCount.store(i + 1, std::memory_order_release);
        return static_cast<int>(i);
    }

    static void set(int slot, int state)
    {
        if (slot >= 0)
            g_chunks[static_cast<size_t>(slot) / kSlotsPerChunk].load(std::memory_order_acquire)
                [static_cast<size_t>(slot) % kSlotsPerChunk].state.store(state, std::memory_order_release);
    }

private:
    static std::mutex s_mutex;
    static int s_sets;
    static bool s_caught[std::size(kCleanupSignals)];
};

std::mutex SignalCleanup::s_mutex;
int SignalCleanup::s_sets = 0;
bool SignalCleanup::s_caught[std::size(kCleanupSignals)];

// Writes the parts one after the other, in as few calls as the system allows; `parts` is used
// up on the way. A descriptor that would block is waited for.
bool writeParts(int fd, iovec* parts, size_t count, int* error)
{
    size_t at = 0;
    while (at < count) {
        if (parts[at].iov_len == 0) {
            ++at;
            continue;
        }
        const int batch = static_cast<int>(std::min<size_t>(count - at, IOV_MAX));
        const ssize_t n = ::writev(fd, parts + at, batch);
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
        size_t left = static_cast<size_t>(n);
        while (at < count && left >= parts[at].iov_len)
            left -= parts[at++].iov_len;
        if (left > 0) {
            parts[at].iov_base = static_cast<char*>(parts[at].iov_base) + left;
            parts[at].iov_len -= left;
        }
    }
    return true;
}

bool writeBytes(int fd, const QByteArray& bytes, int* error)
{
    iovec whole = {const_cast<char*>(bytes.constData()), static_cast<size_t>(bytes.size())};
    return writeParts(fd, &whole, 1, error);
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

// Up to this many whole files are synced one by one at commit; more are left to one sync of
// their file system, or a batch's thousands of e-files would wait on the disk one at a time.
constexpr int kSyncedOneByOne = 64;

enum class Destination {
    StandardOutput, // written last, or as a stream goes
    InPlace,        // an existing device or FIFO, written as it is
    Descriptor,     // one of the process's own descriptors, written at its offset, never closed
    Replaced,       // a temporary file beside the target, renamed over it
};

} // namespace

// One output on its way into place.
struct OutputPlacement {
    OutputSet::Impl* set = nullptr;
    QString shown; // as given
    Destination destination = Destination::Replaced;
    bool streamed = false;
    QByteArray bytes;       // a whole output's, until commit (standard output, a device, a FIFO)
    QByteArray target;      // where it lands, links followed
    bool existed = false;   // a file is replaced
    struct stat placed {};  // the temporary file, which place() puts at the target
    QByteArray temporary;   // beside the target, while it exists
    bool unsynced = false;  // a whole file's temporary, closed unsynced: synced at commit
    bool exchanged = false; // the old file now sits under `temporary`
    bool created = false;   // renamed into a place where nothing was
    int slot = -1;          // of the signal handler
    int fd = -1;            // a stream's, or a device or FIFO's at commit
};

struct OutputSet::Impl {
    explicit Impl(const QStringList& inputs) : names(inputs) {}

    NameCheck names;
    std::deque<OutputPlacement> outputs;
    std::deque<OutputStream> streams;
    mode_t mask = 0;
    bool closed = false; // committed or abandoned
    QString fault;       // why it was abandoned
};

namespace {

// Every temporary file removed, every descriptor of ours closed; the set takes nothing more.
void abandonAll(OutputSet::Impl& set, const QString& why)
{
    for (OutputPlacement& p : set.outputs) {
        if (p.fd >= 0 && p.destination != Destination::StandardOutput && p.destination != Destination::Descriptor)
            ::close(p.fd);
        p.fd = -1;
        if (!p.temporary.isEmpty())
            ::unlink(p.temporary.constData());
        SignalCleanup::set(p.slot, kDone);
        p.temporary.clear();
        p.bytes.clear();
    }
    if (!set.closed)
        set.fault = why;
    set.closed = true;
}

QString faultOf(const OutputPlacement& p, int error)
{
    return p.destination == Destination::StandardOutput ? cannotWriteStandardOutput(error) : cannotWrite(p.shown, error);
}

// The temporary file beside the target, open in `p.fd`, with the mode and owner it is to keep.
bool makeTemporary(OutputPlacement& p, const Landing& l, mode_t mask, QString* error)
{
    p.temporary = folderOf(p.target) + "/.sktax-XXXXXX";
    // Blocked while the name is made and published, so that the handler never sees it half made.
    const sigset_t block = cleanupSignals();
    sigset_t previous;
    ::pthread_sigmask(SIG_BLOCK, &block, &previous);
    const int fd = ::mkostemp(p.temporary.data(), O_CLOEXEC);
    int fault = errno;
    const bool known = fd >= 0 && ::fstat(fd, &p.placed) == 0;
    if (fd >= 0 && !known)
        fault = errno;
    if (known)
        p.slot = SignalCleanup::remember(p.temporary.constData(), p.target.constData(), p.placed);
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    if (!known || p.slot < 0) {
        if (fd >= 0) {
            ::close(fd);
            ::unlink(p.temporary.constData());
            if (known)
                fault = EMFILE;
        }
        p.temporary.clear();
        *error = cannotWrite(p.shown, fault);
        return false;
    }
    p.fd = fd;
    bool ok = true;
    // A link or a node that an own name replaces gives no mode: it is not the file's.
    if (p.existed && S_ISREG(l.st.st_mode)) {
        // The owner first: a change of owner clears the set-id bits that the mode then restores.
        if ((l.st.st_uid != ::geteuid() || l.st.st_gid != ::getegid())
            && ::fchown(fd, l.st.st_uid, l.st.st_gid) != 0) {
            // Not permitted: keep at least the group where the process belongs to it.
            const int groupOnly = ::fchown(fd, static_cast<uid_t>(-1), l.st.st_gid);
            static_cast<void>(groupOnly);
        }
        ok = ::fchmod(fd, l.st.st_mode & 07777) == 0;
    } else {
        ok = ::fchmod(fd, 0666 & ~mask) == 0;
    }
    if (!ok) {
        *error = cannotWrite(p.shown, errno);
        return false;
    }
    return true;
}

// Puts a prepared temporary file in the target's place, keeping the old file under the
// temporary name until the whole set is in place. Another writer may create or remove the
// file meanwhile: a file found there is kept as an old one, and the last writer's stands.
bool place(OutputPlacement& p, QString* error)
{
    const char* from = p.temporary.constData();
    const char* to = p.target.constData();
    bool there = p.existed;
    for (int tries = 0; tries < 8; ++tries) {
        if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, there ? RENAME_EXCHANGE : RENAME_NOREPLACE) == 0) {
            (there ? p.exchanged : p.created) = true;
            SignalCleanup::set(p.slot, there ? kExchanged : kCreated);
            return true;
        }
        if (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP)
            break;
        if (errno != (there ? ENOENT : EEXIST)) {
            *error = cannotWrite(p.shown, errno);
            return false;
        }
        there = !there;
    }
    // A file system without exchange: a plain rename, which cannot be taken back.
    if (::rename(from, to) != 0) {
        *error = cannotWrite(p.shown, errno);
        return false;
    }
    SignalCleanup::set(p.slot, kDone);
    p.temporary.clear();
    return true;
}

// Whether the file at the target is still the one place() put there.
bool stillPlaced(const OutputPlacement& p)
{
    struct stat st;
    return ::lstat(p.target.constData(), &st) == 0 && st.st_dev == p.placed.st_dev && st.st_ino == p.placed.st_ino;
}

// Undoes place(): the old file back, or the new one removed; a file that another writer put
// at the target since then stays.
void takeBack(OutputPlacement& p)
{
    if (!p.exchanged && !p.created)
        return;
    if (stillPlaced(p)) {
        if (p.exchanged)
            ::renameat2(AT_FDCWD, p.temporary.constData(), AT_FDCWD, p.target.constData(), RENAME_EXCHANGE);
        else
            ::unlink(p.target.constData());
    }
    p.exchanged = p.created = false;
    SignalCleanup::set(p.slot, kPrepared);
}

// The whole files' temporaries on disk: each synced, or, when there are many, each of their
// file systems synced once.
bool syncTemporaries(OutputSet::Impl& set, QString* error)
{
    const auto unsynced = std::count_if(set.outputs.begin(), set.outputs.end(),
                                        [](const OutputPlacement& p) { return p.unsynced; });
    if (unsynced <= kSyncedOneByOne) {
        for (const OutputPlacement& p : set.outputs) {
            if (!p.unsynced)
                continue;
            const int fd = ::open(p.temporary.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
            const bool ok = fd >= 0 && ::fsync(fd) == 0;
            const int fault = errno;
            if (fd >= 0)
                ::close(fd);
            if (!ok) {
                *error = cannotWrite(p.shown, fault);
                return false;
            }
        }
        return true;
    }
    QSet<QByteArray> folders;
    std::vector<dev_t> synced;
    for (const OutputPlacement& p : set.outputs) {
        if (!p.unsynced)
            continue;
        const QByteArray folder = folderOf(p.target);
        if (folders.contains(folder))
            continue;
        folders.insert(folder);
        const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        struct stat st;
        bool ok = fd >= 0 && ::fstat(fd, &st) == 0;
        if (ok && std::find(synced.begin(), synced.end(), st.st_dev) == synced.end()) {
            ok = ::syncfs(fd) == 0;
            synced.push_back(st.st_dev);
        }
        const int fault = errno;
        if (fd >= 0)
            ::close(fd);
        if (!ok) {
            *error = cannotWrite(p.shown, fault);
            return false;
        }
    }
    return true;
}

} // namespace

bool isStandardOutput(const QString& path)
{
    return path == QLatin1String("-");
}

QString outputNamesFault(const QStringList& outputs, const QStringList& inputs)
{
    NameCheck names(inputs);
    for (const QString& name : outputs) {
        const QString fault = names.check(name);
        if (!fault.isEmpty())
            return fault;
    }
    return QString();
}

bool writeStandardOutput(const QByteArray& bytes, QString* error)
{
    int fault = 0;
    if (std::fflush(stdout) != 0 || !writeBytes(STDOUT_FILENO, bytes, &fault)) {
        *error = cannotWriteStandardOutput(fault ? fault : errno);
        return false;
    }
    return true;
}

OutputStatus writeOutputs(const std::vector<OutputFile>& outputs, const QStringList& inputs, QString* error)
{
    OutputSet set(inputs);
    const QString wrong = set.namesFault(outputs);
    if (!wrong.isEmpty()) {
        *error = wrong;
        return OutputStatus::WrongNames;
    }
    for (const OutputFile& o : outputs) {
        const OutputStatus status = set.add(o.path, o.bytes, error, o.name);
        if (status != OutputStatus::Written)
            return status;
    }
    return set.commit(error);
}

bool writeOutputFile(const QString& path, const QByteArray& bytes, QString* error)
{
    return writeOutputs({{path, bytes}}, {}, error) == OutputStatus::Written;
}

QString returnFileSizeFault(const QString& path, const QByteArray& bytes)
{
    if (bytes.size() <= kMaxReturnFileBytes)
        return QString();
    return QStringLiteral("%1: cannot write: the return file would be %2 bytes, more than the %3 bytes a return "
                          "file can have to be opened again")
        .arg(isStandardOutput(path) ? QStringLiteral("standard output") : path)
        .arg(bytes.size())
        .arg(kMaxReturnFileBytes);
}

namespace {

// What the C library holds for the descriptor goes first, so that the bytes keep their order.
bool flushedBefore(const OutputPlacement& p)
{
    if (p.destination == Destination::StandardOutput)
        return std::fflush(stdout) == 0;
    if (p.destination != Destination::Descriptor)
        return true;
    if (p.fd == STDOUT_FILENO)
        return std::fflush(stdout) == 0;
    return p.fd != STDERR_FILENO || std::fflush(stderr) == 0;
}

} // namespace

bool OutputStream::write(const QByteArray& bytes, QString* error)
{
    iovec whole = {const_cast<char*>(bytes.constData()), static_cast<size_t>(bytes.size())};
    return write(std::vector<iovec>{whole}, error);
}

bool OutputStream::write(std::vector<iovec> parts, QString* error)
{
    OutputPlacement& p = *m_p;
    if (p.set->closed) {
        *error = p.set->fault.isEmpty() ? faultOf(p, EBADF) : p.set->fault;
        return false;
    }
    int fault = 0;
    if (flushedBefore(p) && writeParts(p.fd, parts.data(), parts.size(), &fault))
        return true;
    *error = faultOf(p, fault ? fault : errno);
    abandonAll(*p.set, *error);
    return false;
}

OutputSet::OutputSet(const QStringList& inputs) : d(std::make_unique<Impl>(inputs))
{
    d->mask = ::umask(0);
    ::umask(d->mask);
    SignalCleanup::enter();
}

OutputSet::~OutputSet()
{
    if (!d->closed)
        abandonAll(*d, QString());
    SignalCleanup::leave();
}

QString OutputSet::namesFault(const QStringList& names)
{
    std::vector<OutputFile> outputs;
    for (const QString& name : names)
        outputs.push_back({name, {}});
    return namesFault(outputs);
}

QString OutputSet::namesFault(const std::vector<OutputFile>& outputs)
{
    NameCheck trial = d->names;
    for (const OutputFile& o : outputs) {
        const QString fault = trial.check(o.path, o.name == OutputName::Own);
        if (!fault.isEmpty())
            return fault;
    }
    return QString();
}

namespace {

// 0, or why the process may not write over the existing file of `l` as a redirect would: the
// effective user's permission, and only where the file gives anyone write permission at all,
// so that a file made read-only is kept even by a user whom permissions do not stop (root).
int notWritable(const Landing& l)
{
    if ((l.st.st_mode & 0222) == 0)
        return EACCES;
    return ::faccessat(AT_FDCWD, l.target.constData(), W_OK, AT_EACCESS) == 0 ? 0 : errno;
}

// The checks and the landing that add() and open() share: the new placement, or the status.
OutputStatus begin(OutputSet::Impl& set, const QString& path, bool streamed, bool ownName, OutputPlacement** out,
                   Landing* l, QString* error)
{
    if (set.closed) {
        *error = set.fault.isEmpty() ? cannotWrite(path, EBADF) : set.fault;
        return OutputStatus::Failed;
    }
    int fault = 0;
    const bool standard = isStandardOutput(path);
    bool landed = standard || land(path, ownName, l, &fault);
    const QString wrong = set.names.check(path, landed ? l : nullptr);
    if (!wrong.isEmpty()) {
        *error = wrong;
        return OutputStatus::WrongNames;
    }
    if (landed && !standard && l->exists && S_ISDIR(l->st.st_mode)) {
        landed = false;
        fault = EISDIR;
    } else if (landed && !standard && l->exists && l->descriptor < 0 && (!ownName || S_ISREG(l->st.st_mode))) {
        fault = notWritable(*l);
        landed = fault == 0;
    }
    if (landed && l->descriptor >= 0) {
        const int flags = ::fcntl(l->descriptor, F_GETFL);
        if (flags < 0 || (flags & O_ACCMODE) == O_RDONLY) {
            landed = false;
            fault = flags < 0 ? errno : EBADF;
        }
    }
    if (!landed) {
        *error = l->refusedLink.isEmpty()
                     ? cannotWrite(path, fault)
                     : QStringLiteral("%1: cannot write: the link %2 is another user's, in a folder that everyone "
                                      "may write, and is not followed")
                           .arg(path, QFile::decodeName(l->refusedLink));
        abandonAll(set, *error);
        return OutputStatus::Failed;
    }
    OutputPlacement& p = set.outputs.emplace_back();
    p.set = &set;
    p.shown = path;
    p.streamed = streamed;
    if (standard) {
        p.destination = Destination::StandardOutput;
    } else if (l->descriptor >= 0) {
        p.target = l->target;
        p.destination = Destination::Descriptor;
        p.fd = l->descriptor;
    } else {
        p.target = l->target;
        p.destination = l->exists && !S_ISREG(l->st.st_mode) && !ownName ? Destination::InPlace : Destination::Replaced;
        p.existed = l->exists;
    }
    *out = &p;
    return OutputStatus::Written;
}

} // namespace

OutputStatus OutputSet::add(const QString& path, const QByteArray& bytes, QString* error, OutputName name)
{
    OutputPlacement* added = nullptr;
    Landing l;
    const OutputStatus status = begin(*d, path, false, name == OutputName::Own, &added, &l, error);
    if (status != OutputStatus::Written)
        return status;
    OutputPlacement& p = *added;
    if (p.destination != Destination::Replaced) {
        p.bytes = bytes;
        return OutputStatus::Written;
    }
    bool ok = makeTemporary(p, l, d->mask, error);
    int fault = 0;
    ok = ok && writeBytes(p.fd, bytes, &fault);
    p.unsynced = true;
    if (p.fd >= 0 && ::close(p.fd) != 0 && ok) {
        fault = errno;
        ok = false;
    }
    p.fd = -1;
    if (!ok) {
        if (fault)
            *error = cannotWrite(p.shown, fault);
        abandonAll(*d, *error);
        return OutputStatus::Failed;
    }
    return OutputStatus::Written;
}

OutputStatus OutputSet::open(const QString& path, OutputStream** stream, QString* error, OutputName name)
{
    OutputPlacement* added = nullptr;
    Landing l;
    const OutputStatus status = begin(*d, path, true, name == OutputName::Own, &added, &l, error);
    if (status != OutputStatus::Written)
        return status;
    OutputPlacement& p = *added;
    bool ok = true;
    switch (p.destination) {
    case Destination::StandardOutput:
        p.fd = STDOUT_FILENO;
        break;
    case Destination::Descriptor:
        break;
    case Destination::InPlace:
        p.fd = ::open(p.target.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        ok = p.fd >= 0;
        if (!ok)
            *error = cannotWrite(p.shown, errno);
        break;
    case Destination::Replaced:
        ok = makeTemporary(p, l, d->mask, error);
        break;
    }
    if (!ok) {
        abandonAll(*d, *error);
        return OutputStatus::Failed;
    }
    d->streams.push_back(OutputStream(&p));
    *stream = &d->streams.back();
    return OutputStatus::Written;
}

OutputStatus OutputSet::commit(QString* error)
{
    if (d->closed) {
        *error = d->fault.isEmpty() ? QStringLiteral("the outputs are already in place") : d->fault;
        return OutputStatus::Failed;
    }
    std::deque<OutputPlacement>& outputs = d->outputs;
    // A file is placed or taken back with its slot's state in one step, as the handler sees it.
    auto fail = [&](size_t placed, const QString& why) {
        {
            const OutputSignalsBlocked blocked;
            for (size_t i = placed; i-- > 0;)
                takeBack(outputs[i]);
        }
        abandonAll(*d, why);
        *error = why;
        return OutputStatus::Failed;
    };

    // The streams' last bytes on disk, their devices closed.
    for (OutputPlacement& p : outputs) {
        if (!p.streamed || p.destination == Destination::StandardOutput || p.destination == Destination::Descriptor)
            continue;
        int fault = 0;
        if (p.destination == Destination::Replaced && ::fsync(p.fd) != 0)
            fault = errno;
        if (::close(p.fd) != 0 && !fault)
            fault = errno;
        p.fd = -1;
        if (fault)
            return fail(0, cannotWrite(p.shown, fault));
    }
    QString why;
    if (!syncTemporaries(*d, &why))
        return fail(0, why);
    // Opening a FIFO waits for its reader: done before any file is placed.
    for (OutputPlacement& p : outputs) {
        if (p.streamed || p.destination != Destination::InPlace)
            continue;
        p.fd = ::open(p.target.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (p.fd < 0)
            return fail(0, cannotWrite(p.shown, errno));
    }
    {
        const OutputSignalsBlocked blocked;
        for (size_t i = 0; i < outputs.size(); ++i) {
            if (outputs[i].destination == Destination::Replaced && !place(outputs[i], &why))
                return fail(i, why);
        }
    }
    // Devices and FIFOs take their bytes once every file is in place; a refusal takes the
    // files back.
    for (OutputPlacement& p : outputs) {
        if (p.streamed || p.destination != Destination::InPlace)
            continue;
        int fault = 0;
        bool ok = writeBytes(p.fd, p.bytes, &fault);
        if (::close(p.fd) != 0 && ok) {
            fault = errno;
            ok = false;
        }
        p.fd = -1;
        if (!ok)
            return fail(outputs.size(), cannotWrite(p.shown, fault));
    }
    for (OutputPlacement& p : outputs) {
        if (p.streamed || p.destination != Destination::Descriptor)
            continue;
        int fault = 0;
        if (!flushedBefore(p) || !writeBytes(p.fd, p.bytes, &fault))
            return fail(outputs.size(), cannotWrite(p.shown, fault ? fault : errno));
    }
    // The old files go, and each folder keeps its new names on disk. No file is taken back
    // once one of them is gone.
    std::vector<QByteArray> folders;
    {
        const OutputSignalsBlocked blocked;
        for (OutputPlacement& p : outputs) {
            if (p.destination != Destination::Replaced)
                continue;
            if (p.exchanged)
                ::unlink(p.temporary.constData());
            SignalCleanup::set(p.slot, kDone);
            p.temporary.clear();
            const QByteArray folder = folderOf(p.target);
            if (std::find(folders.begin(), folders.end(), folder) == folders.end())
                folders.push_back(folder);
        }
    }
    for (const QByteArray& folder : folders)
        syncFolder(folder);
    d->closed = true;
    for (OutputPlacement& p : outputs) {
        if (!p.streamed && p.destination == Destination::StandardOutput && !writeStandardOutput(p.bytes, error)) {
            d->fault = *error;
            return OutputStatus::Failed;
        }
    }
    return OutputStatus::Written;
}

void OutputSet::abandon()
{
    if (!d->closed)
        abandonAll(*d, QString());
}

OutputSignalsBlocked::OutputSignalsBlocked()
{
    const sigset_t block = cleanupSignals();
    ::pthread_sigmask(SIG_BLOCK, &block, &m_previous);
}

OutputSignalsBlocked::~OutputSignalsBlocked()
{
    ::pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
}
