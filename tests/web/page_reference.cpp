// page_reference OUT.rgba COMMAND...: what the page's canvas holds after
// start-up and the commands, worked out natively: the canvas's bytes
// (red, green, blue, alpha) to OUT, then the two fields' texts and the
// message, one a line, to standard output. The browser test does the same
// with real presses and compares.
//   pick X Y   drag X Y   step   back   run   pass   stop   steps N
//   type N TEXT   leave N   arrow N up|down
//   lines 0|1   field 0|1   chain 0|1   sources PHASE AMPLITUDE (as typed in the page)

#include "web/page_lesson.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::cerr << "usage: page_reference OUT.rgba COMMAND...\n";
        return 2;
    }
    PageLesson page;
    page.Open({});
    const lesson::Lesson& l = page.lesson();
    std::string message;
    for (int i = 2; i < argc; ++i) {
        const std::string c = argv[i];
        const auto next = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "after " << c << " a value is missing\n";
                std::exit(2);
            }
            return argv[++i];
        };
        const auto number = [&] { return std::atoi(next().c_str()); };
        int changes = 0;
        if (c == "pick") {
            const int x = number();
            changes = page.Apply(lesson::command::PickPoint{{x, number()}});
        } else if (c == "drag") {
            const int x = number();
            changes = page.Apply(lesson::command::DragPoint{{x, number()}});
        } else if (c == "lines") changes = page.Apply(lesson::command::ShowLines{number() != 0});
        else if (c == "field") changes = page.Apply(lesson::command::ShowField{number() != 0});
        else if (c == "chain") changes = page.Apply(lesson::command::ShowChain{number() != 0});
        else if (c == "sources") {
            const std::string phase2 = next();
            changes = page.SetSources(phase2, next());
        } else if (c == "step") changes = page.Apply(lesson::command::Step{});
        else if (c == "back") changes = page.Apply(lesson::command::StepBack{});
        else if (c == "run") changes = page.Apply(lesson::command::StartRun{});
        else if (c == "pass") changes = page.Apply(lesson::command::Pass{});
        else if (c == "stop") changes = page.Apply(lesson::command::Stop{});
        else if (c == "steps") changes = page.Apply(lesson::command::ChooseSteps{number()});
        else if (c == "type") {
            const int source = number();
            changes = page.Apply(lesson::command::TypeEntry{source, next()});
        } else if (c == "leave") changes = page.Apply(lesson::command::LeaveEntry{number()});
        else if (c == "arrow") {
            const int source = number();
            changes = page.Apply(lesson::command::PressArrow{source, next() == "up" ? 0 : 1});
        } else {
            std::cerr << "unknown command " << c << '\n';
            return 2;
        }
        if (changes & PageLesson::kError) message = lesson::GermanText(page.Message());
    }
    const raster::Size size = page.CanvasSize();
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(page.CanvasBytes()),
              std::streamsize(size.width) * size.height * 4);
    if (!out) return 1;
    std::cout << l.Entry(1).text << '\n' << l.Entry(2).text << '\n' << message << '\n';
    return 0;
}
