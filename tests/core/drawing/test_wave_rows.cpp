// The wave rows of the phasor panel: source phasor, wave trace, point
// phasor and label, by their drawing calls and on the picture.

#include "panel_ops.h"

#include "core/lesson/lesson.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace panel_test;

namespace {
// The calls of one wave row drawn on its own, with the panel's state as set.
std::vector<CanvasOp> drawRow(StartedPanel& panel, int y, double w) {
    panel.record();
    phasor::DrawWaveRow(panel.target(), panel.sim, y, 30, w, rowColour(y));
    return panel.ops;
}

std::vector<CanvasOp> texts(const std::vector<CanvasOp>& ops) {
    return opsOfKind(ops, CanvasOp::TextOut);
}

// Where a hand drawn from `centre` ends on the picture: the pixel of its
// colour farthest from the centre within the phasor's circle.
std::optional<Point> handTipOnPicture(const raster::PixelBuffer& picture, Colour colour,
                                      Point centre) {
    return farthestInk(picture, colour, centre, 30);
}
}  // namespace

// The picture start-up draws: both rows at step 0 and one wavelength.
TEST(WaveRows, StartPicture) {
    lesson::Lesson lesson;
    std::vector<CanvasOp> ops;
    lesson.RecordPanel(&ops);
    lesson.Apply(lesson::command::StartUp{});
    const raster::PixelBuffer& picture = lesson.Panel();

    for (const int y : {50, 130}) {
        SCOPED_TRACE("row at y = " + std::to_string(y));
        const int dy = y - 50;
        const Colour colour = rowColour(y);

        const auto ellipses = opsOfKind(ops, CanvasOp::Ellipse);
        EXPECT_TRUE(std::any_of(ellipses.begin(), ellipses.end(), [&](const CanvasOp& op) {
            return boxOf(op) == Line{{20, 20 + dy}, {80, 80 + dy}} && op.penColor == kBlack &&
                   op.penWidth == 1 && op.brushColor == kWhite;
        }));
        EXPECT_TRUE(std::any_of(ellipses.begin(), ellipses.end(), [&](const CanvasOp& op) {
            return boxOf(op) == Line{{260, 20 + dy}, {320, 80 + dy}} && op.penColor == kBlack &&
                   op.penWidth == 1;
        }));

        std::vector<Line> wide;  // of this row, not the superposition row below
        for (const Line& l : linesOf(ops, colour, 2))
            if (std::abs(l.from.y - y) <= 30 && std::abs(l.to.y - y) <= 30) wide.push_back(l);
        // Source hand, bar at x0, closing bar, point hand.
        ASSERT_EQ(wide.size(), 4u);
        EXPECT_EQ(wide[0], (Line{{50, 21 + dy}, {50, 50 + dy}}));
        EXPECT_EQ(wide[1], (Line{{100, 50 + dy}, {100, 20 + dy}}));
        EXPECT_EQ(wide[2], (Line{{240, 20 + dy}, {240, 50 + dy}}));
        EXPECT_EQ(wide[3], (Line{{290, 21 + dy}, {290, 50 + dy}}));

        EXPECT_TRUE(contains(linesOf(ops, kBlack, 1), Line{{100, 50 + dy}, {240, 50 + dy}}));
        std::vector<Line> thin;
        for (const Line& l : linesOf(ops, colour, 1))
            if (l.from.y < 170) thin.push_back(l);
        const auto curve = pathOf(thin);
        ASSERT_EQ(curve.size(), 141u);
        EXPECT_EQ(curve.front(), (Point{100, 20 + dy}));
        EXPECT_EQ(curve[70], (Point{170, 80 + dy}));
        EXPECT_EQ(curve.back(), (Point{240, 20 + dy}));

        const auto labels = texts(ops);
        const auto label = std::find_if(labels.begin(), labels.end(),
                                        [&](const CanvasOp& op) { return op.y1 == y; });
        ASSERT_NE(label, labels.end());
        EXPECT_EQ((Point{label->x1, label->y1}), (Point{330, y}));
        EXPECT_EQ(label->text, "0");
        EXPECT_EQ(label->brushColor, kWhite);

        // On the picture itself: the curve's trough and crest, the hands.
        EXPECT_EQ(picture.at(170, 80 + dy), colour);
        EXPECT_EQ(picture.at(239, 20 + dy), colour);
        EXPECT_EQ(picture.at(50, 30 + dy), colour);
        EXPECT_EQ(picture.at(150, 50 + dy), kBlack);
        for (const Point centre : {Point{50, y}, Point{290, y}}) {
            const auto tip = handTipOnPicture(picture, colour, centre);
            ASSERT_TRUE(tip.has_value());
            EXPECT_TRUE(near(*tip, {centre.x, 21 + dy})) << ::testing::PrintToString(*tip);
        }
    }
}

// The source hand turns clockwise by 45 degrees a step, from straight up.
TEST(WaveRows, SourceHandTips) {
    const struct {
        int y;
        std::vector<Point> tips;
    } rows[] = {
        {50, {{50, 21}, {29, 29}, {21, 50}, {29, 70}, {50, 79}, {70, 70}, {79, 49}, {70, 29}}},
        {130, {{50, 101}, {29, 109}, {21, 130}, {29, 150}, {50, 159}, {70, 150}, {79, 130}, {70, 109}}},
    };
    StartedPanel panel;
    for (const auto& row : rows) {
        for (int step = 0; step < 8; ++step) {
            SCOPED_TRACE("row " + std::to_string(row.y) + ", step " + std::to_string(step));
            panel.sim.step = step;
            panel.record();
            phasor::DrawSourcePhasor(panel.target(), panel.sim, row.y, 30, rowColour(row.y));
            const auto hand = linesOf(panel.ops, rowColour(row.y), 2);
            ASSERT_EQ(hand.size(), 1u);
            EXPECT_EQ(hand[0], (Line{row.tips[step], {50, row.y}}));
            EXPECT_EQ(panel.canvasState().pen.width, 1);
            // The circle takes away the previous hand: the tip on the
            // picture is this one's.
            const auto tip = handTipOnPicture(panel.image(), rowColour(row.y), {50, row.y});
            ASSERT_TRUE(tip.has_value());
            EXPECT_TRUE(near(*tip, row.tips[step])) << ::testing::PrintToString(*tip);
        }
    }
}

// A quarter wavelength past a whole one: the curve ends on the axis, the
// point hand points right; half a wavelength: it points down; none: the
// circle stands right of the bar.
TEST(WaveRows, PointPhasor) {
    const struct {
        double w;
        int xEnd;
        Point tip;
        const char* label;
    } cases[] = {
        {1.25, 275, {354, 50}, "90"},
        {1.50, 310, {360, 79}, "180"},
        {0.0, 100, {150, 21}, "0"},  // a source clicked
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("w = " + std::to_string(c.w));
        StartedPanel panel;
        panel.clear();  // so that the hand is the only red in its circle's box
        const auto ops = drawRow(panel, 50, c.w);
        const int xp = c.xEnd + 50;
        const auto wide = linesOf(ops, kRed, 2);
        ASSERT_EQ(wide.size(), 4u);
        EXPECT_EQ(wide[3], (Line{c.tip, {xp, 50}}));
        // The closing bar runs from the last curve point down to the axis.
        EXPECT_EQ(wide[2].to, (Point{c.xEnd, 50}));
        EXPECT_EQ(wide[2].from.x, c.xEnd);
        const auto ellipses = opsOfKind(ops, CanvasOp::Ellipse);
        EXPECT_EQ(boxOf(ellipses.back()), (Line{{xp - 30, 20}, {xp + 30, 80}}));
        const auto t = texts(ops);
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ((Point{t[0].x1, t[0].y1}), (Point{xp + 40, 50}));
        EXPECT_EQ(t[0].text, c.label);

        const auto tip = handTipOnPicture(panel.image(), kRed, {xp, 50});
        ASSERT_TRUE(tip.has_value());
        EXPECT_TRUE(near(*tip, c.tip)) << ::testing::PrintToString(*tip);
    }
}

TEST(WaveRows, ZeroDistanceDrawsOnlyTheBar) {
    StartedPanel panel;
    const auto ops = drawRow(panel, 50, 0.0);
    EXPECT_TRUE(linesOf(ops, kRed, 1).empty());
    const auto wide = linesOf(ops, kRed, 2);
    ASSERT_GE(wide.size(), 3u);
    EXPECT_EQ(wide[1], (Line{{100, 50}, {100, 20}}));
    EXPECT_EQ(wide[2], (Line{{100, 20}, {100, 50}}));
    EXPECT_EQ(boxOf(opsOfKind(ops, CanvasOp::Ellipse).back()), (Line{{120, 20}, {180, 80}}));
}

// The label rounds the lag, the hand uses the truncated phase_point.
TEST(WaveRows, LabelAndHandPhase) {
    const struct {
        double w;
        const char* label;
        int phasePoint;
    } cases[] = {
        {2.30, "108", -107}, {1.01, "4", -3},     {1.0625, "22", -22}, {1.1875, "68", -67},
        {1.9986, "359", -359}, {1.9987, "0", -359}, {3.00, "0", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("w = " + std::to_string(c.w));
        StartedPanel panel;
        const auto t = texts(drawRow(panel, 130, c.w));
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0].text, c.label);
        EXPECT_EQ(panel.sim.phase_point, c.phasePoint);
    }
}

TEST(WaveRows, SixteenSteps) {
    StartedPanel panel;
    panel.sim.n_steps = 16;
    const int expected[] = {-108, -86, -63, -41};
    for (int step = 0; step < 4; ++step) {
        panel.sim.step = step;
        drawRow(panel, 50, 1.30);
        EXPECT_EQ(panel.sim.phase_point, expected[step]) << "step " << step;
    }
}

// The point hand at +-270 degrees ends on the axis in the second row and
// one pixel above it in the first, like the source hand.
TEST(WaveRows, PointHandAt270) {
    StartedPanel panel;
    panel.sim.step = 6;  // 270 degrees at a whole distance
    const auto first = linesOf(drawRow(panel, 50, 1.0), kRed, 2);
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[3], (Line{{319, 49}, {290, 50}}));
    const auto second = linesOf(drawRow(panel, 130, 1.0), kBlue, 2);
    ASSERT_EQ(second.size(), 4u);
    EXPECT_EQ(second[3], (Line{{319, 130}, {290, 130}}));
}

// A frame is drawn whole by one command, both rows with the distances the
// frame began with; input that comes after it (a text typed into field 2)
// adds nothing to it.
TEST(WaveRows, FrameIsDrawnWholeByOneCommand) {
    lesson::Lesson lesson;
    lesson.Apply(lesson::command::StartUp{});
    std::vector<CanvasOp> ops;
    lesson.RecordPanel(&ops);
    lesson.Apply(lesson::command::ChooseSteps{8});
    const std::size_t frameOps = ops.size();
    ASSERT_GT(frameOps, 0u);
    lesson.Apply(lesson::command::TypeEntry{2, "1,25"});
    EXPECT_EQ(ops.size(), frameOps);

    const auto t = texts(ops);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].y1, 50);
    EXPECT_EQ(t[1].text, "0");
    EXPECT_EQ(t[1].y1, 130);
    EXPECT_EQ(lesson.State().step, 0);
    EXPECT_EQ(lesson.State().step_prev, 0);
}

// Start-up draws no superposition row before its clearings, so their
// outline is 1 pixel wide; afterwards the pen the row leaves makes it 2.
TEST(WaveRows, OutlineWidthOnThePicture) {
    lesson::Lesson lesson;
    lesson.Apply(lesson::command::StartUp{});
    auto gray = [&](int x, int y) { return lesson.Panel().at(x, y) == kGray; };
    // At start-up the panel was cleared twice with the fresh 1-pixel pen
    // (the frame sequence comes after the second clearing).
    EXPECT_TRUE(gray(0, 150) && gray(649, 150) && gray(300, 0) && gray(300, 299));
    EXPECT_TRUE(!gray(1, 150) && !gray(648, 150) && !gray(300, 1) && !gray(300, 298));
    lesson.Apply(lesson::command::ChooseSteps{8});
    // The wider pen straddles the outline: at the right and bottom edges
    // both of its pixels fall inside the panel.
    EXPECT_TRUE(gray(648, 150) && gray(649, 150) && gray(300, 298) && gray(300, 299));
}

// Redrawing starts afresh from step 0 on a cleared panel (here after an
// arrow press, in the middle of the period).
TEST(WaveRows, RedrawClearsAndStartsAtStepZero) {
    lesson::Lesson lesson;
    lesson.Apply(lesson::command::StartUp{});
    for (int i = 0; i < 5; ++i) lesson.Apply(lesson::command::Step{});
    ASSERT_EQ(lesson.State().step, 5);
    ASSERT_EQ(lesson.State().step_prev, 5);
    std::vector<CanvasOp> ops;
    lesson.RecordPanel(&ops);
    lesson.Apply(lesson::command::PressArrow{1, 0});
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops.front().kind, CanvasOp::Rectangle);
    EXPECT_EQ(boxOf(ops.front()), (Line{{0, 0}, {650, 300}}));
    EXPECT_EQ(ops.front().penColor, kGray);
    EXPECT_EQ(lesson.State().step, 0);
    EXPECT_EQ(lesson.State().step_prev, 0);
    // The frame: four gray lines round the panel.
    EXPECT_EQ(pathOf(linesOf(ops, kGray)),
              (std::vector<Point>{{0, 0}, {650, 0}, {650, 300}, {0, 300}, {0, 0}}));
}
