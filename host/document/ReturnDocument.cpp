/*
 * Drives the provincial tax module for one return or a couple's two: it loads the library, builds
 * managers, federal objects and forms from the parsed input, calculates, and gives the results or
 * a saved return as JSON. A module must be set before build, and build must succeed before
 * recalculate has anything to do. A recalculation first notes what was entered, because the passes
 * write into the same fields, then runs the passes, the checks, the electronic filing text and the
 * notices. Field pointers kept from one calculation to the next point into the forms and hold only
 * until release.
 */
#include "ReturnDocument.h"

#include "Explanation.h"
#include "FederalFigures2020.h"
#include "LineTable.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

#include <dlfcn.h>

#include <cmath>
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>

// Null when the return has no such form, which callers must test. The document keeps ownership of
// the form.
CTaxData_Form* ReturnDocument::TaxReturn::form(const QString& key) const
{
    for (const Form& f : forms) {
        if (f.key == key)
            return f.data;
    }
    return nullptr;
}

ReturnDocument::ReturnDocument() = default;

ReturnDocument::~ReturnDocument()
{
    // The returns go first: release detaches the channels from their texts, so whatever fclose
    // still flushes is dropped and not appended to a text that is gone. The channel objects
    // themselves must live until their streams are closed, since the stream's cookie points at
    // them.
    release();
    for (const auto& c : m_efileChannels) {
        if (c->file)
            std::fclose(c->file);
    }
    // The module stays loaded until the process ends: Qt may still hold meta-objects of its
    // classes.
}

void ReturnDocument::release()
{
    // The channels outlive the returns and are used again by the next build, so their pointers
    // into the efileText of these returns have to be cleared.
    for (const auto& c : m_efileChannels)
        c->text = nullptr;
    for (auto& r : m_returns) {
        // The manager that made a form also destroys it, so the forms must go before the manager
        // is deleted.
        for (const TaxReturn::Form& f : r->forms)
            r->manager->destroyFormData(f.data, true);
        r->forms.clear();
        delete r->manager;
        r->manager = nullptr;
    }
    m_returns.clear();
}

// Shares the loaded module without loading it again. Neither document closes the handle when it
// ends, so the two may end in either order.
void ReturnDocument::useModuleOf(const ReturnDocument& other)
{
    m_module = other.m_module;
    m_getTaxManager = other.m_getTaxManager;
}

bool ReturnDocument::loadModule(const QString& path, QString* error)
{
    // A bare file name is a file here, not a library for the loader to search for.
    const QString file = path.contains(QLatin1Char('/')) ? path : QStringLiteral("./") + path;
    // RTLD_NOW resolves the module's symbols here, so a missing one is reported as a load error
    // and does not end the process in the middle of a calculation. RTLD_LOCAL keeps the module's
    // symbols from serving libraries loaded later.
    void* handle = dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        *error = QStringLiteral("cannot load the module: %1").arg(QString::fromLocal8Bit(dlerror()));
        return false;
    }
    void* entry = dlsym(handle, "GetTaxManager");
    if (!entry) {
        *error = QStringLiteral("the module has no GetTaxManager");
        dlclose(handle);
        return false;
    }
    // The members are set only once both steps succeeded, so a failed load leaves a module loaded
    // earlier in use.
    m_module = handle;
    m_getTaxManager = reinterpret_cast<GetTaxManagerFn>(entry);
    return true;
}

namespace {

// Converts recursively, as arrays and objects may hold further ones. The module's fields take
// their values as QJsonValue, while the return file is read into JsonValue.
QJsonValue toQt(const JsonValue& v)
{
    switch (v.type()) {
    case JsonValue::Type::Null:
        return QJsonValue(QJsonValue::Null);
    case JsonValue::Type::Bool:
        return v.toBool();
    case JsonValue::Type::Number:
        return v.toNumber();
    case JsonValue::Type::String:
        return v.toString();
    case JsonValue::Type::Array: {
        QJsonArray a;
        for (const JsonValue& item : v.items())
            a.append(toQt(item));
        return a;
    }
    case JsonValue::Type::Object: {
        // QJsonObject keeps its keys sorted and moves the tail for each insert: in sorted order
        // every insert is an append.
        std::vector<const JsonValue::Member*> sorted;
        sorted.reserve(v.members().size());
        for (const JsonValue::Member& m : v.members())
            sorted.push_back(&m);
        std::sort(sorted.begin(), sorted.end(),
                  [](const JsonValue::Member* a, const JsonValue::Member* b) { return a->first < b->first; });
        QJsonObject o;
        for (const JsonValue::Member* m : sorted)
            o.insert(m->first, toQt(m->second));
        return o;
    }
    }
    return QJsonValue();
}

// Finds fields or worksheets by name, each search starting after the last one found: names in
// the list's own order (as a saved return gives them) are found at once.
template <class T>
class NameFinder {
public:
    explicit NameFinder(const std::vector<T*>& list) : m_list(list) {}
    T* find(const QString& name)
    {
        // With an empty list the loop body never runs, so the remainder by n is never taken with n
        // = 0. Otherwise the search wraps round: with 5 names and m_next at 4 it looks at 4, 0, 1,
        // 2, 3, so a name out of order is still found, only later.
        const size_t n = m_list.size();
        for (size_t i = 0; i < n; ++i) {
            const size_t at = (m_next + i) % n;
            if (m_list[at]->name() == name) {
                m_next = at + 1;
                return m_list[at];
            }
        }
        return nullptr;
    }

private:
    // A reference, not a copy: the form or worksheet that owns the list must outlive the finder.
    const std::vector<T*>& m_list;
    size_t m_next = 0;
};

// The form's entered values, checked in the order the file gives them as the form checks them,
// so that the first fault in the file is the one told and nothing after it is converted; then
// set. Nothing changes when one is refused.
bool restoreFormValues(CTaxData_Form& form, const JsonValue& values, FieldError* error)
{
    // A value that passed its check, waiting to be set. Collecting them first is what lets a
    // refusal further down leave the form untouched.
    struct Entry {
        CField* field;
        QJsonValue value;
    };
    std::vector<Entry> entries;
    NameFinder<CField> fields(form.fieldList());
    NameFinder<CWSBaseData> worksheets(form.worksheetList());
    QString why;
    for (const JsonValue::Member& m : values.members()) {
        // Fields are looked up before worksheets, so a name that both had would mean the field.
        if (CField* f = fields.find(m.first)) {
            QJsonValue v = toQt(m.second);
            if (!f->acceptsJson(v, &why)) {
                *error = {m.first, why};
                return false;
            }
            entries.push_back({f, std::move(v)});
            continue;
        }
        CWSBaseData* ws = worksheets.find(m.first);
        if (!ws) {
            *error = {m.first, QStringLiteral("unknown field or worksheet")};
            return false;
        }
        if (!m.second.isObject()) {
            *error = {m.first, QStringLiteral("expected an object of worksheet fields")};
            return false;
        }
        NameFinder<CField> wsFields(ws->fields());
        for (const JsonValue::Member& wf : m.second.members()) {
            CField* f = wsFields.find(wf.first);
            QJsonValue v = f ? toQt(wf.second) : QJsonValue();
            // An unknown name and a refused value share this exit: `why` holds a message only when
            // a field was found and refused its value. The path is given as "worksheet/field",
            // which fieldPath later splits.
            if (!f || !f->acceptsJson(v, &why)) {
                *error = {m.first + QLatin1Char('/') + wf.first, f ? why : QStringLiteral("unknown worksheet field")};
                return false;
            }
            entries.push_back({f, std::move(v)});
        }
    }
    // Reached only when no member was refused, so the values are set all together.
    for (const Entry& e : entries)
        e.field->fromJson(e.value);
    return true;
}

// Arrays and objects become null here. That is enough for the one caller, fieldValue, which uses
// this for a date and expects a text or null.
JsonValue fromQt(const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::Bool:
        return JsonValue::boolean(v.toBool());
    case QJsonValue::Double:
        return JsonValue::number(v.toDouble());
    case QJsonValue::String:
        return JsonValue::string(v.toString());
    default:
        return JsonValue::null();
    }
}

// A federal object as the module takes it: null when the return has none.
template <class T>
T* ptr(std::optional<T>& o)
{
    // The pointer leads into the optional itself, so it holds only until that optional is reset or
    // filled anew.
    return o ? &*o : nullptr;
}

// "fld_x" or "worksheet/field" of a FieldError, as a path in the return file.
QString fieldPath(const QString& formPath, const QString& fieldError)
{
    // A worksheet field gives two steps: "fld_5816_dep/netIncome" adds first the worksheet's key
    // and then the field's key to the form's path.
    QString path = formPath;
    for (const QString& part : fieldError.split(QLatin1Char('/')))
        path = jsonPathKey(path, part);
    return path;
}

} // namespace

// Replaces whatever the document held, even when it fails: after false there are no returns, and
// `error` names the place in the file. Forms and fields of an earlier build must not be used after
// this call.
bool ReturnDocument::build(const ReturnInput& input, InputError* error)
{
    release();
    // The reasons are found again by field address, and a form built later may get the address of
    // one just destroyed.
    m_reasons.clear();
    if (!m_getTaxManager) {
        *error = {QStringLiteral("$"), QStringLiteral("no module loaded")};
        return false;
    }
    auto own = std::make_unique<TaxReturn>();
    own->input = input;
    // The spouse's input lives in the second return; a copy left here would be a second, stale
    // version of it.
    own->input.coupled.reset();
    m_returns.push_back(std::move(own));
    if (input.coupled) {
        auto other = std::make_unique<TaxReturn>();
        other->input = *input.coupled;
        m_returns.push_back(std::move(other));
    }
    // Both returns are in m_returns before either is built, because buildReturn asks isCoupled()
    // to tell the federal return and the forms whether there is a spouse's return. The paths go by
    // position: taxpayer first, then spouse.
    const QString paths[2] = {QStringLiteral("$"), QStringLiteral("$.coupled")};
    for (size_t i = 0; i < m_returns.size(); ++i) {
        if (!buildReturn(*m_returns[i], paths[i], error)) {
            release();
            return false;
        }
    }
    return true;
}

// What the slips give the federal return that the module reads, as a host fills it.
void ReturnDocument::calculateFederalTo35000(TaxReturn& r)
{
    ReturnInput& s = r.input;
    // Works on a copy of the slips, filled up with facts held elsewhere in the input. The spouse's
    // net income is the one given in this return's input, not the result of the spouse's own
    // return.
    fedreturn::Input in = s.slips;
    in.age65OrOver = s.age65OrOver;
    in.under18 = s.under18;
    // Without a birth date, "not under 18" has to stand for 19 or over. With one, the birthday
    // itself counts: if the year ends on 31 December 2020, someone born on 31 December 2001 is 19
    // in time and someone born a day later is not.
    in.age19OrOver = s.birthDate.isNull() ? !s.under18 : s.birthDate.addYears(19) <= endOfTaxYear();
    in.hasSpouse = s.spouse.present;
    in.spouseNetIncome = s.spouse.netIncome;
    in.disability = s.federal.disabilityClaimed;
    in.studentLoanInterest = s.federal.studentLoanInterest;
    // Line 30400: the dependant claimed, with the net income its SK428 worksheet gives.
    if (!in.hasSpouse && s.federal.spouseAndDependants && s.federal.spouseAndDependants->eligibleDependant > 0) {
        // Only a return without a spouse gets here. The dependant's net income is read from the
        // entered values, since the forms are not created yet at this point; a missing worksheet,
        // or an income that is not a number, counts as 0.
        in.eligibleDependant = true;
        const JsonValue* sk428 = s.formValues(QStringLiteral("SK428"));
        const JsonValue* worksheet = sk428 ? sk428->find(QStringLiteral("fld_5816_dep")) : nullptr;
        const JsonValue* net = worksheet && worksheet->isObject() ? worksheet->find(QStringLiteral("netIncome")) : nullptr;
        in.eligibleDependantNetIncome = net && net->isNumber() ? net->toNumber() : 0;
    }
    // A dependant without a birth date is not counted as a child.
    in.childrenUnder18 = 0;
    for (const _OneDependantInfoStru& d : s.dependants) {
        if (!d.birthDate.isNull() && !is18OrOverAtYearEnd(d.birthDate))
            ++in.childrenUnder18;
    }
    // The input is kept beside the result because calculatePasses needs both again to finish the
    // return once the provincial tax is known.
    r.federalInput = in;
    r.federalReturn = fedreturn::calculateTo35000(in);
    const fedreturn::Return& f = *r.federalReturn;
    FederalInput& out = s.federal;
    // From here on the calculated lines overwrite the federal amounts the input came with, so that
    // resetFederal, the notices and a saved file see the same figures.
    out.taxableIncome = f.line(26000);
    out.netIncome = f.line(23600);
    out.netIncomeForAgeAmount = f.line(23600);
    out.cppEmployment = f.line(30800);
    out.cppSelfEmployment = 0;
    out.ei = f.line(31200);
    out.pensionIncomeAmount = f.line(31400);
    out.medicalExpenses = f.line(33099);
    out.taxableCapitalGains = f.line(12700);
    out.otherDividendsTaxable = f.otherDividendsTaxable;
    out.eligibleDividendsTaxable = f.eligibleDividendsTaxable;
    out.schedule9.reset();
    // Schedule 9 exists only when its two lines add up to more than 0. The reset before this drops
    // one left from the input.
    if (f.schedule9Line17 + f.schedule9Line18 > 0) {
        out.schedule9.emplace();
        out.schedule9->line17 = f.schedule9Line17;
        out.schedule9->line18 = f.schedule9Line18;
    }
    out.schedule11 = s.slips.tuition > 0 || s.slips.tuitionCarryForward > 0;
    // The passes start the provincial tax from this amount, so the return made from slips starts
    // from nil.
    out.provincialTaxBefore = 0;
}

void ReturnDocument::resetFederal(TaxReturn& r)
{
    // The copy comes first and the pointer list after it: the list points at the elements of
    // r.federal.t2036, and filling that container again may move them.
    copyIntoFederalReturn(r.input, *r.t1, r.federal);
    r.t1->setCoupledReturn(isCoupled());
    r.t2036List.clear();
    for (TaxData_T2209_2036& t : r.federal.t2036)
        r.t2036List.push_back(&t);
}

// Works in a fixed order: manager and federal return, all the forms, the facts the forms share,
// then the entered values. On failure it returns at once and leaves a half-built return, which
// build removes through release.
bool ReturnDocument::buildReturn(TaxReturn& r, const QString& path, InputError* error)
{
    const ReturnInput& s = r.input;
    r.manager = m_getTaxManager();
    r.manager->InitTaxStairs();
    r.t1 = std::make_unique<TaxData_T1New>();
    r.manager->m_pT1 = r.t1.get();
    r.dependants.records = s.dependants;
    // Must come before resetFederal, which copies the federal input that this calculation
    // overwrites.
    if (s.hasIncome)
        calculateFederalTo35000(r);
    resetFederal(r);

    for (const FormKind& kind : kReturnForms) {
        // The main form is created in every return, named in the input or not; the others only
        // when the input has an entry for them, even an empty one.
        const bool wanted = kind.formType == FORM_SK_TAX || s.formValues(QLatin1String(kind.key));
        if (!wanted)
            continue;
        CTaxData_Form* form = r.manager->createFormData(kind.formType, true);
        if (!form) {
            *error = {jsonPathKey(path + QStringLiteral(".forms"), QLatin1String(kind.key)),
                      QStringLiteral("the module does not provide this form")};
            return false;
        }
        r.forms.push_back({QLatin1String(kind.key), form});
    }
    // Done for every form before the first value is restored, so no form takes values while it
    // lacks the province or the dependants.
    for (const TaxReturn::Form& f : r.forms) {
        f.data->residenceProvince = s.province;
        f.data->setCoupledReturn(isCoupled());
        f.data->setMainTaxProvince(s.mainTaxProvince);
        f.data->SetDepInfo(&r.dependants);
    }
    for (const TaxReturn::Form& f : r.forms) {
        const JsonValue* values = s.formValues(f.key);
        if (!values)
            continue;
        // Paths are made for a message only.
        const auto formPath = [&] { return jsonPathKey(path + QStringLiteral(".forms"), f.key); };
        FieldError fieldError;
        if (!restoreFormValues(*f.data, *values, &fieldError)) {
            *error = {fieldPath(formPath(), fieldError.path), fieldError.message};
            return false;
        }
        // A worksheet's dependant is a position in the return's dependant list.
        const int count = r.dependants.count();
        // The check follows the restoring because it reads the position from the field itself.
        // Positions from 0 up to the length of the list pass: with 2 dependants 0, 1 and 2 are
        // accepted, and 3 or -1 is refused with the path of the worksheet's "sel". A worksheet
        // without a whole-number "sel" is passed over.
        for (const CWSBaseData* ws : f.data->worksheetList()) {
            const CField* sel = ws->field(QStringLiteral("sel"));
            if (!sel || sel->kind() != CField::Kind::Int)
                continue;
            const int position = static_cast<const CIntField*>(sel)->value;
            if (position >= 0 && position <= count)
                continue;
            const QString selPath = fieldPath(formPath(), ws->name() + QStringLiteral("/sel"));
            if (position < 0) {
                *error = {selPath, QStringLiteral("a dependant position cannot be negative")};
                return false;
            }
            *error = {selPath, QStringLiteral("dependant position %1 is beyond the dependant list (length %2)")
                                   .arg(position)
                                   .arg(count)};
            return false;
        }
    }
    // These calls stand after the values are restored, so the manager works on forms that already
    // hold the file's entries. The last one is repeated by refillChildrenChart.
    r.manager->setSpouseAmountClaim(0, ptr(r.federal.spouseAndDependants));
    r.manager->syncDisabilityClaim(false, FORM_T1, r.t1.get());
    r.manager->applyDependantInfo(FORM_SK_TAX, &r.dependants);
    return true;
}

namespace {

// The return's form of `type`: found by number, without comparing keys, on every calculation.
CTaxData_Form* formOfType(const ReturnDocument::TaxReturn& r, int type)
{
    // Null when the return was built without that form. The checks use this to skip it,
    // findSchedule2Notices to see that a schedule is not there yet.
    for (const ReturnDocument::TaxReturn::Form& f : r.forms) {
        if (f.data->formType() == type)
            return f.data;
    }
    return nullptr;
}

// A return's lines are a few kilobytes; with this much reserved, emptying the text keeps it.
constexpr int kEfileReserved = 16 * 1024;

// A stream that appends what is written to the text its channel points at.
template <class Channel>
ssize_t appendToText(void* cookie, const char* data, size_t size)
{
    // The full size is reported even when no text is attached. A smaller count would mark the
    // stream as failed, and the bytes are meant to be dropped then.
    if (QByteArray* text = static_cast<Channel*>(cookie)->text)
        text->append(data, static_cast<int>(size));
    return static_cast<ssize_t>(size);
}

} // namespace

void ReturnDocument::recalculate()
{
    if (m_returns.empty())
        return;
    // What was entered must be taken before the passes run, since they may overwrite it. The first
    // time it comes from the input; later the input may be out of date, so the fields are compared
    // with what the last calculation left in them.
    for (auto& r : m_returns) {
        if (!r->enteredRead)
            readEntered(*r);
        else
            takeEdits(*r);
    }
    calculatePasses();
    calculateChecksAndEfile();
    refreshPages();
}

// Can be run again on the same returns, which findNotices does to record reasons: the provincial
// tax is put back to its starting amount first, or a second run would add the tax twice. The
// credits of both returns are complete before the spouses exchange amounts, and the exchange is
// complete in both directions before either tax is calculated.
void ReturnDocument::calculatePasses()
{
    // The federal return is set from the input when the return is built; of it the passes
    // change only the provincial tax, which they add to.
    for (auto& r : m_returns)
        r->t1->provincialTax = r->input.federal.provincialTaxBefore;
    for (auto& r : m_returns) {
        FederalObjects& f = r->federal;
        r->manager->CalcProvCredits(r->t1.get(), ptr(f.schedule2), nullptr, &f.dividends, ptr(f.spouseAndDependants),
                                    ptr(f.schedule9), nullptr, ptr(f.tuitionAddition), nullptr, nullptr, nullptr);
    }
    if (isCoupled()) {
        m_returns[0]->manager->ExchangeCoupledInfoForSch2(m_returns[1]->manager);
        m_returns[1]->manager->ExchangeCoupledInfoForSch2(m_returns[0]->manager);
    }
    for (auto& r : m_returns) {
        FederalObjects& f = r->federal;
        r->manager->CalcProvTax(r->t1.get(), ptr(f.t2203), nullptr, ptr(f.schedule3), nullptr, ptr(f.t1206),
                                &r->t2036List, ptr(f.t691), nullptr, ptr(f.t2017));
    }
    // The federal return from the slips goes on from line 40400, its line 42800 the module's tax.
    for (auto& r : m_returns) {
        // Only a return made from slips has this part. It has to wait for CalcProvTax, which
        // completes the provincial tax passed here.
        if (r->federalReturn)
            fedreturn::finishReturn(*r->federalReturn, r->federalInput, r->t1->provincialTax);
    }
}

ReturnDocument::EfileChannel* ReturnDocument::efileChannel(size_t position)
{
    // Streams are opened on first use and kept, one for each position. Every channel is its own
    // heap object, so the address given to the stream as its cookie stays good when the vector
    // grows.
    while (m_efileChannels.size() <= position) {
        auto channel = std::make_unique<EfileChannel>();
        cookie_io_functions_t io{};
        io.write = appendToText<EfileChannel>;
        channel->file = fopencookie(channel.get(), "w", io);
        // The buffer size has to be set before anything is written to the stream. The file stays
        // null if the stream could not be opened, so users of the channel test it.
        if (channel->file)
            std::setvbuf(channel->file, nullptr, _IOFBF, kEfileReserved);
        m_efileChannels.push_back(std::move(channel));
    }
    return m_efileChannels[position].get();
}

// Runs after the passes of both returns, as the checks compare finished amounts. It goes over the
// returns more than once, because the coupled check of the first return already reads the second
// one's manager.
void ReturnDocument::calculateChecksAndEfile()
{
    for (size_t i = 0; i < m_returns.size(); ++i) {
        TaxReturn& r = *m_returns[i];
        r.messages.clear();
        // The order of the types is the order of the messages in the result, with the schedule's
        // warnings and the manager's checks after them.
        for (const int type : {FORM_SK_TAX, FORM_SK_SCH11, FORM_SK_RC360, FORM_T1284}) {
            if (CTaxData_Form* f = formOfType(r, type))
                f->Validate(0, r.messages);
        }
        if (CTaxData_Form* s2 = formOfType(r, FORM_SK_SCH2))
            s2->Warning(r.messages);
        r.manager->CheckFedProvClaims(r.messages, r.t1.get(), ptr(r.federal.schedule2), nullptr, nullptr,
                                      ptr(r.federal.schedule11), nullptr, nullptr);
        // 1 - i is the other return of the couple: 1 for the taxpayer, 0 for the spouse.
        if (isCoupled())
            r.manager->CheckCoupledClaims(r.messages, m_returns[1 - i]->manager);
    }
    for (size_t i = 0; i < m_returns.size(); ++i) {
        TaxReturn* r = m_returns[i].get();
        EfileChannel* channel = efileChannel(i);
        // Attached anew for each calculation, because release clears the pointer while the stream
        // lives on.
        channel->text = &r->efileText;
        // Emptied, not freed: the storage reserved for the text stays for the next lines.
        r->efileText.resize(0);
        r->efileText.reserve(kEfileReserved); // again, if a copy of the last text shared it
        r->efileLineCount = 0;
        r->efileValues.clear();
        NetfileGenObjParamStru param;
        param.fp = channel->file;
        param.pLineCount = &r->efileLineCount;
        param.pValueMap = &r->efileValues;
        for (const TaxReturn::Form& f : r->forms)
            f.data->WriteNetfile(0, param);
        // Without the flush the last lines would stay in the stream's buffer: this text would lack
        // them, and they would turn up at the head of the next one.
        if (channel->file)
            std::fflush(channel->file);
    }
    for (auto& r : m_returns) {
        r->provincialBlock = TaxData_ProvincialBlock();
        r->manager->copyProvAmountsToFed(&r->provincialBlock, 0, 0, 0);
    }
    // Comes last, and may run the passes again for their reasons; the messages and the filing text
    // are finished by then.
    findNotices();
}

namespace {

// The entered value of a number, a whole number or a flag; nothing for a text or a date.
std::optional<double> enteredNumber(const JsonValue& v)
{
    // Flags become 1 or 0, the same form in which fieldNumber gives them, so an entry and its
    // field can be compared directly.
    if (v.isNumber())
        return v.toNumber();
    if (v.isBool())
        return v.toBool() ? 1.0 : 0.0;
    return std::nullopt;
}

// An entry that came out different, with the return its notice goes to. The notice is held back
// until its source or limit has been filled in.
struct Replaced {
    ReturnDocument::TaxReturn* r;
    const CField* field;
    Notice notice;
};

// The key of the form of `r` that holds `source` (a field, a worksheet or a worksheet's field).
QString formKeyOf(const ReturnDocument::TaxReturn& r, const void* source)
{
    // Compares addresses only, so `source` need not be of a known type. The result is empty when
    // nothing in this return has that address, for instance when it belongs to the spouse's forms.
    for (const ReturnDocument::TaxReturn::Form& f : r.forms) {
        for (const CField* field : f.data->fieldList()) {
            if (field == source)
                return f.key;
        }
        for (const CWSBaseData* ws : f.data->worksheetList()) {
            if (ws == source)
                return f.key;
            for (const CField* field : ws->fields()) {
                if (field == source)
                    return f.key;
            }
        }
    }
    return QString();
}

// Why the calculation replaced an entry, from what it recorded: the federal key or the other
// form it takes the amount from, or the year's limit that kept it; nothing when it says neither.
void findReason(const explain::Recorder& recorder, const ReturnDocument::TaxReturn& r, const CField* field,
                Notice& notice)
{
    // Without a record for the field the notice stays as it is, and its text then says only that
    // the calculation sets the amount.
    const explain::Entry* e = recorder.find(field);
    if (!e)
        return;
    for (const explain::Term& t : e->terms) {
        // The days of residence and a rate only scale an amount: they are not where it comes from.
        if (t.show == explain::Show::Days || t.show == explain::Show::Rate)
            continue;
        if (t.kind == explain::Term::Kind::Federal && t.name) {
            notice.source = QStringLiteral("federal.") + QLatin1String(t.name);
            return;
        }
        if (t.kind == explain::Term::Kind::Field || t.kind == explain::Term::Kind::Worksheet) {
            // A term from the entry's own form is no answer to where the amount comes from, so the
            // search goes on to the next term.
            const QString key = formKeyOf(r, t.source);
            if (!key.isEmpty() && key != notice.form) {
                notice.source = key;
                return;
            }
        }
    }
    // A limit explains only an amount that went down. Entered 700, now 500, with a figure of 500
    // among the terms, gives the limit 500; the half cent allows for rounding in the calculation.
    if (notice.now < notice.entered) {
        for (const explain::Term& t : e->terms) {
            if (t.kind == explain::Term::Kind::Figure && std::fabs(t.value - notice.now) < 0.005) {
                notice.limit = t.value;
                return;
            }
        }
    }
    // A rule that names another form takes the amount from it even when the return has not
    // that form (the amount is then nil).
    const QString rule = QLatin1String(e->rule);
    static const std::pair<const char*, const char*> named[] = {
        {"SK(S11)", "SK_S11"}, {"SK(S2)", "SK_S2"}, {"RC360", "RC360"}, {"T1237", "T1237"}, {"T1284", "T1284"}};
    // The last resort, after the terms: the first form named in the rule's text other than the
    // notice's own becomes the source.
    for (const auto& n : named) {
        if (rule.contains(QLatin1String(n.first)) && notice.form != QLatin1String(n.second)) {
            notice.source = QLatin1String(n.second);
            return;
        }
    }
}

} // namespace

// Carries the entries of an earlier document over to this one, so that notices about replaced
// entries survive a rebuild. The returns are paired by position. Call it after build and before
// the first recalculate, which would otherwise read the entries from the input.
void ReturnDocument::takeEntriesOf(const ReturnDocument& before)
{
    for (size_t i = 0; i < m_returns.size() && i < before.m_returns.size(); ++i) {
        TaxReturn& r = *m_returns[i];
        const TaxReturn& was = *before.m_returns[i];
        r.entered.clear();
        for (const TaxReturn::Entered& e : was.entered) {
            const CTaxData_Form* form = r.form(e.form);
            if (!form)
                continue;
            // The pointer in the old entry belongs to the other document's form, so the field is
            // looked up here by name, with "worksheet/field" split at the slash. An entry whose
            // form or field does not exist here is dropped.
            const CField* field = nullptr;
            const int slash = e.name.indexOf(QLatin1Char('/'));
            if (slash < 0) {
                field = form->findField(e.name);
            } else {
                for (const CWSBaseData* ws : form->worksheetList()) {
                    if (ws->name() == e.name.left(slash))
                        field = ws->field(e.name.mid(slash + 1));
                }
            }
            if (field)
                r.entered.push_back({e.form, e.name, field, e.value});
        }
        // Makes recalculate go to takeEdits and keep these entries. In a document just built, no
        // calculated values are kept yet, so takeEdits finds nothing to change.
        r.enteredRead = true;
    }
}

void ReturnDocument::readEntered(TaxReturn& r)
{
    r.enteredRead = true;
    r.entered.clear();
    for (const auto& entered : r.input.forms) {
        const CTaxData_Form* form = r.form(entered.first);
        if (!form || !entered.second.isObject())
            continue;
        // Texts and dates give no number and unknown names give no field; neither is noted, so
        // they never lead to a notice.
        const auto add = [&](const CField* field, const JsonValue& value, const QString& name) {
            if (const auto v = enteredNumber(value); v && field)
                r.entered.push_back({entered.first, name, field, *v});
        };
        NameFinder<CField> fields(form->fieldList());
        NameFinder<CWSBaseData> worksheets(form->worksheetList());
        for (const JsonValue::Member& m : entered.second.members()) {
            if (!m.second.isObject()) {
                add(fields.find(m.first), m.second, m.first);
                continue;
            }
            // An object among the members stands for a worksheet. Its fields are noted as
            // "worksheet/field", the same names that keepCalculated and takeEntriesOf use.
            if (CWSBaseData* ws = worksheets.find(m.first)) {
                NameFinder<CField> wsFields(ws->fields());
                for (const JsonValue::Member& w : m.second.members())
                    add(wsFields.find(w.first), w.second, m.first + QLatin1Char('/') + w.first);
            }
        }
    }
}

// Finds edits by difference: a field that no longer holds what the last calculation left in it was
// changed since. Say 100 was entered and the calculation made it 80. If the field still holds 80,
// the entry stays 100 and its notice is given again; if it now holds 90, the entry becomes 90.
void ReturnDocument::takeEdits(TaxReturn& r)
{
    for (const TaxReturn::Entered& c : r.calculated) {
        const auto now = fieldNumber(*c.field);
        // An exact comparison is right here: both numbers are the same stored value unless someone
        // wrote to the field, so no rounding comes between them.
        if (!now || *now == c.value)
            continue;
        const auto same = std::find_if(r.entered.begin(), r.entered.end(),
                                       [&](const TaxReturn::Entered& e) { return e.field == c.field; });
        if (same != r.entered.end())
            same->value = *now;
        else
            r.entered.push_back({c.form, c.name, c.field, *now});
    }
}

void ReturnDocument::keepCalculated(TaxReturn& r)
{
    // The list of fields is made once, after the first calculation, and later only its values are
    // refreshed. That holds as long as the forms keep their fields, which a new build ends
    // together with the whole return.
    if (r.calculated.empty()) {
        for (const TaxReturn::Form& f : r.forms) {
            for (const CField* field : f.data->fieldList())
                r.calculated.push_back({f.key, field->name(), field, 0});
            for (const CWSBaseData* ws : f.data->worksheetList()) {
                for (const CField* field : ws->fields())
                    r.calculated.push_back({f.key, ws->name() + QLatin1Char('/') + field->name(), field, 0});
            }
        }
    }
    for (TaxReturn::Entered& c : r.calculated)
        c.value = fieldNumber(*c.field).value_or(0);
}

// Compares the entries with the calculated fields, finds a reason for each difference, and then
// adds the notices about the federal input. Replaced entries come first in each return's list,
// then negative entries, Schedule SK(S2), and the federal amounts.
void ReturnDocument::findNotices()
{
    std::vector<Replaced> replaced;
    // Entries kept below zero on a line that cannot be (one the calculation replaced is told so).
    std::vector<std::pair<TaxReturn*, const TaxReturn::Entered*>> negative;
    // The lines of the forms as the loaded module lists them; without its table, no line is named.
    std::shared_ptr<const LineTable> lines;
    for (auto& own : m_returns) {
        TaxReturn& r = *own;
        r.notices.clear();
        for (const TaxReturn::Entered& e : r.entered) {
            const auto now = fieldNumber(*e.field);
            if (!now)
                continue;
            // Less than half a cent apart counts as unchanged: an entry of 100.004 against a
            // calculated 100.00 gives no notice.
            if (std::fabs(e.value - *now) < 0.005) {
                // The address of the entry is kept, so r.entered must not grow or shrink until the
                // loop over `negative` below has run.
                if (e.value < 0 && !entryMayBeNegative(*e.field))
                    negative.push_back({&r, &e});
                continue;
            }
            Notice n;
            n.form = e.form;
            n.field = e.name;
            n.whole = e.field->kind() == CField::Kind::Int || e.field->kind() == CField::Kind::Bool;
            // The table is asked for only when a first notice needs it. If it cannot be read, the
            // notice names the field in place of the line.
            if (!lines)
                lines = LineTable::of(*this, nullptr);
            if (const FormLines* formLines = lines ? lines->form(e.form) : nullptr) {
                for (const FormLine& l : formLines->lines) {
                    if (l.field == e.name) {
                        n.line = l.line;
                        n.whole = n.whole || l.show == FormLine::Show::Count; // a count held as an amount
                        break;
                    }
                }
            }
            n.entered = e.value;
            n.now = *now;
            replaced.push_back({&r, e.field, n});
        }
    }
    if (!replaced.empty()) {
        // Where each replaced entry is taken from, as the calculation says when it records. The
        // same entries replaced alike keep what was found for them; else the recorder of this
        // very calculation tells, when one stands (the window explains each calculation), or one
        // run recorded for them, which gives the same amounts.
        bool known = true;
        for (Replaced& x : replaced) {
            // The reason is taken as unchanged only if the same field went from the same entry to
            // the same result. One entry that fails this sends the whole set to be explained anew.
            const auto same = std::find_if(m_reasons.begin(), m_reasons.end(), [&](const Reason& k) {
                return k.field == x.field && k.entered == x.notice.entered && k.now == x.notice.now;
            });
            if (same == m_reasons.end()) {
                known = false;
                break;
            }
            x.notice.source = same->source;
            x.notice.limit = same->limit;
        }
        if (!known) {
            // Declared outside the inner block because it is read after the recording has ended;
            // the recording itself stops with that block.
            explain::Recorder own;
            const explain::Recorder* recorder = explain::recorder();
            if (!recorder) {
                const explain::Recording recording(own);
                calculatePasses();
                recorder = &own;
            }
            // Only the reasons of the present calculation are kept, so the list does not grow with
            // each edit.
            m_reasons.clear();
            for (Replaced& x : replaced) {
                findReason(*recorder, *x.r, x.field, x.notice);
                m_reasons.push_back({x.field, x.notice.entered, x.notice.now, x.notice.source, x.notice.limit});
            }
        }
        for (Replaced& x : replaced)
            x.r->notices.push_back(std::move(x.notice));
    }
    for (const auto& [r, e] : negative) {
        Notice n;
        n.kind = Notice::Kind::NegativeEntry;
        n.form = e->form;
        n.field = e->name;
        if (!lines)
            lines = LineTable::of(*this, nullptr);
        n.line = lines ? lines->lineOf(e->form, e->name) : QString();
        n.entered = e->value;
        r->notices.push_back(n);
    }
    // Must follow the recording run above, which may write the fields again: the values kept here
    // are what takeEdits compares with next time.
    for (auto& r : m_returns)
        keepCalculated(*r);
    if (isCoupled() && m_trySchedule2)
        findSchedule2Notices();
    for (auto& own : m_returns) {
        TaxReturn& r = *own;
        const FederalInput& f = r.input.federal;
        // The half cent keeps a rounding difference between two equal amounts from raising a
        // notice.
        if (f.taxableIncome > f.netIncome + 0.005) {
            Notice n;
            n.kind = Notice::Kind::TaxableAboveNet;
            n.key = QStringLiteral("taxableIncome");
            n.entered = f.taxableIncome;
            n.limit = f.netIncome;
            r.notices.push_back(n);
        }
        const auto aboveMaximum = [&](const QString& key, double amount, double maximum) {
            if (amount <= maximum + 0.005)
                return;
            Notice n;
            n.kind = Notice::Kind::AboveMaximum;
            n.key = key;
            n.entered = amount;
            n.limit = maximum;
            r.notices.push_back(n);
        };
        // One maximum for the base contributions of employment and self-employment together.
        QStringList cpp;
        // Only contributions that are not zero are named, with cppEmployment standing in when all
        // three are.
        if (f.cppEmployment != 0 || (f.cppRc269 == 0 && f.cppSelfEmployment == 0))
            cpp << QStringLiteral("cppEmployment");
        if (f.cppRc269 != 0)
            cpp << QStringLiteral("cppRc269");
        if (f.cppSelfEmployment != 0)
            cpp << QStringLiteral("cppSelfEmployment");
        // The text already puts "federal." before the first key, so the joint supplies it for the
        // others: the notice reads "federal.cppEmployment + federal.cppRc269".
        aboveMaximum(cpp.join(QStringLiteral(" + federal.")), f.cppEmployment + f.cppRc269 + f.cppSelfEmployment,
                     fed2020::kBaseCppMaximum);
        aboveMaximum(QStringLiteral("ei"), f.ei, fed2020::kEiPremiumMaximum);
        aboveMaximum(QStringLiteral("eiSelfEmployment"), f.eiSelfEmployment, fed2020::kEiPremiumMaximum);
        for (const ReturnKey* k : nonNegativeFederalKeys()) {
            // The entry is a pointer to the amount or to an optional amount. An absent one leaves
            // v at 0, which raises no notice, so only an amount really given below zero is told.
            const ReturnEntry entry = k->entry(r.input, 0);
            double v = 0;
            if (const auto* d = std::get_if<double*>(&entry); d && *d)
                v = **d;
            else if (const auto* o = std::get_if<std::optional<double>*>(&entry); o && *o && **o)
                v = ***o;
            if (v < 0) {
                Notice n;
                n.kind = Notice::Kind::Negative;
                n.key = QLatin1String(k->name);
                n.line = QLatin1String(k->line);
                n.entered = v;
                r.notices.push_back(n);
            }
        }
        if (r.federalReturn) {
            for (const fedreturn::LeftOut rule : r.federalReturn->leftOut) {
                Notice n;
                n.kind = Notice::Kind::LeftOut;
                // The rule's number travels in the field for an amount; noticeText turns it back
                // into the position of its text.
                n.entered = static_cast<double>(rule);
                r.notices.push_back(n);
            }
        }
    }
}

namespace {

// The amount of `field` when it is one the return file could not hold again, else nothing.
std::optional<double> amountBeyond(const CField& field)
{
    // Whole numbers, flags, texts and dates are not looked at; the limit is one for amounts.
    if (field.kind() != CField::Kind::Float && field.kind() != CField::Kind::Percent)
        return std::nullopt;
    const double v = static_cast<const CFloatField&>(field).value;
    // An infinite amount or one that is not a number counts as beyond the limit too, and is
    // returned so that the message can show it.
    if (std::isfinite(v) && std::fabs(v) <= kMaxAmount)
        return std::nullopt;
    return v;
}

} // namespace

namespace {

// Every field of `from` into the same field of `to`, a form of the same type: what the return
// holds as it stands, entries made since it was read included.
void copyFieldValues(const CTaxData_Form& from, CTaxData_Form& to)
{
    // The kind of `a` decides the cast of both sides, so the two fields must be of the same kind.
    // Pairing by position gives that only between forms of the same type.
    const auto copy = [](const CField& a, CField& b) {
        switch (a.kind()) {
        case CField::Kind::Float:
        case CField::Kind::Percent:
            static_cast<CFloatField&>(b).value = static_cast<const CFloatField&>(a).value;
            break;
        case CField::Kind::Int:
            static_cast<CIntField&>(b).value = static_cast<const CIntField&>(a).value;
            break;
        case CField::Kind::Bool:
            static_cast<CBoolField&>(b).value = static_cast<const CBoolField&>(a).value;
            break;
        case CField::Kind::String:
            static_cast<CStringField&>(b).value = static_cast<const CStringField&>(a).value;
            break;
        case CField::Kind::Date:
            static_cast<CDateField&>(b).value = static_cast<const CDateField&>(a).value;
            break;
        }
    };
    for (size_t i = 0; i < from.fieldList().size() && i < to.fieldList().size(); ++i)
        copy(*from.fieldList()[i], *to.fieldList()[i]);
    for (size_t w = 0; w < from.worksheetList().size() && w < to.worksheetList().size(); ++w) {
        const auto& a = from.worksheetList()[w]->fields();
        const auto& b = to.worksheetList()[w]->fields();
        for (size_t i = 0; i < a.size() && i < b.size(); ++i)
            copy(*a[i], *b[i]);
    }
}

// The Saskatchewan tax of both returns of a household, SK428 line 80.
double householdTax(const ReturnDocument& doc)
{
    // A return without the form or the field adds nothing to the sum.
    double tax = 0;
    for (const auto& r : doc.returns()) {
        const CTaxData_Form* sk428 = r->form(QStringLiteral("SK428"));
        const CField* f = sk428 ? sk428->findField(QStringLiteral("fld_SK_tax")) : nullptr;
        if (const auto n = f ? fieldNumber(*f) : std::nullopt)
            tax += *n;
    }
    return tax;
}

} // namespace

// Finds what the transfer would save by calculating it. Each return that has no Schedule SK(S2) is
// tried on its own copy, so both spouses may get a notice, each for the schedule on that return
// alone. Needs both returns, which is why findNotices calls it only for a couple.
void ReturnDocument::findSchedule2Notices()
{
    // The copies below are not this return: an explanation being recorded must not see them.
    const explain::Paused paused;
    const double tax = householdTax(*this);
    for (size_t i = 0; i < m_returns.size(); ++i) {
        if (formOfType(*m_returns[i], FORM_SK_SCH2))
            continue;
        // The household again, on a copy, with Schedule SK(S2) and federal Schedule 2 on this return.
        ReturnInput inputs[2] = {m_returns[0]->input, m_returns[1]->input};
        ReturnInput& with = inputs[i];
        with.forms.emplace_back(QStringLiteral("SK_S2"), JsonValue::object());
        if (!with.federal.schedule2)
            with.federal.schedule2.emplace();
        // The spouse's input is attached after the schedule was added, as it may be the spouse's
        // that was changed.
        inputs[0].coupled = std::make_shared<ReturnInput>(inputs[1]);
        ReturnDocument copy;
        copy.useModuleOf(*this);
        copy.m_trySchedule2 = false;
        InputError error;
        // A copy the module refuses gives no notice; the error is not passed on, since the
        // person's own return is not at fault.
        if (!copy.build(inputs[0], &error))
            continue;
        for (size_t j = 0; j < m_returns.size(); ++j) {
            // The input does not hold edits made since it was read, so the current fields are
            // copied over it. The added schedule has no counterpart in this return and stays as it
            // was built.
            for (const TaxReturn::Form& f : m_returns[j]->forms) {
                if (CTaxData_Form* same = copy.m_returns[j]->form(f.key))
                    copyFieldValues(*f.data, *same);
            }
        }
        // The passes alone are enough: the comparison needs only the tax, not checks, filing text
        // or notices.
        copy.calculatePasses();
        // With 5,000.00 now and 4,600.00 on the copy, the saving is 400.00. A higher tax gives a
        // negative number and is dropped by the same test as a saving below half a cent.
        const double saved = tax - householdTax(copy);
        if (saved < 0.005)
            continue;
        Notice n;
        n.kind = Notice::Kind::Schedule2;
        n.entered = saved;
        m_returns[i]->notices.push_back(n);
    }
}

// Goes through taxpayer before spouse, and in a form through its own fields before its worksheets,
// so the same return always names the same amount. Nothing means that no amount exceeds the limit.
std::optional<ReturnDocument::AmountBeyondLimit> ReturnDocument::firstAmountBeyondLimit() const
{
    for (const auto& r : m_returns) {
        const bool onSpouse = r.get() == spouse();
        for (const TaxReturn::Form& f : r->forms) {
            for (const CField* field : f.data->fieldList()) {
                if (const auto amount = amountBeyond(*field))
                    return AmountBeyondLimit{onSpouse, f.key, field->name(), field->code(), *amount};
            }
            for (const CWSBaseData* ws : f.data->worksheetList()) {
                for (const CField* field : ws->fields()) {
                    if (const auto amount = amountBeyond(*field))
                        return AmountBeyondLimit{onSpouse, f.key, ws->name() + QLatin1Char('/') + field->name(),
                                                 field->code(), *amount};
                }
            }
        }
    }
    return std::nullopt;
}

// Empty when no amount is beyond the limit, so callers can use the text itself as the test.
QString ReturnDocument::amountBeyondLimit() const
{
    const auto beyond = firstAmountBeyondLimit();
    if (!beyond)
        return QString();
    // A field without a code has no line to name; the text then gives only its form and name.
    const QString line = beyond->code != 0 ? QStringLiteral(" line %1").arg(beyond->code) : QString();
    return QStringLiteral("%1%2%3 (%4): the calculation gives %5, beyond the 10^12 a return file can hold")
        .arg(beyond->spouse ? QStringLiteral("the spouse's ") : QString(), beyond->form, line, beyond->field,
             std::isfinite(beyond->amount) ? QString::number(beyond->amount, 'f', 2) : QString::number(beyond->amount));
}

void ReturnDocument::refillChildrenChart(CTaxData_Form* form)
{
    // The form is looked for by address to learn which return it belongs to, because each return
    // has its own manager and dependants. A form that is in neither return changes nothing.
    for (auto& r : m_returns) {
        for (const TaxReturn::Form& f : r->forms) {
            if (f.data == form) {
                r->manager->applyDependantInfo(FORM_SK_TAX, &r->dependants);
                return;
            }
        }
    }
}

namespace {

// Builds a tree through the calls a JsonStream takes, so that one description of a document
// gives both the tree and the text.
class JsonTreeBuilder {
public:
    void beginObject() { open(JsonValue::object()); }
    void endObject() { m_open.pop_back(); }
    void beginArray() { open(JsonValue::array()); }
    void endArray() { m_open.pop_back(); }
    void key(const QString& name) { m_key = name; }
    void null() { put(JsonValue::null()); }
    void boolean(bool b) { put(JsonValue::boolean(b)); }
    void number(double n) { put(JsonValue::number(n)); }
    void string(const QString& s) { put(JsonValue::string(s)); }
    // Applies to the innermost open object or array, so it belongs directly after the begin call.
    void reserve(size_t count) { m_open.back()->reserve(count); }
    // Moves the tree out, so it is called once, after the outermost value has been closed.
    JsonValue take() { return std::move(m_root); }

private:
    // The parent of an open value gains nothing until it closes, so pointers to it hold.
    JsonValue& put(JsonValue v)
    {
        if (m_open.empty()) {
            m_root = std::move(v);
            return m_root;
        }
        // The key is used up at this moment, also for a value that is about to be opened. The keys
        // set inside that value may therefore overwrite m_key without harm to the parent.
        JsonValue& parent = *m_open.back();
        return parent.isObject() ? parent.insert(m_key, std::move(v)) : parent.append(std::move(v));
    }
    void open(JsonValue v) { m_open.push_back(&put(std::move(v))); }

    JsonValue m_root;
    std::vector<JsonValue*> m_open;
    QString m_key;
};

// A field's value as its toJson() gives it, read directly for the kinds that hold a number or
// a text.
template <class Out>
void fieldValue(const CField& f, Out& out)
{
    // Amounts, whole numbers and flags all leave as plain numbers, a flag as 1 or 0.
    if (const auto n = fieldNumber(f)) {
        out.number(*n);
    } else if (f.kind() == CField::Kind::String) {
        out.string(static_cast<const CStringField&>(f).value);
    } else {
        const JsonValue v = fromQt(f.toJson()); // a date: its text, or null
        if (v.isString())
            out.string(v.toString());
        else
            out.null();
    }
}

// Fields first, then each worksheet as an object under its own name, the layout restoreFormValues
// reads back. A worksheet's "result" is calculated, not entered: it is written only when asked
// for, since a return file holding it would be refused unless the worksheet had a field of that
// name.
template <class Out>
void formFields(const CTaxData_Form& form, bool withResults, Out& out)
{
    out.beginObject();
    out.reserve(form.fieldList().size() + form.worksheetList().size());
    for (const CField* f : form.fieldList()) {
        out.key(f->name());
        fieldValue(*f, out);
    }
    for (const CWSBaseData* ws : form.worksheetList()) {
        out.key(ws->name());
        out.beginObject();
        out.reserve(ws->fields().size() + 1);
        for (const CField* f : ws->fields()) {
            out.key(f->name());
            fieldValue(*f, out);
        }
        if (withResults && ws->hasResult()) {
            out.key(QStringLiteral("result"));
            out.number(ws->result());
        }
        out.endObject();
    }
    out.endObject();
}

template <class Out>
void efileValue(int code, const NetfileValue& v, Out& out)
{
    out.beginObject();
    out.key(QStringLiteral("code"));
    out.number(code);
    out.key(QStringLiteral("kind"));
    out.number(v.kind);
    out.key(QStringLiteral("value"));
    // The kind tells which member holds the value: the whole number for 3, the text for 4, the
    // amount for the others.
    switch (v.kind) {
    case 3:
        out.number(v.integer);
        break;
    case 4:
        // The length is bounded by the size of the array, so a text that fills it without a
        // closing zero is not read past its end.
        out.string(QString::fromUtf8(v.text, static_cast<int>(strnlen(v.text, sizeof v.text))));
        break;
    default:
        out.number(v.amount);
        break;
    }
    out.endObject();
}

// Describes one return through calls that JsonTreeBuilder and JsonStream both take. The order of
// the calls fixes the order of keys in the streamed text.
template <class Out>
void returnResult(const ReturnDocument::TaxReturn& r, bool withNotices, Out& out)
{
    out.beginObject();
    out.key(QStringLiteral("forms"));
    out.beginObject();
    for (const auto& f : r.forms) {
        out.key(f.key);
        formFields(*f.data, true, out);
    }
    out.endObject();
    out.key(QStringLiteral("messages"));
    out.beginArray();
    for (const CString& m : r.messages)
        out.string(m);
    out.endArray();
    if (withNotices) {
        out.key(QStringLiteral("notices"));
        out.beginArray();
        for (const Notice& n : r.notices)
            out.string(noticeText(n));
        out.endArray();
    }
    out.key(QStringLiteral("efile"));
    out.beginObject();
    out.key(QStringLiteral("text"));
    out.string(QString::fromUtf8(r.efileText));
    out.key(QStringLiteral("count"));
    out.number(r.efileLineCount);
    out.key(QStringLiteral("values"));
    out.beginArray();
    out.reserve(r.efileValues.size());
    for (const auto& v : r.efileValues)
        efileValue(v.first, v.second, out);
    out.endArray();
    out.endObject();
    out.key(QStringLiteral("federal"));
    out.beginObject();
    out.key(QStringLiteral("provincialTax"));
    out.number(r.t1->provincialTax);
    out.key(QStringLiteral("provincialBlock"));
    out.beginArray();
    out.reserve(std::size(r.provincialBlock.amounts));
    for (const double a : r.provincialBlock.amounts)
        out.number(a);
    out.endArray();
    out.endObject();
    // Present only for a return made from slips. Its lines are rounded to cents here for the
    // output, while the stored ones stay as they are.
    if (r.federalReturn) {
        out.key(QStringLiteral("federalReturn"));
        out.beginObject();
        out.key(QStringLiteral("lines"));
        out.beginObject();
        for (const auto& [line, amount] : r.federalReturn->lines) {
            out.key(QString::number(line));
            out.number(fedreturn::toCents(amount));
        }
        out.endObject();
        out.endObject();
    }
    out.endObject();
}

// A document without returns gives an empty object, and a single return gives no "spouse" key at
// all.
template <class Out>
void resultDocument(const ReturnDocument& doc, bool withNotices, Out& out)
{
    out.beginObject();
    if (!doc.returns().empty()) {
        out.key(QStringLiteral("taxpayer"));
        returnResult(doc.taxpayer(), withNotices, out);
        if (const ReturnDocument::TaxReturn* spouse = doc.spouse()) {
            out.key(QStringLiteral("spouse"));
            returnResult(*spouse, withNotices, out);
        }
    }
    out.endObject();
}

// Takes the forms from the fields as they stand now and everything else from the input. The
// results are left out, so the file can be read again by build.
JsonValue returnFile(const ReturnDocument::TaxReturn& r, const JsonValue* coupled)
{
    std::vector<std::pair<QString, JsonValue>> forms;
    for (const auto& f : r.forms)
        forms.emplace_back(f.key, formFieldsJson(*f.data, false));
    return returnFileJson(r.input, forms, coupled);
}

} // namespace

// The common measure for entries, edits and notices: a percent is stored like an amount, whole
// numbers and flags are widened to double, and a text or a date gives nothing.
std::optional<double> fieldNumber(const CField& f)
{
    switch (f.kind()) {
    case CField::Kind::Float:
    case CField::Kind::Percent:
        return static_cast<const CFloatField&>(f).value;
    case CField::Kind::Int:
        return static_cast<const CIntField&>(f).value;
    case CField::Kind::Bool:
        return static_cast<const CBoolField&>(f).value;
    default:
        return std::nullopt;
    }
}

JsonValue formFieldsJson(const CTaxData_Form& form, bool withResults)
{
    JsonTreeBuilder tree;
    formFields(form, withResults, tree);
    return tree.take();
}

JsonValue resultDocumentJson(const ReturnDocument& doc, bool withNotices)
{
    JsonTreeBuilder tree;
    resultDocument(doc, withNotices, tree);
    return tree.take();
}

// Writes the same description as resultDocumentJson with notices on, but straight into the bytes
// without building a tree first.
void appendResultDocumentCompact(const ReturnDocument& doc, QByteArray* out)
{
    JsonStream stream(out, false);
    resultDocument(doc, true, stream);
}

JsonValue savedReturnJson(const ReturnDocument& doc)
{
    if (doc.returns().empty())
        return JsonValue::object();
    // The spouse's file is made first and must stay alive during the second call, which takes it
    // by pointer to embed it.
    if (const ReturnDocument::TaxReturn* spouse = doc.spouse()) {
        const JsonValue coupled = returnFile(*spouse, nullptr);
        return returnFile(doc.taxpayer(), &coupled);
    }
    return returnFile(doc.taxpayer(), nullptr);
}
