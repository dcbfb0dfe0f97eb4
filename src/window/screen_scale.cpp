#include "window/screen_scale.h"

#include "window/control_layout.h"

#include <cmath>

namespace {
// A maximized window's title bar and borders on the usual desktops take up
// to about 40 pixels in height and 8 in width at 96 dpi.
constexpr QSize kFrameAllowance(8, 40);
}  // namespace

QSize WindowLayoutExtent(int menuBarHeight) {
    return QSize(kClientExtentWidth, kClientExtentHeight + menuBarHeight) + kFrameAllowance;
}

int FittingScaleFactor(double desktopScale, const QSize& available, const QSize& layout) {
    // Also a NaN or a scale below 1 ends up at 1.
    if (!(desktopScale >= 1.5)) return 1;
    // Far beyond any screen; keeps the products below in range.
    const int largest = static_cast<int>(std::floor(std::fmin(desktopScale, 64.0) + 0.5));
    for (int factor = largest; factor > 1; --factor)
        if (static_cast<long long>(layout.width()) * factor <= available.width() &&
            static_cast<long long>(layout.height()) * factor <= available.height())
            return factor;
    return 1;
}
