/*
 * Drives the main window's arrangement menu and its slits dialog through real actions and key
 * presses, then checks the lesson behind them. Each test starts its own window, so no test depends
 * on what another left behind. Tests that need the dialog hand a callback to a helper, which runs
 * it while the dialog's modal loop blocks the triggering call. Effects are read from the lesson's
 * slit setup, the panel image and the recorded error texts.
 */
#include "controls/main_menu_bar.h"
#include "support/test_support.h"
#include "window/slits_dialog.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QtTest>

#include <functional>

namespace {
using Fill = std::function<void(SlitsDialog&)>;

// Triggers "Spalte …" and runs `fill` inside the dialog's modal loop; `fill`
// has to close it.
void WithSlitsDialog(MainWindow& window, const Fill& fill) {
    bool filled = false;
    // Armed before the trigger, because trigger() comes back only once the modal dialog has
    // closed. The zero timer then fires from the dialog's own event loop, when the dialog is the
    // active modal widget.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<SlitsDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        filled = true;
        fill(*dialog);
        // A check that fails inside `fill` returns from `fill` alone, before it reaches its
        // closing call. Ending the dialog here lets trigger() return instead of blocking the test
        // run.
        if (dialog->isVisible()) dialog->done(-1);
    });
    window.controls().slitsAction->trigger();
    QVERIFY2(filled, "the slits' dialog never came up");
}

void Type(QLineEdit* field, const QString& text) {
    // Typed keys replace a selection; without it they would be inserted into the text already
    // shown, such as "2,00".
    field->selectAll();
    QTest::keyClicks(field, text);
}
}  // namespace

class TestArrangementMenu : public QObject {
    Q_OBJECT

private slots:
    // "Anordnung" stands after "Ansicht": its four arrangements, one of them
    // checked, then "Spalte …" below a separator.
    void menuAfterTheViewMenu() {
        auto window = StartMainWindow();
        const MainWindowControls& c = window->controls();
        const QList<QAction*> bar = c.mainMenu->actions();
        QCOMPARE(bar.indexOf(c.arrangementMenu->menuAction()), bar.indexOf(c.viewMenu->menuAction()) + 1);
        QCOMPARE(c.arrangementMenu->title(), QStringLiteral("A&nordnung"));
        QStringList texts;
        // Separators are written as "-", so one comparison covers the texts, their order and the
        // separator's place.
        for (QAction* item : c.arrangementMenu->actions()) texts << (item->isSeparator() ? QStringLiteral("-") : item->text());
        QCOMPARE(texts, QStringList({"Zwei Quellen", "Doppelspalt", "Gitter", "Einzelspalt", "-", "Spalte …"}));
        // Arrangement 0 is the one at the start, and it has no slits to set, so the dialog's
        // action is disabled.
        QVERIFY(c.arrangementActions[0]->isChecked());
        QVERIFY(!c.slitsAction->isEnabled());
    }

    // Each item shows its arrangement, drawn anew; the check and "Spalte …"
    // follow the lesson, also where a command other than the menu chose.
    void eachItemShowsItsArrangement() {
        auto window = StartMainWindow();
        const MainWindowControls& c = window->controls();
        // copy() makes a deep copy, so later drawing cannot change the picture kept for
        // comparison.
        QImage before = window->lesson().PanelImage().copy();
        // Neighbours in this list differ, and 1 differs from the 0 at the start, so each step must
        // change the image. Ending on 2 leaves a check that the command below has to move.
        for (int kind : {1, 2, 3, 0, 2}) {
            c.arrangementActions[size_t(kind)]->trigger();
            QCOMPARE(int(window->lesson().lesson().Slits().arrangement()), kind);
            for (int other = 0; other < 4; ++other) QCOMPARE(c.arrangementActions[size_t(other)]->isChecked(), other == kind);
            QCOMPARE(c.slitsAction->isEnabled(), kind != 0);
            const QImage now = window->lesson().PanelImage().copy();
            QVERIFY2(now != before, qPrintable(QStringLiteral("arrangement %1 left the panel as it was").arg(kind)));
            before = now;
        }
        // Goes straight to the lesson, past the menu: the check must move from item 2 to item 3.
        window->lesson().Apply(lesson::command::ChooseArrangement{3});
        QVERIFY(c.arrangementActions[3]->isChecked() && !c.arrangementActions[2]->isChecked());
        window->lesson().Apply(lesson::command::ChooseArrangement{0});
        QVERIFY(c.arrangementActions[0]->isChecked() && !c.slitsAction->isEnabled());
    }

    // The dialog shows the arrangement's settings; only the grating's count
    // and no single slit's spacing can be changed.
    void dialogShowsTheSettingsOfTheArrangement_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("countEnabled");
        QTest::addColumn<bool>("spacingEnabled");
        QTest::addColumn<QString>("width");
        // The width shown depends on the arrangement: 0,00 for double slit and grating, 2,00 for
        // the single slit.
        QTest::newRow("double slit") << 1 << false << true << "0,00";
        QTest::newRow("grating") << 2 << true << true << "0,00";
        QTest::newRow("single slit") << 3 << false << false << "2,00";
    }
    void dialogShowsTheSettingsOfTheArrangement() {
        QFETCH(int, kind);
        QFETCH(bool, countEnabled);
        QFETCH(bool, spacingEnabled);
        QFETCH(QString, width);
        auto window = StartMainWindow();
        window->controls().arrangementActions[size_t(kind)]->trigger();
        WithSlitsDialog(*window, [&](SlitsDialog& dialog) {
            QCOMPARE(dialog.objectName(), QStringLiteral("slitsDialog"));
            // Count and spacing show 5 and 2,00 for all three kinds, even where the field is
            // disabled.
            QCOMPARE(dialog.countField->value(), 5);
            QCOMPARE(dialog.countField->isEnabled(), countEnabled);
            QCOMPARE(dialog.spacingField->text(), QStringLiteral("2,00"));
            QCOMPARE(dialog.spacingField->isEnabled(), spacingEnabled);
            QCOMPARE(dialog.widthField->text(), width);
            QVERIFY(dialog.widthField->isEnabled());
            // The casts give the braced list one element type, which the loop needs, as the fields
            // are not all of the same class.
            for (QWidget* field : {static_cast<QWidget*>(dialog.countField), static_cast<QWidget*>(dialog.spacingField),
                                   static_cast<QWidget*>(dialog.widthField)})
                QVERIFY(!field->accessibleName().isEmpty());
            dialog.reject();
        });
    }

    // OK (Return) applies what was typed, a full stop read as the comma,
    // and the grating is drawn with it; Cancel leaves all as it was.
    void okAppliesAndCancelKeeps() {
        auto window = StartMainWindow();
        window->controls().arrangementActions[2]->trigger();
        const QImage five = window->lesson().PanelImage().copy();
        WithSlitsDialog(*window, [](SlitsDialog& dialog) {
            // The count field is no QLineEdit, so `Type` cannot serve it; the same select-and-type
            // is spelled out here.
            dialog.countField->setFocus();
            dialog.countField->selectAll();
            QTest::keyClicks(dialog.countField, QStringLiteral("7"));
            Type(dialog.spacingField, QStringLiteral("3.5"));
            Type(dialog.widthField, QStringLiteral("0,5"));
            QTest::keyClick(dialog.widthField, Qt::Key_Return);
            QVERIFY(!dialog.isVisible());
        });
        // Held by value, so it still has 7, 3.5 and 0.5 for the comparison after the cancelled
        // dialog.
        const slits::SlitSetup setup = window->lesson().lesson().Slits();
        QCOMPARE(setup.GratingSlits(), 7);
        QCOMPARE(setup.Spacing(), 3.5);
        QCOMPARE(setup.Width(), 0.5);
        QVERIFY(window->lesson().PanelImage() != five);

        const QImage seven = window->lesson().PanelImage().copy();
        WithSlitsDialog(*window, [](SlitsDialog& dialog) {
            // A newly opened dialog starts from the applied setup: the typed "3.5" comes back with
            // a comma and two decimals.
            QCOMPARE(dialog.spacingField->text(), QStringLiteral("3,50"));
            // Both edits differ from the applied values, 12 against 7 and 1 against 3,50, so a
            // Cancel that let either through would show below.
            dialog.countField->setValue(12);
            Type(dialog.spacingField, QStringLiteral("1"));
            dialog.reject();
        });
        QCOMPARE(window->lesson().lesson().Slits(), setup);
        QCOMPARE(window->lesson().PanelImage(), seven);
    }

    // A value the lesson refuses, or a text that is no number, shows its
    // message and keeps the dialog open with the lesson as it was.
    void refusedValuesKeepTheDialogOpen_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("spacing");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("message");
        // 12 lies above the limit of 10,00; the message quotes the value with two decimals, not
        // the text as typed.
        QTest::newRow("spacing") << 2 << "12" << "0" << "„12,00“: der Spaltabstand muss eine Zahl von 0,50 bis 10,00 Wellenlängen sein.";
        // The upper limit is the spacing entered in the same dialog: 2,5 exceeds 2,00.
        QTest::newRow("width beyond spacing")
            << 1 << "2" << "2,5" << "„2,50“: die Spaltbreite muss eine Zahl von 0 bis zum Spaltabstand 2,00 sein.";
        // A single slit has its own range, so 0,2 falls below 0,50, whereas the other kinds take
        // widths from 0. Its spacing column goes unused, because that field is disabled.
        QTest::newRow("single slit width")
            << 3 << "2" << "0,2" << "„0,20“: die Spaltbreite muss eine Zahl von 0,50 bis 10,00 Wellenlängen sein.";
        // Text that cannot be read as a number is quoted as typed, in a different message.
        QTest::newRow("no number") << 2 << "zwei" << "0" << "'zwei' ist kein gültiger Gleitkommawert.";
    }
    void refusedValuesKeepTheDialogOpen() {
        QFETCH(int, kind);
        QFETCH(QString, spacing);
        QFETCH(QString, width);
        QFETCH(QString, message);
        auto window = StartMainWindow();
        window->controls().arrangementActions[size_t(kind)]->trigger();
        const slits::SlitSetup before = window->lesson().lesson().Slits();
        ErrorRecorder errors;
        WithSlitsDialog(*window, [&](SlitsDialog& dialog) {
            if (dialog.spacingField->isEnabled()) Type(dialog.spacingField, spacing);
            Type(dialog.widthField, width);
            dialog.accept();
            // The refused accept() must leave the dialog up; only the reject() after it ends the
            // modal loop.
            QVERIFY(dialog.isVisible());
            dialog.reject();
        });
        // Comparing whole lists also proves that exactly one message was shown.
        QCOMPARE(errors.texts, QStringList{message});
        QCOMPARE(window->lesson().lesson().Slits(), before);
    }
};

// Supplies main() with a QApplication. The moc output is included after it because the Q_OBJECT
// class is defined in a source file, not a header.
QTEST_MAIN(TestArrangementMenu)
#include "test_arrangement_menu.moc"
