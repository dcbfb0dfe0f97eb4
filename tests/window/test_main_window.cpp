/*
 * Checks the main window from outside, as a user meets it: what lies under the pointer, fonts,
 * start values, menus, focus order and the dialog of the two sources. One window, started once,
 * serves most tests; those that resize the window or change the lesson start their own, so the
 * shared one keeps its state. Controls are reached by object name or through controls(), and
 * settings are read back through lesson(). The texts expected are German.
 */
#include "controls/enter_click_button.h"
#include "controls/main_menu_bar.h"
#include "controls/picture_box.h"
#include "controls/choice_group.h"
#include "controls/arrow_buttons.h"
#include "support/test_support.h"
#include "window/sources_dialog.h"

#include <QMenu>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QtTest>

class TestMainWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<MainWindow> form;

    // Searches the whole tree below the window and gives null if no widget has the name, so names
    // from data rows are verified before use.
    QWidget* control(const QString& name) { return form->findChild<QWidget*>(name); }

private slots:
    void initTestCase() { form = StartMainWindow(); }
    void cleanupTestCase() { form.reset(); }

    // What the user meets at each place of the window: the control itself
    // under the pointer at the centre and just inside the top-left corner of
    // its place (client coordinates), showing its text. The arrow buttons
    // lie over the right edge of their fields, so no other corner is tried.
    void controlUnderThePointer_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("text");
        // The name serves twice, as the row's tag and as the object name to look for.
        auto row = [](const char* name, QRect place, const char* text) {
            QTest::newRow(name) << name << place << QString::fromUtf8(text);
        };
        row("PB1", QRect(24, 230, 650, 300), "");
        row("PB2", QRect(24, 8, 200, 200), "");
        row("b_ende", QRect(696, 496, 75, 25), "Ende");
        row("b_lauf", QRect(696, 408, 75, 25), "lauf");
        row("B_stop", QRect(696, 440, 75, 25), "stop");
        row("b_step", QRect(696, 352, 75, 25), "step");
        row("Edit_w1", QRect(279, 48, 40, 28), "1,00");
        row("Edit_w2", QRect(279, 120, 40, 28), "1,00");
        row("UpDown1", QRect(324, 48, 16, 28), "");
        row("UpDown2", QRect(324, 120, 16, 28), "");
        row("L_lauf", QRect(656, 48, 10, 10), "200");
        row("Scroll_lauf", QRect(584, 64, 161, 16), "");
        // For the group boxes, as for L_lauf, only a patch of 10 by 10 pixels is given, so the
        // test fixes where they lie and not how large they are.
        row("GB_entf", QRect(263, 24, 10, 10), "Entfernungen");
        row("GB_lauf", QRect(568, 24, 10, 10), "Laufgeschwindigkeit");
        row("RG_1", QRect(401, 24, 10, 10), "Schrittzahl");
    }
    void controlUnderThePointer() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QString, text);
        QWidget* w = control(name);
        QVERIFY2(w, qPrintable(name));
        QWidget* client = form->controls().phasorPanel->parentWidget();
        // For b_ende the two points are (733, 508) and (697, 497).
        for (const QPoint p : {place.center(), place.topLeft() + QPoint(1, 1)}) {
            // childAt() gives the innermost widget at the point, which may be a part inside the
            // control, so the next line climbs through the parents. The climb ends at null if the
            // control isn't there or another one covers it.
            QWidget* hit = client->childAt(p);
            while (hit && hit != w) hit = hit->parentWidget();
            QVERIFY2(hit == w, qPrintable(QStringLiteral("%1 not under (%2, %3)").arg(name).arg(p.x()).arg(p.y())));
        }
        // At most one of the casts fits, as none of the four classes derives from another. A
        // control of another kind, such as the slider, leaves the text empty.
        QString shown;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) shown = b->text();
        if (auto* g = qobject_cast<QGroupBox*>(w)) shown = g->title();
        if (auto* e = qobject_cast<QLineEdit*>(w)) shown = e->text();
        if (auto* l = qobject_cast<QLabel*>(w)) shown = l->text();
        QCOMPARE(shown, text);
    }

    // The distances stand out: 12-point bold, each in its source's colour;
    // everything else is in the window's 8-point font.
    void fieldsShowTheDistancesLargeInTheirColours_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("w1") << "Edit_w1" << QColor(255, 0, 0);
        QTest::newRow("w2") << "Edit_w2" << QColor(0, 0, 255);
    }
    void fieldsShowTheDistancesLargeInTheirColours() {
        QFETCH(QString, name);
        QFETCH(QColor, colour);
        QWidget* field = control(name);
        QVERIFY(field);
        // Points turned into pixels at 96 dpi: 12 * 96 / 72 = 16, while the 8 points of the other
        // texts make 10.67, rounded to 11.
        QCOMPARE(field->font().pixelSize(), 16);
        QVERIFY(field->font().bold());
        QCOMPARE(field->palette().color(QPalette::Text), colour);
        for (const char* other : {"b_step", "GB_entf", "L_lauf", "RG_1"}) {
            QCOMPARE(control(other)->font().pixelSize(), 11);
            QVERIFY(!control(other)->font().bold());
        }
    }

    void rangesAndStartValues() {
        QCOMPARE(form->controls().pauseSlider->minimum(), 10);
        QCOMPARE(form->controls().pauseSlider->maximum(), 1000);
        QCOMPARE(form->controls().pauseSlider->singleStep(), 1);
        QCOMPARE(form->controls().pauseSlider->pageStep(), 1);
        QCOMPARE(form->controls().pauseSlider->orientation(), Qt::Horizontal);
        QCOMPARE(form->controls().stepChoice->count(), 4);
        const QStringList items{"  4 Schritte", "  8 Schritte", "12 Schritte", "16 Schritte"};
        for (int i = 0; i < 4; ++i) QCOMPARE(form->controls().stepChoice->item(i)->text(), items[i]);
        // Counted from 0, so the start is 8 steps. The focus test below relies on this when it
        // expects item(1).
        QCOMPARE(form->controls().stepChoice->ItemIndex(), 1);
    }

    void windowAndMenu() {
        QCOMPARE(form->windowTitle(), QStringLiteral("Lurenta"));
        QVERIFY(form->isVisible());
        QVERIFY(form->windowState() & Qt::WindowMaximized);
        QVERIFY(!form->windowIcon().isNull());
        const auto actions = form->controls().mainMenu->actions();
        QCOMPARE(actions.size(), 7);
        QCOMPARE(actions[0]->text(), QStringLiteral("Ende"));
        QCOMPARE(actions[1]->text(), QStringLiteral("&Bild"));
        QCOMPARE(actions[2]->text(), QStringLiteral("&Ansicht"));
        QCOMPARE(actions[3]->text(), QStringLiteral("A&nordnung"));
        QCOMPARE(actions[4]->text(), QStringLiteral("Quellen …"));
        QCOMPARE(actions[5]->text(), QStringLiteral("Info"));
        QCOMPARE(actions[6]->text(), QStringLiteral("&Sprache"));
        QVERIFY(!actions[0]->menu() && !actions[4]->menu() && !actions[5]->menu());
        // "Bild" ends with the entries the window itself puts there: the
        // step back and the colours.
        const QMenu* pictureMenu = actions[1]->menu();
        // Has to come before the lines that use the pointer, as QVERIFY leaves the test when it is
        // null.
        QVERIFY(pictureMenu);
        QCOMPARE(pictureMenu->actions().last(), form->controls().coloursMenu->menuAction());
        QCOMPARE(pictureMenu->actions()[pictureMenu->actions().size() - 2], form->controls().stepBackAction);
        QCOMPARE(form->controls().stepBackAction->text(), QStringLiteral("Einen Schritt zurück"));
        QCOMPARE(form->controls().stepBackAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Left));
        QCOMPARE(form->font().pixelSize(), 11);
    }

    // The test screen (800 x 800) is too narrow for the layout's place: the
    // window is moved in from the right, keeping its size.
    void restoredWindowTakesItsOwnPlaceAndSize() {
        auto window = StartMainWindow();
        // The numbers below hold only for this screen, so another screen size fails here, where
        // the reason is plain.
        QCOMPARE(window->screen()->availableGeometry(), QRect(0, 0, 800, 800));
        window->showNormal();
        // The left edge is 800 - 690 = 110, which puts the right edge on the screen's. Vertically
        // 199 + 375 = 574 fits, so the top needs no move. It waits because the window system may
        // act later than the call.
        QTRY_COMPARE(window->frameGeometry(), QRect(800 - 690, 199, 690, 375));  // outer frame
        window->showMaximized();
        QTRY_VERIFY(window->windowState() & Qt::WindowMaximized);
    }

    void clientAreaScrollsWhenSmallerThanItsControls() {
        auto* area = form->findChild<QScrollArea*>(QStringLiteral("clientArea"));
        QVERIFY(area);
        // The smallest size that holds the places listed above: b_ende ends at 696 + 75 = 771 and
        // PB1 at 230 + 300 = 530.
        QCOMPARE(area->widget()->minimumSize(), QSize(771, 530));
    }

    void focusStartsOnEndeAndTabFollowsTheTabOrder() {
        // Qt reports a focus widget only for the active window, so the window is made active
        // first.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->controls().endButton));
        // The arrow buttons are not in the circle, and the step choice takes Tab once, on its
        // checked entry. The list ends on the control where the focus began, which closes the
        // circle.
        const QList<QWidget*> expected{form->controls().runButton,  form->controls().stopButton,      form->controls().stepButton,
                                       form->controls().distanceField1, form->controls().distanceField2,     form->controls().pauseSlider,
                                       form->controls().stepChoice->item(1), form->controls().sourceMap,
                                       form->controls().endButton};
        for (QWidget* next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    // "Quellen …" opens the sources' dialog with the lesson's settings; OK
    // takes what was typed (a full stop reads as the comma), Cancel leaves
    // the lesson as it was. The view menu's checks show the map's layers.
    void sourcesDialogAndViewMenu() {
        auto window = StartMainWindow();
        // The action returns only when its modal dialog is closed, so the answer has to be queued
        // before trigger(). The timer fires inside the dialog's own event loop and finds it as the
        // active modal widget. fill is copied into the timer's function because that runs after
        // answer() has returned.
        const auto answer = [](auto&& fill) {
            QTimer::singleShot(0, [fill] {
                auto* dialog = qobject_cast<SourcesDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                fill(*dialog);
            });
        };
        answer([](SourcesDialog& dialog) {
            QCOMPARE(dialog.phaseField->value(), 0);
            QCOMPARE(dialog.amplitudeField->value(), 1.0);
            dialog.phaseField->setValue(-90);
            dialog.amplitudeField->selectAll();
            // Typed key by key instead of set, so that the field's own reading of the text is
            // tested.
            QTest::keyClicks(dialog.amplitudeField, QStringLiteral("0.5"));
            dialog.accept();
        });
        window->controls().sourcesAction->trigger();
        QCOMPARE(window->lesson().lesson().State().phase2, -90);
        QCOMPARE(window->lesson().lesson().State().amplitude2, 0.5);
        // The second opening must show what the first OK stored, and the 45 set here must be lost
        // with reject(), leaving -90.
        answer([](SourcesDialog& dialog) {
            QCOMPARE(dialog.amplitudeField->text(), QStringLiteral("0,50"));
            dialog.phaseField->setValue(45);
            dialog.reject();
        });
        window->controls().sourcesAction->trigger();
        QCOMPARE(window->lesson().lesson().State().phase2, -90);

        // Both directions are tried: the entry changes the lesson, then a command applied to the
        // lesson must take the check off the entry.
        window->controls().fieldAction->trigger();
        QVERIFY(window->lesson().lesson().Layers().field);
        window->lesson().Apply(lesson::command::ShowField{false});
        QVERIFY(!window->controls().fieldAction->isChecked());

        window->controls().chainAction->trigger();
        QVERIFY(window->lesson().lesson().ChainShown());
        window->lesson().Apply(lesson::command::ShowChain{false});
        QVERIFY(!window->controls().chainAction->isChecked());

        // The colours in "Bild": chosen there, and following the lesson.
        const auto& colours = window->controls().colourActions;
        QVERIFY(colours[0]->isChecked());
        colours[1]->trigger();
        QCOMPARE(window->lesson().lesson().Colours(), 1);
        window->lesson().Apply(lesson::command::SetColours{2});
        // Choosing 2 must also clear 1. The index in colourActions is the number that Colours()
        // gives.
        QVERIFY(colours[2]->isChecked() && !colours[1]->isChecked());
    }

    void enterAndSpaceClickTheFocusedButton_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("enter") << int(Qt::Key_Return);
        QTest::newRow("space") << int(Qt::Key_Space);
    }
    void enterAndSpaceClickTheFocusedButton() {
        QFETCH(int, key);
        EnterClickButton button(QStringLiteral("x"));
        // keyClick() sends a press and a release, so a button that clicked on both would count 2
        // and fail.
        int clicks = 0;
        connect(&button, &QPushButton::clicked, [&] { ++clicks; });
        button.show();
        button.setFocus();
        QTest::keyClick(&button, Qt::Key(key));
        QCOMPARE(clicks, 1);
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
