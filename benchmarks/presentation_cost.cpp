// What the presentation view and the map's wave field add to a run: the
// frames a real run at the shortest pause draws in two seconds, and the
// processor time of the program's thread per frame (drawing the next step
// and bringing it to the screen), for the window alone, with the view open
// on top of it, and for the window with the wave field shown (which
// changes the whole map at every frame), and first the slowest frame of
// the lesson's first period in the window. The
// frames are those of a run at the shortest pause; the time the thread
// waits (in the pauses, or for a busy machine) is not counted, so the
// waiting does not hide the drawing and the figures hold on a busy machine
// too.
//
//   presentation_cost [frames] [--w D] [--short] [--window-only]
// --window-only: the window alone, once, with the times a frame waits for
// the event loop or the X server (the thread's switches), for a profiler.
// Meant for a real X screen, e.g. (one line)
//   bash tests/e2e/on_virtual_screen.sh 1920x1080 bash -c
//     'openbox --sm-disable & sleep 1; build/benchmarks/presentation_cost 2000'
#include "app/program_window.h"
#include "controls/enter_click_button.h"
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
#include <string>
#include <vector>

#include <sys/resource.h>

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

// The slowest frame of a run's first period, in microseconds of processor
// time, while the kept curves fill: a frame runs from the end of one pass
// to the end of the next, so it holds the last frame's way to the screen
// and the next pass, after the run's shortest pause as in a lesson.
double SlowestFirstPeriodFrame(MainWindow& form) {
    LessonController& lesson = form.lesson();
    form.controls().pauseSlider->setValue(10);
    const int frames = lesson.lesson().State().n_steps;
    double slowest = 0, last = 0;
    int passes = 0;
    int step = lesson.lesson().State().step;
    QEventLoop loop;
    const QMetaObject::Connection afterPass =
        QObject::connect(&lesson, &LessonController::runChanged, &loop, [&] {
            if (lesson.lesson().State().step == step) return;
            step = lesson.lesson().State().step;
            const double now = ThreadCpuMicroseconds();
            if (passes++ > 0) slowest = std::max(slowest, now - last);
            last = now;
            if (passes > frames) {
                lesson.Apply(lesson::command::Stop{});
                loop.quit();
            }
        });
    lesson.Apply(lesson::command::StartRun{});
    loop.exec();
    QObject::disconnect(afterPass);
    while (lesson.RunInProgress()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return slowest;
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
    const QStringList arguments = app.arguments();
    const int frames = arguments.size() > 1 ? std::max(100, arguments[1].toInt()) : 1000;
    // --w D: both distances D (as typed); --short: the three figures only,
    // one line each, for benchmarks/side_by_side.sh.
    const int wAt = arguments.indexOf("--w");
    const QString w = wAt > 0 && wAt + 1 < arguments.size() ? arguments[wAt + 1] : QString("1,00");
    const bool brief = arguments.contains("--short");
    const auto form = MakeProgramWindow();
    Pause(500);  // the window on the screen
    LessonController& lesson = form->lesson();
    lesson.Apply(lesson::command::TypeEntry{1, w.toStdString()});
    lesson.Apply(lesson::command::TypeEntry{2, w.toStdString()});
    lesson.Apply(lesson::command::StartUpForTypedDistances{});
    lesson.Apply(lesson::command::ChooseSteps{16});

    Pause(200);  // the new settings on the screen
    // A new lesson's first period fills the kept curves; this also does
    // what a first round of frames does for the figures after it.
    const double firstPeriod = SlowestFirstPeriodFrame(*form);
    FrameCost(*form, 100);
    if (arguments.contains("--window-only")) {
        rusage before, after;
        getrusage(RUSAGE_THREAD, &before);
        const double cost = FrameCost(*form, frames);
        getrusage(RUSAGE_THREAD, &after);
        std::printf("window w=%s: frame %.1f us, %.2f voluntary and %.2f forced switches a frame\n",
                    w.toStdString().c_str(), cost, double(after.ru_nvcsw - before.ru_nvcsw) / frames,
                    double(after.ru_nivcsw - before.ru_nivcsw) / frames);
        return 0;
    }
    // Alternately, so that a change in the machine's load meets both.
    std::vector<double> alone, withView, withField, viewWithField;
    for (int round = 0; round < 3; ++round) {
        alone.push_back(FrameCost(*form, frames));
        lesson.Apply(lesson::command::ShowField{true});
        withField.push_back(FrameCost(*form, frames));
        PresentationView& view = OpenPresentationView(*form, lesson);
        Pause(500);
        viewWithField.push_back(FrameCost(*form, frames));
        lesson.Apply(lesson::command::ShowField{false});
        withView.push_back(FrameCost(*form, frames));
        view.close();
        Pause(500);
    }
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const QSize screen = form->screen()->size() * form->devicePixelRatio();
    const std::string distances = w.toStdString();
    if (brief) {
        std::printf("window w=%s: frame %.1f us\n", distances.c_str(), median(alone));
        std::printf("window w=%s first period: slowest frame %.1f us\n", distances.c_str(), firstPeriod);
        std::printf("window w=%s field: frame %.1f us\n", distances.c_str(), median(withField));
        std::printf("view w=%s: frame %.1f us\n", distances.c_str(), median(withView));
        std::printf("view w=%s field: frame %.1f us\n", distances.c_str(), median(viewWithField));
        return 0;
    }
    alone.push_back(FrameCost(*form, frames));
    const int runAlone = RunFrames(*form);
    OpenPresentationView(*form, lesson);
    Pause(500);
    const int runWithView = RunFrames(*form);

    std::printf("screen %dx%d, view scale %.3f, distances %s\n", screen.width(), screen.height(),
                LayOutPresentation(screen).scale(), distances.c_str());
    const auto print = [](const char* what, const std::vector<double>& times) {
        std::printf("%s:", what);
        for (double t : times) std::printf(" %.0f", t);
        std::printf(" us\n");
    };
    print("processor time per frame, window alone", alone);
    print("with the view open", withView);
    print("window with the wave field", withField);
    print("with the view open and the wave field", viewWithField);
    std::printf("frames of a run at 10 ms in 2 s: window alone %d, with the view open %d\n",
                runAlone, runWithView);
    std::printf("slowest frame of the first period: %.0f us\n", firstPeriod);
    return 0;
}
