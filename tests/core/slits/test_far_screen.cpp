// The far screen's phasor sums against the closed forms of optics: where
// the principal maxima, zeros and secondary maxima of N slits stand, the
// single slit's dark directions and its closed chain, a grating's missing
// orders, and the two-source lesson's lag for a P far away.

#include "core/phasor_math.h"
#include "core/slits/far_screen.h"
#include "core/slits/screen_curve.h"
#include "slit_closed_forms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using ext::Extended;
using slits::SlitGeometry;

constexpr double kTolerance = 1e-9;

double Intensity(const SlitGeometry& g, double alphaDegrees) {
    return double(slits::IntensityAt(g, Extended(alphaDegrees)));
}

std::string Describe(const SlitGeometry& g) {
    return std::to_string(g.slits) + " slits, d " + std::to_string(g.spacing) + ", b " + std::to_string(g.width);
}

// The whole path differences reachable within the directions P can take.
std::vector<int> OrdersWithin(double spacing) {
    const int highest = int(std::floor(spacing * closed_form::SinDegrees(89)));
    std::vector<int> orders;
    for (int m = -highest; m <= highest; ++m) orders.push_back(m);
    return orders;
}

const double kSpacings[] = {0.5, 1.0, 1.5, 2.75, 4.0, 10.0};

TEST(FarScreen, PrincipalMaximaWhereThePathDifferenceIsWhole) {
    for (int n = 2; n <= 6; ++n)
        for (double d : kSpacings)
            for (int m : OrdersWithin(d)) {
                const SlitGeometry g{n, d, 0.0};
                EXPECT_NEAR(Intensity(g, closed_form::DirectionOfPathDifference(m, d)), 1.0, kTolerance)
                    << Describe(g) << ", order " << m;
            }
}

// Between the orders 0 and 1: zeros at u = j / N, and between each two
// zeros one secondary maximum, found as the local maxima of a fine sampling.
TEST(FarScreen, BetweenTwoPrincipalMaximaNMinusOneZerosAndNMinusTwoSecondaryMaxima) {
    constexpr int kSamples = 1200;
    for (int n = 2; n <= 6; ++n)
        for (double d : {1.0, 2.75, 7.5}) {
            const SlitGeometry g{n, d, 0.0};
            SCOPED_TRACE(Describe(g));
            for (int j = 1; j < n; ++j)
                EXPECT_NEAR(Intensity(g, closed_form::DirectionOfPathDifference(double(j) / n, d)), 0.0,
                            kTolerance)
                    << "zero " << j;
            std::vector<double> curve;
            for (int i = 1; i < kSamples; ++i)
                curve.push_back(Intensity(g, closed_form::DirectionOfPathDifference(double(i) / kSamples, d)));
            int minima = 0;
            int maxima = 0;
            for (std::size_t i = 1; i + 1 < curve.size(); ++i) {
                if (curve[i] < curve[i - 1] && curve[i] < curve[i + 1]) ++minima;
                if (curve[i] > curve[i - 1] && curve[i] > curve[i + 1]) {
                    ++maxima;
                    EXPECT_LT(curve[i], 0.5) << "a secondary maximum is weak";
                }
            }
            EXPECT_EQ(minima, n - 1);
            EXPECT_EQ(maxima, n - 2);
        }
}

// Point-like slits, single slits and gratings of finite-width slits (b = d
// the widest), over the whole range of directions.
TEST(FarScreen, IntensityAgreesWithTheClosedForms) {
    const SlitGeometry geometries[] = {
        {2, 0.5, 0.0}, {3, 1.5, 0.0},  {4, 2.75, 0.0}, {5, 4.0, 0.0},   {6, 10.0, 0.0},
        {1, 0.0, 0.5}, {1, 0.0, 1.0},  {1, 0.0, 3.3},  {1, 0.0, 10.0},  {2, 2.0, 0.5},
        {3, 2.0, 1.0}, {5, 4.0, 2.5},  {8, 1.5, 1.5},  {20, 10.0, 10.0}, {20, 0.5, 0.25},
    };
    for (const SlitGeometry& g : geometries)
        for (double alpha = -89.0; alpha <= 89.0; alpha += 0.37) {
            const long double expected = closed_form::Intensity(g.slits, g.spacing, g.width, alpha);
            ASSERT_NEAR(Intensity(g, alpha), double(expected), kTolerance)
                << Describe(g) << " at " << alpha << " degrees";
            const long double envelope = closed_form::Intensity(1, 0.0, g.width, alpha);
            ASSERT_NEAR(double(slits::EnvelopeAt(g, Extended(alpha))), double(envelope), kTolerance)
                << Describe(g) << " at " << alpha << " degrees";
        }
}

// Dark where b sin(alpha) = m wavelengths, m not 0: the strips' phasors go
// once (or m times) round and end where they began, to the pixel.
TEST(FarScreen, SingleSlitIsDarkWhereItsChainCloses) {
    for (double b : {1.0, 2.5, 7.25, 10.0}) {
        const SlitGeometry g{1, 0.0, b};
        for (int m : OrdersWithin(b)) {
            if (m == 0) continue;
            SCOPED_TRACE(Describe(g) + ", order " + std::to_string(m));
            const double alpha = closed_form::DirectionOfPathDifference(m, b);
            EXPECT_NEAR(Intensity(g, alpha), 0.0, kTolerance);
            for (int step : {0, 3, 5}) {
                const slits::PhasorChain chain = slits::ChainAt(g, Extended(alpha), step, 8);
                ASSERT_EQ(chain.heads.size(), std::size_t(closed_form::kStrips + 1));
                EXPECT_LT(std::hypot(double(chain.Sum().x), double(chain.Sum().y)), 1e-12);
                const std::vector<phasor::PixelPoint> corners = slits::ChainCorners(chain, 300, 200, 400);
                EXPECT_EQ(corners.back(), corners.front()) << "step " << step;
            }
            // Half-way between two zeros the chain stays open.
            const double between = closed_form::DirectionOfPathDifference(m + (m > 0 ? 0.5 : -0.5), b);
            if (std::fabs(between) <= 89) {
                const slits::PhasorChain open = slits::ChainAt(g, Extended(between), 0, 8);
                EXPECT_GT(std::hypot(double(open.Sum().x), double(open.Sum().y)), 0.05);
            }
        }
    }
}

// With d = 2b the even orders fall on the envelope's zeros and are missing,
// the odd ones keep the envelope's height; likewise every third for d = 3b.
TEST(FarScreen, OrdersOnTheEnvelopesZerosAreMissing) {
    const struct {
        SlitGeometry g;
        int missingEvery;
    } cases[] = {{{4, 4.0, 2.0}, 2}, {{6, 9.0, 3.0}, 3}, {{2, 5.0, 2.5}, 2}};
    for (const auto& c : cases)
        for (int m : OrdersWithin(c.g.spacing)) {
            if (m == 0) continue;
            SCOPED_TRACE(Describe(c.g) + ", order " + std::to_string(m));
            const double alpha = closed_form::DirectionOfPathDifference(m, c.g.spacing);
            const double intensity = Intensity(c.g, alpha);
            if (m % c.missingEvery == 0) {
                EXPECT_NEAR(intensity, 0.0, kTolerance);
            } else {
                EXPECT_GT(intensity, 0.01);
                EXPECT_NEAR(intensity, double(slits::EnvelopeAt(c.g, Extended(alpha))), kTolerance);
            }
        }
}

// The chain: each phasor 1 / (N K) long, each turned against the one
// before by the phase difference of their sources, the first one where a
// two-source hand stands at that step, and the sum's square the intensity.
TEST(FarScreen, ChainOfPhasorsHeadToTail) {
    const struct {
        SlitGeometry g;
        double alpha;
        int step;
        int n_steps;
    } cases[] = {
        {{2, 1.5, 0.0}, 12.0, 0, 8},  {{5, 2.75, 0.0}, -33.3, 5, 16}, {{3, 2.0, 1.0}, 7.7, 2, 12},
        {{1, 0.0, 4.5}, 61.0, 3, 4},  {{20, 10.0, 10.0}, -88.0, 7, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Describe(c.g) + " at " + std::to_string(c.alpha));
        const slits::PhasorChain chain = slits::ChainAt(c.g, Extended(c.alpha), c.step, c.n_steps);
        const int count = c.g.Sources();
        ASSERT_EQ(chain.heads.size(), std::size_t(count + 1));

        const phasor::Direction hand = phasor::DirectionAtStep(c.step, c.n_steps);
        EXPECT_TRUE(chain.heads[0].x == Extended(0) && chain.heads[0].y == Extended(0));
        EXPECT_TRUE(chain.heads[1].x == -(hand.sin / Extended(count)) &&
                    chain.heads[1].y == -(hand.cos / Extended(count)));

        // Source i's place along the slits, written out for this test.
        const int strips = c.g.width > 0 ? closed_form::kStrips : 1;
        auto place = [&](int i) { return (i / strips) * c.g.spacing + (i % strips) * c.g.width / strips; };
        const long double s = closed_form::SinDegrees(c.alpha);
        for (int i = 1; i < count; ++i) {
            const double ax = double(chain.heads[i].x - chain.heads[i - 1].x);
            const double ay = double(chain.heads[i].y - chain.heads[i - 1].y);
            const double bx = double(chain.heads[i + 1].x - chain.heads[i].x);
            const double by = double(chain.heads[i + 1].y - chain.heads[i].y);
            ASSERT_NEAR(std::hypot(bx, by) * count, 1.0, 1e-12) << "phasor " << i;
            // Screen y points down: a turn clockwise on screen is a lag.
            const double lagTurns = std::atan2(ax * by - ay * bx, ax * bx + ay * by) / (2 * closed_form::kPi);
            const long double expected = (place(i) - place(i - 1)) * s;
            const long double off = lagTurns - expected;
            ASSERT_NEAR(double(off - std::round(off)), 0.0, 1e-9) << "phasor " << i;
        }
        const Extended sumSquared = chain.Sum().x * chain.Sum().x + chain.Sum().y * chain.Sum().y;
        EXPECT_NEAR(double(sumSquared), Intensity(c.g, c.alpha), 1e-15);
    }
}

// Two sources d apart and a P a million wavelengths away in direction
// alpha: the lesson's lag of the second wave behind the first,
// 360 (d2 - d1) as its hands take it, is the double slit's phase
// difference there.
TEST(FarScreen, TwoSourcesLagAsTheDoubleSlitFarAway) {
    constexpr double kFar = 1e6;
    for (double d : {0.5, 1.0, 3.25, 10.0})
        for (double alpha : {-80.0, -45.0, -10.5, 0.0, 3.0, 30.0, 71.25}) {
            const double a = double(closed_form::kPi) * alpha / 180;
            // Source 1 at the origin, source 2 d further along the slits;
            // P beyond the first side for positive alpha.
            const double px = kFar * std::cos(a);
            const double py = -kFar * std::sin(a);
            const double d1 = std::hypot(px, py);
            const double d2 = std::hypot(px, py - d);
            const double lessonLag = double(phasor::LagDegrees(d2) - phasor::LagDegrees(d1));
            const double slitLag = double(slits::SlitPhaseDifference({2, d, 0.0}, Extended(alpha)));
            const double apart = std::remainder(lessonLag - slitLag, 360.0);
            EXPECT_LT(std::fabs(apart), 1.0) << "d " << d << ", alpha " << alpha;
        }
}

}  // namespace
