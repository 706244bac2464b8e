#include "NetfileWriter.h"

#include "Tolerance.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace sk {

namespace {

// Line 59120 shows the literal 1 up to this magnitude.
constexpr double kSpouseIncomeOneBelow = 0.99999999;
// Nudges a cent amount away from zero before truncation, so 12.34 files as 1234.
constexpr double kCentNudge = 0.000001;
// From this magnitude on, cents no longer fit 32 bits and take the 64-bit template.
constexpr double kCents64From = 21000000.0;

// Kinds of the value map's entries.
constexpr int kRecordDollars = 1;
constexpr int kRecordCents = 2;
constexpr int kRecordInteger = 3;
constexpr int kRecordText = 4;

// The templates, each with the opening and the closing line. D2 is two writes; C32 and IN
// are one, printing 32 bits; C64 prints 64 bits.
// Each write is its text formatted here with printf's decimal conversion and handed to the
// stream whole, which costs a fraction of a formatted print.
class LineText {
public:
    LineText& text(const char* s, std::size_t n)
    {
        std::memcpy(m_end, s, n);
        m_end += n;
        return *this;
    }
    template <std::size_t N>
    LineText& text(const char (&s)[N])
    {
        return text(s, N - 1);
    }
    LineText& number(long long v)
    {
        m_end = std::to_chars(m_end, m_buffer + sizeof m_buffer, v).ptr;
        return *this;
    }
    void writeTo(FILE* fp)
    {
        // One form writes to the stream at a time: no lock per write.
        fwrite_unlocked(m_buffer, 1, static_cast<std::size_t>(m_end - m_buffer), fp);
        m_end = m_buffer;
    }

private:
    char m_buffer[160];
    char* m_end = m_buffer;
};

// The opening line and the field-code line; the value line and the closing line.
LineText& codeLine(LineText& t, int code)
{
    return t.text("<comm:ReturnLine>\n<comm:FieldCode>").number(code).text("</comm:FieldCode>\n");
}

LineText& valueLine(LineText& t, long long value)
{
    return t.text("<comm:FieldValue>").number(value).text("</comm:FieldValue>\n</comm:ReturnLine>\n");
}

void printD2(FILE* fp, int code, int32_t value)
{
    LineText t;
    codeLine(t, code).writeTo(fp);
    valueLine(t, value).writeTo(fp);
}

void printC32(FILE* fp, int code, int32_t value)
{
    LineText t;
    valueLine(codeLine(t, code), value).writeTo(fp);
}

void printC64(FILE* fp, int code, long long value)
{
    LineText t;
    valueLine(codeLine(t, code), value).writeTo(fp);
}

// "%2.2s": at most two characters, right-aligned in a width of two.
void printTX(FILE* fp, int code, const char* text)
{
    const std::size_t n = strnlen(text, 2);
    const char padded[2] = {n == 2 ? text[0] : ' ', n == 2 ? text[1] : (n == 1 ? text[0] : ' ')};
    LineText t;
    codeLine(t, code).text("<comm:FieldValue>").text(padded, 2).text("</comm:FieldValue>\n</comm:ReturnLine>\n").writeTo(fp);
}

void printIN(FILE* fp, int code, int32_t value)
{
    LineText t;
    valueLine(codeLine(t, code), value).writeTo(fp);
}

void printONE(FILE* fp, int code)
{
    LineText t;
    codeLine(t, code).text("<comm:FieldValue>1</comm:FieldValue>\n</comm:ReturnLine>\n").writeTo(fp);
}

// v + 0.5 or v − 0.5, truncated toward zero.
double roundHalfAwayFromZero(double v)
{
    return std::trunc(v > 0.0 ? v + 0.5 : v - 0.5);
}

// For integral values: converting outside these ranges would be undefined.
bool fitsInt32(double n)
{
    return n >= static_cast<double>(INT32_MIN) && n <= static_cast<double>(INT32_MAX);
}

bool fitsInt64(double n)
{
    return n >= -0x1p63 && n < 0x1p63;
}

// A whole value in 32 bits when it fits, else with the 64-bit template. `twoWrites` picks D2
// over C32 for the 32-bit text (both read alike).
void printWhole(FILE* fp, int code, double n, bool twoWrites)
{
    if (!fitsInt32(n))
        printC64(fp, code, static_cast<long long>(n));
    else if (twoWrites)
        printD2(fp, code, static_cast<int32_t>(n));
    else
        printC32(fp, code, static_cast<int32_t>(n));
}

NetfileValue amountValue(int kind, double amount)
{
    NetfileValue v;
    v.kind = kind;
    v.amount = amount;
    return v;
}

} // namespace

void NetfileWriter::record(int code, const NetfileValue& value)
{
    // A form's codes mostly come in ascending order: the end is the usual place. Like insert(),
    // emplace_hint keeps an entry already there.
    if (m_param.pValueMap)
        m_param.pValueMap->emplace_hint(m_param.pValueMap->end(), code, value);
    if (m_param.pLineCount)
        ++*m_param.pLineCount;
}

bool NetfileWriter::writeDollars(int code, double amount)
{
    if (!(std::fabs(amount) > kTolerance)) // also refuses NaN
        return false;
    double n = roundHalfAwayFromZero(amount);
    if (n == 0.0)
        n = amount > 0.0 ? 1.0 : -1.0;
    if (!fitsInt64(n)) // infinity, or beyond any return
        return false;
    if (FILE* fp = m_param.fp) {
        printWhole(fp, code, n, true);
    }
    record(code, amountValue(kRecordDollars, n));
    return true;
}

bool NetfileWriter::writeCents(int code, double amount)
{
    if (!(std::fabs(amount) > kTolerance))
        return false;
    const double nudged = amount > 0.0 ? amount + kCentNudge : amount - kCentNudge;
    const double cents = std::trunc(nudged * 100.0);
    const bool narrow = std::fabs(nudged) < kCents64From;
    if (!narrow && !fitsInt64(cents))
        return false;
    if (FILE* fp = m_param.fp) {
        if (narrow)
            printC32(fp, code, static_cast<int32_t>(cents));
        else
            printC64(fp, code, static_cast<long long>(cents));
    }
    record(code, amountValue(kRecordCents, amount));
    return true;
}

bool NetfileWriter::writeChildren(int code, double count)
{
    // A signed test: a negative count is never filed.
    if (!(count >= kTolerance) || !std::isfinite(count))
        return false;
    const double whole = std::trunc(count);
    // Only the first two characters are filed; a count past 32 bits is printed from the double.
    char digits[32];
    if (whole <= static_cast<double>(INT32_MAX))
        std::snprintf(digits, sizeof digits, "%02d", static_cast<int32_t>(whole));
    else
        std::snprintf(digits, sizeof digits, "%.0f", whole);
    if (FILE* fp = m_param.fp) {
        printTX(fp, code, digits);
    }
    NetfileValue v;
    v.kind = kRecordText;
    std::memcpy(v.text, digits, 2);
    record(code, v);
    return true;
}

bool NetfileWriter::writeInteger(int code, int value)
{
    if (value == 0)
        return false;
    if (FILE* fp = m_param.fp) {
        printIN(fp, code, static_cast<int32_t>(value));
    }
    NetfileValue v;
    v.kind = kRecordInteger;
    v.integer = value;
    record(code, v);
    return true;
}

bool NetfileWriter::writeSpouseIncome(int code, double amount)
{
    if (!std::isfinite(amount))
        return false;
    if (std::fabs(amount) > kSpouseIncomeOneBelow) {
        const double n = roundHalfAwayFromZero(amount);
        if (!fitsInt64(n))
            return false;
        if (FILE* fp = m_param.fp) {
            printWhole(fp, code, n, false);
        }
        record(code, amountValue(kRecordDollars, amount)); // the amount, not the rounded value
        return true;
    }
    if (FILE* fp = m_param.fp) {
        printONE(fp, code);
    }
    record(code, amountValue(kRecordDollars, 1.0));
    return true;
}

void NetfileWriter::writeRow(int code, NetfileKind kind, double amount, int integer)
{
    switch (kind) {
    case NetfileKind::Dollars:
        writeDollars(code, amount);
        break;
    case NetfileKind::Cents:
        writeCents(code, amount);
        break;
    case NetfileKind::Children:
        writeChildren(code, amount);
        break;
    case NetfileKind::Integer:
        writeInteger(code, integer);
        break;
    case NetfileKind::SpouseIncome:
        writeSpouseIncome(code, amount);
        break;
    }
}

} // namespace sk
