// The Python module sktax: return files as dicts in, result documents as dicts out, through the
// same reading, building and calculation as `sktax calc --json` and `sktax batch`.

#include "BatchRun.h"

#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <QHash>

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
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

QString fromPython(py::handle s)
{
    Py_ssize_t size = 0;
    const char* utf8 = PyUnicode_AsUTF8AndSize(s.ptr(), &size);
    if (!utf8)
        throw py::error_already_set();
    return QString::fromUtf8(utf8, static_cast<int>(size));
}

// A Python value written as compact JSON, refusing what JSON cannot hold with the place in the
// return.
void writeJson(py::handle v, const JsonPath& path, JsonStream& out)
{
    if (v.is_none()) {
        out.null();
    } else if (py::isinstance<py::bool_>(v)) {
        out.boolean(v.ptr() == Py_True);
    } else if (py::isinstance<py::int_>(v)) {
        const double d = PyLong_AsDouble(v.ptr());
        if (d == -1.0 && PyErr_Occurred()) {
            PyErr_Clear();
            throw Refusal{QStringLiteral("%1: the number is too large").arg(path.text())};
        }
        out.number(d);
    } else if (py::isinstance<py::float_>(v)) {
        const double d = PyFloat_AsDouble(v.ptr());
        if (!std::isfinite(d))
            throw Refusal{QStringLiteral("%1: expected a finite number").arg(path.text())};
        out.number(d);
    } else if (py::isinstance<py::str>(v)) {
        out.string(fromPython(v));
    } else if (py::isinstance<py::dict>(v)) {
        out.beginObject();
        PyObject* key = nullptr;
        PyObject* value = nullptr;
        Py_ssize_t at = 0;
        while (PyDict_Next(v.ptr(), &at, &key, &value)) {
            if (!PyUnicode_Check(key))
                throw Refusal{QStringLiteral("%1: a key is not a string: %2")
                                  .arg(path.text(), QString::fromStdString(py::repr(key).cast<std::string>()))};
            const QString name = fromPython(key);
            out.key(name);
            writeJson(value, path.member(name), out);
        }
        out.endObject();
    } else if (py::isinstance<py::list>(v) || py::isinstance<py::tuple>(v)) {
        out.beginArray();
        int i = 0;
        for (auto item : v)
            writeJson(item, path.item(i++), out);
        out.endArray();
    } else {
        throw Refusal{QStringLiteral("%1: a %2 is not a JSON value")
                          .arg(path.text(), QString::fromStdString(py::str(v.get_type().attr("__name__")).cast<std::string>()))};
    }
}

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
    try {
        if (PyBytes_Check(value.ptr()))
            return QByteArray(PyBytes_AS_STRING(value.ptr()), static_cast<int>(std::min<Py_ssize_t>(
                                                                   PyBytes_GET_SIZE(value.ptr()), kMaxReturnFileBytes + 1)));
        if (PyUnicode_Check(value.ptr())) {
            Py_ssize_t size = 0;
            const char* utf8 = PyUnicode_AsUTF8AndSize(value.ptr(), &size);
            if (!utf8)
                throw py::error_already_set();
            return QByteArray(utf8, static_cast<int>(std::min<Py_ssize_t>(size, kMaxReturnFileBytes + 1)));
        }
        if (!py::isinstance<py::dict>(value))
            throw Refusal{QStringLiteral("$: expected an object (a dict) or a return file's text, found a %1")
                              .arg(QString::fromStdString(py::str(value.get_type().attr("__name__")).cast<std::string>()))};
        QByteArray text;
        {
            JsonStream out(&text, false);
            writeJson(value, JsonPath{}, out);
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

py::object calculate(py::handle value)
{
    static std::unique_ptr<ReturnCalculator> calc = newCalculator();
    Slot slot;
    slot.text = returnText(value, &slot.refusal);
    calculateSlot(*calc, slot);
    if (slot.refusal) {
        PyErr_SetString(refusedReturnType, slot.refusal->toStdString().c_str());
        throw py::error_already_set();
    }
    return toPython(slot.result);
}

// The iterator of calculate_many: while the results of one group of returns are given back one
// by one, the threads calculate the next group without the interpreter's lock.
class ManyResults {
public:
    ManyResults(py::iterable returns, int jobs) : m_source(py::iter(returns)), m_pool(jobs)
    {
        for (int i = 0; i < jobs; ++i)
            m_calculators.push_back(newCalculator());
    }

    ~ManyResults()
    {
        if (m_calculating) {
            py::gil_scoped_release unlocked;
            m_pool.wait();
        }
    }
    ManyResults(const ManyResults&) = delete;
    ManyResults& operator=(const ManyResults&) = delete;

    py::object next()
    {
        if (!m_started) {
            m_started = true;
            startNext();
        }
        if (m_position == m_readyCount) {
            if (m_calculating) {
                {
                    py::gil_scoped_release unlocked;
                    m_pool.wait();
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
        const size_t group = kReturnsPerWorker * static_cast<size_t>(m_pool.workers());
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
            } catch (py::error_already_set& e) { // a text Python cannot give as UTF-8
                m_sourceError.emplace(std::move(e));
                break;
            }
            ++count;
        }
        m_nextCount = count;
        if (count == 0)
            return;
        m_pool.start(count, [this](size_t i, int worker) {
            calculateSlot(*m_calculators[static_cast<size_t>(worker)], m_next[i]);
        });
        m_calculating = true;
    }

    py::iterator m_source;
    WorkerPool m_pool;
    std::vector<std::unique_ptr<ReturnCalculator>> m_calculators;
    std::vector<Slot> m_ready; // being given back
    std::vector<Slot> m_next;  // being calculated
    size_t m_readyCount = 0;
    size_t m_nextCount = 0;
    size_t m_position = 0;
    bool m_started = false;
    bool m_calculating = false;
    std::optional<py::error_already_set> m_sourceError;
};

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
          "Calculates one return; raises RefusedReturn when it cannot be calculated.");
    py::class_<ManyResults, std::unique_ptr<ManyResults>>(m, "ManyResults")
        .def("__iter__", [](py::object self) { return self; })
        .def("__next__", &ManyResults::next);
    m.def(
        "calculate_many",
        [](py::iterable returns, std::optional<int> jobs) {
            const int n = jobs.value_or(defaultJobs());
            if (n < 1)
                throw py::value_error("jobs must be at least 1");
            return std::make_unique<ManyResults>(returns, n);
        },
        py::arg("returns"), py::arg("jobs") = py::none(),
        "Calculates the returns on `jobs` threads (default: the machine's cores) and yields, in their "
        "order, each result dict or, for a return that cannot be calculated, the RefusedReturn itself.");
}
