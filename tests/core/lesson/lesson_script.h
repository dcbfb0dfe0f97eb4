#pragma once

// Commands for a lesson written as data, so that a test is a table of what
// the user does and what the lesson then holds and shows; and the checks
// every command must pass whatever it does.

#include "core/lesson/lesson.h"
#include "lesson_invariants.h"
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
using Cmd = lesson::Command;
using lesson::Describe;

// Short names for the commands, so that a script reads as what the user
// does.
inline Cmd StartUp() { return lesson::command::StartUp{}; }
inline Cmd Step() { return lesson::command::Step{}; }
inline Cmd Back() { return lesson::command::StepBack{}; }
inline Cmd Lauf() { return lesson::command::StartRun{}; }
inline Cmd Pass() { return lesson::command::Pass{}; }
inline Cmd Hold() { return lesson::command::HoldPass{}; }
inline Cmd Stop() { return lesson::command::Stop{}; }
inline Cmd Pause(int ms) { return lesson::command::SetPause{ms}; }
inline Cmd Steps(int n) { return lesson::command::ChooseSteps{n}; }
inline Cmd Pick(int x, int y) { return lesson::command::PickPoint{{x, y}}; }
inline Cmd Drag(int x, int y) { return lesson::command::DragPoint{{x, y}}; }
inline Cmd Lines(bool shown) { return lesson::command::ShowLines{shown}; }
inline Cmd Field(bool shown) { return lesson::command::ShowField{shown}; }
inline Cmd Chain(bool shown) { return lesson::command::ShowChain{shown}; }
inline Cmd Sources(int phase2, double amplitude2) { return lesson::command::SetSources{phase2, amplitude2}; }
inline Cmd Type(int field, std::string text) { return lesson::command::TypeEntry{field, std::move(text)}; }
inline Cmd Leave(int field) { return lesson::command::LeaveEntry{field}; }
constexpr int kUp = lesson::command::PressArrow::kUp;
constexpr int kDown = lesson::command::PressArrow::kDown;
inline Cmd Arrow(int field, int button) { return lesson::command::PressArrow{field, button}; }

// ---- Pixels ------------------------------------------------------------------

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
    canvas.pen().width = 2;
    canvas.pen().colour = colour;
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

inline std::string Listed(const lesson_invariants::Problems& problems) {
    std::string text;
    for (const std::string& problem : problems) text += (text.empty() ? "" : "; ") + problem;
    return text;
}

inline void ExpectSameLesson(const Lesson& a, const Lesson& b) {
    EXPECT_EQ(Listed(lesson_invariants::Differences(a, b)), "");
}

inline void ExpectSameChanges(const Changes& a, const Changes& b) {
    EXPECT_EQ(Listed(lesson_invariants::Differences(a, b)), "");
}

// Gives the command to the lesson and to a copy of it made just before, and
// checks what every command keeps (lesson_invariants.h): both come out the
// same, the command reported every pixel and every kind of state it
// changed, and the run and its schedule agree.
inline Changes Do(Lesson& lesson, const Cmd& cmd) {
    SCOPED_TRACE(Describe(cmd));
    const lesson_invariants::Reportable before(lesson);
    Lesson twin = lesson;
    const Changes changes = lesson.Apply(cmd);
    const Changes twinChanges = twin.Apply(cmd);
    EXPECT_EQ(Listed(lesson_invariants::Differences(lesson, twin)), "");
    EXPECT_EQ(Listed(lesson_invariants::Differences(changes, twinChanges)), "");
    EXPECT_EQ(Listed(lesson_invariants::Reported(before, lesson, changes)), "");
    EXPECT_EQ(Listed(lesson_invariants::Settled(lesson)), "");
    return changes;
}

inline void DoAll(Lesson& lesson, const std::vector<Cmd>& cmds) {
    for (const Cmd& cmd : cmds) Do(lesson, cmd);
}

// A lesson after start-up; made once, handed out as copies.
inline Lesson Started() {
    static const Lesson started = [] {
        Lesson l;
        l.Apply(lesson::command::StartUp{});
        return l;
    }();
    return started;
}

}  // namespace lesson_script
