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
    // Source 2's settings and the map's layers; the defaults change nothing.
    int phase2 = 0;
    double amplitude2 = 1.0;
    bool lines = false;
    bool field = false;
};

// The raw values as given; a missing option is an empty optional.
struct GivenLessonOptions {
    std::optional<std::string> w1, w2, steps, step, phase2, amplitude2;
    bool lines = false;
    bool field = false;
};

// Checks every value and fills `into`. On a bad one, a German message that
// names the option and says what is allowed (the templates below, with the
// value given for %1, or for a distance "--w1: " and the fields' message).
std::optional<std::string> CheckLessonOptions(const GivenLessonOptions& given, LessonOptions& into);

// The messages for a bad value, each with %1 for the value given.
inline constexpr const char* kBadStepsMessage = "--steps „%1“: die Schrittzahl muss 4, 8, 12 oder 16 sein";
inline constexpr const char* kBadStepMessage = "--step „%1“: der Schritt muss eine ganze Zahl ab 0 sein";
inline constexpr const char* kBadPhase2Message =
    "--phase2 „%1“: die Phasenverschiebung muss eine ganze Zahl von -180 bis 180 sein";
inline constexpr const char* kBadAmplitude2Message =
    "--amplitude2 „%1“: die Amplitude muss eine Zahl von 0 bis 2 sein";
inline constexpr const char* kOptionMessages[] = {kBadStepsMessage, kBadStepMessage,
                                                  kBadPhase2Message, kBadAmplitude2Message};

// Source 2's settings as written: the phase shift a whole number of
// degrees in its range, the amplitude a number in its range, read as a
// distance is (a full stop taken as the comma). Else nothing.
std::optional<int> ReadPhase2(const std::string& text);
std::optional<double> ReadAmplitude2(const std::string& text);

// The template with its %1 replaced by the value.
std::string OptionMessage(const char* message, const std::string& value);

// A whole number in [low, high] written in plain digits (spaces around
// it and a sign allowed), else nothing.
std::optional<long long> WholeNumber(const std::string& text, long long low, long long high);

}  // namespace picture
