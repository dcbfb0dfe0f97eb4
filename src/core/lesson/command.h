#pragma once

#include "core/raster/pixel_buffer.h"

#include <string>
#include <tuple>
#include <variant>

// Every operation of the lesson as a value: what a button, a key, a press
// on the map, a field, a test script or the fuzzer asks of the lesson.
// Only Lesson::Apply interprets them; the shells make them. Each command
// names itself (`kName`, the name the browser page calls it by) and lists
// its arguments (`Arguments(command)`, of a command to read or to fill),
// from which the description for test traces, the page's plain-number form
// and the page's bindings are made: a command added here is spoken by all
// of them.
namespace lesson::command {

// The start values and the first picture: the map with P, the panel for
// step 0, drawn for the start distances.
struct StartUp {
    static constexpr const char* kName = "startUp";
    template <class Self>
    static auto Arguments(Self&) { return std::tie(); }
};
// Start-up with its panel drawn for the distances in the fields, held in
// their range: the start picture of other distances, as the command line
// makes it.
struct StartUpForTypedDistances {
    static constexpr const char* kName = "startUpForTypedDistances";
    template <class Self>
    static auto Arguments(Self&) { return std::tie(); }
};
// "step": the next step on a freshly drawn map and a cleared panel; ends a
// run.
struct Step {
    static constexpr const char* kName = "step";
    template <class Self>
    static auto Arguments(Self&) { return std::tie(); }
};
// One step back, drawn like "step": step 0 goes to the period's last step.
struct StepBack {
    static constexpr const char* kName = "stepBack";
    template <class Self>
    static auto Arguments(Self&) { return std::tie(); }
};
// "lauf": the distances as typed, the map, a cleared panel, and a run whose
// first pass is due now. During a run it starts the picture and the pass
// again.
struct StartRun {
    static constexpr const char* kName = "startRun";
    template <class Self>
    static auto Arguments(Self&) { return std::tie(); }
};
// One pass of a run: the next step's frame drawn over the last one.
// Nothing where no run goes on.
struct Pass {
    static constexpr const char* kName = "pass";
    template <class Self>
    static auto Arguments(Self&) { return std::tie(); }
};
// A pass fell due while the program is held (a modal dialog): it waits for
// another pause.
struct HoldPass {
    static constexpr const char* kName = "holdPass";
    template <class Self>
    static auto Arguments(Self&) { return std::tie(); }
};
// "stop": the run ends now, or, where the panel was cleared since its last
// frame, after the pass that draws a whole frame again.
struct Stop {
    static constexpr const char* kName = "stop";
    template <class Self>
    static auto Arguments(Self&) { return std::tie(); }
};
// The pause between two frames, held in its range; a pause under way
// starts again with the new length.
struct SetPause {
    static constexpr const char* kName = "setPause";
    int ms = 0;
    template <class Self>
    static auto Arguments(Self& c) { return std::tie(c.ms); }
};
// The number of steps per period (4, 8, 12 or 16; others are ignored): the
// picture starts again at 0.
struct ChooseSteps {
    static constexpr const char* kName = "chooseSteps";
    int stepsPerPeriod = 0;
    template <class Self>
    static auto Arguments(Self& c) { return std::tie(c.stepsPerPeriod); }
};
// A press at a map pixel chooses P there.
struct PickPoint {
    static constexpr const char* kName = "pickPoint";
    raster::Point at;
    template <class Self>
    static auto Arguments(Self& c) { return std::tie(c.at); }
};
// P dragged to a map pixel (or beyond the map): chosen as a press chooses
// it, at the nearest pixel whose distances both lie in the fields' range.
struct DragPoint {
    static constexpr const char* kName = "dragPoint";
    raster::Point at;
    template <class Self>
    static auto Arguments(Self& c) { return std::tie(c.at); }
};
// The lines of maxima and minima shown or not.
struct ShowLines {
    static constexpr const char* kName = "showLines";
    bool shown = false;
    template <class Self>
    static auto Arguments(Self& c) { return std::tie(c.shown); }
};
// The wave field shown or not.
struct ShowField {
    static constexpr const char* kName = "showField";
    bool shown = false;
    template <class Self>
    static auto Arguments(Self& c) { return std::tie(c.shown); }
};
// The phasor chain shown in the sum row, or the sum triangle.
struct ShowChain {
    static constexpr const char* kName = "showChain";
    bool shown = false;
    template <class Self>
    static auto Arguments(Self& c) { return std::tie(c.shown); }
};
// The colours the picture is shown and saved in (picture/colour_styles.h:
// 0 the lesson's own, 1 black and white, 2 colour-blind safe); the
// lesson's own drawings keep their colours. Another number does nothing.
struct SetColours {
    static constexpr const char* kName = "setColours";
    static constexpr int kStyles = 3;
    int style = 0;
    template <class Self>
    static auto Arguments(Self& c) { return std::tie(c.style); }
};
// Source 2's phase shift (whole degrees, -180..180) and amplitude relative
// to source 1 (0..2). Values outside, or no number, are refused and change
// nothing. The panel starts again at step 0; before start-up the settings
// are only kept for it.
struct SetSources {
    static constexpr const char* kName = "setSources";
    int phase2 = 0;
    double amplitude2 = 1.0;
    template <class Self>
    static auto Arguments(Self& c) { return std::tie(c.phase2, c.amplitude2); }
};
// The text in field 1 or 2 is now `text`; nothing else changes until the
// field is left or read.
struct TypeEntry {
    static constexpr const char* kName = "typeEntry";
    int source = 1;
    std::string text;
    template <class Self>
    static auto Arguments(Self& c) { return std::tie(c.source, c.text); }
};
// Leaving field 1 or 2: its text, a full stop read as a comma, becomes the
// distance.
struct LeaveEntry {
    static constexpr const char* kName = "leaveEntry";
    int source = 1;
    template <class Self>
    static auto Arguments(Self& c) { return std::tie(c.source); }
};
// An arrow of field 1 or 2. At the end of the arrows' range nothing
// happens; otherwise the position moves by one and the distance by a
// hundredth.
struct PressArrow {
    static constexpr const char* kName = "pressArrow";
    enum Button { kUp = 0, kDown = 1 };
    int source = 1;
    int button = kUp;
    template <class Self>
    static auto Arguments(Self& c) { return std::tie(c.source, c.button); }
};

// The arrangement shown, by its number in slits::Arrangement: 0 the two
// sources, 1 the double slit, 2 the grating, 3 the single slit; others are
// ignored. Map and panel are drawn anew at step 0 (the two sources with P
// placed from the fields, as start-up places it); before start-up the
// choice is only kept for it.
struct ChooseArrangement {
    static constexpr const char* kName = "chooseArrangement";
    int kind = 0;
    template <class Self>
    static auto Arguments(Self& c) { return std::tie(c.kind); }
};
// The slits' settings: the grating's slit count (kept while another
// arrangement is shown), the spacing and the width of the arrangement
// shown, in wavelengths. A value out of its range is refused with its
// message and nothing changes.
struct SetSlits {
    static constexpr const char* kName = "setSlits";
    int count = 5;
    double spacing = 2.0;
    double width = 0.0;
    template <class Self>
    static auto Arguments(Self& c) { return std::tie(c.count, c.spacing, c.width); }
};
// P's direction on the far screen, in degrees from the slits' normal,
// -89..89; else refused with its message.
struct SetDirection {
    static constexpr const char* kName = "setDirection";
    double degrees = 0.0;
    template <class Self>
    static auto Arguments(Self& c) { return std::tie(c.degrees); }
};
// A press on the far screen's curve, or a drag over it, at a panel pixel:
// P's direction becomes that column's, held in -89..89. Nothing beside the
// curve or while the two sources are shown.
struct PickDirection {
    static constexpr const char* kName = "pickDirection";
    raster::Point at;
    template <class Self>
    static auto Arguments(Self& c) { return std::tie(c.at); }
};

}  // namespace lesson::command

namespace lesson {

using Command = std::variant<command::StartUp, command::StartUpForTypedDistances, command::Step,
                             command::StepBack, command::StartRun, command::Pass,
                             command::HoldPass, command::Stop, command::SetPause,
                             command::ChooseSteps, command::PickPoint, command::DragPoint,
                             command::ShowLines, command::ShowField, command::ShowChain,
                             command::SetSources,
                             command::TypeEntry, command::LeaveEntry, command::PressArrow,
                             command::ChooseArrangement, command::SetSlits, command::SetDirection,
                             command::PickDirection, command::SetColours>;

// The command's name and arguments, as a trace shows it:
// "pickPoint(30, 90)", "typeEntry(1, '2,5')" (a long text cut short).
std::string Describe(const Command& command);

}  // namespace lesson
