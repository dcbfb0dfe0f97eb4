// Source 2's phase shift and amplitude on the phasor panel (the second
// row's hands, trace and lag, and the sum of both) and on the source map
// (source 2's wave fronts). Checked on the lesson's pixels and calls and on
// the sum row's figures.

#include "panel_ops.h"

#include "core/drawing/map_geometry.h"
#include "core/lesson/lesson.h"
#include "core/phasor_math.h"
#include "core/picture/lesson_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

// Source 2's wave fronts on the map, read along the row through source 2
// (the map's left edge is x = 0): crests, in the darker colour, every
// wavelength from phase2 / 360 of a wavelength out, troughs, in the paler
// one, half a wavelength beyond each, at 60 px to the wavelength; a source
// ahead has its crests further out. Each front is a ring 4 pixels wide
// inside its radius, which is rounded to the pixel; none is drawn closer
// to the source than the ring is wide.
TEST(SourceSettings, ShiftMovesSource2sWaveFrontsToItsCrests) {
    constexpr int kY = 150;
    for (const int phase2 : {0, 180, -180, 90, -60, 7}) {
        SCOPED_TRACE("phase2 " + std::to_string(phase2));
        const lesson::Lesson lesson = StartedWith(phase2, 1.0);
        for (const bool crest : {true, false}) {
            const Colour colour = crest ? MapColour::Source2Whole : MapColour::Source2Half;
            std::vector<double> radii;
            for (int k = -1; k <= 3; ++k) {
                const double radius = 60.0 * (k + (crest ? 0.0 : 0.5) + phase2 / 360.0);
                if (radius >= 3.5 && radius <= 180) radii.push_back(radius);
            }
            for (const double radius : radii)
                EXPECT_FALSE(inkIn(lesson.Map(), colour, {int(radius) - 2, kY, 3, 1}).empty())
                    << (crest ? "crest at " : "trough at ") << radius;
            // And nowhere else on the row (the frame and the lines from P
            // aside, which hide the fronts' colours but bring none).
            for (const Point& p : inkIn(lesson.Map(), colour, {0, kY, 200, 1})) {
                bool onFront = false;
                for (const double radius : radii) onFront |= p.x >= radius - 4.5 && p.x <= radius + 0.5;
                EXPECT_TRUE(onFront) << (crest ? "crest" : "trough") << " colour at x = " << p.x;
            }
        }
    }
}

// The teacher's case: source 2 half a period ahead, P at 1,00 and 2,00
// wavelengths. P lies on a crest of source 1 and, where an unshifted
// source 2 had its crest, on a trough of the shifted one, with its crests
// half a wavelength before and after.
TEST(SourceSettings, HalfAPeriodAheadPutsPBetweenSource2sCrests) {
    lesson::Lesson lesson = StartedWith(180, 1.0);
    lesson.Apply(lesson::command::TypeEntry{1, "1,00"});
    lesson.Apply(lesson::command::TypeEntry{2, "2,00"});
    lesson.Apply(lesson::command::Step{});
    const raster::PixelBuffer& map = lesson.Map();
    // Along the line from source 2 through P, at 90, 120 and 150 px.
    const Point p = *ConstructPointP(1.0, 2.0);
    const double dx = p.x - kSource2.x, dy = p.y - kSource2.y, length = std::hypot(dx, dy);
    const auto at = [&](double radius) {
        return Point{int(std::lround(dx * radius / length)), kSource2.y + int(std::lround(dy * radius / length))};
    };
    EXPECT_TRUE(inkNear(map, MapColour::Source2Whole, at(90)));
    EXPECT_TRUE(inkNear(map, MapColour::Source2Whole, at(150)));
    EXPECT_FALSE(inkNear(map, MapColour::Source2Whole, at(118)));
    EXPECT_FALSE(inkNear(map, MapColour::Source2Whole, at(122)));
}

// The amplitude shades source 2's fronts: each channel lies 255 - a (255 -
// c) from the colour c at amplitude 1, so a weaker source is paler, a
// stronger one darker, a silent one white; the rest of the map stays.
TEST(SourceSettings, AmplitudeShadesSource2sWaveFronts) {
    const lesson::Lesson plain = StartedWith(0, 1.0);
    for (const double a : {0.0, 0.5, 1.6, 2.0}) {
        SCOPED_TRACE("amplitude " + std::to_string(a));
        const auto shaded = [a](Colour c) {
            const auto channel = [a](int v) { return std::clamp(int(std::lround(255 - a * (255 - v))), 0, 255); };
            return raster::Rgb(channel(raster::RedOf(c)), channel(raster::GreenOf(c)), channel(raster::BlueOf(c)));
        };
        const lesson::Lesson lesson = StartedWith(0, a);
        const raster::PixelBuffer& map = lesson.Map();
        for (int y = 0; y < map.height(); ++y)
            for (int x = 0; x < map.width(); ++x) {
                const Colour before = plain.Map().at(x, y);
                const Colour expected = before == MapColour::Source2Whole  ? shaded(MapColour::Source2Whole)
                                        : before == MapColour::Source2Half ? shaded(MapColour::Source2Half)
                                                                           : before;
                ASSERT_EQ(map.at(x, y), expected) << x << ", " << y;
            }
    }
}

// Settings changed and set back draw the map and panel of the defaults.
TEST(SourceSettings, SetBackToTheDefaultsDrawsThemAgain) {
    lesson::Lesson plain = StartedWith(0, 1.0);
    plain.Apply(lesson::command::ChooseSteps{8});
    lesson::Lesson lesson = StartedWith(0, 1.0);
    lesson.Apply(lesson::command::SetSources{120, 0.3});
    EXPECT_NE(lesson.Map(), plain.Map());
    lesson.Apply(lesson::command::SetSources{0, 1.0});
    EXPECT_EQ(lesson.Map(), plain.Map());
    EXPECT_EQ(lesson.Panel(), plain.Panel());
}

// The lag beside wave 2's point phasor: its path's lag, Round(360 frac w),
// less source 2's shift, in 0..359; wave 1's label counts its path alone.
TEST(SourceSettings, LagLabelCountsTheShift) {
    const struct {
        const char* w2;
        int phase2;
    } cases[] = {{"2,00", 180}, {"2,25", 0}, {"2,25", 90}, {"2,25", 120}, {"1,10", -180}, {"1,99", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.w2) + " shifted " + std::to_string(c.phase2));
        lesson::Lesson lesson = StartedWith(c.phase2, 1.0);
        lesson.Apply(lesson::command::TypeEntry{1, "1,30"});
        lesson.Apply(lesson::command::TypeEntry{2, c.w2});
        std::vector<CanvasOp> ops;
        lesson.RecordPanel(&ops);
        lesson.Apply(lesson::command::Step{});
        std::string w2 = c.w2;
        w2[1] = '.';
        const double path = 360.0 * (std::stod(w2) - std::floor(std::stod(w2)));
        const int expected = ((int(std::lround(path)) - c.phase2) % 360 + 360) % 360;
        std::vector<std::string> labels;
        for (const CanvasOp& op : opsOfKind(ops, CanvasOp::TextOut)) labels.push_back(op.text);
        EXPECT_EQ(labels, (std::vector<std::string>{"108", std::to_string(expected)}));
    }
}
