// What the source map can show besides its wave fronts and P: the lines of
// maxima and minima, the wave field, and P dragged within the fields'
// range. Checked on the lesson's own map pixels.

#include "panel_ops.h"

#include "core/drawing/interference_lines.h"
#include "core/drawing/map_geometry.h"
#include "core/drawing/wave_field.h"
#include "core/lesson/lesson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

using namespace panel_test;

namespace {
constexpr Colour kLine = source_map::kInterferenceLineColour;

lesson::Lesson Started(bool lines, bool field, int phase2 = 0, double amplitude2 = 1.0) {
    lesson::Lesson lesson;
    lesson.Apply(lesson::command::SetSources{phase2, amplitude2});
    lesson.Apply(lesson::command::ShowLines{lines});
    lesson.Apply(lesson::command::ShowField{field});
    lesson.Apply(lesson::command::StartUp{});
    return lesson;
}

// The path difference d1 - d2 of a pixel in pixels, in long double:
// worked out here apart from the program's own arithmetic.
long double PathDifference(int x, int y) {
    const long double d1 = std::sqrt((long double)(x) * x + (long double)(y - 50) * (y - 50));
    const long double d2 = std::sqrt((long double)(x) * x + (long double)(y - 150) * (y - 150));
    return d1 - d2;
}

// Columns of the map's middle row that no wave front, frame or line to P
// covers at start: the bisector's own pixels there.
std::vector<int> OpenBisectorColumns(const raster::PixelBuffer& plain) {
    std::vector<int> columns;
    for (int x = 5; x < 195; ++x)
        if (plain.at(x, 100) == kWhite) columns.push_back(x);
    return columns;
}
}  // namespace

// Equal paths: the perpendicular bisector y = 100 is a maximum, solid. With
// source 2 half a period ahead, it becomes a minimum, and the maxima lie
// where the paths differ by half a wavelength (30 px).
TEST(InterferenceLines, BisectorIsAMaximumUntilTheShiftTurnsIt) {
    const lesson::Lesson plain = Started(false, false);
    const lesson::Lesson lined = Started(true, false);
    const std::vector<int> open = OpenBisectorColumns(plain.Map());
    ASSERT_GT(open.size(), 100u);
    for (int x : open) EXPECT_EQ(lined.Map().at(x, 100), kLine) << "x = " << x;
    // The rows beside it are no line.
    for (int x : open) EXPECT_NE(lined.Map().at(x, 98), kLine) << "x = " << x;

    for (int x = 10; x < 190; ++x) {
        EXPECT_EQ(source_map::LineAt(x, 100, 180), source_map::LineKind::Minimum) << x;
        EXPECT_EQ(source_map::LineAt(x, 100, 0), source_map::LineKind::Maximum) << x;
    }
}

// Every pixel that lies within a tenth of a pixel of a hyperbola of the
// lines is on it, of the right kind; pixels more than a pixel off are on
// none. Phase shifts move the lines: d1 - d2 = 30 k - phase2 / 6.
TEST(InterferenceLines, FollowTheHyperbolasOfEqualPhaseDifference) {
    for (int phase2 : {0, 90, -135, 180}) {
        SCOPED_TRACE("phase2 = " + std::to_string(phase2));
        int onLines = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 1; x < 200; ++x) {
                const long double units = PathDifference(x, y) + phase2 / 6.0L;  // in px
                const long double nearest = std::round(units / 30);
                const long double off = std::fabs(units - 30 * nearest);
                const source_map::LineKind kind = source_map::LineAt(x, y, phase2);
                if (off < 0.1L) {
                    ++onLines;
                    EXPECT_EQ(kind, long(nearest) % 2 == 0 ? source_map::LineKind::Maximum
                                                           : source_map::LineKind::Minimum)
                        << x << ", " << y;
                } else if (off > 2) {
                    EXPECT_EQ(kind, source_map::LineKind::None) << x << ", " << y;
                }
            }
        EXPECT_GT(onLines, 50);
    }
}

// The lines lie over the wave fronts and under P, and showing them again
// or hiding them brings back the same map, frame and all.
TEST(InterferenceLines, ComeAndGoWithoutChangingTheRest) {
    lesson::Lesson lesson;
    lesson.Apply(lesson::command::StartUp{});
    lesson.Apply(lesson::command::PickPoint{{120, 60}});
    const raster::PixelBuffer before = lesson.Map();
    const raster::PixelBuffer panel = lesson.Panel();
    const lesson::Changes shown = lesson.Apply(lesson::command::ShowLines{true});
    EXPECT_TRUE(shown.map());
    EXPECT_FALSE(shown.panel());
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            if (lesson.Map().at(x, y) != before.at(x, y)) {
                EXPECT_EQ(lesson.Map().at(x, y), kLine);
            }
    // P's lines stay on top.
    EXPECT_EQ(inkIn(lesson.Map(), MapColour::ClickedLines, lesson.Map().rect()),
              inkIn(before, MapColour::ClickedLines, before.rect()));
    lesson.Apply(lesson::command::ShowLines{false});
    EXPECT_EQ(lesson.Map(), before);
    EXPECT_EQ(lesson.Panel(), panel);
}

// The field moves with the steps: along the bisector the pixels change from
// one step to the next, and crests travel outward by an eighth of a
// wavelength (7.5 px) a step at 8 steps. On the lines of minima, with equal
// amplitudes, nothing moves: they stay white at every step.
TEST(WaveField, CrestsTravelAndMinimaStandStill) {
    const source_map::WaveField field({200, 200}, 0, 1.0);
    // The runs of the highest level along the bisector, as the distance
    // from the sources of each run's middle; runs cut by the ends left out.
    auto crests = [&](int step) {
        std::vector<long double> middles;
        const auto d = [](int x) { return std::sqrt((long double)(x) * x + 2500.0L); };
        int start = -1;
        for (int x = 20; x < 200; ++x) {
            const bool top = field.LevelAt(x, 100, step, 8) == source_map::kFieldLevels;
            if (top && start < 0) start = x;
            if (!top && start >= 0) {
                if (start > 20) middles.push_back((d(start) + d(x - 1)) / 2);
                start = -1;
            }
        }
        return middles;
    };
    for (int step = 0; step < 8; ++step) {
        const std::vector<long double> now = crests(step), next = crests((step + 1) % 8);
        ASSERT_FALSE(now.empty());
        EXPECT_NE(now, next) << "step " << step;
        // Each crest is found again an eighth of a wavelength farther out.
        for (long double crest : now) {
            long double nearest = 1e9;
            for (long double moved : next)
                if (std::fabs(moved - crest - 7.5L) < std::fabs(nearest - crest - 7.5L)) nearest = moved;
            if (crest + 7.5L < 190) {
                EXPECT_NEAR(double(nearest - crest), 7.5, 1.5) << "step " << step;
            }
        }
    }
    int minimumPixels = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
            if (source_map::LineAt(x, y, 0) != source_map::LineKind::Minimum) continue;
            ++minimumPixels;
            for (int step = 0; step < 16; ++step) ASSERT_EQ(field.LevelAt(x, y, step, 16), 0) << x << ", " << y;
        }
    EXPECT_GT(minimumPixels, 300);
}

// On the lesson's map the field lies under everything drawn: every pixel
// that is not white without it is the same with it. It follows a run pass
// by pass, and hiding it brings back the map as drawn.
TEST(WaveField, LiesUnderTheDrawingsAndFollowsTheRun) {
    const lesson::Lesson plain = Started(true, false);
    lesson::Lesson lesson = Started(true, true);
    int coloured = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
            if (plain.Map().at(x, y) != kWhite)
                ASSERT_EQ(lesson.Map().at(x, y), plain.Map().at(x, y)) << x << ", " << y;
            else if (lesson.Map().at(x, y) != kWhite)
                ++coloured;
        }
    EXPECT_GT(coloured, 10000);
    EXPECT_EQ(lesson.Panel(), plain.Panel());

    lesson.Apply(lesson::command::StartRun{});
    lesson.Apply(lesson::command::Pass{});
    const raster::PixelBuffer first = lesson.Map();
    const lesson::Changes pass = lesson.Apply(lesson::command::Pass{});
    EXPECT_TRUE(pass.map());
    EXPECT_NE(lesson.Map(), first);
    lesson.Apply(lesson::command::Stop{});
    lesson.Apply(lesson::command::ShowField{false});
    lesson::Lesson again = Started(true, false);
    again.Apply(lesson::command::StartRun{});
    again.Apply(lesson::command::Pass{});
    again.Apply(lesson::command::Pass{});
    again.Apply(lesson::command::Stop{});
    EXPECT_EQ(lesson.Map(), again.Map());
}

// Dragging keeps P where both distances lie in 1..3 wavelengths: inside
// that region P is the pixel itself, beyond it the nearest pixel of the
// region, so its distances never leave the fields' range.
TEST(DragRegion, HoldsPWithinTheFieldsRange) {
    const auto inRange = [](Point p) {
        for (int sy : {50, 150}) {
            const long d = long(p.x) * p.x + long(p.y - sy) * (p.y - sy);
            if (d < 3600 || d > 32400) return false;
        }
        return p.x >= 0 && p.x < 200 && p.y >= 0 && p.y < 200;
    };
    EXPECT_EQ(NearestPointInWorkingRange({100, 100}), (Point{100, 100}));
    for (Point pointer : {Point{0, 100}, Point{10, 50}, Point{199, 199}, Point{-500, 20}, Point{900, 100},
                          Point{120, -40}, Point{60, 100}, Point{1 << 20, -(1 << 20)}}) {
        const Point p = NearestPointInWorkingRange(pointer);
        SCOPED_TRACE(::testing::PrintToString(pointer) + " -> " + ::testing::PrintToString(p));
        EXPECT_TRUE(inRange(p));
        // No pixel of the region is nearer.
        const long best = long(p.x - pointer.x) * (p.x - pointer.x) + long(p.y - pointer.y) * (p.y - pointer.y);
        for (int y = 0; y < 200; y += 3)
            for (int x = 0; x < 200; x += 3)
                if (inRange({x, y})) {
                    const long d = long(x - pointer.x) * (x - pointer.x) + long(y - pointer.y) * (y - pointer.y);
                    ASSERT_GE(d, best) << x << ", " << y;
                }
    }
    // A drag to a pixel is a press there.
    lesson::Lesson dragged, pressed;
    dragged.Apply(lesson::command::StartUp{});
    pressed.Apply(lesson::command::StartUp{});
    dragged.Apply(lesson::command::DragPoint{{500, 500}});
    pressed.Apply(lesson::command::PickPoint{NearestPointInWorkingRange({500, 500})});
    EXPECT_EQ(dragged.Map(), pressed.Map());
    EXPECT_EQ(dragged.Panel(), pressed.Panel());
    EXPECT_GE(dragged.State().w1, 1.0);
    EXPECT_LE(dragged.State().w1, 3.0);
    EXPECT_LE(dragged.State().w2, 3.0);
}
