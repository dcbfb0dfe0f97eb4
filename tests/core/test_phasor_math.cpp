#include "core/elongation_table.h"
#include "core/phasor_math.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace phasor;

class TestPhasorMath : public QObject {
    Q_OBJECT
private slots:
    // The label rounds the path's lag, the hand truncates it; ties go to
    // the even degree, and 360 shows as 0.
    void labelAndPhasePoint_data() {
        QTest::addColumn<double>("w");
        QTest::addColumn<int>("label");
        QTest::addColumn<int>("phasePoint");  // at step 0 of 8
        QTest::newRow("1.00") << 1.00 << 0 << 0;
        QTest::newRow("3.00") << 3.00 << 0 << 0;
        QTest::newRow("0") << 0.0 << 0 << 0;
        QTest::newRow("1.25") << 1.25 << 90 << -90;
        QTest::newRow("1.50") << 1.50 << 180 << -180;
        QTest::newRow("2.30 rounds up, truncates down") << 2.30 << 108 << -107;
        QTest::newRow("1.01") << 1.01 << 4 << -3;
        QTest::newRow("1.0625 tie to even") << 1.0625 << 22 << -22;
        QTest::newRow("1.1875 tie to even") << 1.1875 << 68 << -67;
        QTest::newRow("1.9986") << 1.9986 << 359 << -359;
        QTest::newRow("1.9987 is 360, shown as 0") << 1.9987 << 0 << -359;
    }
    void labelAndPhasePoint() {
        QFETCH(double, w);
        QFETCH(int, label);
        QFETCH(int, phasePoint);
        QCOMPARE(LagLabel(w), label);
        QCOMPARE(PhasePoint(0, 8, w), phasePoint);
    }

    // Sixteen steps: the step term 22.5 * step is truncated by itself in the
    // wave rows, but only after the lag is taken off in the superposition.
    void sixteenStepsTruncation() {
        const int expected[] = {-108, -86, -63, -41};
        for (int step = 0; step < 4; ++step) QCOMPARE(PhasePoint(step, 16, 1.30), expected[step]);
        const SumPhasors s = SuperpositionPhasors(1, 16, 30, 1.30, 1.30, 140);
        QCOMPARE(s.phase_a, -85);
        QCOMPARE(s.phase_b, -85);
    }

    void superpositionPhases() {
        const SumPhasors s = SuperpositionPhasors(1, 8, 30, 2.30, 1.80, 140);
        QCOMPARE(s.phase_a, -62);
        QCOMPARE(s.phase_b, -243);
        QCOMPARE(s.xp, 402);
    }

    // The triangle is left out only when the two doubles differ by exactly
    // 0.5 in extended precision.
    void triangleTest_data() {
        QTest::addColumn<double>("wa");
        QTest::addColumn<double>("wb");
        QTest::addColumn<bool>("triangle");
        QTest::newRow("1.50/1.00") << 1.50 << 1.00 << false;
        QTest::newRow("1.00/1.50") << 1.00 << 1.50 << false;
        QTest::newRow("1.70/1.20 exactly 0.5 apart") << 1.70 << 1.20 << false;
        QTest::newRow("2.30/1.80 a hair less") << 2.30 << 1.80 << true;
        QTest::newRow("1.00/1.00") << 1.00 << 1.00 << true;
        QTest::newRow("1.00/1.25") << 1.00 << 1.25 << true;
    }
    void triangleTest() {
        QFETCH(double, wa);
        QFETCH(double, wb);
        QFETCH(bool, triangle);
        QCOMPARE(SuperpositionPhasors(0, 8, 30, wa, wb, 140).triangle, triangle);
    }

    // In extended precision cos 270 degrees is a tiny positive number: the
    // tip lands one pixel above an axis at 50 but on an axis at 130.
    void handTipAt270Degrees() {
        const Extended alpha = SourceAngle(6, 8);
        QCOMPARE(HandTip(50, 50, 30, alpha), (PixelPoint{79, 49}));
        QCOMPARE(HandTip(50, 130, 30, alpha), (PixelPoint{79, 130}));
        QCOMPARE(HandTip(290, 50, 30, DegreesToRadians(270)), (PixelPoint{319, 49}));
    }

    void elongationFollowsTheCosine() {
        QCOMPARE(Elongation(0, 8, 0, 30), 30);
        QCOMPARE(Elongation(0, 8, 70, 30), -30);
        QCOMPARE(Elongation(0, 8, 35, 30), 0);
        QCOMPARE(Elongation(2, 8, 0, 30), 0);    // 90 degrees
        QCOMPARE(Elongation(4, 8, 140, 30), -30);
    }

    // The kept curves are the computed ones, also when a curve is asked for
    // first short, then longer, and for steps of several divisions.
    void keptElongationsAreTheComputedOnes() {
        ElongationTable table;
        for (int count : {10, 600}) {
            for (int n : {4, 8, 12, 16}) {
                for (int k = 0; k < n; ++k) {
                    const std::optional<std::vector<int>> kept = table.Of(k, n, 30, count);
                    QVERIFY(kept);
                    QCOMPARE(int(kept->size()), count);
                    for (int i = 0; i < count; ++i) QCOMPARE((*kept)[i], Elongation(k, n, i, 30));
                }
            }
        }
        QCOMPARE(table.Of(3, 8, 17, 5)->at(4), Elongation(3, 8, 4, 17));
        QVERIFY(!table.Of(0, 8, 30, std::int64_t(1) << 40));
    }

    // Distances of any size give positions that fit into 64 bits with room
    // to spare, phases within the usual range, and no undefined behaviour.
    void farDistances_data() {
        QTest::addColumn<double>("w");
        QTest::newRow("1e12") << 1e12;
        QTest::newRow("-1e12") << -1e12;
        QTest::newRow("max") << std::numeric_limits<double>::max();
        QTest::newRow("lowest") << std::numeric_limits<double>::lowest();
        QTest::newRow("2^52 + 0.5 gone") << 4503599627370497.0;
        QTest::newRow("1e9 + fraction") << 1e9 + 0.25;
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN();
    }
    void farDistances() {
        QFETCH(double, w);
        const RowGeometry g = WaveRowGeometry(30, w, 140);
        QVERIFY(std::llabs(g.len) <= kFarAway);
        QVERIFY(std::llabs(g.label_x) <= kFarAway + 1000);
        for (int step = 0; step < 16; ++step) {
            const int p = PhasePoint(step, 16, w);
            QVERIFY2(p >= -359 && p <= 359, qPrintable(QString::number(p)));
        }
        QVERIFY(std::abs(LagLabel(w)) <= 360);
        const SumPhasors s = SuperpositionPhasors(3, 8, 30, w, w, 140);
        QVERIFY(std::llabs(s.xp) <= kFarAway + 1000);
        QVERIFY(std::abs(s.sa) <= 30 && std::abs(s.cb) <= 30);
        if (std::isfinite(w)) QCOMPARE(g.len < 0, w < 0);
    }

    void fractionOfLargeValues() {
        QCOMPARE(double(Frac(1e9 + 0.25)), 0.25);
        QCOMPARE(double(Frac(-2.75)), -0.75);
        QCOMPARE(LagLabel(1e9 + 0.25), 90);
        QCOMPARE(PhasePoint(0, 8, 1e9 + 0.25), -90);
        // A negative distance lags by a negative amount.
        QCOMPARE(PhasePoint(0, 8, -0.25), 90);
        QCOMPARE(LagLabel(-0.25), -90);
    }
};

QTEST_APPLESS_MAIN(TestPhasorMath)
#include "test_phasor_math.moc"
