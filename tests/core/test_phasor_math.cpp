#include "core/elongation_table.h"
#include "core/phasor_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <ostream>

using namespace phasor;

namespace phasor {
void PrintTo(const PixelPoint& p, std::ostream* out) { *out << "(" << p.x << ", " << p.y << ")"; }
}  // namespace phasor

// The label rounds the path's lag, the hand truncates it; ties go to the
// even degree, and 360 shows as 0.
TEST(PhasorMath, LabelAndPhasePoint) {
    const struct {
        const char* name;
        double w;
        int label;
        int phasePoint;  // at step 0 of 8
    } cases[] = {
        {"1.00", 1.00, 0, 0},
        {"3.00", 3.00, 0, 0},
        {"0", 0.0, 0, 0},
        {"1.25", 1.25, 90, -90},
        {"1.50", 1.50, 180, -180},
        {"2.30 rounds up, truncates down", 2.30, 108, -107},
        {"1.01", 1.01, 4, -3},
        {"1.0625 tie to even", 1.0625, 22, -22},
        {"1.1875 tie to even", 1.1875, 68, -67},
        {"1.9986", 1.9986, 359, -359},
        {"1.9987 is 360, shown as 0", 1.9987, 0, -359},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LagLabel(c.w), c.label) << c.name;
        EXPECT_EQ(PhasePoint(0, 8, c.w), c.phasePoint) << c.name;
    }
}

// Sixteen steps: the step term 22.5 * step is truncated by itself in the
// wave rows, but only after the lag is taken off in the superposition.
TEST(PhasorMath, SixteenStepsTruncation) {
    const int expected[] = {-108, -86, -63, -41};
    for (int step = 0; step < 4; ++step) EXPECT_EQ(PhasePoint(step, 16, 1.30), expected[step]) << step;
    const SumPhasors s = SuperpositionPhasors(1, 16, 30, 1.30, 1.30, 140);
    EXPECT_EQ(s.phase_a, -85);
    EXPECT_EQ(s.phase_b, -85);
}

TEST(PhasorMath, SuperpositionPhases) {
    const SumPhasors s = SuperpositionPhasors(1, 8, 30, 2.30, 1.80, 140);
    EXPECT_EQ(s.phase_a, -62);
    EXPECT_EQ(s.phase_b, -243);
    EXPECT_EQ(s.xp, 402);
}

// The triangle is left out only when the two doubles differ by exactly 0.5
// in extended precision.
TEST(PhasorMath, TriangleTest) {
    const struct {
        const char* name;
        double wa;
        double wb;
        bool triangle;
    } cases[] = {
        {"1.50/1.00", 1.50, 1.00, false},
        {"1.00/1.50", 1.00, 1.50, false},
        {"1.70/1.20 exactly 0.5 apart", 1.70, 1.20, false},
        {"2.30/1.80 a hair less", 2.30, 1.80, true},
        {"1.00/1.00", 1.00, 1.00, true},
        {"1.00/1.25", 1.00, 1.25, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SuperpositionPhasors(0, 8, 30, c.wa, c.wb, 140).triangle, c.triangle) << c.name;
}

// In extended precision cos 270 degrees is a tiny positive number: the tip
// lands one pixel above an axis at 50 but on an axis at 130.
TEST(PhasorMath, HandTipAt270Degrees) {
    const Extended alpha = SourceAngle(6, 8);
    EXPECT_EQ(HandTip(50, 50, 30, alpha), (PixelPoint{79, 49}));
    EXPECT_EQ(HandTip(50, 130, 30, alpha), (PixelPoint{79, 130}));
    EXPECT_EQ(HandTip(290, 50, 30, DegreesToRadians(270)), (PixelPoint{319, 49}));
}

TEST(PhasorMath, ElongationFollowsTheCosine) {
    EXPECT_EQ(Elongation(0, 8, 0, 30), 30);
    EXPECT_EQ(Elongation(0, 8, 70, 30), -30);
    EXPECT_EQ(Elongation(0, 8, 35, 30), 0);
    EXPECT_EQ(Elongation(2, 8, 0, 30), 0);  // 90 degrees
    EXPECT_EQ(Elongation(4, 8, 140, 30), -30);
}

// The kept curves are the computed ones, also when a curve is asked for
// first short, then longer, and for steps of several divisions.
TEST(PhasorMath, KeptElongationsAreTheComputedOnes) {
    ElongationTable table;
    for (int count : {10, 600}) {
        for (int n : {4, 8, 12, 16}) {
            for (int k = 0; k < n; ++k) {
                const int* kept = table.Of(k, n, 30, count);
                ASSERT_TRUE(kept);
                for (int i = 0; i < count; ++i)
                    ASSERT_EQ(kept[i], Elongation(k, n, i, 30))
                        << "step " << k << " of " << n << ", x " << i << ", length " << count;
            }
        }
    }
    EXPECT_EQ(table.Of(3, 8, 17, 5)[4], Elongation(3, 8, 4, 17));
    EXPECT_FALSE(table.Of(0, 8, 30, std::int64_t(1) << 40));
}

// Distances of any size give positions that fit into 64 bits with room to
// spare, phases within the usual range, and no undefined behaviour.
TEST(PhasorMath, FarDistances) {
    const struct {
        const char* name;
        double w;
    } cases[] = {
        {"1e12", 1e12},
        {"-1e12", -1e12},
        {"max", std::numeric_limits<double>::max()},
        {"lowest", std::numeric_limits<double>::lowest()},
        {"2^52 + 0.5 gone", 4503599627370497.0},
        {"1e9 + fraction", 1e9 + 0.25},
        {"infinity", std::numeric_limits<double>::infinity()},
        {"nan", std::numeric_limits<double>::quiet_NaN()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double w = c.w;
        const RowGeometry g = WaveRowGeometry(30, w, 140);
        EXPECT_LE(std::llabs(g.len), kFarAway);
        EXPECT_LE(std::llabs(g.label_x), kFarAway + 1000);
        for (int step = 0; step < 16; ++step) {
            const int p = PhasePoint(step, 16, w);
            EXPECT_TRUE(p >= -359 && p <= 359) << "step " << step << ": " << p;
        }
        EXPECT_LE(std::abs(LagLabel(w)), 360);
        const SumPhasors s = SuperpositionPhasors(3, 8, 30, w, w, 140);
        EXPECT_LE(std::llabs(s.xp), kFarAway + 1000);
        EXPECT_TRUE(std::abs(s.sa) <= 30 && std::abs(s.cb) <= 30);
        if (std::isfinite(w)) {
            EXPECT_EQ(g.len < 0, w < 0);
        }
    }
}

TEST(PhasorMath, FractionOfLargeValues) {
    EXPECT_EQ(double(Frac(1e9 + 0.25)), 0.25);
    EXPECT_EQ(double(Frac(-2.75)), -0.75);
    EXPECT_EQ(LagLabel(1e9 + 0.25), 90);
    EXPECT_EQ(PhasePoint(0, 8, 1e9 + 0.25), -90);
    // A negative distance lags by a negative amount.
    EXPECT_EQ(PhasePoint(0, 8, -0.25), 90);
    EXPECT_EQ(LagLabel(-0.25), -90);
}
