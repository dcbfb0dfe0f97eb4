#pragma once

#include "core/drawing/panel_pen.h"
#include "core/phasor_math.h"

#include <array>
#include <string>

// The phasor chain: the two waves' phasors at P laid head to tail, phasor
// 1 from the origin and phasor 2 from its tip, and their sum from the
// origin to the last tip. Unlike the sum row's triangle it shows at a
// glance both a maximum (the sum as long as the chain, drawn wide beneath
// it) and a minimum (the chain runs back to the origin: no sum, a ring
// there). Beside it the figures that decide which: the path difference,
// the phase difference, and the sum's amplitude and intensity.
namespace phasor {

// What the chain's figures say, worked out from the distances and source
// 2's settings, not from the drawn phasors' whole degrees:
// - the path difference w2 - w1 in wavelengths;
// - the phase difference 360 (w2 - w1) - phase2: how far wave 2 lags
//   behind wave 1 at P, rounded to a whole degree, 0..359;
// - the sum's amplitude |1 + a e^(-i dphi)| in amplitudes of wave 1, and
//   its square, the intensity in intensities of wave 1.
struct ChainFigures {
    Extended pathDifference;
    int phaseDifference = 0;
    Extended amplitude;
    Extended intensity;
};
ChainFigures ChainFiguresOf(double w1, double w2, int phase2, double amplitude2);

// The figures as the panel writes them, one line each: "Δs = 1,00 λ",
// "Δφ = 180°", "A = 0,00", "A² = 0,00", with the engine's decimal comma.
inline constexpr int kChainFigureLines = 4;
std::array<std::string, kChainFigureLines> ChainFigureLines(const ChainFigures& figures);

// Where the chain's ends lie: the origin (the sum row's point circle),
// the tip of phasor 1 and the tip of phasor 2, from the sum row's rounded
// phasors.
struct ChainPoints {
    PixelPoint origin;
    PixelPoint first;
    PixelPoint second;
};
ChainPoints ChainPointsOf(const SumPhasors& s, int y);

// Draws the chain of the sum row's phasors on the axis y, and its figures
// at the row's left. Leaves the pen 1 pixel wide and the panel's label
// font.
void DrawPhasorChain(const PanelTarget& target, const SumPhasors& s, int y);
void DrawChainFigures(const PanelTarget& target, const ChainFigures& figures, int y);

}  // namespace phasor
