// How long one frame of the phasor panel takes, as a run draws it: advance
// the step, draw the frame's three rows into the panel, remember the step.
// The shortest pause between two frames is 10 ms.
//
// Variants per distance (both distances the same):
//   Frame            the frame drawn into a panel that the main window's
//                    paint box shows, then the changed area shown and the
//                    pending events handled (which brings the panel to the
//                    offscreen screen);
//   WaveRows         the two wave rows only, without the superposition row;
//   DrawingOnly      the three rows drawn into a picture of their own, with
//                    no window and no event handling.
//
// Before them, in the fresh process, the slowest frame of a run's first
// period, while the kept curves and directions fill, for each division with
// a distance of its own (each division has curves of its own).
//
// The distances are set directly, as no command gives a run distances
// beyond 1..3 (1e12 stands for a press far off the map).

#include "window/main_window.h"
#include "controls/picture_box.h"
#include "core/drawing/panel_drawing.h"
#include "lesson_controller/lesson_controller.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <tuple>

namespace {
MainWindow* window = nullptr;

struct Distance {
    const char* name;
    double w;
};
const Distance kDistances[] = {{"1", 1.0}, {"3", 3.0}, {"1e12", 1e12}, {"-1e12", -1e12}};

// A phasor panel with what the lesson keeps for it: pixels, canvas
// settings, the kept curves and the state its drawings read.
struct Panel {
    raster::PixelBuffer pixels{650, 300};
    raster::CanvasState canvasState;
    phasor::ElongationTable curves;
    SimulationState sim;

    // The panel cleared and the frame of step 0 drawn.
    void Prepare(double w, int n_steps) {
        curves = {};
        sim = {};
        sim.w1 = sim.w2 = w;
        sim.n_steps = n_steps;
        sim.trace_px = 140;
        raster::Canvas canvas(pixels, canvasState);
        phasor::ClearPanel(Target(canvas));
        Frame();
    }
    PanelTarget Target(raster::Canvas& canvas) {
        return PanelTarget{canvas, pixels.size(), pixels.rect(), &curves};
    }
    // The next step's frame over the last one; returns the pixels it changed.
    raster::Boxes NextFrame(bool withSuperposition = true) {
        sim.step = AdvanceStep(sim.step, sim.n_steps);
        return Frame(withSuperposition);
    }
    raster::Boxes Frame(bool withSuperposition = true) {
        raster::Canvas canvas(pixels, canvasState);
        const PanelTarget target = Target(canvas);
        phasor::DrawWaveRow(target, sim, phasor::kRedRowY, phasor::kRowRadius, sim.w1, phasor::Red());
        phasor::DrawWaveRow(target, sim, phasor::kBlueRowY, phasor::kRowRadius, sim.w2,
                            phasor::Blue());
        if (withSuperposition)
            phasor::DrawSuperposition(target, sim, phasor::kSumRowY, phasor::kRowRadius, sim.w1,
                                      sim.w2);
        sim.step_prev = sim.step;
        return canvas.TakeChangedArea();
    }
};

Panel* panel = nullptr;

// The window's phasor panel shows the benchmark's panel.
void Prepare(double w, int n_steps = 8) {
    panel->Prepare(w, n_steps);
    window->controls().phasorPanel->setPicture(ImageOf(panel->pixels));
    // The new picture shown whole before the frames: in the program the
    // panel is on the screen before a run starts.
    QCoreApplication::processEvents();
}

// What the window does with a frame drawn: the changed area shown, and the
// events that brings handled.
void Show(const raster::Boxes& area) {
    window->controls().phasorPanel->showChanged(QRegionOf(area));
    QCoreApplication::processEvents();
}

void BM_Frame(benchmark::State& state, double w) {
    Prepare(w);
    for (auto _ : state) Show(panel->NextFrame());
}

void BM_WaveRows(benchmark::State& state, double w) {
    Prepare(w);
    for (auto _ : state) Show(panel->NextFrame(false));
}

void BM_DrawingOnly(benchmark::State& state, double w) {
    raster::PixelBuffer picture(650, 300);
    raster::CanvasState canvasState;
    raster::Canvas canvas(picture, canvasState);
    phasor::ElongationTable curves;
    const PanelTarget target{canvas, picture.size(), picture.rect(), &curves};
    SimulationState sim;
    sim.w1 = sim.w2 = w;
    sim.n_steps = 8;
    sim.trace_px = 140;
    phasor::ClearPanel(target);
    for (auto _ : state) {
        sim.step = AdvanceStep(sim.step, sim.n_steps);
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

void ReportFirstPeriods() {
    const struct {
        int n_steps;
        double w;
    } runs[] = {{8, 3.0}, {16, 3.0}, {4, 1.0}, {12, 1.0}};
    for (const auto& run : runs) {
        Prepare(run.w, run.n_steps);
        double slowest = 0, slowestCpu = 0;
        for (int frame = 0; frame < run.n_steps; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            const double startCpu = ThreadCpuMicroseconds();
            Show(panel->NextFrame());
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
    // The panel outlives the window that shows it.
    auto ownPanel = std::make_unique<Panel>();
    panel = ownPanel.get();
    auto form = std::make_unique<MainWindow>();
    window = form.get();
    QCoreApplication::processEvents();  // the window's first paint is no frame
    ReportFirstPeriods();
    Register("Frame", BM_Frame);
    Register("WaveRows", BM_WaveRows);
    Register("DrawingOnly", BM_DrawingOnly);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
