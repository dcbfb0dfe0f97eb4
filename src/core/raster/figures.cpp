#include "core/raster/figures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace raster {

namespace {

using i64 = std::int64_t;

// Pixels first..last of a row or column.
struct Range {
    i64 first, last;
    bool empty() const { return last < first; }
};

// The pixels whose centres lie in (lo2 / 2, hi2 / 2], bounds in half
// pixels: the toolkit's stroked outlines left out a centre on their left or
// top edge and kept one on their right or bottom edge.
Range CentresIn(i64 lo2, i64 hi2) { return {FloorDiv(lo2 - 1, 2) + 1, FloorDiv(hi2 - 1, 2)}; }

// The rows of a figure that lie in the buffer.
Range VisibleRows(const SpanWriter& out, Range rows) {
    return {std::max<i64>(rows.first, 0), std::min<i64>(rows.last, i64(out.height()) - 1)};
}

// ---- Exact products for the ellipse test ------------------------------

// Unsigned numbers of 192 bits in 32-bit limbs, lowest first: an ellipse
// test multiplies four numbers below 2^41, whatever ints the figure has.
struct Wide {
    std::uint32_t limb[6] = {};
};

Wide Square(std::uint64_t v) {
    Wide r;
    const std::uint64_t lo = v & 0xffffffffu, hi = v >> 32;
    const std::uint64_t parts[3] = {lo * lo, 2 * lo * hi, hi * hi};  // v < 2^41: 2 lo hi < 2^64
    std::uint64_t carry = 0;
    for (int i = 0; i < 6; ++i) {
        std::uint64_t sum = carry;
        if (i < 3) sum += parts[i] & 0xffffffffu;
        if (i >= 1 && i < 4) sum += parts[i - 1] >> 32;
        r.limb[i] = std::uint32_t(sum);
        carry = sum >> 32;
    }
    return r;
}

Wide Multiply(const Wide& a, const Wide& b) {
    std::uint64_t acc[7] = {};
    for (int i = 0; i < 6; ++i)
        for (int j = 0; i + j < 6; ++j) {
            const std::uint64_t p = std::uint64_t(a.limb[i]) * b.limb[j];
            acc[i + j] += p & 0xffffffffu;
            acc[i + j + 1] += p >> 32;
        }
    Wide r;
    std::uint64_t carry = 0;
    for (int i = 0; i < 6; ++i) {
        const std::uint64_t sum = acc[i] + carry;
        r.limb[i] = std::uint32_t(sum);
        carry = sum >> 32;
    }
    return r;
}

Wide Add(const Wide& a, const Wide& b) {
    Wide r;
    std::uint64_t carry = 0;
    for (int i = 0; i < 6; ++i) {
        const std::uint64_t sum = std::uint64_t(a.limb[i]) + b.limb[i] + carry;
        r.limb[i] = std::uint32_t(sum);
        carry = sum >> 32;
    }
    return r;
}

bool Less(const Wide& a, const Wide& b) {
    for (int i = 5; i >= 0; --i)
        if (a.limb[i] != b.limb[i]) return a.limb[i] < b.limb[i];
    return false;
}

std::uint64_t Magnitude(i64 v) { return v < 0 ? std::uint64_t(-v) : std::uint64_t(v); }

// An axis-parallel ellipse in 1/64 pixel: centre (cx, cy), half axes a, b.
// A pixel belongs to it when its centre lies strictly inside.
struct Oval {
    i64 cx, cy, a, b;
    bool exists() const { return a > 0 && b > 0; }
};

// The pixels of row y inside the ellipse; empty if none.
Range RowOf(const Oval& e, i64 y) {
    if (!e.exists()) return {0, -1};
    const i64 dy = 64 * y + 32 - e.cy;
    if (Magnitude(dy) >= std::uint64_t(e.b)) return {0, -1};
    // Figures of the usual sizes (half axes below 2^15 / 64 = 512 pixels)
    // need no more than 64 bits: with |u| < a and |dy| < b both terms stay
    // below 2^60. Larger ones take the 192-bit products.
    constexpr i64 kSmall = i64(1) << 15;
    const bool small = e.a < kSmall && e.b < kSmall;
    const std::uint64_t a2s = small ? std::uint64_t(e.a) * std::uint64_t(e.a) : 0;
    const std::uint64_t b2s = small ? std::uint64_t(e.b) * std::uint64_t(e.b) : 0;
    const std::uint64_t rowPartSmall = small ? Magnitude(dy) * Magnitude(dy) * a2s : 0;
    const std::uint64_t limitSmall = a2s * b2s;
    Wide a2, b2, rowPart, limit;
    if (!small) {
        a2 = Square(std::uint64_t(e.a));
        b2 = Square(std::uint64_t(e.b));
        rowPart = Multiply(Square(Magnitude(dy)), a2);
        limit = Multiply(a2, b2);
    }
    // Whether pixel x is not beyond the boundary on the side of `sign`.
    auto within = [&](i64 x, int sign) {
        const i64 u = 64 * x + 32 - e.cx;
        if (sign * u <= 0) return true;
        if (small) {
            // Beyond the half axis the pixel is outside whatever the row.
            if (Magnitude(u) >= std::uint64_t(e.a)) return false;
            return Magnitude(u) * Magnitude(u) * b2s + rowPartSmall < limitSmall;
        }
        return Less(Add(Multiply(Square(Magnitude(u)), b2), rowPart), limit);
    };
    // A floating-point guess of the boundary, then the exact test decides.
    const double half = double(e.a) * std::sqrt(double(e.b - dy) * double(e.b + dy)) / double(e.b);
    i64 right = i64(std::floor((double(e.cx) + half - 32.0) / 64.0));
    while (within(right + 1, 1)) ++right;
    while (!within(right, 1)) --right;
    i64 left = i64(std::ceil((double(e.cx) - half - 32.0) / 64.0));
    while (within(left - 1, -1)) --left;
    while (!within(left, -1)) ++left;
    return {left, right};
}

// A band of pen width around the ellipse inscribed in the box from
// (x1, y1) to (x1 + w', y1 + h'), filled without smoothing: pixel centres
// inside the ellipse grown by half the pen and not inside the one shrunk by
// it. The toolkit approximated that band by curves and came out thinner;
// these insets (1/64 pixel) were measured against it and take away about
// 40 % of the pixels that differ. The thin pen comes here only for boxes
// too large for the midpoint walk; it keeps its full width, so that its
// band has no gaps.
constexpr i64 kOuterInset = 4;
constexpr i64 kInnerInset = 2;

void BandEllipse(SpanWriter& out, i64 x1, i64 y1, i64 w, i64 h, const FigurePaint& paint, i64 pen) {
    const i64 outerInset = pen > 1 ? kOuterInset : 0, innerInset = pen > 1 ? kInnerInset : 0;
    const i64 cx = 64 * x1 + 32 * w, cy = 64 * y1 + 32 * h;
    const Oval shape{cx, cy, 32 * w, 32 * h};
    const Oval outer{cx, cy, 32 * w + 32 * pen - outerInset, 32 * h + 32 * pen - outerInset};
    const Oval inner{cx, cy, 32 * w - 32 * pen + innerInset, 32 * h - 32 * pen + innerInset};
    const Range rows = VisibleRows(out, {FloorDiv(cy - outer.b, 64) - 1, FloorDiv(cy + outer.b, 64) + 1});
    for (i64 y = rows.first; y <= rows.last; ++y) {
        if (paint.filled) {
            const Range fill = RowOf(shape, y);
            out.Span(fill.first, fill.last, y, paint.brush);
        }
        const Range o = RowOf(outer, y);
        if (o.empty()) continue;
        const Range i = RowOf(inner, y);
        if (i.empty()) {
            out.Span(o.first, o.last, y, paint.pen);
        } else {
            out.Span(o.first, i.first - 1, y, paint.pen);
            out.Span(i.last + 1, o.last, y, paint.pen);
        }
    }
}

// The 1-pixel outline: the classic midpoint walk along one quarter,
// mirrored into the four. w' and h' are the box's size less one, so the
// half axes w'/2 and h'/2 may be halves; the decision values are kept 16
// times larger, which makes them whole. Each step paints its rows at once,
// brush before pen, in the order of the walk: on very flat figures a later
// step's fill covers an earlier step's outline on a shared row, as it did
// with the toolkit. Sizes up to 2^15 keep every value within 64 bits.
void MidpointEllipse(SpanWriter& out, i64 x1, i64 y1, i64 w, i64 h, const FigurePaint& paint) {
    const i64 a2 = w * w, b2 = h * h;  // 4 (w'/2)^2 and 4 (h'/2)^2
    const i64 midX = x1 + (w + 1) / 2, midY = y1 + (h + 1) / 2;
    // Quarter points x0..x (a run on one row), y from the centre.
    auto paintStep = [&](i64 x, i64 y, i64 run) {
        const i64 rightFirst = midX + x - run + 1, rightLast = midX + x;
        const i64 leftFirst = midX - (w & 1) - x;
        const i64 leftLast = std::min(leftFirst + run - 1, rightFirst - 1);
        const i64 top = midY - y, bottom = midY + y - (h & 1);
        const bool twoRows = bottom > top;
        if (paint.filled && leftLast + 1 < rightFirst) {
            out.Span(leftLast + 1, rightFirst - 1, top, paint.brush);
            if (twoRows) out.Span(leftLast + 1, rightFirst - 1, bottom, paint.brush);
        }
        out.Span(leftFirst, leftLast, top, paint.pen);
        out.Span(rightFirst, rightLast, top, paint.pen);
        if (twoRows) {
            out.Span(leftFirst, leftLast, bottom, paint.pen);
            out.Span(rightFirst, rightLast, bottom, paint.pen);
        }
    };
    i64 x = 0, y = (h + 1) / 2, runStart = 0;
    // Where the curve is flatter than 45 degrees: a step right, sometimes down.
    i64 d = 4 * b2 - 2 * a2 * h + a2;
    while (a2 * (2 * y - 1) > 2 * b2 * (x + 1)) {
        if (d < 0) {
            d += 4 * b2 * (2 * x + 3);
            ++x;
        } else {
            d += 4 * b2 * (2 * x + 3) + 4 * a2 * (2 - 2 * y);
            paintStep(x, y, x - runStart + 1);
            runStart = ++x;
            --y;
        }
    }
    paintStep(x, y, x - runStart + 1);
    // Steeper: a step down, sometimes right.
    d = b2 * (2 * x + 1) * (2 * x + 1) + 4 * a2 * (y - 1) * (y - 1) - a2 * b2;
    const i64 lastY = h & 1;
    while (y > lastY) {
        if (d < 0) {
            d += 4 * b2 * (2 * x + 2) + 4 * a2 * (3 - 2 * y);
            ++x;
        } else {
            d += 4 * a2 * (3 - 2 * y);
        }
        --y;
        paintStep(x, y, 1);
    }
}

}  // namespace

void DrawRectangle(SpanWriter& out, i64 x1, i64 y1, i64 x2, i64 y2, const FigurePaint& paint) {
    if (x2 <= x1 || y2 <= y1) return;
    // The outline follows the line from the top-left corner of pixel
    // (x1, y1) to that of pixel (right, bottom). The thin pen sets the
    // pixels it passes through; a wider one the pixels whose centres lie
    // within half its width of it, so it reaches further out over the top
    // and left edge than over the others.
    const i64 right = x2 - 1, bottom = y2 - 1;
    if (right == x1 && bottom == y1) return;  // a single point shows nothing
    if (paint.filled) {
        const Range rows = VisibleRows(out, {y1, bottom - 1});
        for (i64 y = rows.first; y <= rows.last; ++y) out.Span(x1, right - 1, y, paint.brush);
    }
    const i64 w = std::max(paint.penWidth, 1);
    if (w == 1) {
        const Range rows = VisibleRows(out, {y1, bottom});
        for (i64 y = rows.first; y <= rows.last; ++y) {
            if (y == y1 || y == bottom) {
                out.Span(x1, right, y, paint.pen);
            } else {
                out.Pixel(x1, y, paint.pen);
                out.Pixel(right, y, paint.pen);
            }
        }
        return;
    }
    // A wide outline of a box one pixel thin is a line whose ends the
    // toolkit's miter joins stretch to twice the pen width from each end.
    if (right == x1 || bottom == y1) {
        const i64 alongX = right == x1 ? 0 : 3 * w, alongY = bottom == y1 ? 0 : 3 * w;
        const Range cols = CentresIn(2 * x1 - w - alongX, 2 * right + w + alongX);
        const Range rows = VisibleRows(out, CentresIn(2 * y1 - w - alongY, 2 * bottom + w + alongY));
        for (i64 y = rows.first; y <= rows.last; ++y) out.Span(cols.first, cols.last, y, paint.pen);
        return;
    }
    const Range cols = CentresIn(2 * x1 - w, 2 * right + w);
    const Range rows = VisibleRows(out, CentresIn(2 * y1 - w, 2 * bottom + w));
    const Range holeCols = CentresIn(2 * x1 + w, 2 * right - w);
    const Range holeRows = CentresIn(2 * y1 + w, 2 * bottom - w);
    for (i64 y = rows.first; y <= rows.last; ++y) {
        if (holeCols.empty() || y < holeRows.first || y > holeRows.last) {
            out.Span(cols.first, cols.last, y, paint.pen);
        } else {
            out.Span(cols.first, holeCols.first - 1, y, paint.pen);
            out.Span(holeCols.last + 1, cols.last, y, paint.pen);
        }
    }
}

void DrawEllipse(SpanWriter& out, i64 x1, i64 y1, i64 x2, i64 y2, const FigurePaint& paint) {
    if (x2 <= x1 || y2 <= y1) return;
    const i64 w = x2 - x1 - 1, h = y2 - y1 - 1;
    if (w == 0 && h == 0) return;  // a single point shows nothing
    const int pen = std::max(paint.penWidth, 1);
    if (pen == 1 && h == 0 && w >= 2) {
        // A flat box: the toolkit drew its outline as a line without its
        // last pixel.
        out.Span(x1, x1 + w - 1, y1, paint.pen);
        return;
    }
    if (pen == 1 && w <= 32767 && h <= 32767)
        MidpointEllipse(out, x1, y1, w, h, paint);
    else
        BandEllipse(out, x1, y1, w, h, paint, pen);
}

}  // namespace raster
