#include "core/lesson/lesson.h"

#include "core/distance_rules.h"
#include "core/drawing/arrangement_drawing.h"
#include "core/drawing/far_screen_drawing.h"
#include "core/drawing/interference_lines.h"
#include "core/drawing/map_drawing.h"
#include "core/drawing/map_geometry.h"
#include "core/drawing/panel_drawing.h"
#include "core/drawing/slit_field.h"
#include "core/drawing/wave_field.h"
#include "core/lesson/distance_text.h"
#include "core/lesson/start_values.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace lesson {

namespace {
constexpr raster::Size kPanelSize{650, 300};

// The arrow buttons keep any position written to them, saturated to 16 bits.
int Saturated16(int position) {
    return std::clamp<int>(position, std::numeric_limits<std::int16_t>::min(),
                           std::numeric_limits<std::int16_t>::max());
}
}  // namespace

Changes& Changes::operator|=(const Changes& o) {
    mapArea = mapArea.united(o.mapArea);
    panelArea = panelArea.united(o.panelArea);
    entries |= o.entries;
    settings |= o.settings;
    layers |= o.layers;
    run |= o.run;
    if (o.error) error = o.error;
    return *this;
}

Lesson::Lesson(raster::Colour ground)
    : map_(kMapSize.width, kMapSize.height, ground),
      panel_(kPanelSize.width, kPanelSize.height, ground) {
    for (int source = 1; source <= 2; ++source)
        entries_[index(source)] = {kStartDistanceText, kStartArrowPosition[index(source)]};
    sim_.delay_ms = kPauseBeforeStartUp;
}

// ---- Commands -------------------------------------------------------------

Changes Lesson::Apply(const Command& command) {
    return std::visit([this](const auto& c) { return Do(c); }, command);
}

Changes Lesson::Do(const command::StartUp&) { return Start(true); }

Changes Lesson::Do(const command::StartUpForTypedDistances&) { return Start(false); }

Changes Lesson::Start(bool panelForStartDistances) {
    sim_.trace_px = kTracePixelsPerWavelength;
    sim_.n_steps = kStartStepCount;
    sim_.delay_ms = kStartPauseMs;
    pending_.settings = true;
    DrawSourceMap();
    if (!DrawSourceTriangle()) return Finish();
    sim_.step = 0;
    // The window's start-up draws its panel for the start distances, whatever
    // the fields hold.
    if (panelForStartDistances) {
        sim_.w1 = kStartDistance;
        sim_.w2 = kStartDistance;
    }
    ClearPhasorPanel();
    RedrawAll();
    return Finish();
}

Changes Lesson::Do(const command::Step&) { return ShowStep(false); }

Changes Lesson::Do(const command::StepBack&) { return ShowStep(true); }

Changes Lesson::ShowStep(bool back) {
    if (!ReadDistances()) return Finish();
    DrawSourceMap();
    if (!DrawSourceTriangle()) return Finish();
    ClearPhasorPanel();
    if (run_ == RunState::Running) run_ = RunState::Stopping;
    if (back) {
        sim_.step = RetreatStep(sim_.step, sim_.n_steps);
        // A frame on a cleared panel still wipes the previous step's trace,
        // which leaves gaps in the axis where that trace crossed it: drawn as
        // if "step" had come to this step, the frame is the one "step" shows.
        sim_.step_prev = RetreatStep(sim_.step, sim_.n_steps);
    } else {
        sim_.step = AdvanceStep(sim_.step, sim_.n_steps);
    }
    DrawFrameSequence();
    sim_.step_prev = sim_.step;
    return Finish();
}

Changes Lesson::Do(const command::StartRun&) {
    // A run that was asked to stop goes on from here, even where a text
    // turns out to be no number.
    if (run_ == RunState::Stopping) {
        run_ = RunState::Running;
        pending_.run = true;
    }
    double w1 = 0, w2 = 0;
    if (!ReadTypedDistance(1, w1)) return Finish();
    sim_.w1 = w1;
    if (!ReadTypedDistance(2, w2)) return Finish();
    sim_.w2 = w2;
    DrawSourceMap();
    if (!DrawSourceTriangle()) return Finish();
    ClearPhasorPanel();
    // The first pass, or during a run the next one at once: no pause should
    // stand on an empty panel.
    run_ = RunState::Running;
    SetSchedule(PassSchedule::Now);
    return Finish();
}

Changes Lesson::Do(const command::Pass&) {
    if (run_ == RunState::Idle) return Finish();
    sim_.step = AdvanceStep(sim_.step, sim_.n_steps);
    DrawFrameSequence();
    sim_.step_prev = sim_.step;
    if (run_ == RunState::Stopping) {
        run_ = RunState::Idle;  // the frame just drawn is whole
        SetSchedule(PassSchedule::None);
    } else {
        SetSchedule(PassSchedule::AfterPause);
    }
    pending_.run = true;
    return Finish();
}

Changes Lesson::Do(const command::HoldPass&) {
    if (run_ != RunState::Idle) SetSchedule(PassSchedule::AfterPause);
    return Finish();
}

Changes Lesson::Do(const command::Stop&) {
    if (run_ == RunState::Running) {
        run_ = RunState::Stopping;
        pending_.run = true;
    }
    return Finish();
}

Changes Lesson::Do(const command::SetPause& c) {
    sim_.delay_ms = std::clamp(c.ms, kMinPauseMs, kMaxPauseMs);
    pending_.settings = true;
    // A pause under way starts again with the new length.
    if (schedule_ == PassSchedule::AfterPause) pending_.run = true;
    return Finish();
}

Changes Lesson::Do(const command::ChooseSteps& c) {
    if (!IsStepCount(c.stepsPerPeriod)) return Finish();
    sim_.n_steps = c.stepsPerPeriod;
    sim_.step = 0;
    pending_.settings = true;
    ClearPhasorPanel();
    RedrawAll();
    return Finish();
}

// A press chooses P directly. The distances are taken unrounded and in no
// range; the fields show them rounded, and the next reading of the fields
// brings them into range.
Changes Lesson::Do(const command::PickPoint& c) {
    // A slit arrangement's map has no P to choose: P is a direction.
    if (ShowsSlits()) return Finish();
    const raster::Point p = c.at;
    DrawSourceMap();
    DrawLinesFrom(p, MapColour::ClickedLines);
    sim_.w1 = DistanceFromSource(p.x, p.y, kSource1);
    SetArrowPosition(1, UpDownPositionFor(sim_.w1));
    SetEntryText(1, DistanceText(sim_.w1));
    sim_.w2 = DistanceFromSource(p.x, p.y, kSource2);
    SetArrowPosition(2, UpDownPositionFor(sim_.w2));
    SetEntryText(2, DistanceText(sim_.w2));
    RedrawAll();
    return Finish();
}

Changes Lesson::Do(const command::DragPoint& c) {
    if (ShowsSlits()) return Finish();
    return Do(command::PickPoint{NearestPointInWorkingRange(c.at)});
}

Changes Lesson::Do(const command::ShowLines& c) {
    const bool shown = c.shown;
    if (layers_.lines == shown) return Finish();
    layers_.lines = shown;
    pending_.layers = true;
    RedrawMapScene();
    return Finish();
}

Changes Lesson::Do(const command::ShowField& c) {
    const bool shown = c.shown;
    if (layers_.field == shown) return Finish();
    if (shown) {
        mapDrawn_ = map_;  // the map as drawn so far goes on top of the field
    } else {
        map_ = mapDrawn_;
        mapDrawn_ = {};
        pending_.mapArea = pending_.mapArea.united(map_.rect());
    }
    layers_.field = shown;
    pending_.layers = true;
    fieldStep_ = -1;
    return Finish();
}

Changes Lesson::Do(const command::ShowChain& c) {
    if (chainShown_ == c.shown) return Finish();
    chainShown_ = c.shown;
    pending_.layers = true;
    // The step shown, drawn anew as a whole frame on a cleared panel, so
    // that a panel a run had just cleared shows a frame too (and a run
    // asked to stop ends on it).
    if (sim_.n_steps == 0) return Finish();
    ClearPhasorPanel();
    sim_.step_prev = sim_.step;
    DrawFrameSequence();
    return Finish();
}

Changes Lesson::Do(const command::SetColours& c) {
    if (c.style < 0 || c.style >= command::SetColours::kStyles || c.style == colours_) return Finish();
    colours_ = c.style;
    // Nothing is drawn anew, but every pixel is shown anew.
    pending_.layers = true;
    pending_.mapArea = pending_.mapArea.united(map_.rect());
    pending_.panelArea = pending_.panelArea.united(panel_.rect());
    return Finish();
}

Changes Lesson::Do(const command::SetSources& c) {
    const int phase2 = c.phase2;
    const double amplitude2 = c.amplitude2;
    if (!IsPhase2(phase2) || !IsAmplitude2(amplitude2)) return Finish();
    if (phase2 == sim_.phase2 && amplitude2 == sim_.amplitude2) return Finish();
    sim_.phase2 = phase2;
    sim_.amplitude2 = amplitude2;
    pending_.settings = true;
    fieldStep_ = -1;
    // Before start-up there is nothing to draw again; start-up draws with
    // the settings.
    if (sim_.n_steps == 0) return Finish();
    // Source 2's wave fronts move with its shift and shade with its
    // amplitude, and the lines with the shift.
    RedrawMapScene();
    sim_.step = 0;
    ClearPhasorPanel();
    RedrawAll();
    return Finish();
}

Changes Lesson::Do(const command::TypeEntry& c) {
    SetEntryText(c.source, c.text);
    return Finish();
}

Changes Lesson::Do(const command::LeaveEntry& c) {
    const int source = c.source;
    SetEntryText(source, WithCommaForFullStop(Entry(source).text));
    double w = 0;
    if (ReadTypedDistance(source, w)) distance(source) = w;
    return Finish();
}

Changes Lesson::Do(const command::PressArrow& c) {
    const int source = c.source;
    const int button = c.button;
    const int position = Entry(source).arrowPosition;
    if (button == 0 ? position >= kArrowMaxPosition : position <= kArrowMinPosition)
        return Finish();
    SetArrowPosition(source, position + (button == 0 ? 1 : -1));
    ArrowStep(source, button);
    return Finish();
}

Changes Lesson::Do(const command::ChooseArrangement& c) {
    if (c.kind < int(slits::Arrangement::TwoSources) || c.kind > int(slits::Arrangement::SingleSlit))
        return Finish();
    const auto arrangement = slits::Arrangement(c.kind);
    if (arrangement == slits_.arrangement()) return Finish();
    slits_.Choose(arrangement);
    pending_.settings = true;
    RedrawArrangement();
    return Finish();
}

Changes Lesson::Do(const command::SetSlits& c) {
    // Set on a copy, so that a value refused leaves all as it was.
    slits::SlitSetup next = slits_;
    std::optional<Message> refused = next.SetGratingSlits(c.count);
    if (!refused) refused = next.SetSpacing(c.spacing);
    if (!refused) refused = next.SetWidth(c.width);
    return TakeSlits(next, refused);
}

Changes Lesson::Do(const command::SetDirection& c) {
    slits::SlitSetup next = slits_;
    const std::optional<Message> refused = next.SetDirection(c.degrees);
    return TakeSlits(next, refused);
}

Changes Lesson::TakeSlits(const slits::SlitSetup& next, std::optional<Message> refused) {
    if (refused) {
        pending_.error = std::move(refused);
        return Finish();
    }
    if (next == slits_) return Finish();
    slits_ = next;
    pending_.settings = true;
    if (ShowsSlits()) RedrawArrangement();
    return Finish();
}

Changes Lesson::Do(const command::PickDirection& c) {
    if (!ShowsSlits()) return Finish();
    const std::optional<double> degrees = slits::DirectionAtPanelPixel(panel_.size(), c.at);
    if (!degrees) return Finish();
    return Do(command::SetDirection{*degrees});
}

// ---- Steps of the commands ------------------------------------------------

void Lesson::RedrawArrangement() {
    if (sim_.n_steps == 0) return;
    DrawSourceMap();
    if (!DrawSourceTriangle()) return;
    RedrawAll();
}

// Reads the fields first, so that a value typed and not yet confirmed by
// leaving the field is stepped from, not lost. The panel is drawn with the
// stepped value even where it has left 1..3 (0.99, 3.01); the map's reading
// of the fields then brings it back into range.
void Lesson::ArrowStep(int source, int button) {
    if (!ReadDistances()) return;
    double& w = distance(source);
    w = StepByHundredth(w, button);
    SetEntryText(source, DistanceText(w));
    RedrawAll();
    DrawSourceTriangle();
}

bool Lesson::ReadTypedDistance(int source, double& w) {
    const std::optional<double> value = ReadDistanceText(Entry(source).text);
    if (!value) {
        pending_ |= Fail(source);
        return false;
    }
    w = *value;
    return true;
}

// One field: its distance held in 1..3, and text and position written back.
// The value itself is kept unrounded: after "1,234" the field shows 1,23
// while w holds 1.234.
bool Lesson::ReadDistance(int source) {
    double w = 0;
    if (!ReadTypedDistance(source, w)) return false;
    w = HoldInWorkingRange(w);
    distance(source) = w;
    SetEntryText(source, DistanceText(w));
    SetArrowPosition(source, UpDownPositionFor(w));
    return true;
}

bool Lesson::ReadDistances() { return ReadDistance(1) && ReadDistance(2); }

raster::Canvas Lesson::MapCanvas() {
    raster::Canvas canvas(DrawnMap(), ShowsSlits() ? slitMapState_ : mapState_);
    canvas.setRecorder(mapLog_.ops);
    return canvas;
}

raster::Canvas Lesson::PanelCanvas() {
    raster::Canvas canvas(panel_, ShowsSlits() ? slitPanelState_ : panelState_);
    canvas.setRecorder(panelLog_.ops);
    return canvas;
}

void Lesson::DrawSourceMap() {
    if (ShowsSlits()) {
        scene_ = {};  // no scene of the two sources to draw again
        raster::Canvas canvas = MapCanvas();
        slits::DrawArrangement(canvas, slits_);
        pending_.mapArea = pending_.mapArea.united(canvas.TakeChangedArea());
        return;
    }
    raster::PixelBuffer& map = DrawnMap();
    scene_ = {true, mapState_, std::nullopt, 0};
    const int phase2 = layers_.lines ? sim_.phase2 : 0;
    const source_map::SourceFronts fronts{sim_.phase2, sim_.amplitude2};
    const auto sameLook = [&](const DrawnBackground& d) {
        return d.before == mapState_ && d.lines == layers_.lines && d.phase2 == phase2 &&
               d.fronts.phase2 == fronts.phase2 && d.fronts.amplitude2 == fronts.amplitude2;
    };
    // Where the drawing calls are logged, they are made.
    if (!mapLog_.ops) {
        for (const DrawnBackground& drawn : backgrounds_) {
            if (!sameLook(drawn) || !(drawn.pixels.size() == map.size())) continue;
            std::copy(drawn.pixels.pixels().begin(), drawn.pixels.pixels().end(), map.row(0));
            mapState_ = drawn.after;
            pending_.mapArea = pending_.mapArea.united(map.rect());
            return;
        }
    }
    const auto seen = std::find_if(backgrounds_.begin(), backgrounds_.end(), sameLook);
    const raster::CanvasState before = mapState_;
    raster::Canvas canvas = MapCanvas();
    source_map::DrawBackground(canvas, map.size(), fronts);
    pending_.mapArea = pending_.mapArea.united(canvas.TakeChangedArea());
    // Over the wave fronts, under P.
    if (layers_.lines) {
        source_map::DrawInterferenceLines(map, phase2);
        pending_.mapArea = pending_.mapArea.united(map.rect());
    }
    // A background is kept once it is drawn a second time: most lessons draw
    // the one of the start only once, and a start need not copy it.
    constexpr std::size_t kKeptBackgrounds = 8;
    if (seen != backgrounds_.end())
        seen->pixels = map;
    else if (backgrounds_.size() < kKeptBackgrounds)
        backgrounds_.push_back({before, layers_.lines, phase2, fronts, mapState_, {}});
}

void Lesson::RedrawMapScene() {
    if (!scene_.drawn) return;
    const MapScene scene = scene_;
    mapState_ = scene.before;
    DrawSourceMap();
    if (scene.point) DrawLinesFrom(*scene.point, scene.colour);
}

void Lesson::PaintField() {
    if (!layers_.field) return;
    const source_map::WaveField* field = nullptr;
    if (ShowsSlits()) {
        // Worked out anew only for other slits: P's direction leaves the
        // waves near the slits as they are.
        const slits::SlitGeometry geometry = slits_.Geometry();
        if (!slitField_ || !(slitFieldFor_ == geometry)) {
            slitField_ = std::make_shared<const source_map::WaveField>(slits::SlitField(map_.size(), geometry));
            slitFieldFor_ = geometry;
            fieldStep_ = -1;
        }
        field = slitField_.get();
    } else {
        if (!field_ || field_->Phase2() != sim_.phase2 || field_->Amplitude2() != sim_.amplitude2) {
            field_ = std::make_shared<const source_map::WaveField>(map_.size(), sim_.phase2, sim_.amplitude2);
        }
        field = field_.get();
    }
    // A new step or another field moves the whole field; otherwise only
    // what was drawn on.
    raster::Rect area = pending_.mapArea.bounds();
    if (sim_.step != fieldStep_ || sim_.n_steps != fieldSteps_) area = map_.rect();
    if (area.empty() || sim_.n_steps == 0) return;
    field->Paint(map_, mapDrawn_, area, sim_.step, sim_.n_steps);
    fieldStep_ = sim_.step;
    fieldSteps_ = sim_.n_steps;
    pending_.mapArea = pending_.mapArea.united(area);
}

void Lesson::DrawLinesFrom(raster::Point p, raster::Colour colour) {
    scene_.point = p;
    scene_.colour = colour;
    raster::Canvas canvas = MapCanvas();
    source_map::DrawLinesToSources(canvas, p, colour);
    pending_.mapArea = pending_.mapArea.united(canvas.TakeChangedArea());
}

// Places P from the distances in the fields. Where no triangle exists the
// map keeps its last picture.
bool Lesson::DrawSourceTriangle() {
    if (!ReadDistances()) return false;
    // The fields are read as ever; a slit arrangement has no P on its map.
    if (ShowsSlits()) return true;
    const std::optional<raster::Point> p = ConstructPointP(sim_.w1, sim_.w2);
    if (!p) return true;
    DrawSourceMap();
    DrawLinesFrom(*p, MapColour::ConstructedLines);
    return true;
}

void Lesson::ClearPhasorPanel() {
    raster::Canvas canvas = PanelCanvas();
    phasor::ClearPanel(PanelTarget{canvas, panel_.size(), panel_.rect(), &curves_});
    pending_.panelArea = pending_.panelArea.united(canvas.TakeChangedArea());
    wholeFrameShown_ = false;
}

// One complete picture for the current step.
void Lesson::DrawFrameSequence() {
    raster::Canvas canvas = PanelCanvas();
    drawnWith_ = {sim_.w1, sim_.w2, sim_.n_steps, sim_.step, sim_.phase2, sim_.amplitude2, slits_};
    wholeFrameShown_ = true;
    if (ShowsSlits()) {
        slits::DrawFarScreen(PanelTarget{canvas, panel_.size(), panel_.rect(), nullptr}, slits_, sim_.step,
                             sim_.n_steps, &curve_);
        pending_.panelArea = pending_.panelArea.united(canvas.TakeChangedArea());
        return;
    }
    const PanelTarget target{canvas, panel_.size(), panel_.rect(), &curves_};
    const phasor::RowWaves waves = phasor::WavesOf(sim_.phase2, sim_.amplitude2);
    phasor::DrawWaveRow(target, sim_, phasor::kRedRowY, phasor::kRowRadius, sim_.w1,
                        phasor::Red(), waves.first);
    phasor::DrawWaveRow(target, sim_, phasor::kBlueRowY, phasor::kRowRadius, sim_.w2,
                        phasor::Blue(), waves.second);
    phasor::DrawSuperposition(target, sim_, phasor::kSumRowY, phasor::kRowRadius, sim_.w1,
                              sim_.w2, waves, chainShown_);
    pending_.panelArea = pending_.panelArea.united(canvas.TakeChangedArea());
}

void Lesson::RedrawAll() {
    ClearPhasorPanel();
    sim_.step = 0;
    DrawFrameSequence();
    // The next frame erases the trace of this one.
    sim_.step_prev = sim_.step;
}

void Lesson::SetArrowPosition(int source, int position) {
    int& kept = entries_[index(source)].arrowPosition;
    const int saturated = Saturated16(position);
    if (kept == saturated) return;
    kept = saturated;
    pending_.entries = true;
}

void Lesson::SetEntryText(int source, std::string text) {
    std::string& kept = entries_[index(source)].text;
    if (kept == text) return;
    kept = std::move(text);
    pending_.entries = true;
}

// ---- The run ----------------------------------------------------------------

void Lesson::SetSchedule(PassSchedule schedule) {
    schedule_ = schedule;
    pending_.run = true;
}

void Lesson::SettleRun() {
    if (run_ != RunState::Stopping || !wholeFrameShown_) return;
    run_ = RunState::Idle;
    SetSchedule(PassSchedule::None);
}

Changes Lesson::Fail(int source) {
    Changes failed;
    failed.error = NotANumber(Entry(source).text);
    return failed;
}

Changes Lesson::Finish() {
    PaintField();
    SettleRun();
    return std::exchange(pending_, Changes{});
}

}  // namespace lesson
