#include "controls/picture_box.h"

#include "controls/region_parts.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <utility>
#include <vector>

namespace {
const QRgb white = qRgb(255, 255, 255);
const QRgb green = qRgb(0, 128, 0);

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};
}  // namespace

class TestPaintBox : public QObject {
    Q_OBJECT
private slots:
    // The box shows the pixels of an image that its owner keeps drawing
    // into: a change it is told of is painted, and a repaint of the window
    // keeps the picture.
    void paintBoxShowsItsPicture() {
        // The owner's pixels, shared with the box as the lesson shares its
        // buffers: no copy is made.
        std::vector<quint32> pixels(30 * 20, white);
        const QImage image(reinterpret_cast<const uchar*>(pixels.data()), 30, 20, 30 * 4,
                           QImage::Format_RGB32);
        QWidget window;
        auto* box = new PictureBox(&window, 30, 20);
        box->setPicture(image);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(box->grab().toImage().pixel(15, 10), white);
        QTest::qWait(20);  // whatever the opening asked to paint is done

        PaintCounter counter;
        box->installEventFilter(&counter);
        QSignalSpy changed(box, &PictureBox::pictureChanged);
        for (int y = 5; y < 15; ++y)
            for (int x = 10; x < 20; ++x) pixels[size_t(y) * 30 + size_t(x)] = green;
        // Told with an area that reaches beyond the picture: what lies
        // inside is shown and announced.
        box->showChanged(QRect(10, 5, 40, 10));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed[0][0].value<QRegion>(), QRegion(10, 5, 20, 10));
        QTRY_VERIFY(counter.paints > 0);
        QImage shown = box->grab().toImage();
        QCOMPARE(shown.pixel(15, 10), green);
        QCOMPARE(shown.pixel(5, 10), white);

        // An area wholly outside the picture is no change.
        box->showChanged(QRect(40, 40, 5, 5));
        QCOMPARE(changed.size(), 1);

        window.repaint();
        QCOMPARE(box->grab().toImage().pixel(15, 10), green);
    }

    // With a button held, moves are reported once the pointer has gone the
    // platform's drag distance, in pixels, also beyond the box; a release
    // before that reports the pressed pixel, a click with a shaky hand.
    // A region made of boxes is painted box by box, not in Qt's bands;
    // where boxes overlap, the parts still cover the region exactly once.
    void regionPartsAreTheBoxesAdded() {
        const QVector<QRect> sideBySide = {QRect(0, 10, 30, 50), QRect(40, 0, 20, 20), QRect(70, 30, 10, 100)};
        QRegion region;
        for (const QRect& box : sideBySide) region += box;
        QVERIFY(region.rectCount() > sideBySide.size());
        QVector<QRect> parts = RegionParts(region);
        const auto byPlace = [](const QRect& a, const QRect& b) {
            return std::make_pair(a.x(), a.y()) < std::make_pair(b.x(), b.y());
        };
        std::sort(parts.begin(), parts.end(), byPlace);
        QCOMPARE(parts, sideBySide);

        const QRegion overlapping = QRegion(0, 0, 50, 50) + QRegion(30, 30, 50, 50) + QRegion(10, 90, 5, 5);
        QRegion covered;
        int pixels = 0;
        for (const QRect& part : RegionParts(overlapping)) {
            QVERIFY(!covered.intersects(part));
            covered += part;
            pixels += part.width() * part.height();
        }
        QCOMPARE(covered, overlapping);
        QCOMPARE(pixels, 50 * 50 * 2 - 20 * 20 + 25);
    }

    void dragsCountFromTheDragDistance() {
        PictureBox box(nullptr, 200, 200);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QSignalSpy dragged(&box, &PictureBox::mouseDragged);
        QSignalSpy released(&box, &PictureBox::mouseReleased);
        const auto move = [&](QPoint to) {
            QMouseEvent event(QEvent::MouseMove, QPointF(to), box.mapToGlobal(QPointF(to)), Qt::NoButton,
                              Qt::LeftButton, {});
            QApplication::sendEvent(&box, &event);
        };
        const int near = QApplication::startDragDistance() - 1;
        QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(50, 50));
        move(QPoint(50 + near, 50));
        QCOMPARE(dragged.size(), 0);
        QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(50 + near, 50));
        QCOMPARE(released.last(), (QList<QVariant>{50, 50}));

        QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(50, 50));
        move(QPoint(80, 50));
        move(QPoint(52, 50));  // back near the press: still a drag
        move(QPoint(260, -40));
        QCOMPARE(dragged.size(), 3);
        QCOMPARE(dragged.last(), (QList<QVariant>{260, -40}));
        QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(261, -41));
        QCOMPARE(released.last(), (QList<QVariant>{261, -41}));
    }
};

QTEST_MAIN(TestPaintBox)
#include "test_picture_box.moc"
