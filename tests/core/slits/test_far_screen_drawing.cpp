// The far screen drawn on the engine's canvas: the chain's phasors slit by
// slit in the rows' colours and its green sum, the curve through the
// plot's top where the intensity is 1, and whole pictures as
// lurenta_render writes them (far_screen_<name>.ppm beside the test).

#include "core/drawing/far_screen_drawing.h"
#include "core/drawing/panel_drawing.h"
#include "core/picture/ppm.h"
#include "core/raster/canvas.h"
#include "core/slits/screen_curve.h"
#include "slit_closed_forms.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using ext::Extended;
using raster::CanvasOp;
using slits::SlitGeometry;

struct Panel {
    raster::PixelBuffer buffer;
    raster::CanvasState state;
    raster::Canvas canvas{buffer, state};
    PanelTarget target;
    Panel(int width, int height)
        : buffer(width, height, phasor::White()),
          target{canvas, {width, height}, {0, 0, width, height}} {}
};

TEST(FarScreenDrawing, ChainSlitBySlitThenTheSum) {
    const struct {
        const char* name;
        SlitGeometry g;
        double alpha;
    } cases[] = {
        {"double slit", {2, 1.5, 0.0}, 10.0},
        {"grating of wide slits", {3, 2.0, 1.0}, 17.0},
        {"single slit, dark", {1, 0.0, 2.0}, closed_form::DirectionOfPathDifference(1, 2.0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Panel panel(400, 400);
        std::vector<CanvasOp> ops;
        panel.canvas.setRecorder(&ops);
        const slits::PhasorChain chain = slits::ChainAt(c.g, Extended(c.alpha), 1, 8);
        slits::DrawPhasorChain(panel.target, c.g, chain, 200, 200, 150);
        const std::vector<phasor::PixelPoint> corners = slits::ChainCorners(chain, 200, 200, 150);

        std::vector<CanvasOp> lines;
        for (const CanvasOp& op : ops)
            if (op.kind == CanvasOp::LineTo) lines.push_back(op);
        ASSERT_EQ(lines.size(), std::size_t(c.g.Sources() + 1));
        for (int i = 0; i < c.g.Sources(); ++i) {
            const CanvasOp& line = lines[std::size_t(i)];
            const int slit = i / c.g.StripsPerSlit();
            EXPECT_EQ(line.penColor, slit % 2 == 0 ? phasor::Red() : phasor::Blue()) << "phasor " << i;
            EXPECT_EQ(line.penWidth, 1);
            EXPECT_TRUE(line.x1 == corners[std::size_t(i)].x && line.y1 == corners[std::size_t(i)].y &&
                        line.x2 == corners[std::size_t(i) + 1].x && line.y2 == corners[std::size_t(i) + 1].y)
                << "phasor " << i;
        }
        const CanvasOp& sum = lines.back();
        EXPECT_EQ(sum.penColor, phasor::Green());
        EXPECT_EQ(sum.penWidth, 2);
        EXPECT_TRUE(sum.x1 == 200 && sum.y1 == 200 && sum.x2 == corners.back().x && sum.y2 == corners.back().y);
    }
}

// A plot 181 columns wide has a column a degree: d = 2 has its orders at
// 0 and +-30 degrees, where the curve of point-like slits touches the
// plot's top; between them it stays low.
TEST(FarScreenDrawing, CurveReachesTheTopAtThePrincipalMaxima) {
    const raster::Rect plot{10, 10, 181, 101};
    Panel panel(200, 120);
    slits::DrawIntensityCurve(panel.target, {4, 2.0, 0.0}, plot, -40.0);
    for (int degrees : {-30, 0, 30})
        EXPECT_EQ(panel.buffer.at(plot.left + 90 + degrees, plot.top), phasor::Green()) << degrees;
    EXPECT_EQ(panel.buffer.at(plot.left + 90 + 15, plot.bottom()), phasor::Green());  // d sin = 0.52
    EXPECT_NE(panel.buffer.at(plot.left + 90 + 15, plot.top), phasor::Green());
    // The axis, and P's line where the curve is not.
    EXPECT_EQ(panel.buffer.at(plot.left + 20, plot.bottom()), phasor::Black());
    EXPECT_EQ(slits::ColumnOfDirection(plot, -40.0), plot.left + 50);
    EXPECT_EQ(panel.buffer.at(plot.left + 50, plot.top + 50), phasor::Red());
}

// Slits of finite width: the envelope above the curve, gray, and the
// curve under it, below the top at the orders +-30 degrees.
TEST(FarScreenDrawing, EnvelopeOverTheCurve) {
    const raster::Rect plot{10, 10, 181, 101};
    const SlitGeometry g{4, 2.0, 0.5};
    Panel panel(200, 120);
    slits::DrawIntensityCurve(panel.target, g, plot, 0.0);
    for (int degrees : {-30, 30, 15, 50}) {
        SCOPED_TRACE(degrees);
        const int x = plot.left + 90 + degrees;
        const std::int64_t envelope =
            slits::CurveRows({slits::EnvelopeAt(g, Extended(degrees))}, plot.top, plot.height)[0];
        EXPECT_GT(envelope, plot.top);
        EXPECT_EQ(panel.buffer.at(x, int(envelope) - 1), phasor::White());
        EXPECT_EQ(panel.buffer.at(x, int(envelope)), degrees % 30 == 0 ? phasor::Green() : phasor::Gray());
    }
}

// Whole far screens, written as the pictures lurenta_render writes: each
// has its chain left and its curve right.
TEST(FarScreenDrawing, Pictures) {
    const struct {
        const char* name;
        slits::Arrangement arrangement;
        int gratingSlits;
        double spacing;
        double width;
        double direction;
    } cases[] = {
        {"double_slit", slits::Arrangement::DoubleSlit, 2, 2.0, 0.0, 8.0},
        {"grating", slits::Arrangement::Grating, 6, 3.0, 1.5, 4.0},
        {"single_slit", slits::Arrangement::SingleSlit, 2, 2.0, 3.0, 12.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        slits::SlitSetup setup;
        setup.Choose(c.arrangement);
        ASSERT_FALSE(setup.SetGratingSlits(c.gratingSlits));
        ASSERT_FALSE(setup.SetSpacing(c.spacing));
        ASSERT_FALSE(setup.SetWidth(c.width));
        ASSERT_FALSE(setup.SetDirection(c.direction));
        Panel panel(650, 260);
        slits::DrawFarScreen(panel.target, setup, 2, 8);
        std::ofstream(std::string("far_screen_") + c.name + ".ppm", std::ios::binary) << PpmOf(panel.buffer);

        // The first tail in the middle of the chain's square, the curve's
        // top at the direction 0.
        EXPECT_NE(panel.buffer.at(130, 130), phasor::White());
        const raster::Rect plot{270, 10, 369, 240};
        EXPECT_EQ(panel.buffer.at(int(slits::ColumnOfDirection(plot, 0.0)), plot.top), phasor::Green());
    }
}

}  // namespace
