#pragma once

#include "core/lesson/lesson.h"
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
std::optional<std::string> ShowAfterPresses(lesson::Lesson& lesson, const std::string& text1,
                                            const std::string& text2, int n_steps,
                                            long long presses);

// The frames of one whole period as a run draws them, from the lesson's
// step on: first that step's, then the steps that follow. Each composed at
// the scale and handed to `take` as it is drawn. The message where "lauf"
// would stop at a distance text.
std::optional<std::string> ForEachPeriodFrame(
    lesson::Lesson& lesson, int scale, const std::function<void(const raster::PixelBuffer&)>& take);

}  // namespace picture
