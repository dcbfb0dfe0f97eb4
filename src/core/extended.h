#pragma once

// The number model of all drawing and distance arithmetic: the x87
// extended format, worked out by MPFR the same way on every processor.
// The pictures depend on it to the pixel (a hand at 270 degrees ends one
// pixel above the axis at y = 50 but on it at y = 130), so it must not
// change with the compiler's idea of long double.
//
// What an Extended guarantees:
// - A 64-bit mantissa, the exponent range of the x87 extended format and
//   its subnormals: results of magnitude 2^16384 and up (after rounding)
//   are infinities, the smallest number is 2^-16445, and results below the
//   normal range 2^-16382 keep only the bits down to 2^-16445.
// - Every operation (+ - * /, Sqrt, Sin, Cos, Acos, and the conversion to
//   double) rounded once to the nearest such number, ties to even: the
//   value an x86-64 long double gives for + - * / and Sqrt, and for Sin,
//   Cos and Acos the correctly rounded value for every argument.
// - Trunc rounds toward zero, RoundHalfEven to the nearest integer with
//   ties to even; both are exact.
// - Comparisons are false with a NaN, as for floating point in hardware.
//
// The number owns its MPFR number and the limbs of its mantissa, so
// copying, moving and destroying it never touches the heap. The exponent
// range is applied to each result here (rounding once more where the
// result is subnormal) instead of through MPFR's process-wide exponent
// limits, which stay at their defaults; MPFR's status flags are set by
// each operation as always but never read.

#include <cstdint>
// mpfr.h declares the intmax_t functions only after <stdint.h>.
#include <stdint.h>
#include <mpfr.h>

namespace ext {

class Extended {
public:
    static constexpr mpfr_prec_t kPrecision = 64;
    // MPFR's exponents e of numbers 0.1xxx... * 2^e.
    static constexpr mpfr_exp_t kMaxExponent = 16384;
    static constexpr mpfr_exp_t kMinNormalExponent = -16381;
    static constexpr mpfr_exp_t kMinSubnormalExponent = kMinNormalExponent - kPrecision + 1;

    Extended() { Init(); }  // +0
    explicit Extended(double d) {
        Init();
        mpfr_set_d(value_, d, MPFR_RNDN);  // exact: a double has 53 bits
    }
    explicit Extended(std::int64_t i) {
        Init();
        mpfr_set_sj(value_, i, MPFR_RNDN);  // exact: 64 bits
    }
    explicit Extended(int i) : Extended(static_cast<std::int64_t>(i)) {}
    Extended(const Extended& other) {
        Init();
        mpfr_set(value_, other.value_, MPFR_RNDN);
    }
    Extended& operator=(const Extended& other) {
        mpfr_set(value_, other.value_, MPFR_RNDN);
        return *this;
    }
    // Nothing to hand over: the mantissa lives inside the object.
    Extended(Extended&& other) noexcept : Extended(static_cast<const Extended&>(other)) {}
    Extended& operator=(Extended&& other) noexcept { return *this = static_cast<const Extended&>(other); }
    ~Extended() = default;  // custom storage: nothing for MPFR to free

    // The number (-1)^negative * mantissa * 2^(exponent - 63).
    static Extended FromParts(bool negative, std::int32_t exponent, std::uint64_t mantissa);

    // Rounded to the nearest double, ties to even.
    explicit operator double() const { return mpfr_get_d(value_, MPFR_RNDN); }
    // The integer part of a value with |value| < 2^63.
    std::int64_t ToInt64() const { return mpfr_get_sj(value_, MPFR_RNDZ); }
    bool IsNaN() const { return mpfr_nan_p(value_) != 0; }
    bool IsFinite() const { return mpfr_number_p(value_) != 0; }

    Extended operator-() const {
        return Of([this](mpfr_ptr r) { return mpfr_neg(r, value_, MPFR_RNDN); });
    }
    friend Extended operator+(const Extended& a, const Extended& b) {
        return Of([&](mpfr_ptr r) { return mpfr_add(r, a.value_, b.value_, MPFR_RNDN); });
    }
    friend Extended operator-(const Extended& a, const Extended& b) {
        return Of([&](mpfr_ptr r) { return mpfr_sub(r, a.value_, b.value_, MPFR_RNDN); });
    }
    friend Extended operator*(const Extended& a, const Extended& b) {
        return Of([&](mpfr_ptr r) { return mpfr_mul(r, a.value_, b.value_, MPFR_RNDN); });
    }
    friend Extended operator/(const Extended& a, const Extended& b) {
        return Of([&](mpfr_ptr r) { return mpfr_div(r, a.value_, b.value_, MPFR_RNDN); });
    }
    friend bool operator==(const Extended& a, const Extended& b) { return mpfr_equal_p(a.value_, b.value_); }
    friend bool operator!=(const Extended& a, const Extended& b) { return !(a == b); }
    friend bool operator<(const Extended& a, const Extended& b) { return mpfr_less_p(a.value_, b.value_); }
    friend bool operator>(const Extended& a, const Extended& b) { return mpfr_greater_p(a.value_, b.value_); }
    friend bool operator<=(const Extended& a, const Extended& b) { return mpfr_lessequal_p(a.value_, b.value_); }
    friend bool operator>=(const Extended& a, const Extended& b) {
        return mpfr_greaterequal_p(a.value_, b.value_);
    }

    // The result of `operation` (int(mpfr_ptr result), rounding to the
    // nearest and returning MPFR's ternary value) as an Extended.
    template <typename Operation>
    static Extended Of(const Operation& operation) {
        Extended result;
        const int ternary = operation(result.value_);
        if (mpfr_regular_p(result.value_)) {
            const mpfr_exp_t e = mpfr_get_exp(result.value_);
            if (e > kMaxExponent || e < kMinNormalExponent)
                result.IntoRange(ternary, &Recompute<Operation>, &operation);
        }
        return result;
    }

    mpfr_srcptr Mpfr() const { return value_; }

private:
    // (64 + bits per limb - 1) / bits per limb: one limb, or two of 32 bits.
    static constexpr int kLimbs = (kPrecision + GMP_NUMB_BITS - 1) / GMP_NUMB_BITS;
    mp_limb_t limbs_[kLimbs];
    mpfr_t value_;

    void Init() {
        mpfr_custom_init(limbs_, kPrecision);
        mpfr_custom_init_set(value_, MPFR_ZERO_KIND, 0, kPrecision, limbs_);
    }

    using Recomputation = int (*)(const void* operation, mpfr_ptr result);
    template <typename Operation>
    static int Recompute(const void* operation, mpfr_ptr result) {
        return (*static_cast<const Operation*>(operation))(result);
    }
    // An overflow becomes an infinity; a result below the normal range is
    // worked out once more at the precision left to it there, so that it
    // is rounded once.
    void IntoRange(int ternary, Recomputation recompute, const void* operation);
};

// 2*pi rounded to the nearest extended value.
inline const Extended kTwoPi = Extended::FromParts(false, 2, 0xC90FDAA22168C235u);

// Square root; toward zero; to the nearest integer with ties to even.
inline Extended Sqrt(const Extended& x) {
    return Extended::Of([&](mpfr_ptr r) { return mpfr_sqrt(r, x.Mpfr(), MPFR_RNDN); });
}
inline Extended Trunc(const Extended& x) {
    return Extended::Of([&](mpfr_ptr r) { return mpfr_trunc(r, x.Mpfr()); });
}
inline Extended RoundHalfEven(const Extended& x) {
    return Extended::Of([&](mpfr_ptr r) { return mpfr_roundeven(r, x.Mpfr()); });
}
inline Extended Abs(const Extended& x) {
    return Extended::Of([&](mpfr_ptr r) { return mpfr_abs(r, x.Mpfr(), MPFR_RNDN); });
}
inline Extended Sin(const Extended& x) {
    return Extended::Of([&](mpfr_ptr r) { return mpfr_sin(r, x.Mpfr(), MPFR_RNDN); });
}
inline Extended Cos(const Extended& x) {
    return Extended::Of([&](mpfr_ptr r) { return mpfr_cos(r, x.Mpfr(), MPFR_RNDN); });
}
inline Extended Acos(const Extended& x) {
    return Extended::Of([&](mpfr_ptr r) { return mpfr_acos(r, x.Mpfr(), MPFR_RNDN); });
}

// Trunc and Round of an extended value as a 64-bit integer, held within
// +-limit (limit < 2^62); NaN gives 0.
inline std::int64_t ClampedInteger(const Extended& integral, std::int64_t limit) {
    if (integral.IsNaN()) return 0;
    if (integral > Extended(limit)) return limit;
    if (integral < Extended(-limit)) return -limit;
    return integral.ToInt64();
}
inline std::int64_t TruncClamped(const Extended& v, std::int64_t limit) {
    return ClampedInteger(Trunc(v), limit);
}
inline std::int64_t RoundClamped(const Extended& v, std::int64_t limit) {
    return ClampedInteger(RoundHalfEven(v), limit);
}

}  // namespace ext
