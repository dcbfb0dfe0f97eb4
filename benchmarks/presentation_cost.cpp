// What the presentation view and the map's wave field add to a run: the
// frames a real run at the shortest pause draws in two seconds, and the
// processor time of the program's thread per frame (drawing the next step
// and bringing it to the screen), for the window alone, with the view open
// on top of it, and for the window with the wave field shown (which
// changes the whole map at every frame). The
// frames are those of a run at the shortest pause; the time the thread
// waits (in the pauses, or for a busy machine) is not counted, so the
// waiting does not hide the drawing and the figures hold on a busy machine
// too.
//
//   presentation_cost [frames]
// Meant for a real X screen, e.g. (one line)
//   bash tests/e2e/on_virtual_screen.sh 1920x1080 bash -c
//     'openbox --sm-disable & sleep 1; build/benchmarks/presentation_cost 2000'
#include "app/program_window.h"
#include "controls/button.h"
#include "presentation/presentation_command.h"
#include "presentation/presentation_scale.h"
#include "presentation/presentation_view.h"

#include <QApplication>
#include <QScrollBar>
#include <QScreen>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {
double ThreadCpuMicroseconds() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

void Pause(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Frames a run of "lauf" at the shortest pause (10 ms) draws in two
// seconds: what the view costs shows here only where it stretches the
// pauses.
int RunFrames(MainWindow& form) {
    form.controls().pauseSlider->setValue(10);
    int frames = 0;
    const SimulationState& sim = form.lesson().lesson().State();
    int last = sim.step;
    QTimer probe;
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (sim.step != last) ++frames;
        last = sim.step;
    });
    probe.start();
    form.controls().runButton->click();
    Pause(2000);
    form.controls().stopButton->click();
    Pause(100);
    return frames;
}

// Processor time per frame, in microseconds, of a run at the shortest
// pause: the median of blocks of 50 frames, each block's time over its
// frames. A block runs from the end of one pass to the end of the pass 50
// frames later, so it holds 50 frames drawn and brought to the screen (the
// view's catching up and the repaints that asks for).
double FrameCost(MainWindow& form, int frames) {
    constexpr int kBlock = 50;
    LessonController& lesson = form.lesson();
    form.controls().pauseSlider->setValue(10);
    std::vector<double> blocks;
    int passes = 0;
    int last = lesson.lesson().State().step;
    double blockStart = 0;
    QEventLoop loop;
    // Each pass announces the run's next pause once its frame is drawn.
    const QMetaObject::Connection afterPass =
        QObject::connect(&lesson, &LessonController::runChanged, &loop, [&] {
            const int step = lesson.lesson().State().step;
            if (step == last) return;
            last = step;
            const double now = ThreadCpuMicroseconds();
            if (passes++ > 0 && passes % kBlock == 1) {
                blocks.push_back((now - blockStart) / kBlock);
                if (int(blocks.size()) * kBlock >= frames) {
                    lesson.Apply(lesson::command::Stop{});
                    loop.quit();
                    return;
                }
            }
            if (passes % kBlock == 1) blockStart = now;
        });
    lesson.Apply(lesson::command::StartRun{});
    loop.exec();
    QObject::disconnect(afterPass);
    while (lesson.RunInProgress()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    std::sort(blocks.begin(), blocks.end());
    return blocks[blocks.size() / 2];
}
}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int frames = argc > 1 ? std::max(100, std::atoi(argv[1])) : 1000;
    const auto form = MakeProgramWindow();
    Pause(500);  // the window on the screen
    form->lesson().Apply(lesson::command::ChooseSteps{16});

    FrameCost(*form, 100);  // the curves of a period, once
    // Alternately, so that a change in the machine's load meets both.
    std::vector<double> alone, withView, withField;
    for (int round = 0; round < 3; ++round) {
        alone.push_back(FrameCost(*form, frames));
        form->lesson().Apply(lesson::command::ShowField{true});
        withField.push_back(FrameCost(*form, frames));
        form->lesson().Apply(lesson::command::ShowField{false});
        PresentationView& view = OpenPresentationView(*form, form->lesson());
        Pause(500);
        withView.push_back(FrameCost(*form, frames));
        view.close();
        Pause(500);
    }
    alone.push_back(FrameCost(*form, frames));
    const int runAlone = RunFrames(*form);
    OpenPresentationView(*form, form->lesson());
    Pause(500);
    const int runWithView = RunFrames(*form);

    const QSize screen = form->screen()->size() * form->devicePixelRatio();
    std::printf("screen %dx%d, view scale %.3f\n", screen.width(), screen.height(),
                LayOutPresentation(screen).scale());
    std::printf("processor time per frame, window alone:");
    for (double t : alone) std::printf(" %.0f", t);
    std::printf(" us\nwith the view open:");
    for (double t : withView) std::printf(" %.0f", t);
    std::printf(" us\nwindow with the wave field:");
    for (double t : withField) std::printf(" %.0f", t);
    std::printf(" us\n");
    std::printf("frames of a run at 10 ms in 2 s: window alone %d, with the view open %d\n",
                runAlone, runWithView);
    return 0;
}
