#pragma once
// The output rules checked on one input: the bytes are decoded into a small tree of files,
// folders, links and FIFOs in a private folder, and a set of outputs written over it (followed or
// of their own name, whole or streamed, then committed or abandoned). The rules:
// - nothing outside the tree changes (its links lead only into it);
// - an output set that fails or is abandoned leaves the tree as it was;
// - a committed set leaves each output holding exactly its bytes, so no two outputs shared a
//   file that the name check let through;
// - the name check and the set agree on which names are wrong;
// - no temporary file is left.

#include <cstddef>
#include <cstdint>
#include <string>

// "" or the rule that the input broke (its private folder then left for a look).
std::string checkOutputBytes(const uint8_t* data, size_t size);
