// Whole pictures of the phasor panel: the erase pass, and that leaving out
// what lies beyond the panel changes no pixel.

#include "panel_ops.h"

#include "core/lesson/distance_text.h"
#include "core/lesson/lesson.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <vector>

using namespace panel_test;

namespace {
struct Distances {
    const char* name;
    double w1;
    double w2;
    int n_steps;
};

const Distances kDistances[] = {
    {"start", 1.0, 1.0, 8},
    {"usual", 1.37, 2.81, 12},
    {"label_cut_at_the_edge", 3.3, 3.5, 8},
    {"map_corner", 4.15, 0.0, 16},
    {"trace_past_the_edge", 5.2, 4.0, 8},
    {"far_right", 50.3, 17.0, 4},
    {"negative_row_partly_visible", -0.4, -1.3, 8},
    {"negative_far_left", -3.7, -50.25, 16},
    {"mixed", -0.9, 4.4, 12},
};
void PrintTo(const Distances& d, std::ostream* os) { *os << d.name; }

// A started lesson that has taken the distances from its fields as they
// are left (in no range) and redrawn its panel for them.
lesson::Lesson lessonFor(const Distances& d) {
    lesson::Lesson lesson;
    lesson.Apply(lesson::command::StartUp{});
    lesson.Apply(lesson::command::TypeEntry{1, lesson::DistanceText(d.w1)});
    lesson.Apply(lesson::command::LeaveEntry{1});
    lesson.Apply(lesson::command::TypeEntry{2, lesson::DistanceText(d.w2)});
    lesson.Apply(lesson::command::LeaveEntry{2});
    lesson.Apply(lesson::command::ChooseSteps{d.n_steps});
    EXPECT_EQ(lesson.State().w1, d.w1);
    EXPECT_EQ(lesson.State().w2, d.w2);
    return lesson;
}

// A started panel whose next frames use the lesson's distances and step
// count.
void setUp(StartedPanel& panel, const lesson::Lesson& lesson) {
    panel.sim.w1 = lesson.State().w1;
    panel.sim.w2 = lesson.State().w2;
    panel.sim.n_steps = lesson.State().n_steps;
}

void blankFrameColumns(raster::PixelBuffer& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        picture.set(0, y, kBlack);
        picture.set(1, y, kBlack);
    }
}

// Where two pictures of one size differ first, for the failure message.
std::string firstDifference(const raster::PixelBuffer& a, const raster::PixelBuffer& b) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.at(x, y) != b.at(x, y))
                return "first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return {};
}

class PanelPictures : public ::testing::TestWithParam<Distances> {};
}  // namespace

// The panel leaves out whatever lies beyond it; the picture is the same as
// when everything is drawn: the lesson's redrawn panel, then frame after
// frame of a run. (A run reads its distances into 1..3, so the frames
// after the first are drawn here as the lesson draws them.)
TEST_P(PanelPictures, SameAsDrawnInFull) {
    const Distances d = GetParam();
    const lesson::Lesson lesson = lessonFor(d);
    StartedPanel panel;
    StartedPanel full(StartedPanel::InFull);
    setUp(panel, lesson);
    setUp(full, lesson);

    full.redrawAll();
    ASSERT_TRUE(lesson.Panel() == full.image()) << firstDifference(lesson.Panel(), full.image());
    panel.redrawAll();
    ASSERT_TRUE(panel.image() == full.image()) << firstDifference(panel.image(), full.image());
    for (int i = 0; i < d.n_steps + 2; ++i) {
        panel.nextFrame();
        full.nextFrame();
        ASSERT_TRUE(panel.image() == full.image())
            << "frame " << i << ": " << firstDifference(panel.image(), full.image());
    }
}

// Erasing the previous frame leaves nothing of it: the picture after two
// frames equals the second frame drawn on a cleared panel (whose erase pass
// cuts the same gaps into the axes). The two columns of the frame at the
// left edge are left out: the superposition row's wipe spares them, and a
// triangle drawn far enough left (a negative distance) stays on them until
// the panel is cleared.
TEST_P(PanelPictures, ErasePassLeavesNoTrace) {
    const Distances d = GetParam();
    StartedPanel panel;
    setUp(panel, lessonFor(d));
    for (int start = 0; start < d.n_steps; ++start) {
        panel.clear();
        panel.sim.step = start;
        panel.frame();
        panel.sim.step_prev = start;
        panel.nextFrame();
        raster::PixelBuffer sequential = panel.image();
        blankFrameColumns(sequential);

        panel.clear();
        panel.sim.step_prev = start;
        panel.frame();
        panel.sim.step_prev = panel.sim.step;
        raster::PixelBuffer fresh = panel.image();
        blankFrameColumns(fresh);
        ASSERT_TRUE(fresh == sequential)
            << "from step " << start << ": " << firstDifference(fresh, sequential);
    }
}

INSTANTIATE_TEST_SUITE_P(Distances, PanelPictures, ::testing::ValuesIn(kDistances),
                         [](const ::testing::TestParamInfo<Distances>& info) {
                             return std::string(info.param.name);
                         });

// Distances that no longer fit a trace of int pixels draw the same as any
// other distance whose trace runs past the panel's edge with the same
// fraction, and no call reaches far beyond the panel.
TEST(PanelPictures, FarDistances) {
    const struct {
        const char* name;
        double w;
        double sameAs;
    } cases[] = {
        {"1e12", 1e12, 10.0},
        {"1e12 + 0.25", 1e12 + 0.25, 10.25},
        {"-1e12", -1e12, -10.0},
        {"max", std::numeric_limits<double>::max(), 10.0},
        {"lowest", std::numeric_limits<double>::lowest(), -10.0},
        {"2^31 / 140", 15339168.0, 10.0},
    };
    // A started panel, redrawn for the distances, and three frames of a run.
    auto draw = [](double w1, double w2, std::vector<CanvasOp>* ops) {
        StartedPanel panel;
        panel.sim.w1 = w1;
        panel.sim.w2 = w2;
        panel.record();
        panel.redrawAll();
        for (int i = 0; i < 3; ++i) panel.nextFrame();
        if (ops) *ops = panel.ops;
        return panel.image();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<CanvasOp> ops;
        EXPECT_TRUE(draw(c.w, c.w, &ops) == draw(c.sameAs, c.sameAs, nullptr));
        EXPECT_TRUE(draw(1.3, c.w, nullptr) == draw(1.3, c.sameAs, nullptr));
        // At most the points across the panel: four frames of two passes.
        EXPECT_LE(linesOf(ops, kRed, 1).size(), 4u * 2u * 650u) << ops.size() << " calls";
        for (const auto& op : ops) {
            ASSERT_TRUE(op.x1 > -100 && op.x1 < 750 && op.x2 > -100 && op.x2 < 750)
                << ::testing::PrintToString(lineOf(op));
            ASSERT_TRUE(op.y1 > -100 && op.y1 < 400 && op.y2 > -100 && op.y2 < 400)
                << ::testing::PrintToString(lineOf(op));
        }
    }
}
