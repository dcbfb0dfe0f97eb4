// Which key does what in the full-screen view, as the window's view and
// the browser page both take it.
#include "core/input/view_keys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using input::ViewAction;
using input::ViewActionForKey;

struct KeyCase {
    const char* key;
    input::ShortcutModifiers held;
    ViewAction action;
};

constexpr input::ShortcutModifiers kNone{};
constexpr input::ShortcutModifiers kCtrl{true, false, false};
constexpr input::ShortcutModifiers kAlt{false, true, false};
constexpr input::ShortcutModifiers kMeta{false, false, true};

TEST(ViewKeys, EachKeyItsAction) {
    const KeyCase cases[] = {
        // A presenter remote's Page Down and Page Up step as the arrows do.
        {" ", kNone, ViewAction::Step},
        {"ArrowRight", kNone, ViewAction::Step},
        {"PageDown", kNone, ViewAction::Step},
        {"ArrowLeft", kNone, ViewAction::StepBack},
        {"PageUp", kNone, ViewAction::StepBack},
        {"Enter", kNone, ViewAction::Lauf},
        {"s", kNone, ViewAction::Stop},
        {"ArrowUp", kNone, ViewAction::DistanceUp},
        {"ArrowDown", kNone, ViewAction::DistanceDown},
        {"1", kNone, ViewAction::Steps4},
        {"2", kNone, ViewAction::Steps8},
        {"3", kNone, ViewAction::Steps12},
        {"4", kNone, ViewAction::Steps16},
        {"l", kNone, ViewAction::Lines},
        {"w", kNone, ViewAction::Field},
        {"b", kNone, ViewAction::Blank},
        {".", kNone, ViewAction::Blank},
        {"Escape", kNone, ViewAction::Leave},
        {"F11", kNone, ViewAction::Leave},
        // Letters in upper case: with Shift or Caps Lock.
        {"S", kNone, ViewAction::Stop},
        {"L", kNone, ViewAction::Lines},
        {"W", kNone, ViewAction::Field},
        {"B", kNone, ViewAction::Blank},
        // Shortcuts of something else do nothing here (Ctrl+S saves in
        // the window, Alt+F4 closes it).
        {"s", kCtrl, ViewAction::None},
        {"F11", kAlt, ViewAction::None},
        {"ArrowRight", kMeta, ViewAction::None},
        {"Escape", kCtrl, ViewAction::None},
        // Keys of no action, and names that only look like one.
        {"5", kNone, ViewAction::None},
        {"0", kNone, ViewAction::None},
        {"x", kNone, ViewAction::None},
        {"Shift", kNone, ViewAction::None},
        {"F1", kNone, ViewAction::None},
        {"", kNone, ViewAction::None},
        {"enter", kNone, ViewAction::None},
        {"SS", kNone, ViewAction::None},
        {"Space", kNone, ViewAction::None},
        {",", kNone, ViewAction::None},
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(ViewActionForKey(c.key, c.held), c.action)
            << "key \"" << c.key << "\" ctrl " << c.held.ctrl << " alt " << c.held.alt << " meta "
            << c.held.meta << ": " << input::ViewActionName(ViewActionForKey(c.key, c.held));
}

TEST(ViewKeys, TheNumberKeysChooseTheStepsInTheWindowsOrder) {
    EXPECT_EQ(input::StepsChosenBy(ViewActionForKey("1")), 4);
    EXPECT_EQ(input::StepsChosenBy(ViewActionForKey("2")), 8);
    EXPECT_EQ(input::StepsChosenBy(ViewActionForKey("3")), 12);
    EXPECT_EQ(input::StepsChosenBy(ViewActionForKey("4")), 16);
    EXPECT_EQ(input::StepsChosenBy(ViewAction::Step), 0);
    EXPECT_EQ(input::StepsChosenBy(ViewAction::None), 0);
}

// The page picks its handler by the name: each action has its own.
TEST(ViewKeys, EachActionItsOwnName) {
    std::set<std::string> names;
    for (int a = int(ViewAction::Step); a <= int(ViewAction::Leave); ++a) {
        const std::string name = input::ViewActionName(ViewAction(a));
        EXPECT_FALSE(name.empty()) << a;
        EXPECT_TRUE(names.insert(name).second) << name;
    }
    EXPECT_STREQ(input::ViewActionName(ViewAction::None), "");
}

}  // namespace
