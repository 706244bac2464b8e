// libFuzzer target: bytes as a JSON Lines stream through batch's reader, against the plain
// reading of the same bytes. Any difference aborts with its description.

#include "BatchLinesCheck.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string fault = checkBatchLines(data, size);
    if (!fault.empty()) {
        std::fprintf(stderr, "fuzz_batch_lines: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
