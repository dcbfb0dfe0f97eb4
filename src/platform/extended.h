#pragma once

// The number model of all drawing and distance arithmetic: extended reals
// with a 64-bit mantissa, each operation rounded to the nearest, ties to
// even. The pictures depend on it to the pixel (a hand at 270 degrees ends
// one pixel above the axis at y = 50 but on it at y = 130), so it must not
// change with the compiler's idea of long double.
//
// Where long double is that very format (x86 and x86-64 with GCC or
// Clang), `Extended` is a thin wrapper around it. Everywhere else, and
// wherever LURENTA_SOFTWARE_EXTENDED is defined, it is SoftExtended, which
// works the same numbers out with integers alone. The tests run both on
// x86-64 over every value the program forms and compare them.

#include "platform/soft_extended.h"

#include <cmath>
#include <cstdint>
#include <limits>

#if !defined(LURENTA_SOFTWARE_EXTENDED) && defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64
#define LURENTA_HARDWARE_EXTENDED 1
#endif

namespace ext {

#if LURENTA_HARDWARE_EXTENDED
static_assert(std::numeric_limits<long double>::digits == 64, "x87 extended long double expected");

class HardExtended {
public:
    constexpr HardExtended() = default;
    explicit constexpr HardExtended(double d) : v_(d) {}
    explicit constexpr HardExtended(std::int64_t i) : v_(static_cast<long double>(i)) {}
    explicit constexpr HardExtended(int i) : v_(i) {}
    static HardExtended FromParts(bool negative, std::int32_t exponent, std::uint64_t mantissa) {
        const long double m = std::ldexp(static_cast<long double>(mantissa), exponent - 63);
        return Of(negative ? -m : m);
    }

    explicit operator double() const { return static_cast<double>(v_); }
    std::int64_t ToInt64() const { return static_cast<std::int64_t>(v_); }
    bool IsNaN() const { return std::isnan(v_); }
    bool IsFinite() const { return std::isfinite(v_); }

    HardExtended operator-() const { return Of(-v_); }
    friend HardExtended operator+(HardExtended a, HardExtended b) { return Of(a.v_ + b.v_); }
    friend HardExtended operator-(HardExtended a, HardExtended b) { return Of(a.v_ - b.v_); }
    friend HardExtended operator*(HardExtended a, HardExtended b) { return Of(a.v_ * b.v_); }
    friend HardExtended operator/(HardExtended a, HardExtended b) { return Of(a.v_ / b.v_); }
    friend bool operator==(HardExtended a, HardExtended b) { return a.v_ == b.v_; }
    friend bool operator!=(HardExtended a, HardExtended b) { return a.v_ != b.v_; }
    friend bool operator<(HardExtended a, HardExtended b) { return a.v_ < b.v_; }
    friend bool operator>(HardExtended a, HardExtended b) { return a.v_ > b.v_; }
    friend bool operator<=(HardExtended a, HardExtended b) { return a.v_ <= b.v_; }
    friend bool operator>=(HardExtended a, HardExtended b) { return a.v_ >= b.v_; }

    long double Value() const { return v_; }
    static constexpr HardExtended Of(long double v) {
        HardExtended x;
        x.v_ = v;
        return x;
    }

private:
    long double v_ = 0;
};

inline HardExtended Sqrt(HardExtended x) { return HardExtended::Of(std::sqrt(x.Value())); }
inline HardExtended Trunc(HardExtended x) { return HardExtended::Of(std::trunc(x.Value())); }
// In the default rounding mode: to nearest, ties to even.
inline HardExtended RoundHalfEven(HardExtended x) { return HardExtended::Of(std::nearbyint(x.Value())); }
inline HardExtended Abs(HardExtended x) { return HardExtended::Of(std::fabs(x.Value())); }
inline HardExtended Sin(HardExtended x) { return HardExtended::Of(std::sin(x.Value())); }
inline HardExtended Cos(HardExtended x) { return HardExtended::Of(std::cos(x.Value())); }
inline HardExtended Acos(HardExtended x) { return HardExtended::Of(std::acos(x.Value())); }

using Extended = HardExtended;
inline constexpr bool kHardwareExtended = true;
#else
using Extended = SoftExtended;
inline constexpr bool kHardwareExtended = false;
#endif

// 2*pi rounded to the nearest extended value.
inline const Extended kTwoPi = Extended::FromParts(false, 2, 0xC90FDAA22168C235u);

// Trunc and Round of an extended value as a 64-bit integer, held within
// +-limit (limit < 2^62); NaN gives 0.
inline std::int64_t ClampedInteger(Extended integral, std::int64_t limit) {
    if (integral.IsNaN()) return 0;
    if (integral > Extended(limit)) return limit;
    if (integral < Extended(-limit)) return -limit;
    return integral.ToInt64();
}
inline std::int64_t TruncClamped(Extended v, std::int64_t limit) {
    return ClampedInteger(Trunc(v), limit);
}
inline std::int64_t RoundClamped(Extended v, std::int64_t limit) {
    return ClampedInteger(RoundHalfEven(v), limit);
}

}  // namespace ext
