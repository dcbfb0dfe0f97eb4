#pragma once

#include "core/lesson/lesson.h"
#include "core/picture/picture.h"
#include "core/picture/picture_options.h"
#include "core/raster/pixel_buffer.h"

#include <functional>
#include <optional>
#include <string>

// Pictures of lesson states the screen does not hold: made on a lesson of
// their own (a fresh one, or a copy of the window's), which runs the same
// commands as the window and so shows what the window would show.
namespace picture {

// What the window shows after start-up, the texts typed into the fields,
// the step count chosen and `presses` presses of "step". Beyond a period
// the pictures repeat, so a large count costs no more than a period's
// worth of drawing. The message where "step" stops at a text that is no
// number.
std::optional<lesson::Message> ShowAfterPresses(lesson::Lesson& lesson, const std::string& text1,
                                            const std::string& text2, int n_steps,
                                            long long presses);

// The picture the command line makes for its options, on a fresh lesson.
// With presses of "step", what ShowAfterPresses shows. With none, the start
// picture for the distances given: the map with P and the panel at step 0
// drawn as start-up draws them, but for those distances, and with the steps
// chosen. The lesson is left where a run of the period would begin: after
// the presses, or started with the texts in its fields. The message where
// a text is no number.
std::optional<lesson::Message> PictureForOptions(lesson::Lesson& lesson, const LessonOptions& options,
                                             Content& picture);

// The frames of one whole period as a run draws them, from the lesson's
// step on: first that step's, then the steps that follow. Each composed at
// the scale and handed to `take` as it is drawn. The message where "lauf"
// would stop at a distance text.
std::optional<lesson::Message> ForEachPeriodFrame(
    lesson::Lesson& lesson, int scale, const std::function<void(const raster::PixelBuffer&)>& take,
    const ValuesTexts& texts = {});

}  // namespace picture
