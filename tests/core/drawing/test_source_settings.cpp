// Source 2's phase shift and amplitude on the phasor panel: the second
// row's hands and trace, and the sum of both. Checked on the lesson's
// panel pixels and on the sum row's figures.

#include "panel_ops.h"

#include "core/lesson/lesson.h"
#include "core/phasor_math.h"
#include "core/picture/lesson_pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>

using namespace panel_test;

namespace {
lesson::Lesson StartedWith(int phase2, double amplitude2, int n_steps = 8) {
    lesson::Lesson lesson;
    lesson.Apply(lesson::command::SetSources{phase2, amplitude2});
    lesson.Apply(lesson::command::StartUp{});
    if (n_steps != 8) lesson.Apply(lesson::command::ChooseSteps{n_steps});
    return lesson;
}

// The topmost pixel of `colour` in the column x between the rows top and
// bottom.
std::optional<int> TopInk(const raster::PixelBuffer& panel, Colour colour, int x, int top, int bottom) {
    for (int y = top; y <= bottom; ++y)
        if (panel.at(x, y) == colour) return y;
    return std::nullopt;
}
}  // namespace

// The defaults draw what the program draws without the settings, and so
// does setting them to the defaults.
TEST(SourceSettings, DefaultsChangeNothing) {
    lesson::Lesson plain;
    plain.Apply(lesson::command::StartUp{});
    lesson::Lesson set = StartedWith(0, 1.0);
    EXPECT_EQ(set.Panel(), plain.Panel());
    EXPECT_EQ(set.Map(), plain.Map());
    const lesson::Changes none = set.Apply(lesson::command::SetSources{0, 1.0});
    EXPECT_FALSE(none.panel() || none.map() || none.settings);
}

// Opposed sources at equal distances cancel: at every step of every
// division the sum of the two phasors has length 0, and the green bar no
// height.
TEST(SourceSettings, HalfAPeriodApartTheSumVanishes) {
    for (int n : {4, 8, 12, 16})
        for (int step = 0; step < n; ++step) {
            const phasor::SumPhasors s =
                phasor::SuperpositionPhasors(step, n, 30, 1.0, 1.0, 140, phasor::WavesOf(180, 1.0));
            EXPECT_EQ(s.sa + s.sb, 0) << n << "/" << step;
            EXPECT_EQ(s.ca + s.cb, 0) << n << "/" << step;
        }
    lesson::Lesson lesson = StartedWith(180, 1.0);
    for (int press = 0; press < 8; ++press) {
        lesson.Apply(lesson::command::Step{});
        // The green bar at x = xp - 80 = 210: no green above or below the
        // axis beyond the arrowhead's reach.
        EXPECT_TRUE(inkIn(lesson.Panel(), kGreen, {208, 170, 5, 57}).empty()) << "step " << press + 1;
        EXPECT_TRUE(inkIn(lesson.Panel(), kGreen, {208, 234, 5, 57}).empty()) << "step " << press + 1;
    }
}

// Half the amplitude: the second row's source hand reaches half as far
// (its tip 29 / 2 px above the centre at step 0), the first row's is
// unchanged; above 1 the first row is scaled down instead.
TEST(SourceSettings, AmplitudeScalesTheSecondRowsHand) {
    const lesson::Lesson plain = StartedWith(0, 1.0);
    const lesson::Lesson half = StartedWith(0, 0.5);
    const lesson::Lesson twice = StartedWith(0, 2.0);
    EXPECT_EQ(TopInk(plain.Panel(), kBlue, 50, 100, 130), 101);
    EXPECT_EQ(TopInk(half.Panel(), kBlue, 50, 100, 130), 115);
    EXPECT_EQ(TopInk(half.Panel(), kRed, 50, 20, 50), 21);
    EXPECT_EQ(TopInk(twice.Panel(), kBlue, 50, 100, 130), 101);
    EXPECT_EQ(TopInk(twice.Panel(), kRed, 50, 20, 50), 35);
    // The trace at its source end follows: 15 px high instead of 30.
    EXPECT_EQ(TopInk(half.Panel(), kBlue, 100, 95, 130), 115);
    // The sum row's blue bar stands 15 px on the red one's 30.
    EXPECT_EQ(TopInk(half.Panel(), kGreen, 210, 160, 230), 185);
}

// A quarter period ahead: the second source's hand points left at step 0
// (90 degrees), the point hand as well at equal whole distances, and the
// sum row's phase follows.
TEST(SourceSettings, ShiftTurnsTheSecondRowsPhasors) {
    const lesson::Lesson shifted = StartedWith(90, 1.0);
    const auto tipNear = [&](Colour colour, Point centre, Point tip) {
        const std::optional<Point> found = farthestInk(shifted.Panel(), colour, centre, 30);
        return found && near(*found, tip);
    };
    EXPECT_TRUE(tipNear(kBlue, {50, 130}, {21, 130}));
    EXPECT_TRUE(tipNear(kBlue, {290, 130}, {261, 130}));
    EXPECT_TRUE(tipNear(kRed, {50, 50}, {50, 21}));
    const phasor::SumPhasors s = phasor::SuperpositionPhasors(0, 8, 30, 1.0, 1.0, 140, phasor::WavesOf(90, 1.0));
    EXPECT_EQ(s.phase_b, 90);
    EXPECT_EQ(s.sb, 30);
}

// Settings out of range, or no number, are refused; new ones start the
// panel again at step 0 and are stated with the values it was drawn for.
TEST(SourceSettings, RefusedOutsideTheirRangesAndRestartThePanel) {
    lesson::Lesson lesson = StartedWith(0, 1.0);
    lesson.Apply(lesson::command::Step{});
    lesson.Apply(lesson::command::Step{});
    const raster::PixelBuffer before = lesson.Panel();
    for (const auto& [phase, amplitude] : {std::pair{181, 1.0}, std::pair{-181, 1.0}, std::pair{0, 2.01},
                                           std::pair{0, -0.01}, std::pair{0, std::nan("")}}) {
        EXPECT_FALSE(lesson.Apply(lesson::command::SetSources{phase, amplitude}).panel());
        EXPECT_EQ(lesson.State().phase2, 0);
        EXPECT_EQ(lesson.State().amplitude2, 1.0);
    }
    EXPECT_EQ(lesson.Panel(), before);
    const lesson::Changes set = lesson.Apply(lesson::command::SetSources{-45, 0.25});
    EXPECT_TRUE(set.panel() && set.settings);
    EXPECT_EQ(lesson.State().step, 0);
    EXPECT_EQ(lesson.PanelDrawnWith().phase2, -45);
    EXPECT_EQ(lesson.PanelDrawnWith().amplitude2, 0.25);
}
