// libFuzzer target: bytes as a return file, through the loader, the calculation, the checks,
// the e-file and the result document. Any fault found aborts with its description.

#include "ReturnCheck.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString module = modulePath();
    const std::string fault = checkReturnBytes(reinterpret_cast<const char*>(data), size, module);
    if (!fault.empty()) {
        std::fprintf(stderr, "fuzz_return: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
