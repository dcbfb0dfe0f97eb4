// Reads the input as a sequence of user actions on the lesson engine:
// typing (random bytes, or numbers with a comma or a full stop), leaving a
// field, the arrows, presses anywhere on or far off the map, "step",
// "lauf", the passes of a run and passes held by a dialog, "stop", the
// pause, the steps per period, P dragged, the map's lines and field, source
// 2's settings, and copies of the lesson. Two lessons are
// given every action. After each one:
// - both hold the same state, texts and pixels, and reported the same;
// - every pixel that changed lies in the areas the action reported;
// - an idle lesson has no pass due, and its panel shows the frame of its
//   step; a run that goes on has one due;
// - after "stop" the run is idle, or one pass makes it so;
// - the fields' texts stay within what was typed or a written distance,
//   and the heap stays bounded (the wave curves kept from frame to frame).
// A violation aborts.
#include "core/lesson/lesson.h"
#include "core/lesson/start_values.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LURENTA_FUZZ_ASAN 1
#endif
#endif
#ifdef LURENTA_FUZZ_ASAN
#include <sanitizer/allocator_interface.h>
#else
#include <malloc.h>
#endif

namespace {

using lesson::Changes;
using lesson::Lesson;
using lesson::PassSchedule;
using lesson::RunState;

// Enough actions to reach any state of a run, few enough that an input
// stays quick.
constexpr int kMostActions = 32;
// The longest text the lesson writes itself: a distance of up to 1e308
// with two decimals.
constexpr std::size_t kLongestWrittenText = 400;
// What two lessons, their copies and the curves they keep may take at
// most beyond what the fuzzer itself holds.
constexpr std::size_t kMostHeapBytes = std::size_t(96) << 20;

void require(bool condition) {
    if (!condition) __builtin_trap();
}

std::size_t HeapInUse() {
#ifdef LURENTA_FUZZ_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return at_ >= size_; }
    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    std::int32_t int32() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v = (v << 8) | byte();
        return std::int32_t(v);
    }
    std::string bytes(std::size_t n) {
        n = std::min(n, size_ - std::min(at_, size_));
        std::string s(reinterpret_cast<const char*>(data_ + at_), n);
        at_ += n;
        return s;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// A number as a user may type it: blanks, a sign, digits with a comma or a
// full stop, an exponent.
std::string NumberText(Input& in) {
    const std::uint8_t shape = in.byte();
    std::string s;
    if (shape & 0x01) s += ' ';
    if (shape & 0x02) s += (shape & 0x04) ? '-' : '+';
    s += std::to_string(in.byte() % 5);
    if (shape & 0x08) {
        s += (shape & 0x10) ? '.' : ',';
        const int digits = in.byte() % 4;
        for (int i = 0; i < digits; ++i) s += char('0' + in.byte() % 10);
    }
    if (shape & 0x20) {
        s += 'e';
        s += std::to_string(int(std::int8_t(in.byte())) % 12);
    }
    if (shape & 0x40) s += ' ';
    return s;
}

void SameChanges(const Changes& a, const Changes& b) {
    require(a.mapArea == b.mapArea && a.panelArea == b.panelArea);
    require(a.entries == b.entries && a.settings == b.settings && a.run == b.run && a.layers == b.layers);
    require(a.error == b.error);
}

void SameLesson(const Lesson& a, const Lesson& b) {
    require(a.Map() == b.Map());
    require(a.Panel() == b.Panel());
    require(a.MapCanvasState() == b.MapCanvasState());
    require(a.PanelCanvasState() == b.PanelCanvasState());
    for (int field : {1, 2}) {
        require(a.Entry(field).text == b.Entry(field).text);
        require(a.Entry(field).arrowPosition == b.Entry(field).arrowPosition);
    }
    const SimulationState& s = a.State();
    const SimulationState& t = b.State();
    require(s.step == t.step && s.step_prev == t.step_prev && s.phase_point == t.phase_point);
    require(s.delay_ms == t.delay_ms && s.n_steps == t.n_steps && s.trace_px == t.trace_px);
    require(s.phase2 == t.phase2 && s.amplitude2 == t.amplitude2 && a.Layers() == b.Layers());
    // Bit for bit: the distances may be any double a press gives.
    require(std::memcmp(&s.w1, &t.w1, sizeof s.w1) == 0);
    require(std::memcmp(&s.w2, &t.w2, sizeof s.w2) == 0);
    require(a.Run() == b.Run() && a.Schedule() == b.Schedule());
    require(a.PanelDrawnWith() == b.PanelDrawnWith());
}

// Every pixel that differs lies in the area.
void Covered(const raster::PixelBuffer& before, const raster::PixelBuffer& after,
             const raster::Rect& area) {
    require(before.size() == after.size());
    for (int y = 0; y < after.height(); ++y) {
        const raster::Colour* was = before.row(y);
        const raster::Colour* is = after.row(y);
        if (std::memcmp(was, is, sizeof(raster::Colour) * std::size_t(after.width())) == 0)
            continue;
        for (int x = 0; x < after.width(); ++x)
            if (was[x] != is[x]) require(area.contains(x, y));
    }
}

// What holds of a lesson between any two actions.
void Settled(const Lesson& l) {
    const bool idle = l.Run() == RunState::Idle;
    require(idle == (l.Schedule() == PassSchedule::None));
    require(idle == !l.RunInProgress());
    if (idle) require(l.PanelDrawnWith().step == l.State().step);
    if (l.State().n_steps == 0) return;  // not started up yet
    require(l.State().delay_ms >= lesson::kMinPauseMs && l.State().delay_ms <= lesson::kMaxPauseMs);
    require(lesson::IsStepCount(l.State().n_steps));
    require(l.State().step >= 0 && l.State().step < l.State().n_steps);
}

struct Pair {
    Lesson a;
    Lesson b;
    std::size_t typed[2] = {0, 0};  // length of the text last typed into each field

    explicit Pair(const Lesson& start) : a(start), b(start) {}

    template <class Action>
    Changes Do(Action&& action) {
        const raster::PixelBuffer map = a.Map();
        const raster::PixelBuffer panel = a.Panel();
        const PassSchedule schedule = a.Schedule();
        const RunState run = a.Run();
        const Changes changes = action(a);
        SameChanges(changes, action(b));
        SameLesson(a, b);
        Covered(map, a.Map(), changes.mapArea);
        Covered(panel, a.Panel(), changes.panelArea);
        if (a.Schedule() != schedule || a.Run() != run) require(changes.run);
        Settled(a);
        for (int field : {1, 2})
            require(a.Entry(field).text.size() <= std::max(typed[field - 1], kLongestWrittenText));
        return changes;
    }
};

// A started lesson that keeps the wave curves of every step of every
// division across the panel's whole width, made once. Most inputs start
// from a copy of it, so that an input pays for its own actions only.
const Lesson& WarmStart() {
    static const Lesson warm = [] {
        Lesson l;
        l.StartUp();
        l.StartRun();
        l.PickPoint({199, 199});  // a trace longer than the panel is wide
        for (int n = 4; n <= 16; n += 4) {
            l.ChooseSteps(n);
            for (int i = 0; i < n; ++i) l.Pass();
        }
        l.Stop();
        l.TypeEntry(1, lesson::kStartDistanceText);
        l.TypeEntry(2, lesson::kStartDistanceText);
        l.ChooseSteps(lesson::kStartStepCount);
        l.StartUp();
        return l;
    }();
    return warm;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Lesson& warm = WarmStart();
    const std::size_t heapAtStart = HeapInUse();
    Input in(data, size);

    // Mostly a copy of the warm lesson; now and then a start-up of a fresh
    // one, maybe after a field was typed into.
    const std::uint8_t opening = in.byte();
    const bool fresh = (opening & 0x07) == 0x07;
    Pair pair(fresh ? Lesson() : warm);
    if (fresh) {
        if (opening & 0x08) {
            const int field = opening & 0x10 ? 2 : 1;
            const std::string text = opening & 0x20 ? NumberText(in) : in.bytes(in.byte() % 8);
            pair.typed[field - 1] = text.size();
            pair.Do([&](Lesson& l) { return l.TypeEntry(field, text); });
        }
        pair.Do([](Lesson& l) { return l.StartUp(); });
    }

    for (int action = 0; action < kMostActions && !in.empty(); ++action) {
        const std::uint8_t op = in.byte();
        const int field = op & 0x80 ? 2 : 1;
        switch (op & 0x0f) {
        case 0: {
            const std::string text = in.bytes(in.byte() % 12);
            pair.typed[field - 1] = text.size();
            pair.Do([&](Lesson& l) { return l.TypeEntry(field, text); });
            break;
        }
        case 1: {
            const std::string text = NumberText(in);
            pair.typed[field - 1] = text.size();
            pair.Do([&](Lesson& l) { return l.TypeEntry(field, text); });
            break;
        }
        case 2:
            pair.Do([&](Lesson& l) { return l.LeaveEntry(field); });
            break;
        case 3: {
            const int button = (op >> 4) & 1;
            pair.Do([&](Lesson& l) { return l.PressArrow(field, button); });
            break;
        }
        case 4: {
            // On the map or just beside it: pressed, or dragged to.
            const int x = int(in.byte()) - 28;
            const raster::Point p{x, int(in.byte()) - 28};
            if (op & 0x10)
                pair.Do([&](Lesson& l) { return l.DragPoint(p); });
            else
                pair.Do([&](Lesson& l) { return l.PickPoint(p); });
            break;
        }
        case 5: {
            // Anywhere at all.
            const std::int32_t x = in.int32();
            const raster::Point p{x, in.int32()};
            pair.Do([&](Lesson& l) { return l.PickPoint(p); });
            break;
        }
        case 6:
            // "step", or one step back.
            if (op & 0x10)
                pair.Do([](Lesson& l) { return l.StepBack(); });
            else
                pair.Do([](Lesson& l) { return l.Step(); });
            break;
        case 7:
            pair.Do([](Lesson& l) { return l.StartRun(); });
            break;
        case 8:
        case 9:
        case 10: {
            const bool idle = pair.a.Run() == RunState::Idle;
            const Changes changes = pair.Do([](Lesson& l) { return l.Pass(); });
            if (idle) require(!changes.map() && !changes.panel() && !changes.run);
            break;
        }
        case 11:
            if (op & 0x10)
                pair.Do([](Lesson& l) { return l.ShowLines(!l.Layers().lines); });
            else if (op & 0x20)
                pair.Do([](Lesson& l) { return l.ShowField(!l.Layers().field); });
            else
                pair.Do([](Lesson& l) { return l.HoldPass(); });
            break;
        case 12: {
            pair.Do([](Lesson& l) { return l.Stop(); });
            require(pair.a.Run() != RunState::Running);
            if (pair.a.Run() == RunState::Stopping) {
                // One pass, and the run has ended on a whole frame.
                Lesson after = pair.a;
                after.Pass();
                require(after.Run() == RunState::Idle);
                require(after.PanelDrawnWith().step == after.State().step);
                require(after.PanelDrawnWith().n_steps == after.State().n_steps);
            }
            break;
        }
        case 13: {
            if (op & 0x10) {
                // Source 2's settings, within their ranges and a little beyond.
                const int phase2 = int(std::int8_t(in.byte())) * 2;
                const double amplitude2 = (int(in.byte()) - 20) / 100.0;
                pair.Do([&](Lesson& l) { return l.SetSources(phase2, amplitude2); });
                break;
            }
            const int high = in.byte();
            const int ms = std::int16_t(high << 8 | in.byte());
            pair.Do([&](Lesson& l) { return l.SetPause(ms); });
            break;
        }
        case 14: {
            const int n = int(in.byte() % 20) - 2;
            pair.Do([&](Lesson& l) { return l.ChooseSteps(n); });
            break;
        }
        case 15:
            // A copy goes on in the place of the second lesson.
            if (op & 0x10)
                pair.b = Lesson(pair.a);
            else
                pair.b = pair.a;
            SameLesson(pair.a, pair.b);
            break;
        }
        const std::size_t heap = HeapInUse();
        require(heap < heapAtStart || heap - heapAtStart <= kMostHeapBytes);
    }
    return 0;
}
