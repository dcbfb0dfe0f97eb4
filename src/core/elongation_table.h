#pragma once

#include "core/phasor_math.h"

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

namespace phasor {

// Elongation(k, n_steps, i, r) for i = 0 .. count - 1, remembered from one
// frame to the next by the table's owner (a lesson keeps one). The extended-precision cosines are nearly all of a
// frame's cost, and a run shows the same few curves over and over. The
// values are those of Elongation itself, so the picture does not change.
// The caller reads the values in place: they stay until the table is next
// asked. Nothing when count is beyond what is kept (far larger than the
// panel); the caller then works the values out itself.
class ElongationTable {
public:
    const int* Of(int k, int n_steps, int r, std::int64_t count, const RowWave& wave = {});

private:
    // Step, division, radius, the wave's shift and its amplitude.
    using Key = std::tuple<int, int, int, int, double>;
    std::map<Key, std::vector<int>> curves_;
};

}  // namespace phasor
