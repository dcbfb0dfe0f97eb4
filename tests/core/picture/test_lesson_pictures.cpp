// Pictures of states the screen does not hold: the command line's picture
// must be what the window shows after the same presses, also where it
// skips whole periods, or with no press the start picture for its
// distances; and the frames of an animation those a run draws from the
// step shown.

#include "core/drawing/map_geometry.h"
#include "core/drawing/panel_drawing.h"
#include "core/lesson/lesson.h"
#include "core/picture/lesson_pictures.h"
#include "core/picture/picture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

struct PressCase {
    const char* w1;
    const char* w2;
    int steps;
    long long presses;
};

// Start-up, the texts typed, the steps chosen, then "step" pressed one by
// one, as a user does it in the window.
lesson::Lesson PressedOneByOne(const PressCase& c) {
    lesson::Lesson lesson;
    lesson.Apply(lesson::command::StartUp{});
    lesson.Apply(lesson::command::TypeEntry{1, c.w1});
    lesson.Apply(lesson::command::TypeEntry{2, c.w2});
    // The steps are chosen where they differ from the start's.
    if (c.steps != lesson.State().n_steps) lesson.Apply(lesson::command::ChooseSteps{c.steps});
    for (long long i = 0; i < c.presses; ++i) lesson.Apply(lesson::command::Step{});
    return lesson;
}

class ShownAfterPresses : public testing::TestWithParam<PressCase> {};

TEST_P(ShownAfterPresses, IsWhatTheWindowShows) {
    const PressCase c = GetParam();
    lesson::Lesson shortcut;
    ASSERT_FALSE(picture::ShowAfterPresses(shortcut, c.w1, c.w2, c.steps, c.presses));
    const lesson::Lesson window = PressedOneByOne(c);
    EXPECT_EQ(shortcut.Map(), window.Map());
    EXPECT_EQ(shortcut.Panel(), window.Panel());
    EXPECT_EQ(shortcut.PanelDrawnWith(), window.PanelDrawnWith());
    EXPECT_EQ(shortcut.MapCanvasState(), window.MapCanvasState());
    EXPECT_EQ(shortcut.PanelCanvasState(), window.PanelCanvasState());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShownAfterPresses,
    testing::Values(PressCase{"1,00", "1,00", 8, 0},   // the start picture
                    PressCase{"1,50", "2,25", 16, 3},
                    PressCase{"2,5", "2", 4, 1},       // the first press reads the texts
                    PressCase{"1,3", "2,9", 4, 2},
                    PressCase{"1,77", "1,27", 12, 29},  // beyond two periods: skipped
                    PressCase{"3", "1", 8, 8 + 2},      // exactly one period on
                    PressCase{"1", "3", 4, 4 + 1},      // no P: the map keeps its frame
                    PressCase{"9", "0,5", 16, 37}));

TEST(ShownAfterPresses, StopsAtATextThatIsNoNumber) {
    lesson::Lesson lesson;
    const auto error = picture::ShowAfterPresses(lesson, "1,5", "zwei", 8, 3);
    ASSERT_TRUE(error);
    EXPECT_EQ(lesson::GermanText(*error), "'zwei' ist kein gültiger Gleitkommawert");
}

// ---- The command line's picture ---------------------------------------------

picture::Content PictureFor(const picture::LessonOptions& options, lesson::Lesson lesson = lesson::Lesson()) {
    picture::Content content;
    const auto error = picture::PictureForOptions(lesson, options, content);
    EXPECT_FALSE(error) << lesson::GermanText(*error);
    return content;
}

void ExpectSamePicture(const picture::Content& got, const picture::Content& want) {
    EXPECT_EQ(got.map, want.map);
    EXPECT_EQ(got.panel, want.panel);
    EXPECT_EQ(got.values, want.values);
}

// P on a map: where the lines to the sources, which stand at its left
// edge, reach farthest to the right.
std::optional<raster::Point> LinesTip(const raster::PixelBuffer& map) {
    std::optional<raster::Point> tip;
    for (int y = 0; y < map.height(); ++y)
        for (int x = 0; x < map.width(); ++x)
            if (map.at(x, y) == MapColour::ConstructedLines && (!tip || x > tip->x))
                tip = raster::Point{x, y};
    return tip;
}

// A grey ground shows wherever start-up would leave a pixel undrawn.
constexpr raster::Colour kGround = raster::Rgb(212, 208, 200);

TEST(PictureForOptions, WithPressesIsWhatTheWindowShows) {
    const lesson::Lesson window = PressedOneByOne({"1,5", "2,25", 16, 3});
    ExpectSamePicture(PictureFor({"1,5", "2,25", 16, 3}), picture::ContentOf(window));
}

// For the start's own distances, with any step count, nothing changes: the
// window's start picture.
TEST(PictureForOptions, ForTheStartDistancesIsTheStartPicture) {
    for (const int steps : {4, 8, 16}) {
        SCOPED_TRACE(steps);
        lesson::Lesson window(kGround);
        ASSERT_FALSE(picture::ShowAfterPresses(window, "1,00", "1,00", steps, 0));
        ExpectSamePicture(PictureFor({"1,00", "1,00", steps, 0}, lesson::Lesson(kGround)),
                          picture::ContentOf(window));
    }
}

struct StartCase {
    const char* w1;
    const char* w2;
    int steps;
    const char* line1;  // the caption's distances
    const char* line2;
    bool hasP;
};

class StartPictureForDistances : public testing::TestWithParam<StartCase> {};

// Without a press the distances still count: P where they cross, the panel
// at step 0 for them, the caption saying so; drawn as start-up draws.
TEST_P(StartPictureForDistances, ShowsPAndThePanelForThem) {
    const StartCase c = GetParam();
    const picture::Content got = PictureFor({c.w1, c.w2, c.steps, 0});

    // The caption, rendered: writing the expected lines over it changes
    // nothing.
    const raster::PixelBuffer composed = picture::Compose(got, 1);
    raster::PixelBuffer captioned = composed;
    const std::string lines[] = {std::string("Entfernung 1: ") + c.line1 + " λ",
                                 std::string("Entfernung 2: ") + c.line2 + " λ",
                                 "Schritte pro Periode: " + std::to_string(c.steps), "Schritt: 0",
                                 "", "", "", "", "", ""};
    for (int line = 0; line < picture::kValuesLineCount; ++line)
        picture::DrawValuesLine(captioned, line, lines[line], 1);
    EXPECT_EQ(composed, captioned);

    // The map as start-up draws it with these texts in the fields, P at
    // the pixel the distances give.
    lesson::Lesson started;
    started.Apply(lesson::command::TypeEntry{1, c.w1});
    started.Apply(lesson::command::TypeEntry{2, c.w2});
    started.Apply(lesson::command::StartUp{});
    EXPECT_EQ(got.map, started.Map());
    const auto p = source_map::ConstructPoint(got.values.w1, got.values.w2);
    ASSERT_EQ(bool(p), c.hasP);
    const std::optional<raster::Point> tip = LinesTip(got.map);
    ASSERT_EQ(bool(tip), c.hasP);
    if (p) {  // within the lines' width of 2 px
        EXPECT_LE(std::abs(tip->x - int(p->x)), 2);
        EXPECT_LE(std::abs(tip->y - int(p->y)), 2);
    }

    // The panel: the rows of step 0 for these distances, as the window
    // shows them a period of steps later; the frame is the start picture's
    // for these steps. A step's trace is drawn over the last one's, which
    // leaves the axes of the wave rows marked by where that one ran.
    const picture::Content window =
        picture::ContentOf(PressedOneByOne({c.w1, c.w2, c.steps, c.steps}));
    const raster::PixelBuffer startPanel = PressedOneByOne({"1,00", "1,00", c.steps, 0}).Panel();
    ASSERT_EQ(window.values.step, 0);
    ASSERT_EQ(got.panel.size(), window.panel.size());
    int rowsDiffer = 0, frameDiffers = 0;
    for (int y = 0; y < got.panel.height(); ++y)
        for (int x = 0; x < got.panel.width(); ++x) {
            const bool frame = x < 2 || y < 2 || x >= got.panel.width() - 2 ||
                               y >= got.panel.height() - 2;
            const bool axis = y == phasor::kRedRowY || y == phasor::kBlueRowY;
            if (frame)
                frameDiffers += got.panel.at(x, y) != startPanel.at(x, y);
            else if (!axis)
                rowsDiffer += got.panel.at(x, y) != window.panel.at(x, y);
        }
    EXPECT_EQ(rowsDiffer, 0);
    EXPECT_EQ(frameDiffers, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartPictureForDistances,
    testing::Values(StartCase{"1,50", "2,00", 8, "1,50", "2,00", true},
                    StartCase{"2,25", "1,75", 16, "2,25", "1,75", true},
                    // held in 1..3 as start-up holds them: no P there
                    StartCase{"0,5", "9", 4, "1,00", "3,00", false}));

TEST(PictureForOptions, StopsAtATextThatIsNoNumber) {
    for (const long long presses : {0, 3}) {
        lesson::Lesson lesson;
        picture::Content content;
        const auto error = picture::PictureForOptions(lesson, {"1,5", "zwei", 8, presses}, content);
        ASSERT_TRUE(error) << presses;
        EXPECT_EQ(lesson::GermanText(*error), "'zwei' ist kein gültiger Gleitkommawert");
    }
}

// ---- Animation frames ---------------------------------------------------------

class PeriodFrames : public testing::TestWithParam<PressCase> {};

// From the step shown, one period: frame i is what the window shows i
// presses of "step" later.
TEST_P(PeriodFrames, BeginWithTheStepShown) {
    const PressCase c = GetParam();
    lesson::Lesson lesson = PressedOneByOne(c);
    std::vector<raster::PixelBuffer> frames;
    ASSERT_FALSE(picture::ForEachPeriodFrame(
        lesson, 1, [&](const raster::PixelBuffer& frame) { frames.push_back(frame); }));
    ASSERT_EQ(int(frames.size()), c.steps);
    for (int i = 0; i < c.steps; ++i) {
        const lesson::Lesson window = PressedOneByOne({c.w1, c.w2, c.steps, c.presses + i});
        EXPECT_TRUE(frames[i] == picture::Compose(picture::ContentOf(window), 1)) << "frame " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PeriodFrames,
                         testing::Values(PressCase{"1,25", "2,5", 8, 3},
                                         PressCase{"1,77", "1,27", 4, 6},  // from step 2
                                         // no P: from the second press on,
                                         // the map is drawn as a run draws it
                                         PressCase{"3", "1", 16, 18}));

}  // namespace
