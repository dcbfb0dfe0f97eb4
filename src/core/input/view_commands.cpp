#include "core/input/view_commands.h"

namespace input {

std::optional<lesson::Command> LessonCommandFor(ViewAction action, const lesson::Lesson& now) {
    namespace command = lesson::command;
    constexpr int kSecondDistance = 2;
    switch (action) {
    case ViewAction::Step: return command::Step{};
    case ViewAction::StepBack: return command::StepBack{};
    case ViewAction::Lauf: return command::StartRun{};
    case ViewAction::Stop: return command::Stop{};
    case ViewAction::DistanceUp: return command::PressArrow{kSecondDistance, command::PressArrow::kUp};
    case ViewAction::DistanceDown: return command::PressArrow{kSecondDistance, command::PressArrow::kDown};
    case ViewAction::Steps4:
    case ViewAction::Steps8:
    case ViewAction::Steps12:
    case ViewAction::Steps16: return command::ChooseSteps{StepsChosenBy(action)};
    case ViewAction::Lines: return command::ShowLines{!now.Layers().lines};
    case ViewAction::Field: return command::ShowField{!now.Layers().field};
    case ViewAction::Blank:
    case ViewAction::Leave:
    case ViewAction::None: return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace input
