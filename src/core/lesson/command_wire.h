#pragma once

#include "core/lesson/command.h"

#include <optional>
#include <string>
#include <vector>

// A command as a kind, a few plain numbers and one text: the form in which
// the browser page hands a command to the engine, since a WebAssembly call
// takes numbers and pointers only. The kind is the command's index in
// lesson::Command; its arguments fill the numbers in their order (a point
// takes two, x then y), a text argument takes the text.
namespace lesson {

inline constexpr int kWireNumbers = 3;

// What a command of one kind takes, in its arguments' order.
enum class WireArgument { Number, Text };
struct WireShape {
    const char* name;
    std::vector<WireArgument> arguments;  // a point counts as two numbers
};

// The shape of every kind, in the order of lesson::Command.
std::vector<WireShape> WireShapes();

// The command of that kind with those arguments. A number is taken as the
// argument's type takes it: whole numbers toward zero and held within the
// int range (no number is 0), true where not 0. Nothing for a kind that
// names no command.
std::optional<Command> CommandFromWire(int kind, const double (&numbers)[kWireNumbers],
                                       const std::string& text);

}  // namespace lesson
