// Measures how well the animation keeps its pace: the period of a run
// (n_steps passes) against n_steps x pause, and how soon "stop" takes
// effect. Runs the real main window on whatever platform Qt is given
// (offscreen by default).
//
//   animation_pace [periods]
#include "window/main_window.h"
#include "controls/enter_click_button.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {
struct Pace {
    double periodMs;
    double ratio;
    double stopLatencyMs;
};

Pace measure(MainWindow& form, int delayMs, int periods) {
    form.controls().pauseSlider->setValue(delayMs);
    const SimulationState& sim = form.lesson().lesson().State();
    const int nSteps = sim.n_steps;
    QElapsedTimer clock;
    clock.start();
    qint64 firstWrap = -1, lastWrap = -1, stopDue = -1;
    int wraps = 0;
    bool wasZero = false;
    QTimer probe;
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        // A period is complete each time a pass for step 0 has ended.
        const bool atZero = sim.step == 0 && sim.step_prev == 0;
        if (atZero && !wasZero && stopDue < 0) {
            const qint64 now = clock.nsecsElapsed();
            if (firstWrap < 0) firstWrap = now;
            lastWrap = now;
            if (++wraps == periods + 1) {
                // Ask for the stop at an odd moment inside a pass.
                stopDue = now + qint64(delayMs) * 1000000 * 37 / 10 + 1234567;
            }
        }
        wasZero = atZero;
        if (stopDue >= 0 && clock.nsecsElapsed() >= stopDue &&
            form.lesson().lesson().Run() == lesson::RunState::Running)
            form.controls().stopButton->click();
    });
    probe.start();
    form.controls().runButton->click();
    while (form.lesson().RunInProgress()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const qint64 ended = clock.nsecsElapsed();
    probe.stop();
    Pace pace;
    pace.periodMs = double(lastWrap - firstWrap) / periods / 1e6;
    pace.ratio = pace.periodMs / (nSteps * delayMs);
    pace.stopLatencyMs = double(ended - stopDue) / 1e6;
    return pace;
}
}  // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int periods = argc > 1 ? std::atoi(argv[1]) : 0;
    MainWindow form;
    std::printf("%-8s %-8s %-12s %-12s %-8s %s\n", "n_steps", "delay", "target_ms", "period_ms",
                "ratio", "stop_latency_ms");
    for (int delay : {10, 200}) {
        const int k = periods > 0 ? periods : (delay == 10 ? 50 : 5);
        const Pace p = measure(form, delay, k);
        const int nSteps = form.lesson().lesson().State().n_steps;
        std::printf("%-8d %-8d %-12d %-12.2f %-8.4f %.1f\n", nSteps, delay, nSteps * delay,
                    p.periodMs, p.ratio, p.stopLatencyMs);
    }
    return 0;
}
