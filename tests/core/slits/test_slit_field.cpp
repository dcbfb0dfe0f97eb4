// The wave field of a slit arrangement against the waves worked out here:
// the plane wave before the wall, and behind a double slit the waves of
// its two slits, which add up to a full wave on the line midway between
// them and cancel where their paths differ by half a wavelength.
#include "core/drawing/slit_field.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// A double slit of point slits 3 wavelengths apart: a wavelength is 30
// map pixels, the slits stand on the wall at x = 50, centred on the map's
// 200 rows, 90 pixels apart.
constexpr int kWall = 50;
constexpr double kWavelength = 30;
constexpr double kSlit1 = 55, kSlit2 = 145;
constexpr int kSteps = 8;

// The level a pixel shows for a wave of amplitude `amplitude` (the field's
// largest 1) that has come `path` pixels: 8 cos(2 pi step / n - 2 pi path / lambda),
// rounded; the fixed-point phasors may tip a value next to a half.
void ExpectLevel(int level, double amplitude, double path, int step, int x, int y) {
    const double exact = 8 * amplitude * std::cos(2 * kPi * step / kSteps - 2 * kPi * path / kWavelength);
    EXPECT_LE(std::fabs(level - exact), 0.51) << "at (" << x << ", " << y << "), step " << step;
}

TEST(SlitField, PlaneWaveBeforeTheWallTwoSlitsWavesBehindIt) {
    slits::SlitGeometry geometry;
    geometry.slits = 2;
    geometry.spacing = 3.0;
    geometry.width = 0.0;
    const source_map::WaveField field = slits::SlitField({200, 200}, geometry);

    for (int step = 0; step < kSteps; ++step) {
        // Before the wall the plane wave, the same on every row.
        for (int x = 0; x < kWall; x += 3)
            for (int y : {0, 77, 199}) ExpectLevel(field.LevelAt(x, y, step, kSteps), 1, x - kWall, step, x, y);
        // Midway between the slits both waves come the same way: in phase.
        for (int x = kWall + 1; x < 200; ++x) {
            const double path = std::hypot(x - kWall, 100 - kSlit1);
            ExpectLevel(field.LevelAt(x, 100, step, kSteps), 1, path, step, x, 100);
        }
    }
    // Where one wave comes half a wavelength further, nothing moves.
    int cancelling = 0;
    for (int x = kWall + 1; x < 200; ++x)
        for (int y = 0; y < 200; ++y) {
            const double apart = std::fabs(std::hypot(x - kWall, y - kSlit1) - std::hypot(x - kWall, y - kSlit2));
            if (std::fabs(apart - kWavelength / 2) > 0.1) continue;
            ++cancelling;
            for (int step = 0; step < kSteps; ++step) EXPECT_EQ(field.LevelAt(x, y, step, kSteps), 0) << x << ", " << y;
        }
    EXPECT_GT(cancelling, 10);
}

}  // namespace
