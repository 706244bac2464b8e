#pragma once
// The e-file writer shared by the provincial forms. A form lists the lines it files as a const
// table of rows {code, field, kind}; the writer walks the table in order, converts each value
// by its kind, writes the return line to the host's stream and records it in the value map.
//
// A return line is four text lines: "<comm:ReturnLine>", the field code, the field value and
// "</comm:ReturnLine>". With a null stream nothing is written, but the map and the line counter
// are updated all the same. A value that is not finite, or too large for a 64-bit integer, is
// never filed: such a line leaves no trace.

#include "Helpers.h"
#include "Fields.h"

#include <cstddef>

namespace sk {

enum class NetfileKind {
    Dollars,       // whole dollars, half away from zero, a non-zero amount never filed as 0
    Cents,         // cents, truncated after a small nudge away from zero
    Children,      // the number of children as two characters
    Integer,       // an integer field, filed when not 0
    SpouseIncome,  // SK(S2) line 59120: always filed, the literal 1 below one dollar
};

// One filed line of a form: its e-file code, the member holding the value, and its kind.
template <class Form>
struct NetfileRow {
    constexpr NetfileRow(int c, CFloatField Form::*f, NetfileKind k) : code(c), amount(f), kind(k) {}
    constexpr NetfileRow(int c, CIntField Form::*f, NetfileKind k) : code(c), integer(f), kind(k) {}

    int code;
    CFloatField Form::*amount = nullptr;
    CIntField Form::*integer = nullptr;
    NetfileKind kind;
};

class NetfileWriter {
public:
    explicit NetfileWriter(NetfileGenObjParamStru& param) : m_param(param) {}

    // Each handles one line by the rule of its kind; false when the line is not handled.
    bool writeDollars(int code, double amount);
    bool writeCents(int code, double amount);
    bool writeChildren(int code, double count);
    bool writeInteger(int code, int value);
    bool writeSpouseIncome(int code, double amount);

    template <class Form, std::size_t N>
    void writeRows(const Form& form, const NetfileRow<Form> (&rows)[N])
    {
        for (const NetfileRow<Form>& row : rows)
            writeRow(row.code, row.kind, row.amount ? (form.*row.amount).value : 0.0,
                     row.integer ? (form.*row.integer).value : 0);
    }

private:
    void writeRow(int code, NetfileKind kind, double amount, int integer);
    // Inserts the entry (an existing code keeps its first entry) and counts the line.
    void record(int code, const NetfileValue& value);

    NetfileGenObjParamStru& m_param;
};

} // namespace sk
