#pragma once

#define SK_EXPORT __attribute__((visibility("default")))

// An empty class the module exports for the host's loader; nothing uses it.
class SK_EXPORT Quenmoor {
public:
    Quenmoor();
};
