// sktax batch: many returns in one process, on all cores, results in input order.

#include "BatchRun.h"
#include "CommandLine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Returns handed to the workers at a time, per worker: enough to keep them busy while the
// previous group is written and the next one read, few enough to keep memory flat.
constexpr size_t kReturnsPerWorker = 64;
constexpr int kMaxJobs = 1024;

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

struct BatchOptions {
    QString in;
    QString out;
    QString summary;
    QString efileDir;
    QString jobs;
    QString module;
    LanguageOption language; // accepted like every command's; nothing of batch is translated
};

// One output stream written as the batch goes. A regular file (or a new one) is written beside
// its destination and renamed into place by commit(); standard output, a device or a FIFO is
// written in place.
class OutputStream {
public:
    ~OutputStream() { discard(); }

    bool open(const QString& name, QString* error)
    {
        m_name = name;
        if (name == QLatin1String("-")) {
            m_fd = STDOUT_FILENO;
            return true;
        }
        const QByteArray path = QFile::encodeName(name);
        struct stat st {};
        // A symlink is followed: the file it names is the one written or replaced.
        QByteArray target = path;
        if (::stat(path.constData(), &st) == 0) {
            if (!S_ISREG(st.st_mode)) {
                m_fd = ::open(path.constData(), O_WRONLY | O_CLOEXEC);
                if (m_fd < 0) {
                    *error = QStringLiteral("%1: cannot write: %2").arg(name, systemError());
                    return false;
                }
                m_ownFd = true;
                return true;
            }
            char resolved[PATH_MAX];
            if (::realpath(path.constData(), resolved))
                target = resolved;
        }
        m_target = target;
        m_temporary = target + ".XXXXXX";
        m_fd = ::mkstemp(m_temporary.data());
        if (m_fd < 0) {
            *error = QStringLiteral("%1: cannot write: %2").arg(name, systemError());
            m_temporary.clear();
            return false;
        }
        m_ownFd = true;
        const mode_t mask = ::umask(0);
        ::umask(mask);
        const mode_t mode = st.st_mode && S_ISREG(st.st_mode) ? (st.st_mode & 07777) : (0666 & ~mask);
        if (::fchmod(m_fd, mode) != 0) {
            *error = QStringLiteral("%1: cannot write: %2").arg(name, systemError());
            return false;
        }
        return true;
    }

    bool write(const QByteArray& data, QString* error)
    {
        const char* p = data.constData();
        size_t left = static_cast<size_t>(data.size());
        while (left > 0) {
            const ssize_t n = ::write(m_fd, p, left);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                *error = QStringLiteral("%1: cannot write: %2").arg(m_name, systemError());
                return false;
            }
            p += n;
            left -= static_cast<size_t>(n);
        }
        return true;
    }

    // The parts one after the other, as few system calls as the system allows.
    bool write(std::vector<iovec> parts, QString* error)
    {
        size_t at = 0;
        while (at < parts.size()) {
            if (parts[at].iov_len == 0) {
                ++at;
                continue;
            }
            const int count = static_cast<int>(std::min<size_t>(parts.size() - at, IOV_MAX));
            const ssize_t n = ::writev(m_fd, &parts[at], count);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                *error = QStringLiteral("%1: cannot write: %2").arg(m_name, systemError());
                return false;
            }
            size_t left = static_cast<size_t>(n);
            while (at < parts.size() && left >= parts[at].iov_len)
                left -= parts[at++].iov_len;
            if (left > 0) {
                parts[at].iov_base = static_cast<char*>(parts[at].iov_base) + left;
                parts[at].iov_len -= left;
            }
        }
        return true;
    }

    // Written in full: the temporary file is synced, ready to be renamed.
    bool finish(QString* error)
    {
        if (m_temporary.isEmpty())
            return true;
        if (::fsync(m_fd) != 0 || ::close(m_fd) != 0) {
            m_ownFd = false;
            *error = QStringLiteral("%1: cannot write: %2").arg(m_name, systemError());
            return false;
        }
        m_ownFd = false;
        return true;
    }

    bool commit(QString* error)
    {
        if (m_temporary.isEmpty())
            return true;
        if (::rename(m_temporary.constData(), m_target.constData()) != 0) {
            *error = QStringLiteral("%1: cannot write: %2").arg(m_name, systemError());
            return false;
        }
        m_temporary.clear();
        return true;
    }

    void discard()
    {
        if (m_ownFd)
            ::close(m_fd);
        m_ownFd = false;
        if (!m_temporary.isEmpty())
            ::unlink(m_temporary.constData());
        m_temporary.clear();
    }

private:
    QString m_name;
    QByteArray m_target;
    QByteArray m_temporary;
    int m_fd = -1;
    bool m_ownFd = false;
};

// A slot's buffers serve its next return too, so that a batch in its stride allocates no text;
// one grown beyond this is given back.
constexpr int kKeptBufferBytes = 64 * 1024;

void keepRoom(QByteArray& buffer)
{
    if (buffer.capacity() > kKeptBufferBytes) {
        buffer = QByteArray();
        return;
    }
    buffer.reserve(buffer.capacity()); // marks the room as kept: emptying it no longer frees it
    buffer.resize(0);
}

// Where the returns come from: the lines of a JSON Lines stream, or the files of a folder.
class ReturnSource {
public:
    bool open(const QString& in, QString* error)
    {
        m_in = in;
        if (in == QLatin1String("-")) {
            m_stream = stdin;
            return true;
        }
        const QFileInfo info(in);
        if (info.isDir()) {
            QDir dir(in);
            m_folderFiles = dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
            m_folder = in;
            return true;
        }
        m_stream = std::fopen(QFile::encodeName(in).constData(), "rb");
        if (!m_stream) {
            *error = QStringLiteral("%1: cannot read: %2").arg(in, systemError());
            return false;
        }
        m_ownStream = true;
        struct stat st {};
        if (::fstat(fileno(m_stream), &st) == 0 && S_ISREG(st.st_mode))
            m_totalBytes = st.st_size;
        return true;
    }

    ~ReturnSource()
    {
        if (m_ownStream)
            std::fclose(m_stream);
        std::free(m_line);
    }

    bool isFolder() const { return !m_folder.isEmpty(); }

    struct Return {
        QByteArray id;    // as the output prints it: a number, or a JSON string
        QByteArray csvId; // as the summary prints it
        QString name;     // of its e-file, before ".efile"
        QString where;    // in place of the file name in an error
        QString file;     // a folder's file, read by the worker
        QByteArray text;
    };

    // The next return, or false at the end (or at a read fault, in `error`).
    bool next(Return* r, QString* error)
    {
        if (isFolder()) {
            if (m_position >= m_folderFiles.size())
                return false;
            const QString& name = m_folderFiles[m_position++];
            const QString stem = name.left(name.size() - 5);
            r->id = writeJsonCompact(JsonValue::string(stem));
            r->csvId = csvField(stem.toUtf8());
            r->name = stem;
            r->file = QDir(m_folder).filePath(name);
            r->where = r->file;
            r->text.clear();
            return true;
        }
        for (;;) {
            errno = 0;
            const ssize_t n = ::getline(&m_line, &m_capacity, m_stream);
            if (n < 0) {
                if (std::ferror(m_stream))
                    *error = QStringLiteral("%1: cannot read: %2").arg(m_in, systemError());
                return false;
            }
            ++m_lineNumber;
            m_bytesRead += n;
            bool blank = true;
            for (ssize_t i = 0; i < n && blank; ++i)
                blank = m_line[i] == ' ' || m_line[i] == '\t' || m_line[i] == '\n' || m_line[i] == '\r';
            if (blank)
                continue;
            r->id = QByteArray::number(m_lineNumber);
            r->csvId = r->id;
            r->name = QString::number(m_lineNumber);
            r->where = QStringLiteral("%1:%2").arg(m_in).arg(m_lineNumber);
            r->file.clear();
            // Without its line end, so that a fault's place reads "line 1, column N".
            ssize_t length = n;
            while (length > 0 && (m_line[length - 1] == '\n' || m_line[length - 1] == '\r'))
                --length;
            keepRoom(r->text);
            r->text.resize(static_cast<int>(length));
            std::memcpy(r->text.data(), m_line, static_cast<size_t>(length));
            return true;
        }
    }

    // The part of the input read so far, 0 to 1; -1 when unknown.
    double fractionRead() const
    {
        if (isFolder())
            return m_folderFiles.isEmpty() ? 1.0 : double(m_position) / m_folderFiles.size();
        return m_totalBytes > 0 ? double(m_bytesRead) / double(m_totalBytes) : -1.0;
    }

private:
    QString m_in;
    FILE* m_stream = nullptr;
    bool m_ownStream = false;
    char* m_line = nullptr;
    size_t m_capacity = 0;
    qint64 m_lineNumber = 0;
    qint64 m_bytesRead = 0;
    qint64 m_totalBytes = 0;
    QString m_folder;
    QStringList m_folderFiles;
    int m_position = 0;
};

struct Job {
    ReturnSource::Return in;
    bool refused = false;
    QByteArray line;    // the output line, with its line end
    QByteArray summary; // the summary row, with its line end
};

// The count, the rate and, when the input's size is known, the time left, on one line of a
// terminal.
class Progress {
public:
    explicit Progress(bool shown) : m_shown(shown), m_start(Clock::now()), m_last(m_start) {}

    void update(qint64 done, double fraction, bool last = false)
    {
        if (!m_shown)
            return;
        const auto now = Clock::now();
        if (!last && now - m_last < std::chrono::milliseconds(200))
            return;
        m_last = now;
        const double seconds = std::chrono::duration<double>(now - m_start).count();
        const double rate = seconds > 0 ? done / seconds : 0;
        char left[32] = "";
        if (fraction > 0 && fraction < 1 && !last) {
            const long remaining = static_cast<long>(seconds * (1 - fraction) / fraction + 0.5);
            std::snprintf(left, sizeof left, ", %ld:%02ld left", remaining / 60, remaining % 60);
        }
        constexpr int kWidth = 30;
        const int filled = fraction < 0 ? 0 : static_cast<int>(kWidth * (last ? 1.0 : fraction));
        char bar[kWidth + 1];
        for (int i = 0; i < kWidth; ++i)
            bar[i] = i < filled ? '#' : '.';
        bar[kWidth] = 0;
        std::fprintf(stderr, "\r[%s] %lld returns, %.0f/s%s\033[K", fraction < 0 ? "" : bar,
                     static_cast<long long>(done), rate, left);
        if (last)
            std::fputc('\n', stderr);
        std::fflush(stderr);
    }

private:
    using Clock = std::chrono::steady_clock;
    bool m_shown;
    Clock::time_point m_start;
    Clock::time_point m_last;
};

bool sameFile(const QString& a, const QString& b)
{
    if (a == b)
        return true;
    struct stat sa {}, sb {};
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 && ::stat(QFile::encodeName(b).constData(), &sb) == 0 &&
           sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// Writes `data` to DIR/NAME whole: beside it first, then renamed into place.
bool writeWholeFile(const QString& dir, const QString& name, const QByteArray& data, QString* error)
{
    const QString path = QDir(dir).filePath(name);
    QByteArray temporary = QFile::encodeName(path) + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        *error = QStringLiteral("%1: cannot write: %2").arg(path, systemError());
        return false;
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    bool ok = ::fchmod(fd, 0666 & ~mask) == 0;
    const char* p = data.constData();
    size_t left = static_cast<size_t>(data.size());
    while (ok && left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        ok = n >= 0;
        if (ok) {
            p += n;
            left -= static_cast<size_t>(n);
        }
    }
    const QString why = systemError();
    if (::close(fd) != 0 || !ok || ::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0) {
        *error = QStringLiteral("%1: cannot write: %2").arg(path, ok ? systemError() : why);
        ::unlink(temporary.constData());
        return false;
    }
    return true;
}

int parseBatchOptions(const CommandLine& line, BatchOptions& o)
{
    return parseCommandLine(line,
                            {{"--out", "a file name", &o.out},
                             {"--summary", "a file name", &o.summary},
                             {"--efile-dir", "a folder", &o.efileDir},
                             {"--jobs", "a number of threads", &o.jobs},
                             {"--module", "a file name", &o.module},
                             {"--lang", nullptr, &o.language}},
                            {&o.in, QStringLiteral("more than one input given"),
                             QStringLiteral("no input given (a JSON Lines file, a folder or -)"), nullptr});
}

} // namespace

int runBatch(CommandLine& line)
{
    BatchOptions o;
    const int usage = parseBatchOptions(line, o);
    if (usage >= 0)
        return usage;
    int jobs = defaultJobs();
    if (!o.jobs.isEmpty()) {
        bool ok = false;
        jobs = o.jobs.toInt(&ok);
        if (!ok || jobs < 1 || jobs > kMaxJobs)
            return usageError(line.name, QStringLiteral("--jobs needs a number from 1 to %1, not '%2'").arg(kMaxJobs).arg(o.jobs));
    }
    if (o.out == QLatin1String("-") && o.summary == QLatin1String("-"))
        return usageError(line.name, QStringLiteral("--out and --summary both name standard output"));
    if (!o.out.isEmpty() && !o.summary.isEmpty() && o.out != QLatin1String("-") && sameFile(o.out, o.summary))
        return usageError(line.name, QStringLiteral("--out and --summary name the same file"));
    for (const QString* output : {&o.out, &o.summary}) {
        if (!output->isEmpty() && *output != QLatin1String("-") && o.in != QLatin1String("-") && sameFile(*output, o.in))
            return usageError(line.name, QStringLiteral("'%1' is the input and an output").arg(*output));
    }

    QCoreApplication app(line.argc, line.argv);
    // Keep the C library's numbers (the e-file's printf) out of the user's locale, before any
    // worker starts.
    std::setlocale(LC_NUMERIC, "C");

    ReturnSource source;
    QString error;
    if (!source.open(o.in, &error)) {
        printError(error);
        return kExitUsage;
    }
    const QString modulePath = o.module.isEmpty() ? defaultModulePath() : o.module;
    std::vector<std::unique_ptr<ReturnCalculator>> calculators;
    for (int i = 0; i < jobs; ++i) {
        calculators.push_back(std::make_unique<ReturnCalculator>());
        if (!calculators.back()->loadModule(modulePath, &error)) {
            printError(QStringLiteral("%1: %2").arg(modulePath, error));
            return kExitInput;
        }
    }
    if (!o.efileDir.isEmpty() && !QFileInfo(o.efileDir).isDir() && !QDir().mkdir(o.efileDir)) {
        printError(QStringLiteral("%1: cannot create the folder").arg(o.efileDir));
        return kExitInput;
    }

    // Without --out the results go to standard output, unless the summary does.
    const bool resultsShown = !o.out.isEmpty() || o.summary != QLatin1String("-");
    OutputStream results, summary;
    if (resultsShown && !results.open(o.out.isEmpty() ? QStringLiteral("-") : o.out, &error)) {
        printError(error);
        return kExitInput;
    }
    if (!o.summary.isEmpty() && (!summary.open(o.summary, &error) || !summary.write(summaryHeader(), &error))) {
        printError(error);
        return kExitInput;
    }

    // Efile files are written by the workers; the first fault stops the batch.
    std::mutex faultMutex;
    QString efileFault;
    auto work = [&](std::vector<Job>& group, size_t i, int worker) {
        Job& job = group[i];
        ReturnCalculator& calc = *calculators[static_cast<size_t>(worker)];
        keepRoom(job.line);
        keepRoom(job.summary);
        QString readFault;
        if (!job.in.file.isEmpty()) {
            QFile f(job.in.file);
            if (!f.open(QIODevice::ReadOnly) || (job.in.text = f.readAll(), f.error() != QFileDevice::NoError))
                readFault = QStringLiteral("%1: cannot read: %2").arg(job.in.where, f.errorString());
        }
        InputError fault;
        if (readFault.isEmpty() && calc.calculate(job.in.text, &fault)) {
            job.refused = false;
            job.line.append("{\"id\":").append(job.in.id).append(",\"result\":");
            appendResultDocumentCompact(calc.document(), &job.line);
            job.line.append("}\n");
            job.summary.append(job.in.csvId).append(',').append(summaryCells(calc.document())).append("\r\n");
            if (!o.efileDir.isEmpty()) {
                QByteArray efile;
                for (const auto& r : calc.document().returns())
                    efile += r->efileText;
                QString why;
                if (!writeWholeFile(o.efileDir, job.in.name + QStringLiteral(".efile"), efile, &why)) {
                    std::lock_guard<std::mutex> lock(faultMutex);
                    if (efileFault.isEmpty())
                        efileFault = why;
                }
            }
        } else {
            job.refused = true;
            const QString message = readFault.isEmpty() ? QStringLiteral("%1: %2").arg(job.in.where, fault.describe()) : readFault;
            job.line.append("{\"id\":").append(job.in.id).append(",\"error\":");
            appendJsonCompact(JsonValue::string(message), &job.line);
            job.line.append("}\n");
            job.summary.append(job.in.csvId).append(",,,,,,\r\n");
        }
        if (!job.in.file.isEmpty())
            job.in.text = QByteArray(); // a folder's file, read here, is not kept
    };

    // Groups of slots filled in place, so that their buffers are used again.
    const size_t groupSize = kReturnsPerWorker * static_cast<size_t>(jobs);
    auto readGroup = [&](std::vector<Job>& group) {
        size_t count = 0;
        while (count < groupSize && error.isEmpty()) {
            if (group.size() == count)
                group.emplace_back();
            if (!source.next(&group[count].in, &error))
                break;
            ++count;
        }
        return count;
    };

    Progress progress(::isatty(STDERR_FILENO) == 1);
    qint64 done = 0;
    bool refused = false;
    QString outputFault;
    auto writeGroup = [&](const std::vector<Job>& group, size_t count) {
        std::vector<iovec> lines, rows;
        lines.reserve(count);
        rows.reserve(count);
        for (size_t i = 0; i < count; ++i) {
            const Job& job = group[i];
            refused = refused || job.refused;
            lines.push_back({const_cast<char*>(job.line.constData()), static_cast<size_t>(job.line.size())});
            rows.push_back({const_cast<char*>(job.summary.constData()), static_cast<size_t>(job.summary.size())});
        }
        if ((resultsShown && !results.write(std::move(lines), &outputFault)) ||
            (!o.summary.isEmpty() && !summary.write(std::move(rows), &outputFault)))
            return;
        done += static_cast<qint64>(count);
        progress.update(done, source.fractionRead());
    };

    // While the workers calculate one group, this thread writes the one before and reads the
    // next into the slots it has just written.
    WorkerPool pool(jobs);
    std::vector<Job> groups[2];
    size_t counts[2] = {readGroup(groups[0]), 0};
    int current = 0;
    bool written = true; // the other group holds nothing to write
    while (counts[current] > 0 && outputFault.isEmpty()) {
        std::vector<Job>& group = groups[current];
        pool.start(counts[current], [&work, &group](size_t i, int worker) { work(group, i, worker); });
        const int other = 1 - current;
        if (!written)
            writeGroup(groups[other], counts[other]);
        counts[other] = outputFault.isEmpty() ? readGroup(groups[other]) : 0;
        pool.wait();
        written = false;
        {
            std::lock_guard<std::mutex> lock(faultMutex);
            if (outputFault.isEmpty())
                outputFault = efileFault;
        }
        current = other;
    }
    if (!written && outputFault.isEmpty())
        writeGroup(groups[1 - current], counts[1 - current]);
    progress.update(done, source.fractionRead(), true);
    if (!error.isEmpty()) {
        printError(error);
        return kExitUsage;
    }
    if (outputFault.isEmpty() && results.finish(&outputFault) && summary.finish(&outputFault) &&
        results.commit(&outputFault) && summary.commit(&outputFault))
        return refused ? kExitRefused : kExitDone;
    printError(outputFault);
    return kExitInput;
}
