#pragma once

#include <string_view>

// The keys of the full-screen view, for every front-end: the window's
// presentation view and the browser page's full screen. A key is named as
// the browser's KeyboardEvent.key names it ("ArrowRight", " ", "Enter",
// "s", "1"); a toolkit's shell names its keys so. The keypad's keys carry
// the main block's names.
namespace input {

// What a key does in the full-screen view: what the window's buttons,
// arrows and step choice do, and leaving the view.
enum class ViewAction {
    None,
    Step,          // "step"
    StepBack,      // one step back
    Lauf,          // "lauf"
    Stop,          // "stop"
    DistanceUp,    // the upper arrow of the second distance
    DistanceDown,  // its lower arrow
    Steps4,        // 4, 8, 12 or 16 steps per period
    Steps8,
    Steps12,
    Steps16,
    Lines,  // the map's lines of maxima and minima shown or hidden
    Field,  // the map's wave field shown or hidden
    Blank,  // the screen black, and back
    Leave,  // back to the window
};

// The modifiers that make a key a shortcut of something else, which does
// nothing in the view. Shift does not count: it only changes a letter's case.
struct ShortcutModifiers {
    bool ctrl = false;
    bool alt = false;
    bool meta = false;
    bool Any() const { return ctrl || alt || meta; }
};

// The action of a key; a letter counts in either case.
ViewAction ViewActionForKey(std::string_view key, ShortcutModifiers held = {});

// The number of steps per period a Steps action chooses; 0 for any other.
int StepsChosenBy(ViewAction action);

// The action's name, as the page's handlers are named ("step",
// "stepBack", "steps4"); "" for None.
const char* ViewActionName(ViewAction action);

}  // namespace input
