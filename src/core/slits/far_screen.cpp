#include "core/slits/far_screen.h"

#include "core/phasor_math.h"

namespace slits {

namespace {
Extended Fraction(const Extended& turns) { return turns - ext::Trunc(turns); }

// |sum of count unit phasors, each `turns` further on than the one
// before|^2 / count^2. The turn's sine and cosine are worked out once and
// each phasor is the one before turned by them, a complex product: a curve
// needs this for every column, and a sine or cosine costs as much as some
// thirty products. Each product moves the phasor by a few units of its
// 64th bit at most: even after the 19 products of a slit's strips, far
// below anything a pixel shows.
Extended EqualChainIntensity(int count, const Extended& turns) {
    if (count <= 1) return Extended(1);
    const phasor::Direction turn = phasor::DirectionOf(Fraction(turns) * ext::kTwoPi);
    Extended s;
    Extended c(1);
    Extended sumS;
    Extended sumC(1);
    for (int m = 1; m < count; ++m) {
        const Extended nextS = s * turn.cos + c * turn.sin;
        c = c * turn.cos - s * turn.sin;
        s = nextS;
        sumS = sumS + s;
        sumC = sumC + c;
    }
    const Extended n(count);
    return (sumS * sumS + sumC * sumC) / (n * n);
}

// The path difference of neighbouring strips of a slit, in wavelengths.
Extended StripTurns(const SlitGeometry& geometry, const Extended& sinAlpha) {
    return Extended(geometry.width) / Extended(kStripsPerSlit) * sinAlpha;
}
}  // namespace

Extended SinOfDegrees(const Extended& degrees) { return ext::Sin(degrees / Extended(360) * ext::kTwoPi); }

std::vector<Extended> SourceOffsets(const SlitGeometry& geometry) {
    const int strips = geometry.StripsPerSlit();
    std::vector<Extended> offsets;
    offsets.reserve(std::size_t(geometry.Sources()));
    for (int j = 0; j < geometry.slits; ++j) {
        const Extended slit = Extended(j) * Extended(geometry.spacing);
        for (int s = 0; s < strips; ++s)
            offsets.push_back(slit + Extended(geometry.width) * Extended(s) / Extended(kStripsPerSlit));
    }
    return offsets;
}

Extended SlitPhaseDifference(const SlitGeometry& geometry, const Extended& alphaDegrees) {
    return Extended(360) * (Extended(geometry.spacing) * SinOfDegrees(alphaDegrees));
}

PhasorChain ChainAt(const SlitGeometry& geometry, const Extended& alphaDegrees, int step, int n_steps) {
    const Extended sinAlpha = SinOfDegrees(alphaDegrees);
    const Extended stepTurns = Extended(step) / Extended(n_steps);
    const std::vector<Extended> offsets = SourceOffsets(geometry);
    const Extended count(std::int64_t(offsets.size()));
    PhasorChain chain;
    chain.heads.reserve(offsets.size() + 1);
    chain.heads.push_back({});
    for (const Extended& offset : offsets) {
        const Extended angle = (stepTurns - Fraction(offset * sinAlpha)) * ext::kTwoPi;
        const phasor::Direction d = phasor::DirectionOf(angle);
        const ChainPoint& tail = chain.heads.back();
        chain.heads.push_back({tail.x - d.sin / count, tail.y - d.cos / count});
    }
    return chain;
}

Extended IntensityAt(const SlitGeometry& geometry, const Extended& alphaDegrees) {
    const Extended sinAlpha = SinOfDegrees(alphaDegrees);
    const Extended slits =
        EqualChainIntensity(geometry.slits, Extended(geometry.spacing) * sinAlpha);
    return slits * EqualChainIntensity(geometry.StripsPerSlit(), StripTurns(geometry, sinAlpha));
}

Extended EnvelopeAt(const SlitGeometry& geometry, const Extended& alphaDegrees) {
    return EqualChainIntensity(geometry.StripsPerSlit(), StripTurns(geometry, SinOfDegrees(alphaDegrees)));
}

ValuesAtP ValuesAt(const SlitSetup& setup) {
    const SlitGeometry geometry = setup.Geometry();
    // Neighbouring slits are d apart, the single slit's edges b.
    const double apart = geometry.slits == 1 ? geometry.width : geometry.spacing;
    const Extended alpha(setup.Direction());
    ValuesAtP at;
    at.pathDifference = Extended(apart) * SinOfDegrees(alpha);
    at.phaseDifference = Extended(360) * at.pathDifference;
    at.intensity = IntensityAt(geometry, alpha);
    return at;
}

}  // namespace slits
