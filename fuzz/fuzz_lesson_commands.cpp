// Reads the input as a sequence of the lesson's commands (any command of
// lesson::Command, made from its plain-number form as the browser page
// sends it: numbers small and large, texts as typed numbers or random
// bytes), extra passes of a run, and copies of the lesson. Two lessons are given every command. After each one the checks
// that every command keeps hold (tests/core/lesson/lesson_invariants.h):
// both lessons the same, every changed pixel and kind of state reported,
// a settled run. Besides:
// - a pass of an idle lesson changes nothing;
// - after "stop" the run is idle, or one pass makes it so;
// - the fields' texts stay within what was typed or a written distance,
//   and the heap stays bounded (the wave curves kept from frame to frame).
// A violation aborts.
#include "core/lesson/command.h"
#include "core/lesson/command_wire.h"
#include "core/lesson/lesson.h"
#include "../tests/core/lesson/lesson_invariants.h"
#include "core/lesson/start_values.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <variant>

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

void Require(const lesson_invariants::Problems& problems) { require(problems.empty()); }

struct Pair {
    Lesson a;
    Lesson b;
    std::size_t typed[2] = {0, 0};  // length of the text last typed into each field

    explicit Pair(const Lesson& start) : a(start), b(start) {}

    Changes Do(const lesson::Command& command) {
        const lesson_invariants::Reportable before(a);
        const Changes changes = a.Apply(command);
        Require(lesson_invariants::Differences(changes, b.Apply(command)));
        Require(lesson_invariants::Differences(a, b));
        Require(lesson_invariants::Reported(before, a, changes));
        Require(lesson_invariants::Settled(a));
        if (const auto* typed = std::get_if<lesson::command::TypeEntry>(&command))
            this->typed[Field(typed->source)] = typed->text.size();
        for (int field : {1, 2})
            require(a.Entry(field).text.size() <= std::max(this->typed[field - 1], kLongestWrittenText));
        return changes;
    }
    // The field a command names: 2, or 1 for any other number.
    static int Field(int source) { return source == 2 ? 1 : 0; }
};

// A plain number of a command's wire form: small whole numbers (fields,
// buttons, steps per period, phase shifts), 16-bit ones (pauses, shifts
// beyond their range), amplitudes within their range and a little beyond,
// map pixels on or beside the map, or any double at all (huge, infinite,
// NaN).
double WireNumber(Input& in) {
    const int shape = in.byte();
    switch (shape % 6) {
    case 0:
    case 1: return (shape / 6) % 40 - 4;
    case 2: return std::int16_t(in.byte() << 8 | in.byte());
    case 3: return (int(in.byte()) - 20) / 100.0;
    case 4: return int(in.byte()) - 28;
    default: {
        const std::string bits = in.bytes(sizeof(double));
        double value = 0;
        std::memcpy(&value, bits.data(), std::min(bits.size(), sizeof value));
        return value;
    }
    }
}

// The command of that kind (its index in lesson::Command), made as the
// page hands commands over: its numbers and its text read from the input.
lesson::Command MakeCommand(int kind, Input& in) {
    double numbers[lesson::kWireNumbers];
    for (double& number : numbers) number = WireNumber(in);
    const std::string text = in.byte() & 1 ? NumberText(in) : in.bytes(in.byte() % 12);
    return *lesson::CommandFromWire(kind, numbers, text);
}

// A started lesson that keeps the wave curves of every step of every
// division across the panel's whole width, made once. Most inputs start
// from a copy of it, so that an input pays for its own actions only.
const Lesson& WarmStart() {
    static const Lesson warm = [] {
        Lesson l;
        l.Apply(lesson::command::StartUp{});
        l.Apply(lesson::command::StartRun{});
        l.Apply(lesson::command::PickPoint{{199, 199}});  // a trace longer than the panel is wide
        for (int n = 4; n <= 16; n += 4) {
            l.Apply(lesson::command::ChooseSteps{n});
            for (int i = 0; i < n; ++i) l.Apply(lesson::command::Pass{});
        }
        l.Apply(lesson::command::Stop{});
        l.Apply(lesson::command::TypeEntry{1, lesson::kStartDistanceText});
        l.Apply(lesson::command::TypeEntry{2, lesson::kStartDistanceText});
        l.Apply(lesson::command::ChooseSteps{lesson::kStartStepCount});
        l.Apply(lesson::command::StartUp{});
        // The wave field for the start's settings, worked out once and
        // shared by every copy, so that an input that shows it pays for
        // painting it only.
        l.Apply(lesson::command::ShowField{true});
        l.Apply(lesson::command::ShowField{false});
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
            pair.Do(lesson::command::TypeEntry{field, text});
        }
        pair.Do(lesson::command::StartUp{});
    }

    constexpr int kKinds = int(std::variant_size_v<lesson::Command>);
    for (int action = 0; action < kMostActions && !in.empty(); ++action) {
        const int op = in.byte() % (kKinds + 2);
        if (op == kKinds) {
            // A copy goes on in the place of the second lesson.
            if (in.byte() & 1)
                pair.b = Lesson(pair.a);
            else
                pair.b = pair.a;
            Require(lesson_invariants::Differences(pair.a, pair.b));
            continue;
        }
        // The passes of a run come more often than any other command.
        const lesson::Command command =
            op == kKinds + 1 ? lesson::Command(lesson::command::Pass{}) : MakeCommand(op, in);
        const bool idle = pair.a.Run() == RunState::Idle;
        const Changes changes = pair.Do(command);
        if (std::holds_alternative<lesson::command::Pass>(command) && idle)
            require(!changes.map() && !changes.panel() && !changes.run);
        if (std::holds_alternative<lesson::command::Stop>(command)) {
            require(pair.a.Run() != RunState::Running);
            if (pair.a.Run() == RunState::Stopping) {
                // One pass, and the run has ended on a whole frame.
                Lesson after = pair.a;
                after.Apply(lesson::command::Pass{});
                require(after.Run() == RunState::Idle);
                require(after.PanelDrawnWith().step == after.State().step);
                require(after.PanelDrawnWith().n_steps == after.State().n_steps);
            }
        }
        const std::size_t heap = HeapInUse();
        require(heap < heapAtStart || heap - heapAtStart <= kMostHeapBytes);
    }
    return 0;
}
