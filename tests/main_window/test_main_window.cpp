/*
 * Checks the main window right after start-up: where its controls stand, what they say, their
 * ranges, the menu, the window's own place, the focus order and the keys that click a button. One
 * window is made before the first test and shared, so a test that changed it would change what the
 * later ones see. The control table is run once per row, finds its widget by object name and
 * compares it with the row's values. The tests of the restored place and of Enter and Space work
 * on a window or button of their own instead.
 */
#include "platform/button.h"
#include "platform/main_menu.h"
#include "platform/paint_box.h"
#include "platform/radio_group.h"
#include "platform/up_down.h"
#include "support/test_support.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

class TestMainWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form;

    // Looks through the form's children at any depth, so controls inside a group box are found as
    // well. The result is null when no widget has that name.
    QWidget* control(const QString& name) { return form->findChild<QWidget*>(name); }

private slots:
    void initTestCase() { form = StartMainWindow(); }
    void cleanupTestCase() { form.reset(); }

    void controlTable_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("fontPx");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QColor>("colour");
        // The defaults describe a plain control in black 11 px type, so a row names font and
        // colour where they differ. The colour is compared for line edits alone; on the other rows
        // it has no effect.
        auto row = [&](const char* name, const char* kind, const char* parent, QRect geometry,
                       const char* text, int px = 11, bool bold = false, QColor colour = QColor(0, 0, 0)) {
            QTest::newRow(name) << name << kind << parent << geometry << QString::fromUtf8(text)
                                << px << bold << colour;
        };
        row("PB1", "TPaintBox", "", QRect(24, 230, 650, 300), "");
        row("PB2", "TPaintBox", "", QRect(24, 8, 200, 200), "");
        row("b_ende", "TButton", "", QRect(696, 496, 75, 25), "Ende");
        row("b_lauf", "TButton", "", QRect(696, 408, 75, 25), "lauf");
        row("B_stop", "TButton", "", QRect(696, 440, 75, 25), "stop");
        row("b_step", "TButton", "", QRect(696, 352, 75, 25), "step");
        row("GB_entf", "QGroupBox", "", QRect(263, 24, 114, 161), "Entfernungen");
        row("Edit_w1", "QLineEdit", "GB_entf", QRect(16, 24, 50, 28), "1,00", 16, true, QColor(255, 0, 0));
        row("Edit_w2", "QLineEdit", "GB_entf", QRect(16, 96, 50, 28), "1,00", 16, true, QColor(0, 0, 255));
        row("UpDown1", "TUpDown", "GB_entf", QRect(61, 24, 16, 28), "");
        row("UpDown2", "TUpDown", "GB_entf", QRect(61, 96, 16, 28), "");
        row("GB_lauf", "QGroupBox", "", QRect(568, 24, 193, 73), "Laufgeschwindigkeit");
        // Width and height of -1 mark a control whose size follows its text and font; controlTable
        // then compares its position alone.
        row("L_lauf", "QLabel", "GB_lauf", QRect(88, 24, -1, -1), "200");
        row("Scroll_lauf", "QScrollBar", "GB_lauf", QRect(16, 40, 161, 16), "");
        row("RG_1", "TRadioGroup", "", QRect(401, 24, 144, 161), "Schrittzahl");
    }
    void controlTable() {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(int, fontPx);
        QFETCH(bool, bold);
        QFETCH(QColor, colour);
        QWidget* w = control(name);
        // Stops the row with the control's name before the null pointer would be used below.
        QVERIFY2(w, qPrintable(name));
        // Goes by the class name in the meta-object, and a class derived from the expected one
        // passes too.
        QVERIFY(w->inherits(kind.toLatin1()));
        // Controls of the window share one client area; the others sit in
        // their group box.
        if (parent.isEmpty())
            QCOMPARE(w->parentWidget(), form->PB1->parentWidget());
        else
            QCOMPARE(w->parentWidget()->objectName(), parent);
        if (geometry.width() < 0)
            QCOMPARE(w->pos(), geometry.topLeft());  // sizes itself to its text
        else
            QCOMPARE(w->geometry(), geometry);
        // Each cast that fits fills in the text, and a control that fits none, such as the scroll
        // bar, keeps the empty string. The radio group has no cast of its own: its caption is read
        // as a group box title.
        QString shown;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) shown = b->text();
        if (auto* g = qobject_cast<QGroupBox*>(w)) shown = g->title();
        if (auto* e = qobject_cast<QLineEdit*>(w)) shown = e->text();
        if (auto* l = qobject_cast<QLabel*>(w)) shown = l->text();
        QCOMPARE(shown, text);
        // A font sized in points reports a pixel size of -1, so this also requires that the size
        // was set in pixels.
        QCOMPARE(w->font().pixelSize(), fontPx);
        QCOMPARE(w->font().bold(), bold);
        if (qobject_cast<QLineEdit*>(w)) QCOMPARE(w->palette().color(QPalette::Text), colour);
    }

    void rangesAndStartValues() {
        QCOMPARE(form->UpDown1->Min(), 0);
        QCOMPARE(form->UpDown1->Max(), 350);
        QCOMPARE(form->UpDown2->Max(), 350);
        QCOMPARE(form->Scroll_lauf->minimum(), 10);
        QCOMPARE(form->Scroll_lauf->maximum(), 1000);
        QCOMPARE(form->Scroll_lauf->singleStep(), 1);
        QCOMPARE(form->Scroll_lauf->pageStep(), 1);
        QCOMPARE(form->Scroll_lauf->orientation(), Qt::Horizontal);
        QCOMPARE(form->RG_1->count(), 4);
        const QStringList items{"  4 Schritte", "  8 Schritte", "12 Schritte", "16 Schritte"};
        for (int i = 0; i < 4; ++i) QCOMPARE(form->RG_1->item(i)->text(), items[i]);
        // The index counts from 0, so 1 is the entry with 8 steps.
        QCOMPARE(form->RG_1->ItemIndex(), 1);
    }

    void windowAndMenu() {
        QCOMPARE(form->windowTitle(), QStringLiteral("Lurenta"));
        QVERIFY(form->isVisible());
        // The state is a set of flags, so the one flag is tested instead of comparing the whole
        // value.
        QVERIFY(form->windowState() & Qt::WindowMaximized);
        QVERIFY(!form->windowIcon().isNull());
        const auto actions = form->MainMenu1->actions();
        QCOMPARE(actions.size(), 2);
        QCOMPARE(actions[0]->text(), QStringLiteral("Ende"));
        QCOMPARE(actions[1]->text(), QStringLiteral("Info"));
        // An entry without a submenu is a command in the bar itself.
        for (auto* a : actions) QVERIFY(!a->menu());
        QCOMPARE(form->font().pixelSize(), 11);
    }

    // The test screen (800 x 800) is too narrow for the layout's place: the
    // window is moved in from the right, keeping its size.
    void restoredWindowTakesItsOwnPlaceAndSize() {
        // A second window is used, which leaves the shared one maximized for the other tests.
        auto window = StartMainWindow();
        // The expected place below holds for this screen size alone, so the size is checked first.
        QCOMPARE(window->screen()->availableGeometry(), QRect(0, 0, 800, 800));
        window->showNormal();
        // The left edge is 800 - 690 = 110, which puts the right edge exactly on the screen's.
        // Downwards 199 + 375 = 574 fits, so the top stays. The check is repeated for a while
        // because a window system may apply a new geometry later than the call.
        QTRY_COMPARE(window->frameGeometry(), QRect(800 - 690, 199, 690, 375));  // outer frame
        window->showMaximized();
        QTRY_VERIFY(window->windowState() & Qt::WindowMaximized);
    }

    void clientAreaScrollsWhenSmallerThanItsControls() {
        auto* area = form->findChild<QScrollArea*>(QStringLiteral("clientArea"));
        QVERIFY(area);
        // The size reaches to the outermost edges in the control table: 696 + 75 = 771 for the
        // right side of b_ende and 230 + 300 = 530 for the bottom of PB1. Moving either control
        // changes this size too.
        QCOMPARE(area->widget()->minimumSize(), QSize(771, 530));
    }

    void focusStartsOnEndeAndTabFollowsTheTabOrder() {
        // Keyboard focus belongs to the active window, so the test waits for activation before it
        // asks for the focus widget.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->b_ende));
        // The list starts after b_ende and ends on it, which closes the circle. The radio group
        // counts as one stop, at its checked button, here item 1.
        const QList<QWidget*> expected{form->b_lauf,  form->B_stop,      form->b_step,
                                       form->Edit_w1, form->Edit_w2,     form->Scroll_lauf,
                                       form->RG_1->item(1), form->b_ende};
        for (QWidget* next : expected) {
            // The key goes to whichever widget has the focus now, so each step builds on the one
            // before.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    void enterAndSpaceClickTheFocusedButton_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("enter") << int(Qt::Key_Return);
        QTest::newRow("space") << int(Qt::Key_Space);
    }
    void enterAndSpaceClickTheFocusedButton() {
        QFETCH(int, key);
        TButton button(QStringLiteral("x"));
        int clicks = 0;
        connect(&button, &QPushButton::clicked, [&] { ++clicks; });
        button.show();
        button.setFocus();
        QTest::keyClick(&button, Qt::Key(key));
        // keyClick sends a press and a release; a button that reacted to both would count two.
        QCOMPARE(clicks, 1);
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
