#include "simulation/distance_rules.h"

#include <cmath>
#include <limits>

double HoldInWorkingRange(double w) {
    if (!(w > 1)) w = 1;
    if (w > 3) w = 3;
    return w;
}

int UpDownPositionFor(double w) {
    // A double times 100 fits exactly into the 64-bit mantissa of long
    // double, so only the final rounding decides a tie.
    const long double position = std::nearbyint(static_cast<long double>(w) * 100);
    if (position >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (position <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(position);
}

double StepByHundredth(double w, int button) {
    const long double scaled = static_cast<long double>(w) * 100;
    const double stepped = static_cast<double>(button == 0 ? scaled + 1 : scaled - 1);
    return stepped / 100;
}
