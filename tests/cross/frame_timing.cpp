// How long the arithmetic of one frame of the phasor panel takes with this
// build's extended numbers: the figures of both wave rows (source hand,
// phase, both passes of the curve, point hand, label) and of the
// superposition row, as the run loop asks for them. A figure, not a test.

#include "arithmetic_cases.h"

#include "core/elongation_table.h"
#include "core/phasor_math.h"

#include <chrono>
#include <cstdint>

using namespace phasor;

namespace {
constexpr int kSteps = 8;
constexpr int kRadius = 30;
constexpr int kTracePx = 140;

// One frame; with `kept` the curves kept there and the program's kept
// directions, without every value is worked out afresh. Returns a sum so
// that nothing is optimised away.
std::int64_t Frame(int step, int stepPrev, double w, ElongationTable* kept) {
    std::int64_t sum = 0;
    for (int y : {50, 130}) {
        sum += (kept ? HandTip(50, y, kRadius, DirectionAtStep(step, kSteps))
                     : HandTip(50, y, kRadius, SourceAngle(step, kSteps))).y;
        const int phase = PhasePoint(step, kSteps, w);
        const RowGeometry g = WaveRowGeometry(kRadius, w, kTracePx);
        for (int k : {stepPrev, step}) {
            const int* curve = kept ? kept->Of(k, kSteps, kRadius, g.len + 1) : nullptr;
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

// Microseconds per frame for `frames` frames from step 0, the least of
// `runs` runs, which is the figure least disturbed by other work.
double PerFrame(double w, ElongationTable* kept, int frames, int runs, std::int64_t& sink) {
    double least = 0;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        for (int f = 0; f < frames; ++f) sink += Frame(f % kSteps, (f + kSteps - 1) % kSteps, w, kept);
        const double t = Microseconds(std::chrono::steady_clock::now() - start) / frames;
        if (run == 0 || t < least) least = t;
    }
    return least;
}
}  // namespace

void PrintTiming(std::ostream& out) {
    out << "extended numbers on MPFR " << mpfr_get_version() << "\n";
    std::int64_t sink = 0;
    ElongationTable curves;
    for (double w : {1.0, 3.0}) {
        // The first period fills the kept curves and directions.
        const double first = PerFrame(w, &curves, kSteps, 1, sink);
        const double kept = PerFrame(w, &curves, 200, 5, sink);
        const double afresh = PerFrame(w, nullptr, kSteps, 3, sink);
        out << "w = " << w << ": " << kept << " us per frame, " << first
            << " us per frame while the first period fills the kept values, " << afresh
            << " us per frame with nothing kept\n";
    }
    out << "(checksum " << sink << ")\n";
}
