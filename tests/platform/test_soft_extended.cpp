// The software extended numbers against MPFR at 64 bits, which rounds every
// result correctly: the basic operations and conversions on a wide spread of
// operands, and sine, cosine and arccosine on every argument the program
// forms and on random ones.

#include "platform/extended.h"

#include <QtTest>

#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <random>

using ext::SoftExtended;

namespace {
// mpfr_set_ui_2exp takes an unsigned long; where that has 32 bits, the upper half of a mantissa
// would be lost without a word.
static_assert(sizeof(unsigned long) == 8, "mantissas are handed to MPFR as unsigned long");

// An MPFR number of 64 bits, set exactly from a SoftExtended.
class Reference {
public:
    // The 64 bits of the target decide how MPFR rounds, so its results have the same precision as
    // those under test.
    Reference() { mpfr_init2(v_, 64); }
    explicit Reference(const SoftExtended& x) : Reference() { Set(x); }
    ~Reference() { mpfr_clear(v_); }
    // mpfr_t points to memory it owns; a plain copy would have it freed twice.
    Reference(const Reference&) = delete;
    Reference& operator=(const Reference&) = delete;

    void Set(const SoftExtended& x) {
        if (x.IsNaN()) {
            mpfr_set_nan(v_);
        } else if (!x.IsFinite()) {
            mpfr_set_inf(v_, x.Negative() ? -1 : 1);
        } else if (x.IsZero()) {
            mpfr_set_zero(v_, x.Negative() ? -1 : 1);
        } else {
            // Bit 63 of the mantissa weighs 2^Exponent(), so 1 is mantissa 2^63 with exponent 0.
            // The mantissa fits the 64 bits, and nothing is rounded here.
            mpfr_set_ui_2exp(v_, x.Mantissa(), x.Exponent() - 63, MPFR_RNDN);
            if (x.Negative()) mpfr_neg(v_, v_, MPFR_RNDN);
        }
    }
    mpfr_ptr get() { return v_; }

private:
    mpfr_t v_;
};

// True when `got` is the correctly rounded result that `exact` works out in
// MPFR; NaN matches NaN.
template <class Exact>
bool Rounded(const SoftExtended& got, Exact exact) {
    Reference expected, actual(got);
    exact(expected.get());
    // This must come before the comparison, since mpfr_equal_p is false as soon as either side is
    // NaN. It also takes +0 and -0 as equal.
    if (mpfr_nan_p(expected.get())) return got.IsNaN();
    return mpfr_equal_p(expected.get(), actual.get()) != 0;
}

// Prints the raw mantissa in hex, so that a failing operand can be rebuilt bit for bit: 1 reads
// 8000000000000000 * 2^-63.
QString Describe(const SoftExtended& x) {
    return QStringLiteral("%1%2 * 2^%3")
        .arg(x.Negative() ? "-" : "")
        .arg(x.Mantissa(), 16, 16, QChar(u'0'))
        .arg(x.Exponent() - 63);
}

// Operands with full, short and near-power-of-two mantissas over a spread
// of exponents, both signs.
SoftExtended RandomOperand(std::mt19937_64& random, int exponentSpread) {
    // Bit 63 stays set in each of the cases below, which keeps the mantissa normalized; the short
    // one clears at most the 62 lowest bits.
    std::uint64_t mantissa = random() | (std::uint64_t(1) << 63);
    switch (random() % 4) {
    case 0: mantissa &= ~((std::uint64_t(1) << (random() % 63)) - 1); break;  // short
    case 1: mantissa = (std::uint64_t(1) << 63) | (random() % 4); break;       // just above 2^k
    case 2: mantissa = ~std::uint64_t(random() % 4); break;                    // just below 2^(k+1)
    default: break;
    }
    // A spread of 80 gives -80 to 80 (a remainder of 0 to 160, less 80); a spread of 0 gives
    // exponent 0, a magnitude from 1 to below 2.
    const int exponent = static_cast<int>(random() % (2 * exponentSpread + 1)) - exponentSpread;
    return SoftExtended::FromParts((random() & 1) != 0, exponent, mantissa);
}

using Binary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);
using Unary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

constexpr int kSteps[] = {4, 8, 12, 16};
}  // namespace

class TestSoftExtended : public QObject {
    Q_OBJECT

    int failures = 0;
    // Counts instead of stopping, so a loop runs to its end and the closing QCOMPARE on the count
    // fails the test. Only the first ten failures are printed; a check with one operand shows a
    // default second one.
    void expect(bool ok, const char* what, const SoftExtended& x, const SoftExtended& y = SoftExtended()) {
        if (!ok && ++failures <= 10)
            qWarning("%s wrong for %s, %s", what, qPrintable(Describe(x)), qPrintable(Describe(y)));
    }
    void unary(const char* what, const SoftExtended& x, const SoftExtended& got, Unary f) {
        Reference a(x);
        expect(Rounded(got, [&](mpfr_ptr r) { f(r, a.get(), MPFR_RNDN); }), what, x);
    }

private slots:
    // Qt Test calls this before each test function, so each starts its own count.
    void init() { failures = 0; }

    void basicOperations() {
        // With a fixed seed the same operands come on every run, and a failure can be repeated.
        std::mt19937_64 random(15);
        for (int i = 0; i < 300000; ++i) {
            const SoftExtended a = RandomOperand(random, 80);
            SoftExtended b = RandomOperand(random, 80);
            // Nearly cancels a: the added part is about 2^-70 to 2^-49 of it, so a + b keeps only
            // a few low bits, or none.
            if (i % 3 == 0) b = -a + RandomOperand(random, 10) * a * SoftExtended(std::ldexp(1.0, -60));
            // Three sevenths of a has no finite binary form, so b is itself rounded and a / b lies
            // near 7/3. Where i divides by 21, this replaces the b above.
            if (i % 7 == 0) b = a * SoftExtended(3) / SoftExtended(7);
            Reference ra(a), rb(b);
            const struct {
                const char* what;
                SoftExtended got;
                Binary f;
            } ops[] = {{"+", a + b, mpfr_add}, {"-", a - b, mpfr_sub},
                       {"*", a * b, mpfr_mul}, {"/", a / b, mpfr_div}};
            for (const auto& op : ops)
                expect(Rounded(op.got, [&](mpfr_ptr r) { op.f(r, ra.get(), rb.get(), MPFR_RNDN); }),
                       op.what, a, b);
            unary("sqrt", ext::Abs(a), ext::Sqrt(ext::Abs(a)), mpfr_sqrt);
            // mpfr_trunc takes no rounding mode; the lambda gives it the signature of Unary.
            unary("trunc", a, ext::Trunc(a), [](mpfr_ptr r, mpfr_srcptr x, mpfr_rnd_t) {
                return mpfr_trunc(r, x);
            });
            // With MPFR_RNDN, mpfr_rint takes ties to the even integer, the rule RoundHalfEven has
            // to follow.
            unary("round", a, ext::RoundHalfEven(a), mpfr_rint);
        }
        QCOMPARE(failures, 0);
    }

    // Exact halves go to the even neighbour, in both directions of sign.
    void roundingHalves() {
        // The halves run from -19.5 to 20.5; k = 2 gives 2.5, which goes to 2, and k = 3 gives
        // 3.5, which goes to 4.
        for (int k = -20; k <= 20; ++k) {
            const SoftExtended half = SoftExtended(2 * k + 1) / SoftExtended(2);
            unary("round half", half, ext::RoundHalfEven(half), mpfr_rint);
            QCOMPARE(static_cast<double>(ext::RoundHalfEven(half)), std::nearbyint(k + 0.5));
        }
        QCOMPARE(failures, 0);
    }

    // To double: rounded once, also into the subnormal range; from double
    // and from integers: exact.
    void conversions() {
        std::mt19937_64 random(60);
        for (int i = 0; i < 200000; ++i) {
            // Exponents to 1100 either way pass both ends of double, so overflow to infinity and
            // underflow to zero are met too.
            const SoftExtended x = RandomOperand(random, 1100);
            Reference r(x);
            const double expected = mpfr_get_d(r.get(), MPFR_RNDN);
            const double got = static_cast<double>(x);
            // The signs are compared apart because -0 == 0 holds: a negative number that
            // underflows must become -0.
            if (!(got == expected && std::signbit(got) == std::signbit(expected)) && ++failures <= 10)
                qWarning("to double wrong for %s", qPrintable(Describe(x)));
            if (std::isfinite(got)) QCOMPARE(static_cast<double>(SoftExtended(got)), got);
        }
        // INT64_MIN is the edge case: its magnitude 2^63 has no positive int64 counterpart.
        const std::int64_t integers[] = {0, 1, -1, 60, 1 << 30, INT64_MAX, INT64_MIN, -INT64_MAX};
        for (std::int64_t v : integers) {
            QCOMPARE(SoftExtended(v).ToInt64(), v);
            QCOMPARE(static_cast<double>(SoftExtended(v)), static_cast<double>(v));
        }
        QCOMPARE(failures, 0);
    }

    // Every angle of the panel: each step of each division and a full turn,
    // every whole degree a phase can take, every pixel of every curve.
    void sineAndCosineOfTheProgramsAngles() {
        const SoftExtended twoPi = ext::kTwoPi;
        std::vector<SoftExtended> angles;
        for (int n : kSteps)
            for (int step = 0; step <= n; ++step) angles.push_back(SoftExtended(step) / SoftExtended(n) * twoPi);
        for (int d = -720; d <= 720; ++d) angles.push_back(SoftExtended(d) / SoftExtended(360) * twoPi);
        // From just under one turn down to 600/140, about 4.3 turns, below zero; the four
        // divisions make 40 * 601 = 24040 angles.
        for (int n : kSteps)
            for (int k = 0; k < n; ++k)
                for (int i = 0; i <= 600; ++i)
                    angles.push_back((SoftExtended(k) / SoftExtended(n) - SoftExtended(i) / SoftExtended(140)) * twoPi);
        for (const SoftExtended& a : angles) {
            // MPFR takes the rounded angle as exact. Near a multiple of pi the sine is therefore
            // tiny but not zero, and its bits hang on a precise reduction.
            unary("sin", a, ext::Sin(a), mpfr_sin);
            unary("cos", a, ext::Cos(a), mpfr_cos);
        }
        QCOMPARE(failures, 0);
    }

    // The cosines of the source map's construction of P, for every pair of
    // radii, and the sine and cosine of the angle that follows.
    void constructionOfP() {
        const SoftExtended twoPi = ext::kTwoPi;
        for (std::int64_t r1 = 1; r1 <= 200; ++r1)
            for (std::int64_t r2 = 1; r2 <= 200; ++r2) {
                // The law of cosines with 100 between the sources, rounded to double before the
                // arccosine. For r1 = r2 = 100 it is 10000 / 20000 = 0.5, so theta is 60 degrees
                // and alpha 30.
                const double c = static_cast<double>(SoftExtended(r2 * r2 - r1 * r1 + 10000) /
                                                     SoftExtended(200 * r2));
                // Radii that close no triangle are skipped: r1 = 200, r2 = 1 gives about -150.
                if (!(std::fabs(c) <= 1)) continue;
                const SoftExtended theta = ext::Acos(SoftExtended(c));
                unary("acos", SoftExtended(c), theta, mpfr_acos);
                const double degrees = static_cast<double>(theta * SoftExtended(360) / twoPi);
                const SoftExtended alpha = SoftExtended(90 - degrees) * twoPi / SoftExtended(360);
                unary("sin", alpha, ext::Sin(alpha), mpfr_sin);
                unary("cos", alpha, ext::Cos(alpha), mpfr_cos);
            }
        QCOMPARE(failures, 0);
    }

    // Goes beyond the program's own angles: arguments up to 2^45 for both functions, up to 2^62
    // for the sine, and cosines crowding towards 1 and -1.
    void randomArguments() {
        std::mt19937_64 random(270);
        for (int i = 0; i < 40000; ++i) {
            const SoftExtended x = RandomOperand(random, 40) * SoftExtended(16);
            unary("sin", x, ext::Sin(x), mpfr_sin);
            unary("cos", x, ext::Cos(x), mpfr_cos);
            const SoftExtended big = SoftExtended::FromParts(false, 40 + static_cast<int>(random() % 22),
                                                             random() | (std::uint64_t(1) << 63));
            unary("sin", big, ext::Sin(big), mpfr_sin);
            SoftExtended c = RandomOperand(random, 0);
            // Dividing by slightly more than its own magnitude brings c close to 1 or -1, where
            // the arccosine is steepest; the added 2^-k runs from 1 down to 2^-63.
            c = c / (ext::Abs(c) + SoftExtended(std::ldexp(1.0, -static_cast<int>(random() % 64))));
            unary("acos", c, ext::Acos(c), mpfr_acos);
        }
        // Below 1 the numbers stand 2^-64 apart, so one - tiny is the exact neighbour of 1.
        const SoftExtended one(1), tiny = SoftExtended::FromParts(false, -64, std::uint64_t(1) << 63);
        for (const SoftExtended& c : {one, -one, one - tiny, tiny - one, SoftExtended(0.5), SoftExtended(-0.5),
                                      SoftExtended(0), tiny})
            unary("acos", c, ext::Acos(c), mpfr_acos);
        QVERIFY(ext::Acos(SoftExtended(1.0000001)).IsNaN());
        // MPFR would return a number here, so the NaN expected for so large an argument is checked
        // directly and not through unary.
        QVERIFY(ext::Sin(SoftExtended(std::ldexp(1.0, 70))).IsNaN());
        QCOMPARE(failures, 0);
    }
};

QTEST_APPLESS_MAIN(TestSoftExtended)
#include "test_soft_extended.moc"
