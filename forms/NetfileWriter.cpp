#include "NetfileWriter.h"

#include "Tolerance.h"

#include <cinttypes>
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

// The templates. D2 is two writes; C32 and IN are one, printing 32 bits; C64 prints 64 bits.
void openLine(FILE* fp)
{
    std::fputs("<comm:ReturnLine>\n", fp);
}

void closeLine(FILE* fp)
{
    std::fputs("</comm:ReturnLine>\n", fp);
}

void printD2(FILE* fp, int code, int32_t value)
{
    std::fprintf(fp, "<comm:FieldCode>%d</comm:FieldCode>\n", code);
    std::fprintf(fp, "<comm:FieldValue>%" PRId32 "</comm:FieldValue>\n", value);
}

void printC32(FILE* fp, int code, int32_t value)
{
    std::fprintf(fp, "<comm:FieldCode>%d</comm:FieldCode>\n<comm:FieldValue>%" PRId32
                     "</comm:FieldValue>\n",
                 code, value);
}

void printC64(FILE* fp, int code, long long value)
{
    std::fprintf(fp, "<comm:FieldCode>%d</comm:FieldCode>\n<comm:FieldValue>%lld</comm:FieldValue>\n",
                 code, value);
}

void printTX(FILE* fp, int code, const char* text)
{
    std::fprintf(fp, "<comm:FieldCode>%d</comm:FieldCode>\n<comm:FieldValue>%2.2s</comm:FieldValue>\n",
                 code, text);
}

void printIN(FILE* fp, int code, int32_t value)
{
    std::fprintf(fp, "<comm:FieldCode>%d</comm:FieldCode>\n<comm:FieldValue>%" PRId32
                     "</comm:FieldValue>\n",
                 code, value);
}

void printONE(FILE* fp, int code)
{
    std::fprintf(fp, "<comm:FieldCode>%d</comm:FieldCode>\n<comm:FieldValue>1</comm:FieldValue>\n",
                 code);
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
    if (m_param.pValueMap)
        m_param.pValueMap->insert({code, value});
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
        openLine(fp);
        printWhole(fp, code, n, true);
        closeLine(fp);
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
        openLine(fp);
        if (narrow)
            printC32(fp, code, static_cast<int32_t>(cents));
        else
            printC64(fp, code, static_cast<long long>(cents));
        closeLine(fp);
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
        openLine(fp);
        printTX(fp, code, digits);
        closeLine(fp);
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
        openLine(fp);
        printIN(fp, code, static_cast<int32_t>(value));
        closeLine(fp);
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
            openLine(fp);
            printWhole(fp, code, n, false);
            closeLine(fp);
        }
        record(code, amountValue(kRecordDollars, amount)); // the amount, not the rounded value
        return true;
    }
    if (FILE* fp = m_param.fp) {
        openLine(fp);
        printONE(fp, code);
        closeLine(fp);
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
