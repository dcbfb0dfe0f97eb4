/*
 * Turns commands into trace text and builds them from plain numbers, without a hand-written case
 * per command. Both directions walk the tuple that a command's Arguments returns and pick an
 * overload by each argument's type: ArgumentText writes it, AddShape declares its wire form,
 * WireReader::Read fills it. A new argument type therefore needs all three, and AddShape must
 * claim as many numbers as Read consumes.
 */
#include "core/lesson/command.h"
#include "core/lesson/command_wire.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

namespace lesson {

namespace {

// ---- One argument, by its type ------------------------------------------------

std::string ArgumentText(int value) { return std::to_string(value); }
std::string ArgumentText(bool value) { return value ? "true" : "false"; }
std::string ArgumentText(double value) {
    char text[32];
    // Seventeen significant digits identify a double exactly, so 0.1 appears as
    // 0.10000000000000001; the longest result, 24 characters, fits the buffer.
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}
std::string ArgumentText(const raster::Point& p) {
    return std::to_string(p.x) + ", " + std::to_string(p.y);
}
std::string ArgumentText(const std::string& text) {
    constexpr std::size_t kShown = 40;
    return "'" + (text.size() > kShown ? text.substr(0, kShown) + "..." : text) + "'";
}

void AddShape(int, std::vector<WireArgument>& into) { into.push_back(WireArgument::Number); }
void AddShape(bool, std::vector<WireArgument>& into) { into.push_back(WireArgument::Number); }
void AddShape(double, std::vector<WireArgument>& into) { into.push_back(WireArgument::Number); }
void AddShape(const raster::Point&, std::vector<WireArgument>& into) {
    into.insert(into.end(), 2, WireArgument::Number);
}
void AddShape(const std::string&, std::vector<WireArgument>& into) {
    into.push_back(WireArgument::Text);
}

// A plain number as an int: toward zero, held within the int range.
int WholeNumber(double number) {
    // NaN would fail both comparisons below and reach the cast, which is undefined for it.
    if (std::isnan(number)) return 0;
    constexpr double kLow = double(std::numeric_limits<int>::min());
    constexpr double kHigh = double(std::numeric_limits<int>::max());
    // The bounds are tested before the cast, since converting a double outside the int range is
    // undefined: 3e9 gives 2147483647, -2.9 gives -2.
    return number <= kLow ? std::numeric_limits<int>::min()
           : number >= kHigh ? std::numeric_limits<int>::max()
                             : int(number);
}

// Fills the arguments of a command from the wire, in their order.
struct WireReader {
    const double (&numbers)[kWireNumbers];
    const std::string& text;
    int next = 0;

    double Number() { return next < kWireNumbers ? numbers[next++] : 0.0; }
    void Read(int& value) { value = WholeNumber(Number()); }
    void Read(bool& value) { value = Number() != 0.0; }
    void Read(double& value) { value = Number(); }
    void Read(raster::Point& p) {
        Read(p.x);
        Read(p.y);
    }
    // Takes no number, so a TypeEntry reads its source from numbers[0] and its text from here.
    void Read(std::string& value) { value = text; }
};

template <class T>
T FromWire(const double (&numbers)[kWireNumbers], const std::string& text) {
    T command;
    WireReader reader{numbers, text};
    // Arguments returns references into command, so reading fills it in place. The comma fold runs
    // left to right, which the reader's counter relies on: SetSlits gets count, spacing and width
    // from numbers 0, 1 and 2.
    std::apply([&](auto&... argument) { (reader.Read(argument), ...); }, T::Arguments(command));
    return command;
}

template <std::size_t... Kind>
std::optional<Command> FromWireOfKind(int kind, const double (&numbers)[kWireNumbers],
                                      const std::string& text, std::index_sequence<Kind...>) {
    // Stays empty when no index equals kind, as for a negative one.
    std::optional<Command> command;
    ((kind == int(Kind) ? (command = FromWire<std::variant_alternative_t<Kind, Command>>(numbers, text), 0) : 0), ...);
    return command;
}

template <std::size_t... Kind>
std::vector<WireShape> ShapesOf(std::index_sequence<Kind...>) {
    std::vector<WireShape> shapes;
    (
        [&] {
            using T = std::variant_alternative_t<Kind, Command>;
            WireShape shape{T::kName, {}};
            const T blank{};
            std::apply([&](const auto&... argument) { (AddShape(argument, shape.arguments), ...); },
                       T::Arguments(blank));
            shapes.push_back(std::move(shape));
        }(),
        ...);
    return shapes;
}

// A kind is a position in the variant, so reordering Command renumbers the wire.
constexpr auto kKinds = std::make_index_sequence<std::variant_size_v<Command>>{};

}  // namespace

std::string Describe(const Command& command) {
    return std::visit(
        [](const auto& c) {
            std::string text = std::string(c.kName) + "(";
            // Empty before the first argument: a command without any reads "step()".
            const char* separator = "";
            std::apply([&](const auto&... argument) {
                ((text += separator, text += ArgumentText(argument), separator = ", "), ...);
            }, c.Arguments(c));
            return text + ")";
        },
        command);
}

std::vector<WireShape> WireShapes() { return ShapesOf(kKinds); }

std::optional<Command> CommandFromWire(int kind, const double (&numbers)[kWireNumbers],
                                       const std::string& text) {
    return FromWireOfKind(kind, numbers, text, kKinds);
}

}  // namespace lesson
