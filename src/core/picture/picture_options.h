#pragma once

#include "core/lesson/start_values.h"

#include <optional>
#include <string>

// The options that say which lesson state a picture shows, as the command
// line gives them: the distance texts, the step count chosen and how often
// "step" is pressed; with no press, the start picture for the distances
// (PictureForOptions in lesson_pictures.h).
namespace picture {

struct LessonOptions {
    std::string w1 = lesson::kStartDistanceText;
    std::string w2 = lesson::kStartDistanceText;
    int steps = lesson::kStartStepCount;
    long long presses = 0;
};

// The raw values as given; a missing option is an empty optional.
struct GivenLessonOptions {
    std::optional<std::string> w1, w2, steps, step;
};

// Checks every value and fills `into`. On a bad one, a German message that
// names the option and says what is allowed.
std::optional<std::string> CheckLessonOptions(const GivenLessonOptions& given, LessonOptions& into);

// A whole number in [low, high] written in plain digits (spaces around
// it and a sign allowed), else nothing.
std::optional<long long> WholeNumber(const std::string& text, long long low, long long high);

}  // namespace picture
