#pragma once
// Many returns in one process: each return read, built on its own managers and calculated as
// `sktax calc --json` does, on a pool of threads that keeps the returns' order. Shared by
// `sktax batch` and the Python module.

#include "ReturnDocument.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// One worker's document: the module loaded once, then each return built on new managers.
class ReturnCalculator {
public:
    bool loadModule(const QString& path, QString* error) { return m_doc.loadModule(path, error); }
    // Reads, builds and calculates one return file's text. False with the fault when refused.
    bool calculate(const QByteArray& text, InputError* fault);
    const ReturnDocument& document() const { return m_doc; }

private:
    ReturnDocument m_doc;
};

// Threads that run one function over the positions 0..n-1 of a task, each position once; the
// caller starts a task, may do other work, then waits for it. One task at a time.
class WorkerPool {
public:
    using Work = std::function<void(size_t position, int worker)>;

    // Throws std::system_error when a thread cannot be started, once the threads already
    // started have ended.
    explicit WorkerPool(int workers);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int workers() const { return static_cast<int>(m_threads.size()); }
    void start(size_t count, Work work);
    void wait();

private:
    void loop(int worker);
    void stop();

    std::vector<std::thread> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    Work m_work;
    size_t m_count = 0;
    std::atomic<size_t> m_next{0};
    unsigned m_generation = 0;
    int m_busy = 0;
    bool m_stop = false;
};

// The machine's cores, at least 1.
int defaultJobs();

// The taxpayer's row of the summary, after `id`: taxable income, lines 8, 53 and 80, the
// provincial tax sent to the federal return, the number of messages, the federal return's
// lines 42000, 48400 and 48500 and the empty error, amounts to the cent as the report rounds
// them (RFC 4180 fields, no line end).
QByteArray summaryCells(const ReturnDocument& doc);
// The row of a refused return after `id`: its cells empty but the error, its one-line reason.
QByteArray refusedSummaryCells(const QString& reason);
// The header row of the summary, with its line end.
QByteArray summaryHeader();
// A CSV field: quoted when it holds a comma, a quote or a line break.
QByteArray csvField(const QByteArray& text);
// A CSV field of text (an id, a reason) that a spreadsheet must not take for a formula: one
// beginning with '=', '+', '-' or '@' is quoted, after a single quote. Amounts are not text.
QByteArray csvTextField(const QByteArray& text);
