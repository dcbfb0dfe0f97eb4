#pragma once

// Commands for a lesson written as data, so that a test is a table of what
// the user does and what the lesson then holds and shows; and the checks
// every command must pass whatever it does.

#include "core/lesson/lesson.h"
#include "core/raster/canvas.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lesson_script {

// A command's message in the engine's German words, if it gave one.
inline std::optional<std::string> ErrorText(const lesson::Changes& changes) {
    if (!changes.error) return std::nullopt;
    return lesson::GermanText(*changes.error);
}

using lesson::Changes;
using lesson::Lesson;

struct Cmd {
    enum Kind { StartUp, Step, Back, Run, Pass, Hold, Stop, Pause, Steps, Pick, Type, Leave, Arrow };
    Kind kind;
    int a = 0;  // field, pause, steps per period, or x
    int b = 0;  // button or y
    std::string text;

    Cmd(Kind k, int a_ = 0, int b_ = 0, std::string t = {}) : kind(k), a(a_), b(b_), text(std::move(t)) {}
};

inline Cmd StartUp() { return {Cmd::StartUp}; }
inline Cmd Step() { return {Cmd::Step}; }
inline Cmd Back() { return {Cmd::Back}; }
inline Cmd Lauf() { return {Cmd::Run}; }
inline Cmd Pass() { return {Cmd::Pass}; }
inline Cmd Hold() { return {Cmd::Hold}; }
inline Cmd Stop() { return {Cmd::Stop}; }
inline Cmd Pause(int ms) { return {Cmd::Pause, ms}; }
inline Cmd Steps(int n) { return {Cmd::Steps, n}; }
inline Cmd Pick(int x, int y) { return {Cmd::Pick, x, y}; }
inline Cmd Type(int field, std::string text) { return {Cmd::Type, field, 0, std::move(text)}; }
inline Cmd Leave(int field) { return {Cmd::Leave, field}; }
constexpr int kUp = 0;
constexpr int kDown = 1;
inline Cmd Arrow(int field, int button) { return {Cmd::Arrow, field, button}; }

inline std::string Describe(const Cmd& c) {
    switch (c.kind) {
    case Cmd::StartUp: return "StartUp";
    case Cmd::Step: return "Step";
    case Cmd::Back: return "StepBack";
    case Cmd::Run: return "StartRun";
    case Cmd::Pass: return "Pass";
    case Cmd::Hold: return "HoldPass";
    case Cmd::Stop: return "Stop";
    case Cmd::Pause: return "SetPause(" + std::to_string(c.a) + ")";
    case Cmd::Steps: return "ChooseSteps(" + std::to_string(c.a) + ")";
    case Cmd::Pick: return "PickPoint(" + std::to_string(c.a) + ", " + std::to_string(c.b) + ")";
    case Cmd::Type:
        return "TypeEntry(" + std::to_string(c.a) + ", '" +
               (c.text.size() > 40 ? c.text.substr(0, 40) + "..." : c.text) + "')";
    case Cmd::Leave: return "LeaveEntry(" + std::to_string(c.a) + ")";
    case Cmd::Arrow:
        return std::string("PressArrow(") + std::to_string(c.a) + (c.b == kUp ? ", up)" : ", down)");
    }
    return "?";
}

inline Changes Apply(Lesson& lesson, const Cmd& c) {
    switch (c.kind) {
    case Cmd::StartUp: return lesson.StartUp();
    case Cmd::Step: return lesson.Step();
    case Cmd::Back: return lesson.StepBack();
    case Cmd::Run: return lesson.StartRun();
    case Cmd::Pass: return lesson.Pass();
    case Cmd::Hold: return lesson.HoldPass();
    case Cmd::Stop: return lesson.Stop();
    case Cmd::Pause: return lesson.SetPause(c.a);
    case Cmd::Steps: return lesson.ChooseSteps(c.a);
    case Cmd::Pick: return lesson.PickPoint({c.a, c.b});
    case Cmd::Type: return lesson.TypeEntry(c.a, c.text);
    case Cmd::Leave: return lesson.LeaveEntry(c.a);
    case Cmd::Arrow: return lesson.PressArrow(c.a, c.b);
    }
    return {};
}

// ---- Pixels ------------------------------------------------------------------

// Every pixel that differs between `before` and `after` lies in `area`.
inline ::testing::AssertionResult CoveredBy(const raster::PixelBuffer& before,
                                            const raster::PixelBuffer& after,
                                            const raster::Rect& area, const char* what) {
    if (!(before.size() == after.size()))
        return ::testing::AssertionFailure() << what << " changed its size";
    int outside = 0;
    raster::Point first{-1, -1};
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (before.at(x, y) != after.at(x, y) && !area.contains(x, y)) {
                if (outside++ == 0) first = {x, y};
            }
    if (outside == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << what << ": " << outside << " changed pixels outside the reported area ("
           << area.left << ", " << area.top << ", " << area.width << " x " << area.height
           << "), the first at (" << first.x << ", " << first.y << ")";
}

inline int CountColour(const raster::PixelBuffer& b, raster::Colour c) {
    int n = 0;
    for (raster::Colour p : b.pixels()) n += p == c;
    return n;
}

// A line drawn with a 2-pixel pen from `from` to `to`.
struct WideLine {
    raster::Point from;
    raster::Point to;
};

// The pixels of `colour` in `area` are exactly those of the lines, drawn on
// a blank canvas of the same size: the lines start at exactly these points,
// not a pixel beside them.
inline ::testing::AssertionResult DrawnAsLines(const raster::PixelBuffer& b, raster::Colour colour,
                                               const raster::Rect& area,
                                               const std::vector<WideLine>& lines) {
    raster::PixelBuffer expected(b.width(), b.height(), colour ^ 0x00ffffffu);
    raster::CanvasState state;
    raster::Canvas canvas(expected, state);
    canvas.pen().Width = 2;
    canvas.pen().Color = colour;
    for (const WideLine& line : lines) {
        canvas.MoveTo(line.from.x, line.from.y);
        canvas.LineTo(line.to.x, line.to.y);
    }
    int wrong = 0;
    std::string first;
    for (int y = area.top; y <= area.bottom(); ++y)
        for (int x = area.left; x <= area.right(); ++x) {
            const bool drawn = b.at(x, y) == colour;
            if (drawn == (expected.at(x, y) == colour)) continue;
            if (wrong++ == 0)
                first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") " +
                        (drawn ? "drawn but on none of the lines" : "on a line but not drawn");
        }
    if (wrong == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << wrong << " pixels differ from the lines, the first "
                                         << first;
}

// A text that reads back as exactly this double.
inline std::string ExactText(double w) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", w);
    std::string s = text;
    for (char& ch : s)
        if (ch == '.') ch = ',';
    return s;
}

// ---- What every command keeps ------------------------------------------------

inline void ExpectSameLesson(const Lesson& a, const Lesson& b) {
    EXPECT_TRUE(a.Map() == b.Map()) << "map pixels differ";
    EXPECT_TRUE(a.Panel() == b.Panel()) << "panel pixels differ";
    EXPECT_TRUE(a.MapCanvasState() == b.MapCanvasState());
    EXPECT_TRUE(a.PanelCanvasState() == b.PanelCanvasState());
    for (int field : {1, 2}) {
        EXPECT_EQ(a.Entry(field).text, b.Entry(field).text);
        EXPECT_EQ(a.Entry(field).arrowPosition, b.Entry(field).arrowPosition);
    }
    const SimulationState& s = a.State();
    const SimulationState& t = b.State();
    EXPECT_EQ(s.step, t.step);
    EXPECT_EQ(s.step_prev, t.step_prev);
    EXPECT_EQ(s.phase_point, t.phase_point);
    EXPECT_EQ(s.delay_ms, t.delay_ms);
    EXPECT_EQ(s.w1, t.w1);
    EXPECT_EQ(s.w2, t.w2);
    EXPECT_EQ(s.n_steps, t.n_steps);
    EXPECT_EQ(s.trace_px, t.trace_px);
    EXPECT_EQ(a.Run(), b.Run());
    EXPECT_EQ(a.Schedule(), b.Schedule());
    EXPECT_TRUE(a.PanelDrawnWith() == b.PanelDrawnWith());
}

inline void ExpectSameChanges(const Changes& a, const Changes& b) {
    EXPECT_EQ(a.mapArea, b.mapArea);
    EXPECT_EQ(a.panelArea, b.panelArea);
    EXPECT_EQ(a.entries, b.entries);
    EXPECT_EQ(a.settings, b.settings);
    EXPECT_EQ(a.run, b.run);
    EXPECT_EQ(a.error, b.error);
}

// Gives the command to the lesson and to a copy of it made just before, and
// checks that both come out the same, that the areas the command reports
// hold every pixel it changed, and that the run and its schedule agree: a
// run that goes on has a pass due, an idle one has none and its panel
// shows the frame of the current step.
inline Changes Do(Lesson& lesson, const Cmd& cmd) {
    SCOPED_TRACE(Describe(cmd));
    const Lesson before = lesson;
    Lesson twin = lesson;
    const Changes changes = Apply(lesson, cmd);
    const Changes twinChanges = Apply(twin, cmd);
    ExpectSameLesson(lesson, twin);
    ExpectSameChanges(changes, twinChanges);
    EXPECT_TRUE(CoveredBy(before.Map(), lesson.Map(), changes.mapArea, "map"));
    EXPECT_TRUE(CoveredBy(before.Panel(), lesson.Panel(), changes.panelArea, "panel"));
    if (lesson.Schedule() != before.Schedule() || lesson.Run() != before.Run()) {
        EXPECT_TRUE(changes.run);
    }
    for (int field : {1, 2}) {
        if (lesson.Entry(field).text != before.Entry(field).text ||
            lesson.Entry(field).arrowPosition != before.Entry(field).arrowPosition) {
            EXPECT_TRUE(changes.entries) << "field " << field;
        }
    }
    if (lesson.State().n_steps != before.State().n_steps ||
        lesson.State().delay_ms != before.State().delay_ms) {
        EXPECT_TRUE(changes.settings);
    }
    EXPECT_EQ(lesson.Run() == lesson::RunState::Idle,
              lesson.Schedule() == lesson::PassSchedule::None);
    if (lesson.Run() == lesson::RunState::Idle) {
        EXPECT_EQ(lesson.PanelDrawnWith().step, lesson.State().step);
    }
    return changes;
}

inline void DoAll(Lesson& lesson, const std::vector<Cmd>& cmds) {
    for (const Cmd& cmd : cmds) Do(lesson, cmd);
}

// A lesson after start-up; made once, handed out as copies.
inline Lesson Started() {
    static const Lesson started = [] {
        Lesson l;
        l.StartUp();
        return l;
    }();
    return started;
}

}  // namespace lesson_script
