#pragma once

#include "core/input/view_keys.h"
#include "core/lesson/command.h"
#include "core/lesson/lesson.h"

#include <optional>
#include <string_view>

// The keys of the source map while it has the keyboard focus, for every
// front-end: the window's map and the page's. Keys are named as in
// view_keys.h. The arrows move P a map pixel, with Shift ten, and keep it
// where a drag keeps it (both distances in the fields' range); Enter or
// Space choose P where it stands, as a click there does. In a slit
// arrangement the map shows the slits and P is a direction: Right and Up
// turn it a degree further (as a slider goes up), Left and Down back, with
// Shift ten, held in the direction's range.
namespace input {

// How far an arrow moves P, in map pixels.
inline constexpr int kMapKeyStep = 1;
inline constexpr int kMapKeyShiftStep = 10;
// How far an arrow turns a slit arrangement's direction, in degrees.
inline constexpr double kDirectionKeyStep = 1;
inline constexpr double kDirectionKeyShiftStep = 10;

// A slit arrangement's direction turned by `degrees`, held in its range.
lesson::command::SetDirection DirectionTurned(const lesson::Lesson& now, double degrees);

// The lesson's command for a key on the map, as the lesson stands; nothing
// for other keys, for keys held with a shortcut's modifier, and while the
// map shows no P.
std::optional<lesson::Command> MapKeyCommand(std::string_view key, bool shift, ShortcutModifiers held,
                                             const lesson::Lesson& now);

}  // namespace input
