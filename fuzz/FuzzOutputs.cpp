// libFuzzer target: the output rules (OutputsCheck.h) over small trees of files, folders, links
// and FIFOs. A broken rule aborts with its description.

#include "OutputsCheck.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string fault = checkOutputBytes(data, size);
    if (!fault.empty()) {
        std::fprintf(stderr, "fuzz_outputs: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
