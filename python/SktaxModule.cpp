// The Python module sktax: return files as dicts in, result documents as dicts out, through the
// same reading, building and calculation as `sktax calc --json` and `sktax batch`.

#include "BatchRun.h"

#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <QHash>

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>

namespace py = pybind11;

namespace {

// Returns handed to the threads at a time, per thread.
constexpr size_t kReturnsPerWorker = 64;

// Kept for the life of the process: never released after the interpreter ends.
PyObject* refusedReturnType = nullptr;

// libskprov.so two folders above this module: lib/python3/dist-packages -> lib.
QString modulePath()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&modulePath), &info) == 0 || !info.dli_fname)
        return QStringLiteral("libskprov.so");
    QString self = QString::fromLocal8Bit(info.dli_fname);
    self.truncate(self.lastIndexOf(QLatin1Char('/')) + 1);
    return self + QStringLiteral("../../libskprov.so");
}

struct Refusal {
    QString message;
};

// The name of a Python object's type, for messages.
QString typeName(py::handle v)
{
    return QString::fromStdString(py::str(v.get_type().attr("__name__")).cast<std::string>());
}

// A str's UTF-8; none when it is longer than a return file may be, checked in characters before
// it is encoded, so that a huge text is never copied. Refused at `path` when UTF-8 cannot hold
// it: a lone surrogate, which json.loads gives for "\ud800".
std::optional<QByteArray> utf8Of(py::handle s, const JsonPath& path, const char* what)
{
    if (PyUnicode_GET_LENGTH(s.ptr()) > kMaxReturnFileBytes)
        return std::nullopt;
    Py_ssize_t size = 0;
    const char* utf8 = PyUnicode_AsUTF8AndSize(s.ptr(), &size);
    if (!utf8) {
        if (!PyErr_ExceptionMatches(PyExc_UnicodeEncodeError))
            throw py::error_already_set();
        PyErr_Clear();
        const Py_ssize_t length = PyUnicode_GET_LENGTH(s.ptr());
        Py_UCS4 lone = 0;
        Py_ssize_t at = 0;
        for (; at < length; ++at) {
            lone = PyUnicode_READ_CHAR(s.ptr(), at);
            if (lone >= 0xD800 && lone <= 0xDFFF)
                break;
        }
        throw Refusal{QStringLiteral("%1: %2 holds an unpaired surrogate (U+%3 at character %4), which UTF-8 cannot hold")
                          .arg(path.text(), QString::fromLatin1(what),
                               QString::number(lone, 16).toUpper().rightJustified(4, QLatin1Char('0')),
                               QString::number(static_cast<qlonglong>(at) + 1))};
    }
    if (size > kMaxReturnFileBytes)
        return std::nullopt;
    return QByteArray(utf8, static_cast<int>(size));
}

// A Python value written as compact JSON for the reader, refusing with its place in the return
// what a return file could not hold: a value JSON has not, a text UTF-8 cannot hold, a list or
// dict inside itself, nesting deeper than the reader takes, more text than a file's limit. Runs
// no Python code, so that nothing changes the values while they are written.
class PythonJson {
public:
    explicit PythonJson(QByteArray* text) : m_out(text, false) {}

    void write(py::handle v, const JsonPath& path)
    {
        if (v.is_none()) {
            count(4, path);
            m_out.null();
        } else if (PyBool_Check(v.ptr())) {
            count(4, path);
            m_out.boolean(v.ptr() == Py_True);
        } else if (PyLong_Check(v.ptr())) {
            const double d = PyLong_AsDouble(v.ptr());
            if (d == -1.0 && PyErr_Occurred()) {
                PyErr_Clear();
                throw Refusal{QStringLiteral("%1: the number is too large").arg(path.text())};
            }
            count(1, path);
            m_out.number(d);
        } else if (PyFloat_Check(v.ptr())) {
            const double d = PyFloat_AS_DOUBLE(v.ptr());
            if (!std::isfinite(d))
                throw Refusal{QStringLiteral("%1: expected a finite number").arg(path.text())};
            count(1, path);
            m_out.number(d);
        } else if (PyUnicode_Check(v.ptr())) {
            const auto utf8 = utf8Of(v, path, "the text");
            if (!utf8)
                throw Refusal{QStringLiteral("%1: the text is longer than a return file's %2 bytes").arg(path.text(), QString::number(kMaxReturnFileBytes))};
            count(static_cast<size_t>(utf8->size()) + 2, path);
            m_out.string(QString::fromUtf8(*utf8));
        } else if (PyDict_Check(v.ptr())) {
            Open open(*this, v, path, "dict");
            m_out.beginObject();
            PyObject* key = nullptr;
            PyObject* value = nullptr;
            Py_ssize_t at = 0;
            bool first = true;
            while (PyDict_Next(v.ptr(), &at, &key, &value)) {
                if (!PyUnicode_Check(key))
                    throw Refusal{QStringLiteral("%1: a key is not a string: %2")
                                      .arg(path.text(), QString::fromStdString(py::repr(key).cast<std::string>()))};
                const auto utf8 = utf8Of(key, path, "a key");
                if (!utf8)
                    throw Refusal{QStringLiteral("%1: a key is longer than a return file's %2 bytes").arg(path.text(), QString::number(kMaxReturnFileBytes))};
                count(static_cast<size_t>(utf8->size()) + (first ? 3 : 4), path); // ,"key":
                first = false;
                const QString name = QString::fromUtf8(*utf8);
                m_out.key(name);
                write(py::reinterpret_borrow<py::object>(value), path.member(name));
            }
            m_out.endObject();
        } else if (PyList_Check(v.ptr()) || PyTuple_Check(v.ptr())) {
            const bool list = PyList_Check(v.ptr());
            Open open(*this, v, path, list ? "list" : "tuple");
            m_out.beginArray();
            // Each item writes a byte at least, so the limit ends the list long before an int
            // could overflow.
            for (int i = 0; i < (list ? PyList_GET_SIZE(v.ptr()) : PyTuple_GET_SIZE(v.ptr())); ++i) {
                if (i > 0)
                    count(1, path); // ,
                const auto item = py::reinterpret_borrow<py::object>(list ? PyList_GET_ITEM(v.ptr(), i)
                                                                          : PyTuple_GET_ITEM(v.ptr(), i));
                write(item, path.item(i));
            }
            m_out.endArray();
        } else {
            throw Refusal{QStringLiteral("%1: a %2 is not a JSON value").arg(path.text(), typeName(v))};
        }
    }

private:
    // A list or dict being written: refused where it encloses itself or nests deeper than the
    // reader reads.
    class Open {
    public:
        Open(PythonJson& json, py::handle v, const JsonPath& path, const char* kind) : m_json(json)
        {
            auto& open = json.m_open;
            if (std::find(open.begin(), open.end(), v.ptr()) != open.end())
                throw Refusal{QStringLiteral("%1: the %2 holds itself (a cycle)").arg(path.text(), QString::fromLatin1(kind))};
            if (static_cast<int>(open.size()) >= kJsonMaxDepth)
                throw Refusal{QStringLiteral("%1: nested deeper than %2 levels").arg(path.text(), QString::number(kJsonMaxDepth))};
            json.count(2, path);
            open.push_back(v.ptr());
        }
        ~Open() { m_json.m_open.pop_back(); }
        Open(const Open&) = delete;
        Open& operator=(const Open&) = delete;

    private:
        PythonJson& m_json;
    };

    // Adds what the value writes at least; the text that has passed the limit is not finished.
    void count(size_t bytes, const JsonPath& path)
    {
        m_bytes += bytes;
        if (m_bytes > static_cast<size_t>(kMaxReturnFileBytes))
            throw Refusal{QStringLiteral("%1: the return is larger than a return file's %2 bytes").arg(path.text(), QString::number(kMaxReturnFileBytes))};
    }

    JsonStream m_out;
    size_t m_bytes = 0;            // at most what has been written
    std::vector<PyObject*> m_open; // the lists and dicts being written, outermost first
};

// Through the same UTF-8 as the document's text, so that json.loads of it gives the same str.
py::str toPythonText(const QString& s)
{
    const QByteArray utf8 = s.toUtf8();
    PyObject* o = PyUnicode_DecodeUTF8(utf8.constData(), utf8.size(), nullptr);
    if (!o)
        throw py::error_already_set();
    return py::reinterpret_steal<py::str>(o);
}

// The keys of result documents are the forms' own names, the same in every result: each is made
// once, and every dict shares it. Most are the program's literals, found by their address.
class KeyCache {
public:
    const py::str& operator()(const QString& key)
    {
        const bool literal = const_cast<QString&>(key).data_ptr()->ref.isStatic();
        if (literal) {
            auto found = m_literals.find(key.constData());
            if (found != m_literals.end())
                return found->second;
        } else {
            auto found = m_others.find(key);
            if (found != m_others.end())
                return found.value();
        }
        if (m_literals.size() + static_cast<size_t>(m_others.size()) >= kMaxKeys) {
            // a document of unusual keys keeps its own
            m_literals.clear();
            m_others.clear();
        }
        if (literal)
            return m_literals.emplace(key.constData(), toPythonText(key)).first->second;
        return m_others.insert(key, toPythonText(key)).value();
    }

private:
    static constexpr size_t kMaxKeys = 16384;
    std::unordered_map<const QChar*, py::str> m_literals;
    QHash<QString, py::str> m_others;
};

// The same numbers json.loads gives for the document's text: whole amounts as int.
py::object toPython(const JsonValue& v)
{
    switch (v.type()) {
    case JsonValue::Type::Null:
        return py::none();
    case JsonValue::Type::Bool:
        return py::bool_(v.toBool());
    case JsonValue::Type::Number: {
        const double n = v.toNumber();
        if (std::isfinite(n) && n == std::trunc(n) && std::fabs(n) < 1e17)
            return py::int_(static_cast<long long>(n));
        return py::float_(n);
    }
    case JsonValue::Type::String:
        return toPythonText(v.toString());
    case JsonValue::Type::Array: {
        py::list list(v.items().size());
        size_t i = 0;
        for (const JsonValue& item : v.items())
            list[i++] = toPython(item);
        return list;
    }
    case JsonValue::Type::Object: {
        static KeyCache* keys = new KeyCache; // with the interpreter's lock; kept to the end
        // Sized for its members at once: a form's dict would otherwise grow six times.
        auto dict = py::reinterpret_steal<py::dict>(_PyDict_NewPresized(static_cast<Py_ssize_t>(v.members().size())));
        if (!dict)
            throw py::error_already_set();
        for (const JsonValue::Member& m : v.members()) {
            if (PyDict_SetItem(dict.ptr(), (*keys)(m.first).ptr(), toPython(m.second).ptr()) != 0)
                throw py::error_already_set();
        }
        return dict;
    }
    }
    return py::none();
}

// One return on its way: its text, then its result or why it was refused.
// A slot's last result is let go of by the thread that gives it its next one, not by the thread
// holding the interpreter's lock.
struct Slot {
    QByteArray text;
    std::optional<QString> refusal;
    JsonValue result;
};

// A return as the text of a return file: a dict written out, or a str or bytes taken as it is
// (a line of a JSON Lines file), to be read as sktax reads a file.
QByteArray returnText(py::handle value, std::optional<QString>* refusal)
{
    const auto tooLarge = [] {
        return Refusal{QStringLiteral("$: the file is larger than %1 bytes").arg(kMaxReturnFileBytes)};
    };
    try {
        if (PyBytes_Check(value.ptr())) {
            if (PyBytes_GET_SIZE(value.ptr()) > kMaxReturnFileBytes)
                throw tooLarge();
            return QByteArray(PyBytes_AS_STRING(value.ptr()), static_cast<int>(PyBytes_GET_SIZE(value.ptr())));
        }
        if (PyUnicode_Check(value.ptr())) {
            auto utf8 = utf8Of(value, JsonPath{}, "the text");
            if (!utf8)
                throw tooLarge();
            return *std::move(utf8);
        }
        if (!PyDict_Check(value.ptr()))
            throw Refusal{QStringLiteral("$: expected an object (a dict) or a return file's text, found a %1").arg(typeName(value))};
        QByteArray text;
        {
            PythonJson json(&text);
            json.write(value, JsonPath{});
        }
        return text;
    } catch (const Refusal& r) {
        *refusal = r.message;
        return QByteArray();
    }
}

void calculateSlot(ReturnCalculator& calc, Slot& slot)
{
    slot.result = JsonValue();
    if (slot.refusal)
        return;
    InputError fault;
    if (calc.calculate(slot.text, &fault))
        slot.result = resultDocumentJson(calc.document());
    else
        slot.refusal = fault.describe();
    slot.text = QByteArray();
}

std::unique_ptr<ReturnCalculator> newCalculator()
{
    auto calc = std::make_unique<ReturnCalculator>();
    QString error;
    if (!calc->loadModule(modulePath(), &error))
        throw std::runtime_error((modulePath() + QStringLiteral(": ") + error).toStdString());
    return calc;
}

// The calculators of calculate(), one for each call running at once: a call takes an idle one,
// or a new one when none is idle, and gives it back.
class IdleCalculators {
public:
    class Lease {
    public:
        explicit Lease(IdleCalculators& idle) : m_idle(idle), m_calc(idle.take()) {}
        ~Lease() { m_idle.give(std::move(m_calc)); }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ReturnCalculator& operator*() const { return *m_calc; }

    private:
        IdleCalculators& m_idle;
        std::unique_ptr<ReturnCalculator> m_calc;
    };

private:
    std::unique_ptr<ReturnCalculator> take()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_idle.empty()) {
                auto calc = std::move(m_idle.back());
                m_idle.pop_back();
                return calc;
            }
        }
        return newCalculator();
    }
    void give(std::unique_ptr<ReturnCalculator> calc)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_idle.push_back(std::move(calc));
    }

    std::mutex m_mutex;
    std::vector<std::unique_ptr<ReturnCalculator>> m_idle;
};

// The return converted with the interpreter's lock, then calculated without it, so that other
// Python threads run meanwhile.
py::object calculate(py::handle value)
{
    static auto* calculators = new IdleCalculators; // kept to the end, as the threads may be
    Slot slot;
    slot.text = returnText(value, &slot.refusal);
    if (!slot.refusal) {
        py::gil_scoped_release unlocked;
        IdleCalculators::Lease calc(*calculators);
        calculateSlot(*calc, slot);
    }
    if (slot.refusal) {
        PyErr_SetString(refusedReturnType, slot.refusal->toStdString().c_str());
        throw py::error_already_set();
    }
    return toPython(slot.result);
}

// batch's pool; a thread that cannot be started is the caller's error, the started ones ended.
std::unique_ptr<WorkerPool> startWorkers(int count)
{
    try {
        return std::make_unique<WorkerPool>(count);
    } catch (const std::system_error& e) {
        throw std::runtime_error(QStringLiteral("calculate_many cannot start %1 threads: %2")
                                     .arg(count)
                                     .arg(QString::fromLocal8Bit(e.code().message().c_str()))
                                     .toStdString());
    }
}

// One caller at a time: a thread that calls while another is inside waits for its turn without
// the interpreter's lock; a call from inside a call on the same thread (the iterable reading its
// own results) is a RuntimeError, as a generator's is.
class Turn {
public:
    class Taken {
    public:
        explicit Taken(Turn& turn) : m_turn(turn) { turn.take(); }
        ~Taken() { m_turn.leave(); }
        Taken(const Taken&) = delete;
        Taken& operator=(const Taken&) = delete;

    private:
        Turn& m_turn;
    };

private:
    // Never takes the interpreter's lock while holding the mutex.
    void take()
    {
        const auto self = std::this_thread::get_id();
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_taken) {
            if (m_holder == self)
                throw std::runtime_error("the results of calculate_many are already being read on this thread");
            lock.unlock();
            py::gil_scoped_release unlocked;
            lock.lock();
            m_free.wait(lock, [this] { return !m_taken; });
            m_taken = true;
            m_holder = self;
            lock.unlock();
            return;
        }
        m_taken = true;
        m_holder = self;
    }
    void leave()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_taken = false;
        }
        m_free.notify_one();
    }

    std::mutex m_mutex;
    std::condition_variable m_free;
    bool m_taken = false;
    std::thread::id m_holder;
};

// The most threads calculate_many starts, as batch's --jobs.
constexpr int kMaxJobs = 1024;

// The iterator of calculate_many: while the results of one group of returns are given back one
// by one, the threads calculate the next group without the interpreter's lock. Any thread may
// read it; each result is given once.
class ManyResults {
public:
    ManyResults(py::iterable returns, int jobs) : m_source(py::iter(returns))
    {
        for (int i = 0; i < jobs; ++i)
            m_calculators.push_back(newCalculator());
        m_workers = startWorkers(jobs);
    }

    ~ManyResults()
    {
        if (m_calculating) {
            py::gil_scoped_release unlocked;
            m_workers->wait();
        }
    }
    ManyResults(const ManyResults&) = delete;
    ManyResults& operator=(const ManyResults&) = delete;

    py::object next()
    {
        Turn::Taken turn(m_turn);
        if (!m_started) {
            m_started = true;
            startNext();
        }
        if (m_position == m_readyCount) {
            if (m_calculating) {
                {
                    py::gil_scoped_release unlocked;
                    m_workers->wait();
                }
                m_calculating = false;
                std::swap(m_ready, m_next);
                m_readyCount = m_nextCount;
                m_position = 0;
                startNext();
            } else {
                m_readyCount = 0;
                m_position = 0;
            }
            if (m_readyCount == 0) {
                // What the iterable raised comes after the returns it gave before.
                if (m_sourceError) {
                    py::error_already_set error = std::move(*m_sourceError);
                    m_sourceError.reset();
                    throw error;
                }
                throw py::stop_iteration();
            }
        }
        Slot& slot = m_ready[m_position++];
        if (slot.refusal)
            return py::reinterpret_borrow<py::object>(refusedReturnType)(py::str(slot.refusal->toStdString()));
        return toPython(slot.result);
    }

private:
    // Takes the next group from the iterable and starts its calculation.
    void startNext()
    {
        const size_t group = kReturnsPerWorker * static_cast<size_t>(m_workers->workers());
        m_next.resize(group); // the slots given back before, their results let go of by the threads
        size_t count = 0;
        while (count < group && !m_sourceError) {
            py::object item = py::reinterpret_steal<py::object>(PyIter_Next(m_source.ptr()));
            if (!item) {
                if (PyErr_Occurred())
                    m_sourceError.emplace();
                break;
            }
            Slot& slot = m_next[count];
            slot.refusal.reset();
            try {
                slot.text = returnText(item, &slot.refusal);
            } catch (py::error_already_set& e) { // the interpreter's own failure, memory for one
                m_sourceError.emplace(std::move(e));
                break;
            }
            ++count;
        }
        m_nextCount = count;
        if (count == 0)
            return;
        m_workers->start(count, [this](size_t i, int worker) {
            calculateSlot(*m_calculators[static_cast<size_t>(worker)], m_next[i]);
        });
        m_calculating = true;
    }

    py::iterator m_source;
    std::vector<std::unique_ptr<ReturnCalculator>> m_calculators;
    std::unique_ptr<WorkerPool> m_workers;
    Turn m_turn;
    std::vector<Slot> m_ready; // being given back
    std::vector<Slot> m_next;  // being calculated
    size_t m_readyCount = 0;
    size_t m_nextCount = 0;
    size_t m_position = 0;
    bool m_started = false;
    bool m_calculating = false;
    std::optional<py::error_already_set> m_sourceError;
};

// jobs as a number of threads: None for the machine's cores; like batch's --jobs, 1 to kMaxJobs.
int jobsOf(py::handle jobs)
{
    if (jobs.is_none())
        return std::min(defaultJobs(), kMaxJobs);
    if (PyBool_Check(jobs.ptr()) || !PyLong_Check(jobs.ptr()))
        throw py::type_error(QStringLiteral("jobs must be an int or None, not %1").arg(typeName(jobs)).toStdString());
    int overflow = 0;
    const long long n = PyLong_AsLongLongAndOverflow(jobs.ptr(), &overflow);
    if (overflow != 0 || n < 1 || n > kMaxJobs)
        throw py::value_error(QStringLiteral("jobs needs a number from 1 to %1, not %2")
                                  .arg(kMaxJobs)
                                  .arg(QString::fromStdString(py::repr(jobs).cast<std::string>()))
                                  .toStdString());
    return static_cast<int>(n);
}

} // namespace

PYBIND11_MODULE(sktax, m)
{
    m.doc() = "Saskatchewan 2020 provincial tax: return files (dicts, as sktax reads them from JSON) "
              "calculated in this process; each result is the document of `sktax calc --json`.";
    refusedReturnType = PyErr_NewExceptionWithDoc(
        "sktax.RefusedReturn", "A return that cannot be calculated; the message is '$.path: what is wrong'.",
        PyExc_ValueError, nullptr);
    m.attr("RefusedReturn") = py::reinterpret_borrow<py::object>(refusedReturnType);
    m.def("calculate", &calculate, py::arg("return_dict"),
          "Calculates one return; raises RefusedReturn when it cannot be calculated. Other threads "
          "run while it calculates.");
    py::class_<ManyResults, std::unique_ptr<ManyResults>>(m, "ManyResults")
        .def("__iter__", [](py::object self) { return self; })
        .def("__next__", &ManyResults::next);
    m.def(
        "calculate_many",
        [](py::iterable returns, py::object jobs) { return std::make_unique<ManyResults>(returns, jobsOf(jobs)); },
        py::arg("returns"), py::arg("jobs") = py::none(),
        "Calculates the returns on `jobs` threads (1 to 1024; default: the machine's cores) and yields, "
        "in their order, each result dict or, for a return that cannot be calculated, the RefusedReturn "
        "itself. The results may be read from several threads; each is given once.");
}
