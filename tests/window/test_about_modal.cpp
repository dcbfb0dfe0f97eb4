/*
 * Runs the about dialog in its real modal loop and works it from inside: what exec() returns for
 * each way of closing, where the dialog appears, and how it blocks the main window. The opening
 * call does not return until the dialog closes, so a test hands ExecWhile or WhileDialogOpen a
 * callback that acts once the dialog is active and has to close it. The callback notes what it
 * sees in local variables, and these are checked after the loop has ended. The centring arithmetic
 * is tested separately, with no window at all.
 */
#include "window/about_box.h"
#include "window/dialog_placement.h"
#include "window/modal_driver.h"
#include "controls/enter_click_button.h"
#include "support/test_support.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <QtTest>

#include <functional>

using Action = std::function<void(InformationDialog&)>;
// Test data columns hold their values in QVariant, which needs the type declared to Qt's meta-type
// system.
Q_DECLARE_METATYPE(Action)

namespace {
// A click that comes from the window system, as the user's would: it
// reaches the control only if its window takes input.
void clickAsTheUser(QWidget* control) {
    // windowHandle() is null until the window exists in the window system, so the control's window
    // must have been shown before.
    QWindow* window = control->window()->windowHandle();
    QTest::mouseClick(window, Qt::LeftButton, {},
                      window->mapFromGlobal(control->mapToGlobal(control->rect().center())));
}

// Needs a widget that has the focus, as focusWidget() is null otherwise; call it while the dialog
// is open and active.
void pressKey(Qt::Key key) {
    // Keys go where the user's keystrokes go: to the focused control.
    QTest::keyClick(QApplication::focusWidget(), key);
}
}  // namespace

class TestAboutModal : public QObject {
    Q_OBJECT
private slots:
    // 1 equals QDialog::Accepted. 2 is neither Accepted nor Rejected, and it differs from the -1
    // with which the driver closes a dialog that hangs.
    void modalResults_data() {
        QTest::addColumn<Action>("action");
        QTest::addColumn<int>("result");
        QTest::newRow("OK clicked")
            << Action([](InformationDialog& b) { QTest::mouseClick(b.OKButton, Qt::LeftButton); }) << 1;
        QTest::newRow("Enter") << Action([](InformationDialog&) { pressKey(Qt::Key_Return); }) << 1;
        QTest::newRow("Enter on the keypad")
            << Action([](InformationDialog&) { pressKey(Qt::Key_Enter); }) << 1;
        QTest::newRow("space bar") << Action([](InformationDialog&) { pressKey(Qt::Key_Space); }) << 1;
        // Closes the QWindow, not the widget, so the request comes in from the window's side as it
        // does for the close box.
        QTest::newRow("close box") << Action([](InformationDialog& b) { b.windowHandle()->close(); }) << 2;
        QTest::newRow("close()") << Action([](InformationDialog& b) { b.close(); }) << 2;
        // A bare event with no close() around it to hide the window: the dialog's own handling has
        // to end the loop and set the result.
        QTest::newRow("close event") << Action([](InformationDialog& b) {
            QCloseEvent event;
            QApplication::sendEvent(&b, &event);
        }) << 2;
    }
    void modalResults() {
        QFETCH(Action, action);
        QFETCH(int, result);
        InformationDialog box;
        // Twice: the dialog is hidden, not destroyed, and shows again.
        for (int round = 0; round < 2; ++round) {
            QWidget* focused = nullptr;
            const ModalRun run = ExecWhile(box, [&] {
                // Read before the action, because closing the dialog takes the focus away.
                focused = QApplication::focusWidget();
                action(box);
            });
            // Checked before the result: after a forced close the result is just -1, while the
            // fault says what went wrong.
            QVERIFY2(run.fault.isEmpty(), qPrintable(run.fault));
            QCOMPARE(run.result, result);
            QCOMPARE(focused, box.OKButton);
            QVERIFY(!box.isVisible());
        }
    }

    void escapeLeavesItOpen() {
        InformationDialog box;
        // Noted here and checked after the loop: a QVERIFY inside the callback would return from
        // the callback alone and leave the dialog open.
        bool openAfterEscape = false;
        const ModalRun run = ExecWhile(box, [&] {
            // Escape goes to the focused button first and then to the dialog itself, so neither
            // way in may close it.
            pressKey(Qt::Key_Escape);
            QTest::keyClick(&box, Qt::Key_Escape);
            // Lets the event loop run, so that a close that comes with a delay would show as well.
            QTest::qWait(100);
            openAfterEscape = box.isVisible();
            QTest::mouseClick(box.OKButton, Qt::LeftButton);
        });
        QVERIFY(openAfterEscape);
        QVERIFY2(run.fault.isEmpty(), qPrintable(run.fault));
        QCOMPARE(run.result, 1);
    }

    void centredOnThePrimaryScreenFirstThenStaysWhereItWas() {
        InformationDialog box;
        // The whole screen and not availableGeometry(), so a task bar does not shift the centre.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QRect first;
        QString fault = ExecWhile(box, [&] {
            // The frame includes title bar and borders; it is the outer window that is centred.
            first = box.frameGeometry();
            QTest::mouseClick(box.OKButton, Qt::LeftButton);
        }).fault;
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(first.width() >= 298 && first.height() >= 213);
        QCOMPARE(first.left(), screen.left() + (screen.width() - first.width()) / 2);
        QCOMPARE(first.top(), screen.top() + (screen.height() - first.height()) / 2);

        // Shown again unmoved: the same place.
        QPoint again;
        fault = ExecWhile(box, [&] {
            again = box.frameGeometry().topLeft();
            QTest::mouseClick(box.OKButton, Qt::LeftButton);
        }).fault;
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(again, first.topLeft());

        // Moved by the window system (as the user drags it), then closed
        // by the close box: the next showing is at the moved place.
        const QPoint moved = first.topLeft() + QPoint(-137, 61);
        fault = ExecWhile(box, [&] {
            // setFramePosition() places the frame's corner, the same point that
            // frameGeometry().topLeft() reports at the next showing.
            box.windowHandle()->setFramePosition(moved);
            // Gives the move time to reach the widget before the window closes.
            QTest::qWait(20);
            box.windowHandle()->close();
        }).fault;
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QPoint reopened;
        fault = ExecWhile(box, [&] {
            reopened = box.frameGeometry().topLeft();
            QTest::mouseClick(box.OKButton, Qt::LeftButton);
        }).fault;
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(reopened, moved);
    }

    void centring_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<QPoint>("topLeft");
        // (1024 - 304) / 2 = 360 and (768 - 240) / 2 = 264.
        QTest::newRow("even room") << QRect(0, 0, 1024, 768) << QSize(304, 240) << QPoint(360, 264);
        // 721 / 2 and 529 / 2 lose their halves, so the place is the same as for the even room.
        QTest::newRow("odd room truncated")
            << QRect(0, 0, 1025, 769) << QSize(304, 240) << QPoint(360, 264);
        // (200 - 304) / 2 would be -52; the left edge is held at the screen's edge instead.
        QTest::newRow("wider than the screen")
            << QRect(0, 0, 200, 768) << QSize(304, 240) << QPoint(0, 264);
        QTest::newRow("one pixel too tall")
            << QRect(0, 0, 1024, 239) << QSize(304, 240) << QPoint(360, 0);
        // The screen's corner is added to the centred offset: 1920 + 360 and 100 + 264.
        QTest::newRow("screen not at the origin")
            << QRect(1920, 100, 1024, 768) << QSize(304, 240) << QPoint(2280, 364);
    }
    void centring() {
        QFETCH(QRect, screen);
        QFETCH(QSize, outer);
        QFETCH(QPoint, topLeft);
        QCOMPARE(CentredTopLeft(screen, outer), topLeft);
    }

    // "Info" shows the dialog over the main window, which takes no input
    // until the dialog is closed; the menu item's handler then returns.
    void infoBlocksTheMainWindowUntilOk() {
        auto form = StartMainWindow();
        // A click through the window system needs the window on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // Made with the window, hidden until "Info".
        QVERIFY(form->controls().aboutBox && !form->controls().aboutBox->isVisible());
        QSignalSpy stepClicks(form->controls().stepButton, &QPushButton::clicked);
        QWidget* modal = nullptr;
        bool formEnabledForInput = true;
        // trigger() returns only when the dialog has closed, so it can serve as the opening call
        // just as exec() does.
        QString fault = WhileDialogOpen([&] { form->controls().infoAction->trigger(); }, [&] {
            modal = QApplication::activeModalWidget();
            // Tried while the dialog is open: the spy must not count this click.
            clickAsTheUser(form->controls().stepButton);
            formEnabledForInput = QApplication::activeModalWidget() == nullptr;
            QTest::mouseClick(form->controls().aboutBox->OKButton, Qt::LeftButton);
        });
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(form->controls().aboutBox);
        QCOMPARE(modal, form->controls().aboutBox);
        QVERIFY(!formEnabledForInput);
        QCOMPARE(stepClicks.count(), 0);
        QVERIFY(!form->controls().aboutBox->isVisible());
        QCOMPARE(form->controls().aboutBox->parentWidget(), form.get());
        // Once the dialog is gone, the same click goes through.
        clickAsTheUser(form->controls().stepButton);
        // Also proves that clickAsTheUser does reach the button, so the zero above came from the
        // modal dialog.
        QCOMPARE(stepClicks.count(), 1);

        // Every "Info" shows the same dialog again.
        InformationDialog* first = form->controls().aboutBox;
        fault = WhileDialogOpen([&] { form->controls().infoAction->trigger(); },
                                [&] { QTest::mouseClick(form->controls().aboutBox->OKButton, Qt::LeftButton); });
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(form->controls().aboutBox, first);

        // The dialog made for this window goes with it.
        const QPointer<InformationDialog> dialog = form->controls().aboutBox;
        form.reset();
        QVERIFY(dialog.isNull());
    }
};

QTEST_MAIN(TestAboutModal)
#include "test_about_modal.moc"
