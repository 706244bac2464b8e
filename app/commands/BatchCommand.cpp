// sktax batch: many returns in one process, on all cores, results in input order.

#include "BatchRun.h"
#include "CommandLine.h"
#include "JsonLines.h"
#include "OutputFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <memory>
#include <system_error>

namespace {

// Returns handed to the workers at a time, per worker: enough to keep them busy while the
// previous group is written and the next one read, few enough to keep memory flat.
constexpr size_t kReturnsPerWorker = 64;
constexpr int kMaxJobs = 1024;
// Refusals told on standard error at the end; the rest are counted (all are in the results).
constexpr int kToldRefusals = 5;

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

// A file name's bytes as a text: valid UTF-8 as it reads, any other byte as "\xHH".
QString shownName(const QByteArray& raw)
{
    QString shown;
    for (int i = 0; i < raw.size();) {
        // The shortest piece that is a character of its own.
        int length = 1;
        while (length <= 4 && i + length <= raw.size() && QString::fromUtf8(raw.mid(i, length)).toUtf8() != raw.mid(i, length))
            ++length;
        if (length <= 4 && i + length <= raw.size()) {
            shown += QString::fromUtf8(raw.mid(i, length));
            i += length;
            continue;
        }
        shown += QStringLiteral("\\x") + QString::number(static_cast<unsigned char>(raw[i]), 16).toUpper().rightJustified(2, QLatin1Char('0'));
        ++i;
    }
    return shown;
}

// What a folder entry is, when it is not a regular file: "a FIFO", "a folder", …
QString entryKind(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a FIFO");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("not a regular file");
}

// A folder's return file, up to one byte beyond the file limit (enough to refuse a larger one),
// or "" with the fault in `fault`. Anything but a regular file (a FIFO, a device, a link to
// one) is refused without being read; a FIFO is opened without waiting for a writer.
QByteArray readFolderFile(const QByteArray& path, const QString& where, QString* fault)
{
    struct stat st {};
    if (::stat(path.constData(), &st) != 0) {
        *fault = QStringLiteral("%1: cannot read: %2").arg(where, systemError());
        return QByteArray();
    }
    const auto notRegular = [&](mode_t mode) {
        *fault = QStringLiteral("%1: not a regular file (%2), not read").arg(where, entryKind(mode));
        return QByteArray();
    };
    if (!S_ISREG(st.st_mode))
        return notRegular(st.st_mode);
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        *fault = QStringLiteral("%1: cannot read: %2").arg(where, systemError());
        return QByteArray();
    }
    QByteArray text;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const mode_t mode = st.st_mode;
        ::close(fd);
        return notRegular(mode);
    }
    // Room for what the file holds now, and for one byte more should it have grown.
    constexpr int kMost = kMaxReturnFileBytes + 1;
    text.resize(static_cast<int>(std::min<qint64>(st.st_size, kMaxReturnFileBytes)) + 1);
    int length = 0;
    while (length < kMost) {
        if (length == text.size())
            text.resize(static_cast<int>(std::min<qint64>(kMost, 2 * qint64(text.size()))));
        const ssize_t n = ::read(fd, text.data() + length, static_cast<size_t>(text.size() - length));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            *fault = QStringLiteral("%1: cannot read: %2").arg(where, systemError());
            ::close(fd);
            return QByteArray();
        }
        if (n == 0)
            break;
        length += static_cast<int>(n);
    }
    ::close(fd);
    text.resize(length);
    return text;
}

// Where the returns come from: the lines of a JSON Lines stream, or the files of a folder.
class ReturnSource {
public:
    bool open(const QString& in, QString* error)
    {
        m_in = in;
        if (in == QLatin1String("-")) {
            m_lines = std::make_unique<JsonLinesReader>(JsonLinesReader::fromDescriptor(STDIN_FILENO));
            return true;
        }
        const QFileInfo info(in);
        if (info.isDir())
            return openFolder(in, error);
        m_fd = ::open(QFile::encodeName(in).constData(), O_RDONLY | O_CLOEXEC);
        if (m_fd < 0) {
            *error = QStringLiteral("%1: cannot read: %2").arg(in, systemError());
            return false;
        }
        struct stat st {};
        if (::fstat(m_fd, &st) == 0 && S_ISREG(st.st_mode))
            m_totalBytes = st.st_size;
        m_lines = std::make_unique<JsonLinesReader>(JsonLinesReader::fromDescriptor(m_fd));
        return true;
    }

    ~ReturnSource()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    bool isFolder() const { return !m_folder.isEmpty(); }

    // The files the returns are read from, which no output may replace.
    QStringList files() const
    {
        if (!isFolder())
            return m_in == QLatin1String("-") ? QStringList() : QStringList{m_in};
        QStringList paths;
        paths.reserve(static_cast<int>(m_entries.size()));
        for (const Entry& e : m_entries) {
            if (e.fault.isEmpty())
                paths << e.where;
        }
        return paths;
    }

    struct Return {
        QByteArray id;    // as the output prints it: a number, or a JSON string
        QByteArray csvId; // as the summary prints it
        QString name;     // of its e-file, before ".efile"
        QString where;    // in place of the file name in an error
        QByteArray file;  // a folder's file, read by the worker
        QString fault;    // a return refused before it is read (its line too long, its name)
        QByteArray text;
    };

    // The next return, or false at the end (or at a read fault, in `error`).
    bool next(Return* r, QString* error)
    {
        if (isFolder()) {
            if (m_position >= m_entries.size())
                return false;
            const Entry& e = m_entries[m_position++];
            r->id = writeJsonCompact(JsonValue::string(e.id));
            r->csvId = csvTextField(e.id.toUtf8());
            r->name = e.id;
            r->file = e.path;
            r->where = e.where;
            r->fault = e.fault;
            r->text.clear();
            return true;
        }
        keepRoom(r->text);
        const JsonLinesReader::Status status = m_lines->next(&r->text);
        if (status == JsonLinesReader::Status::End)
            return false;
        if (status == JsonLinesReader::Status::Failed) {
            *error = QStringLiteral("%1: cannot read: %2").arg(m_in, QString::fromLocal8Bit(std::strerror(m_lines->readError())));
            return false;
        }
        const qint64 number = m_lines->lineNumber();
        r->id = QByteArray::number(number);
        r->csvId = r->id;
        r->name = QString::number(number);
        r->where = QStringLiteral("%1:%2").arg(m_in).arg(number);
        r->file.clear();
        r->fault.clear();
        // calc's words for a file beyond the limit; the rest of the line was not kept.
        if (status == JsonLinesReader::Status::TooLong)
            r->fault = QStringLiteral("%1: $: the file is larger than %2 bytes").arg(r->where).arg(m_lines->limit());
        return true;
    }

    // The part of the input read so far, 0 to 1; -1 when unknown.
    double fractionRead() const
    {
        if (isFolder())
            return m_entries.empty() ? 1.0 : double(m_position) / double(m_entries.size());
        return m_totalBytes > 0 ? double(m_lines->bytesRead()) / double(m_totalBytes) : -1.0;
    }

private:
    // A name of the folder ending in ".json": a return, or refused for its name or its kind.
    struct Entry {
        QString id;      // the name without ".json", as shown
        QString shown;   // the whole name, as shown
        QByteArray path; // its bytes in the folder
        QString where;
        QString fault;
    };

    // Names ending in ".json" exactly, in name order; each one either a return or refused in its
    // place, never passed over.
    bool openFolder(const QString& in, QString* error)
    {
        m_folder = in;
        const QByteArray folder = QFile::encodeName(in);
        DIR* dir = ::opendir(folder.constData());
        if (!dir) {
            *error = QStringLiteral("%1: cannot read: %2").arg(in, systemError());
            return false;
        }
        const QDir qdir(in);
        errno = 0;
        while (const dirent* d = ::readdir(dir)) {
            const QByteArray raw(d->d_name);
            if (!raw.endsWith(".json"))
                continue;
            Entry e;
            e.shown = shownName(raw);
            e.id = e.shown.left(e.shown.size() - 5);
            e.path = folder + '/' + raw;
            e.where = qdir.filePath(e.shown);
            if (raw.startsWith('.'))
                e.fault = QStringLiteral("%1: a hidden file (its name begins with a dot), not read").arg(e.where);
            else if (QString::fromUtf8(raw).toUtf8() != raw)
                e.fault = QStringLiteral("%1: the name is not valid UTF-8, not read").arg(e.where);
            m_entries.push_back(std::move(e));
            errno = 0;
        }
        const int readFault = errno;
        ::closedir(dir);
        if (readFault != 0) {
            *error = QStringLiteral("%1: cannot read: %2").arg(in, QString::fromLocal8Bit(std::strerror(readFault)));
            return false;
        }
        // By the name as shown, then by its bytes: the same order on every run.
        std::sort(m_entries.begin(), m_entries.end(), [](const Entry& a, const Entry& b) {
            const int c = a.shown.compare(b.shown);
            return c != 0 ? c < 0 : a.path < b.path;
        });
        // Names that give one id would give one e-file and rows that cannot be told apart.
        for (size_t i = 0; i < m_entries.size();) {
            size_t j = i + 1;
            while (j < m_entries.size() && m_entries[j].id == m_entries[i].id)
                ++j;
            for (size_t k = i; j - i > 1 && k < j; ++k) {
                const Entry& other = m_entries[k == i ? i + 1 : i];
                if (m_entries[k].fault.isEmpty())
                    m_entries[k].fault = QStringLiteral("%1: another name of the folder (%2) gives the same id, not read")
                                             .arg(m_entries[k].where, other.shown);
            }
            i = j;
        }
        return true;
    }

    QString m_in;
    int m_fd = -1;
    std::unique_ptr<JsonLinesReader> m_lines;
    qint64 m_totalBytes = 0;
    QString m_folder;
    std::vector<Entry> m_entries;
    size_t m_position = 0;
};

struct Job {
    ReturnSource::Return in;
    bool refused = false;
    bool unread = false; // a folder's entry refused before it was read: its name, its kind
    QString reason;     // a refused return's one-line message
    QByteArray line;    // the output line, with its line end
    QByteArray summary; // the summary row, with its line end
    QByteArray efile;   // with --efile-dir, a calculated return's e-file lines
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

// The list of the e-files batch wrote in a folder, one name a line.
const char* const kEfileList = "sktax-efile.list";
const char* const kEfileListHeading = "# E-files sktax batch wrote in this folder; the next batch into it replaces them.";

// The names of the e-file folder's list: plain names ending in ".efile"; none without a list.
// A list that is not a regular file (a link, a FIFO) is refused, never read or followed.
bool listedEfiles(const QDir& dir, QStringList* names, QString* error)
{
    const QString path = dir.filePath(QLatin1String(kEfileList));
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0 && (errno == ENOENT || errno == ENOTDIR))
        return true;
    if (fd < 0 && errno == ELOOP) {
        *error = QStringLiteral("%1: not a regular file (a symbolic link)").arg(path);
        return false;
    }
    if (fd < 0) {
        *error = QStringLiteral("%1: cannot read: %2").arg(path, systemError());
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        *error = QStringLiteral("%1: not a regular file (%2)").arg(path, entryKind(st.st_mode));
        ::close(fd);
        return false;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        *error = QStringLiteral("%1: cannot read: %2").arg(path, file.errorString());
        ::close(fd);
        return false;
    }
    constexpr qint64 kLongestName = 4096;
    while (!file.atEnd()) {
        const QByteArray raw = file.readLine(kLongestName);
        if (raw.isEmpty() && file.error() != QFileDevice::NoError) {
            *error = QStringLiteral("%1: cannot read: %2").arg(path, file.errorString());
            return false;
        }
        const QString name = QString::fromUtf8(raw).trimmed();
        if (name.endsWith(QLatin1String(".efile")) && !name.contains(QLatin1Char('/')) && !name.startsWith(QLatin1Char('#')))
            names->append(name);
    }
    return true;
}

// The same folder, whether or not it exists yet.
bool sameFolder(const QString& a, const QString& b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    if (QDir::cleanPath(first.absoluteFilePath()) == QDir::cleanPath(second.absoluteFilePath()))
        return true;
    const QString canonical = first.canonicalFilePath();
    return !canonical.isEmpty() && canonical == second.canonicalFilePath();
}

// "" or the fault of an output in the e-file folder named like one of its e-files or its list,
// which the batch would write again or remove.
QString efileNameFault(const QString& output, const QString& efileDir)
{
    if (output.isEmpty() || output == QLatin1String("-") || efileDir.isEmpty())
        return QString();
    const QFileInfo info(output);
    const bool list = info.fileName() == QLatin1String(kEfileList);
    if (!list && !info.fileName().endsWith(QLatin1String(".efile")))
        return QString();
    if (!sameFolder(info.absolutePath(), efileDir))
        return QString();
    return QStringLiteral("the output %1 is in the e-file folder %2 and named like %3")
        .arg(output, efileDir, list ? QStringLiteral("its list of e-files") : QStringLiteral("an e-file"));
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
    // A folder made for the e-files goes again when the batch fails.
    struct MadeFolder {
        QString path;
        bool kept = false;
        ~MadeFolder()
        {
            if (!path.isEmpty() && !kept)
                QDir().rmdir(path);
        }
    } madeEfileDir;
    // Every file of the batch goes in place at the end, together, or none does.
    OutputSet outputs(source.files());
    auto outputFault = [&line](OutputStatus status, const QString& fault) {
        if (status == OutputStatus::WrongNames)
            return usageError(line.name, fault);
        printError(fault);
        return static_cast<int>(kExitInput);
    };
    // Without --out the results go to standard output, unless the summary does.
    const bool resultsShown = !o.out.isEmpty() || o.summary != QLatin1String("-");
    const QString resultsName = o.out.isEmpty() && resultsShown ? QStringLiteral("-") : o.out;
    for (const QString& output : {o.out, o.summary}) {
        const QString fault = efileNameFault(output, o.efileDir);
        if (!fault.isEmpty())
            return usageError(line.name, fault);
    }
    const QDir efileDir(o.efileDir);
    const QString efileList = o.efileDir.isEmpty() ? QString() : efileDir.filePath(QLatin1String(kEfileList));
    const QString wrongOutputs = outputs.namesFault({resultsName, o.summary, efileList});
    if (!wrongOutputs.isEmpty())
        return usageError(line.name, wrongOutputs);
    // The e-files an earlier batch wrote into the folder, which this one replaces.
    QStringList earlierEfiles;
    if (!o.efileDir.isEmpty() && !listedEfiles(efileDir, &earlierEfiles, &error)) {
        printError(error);
        return kExitInput;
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
    // The workers leave the signals that clean up after the outputs to this thread. They start
    // before any output is opened, so that a thread that cannot be started leaves nothing.
    std::unique_ptr<WorkerPool> pool;
    try {
        const OutputSignalsBlocked blocked;
        pool = std::make_unique<WorkerPool>(jobs);
    } catch (const std::system_error& e) {
        printError(QStringLiteral("cannot start %1 threads: %2").arg(jobs).arg(QString::fromLocal8Bit(e.code().message().c_str())));
        return kExitInput;
    }
    if (!o.efileDir.isEmpty() && !QFileInfo(o.efileDir).isDir()) {
        if (!QDir().mkdir(o.efileDir)) {
            printError(QStringLiteral("%1: cannot create the folder").arg(o.efileDir));
            return kExitInput;
        }
        madeEfileDir.path = o.efileDir;
    }

    OutputStream* results = nullptr;
    OutputStream* summary = nullptr;
    OutputStatus status = OutputStatus::Written;
    if (resultsShown && (status = outputs.open(resultsName, &results, &error)) != OutputStatus::Written)
        return outputFault(status, error);
    if (!o.summary.isEmpty()) {
        status = outputs.open(o.summary, &summary, &error);
        if (status == OutputStatus::Written && !summary->write(summaryHeader(), &error))
            status = OutputStatus::Failed;
        if (status != OutputStatus::Written)
            return outputFault(status, error);
    }

    auto work = [&](std::vector<Job>& group, size_t i, int worker) {
        Job& job = group[i];
        ReturnCalculator& calc = *calculators[static_cast<size_t>(worker)];
        keepRoom(job.line);
        keepRoom(job.summary);
        keepRoom(job.efile);
        QString readFault = job.in.fault;
        if (readFault.isEmpty() && !job.in.file.isEmpty())
            job.in.text = readFolderFile(job.in.file, job.in.where, &readFault);
        job.unread = !readFault.isEmpty() && !job.in.file.isEmpty();
        InputError fault;
        if (readFault.isEmpty() && calc.calculate(job.in.text, &fault)) {
            job.refused = false;
            job.reason.clear();
            job.line.append("{\"id\":").append(job.in.id).append(",\"result\":");
            appendResultDocumentCompact(calc.document(), &job.line);
            job.line.append("}\n");
            job.summary.append(job.in.csvId).append(',').append(summaryCells(calc.document())).append("\r\n");
            if (!o.efileDir.isEmpty()) {
                for (const auto& r : calc.document().returns())
                    job.efile += r->efileText;
            }
        } else {
            job.refused = true;
            job.reason = readFault.isEmpty() ? QStringLiteral("%1: %2").arg(job.in.where, fault.describe()) : readFault;
            job.line.append("{\"id\":").append(job.in.id).append(",\"error\":");
            appendJsonCompact(JsonValue::string(job.reason), &job.line);
            job.line.append("}\n");
            job.summary.append(job.in.csvId).append(',').append(refusedSummaryCells(job.reason)).append("\r\n");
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
    qint64 refused = 0;
    int toldReturns = 0;
    qint64 untold = 0;
    QStringList toldRefusals;
    QStringList efileNames; // of this batch, in input order
    QString fault;
    auto writeGroup = [&](const std::vector<Job>& group, size_t count) {
        std::vector<iovec> lines, rows;
        lines.reserve(count);
        rows.reserve(count);
        for (size_t i = 0; i < count; ++i) {
            const Job& job = group[i];
            if (job.refused) {
                ++refused;
                // A folder's entry that is not read is told whatever the count.
                if (job.unread || toldReturns < kToldRefusals) {
                    toldRefusals << job.reason;
                    toldReturns += !job.unread;
                } else {
                    ++untold;
                }
            }
            lines.push_back({const_cast<char*>(job.line.constData()), static_cast<size_t>(job.line.size())});
            rows.push_back({const_cast<char*>(job.summary.constData()), static_cast<size_t>(job.summary.size())});
        }
        if ((results && !results->write(std::move(lines), &fault)) || (summary && !summary->write(std::move(rows), &fault))) {
            status = OutputStatus::Failed;
            return;
        }
        for (size_t i = 0; i < count && !o.efileDir.isEmpty(); ++i) {
            const Job& job = group[i];
            if (job.refused)
                continue;
            const QString name = job.in.name + QStringLiteral(".efile");
            // The folder's own names: a link or FIFO planted there is replaced, never written through.
            status = outputs.add(efileDir.filePath(name), job.efile, &fault, OutputName::Own);
            if (status != OutputStatus::Written)
                return;
            efileNames << name;
        }
        done += static_cast<qint64>(count);
        progress.update(done, source.fractionRead());
    };

    // While the workers calculate one group, this thread writes the one before and reads the
    // next into the slots it has just written.
    std::vector<Job> groups[2];
    size_t counts[2] = {readGroup(groups[0]), 0};
    int current = 0;
    bool written = true; // the other group holds nothing to write
    while (counts[current] > 0 && status == OutputStatus::Written) {
        std::vector<Job>& group = groups[current];
        pool->start(counts[current], [&work, &group](size_t i, int worker) { work(group, i, worker); });
        const int other = 1 - current;
        if (!written)
            writeGroup(groups[other], counts[other]);
        counts[other] = status == OutputStatus::Written ? readGroup(groups[other]) : 0;
        pool->wait();
        written = false;
        current = other;
    }
    if (!written && status == OutputStatus::Written)
        writeGroup(groups[1 - current], counts[1 - current]);
    progress.update(done, source.fractionRead(), true);
    if (!error.isEmpty()) {
        printError(error);
        return kExitUsage;
    }
    if (status == OutputStatus::Written && !o.efileDir.isEmpty()) {
        QByteArray list = QByteArray(kEfileListHeading) + '\n';
        for (const QString& name : efileNames)
            list += name.toUtf8() + '\n';
        status = outputs.add(efileList, list, &fault, OutputName::Own);
    }
    if (status == OutputStatus::Written)
        status = outputs.commit(&fault);
    if (status != OutputStatus::Written)
        return outputFault(status, fault);
    madeEfileDir.kept = true;
    // E-files of the earlier batch that this one did not write again (a return refused now)
    // go, so that none can be taken for this run's; nothing else is touched.
    const QSet<QString> now(efileNames.begin(), efileNames.end());
    for (const QString& name : earlierEfiles) {
        if (!now.contains(name) && ::unlink(QFile::encodeName(efileDir.filePath(name)).constData()) != 0 && errno != ENOENT)
            printError(QStringLiteral("%1: cannot remove the earlier batch's e-file: %2").arg(efileDir.filePath(name), systemError()));
    }
    if (refused == 0)
        return kExitDone;
    printError(QStringLiteral("%1 of %2 returns refused").arg(refused).arg(done));
    for (const QString& reason : toldRefusals)
        printError(reason);
    if (untold > 0)
        printError(QStringLiteral("\u2026 and %1 more").arg(untold));
    return kExitRefused;
}
