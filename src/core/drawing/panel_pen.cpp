#include "core/drawing/panel_pen.h"


#include <algorithm>

namespace {
// A text cell of the panel's few characters is far narrower than this.
constexpr std::int64_t kTextReach = 400;

// Diagonal lines cannot be shortened without moving their pixels; the
// panel's are at most a phasor long, so any that comes near the reach has
// coordinates of this size at most.
constexpr std::int64_t kIntSafe = std::int64_t(1) << 30;

bool IntSafe(std::int64_t v) { return v > -kIntSafe && v < kIntSafe; }
}  // namespace

PanelPen::PanelPen(const PanelTarget& target)
    : canvas_(target.canvas), left_(std::int64_t(target.reach.left) - kMargin),
      top_(std::int64_t(target.reach.top) - kMargin),
      right_(std::int64_t(target.reach.right()) + kMargin),
      bottom_(std::int64_t(target.reach.bottom()) + kMargin), x_(target.canvas.PenPos().x),
      y_(target.canvas.PenPos().y) {}

bool PanelPen::Touches(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) const {
    return std::max(x1, x2) >= left_ && std::min(x1, x2) <= right_ && std::max(y1, y2) >= top_ &&
           std::min(y1, y2) <= bottom_;
}

// Brought in to twice the margin, so that an outline drawn there with any
// pen the panel uses stays outside the reach.
std::int64_t PanelPen::ClampX(std::int64_t x) const {
    return std::clamp(x, left_ - kMargin, right_ + kMargin);
}

std::int64_t PanelPen::ClampY(std::int64_t y) const {
    return std::clamp(y, top_ - kMargin, bottom_ + kMargin);
}

void PanelPen::MoveTo(std::int64_t x, std::int64_t y) {
    x_ = x;
    y_ = y;
    canvasThere_ = ClampX(x) == x && ClampY(y) == y;
    if (canvasThere_) canvas_.MoveTo(int(x), int(y));
}

void PanelPen::Line(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    if (!Touches(x1, y1, x2, y2)) {
        canvasThere_ = false;
        return;
    }
    std::int64_t fx = x1, fy = y1, tx = x2, ty = y2;
    if (y1 == y2 || x1 == x2) {
        // Straight along an axis: far ends can be brought in.
        fx = ClampX(x1);
        tx = ClampX(x2);
        fy = ClampY(y1);
        ty = ClampY(y2);
    } else if (!IntSafe(x1) || !IntSafe(y1) || !IntSafe(x2) || !IntSafe(y2)) {
        canvasThere_ = false;
        return;
    }
    if (!canvasThere_ || fx != x1 || fy != y1) canvas_.MoveTo(int(fx), int(fy));
    canvas_.LineTo(int(tx), int(ty));
    canvasThere_ = tx == x2 && ty == y2;
}

void PanelPen::Rectangle(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    if (!Touches(x1, y1, x2 - 1, y2 - 1)) return;
    canvas_.Rectangle(int(ClampX(x1)), int(ClampY(y1)), int(ClampX(x2)), int(ClampY(y2)));
}

void PanelPen::Ellipse(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    if (!Touches(x1, y1, x2 - 1, y2 - 1)) return;
    if (!IntSafe(x1) || !IntSafe(y1) || !IntSafe(x2) || !IntSafe(y2)) return;
    canvas_.Ellipse(int(x1), int(y1), int(x2), int(y2));
}

void PanelPen::TextOut(std::int64_t x, std::int64_t y, std::string_view text) {
    if (x > right_ || x < left_ - kTextReach) return;
    if (y > bottom_ || y < top_ - kTextReach) return;
    canvas_.TextOut(int(x), int(y), text);
}
