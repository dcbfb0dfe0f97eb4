#include "core/distance_rules.h"

#include "core/extended.h"

#include <limits>

using ext::Extended;

double HoldInWorkingRange(double w) {
    if (!(w > 1)) w = 1;
    if (w > 3) w = 3;
    return w;
}

int UpDownPositionFor(double w) {
    // A double times 100 fits exactly into the 64-bit mantissa of the
    // extended numbers, so only the final rounding decides a tie.
    const Extended position = ext::RoundHalfEven(Extended(w) * Extended(100));
    if (position >= Extended(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (position <= Extended(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(position.ToInt64());
}

double StepByHundredth(double w, int button) {
    const Extended scaled = Extended(w) * Extended(100);
    const double stepped = static_cast<double>(button == 0 ? scaled + Extended(1) : scaled - Extended(1));
    return stepped / 100;
}
