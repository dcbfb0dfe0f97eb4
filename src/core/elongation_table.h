#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace phasor {

// Elongation(k, n_steps, i, r) for i = 0 .. count - 1, remembered from one
// frame to the next. The extended-precision cosines are nearly all of a
// frame's cost, and a run shows the same few curves over and over. The
// values are those of Elongation itself, so the picture does not change.
// The caller gets its own copy. Nothing when count is beyond what is kept
// (far larger than the panel); the caller then works the values out itself.
std::optional<std::vector<int>> ElongationsOfStep(int k, int n_steps, int r, std::int64_t count);

}  // namespace phasor
