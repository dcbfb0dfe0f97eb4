#include "core/picture/lesson_pictures.h"

#include "core/distance_rules.h"
#include "core/drawing/panel_drawing.h"
#include "core/lesson/distance_text.h"

namespace picture {

namespace {
// A field's distance as start-up reads it: held in 1..3, not rounded.
double StartDistance(const std::string& text) {
    return HoldInWorkingRange(lesson::ReadDistanceText(text).value_or(lesson::kStartDistance));
}

// The panel drawn from `panel` and its canvas state as start-up draws the
// lesson's (cleared, cleared again with the frame of step 0), for the
// distances of `state`, then once more, as choosing them draws it, where
// the steps chosen are not the start's.
raster::PixelBuffer StartPanel(raster::PixelBuffer panel, raster::CanvasState canvasState,
                               SimulationState state, int n_steps) {
    phasor::ElongationTable curves;
    raster::Canvas canvas(panel, canvasState);
    const PanelTarget target{canvas, panel.size(), panel.rect(), &curves};
    const auto drawStepZero = [&] {
        phasor::ClearPanel(target);
        phasor::ClearPanel(target);
        state.step = 0;
        phasor::DrawWaveRow(target, state, phasor::kRedRowY, phasor::kRowRadius, state.w1,
                            phasor::Red());
        phasor::DrawWaveRow(target, state, phasor::kBlueRowY, phasor::kRowRadius, state.w2,
                            phasor::Blue());
        phasor::DrawSuperposition(target, state, phasor::kSumRowY, phasor::kRowRadius, state.w1,
                                  state.w2);
        state.step_prev = state.step;
    };
    drawStepZero();
    if (n_steps != state.n_steps) {
        state.n_steps = n_steps;
        drawStepZero();
    }
    return panel;
}
}  // namespace

std::optional<std::string> ShowAfterPresses(lesson::Lesson& lesson, const std::string& text1,
                                            const std::string& text2, int n_steps,
                                            long long presses) {
    lesson.StartUp();
    lesson.TypeEntry(1, text1);
    lesson.TypeEntry(2, text2);
    if (n_steps != lesson.State().n_steps) lesson.ChooseSteps(n_steps);
    // After the second press everything depends on the step alone; the
    // first two may still show what came before (the map's frame width).
    const long long period = lesson.State().n_steps;
    if (presses > 1 + period) presses = 2 + (presses - 2) % period;
    for (long long i = 0; i < presses; ++i) {
        const lesson::Changes changes = lesson.Step();
        if (changes.error) return changes.error;
    }
    return std::nullopt;
}

std::optional<std::string> PictureForOptions(lesson::Lesson& lesson, const LessonOptions& options,
                                             Content& picture) {
    if (options.presses > 0) {
        if (auto error = ShowAfterPresses(lesson, options.w1, options.w2, options.steps,
                                          options.presses))
            return error;
        picture = ContentOf(lesson);
        return std::nullopt;
    }
    // Start-up reads the fields for P but draws its panel for the start
    // distances whatever they hold, and no later drawing of the panel looks
    // like start-up's (its frame is wider once a frame was drawn). So the
    // map is the lesson's, and the panel is drawn anew from what the
    // lesson's was before start-up, the way start-up draws it.
    const raster::PixelBuffer panelBefore = lesson.Panel();
    const raster::CanvasState panelStateBefore = lesson.PanelCanvasState();
    lesson.TypeEntry(1, options.w1);
    lesson.TypeEntry(2, options.w2);
    if (auto error = lesson.StartUp().error) return error;
    SimulationState state = lesson.State();
    if (options.steps != state.n_steps) lesson.ChooseSteps(options.steps);
    state.w1 = StartDistance(options.w1);
    state.w2 = StartDistance(options.w2);
    picture.map = lesson.Map();
    picture.panel = StartPanel(panelBefore, panelStateBefore, state, options.steps);
    picture.values = {state.w1, state.w2, options.steps, 0};
    return std::nullopt;
}

std::optional<std::string> ForEachPeriodFrame(
    lesson::Lesson& lesson, int scale, const std::function<void(const raster::PixelBuffer&)>& take) {
    const lesson::Changes begun = lesson.StartRun();
    if (begun.error) return begun.error;
    // A pass draws the next step over the frame before it, so the lesson's
    // own step is drawn as a run draws it only once the period's other
    // steps have been. Those first passes are passed over: they cost little
    // beside composing a frame, and less than holding every frame until the
    // first one is drawn.
    const int period = lesson.State().n_steps;
    for (int i = 1; i < period; ++i) lesson.Pass();
    for (int i = 0; i < period; ++i) {
        lesson.Pass();
        take(Compose(ContentOf(lesson), scale));
    }
    return std::nullopt;
}

}  // namespace picture
