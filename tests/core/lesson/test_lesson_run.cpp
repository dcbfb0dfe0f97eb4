// Steps, runs and their passes, the pause, and copies of a lesson.
#include "lesson_script.h"

#include "core/drawing/panel_drawing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lesson_script;
using lesson::PassSchedule;
using lesson::RunState;

namespace {

// In the tests' expectations Idle goes with None and Stopping with Now, while Running stands with
// Now or Later.
constexpr RunState Idle = RunState::Idle;
constexpr RunState Running = RunState::Running;
constexpr RunState Stopping = RunState::Stopping;
constexpr PassSchedule None = PassSchedule::None;
constexpr PassSchedule Now = PassSchedule::Now;
// The schedule a run has once a pass has drawn: the next pass waits for delay_ms first, where Now
// lets it come without a pause.
constexpr PassSchedule Later = PassSchedule::AfterPause;

// True only for a rectangle over the full 650 by 300 panel, corner to corner; its colour is not
// looked at. "step" must begin with this operation and a pass of a run must not, so a change of
// panel size has to be made here too, or the check on passes would hold without testing anything.
bool ClearsThePanel(const raster::CanvasOp& op) {
    return op.kind == raster::CanvasOp::Rectangle && op.x1 == 0 && op.y1 == 0 && op.x2 == 650 &&
           op.y2 == 300;
}

}  // namespace

// ---- Steps --------------------------------------------------------------------------

// "step" goes round the period on a freshly cleared panel, for every number
// of steps per period.
TEST(Steps, AdvanceAndWrapRoundThePeriod) {
    for (int n : {4, 8, 12, 16}) {
        SCOPED_TRACE(std::to_string(n) + " steps");
        Lesson lesson = Started();
        // A started lesson already has 8 steps, so the round with 8 also shows that choosing the
        // present count is reported as a change of settings.
        const Changes chosen = Do(lesson, Steps(n));
        EXPECT_TRUE(chosen.settings);
        EXPECT_EQ(lesson.State().n_steps, n);
        EXPECT_EQ(lesson.State().step, 0);
        // Two presses go past the end of the period, so the wrap and the step after it are both
        // seen: with n = 4 the steps wanted are 1, 2, 3, 0, 1.
        for (int i = 1; i <= n + 1; ++i) {
            const int want = i % n;
            // A new list for each press, so that its front is this press's first operation and not
            // an earlier one's.
            std::vector<raster::CanvasOp> ops;
            lesson.RecordPanel(&ops);
            Do(lesson, Step());
            // The lesson holds a pointer to ops, which dies at the end of this round, so recording
            // must be switched off first.
            lesson.RecordPanel(nullptr);
            EXPECT_EQ(lesson.State().step, want);
            EXPECT_EQ(lesson.State().step_prev, want);
            // Must be an ASSERT: front() of an empty vector is undefined behaviour.
            ASSERT_FALSE(ops.empty());
            EXPECT_TRUE(ClearsThePanel(ops.front())) << "step " << want << " not on a cleared panel";
            EXPECT_TRUE(lesson.PanelDrawnWith() == (lesson::DrawnValues{1.0, 1.0, n, want}));
        }
    }
}

// One step back shows the whole frame that "step" shows for that step, to
// the pixel (gaps in the axis included): from step 0 the period's last, then
// down again; during a run it ends the run as "step" does.
TEST(Steps, BackShowsThePreviousStepAsAWholeFrame) {
    for (int n : {4, 8, 12, 16}) {
        SCOPED_TRACE(std::to_string(n) + " steps");
        Lesson back = Started();
        Do(back, Steps(n));
        // The first press back wraps from 0, the other two count down: for n = 4 the steps are 3,
        // 2, 1.
        for (int want : {n - 1, n - 2, n - 3}) {
            // A copy of the pixels, not a reference, because the press back redraws the panel and
            // the reported area is then held against both frames.
            const raster::PixelBuffer before = back.Panel();
            const Changes changes = Do(back, Back());
            EXPECT_EQ(back.State().step, want);
            EXPECT_TRUE(back.PanelDrawnWith() == (lesson::DrawnValues{1.0, 1.0, n, want}));
            EXPECT_TRUE(lesson_invariants::Covered(before, back.Panel(), changes.panelArea));
            // The frame to compare with comes from a new lesson that only ever went forward, by 15
            // presses for step 15 of 16, so nothing that going back leaves on the panel can be in
            // it.
            Lesson forward = Started();
            Do(forward, Steps(n));
            for (int i = 0; i < want; ++i) Do(forward, Step());
            EXPECT_TRUE(back.Panel() == forward.Panel()) << "step " << want;
            EXPECT_TRUE(back.Map() == forward.Map()) << "step " << want;
        }
    }
    Lesson running = Started();
    // Three passes bring the run to step 3 on a whole frame, so one step back and one step on go
    // to 2 and 4, neither of them across the wrap.
    DoAll(running, {Lauf(), Pass(), Pass(), Pass()});
    ASSERT_EQ(running.Run(), Running);
    // Copied before either press, so that both start from the same run and what they report can be
    // compared directly.
    Lesson stepped = running;
    const int before = running.State().step;
    // At step 0 a step back would wrap to 7, and the expected before - 1 below would be wrong.
    ASSERT_GT(before, 0);
    ExpectSameChanges(Do(running, Back()), Do(stepped, Step()));
    EXPECT_EQ(running.State().step, before - 1);
    EXPECT_EQ(running.Run(), stepped.Run());
    EXPECT_EQ(running.Schedule(), stepped.Schedule());
}

TEST(Steps, OtherStepCountsAreIgnored) {
    Lesson lesson = Started();
    // Standing at step 2 makes a wrongly accepted count visible, since choosing steps goes back to
    // step 0.
    DoAll(lesson, {Step(), Step()});
    // Zero and a negative number, neighbours of 4 and 16, and 20, which is a multiple of 4 like
    // the valid counts but beyond the largest.
    for (int n : {0, 3, 5, 17, 20, -4}) {
        SCOPED_TRACE(n);
        const Lesson before = lesson;
        // Empty changes: an ignored count is not even reported as a change of settings.
        ExpectSameChanges(Do(lesson, Steps(n)), Changes{});
        ExpectSameLesson(lesson, before);
    }
}

// Step 2 of 16 stands at 45 degrees: the red source hand's tip at (29, 29).
TEST(Steps, SixteenStepsChosenDuringARunTurnTheHandsBy22AndAHalfDegrees) {
    Lesson lesson = Started();
    // The count is changed at step 3 with the run under way: the step goes back to 0 and the run
    // stays.
    DoAll(lesson, {Lauf(), Pass(), Pass(), Pass(), Steps(16)});
    EXPECT_EQ(lesson.State().step, 0);
    EXPECT_EQ(lesson.Run(), Running);
    // With 16 steps two passes turn the hand by 2 * 360 / 16 = 45 degrees; had the old count of 8
    // stayed in use, it would stand at 90. For a hand of 30 pixels the tip lies 30 * 0.707 = 21
    // pixels left of and above the centre, at 50 - 21 = 29.
    DoAll(lesson, {Pass(), Pass()});
    EXPECT_EQ(lesson.State().step, 2);
    // The red pixels inside the source circle: the hand from its tip to the
    // centre (50, 50).
    const raster::Rect sourceCircle{20, 20, 61, 61};
    EXPECT_TRUE(DrawnAsLines(lesson.Panel(), phasor::Red(), sourceCircle, {{{29, 29}, {50, 50}}}));
}

// ---- The run -------------------------------------------------------------------------

// A run as a chain of commands; after each, the run's state, its schedule,
// the step, and what the command reported.
TEST(Run, Scenarios) {
    struct Expect {
        RunState run;
        PassSchedule schedule;
        int step;
        // Also true where the state keeps its name but the next pass is scheduled anew: a pass
        // from Later to Later reports it, as does a second "lauf" in a row. A redraw by a press on
        // the map during a run leaves the schedule alone and reports false.
        bool runChanged;
        // True for "lauf" too, which clears the panel without moving the step.
        bool panelDrawn;
        // Defaults to false, so only the lines where a text cannot be read name it.
        bool error = false;
    };
    struct Line {
        Cmd cmd;
        Expect after;
    };
    // Whether "stop" can end a run at once depends on the panel. After a pass it shows a whole
    // frame and the run goes to Idle; after "lauf" it is only cleared, so the run is Stopping and
    // needs one more frame. That frame may come from a pass, "step", a press on the map, the chain
    // or a new step count, and each of these ends the run. An unreadable text makes "lauf" report
    // an error, yet it still turns a Stopping run back to Running; a run already going keeps its
    // schedule, and an idle lesson stays idle.
    const struct {
        const char* name;
        std::vector<Line> lines;
    } scenarios[] = {
        {"a run draws a step a pass",
         {{Lauf(), {Running, Now, 0, true, true}},
          {Pass(), {Running, Later, 1, true, true}},
          {Pass(), {Running, Later, 2, true, true}}}},
        {"stop on a whole frame ends the run at once",
         {{Lauf(), {Running, Now, 0, true, true}},
          {Pass(), {Running, Later, 1, true, true}},
          {Stop(), {Idle, None, 1, true, false}},
          {Pass(), {Idle, None, 1, false, false}}}},
        {"stop on the cleared panel ends the run after one more pass",
         {{Lauf(), {Running, Now, 0, true, true}},
          {Stop(), {Stopping, Now, 0, true, false}},
          {Stop(), {Stopping, Now, 0, false, false}},
          {Pass(), {Idle, None, 1, true, true}},
          {Pass(), {Idle, None, 1, false, false}}}},
        {"lauf and stop in one go end on a whole frame",
         {{Lauf(), {Running, Now, 0, true, true}},
          {Pass(), {Running, Later, 1, true, true}},
          {Pass(), {Running, Later, 2, true, true}},
          {Lauf(), {Running, Now, 2, true, true}},
          {Stop(), {Stopping, Now, 2, true, false}},
          {Pass(), {Idle, None, 3, true, true}}}},
        {"many lauf presses keep one run that one stop ends",
         {{Lauf(), {Running, Now, 0, true, true}},
          {Pass(), {Running, Later, 1, true, true}},
          {Lauf(), {Running, Now, 1, true, true}},
          {Lauf(), {Running, Now, 1, true, true}},
          {Lauf(), {Running, Now, 1, true, true}},
          {Stop(), {Stopping, Now, 1, true, false}},
          {Pass(), {Idle, None, 2, true, true}},
          {Pass(), {Idle, None, 2, false, false}}}},
        {"lauf revives a stopping run",
         {{Lauf(), {Running, Now, 0, true, true}},
          {Stop(), {Stopping, Now, 0, true, false}},
          {Lauf(), {Running, Now, 0, true, true}},
          {Pass(), {Running, Later, 1, true, true}}}},
        {"lauf revives a stopping run even where a text is no number",
         {{Lauf(), {Running, Now, 0, true, true}},
          {Pass(), {Running, Later, 1, true, true}},
          {Lauf(), {Running, Now, 1, true, true}},
          {Stop(), {Stopping, Now, 1, true, false}},
          {Type(1, "abc"), {Stopping, Now, 1, false, false}},
          {Lauf(), {Running, Now, 1, true, false, true}},
          {Pass(), {Running, Later, 2, true, true}},
          {Stop(), {Idle, None, 2, true, false}}}},
        {"a text that is no number leaves a run going",
         {{Lauf(), {Running, Now, 0, true, true}},
          {Pass(), {Running, Later, 1, true, true}},
          {Type(2, "?"), {Running, Later, 1, false, false}},
          {Lauf(), {Running, Later, 1, false, false, true}},
          {Step(), {Running, Later, 1, false, false, true}},
          {Type(2, "1"), {Running, Later, 1, false, false}},
          {Step(), {Idle, None, 2, true, true}}}},
        {"step ends a run one step further",
         {{Lauf(), {Running, Now, 0, true, true}},
          {Pass(), {Running, Later, 1, true, true}},
          {Pass(), {Running, Later, 2, true, true}},
          {Step(), {Idle, None, 3, true, true}},
          {Pass(), {Idle, None, 3, false, false}}}},
        {"step ends a stopping run",
         {{Lauf(), {Running, Now, 0, true, true}},
          {Stop(), {Stopping, Now, 0, true, false}},
          {Step(), {Idle, None, 1, true, true}}}},
        {"a held pass waits for a pause",
         {{Hold(), {Idle, None, 0, false, false}},
          {Lauf(), {Running, Now, 0, true, true}},
          {Hold(), {Running, Later, 0, true, false}},
          {Pass(), {Running, Later, 1, true, true}},
          {Hold(), {Running, Later, 1, true, false}},
          {Pass(), {Running, Later, 2, true, true}}}},
        {"a new pause restarts only a pause under way",
         {{Pause(500), {Idle, None, 0, false, false}},
          {Lauf(), {Running, Now, 0, true, true}},
          {Pause(300), {Running, Now, 0, false, false}},
          {Pass(), {Running, Later, 1, true, true}},
          {Pause(20), {Running, Later, 1, true, false}},
          {Stop(), {Idle, None, 1, true, false}},
          {Pause(40), {Idle, None, 1, false, false}}}},
        {"a press on the map starts the picture again and the run goes on",
         {{Lauf(), {Running, Now, 0, true, true}},
          {Pass(), {Running, Later, 1, true, true}},
          {Pass(), {Running, Later, 2, true, true}},
          {Pick(100, 100), {Running, Later, 0, false, true}},
          {Pass(), {Running, Later, 1, true, true}}}},
        {"a press on the map ends a stopping run on its frame",
         {{Lauf(), {Running, Now, 0, true, true}},
          {Stop(), {Stopping, Now, 0, true, false}},
          {Pick(100, 100), {Idle, None, 0, true, true}}}},
        {"the chain shown during a run redraws its step, and a stopping run ends on it",
         {{Lauf(), {Running, Now, 0, true, true}},
          {Pass(), {Running, Later, 1, true, true}},
          {Chain(true), {Running, Later, 1, false, true}},
          {Pass(), {Running, Later, 2, true, true}},
          {Lauf(), {Running, Now, 2, true, true}},
          {Stop(), {Stopping, Now, 2, true, false}},
          {Chain(false), {Idle, None, 2, true, true}}}},
        {"an arrow during a run starts the picture again",
         {{Lauf(), {Running, Now, 0, true, true}},
          {Pass(), {Running, Later, 1, true, true}},
          {Arrow(1, kUp), {Running, Later, 0, false, true}},
          {Pass(), {Running, Later, 1, true, true}}}},
        {"steps chosen during a run start it again at 0",
         {{Lauf(), {Running, Now, 0, true, true}},
          {Pass(), {Running, Later, 1, true, true}},
          {Pass(), {Running, Later, 2, true, true}},
          {Steps(16), {Running, Later, 0, false, true}},
          {Pass(), {Running, Later, 1, true, true}}}},
        {"steps chosen end a stopping run",
         {{Lauf(), {Running, Now, 0, true, true}},
          {Stop(), {Stopping, Now, 0, true, false}},
          {Steps(12), {Idle, None, 0, true, true}}}},
        {"a text that is no number starts no run",
         {{Type(1, "abc"), {Idle, None, 0, false, false}},
          {Lauf(), {Idle, None, 0, false, false, true}},
          {Pass(), {Idle, None, 0, false, false}}}},
        {"stop and pass without a run change nothing",
         {{Stop(), {Idle, None, 0, false, false}},
          {Pass(), {Idle, None, 0, false, false}}}},
    };
    for (const auto& scenario : scenarios) {
        SCOPED_TRACE(scenario.name);
        // Each scenario has its own lesson, but its lines share it: what a line expects builds on
        // all the lines before it, so their order matters.
        Lesson lesson = Started();
        for (const Line& line : scenario.lines) {
            SCOPED_TRACE(Describe(line.cmd));
            const Changes changes = Do(lesson, line.cmd);
            EXPECT_EQ(lesson.Run(), line.after.run);
            EXPECT_EQ(lesson.Schedule(), line.after.schedule);
            EXPECT_EQ(lesson.State().step, line.after.step);
            EXPECT_EQ(changes.run, line.after.runChanged);
            EXPECT_EQ(changes.panel(), line.after.panelDrawn);
            EXPECT_EQ(changes.error.has_value(), line.after.error);
        }
    }
}

// Every pass draws a whole frame of the next step over the last one: the
// step, the trace to erase next time, and what the panel shows.
TEST(Run, PassesDrawTheFollowingStepsOverTheLastFrame) {
    Lesson lesson = Started();
    // Typing changes only the field's text; the distance is read from it by "lauf", with the comma
    // as decimal mark.
    Do(lesson, Type(2, "1,5"));
    Do(lesson, Lauf());
    EXPECT_EQ(lesson.State().w2, 1.5);
    // Eight steps per period, so the passes go through 7 to 0 and on to 1; the last one draws over
    // a frame of the period before.
    for (int want : {1, 2, 3, 4, 5, 6, 7, 0, 1}) {
        std::vector<raster::CanvasOp> ops;
        lesson.RecordPanel(&ops);
        const Changes changes = Do(lesson, Pass());
        lesson.RecordPanel(nullptr);
        EXPECT_EQ(lesson.State().step, want);
        EXPECT_EQ(lesson.State().step_prev, want);
        EXPECT_TRUE(lesson.PanelDrawnWith() == (lesson::DrawnValues{1.0, 1.5, 8, want}));
        EXPECT_FALSE(changes.map());
        ASSERT_FALSE(ops.empty());
        // "lauf" has cleared the panel once, so even the first pass of the run begins without
        // clearing.
        EXPECT_FALSE(ClearsThePanel(ops.front()));
    }
    // The frame a stop leaves stays: passes after it draw nothing.
    Do(lesson, Stop());
    const raster::PixelBuffer last = lesson.Panel();
    Do(lesson, Pass());
    EXPECT_TRUE(lesson.Panel() == last);
}

// "lauf" takes the distances as typed, unheld, and only the map reads
// them into range; where the second text is no number, the first distance
// has been taken and nothing drawn.
TEST(Run, LaufReadsTheTextsAsTyped) {
    Lesson lesson = Started();
    // The texts are read in order, the first before the second, so the failure at "x" comes after
    // 2,5 has been stored, while distance 2 keeps its starting value of 1.
    DoAll(lesson, {Type(1, "2,5"), Type(2, "x")});
    const Changes failed = Do(lesson, Lauf());
    EXPECT_EQ(ErrorText(failed), "'x' ist kein gültiger Gleitkommawert");
    EXPECT_EQ(lesson.State().w1, 2.5);
    EXPECT_EQ(lesson.State().w2, 1.0);
    EXPECT_FALSE(failed.map() || failed.panel());
    EXPECT_EQ(lesson.Run(), Idle);

    // The second text is valid here, so the error can only come from the full stop in the first.
    DoAll(lesson, {Type(1, "0.5"), Type(2, "1,7")});
    EXPECT_TRUE(Do(lesson, Lauf()).error);  // a full stop is read as such only on leaving
    DoAll(lesson, {Leave(1), Lauf()});
    EXPECT_EQ(lesson.State().w1, 1.0);     // 0,5 held by the map's reading
    EXPECT_EQ(lesson.Entry(1).text, "1,00");
    EXPECT_EQ(lesson.State().w2, 1.7);
    // The pass shows which distance the drawing uses: the 1.0 the map held it to, not the 0,5
    // typed.
    Do(lesson, Pass());
    EXPECT_TRUE(lesson.PanelDrawnWith() == (lesson::DrawnValues{1.0, 1.7, 8, 1}));
}

TEST(Run, ThePauseIsHeldInItsRange) {
    // Both limits are asked for themselves and from outside: 5 and -1 become 10, 5000 becomes
    // 1000, and values from 10 to 1000 stay as they are.
    const struct {
        int asked, held;
    } cases[] = {{5, 10}, {-1, 10}, {10, 10}, {300, 300}, {1000, 1000}, {5000, 1000}};
    for (const auto& c : cases) {
        Lesson lesson = Started();
        const Changes changes = Do(lesson, Pause(c.asked));
        EXPECT_EQ(lesson.State().delay_ms, c.held) << c.asked;
        EXPECT_TRUE(changes.settings);
        // No run is under way here, so changes.run stays false; during the pause between two
        // passes a new value would set it.
        EXPECT_FALSE(changes.map() || changes.panel() || changes.run);
    }
}

// ---- Copies ----------------------------------------------------------------------------

// A copy goes its own way and records nothing; the original is untouched
// by what the copy is given.
TEST(Copies, AreIndependentAndRecordNothing) {
    Lesson original = Started();
    DoAll(original, {Lauf(), Pass()});
    std::vector<raster::CanvasOp> mapOps, panelOps;
    // Recording is switched on before the copies are made; otherwise the empty lists below would
    // not show that a copy leaves the recorders behind.
    original.RecordMap(&mapOps);
    original.RecordPanel(&panelOps);
    const Lesson before = original;
    Lesson copy = original;
    // The three commands touch different parts of the copy: its step and run, its point on the
    // map, and the text of a field.
    copy.Apply(lesson::command::Step{});
    copy.Apply(lesson::command::PickPoint{{120, 40}});
    copy.Apply(lesson::command::TypeEntry{1, "2"});
    EXPECT_TRUE(mapOps.empty());
    EXPECT_TRUE(panelOps.empty());
    ExpectSameLesson(original, before);
    EXPECT_EQ(original.Entry(1).text, "1,00");

    // The counter-check: the original still records after being copied, so the lists were empty
    // because of the copy and not because recording had stopped.
    original.Apply(lesson::command::Step{});
    EXPECT_FALSE(mapOps.empty());
    EXPECT_FALSE(panelOps.empty());
    // The lists were declared after the lesson and are destroyed before it, so it must let go of
    // them.
    original.RecordMap(nullptr);
    original.RecordPanel(nullptr);
}

// The wave curves a lesson keeps from earlier frames change no pixel: a
// lesson that has drawn many frames and a fresh one draw the same.
TEST(Copies, KeptCurvesChangeNoPixel) {
    Lesson seasoned = Started();
    // The order ends with 8, a started lesson's own count, so both lessons enter the script with
    // the same number of steps.
    for (int n : {16, 12, 4, 8}) {
        seasoned.Apply(lesson::command::ChooseSteps{n});
        seasoned.Apply(lesson::command::StartRun{});
        // n passes go once round the period and end at step 0, so a frame of every step has been
        // drawn for each count, all with the starting distances.
        for (int i = 0; i < n; ++i) seasoned.Apply(lesson::command::Pass{});
        seasoned.Apply(lesson::command::Stop{});
    }
    Lesson fresh;
    fresh.Apply(lesson::command::StartUp{});
    // Steps(16) comes first because it draws the picture again from step 0, and the lessons are
    // compared only after it. The script then uses 16 and 12 steps, which the seasoned lesson has
    // drawn before, but with other distances: a kept curve found by its step alone would show here
    // as a difference. The press on the map changes the distances once more in the middle of the
    // run.
    const std::vector<Cmd> script = {Steps(16), Type(1, "2,37"), Type(2, "1,3"), Lauf(),
                                     Pass(),    Pass(),          Steps(12),      Pass(),
                                     Pick(80, 170), Pass(),      Stop()};
    for (const Cmd& cmd : script) {
        SCOPED_TRACE(Describe(cmd));
        seasoned.Apply(cmd);
        fresh.Apply(cmd);
        // Compared after every command, not just at the end, since a later redraw could cover a
        // difference.
        EXPECT_TRUE(seasoned.Panel() == fresh.Panel());
        EXPECT_TRUE(seasoned.Map() == fresh.Map());
    }
}
