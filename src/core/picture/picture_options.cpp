#include "core/picture/picture_options.h"

#include "core/lesson/distance_text.h"
#include "core/lesson/lesson.h"
#include "core/lesson/start_values.h"

#include <cctype>
#include <charconv>
#include <limits>

namespace picture {

std::optional<long long> WholeNumber(const std::string& text, long long low, long long high) {
    std::size_t first = 0, end = text.size();
    while (first < end && std::isspace(static_cast<unsigned char>(text[first]))) ++first;
    while (end > first && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    if (first < end && text[first] == '+' && first + 1 < end &&
        std::isdigit(static_cast<unsigned char>(text[first + 1])))
        ++first;
    long long value = 0;
    const auto [rest, error] = std::from_chars(text.data() + first, text.data() + end, value);
    if (error != std::errc() || rest != text.data() + end || first == end) return std::nullopt;
    if (value < low || value > high) return std::nullopt;
    return value;
}

std::optional<int> ReadPhase2(const std::string& text) {
    const auto phase2 = WholeNumber(text, lesson::kMinPhase2, lesson::kMaxPhase2);
    if (!phase2) return std::nullopt;
    return int(*phase2);
}

std::optional<double> ReadAmplitude2(const std::string& text) {
    const auto amplitude = lesson::ReadDistanceText(lesson::WithCommaForFullStop(text));
    if (!amplitude || !lesson::IsAmplitude2(*amplitude)) return std::nullopt;
    return amplitude;
}

std::string OptionMessage(const char* message, const std::string& value) {
    std::string text = message;
    const std::size_t at = text.find("%1");
    if (at != std::string::npos) text.replace(at, 2, value);
    return text;
}

std::optional<std::string> CheckLessonOptions(const GivenLessonOptions& given, LessonOptions& into) {
    const struct {
        const char* name;
        const std::optional<std::string>& text;
        std::string& into;
    } distances[] = {{"--w1", given.w1, into.w1}, {"--w2", given.w2, into.w2}};
    for (const auto& distance : distances) {
        if (!distance.text) continue;
        // A full stop is taken as the comma, as the fields take it when
        // they are left; the lesson then holds the value in 1..3 itself.
        const std::string text = lesson::WithCommaForFullStop(*distance.text);
        if (!lesson::ReadDistanceText(text))
            return std::string(distance.name) + ": " + lesson::NotANumberMessage(text);
        distance.into = text;
    }
    if (given.steps) {
        const auto steps = WholeNumber(*given.steps, lesson::StepsOfChoice(0),
                                       lesson::StepsOfChoice(lesson::kStepChoiceCount - 1));
        if (!steps || !lesson::IsStepCount(int(*steps))) return OptionMessage(kBadStepsMessage, *given.steps);
        into.steps = int(*steps);
    }
    if (given.step) {
        const auto presses = WholeNumber(*given.step, 0, std::numeric_limits<long long>::max());
        if (!presses) return OptionMessage(kBadStepMessage, *given.step);
        into.presses = *presses;
    }
    if (given.phase2) {
        const auto phase2 = ReadPhase2(*given.phase2);
        if (!phase2) return OptionMessage(kBadPhase2Message, *given.phase2);
        into.phase2 = *phase2;
    }
    if (given.amplitude2) {
        const auto amplitude = ReadAmplitude2(*given.amplitude2);
        if (!amplitude) return OptionMessage(kBadAmplitude2Message, *given.amplitude2);
        into.amplitude2 = *amplitude;
    }
    into.lines = given.lines;
    into.field = given.field;
    return std::nullopt;
}

}  // namespace picture
