#pragma once

#include "core/drawing/map_drawing.h"
#include "core/elongation_table.h"
#include "core/lesson/command.h"
#include "core/message.h"
#include "core/raster/canvas.h"
#include "core/raster/pixel_buffer.h"
#include "core/drawing/far_screen_drawing.h"
#include "core/simulation_state.h"
#include "core/slits/slit_setup.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace source_map {
class WaveField;
}

namespace lesson {

// Where a run stands. A run that is asked to stop while its panel is not a
// whole frame (cleared and not yet drawn again) draws one more pass first.
enum class RunState { Idle, Running, Stopping };

// When the next pass of a run is due: none, as soon as the input that waits
// is handled, or after the pause.
enum class PassSchedule { None, Now, AfterPause };

// What a command changed, so that a view redraws just that.
struct Changes {
    raster::Boxes mapArea;    // pixels of the map that may have changed
    raster::Boxes panelArea;  // pixels of the panel that may have changed
    bool entries = false;    // a field's text or an arrow position
    bool settings = false;   // steps per period, the pause or the sources' settings
    bool layers = false;     // the map's lines or field, or the panel's chain, shown or hidden
    // The run's state or its schedule: the pass timer is to follow
    // Lesson::Schedule() (started anew where a pass is due).
    bool run = false;
    // The message for a text that is no number, where one ended the command,
    // or for a slit setting refused.
    std::optional<Message> error;

    bool map() const { return !mapArea.empty(); }
    bool panel() const { return !panelArea.empty(); }
    Changes& operator|=(const Changes& o);
};

// The values the panel's last whole frame was drawn with. They differ from
// the state after a distance was typed (and not yet drawn) or held within
// its range after an arrow drew the panel beyond it; a picture's caption
// states what its panel shows.
struct DrawnValues {
    double w1 = 0;
    double w2 = 0;
    int n_steps = 0;
    int step = 0;
    int phase2 = 0;
    double amplitude2 = 1.0;
    // The arrangement and its settings.
    slits::SlitSetup slits = {};
    bool operator==(const DrawnValues& o) const {
        return w1 == o.w1 && w2 == o.w2 && n_steps == o.n_steps && step == o.step &&
               phase2 == o.phase2 && amplitude2 == o.amplitude2 && slits == o.slits;
    }
};

// What the source map shows besides its wave fronts and P; both off at
// start.
struct MapLayers {
    bool lines = false;  // the lines of maxima and minima
    bool field = false;  // the wave field under everything else
    bool operator==(const MapLayers& o) const { return lines == o.lines && field == o.field; }
};

// The ranges of source 2's settings.
inline constexpr int kMinPhase2 = -180;
inline constexpr int kMaxPhase2 = 180;
inline constexpr double kMinAmplitude2 = 0.0;
inline constexpr double kMaxAmplitude2 = 2.0;
constexpr bool IsPhase2(int degrees) { return degrees >= kMinPhase2 && degrees <= kMaxPhase2; }
// Written so that a NaN is none.
constexpr bool IsAmplitude2(double a) { return a >= kMinAmplitude2 && a <= kMaxAmplitude2; }

// A distance field: the text as typed or written, and the position of its
// arrow buttons in hundredths.
struct DistanceEntry {
    std::string text;
    int arrowPosition = 0;
};

// The lesson: the state of the two waves, the two fields, the run, the
// source map's and the phasor panel's pixels together with what their
// drawings carry from one call to the next, and every operation of the
// program as a command. A command draws at once and returns what it
// changed. A run is a chain of passes that the caller's clock calls; the
// lesson keeps no clock of its own. A copy is an independent lesson in the
// same state, which draws the same pixels for the same commands.
class Lesson {
public:
    // As the program stands before start-up: nothing drawn (both areas
    // filled with `ground`), all values zero, the fields with their start
    // texts.
    explicit Lesson(raster::Colour ground = raster::kWhite);

    // Carries out a command (command.h): draws at once and says what
    // changed.
    Changes Apply(const Command& command);

    const SimulationState& State() const { return sim_; }
    const DistanceEntry& Entry(int source) const { return entries_[index(source)]; }
    RunState Run() const { return run_; }
    bool RunInProgress() const { return run_ != RunState::Idle; }
    PassSchedule Schedule() const { return schedule_; }
    const MapLayers& Layers() const { return layers_; }
    // Whether the sum row shows the phasor chain; off at start.
    bool ChainShown() const { return chainShown_; }
    // The colours the picture is shown in (command::SetColours); 0 at start.
    int Colours() const { return colours_; }
    // The arrangement shown and the slits' settings. In a slit arrangement
    // the map shows the arrangement (core/drawing/arrangement_drawing.h)
    // and the panel the far screen (core/drawing/far_screen_drawing.h).
    const slits::SlitSetup& Slits() const { return slits_; }
    bool ShowsSlits() const { return slits_.arrangement() != slits::Arrangement::TwoSources; }
    const DrawnValues& PanelDrawnWith() const { return drawnWith_; }
    const raster::PixelBuffer& Map() const { return map_; }
    // The map pixel P stands on, as the map shows it; none before the map
    // shows P.
    std::optional<raster::Point> PointOnMap() const { return scene_.point; }
    const raster::PixelBuffer& Panel() const { return panel_; }
    const raster::CanvasState& MapCanvasState() const { return mapState_; }
    const raster::CanvasState& PanelCanvasState() const { return panelState_; }

    // While set, every drawing call on the map or the panel is appended to
    // the log (for tests that check what was drawn, not how).
    void RecordMap(std::vector<raster::CanvasOp>* log) { mapLog_.ops = log; }
    void RecordPanel(std::vector<raster::CanvasOp>* log) { panelLog_.ops = log; }

private:
    // The commands, one each.
    Changes Do(const command::StartUp&);
    Changes Do(const command::StartUpForTypedDistances&);
    Changes Do(const command::Step&);
    Changes Do(const command::StepBack&);
    Changes Do(const command::StartRun&);
    Changes Do(const command::Pass&);
    Changes Do(const command::HoldPass&);
    Changes Do(const command::Stop&);
    Changes Do(const command::SetPause&);
    Changes Do(const command::ChooseSteps&);
    Changes Do(const command::PickPoint&);
    Changes Do(const command::DragPoint&);
    Changes Do(const command::ShowLines&);
    Changes Do(const command::ShowField&);
    Changes Do(const command::ShowChain&);
    Changes Do(const command::SetColours&);
    Changes Do(const command::SetSources&);
    Changes Do(const command::TypeEntry&);
    Changes Do(const command::LeaveEntry&);
    Changes Do(const command::PressArrow&);
    Changes Do(const command::ChooseArrangement&);
    Changes Do(const command::SetSlits&);
    Changes Do(const command::SetDirection&);
    Changes Do(const command::PickDirection&);

    static int index(int source) { return source == 2 ? 1 : 0; }
    double& distance(int source) { return source == 2 ? sim_.w2 : sim_.w1; }

    // Each step of a command: false where a text was no number, which ends
    // the command there (what it drew so far stays).
    bool ReadDistances();
    bool ReadDistance(int source);
    bool ReadTypedDistance(int source, double& w);
    raster::Canvas MapCanvas();
    raster::Canvas PanelCanvas();
    // What the map's drawings draw on: the map itself, or with the wave
    // field the picture the field is put under.
    raster::PixelBuffer& DrawnMap() { return layers_.field ? mapDrawn_ : map_; }
    void DrawSourceMap();
    // The map's last background and lines drawn again from the same
    // canvas settings, now with the layers as they are.
    void RedrawMapScene();
    // The wave field for the current step under what changed on the map.
    void PaintField();
    bool DrawSourceTriangle();
    void DrawLinesFrom(raster::Point p, raster::Colour colour);
    void ClearPhasorPanel();
    void DrawFrameSequence();
    void RedrawAll();
    void ArrowStep(int source, int button);
    void SetArrowPosition(int source, int position);
    void SetEntryText(int source, std::string text);

    // Ends a run that was asked to stop once the panel shows a whole frame;
    // after every command.
    void SettleRun();
    void SetSchedule(PassSchedule schedule);
    // The changes gathered since the last call, the run settled.
    Changes Finish();
    // "step" and one step back: the map anew, the panel cleared and the
    // whole frame of the next or the previous step.
    Changes ShowStep(bool back);
    Changes Start(bool panelForStartDistances);
    Changes Fail(int source);
    // Map and panel anew at step 0 for the arrangement; nothing before
    // start-up.
    void RedrawArrangement();
    // Slit settings worked out on a copy: refused, all stays as it was;
    // otherwise they are taken, and a slit arrangement is drawn anew.
    Changes TakeSlits(const slits::SlitSetup& next, std::optional<Message> refused);

    SimulationState sim_;
    DistanceEntry entries_[2];
    RunState run_ = RunState::Idle;
    PassSchedule schedule_ = PassSchedule::None;
    // Whether the panel shows a whole frame: not after it was cleared, again
    // once a frame has been drawn on it.
    bool wholeFrameShown_ = false;
    DrawnValues drawnWith_;

    raster::PixelBuffer map_;
    raster::PixelBuffer panel_;
    MapLayers layers_;
    bool chainShown_ = false;
    int colours_ = 0;
    // With the wave field: the map as drawn, without the field.
    raster::PixelBuffer mapDrawn_;
    // The field for the sources' settings, shared by copies of the lesson.
    std::shared_ptr<const source_map::WaveField> field_;
    // A slit arrangement's field, for the slits it was worked out for.
    std::shared_ptr<const source_map::WaveField> slitField_;
    slits::SlitGeometry slitFieldFor_;
    // The step and division the field on the map shows; -1 for none.
    int fieldStep_ = -1;
    int fieldSteps_ = 0;
    // What the map holds: a background drawn from these canvas settings,
    // and the lines from P drawn on it, if any.
    struct MapScene {
        bool drawn = false;
        raster::CanvasState before;
        std::optional<raster::Point> point;
        raster::Colour colour = 0;
    };
    MapScene scene_;
    raster::CanvasState mapState_;
    raster::CanvasState panelState_;
    // The wave curves of the frames drawn so far, for the frames to come.
    phasor::ElongationTable curves_;
    // The map's background covers the whole map, so it depends only on the
    // settings its canvas starts from: the few it meets are drawn at most
    // twice, and kept from the second drawing on.
    struct DrawnBackground {
        raster::CanvasState before;
        // The lines of maxima and minima on it, if shown, and for which shift.
        bool lines = false;
        int phase2 = 0;
        // Source 2's wave fronts on it.
        source_map::SourceFronts fronts;
        raster::CanvasState after;
        raster::PixelBuffer pixels;  // empty while it was drawn only once
    };
    std::vector<DrawnBackground> backgrounds_;
    Changes pending_;
    // A copy of the lesson records nothing.
    struct Log {
        std::vector<raster::CanvasOp>* ops = nullptr;
        Log() = default;
        Log(const Log&) {}
        Log& operator=(const Log&) { return *this; }
    };
    Log mapLog_;
    Log panelLog_;
    slits::SlitSetup slits_;
    // The slit arrangements draw with canvas settings of their own, so that
    // the two sources' drawings go on from theirs as if none had been shown.
    raster::CanvasState slitMapState_;
    raster::CanvasState slitPanelState_;
    slits::CurveCache curve_;
};

}  // namespace lesson
