#pragma once

#include "core/input/view_keys.h"

#include <Qt>

#include <string>

// Qt's keys as the engine's key rules name them (core/input: the browser's
// KeyboardEvent.key names), so that the window's views take the page's
// rules.

// A key's name: a character's key its character (letters in upper case,
// as Qt's codes have them), the arrows, Page Up and Down, Enter (the
// keypad's too), Escape and F11 by the browser's names; "" for any other.
std::string KeyName(int key);

// The modifiers that make a key a shortcut of something else.
input::ShortcutModifiers ShortcutModifiersOf(Qt::KeyboardModifiers modifiers);
