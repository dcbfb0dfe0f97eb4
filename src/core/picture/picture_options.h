#pragma once

#include "core/lesson/start_values.h"
#include "core/message.h"
#include "core/picture/picture.h"
#include "core/slits/slit_setup.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lesson {
class Lesson;
}

// The options that say which picture to make: on the command line, to
// lurenta_render and in the browser page's link. One table names them,
// reads and checks their values, gives the command line's help and writes
// a link.
namespace picture {

// Which lesson state a picture shows: the distance texts, the step count
// chosen and how often "step" is pressed; with no press, the start picture
// for the distances (PictureForOptions in lesson_pictures.h).
struct LessonOptions {
    std::string w1 = lesson::kStartDistanceText;
    std::string w2 = lesson::kStartDistanceText;
    int steps = lesson::kStartStepCount;
    long long presses = 0;
    // Source 2's settings and the map's layers; the defaults change nothing.
    int phase2 = 0;
    double amplitude2 = 1.0;
    bool lines = false;
    bool field = false;
    bool chain = false;  // the phasor chain in the sum row
    // The arrangement, its settings and P's direction; the two sources
    // unless --slits or --grating is given.
    slits::SlitSetup slits = {};
    int colours = 0;  // the picture's colour style (colour_styles.h)
    bool operator==(const LessonOptions& o) const {
        return w1 == o.w1 && w2 == o.w2 && steps == o.steps && presses == o.presses &&
               phase2 == o.phase2 && amplitude2 == o.amplitude2 && lines == o.lines &&
               field == o.field && chain == o.chain && slits == o.slits && colours == o.colours;
    }
};

// Everything the options say: the lesson state, and the scale of a picture
// written to a file.
struct OptionValues {
    LessonOptions lesson;
    int scale = 1;
    // Which part of the picture a file holds, and whether as a blank
    // template (BlankTemplate in core/vector/vector_picture.h). Options of
    // the picture file, like its scale, not of a link: a link opens the
    // lesson, which always shows both parts in full.
    Part part = Part::All;
    bool blank = false;
};

// The options as given, by name without dashes, each with its value as
// written; a flag is there when it is on.
using GivenOptions = std::map<std::string, std::string>;

// One option.
struct Option {
    const char* name;
    bool flag;  // given or not, without a value
    // Its values' range and the value it has when not given, as written. A
    // distance outside the range is no error: the lesson holds it there.
    double low;
    double high;
    const char* fallback;
    bool decimal;  // its values are written with a decimal comma
    // In the command line's help: the value's placeholder, and the help
    // text with the context it is translated under.
    const char* valueName;
    const char* helpContext;
    const char* help;
    // Reads a value given into `into`; the message where it is none.
    std::optional<lesson::Message> (*read)(const std::string& text, OptionValues& into);
    // The value a link writes for what the lesson's picture shows, if it
    // writes one (not at the value a link without it opens); no function
    // for an option a link does not have (the picture's scale).
    std::optional<std::string> (*write)(const lesson::Lesson& lesson);
};

// Every option, in the order of the command line's help.
const std::vector<Option>& Options();
const Option* FindOption(std::string_view name);

// Checks every value given and fills `into`: the lesson's options first,
// then the picture's own, each in the table's order. The first bad one's
// message, which names it and says what is allowed. Names the table has
// not are passed over.
std::optional<lesson::Message> CheckOptions(const GivenOptions& given, OptionValues& into);

// Source 2's settings as written: the phase shift a whole number of
// degrees in its range, the amplitude a number in its range, read as a
// distance is (a full stop taken as the comma). Else nothing.
std::optional<int> ReadPhase2(const std::string& text);
std::optional<double> ReadAmplitude2(const std::string& text);

// Source 2's amplitude as the page writes it, in its field and in a link:
// with a comma and two decimals, or as many digits as it takes to read
// back the very same number (a link may have given it more exactly).
std::string AmplitudeText(double amplitude);

// A whole number in [low, high] written in plain digits (spaces around
// it and a sign allowed), else nothing.
std::optional<long long> WholeNumber(const std::string& text, long long low, long long high);

}  // namespace picture
