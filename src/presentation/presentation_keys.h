#pragma once

#include <Qt>
#include <QString>

// What a key does in the presentation view: what the window's buttons,
// arrows and step choice do, and leaving the view.
enum class ViewCommand {
    None,
    Step,          // space, Right: "step"
    Lauf,          // Enter: "lauf"
    Stop,          // S: "stop"
    DistanceUp,    // Up: the upper arrow of the second distance
    DistanceDown,  // Down: its lower arrow
    Steps4,        // 1 to 4: 4, 8, 12 or 16 steps per period
    Steps8,
    Steps12,
    Steps16,
    Leave,  // Escape, F11
};

// The command of a key pressed with these modifiers. Keys held with Ctrl,
// Alt or Meta are shortcuts of something else and do nothing here.
ViewCommand CommandForKey(int key, Qt::KeyboardModifiers modifiers);

// The number of steps per period a Steps command chooses; 0 for any other.
int StepsChosenBy(ViewCommand command);

// The keys, as the view's foot line and its description for screen readers
// tell them.
QString KeysLine();
