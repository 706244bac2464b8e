/*
 * Keeps one entry per field or worksheet address, so that the latest calculation of an amount can
 * be looked up afterwards. The recording methods take a slot from entryFor(), fill it and copy the
 * amount as it stands, so they have to run after the amount is set. A Recording decides which
 * recorder the current thread writes to.
 */
#include "Explanation.h"

#include "Worksheets.h"

namespace explain {

namespace detail {
__thread Recorder* active = nullptr;
}

Term result(const CWSBaseData& ws)
{
    return {Term::Kind::Worksheet, &ws, nullptr, ws.result(), Show::Amount};
}

// A source seen before gets its old slot back, blanked, so entries keep the order of first touch
// and nothing of an earlier rule survives. The reference holds only until the next new entry,
// which may move the vector's storage.
Entry& Recorder::entryFor(const void* source)
{
    auto it = m_index.find(source);
    if (it != m_index.end()) {
        m_entries[it->second] = Entry();
        return m_entries[it->second];
    }
    m_index.emplace(source, m_entries.size());
    return m_entries.emplace_back();
}

void Recorder::set(const CTaxData_Form& form, const CFloatField& f, const char* rule,
                   const char* formula, std::initializer_list<Term> terms)
{
    Entry& e = entryFor(&f);
    e.form = &form;
    e.field = &f;
    e.rule = rule;
    e.context = m_context;
    e.formula = formula;
    e.terms = terms;
    e.value = f.value;
}

void Recorder::setUnnamed(const CTaxData_Form& form, const CFloatField& f, const char* name,
                          const char* rule, const char* formula, std::initializer_list<Term> terms)
{
    set(form, f, rule, formula, terms);
    // Has to follow set(), which blanks the whole entry, name included.
    m_entries[m_index[&f]].fieldName = name;
}

void Recorder::setResult(const CWSBaseData& ws, const char* rule, const char* formula,
                         std::initializer_list<Term> terms)
{
    Entry& e = entryFor(&ws);
    e.worksheet = &ws;
    e.rule = rule;
    e.context = "WorksheetRules"; // the worksheets' rules, in the host's catalogue
    e.formula = formula;
    e.terms = terms;
    e.value = ws.result();
}

void Recorder::kept(const CTaxData_Form& form, const CFloatField& f)
{
    // A line the calculation set before keeps that explanation.
    if (find(&f))
        return;
    Entry& e = entryFor(&f);
    e.how = Entry::How::Kept;
    e.form = &form;
    e.field = &f;
    e.formula = "a";
    e.terms = {line(f)};
    e.value = f.value;
}

const Entry* Recorder::find(const void* source) const
{
    auto it = m_index.find(source);
    return it == m_index.end() ? nullptr : &m_entries[it->second];
}

void Recorder::clear()
{
    // Both go together, since m_index holds positions in m_entries.
    m_entries.clear();
    m_index.clear();
}

Recording::Recording(Recorder& r) : m_previous(detail::active)
{
    detail::active = &r;
}

Recording::~Recording()
{
    // Puts the outer recorder back, so nested recordings must end in reverse order.
    detail::active = m_previous;
}

} // namespace explain
