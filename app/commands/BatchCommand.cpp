// sktax batch: many returns in one process, on all cores, results in input order.

#include "BatchRun.h"
#include "CommandLine.h"
#include "OutputFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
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

    // The files the returns are read from, which no output may replace.
    QStringList files() const
    {
        if (!isFolder())
            return m_stream == stdin ? QStringList() : QStringList{m_in};
        QStringList paths;
        paths.reserve(m_folderFiles.size());
        const QDir dir(m_folder);
        for (const QString& name : m_folderFiles)
            paths << dir.filePath(name);
        return paths;
    }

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
    const QString wrongOutputs = outputs.namesFault({resultsName, o.summary});
    if (!wrongOutputs.isEmpty())
        return usageError(line.name, wrongOutputs);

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
        QString readFault;
        if (!job.in.file.isEmpty()) {
            QFile f(job.in.file);
            if (!f.open(QIODevice::ReadOnly) || (job.in.text = f.readAll(), f.error() != QFileDevice::NoError))
                readFault = QStringLiteral("%1: cannot read: %2").arg(job.in.where, f.errorString());
        }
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
    QStringList toldRefusals;
    QString fault;
    const QDir efileDir(o.efileDir);
    auto writeGroup = [&](const std::vector<Job>& group, size_t count) {
        std::vector<iovec> lines, rows;
        lines.reserve(count);
        rows.reserve(count);
        for (size_t i = 0; i < count; ++i) {
            const Job& job = group[i];
            if (job.refused && ++refused <= kToldRefusals)
                toldRefusals << job.reason;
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
            status = outputs.add(efileDir.filePath(job.in.name + QStringLiteral(".efile")), job.efile, &fault);
            if (status != OutputStatus::Written)
                return;
        }
        done += static_cast<qint64>(count);
        progress.update(done, source.fractionRead());
    };

    // While the workers calculate one group, this thread writes the one before and reads the
    // next into the slots it has just written. The workers leave the signals that clean up
    // after the outputs to this thread.
    std::unique_ptr<WorkerPool> pool;
    {
        const OutputSignalsBlocked blocked;
        pool = std::make_unique<WorkerPool>(jobs);
    }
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
    if (status == OutputStatus::Written)
        status = outputs.commit(&fault);
    if (status != OutputStatus::Written)
        return outputFault(status, fault);
    if (refused == 0)
        return kExitDone;
    printError(QStringLiteral("%1 of %2 returns refused").arg(refused).arg(done));
    for (const QString& reason : toldRefusals)
        printError(reason);
    if (refused > kToldRefusals)
        printError(QStringLiteral("\u2026 and %1 more").arg(refused - kToldRefusals));
    return kExitRefused;
}
