/*
 * Maps key names to view actions through one table, then actions to step counts and to names.
 * ViewActionForKey turns away shortcuts first, lowers a single letter and searches the table; its
 * result is what StepsChosenBy and ViewActionName take. Nothing here keeps state between calls.
 */
#include "core/input/view_keys.h"

#include "core/lesson/start_values.h"

namespace input {
namespace {

struct KeyOfAction {
    std::string_view key;
    ViewAction action;
};

// Presenter remotes send Page Down and Page Up, some of them B or a full
// stop to blank the screen.
constexpr KeyOfAction kViewKeys[] = {
    {" ", ViewAction::Step},
    {"ArrowRight", ViewAction::Step},
    {"PageDown", ViewAction::Step},
    {"ArrowLeft", ViewAction::StepBack},
    {"PageUp", ViewAction::StepBack},
    {"Enter", ViewAction::Lauf},
    {"s", ViewAction::Stop},
    {"ArrowUp", ViewAction::DistanceUp},
    {"ArrowDown", ViewAction::DistanceDown},
    {"1", ViewAction::Steps4},
    {"2", ViewAction::Steps8},
    {"3", ViewAction::Steps12},
    {"4", ViewAction::Steps16},
    {"l", ViewAction::Lines},
    {"w", ViewAction::Field},
    {"b", ViewAction::Blank},
    {".", ViewAction::Blank},
    {"Escape", ViewAction::Leave},
    {"F11", ViewAction::Leave},
};

// The table names letters in lower case; Shift or Caps Lock give the
// upper.
std::string_view LowerLetter(std::string_view key, char& buffer) {
    // Just a single ASCII capital is changed: 'S' becomes 's', while "PageDown" passes as it is
    // and must match the table in its exact case. The result may point into buffer, so buffer has
    // to outlive it.
    if (key.size() != 1 || key[0] < 'A' || key[0] > 'Z') return key;
    buffer = char(key[0] - 'A' + 'a');
    return std::string_view(&buffer, 1);
}

}  // namespace

ViewAction ViewActionForKey(std::string_view key, ShortcutModifiers held) {
    // Ctrl with s yields None, not Stop.
    if (held.Any()) return ViewAction::None;
    // Declared out here because name may refer to it throughout the search.
    char letter = 0;
    const std::string_view name = LowerLetter(key, letter);
    // No key stands twice in the table, so the order of its rows does not matter.
    for (const KeyOfAction& entry : kViewKeys)
        if (entry.key == name) return entry.action;
    return ViewAction::None;
}

int StepsChosenBy(ViewAction action) {
    // The keys 1 to 4 pick the choices in their order.
    switch (action) {
    case ViewAction::Steps4:
        return lesson::StepsOfChoice(0);
    case ViewAction::Steps8:
        return lesson::StepsOfChoice(1);
    case ViewAction::Steps12:
        return lesson::StepsOfChoice(2);
    case ViewAction::Steps16:
        return lesson::StepsOfChoice(3);
    default:
        return 0;
    }
}

const char* ViewActionName(ViewAction action) {
    // Without a default label, a compiler that checks enum switches can point out an action added
    // without a name.
    switch (action) {
    case ViewAction::None:
        return "";
    case ViewAction::Step:
        return "step";
    case ViewAction::StepBack:
        return "stepBack";
    case ViewAction::Lauf:
        return "lauf";
    case ViewAction::Stop:
        return "stop";
    case ViewAction::DistanceUp:
        return "distanceUp";
    case ViewAction::DistanceDown:
        return "distanceDown";
    case ViewAction::Steps4:
        return "steps4";
    case ViewAction::Steps8:
        return "steps8";
    case ViewAction::Steps12:
        return "steps12";
    case ViewAction::Steps16:
        return "steps16";
    case ViewAction::Lines:
        return "lines";
    case ViewAction::Field:
        return "field";
    case ViewAction::Blank:
        return "blank";
    case ViewAction::Leave:
        return "leave";
    }
    return "";
}

}  // namespace input
