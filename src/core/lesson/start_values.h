#pragma once

// The values the lesson starts from, and the ranges of its settings. Every
// front-end takes them from here.
namespace lesson {

// The distance fields as they are made, before start-up reads them.
inline constexpr const char* kStartDistanceText = "1,00";
// The arrow buttons' positions as they are made (hundredths of a
// wavelength): the first at the field's value, the second not yet; start-up
// sets both from the fields.
inline constexpr int kStartArrowPosition[2] = {100, 0};
inline constexpr int kArrowMinPosition = 0;
inline constexpr int kArrowMaxPosition = 350;

// Start-up's values.
inline constexpr double kStartDistance = 1.0;
inline constexpr int kStartStepCount = 8;
inline constexpr int kStartPauseMs = 200;
inline constexpr int kTracePixelsPerWavelength = 140;

// The pause between two frames of a run, and what the slider shows before
// start-up.
inline constexpr int kMinPauseMs = 10;
inline constexpr int kMaxPauseMs = 1000;
inline constexpr int kPauseBeforeStartUp = 10;

// Steps per period: one of four choices, 4, 8, 12 or 16.
inline constexpr int kStepChoiceCount = 4;
constexpr int StepsOfChoice(int choice) { return 4 * choice + 4; }
constexpr int ChoiceOfSteps(int steps) { return steps / 4 - 1; }
constexpr bool IsStepCount(int steps) {
    return steps >= StepsOfChoice(0) && steps <= StepsOfChoice(kStepChoiceCount - 1) &&
           steps % 4 == 0;
}

}  // namespace lesson
