// How long the arithmetic of one frame of the phasor panel takes with this
// build's extended numbers: the figures of both wave rows (source hand,
// phase, both passes of the curve, point hand, label) and of the
// superposition row, as the run loop asks for them. A figure, not a test.

#include "arithmetic_cases.h"

#include "phasor_panel/elongation_table.h"
#include "phasor_panel/phasor_math.h"

#include <chrono>
#include <cstdint>

using namespace phasor;

namespace {
constexpr int kSteps = 8;
constexpr int kRadius = 30;
constexpr int kTracePx = 140;

// One frame; `kept` uses the program's kept curves and directions, without
// it every value is worked out afresh. Returns a sum so that nothing is
// optimised away.
std::int64_t Frame(int step, int stepPrev, double w, bool kept) {
    std::int64_t sum = 0;
    for (int y : {50, 130}) {
        sum += HandTip(50, y, kRadius, SourceAngle(step, kSteps)).y;
        const int phase = PhasePoint(step, kSteps, w);
        const RowGeometry g = WaveRowGeometry(kRadius, w, kTracePx);
        for (int k : {stepPrev, step}) {
            const int* curve = kept ? ElongationsOfStep(k, kSteps, kRadius, g.len + 1) : nullptr;
            for (std::int64_t i = 0; i <= g.len; ++i) sum += curve ? curve[i] : Elongation(k, kSteps, i, kRadius);
        }
        const PixelPoint tip = kept ? HandTip(g.xp, y, kRadius, DirectionAtDegrees(phase))
                                    : HandTip(g.xp, y, kRadius, DegreesToRadians(phase));
        sum += tip.x + LagLabel(w);
    }
    sum += SuperpositionPhasors(step, kSteps, kRadius, w, w, kTracePx).cb;
    return sum;
}

double Microseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}
}  // namespace

void PrintTiming(std::ostream& out) {
    using Clock = std::chrono::steady_clock;
    out << (ext::kHardwareExtended ? "hardware" : "software") << " extended numbers\n";
    std::int64_t sink = 0;
    for (double w : {1.0, 3.0}) {
        // The first run through all steps fills the kept curves and directions.
        const Clock::time_point start = Clock::now();
        for (int step = 0; step < kSteps; ++step) sink += Frame(step, (step + kSteps - 1) % kSteps, w, true);
        const double first = Microseconds(Clock::now() - start) / kSteps;

        constexpr int kFrames = 400;
        const Clock::time_point warm = Clock::now();
        for (int f = 0; f < kFrames; ++f) sink += Frame(f % kSteps, (f + kSteps - 1) % kSteps, w, true);
        const double kept = Microseconds(Clock::now() - warm) / kFrames;

        constexpr int kFreshFrames = 8;
        const Clock::time_point fresh = Clock::now();
        for (int f = 0; f < kFreshFrames; ++f) sink += Frame(f % kSteps, (f + kSteps - 1) % kSteps, w, false);
        const double afresh = Microseconds(Clock::now() - fresh) / kFreshFrames;

        out << "w = " << w << ": " << kept << " us per frame, " << first
            << " us per frame while the first period fills the kept values, " << afresh
            << " us per frame with nothing kept\n";
    }
    out << "(checksum " << sink << ")\n";
}
