#include "platform/soft_extended.h"

#include <cmath>
#include <cstring>
#include <limits>

// The four basic operations, the square root and the conversions, each with
// the exact result held in 128 bits (plus a sticky bit for anything below)
// before it is rounded once. Nothing here uses the processor's floating
// point except to build the final double, which is exact by then.

namespace ext {

namespace {
constexpr std::int64_t kMaxExponent = 16383;   // largest extended: just below 2^16384
constexpr std::int64_t kMinExponent = -16382;  // smallest normal extended: 2^-16382
constexpr std::uint64_t kTopBit = std::uint64_t(1) << 63;

// The 128-bit product of two 64-bit numbers, from 32-bit halves so that
// the same code runs on 32-bit processors.
void Multiply64(std::uint64_t a, std::uint64_t b, std::uint64_t& high, std::uint64_t& low) {
    const std::uint64_t aLow = a & 0xffffffffu, aHigh = a >> 32;
    const std::uint64_t bLow = b & 0xffffffffu, bHigh = b >> 32;
    const std::uint64_t ll = aLow * bLow, lh = aLow * bHigh, hl = aHigh * bLow, hh = aHigh * bHigh;
    const std::uint64_t middle = (ll >> 32) + (lh & 0xffffffffu) + (hl & 0xffffffffu);
    low = (middle << 32) | (ll & 0xffffffffu);
    high = hh + (lh >> 32) + (hl >> 32) + (middle >> 32);
}

// (high * 2^64 + low) / divisor for high < divisor and a divisor with its
// top bit set: the 64-bit quotient and the remainder. Two steps of long
// division in 32-bit digits, each digit guessed from the top digits and
// corrected (Knuth's algorithm D).
std::uint64_t Divide128(std::uint64_t high, std::uint64_t low, std::uint64_t divisor,
                        std::uint64_t& remainder) {
    constexpr std::uint64_t kBase = std::uint64_t(1) << 32;
    const std::uint64_t d1 = divisor >> 32, d0 = divisor & 0xffffffffu;
    const std::uint64_t n1 = low >> 32, n0 = low & 0xffffffffu;
    // One 32-bit digit of the quotient of (top * 2^32 + next) / divisor,
    // where top < divisor; gives the new remainder in `top`.
    const auto digit = [&](std::uint64_t& top, std::uint64_t next) {
        std::uint64_t q = top / d1;
        std::uint64_t rest = top - q * d1;
        while (q >= kBase || q * d0 > ((rest << 32) | next)) {
            --q;
            rest += d1;
            if (rest >= kBase) break;
        }
        top = (top << 32) + next - q * divisor;  // modulo 2^64; the true value is below divisor
        return q;
    };
    std::uint64_t r = high;
    const std::uint64_t q1 = digit(r, n1);
    const std::uint64_t q0 = digit(r, n0);
    remainder = r;
    return (q1 << 32) | q0;
}

struct U128 {
    std::uint64_t high = 0, low = 0;
};
bool Less(U128 a, U128 b) { return a.high != b.high ? a.high < b.high : a.low < b.low; }
U128 Minus(U128 a, U128 b) {
    return {a.high - b.high - (a.low < b.low ? 1 : 0), a.low - b.low};
}
U128 ShiftLeft(U128 a, int bits) {  // 0 < bits < 64
    return {(a.high << bits) | (a.low >> (64 - bits)), a.low << bits};
}

// The integer square root of a 128-bit number at least 2^126, two bits of
// the radicand at a time; gives the remainder radicand - root^2.
std::uint64_t SquareRoot128(U128 radicand, U128& remainder) {
    U128 rem;
    std::uint64_t root = 0;
    for (int i = 63; i >= 0; --i) {
        const std::uint64_t pair = i >= 32 ? (radicand.high >> (2 * (i - 32))) & 3
                                           : (radicand.low >> (2 * i)) & 3;
        rem = ShiftLeft(rem, 2);
        rem.low |= pair;
        // trial = 4 * root + 1, where root < 2^63 until the last step
        U128 trial{root >> 62, (root << 2) | 1};
        root <<= 1;
        if (!Less(rem, trial)) {
            rem = Minus(rem, trial);
            root |= 1;
        }
    }
    remainder = rem;
    return root;
}
}  // namespace

SoftExtended SoftExtended::Infinity(bool negative) {
    SoftExtended x;
    x.kind_ = Kind::Infinite;
    x.negative_ = negative;
    return x;
}

SoftExtended SoftExtended::NaN() {
    SoftExtended x;
    x.kind_ = Kind::NaN;
    return x;
}

SoftExtended SoftExtended::Rounded(bool negative, std::int64_t exponent, std::uint64_t high,
                                   std::uint64_t low, bool sticky) {
    const bool roundBit = (low >> 63) != 0;
    const bool below = (low << 1) != 0 || sticky;
    if (roundBit && (below || (high & 1))) {
        ++high;
        if (high == 0) {
            high = kTopBit;
            ++exponent;
        }
    }
    if (exponent > kMaxExponent) return Infinity(negative);
    if (exponent < kMinExponent) return Zero(negative);
    return FromParts(negative, static_cast<std::int32_t>(exponent), high);
}

SoftExtended::SoftExtended(double d) {
    std::uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    negative_ = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    const std::uint64_t fraction = bits & ((std::uint64_t(1) << 52) - 1);
    if (biased == 0x7ff) {
        kind_ = fraction ? Kind::NaN : Kind::Infinite;
        if (fraction) negative_ = false;
    } else if (biased == 0) {
        if (fraction == 0) return;  // a zero of its sign
        const int zeros = LeadingZeros(fraction);
        kind_ = Kind::Finite;
        exponent_ = 63 - zeros - 1074;
        mantissa_ = fraction << zeros;
    } else {
        kind_ = Kind::Finite;
        exponent_ = biased - 1023;
        mantissa_ = (fraction | (std::uint64_t(1) << 52)) << 11;
    }
}

SoftExtended::SoftExtended(std::int64_t i) {
    if (i == 0) return;
    negative_ = i < 0;
    const std::uint64_t magnitude =
        negative_ ? ~static_cast<std::uint64_t>(i) + 1 : static_cast<std::uint64_t>(i);
    const int zeros = LeadingZeros(magnitude);
    kind_ = Kind::Finite;
    exponent_ = 63 - zeros;
    mantissa_ = magnitude << zeros;
}

SoftExtended::operator double() const {
    switch (kind_) {
    case Kind::NaN: return std::numeric_limits<double>::quiet_NaN();
    case Kind::Infinite:
        return negative_ ? -std::numeric_limits<double>::infinity()
                         : std::numeric_limits<double>::infinity();
    case Kind::Zero: return negative_ ? -0.0 : 0.0;
    case Kind::Finite: break;
    }
    // The grid of doubles around the value: 53 bits for normal numbers,
    // steps of 2^-1074 below them. `drop` bits of the mantissa go.
    const int gridExponent = exponent_ >= -1022 ? exponent_ - 52 : -1074;
    const std::int64_t drop = std::int64_t(gridExponent) - (exponent_ - 63);
    std::uint64_t kept;
    bool roundUp;
    if (drop >= 65) {
        kept = 0;
        roundUp = false;
    } else if (drop == 64) {
        kept = 0;
        roundUp = mantissa_ > kTopBit;  // above half a step; a tie goes to the even 0
    } else {
        kept = mantissa_ >> drop;
        const std::uint64_t rest = mantissa_ & ((std::uint64_t(1) << drop) - 1);
        const std::uint64_t half = std::uint64_t(1) << (drop - 1);
        roundUp = rest > half || (rest == half && (kept & 1));
    }
    if (roundUp) ++kept;
    const double magnitude = std::ldexp(static_cast<double>(kept), gridExponent);
    return negative_ ? -magnitude : magnitude;
}

std::int64_t SoftExtended::ToInt64() const {
    if (kind_ != Kind::Finite || exponent_ < 0) return 0;
    const std::uint64_t magnitude = exponent_ >= 63 ? mantissa_ : mantissa_ >> (63 - exponent_);
    return static_cast<std::int64_t>(negative_ ? std::uint64_t(0) - magnitude : magnitude);
}

SoftExtended operator+(const SoftExtended& a, const SoftExtended& b) {
    using Kind = SoftExtended::Kind;
    if (a.kind_ == Kind::NaN || b.kind_ == Kind::NaN) return SoftExtended::NaN();
    if (a.kind_ == Kind::Infinite || b.kind_ == Kind::Infinite) {
        if (a.kind_ == Kind::Infinite && b.kind_ == Kind::Infinite && a.negative_ != b.negative_)
            return SoftExtended::NaN();
        return a.kind_ == Kind::Infinite ? a : b;
    }
    if (a.kind_ == Kind::Zero && b.kind_ == Kind::Zero)
        return SoftExtended::Zero(a.negative_ && b.negative_);
    if (a.kind_ == Kind::Zero) return b;
    if (b.kind_ == Kind::Zero) return a;

    const bool aLarger = a.exponent_ != b.exponent_ ? a.exponent_ > b.exponent_
                                                     : a.mantissa_ >= b.mantissa_;
    const SoftExtended& big = aLarger ? a : b;
    const SoftExtended& small = aLarger ? b : a;
    const std::int64_t shift = std::int64_t(big.exponent_) - small.exponent_;
    // The smaller operand lined up below the larger one in 128 bits.
    std::uint64_t sHigh = 0, sLow = 0;
    bool sticky = false;
    if (shift == 0) {
        sHigh = small.mantissa_;
    } else if (shift < 64) {
        sHigh = small.mantissa_ >> shift;
        sLow = small.mantissa_ << (64 - shift);
    } else if (shift == 64) {
        sLow = small.mantissa_;
    } else if (shift < 128) {
        sLow = small.mantissa_ >> (shift - 64);
        sticky = (small.mantissa_ << (128 - shift)) != 0;
    } else {
        sticky = true;
    }

    std::int64_t exponent = big.exponent_;
    std::uint64_t high, low;
    if (big.negative_ == small.negative_) {
        low = sLow;
        high = big.mantissa_ + sHigh;
        const bool carry = high < big.mantissa_;
        if (carry) {
            sticky = sticky || (low & 1);
            low = (low >> 1) | (high << 63);
            high = (high >> 1) | kTopBit;
            ++exponent;
        }
    } else {
        // With bits lost below the window the true difference lies a little
        // under big - small: take one unit off and keep the sticky bit.
        // Bits were lost only for shift > 64, and then at most one bit of
        // normalisation follows, far above the lowest bit.
        const std::uint64_t subLow = sLow + (sticky ? 1 : 0);
        const std::uint64_t subHigh = sHigh + (subLow < sLow ? 1 : 0);
        low = std::uint64_t(0) - subLow;
        high = big.mantissa_ - subHigh - (subLow != 0 ? 1 : 0);
        if (high == 0 && low == 0) return SoftExtended();  // exact cancellation gives +0
        int zeros = high != 0 ? LeadingZeros(high) : 64 + LeadingZeros(low);
        if (zeros >= 64) {
            high = low << (zeros - 64);
            low = 0;
        } else if (zeros > 0) {
            high = (high << zeros) | (low >> (64 - zeros));
            low <<= zeros;
        }
        exponent -= zeros;
    }
    return SoftExtended::Rounded(big.negative_, exponent, high, low, sticky);
}

SoftExtended operator*(const SoftExtended& a, const SoftExtended& b) {
    using Kind = SoftExtended::Kind;
    const bool negative = a.negative_ != b.negative_;
    if (a.kind_ == Kind::NaN || b.kind_ == Kind::NaN) return SoftExtended::NaN();
    if (a.kind_ == Kind::Infinite || b.kind_ == Kind::Infinite) {
        if (a.kind_ == Kind::Zero || b.kind_ == Kind::Zero) return SoftExtended::NaN();
        return SoftExtended::Infinity(negative);
    }
    if (a.kind_ == Kind::Zero || b.kind_ == Kind::Zero) return SoftExtended::Zero(negative);
    std::uint64_t high, low;
    Multiply64(a.mantissa_, b.mantissa_, high, low);
    std::int64_t exponent = std::int64_t(a.exponent_) + b.exponent_;
    if (high & kTopBit) {
        ++exponent;
    } else {
        high = (high << 1) | (low >> 63);
        low <<= 1;
    }
    return SoftExtended::Rounded(negative, exponent, high, low, false);
}

SoftExtended operator/(const SoftExtended& a, const SoftExtended& b) {
    using Kind = SoftExtended::Kind;
    const bool negative = a.negative_ != b.negative_;
    if (a.kind_ == Kind::NaN || b.kind_ == Kind::NaN) return SoftExtended::NaN();
    if (a.kind_ == Kind::Infinite)
        return b.kind_ == Kind::Infinite ? SoftExtended::NaN() : SoftExtended::Infinity(negative);
    if (b.kind_ == Kind::Infinite) return SoftExtended::Zero(negative);
    if (b.kind_ == Kind::Zero)
        return a.kind_ == Kind::Zero ? SoftExtended::NaN() : SoftExtended::Infinity(negative);
    if (a.kind_ == Kind::Zero) return SoftExtended::Zero(negative);

    std::int64_t exponent = std::int64_t(a.exponent_) - b.exponent_;
    std::uint64_t numHigh, numLow;
    if (a.mantissa_ < b.mantissa_) {
        numHigh = a.mantissa_;
        numLow = 0;
        --exponent;
    } else {
        numHigh = a.mantissa_ >> 1;
        numLow = a.mantissa_ << 63;
    }
    std::uint64_t remainder;
    const std::uint64_t quotient = Divide128(numHigh, numLow, b.mantissa_, remainder);
    // The next quotient bit, and whether anything remains after it.
    const bool half = remainder >= b.mantissa_ - remainder;
    const std::uint64_t rest = half ? remainder - (b.mantissa_ - remainder) : remainder;
    return SoftExtended::Rounded(negative, exponent, quotient, half ? kTopBit : 0, rest != 0);
}

bool operator==(const SoftExtended& a, const SoftExtended& b) {
    using Kind = SoftExtended::Kind;
    if (a.kind_ == Kind::NaN || b.kind_ == Kind::NaN) return false;
    if (a.kind_ == Kind::Zero || b.kind_ == Kind::Zero) return a.kind_ == b.kind_;
    if (a.kind_ != b.kind_ || a.negative_ != b.negative_) return false;
    return a.kind_ == Kind::Infinite || (a.exponent_ == b.exponent_ && a.mantissa_ == b.mantissa_);
}

bool operator<(const SoftExtended& a, const SoftExtended& b) {
    using Kind = SoftExtended::Kind;
    if (a.kind_ == Kind::NaN || b.kind_ == Kind::NaN) return false;
    const auto sign = [](const SoftExtended& x) {
        return x.kind_ == Kind::Zero ? 0 : x.negative_ ? -1 : 1;
    };
    const int sa = sign(a), sb = sign(b);
    if (sa != sb) return sa < sb;
    if (sa == 0) return false;
    // Same sign: compare magnitudes.
    int order;
    if (a.kind_ == Kind::Infinite || b.kind_ == Kind::Infinite)
        order = (a.kind_ == Kind::Infinite) - (b.kind_ == Kind::Infinite);
    else if (a.exponent_ != b.exponent_)
        order = a.exponent_ < b.exponent_ ? -1 : 1;
    else
        order = a.mantissa_ == b.mantissa_ ? 0 : a.mantissa_ < b.mantissa_ ? -1 : 1;
    return sa > 0 ? order < 0 : order > 0;
}

SoftExtended Sqrt(const SoftExtended& x) {
    using Kind = SoftExtended::Kind;
    if (x.kind_ == Kind::NaN || x.kind_ == Kind::Zero) return x;
    if (x.negative_) return SoftExtended::NaN();
    if (x.kind_ == Kind::Infinite) return x;
    // The radicand lined up so that its root has 64 bits and the exponent
    // halves evenly.
    U128 radicand;
    std::int64_t exponent;
    if (x.exponent_ & 1) {
        radicand = {x.mantissa_, 0};
        exponent = 63 + (std::int64_t(x.exponent_) - 127) / 2;
    } else {
        radicand = {x.mantissa_ >> 1, x.mantissa_ << 63};
        exponent = x.exponent_ / 2;
    }
    U128 remainder;
    const std::uint64_t root = SquareRoot128(radicand, remainder);
    // A root never lies exactly half way; above it when remainder > root.
    const U128 rootWide{0, root};
    const bool above = Less(rootWide, remainder);
    const bool nonzero = remainder.high != 0 || remainder.low != 0;
    return SoftExtended::Rounded(false, exponent, root, above ? kTopBit : 0, nonzero);
}

SoftExtended Trunc(const SoftExtended& x) {
    if (x.kind_ != SoftExtended::Kind::Finite || x.exponent_ >= 63) return x;
    if (x.exponent_ < 0) return SoftExtended::Zero(x.negative_);
    const int drop = 63 - x.exponent_;
    return SoftExtended::FromParts(x.negative_, x.exponent_,
                                   x.mantissa_ & ~((std::uint64_t(1) << drop) - 1));
}

SoftExtended RoundHalfEven(const SoftExtended& x) {
    if (x.kind_ != SoftExtended::Kind::Finite || x.exponent_ >= 63) return x;
    if (x.exponent_ < -1 || (x.exponent_ == -1 && x.mantissa_ == kTopBit))
        return SoftExtended::Zero(x.negative_);  // below a half, or a half going to 0
    if (x.exponent_ == -1) return SoftExtended::FromParts(x.negative_, 0, kTopBit);
    const int drop = 63 - x.exponent_;
    const std::uint64_t unit = std::uint64_t(1) << drop;
    const std::uint64_t rest = x.mantissa_ & (unit - 1);
    const std::uint64_t half = unit >> 1;
    std::uint64_t kept = x.mantissa_ - rest;
    const bool odd = (kept & unit) != 0;
    if (rest > half || (rest == half && odd)) {
        kept += unit;
        if (kept == 0) return SoftExtended::FromParts(x.negative_, x.exponent_ + 1, kTopBit);
    }
    return SoftExtended::FromParts(x.negative_, x.exponent_, kept);
}

}  // namespace ext
