#include "drawing/thin_line.h"

#include <QtTest>

#include <climits>
#include <functional>

namespace {
const QRgb white = qRgb(255, 255, 255);
const QRgb black = qRgb(0, 0, 0);
constexpr int kSide = 12;

using Points = QList<QPoint>;

// The pixels the line sets in a small white image, row by row.
Points Drawn(QPoint from, QPoint to) {
    QImage image(kSide, kSide, QImage::Format_RGB32);
    image.fill(white);
    DrawThinLine(image, from, to, black);
    Points set;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            if (image.pixel(x, y) == black) set << QPoint(x, y);
    return set;
}

// For each row y of the image, the pixel (xOfY(y), y) where it lies inside.
Points Rows(const std::function<int(int)>& xOfY) {
    Points set;
    for (int y = 0; y < kSide; ++y)
        if (xOfY(y) < kSide) set << QPoint(xOfY(y), y);
    return set;
}
}  // namespace

Q_DECLARE_METATYPE(Points)

class TestThinLine : public QObject {
    Q_OBJECT
private slots:
    // End points far outside, even at the ends of the int range: the part
    // inside the image is the exact line, each pixel rounded to the nearest
    // (halves towards the end point).
    void farEndPoints_data() {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<Points>("expected");
        const int far = 2000000000;
        const Points diagonal = Rows([](int y) { return y; });
        QTest::newRow("diagonal") << QPoint(-far, -far) << QPoint(far, far) << diagonal;
        QTest::newRow("diagonal backwards") << QPoint(far, far) << QPoint(-far, -far) << diagonal;
        QTest::newRow("whole int range") << QPoint(INT_MIN, INT_MIN) << QPoint(INT_MAX, INT_MAX)
                                         << diagonal;
        QTest::newRow("falling diagonal")
            << QPoint(-far, far + 11) << QPoint(far, -far + 11) << Rows([](int y) { return 11 - y; });
        // y = x / 2: x = 1 is on the half, and goes to y = 1.
        Points flat;
        for (int x = 0; x < kSide; ++x) flat << QPoint(x, (x + 1) / 2);
        std::sort(flat.begin(), flat.end(),
                  [](QPoint a, QPoint b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); });
        QTest::newRow("half as steep") << QPoint(-far, -far / 2) << QPoint(far, far / 2) << flat;
        QTest::newRow("twice as steep") << QPoint(-far / 2, -far) << QPoint(far / 2, far)
                                        << Rows([](int y) { return (y + 1) / 2; });
    }
    void farEndPoints() {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(Points, expected);
        QCOMPARE(Drawn(from, to), expected);
    }
};

QTEST_MAIN(TestThinLine)
#include "test_thin_line.moc"
