#include "core/lesson/lesson_description.h"

#include "core/decimal_text.h"
#include "core/slits/far_screen.h"

#include <cmath>
#include <string>

namespace lesson {

namespace {
constexpr double kDegreesPerTurn = 360;
constexpr double kPi = 3.14159265358979323846;

// Where a teacher still says the waves reinforce or cancel each other:
// while the sum's amplitude lies within 5 % of the span between its
// smallest (|1 - a|) and its largest (1 + a) value from the end. For two
// equal waves that is a phase lag within 36° of 0° (a sum of at least
// 1.90) and within 6° of 180° (a sum of at most 0.10): near its largest the
// sum changes slowly with the lag, near its smallest fast.
constexpr double kMeetingTolerance = 0.05;

std::string Number(double value) { return HundredthsText(value, ','); }

Meeting MeetingOf(double sum, double amplitude2) {
    if (amplitude2 == 0) return Meeting::OneWave;
    const double largest = 1 + amplitude2;
    const double smallest = std::fabs(1 - amplitude2);
    const double tolerance = kMeetingTolerance * (largest - smallest);
    if (sum >= largest - tolerance) return Meeting::Reinforce;
    if (sum <= smallest + tolerance) return Meeting::Cancel;
    return Meeting::Partly;
}

MessageKey KeyOf(Meeting meeting) {
    switch (meeting) {
    case Meeting::Reinforce: return MessageKey::DescribeReinforce;
    case Meeting::Cancel: return MessageKey::DescribeCancel;
    case Meeting::OneWave: return MessageKey::DescribeOneWave;
    case Meeting::Partly: break;
    }
    return MessageKey::DescribePartly;
}

// A lag of 359.6° reads as 0°, as the panel's labels write it.
int WholeDegrees(double lag) {
    const long long rounded = std::llround(lag);
    return int(rounded % 360);
}
}  // namespace

Interference InterferenceAt(double w1, double w2, int phase2, double amplitude2) {
    Interference at;
    at.pathDifference = w2 - w1;
    // The whole wavelengths drop out first (exactly), so that far distances
    // keep the fractions the panel draws. Source 2 ahead by phase2 makes up
    // for that much of its wave's longer way.
    const double fractions = std::fmod(w2, 1.0) - std::fmod(w1, 1.0);
    double lag = std::fmod(kDegreesPerTurn * fractions - phase2, kDegreesPerTurn);
    if (lag < 0) lag += kDegreesPerTurn;
    if (!(lag < kDegreesPerTurn)) lag = 0;  // a tiny negative lag rounded up to a full turn
    at.phaseLag = lag;
    // |1 + a e^(i lag)|: the sum's phasor, wave 1's being 1 long.
    const double radians = lag * kPi / 180;
    at.sumAmplitude = std::hypot(1 + amplitude2 * std::cos(radians), amplitude2 * std::sin(radians));
    at.meeting = MeetingOf(at.sumAmplitude, amplitude2);
    return at;
}

namespace {
// A slit arrangement: the slits, P's direction, the path and phase
// difference and the intensity, then the step and the wave field; the
// lines of maxima and minima belong to the two sources.
std::vector<Message> SlitDescription(const DrawnValues& values, const MapLayers& layers) {
    const slits::SlitSetup& setup = values.slits;
    const slits::SlitGeometry geometry = setup.Geometry();
    const slits::ValuesAtP at = slits::ValuesAt(setup);
    std::vector<Message> sentences;
    auto say = [&sentences](MessageKey key, std::vector<std::string> args) {
        sentences.push_back({key, std::move(args), {}});
    };
    const std::string spacing = Number(geometry.spacing), width = Number(geometry.width);
    switch (setup.arrangement()) {
    case slits::Arrangement::DoubleSlit: say(MessageKey::DescribeDoubleSlit, {spacing, width}); break;
    case slits::Arrangement::Grating:
        say(MessageKey::DescribeGrating, {std::to_string(geometry.slits), spacing, width});
        break;
    default: say(MessageKey::DescribeSingleSlit, {width}); break;
    }
    say(MessageKey::DescribeDirection, {Number(setup.Direction())});
    say(geometry.slits == 1 ? MessageKey::DescribeEdgesPathDifference : MessageKey::DescribeSlitsPathDifference,
        {Number(double(at.pathDifference)), Number(double(at.phaseDifference))});
    say(MessageKey::DescribeIntensity, {Number(double(at.intensity))});
    say(MessageKey::DescribeStep, {std::to_string(values.step), std::to_string(values.n_steps)});
    if (layers.field) say(MessageKey::DescribeField, {});
    return sentences;
}
}  // namespace

std::vector<Message> Description(const DrawnValues& values, const MapLayers& layers) {
    if (values.slits.arrangement() != slits::Arrangement::TwoSources) return SlitDescription(values, layers);
    const Interference at = InterferenceAt(values.w1, values.w2, values.phase2, values.amplitude2);
    std::vector<Message> sentences;
    auto say = [&sentences](MessageKey key, std::vector<std::string> args = {}) {
        sentences.push_back({key, std::move(args), {}});
    };
    say(MessageKey::DescribeDistances, {Number(values.w1), Number(values.w2)});
    say(MessageKey::DescribePathDifference,
        {Number(at.pathDifference), std::to_string(WholeDegrees(at.phaseLag))});
    say(KeyOf(at.meeting));
    if (at.meeting != Meeting::OneWave) say(MessageKey::DescribeSumAmplitude, {Number(at.sumAmplitude)});
    say(MessageKey::DescribeStep, {std::to_string(values.step), std::to_string(values.n_steps)});
    if (values.phase2 != 0) say(MessageKey::DescribePhase2, {std::to_string(values.phase2)});
    if (values.amplitude2 != 1.0) say(MessageKey::DescribeAmplitude2, {Number(values.amplitude2)});
    if (layers.lines) say(MessageKey::DescribeLines);
    if (layers.field) say(MessageKey::DescribeField);
    return sentences;
}

std::vector<Message> Description(const Lesson& lesson) {
    if (lesson.PanelDrawnWith().n_steps == 0) return {};
    return Description(lesson.PanelDrawnWith(), lesson.Layers());
}

}  // namespace lesson
