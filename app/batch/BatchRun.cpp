/*
 * Calculates returns one at a time, spreads the positions of a task over threads and writes each
 * outcome as the cells of a CSV summary. The pool's threads live from its construction to stop()
 * and sleep between tasks; start() hands them a function and wait() returns once they have all
 * finished with it. A mutex guards the task and its counters, while positions are drawn from an
 * atomic. The header and the empty rows follow one column table, which summaryCells() must match
 * cell for cell.
 */
#include "BatchRun.h"

#include "Cents.h"

#include <cstring>

bool ReturnCalculator::calculate(const QByteArray& text, InputError* fault)
{
    ReturnInput input;
    if (!readReturnFile(text, &input, fault) || !m_doc.build(input, fault))
        return false;
    m_doc.recalculate();
    // What calc refuses, batch refuses with the same words.
    const QString beyond = m_doc.amountBeyondLimit();
    // The fault is reset before it is filled, so that nothing set in it earlier goes out with this
    // message.
    if (!beyond.isEmpty()) {
        *fault = InputError{};
        fault->message = beyond;
        return false;
    }
    return true;
}

WorkerPool::WorkerPool(int workers)
{
    // No destructor runs for an object whose constructor throws, and destroying a joinable
    // std::thread ends the process, hence the stop() here.
    try {
        for (int i = 0; i < workers; ++i)
            m_threads.emplace_back([this, i] { loop(i); });
    } catch (...) {
        // The threads already started end before the fault goes on: none is left joinable.
        stop();
        throw;
    }
}

WorkerPool::~WorkerPool()
{
    stop();
}

void WorkerPool::stop()
{
    {
        // Set under the mutex, so that a worker between testing its condition and falling asleep
        // cannot miss the wake-up.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    // Joined with the mutex released, because a worker must take it to see m_stop and leave.
    for (std::thread& t : m_threads)
        t.join();
    m_threads.clear();
}

void WorkerPool::start(size_t count, Work work)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_work = std::move(work);
    m_count = count;
    m_next.store(0);
    // Counts even a worker that will find no position left, so that after wait() none can still
    // draw from m_next when the next task resets it.
    m_busy = workers();
    ++m_generation;
    m_wake.notify_all();
}

void WorkerPool::wait()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_done.wait(lock, [this] { return m_busy == 0; });
}

void WorkerPool::loop(int worker)
{
    unsigned seen = 0;
    for (;;) {
        Work work;
        size_t count = 0;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            // The generation tells of a new task, not the notification: a thread that gets here
            // only after the first start() finds 1 against its 0 and does not sleep.
            m_wake.wait(lock, [&] { return m_stop || m_generation != seen; });
            if (m_stop)
                return;
            seen = m_generation;
            work = m_work;
            count = m_count;
        }
        // With 3 positions and 2 workers, 0, 1 and 2 are run; each worker then draws one number
        // past the end, which leaves m_next at 5.
        for (size_t i = m_next.fetch_add(1); i < count; i = m_next.fetch_add(1))
            work(i, worker);
        std::lock_guard<std::mutex> lock(m_mutex);
        if (--m_busy == 0)
            m_done.notify_all();
    }
}

int defaultJobs()
{
    const unsigned n = std::thread::hardware_concurrency();
    return n > 0 ? static_cast<int>(n) : 1;
}

namespace {

// A field of the return's SK428 to the cent; empty when there is none.
QByteArray sk428Amount(const ReturnDocument::TaxReturn& r, const char* name)
{
    const CTaxData_Form* form = r.form(QStringLiteral("SK428"));
    const CField* f = form ? form->findField(QLatin1String(name)) : nullptr;
    const auto n = f ? fieldNumber(*f) : std::nullopt;
    return n ? centText(*n) : QByteArray();
}

// The columns after `id`, in their order. Each cell but the last is followed by a comma.
constexpr const char* kSummaryColumns[] = {
    "taxable_income", "line8", "line53", "line80", "provincial_tax", "messages",
    // The federal return's lines: empty while no federal return is calculated.
    "line42000", "line48400", "line48500",
    "notices",
    "error",
};
constexpr int kSummaryCells = int(sizeof kSummaryColumns / sizeof kSummaryColumns[0]);

} // namespace

QByteArray csvField(const QByteArray& text)
{
    if (!text.contains(',') && !text.contains('"') && !text.contains('\n') && !text.contains('\r'))
        return text;
    QByteArray quoted = text;
    quoted.replace('"', "\"\"");
    return '"' + quoted + '"';
}

QByteArray csvTextField(const QByteArray& text)
{
    if (text.isEmpty() || !std::strchr("=+-@", text.front()))
        return csvField(text);
    QByteArray quoted = text;
    quoted.replace('"', "\"\"");
    return "\"'" + quoted + '"';
}

QByteArray summaryHeader()
{
    QByteArray header = QByteArrayLiteral("id");
    for (const char* column : kSummaryColumns)
        header.append(',').append(column);
    return header + "\r\n";
}

QByteArray summaryCells(const ReturnDocument& doc)
{
    // Eleven empty cells take ten commas, as the last has none after it.
    if (doc.returns().empty())
        return QByteArray(kSummaryCells - 1, ',');
    const ReturnDocument::TaxReturn& r = doc.taxpayer();
    QByteArray row;
    row += sk428Amount(r, "fld_t1_260") + ',';
    row += sk428Amount(r, "fld_tax_inc_tax") + ',';
    row += sk428Amount(r, "fld_6150") + ',';
    row += sk428Amount(r, "fld_SK_tax") + ',';
    row += centText(r.t1->provincialTax) + ',';
    row += QByteArray::number(static_cast<qlonglong>(r.messages.size()));
    row += ',';
    for (const int line : {42000, 48400, 48500}) {
        if (r.federalReturn)
            row += centText(fedreturn::toCents(r.federalReturn->line(line)));
        // Written with or without a federal return, so that the cells after it keep their columns.
        row += ',';
    }
    row += QByteArray::number(static_cast<qlonglong>(r.notices.size()));
    row += ','; // no error
    return row;
}

QByteArray refusedSummaryCells(const QString& reason)
{
    // The ten commas put the reason in the eleventh column, `error`.
    return QByteArray(kSummaryCells - 1, ',') + csvTextField(reason.toUtf8());
}
