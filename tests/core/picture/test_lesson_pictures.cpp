// Pictures of states the screen does not hold: the command line's picture
// must be what the window shows after the same presses, also where it
// skips whole periods, and the frames of an animation those a run draws
// from the step shown.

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
