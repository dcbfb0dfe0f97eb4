#include "core/elongation_table.h"

#include "core/phasor_math.h"

#include <algorithm>

namespace phasor {

namespace {
// A trace across a few thousand pixels at most; the panel needs ~560.
constexpr std::int64_t kLongestKept = 1 << 14;
// Steps of all four divisions come to 40 curves per radius and wave; a key space
// gone wild (a radius per call) is simply started afresh.
constexpr std::size_t kMostCurves = 256;
}  // namespace

const int* ElongationTable::Of(int k, int n_steps, int r, std::int64_t count, const RowWave& wave) {
    if (count > kLongestKept) return nullptr;
    auto& curves = curves_;
    // Amplitudes of different settings differ as doubles too.
    const Key key{k, n_steps, r, wave.shift, double(wave.amplitude)};
    auto it = curves.find(key);
    if (it == curves.end()) {
        if (curves.size() >= kMostCurves) curves.clear();
        it = curves.emplace(key, std::vector<int>()).first;
    }
    std::vector<int>& values = it->second;
    for (std::int64_t i = std::int64_t(values.size()); i < count; ++i)
        values.push_back(Elongation(k, n_steps, i, r, wave));
    return values.data();
}

}  // namespace phasor
