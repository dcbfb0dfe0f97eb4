// lurenta_render OUT.ppm [--w1 TEXT] [--w2 TEXT] [--steps N] [--step K] …
// (the options of a link, from the one table of options)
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

int Refuse(const std::string& message) {
    std::cerr << "lurenta_render: " << message << '\n';
    return kBadValue;
}

// The picture's options, but not its scale: a PPM here is always at scale 1.
bool Taken(const picture::Option& option) { return option.write != nullptr; }

std::string Usage() {
    std::string usage = "usage: lurenta_render OUT.ppm";
    for (const picture::Option& option : picture::Options())
        if (Taken(option))
            usage += std::string(" [--") + option.name +
                     (option.flag ? "" : std::string(" ") + option.valueName) + "]";
    return usage;
}

const picture::Option* OptionNamed(const std::string& argument) {
    if (argument.compare(0, 2, "--") != 0) return nullptr;
    const picture::Option* option = picture::FindOption(argument.substr(2));
    return option && Taken(*option) ? option : nullptr;
}
}  // namespace

int main(int argc, char* argv[]) {
    std::string out;
    picture::GivenOptions given;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (const picture::Option* option = OptionNamed(argument)) {
            if (option->flag) {
                given[option->name] = "";
                continue;
            }
            if (i + 1 >= argc) return Refuse("after " + argument + " a value is missing");
            // The last one given counts, as on the program's command line.
            given[option->name] = argv[++i];
        } else if (out.empty() && !argument.empty() && argument[0] != '-') {
            out = argument;
        } else {
            return Refuse(Usage());
        }
    }
    if (out.empty()) return Refuse(Usage());

    picture::OptionValues options;
    if (const auto problem = picture::CheckOptions(given, options))
        return Refuse(lesson::GermanText(*problem));
    lesson::Lesson lesson;
    picture::Content content;
    if (const auto error = picture::PictureForOptions(lesson, options.lesson, content))
        return Refuse(lesson::GermanText(*error));

    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file << PpmOf(picture::Compose(content, 1));
    file.close();
    if (!file) return Refuse("cannot write " + out);
    return 0;
}
