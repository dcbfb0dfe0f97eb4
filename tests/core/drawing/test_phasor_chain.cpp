// The phasor chain in the sum row: its tips read from the panel's pixels
// and its printed figures, both against the closed forms of two waves'
// superposition, worked out here in doubles; and how the view comes and
// goes.

#include "panel_ops.h"

#include "core/lesson/lesson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

using namespace panel_test;

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr int kSumRowY = 230;
constexpr int kRadius = 30;

struct Case {
    const char* name;
    const char* w1;
    const char* w2;
    int phase2;
    double amplitude2;
    int steps;
    int presses;
};

// The chain's cases: a minimum and a maximum, and turned chains with weaker
// and stronger second waves, at steps that turn the sources too.
const Case kCases[] = {
    {"minimum by the shift", "1,00", "2,00", 180, 1.0, 8, 0},
    {"maximum", "1,50", "1,50", 0, 1.0, 8, 0},
    {"quarter turn, half amplitude", "1,50", "2,25", 0, 0.5, 16, 3},
    {"shift against path, stronger", "1,00", "1,10", 60, 1.5, 8, 2},
    {"path and shift cancel", "2,00", "1,75", -90, 0.7, 12, 5},
    {"minimum by the path, run on", "1,25", "1,75", 0, 1.0, 4, 3},
};

double Number(const char* text) {
    std::string s(text);
    for (char& c : s)
        if (c == ',') c = '.';
    return std::stod(s);
}

lesson::Lesson ChainShownFor(const Case& c) {
    lesson::Lesson lesson;
    lesson.Apply(lesson::command::SetSources{c.phase2, c.amplitude2});
    lesson.Apply(lesson::command::ShowChain{true});
    lesson.Apply(lesson::command::TypeEntry{1, c.w1});
    lesson.Apply(lesson::command::TypeEntry{2, c.w2});
    lesson.Apply(lesson::command::StartUpForTypedDistances{});
    if (c.steps != 8) lesson.Apply(lesson::command::ChooseSteps{c.steps});
    for (int i = 0; i < c.presses; ++i) lesson.Apply(lesson::command::Step{});
    return lesson;
}

// A point as a double pair, in panel pixels.
struct Spot {
    double x, y;
};

// Where the chain's ends must lie. Each wave at P is a phasor of its
// amplitude at the phase angle it has there: the sources turn by 360 / n
// degrees a step, a path of w wavelengths lags by 360 w, source 2 is
// ahead by its shift. The panel draws a phase of 0 pointing up and turns
// counter-clockwise, so a phase psi stands at the angle theta = 90 + psi
// of the plane, and a phasor of length r at theta reaches r (cos theta,
// sin theta), the plane's y going up the screen. The larger amplitude
// fills the radius.
struct ExpectedChain {
    Spot origin, first, second;
};
ExpectedChain Expected(const Case& c) {
    const double w1 = Number(c.w1), w2 = Number(c.w2);
    const double turn = 360.0 * c.presses / c.steps;
    const double larger = std::max(1.0, c.amplitude2);
    const double r1 = kRadius / larger, r2 = kRadius * c.amplitude2 / larger;
    const auto theta = [&](double psi) { return (90.0 + psi) * kPi / 180.0; };
    const double t1 = theta(turn - 360.0 * w1), t2 = theta(turn - 360.0 * w2 + c.phase2);
    // The sum row's origin: under the second row's point circle.
    const Spot o{std::round(140 * w2) + 3 * kRadius + 60, double(kSumRowY)};
    const Spot a{o.x + r1 * std::cos(t1), o.y - r1 * std::sin(t1)};
    return {o, a, {a.x + r2 * std::cos(t2), a.y - r2 * std::sin(t2)}};
}

double Distance(Point p, Spot s) { return std::hypot(p.x - s.x, p.y - s.y); }

// The pixel of `colour` farthest from `from` in the chain's part of the
// sum row: under the second row, right of the bars.
std::optional<Point> FarthestInChain(const raster::PixelBuffer& panel, Colour colour, Spot origin,
                                     Spot from) {
    const int left = int(origin.x) - 66;
    std::optional<Point> best;
    for (const Point& p : inkIn(panel, colour, {left, 164, 133, 133}))
        if (!best || Distance(p, from) > Distance(*best, from)) best = p;
    return best;
}

// The closed forms of the figures: path difference, the lag of wave 2
// behind wave 1 in 0..359 degrees, and |1 + a e^(i dphi)| and its square.
std::vector<std::string> ExpectedFigures(const Case& c) {
    const double ds = Number(c.w2) - Number(c.w1);
    double lag = std::fmod(360.0 * ds - c.phase2, 360.0);
    if (lag < 0) lag += 360.0;
    const double a = c.amplitude2, phi = lag * kPi / 180.0;
    const double re = 1 + a * std::cos(phi), im = a * std::sin(phi);
    const double intensity = re * re + im * im;
    const auto comma = [](double v) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", v);
        std::string s = text;
        for (char& ch : s)
            if (ch == '.') ch = ',';
        return s == "-0,00" ? std::string("0,00") : s;
    };
    return {"Δs = " + comma(ds) + " λ", "Δφ = " + std::to_string(int(std::lround(lag)) % 360) + "°",
            "A = " + comma(std::sqrt(intensity)), "A² = " + comma(intensity)};
}
}  // namespace

// Phasor 1 from the origin, phasor 2 from its tip, the sum from the origin
// to the last tip: each tip within a pen's reach of the closed form. At a
// minimum the chain comes back to the origin and a ring marks the missing
// sum; elsewhere the sum ends at the last tip.
TEST(PhasorChain, TipsStandWhereTheWavesPhasorsAddUp) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const lesson::Lesson lesson = ChainShownFor(c);
        const raster::PixelBuffer& panel = lesson.Panel();
        const ExpectedChain e = Expected(c);
        const std::optional<Point> first = FarthestInChain(panel, kRed, e.origin, e.origin);
        ASSERT_TRUE(first);
        EXPECT_LE(Distance(*first, e.first), 3.0) << ::testing::PrintToString(*first);
        const std::optional<Point> second = FarthestInChain(panel, kBlue, e.origin, e.first);
        ASSERT_TRUE(second);
        EXPECT_LE(Distance(*second, e.second), 3.0) << ::testing::PrintToString(*second);

        const double sum = std::hypot(e.second.x - e.origin.x, e.second.y - e.origin.y);
        const std::optional<Point> sumEnd = FarthestInChain(panel, kGreen, e.origin, e.origin);
        ASSERT_TRUE(sumEnd);
        if (sum < 0.5) {
            // The ring: green round the origin (the chain's pens cover
            // some of it), none beyond it.
            EXPECT_LE(Distance(*sumEnd, e.origin), 7.5);
            int onRing = 0;
            for (const Point& p : inkIn(panel, kGreen, {int(e.origin.x) - 7, kSumRowY - 7, 15, 15}))
                onRing += Distance(p, e.origin) >= 3.5 && Distance(p, e.origin) <= 6.5;
            EXPECT_GE(onRing, 16);
        } else {
            // The wide pen reaches a few pixels past the end, never further.
            EXPECT_LE(Distance(*sumEnd, e.origin), sum + 6.0);
            EXPECT_GE(Distance(*sumEnd, e.origin), sum - 1.0);
        }
    }
}

// The panel writes the path difference, the phase difference and the
// sum's amplitude and intensity beside the chain.
TEST(PhasorChain, PrintsTheFiguresOfTheSuperposition) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        lesson::Lesson lesson = ChainShownFor(c);
        std::vector<CanvasOp> ops;
        lesson.RecordPanel(&ops);
        lesson.Apply(lesson::command::StepBack{});
        lesson.Apply(lesson::command::Step{});
        std::vector<std::string> printed;
        for (const CanvasOp& op : opsOfKind(ops, CanvasOp::TextOut))
            if (op.x1 < 100) printed.push_back(op.text);
        // Two frames, each with its four lines.
        const std::vector<std::string> expected = ExpectedFigures(c);
        ASSERT_EQ(printed.size(), 2 * expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(printed[i], expected[i]);
            EXPECT_EQ(printed[i + expected.size()], expected[i]);
        }
    }
}

// Off at start; on, the current step's frame is drawn anew with the chain;
// off again, the panel is the one the program draws without it. A run's
// wipe takes the chain's wide pens along: its frames' sum rows are those
// "step" draws on a cleared panel.
TEST(PhasorChain, ComesAndGoesAndRunsWithoutTraces) {
    lesson::Lesson lesson;
    lesson.Apply(lesson::command::StartUp{});
    EXPECT_FALSE(lesson.ChainShown());
    lesson::Lesson redrawn = lesson;
    redrawn.Apply(lesson::command::ChooseSteps{8});

    const lesson::Changes on = lesson.Apply(lesson::command::ShowChain{true});
    EXPECT_TRUE(on.layers && on.panel());
    EXPECT_TRUE(lesson.ChainShown());
    EXPECT_NE(lesson.Panel(), redrawn.Panel());
    const lesson::Changes again = lesson.Apply(lesson::command::ShowChain{true});
    EXPECT_FALSE(again.layers || again.panel());
    lesson.Apply(lesson::command::ShowChain{false});
    EXPECT_EQ(lesson.Panel(), redrawn.Panel());

    // Equal paths: the sum stands straight up at step 0, its whole length.
    lesson::Lesson run;
    run.Apply(lesson::command::ShowChain{true});
    run.Apply(lesson::command::StartUp{});
    lesson::Lesson stepped = run;
    run.Apply(lesson::command::StartRun{});
    const raster::Rect sumRow{0, 161, 650, 139};
    // Once round and one step on, past the step whose sum reaches highest.
    for (int pass = 1; pass <= 9; ++pass) {
        run.Apply(lesson::command::Pass{});
        stepped.Apply(lesson::command::Step{});
        ASSERT_EQ(run.State().step, stepped.State().step);
        for (int y = sumRow.top; y <= sumRow.bottom(); ++y)
            for (int x = sumRow.left; x <= sumRow.right(); ++x)
                ASSERT_EQ(run.Panel().at(x, y), stepped.Panel().at(x, y))
                    << x << ", " << y << " at step " << run.State().step;
    }
}
