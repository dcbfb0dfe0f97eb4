#include "core/drawing/phasor_chain.h"

#include "core/decimal_text.h"
#include "core/drawing/panel_drawing.h"

namespace phasor {

namespace {
// The figures' font: the values' size beside the map, larger than the
// degree labels, so that they read from the back of a room.
constexpr int kFigurePixelSize = 13;
constexpr int kFigureLineHeight = 17;
constexpr int kFigureLeft = 24;

// Pens: the sum widest beneath, phasor 1 narrower on it, phasor 2
// narrowest on top, so that where they overlap (a maximum, or the way
// back at a minimum) each still shows at its edges.
constexpr int kSumWidth = 8;
constexpr int kFirstWidth = 4;
constexpr int kSecondWidth = 2;
// Arrowheads: two barbs at 30 degrees either side of the shaft.
constexpr int kBarbDegrees = 30;
constexpr int kPhasorBarb = 7;
constexpr int kSumBarb = 11;
// A shaft shorter than this gets no head: it would hide it.
constexpr int kShortestHeaded = 8;
// The ring that marks a sum of length 0 at the origin.
constexpr int kRingRadius = 5;

// The arrow from `from` to `to` with its head, in the pen's colour: the
// shaft `width` wide, the barbs `barb` long.
void DrawArrow(const PanelTarget& target, PixelPoint from, PixelPoint to, int width, int barb) {
    raster::Canvas& canvas = target.canvas;
    PanelPen pen(target);
    canvas.pen().width = width;
    pen.MoveTo(from.x, from.y);
    pen.LineTo(to.x, to.y);
    const Extended dx(to.x - from.x), dy(to.y - from.y);
    const Extended length = ext::Sqrt(dx * dx + dy * dy);
    if (length < Extended(kShortestHeaded)) return;
    // The barbs point back along the shaft, turned by the barb angle
    // either way.
    const Extended ux = dx / length, uy = dy / length;
    const Direction turn = DirectionAtDegrees(kBarbDegrees);
    canvas.pen().width = width > 2 ? 3 : 2;
    for (const int side : {1, -1}) {
        const Extended s = Extended(side) * turn.sin;
        const Extended bx = ux * turn.cos - uy * s;
        const Extended by = uy * turn.cos + ux * s;
        pen.MoveTo(to.x, to.y);
        pen.LineTo(RoundClamped(Extended(to.x) - Extended(barb) * bx),
                   RoundClamped(Extended(to.y) - Extended(barb) * by));
    }
}
}  // namespace

ChainFigures ChainFiguresOf(double w1, double w2, int phase2, double amplitude2) {
    ChainFigures f;
    f.pathDifference = Extended(w2) - Extended(w1);
    // The lag in degrees, brought into 0..360 before it is rounded.
    Extended lag = Extended(360) * f.pathDifference - Extended(phase2);
    lag = lag - Extended(360) * ext::Trunc(lag / Extended(360));
    if (lag < Extended(0)) lag = lag + Extended(360);
    const int degrees = int(RoundClamped(lag));
    f.phaseDifference = degrees == 360 ? 0 : degrees;
    const Extended a(amplitude2);
    const Extended cosine = ext::Cos(lag / Extended(360) * kTwoPi);
    f.intensity = Extended(1) + a * a + Extended(2) * a * cosine;
    // Rounding can take an exact 0 a hair below it.
    if (f.intensity < Extended(0)) f.intensity = Extended(0);
    f.amplitude = ext::Sqrt(f.intensity);
    return f;
}

std::array<std::string, kChainFigureLines> ChainFigureLines(const ChainFigures& f) {
    const auto hundredths = [](const Extended& v) { return HundredthsText(double(v), ','); };
    return {"Δs = " + hundredths(f.pathDifference) + " λ",
            "Δφ = " + std::to_string(f.phaseDifference) + "°", "A = " + hundredths(f.amplitude),
            "A² = " + hundredths(f.intensity)};
}

ChainPoints ChainPointsOf(const SumPhasors& s, int y) {
    const PixelPoint origin{s.xp, y};
    const PixelPoint first{origin.x - s.sa, origin.y - s.ca};
    return {origin, first, {first.x - s.sb, first.y - s.cb}};
}

void DrawPhasorChain(const PanelTarget& target, const SumPhasors& s, int y) {
    raster::Canvas& canvas = target.canvas;
    const ChainPoints c = ChainPointsOf(s, y);
    canvas.pen().colour = Green();
    if (c.second == c.origin) {
        // No sum: the chain closes, and a ring marks where.
        PanelPen pen(target);
        canvas.pen().width = 2;
        pen.Ellipse(c.origin.x - kRingRadius, c.origin.y - kRingRadius,
                    c.origin.x + kRingRadius + 1, c.origin.y + kRingRadius + 1);
    } else {
        DrawArrow(target, c.origin, c.second, kSumWidth, kSumBarb);
    }
    canvas.pen().colour = Red();
    DrawArrow(target, c.origin, c.first, kFirstWidth, kPhasorBarb);
    canvas.pen().colour = Blue();
    DrawArrow(target, c.first, c.second, kSecondWidth, kPhasorBarb);
    canvas.pen().width = 1;
}

void DrawChainFigures(const PanelTarget& target, const ChainFigures& figures, int y) {
    raster::Canvas& canvas = target.canvas;
    PanelPen pen(target);
    canvas.state().fontPixelSize = kFigurePixelSize;
    const auto lines = ChainFigureLines(figures);
    const int top = y - kChainFigureLines * kFigureLineHeight / 2;
    for (int i = 0; i < kChainFigureLines; ++i)
        pen.TextOut(kFigureLeft, top + i * kFigureLineHeight, lines[std::size_t(i)]);
    canvas.state().fontPixelSize = kLabelPixelSize;
}

}  // namespace phasor
