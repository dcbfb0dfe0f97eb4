// lurenta_render OUT.ppm [--w1 T] [--w2 T] [--steps N] [--step K] [--phase2 DEG]
//                [--amplitude2 A] [--lines] [--field]
//
// The picture that `lurenta --picture` writes, at scale 1, as a binary PPM,
// made by the engine alone: no toolkit, no display, the same pixels on
// every processor.

#include "core/lesson/lesson.h"
#include "core/picture/lesson_pictures.h"
#include "core/picture/picture.h"
#include "core/picture/picture_options.h"
#include "core/picture/ppm.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

namespace {
constexpr int kBadValue = 2;
constexpr const char* kUsage =
    "usage: lurenta_render OUT.ppm [--w1 T] [--w2 T] [--steps N] [--step K] [--phase2 DEG] "
    "[--amplitude2 A] [--lines] [--field]";

int Refuse(const std::string& message) {
    std::cerr << "lurenta_render: " << message << '\n';
    return kBadValue;
}
}  // namespace

int main(int argc, char* argv[]) {
    std::string out;
    picture::GivenLessonOptions given;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        std::optional<std::string>* option = argument == "--w1"      ? &given.w1
                                             : argument == "--w2"    ? &given.w2
                                             : argument == "--steps" ? &given.steps
                                             : argument == "--step"  ? &given.step
                                             : argument == "--phase2" ? &given.phase2
                                             : argument == "--amplitude2" ? &given.amplitude2
                                                                     : nullptr;
        if (argument == "--lines") {
            given.lines = true;
        } else if (argument == "--field") {
            given.field = true;
        } else if (option) {
            if (i + 1 >= argc) return Refuse("after " + argument + " a value is missing");
            *option = argv[++i];
        } else if (out.empty() && !argument.empty() && argument[0] != '-') {
            out = argument;
        } else {
            return Refuse(kUsage);
        }
    }
    if (out.empty()) return Refuse(kUsage);

    picture::LessonOptions options;
    if (const auto problem = picture::CheckLessonOptions(given, options)) return Refuse(*problem);
    lesson::Lesson lesson;
    picture::Content content;
    if (const auto error = picture::PictureForOptions(lesson, options, content)) return Refuse(*error);

    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file << PpmOf(picture::Compose(content, 1));
    file.close();
    if (!file) return Refuse("cannot write " + out);
    return 0;
}
