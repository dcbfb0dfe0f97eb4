/*
 * Holds the slit settings within their ranges and hands the arithmetic those the chosen
 * arrangement uses. Each setter checks first and stores after, so a refused value leaves the
 * object as it was; an empty optional means the value was taken. Choose the arrangement before
 * setting a width, since it decides which width is written.
 */
#include "core/slits/slit_setup.h"

#include "core/decimal_text.h"

#include <string>

namespace slits {

namespace {
// Written so that a NaN is out of every range.
bool Within(double value, double lowest, double highest) { return value >= lowest && value <= highest; }

// The value as the messages show it: two decimals and the engine's comma.
std::string Shown(double value) { return HundredthsText(value, ','); }

lesson::Message Refused(lesson::MessageKey key, std::vector<std::string> args) {
    return {key, std::move(args), {}};
}
}  // namespace

int SlitSetup::Slits() const {
    switch (arrangement_) {
        case Arrangement::Grating: return gratingSlits_;
        case Arrangement::SingleSlit: return 1;
        case Arrangement::TwoSources:
        // Both leave the switch for the shared 2 below.
        case Arrangement::DoubleSlit: break;
    }
    return 2;
}

double SlitSetup::Width() const {
    if (arrangement_ == Arrangement::SingleSlit) return singleSlitWidth_;
    // Point sources, even while slitWidth_ holds a double slit's width.
    if (arrangement_ == Arrangement::TwoSources) return 0.0;
    return slitWidth_;
}

SlitGeometry SlitSetup::Geometry() const { return {Slits(), spacing_, Width()}; }

std::optional<lesson::Message> SlitSetup::SetGratingSlits(int slits) {
    if (slits < kMinGratingSlits || slits > kMaxGratingSlits)
        return Refused(lesson::MessageKey::BadGratingSlits, {std::to_string(slits)});
    gratingSlits_ = slits;
    return std::nullopt;
}

std::optional<lesson::Message> SlitSetup::SetSpacing(double spacing) {
    if (!Within(spacing, kMinSpacing, kMaxSpacing))
        return Refused(lesson::MessageKey::BadSlitSpacing, {Shown(spacing)});
    spacing_ = spacing;
    // Keeps slitWidth_ <= spacing_, so neighbouring slits do not overlap: a width of 2 becomes 1.5
    // when the spacing drops from 4 to 1.5. Raising the spacing again does not bring the 2 back.
    if (slitWidth_ > spacing_) slitWidth_ = spacing_;
    return std::nullopt;
}

std::optional<lesson::Message> SlitSetup::SetWidth(double width) {
    if (arrangement_ == Arrangement::SingleSlit) {
        if (!Within(width, kMinSingleSlitWidth, kMaxSingleSlitWidth))
            return Refused(lesson::MessageKey::BadSingleSlitWidth, {Shown(width)});
        singleSlitWidth_ = width;
        return std::nullopt;
    }
    // The upper limit moves with the spacing, so the message carries both.
    if (!Within(width, 0.0, spacing_))
        return Refused(lesson::MessageKey::BadSlitWidth, {Shown(width), Shown(spacing_)});
    slitWidth_ = width;
    return std::nullopt;
}

std::optional<lesson::Message> SlitSetup::SetDirection(double degrees) {
    if (!Within(degrees, kMinDirection, kMaxDirection))
        return Refused(lesson::MessageKey::BadDirection, {Shown(degrees)});
    direction_ = degrees;
    return std::nullopt;
}

}  // namespace slits
