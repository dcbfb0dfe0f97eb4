// How long one frame of the phasor panel takes, as the run loop draws it:
// advance the step, draw the frame sequence into the panel, remember the
// step. The shortest pause between two frames is 10 ms.
//
// Variants per distance (both distances the same):
//   Frame            the frame sequence of the main window, with the
//                    handling of pending events after each wave row (which
//                    also brings the panel to the offscreen screen);
//   WaveRows         the two wave rows only, without the superposition row;
//   DrawingOnly      the three rows drawn into a picture of their own, with
//                    no window and no event handling.
//
// Before them, in the fresh process, the slowest frame of a run's first
// period, while the kept curves and directions fill, for each division with
// a distance of its own (each division has curves of its own).

#include "window/form1.h"
#include "drawing/panel_drawing.h"
#include "drawing/canvas.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

namespace {
TForm1* window = nullptr;

struct Distance {
    const char* name;
    double w;
};
const Distance kDistances[] = {{"1", 1.0}, {"3", 3.0}, {"1e12", 1e12}, {"-1e12", -1e12}};

void Prepare(TForm1& form, double w, int n_steps = 8) {
    form.lesson().sim.w1 = w;
    form.lesson().sim.w2 = w;
    form.lesson().sim.n_steps = n_steps;
    form.lesson().RedrawAll();
}

void NextStep(SimulationState& sim) { sim.step = AdvanceStep(sim.step, sim.n_steps); }

void BM_Frame(benchmark::State& state, double w) {
    Prepare(*window, w);
    for (auto _ : state) {
        NextStep(window->lesson().sim);
        window->lesson().DrawFrameSequence();
        window->lesson().sim.step_prev = window->lesson().sim.step;
    }
}

void BM_WaveRows(benchmark::State& state, double w) {
    Prepare(*window, w);
    for (auto _ : state) {
        NextStep(window->lesson().sim);
        window->lesson().DrawWaveRow(50, 30, window->lesson().sim.w1, phasor::Red());
        window->lesson().DrawWaveRow(130, 30, window->lesson().sim.w2, phasor::Blue());
        window->lesson().sim.step_prev = window->lesson().sim.step;
    }
}

void BM_DrawingOnly(benchmark::State& state, double w) {
    QImage picture(650, 300, QImage::Format_RGB32);
    TCanvas canvas(&picture);
    phasor::ElongationTable curves;
    const PanelTarget target{canvas, picture.size(), picture.rect(), &curves};
    SimulationState sim;
    sim.w1 = sim.w2 = w;
    sim.n_steps = 8;
    sim.trace_px = 140;
    phasor::ClearPanel(target);
    for (auto _ : state) {
        NextStep(sim);
        for (const auto& [y, dist, colour] :
             {std::tuple{50, sim.w1, phasor::Red()}, std::tuple{130, sim.w2, phasor::Blue()}}) {
            phasor::DrawSourcePhasor(target, sim, y, 30, colour);
            phasor::DrawWaveTrace(target, sim, y, 30, dist, colour);
            phasor::DrawPointPhasor(target, sim, y, 30, dist, colour);
        }
        phasor::DrawSuperposition(target, sim, 230, 30, sim.w1, sim.w2);
        sim.step_prev = sim.step;
    }
}

// The processor time of this thread alone, which other programs running
// at the same time do not stretch.
double ThreadCpuMicroseconds() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

void ReportFirstPeriods(TForm1& form) {
    const struct {
        int n_steps;
        double w;
    } runs[] = {{8, 3.0}, {16, 3.0}, {4, 1.0}, {12, 1.0}};
    for (const auto& run : runs) {
        Prepare(form, run.w, run.n_steps);
        double slowest = 0, slowestCpu = 0;
        for (int frame = 0; frame < run.n_steps; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            const double startCpu = ThreadCpuMicroseconds();
            NextStep(form.lesson().sim);
            form.lesson().DrawFrameSequence();
            form.lesson().sim.step_prev = form.lesson().sim.step;
            const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
            slowest = std::max(slowest, took.count());
            slowestCpu = std::max(slowestCpu, ThreadCpuMicroseconds() - startCpu);
        }
        std::printf("FirstPeriod/n_steps=%d/w=%g: slowest frame %.0f us, %.0f us CPU\n", run.n_steps, run.w,
                    slowest, slowestCpu);
    }
    std::fflush(stdout);
}

void Register(const char* name, void (*bench)(benchmark::State&, double)) {
    for (const Distance& d : kDistances)
        benchmark::RegisterBenchmark((std::string(name) + "/w=" + d.name).c_str(), bench, d.w)
            ->Unit(benchmark::kMicrosecond)
            ->Repetitions(9)
            ->ReportAggregatesOnly(true);
}
}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    auto form = std::make_unique<TForm1>();
    window = form.get();
    ReportFirstPeriods(*form);
    Register("Frame", BM_Frame);
    Register("WaveRows", BM_WaveRows);
    Register("DrawingOnly", BM_DrawingOnly);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
