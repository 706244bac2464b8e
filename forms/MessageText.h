#pragma once
// The checks' messages as the host takes them. The checks run on every recalculation, and
// turning a message's text into a CString costs more than all of them together, so each text
// is turned once per thread and handed out again after that (a copy of it shares its storage,
// and a thread's copies never touch another thread's).

#include "HostTypes.h"

namespace sk {

// `text`, a message of the module that stays in memory (a literal or a table's entry).
const CString& messageText(const char* text);
// `format` with its one "%d" filled with `n`.
const CString& messageText(const char* format, int n);
// `format` with its one "%s" filled with `value`, which stays in memory too.
const CString& messageText(const char* format, const char* value);

} // namespace sk
