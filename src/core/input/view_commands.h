#pragma once

#include "core/input/view_keys.h"
#include "core/lesson/command.h"
#include "core/lesson/lesson.h"

#include <optional>

namespace input {

// The lesson's command for an action of the full-screen view, as the
// lesson stands (the layers' keys show or hide what is hidden or shown);
// nothing for the view's own actions (blank, leave) and for none.
std::optional<lesson::Command> LessonCommandFor(ViewAction action, const lesson::Lesson& now);

}  // namespace input
