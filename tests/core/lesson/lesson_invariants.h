#pragma once

// What every command must keep, whatever it does, as one list of checks
// that the scenario tables (lesson_script.h, with GoogleTest) and the
// command fuzzer (fuzz/, which aborts) share: a command added to
// lesson::Command is checked by both without another word here. Each
// check returns what it found wrong, or nothing.

#include "core/lesson/lesson.h"
#include "core/lesson/start_values.h"

#include <cstring>
#include <string>
#include <vector>

namespace lesson_invariants {

using Problems = std::vector<std::string>;

inline void Check(Problems& problems, bool holds, const char* what) {
    if (!holds) problems.emplace_back(what);
}

// Two lessons that were given the same commands hold the same state,
// texts and pixels.
inline Problems Differences(const lesson::Lesson& a, const lesson::Lesson& b) {
    Problems p;
    Check(p, a.Map() == b.Map(), "map pixels differ");
    Check(p, a.Panel() == b.Panel(), "panel pixels differ");
    Check(p, a.MapCanvasState() == b.MapCanvasState(), "map canvas settings differ");
    Check(p, a.PanelCanvasState() == b.PanelCanvasState(), "panel canvas settings differ");
    for (int field : {1, 2}) {
        Check(p, a.Entry(field).text == b.Entry(field).text, "field texts differ");
        Check(p, a.Entry(field).arrowPosition == b.Entry(field).arrowPosition,
              "arrow positions differ");
    }
    const SimulationState& s = a.State();
    const SimulationState& t = b.State();
    Check(p, s.step == t.step && s.step_prev == t.step_prev, "steps differ");
    Check(p, s.phase_point == t.phase_point, "phases at P differ");
    Check(p, s.delay_ms == t.delay_ms && s.n_steps == t.n_steps && s.trace_px == t.trace_px,
          "settings differ");
    Check(p, s.phase2 == t.phase2 && s.amplitude2 == t.amplitude2, "source 2's settings differ");
    Check(p, a.Layers() == b.Layers(), "the map's layers differ");
    Check(p, a.ChainShown() == b.ChainShown(), "the chain differs");
    // Bit for bit: the distances may be any double a press gives.
    Check(p, std::memcmp(&s.w1, &t.w1, sizeof s.w1) == 0 && std::memcmp(&s.w2, &t.w2, sizeof s.w2) == 0,
          "distances differ");
    Check(p, a.Run() == b.Run() && a.Schedule() == b.Schedule(), "runs differ");
    Check(p, a.PanelDrawnWith() == b.PanelDrawnWith(), "the panels were drawn with other values");
    return p;
}

// The same command reported the same changes.
inline Problems Differences(const lesson::Changes& a, const lesson::Changes& b) {
    Problems p;
    Check(p, a.mapArea == b.mapArea && a.panelArea == b.panelArea, "changed areas differ");
    Check(p, a.entries == b.entries && a.settings == b.settings && a.layers == b.layers && a.run == b.run,
          "change flags differ");
    Check(p, a.error == b.error, "messages differ");
    return p;
}

// Every pixel that differs between `before` and `after` lies in `area`.
inline bool Covered(const raster::PixelBuffer& before, const raster::PixelBuffer& after,
                    const raster::Boxes& area) {
    if (!(before.size() == after.size())) return false;
    for (int y = 0; y < after.height(); ++y) {
        const raster::Colour* was = before.row(y);
        const raster::Colour* is = after.row(y);
        if (std::memcmp(was, is, sizeof(raster::Colour) * std::size_t(after.width())) == 0) continue;
        for (int x = 0; x < after.width(); ++x)
            if (was[x] != is[x] && !area.contains(x, y)) return false;
    }
    return true;
}

// What holds of a lesson between any two commands.
inline Problems Settled(const lesson::Lesson& l) {
    Problems p;
    const bool idle = l.Run() == lesson::RunState::Idle;
    Check(p, idle == (l.Schedule() == lesson::PassSchedule::None),
          "an idle lesson has a pass due, or a run none");
    Check(p, idle == !l.RunInProgress(), "the run's state disagrees with itself");
    if (idle) Check(p, l.PanelDrawnWith().step == l.State().step, "an idle panel shows another step");
    if (l.State().n_steps == 0) return p;  // not started up yet
    Check(p, l.State().delay_ms >= lesson::kMinPauseMs && l.State().delay_ms <= lesson::kMaxPauseMs,
          "the pause left its range");
    Check(p, lesson::IsStepCount(l.State().n_steps), "the steps per period are no choice");
    Check(p, l.State().step >= 0 && l.State().step < l.State().n_steps, "the step left its period");
    Check(p, lesson::IsPhase2(l.State().phase2) && lesson::IsAmplitude2(l.State().amplitude2),
          "source 2's settings left their ranges");
    return p;
}

// What a command may change of a lesson and must then report; cheaper to
// keep than a whole lesson with its kept curves and backgrounds.
struct Reportable {
    raster::PixelBuffer map;
    raster::PixelBuffer panel;
    lesson::DistanceEntry entries[2];
    SimulationState state;
    lesson::RunState run;
    lesson::PassSchedule schedule;
    lesson::MapLayers layers;
    bool chain;

    explicit Reportable(const lesson::Lesson& l)
        : map(l.Map()), panel(l.Panel()), entries{l.Entry(1), l.Entry(2)}, state(l.State()),
          run(l.Run()), schedule(l.Schedule()), layers(l.Layers()), chain(l.ChainShown()) {}
    const lesson::DistanceEntry& Entry(int field) const { return entries[field == 2 ? 1 : 0]; }
};

// What a command that turned `before` into `after` must have reported:
// every changed pixel in its areas, and a flag for every kind of state it
// changed.
inline Problems Reported(const Reportable& before, const lesson::Lesson& after,
                         const lesson::Changes& changes) {
    Problems p;
    Check(p, Covered(before.map, after.Map(), changes.mapArea),
          "map pixels changed outside the reported area");
    Check(p, Covered(before.panel, after.Panel(), changes.panelArea),
          "panel pixels changed outside the reported area");
    if (after.Schedule() != before.schedule || after.Run() != before.run)
        Check(p, changes.run, "the run changed unreported");
    for (int field : {1, 2})
        if (after.Entry(field).text != before.Entry(field).text ||
            after.Entry(field).arrowPosition != before.Entry(field).arrowPosition)
            Check(p, changes.entries, "a field changed unreported");
    const SimulationState& s = before.state;
    const SimulationState& t = after.State();
    if (s.n_steps != t.n_steps || s.delay_ms != t.delay_ms || s.phase2 != t.phase2 ||
        s.amplitude2 != t.amplitude2)
        Check(p, changes.settings, "a setting changed unreported");
    if (!(before.layers == after.Layers()) || before.chain != after.ChainShown())
        Check(p, changes.layers, "the layers changed unreported");
    return p;
}

}  // namespace lesson_invariants
