#pragma once
// The host's document for one return, or for the two returns of a coupled return: it loads the
// provincial module, builds each return's manager, federal objects and provincial forms from a
// return file, and runs the calculation, the checks and the e-file in the host's order.

#include "Notices.h"
#include "ReturnFile.h"

#include "ProvincialTaxManager.h"
#include "TaxDocument.h"

#include <list>
#include <memory>
#include <optional>
#include <vector>

class ReturnDocument : public CTaxDocumentBase {
public:
    // One return: what the host holds for it and what its last calculation gave.
    struct TaxReturn {
        ReturnInput input; // without its coupled return
        CProvincialTaxManager* manager = nullptr;
        std::unique_ptr<TaxData_T1New> t1;
        DependantInfoStruct dependants;
        // The federal objects handed to the module, set from `input` when the return is built.
        FederalObjects federal;
        std::list<TaxData_T2209_2036*> t2036List; // the T2036 forms of `federal`, as the module takes them

        struct Form {
            QString key;
            CTaxData_Form* data;
        };
        std::vector<Form> forms; // in the host's order

        std::list<CString> messages;
        // The program's own warnings about the input (Notices.h), found after each calculation.
        std::vector<Notice> notices;
        // A number the person entered: from the return file, or changed between two
        // calculations (typed on a page). The notices compare it with what the calculation left.
        struct Entered {
            QString form;  // the form's key
            QString name;  // "fld_x", or "worksheet/field"
            const CField* field;
            double value;
        };
        std::vector<Entered> entered;
        bool enteredRead = false; // `entered` holds the file's entries, or those taken over
        // Every number of the forms as the last calculation left it, to see what is changed
        // before the next one; empty before the first.
        std::vector<Entered> calculated;
        // The forms write their lines through a stream of the document's, which appends them to
        // `efileText`; its storage is reused over every calculation.
        QByteArray efileText;
        int efileLineCount = 0;
        NetfileValueMap efileValues;
        TaxData_ProvincialBlock provincialBlock;
        // With slips: the federal return calculated from them, to line 35000 before the passes
        // and to line 48500 after them.
        std::optional<fedreturn::Return> federalReturn;
        fedreturn::Input federalInput; // the slips with the person and the household

        CTaxData_Form* form(const QString& key) const;
    };

    ReturnDocument();
    ~ReturnDocument() override;

    // Loads the module at `path` and finds its entry. False, with the reason, when it cannot.
    bool loadModule(const QString& path, QString* error);
    // Takes the module `other` has loaded, to build another return without loading it again.
    void useModuleOf(const ReturnDocument& other);
    // After build(): what was entered in `before`, a document of the same return rebuilt around
    // other information, in place of the values the file gives (which are then the last
    // calculation's, not entries).
    void takeEntriesOf(const ReturnDocument& before);

    // Builds the return (and its coupled return) up to the restored entered values; refuses
    // field names and values the forms do not take, and dependant positions beyond the list.
    // Nothing is calculated yet. Call once, after loadModule().
    bool build(const ReturnInput& input, InputError* error);

    // The two passes over every return (with the exchange between a couple's returns between
    // them), each run starting from the federal return as entered.
    void calculatePasses();
    // Every check in the host's order, each return's e-file lines and the copy of the provincial
    // amounts to the federal return; after calculatePasses().
    void calculateChecksAndEfile();
    // calculatePasses(), calculateChecksAndEfile(), then the open pages shown again.
    void recalculate() override;
    // Empty when every amount the last calculation left in the forms and worksheets fits the
    // return file's limit (kMaxAmount), so that the saved return loads again; otherwise one line
    // naming the first that does not: its form, its line and the amount.
    QString amountBeyondLimit() const;
    // The same amount as parts, for a message in the reader's language.
    struct AmountBeyondLimit {
        bool spouse = false; // on the coupled spouse's return
        QString form;        // the form's key
        QString field;       // "fld_x", or "worksheet/field"
        int code = 0;        // its line code, 0 when it has none
        double amount = 0;
    };
    std::optional<AmountBeyondLimit> firstAmountBeyondLimit() const;
    void refillChildrenChart(CTaxData_Form* form) override;

    bool isCoupled() const { return m_returns.size() == 2; }
    const TaxReturn& taxpayer() const { return *m_returns.front(); }
    const TaxReturn* spouse() const { return isCoupled() ? m_returns.back().get() : nullptr; }
    const std::vector<std::unique_ptr<TaxReturn>>& returns() const { return m_returns; }

private:
    bool buildReturn(TaxReturn& r, const QString& path, InputError* error);
    void findNotices();
    void readEntered(TaxReturn& r);
    void takeEdits(TaxReturn& r);
    void keepCalculated(TaxReturn& r);
    void findSchedule2Notices();
    void resetFederal(TaxReturn& r);
    void calculateFederalTo35000(TaxReturn& r);
    void release();

    // A stream kept open for the document's life, one per place in the returns, so that neither
    // a calculation nor a new return opens one: streams are opened and closed under a lock that
    // every thread of the process shares.
    struct EfileChannel {
        FILE* file = nullptr;
        QByteArray* text = nullptr; // of the return being written
    };
    EfileChannel* efileChannel(size_t position);

    void* m_module = nullptr;
    GetTaxManagerFn m_getTaxManager = nullptr;
    std::vector<std::unique_ptr<TaxReturn>> m_returns;
    std::vector<std::unique_ptr<EfileChannel>> m_efileChannels;
    // Why each entry of the last calculation was replaced, for the same entries replaced alike
    // again (an entry's field, what was entered, what it became).
    struct Reason {
        const CField* field;
        double entered;
        double now;
        QString source;
        double limit;
    };
    std::vector<Reason> m_reasons;
    // Off in the copy that tries a return with Schedule SK(S2), which looks no further.
    bool m_trySchedule2 = true;
};

// The number a field holds, as the result document prints it (amounts, whole numbers and
// flags); nothing for a text or a date.
std::optional<double> fieldNumber(const CField& field);

// Every registered field of every form, by name in field-list order, worksheets by name with
// their fields and (`withResults`) their result.
JsonValue formFieldsJson(const CTaxData_Form& form, bool withResults);

// The result document of a calculated return (see the program's --json). Without its notices,
// it is the calculation alone: what a saved return must give again.
JsonValue resultDocumentJson(const ReturnDocument& doc, bool withNotices = true);
// The same document as compact text, appended to `out` without building the tree: the bytes
// writeJsonCompact(resultDocumentJson(doc)) gives.
void appendResultDocumentCompact(const ReturnDocument& doc, QByteArray* out);

// The return file of the document as it stands: its input with every saved field of every
// form, so that reading it back gives the same return.
JsonValue savedReturnJson(const ReturnDocument& doc);
