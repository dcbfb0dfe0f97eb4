// The far screen in pixels: which direction each column stands for, the
// curve's rows, the envelope over a grating's curve, and the chain's
// corners.

#include "core/slits/screen_curve.h"
#include "slit_closed_forms.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using ext::Extended;
using slits::SlitGeometry;

// Column x of n stands for 180 x / (n - 1) - 90 degrees, so the first and last columns fall
// exactly on the ends; with 181 columns, column 150 gives 150 - 90 = 60.
TEST(ScreenCurve, ColumnsSpanTheHalfCircle) {
    EXPECT_TRUE(slits::ColumnDirection(0, 181) == Extended(-90));
    EXPECT_TRUE(slits::ColumnDirection(90, 181) == Extended(0));
    EXPECT_TRUE(slits::ColumnDirection(150, 181) == Extended(60));
    EXPECT_TRUE(slits::ColumnDirection(180, 181) == Extended(90));
    // 600 columns have 599 gaps. The quotient is taken in Extended because 180 / 599 rounded to a
    // double would fail the exact comparison.
    EXPECT_TRUE(slits::ColumnDirection(1, 600) == Extended(180) / Extended(599) - Extended(90));
    // A lone column has no gap to divide by and looks straight ahead.
    EXPECT_TRUE(slits::ColumnDirection(0, 1) == Extended(0));
}

TEST(ScreenCurve, CurvesFollowTheClosedForms) {
    constexpr int kColumns = 361;
    const SlitGeometry grating{4, 3.0, 1.5};
    const std::vector<Extended> curve = slits::IntensityCurve(grating, kColumns);
    const std::vector<Extended> envelope = slits::EnvelopeCurve(grating, kColumns);
    ASSERT_EQ(curve.size(), std::size_t(kColumns));
    ASSERT_EQ(envelope.size(), std::size_t(kColumns));
    for (int x = 0; x < kColumns; ++x) {
        // Half-degree steps are exact in binary, so the reference angle adds no rounding of its
        // own.
        const long double alpha = -90 + x * 0.5L;
        EXPECT_NEAR(double(curve[std::size_t(x)]), double(closed_form::Intensity(4, 3.0, 1.5, alpha)), 1e-9) << x;
        EXPECT_NEAR(double(envelope[std::size_t(x)]), double(closed_form::Intensity(1, 0, 1.5, alpha)), 1e-9)
            << x;
        // Interference between the slits can only lower the envelope's value; the two meet at 0
        // degrees, so rounding needs the small slack.
        EXPECT_LE(curve[std::size_t(x)], envelope[std::size_t(x)] + Extended(1e-15)) << x;
    }
    EXPECT_TRUE(curve[180] == Extended(1));  // straight ahead
    // Point-like slits and a single slit have no envelope.
    EXPECT_TRUE(slits::EnvelopeCurve({5, 3.0, 0.0}, kColumns).empty());
    // A single slit's intensity curve is already what its envelope would be.
    EXPECT_TRUE(slits::EnvelopeCurve({1, 0.0, 3.0}, kColumns).empty());
    EXPECT_TRUE(slits::IntensityCurve(grating, 0).empty());
}

// 1 in the first row, 0 in the last; a half between two rows goes to the
// even one.
TEST(ScreenCurve, RowsRoundedToTheNearest) {
    const std::vector<Extended> values = {Extended(1), Extended(0), Extended(0.5), Extended(0.25),
                                          Extended(0.75), Extended(0.3)};
    // The row is top + (1 - v) * (height - 1): 0.3 gives 10 + 0.7 * 100 = 80.
    EXPECT_EQ(slits::CurveRows(values, 10, 101), (std::vector<std::int64_t>{10, 110, 60, 85, 35, 80}));
    // (1 - v) * 99: 49.5 -> 50, 74.25 -> 74, 24.75 -> 25, 69.3 -> 69.
    EXPECT_EQ(slits::CurveRows(values, 0, 100), (std::vector<std::int64_t>{0, 99, 50, 74, 25, 69}));
}

TEST(ScreenCurve, ChainCornersRoundEachHead) {
    slits::PhasorChain chain;
    chain.heads = {{Extended(0), Extended(0)},
                   {Extended(0.25), Extended(-0.5)},
                   {Extended(0.5), Extended(0.0625)},
                   {Extended(-1), Extended(0)}};
    const std::vector<phasor::PixelPoint> corners = slits::ChainCorners(chain, 100, 50, 10);
    // 2.5 -> 2, -5, 5, 0.625 -> 1.
    const std::vector<phasor::PixelPoint> expected = {{100, 50}, {102, 45}, {105, 51}, {90, 50}};
    EXPECT_EQ(corners, expected);
}

}  // namespace
