#pragma once

// Extended real numbers in software: a 64-bit mantissa with its leading bit
// explicit, as the x87 extended format has it, and every operation rounded
// once to the nearest such number, ties to even. Only integer arithmetic is
// used, so the results are the same bit for bit whatever the processor and
// compiler, also where long double is just double (32-bit ARM, MSVC) or a
// 113-bit number (64-bit ARM).
//
// The exponent range is that of the extended format (overflow gives an
// infinity, results below 2^-16382 become zero); subnormals are not kept,
// since no value the program forms comes anywhere near them.

#include <cstdint>

namespace ext {

class SoftExtended {
public:
    constexpr SoftExtended() = default;  // +0
    explicit SoftExtended(double d);
    explicit SoftExtended(std::int64_t i);
    explicit SoftExtended(int i) : SoftExtended(static_cast<std::int64_t>(i)) {}

    // The number (-1)^negative * mantissa * 2^(exponent - 63); the mantissa
    // must have its top bit set.
    static constexpr SoftExtended FromParts(bool negative, std::int32_t exponent,
                                            std::uint64_t mantissa) {
        SoftExtended x;
        x.kind_ = Kind::Finite;
        x.negative_ = negative;
        x.exponent_ = exponent;
        x.mantissa_ = mantissa;
        return x;
    }
    static SoftExtended Infinity(bool negative);
    static SoftExtended NaN();

    // Rounded to the nearest double, ties to even.
    explicit operator double() const;
    // The integer of an integral value with |value| < 2^63.
    std::int64_t ToInt64() const;

    bool IsNaN() const { return kind_ == Kind::NaN; }
    bool IsFinite() const { return kind_ == Kind::Zero || kind_ == Kind::Finite; }
    bool IsZero() const { return kind_ == Kind::Zero; }
    bool Negative() const { return negative_; }
    std::int32_t Exponent() const { return exponent_; }
    std::uint64_t Mantissa() const { return mantissa_; }

    SoftExtended operator-() const {
        SoftExtended x = *this;
        if (kind_ != Kind::NaN) x.negative_ = !negative_;
        return x;
    }
    friend SoftExtended operator+(const SoftExtended& a, const SoftExtended& b);
    friend SoftExtended operator-(const SoftExtended& a, const SoftExtended& b) { return a + -b; }
    friend SoftExtended operator*(const SoftExtended& a, const SoftExtended& b);
    friend SoftExtended operator/(const SoftExtended& a, const SoftExtended& b);
    friend bool operator==(const SoftExtended& a, const SoftExtended& b);
    friend bool operator<(const SoftExtended& a, const SoftExtended& b);
    friend bool operator!=(const SoftExtended& a, const SoftExtended& b) { return !(a == b); }
    friend bool operator>(const SoftExtended& a, const SoftExtended& b) { return b < a; }
    friend bool operator<=(const SoftExtended& a, const SoftExtended& b) { return a < b || a == b; }
    friend bool operator>=(const SoftExtended& a, const SoftExtended& b) { return b <= a; }

    // Rounds a mantissa given with 64 further bits below it (and a sticky
    // bit for anything further down) to 64 bits, ties to even. `high` must
    // have its top bit set.
    static SoftExtended Rounded(bool negative, std::int64_t exponent, std::uint64_t high,
                                std::uint64_t low, bool sticky);

private:
    enum class Kind : std::uint8_t { Zero, Finite, Infinite, NaN };
    Kind kind_ = Kind::Zero;
    bool negative_ = false;
    std::int32_t exponent_ = 0;
    std::uint64_t mantissa_ = 0;

    static SoftExtended Zero(bool negative) {
        SoftExtended x;
        x.negative_ = negative;
        return x;
    }
    friend SoftExtended Sqrt(const SoftExtended& x);
    friend SoftExtended Trunc(const SoftExtended& x);
    friend SoftExtended RoundHalfEven(const SoftExtended& x);
};

// Leading zero bits of a 64-bit number (64 for 0), in plain C++ for every
// compiler.
inline int LeadingZeros(std::uint64_t v) {
    if (v == 0) return 64;
    int n = 0;
    for (int shift = 32; shift > 0; shift >>= 1)
        if ((v >> (64 - shift)) == 0) {
            n += shift;
            v <<= shift;
        }
    return n;
}

SoftExtended Sqrt(const SoftExtended& x);
// Toward zero, and to the nearest integer with ties to even.
SoftExtended Trunc(const SoftExtended& x);
SoftExtended RoundHalfEven(const SoftExtended& x);
inline SoftExtended Abs(const SoftExtended& x) { return x.Negative() ? -x : x; }

// Sine, cosine and arccosine, correctly rounded: worked out to some 190
// bits and rounded once. Sine and cosine take |x| < 2^63 (anything larger
// gives NaN; the program's angles stay below a few thousand radians).
SoftExtended Sin(const SoftExtended& x);
SoftExtended Cos(const SoftExtended& x);
SoftExtended Acos(const SoftExtended& x);

}  // namespace ext
