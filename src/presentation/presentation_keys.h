#pragma once

#include <Qt>
#include <QString>
#include <QStringList>

// What a key does in the presentation view: what the window's buttons,
// arrows and step choice do, and leaving the view.
enum class ViewCommand {
    None,
    Step,          // space, Right, Page Down: "step"
    StepBack,      // Left, Page Up: one step back
    Lauf,          // Enter: "lauf"
    Stop,          // S: "stop"
    DistanceUp,    // Up: the upper arrow of the second distance
    DistanceDown,  // Down: its lower arrow
    Steps4,        // 1 to 4: 4, 8, 12 or 16 steps per period
    Steps8,
    Steps12,
    Steps16,
    Lines,  // L: the map's lines of maxima and minima shown or hidden
    Field,  // W: the map's wave field shown or hidden
    Blank,  // B, full stop: the screen black, and back
    Leave,  // Escape, F11
};

// The command of a key pressed with these modifiers. Keys held with Ctrl,
// Alt or Meta are shortcuts of something else and do nothing here.
ViewCommand CommandForKey(int key, Qt::KeyboardModifiers modifiers);

// The number of steps per period a Steps command chooses; 0 for any other.
int StepsChosenBy(ViewCommand command);

// The keys, as the view's description for screen readers tells them.
QString KeysLine();
// The same in lines, as the view's foot line shows them: each fits a
// screen 1024 pixels wide.
QStringList KeysLines();
