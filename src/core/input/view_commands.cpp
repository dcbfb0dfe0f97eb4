/*
 * Translates a view action into a command value and leaves applying it to the caller. The lesson
 * is only read, to tell whether the distance keys turn a direction and which way a layer switches.
 */
#include "core/input/view_commands.h"

#include "core/input/map_keys.h"

namespace input {

std::optional<lesson::Command> LessonCommandFor(ViewAction action, const lesson::Lesson& now) {
    namespace command = lesson::command;
    constexpr int kSecondDistance = 2;
    switch (action) {
    case ViewAction::Step: return command::Step{};
    case ViewAction::StepBack: return command::StepBack{};
    case ViewAction::Lauf: return command::StartRun{};
    case ViewAction::Stop: return command::Stop{};
    // In a slit arrangement P is a direction, which the arrows turn.
    case ViewAction::DistanceUp:
        if (now.ShowsSlits()) return DirectionTurned(now, kDirectionKeyStep);
        return command::PressArrow{kSecondDistance, command::PressArrow::kUp};
    case ViewAction::DistanceDown:
        if (now.ShowsSlits()) return DirectionTurned(now, -kDirectionKeyStep);
        return command::PressArrow{kSecondDistance, command::PressArrow::kDown};
    case ViewAction::Steps4:
    case ViewAction::Steps8:
    case ViewAction::Steps12:
    case ViewAction::Steps16: return command::ChooseSteps{StepsChosenBy(action)};
    // The command carries the wanted state, not a toggle: with the lines shown it is
    // ShowLines{false}, and applying it twice hides them once.
    case ViewAction::Lines: return command::ShowLines{!now.Layers().lines};
    case ViewAction::Field: return command::ShowField{!now.Layers().field};
    case ViewAction::Blank:
    case ViewAction::Leave:
    case ViewAction::None: return std::nullopt;
    }
    // Reached only by a value that is no enumerator.
    return std::nullopt;
}

}  // namespace input
