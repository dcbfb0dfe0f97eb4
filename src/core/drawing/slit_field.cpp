#include "core/drawing/slit_field.h"

#include "core/drawing/arrangement_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace slits {

source_map::WaveField SlitField(raster::Size size, const SlitGeometry& geometry) {
    const WallSources sources = SourcesOnWall(geometry, size.height);
    // Doubles from here on: each operation is rounded alike on every
    // processor, and the phasors are settled as the two sources' are.
    const double perWavelength = double(sources.pixelsPerWavelength);
    std::vector<double> rows;
    for (const Extended& row : sources.rows) rows.push_back(double(row));

    const std::size_t pixels = std::size_t(size.width) * std::size_t(size.height);
    std::vector<std::int16_t> real(pixels), imaginary(pixels);
    // Right of the wall the sums first, in units of one wave's fixed
    // phasor, and the largest length among them.
    std::vector<std::int32_t> sumRe(pixels), sumIm(pixels);
    std::int64_t largest = 1;
    for (int x = 0; x < size.width; ++x) {
        const double dx = double(x - kWallX);
        for (int y = 0; y < size.height; ++y) {
            const std::size_t i = std::size_t(y) * std::size_t(size.width) + std::size_t(x);
            if (x <= kWallX) {
                // The plane wave, which reaches the wall as the sources start.
                const source_map::FixedPhasor p = source_map::PathPhasor(dx / perWavelength);
                real[i] = p.re;
                imaginary[i] = p.im;
                continue;
            }
            std::int32_t re = 0, im = 0;
            for (const double row : rows) {
                const double dy = double(y) - row;
                const source_map::FixedPhasor p = source_map::PathPhasor(std::sqrt(dx * dx + dy * dy) / perWavelength);
                re += p.re;
                im += p.im;
            }
            sumRe[i] = re;
            sumIm[i] = im;
            largest = std::max(largest, std::int64_t(re) * re + std::int64_t(im) * im);
        }
    }
    // As a share of the largest sum, so that behind a wide slit, where the
    // strips' waves partly cancel everywhere, the field shows as strongly
    // as the plane wave before it; rounded halves up.
    const double toFixed = source_map::kFixedOne / std::sqrt(double(largest));
    for (int y = 0; y < size.height; ++y)
        for (int x = kWallX + 1; x < size.width; ++x) {
            const std::size_t i = std::size_t(y) * std::size_t(size.width) + std::size_t(x);
            real[i] = std::int16_t(std::floor(double(sumRe[i]) * toFixed + 0.5));
            imaginary[i] = std::int16_t(std::floor(double(sumIm[i]) * toFixed + 0.5));
        }
    return source_map::WaveField(size, std::move(real), std::move(imaginary));
}

}  // namespace slits
