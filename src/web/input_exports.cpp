// The rules of the page's keys and pointer, which are the window's: the
// full-screen view's keys (input::ViewActionForKey) and a press that may
// become a drag, its moves handed on once a frame (input::PointerDrag).
// Times are the page's milliseconds (performance.now()).

#include "core/input/pointer_drag.h"
#include "core/input/view_keys.h"

#include <emscripten/emscripten.h>

#include <cmath>
#include <optional>

// A drag and what its last call said: the point to hand on, and when to
// call again.
struct PageDrag {
    explicit PageDrag(double startDistance) : drag(startDistance) {}
    int Say(const std::optional<raster::Point>& p) {
        if (p) handed = *p;
        return p ? 1 : 0;
    }

    input::PointerDrag drag;
    raster::Point handed;
    double dueAt = -1;
};

namespace {
input::Millis Millis(double now) { return input::Millis(std::floor(now)); }
}  // namespace

extern "C" {

// The action of a key as KeyboardEvent.key names it; ctrl, alt and meta
// held where not 0.
EMSCRIPTEN_KEEPALIVE int view_key_action(const char* key, int ctrl, int alt, int meta) {
    return int(input::ViewActionForKey(key ? key : "", {ctrl != 0, alt != 0, meta != 0}));
}
EMSCRIPTEN_KEEPALIVE const char* view_action_name(int action) {
    return input::ViewActionName(input::ViewAction(action));
}

// A drag on the map: the pointer's position in CSS pixels, the map pixel
// it is on. Press, move, due and end return 1 where a map pixel is to be
// handed on now (pointer_drag_x, pointer_drag_y); after a move,
// pointer_drag_due_at is when to call pointer_drag_due, or -1.
EMSCRIPTEN_KEEPALIVE PageDrag* pointer_drag_create(double startDistance) {
    return new PageDrag(startDistance);
}
EMSCRIPTEN_KEEPALIVE void pointer_drag_press(PageDrag* d, double px, double py, double now) {
    d->dueAt = -1;
    d->drag.Press({px, py}, Millis(now));
}
EMSCRIPTEN_KEEPALIVE int pointer_drag_move(PageDrag* d, double px, double py, int x, int y, double now) {
    const input::MoveThrottle::Outcome outcome = d->drag.Move({px, py}, {x, y}, Millis(now));
    d->dueAt = outcome.dueAt ? double(*outcome.dueAt) : -1;
    return d->Say(outcome.handOn);
}
EMSCRIPTEN_KEEPALIVE double pointer_drag_due_at(PageDrag* d) { return d->dueAt; }
EMSCRIPTEN_KEEPALIVE int pointer_drag_due(PageDrag* d, double now) { return d->Say(d->drag.Due(Millis(now))); }
EMSCRIPTEN_KEEPALIVE int pointer_drag_end(PageDrag* d) { return d->Say(d->drag.End()); }
EMSCRIPTEN_KEEPALIVE int pointer_drag_x(PageDrag* d) { return d->handed.x; }
EMSCRIPTEN_KEEPALIVE int pointer_drag_y(PageDrag* d) { return d->handed.y; }

}  // extern "C"
