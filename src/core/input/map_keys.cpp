#include "core/input/map_keys.h"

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
}  // namespace

std::optional<lesson::Command> MapKeyCommand(std::string_view key, bool shift, ShortcutModifiers held,
                                             const lesson::Lesson& now) {
    const std::optional<raster::Point> p = now.PointOnMap();
    if (held.Any() || !p) return std::nullopt;
    if (key == "Enter" || key == " ") return lesson::command::PickPoint{*p};
    const int step = shift ? kMapKeyShiftStep : kMapKeyStep;
    for (const ArrowKey& arrow : kArrowKeys)
        if (arrow.key == key) return lesson::command::DragPoint{{p->x + arrow.dx * step, p->y + arrow.dy * step}};
    return std::nullopt;
}

}  // namespace input
