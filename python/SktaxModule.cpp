// The Python module sktax: return files as dicts in, result documents as dicts out, through the
// same reading, building and calculation as `sktax calc --json` and `sktax batch`.

#include "BatchRun.h"

#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <dlfcn.h>

#include <cmath>
#include <memory>
#include <optional>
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

// A Python value as JSON, refusing what JSON cannot hold with the place in the return.
JsonValue toJson(py::handle v, const QString& path)
{
    if (v.is_none())
        return JsonValue::null();
    if (py::isinstance<py::bool_>(v))
        return JsonValue::boolean(v.cast<bool>());
    if (py::isinstance<py::int_>(v)) {
        const double d = PyLong_AsDouble(v.ptr());
        if (d == -1.0 && PyErr_Occurred()) {
            PyErr_Clear();
            throw Refusal{QStringLiteral("%1: the number is too large").arg(path)};
        }
        return JsonValue::number(d);
    }
    if (py::isinstance<py::float_>(v)) {
        const double d = v.cast<double>();
        if (!std::isfinite(d))
            throw Refusal{QStringLiteral("%1: expected a finite number").arg(path)};
        return JsonValue::number(d);
    }
    if (py::isinstance<py::str>(v))
        return JsonValue::string(QString::fromStdString(v.cast<std::string>()));
    if (py::isinstance<py::dict>(v)) {
        JsonValue o = JsonValue::object();
        for (auto item : v.cast<py::dict>()) {
            if (!py::isinstance<py::str>(item.first))
                throw Refusal{QStringLiteral("%1: a key is not a string: %2")
                                  .arg(path, QString::fromStdString(py::repr(item.first).cast<std::string>()))};
            const QString key = QString::fromStdString(item.first.cast<std::string>());
            o.insert(key, toJson(item.second, jsonPathKey(path, key)));
        }
        return o;
    }
    if (py::isinstance<py::list>(v) || py::isinstance<py::tuple>(v)) {
        JsonValue a = JsonValue::array();
        int i = 0;
        for (auto item : v)
            a.append(toJson(item, jsonPathIndex(path, i++)));
        return a;
    }
    throw Refusal{QStringLiteral("%1: a %2 is not a JSON value")
                      .arg(path, QString::fromStdString(py::str(v.get_type().attr("__name__")).cast<std::string>()))};
}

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
        return py::str(v.toString().toStdString());
    case JsonValue::Type::Array: {
        py::list list(v.items().size());
        size_t i = 0;
        for (const JsonValue& item : v.items())
            list[i++] = toPython(item);
        return list;
    }
    case JsonValue::Type::Object: {
        py::dict dict;
        for (const JsonValue::Member& m : v.members())
            dict[py::str(m.first.toStdString())] = toPython(m.second);
        return dict;
    }
    }
    return py::none();
}

// One return on its way: its text, then its result or why it was refused.
struct Slot {
    QByteArray text;
    std::optional<QString> refusal;
    JsonValue result;
};

QByteArray returnText(py::handle value, std::optional<QString>* refusal)
{
    try {
        if (!py::isinstance<py::dict>(value))
            throw Refusal{QStringLiteral("$: expected an object (a dict), found a %1")
                              .arg(QString::fromStdString(py::str(value.get_type().attr("__name__")).cast<std::string>()))};
        return writeJsonCompact(toJson(value, QStringLiteral("$")));
    } catch (const Refusal& r) {
        *refusal = r.message;
        return QByteArray();
    }
}

void calculateSlot(ReturnCalculator& calc, Slot& slot)
{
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

// The iterator of calculate_many: takes a group of returns from the iterable, calculates them
// on the threads without the interpreter's lock, then gives them back one by one.
class ManyResults {
public:
    ManyResults(py::iterable returns, int jobs) : m_source(py::iter(returns)), m_pool(jobs)
    {
        for (int i = 0; i < jobs; ++i)
            m_calculators.push_back(newCalculator());
    }

    py::object next()
    {
        if (m_position == m_slots.size())
            fill();
        if (m_slots.empty())
            throw py::stop_iteration();
        Slot& slot = m_slots[m_position++];
        if (slot.refusal)
            return py::reinterpret_borrow<py::object>(refusedReturnType)(py::str(slot.refusal->toStdString()));
        py::object result = toPython(slot.result);
        slot.result = JsonValue();
        return result;
    }

private:
    void fill()
    {
        m_slots.clear();
        m_position = 0;
        const size_t group = kReturnsPerWorker * static_cast<size_t>(m_pool.workers());
        while (m_slots.size() < group) {
            py::object item = py::reinterpret_steal<py::object>(PyIter_Next(m_source.ptr()));
            if (!item) {
                if (PyErr_Occurred())
                    throw py::error_already_set();
                break;
            }
            Slot slot;
            slot.text = returnText(item, &slot.refusal);
            m_slots.push_back(std::move(slot));
        }
        if (m_slots.empty())
            return;
        py::gil_scoped_release unlocked;
        m_pool.start(m_slots.size(), [this](size_t i, int worker) {
            calculateSlot(*m_calculators[static_cast<size_t>(worker)], m_slots[i]);
        });
        m_pool.wait();
    }

    py::iterator m_source;
    WorkerPool m_pool;
    std::vector<std::unique_ptr<ReturnCalculator>> m_calculators;
    std::vector<Slot> m_slots;
    size_t m_position = 0;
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
