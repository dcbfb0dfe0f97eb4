// The extended numbers' promises: the x87 format's rounding, exponent range
// and subnormals, checked against the x87 itself where the build has it and
// against values worked out by hand everywhere.

#include "core/extended.h"

#include <QtTest>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

using ext::Extended;

namespace {
// (-1)^negative * mantissa * 2^(exponent - 63).
Extended Parts(bool negative, int exponent, std::uint64_t mantissa) {
    return Extended::FromParts(negative, exponent, mantissa);
}
constexpr std::uint64_t kTop = std::uint64_t(1) << 63;
const Extended kOne(1);
const Extended kLargest = Parts(false, 16383, ~std::uint64_t(0));
const Extended kSmallestNormal = Parts(false, -16382, kTop);
// 2^-16445, the smallest subnormal.
Extended Subnormals(std::uint64_t count) {
    return Extended::Of([&](mpfr_ptr r) { return mpfr_set_uj_2exp(r, count, -16445, MPFR_RNDN); });
}

QString Describe(const Extended& x) {
    char text[64];
    mpfr_snprintf(text, sizeof text, "%.20Rg", x.Mpfr());
    return QString::fromLatin1(text);
}

bool Identical(const Extended& a, const Extended& b) {
    if (a.IsNaN() || b.IsNaN()) return a.IsNaN() && b.IsNaN();
    return a == b && mpfr_signbit(a.Mpfr()) == mpfr_signbit(b.Mpfr());
}
}  // namespace

Q_DECLARE_METATYPE(Extended)

class TestExtended : public QObject {
    Q_OBJECT

private slots:
    // Results worked out by hand, the same on every processor.
    void knownResults_data() {
        QTest::addColumn<Extended>("got");
        QTest::addColumn<Extended>("expected");
        const Extended ulpOfOne = Parts(false, -63, kTop);
        QTest::newRow("tie to even, down") << kOne + ulpOfOne / Extended(2) << kOne;
        QTest::newRow("tie to even, up") << kOne + ulpOfOne * Extended(1.5) << kOne + ulpOfOne * Extended(2);
        QTest::newRow("beyond the tie") << kOne + ulpOfOne * Extended(0.5000001) << kOne + ulpOfOne;
        QTest::newRow("one third") << kOne / Extended(3) << Parts(false, -2, 0xAAAAAAAAAAAAAAABu);
        QTest::newRow("sqrt 2") << ext::Sqrt(Extended(2)) << Parts(false, 0, 0xB504F333F9DE6484u);
        QTest::newRow("2pi to double") << Extended(static_cast<double>(ext::kTwoPi)) << Extended(2 * M_PI);
        QTest::newRow("largest stays") << kLargest * kOne << kLargest;
        QTest::newRow("overflow") << kLargest * Extended(2) << kOne / Extended(0);
        QTest::newRow("overflow by rounding")
            << kLargest + Parts(false, 16383 - 64, kTop) << kOne / Extended(0);
        QTest::newRow("below overflow by a hair")
            << kLargest + Parts(false, 16383 - 65, kTop) << kLargest;
        QTest::newRow("negative overflow") << -kLargest - kLargest << -kOne / Extended(0);
        QTest::newRow("first subnormal, exact") << kSmallestNormal / Extended(2) << Parts(false, -16383, kTop);
        QTest::newRow("subnormal, rounded to even")
            << Subnormals(5) / Extended(2) << Subnormals(2);
        QTest::newRow("subnormal, rounded up") << Subnormals(7) / Extended(2) << Subnormals(4);
        // Products a hair above a tie whose 64 bits show the tie itself.
        const Extended allOnes = Parts(false, -8000, ~std::uint64_t(0));
        QTest::newRow("above a tie, rounded once")
            << allOnes * Parts(false, -8445, 0xA000000000000001u) << Subnormals(3);
        QTest::newRow("above half the smallest, rounded once")
            << allOnes * Parts(false, -8447, 0x8000000000000001u) << Subnormals(1);
        QTest::newRow("smallest times 3/4") << Subnormals(1) * Extended(0.75) << Subnormals(1);
        QTest::newRow("half the smallest is zero") << Subnormals(1) / Extended(2) << Extended(0);
        QTest::newRow("a hair above half the smallest")
            << Subnormals(1) * (Extended(0.5) * (kOne + ulpOfOne)) << Subnormals(1);
        QTest::newRow("a hair above, negative")
            << Subnormals(1) * (Extended(-0.5) * (kOne + ulpOfOne)) << -Subnormals(1);
        QTest::newRow("beyond the range") << Subnormals(1) * Subnormals(1) << Extended(0);
        QTest::newRow("back to normal") << Subnormals(3) * Extended(std::ldexp(1.0, 100))
                                        << Parts(false, -16445 + 101, kTop | (kTop >> 1));
        QTest::newRow("sine of a subnormal") << ext::Sin(Subnormals(3)) << Subnormals(3);
        QTest::newRow("trunc") << ext::Trunc(Extended(-2.75)) << Extended(-2);
        QTest::newRow("round half even") << ext::RoundHalfEven(Extended(2.5)) << Extended(2);
        QTest::newRow("round half even, odd") << ext::RoundHalfEven(Extended(-3.5)) << Extended(-4);
        QTest::newRow("acos of -1") << ext::Acos(Extended(-1)) << ext::kTwoPi / Extended(2);
    }
    void knownResults() {
        QFETCH(Extended, got);
        QFETCH(Extended, expected);
        QVERIFY2(Identical(got, expected), qPrintable(Describe(got) + " against " + Describe(expected)));
    }

    // The double conversion rounds once, also to double's subnormals.
    void toDouble_data() {
        QTest::addColumn<Extended>("x");
        QTest::addColumn<double>("expected");
        QTest::newRow("tie to even") << Parts(false, 0, kTop | (std::uint64_t(1) << 10)) << 1.0;
        QTest::newRow("above the tie") << Parts(false, 0, kTop | (std::uint64_t(1) << 10) | 1)
                                       << 1.0 + std::ldexp(1.0, -52);
        QTest::newRow("double subnormal") << Parts(false, -1074, kTop | (kTop >> 1)) << std::ldexp(2.0, -1074);
        QTest::newRow("below double") << Subnormals(1) << 0.0;
        QTest::newRow("beyond double") << kLargest << HUGE_VAL;
    }
    void toDouble() {
        QFETCH(Extended, x);
        QFETCH(double, expected);
        QCOMPARE(static_cast<double>(x), expected);
    }

    // Copies keep their own mantissa: a vector that moves its numbers as
    // it grows, and assignments in both directions, leave every value as
    // it was.
    void copiesAreIndependent() {
        std::vector<Extended> values;
        for (int i = 0; i < 100; ++i) values.push_back(Extended(i) / Extended(7));
        for (int i = 0; i < 100; ++i) QVERIFY(values[i] == Extended(i) / Extended(7));
        Extended a = values[3];
        Extended b(std::move(values[4]));
        values[3] = values[5];
        QVERIFY(a == Extended(3) / Extended(7));
        QVERIFY(b == Extended(4) / Extended(7));
        QVERIFY(values[3] == Extended(5) / Extended(7));
    }

    // Against the x87 over the whole exponent range, where the build has
    // it: every basic operation must give its result bit for bit.
    void matchesTheX87_data() {
        QTest::addColumn<int>("lowest");
        QTest::addColumn<int>("highest");
        QTest::newRow("near one") << -8 << 8;
        QTest::newRow("whole range") << -16445 << 16383;
        QTest::newRow("subnormal results") << -16445 << -8000;
        QTest::newRow("overflowing results") << 8000 << 16383;
    }
    void matchesTheX87() {
#if defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64
        QFETCH(int, lowest);
        QFETCH(int, highest);
        std::mt19937_64 random(20261217);
        std::uniform_int_distribution<int> exponent(lowest, highest);
        const auto operand = [&] {
            const long double m = std::ldexp(static_cast<long double>(random() | kTop), -63);
            return std::ldexp((random() & 1) ? -m : m, exponent(random));
        };
        const auto of = [](long double v) {
            return Extended::Of([&](mpfr_ptr r) { return mpfr_set_ld(r, v, MPFR_RNDN); });
        };
        for (int i = 0; i < 20000; ++i) {
            const long double a = operand();
            const long double b = i % 5 == 0 ? -a * (1 + std::ldexp(1.0L, -60)) : operand();
            const Extended x = of(a), y = of(b);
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
                {"double", Extended(static_cast<double>(x)), static_cast<long double>(static_cast<double>(a))},
            };
            for (const auto& r : results)
                if (!Identical(r.got, of(r.expected)))
                    QFAIL(qPrintable(QString("%1 of %2 and %3: %4 against %5")
                                         .arg(r.name, Describe(x), Describe(y), Describe(r.got),
                                              Describe(of(r.expected)))));
        }
#else
        QSKIP("long double is not the x87 extended format here");
#endif
    }
};

QTEST_APPLESS_MAIN(TestExtended)
#include "test_extended.moc"
