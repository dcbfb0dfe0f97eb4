// The extended numbers' promises: the x87 format's rounding, exponent range
// and subnormals, checked against the x87 itself where the build has it and
// against values worked out by hand everywhere.

#include "core/extended.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

using ext::Extended;

namespace {
// (-1)^negative * mantissa * 2^(exponent - 63).
Extended Parts(bool negative, int exponent, std::uint64_t mantissa) {
    return Extended::FromParts(negative, exponent, mantissa);
}
// The leading bit, set in the mantissa of a normal number. Alone it makes Parts give 2^exponent,
// so Parts(false, 0, kTop) is 1.
constexpr std::uint64_t kTop = std::uint64_t(1) << 63;
const Extended kOne(1);
// Its last bit is worth 2^16320. Adding half of that, 2^16319, is a tie that goes to the even
// neighbour 2^16384, which is out of range and becomes infinity; adding 2^16318 rounds back to
// this number.
const Extended kLargest = Parts(false, 16383, ~std::uint64_t(0));
const Extended kSmallestNormal = Parts(false, -16382, kTop);
// 2^-16445, the smallest subnormal.
Extended Subnormals(std::uint64_t count) {
    // The lambda passes on MPFR's ternary value, which tells whether and in which direction the
    // result was rounded.
    return Extended::Of([&](mpfr_ptr r) { return mpfr_set_uj_2exp(r, count, -16445, MPFR_RNDN); });
}

std::string Describe(const Extended& x) {
    char text[64];
    mpfr_snprintf(text, sizeof text, "%.20Rg", x.Mpfr());
    return text;
}

::testing::AssertionResult Identical(const Extended& a, const Extended& b) {
    // NaN is unequal even to itself, so two NaNs are matched separately. The sign bit is compared
    // as well because == takes +0 and -0 for equal.
    const bool same = (a.IsNaN() || b.IsNaN())
                          ? a.IsNaN() && b.IsNaN()
                          : a == b && mpfr_signbit(a.Mpfr()) == mpfr_signbit(b.Mpfr());
    if (same) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Describe(a) << " against " << Describe(b);
}

struct Case {
    const char* name;
    Extended got;
    Extended expected;
};
}  // namespace

// Results worked out by hand, the same on every processor.
TEST(Extended, KnownResults) {
    // The gap between 1 and the next number, 2^-63. Half of it added to 1 is a tie, and 1 wins
    // because its last bit is even.
    const Extended ulpOfOne = Parts(false, -63, kTop);
    // Products a hair above a tie whose 64 bits show the tie itself.
    const Extended allOnes = Parts(false, -8000, ~std::uint64_t(0));
    // The "rounded once" cases catch a result rounded first to 64 bits and then again to a
    // subnormal. In the first, (2 - 2^-63) * (1.25 + 2^-63) * 2^-16445 is a hair above 2.5 of the
    // smallest subnormals. Rounded to 64 bits it would become 2.5 exactly, and that tie would go
    // to 2; a single rounding gives 3.
    const std::vector<Case> cases = {
        {"tie to even, down", kOne + ulpOfOne / Extended(2), kOne},
        {"tie to even, up", kOne + ulpOfOne * Extended(1.5), kOne + ulpOfOne * Extended(2)},
        {"beyond the tie", kOne + ulpOfOne * Extended(0.5000001), kOne + ulpOfOne},
        {"one third", kOne / Extended(3), Parts(false, -2, 0xAAAAAAAAAAAAAAABu)},
        {"sqrt 2", ext::Sqrt(Extended(2)), Parts(false, 0, 0xB504F333F9DE6484u)},
        {"2pi to double", Extended(static_cast<double>(ext::kTwoPi)), Extended(2 * M_PI)},
        {"largest stays", kLargest * kOne, kLargest},
        {"overflow", kLargest * Extended(2), kOne / Extended(0)},
        {"overflow by rounding", kLargest + Parts(false, 16383 - 64, kTop), kOne / Extended(0)},
        {"below overflow by a hair", kLargest + Parts(false, 16383 - 65, kTop), kLargest},
        {"negative overflow", -kLargest - kLargest, -kOne / Extended(0)},
        {"first subnormal, exact", kSmallestNormal / Extended(2), Parts(false, -16383, kTop)},
        {"subnormal, rounded to even", Subnormals(5) / Extended(2), Subnormals(2)},
        {"subnormal, rounded up", Subnormals(7) / Extended(2), Subnormals(4)},
        {"above a tie, rounded once", allOnes * Parts(false, -8445, 0xA000000000000001u),
         Subnormals(3)},
        {"above half the smallest, rounded once",
         allOnes * Parts(false, -8447, 0x8000000000000001u), Subnormals(1)},
        {"smallest times 3/4", Subnormals(1) * Extended(0.75), Subnormals(1)},
        {"half the smallest is zero", Subnormals(1) / Extended(2), Extended(0)},
        {"a hair above half the smallest", Subnormals(1) * (Extended(0.5) * (kOne + ulpOfOne)),
         Subnormals(1)},
        {"a hair above, negative", Subnormals(1) * (Extended(-0.5) * (kOne + ulpOfOne)),
         -Subnormals(1)},
        {"beyond the range", Subnormals(1) * Subnormals(1), Extended(0)},
        {"back to normal", Subnormals(3) * Extended(std::ldexp(1.0, 100)),
         Parts(false, -16445 + 101, kTop | (kTop >> 1))},
        {"sine of a subnormal", ext::Sin(Subnormals(3)), Subnormals(3)},
        {"trunc", ext::Trunc(Extended(-2.75)), Extended(-2)},
        {"round half even", ext::RoundHalfEven(Extended(2.5)), Extended(2)},
        {"round half even, odd", ext::RoundHalfEven(Extended(-3.5)), Extended(-4)},
        {"acos of -1", ext::Acos(Extended(-1)), ext::kTwoPi / Extended(2)},
    };
    for (const Case& c : cases) EXPECT_TRUE(Identical(c.got, c.expected)) << c.name;
}

// The double conversion rounds once, also to double's subnormals.
TEST(Extended, ToDoubleRoundsOnce) {
    // A double keeps 53 of the 64 bits, so bit 10 is worth half its last place: alone it is a tie
    // and goes to 1.0, with bit 0 set as well it goes up to 1 + 2^-52. The subnormal case is 1.5 *
    // 2^-1074, a tie between one and two units that goes to two.
    const struct {
        const char* name;
        Extended x;
        double expected;
    } cases[] = {
        {"tie to even", Parts(false, 0, kTop | (std::uint64_t(1) << 10)), 1.0},
        {"above the tie", Parts(false, 0, kTop | (std::uint64_t(1) << 10) | 1),
         1.0 + std::ldexp(1.0, -52)},
        {"double subnormal", Parts(false, -1074, kTop | (kTop >> 1)), std::ldexp(2.0, -1074)},
        {"below double", Subnormals(1), 0.0},
        {"beyond double", kLargest, HUGE_VAL},
    };
    // Compared exactly, since EXPECT_DOUBLE_EQ tolerates a few units in the last place and would
    // hide a second rounding.
    for (const auto& c : cases) EXPECT_EQ(static_cast<double>(c.x), c.expected) << c.name;
}

// Copies keep their own mantissa: a vector that moves its numbers as it
// grows, and assignments in both directions, leave every value as it was.
TEST(Extended, CopiesAreIndependent) {
    std::vector<Extended> values;
    for (int i = 0; i < 100; ++i) values.push_back(Extended(i) / Extended(7));
    for (int i = 0; i < 100; ++i) EXPECT_TRUE(values[i] == Extended(i) / Extended(7)) << i;
    Extended a = values[3];
    Extended b(std::move(values[4]));
    // If a shared its mantissa with values[3], it would now read 5/7. values[4] has been moved
    // from and is not read again.
    values[3] = values[5];
    EXPECT_TRUE(a == Extended(3) / Extended(7));
    EXPECT_TRUE(b == Extended(4) / Extended(7));
    EXPECT_TRUE(values[3] == Extended(5) / Extended(7));
}

// Against the x87 over the whole exponent range, where the build has it:
// every basic operation must give its result bit for bit.
TEST(Extended, MatchesTheX87) {
#if defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64
    // Near one, the exponents lie at most 16 apart, so the mantissas overlap in sums. In the last
    // two ranges the exponents of a product's factors add up to -16000 or less, or to 16000 or
    // more, which takes many products past the ends of the normal range.
    const struct {
        const char* name;
        int lowest;
        int highest;
    } ranges[] = {
        {"near one", -8, 8},
        {"whole range", -16445, 16383},
        {"subnormal results", -16445, -8000},
        {"overflowing results", 8000, 16383},
    };
    // Takes the long double directly; a detour through double would lose 11 mantissa bits and much
    // of the exponent range.
    const auto of = [](long double v) {
        return Extended::Of([&](mpfr_ptr r) { return mpfr_set_ld(r, v, MPFR_RNDN); });
    };
    // Each range on its own: the first mismatch ends its range, not the others.
    const auto check = [&](const auto& range) {
        SCOPED_TRACE(range.name);
        // A fixed seed, started anew for each range, so a failing pair comes back in the next run
        // and does not depend on the other ranges.
        std::mt19937_64 random(20261217);
        std::uniform_int_distribution<int> exponent(range.lowest, range.highest);
        const auto operand = [&] {
            // With the top bit forced on, m lies from 1 up to 2 and the drawn exponent is the
            // number's own. Below -16382 the ldexp that follows rounds it to a subnormal.
            const long double m = std::ldexp(static_cast<long double>(random() | kTop), -63);
            return std::ldexp((random() & 1) ? -m : m, exponent(random));
        };
        for (int i = 0; i < 20000; ++i) {
            const long double a = operand();
            // Every fifth pair nearly cancels: b is -a made larger by 2^-60 of itself, so the sum
            // keeps only a few low bits and an error there shows.
            const long double b = i % 5 == 0 ? -a * (1 + std::ldexp(1.0L, -60)) : operand();
            const Extended x = of(a), y = of(b);
            // The expected column is the processor's own arithmetic. nearbyint follows the current
            // rounding mode, and it matches RoundHalfEven because the default mode sends ties to
            // even. The "double" row widens both sides again so that Identical can compare them.
            const struct {
                const char* name;
                Extended got;
                long double expected;
            } results[] = {
                {"+", x + y, a + b},
                {"-", x - y, a - b},
                {"*", x * y, a * b},
                {"/", x / y, a / b},
                {"sqrt", ext::Sqrt(ext::Abs(x)), std::sqrt(std::fabs(a))},
                {"trunc", ext::Trunc(x), std::trunc(a)},
                {"round", ext::RoundHalfEven(x), std::nearbyint(a)},
                {"double", Extended(static_cast<double>(x)),
                 static_cast<long double>(static_cast<double>(a))},
            };
            for (const auto& r : results) {
                const ::testing::AssertionResult same = Identical(r.got, of(r.expected));
                ASSERT_TRUE(same) << r.name << " of " << Describe(x) << " and " << Describe(y);
            }
        }
    };
    for (const auto& range : ranges) check(range);
#else
    // Reported as skipped, so that a build without the format does not count as a comparison that
    // passed.
    GTEST_SKIP() << "long double is not the x87 extended format here";
#endif
}
