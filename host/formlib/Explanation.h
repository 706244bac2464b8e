#pragma once
// Why a line is what it is: while a caller has a Recorder switched on, the calculation records
// for each amount it sets the rule in the form's words, the numbers it used and the arithmetic
// that gave the amount. Off, nothing is recorded and nothing is built: every recording statement
// stands behind a test of the pointer that recorder() gives, which is null.

#include "Fields.h"

#include <initializer_list>
#include <unordered_map>
#include <vector>

class CTaxData_Form;
class CWSBaseData;

namespace explain {

// How a text shows a number.
enum class Show { Amount, Rate, Count, Days };

// One number a rule used: another amount (a field or a worksheet's result), an amount of the
// federal return or the return file, or a figure of the tax year.
struct Term {
    enum class Kind { Field, Worksheet, Federal, Figure };
    Kind kind;
    const void* source; // the CField or CWSBaseData, for those kinds
    const char* name;   // the federal key or the figure's name
    double value;       // as the calculation used it, unrounded
    Show show;
};

inline Term line(const CFloatField& f, Show show = Show::Amount)
{
    return {Term::Kind::Field, &f, nullptr, f.value, show};
}
// The amount a field held before the calculation bounded it in place.
inline Term line(const CFloatField& f, double before)
{
    return {Term::Kind::Field, &f, nullptr, before, Show::Amount};
}
inline Term line(const CIntField& f)
{
    return {Term::Kind::Field, &f, nullptr, static_cast<double>(f.value), Show::Count};
}
Term result(const CWSBaseData& ws);
inline Term federal(const char* key, double value, Show show = Show::Amount)
{
    return {Term::Kind::Federal, nullptr, key, value, show};
}
inline Term figure(const char* name, double value, Show show = Show::Amount)
{
    return {Term::Kind::Figure, nullptr, name, value, show};
}

// What the calculation did to one amount, the last time it touched it.
struct Entry {
    enum class How {
        Calculated, // set by `rule`
        Kept,       // an entered value the calculation used as it stands
    };
    How how = How::Calculated;
    const CTaxData_Form* form = nullptr; // null for a worksheet's result
    const CField* field = nullptr;       // null for a worksheet's result
    const CWSBaseData* worksheet = nullptr;
    const char* fieldName = nullptr; // for a field registered under no name
    // The rule in the form's words, in English, %1, %2, … standing for the terms in order; its
    // translation is in `context` of its owner's catalogue.
    const char* rule = "";
    const char* context = "";
    // The arithmetic over the terms, named a, b, c, … in order: + - * /, parentheses,
    // min(x, y), max(x, y) and max0(x) (x, or 0 when negative).
    const char* formula = "";
    std::vector<Term> terms;
    double value = 0.0; // what the amount held once set, unrounded
};

class Recorder {
public:
    // The field `f` of `form` was just set by `rule`. Replaces what was recorded for it before.
    [[gnu::cold]] void set(const CTaxData_Form& form, const CFloatField& f, const char* rule,
                           const char* formula, std::initializer_list<Term> terms);
    // The same, for a field that has no name of its own in the form's list.
    [[gnu::cold]] void setUnnamed(const CTaxData_Form& form, const CFloatField& f,
                                  const char* name, const char* rule, const char* formula,
                                  std::initializer_list<Term> terms);
    // A worksheet just computed its result.
    [[gnu::cold]] void setResult(const CWSBaseData& ws, const char* rule, const char* formula,
                                 std::initializer_list<Term> terms);
    // The calculation used the entered value of `f` as it stands.
    [[gnu::cold]] void kept(const CTaxData_Form& form, const CFloatField& f);

    // The translation context of the rules that set() and setUnnamed() record from now on: the
    // one of the recording code's own catalogue.
    [[gnu::cold]] void setContext(const char* context) { m_context = context; }

    // In the order the amounts were first touched.
    const std::vector<Entry>& entries() const { return m_entries; }
    // What was recorded for a field or a worksheet's result; null when nothing.
    const Entry* find(const void* source) const;
    void clear();

private:
    Entry& entryFor(const void* source);

    std::vector<Entry> m_entries;
    std::unordered_map<const void*, size_t> m_index;
    const char* m_context = "";
};

namespace detail {
extern __thread Recorder* active; // per thread: a batch calculates returns side by side
}

// The recorder that the running calculation records into; null unless a Recording stands.
// Inline: a calculation asks at every step.
inline Recorder* recorder()
{
    return detail::active;
}

// Runs `steps` out of line: a calculation that records behind `if (rec) outOfLine([=] { … })`
// keeps its own frame, registers and inlining as they are without recording.
template <typename Steps>
[[gnu::noinline, gnu::cold]] void outOfLine(const Steps& steps)
{
    steps();
}

// Switches recording into `r` on for its lifetime: one calculation.
class Recording {
public:
    explicit Recording(Recorder& r);
    ~Recording();
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;

private:
    Recorder* m_previous;
};

// Nothing is recorded while it stands: for a calculation of another return (a copy tried for a
// notice), whose amounts must not reach the recorder of the return being explained.
class Paused {
public:
    Paused() : m_previous(detail::active) { detail::active = nullptr; }
    ~Paused() { detail::active = m_previous; }
    Paused(const Paused&) = delete;
    Paused& operator=(const Paused&) = delete;

private:
    Recorder* m_previous;
};

} // namespace explain
