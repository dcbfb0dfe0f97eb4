// Commands as values: their plain-number form (what the browser page hands
// over) makes the same command as the C++ value, holds any number a
// script may send, and fits every command.
#include "core/lesson/command.h"
#include "core/lesson/command_wire.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

namespace {

using lesson::Command;
namespace command = lesson::command;

// The variant's index is the command's number on the wire, so the order of the alternatives in
// Command is part of what the page sends: moving one changes the number of every kind it passes.
int KindOf(const Command& c) { return int(c.index()); }

TEST(Command, PlainNumbersMakeTheSameCommand) {
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    // Numbers meant as integers are cut toward zero (250.9 gives 250, -7.9 gives -7), held at the
    // ends of int (1e300 gives kMost, -inf gives kLeast), and NaN becomes 0. A flag is true for
    // any number but 0, so 0.5 and -2 both show. Numbers and text beyond what the command takes
    // are ignored, as PickPoint's 5 and "ignored" are.
    const struct {
        Command expected;
        double numbers[lesson::kWireNumbers];
        std::string text;
    } cases[] = {
        {command::Step{}, {}, ""},
        {command::SetPause{250}, {250.9, 0, 0}, ""},
        {command::ChooseSteps{-7}, {-7.9, 0, 0}, ""},
        {command::PickPoint{{30, 90}}, {30, 90, 5}, "ignored"},
        {command::DragPoint{{kMost, kLeast}}, {1e300, -inf, 0}, ""},
        {command::PickPoint{{0, 0}}, {nan, -0.0, 0}, ""},
        {command::ShowLines{true}, {0.5, 0, 0}, ""},
        {command::ShowField{false}, {0, 1, 0}, ""},
        {command::ShowChain{true}, {-2, 0, 0}, ""},
        {command::SetSources{-90, 0.75}, {-90, 0.75, 0}, ""},
        {command::TypeEntry{2, "2,5"}, {2, 0, 0}, "2,5"},
        {command::LeaveEntry{1}, {1, 0, 0}, ""},
        {command::PressArrow{2, command::PressArrow::kDown}, {2, 1, 0}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(lesson::Describe(c.expected));
        const auto made = lesson::CommandFromWire(KindOf(c.expected), c.numbers, c.text);
        // ASSERT, not EXPECT: the next line dereferences the optional, which is undefined when it
        // is empty.
        ASSERT_TRUE(made.has_value());
        EXPECT_EQ(lesson::Describe(*made), lesson::Describe(c.expected));
    }
}

TEST(Command, AKindThatNamesNoCommandMakesNone) {
    const double numbers[lesson::kWireNumbers] = {};
    EXPECT_FALSE(lesson::CommandFromWire(-1, numbers, "").has_value());
    // The variant's size is one past the last index, so with -1 above, both neighbours of the
    // valid kinds are tried.
    EXPECT_FALSE(lesson::CommandFromWire(int(std::variant_size_v<Command>), numbers, "").has_value());
}

// Every command has a name of its own and fits the plain-number form: a
// command with more numbers than it carries could not be sent.
TEST(Command, EveryKindHasItsOwnNameAndFitsTheWire) {
    const auto shapes = lesson::WireShapes();
    ASSERT_EQ(shapes.size(), std::variant_size_v<Command>);
    std::set<std::string> names;
    for (const lesson::WireShape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        EXPECT_TRUE(names.insert(shape.name).second) << "two commands share a name";
        int numbers = 0, texts = 0;
        // The conditional yields one of the two counters itself, not a copy, so the += 1 counts in
        // it.
        for (const lesson::WireArgument argument : shape.arguments)
            (argument == lesson::WireArgument::Text ? texts : numbers) += 1;
        EXPECT_LE(numbers, lesson::kWireNumbers);
        // CommandFromWire takes a single text, so a second one would have no place.
        EXPECT_LE(texts, 1);
    }
}

TEST(Command, DescriptionNamesTheCommandAndItsArguments) {
    EXPECT_EQ(lesson::Describe(command::StepBack{}), "stepBack()");
    EXPECT_EQ(lesson::Describe(command::PickPoint{{30, 90}}), "pickPoint(30, 90)");
    EXPECT_EQ(lesson::Describe(command::SetSources{60, 0.5}), "setSources(60, 0.5)");
    // Only a text's first 40 characters are quoted, then dots: 50 nines come out as 40.
    EXPECT_EQ(lesson::Describe(command::TypeEntry{1, std::string(50, '9')}),
              "typeEntry(1, '" + std::string(40, '9') + "...')");
}

}  // namespace
