#pragma once

// The arrangements the lesson can show besides its two sources, and their
// settings: the double slit, the grating and the single slit, seen from a
// far screen where P is given by its direction.

#include "core/message.h"

#include <optional>

namespace slits {

enum class Arrangement { TwoSources, DoubleSlit, Grating, SingleSlit };

// The ranges of the settings. Distances are in wavelengths, the direction
// in degrees from the slits' normal.
inline constexpr int kMinGratingSlits = 2;
inline constexpr int kMaxGratingSlits = 20;
inline constexpr double kMinSpacing = 0.5;
inline constexpr double kMaxSpacing = 10.0;
inline constexpr double kMinSingleSlitWidth = 0.5;
inline constexpr double kMaxSingleSlitWidth = 10.0;
inline constexpr double kMinDirection = -89.0;
inline constexpr double kMaxDirection = 89.0;

// A slit of finite width is this many equal strips, each a source at its
// middle. With it, a single slit is dark exactly where its width times
// sin(direction) is a whole number of wavelengths (below 20).
inline constexpr int kStripsPerSlit = 20;

// What the far-screen arithmetic needs: N slits, neighbours `spacing`
// apart, each `width` wide (0: a point source). A single slit's spacing
// plays no part.
struct SlitGeometry {
    int slits = 2;
    double spacing = 2.0;
    double width = 0.0;
    int StripsPerSlit() const { return width > 0 ? kStripsPerSlit : 1; }
    // One phasor each.
    int Sources() const { return slits * StripsPerSlit(); }
    // Several slits of finite width: the curve has a single slit's envelope.
    bool HasEnvelope() const { return slits > 1 && width > 0; }
    bool operator==(const SlitGeometry& o) const {
        return slits == o.slits && spacing == o.spacing && width == o.width;
    }
};

// The chosen arrangement, its settings and P's direction. Each arrangement
// keeps its own: a grating's slit count stays while the double slit is
// shown, and a single slit's width is not the double slit's. The double
// slit and the grating share spacing and slit width. A setter refuses a
// value out of its range with the message naming the range, and then
// changes nothing.
class SlitSetup {
public:
    Arrangement arrangement() const { return arrangement_; }
    void Choose(Arrangement arrangement) { arrangement_ = arrangement; }

    // N: 2 for the double slit (and the two sources), the grating's count,
    // 1 for the single slit.
    int Slits() const;
    double Spacing() const { return spacing_; }
    // The width of the slits shown: the single slit's, or the double slit's
    // and the grating's.
    double Width() const;
    double Direction() const { return direction_; }
    // The two sources are two point sources `Spacing()` apart: what they
    // are for a P very far away.
    SlitGeometry Geometry() const;

    // The grating's slit count, 2..20, also while another arrangement is
    // shown.
    int GratingSlits() const { return gratingSlits_; }
    std::optional<lesson::Message> SetGratingSlits(int slits);
    // 0.5..10. A slit width beyond the new spacing is brought down to it.
    std::optional<lesson::Message> SetSpacing(double spacing);
    // The width of the arrangement shown: 0.5..10 for the single slit,
    // 0 up to the spacing for the others (the two sources setting the
    // double slit's).
    std::optional<lesson::Message> SetWidth(double width);
    // -89..89 degrees.
    std::optional<lesson::Message> SetDirection(double degrees);

    bool operator==(const SlitSetup& o) const {
        return arrangement_ == o.arrangement_ && gratingSlits_ == o.gratingSlits_ && spacing_ == o.spacing_ &&
               slitWidth_ == o.slitWidth_ && singleSlitWidth_ == o.singleSlitWidth_ &&
               direction_ == o.direction_;
    }
    bool operator!=(const SlitSetup& o) const { return !(*this == o); }

private:
    Arrangement arrangement_ = Arrangement::TwoSources;
    int gratingSlits_ = 5;
    double spacing_ = 2.0;
    double slitWidth_ = 0.0;
    double singleSlitWidth_ = 2.0;
    double direction_ = 0.0;
};

}  // namespace slits
