// The arrangement's drawing, read from its drawing calls: one ray a slit
// (two for the single slit's edges), all parallel toward P's direction,
// and the path difference of the first two cut off by a perpendicular.

#include "core/drawing/arrangement_drawing.h"
#include "core/drawing/panel_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using raster::CanvasOp;

std::vector<CanvasOp> Lines(const slits::SlitSetup& setup, raster::Colour colour) {
    raster::PixelBuffer map(200, 200, raster::kWhite);
    raster::CanvasState state;
    std::vector<CanvasOp> ops;
    raster::Canvas canvas(map, state);
    canvas.setRecorder(&ops);
    slits::DrawArrangement(canvas, setup);
    std::vector<CanvasOp> lines;
    for (const CanvasOp& op : ops)
        if (op.kind == CanvasOp::LineTo && op.penColor == colour) lines.push_back(op);
    return lines;
}

double Length(const CanvasOp& l) { return std::hypot(l.x2 - l.x1, l.y2 - l.y1); }

TEST(ArrangementDrawing, ParallelRaysAndThePathDifference) {
    const struct {
        slits::Arrangement arrangement;
        int slits;
        double spacing, width, degrees;
    } cases[] = {
        {slits::Arrangement::DoubleSlit, 2, 2.0, 0.0, 20.0},
        {slits::Arrangement::DoubleSlit, 2, 3.0, 1.0, -35.0},
        {slits::Arrangement::Grating, 7, 1.0, 0.5, 50.0},
        {slits::Arrangement::Grating, 20, 10.0, 0.0, -89.0},
        {slits::Arrangement::SingleSlit, 1, 2.0, 4.0, 25.0},
        {slits::Arrangement::DoubleSlit, 2, 2.0, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.slits) + " slits at " + std::to_string(c.degrees));
        slits::SlitSetup setup;
        setup.Choose(c.arrangement);
        if (c.arrangement == slits::Arrangement::Grating) {
            ASSERT_FALSE(setup.SetGratingSlits(c.slits));
        }
        ASSERT_FALSE(setup.SetSpacing(c.spacing));
        ASSERT_FALSE(setup.SetWidth(c.width));
        ASSERT_FALSE(setup.SetDirection(c.degrees));
        const double rad = c.degrees * M_PI / 180;

        std::vector<CanvasOp> rays = Lines(setup, phasor::Red());
        const std::vector<CanvasOp> blue = Lines(setup, phasor::Blue());
        rays.insert(rays.end(), blue.begin(), blue.end());
        ASSERT_EQ(int(rays.size()), std::max(c.slits, 2));
        for (const CanvasOp& ray : rays) {
            EXPECT_EQ(ray.x1, slits::kWallX);
            EXPECT_NEAR(ray.x2 - ray.x1, slits::kRayLength * std::cos(rad), 0.5);
            EXPECT_NEAR(ray.y2 - ray.y1, -slits::kRayLength * std::sin(rad), 1.0);
        }

        // The first two rays' starts, in pixels.
        std::vector<int> starts;
        for (const CanvasOp& ray : rays) starts.push_back(ray.y1);
        std::sort(starts.begin(), starts.end());
        const double gap = starts[1] - starts[0];
        const std::vector<CanvasOp> marker = Lines(setup, phasor::Green());
        const std::vector<CanvasOp> perpendicular = Lines(setup, phasor::Black());
        ASSERT_EQ(marker.size(), 1u);
        ASSERT_FALSE(perpendicular.empty());
        const CanvasOp& cut = perpendicular.back();
        // The marker lies along the rays, as long as the path difference.
        EXPECT_NEAR(Length(marker[0]), gap * std::abs(std::sin(rad)), 1.5);
        if (Length(marker[0]) > 3) {
            EXPECT_NEAR(std::atan2(-(marker[0].y2 - marker[0].y1), marker[0].x2 - marker[0].x1), rad, 0.15);
        }
        // The perpendicular ends where the marker ends, square to the rays.
        EXPECT_EQ(cut.x2, marker[0].x2);
        EXPECT_EQ(cut.y2, marker[0].y2);
        const double dot = (cut.x2 - cut.x1) * std::cos(rad) - (cut.y2 - cut.y1) * std::sin(rad);
        EXPECT_NEAR(dot / std::max(1.0, Length(cut)), 0.0, 0.1);
    }
}

}  // namespace
