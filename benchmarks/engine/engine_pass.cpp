// The engine's own share of a run: processor time of one pass (the next
// step drawn into the lesson's map and panel), with no window and no page,
// for the lessons the side-by-side benchmark also runs in the window, the
// full-screen view and the browser. Built natively and, in the browser
// edition's engine build, as a script for node: the same passes in
// WebAssembly.
//   bench_engine_pass [PASSES]
// prints per lesson "engine <query>: pass <us> us", the slowest pass of a
// run's first period (8 steps, w = 3), while the kept curves fill, and,
// natively, per lesson "engine after a pause <query>: pass <us> us".
#include "core/lesson/lesson.h"
#include "core/picture/lesson_pictures.h"
#include "core/picture/option_link.h"
#include "core/picture/picture.h"
#include "core/picture/picture_options.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {
// Processor time of this thread; in WebAssembly, which has no such clock,
// the time that passed (node runs the module on one thread).
double CpuMicroseconds() {
#ifdef __EMSCRIPTEN__
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
#else
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
#endif
}

// The lesson a link opens, as the page opens it.
void Open(lesson::Lesson& lesson, const char* query) {
    picture::OptionValues options;
    if (picture::CheckOptions(picture::ReadLinkQuery(query), options)) std::exit(2);
    picture::Content content;
    if (picture::PictureForOptions(lesson, options.lesson, content)) std::exit(2);
}

// Microseconds per pass: the median of blocks of 50 passes, after the first
// period (whose kept curves fill once).
double PerPass(const char* query, int passes) {
    lesson::Lesson lesson;
    Open(lesson, query);
    lesson.Apply(lesson::command::StartRun{});
    for (int i = 0; i < 32; ++i) lesson.Apply(lesson::command::Pass{});
    constexpr int kBlock = 50;
    std::vector<double> blocks;
    for (int done = 0; done < passes; done += kBlock) {
        const double start = CpuMicroseconds();
        for (int i = 0; i < kBlock; ++i) lesson.Apply(lesson::command::Pass{});
        blocks.push_back((CpuMicroseconds() - start) / kBlock);
    }
    std::sort(blocks.begin(), blocks.end());
    return blocks[blocks.size() / 2];
}

#ifndef __EMSCRIPTEN__
// Microseconds per pass as a run draws them: each after the run's shortest
// pause (10 ms), asleep as the program waits between frames. Meanwhile the
// machine's other work takes the processor's caches, so the pass finds its
// pictures and tables in memory again: this, not a pass straight after the
// last, is what the engine costs within a real frame. The median pass.
// (WebAssembly under node has no sleep.)
double PerPassAfterPause(const char* query, int passes) {
    lesson::Lesson lesson;
    Open(lesson, query);
    lesson.Apply(lesson::command::StartRun{});
    for (int i = 0; i < 32; ++i) lesson.Apply(lesson::command::Pass{});
    std::vector<double> each;
    for (int i = 0; i < passes; ++i) {
        const timespec pause{0, 10'000'000};
        nanosleep(&pause, nullptr);
        const double start = CpuMicroseconds();
        lesson.Apply(lesson::command::Pass{});
        each.push_back(CpuMicroseconds() - start);
    }
    std::sort(each.begin(), each.end());
    return each[each.size() / 2];
}
#endif

// The slowest pass of a run's first period, in a lesson of its own.
double SlowestFirstPass(const char* query) {
    lesson::Lesson lesson;
    Open(lesson, query);
    lesson.Apply(lesson::command::StartRun{});
    double slowest = 0;
    for (int i = 0; i < 8; ++i) {
        const double start = CpuMicroseconds();
        lesson.Apply(lesson::command::Pass{});
        slowest = std::max(slowest, CpuMicroseconds() - start);
    }
    return slowest;
}
}  // namespace

int main(int argc, char** argv) {
    const int passes = argc > 1 ? std::max(50, std::atoi(argv[1])) : 2000;
    const char* const lessons[] = {"w1=1,00&w2=1,00&steps=16", "w1=3,00&w2=3,00&steps=16",
                                   "w1=1,00&w2=1,00&steps=16&field=1", "w1=3,00&w2=3,00&steps=16&field=1"};
    // Untimed first: WebAssembly is compiled again, optimised, once a page
    // has run it a while.
    PerPass(lessons[0], passes);
    for (const char* query : lessons) std::printf("engine %s: pass %.1f us\n", query, PerPass(query, passes));
    std::printf("engine first period w1=3,00&w2=3,00&steps=8: slowest pass %.1f us\n",
                SlowestFirstPass("w1=3,00&w2=3,00&steps=8"));
#ifndef __EMSCRIPTEN__
    for (const char* query : lessons)
        std::printf("engine after a pause %s: pass %.1f us\n", query, PerPassAfterPause(query, std::max(100, passes / 10)));
#endif
    return 0;
}
