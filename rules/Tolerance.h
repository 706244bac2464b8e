#pragma once

namespace sk {

// An amount counts as present, and a difference as real, from this magnitude on.
constexpr double kTolerance = 0.009;

} // namespace sk
