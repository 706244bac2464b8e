#include "OutputsCheck.h"

#include "OutputFiles.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <fcntl.h>
#include <ftw.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct BrokenRule : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void fault(const std::string& what)
{
    throw BrokenRule(what);
}

// The input, read a byte at a time; zeros once it is used up.
class Bytes {
public:
    Bytes(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    unsigned next() { return m_at < m_size ? m_data[m_at++] : 0u; }
    unsigned below(unsigned n) { return next() % n; }
    bool done() const { return m_at >= m_size; }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

// The folders of one input, made anew for each and removed after it (kept after a finding):
// ROOT/box holds the tree, ROOT/outside what must never change.
struct Place {
    std::string root;
    std::string box;
    std::string outside;
};

Place g_place;

const Place& place()
{
    return g_place;
}

void makePlace()
{
    std::string pattern = (::getenv("TMPDIR") ? std::string(::getenv("TMPDIR")) : std::string("/tmp"))
                          + "/fuzz-outputs-XXXXXX";
    if (!::mkdtemp(&pattern[0]))
        fault("cannot make the private folder");
    g_place = Place{pattern, pattern + "/box", pattern + "/outside"};
    if (::mkdir(g_place.outside.c_str(), 0755) != 0 || ::mkdir(g_place.box.c_str(), 0755) != 0)
        fault("cannot make the folders");
    std::FILE* f = std::fopen((g_place.outside + "/kept").c_str(), "w");
    if (!f || std::fputs("kept\n", f) < 0 || std::fclose(f) != 0)
        fault("cannot write the outside file");
    // A writer cut off from a FIFO's reader gets EPIPE, not the end of the run.
    ::signal(SIGPIPE, SIG_IGN);
}

int removeOne(const char* path, const struct stat*, int, struct FTW*)
{
    ::chmod(path, 0700);
    ::remove(path);
    return 0;
}

void removeTree(const std::string& path)
{
    // Folders first made writable again, so that what they hold can go.
    ::nftw(path.c_str(), [](const char* p, const struct stat* st, int kind, struct FTW*) {
        if (kind == FTW_D)
            ::chmod(p, 0700);
        static_cast<void>(st);
        return 0;
    }, 16, FTW_PHYS);
    ::nftw(path.c_str(), removeOne, 16, FTW_PHYS | FTW_DEPTH);
}

// What a folder holds, by relative path: type, inode, mode, and contents or link target.
struct Entry {
    mode_t mode;
    ino_t inode;
    std::string bytes;
    bool operator==(const Entry& o) const { return mode == o.mode && inode == o.inode && bytes == o.bytes; }
};
using Snapshot = std::map<std::string, Entry>;

std::string contents(const std::string& path)
{
    std::string out;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return out;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        out.append(buffer, static_cast<size_t>(n));
    ::close(fd);
    return out;
}

Snapshot* g_snapshot;
size_t g_prefix;

int snapOne(const char* path, const struct stat* st, int, struct FTW*)
{
    Entry e{st->st_mode, st->st_ino, {}};
    if (S_ISREG(st->st_mode)) {
        e.bytes = contents(path);
    } else if (S_ISLNK(st->st_mode)) {
        char target[4096];
        const ssize_t n = ::readlink(path, target, sizeof target);
        e.bytes.assign(target, n > 0 ? static_cast<size_t>(n) : 0);
    }
    (*g_snapshot)[std::string(path).substr(g_prefix)] = e;
    return 0;
}

Snapshot snapshot(const std::string& dir)
{
    Snapshot s;
    g_snapshot = &s;
    g_prefix = dir.size();
    ::nftw(dir.c_str(), snapOne, 16, FTW_PHYS);
    return s;
}

std::string describe(const Snapshot& before, const Snapshot& after)
{
    std::string out;
    for (const auto& e : before) {
        const auto a = after.find(e.first);
        if (a == after.end())
            out += " gone:" + e.first;
        else if (!(a->second == e.second))
            out += " changed:" + e.first;
    }
    for (const auto& e : after) {
        if (!before.count(e.first))
            out += " new:" + e.first;
    }
    return out;
}

// One like the helper's temporary files, which only the helper may not leave.
const char* const kNames[] = {"a", "b", "c.json", "d.efile", ".sktax-kept", "sub", "e f", "g.png"};
constexpr unsigned kNameCount = sizeof kNames / sizeof kNames[0];

// The tree: entries made one after the other in folders made before them.
struct Tree {
    std::vector<std::string> folders{""}; // relative to the box, "" the box itself
    std::vector<std::string> entries;     // every path made, relative
    std::map<ino_t, int> readers;         // of the FIFOs by inode, so that writing them never waits
};

std::string longName(unsigned length)
{
    const long most = ::pathconf(place().box.c_str(), _PC_NAME_MAX);
    return std::string(static_cast<size_t>(most > 0 ? most : 255) - length % 3, 'n');
}

std::string nameFrom(Bytes& in)
{
    const unsigned pick = in.below(kNameCount + 1);
    return pick == kNameCount ? longName(in.next()) : kNames[pick];
}

// A relative link target from the folder `from` to the entry `to`, both inside the box.
std::string linkTarget(const std::string& from, const std::string& to)
{
    std::string up;
    for (char ch : from) {
        if (ch == '/')
            up += "../";
    }
    if (!from.empty())
        up += "../";
    return up + to;
}

void build(Bytes& in, Tree& t)
{
    const std::string& box = place().box;
    const unsigned count = in.below(9);
    for (unsigned i = 0; i < count; ++i) {
        const std::string& folder = t.folders[in.below(static_cast<unsigned>(t.folders.size()))];
        const std::string rel = (folder.empty() ? "" : folder + "/") + nameFrom(in);
        const std::string path = box + "/" + rel;
        const unsigned kind = in.below(7);
        bool made = false;
        switch (kind) {
        case 0: // a file
        case 1: { // a read-only file
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kind == 0 ? 0644 : 0444);
            made = fd >= 0 && ::write(fd, "old\n", 4) == 4;
            if (fd >= 0)
                ::close(fd);
            break;
        }
        case 2: // a folder, sometimes one that everyone may write and sticky
            made = ::mkdir(path.c_str(), 0755) == 0 && (in.below(2) == 0 || ::chmod(path.c_str(), 01777) == 0);
            if (made)
                t.folders.push_back(rel);
            break;
        case 3: // a link to an entry, possibly itself or one still to come
        case 4: {
            const std::string to = t.entries.empty() || in.below(3) == 0
                                       ? (folder.empty() ? "" : folder + "/") + nameFrom(in)
                                       : t.entries[in.below(static_cast<unsigned>(t.entries.size()))];
            const std::string target = kind == 3 ? linkTarget(folder, to) : box + "/" + to;
            made = ::symlink(target.c_str(), path.c_str()) == 0;
            break;
        }
        case 5: { // a FIFO with a reader that never blocks its writer
            made = ::mkfifo(path.c_str(), 0644) == 0;
            const int reader = made ? ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
            struct stat st;
            if (reader >= 0 && ::fstat(reader, &st) == 0)
                t.readers[st.st_ino] = reader;
            else if (reader >= 0)
                ::close(reader);
            break;
        }
        default: // a folder no longer writable
            made = ::mkdir(path.c_str(), 0555) == 0;
            if (made)
                t.folders.push_back(rel);
            break;
        }
        if (made)
            t.entries.push_back(rel);
    }
}

struct Output {
    QString path;
    std::string landing; // where its bytes go, found before the set runs
    QString shown; // relative to the box
    QByteArray bytes;
    OutputName name;
    bool streamed;
};

std::vector<Output> outputsFrom(Bytes& in, const Tree& t)
{
    std::vector<Output> outputs;
    const unsigned count = 1 + in.below(4);
    for (unsigned i = 0; i < count; ++i) {
        std::string rel;
        switch (in.below(4)) {
        case 0: // an entry of the tree
        case 1:
            rel = t.entries.empty() ? "a" : t.entries[in.below(static_cast<unsigned>(t.entries.size()))];
            break;
        case 2: // a new name in one of its folders
            rel = t.folders[in.below(static_cast<unsigned>(t.folders.size()))];
            rel += (rel.empty() ? "" : "/") + nameFrom(in);
            break;
        default: // an entry spelled another way: "./", "sub/../", a doubled slash
            rel = t.entries.empty() ? "a" : t.entries[in.below(static_cast<unsigned>(t.entries.size()))];
            rel = (in.below(2) ? "./" : "sub/../") + rel;
            if (in.below(2))
                rel.insert(0, "/");
            break;
        }
        const std::string path = place().box + "/" + rel;
        Output o;
        o.path = QFile::decodeName(QByteArray::fromStdString(path));
        o.shown = QString::fromStdString(rel);
        o.bytes = "output " + QByteArray::number(i) + QByteArray(static_cast<int>(in.below(4)) * 1000, 'x') + "\n";
        o.name = in.below(2) ? OutputName::Own : OutputName::Followed;
        o.streamed = in.below(2) == 0;
        outputs.push_back(o);
    }
    return outputs;
}

std::string folderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// Where the writes to `path` land: its links followed unless it is an output of its own name,
// then the folder made canonical.
std::string landingOf(std::string path, bool own)
{
    for (int hops = 0; hops < 40 && !own; ++hops) {
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            break;
        char target[4096];
        const ssize_t n = ::readlink(path.c_str(), target, sizeof target - 1);
        if (n <= 0)
            return std::string();
        const std::string to(target, static_cast<size_t>(n));
        path = to[0] == '/' ? to : folderOf(path) + "/" + to;
    }
    char canonical[PATH_MAX];
    if (!::realpath(folderOf(path).c_str(), canonical))
        return std::string();
    return std::string(canonical) + path.substr(path.rfind('/'));
}

std::string drain(int reader)
{
    std::string got;
    char buffer[4096];
    for (ssize_t n; (n = ::read(reader, buffer, sizeof buffer)) > 0;)
        got.append(buffer, static_cast<size_t>(n));
    return got;
}

void check(const uint8_t* data, size_t size)
{
    const Place& p = place();
    Bytes in(data, size);
    Tree tree;
    build(in, tree);
    std::vector<Output> outputs = outputsFrom(in, tree);
    bool anyStreamed = false;
    for (Output& o : outputs) {
        o.landing = landingOf(o.path.toStdString(), o.name == OutputName::Own);
        anyStreamed = anyStreamed || o.streamed;
    }
    const unsigned ending = in.below(3); // commit, abandon, or a failing output last
    const Snapshot outside = snapshot(p.outside);
    const Snapshot before = snapshot(p.box);

    QStringList names;
    std::vector<OutputFile> files;
    for (const Output& o : outputs) {
        names << o.path;
        files.push_back({o.path, {}, o.name});
    }
    static_cast<void>(outputNamesFault(names, {}));
    OutputStatus status = OutputStatus::Written;
    QString error;
    {
        OutputSet set;
        static_cast<void>(set.namesFault(names));
        const bool wrong = !set.namesFault(files).isEmpty();
        for (const Output& o : outputs) {
            if (status != OutputStatus::Written)
                break;
            if (o.streamed) {
                OutputStream* stream = nullptr;
                status = set.open(o.path, &stream, &error, o.name);
                if (status == OutputStatus::Written) {
                    const int half = o.bytes.size() / 2;
                    if (!stream->write(o.bytes.left(half), &error) || !stream->write(o.bytes.mid(half), &error))
                        status = OutputStatus::Failed;
                }
            } else {
                status = set.add(o.path, o.bytes, &error, o.name);
            }
        }
        if (wrong && status == OutputStatus::Written)
            fault("namesFault() found a fault that add() and open() did not");
        if (!wrong && status == OutputStatus::WrongNames)
            fault("add() or open() found a fault of the names that namesFault() did not: " + error.toStdString());
        if (status == OutputStatus::Written && ending == 2) {
            status = set.add(QFile::decodeName(QByteArray::fromStdString(p.box + "/missing/x")), "x", &error);
            if (status != OutputStatus::Failed)
                fault("an output in a missing folder was accepted");
        }
        if (status == OutputStatus::Written && ending == 0)
            status = set.commit(&error);
        else if (status == OutputStatus::Written)
            set.abandon();
    }
    const bool committed = status == OutputStatus::Written && ending == 0;

    std::map<ino_t, std::string> fifoBytes;
    for (const auto& r : tree.readers) {
        fifoBytes[r.first] = drain(r.second);
        ::close(r.second);
    }
    if (!(snapshot(p.outside) == outside))
        fault("a file outside the tree changed:" + describe(outside, snapshot(p.outside)));
    const Snapshot after = snapshot(p.box);
    for (const auto& e : after) {
        const std::string name = e.first.substr(e.first.rfind('/') + 1);
        if (name.size() == 13 && name.compare(0, 7, ".sktax-") == 0 && !before.count(e.first))
            fault("a temporary file was left: " + e.first);
    }
    if (!committed) {
        if (!(after == before))
            fault("a set that was not committed changed the tree:" + describe(before, after) + " (" + error.toStdString()
                  + ")");
        // Streamed pieces go out to a FIFO as they come, and a commit that fails at a FIFO
        // cannot take back what an earlier one took.
        for (const auto& got : fifoBytes) {
            if (!got.second.empty() && !anyStreamed && ending != 0)
                fault("a set that was not committed wrote to a FIFO");
        }
        return;
    }
    for (const Output& o : outputs) {
        struct stat st;
        if (o.name == OutputName::Own) {
            if (::lstat(o.landing.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
                fault("an output of its own name is not a file: " + o.shown.toStdString());
            if (contents(o.landing) != o.bytes.toStdString())
                fault("an output of its own name does not hold its bytes: " + o.shown.toStdString());
        } else if (o.landing.empty() || ::stat(o.landing.c_str(), &st) != 0) {
            fault("a committed output is not where its links lead: " + o.shown.toStdString());
        } else if (S_ISREG(st.st_mode)) {
            if (contents(o.landing) != o.bytes.toStdString())
                fault("an output does not hold its bytes: " + o.shown.toStdString());
        } else if (!S_ISFIFO(st.st_mode) || fifoBytes[st.st_ino] != o.bytes.toStdString()) {
            fault("a committed output's FIFO did not get its bytes: " + o.shown.toStdString());
        }
    }
}

} // namespace

std::string checkOutputBytes(const uint8_t* data, size_t size)
{
    try {
        makePlace();
        check(data, size);
    } catch (const BrokenRule& broken) {
        // The tree stays for a look at what went wrong.
        return broken.what();
    }
    removeTree(place().root);
    return std::string();
}
