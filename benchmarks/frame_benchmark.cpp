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

#include "main_window/form1.h"
#include "phasor_panel/panel_drawing.h"
#include "platform/canvas.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {
TForm1* window = nullptr;

struct Distance {
    const char* name;
    double w;
};
const Distance kDistances[] = {{"1", 1.0}, {"3", 3.0}, {"1e12", 1e12}, {"-1e12", -1e12}};

void Prepare(TForm1& form, double w) {
    form.lesson().sim.w1 = w;
    form.lesson().sim.w2 = w;
    form.lesson().sim.n_steps = 8;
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
    const PanelTarget target{canvas, picture.size(), picture.rect()};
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
    Register("Frame", BM_Frame);
    Register("WaveRows", BM_WaveRows);
    Register("DrawingOnly", BM_DrawingOnly);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
