/*
 * Checks the conversions between a distance and its text in both directions, and the rules that
 * hold, scale and step a distance. For a slot with a partner ending in _data, Qt Test runs the
 * partner first to build a table, then calls the slot once per row, where QFETCH reads the columns
 * by name; names and types must therefore agree in both. NumberText and StrToFloat use a decimal
 * comma, and refused text is expected to raise EConvertError. No slot leaves state for another, so
 * rows and tests can be added in any order.
 */
#include "runtime/error_display.h"
#include "core/distance_rules.h"
#include "lesson/number_text.h"

#include <QElapsedTimer>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {
// The neighbouring double on the lower side, the smallest possible step away from a limit. For a
// negative row the sign is applied afterwards, so -below(1.125) lies nearer to zero than -1.125.
double below(double v) { return std::nextafter(v, -std::numeric_limits<double>::infinity()); }
double above(double v) { return std::nextafter(v, std::numeric_limits<double>::infinity()); }

// Gives the text of the EConvertError, or a marker when the conversion succeeds, so that a wrongly
// accepted text shows up as a failed comparison. Other exception types pass through to the caller.
QString conversionMessage(const QString& text) {
    try {
        StrToFloat(text);
    } catch (const EConvertError& error) {
        return error.message();
    }
    return QStringLiteral("(no error)");
}
}  // namespace

// Sanitized builds run several times slower than the program does.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kSanitizerSlowdown = 5;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The __has_feature test has its own nested #if because a preprocessor without that macro could
// not parse the call, even behind a defined() in the same condition.
constexpr int kSanitizerSlowdown = 5;
#else
constexpr int kSanitizerSlowdown = 1;
#endif
#else
constexpr int kSanitizerSlowdown = 1;
#endif

class TestNumberText : public QObject {
    Q_OBJECT
private slots:
    void numberText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("one") << 1.0 << "1,00";
        // 1.125 is exact in binary, so this is a true tie. It goes up to 1,13, where rounding to
        // even would give 1,12.
        QTest::newRow("exact half up") << 1.125 << "1,13";
        QTest::newRow("round down") << 1.234 << "1,23";
        QTest::newRow("one decimal") << 2.5 << "2,50";
        QTest::newRow("zero") << 0.0 << "0,00";
        QTest::newRow("below one") << 0.99 << "0,99";
        QTest::newRow("other halves") << 0.375 << "0,38";
        QTest::newRow("half, even digit before") << 2.625 << "2,63";
        QTest::newRow("just below the half") << below(1.125) << "1,12";
        QTest::newRow("just above the half") << above(1.125) << "1,13";
        // Decimal halves that binary cannot hold lie a little below or
        // above; the exact value decides.
        QTest::newRow("1.005 is below") << 1.005 << "1,00";
        // Multiplying by 100 first would spoil this row: the double product is exactly 267.5,
        // which would round up to 2,68 although the stored value is below the half.
        QTest::newRow("2.675 is below") << 2.675 << "2,67";
        QTest::newRow("9.995 is below") << 9.995 << "9,99";
        QTest::newRow("0.005 is above") << 0.005 << "0,01";
        QTest::newRow("carry") << 2.999 << "3,00";
        QTest::newRow("map click") << 4.1433 << "4,14";
        QTest::newRow("no thousands separator") << 12345.678 << "12345,68";
        // Hundredths of this value exceed a 64-bit integer, so the digits cannot come from such a
        // scaled integer.
        QTest::newRow("large") << 1e20 << "100000000000000000000,00";
        QTest::newRow("tiny") << 1e-300 << "0,00";
        QTest::newRow("negative") << -1.5 << "-1,50";
        // Negative ties move away from zero, mirroring the positive ones.
        QTest::newRow("negative half") << -1.125 << "-1,13";
        QTest::newRow("negative below half") << -below(1.125) << "-1,12";
        QTest::newRow("negative rounding up") << -0.005 << "-0,01";
        // The minus sign depends on the rounded digits, not on the value: once they are all zero
        // it is dropped, for negative zero too.
        QTest::newRow("negative rounding to zero") << -0.001 << "0,00";
        QTest::newRow("negative zero") << -0.0 << "0,00";
    }
    void numberText() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(NumberText(value), text);
    }

    void accepted_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("integer") << "1" << 1.0;
        QTest::newRow("start text") << "1,00" << 1.0;
        QTest::newRow("fraction") << "1,125" << 1.125;
        QTest::newRow("no digit before comma") << ",5" << 0.5;
        QTest::newRow("no digit after comma") << "5," << 5.0;
        QTest::newRow("plus") << "+1" << 1.0;
        QTest::newRow("minus") << "-1,5" << -1.5;
        QTest::newRow("blanks") << " 1 " << 1.0;
        QTest::newRow("many blanks") << "   2,5    " << 2.5;
        QTest::newRow("leading zeros") << "007" << 7.0;
        QTest::newRow("exponent") << "1e2" << 100.0;
        QTest::newRow("capital exponent") << "1E2" << 100.0;
        QTest::newRow("exponent plus") << "1,5E+1" << 15.0;
        QTest::newRow("exponent minus") << "25e-1" << 2.5;
        QTest::newRow("everything") << " -,5e1 " << -5.0;
        QTest::newRow("exponent after comma") << "2,e1" << 20.0;
        QTest::newRow("largest") << "1,7976931348623157e308" << std::numeric_limits<double>::max();
        // Too small a number becomes zero, whereas too large a one is refused as an error, see the
        // overflow rows of rejected_data.
        QTest::newRow("underflow is zero") << "1e-999" << 0.0;
        // Correctly rounded: the nearest double, ties to even.
        QTest::newRow("0,1") << "0,1" << 0.1;
        // This is 2^53 + 1, halfway between the doubles ending in 992 and 994, which are 2 apart
        // here. The next row adds a digit far behind the comma that lifts the value off the tie.
        QTest::newRow("tie to even") << "9007199254740993" << 9007199254740992.0;
        QTest::newRow("just past the tie") << "9007199254740993,0000000000000001" << 9007199254740994.0;
        QTest::newRow("long fraction") << "1," + QString(5000, u'3') << 4.0 / 3.0;
        // An exponent of 5000 digits fits no built-in integer type, yet the result is still plain
        // zero.
        QTest::newRow("long exponent") << "1e-" + QString(5000, u'9') << 0.0;
    }
    void accepted() {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(StrToFloat(text), value);
    }

    void rejected_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("blank") << " ";
        QTest::newRow("letters") << "abc";
        QTest::newRow("full stop") << "1.5";
        QTest::newRow("two commas") << "1,234,5";
        QTest::newRow("comma alone") << ",";
        QTest::newRow("sign alone") << "-";
        QTest::newRow("two signs") << "+-1";
        QTest::newRow("blank after sign") << "- 1";
        QTest::newRow("blank inside") << "1 000";
        QTest::newRow("blank before comma") << "1 ,5";
        QTest::newRow("exponent without digits") << "1e";
        QTest::newRow("exponent sign without digits") << "1e+";
        QTest::newRow("exponent alone") << "e5";
        QTest::newRow("comma and exponent only") << ",e5";
        QTest::newRow("blank before exponent") << "1 e5";
        QTest::newRow("fraction in exponent") << "1e1,5";
        QTest::newRow("two exponents") << "1e1e1";
        QTest::newRow("thousands and comma") << "1.000,5";
        QTest::newRow("apostrophe") << "1'000";
        // The C library's strtod accepts hexadecimal, infinity and nan spellings, so these rows
        // pin down that StrToFloat's grammar is narrower.
        QTest::newRow("hex") << "0x10";
        QTest::newRow("hex float") << "0x1p3";
        QTest::newRow("inf") << "inf";
        QTest::newRow("INF") << "INF";
        QTest::newRow("infinity") << "-Infinity";
        QTest::newRow("nan") << "nan";
        // Only ordinary spaces may surround the number; other white space is refused.
        QTest::newRow("tab") << "\t1";
        QTest::newRow("newline") << "1\n";
        QTest::newRow("no-break space") << QStringLiteral("1\u00a0");
        QTest::newRow("arabic digit") << QStringLiteral("\u0661");
        QTest::newRow("full-width digit") << QStringLiteral("\uff11");
        // The explicit length of 3 keeps the NUL and the 2 behind it. Without it the string would
        // end at the NUL and read as a valid "1".
        QTest::newRow("NUL inside") << QString::fromUtf16(u"1\u00002", 3);
        QTest::newRow("overflow") << "1e999";
        QTest::newRow("negative overflow") << "-1e999";
        QTest::newRow("just above largest") << "1,8e308";
        // Overflow without an exponent: 1 followed by 400 zeros is 1e400, beyond the largest
        // double of about 1.8e308.
        QTest::newRow("huge integer") << "1" + QString(400, u'0');
    }
    void rejected() {
        QFETCH(QString, text);
        QVERIFY_THROWS_EXCEPTION(EConvertError, StrToFloat(text));
    }

    // The message quotes the whole text as it is, percent signs and markup
    // included.
    void conversionMessage_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("abc") << "abc" << "'abc' ist kein gültiger Gleitkommawert";
        QTest::newRow("empty") << "" << "'' ist kein gültiger Gleitkommawert";
        QTest::newRow("after rewrite") << "1,234,5" << "'1,234,5' ist kein gültiger Gleitkommawert";
        QTest::newRow("overflow") << "1e999" << "'1e999' ist kein gültiger Gleitkommawert";
        QTest::newRow("placeholders") << "%s %1 %%" << "'%s %1 %%' ist kein gültiger Gleitkommawert";
        QTest::newRow("markup") << "<b>x</b>" << "'<b>x</b>' ist kein gültiger Gleitkommawert";
    }
    void conversionMessage() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        // The leading :: is required, since inside the class the plain name means this slot and
        // not the helper above.
        QCOMPARE(::conversionMessage(text), message);
    }

    // A pasted megabyte is rejected (or read) at once, and the message
    // carries all of it.
    void megabyteTexts() {
        QElapsedTimer clock;
        // One clock covers building the texts and all four conversions, so the limit applies to
        // their sum: 2 seconds, or 10 in a sanitized build.
        clock.start();
        const QString junk = QStringLiteral("<i>%1\x01\n").repeated(200000);
        QCOMPARE(::conversionMessage(junk), "'" + junk + "' ist kein gültiger Gleitkommawert");
        QVERIFY_THROWS_EXCEPTION(EConvertError, StrToFloat("1" + QString(1 << 20, u'0')));
        // The only nonzero digit stands over a million places behind the comma, so the value
        // underflows to zero. In the next line the zeros lead the number and must not count
        // towards its size.
        QCOMPARE(StrToFloat("0," + QString(1 << 20, u'0') + "1"), 0.0);
        QCOMPARE(StrToFloat(QString(1 << 20, u'0') + "2,5"), 2.5);
        // Linear work takes well under a second; anything quadratic in the
        // length would take minutes.
        QVERIFY2(clock.elapsed() < 2000 * kSanitizerSlowdown, qPrintable(QString::number(clock.elapsed())));
    }

    void workingRange_data() {
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("held");
        QTest::newRow("half") << 0.5 << 1.0;
        QTest::newRow("one") << 1.0 << 1.0;
        QTest::newRow("just below one") << below(1.0) << 1.0;
        QTest::newRow("just above one") << above(1.0) << above(1.0);
        QTest::newRow("negative") << -5.0 << 1.0;
        QTest::newRow("inside") << 1.234 << 1.234;
        QTest::newRow("three") << 3.0 << 3.0;
        QTest::newRow("just above three") << above(3.0) << 3.0;
        QTest::newRow("seven") << 7.0 << 3.0;
    }
    void workingRange() {
        QFETCH(double, w);
        QFETCH(double, held);
        QCOMPARE(HoldInWorkingRange(w), held);
    }

    void upDownPosition_data() {
        QTest::addColumn<double>("w");
        QTest::addColumn<int>("position");
        QTest::newRow("one") << 1.0 << 100;
        // 112.5 goes to the even 112, while NumberText shows the same distance as 1,13; the two
        // roundings differ on ties.
        QTest::newRow("tie to even") << 1.125 << 112;
        QTest::newRow("tie to even, up") << 1.375 << 138;
        // 1.055 is a little below 1.055; its product with 100 as a double
        // would be exactly 105.5 and go up to 106.
        QTest::newRow("exact product") << 1.055 << 105;
        QTest::newRow("three") << 3.0 << 300;
        // Positions are not limited to the 100 to 300 of the working range: 0 and 414 come out as
        // they are.
        QTest::newRow("zero") << 0.0 << 0;
        QTest::newRow("map corner") << 4.1433 << 414;
    }
    void upDownPosition() {
        QFETCH(double, w);
        QFETCH(int, position);
        QCOMPARE(UpDownPositionFor(w), position);
    }

    void hundredthSteps_data() {
        QTest::addColumn<double>("w");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("text");
        QTest::newRow("up") << 1.5 << 0 << "1,51";
        // Stepping does not hold the result in the working range either, so 0,99 and 3,01 can be
        // reached from its ends.
        QTest::newRow("down at one") << 1.0 << 1 << "0,99";
        QTest::newRow("up at three") << 3.0 << 0 << "3,01";
        // The step is added to the unrounded value: 1.234 becomes 1.244, shown as 1,24.
        QTest::newRow("from between the hundredths") << 1.234 << 0 << "1,24";
        QTest::newRow("from a click on a source") << 0.0 << 0 << "0,01";
    }
    void hundredthSteps() {
        QFETCH(double, w);
        QFETCH(int, button);
        QFETCH(QString, text);
        const double stepped = StepByHundredth(w, button);
        // 0.01 has no exact binary form, hence a tolerance. At 1e-12 it still catches snapping to
        // a hundredth, which would turn 1.244 into 1.24.
        QVERIFY(std::fabs(stepped - (w + (button == 0 ? 0.01 : -0.01))) < 1e-12);
        QCOMPARE(NumberText(stepped), text);
    }
};

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// must be visible to it.
QTEST_MAIN(TestNumberText)
#include "test_number_text.moc"
