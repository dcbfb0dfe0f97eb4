// Feeds arbitrary bytes as the text of a distance field: typed, the field
// left, the phasor panel's arithmetic for whatever value results, then
// "step", which reads both fields and draws. Whatever the text, nothing may
// crash or hang, and no value that is not a finite number may reach the
// distances.
#include "core/lesson/lesson.h"
#include "core/phasor_math.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {
// A started lesson, made once; each input works on a copy of it.
const lesson::Lesson& Started() {
    static const lesson::Lesson started = [] {
        lesson::Lesson lesson;
        lesson.Apply(lesson::command::StartUp{});
        return lesson;
    }();
    return started;
}

void require(bool condition) {
    if (!condition) std::abort();
}

void exercisePanelArithmetic(double w, int n_steps) {
    for (int step = 0; step < n_steps; ++step) {
        (void)phasor::PhasePoint(step, n_steps, w);
        (void)phasor::SuperpositionPhasors(step, n_steps, 30, w, 1.0, 140);
        (void)phasor::SuperpositionPhasors(step, n_steps, 30, 1.0, w, 140);
    }
    (void)phasor::LagLabel(w);
    (void)phasor::WaveRowGeometry(30, w, 140);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lesson::Lesson lesson = Started();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const int field = (size > 0 && data[0] & 1) ? 2 : 1;
    const double before = field == 1 ? lesson.State().w1 : lesson.State().w2;

    lesson.Apply(lesson::command::TypeEntry{field, text});
    lesson.Apply(lesson::command::LeaveEntry{field});
    const double w = field == 1 ? lesson.State().w1 : lesson.State().w2;
    require(std::isfinite(w));
    // The value came from the text: the panel's arithmetic must take it,
    // however large.
    if (w != before) exercisePanelArithmetic(w, lesson.State().n_steps);
    lesson.Apply(lesson::command::Step{});
    require(std::isfinite(lesson.State().w1) && std::isfinite(lesson.State().w2));
    return 0;
}
