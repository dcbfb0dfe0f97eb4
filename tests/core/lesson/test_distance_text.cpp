// The distance fields' texts: written with two decimals after a comma, read
// with a comma and nothing else; and the rules that hold a distance in its
// range, place the arrows and step them.
#include "core/distance_rules.h"
#include "core/lesson/distance_text.h"
#include "core/message.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <string>

using namespace lesson;

namespace {
// The nearest double toward minus infinity, one step away; below(1.125) tests a rounding limit as
// closely as a double can. Negating the result, as in -below(1.125), gives a value nearer zero
// than -1.125.
double below(double v) { return std::nextafter(v, -std::numeric_limits<double>::infinity()); }
double above(double v) { return std::nextafter(v, std::numeric_limits<double>::infinity()); }

// `times` must not be negative: cast to std::size_t it would ask reserve for a huge size.
// Reserving first keeps the long texts from being copied again and again as they grow.
std::string Repeated(const std::string& s, int times) {
    std::string out;
    out.reserve(s.size() * std::size_t(times));
    for (int i = 0; i < times; ++i) out += s;
    return out;
}

// Sanitized builds run several times slower than the program does.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kSanitizerSlowdown = 5;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang answers through __has_feature, while GCC defines __SANITIZE_ADDRESS__. The query has its
// own nested #if because a compiler without __has_feature could not parse it in the same condition
// as the defined() test.
constexpr int kSanitizerSlowdown = 5;
#else
constexpr int kSanitizerSlowdown = 1;
#endif
#else
constexpr int kSanitizerSlowdown = 1;
#endif
}  // namespace

// Halves go away from zero: 2.625 is held exactly and gives 2,63, where ties to even would give
// 2,62, and -1.125 gives -1,13. A value that rounds to zero loses its minus sign, so -0.001 reads
// 0,00.
TEST(DistanceText, WritesTwoDecimalsRoundedOnTheExactValue) {
    const struct {
        const char* name;
        double value;
        const char* text;
    } cases[] = {
        {"one", 1.0, "1,00"},
        {"exact half up", 1.125, "1,13"},
        {"round down", 1.234, "1,23"},
        {"one decimal", 2.5, "2,50"},
        {"zero", 0.0, "0,00"},
        {"below one", 0.99, "0,99"},
        {"other halves", 0.375, "0,38"},
        {"half, even digit before", 2.625, "2,63"},
        {"just below the half", below(1.125), "1,12"},
        {"just above the half", above(1.125), "1,13"},
        // Decimal halves that binary cannot hold lie a little below or
        // above; the exact value decides.
        {"1.005 is below", 1.005, "1,00"},
        {"2.675 is below", 2.675, "2,67"},
        {"9.995 is below", 9.995, "9,99"},
        {"0.005 is above", 0.005, "0,01"},
        {"carry", 2.999, "3,00"},
        {"map click", 4.1433, "4,14"},
        {"no thousands separator", 12345.678, "12345,68"},
        {"large", 1e20, "100000000000000000000,00"},
        {"tiny", 1e-300, "0,00"},
        {"negative", -1.5, "-1,50"},
        {"negative half", -1.125, "-1,13"},
        {"negative below half", -below(1.125), "-1,12"},
        {"negative rounding up", -0.005, "-0,01"},
        {"negative rounding to zero", -0.001, "0,00"},
        {"negative zero", -0.0, "0,00"},
    };
    for (const auto& c : cases) EXPECT_EQ(DistanceText(c.value), c.text) << c.name;
}

// Blanks may stand around the number but not within it. A sign and an exponent are optional, and
// one digit on either side of the comma is enough.
TEST(DistanceText, ReadsNumbersWithTheComma) {
    // 9007199254740993 is 2^53 + 1, halfway between two doubles, and goes to the even one, ...992.
    // A single 1 in the sixteenth decimal place lifts it past the tie to ...994, so no digit may
    // be dropped before rounding.
    const struct {
        const char* name;
        std::string text;
        double value;
    } cases[] = {
        {"integer", "1", 1.0},
        {"start text", "1,00", 1.0},
        {"fraction", "1,125", 1.125},
        {"no digit before comma", ",5", 0.5},
        {"no digit after comma", "5,", 5.0},
        {"plus", "+1", 1.0},
        {"minus", "-1,5", -1.5},
        {"blanks", " 1 ", 1.0},
        {"many blanks", "   2,5    ", 2.5},
        {"leading zeros", "007", 7.0},
        {"exponent", "1e2", 100.0},
        {"capital exponent", "1E2", 100.0},
        {"exponent plus", "1,5E+1", 15.0},
        {"exponent minus", "25e-1", 2.5},
        {"everything", " -,5e1 ", -5.0},
        {"exponent after comma", "2,e1", 20.0},
        {"largest", "1,7976931348623157e308", std::numeric_limits<double>::max()},
        {"underflow is zero", "1e-999", 0.0},
        // Correctly rounded: the nearest double, ties to even.
        {"0,1", "0,1", 0.1},
        {"tie to even", "9007199254740993", 9007199254740992.0},
        {"just past the tie", "9007199254740993,0000000000000001", 9007199254740994.0},
        {"long fraction", "1," + std::string(5000, '3'), 4.0 / 3.0},
        {"long exponent", "1e-" + std::string(5000, '9'), 0.0},
    };
    for (const auto& c : cases) {
        const std::optional<double> read = ReadDistanceText(c.text);
        ASSERT_TRUE(read.has_value()) << c.name;
        // Compared exactly, without a tolerance: a result one double beside the nearest fails.
        EXPECT_EQ(*read, c.value) << c.name;
    }
}

// Too large a number is refused, though one too small reads as zero: 1e999 has no value, while
// 1e-999 gives 0.
TEST(DistanceText, RejectsEverythingElse) {
    // The text with a NUL needs its length given, or the string would end after "1", a valid
    // number. Its literal is split because \0 followed directly by 2 would be read as the one
    // octal escape \02.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"blank", " "},
        {"letters", "abc"},
        {"full stop", "1.5"},
        {"two commas", "1,234,5"},
        {"comma alone", ","},
        {"sign alone", "-"},
        {"two signs", "+-1"},
        {"blank after sign", "- 1"},
        {"blank inside", "1 000"},
        {"blank before comma", "1 ,5"},
        {"exponent without digits", "1e"},
        {"exponent sign without digits", "1e+"},
        {"exponent alone", "e5"},
        {"comma and exponent only", ",e5"},
        {"blank before exponent", "1 e5"},
        {"fraction in exponent", "1e1,5"},
        {"two exponents", "1e1e1"},
        {"thousands and comma", "1.000,5"},
        {"apostrophe", "1'000"},
        {"hex", "0x10"},
        {"hex float", "0x1p3"},
        {"inf", "inf"},
        {"INF", "INF"},
        {"infinity", "-Infinity"},
        {"nan", "nan"},
        {"tab", "\t1"},
        {"newline", "1\n"},
        {"no-break space", "1\u00a0"},
        {"arabic digit", "\u0661"},
        {"full-width digit", "\uff11"},
        // Characters whose code points, cut to 8 bits, are a digit or a blank.
        {"U+0131 ends in 0x31", "\u0131"},
        {"U+0120 ends in 0x20", "1\u0120"},
        {"NUL inside", std::string("1\0" "2", 3)},
        {"overflow", "1e999"},
        {"negative overflow", "-1e999"},
        {"just above largest", "1,8e308"},
        {"huge integer", "1" + std::string(400, '0')},
    };
    for (const auto& c : cases) EXPECT_FALSE(ReadDistanceText(c.text).has_value()) << c.name;
}

// The message quotes the whole text as it is, percent signs and markup
// included.
TEST(DistanceText, MessageQuotesTheText) {
    // In the expected message the NUL is appended as a character, since a literal converted to a
    // string would end there.
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {"abc", "'abc' ist kein gültiger Gleitkommawert"},
        {"", "'' ist kein gültiger Gleitkommawert"},
        {"1,234,5", "'1,234,5' ist kein gültiger Gleitkommawert"},
        {"1e999", "'1e999' ist kein gültiger Gleitkommawert"},
        {"%s %1 %%", "'%s %1 %%' ist kein gültiger Gleitkommawert"},
        {"<b>x</b>", "'<b>x</b>' ist kein gültiger Gleitkommawert"},
        {std::string("a\0b", 3), std::string("'a") + '\0' + "b' ist kein gültiger Gleitkommawert"},
    };
    for (const auto& c : cases) EXPECT_EQ(GermanText(NotANumber(c.text)), c.message);
}

// Each full stop is replaced without a look at whether a number results: 1.234.5 becomes 1,234,5,
// which ReadDistanceText rejects for its two commas. The replacing also goes on past a NUL.
TEST(DistanceText, FullStopsBecomeCommas) {
    EXPECT_EQ(WithCommaForFullStop("2.5"), "2,5");
    EXPECT_EQ(WithCommaForFullStop("1.234.5"), "1,234,5");
    EXPECT_EQ(WithCommaForFullStop(" 1,5 "), " 1,5 ");
    EXPECT_EQ(WithCommaForFullStop(std::string("x.\0.", 4)), std::string("x,\0,", 4));
}

// A pasted megabyte is rejected (or read) at once, and the message carries
// all of it.
TEST(DistanceText, MegabyteTextsTakeLinearTime) {
    // The steady clock cannot jump when the system time is set, so the measured span is real.
    const auto start = std::chrono::steady_clock::now();
    // Seven characters repeated 200000 times give 1.4 million, with markup, a percent sign and
    // control characters among them.
    const std::string junk = Repeated("<i>%1\x01\n", 200000);
    EXPECT_FALSE(ReadDistanceText(junk).has_value());
    EXPECT_EQ(GermanText(NotANumber(junk)), "'" + junk + "' ist kein gültiger Gleitkommawert");
    // The length alone decides nothing: 1 with 2^20 zeros after it overflows and is refused, as
    // many zeros after the comma underflow to 0, and as many in front of 2,5 leave it 2.5.
    EXPECT_FALSE(ReadDistanceText("1" + std::string(1 << 20, '0')).has_value());
    EXPECT_EQ(ReadDistanceText("0," + std::string(1 << 20, '0') + "1"), 0.0);
    EXPECT_EQ(ReadDistanceText(std::string(1 << 20, '0') + "2,5"), 2.5);
    // Linear work takes well under a second; anything quadratic in the
    // length would take minutes.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - start)
                        .count();
    // Two seconds for all the calls above together, ten under the address sanitizer.
    EXPECT_LT(ms, 2000 * kSanitizerSlowdown);
}

// Both ends, 1 and 3, belong to the range. A value inside comes back unchanged to the last bit, as
// above(1.0) shows; it is not rounded to hundredths.
TEST(DistanceRules, HoldInWorkingRange) {
    const struct {
        double w, held;
    } cases[] = {
        {0.5, 1.0},         {1.0, 1.0},   {below(1.0), 1.0}, {above(1.0), above(1.0)},
        {-5.0, 1.0},        {1.234, 1.234}, {3.0, 3.0},      {above(3.0), 3.0},
        {7.0, 3.0},
    };
    for (const auto& c : cases) EXPECT_EQ(HoldInWorkingRange(c.w), c.held) << c.w;
}

// Ties go to even here, unlike in DistanceText: 1.125 has position 112 but is written 1,13. The
// position is not held in the working range either, so 0.0 gives 0 and 4.1433 gives 414.
TEST(DistanceRules, ArrowPositionIsTheRoundedHundredths) {
    const struct {
        double w;
        int position;
    } cases[] = {
        {1.0, 100},
        {1.125, 112},  // tie to even
        {1.375, 138},  // tie to even, up
        // 1.055 is a little below 1.055; its product with 100 as a double
        // would be exactly 105.5 and go up to 106.
        {1.055, 105},
        {3.0, 300},
        {0.0, 0},
        {4.1433, 414},
    };
    for (const auto& c : cases) EXPECT_EQ(UpDownPositionFor(c.w), c.position) << c.w;
}

// Button 0 adds a hundredth and 1 takes one away. The step neither snaps to whole hundredths
// (1.234 becomes 1.244, written 1,24) nor stays in the working range: 3.0 goes to 3.01 and 1.0 to
// 0.99. A caller that needs the range must apply HoldInWorkingRange itself.
TEST(DistanceRules, ArrowStepsAHundredthFromTheValueItself) {
    const struct {
        double w;
        int button;
        const char* text;
    } cases[] = {
        {1.5, 0, "1,51"},
        {1.0, 1, "0,99"},
        {3.0, 0, "3,01"},
        {1.234, 0, "1,24"},  // from between the hundredths
        {0.0, 0, "0,01"},    // from a click on a source
    };
    for (const auto& c : cases) {
        const double stepped = StepByHundredth(c.w, c.button);
        // The tolerance is there because binary cannot hold 0.01 exactly, so the last bits depend
        // on how the step is computed. The text below must still match exactly.
        EXPECT_NEAR(stepped, c.w + (c.button == 0 ? 0.01 : -0.01), 1e-12) << c.w;
        EXPECT_EQ(DistanceText(stepped), c.text) << c.w;
    }
}
