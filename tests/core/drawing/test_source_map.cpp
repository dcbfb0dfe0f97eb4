// The source map: its background call by call, the point P constructed
// from the two distance texts or chosen by a press, and the lines from P to
// the sources.

#include "panel_ops.h"

#include "core/drawing/map_drawing.h"
#include "core/drawing/map_geometry.h"
#include "core/lesson/lesson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

using namespace panel_test;

namespace {
constexpr Colour kConstructedGreen = raster::Rgb(0, 150, 0);
constexpr Colour kClickedGreen = raster::Rgb(0, 128, 0);
// Frame, then for each source its mark (MoveTo, LineTo) and six circles.
constexpr std::size_t kBackgroundCalls = 1 + 2 + 6 + 2 + 6;

lesson::Lesson startedLesson() {
    lesson::Lesson lesson;
    lesson.Apply(lesson::command::StartUp{});
    return lesson;
}

// How many rows of frame colour the map shows at its top edge, at a column
// no wave front reaches.
int topFrameRows(const raster::PixelBuffer& picture) {
    int rows = 0;
    while (rows < picture.height() && picture.at(190, rows) == kGray) ++rows;
    return rows;
}

// P on the picture: the lines in `colour` run from it to the sources on
// the left edge, so it is their right end.
void expectLinesEndAt(const raster::PixelBuffer& map, Colour colour, Point p) {
    SCOPED_TRACE("P at " + ::testing::PrintToString(p));
    EXPECT_TRUE(inkNear(map, colour, p));
    EXPECT_TRUE(inkIn(map, colour, {p.x + 2, 0, map.width(), map.height()}).empty());
    for (const Point& q : inkIn(map, colour, {p.x, 0, 2, map.height()}))
        EXPECT_LE(std::abs(q.y - p.y), 2) << ::testing::PrintToString(q);
}
}  // namespace

// P from the two texts, read by "lauf": law of cosines on whole-pixel
// radii. Where no triangle exists nothing is drawn after the map's
// background.
TEST(SourceMap, TriangleFromTheTexts) {
    const struct {
        const char* name;
        const char* text1;
        const char* text2;
        std::optional<Point> p;
    } cases[] = {
        {"start", "1,00", "1,00", Point{33, 100}},
        {"1,67 both", "1,67", "1,67", Point{87, 100}},
        {"3 both", "3", "3", Point{173, 100}},
        {"1,5 and 2,5", "1,5", "2,5", Point{87, 28}},
        {"2,5 and 1,5", "2,5", "1,5", Point{87, 172}},
        {"c = 1, above the map", "1", "2,67", Point{0, -10}},
        {"c = -1, below the map", "2,67", "1", Point{0, 210}},
        {"r2 = 161", "1", "2,68", std::nullopt},
        {"1 and 3", "1", "3", std::nullopt},
        {"back from a press at (60, 50)", "1,00", "1,94", Point{60, 51}},
        // 60 * 1.375 = 82.5 and 60 * 1.625 = 97.5: radii 82 and 98, ties to
        // even (83 and 97 would give (74, 87)).
        {"radius ties", "1,375", "1,625", Point{74, 86}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lesson::Lesson lesson = startedLesson();
        lesson.Apply(lesson::command::TypeEntry{1, c.text1});
        lesson.Apply(lesson::command::TypeEntry{2, c.text2});
        std::vector<CanvasOp> ops;
        lesson.RecordMap(&ops);
        lesson.Apply(lesson::command::StartRun{});
        ASSERT_GE(ops.size(), kBackgroundCalls);
        EXPECT_EQ(ops.front().kind, CanvasOp::Rectangle);  // the background first
        if (!c.p) {
            EXPECT_EQ(ops.size(), kBackgroundCalls);
            EXPECT_TRUE(inkIn(lesson.Map(), kConstructedGreen, lesson.Map().rect()).empty());
            continue;
        }
        ASSERT_EQ(ops.size(), 2 * kBackgroundCalls + 4);
        const CanvasOp* tail = &ops[ops.size() - 4];
        EXPECT_EQ(tail[0].kind, CanvasOp::MoveTo);
        EXPECT_EQ((Point{tail[0].x1, tail[0].y1}), *c.p);
        EXPECT_EQ(tail[2].kind, CanvasOp::MoveTo);
        EXPECT_EQ((Point{tail[2].x1, tail[2].y1}), *c.p);
        for (const CanvasOp* line : {&tail[1], &tail[3]}) {
            EXPECT_EQ(line->kind, CanvasOp::LineTo);
            EXPECT_EQ((Point{line->x1, line->y1}), *c.p);
            EXPECT_EQ(line->penColor, kConstructedGreen);
            EXPECT_EQ(line->penWidth, 2);
        }
        EXPECT_EQ((Point{tail[1].x2, tail[1].y2}), (Point{0, 50}));
        EXPECT_EQ((Point{tail[3].x2, tail[3].y2}), (Point{0, 150}));
        if (lesson.Map().rect().contains(c.p->x, c.p->y)) {
            expectLinesEndAt(lesson.Map(), kConstructedGreen, *c.p);
        }
    }
}

TEST(SourceMap, StartPictureShowsPAt33_100) {
    const lesson::Lesson lesson = startedLesson();
    const raster::PixelBuffer& picture = lesson.Map();
    // Midway along the line from P to source 1, 2 px wide.
    EXPECT_TRUE(inkNear(picture, kConstructedGreen, {16, 75}));
    EXPECT_EQ(picture.at(100, 100), kWhite);
    expectLinesEndAt(picture, kConstructedGreen, {33, 100});
}

// The background, call by call: frame, marks, and the wave fronts of both
// sources, each source's circles in its two shades.
TEST(SourceMap, Background) {
    const lesson::Lesson started = startedLesson();
    raster::PixelBuffer map = started.Map();
    raster::CanvasState state = started.MapCanvasState();
    raster::Canvas canvas(map, state);
    std::vector<CanvasOp> ops;
    canvas.setRecorder(&ops);
    source_map::DrawBackground(canvas, map.size());

    ASSERT_EQ(ops.size(), kBackgroundCalls);
    const CanvasOp& frame = ops[0];
    EXPECT_EQ(frame.kind, CanvasOp::Rectangle);
    EXPECT_EQ(boxOf(frame), (Line{{0, 0}, {200, 200}}));
    EXPECT_EQ(frame.penColor, kGray);
    EXPECT_EQ(frame.brushColor, kWhite);
    EXPECT_EQ(frame.brushStyle, raster::BrushStyle::Solid);

    auto checkSource = [&](std::size_t first, int y, Colour markColour, Colour half,
                           Colour whole) {
        SCOPED_TRACE("source at y = " + std::to_string(y));
        EXPECT_EQ(ops[first].kind, CanvasOp::MoveTo);
        EXPECT_EQ((Point{ops[first].x1, ops[first].y1}), (Point{0, y}));
        const CanvasOp& mark = ops[first + 1];
        EXPECT_EQ(mark.kind, CanvasOp::LineTo);
        EXPECT_EQ((Point{mark.x2, mark.y2}), (Point{2, y}));
        EXPECT_EQ(mark.penColor, markColour);
        EXPECT_EQ(mark.penWidth, 4);
        for (int i = 1; i <= 6; ++i) {
            const CanvasOp& circle = ops[first + 1 + i];
            EXPECT_EQ(circle.kind, CanvasOp::Ellipse);
            EXPECT_EQ(boxOf(circle), (Line{{-30 * i, y - 30 * i}, {30 * i, y + 30 * i}}));
            EXPECT_EQ(circle.penColor, i % 2 ? half : whole);
            EXPECT_EQ(circle.penWidth, 4);
            EXPECT_EQ(circle.brushStyle, raster::BrushStyle::Clear);
        }
    };
    // The marks take the colour last used: gray at source 1, the full red
    // of the last circle at source 2.
    checkSource(1, 50, kGray, raster::Rgb(255, 174, 174), raster::Rgb(255, 0, 0));
    checkSource(9, 150, raster::Rgb(255, 0, 0), raster::Rgb(160, 160, 255), raster::Rgb(0, 0, 200));
    EXPECT_EQ(state.pen.width, 4);
    EXPECT_EQ(state.pen.colour, raster::Rgb(0, 0, 200));
    EXPECT_EQ(state.brush.style(), raster::BrushStyle::Clear);
}

// The frame is drawn with whatever width the previous drawing left: 4 px
// at start and after "step", 2 px after a press on the map or an arrow.
TEST(SourceMap, FrameWidths) {
    lesson::Lesson lesson = startedLesson();
    const int startRows = topFrameRows(lesson.Map());
    std::vector<CanvasOp> ops;
    lesson.RecordMap(&ops);

    lesson.Apply(lesson::command::PickPoint{{60, 50}});
    ASSERT_FALSE(opsOfKind(ops, CanvasOp::Rectangle).empty());
    EXPECT_EQ(opsOfKind(ops, CanvasOp::Rectangle).front().penWidth, 2);
    EXPECT_LT(topFrameRows(lesson.Map()), startRows);

    ops.clear();
    lesson.Apply(lesson::command::Step{});
    const auto frames = opsOfKind(ops, CanvasOp::Rectangle);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].penWidth, 2);
    EXPECT_EQ(frames[1].penWidth, 4);
    EXPECT_EQ(topFrameRows(lesson.Map()), startRows);

    ops.clear();
    lesson.Apply(lesson::command::PressArrow{1, 0});
    ASSERT_FALSE(opsOfKind(ops, CanvasOp::Rectangle).empty());
    EXPECT_EQ(opsOfKind(ops, CanvasOp::Rectangle).front().penWidth, 2);
}

// A press: lines from the pixel to both sources, the distances unrounded in
// the state, rounded in the fields, and the panel started again with the
// unrounded values.
TEST(SourceMap, PressOnTheMap) {
    const struct {
        Point at;
        double w1;
        const char* text1;
        int position1;
        double w2;
        const char* text2;
        int position2;
    } cases[] = {
        {{60, 50}, 1.0, "1,00", 100, 1.9436506316151, "1,94", 194},
        {{0, 50}, 0.0, "0,00", 0, 1.6666666666667, "1,67", 167},  // on source 1
        {{199, 199}, 4.1433346742, "4,14", 414, 3.4157315794, "3,42", 342},  // far corner
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("press at " + ::testing::PrintToString(c.at));
        lesson::Lesson lesson = startedLesson();
        std::vector<CanvasOp> map, panel;
        lesson.RecordMap(&map);
        lesson.RecordPanel(&panel);
        lesson.Apply(lesson::command::PickPoint{c.at});

        ASSERT_FALSE(map.empty());
        EXPECT_EQ(map.front().kind, CanvasOp::Rectangle);
        const auto lines = opsOfKind(map, CanvasOp::LineTo);
        ASSERT_GE(lines.size(), 2u);
        const CanvasOp& toSource1 = lines[lines.size() - 2];
        const CanvasOp& toSource2 = lines.back();
        EXPECT_EQ(lineOf(toSource1), (Line{c.at, {0, 50}}));
        EXPECT_EQ(lineOf(toSource2), (Line{c.at, {0, 150}}));
        for (const CanvasOp* line : {&toSource1, &toSource2}) {
            EXPECT_EQ(line->penColor, kClickedGreen);
            EXPECT_EQ(line->penWidth, 2);
        }
        EXPECT_TRUE(inkNear(lesson.Map(), kClickedGreen, c.at));

        EXPECT_NEAR(lesson.State().w1, c.w1, 1e-9);
        EXPECT_NEAR(lesson.State().w2, c.w2, 1e-9);
        EXPECT_EQ(lesson.Entry(1).text, c.text1);
        EXPECT_EQ(lesson.Entry(2).text, c.text2);
        EXPECT_EQ(lesson.Entry(1).arrowPosition, c.position1);
        EXPECT_EQ(lesson.Entry(2).arrowPosition, c.position2);
        // Where the axis runs past the panel's right edge, where it ends is
        // the panel's affair.
        const int end1 = 100 + int(std::lround(140 * c.w1));
        const int end2 = 100 + int(std::lround(140 * c.w2));
        if (end1 < 650) {
            EXPECT_EQ(axisEnds(panel, 50), std::vector<int>{end1});
        }
        if (end2 < 650) {
            EXPECT_EQ(axisEnds(panel, 130), std::vector<int>{end2});
        }
    }
}

// The panel takes the press's distances, not their two-decimal texts.
TEST(SourceMap, PanelUsesUnroundedDistances) {
    lesson::Lesson lesson = startedLesson();
    std::vector<CanvasOp> panel;
    lesson.RecordPanel(&panel);
    // w2 = sqrt(2^2 + 1^2) / 60 = 0.0372..., 140 w2 = 5.2 -> 5; the text
    // 0,04 would give 6.
    lesson.Apply(lesson::command::PickPoint{{2, 149}});
    EXPECT_EQ(lesson.Entry(2).text, "0,04");
    EXPECT_EQ(axisEnds(panel, 130), std::vector<int>{105});
}

// A text that is no number ends the command before anything is drawn.
TEST(SourceMap, ErrorInATextDrawsNothing) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"abc", "'abc' ist kein gültiger Gleitkommawert"},
        {"", "'' ist kein gültiger Gleitkommawert"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("text '") + c.text + "'");
        lesson::Lesson lesson = startedLesson();
        lesson.Apply(lesson::command::TypeEntry{2, c.text});
        std::vector<CanvasOp> map, panel;
        lesson.RecordMap(&map);
        lesson.RecordPanel(&panel);
        const lesson::Changes changes = lesson.Apply(lesson::command::Step{});
        ASSERT_TRUE(changes.error);
        EXPECT_EQ(lesson::GermanText(*changes.error), c.message);
        EXPECT_TRUE(map.empty());
        EXPECT_TRUE(panel.empty());
        EXPECT_FALSE(changes.map());
        EXPECT_FALSE(changes.panel());
    }
}

TEST(SourceMap, ConstructionWithoutDrawing) {
    EXPECT_FALSE(ConstructPointP(1.0, 0.0).has_value());      // zero radius
    EXPECT_FALSE(ConstructPointP(1e300, 1e300).has_value());  // far beyond the map
}
