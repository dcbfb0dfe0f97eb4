/*
 * Turns a key press into at most one lesson command, worked out from the lesson's present state,
 * which is read but not changed. While slits are shown the arrows turn their direction; otherwise
 * they move the point on the map, and Enter or space picks it.
 */
#include "core/input/map_keys.h"

#include <algorithm>

namespace input {

namespace {
struct ArrowKey {
    std::string_view key;
    int dx;
    int dy;
};
constexpr ArrowKey kArrowKeys[] = {
    {"ArrowLeft", -1, 0},
    {"ArrowRight", 1, 0},
    {"ArrowUp", 0, -1},
    {"ArrowDown", 0, 1},
};

// A slit arrangement's direction: up the slider with Right and Up.
std::optional<lesson::Command> DirectionKeyCommand(std::string_view key, bool shift, const lesson::Lesson& now) {
    const double step = shift ? kDirectionKeyShiftStep : kDirectionKeyStep;
    // Up has dy = -1, so subtracting dy makes it add a step, 0 - (-1) = 1, while Down gives -1.
    for (const ArrowKey& arrow : kArrowKeys)
        if (arrow.key == key) return DirectionTurned(now, (arrow.dx - arrow.dy) * step);
    return std::nullopt;
}
}  // namespace

lesson::command::SetDirection DirectionTurned(const lesson::Lesson& now, double degrees) {
    // At a limit, a further step outward still gives a command, holding the limit itself.
    return {std::clamp(now.Slits().Direction() + degrees, slits::kMinDirection, slits::kMaxDirection)};
}

std::optional<lesson::Command> MapKeyCommand(std::string_view key, bool shift, ShortcutModifiers held,
                                             const lesson::Lesson& now) {
    if (held.Any()) return std::nullopt;
    if (now.ShowsSlits()) return DirectionKeyCommand(key, shift, now);
    const std::optional<raster::Point> p = now.PointOnMap();
    if (!p) return std::nullopt;
    if (key == "Enter" || key == " ") return lesson::command::PickPoint{*p};
    const int step = shift ? kMapKeyShiftStep : kMapKeyStep;
    for (const ArrowKey& arrow : kArrowKeys)
        if (arrow.key == key) return lesson::command::DragPoint{{p->x + arrow.dx * step, p->y + arrow.dy * step}};
    return std::nullopt;
}

}  // namespace input
