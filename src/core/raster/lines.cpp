#include "core/raster/lines.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace raster {

namespace {

// Pixels i = 0 .. steps-1 of a line that advances one pixel per step along
// its major axis; the minor coordinate is the midpoint rounding of the
// exact line. Visits only the steps whose major coordinate lies in
// [lo, hi).
template <class Plot>
void Walk(std::int64_t major0, std::int64_t minor0, std::int64_t dMajor, std::int64_t dMinor,
          std::int64_t lo, std::int64_t hi, Plot plot) {
    const std::int64_t steps = std::llabs(dMajor);
    const std::int64_t sMajor = dMajor < 0 ? -1 : 1;
    const std::int64_t sMinor = dMinor < 0 ? -1 : 1;
    const std::int64_t aMinor = std::llabs(dMinor);
    std::int64_t first = 0, last = steps - 1;
    if (sMajor > 0) {
        first = std::max(first, lo - major0);
        last = std::min(last, hi - 1 - major0);
    } else {
        first = std::max(first, major0 - (hi - 1));
        last = std::min(last, major0 - lo);
    }
    if (first > last) return;
    // The minor offset of step i is round(i * minor / steps), halves
    // rounded up: the quotient plus one where twice the remainder reaches
    // steps. End points are ints, so steps < 2^32 and i * minor stays below
    // 2^64: exact in unsigned 64 bits, where its double would not be. One
    // division at the first visible step, then carried on step by step.
    const std::uint64_t uSteps = std::uint64_t(steps), uMinor = std::uint64_t(aMinor);
    const std::uint64_t product = std::uint64_t(first) * uMinor;
    std::uint64_t whole = product / uSteps, rest = product % uSteps;
    for (std::int64_t i = first;; ++i) {
        const std::int64_t share = std::int64_t(whole + (2 * rest >= uSteps ? 1 : 0));
        plot(major0 + sMajor * i, minor0 + sMinor * share);
        if (i == last) break;
        rest += uMinor;  // minor <= steps: at most one carry
        if (rest >= uSteps) {
            rest -= uSteps;
            ++whole;
        }
    }
}

// One edge of a wide line's band, walked down the rows whose centres lie
// in [its top, its bottom): x in 16.16 fixed point at row `top`, and the
// step from row to row.
struct Edge {
    std::int64_t top = 0, bottom = 0;
    std::int64_t x = 0, step = 0;
    int winding = 0;
};

// An edge between two corners in 1/64 pixel, for the rows whose centres
// lie from its upper end (included) to its lower end (left out). Its x is
// kept in 16.16 fixed point half a pixel on, so that rounding down gives
// the first pixel whose centre lies right of the edge. The first row's x
// is worked out from the corner in floating point, later rows add a step
// cut to 16.16: the toolkit's scan conversion did the same, and the cut
// shows in the program's pictures. Each is a single IEEE double operation
// or a chain of them, rounded alike on every processor.
bool MakeEdge(std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by, Edge* e) {
    e->winding = 1;
    if (ay > by) {
        std::swap(ax, bx);
        std::swap(ay, by);
        e->winding = -1;
    }
    e->top = FloorDiv(ay + 31, 64);
    e->bottom = FloorDiv(by - 33, 64);
    if (e->top > e->bottom) return false;
    if (bx == ax) {
        e->x = 32768 + ax * 1024;
        e->step = 0;
        return true;
    }
    const double slope = double(bx - ax) / double(by - ay);
    e->step = std::int64_t(slope * 65536.0);
    e->x = std::int64_t((double(ax) / 64.0 + 0.5 + (double(e->top) + 0.5 - double(ay) / 64.0) * slope) *
                        65536.0);
    return true;
}

}  // namespace

void DrawThinLine(SpanWriter& out, Point from, Point to, Colour colour) {
    const std::int64_t dx = std::int64_t(to.x) - from.x;
    const std::int64_t dy = std::int64_t(to.y) - from.y;
    if (dx == 0 && dy == 0) return;
    if (std::llabs(dx) >= std::llabs(dy))
        Walk(from.x, from.y, dx, dy, 0, out.width(),
             [&](std::int64_t x, std::int64_t y) { out.Pixel(x, y, colour); });
    else
        Walk(from.y, from.x, dy, dx, 0, out.height(),
             [&](std::int64_t y, std::int64_t x) { out.Pixel(x, y, colour); });
}

void DrawWideLine(SpanWriter& out, Point from, Point to, int width, Colour colour) {
    if (from == to || width < 1) return;
    // Wider pens than this the program has no use for; the bound keeps the
    // band's rows and their 16.16 steps well inside 64 bits.
    width = std::min(width, 1 << 16);
    // The band's corners in floating point, worked out as the toolkit did.
    // A line reaching beyond the buffer is first cut to the buffer grown by
    // the pen's reach on each axis, and the cut line keeps the pen's width.
    const double ax = from.x, ay = from.y, bx = to.x, by = to.y;
    const double dx = bx - ax, dy = by - ay;
    const double length2 = dx * dx + dy * dy;
    double relative = double(width) / std::sqrt(length2);  // the width per unit of length
    const double reachX = std::fabs(dy) * relative * 0.5, reachY = std::fabs(dx) * relative * 0.5;
    const double low[2] = {-reachX, -reachY};
    const double high[2] = {double(out.width()) + reachX, double(out.height()) + reachY};
    double pa[2] = {ax, ay}, pb[2] = {bx, by};
    auto inside = [&](const double* p) {
        return p[0] >= low[0] && p[0] <= high[0] && p[1] >= low[1] && p[1] <= high[1];
    };
    if (!inside(pa) || !inside(pb)) {
        const double o[2] = {ax, ay}, d[2] = {dx, dy};
        double t1 = 0, t2 = 1;
        for (int i = 0; i < 2; ++i) {
            if (d[i] == 0) {
                if (o[i] <= low[i] || o[i] >= high[i]) return;
                continue;
            }
            double tLow = (low[i] - o[i]) / d[i], tHigh = (high[i] - o[i]) / d[i];
            if (tLow > tHigh) std::swap(tLow, tHigh);
            t1 = std::max(t1, tLow);
            t2 = std::min(t2, tHigh);
            if (t1 >= t2) return;
        }
        for (int i = 0; i < 2; ++i) {
            pa[i] = o[i] + d[i] * t1;
            pb[i] = o[i] + d[i] * t2;
        }
        const double ex = pa[0] - pb[0], ey = pa[1] - pb[1];
        const double cut2 = ex * ex + ey * ey;
        if (cut2 == 0) return;
        relative *= std::sqrt(length2 / cut2);
    }
    if (pa[1] > pb[1]) std::swap(pa, pb);
    const double offX = (pb[1] - pa[1]) * relative * 0.5, offY = -(pb[0] - pa[0]) * relative * 0.5;
    const double corners[4][2] = {{pa[0] + offX, pa[1] + offY},
                                  {pb[0] + offX, pb[1] + offY},
                                  {pb[0] - offX, pb[1] - offY},
                                  {pa[0] - offX, pa[1] - offY}};
    // From here on integers: corners in 1/64 pixel, rounded down.
    std::int64_t cx[4], cy[4];
    for (int i = 0; i < 4; ++i) {
        cx[i] = std::int64_t(std::floor(corners[i][0] * 64.0));
        cy[i] = std::int64_t(std::floor(corners[i][1] * 64.0));
    }
    Edge edges[4];
    int count = 0;
    std::int64_t first = INT64_MAX, last = INT64_MIN;
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        if (!MakeEdge(cx[i], cy[i], cx[j], cy[j], &edges[count])) continue;
        first = std::min(first, edges[count].top);
        last = std::max(last, edges[count].bottom);
        ++count;
    }
    first = std::max<std::int64_t>(first, 0);
    last = std::min<std::int64_t>(last, std::int64_t(out.height()) - 1);
    for (std::int64_t y = first; y <= last; ++y) {
        // Where the row enters and leaves the band; a pixel whose centre
        // lies exactly on the left edge stays out, on the right edge in.
        std::pair<std::int64_t, int> cross[4];
        int n = 0;
        for (int i = 0; i < count; ++i) {
            const Edge& e = edges[i];
            if (y < e.top || y > e.bottom) continue;
            cross[n++] = {FloorDiv(e.x + (y - e.top) * e.step, 65536), e.winding};
        }
        for (int i = 1; i < n; ++i)  // at most four: sorted by insertion
            for (int j = i; j > 0 && cross[j] < cross[j - 1]; --j) std::swap(cross[j], cross[j - 1]);
        int winding = 0;
        std::int64_t start = 0;
        for (int i = 0; i < n; ++i) {
            const int before = winding;
            winding += cross[i].second;
            if (before == 0 && winding != 0)
                start = cross[i].first;
            else if (before != 0 && winding == 0)
                out.Span(start, cross[i].first - 1, y, colour);
        }
    }
}

}  // namespace raster
