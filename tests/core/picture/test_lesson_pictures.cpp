// Pictures of states the screen does not hold: the command line's picture
// must be what the window shows after the same presses, also where it
// skips whole periods, and the frames of an animation those a run draws.

#include "core/lesson/lesson.h"
#include "core/picture/lesson_pictures.h"
#include "core/picture/picture.h"

#include <gtest/gtest.h>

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
    lesson.StartUp();
    lesson.TypeEntry(1, c.w1);
    lesson.TypeEntry(2, c.w2);
    // The steps are chosen where they differ from the start's.
    if (c.steps != lesson.State().n_steps) lesson.ChooseSteps(c.steps);
    for (long long i = 0; i < c.presses; ++i) lesson.Step();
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
    EXPECT_EQ(*error, "'zwei' ist kein gültiger Gleitkommawert");
}

TEST(PeriodFrames, AreTheFramesARunDrawsNext) {
    lesson::Lesson lesson;
    ASSERT_FALSE(picture::ShowAfterPresses(lesson, "1,25", "2,5", 8, 3));
    lesson::Lesson run = lesson;
    std::vector<raster::PixelBuffer> frames;
    ASSERT_FALSE(picture::ForEachPeriodFrame(
        lesson, 1, [&](const raster::PixelBuffer& frame) { frames.push_back(frame); }));
    ASSERT_EQ(frames.size(), 8u);
    run.StartRun();
    for (const raster::PixelBuffer& frame : frames) {
        run.Pass();
        EXPECT_EQ(frame, picture::Compose(picture::ContentOf(run), 1));
    }
    // A whole period: the last frame is the step the run started from.
    EXPECT_EQ(run.State().step, 3);
}

}  // namespace
