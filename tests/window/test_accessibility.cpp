// What a screen reader learns about the main window, and the window worked
// from the keyboard alone.
#include "controls/enter_click_button.h"
#include "controls/main_menu_bar.h"
#include "controls/picture_box.h"
#include "controls/choice_group.h"
#include "controls/arrow_buttons.h"
#include "runtime/language.h"
#include "support/test_support.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {
// Qt keeps and owns the interface, so callers must not delete it. The result can be null, which is
// why the tests check it where that is in question.
QAccessibleInterface* accessibleOf(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}
}  // namespace

// Each test gets a main window of its own from init(), so steps, distances and menu state do not
// carry over from one test to the next. The language is set for the program and not for a window,
// so a test that changes it has to set it back. Tests act through keys, clicks, accessible actions
// or lesson commands and then compare what the controls show with the lesson's state.
class TestAccessibility : public QObject {
    Q_OBJECT
    std::unique_ptr<MainWindow> form;
    // Belongs to the test object and not to the window, so its texts can still be read after the
    // window is gone.
    ErrorRecorder errors;

    // Gives the focus as the Tab key would, which matters for a line edit: it selects its whole
    // text then. The wait is there because the focus change need not be complete when setFocus()
    // returns.
    void focus(QWidget* control) {
        control->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), control);
    }
    // Looks up the focused widget for each key, so that after a Tab the next key goes to the new
    // control.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

private slots:
    void init() {
        form = StartMainWindow();
        form->activateWindow();
        // Focus and keystrokes depend on an active window, so no test may begin before this.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        // Every test starts from the first tab stop. The cast gives both sides of the comparison
        // the same type, which the macro needs.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->controls().endButton));
    }
    void cleanup() {
        // The window is destroyed before the check, so an error that comes up while it is taken
        // down counts too.
        form.reset();
        QVERIFY(errors.texts.isEmpty());
    }

    void namesAndRoles_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("described");  // a word the description holds
        // The object name serves both as the row's tag and as the key for findChild(). Names and
        // descriptions go through fromUtf8() because they hold letters such as the ä in "ändern".
        auto row = [](const char* control, const char* name, QAccessible::Role role,
                      const char* described) {
            QTest::newRow(control) << QString::fromLatin1(control) << QString::fromUtf8(name)
                                   << int(role) << QString::fromUtf8(described);
        };
        row("b_ende", "Ende", QAccessible::Button, "Beendet");
        row("b_lauf", "lauf", QAccessible::Button, "Animation");
        row("B_stop", "stop", QAccessible::Button, "Animation");
        row("b_step", "step", QAccessible::Button, "Schritt");
        row("GB_entf", "Entfernungen", QAccessible::Grouping, "Punkts P");
        row("Edit_w1", "Entfernung 1", QAccessible::EditableText, "Quelle 1");
        row("Edit_w2", "Entfernung 2", QAccessible::EditableText, "Quelle 2");
        row("UpDown1", "Entfernung 1 ändern", QAccessible::SpinBox, "0,01");
        row("UpDown2", "Entfernung 2 ändern", QAccessible::SpinBox, "0,01");
        // This group and the scroll bar in it share one name; role and description are what tell
        // them apart.
        row("GB_lauf", "Laufgeschwindigkeit", QAccessible::Grouping, "Pause");
        row("Scroll_lauf", "Laufgeschwindigkeit", QAccessible::ScrollBar, "Millisekunden");
        row("RG_1", "Schrittzahl", QAccessible::Grouping, "Periode");
        // The two pictures have no text of their own on screen, so name and description are all a
        // screen reader has of them.
        row("PB2", "Quellenkarte", QAccessible::Graphic, "Wellenfronten");
        row("PB1", "Zeigerdiagramm", QAccessible::Graphic, "Phasenunterschied");
    }
    void namesAndRoles() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(int, role);
        QFETCH(QString, described);
        auto* widget = form->findChild<QWidget*>(control);
        QVERIFY(widget);
        QAccessibleInterface* a = accessibleOf(widget);
        QVERIFY(a && a->isValid());
        QCOMPARE(a->text(QAccessible::Name), name);
        QCOMPARE(int(a->role()), role);
        // Only one telling word is looked for, so the rest of the sentence can be reworded without
        // touching the table.
        QVERIFY2(a->text(QAccessible::Description).contains(described),
                 qPrintable(a->text(QAccessible::Description)));
    }

    // Whatever the window holds that a user can see or operate is named and
    // described, the radio items and the label included.
    void everyControlIsNamedAndDescribed() {
        // The panel's parent holds the controls, so searching from there leaves out what lies
        // outside that area. The menu items have a test of their own below.
        QWidget* client = form->controls().phasorPanel->parentWidget();
        const auto widgets = client->findChildren<QWidget*>();
        // Without a lower bound the loop would pass even if the search found nothing.
        QVERIFY(widgets.size() >= 19);
        for (QWidget* w : widgets) {
            QAccessibleInterface* a = accessibleOf(w);
            QVERIFY(a);
            // The class name is there for widgets without an object name, so that a failure still
            // says which kind it was.
            const QString what = w->objectName() + " " + w->metaObject()->className();
            // Trimmed, because a name made of blanks tells a listener nothing.
            QVERIFY2(!a->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(what));
            QVERIFY2(!a->text(QAccessible::Description).isEmpty(), qPrintable(what));
        }
        // A radio item and a label are named by the text they show; 200 is the pause the window
        // starts with.
        QCOMPARE(accessibleOf(form->controls().stepChoice->item(0))->text(QAccessible::Name),
                 QStringLiteral("4 Schritte"));
        QCOMPARE(accessibleOf(form->controls().pauseLabel)->text(QAccessible::Name), QStringLiteral("200"));
    }

    // The menu items as the screen reader reaches them: through the menu
    // bar's accessible children.
    void menuItemsHaveNamesAndDescriptions() {
        QAccessibleInterface* bar = accessibleOf(form->controls().mainMenu);
        QVERIFY(bar);
        // In the order they stand in the bar, since the index is compared as well.
        const QStringList names{"Ende", "Bild", "Ansicht", "Anordnung", "Quellen …", "Info", "Sprache"};
        QCOMPARE(bar->childCount(), names.size());
        for (int i = 0; i < names.size(); ++i) {
            QAccessibleInterface* item = bar->child(i);
            // Checked first, because the lines below use the child without asking again.
            QVERIFY(item && item->isValid());
            QCOMPARE(item->role(), QAccessible::MenuItem);
            QCOMPARE(item->text(QAccessible::Name), names[i]);
            QVERIFY(!item->text(QAccessible::Description).isEmpty());
            // A tool walks the tree both ways, so the item must name the bar as its parent and the
            // bar must find the item at the same index.
            QCOMPARE(item->parent()->object(), static_cast<QObject*>(form->controls().mainMenu));
            QCOMPARE(bar->indexOfChild(item), i);
            QVERIFY(item->rect().isValid());
            // The item has to offer a press action as well as a name, or a tool could read it out
            // but not choose it.
            QVERIFY(item->actionInterface());
            QVERIFY(item->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::pressAction()));
        }
        // The object behind a menu item is its QAction, so the item can also be looked up from the
        // action, as theMenuWorksFromTheKeyboard does.
        QCOMPARE(bar->child(0)->object(), static_cast<QObject*>(form->controls().endAction));
    }

    // An assistive tool presses the arrows of an up-down just as a click does.
    void upDownArrowsArePressedThroughTheirActions() {
        QAccessibleActionInterface* actions = accessibleOf(form->controls().distanceArrows1)->actionInterface();
        QVERIFY(actions);
        // The window starts at 1,00. The position counts hundredths, so one press up gives 101 and
        // the text 1,01, with the decimal comma of German.
        actions->doAction(QAccessibleActionInterface::increaseAction());
        QCOMPARE(form->controls().distanceField1->text(), QStringLiteral("1,01"));
        QCOMPARE(form->controls().distanceArrows1->Position(), 101);
        actions->doAction(QAccessibleActionInterface::decreaseAction());
        QCOMPARE(form->controls().distanceField1->text(), QStringLiteral("1,00"));
    }

    // Up and Down in a distance field press its up-down: the distance moves
    // by 0.01, the picture follows, and the focus stays in the field.
    void arrowKeysInAFieldPressItsUpDown_data() {
        // The position is the distance in hundredths, so 1,01 goes with 101. The last column is
        // the text of the other field, which must not change.
        QTest::addColumn<int>("field");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("otherText");
        const QList<int> up{Qt::Key_Up}, upUp{Qt::Key_Up, Qt::Key_Up};
        QTest::newRow("Up in field 1") << 1 << up << "1,01" << 101 << "1,00";
        QTest::newRow("Up twice in field 1") << 1 << upUp << "1,02" << 102 << "1,00";
        QTest::newRow("Up, Down in field 1")
            << 1 << QList<int>{Qt::Key_Up, Qt::Key_Down} << "1,00" << 100 << "1,00";
        QTest::newRow("Up in field 2") << 2 << up << "1,01" << 101 << "1,00";
        // Below the range: drawn for 0.99, then held at 1.
        QTest::newRow("Down in field 2") << 2 << QList<int>{Qt::Key_Down} << "1,00" << 100 << "1,00";
    }
    void arrowKeysInAFieldPressItsUpDown() {
        QFETCH(int, field);
        QFETCH(QList<int>, keys);
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(QString, otherText);
        QLineEdit* edit = field == 1 ? form->controls().distanceField1 : form->controls().distanceField2;
        QLineEdit* other = field == 1 ? form->controls().distanceField2 : form->controls().distanceField1;
        ArrowButtons* upDown = field == 1 ? form->controls().distanceArrows1 : form->controls().distanceArrows2;
        // The spy sits on the up-down and not on the field, to show that a key in the field really
        // goes through its arrows.
        QSignalSpy presses(upDown, &ArrowButtons::clicked);
        focus(edit);
        for (int key : keys) press(Qt::Key(key));
        // One press for each key, no more and no fewer; the argument is 0 for up and 1 for down.
        QCOMPARE(presses.size(), keys.size());
        for (int i = 0; i < keys.size(); ++i)
            QCOMPARE(presses[i][0].toInt(), keys[i] == Qt::Key_Up ? 0 : 1);
        QCOMPARE(edit->text(), text);
        QCOMPARE(upDown->Position(), position);
        QCOMPARE(other->text(), otherText);
        // The press must not move the focus to the up-down, or the next key would miss the field.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(edit));
        QCOMPARE(form->lesson().lesson().State().step, 0);  // the panel started again
    }

    // With a modifier the arrows are left to the field (Shift+Up selects).
    void arrowKeysWithAModifierAreLeftToTheField() {
        QSignalSpy presses(form->controls().distanceArrows1, &ArrowButtons::clicked);
        focus(form->controls().distanceField1);
        // One modifier with each arrow, so both directions are covered.
        press(Qt::Key_Up, Qt::ShiftModifier);
        press(Qt::Key_Down, Qt::ControlModifier);
        // Counting the presses catches more than the text alone: an up and a down that cancel out
        // would leave 1,00 standing.
        QCOMPARE(presses.size(), 0);
        QCOMPARE(form->controls().distanceField1->text(), QStringLiteral("1,00"));
    }

    // The stops of the tab order, each worked by its keys.
    void theWindowWorksFromTheKeyboard() {
        // Starts at the step button, and from here on only Tab moves the focus, so the order of
        // the blocks below is the tab order itself.
        focus(form->controls().stepButton);
        press(Qt::Key_Return);
        QCOMPARE(form->lesson().lesson().State().step, 1);
        press(Qt::Key_Space);
        QCOMPARE(form->lesson().lesson().State().step, 2);

        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->controls().distanceField1));
        // Tab selected the whole text, so typing replaces it; leaving the
        // field stores the number typed.
        QTest::keyClicks(form->controls().distanceField1, QStringLiteral("2.5"));
        // Typed with a point, shown with a comma: leaving the field reads "2.5", stores 2.5 and
        // writes the text anew.
        press(Qt::Key_Tab);
        QCOMPARE(form->controls().distanceField1->text(), QStringLiteral("2,5"));
        QCOMPARE(form->lesson().lesson().State().w1, 2.5);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->controls().distanceField2));
        // Tab has already moved on to the second field, so this Up changes that distance and not
        // the first.
        press(Qt::Key_Up);
        QCOMPARE(form->controls().distanceField2->text(), QStringLiteral("1,01"));

        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->controls().pauseSlider));
        // Right lengthens the pause, as the thumb moves right.
        press(Qt::Key_Right);
        QCOMPARE(form->lesson().lesson().State().delay_ms, 201);
        QCOMPARE(form->controls().pauseLabel->text(), QStringLiteral("201"));
        // From 201, Left gives 200 and Up gives 199: both shorten the pause.
        press(Qt::Key_Left);
        press(Qt::Key_Up);
        QCOMPARE(form->lesson().lesson().State().delay_ms, 199);
        // Down gives 200 and PageDown 201, so a page moves the bar by one, just as an arrow does.
        press(Qt::Key_Down);
        press(Qt::Key_PageDown);
        QCOMPARE(form->lesson().lesson().State().delay_ms, 201);
        // End and Home give the limits of the range, 1000 and 10.
        press(Qt::Key_End);
        QCOMPARE(form->controls().pauseLabel->text(), QStringLiteral("1000"));
        press(Qt::Key_Home);
        QCOMPARE(form->lesson().lesson().State().delay_ms, 10);

        press(Qt::Key_Tab);
        // Tab enters the group at the chosen item, here the second, for 8 steps, and not at the
        // first.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->controls().stepChoice->item(1)));
        press(Qt::Key_Down);
        QCOMPARE(form->controls().stepChoice->ItemIndex(), 2);
        QCOMPARE(form->lesson().lesson().State().n_steps, 12);
        // Two steps up from index 2 lead to index 0, the item for 4 steps. Moving within the group
        // chooses the item at once.
        press(Qt::Key_Up);
        press(Qt::Key_Up);
        QCOMPARE(form->lesson().lesson().State().n_steps, 4);

        // The map: its arrows move P.
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->controls().sourceMap));
        // A copy, since P moves with the next key. PointOnMap() is dereferenced, so P must lie on
        // the map here.
        const raster::Point p = *form->lesson().lesson().PointOnMap();
        press(Qt::Key_Right);
        QCOMPARE(form->lesson().lesson().PointOnMap()->x, p.x + 1);

        // On round to the first stop; the up-downs never took the focus.
        press(Qt::Key_Tab);
        // Nine stops' worth of keys end where init() began, which shows that the tab order is
        // closed.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->controls().endButton));
    }

    // With the focus on the map the arrows move P a pixel, with Shift ten,
    // and the map and panel are then what a click at that pixel shows;
    // Enter and Space choose P where it is. Other keys are the window's.
    void theMapsKeysMoveP() {
        focus(form->controls().endButton);
        // Shift+Tab from the first stop goes round to the last one, the map.
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->controls().sourceMap));
        // Puts P at a known pixel; the click must leave the focus on the map for the keys that
        // follow.
        QTest::mouseClick(form->controls().sourceMap, Qt::LeftButton, {}, QPoint(100, 100));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->controls().sourceMap));
        // Three to the right and one down lead from (100, 100) to (103, 101); Shift+Up then takes
        // ten off y, which gives (103, 91).
        for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down}) press(key);
        press(Qt::Key_Up, Qt::ShiftModifier);
        press(Qt::Key_Up, Qt::ControlModifier);  // no key of the map's
        // Home is no key of the map's either, so P has to stay at (103, 91).
        press(Qt::Key_Home);
        QCOMPARE(*form->lesson().lesson().PointOnMap(), (raster::Point{103, 91}));
        // copy() makes a picture with its own pixels, so what the lesson draws later cannot change
        // the one kept for comparison.
        const QImage map = form->lesson().MapImage().copy();
        const QImage panel = form->lesson().PanelImage().copy();
        const SimulationState keyed = form->lesson().lesson().State();
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
            press(key);
            QCOMPARE(*form->lesson().lesson().PointOnMap(), (raster::Point{103, 91}));
        }
        // The same pixel reached by mouse: pictures and distances must come out exactly as they
        // did by keys.
        QTest::mouseClick(form->controls().sourceMap, Qt::LeftButton, {}, QPoint(103, 91));
        QCOMPARE(form->lesson().MapImage(), map);
        QCOMPARE(form->lesson().PanelImage(), panel);
        QCOMPARE(form->lesson().lesson().State().w1, keyed.w1);
        QCOMPARE(form->lesson().lesson().State().w2, keyed.w2);
    }

    // The map shows when it has the focus, with a frame over its edge; the
    // picture inside stays as drawn.
    void mapShowsItsFocus() {
        focus(form->controls().endButton);
        // Taken while another control has the focus, as the picture to compare with.
        const QImage before = form->controls().sourceMap->grab().toImage();
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->controls().sourceMap));
        const QImage focused = form->controls().sourceMap->grab().toImage();
        QVERIFY(focused != before);
        // Leaves out two pixels on each side, so the focus frame may cover no more than that edge.
        const QRect inside = before.rect().adjusted(2, 2, -2, -2);
        QCOMPARE(focused.copy(inside), before.copy(inside));
        press(Qt::Key_Tab);
        // The whole picture this time, edge included: nothing of the frame may stay behind.
        QCOMPARE(form->controls().sourceMap->grab().toImage(), before);
    }

    // The map's and the panel's descriptions say what the lesson shows, in
    // the program's language, and follow each command but not a run's
    // frames.
    void descriptionsTellTheLesson() {
        QWidget* described[] = {form->controls().sourceMap, form->controls().phasorPanel};
        // Asks for the interface and its text anew at each call, so the result is the description
        // as it stands at that moment.
        auto descriptionOf = [](QWidget* w) { return accessibleOf(w)->text(QAccessible::Description); };
        for (QWidget* w : described) {
            QVERIFY2(descriptionOf(w).startsWith(QStringLiteral(
                         "P ist 1,00 Wellenlängen von Quelle 1 und 1,00 Wellenlängen von Quelle 2 entfernt. ")),
                     qPrintable(descriptionOf(w)));
            QVERIFY(descriptionOf(w).contains(QStringLiteral("Schritt 0 einer Periode von 8 Schritten.")));
        }
        form->lesson().Apply(lesson::command::Step{});
        for (QWidget* w : described)
            QVERIFY(descriptionOf(w).contains(QStringLiteral("Schritt 1 einer Periode von 8 Schritten.")));

        // A pause of 10 is the shortest the scroll bar allows, so the run reaches the third step
        // quickly.
        form->lesson().Apply(lesson::command::SetPause{10});
        form->lesson().Apply(lesson::command::StartRun{});
        // Read after the run has started, since the start is itself a command and may change the
        // text.
        const QString running = descriptionOf(form->controls().phasorPanel);
        // Waiting for step 3 makes sure that frames have been drawn before the text is compared
        // with the earlier one.
        QTRY_VERIFY(form->lesson().lesson().State().step >= 3);
        QCOMPARE(descriptionOf(form->controls().phasorPanel), running);
        form->lesson().Apply(lesson::command::Stop{});
        // The run need not be over when Apply() returns. The step is read only after it has ended,
        // when it no longer moves.
        QTRY_VERIFY(!form->lesson().RunInProgress());
        // Uses the step the panel was drawn with, because the description has to match the picture
        // on view.
        const QString step = QStringLiteral("Schritt %1 einer Periode").arg(form->lesson().lesson().PanelDrawnWith().step);
        QVERIFY2(descriptionOf(form->controls().phasorPanel).contains(step),
                 qPrintable(descriptionOf(form->controls().phasorPanel)));

        // Choosing a point starts the period again, which is why the English text below says step
        // 0.
        form->lesson().Apply(lesson::command::PickPoint{{120, 60}});
        form->lesson().Apply(lesson::command::ShowLines{true});
        QVERIFY(descriptionOf(form->controls().sourceMap).contains(QStringLiteral("Maxima und Minima")));
        UseLanguage(Language::English);
        // Waits, so the new wording may arrive by way of the event loop.
        QTRY_VERIFY(descriptionOf(form->controls().sourceMap).contains(QStringLiteral("Step 0 of a period of 8 steps.")));
        // The English text is kept and German set again before the checks on it: a failed check
        // returns at once, and the language would stay English for the tests after this one.
        const QString english = descriptionOf(form->controls().sourceMap);
        UseLanguage(Language::German);
        QVERIFY(english.contains(QStringLiteral("The map shows the lines of maxima and minima.")));
        QVERIFY(english.contains(QStringLiteral("the arrow keys move it")));
        // A distance in English has a decimal point and two places. The digits are left open, as
        // they depend on the pixel chosen above.
        QVERIFY(QRegularExpression(QStringLiteral("P is \\d\\.\\d\\d wavelengths")).match(english).hasMatch());
    }

    // Alt enters the menu bar at "Ende", highlighted; the arrows move to
    // "Info", and Enter chooses it. The focus stays in its control.
    void theMenuWorksFromTheKeyboard() {
        // Starts in a text field, where it would show if the menu bar took the focus or if the
        // arrows moved the cursor instead.
        focus(form->controls().distanceField1);
        press(Qt::Key_Alt);
        QCOMPARE(form->controls().mainMenu->keyboardItem(), form->controls().endAction);
        // A screen reader is told that the item has the focus, although the focus widget is still
        // the field.
        QVERIFY(accessibleOf(form->controls().endAction)->state().focused);
        press(Qt::Key_Right);
        // An item that opens a menu is known by the menu's own action, hence menuAction().
        QCOMPARE(form->controls().mainMenu->keyboardItem(), form->controls().pictureMenu->menuAction());
        press(Qt::Key_Right);
        QCOMPARE(form->controls().mainMenu->keyboardItem(), form->controls().viewMenu->menuAction());
        press(Qt::Key_Right);
        QCOMPARE(form->controls().mainMenu->keyboardItem(), form->controls().arrangementMenu->menuAction());
        press(Qt::Key_Right);
        QCOMPARE(form->controls().mainMenu->keyboardItem(), form->controls().sourcesAction);
        press(Qt::Key_Right);
        QCOMPARE(form->controls().mainMenu->keyboardItem(), form->controls().infoAction);
        press(Qt::Key_Right);
        QCOMPARE(form->controls().mainMenu->keyboardItem(), form->controls().languageMenu->menuAction());
        // The seventh Right goes from the last item back to "Ende"; the Left after it goes round
        // the other way.
        press(Qt::Key_Right);
        QCOMPARE(form->controls().mainMenu->keyboardItem(), form->controls().endAction);
        press(Qt::Key_Left);
        QCOMPARE(form->controls().mainMenu->keyboardItem(), form->controls().languageMenu->menuAction());
        press(Qt::Key_Left);
        QCOMPARE(form->controls().mainMenu->keyboardItem(), form->controls().infoAction);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->controls().distanceField1));

        QSignalSpy chosen(form->controls().infoAction, &QAction::triggered);
        // "Info" opens the modal dialog; close it as soon as it is up.
        QTimer closer;
        // Choosing "Info" can hold up press() until the dialog closes, so the closing has to come
        // from a timer, which still runs inside the dialog's loop.
        connect(&closer, &QTimer::timeout, [] {
            if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
        });
        // Started before the key and repeating every 10 ms: ticks that come before the dialog is
        // up find no modal widget and do nothing.
        closer.start(10);
        press(Qt::Key_Return);
        QTRY_COMPARE(chosen.size(), 1);
        closer.stop();
        QVERIFY(form->isVisible());
        // Choosing an item ends the keyboard mode, so no item stays highlighted.
        QCOMPARE(form->controls().mainMenu->keyboardItem(), nullptr);
    }

    // Ways into and out of the menu bar; nothing runs unless chosen, and
    // typing goes on into the field.
    void menuBarKeyboardModeComesAndGoes() {
        // The bar is entered at "Ende", so a key taken wrongly as a choice would trigger just this
        // action.
        QSignalSpy ende(form->controls().endAction, &QAction::triggered);
        focus(form->controls().distanceField1);
        // With the whole text selected, the digits typed further down replace "1,00" and are not
        // added to it.
        form->controls().distanceField1->selectAll();
        press(Qt::Key_F10);
        QCOMPARE(form->controls().mainMenu->keyboardItem(), form->controls().endAction);
        press(Qt::Key_Escape);
        QCOMPARE(form->controls().mainMenu->keyboardItem(), nullptr);
        press(Qt::Key_Alt);
        // The same key leads in and out: the second Alt leaves the bar, and so does the second F10
        // below.
        press(Qt::Key_Alt);
        QCOMPARE(form->controls().mainMenu->keyboardItem(), nullptr);
        press(Qt::Key_F10);
        press(Qt::Key_F10);
        QCOMPARE(form->controls().mainMenu->keyboardItem(), nullptr);
        // Alt together with another key is no way into the menu bar.
        press(Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(form->controls().mainMenu->keyboardItem(), nullptr);

        press(Qt::Key_Alt);
        // The first character has to do two things, leave the menu bar and arrive in the field. If
        // it were lost, the text would be ",5".
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2,5"));
        QCOMPARE(form->controls().mainMenu->keyboardItem(), nullptr);
        QCOMPARE(form->controls().distanceField1->text(), QStringLiteral("2,5"));
        QCOMPARE(ende.size(), 0);

        // A click elsewhere leaves the menu bar too.
        press(Qt::Key_Alt);
        QTest::mouseClick(form->controls().distanceField2, Qt::LeftButton);
        QCOMPARE(form->controls().mainMenu->keyboardItem(), nullptr);
        QCOMPARE(ende.size(), 0);
        QVERIFY(form->isVisible());
    }

    // The speed scroll bar shows when it has the focus, as the other
    // controls do.
    void scrollBarShowsItsFocus() {
        // The stop just before the scroll bar, so that a single Tab gives it the focus.
        focus(form->controls().distanceField2);
        const QImage before = form->controls().pauseSlider->grab().toImage();
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->controls().pauseSlider));
        const QImage after = form->controls().pauseSlider->grab().toImage();
        // Only asks that the two pictures differ, so the look of the focus mark is left to the
        // control.
        QVERIFY(before != after);
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
