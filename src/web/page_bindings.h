#pragma once

#include <string>

// The page's script as it knows the engine: every command with its kind
// and arguments (core/lesson/command_wire.h), the bits of what a command
// changed (PageLesson::Change) and when a run's next pass is due. Written
// into the page's folder when it is built, so that the page and the engine
// cannot come to disagree.
std::string PageBindingsScript();
