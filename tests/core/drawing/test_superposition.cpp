// The superposition row of the phasor panel: the sum triangle and the three
// bars with their arrowheads, by their drawing calls and on the picture.

#include "panel_ops.h"

#include "core/lesson/lesson.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace panel_test;

namespace {
struct Row {
    std::vector<CanvasOp> ops;
    std::vector<Line> wide(Colour c) const { return linesOf(ops, c, 2); }
    std::vector<Line> thin(Colour c) const { return linesOf(ops, c, 1); }
};

Row drawRow(StartedPanel& panel, double w1, double w2, int step, int n_steps = 8) {
    panel.sim.step = step;
    panel.sim.n_steps = n_steps;
    // As the second wave row leaves it.
    panel.canvasState().pen.width = 1;
    panel.record();
    phasor::DrawSuperposition(panel.target(), panel.sim, 230, 30, w1, w2);
    return Row{panel.ops};
}

// The three lines of an arrowhead at x, widening away from the tip at yb.
std::vector<Line> arrowHead(int x, int yb, int away) {
    std::vector<Line> lines;
    for (int k = 1; k <= 3; ++k) lines.push_back({{x - k, yb + away * k}, {x + k, yb + away * k}});
    return lines;
}

std::vector<Line> concat(std::vector<Line> a, const std::vector<Line>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The arrowhead of the bar at x on the picture: its line three pixels away
// from the tip at yb reaches three pixels to either side of the bar, the
// line next to the tip less far.
void expectArrowHeadOnPicture(const raster::PixelBuffer& picture, Colour colour, int x, int yb,
                              int away) {
    SCOPED_TRACE("arrowhead at (" + std::to_string(x) + ", " + std::to_string(yb) + ")");
    auto span = [&](int k) {
        const auto ink = inkIn(picture, colour, {x - 8, yb + away * k, 17, 1});
        EXPECT_FALSE(ink.empty()) << "row " << yb + away * k;
        if (ink.empty()) return std::pair<int, int>(x, x);
        return std::pair<int, int>(ink.front().x, ink.back().x);
    };
    const auto widest = span(3);
    EXPECT_LE(std::abs(widest.first - (x - 3)), 1) << widest.first;
    EXPECT_LE(std::abs(widest.second - (x + 3)), 1) << widest.second;
    const auto nearest = span(1);
    EXPECT_LT(nearest.second - nearest.first, widest.second - widest.first);
}
}  // namespace

TEST(Superposition, StartRow) {
    StartedPanel panel;
    const Row row = drawRow(panel, 1.0, 1.0, 0);
    const auto rects = opsOfKind(row.ops, CanvasOp::Rectangle);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(boxOf(rects[0]), (Line{{2, 169}, {351, 291}}));
    EXPECT_EQ(rects[0].penColor, kWhite);
    EXPECT_EQ(rects[0].penWidth, 1);
    EXPECT_EQ(rects[0].brushColor, kWhite);

    EXPECT_EQ(row.thin(kRed), (std::vector<Line>{{{290, 230}, {290, 200}}}));
    EXPECT_EQ(row.thin(kBlue), (std::vector<Line>{{{290, 200}, {290, 170}}}));
    EXPECT_EQ(row.thin(kGreen), (std::vector<Line>{{{290, 170}, {290, 230}}}));
    EXPECT_EQ(row.thin(kBlack), (std::vector<Line>{{{210, 230}, {170, 230}}}));

    EXPECT_EQ(row.wide(kGreen), concat({{{210, 230}, {210, 170}}}, arrowHead(210, 170, 1)));
    EXPECT_EQ(row.wide(kRed), concat({{{190, 230}, {190, 200}}}, arrowHead(190, 200, 1)));
    EXPECT_EQ(row.wide(kBlue), concat({{{200, 200}, {200, 170}}}, arrowHead(200, 170, 1)));

    const raster::PixelBuffer& picture = panel.image();
    // The green line back to the origin covers the two phasors.
    EXPECT_EQ(picture.at(290, 215), kGreen);
    EXPECT_EQ(picture.at(190, 215), kRed);
    EXPECT_EQ(picture.at(200, 185), kBlue);
    EXPECT_EQ(picture.at(210, 175), kGreen);
    EXPECT_EQ(picture.at(180, 230), kBlack);
    expectArrowHeadOnPicture(picture, kGreen, 210, 170, 1);
    expectArrowHeadOnPicture(picture, kRed, 190, 200, 1);
    expectArrowHeadOnPicture(picture, kBlue, 200, 170, 1);

    // The pen stays blue and 2 pixels wide, which the next clearing uses.
    EXPECT_EQ(panel.canvasState().pen.colour, kBlue);
    EXPECT_EQ(panel.canvasState().pen.width, 2);
    panel.record();
    panel.clear();
    ASSERT_FALSE(panel.ops.empty());
    EXPECT_EQ(panel.ops.front().kind, CanvasOp::Rectangle);
    EXPECT_EQ(panel.ops.front().penWidth, 2);
    const auto lines = opsOfKind(panel.ops, CanvasOp::LineTo);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().penWidth, 2);
    EXPECT_EQ(lines.back().penColor, kGray);
}

TEST(Superposition, FlatTriangleAtStep2) {
    StartedPanel panel;
    const Row row = drawRow(panel, 1.0, 1.0, 2);
    EXPECT_EQ(row.thin(kRed), (std::vector<Line>{{{290, 230}, {260, 230}}}));
    EXPECT_EQ(row.thin(kBlue), (std::vector<Line>{{{260, 230}, {230, 230}}}));
    EXPECT_EQ(row.thin(kGreen), (std::vector<Line>{{{230, 230}, {290, 230}}}));
    // No height, no arrowheads.
    EXPECT_EQ(row.wide(kGreen), (std::vector<Line>{{{210, 230}, {210, 230}}}));
    EXPECT_EQ(row.wide(kRed), (std::vector<Line>{{{190, 230}, {190, 230}}}));
    EXPECT_EQ(row.wide(kBlue), (std::vector<Line>{{{200, 230}, {200, 230}}}));
}

TEST(Superposition, DownwardsAtStep4) {
    StartedPanel panel;
    const Row row = drawRow(panel, 1.0, 1.0, 4);
    EXPECT_EQ(row.thin(kBlue), (std::vector<Line>{{{290, 260}, {290, 290}}}));
    EXPECT_EQ(row.wide(kGreen), concat({{{210, 230}, {210, 290}}}, arrowHead(210, 290, -1)));
    EXPECT_EQ(arrowHead(210, 290, -1).back().from.y, 287);
    // The lowest line of the bar is still inside the wiped rectangle.
    EXPECT_EQ(panel.image().at(210, 289), kGreen);
    expectArrowHeadOnPicture(panel.image(), kGreen, 210, 290, -1);
}

TEST(Superposition, QuarterWavelengthApart) {
    StartedPanel panel;
    const Row row = drawRow(panel, 1.00, 1.25, 0);
    EXPECT_EQ(row.thin(kRed), (std::vector<Line>{{{325, 230}, {325, 200}}}));
    EXPECT_EQ(row.thin(kBlue), (std::vector<Line>{{{325, 200}, {355, 200}}}));
    EXPECT_EQ(row.thin(kGreen), (std::vector<Line>{{{355, 200}, {325, 230}}}));
    // The blue bar has no height and no arrowhead; green rises like red.
    EXPECT_EQ(row.wide(kBlue), (std::vector<Line>{{{235, 200}, {235, 200}}}));
    EXPECT_EQ(row.wide(kGreen), concat({{{245, 230}, {245, 200}}}, arrowHead(245, 200, 1)));
    EXPECT_EQ(row.wide(kRed), concat({{{225, 230}, {225, 200}}}, arrowHead(225, 200, 1)));
}

TEST(Superposition, HalfWavelengthApartHasNoTriangle) {
    StartedPanel panel;
    const Row row = drawRow(panel, 1.50, 1.00, 0);
    EXPECT_TRUE(row.thin(kRed).empty());
    EXPECT_TRUE(row.thin(kBlue).empty());
    EXPECT_TRUE(row.thin(kGreen).empty());
    EXPECT_EQ(row.wide(kRed), concat({{{190, 230}, {190, 260}}}, arrowHead(190, 260, -1)));
    EXPECT_EQ(row.wide(kBlue), concat({{{200, 260}, {200, 230}}}, arrowHead(200, 230, 1)));
    EXPECT_EQ(row.wide(kGreen), (std::vector<Line>{{{210, 230}, {210, 230}}}));
}

// 1.70 - 1.20 is exactly 0.5 in doubles, 2.30 - 1.80 is not.
TEST(Superposition, NearlyHalfApart) {
    StartedPanel panel;
    EXPECT_TRUE(drawRow(panel, 1.70, 1.20, 1).thin(kGreen).empty());
    const Row row = drawRow(panel, 2.30, 1.80, 1);
    // phase_a = -62: (402 - Round(30 sin -62), 230 - Round(30 cos -62)).
    EXPECT_EQ(row.thin(kRed), (std::vector<Line>{{{402, 230}, {428, 216}}}));
    // phase_b = -243 brings the blue phasor back to one pixel short.
    EXPECT_EQ(row.thin(kBlue), (std::vector<Line>{{{428, 216}, {401, 230}}}));
    EXPECT_EQ(row.thin(kGreen), (std::vector<Line>{{{401, 230}, {402, 230}}}));
    EXPECT_EQ(panel.image().at(401, 230), kGreen);
}

// With 16 steps the half degree of the step stays until the lag is taken
// off: -85 here, while the wave rows' hands stand at -86.
TEST(Superposition, SixteenStepsPhase) {
    StartedPanel panel;
    const Row row = drawRow(panel, 1.30, 1.30, 1, 16);
    // sin(-85 deg) * 30 = -29.89 -> -30; cos(-85 deg) * 30 = 2.61 -> 3;
    // at -86 it would be 2.09 -> 2.
    EXPECT_EQ(row.thin(kRed), (std::vector<Line>{{{332, 230}, {362, 227}}}));
    phasor::DrawWaveRow(panel.target(), panel.sim, 50, 30, 1.30, kRed);
    EXPECT_EQ(panel.sim.phase_point, -86);
}

// The blue bar's arrowhead follows cb alone: none when cb is 0, even with
// the bar's tip off the axis.
TEST(Superposition, NoBlueArrowWhenCbIsZero) {
    StartedPanel panel;
    // Step 1 of 4: the sources at 90 degrees; w2 = 1.0 gives phase_b 90,
    // cb 0; w1 = 1.25 gives phase_a 0, ca 30.
    const Row row = drawRow(panel, 1.25, 1.0, 1, 4);
    EXPECT_EQ(row.wide(kBlue), (std::vector<Line>{{{200, 200}, {200, 200}}}));
    EXPECT_EQ(row.wide(kRed), concat({{{190, 230}, {190, 200}}}, arrowHead(190, 200, 1)));
}

// Within the lesson's frame, the row sits below the second row's point
// circle and does not reach up into it.
TEST(Superposition, InFrameBelowTheSecondRow) {
    lesson::Lesson lesson;
    lesson.Apply(lesson::command::StartUp{});
    lesson.Apply(lesson::command::TypeEntry{2, "2,00"});
    lesson.Apply(lesson::command::LeaveEntry{2});
    ASSERT_EQ(lesson.State().w2, 2.0);
    std::vector<CanvasOp> ops;
    lesson.RecordPanel(&ops);
    lesson.Apply(lesson::command::ChooseSteps{8});
    const auto rects = opsOfKind(ops, CanvasOp::Rectangle);
    ASSERT_FALSE(rects.empty());
    EXPECT_EQ(boxOf(rects.back()), (Line{{2, 169}, {491, 291}}));
    const auto ellipses = opsOfKind(ops, CanvasOp::Ellipse);
    ASSERT_FALSE(ellipses.empty());
    EXPECT_EQ(boxOf(ellipses.back()), (Line{{400, 100}, {460, 160}}));
}
