#include "BenchSupport.h"

#include "ReturnCheck.h"

#include <QFile>

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <string>

QString everyFormReturnPath()
{
    return QStringLiteral(SK_BENCH_DIR "/every-form.json");
}

bool openDocument(ReturnDocument& doc, const QString& path, QString* error)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": cannot read");
        return false;
    }
    ReturnInput input;
    InputError fault;
    if (!readReturnFile(in.readAll(), &input, &fault)) {
        *error = fault.describe();
        return false;
    }
    if (!doc.loadModule(modulePath(), error))
        return false;
    if (!doc.build(input, &fault)) {
        *error = fault.describe();
        return false;
    }
    doc.recalculate();
    return true;
}

namespace {

template <class T>
T* ptr(std::optional<T>& o)
{
    return o ? &*o : nullptr;
}

} // namespace

void runPasses(ReturnDocument& doc)
{
    const auto& returns = doc.returns();
    for (const auto& r : returns)
        r->t1->provincialTax = r->input.federal.provincialTaxBefore;
    for (const auto& r : returns) {
        r->manager->CalcProvCredits(r->t1.get(), ptr(r->sch2), nullptr, &r->dividends, ptr(r->spouseDependant),
                                    ptr(r->sch9), nullptr, ptr(r->tuitionAddition), nullptr, nullptr, nullptr);
    }
    if (returns.size() == 2) {
        returns[0]->manager->ExchangeCoupledInfoForSch2(returns[1]->manager);
        returns[1]->manager->ExchangeCoupledInfoForSch2(returns[0]->manager);
    }
    for (const auto& r : returns) {
        r->manager->CalcProvTax(r->t1.get(), ptr(r->t2203), nullptr, ptr(r->sch3), nullptr, ptr(r->t1206),
                                &r->t2036List, ptr(r->t691), nullptr, ptr(r->t2017));
    }
}

void runChecksAndEfile(ReturnDocument& doc, FILE* stream)
{
    const auto& returns = doc.returns();
    for (size_t i = 0; i < returns.size(); ++i) {
        ReturnDocument::TaxReturn& r = *returns[i];
        r.messages.clear();
        for (const char* key : {"SK428", "SK_S11", "RC360", "T1284"}) {
            if (CTaxData_Form* f = r.form(QLatin1String(key)))
                f->Validate(0, r.messages);
        }
        if (CTaxData_Form* s2 = r.form(QStringLiteral("SK_S2")))
            s2->Warning(r.messages);
        r.manager->CheckFedProvClaims(r.messages, r.t1.get(), ptr(r.sch2), nullptr, nullptr, ptr(r.sch11), nullptr,
                                      nullptr);
        if (returns.size() == 2)
            r.manager->CheckCoupledClaims(r.messages, returns[1 - i]->manager);
    }
    std::rewind(stream);
    for (const auto& r : returns) {
        r->efileLineCount = 0;
        r->efileValues.clear();
        NetfileGenObjParamStru param;
        param.fp = stream;
        param.pLineCount = &r->efileLineCount;
        param.pValueMap = &r->efileValues;
        for (const ReturnDocument::TaxReturn::Form& f : r->forms)
            f.data->WriteNetfile(0, param);
    }
}

long residentKb()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long peakResidentKb()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}
