#include "core/drawing/interference_lines.h"

#include "core/drawing/map_geometry.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace source_map {

namespace {
// The phase of wave 2 against wave 1 at a pixel, in units of 1/180 of a
// half wavelength: 6 (d1 - d2) + phase2, with d1, d2 in pixels (60 to the
// wavelength, so a half wavelength of path is 180 units, as is a shift of
// 180 degrees). Lines lie at whole multiples of 180: even ones maxima, odd
// ones minima.
constexpr double kUnitsPerLine = 180;

double PhaseUnits(int x, int y, int phase2) {
    const double dy1 = y - kSource1.y, dy2 = y - kSource2.y, dx = x - kSource1.x;
    const double d1 = std::sqrt(dx * dx + dy1 * dy1);
    const double d2 = std::sqrt(dx * dx + dy2 * dy2);
    return 6 * (d1 - d2) + phase2;
}

// The line passing between values a (this pixel) and b (a neighbour) that
// a is the nearer to, as its number, or nothing.
bool NearerOfCrossing(double a, double b, long& line) {
    const double low = std::min(a, b), high = std::max(a, b);
    const double first = std::ceil(low / kUnitsPerLine);
    if (first * kUnitsPerLine > high) return false;
    const double level = first * kUnitsPerLine;
    if (std::fabs(a - level) > std::fabs(b - level)) return false;
    line = long(first);
    return true;
}

LineKind KindOf(long line) { return line % 2 == 0 ? LineKind::Maximum : LineKind::Minimum; }

// A pixel's line from its value and its four neighbours': each crossing
// between them, before or after it, marks the nearer pixel.
LineKind Classify(double here, const double (&neighbours)[4]) {
    if (std::fmod(here, kUnitsPerLine) == 0) return KindOf(long(here / kUnitsPerLine));
    long line = 0;
    for (double there : neighbours)
        if (NearerOfCrossing(here, there, line)) return KindOf(line);
    return LineKind::None;
}
}  // namespace

LineKind LineAt(int x, int y, int phase2) {
    const double neighbours[4] = {PhaseUnits(x + 1, y, phase2), PhaseUnits(x, y + 1, phase2),
                                  PhaseUnits(x - 1, y, phase2), PhaseUnits(x, y - 1, phase2)};
    return Classify(PhaseUnits(x, y, phase2), neighbours);
}

bool MinimumDashShown(int x, int y, int phase2) {
    // Where the line meets the sources' edge (x = 0, between the sources),
    // d1 - d2 = 2 (y - 100); along the line x and |y - there| both grow, so
    // their sum measures its length.
    const double units = PhaseUnits(x, y, phase2);
    const double line = std::round(units / kUnitsPerLine);
    const double edgeY = (kSource1.y + kSource2.y) / 2.0 + (line * kUnitsPerLine - phase2) / 12;
    const double along = x + std::fabs(y - edgeY);
    return long(std::floor(along / 4)) % 2 == 0;
}

void DrawInterferenceLines(raster::PixelBuffer& map, int phase2) {
    // Every value once, with a border of one pixel for the neighbours.
    const int w = map.width() + 2, h = map.height() + 2;
    std::vector<double> units(std::size_t(w) * std::size_t(h));
    const auto at = [&](int x, int y) -> double& { return units[std::size_t(y + 1) * w + std::size_t(x + 1)]; };
    for (int y = -1; y <= map.height(); ++y)
        for (int x = -1; x <= map.width(); ++x) at(x, y) = PhaseUnits(x, y, phase2);
    for (int y = 0; y < map.height(); ++y)
        for (int x = 0; x < map.width(); ++x) {
            const double neighbours[4] = {at(x + 1, y), at(x, y + 1), at(x - 1, y), at(x, y - 1)};
            const LineKind kind = Classify(at(x, y), neighbours);
            if (kind == LineKind::Maximum ||
                (kind == LineKind::Minimum && MinimumDashShown(x, y, phase2)))
                map.set(x, y, kInterferenceLineColour);
        }
}

}  // namespace source_map
