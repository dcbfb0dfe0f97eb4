#include "platform/soft_extended.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

// Sine, cosine and arccosine of SoftExtended values. Each is worked out in
// binary fixed point with 192 fraction bits, using 32-bit limbs and 64-bit
// products only, and then rounded once to 64 bits. The error of the fixed
// point work is a few dozen units of 2^-192. The smallest results the
// program meets are near 2^-62 (the cosine at 270 degrees), so some 60 bits
// below the 64th bit of any result are right, and the one rounding is the
// correct one.

namespace ext {

namespace {
constexpr int kLimbs = 7;           // 32-bit limbs, least significant first
constexpr int kFractionLimbs = 6;   // 192 fraction bits; the top limb is the integer part
constexpr int kFractionBits = 32 * kFractionLimbs;

struct Wide {
    std::uint32_t limb[kLimbs] = {};
    bool negative = false;
};

// pi/2 and pi, truncated to 192 fraction bits.
constexpr Wide kHalfPi{{0x14cf98e8, 0x52049c11, 0x01b839a2, 0x898cc517, 0x42d18469, 0x921fb544,
                        0x00000001}, false};
constexpr Wide kPi{{0x299f31d0, 0xa4093822, 0x03707344, 0x13198a2e, 0x85a308d3, 0x243f6a88,
                    0x00000003}, false};
// 2/pi truncated to 384 bits, all of them fraction.
constexpr int kTwoOverPiLimbs = 12;
constexpr std::uint32_t kTwoOverPi[kTwoOverPiLimbs] = {
    0x09d1921c, 0x06492eea, 0x424dd2e0, 0xb7246e3a, 0xdebbc561, 0xfe5163ab,
    0x3c439041, 0xdb629599, 0xf534ddc0, 0xfc2757d1, 0x4e441529, 0xa2f9836e};

Wide Integer(std::uint32_t v) {
    Wide w;
    w.limb[kFractionLimbs] = v;
    return w;
}

bool IsZero(const Wide& a) {
    for (std::uint32_t l : a.limb)
        if (l) return false;
    return true;
}

int CompareMagnitude(const Wide& a, const Wide& b) {
    for (int i = kLimbs - 1; i >= 0; --i)
        if (a.limb[i] != b.limb[i]) return a.limb[i] < b.limb[i] ? -1 : 1;
    return 0;
}

// |a| + |b| and |a| - |b| (the latter for |a| >= |b|); the sign is the
// caller's.
Wide AddMagnitudes(const Wide& a, const Wide& b) {
    Wide r;
    std::uint64_t carry = 0;
    for (int i = 0; i < kLimbs; ++i) {
        const std::uint64_t s = std::uint64_t(a.limb[i]) + b.limb[i] + carry;
        r.limb[i] = static_cast<std::uint32_t>(s);
        carry = s >> 32;
    }
    return r;
}
Wide SubtractMagnitudes(const Wide& a, const Wide& b) {
    Wide r;
    std::uint64_t borrow = 0;
    for (int i = 0; i < kLimbs; ++i) {
        const std::uint64_t d = std::uint64_t(a.limb[i]) - b.limb[i] - borrow;
        r.limb[i] = static_cast<std::uint32_t>(d);
        borrow = (d >> 32) & 1;
    }
    return r;
}

Wide Add(const Wide& a, const Wide& b) {
    if (a.negative == b.negative) {
        Wide r = AddMagnitudes(a, b);
        r.negative = a.negative;
        return r;
    }
    const bool aLarger = CompareMagnitude(a, b) >= 0;
    Wide r = aLarger ? SubtractMagnitudes(a, b) : SubtractMagnitudes(b, a);
    r.negative = aLarger ? a.negative : b.negative;
    if (IsZero(r)) r.negative = false;
    return r;
}
Wide Negated(Wide a) {
    a.negative = !a.negative && !IsZero(a);
    return a;
}
Wide Subtract(const Wide& a, const Wide& b) { return Add(a, Negated(b)); }

// The product, cut to 192 fraction bits. Partial products that lie wholly
// below the last limb are left out: together they are worth less than
// kLimbs units of 2^-192.
Wide Multiply(const Wide& a, const Wide& b) {
    std::uint32_t product[2 * kLimbs] = {};
    for (int i = 0; i < kLimbs; ++i) {
        if (a.limb[i] == 0) continue;
        std::uint64_t carry = 0;
        for (int j = i < kFractionLimbs - 1 ? kFractionLimbs - 1 - i : 0; j < kLimbs; ++j) {
            const std::uint64_t t = std::uint64_t(a.limb[i]) * b.limb[j] + product[i + j] + carry;
            product[i + j] = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        product[i + kLimbs] = static_cast<std::uint32_t>(carry);
    }
    Wide r;
    for (int k = 0; k < kLimbs; ++k) r.limb[k] = product[k + kFractionLimbs];
    r.negative = (a.negative != b.negative) && !IsZero(r);
    return r;
}

Wide MultiplySmall(Wide a, std::uint32_t m) {
    std::uint64_t carry = 0;
    for (std::uint32_t& l : a.limb) {
        const std::uint64_t t = std::uint64_t(l) * m + carry;
        l = static_cast<std::uint32_t>(t);
        carry = t >> 32;
    }
    return a;
}

Wide DivideSmall(Wide a, std::uint32_t d) {
    std::uint64_t rem = 0;
    for (int i = kLimbs - 1; i >= 0; --i) {
        const std::uint64_t cur = (rem << 32) | a.limb[i];
        a.limb[i] = static_cast<std::uint32_t>(cur / d);
        rem = cur % d;
    }
    if (IsZero(a)) a.negative = false;
    return a;
}

// 32 bits of a little-endian limb array starting at bit `position`, which
// may lie below bit 0 or run past the top (zeros there).
std::uint32_t BitsAt(const std::uint32_t* limbs, int count, int position) {
    const auto limbAt = [&](int i) -> std::uint64_t {
        return i >= 0 && i < count ? limbs[i] : 0;
    };
    const int index = position >= 0 ? position / 32 : -((-position + 31) / 32);
    const int offset = position - 32 * index;
    const std::uint64_t pair = limbAt(index) | (limbAt(index + 1) << 32);
    return static_cast<std::uint32_t>(pair >> offset);
}

Wide Shifted(const Wide& a, int bitsRight) {
    Wide r;
    for (int k = 0; k < kLimbs; ++k) r.limb[k] = BitsAt(a.limb, kLimbs, 32 * k + bitsRight);
    r.negative = a.negative && !IsZero(r);
    return r;
}

int TopBit(const Wide& a) {  // -1 for zero
    for (int i = kLimbs - 1; i >= 0; --i)
        if (a.limb[i]) return 32 * i + 63 - LeadingZeros(a.limb[i]);
    return -1;
}

// The value of a finite SoftExtended below 2^31; bits below 2^-192 are cut.
Wide FromExtended(const SoftExtended& x) {
    Wide r;
    if (x.IsZero()) return r;
    const std::uint32_t parts[2] = {static_cast<std::uint32_t>(x.Mantissa()),
                                    static_cast<std::uint32_t>(x.Mantissa() >> 32)};
    // The mantissa's lowest bit has the weight 2^(exponent - 63).
    const int lowest = x.Exponent() - 63 + kFractionBits;
    for (int k = 0; k < kLimbs; ++k) r.limb[k] = BitsAt(parts, 2, 32 * k - lowest);
    r.negative = x.Negative() && !IsZero(r);
    return r;
}

SoftExtended ToExtended(const Wide& a) {
    const int top = TopBit(a);
    if (top < 0) return SoftExtended();
    const auto bits64 = [&](int position) {
        return std::uint64_t(BitsAt(a.limb, kLimbs, position)) |
               (std::uint64_t(BitsAt(a.limb, kLimbs, position + 32)) << 32);
    };
    const std::uint64_t high = bits64(top - 63);
    const std::uint64_t low = bits64(top - 127);
    bool sticky = false;
    for (int position = top - 159; position > -32 && !sticky; position -= 32)
        sticky = BitsAt(a.limb, kLimbs, position) != 0;
    return SoftExtended::Rounded(a.negative, top - kFractionBits, high, low, sticky);
}

// Coefficients of a power series, worked out once: coefficient k is
// coefficient k - 1 times first(k) / second(k).
template <int Count, class Ratio>
std::array<Wide, Count> Coefficients(Ratio ratio) {
    std::array<Wide, Count> c;
    c[0] = Integer(1);
    for (std::uint32_t k = 1; k < Count; ++k) {
        const auto [up, down] = ratio(k);
        c[k] = DivideSmall(MultiplySmall(c[k - 1], up), down);
    }
    return c;
}

// sum of (-1)^k c[k] y^k, by Horner's rule.
template <std::size_t Count>
Wide AlternatingSeries(const std::array<Wide, Count>& c, const Wide& y) {
    Wide sum = c[Count - 1];
    for (std::size_t k = Count - 1; k-- > 0;) sum = Subtract(c[k], Multiply(sum, y));
    return sum;
}

// Taylor series for |r| <= pi/4: 24 terms take the last one below 2^-200.
constexpr int kTrigTerms = 24;
Wide SinSeries(const Wide& r) {  // r (1 - r^2/3! + r^4/5! - ...)
    static const auto c = Coefficients<kTrigTerms>([](std::uint32_t k) {
        return std::pair<std::uint32_t, std::uint32_t>(1, (2 * k) * (2 * k + 1));
    });
    return Multiply(r, AlternatingSeries(c, Multiply(r, r)));
}
Wide CosSeries(const Wide& r) {  // 1 - r^2/2! + r^4/4! - ...
    static const auto c = Coefficients<kTrigTerms>([](std::uint32_t k) {
        return std::pair<std::uint32_t, std::uint32_t>(1, (2 * k - 1) * (2 * k));
    });
    return AlternatingSeries(c, Multiply(r, r));
}

// |x| = (quadrant + r / (pi/2)) * pi/2 with |r| <= pi/4: x times 2/pi with
// all the bits of 2/pi that count, for |x| < 2^63.
struct Reduced {
    unsigned quadrant;  // modulo 4
    Wide r;
};
Reduced Reduce(const SoftExtended& x) {
    const std::uint32_t m[2] = {static_cast<std::uint32_t>(x.Mantissa()),
                                static_cast<std::uint32_t>(x.Mantissa() >> 32)};
    constexpr int kProductLimbs = kTwoOverPiLimbs + 2;
    std::uint32_t product[kProductLimbs] = {};
    for (int i = 0; i < 2; ++i) {
        std::uint64_t carry = 0;
        for (int j = 0; j < kTwoOverPiLimbs; ++j) {
            const std::uint64_t t = std::uint64_t(m[i]) * kTwoOverPi[j] + product[i + j] + carry;
            product[i + j] = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        product[i + kTwoOverPiLimbs] = static_cast<std::uint32_t>(carry);
    }
    // |x| * 2/pi = product * 2^(exponent - 63 - 384): `point` fraction bits.
    const int point = 63 + 32 * kTwoOverPiLimbs - x.Exponent();
    unsigned quadrant = BitsAt(product, kProductLimbs, point) & 3;
    Wide f;  // the fraction of |x| * 2/pi
    for (int k = 0; k < kFractionLimbs; ++k)
        f.limb[k] = BitsAt(product, kProductLimbs, point - kFractionBits + 32 * k);
    if (f.limb[kFractionLimbs - 1] >> 31) {  // at least a half: to the next quadrant
        quadrant = (quadrant + 1) & 3;
        f = SubtractMagnitudes(Integer(1), f);
        f.negative = true;
    }
    return {quadrant, Multiply(f, kHalfPi)};
}

// Below 2^-33 sine is x and cosine 1 after rounding: x^3/6 and x^2/2 lie
// under half a unit of the 64th bit.
bool Tiny(const SoftExtended& x) { return x.IsZero() || x.Exponent() < -33; }
bool TooLarge(const SoftExtended& x) { return !x.IsFinite() || x.Exponent() >= 63; }

// Square root of 0 <= a <= 1: a scaled by 4^s into [1/4, 1), Newton steps on
// 1/sqrt from a double's first guess, scaled back by 2^-s.
Wide SquareRoot(const Wide& a) {
    const int top = TopBit(a);
    if (top < 0) return a;
    const int s = (kFractionBits - 1 - top) / 2;
    const Wide scaled = Shifted(a, -2 * s);
    const int scaledTop = TopBit(scaled);
    const std::uint64_t head = (std::uint64_t(BitsAt(scaled.limb, kLimbs, scaledTop - 31)) << 32) |
                               BitsAt(scaled.limb, kLimbs, scaledTop - 63);
    const double approx = std::ldexp(static_cast<double>(head), scaledTop - 63 - kFractionBits);
    const double guess = 1.0 / std::sqrt(approx);
    Wide z = FromExtended(SoftExtended(guess));
    for (int i = 0; i < 5; ++i) {
        const Wide az2 = Multiply(scaled, Multiply(z, z));
        z = Shifted(Multiply(z, Subtract(Integer(3), az2)), 1);
    }
    return Shifted(Multiply(scaled, z), s);
}

// Series of arcsine for |x| <= 1/2: x times the sum of a[k] x^(2k) with
// a[k] = (1*3*...*(2k-1)) / (2*4*...*(2k)) / (2k+1); with x^2 <= 1/4, 100
// terms take the last one below 2^-200.
Wide AsinSeries(const Wide& x) {
    constexpr int kTerms = 100;
    static const auto c = [] {
        // (2k-1)!!/(2k)!! first, then each divided by 2k + 1.
        auto a = Coefficients<kTerms>([](std::uint32_t k) {
            return std::pair<std::uint32_t, std::uint32_t>(2 * k - 1, 2 * k);
        });
        for (std::uint32_t k = 1; k < kTerms; ++k) a[k] = DivideSmall(a[k], 2 * k + 1);
        return a;
    }();
    const Wide x2 = Multiply(x, x);
    Wide sum = c[kTerms - 1];
    for (int k = kTerms - 1; k-- > 0;) sum = AddMagnitudes(c[k], Multiply(sum, x2));
    return Multiply(x, sum);
}
}  // namespace

SoftExtended Sin(const SoftExtended& x) {
    if (x.IsNaN() || TooLarge(x)) return SoftExtended::NaN();
    if (Tiny(x)) return x;
    const Reduced red = Reduce(x);
    Wide v;
    switch (red.quadrant) {
    case 0: v = SinSeries(red.r); break;
    case 1: v = CosSeries(red.r); break;
    case 2: v = Negated(SinSeries(red.r)); break;
    default: v = Negated(CosSeries(red.r)); break;
    }
    if (x.Negative()) v = Negated(v);
    return ToExtended(v);
}

SoftExtended Cos(const SoftExtended& x) {
    if (x.IsNaN() || TooLarge(x)) return SoftExtended::NaN();
    if (Tiny(x)) return SoftExtended(1);
    const Reduced red = Reduce(x);
    Wide v;
    switch (red.quadrant) {
    case 0: v = CosSeries(red.r); break;
    case 1: v = Negated(SinSeries(red.r)); break;
    case 2: v = Negated(CosSeries(red.r)); break;
    default: v = SinSeries(red.r); break;
    }
    return ToExtended(v);
}

SoftExtended Acos(const SoftExtended& x) {
    if (x.IsNaN() || Abs(x) > SoftExtended(1)) return SoftExtended::NaN();
    const Wide c = FromExtended(x);
    const Wide half = Shifted(Integer(1), 1);
    Wide result;
    if (CompareMagnitude(c, half) <= 0) {
        result = Subtract(kHalfPi, AsinSeries(c));
    } else {
        // acos c = 2 asin(sqrt((1 - |c|) / 2)), and pi minus that for c < 0.
        Wide oneMinus = SubtractMagnitudes(Integer(1), c);
        const Wide twice = Shifted(AsinSeries(SquareRoot(Shifted(oneMinus, 1))), -1);
        result = c.negative ? Subtract(kPi, twice) : twice;
    }
    return ToExtended(result);
}

}  // namespace ext
