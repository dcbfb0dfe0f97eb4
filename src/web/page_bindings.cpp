/*
 * Builds the text of a script that assigns one object to window.lurentaBindings. The command
 * shapes, the change bits and the pass schedules are each turned into property lines by Entry,
 * then joined around fixed script text. Numbers come from the same constants the exported
 * functions use, so none is typed in a second time here.
 */
#include "web/page_bindings.h"

#include "core/lesson/command_wire.h"
#include "core/lesson/lesson.h"
#include "web/page_lesson.h"

#include <utility>

namespace {
// The name is written without quotes, so it must be a valid property name in the script; the comma
// after a section's last entry is allowed there.
std::string Entry(const std::string& name, const std::string& value) {
    return "    " + name + ": " + value + ",\n";
}
}  // namespace

std::string PageBindingsScript() {
    std::string commands;
    const std::vector<lesson::WireShape> shapes = lesson::WireShapes();
    // A command's place in WireShapes() is written as its kind, the number the page passes to
    // lesson_apply.
    for (std::size_t kind = 0; kind < shapes.size(); ++kind) {
        std::string arguments;
        for (const lesson::WireArgument argument : shapes[kind].arguments)
            arguments += std::string(arguments.empty() ? "" : ", ") +
                         (argument == lesson::WireArgument::Text ? "\"text\"" : "\"number\"");
        commands += Entry(shapes[kind].name, "{ kind: " + std::to_string(kind) + ", arguments: [" +
                                                 arguments + "] }");
    }
    std::string changes;
    for (const auto& [name, bit] : PageLesson::kChangeNames) changes += Entry(name, std::to_string(bit));
    const std::pair<const char*, lesson::PassSchedule> schedules[] = {
        {"none", lesson::PassSchedule::None},
        {"now", lesson::PassSchedule::Now},
        {"afterPause", lesson::PassSchedule::AfterPause},
    };
    std::string schedule;
    // The same cast as in lesson_schedule, so the page can compare its result with these values.
    for (const auto& [name, value] : schedules) schedule += Entry(name, std::to_string(int(value)));
    return "// Made when the page was built, from the engine's own definitions.\n"
           "\"use strict\";\n"
           "window.lurentaBindings = {\n"
           "  wireNumbers: " + std::to_string(lesson::kWireNumbers) + ",\n"
           "  commands: {\n" + commands + "  },\n"
           "  changes: {\n" + changes + "  },\n"
           "  schedule: {\n" + schedule + "  },\n"
           "};\n";
}
