#pragma once

#include <string>
#include <string_view>
#include <vector>

// Marks a text for the translation tools where it is defined, with the
// context its translation is found under. It stands for both: an entry of
// kMessageTexts and an option's help take the pair. Qt's lupdate reads it as
// QT_TRANSLATE_NOOP (-tr-function-alias), though the engine knows no Qt.
#define LURENTA_TRANSLATE_NOOP(context, text) context, text

namespace lesson {

// Every message the engine gives. A shell shows one by its key: the text in
// its own language, the arguments filled in.
enum class MessageKey {
    NotANumber,          // %1 a text that is no number
    BadSteps,            // %1 the value of --steps, and so on
    BadStep,
    BadScale,
    BadPhase2,
    BadAmplitude2,
    BadPhase2Entry,      // %1 the text typed into the page's field
    BadAmplitude2Entry,
    // The sentences of the lesson's description in words (lesson_description.h),
    // in their order there.
    DescribeDistances,       // %1, %2 P's distances from source 1 and 2
    DescribePathDifference,  // %1 the path difference, %2 wave 2's phase lag in degrees
    DescribeReinforce,
    DescribeCancel,
    DescribePartly,
    DescribeOneWave,
    DescribeSumAmplitude,  // %1 the sum's amplitude relative to wave 1
    DescribeStep,          // %1 the step, %2 the steps per period
    DescribePhase2,        // %1 source 2's phase shift in degrees
    DescribeAmplitude2,    // %1 source 2's amplitude relative to source 1
    DescribeLines,
    DescribeField,
    // A slit arrangement's sentences, in their order there.
    DescribeDoubleSlit,          // %1 the spacing d, %2 the width b, in wavelengths
    DescribeGrating,             // %1 N, %2 d, %3 b
    DescribeSingleSlit,          // %1 b
    DescribeDirection,           // %1 P's direction in degrees
    DescribeSlitsPathDifference, // %1 neighbouring slits' path difference, %2 as a phase difference
    DescribeEdgesPathDifference, // %1, %2 the same for the single slit's edges
    DescribeIntensity,           // %1 the intensity at P relative to the largest
    // The slit arrangements' settings: %1 the value refused, as a number
    // with two decimals; the slit width's %2 the slit spacing it may not
    // exceed.
    BadGratingSlits,
    BadSlitSpacing,
    BadSlitWidth,
    BadSingleSlitWidth,
    BadDirection,
    BadSlitCount,        // %1 the value of --slits
    BadColours,          // %1 the value of --colours
    BadPart,             // %1 the value of --part
};

// A message: which one and what it is about. `option` names the option
// (without dashes) whose value a text that is no number was given for: the
// text then follows "--option: ". The option messages name theirs in
// their own words.
struct Message {
    MessageKey key = MessageKey::NotANumber;
    std::vector<std::string> args;
    std::string option;
    bool operator==(const Message& o) const {
        return key == o.key && args == o.args && option == o.option;
    }
    bool operator!=(const Message& o) const { return !(*this == o); }
};

// A message's text as its key defines it: German, with %1, %2 ... for the
// arguments. A shell translates `german` under `context`.
struct MessageText {
    MessageKey key;
    const char* context;
    const char* german;
    // Whether the arguments are numbers as typed, which a language with a
    // decimal point shows with it.
    bool typedNumbers;
};
const MessageText& TextOf(MessageKey key);
// Every key's text, in the order of MessageKey.
const std::vector<MessageText>& MessageTexts();

// A text with %1 ... %9 replaced by the arguments, in one pass: an
// argument that holds "%2" stays as it is. A % before anything else stays.
std::string FillIn(std::string_view pattern, const std::vector<std::string>& args);

// The message in the engine's own German words: the option's name before
// it where it has one.
std::string GermanText(const Message& message);

// The message for a text that is no number.
Message NotANumber(std::string text);

}  // namespace lesson
