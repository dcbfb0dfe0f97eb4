#include "core/picture/lesson_pictures.h"

namespace picture {

std::optional<lesson::Message> ShowAfterPresses(lesson::Lesson& lesson, const std::string& text1,
                                            const std::string& text2, int n_steps,
                                            long long presses) {
    lesson.Apply(lesson::command::StartUp{});
    lesson.Apply(lesson::command::TypeEntry{1, text1});
    lesson.Apply(lesson::command::TypeEntry{2, text2});
    if (n_steps != lesson.State().n_steps) lesson.Apply(lesson::command::ChooseSteps{n_steps});
    // After the second press everything depends on the step alone; the
    // first two may still show what came before (the map's frame width).
    const long long period = lesson.State().n_steps;
    if (presses > 1 + period) presses = 2 + (presses - 2) % period;
    for (long long i = 0; i < presses; ++i) {
        const lesson::Changes changes = lesson.Apply(lesson::command::Step{});
        if (changes.error) return changes.error;
    }
    return std::nullopt;
}

std::optional<lesson::Message> PictureForOptions(lesson::Lesson& lesson, const LessonOptions& options,
                                             Content& picture) {
    // Before start-up, so that its first picture has them.
    lesson.Apply(lesson::command::SetSources{options.phase2, options.amplitude2});
    lesson.Apply(lesson::command::ShowLines{options.lines});
    lesson.Apply(lesson::command::ShowField{options.field});
    lesson.Apply(lesson::command::ShowChain{options.chain});
    lesson.Apply(lesson::command::SetColours{options.colours});
    const slits::SlitSetup& slits = options.slits;
    lesson.Apply(lesson::command::ChooseArrangement{int(slits.arrangement())});
    lesson.Apply(lesson::command::SetSlits{slits.GratingSlits(), slits.Spacing(), slits.Width()});
    lesson.Apply(lesson::command::SetDirection{slits.Direction()});
    if (options.presses > 0) {
        if (auto error = ShowAfterPresses(lesson, options.w1, options.w2, options.steps,
                                          options.presses))
            return error;
        picture = ContentOf(lesson);
        return std::nullopt;
    }
    lesson.Apply(lesson::command::TypeEntry{1, options.w1});
    lesson.Apply(lesson::command::TypeEntry{2, options.w2});
    if (auto error = lesson.Apply(lesson::command::StartUpForTypedDistances{}).error) return error;
    if (options.steps != lesson.State().n_steps) lesson.Apply(lesson::command::ChooseSteps{options.steps});
    picture = ContentOf(lesson);
    return std::nullopt;
}

std::optional<lesson::Message> ForEachPeriodFrame(
    lesson::Lesson& lesson, int scale, const std::function<void(const raster::PixelBuffer&)>& take,
    const ValuesTexts& texts) {
    const lesson::Changes begun = lesson.Apply(lesson::command::StartRun{});
    if (begun.error) return begun.error;
    // A pass draws the next step over the frame before it, so the lesson's
    // own step is drawn as a run draws it only once the period's other
    // steps have been. Those first passes are passed over: they cost little
    // beside composing a frame, and less than holding every frame until the
    // first one is drawn.
    const int period = lesson.State().n_steps;
    for (int i = 1; i < period; ++i) lesson.Apply(lesson::command::Pass{});
    for (int i = 0; i < period; ++i) {
        lesson.Apply(lesson::command::Pass{});
        take(Compose(ContentOf(lesson), scale, texts));
    }
    return std::nullopt;
}

}  // namespace picture
