#pragma once
// The files a command writes, all put in place together or none at all:
// - "-" names standard output, which is written last, after every file is in place;
// - an existing path that is not a regular file (a device, a FIFO) is written in place;
// - a path naming one of the process's own descriptors (/dev/stdout, /dev/stderr, /dev/fd/N,
//   /proc/self/fd/N, or a link to one) is written through that descriptor, at its offset and in
//   its append mode, never reopened; standard input's is not an output;
// - a symbolic link is followed and its target replaced, where the kernel would follow it with
//   fs.protected_symlinks on (whether or not it is): in a sticky folder that everyone may
//   write, only a link of the process's own user or of the folder's owner; another is a fault;
// - an output of its own name (OutputName::Own, a picture in render's folder) is never
//   followed or written in place: a link, FIFO or device there is replaced by the file;
// - an existing file is written only where a redirect of the effective user could write it
//   (faccessat W_OK) and where its mode gives anyone write permission at all, so that a
//   read-only file (0444) is refused, "Permission denied", as root too;
// - any other file is written to a temporary file beside it (".sktax-" and six characters,
//   within every folder's name limit), synced, and renamed over it, keeping the mode and,
//   where the process may set it, the owner of the file it replaces. Other hard links to a
//   replaced file keep its previous contents: the rename is what makes the write whole or
//   nothing. A file that another writer creates or replaces at the path meanwhile is replaced
//   in turn: of two writers the last one's file stands, and neither fails;
// - temporary files are removed on every failure and when the process is interrupted,
//   terminated, hung up on or cut off from its reader while they exist (where those signals
//   would have ended it anyway); files already placed are taken back then, each only while
//   the file at its path is still the one placed (same device and inode), so that a file
//   another writer completed meanwhile stays; the folder is synced after the rename.
// Two outputs are the same file when they land on one existing file (device and inode) or,
// for files still to be made, on one name in one canonical folder.
// An output streamed as the command goes (OutputSet::open) follows the same rules, except that
// on standard output, a device or a FIFO its pieces go out as they are written.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <signal.h>
#include <sys/uio.h>

#include <memory>
#include <vector>

// How an output's name is taken: links followed (as a redirect would), or the name itself.
enum class OutputName { Followed, Own };

struct OutputFile {
    QString path; // "-" for standard output
    QByteArray bytes;
    OutputName name = OutputName::Followed;
};

bool isStandardOutput(const QString& path);

// Checks the names of a command's outputs before anything is written: at most one "-", no two
// naming the same file (through links too) and none naming one of `inputs`. Empty names are
// not outputs. Answers "" or the fault, a usage error.
QString outputNamesFault(const QStringList& outputs, const QStringList& inputs);

enum class OutputStatus { Written, Failed, WrongNames };

// Checks the names as outputNamesFault() does, then puts every output in place as described
// above. On a fault `error` gets its one line; for Failed no file was created or replaced
// (standard output aside, which is written last).
OutputStatus writeOutputs(const std::vector<OutputFile>& outputs, const QStringList& inputs, QString* error);

// Writes `bytes` to standard output; a failed write is a fault ("standard output: …").
bool writeStandardOutput(const QByteArray& bytes, QString* error);

// One file, as writeOutputs() writes it (the window's Save).
bool writeOutputFile(const QString& path, const QByteArray& bytes, QString* error);

// "" or the fault of a return file `bytes` to be written to `path` (calc --save, rollover, the
// window's Save): larger than the reader takes (kMaxReturnFileBytes), it could not be opened
// again, so it is refused before anything is written.
QString returnFileSizeFault(const QString& path, const QByteArray& bytes);

struct OutputPlacement;

// An output of an OutputSet written in pieces. A failed write abandons the set.
class OutputStream {
public:
    bool write(const QByteArray& bytes, QString* error);
    // The parts one after the other, in as few system calls as the system allows.
    bool write(std::vector<iovec> parts, QString* error);

private:
    friend class OutputSet;
    explicit OutputStream(OutputPlacement* p) : m_p(p) {}
    OutputPlacement* m_p;
};

// A command's outputs, gathered one by one and put in place together by commit(), or not at
// all: a set that fails (Failed from add(), open(), a write or commit()) or ends uncommitted is
// abandoned, its temporary files removed. Each name is checked as it comes, against the inputs
// and the outputs before it, as outputNamesFault() checks them (WrongNames: nothing added).
// One thread uses a set; the signals that remove its temporary files are best left to that
// thread (OutputSignalsBlocked).
class OutputSet {
public:
    explicit OutputSet(const QStringList& inputs = {});
    ~OutputSet();
    OutputSet(const OutputSet&) = delete;
    OutputSet& operator=(const OutputSet&) = delete;

    // "" or the fault of `names`, outputs still to come, against the inputs and the outputs so
    // far, as add() and open() will check them; nothing is added.
    QString namesFault(const QStringList& names);
    QString namesFault(const std::vector<OutputFile>& outputs);
    // A whole output: a file's bytes go to its temporary file now; those of a device, a FIFO
    // or standard output wait for commit().
    OutputStatus add(const QString& path, const QByteArray& bytes, QString* error,
                     OutputName name = OutputName::Followed);
    // An output written in pieces through `*stream`, which lives as long as the set: opened
    // now (a FIFO waits for its reader here), its pieces written as they come.
    OutputStatus open(const QString& path, OutputStream** stream, QString* error,
                      OutputName name = OutputName::Followed);
    // Every output in place: Written, or Failed with no file created or replaced (a whole
    // output on standard output aside, which is written last).
    OutputStatus commit(QString* error);
    // Every temporary file removed, nothing replaced; the set takes nothing more.
    void abandon();

    struct Impl;

private:
    std::unique_ptr<Impl> d;
};

// While it lives, the signals that clean up after an OutputSet are blocked in this thread, so
// that the threads started meanwhile leave them to the thread that writes the outputs.
class OutputSignalsBlocked {
public:
    OutputSignalsBlocked();
    ~OutputSignalsBlocked();
    OutputSignalsBlocked(const OutputSignalsBlocked&) = delete;
    OutputSignalsBlocked& operator=(const OutputSignalsBlocked&) = delete;

private:
    sigset_t m_previous;
};
