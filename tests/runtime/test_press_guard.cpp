// Presses sent through the window, as the window system delivers them, to
// controls whose press opens a modal box.
#include "runtime/press_guard.h"
#include "controls/arrow_buttons.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtTest>

namespace {
// Opens a modal box like the program's error box, which the "user" closes
// after a while; counts the boxes.
struct ModalBoxes {
    int opened = 0;
    int mostOpenAtOnce = 0;
    int open = 0;
    void show() {
        // A cascade is counted, but stopped after a few boxes.
        if (++opened > 5) return;
        mostOpenAtOnce = std::max(mostOpenAtOnce, ++open);
        QMessageBox box(QMessageBox::Critical, QStringLiteral("t"), QStringLiteral("Fehler"),
                        QMessageBox::Ok);
        QTimer::singleShot(700, &box, [&box] { box.accept(); });
        box.exec();
        --open;
    }
};

QPoint inWindow(QWidget* widget, QPoint at) { return widget->mapTo(widget->window(), at); }
}  // namespace

class TestPressGuard : public QObject {
    Q_OBJECT
    std::unique_ptr<QWidget> window;
    QLineEdit* field = nullptr;

    void pressOn(QWidget* widget, QPoint at) {
        QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, inWindow(widget, at));
    }
    void releaseOn(QWidget* widget, QPoint at) {
        QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, inWindow(widget, at));
    }

private slots:
    void initTestCase() { EndPressesWhenModalOpens(); }

    void init() {
        window = std::make_unique<QWidget>();
        field = new QLineEdit(window.get());
        auto* layout = new QVBoxLayout(window.get());
        layout->addWidget(field);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
    }
    void cleanup() { window.reset(); }

    // The box opens from the arrow's press; the release goes to the box.
    // The arrow must not repeat behind it.
    void heldArrowWhoseStepOpensABoxStopsRepeating() {
        auto* upDown = new ArrowButtons(window.get());
        upDown->setFixedSize(16, 28);
        window->layout()->addWidget(upDown);
        QTest::qWait(50);
        ModalBoxes boxes;
        int presses = 0;
        connect(upDown, &ArrowButtons::clicked, [&] {
            ++presses;
            boxes.show();
        });
        pressOn(upDown, QPoint(8, 4));
        releaseOn(upDown, QPoint(8, 4));  // the box has closed by now
        QTest::qWait(1200);
        QCOMPARE(boxes.opened, 1);
        QCOMPARE(boxes.mostOpenAtOnce, 1);
        QVERIFY(!upDown->arrow(ArrowButtons::kUp)->isDown());
        QCOMPARE(presses, 1);
    }

    // Leaving the field opens the box before the scroll bar sees its press:
    // after the box the scroll bar stands still.
    void pressThatLeavesAFieldIntoABoxEndsThere_data() {
        QTest::addColumn<bool>("scrollBar");
        QTest::newRow("scroll bar arrow") << true;
        QTest::newRow("push button") << false;
    }
    void pressThatLeavesAFieldIntoABoxEndsThere() {
        QFETCH(bool, scrollBar);
        ModalBoxes boxes;
        QObject connection;  // ends the connection before `boxes` goes
        connect(qApp, &QApplication::focusChanged, &connection, [&](QWidget* old, QWidget*) {
            if (old == field) boxes.show();
        });
        auto* bar = new QScrollBar(Qt::Horizontal, window.get());
        bar->setRange(10, 1000);
        bar->setValue(200);
        bar->setFixedSize(161, 16);
        bar->setFocusPolicy(Qt::StrongFocus);  // as the speed scroll bar
        auto* button = new QPushButton(QStringLiteral("step"), window.get());
        int clicks = 0;
        connect(button, &QPushButton::clicked, [&] { ++clicks; });
        window->layout()->addWidget(bar);
        window->layout()->addWidget(button);
        QTest::qWait(50);

        QWidget* target = scrollBar ? static_cast<QWidget*>(bar) : button;
        const QPoint at = scrollBar ? QPoint(bar->width() - 4, 8) : button->rect().center();
        pressOn(target, at);
        releaseOn(target, at);
        QTest::qWait(800);
        QCOMPARE(boxes.opened, 1);
        QCOMPARE(bar->value(), 200);
        QVERIFY(!bar->isSliderDown());
        QVERIFY(!button->isDown());
        QCOMPARE(clicks, 0);

        // The next press is an ordinary one again.
        pressOn(target, at);
        releaseOn(target, at);
        QCOMPARE(boxes.opened, 1);
        if (scrollBar) QCOMPARE(bar->value(), 201);
        else QCOMPARE(clicks, 1);
    }
};

QTEST_MAIN(TestPressGuard)
#include "test_press_guard.moc"
