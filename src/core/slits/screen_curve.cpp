/*
 * Turns far-screen results into plot pixels. The two curve functions share one sampling loop,
 * which asks ColumnDirection for each column's angle and evaluates the intensity or envelope
 * there; CurveRows and ChainCorners scale and round. Values stay extended until that one rounding.
 */
#include "core/slits/screen_curve.h"

namespace slits {

namespace {
template <typename Value>
std::vector<Extended> Sampled(int columns, const Value& value) {
    std::vector<Extended> curve;
    // A negative count turned into std::size_t would ask reserve for an enormous size.
    if (columns <= 0) return curve;
    curve.reserve(std::size_t(columns));
    for (int x = 0; x < columns; ++x) curve.push_back(value(ColumnDirection(x, columns)));
    return curve;
}
}  // namespace

Extended ColumnDirection(int x, int columns) {
    // One column would divide by zero. With 181 columns, column 45 gives 180 * 45 / 180 - 90 = -45
    // degrees.
    if (columns <= 1) return Extended(0);
    return Extended(180) * Extended(x) / Extended(columns - 1) - Extended(90);
}

std::vector<Extended> IntensityCurve(const SlitGeometry& geometry, int columns) {
    return Sampled(columns, [&](const Extended& alpha) { return IntensityAt(geometry, alpha); });
}

std::vector<Extended> EnvelopeCurve(const SlitGeometry& geometry, int columns) {
    if (!geometry.HasEnvelope()) return {};
    return Sampled(columns, [&](const Extended& alpha) { return EnvelopeAt(geometry, alpha); });
}

std::vector<std::int64_t> CurveRows(const std::vector<Extended>& values, std::int64_t top, int height) {
    std::vector<std::int64_t> rows;
    rows.reserve(values.size());
    // Height 101 gives a span of 100, so the value 0.25 lands 75 rows below `top`.
    const Extended span(height - 1);
    for (const Extended& value : values)
        rows.push_back(top + phasor::RoundClamped((Extended(1) - value) * span));
    return rows;
}

std::vector<phasor::PixelPoint> ChainCorners(const PhasorChain& chain, std::int64_t x0, std::int64_t y0,
                                             int length) {
    std::vector<phasor::PixelPoint> corners;
    corners.reserve(chain.heads.size());
    const Extended scale(length);
    for (const ChainPoint& head : chain.heads)
        corners.push_back({phasor::RoundClamped(Extended(x0) + scale * head.x),
                           phasor::RoundClamped(Extended(y0) + scale * head.y)});
    return corners;
}

}  // namespace slits
