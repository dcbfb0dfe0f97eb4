#include "controls/enter_click_button.h"
#include "runtime/error_display.h"
#include "controls/picture_box.h"
#include "controls/arrow_buttons.h"
#include "support/test_support.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

#include <optional>

namespace {
const QString kNotANumber = QStringLiteral("' ist kein gültiger Gleitkommawert.");

// The point P of the last constructed triangle on the map, if one was drawn.
std::optional<QPoint> constructedPoint(const std::vector<CanvasOp>& ops) {
    std::optional<QPoint> p;
    for (const CanvasOp& op : ops)
        if (op.kind == CanvasOp::LineTo && op.penColor == raster::Rgb(0, 150, 0) && op.x2 == 0 &&
            op.y2 == 50)
            p = QPoint(op.x1, op.y1);
    return p;
}
}  // namespace

class TestDistanceEntry : public QObject {
    Q_OBJECT
    std::unique_ptr<MainWindow> form;

    QLineEdit* field(int i) { return i == 1 ? form->controls().distanceField1 : form->controls().distanceField2; }
    ArrowButtons* upDown(int i) { return i == 1 ? form->controls().distanceArrows1 : form->controls().distanceArrows2; }
    const SimulationState& sim() { return form->lesson().lesson().State(); }
    double w(int i) { return i == 1 ? sim().w1 : sim().w2; }

    void moveFocusTo(QWidget* widget) {
        widget->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }

private slots:
    void init() {
        form = StartMainWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void cleanup() { form.reset(); }

    // "lauf" reads both fields as typed and once more held in 1..3: the
    // fields and arrows show the text and position written back, while the
    // value itself stays unrounded.
    void laufHoldsAndRewritesTheFields_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("value");
        QTest::newRow("0,5") << "0,5" << "1,00" << 100 << 1.0;
        QTest::newRow("7") << "7" << "3,00" << 300 << 3.0;
        QTest::newRow("1") << "1" << "1,00" << 100 << 1.0;
        QTest::newRow("negative") << " -3 " << "1,00" << 100 << 1.0;
        QTest::newRow("2,5") << "2,5" << "2,50" << 250 << 2.5;
        // The text is rounded, the value is not: the position's tie goes to
        // even.
        QTest::newRow("1,125") << "1,125" << "1,13" << 112 << 1.125;
        QTest::newRow("1,234") << "1,234" << "1,23" << 123 << 1.234;
        QTest::newRow("2,999") << "2,999" << "3,00" << 300 << 2.999;
        QTest::newRow("exponent") << "2e0" << "2,00" << 200 << 2.0;
    }
    void laufHoldsAndRewritesTheFields() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, position);
        QFETCH(double, value);
        form->controls().distanceField1->setText(typed);
        form->controls().distanceField2->setText(typed);
        ErrorRecorder errors;
        QTest::mouseClick(form->controls().runButton, Qt::LeftButton);
        for (int i : {1, 2}) {
            QCOMPARE(field(i)->text(), shown);
            QCOMPARE(upDown(i)->Position(), position);
            QCOMPARE(w(i), value);
        }
        QCOMPARE(errors.texts, QStringList());
        form->controls().stopButton->click();
        QTRY_VERIFY(!form->lesson().RunInProgress());
    }

    // "step" stops at the first field that is no number, with the error
    // box; whatever was done before the failing field stays done.
    void stepStopsAtTheFirstBadField() {
        ErrorRecorder errors;
        form->controls().distanceArrows2->press(ArrowButtons::kUp);
        QCOMPARE(form->controls().distanceArrows2->Position(), 101);
        const double w2 = sim().w2;
        form->controls().distanceField1->setText("0,5");
        form->controls().distanceField2->setText("abc");
        QTest::mouseClick(form->controls().stepButton, Qt::LeftButton);
        QCOMPARE(errors.texts, QStringList{"'abc" + kNotANumber});
        QCOMPARE(form->controls().distanceField1->text(), "1,00");
        QCOMPARE(form->controls().distanceArrows1->Position(), 100);
        QCOMPARE(sim().w1, 1.0);
        QCOMPARE(form->controls().distanceField2->text(), "abc");
        QCOMPARE(form->controls().distanceArrows2->Position(), 101);
        QCOMPARE(sim().w2, w2);
        QCOMPARE(sim().step, 0);

        form->controls().distanceField1->setText("2");
        form->lesson().Apply(lesson::command::LeaveEntry{1});
        QCOMPARE(sim().w1, 2.0);
        form->controls().distanceField1->setText("x");
        form->controls().distanceField2->setText("7");
        QTest::mouseClick(form->controls().stepButton, Qt::LeftButton);
        QCOMPARE(errors.texts, (QStringList{"'abc" + kNotANumber, "'x" + kNotANumber}));
        QCOMPARE(sim().w1, 2.0);
        QCOMPARE(form->controls().distanceField2->text(), "7");
        QCOMPARE(sim().w2, w2);
    }

    // The panel is drawn with the stepped value, which may lie just outside
    // 1..3; the map then reads the field back into range.
    void upDownSteps_data() {
        QTest::addColumn<int>("i");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("panelAxisEnd");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("position");
        QTest::addColumn<QPoint>("p");  // (-1, -1): no point drawn
        const QPoint none(-1, -1);
        const int up = ArrowButtons::kUp, down = ArrowButtons::kDown;
        // panelAxisEnd = 100 + Round(140 * stepped value)
        QTest::newRow("1,00 down") << 1 << "1,00" << down << 239 << "1,00" << 1.0 << 100 << QPoint(33, 100);
        QTest::newRow("3,00 up") << 1 << "3,00" << up << 521 << "3,00" << 3.0 << 300 << none;
        QTest::newRow("1,50 up") << 1 << "1,50" << up << 311 << "1,51" << 1.51 << 151 << QPoint(54, 123);
        QTest::newRow("1,234 typed, up") << 1 << "1,234" << up << 274 << "1,24" << 1.24 << 124 << QPoint(44, 109);
        QTest::newRow("2: 1,00 down") << 2 << "1,00" << down << 239 << "1,00" << 1.0 << 100 << QPoint(33, 100);
        QTest::newRow("2: 3,00 up") << 2 << "3,00" << up << 521 << "3,00" << 3.0 << 300 << none;
        QTest::newRow("2: 1,50 up") << 2 << "1,50" << up << 311 << "1,51" << 1.51 << 151 << QPoint(54, 77);
        // Not yet confirmed by leaving the field, the typed value still counts.
        QTest::newRow("2: 1,234 typed, up") << 2 << "1,234" << up << 274 << "1,24" << 1.24 << 124 << QPoint(44, 91);
    }
    void upDownSteps() {
        QFETCH(int, i);
        QFETCH(QString, typed);
        QFETCH(int, button);
        QFETCH(int, panelAxisEnd);
        QFETCH(QString, shown);
        QFETCH(double, value);
        QFETCH(int, position);
        QFETCH(QPoint, p);
        const int other = 3 - i;
        const int rowY = i == 1 ? 50 : 130;
        const int otherRowY = i == 1 ? 130 : 50;
        field(i)->setText(typed);
        CanvasRecording panel(form->lesson());
        CanvasRecording map(form->lesson(), CanvasRecording::Map);
        ErrorRecorder errors;
        upDown(i)->press(static_cast<ArrowButtons::Button>(button));
        QCOMPARE(errors.texts, QStringList());
        QCOMPARE(AxisEnds(panel.ops, rowY), QList<int>{panelAxisEnd});
        QCOMPARE(AxisEnds(panel.ops, otherRowY), QList<int>{240});
        QCOMPARE(field(i)->text(), shown);
        QCOMPARE(w(i), value);
        QCOMPARE(upDown(i)->Position(), position);
        QCOMPARE(field(other)->text(), "1,00");
        QCOMPARE(w(other), 1.0);
        if (p == QPoint(-1, -1))
            QVERIFY(map.ops.empty());  // the map keeps the previous point
        else
            QCOMPARE(constructedPoint(map.ops), std::optional<QPoint>(p));
    }

    // A press on source 2 leaves w2 = 0 and its text 0,00. The arrow reads
    // both fields first: 0,00 becomes 1,00, and the step goes from there.
    void upperArrowAfterAClickOnSource2() {
        form->lesson().Apply(lesson::command::PickPoint{{0, 150}});
        QCOMPARE(form->controls().distanceField2->text(), "0,00");
        QCOMPARE(form->controls().distanceArrows2->Position(), 0);
        CanvasRecording panel(form->lesson());
        CanvasRecording map(form->lesson(), CanvasRecording::Map);
        form->controls().distanceArrows2->press(ArrowButtons::kUp);
        QCOMPARE(AxisEnds(panel.ops, 130), QList<int>{241});  // 1.01
        QCOMPARE(AxisEnds(panel.ops, 50), QList<int>{334});   // 1.67 from its text
        QCOMPARE(form->controls().distanceField2->text(), "1,01");
        QCOMPARE(sim().w2, 1.01);
        QCOMPARE(form->controls().distanceArrows2->Position(), 101);
        QCOMPARE(form->controls().distanceField1->text(), "1,67");
        QCOMPARE(sim().w1, 1.67);
        QCOMPARE(form->controls().distanceArrows1->Position(), 167);
        QCOMPARE(constructedPoint(map.ops), std::optional<QPoint>(QPoint(58, 131)));
    }

    // After a press into the far corner the position stands above the
    // arrows' range: up does nothing, down steps from the text held in range.
    void positionsBeyondTheRange() {
        form->lesson().Apply(lesson::command::PickPoint{{199, 199}});
        QCOMPARE(form->controls().distanceArrows1->Position(), 414);
        const double clicked = sim().w1;
        ErrorRecorder errors;
        CanvasRecording panel(form->lesson());
        form->controls().distanceArrows1->press(ArrowButtons::kUp);
        QVERIFY(panel.ops.empty());
        QCOMPARE(sim().w1, clicked);
        QCOMPARE(form->controls().distanceField1->text(), "4,14");
        form->controls().distanceArrows1->press(ArrowButtons::kDown);
        QCOMPARE(AxisEnds(panel.ops, 50), QList<int>{519});  // 2.99
        QCOMPARE(form->controls().distanceField1->text(), "2,99");
        QCOMPARE(form->controls().distanceArrows1->Position(), 299);
        QCOMPARE(errors.texts, QStringList());
    }

    // A text that is no number stops the arrow before anything changes or is
    // drawn; the box quotes the text as it is, and the program goes on.
    void badTextUnderTheArrow_data() {
        QTest::addColumn<int>("i");
        QTest::addColumn<QString>("typed");
        QTest::newRow("abc") << 1 << "abc";
        QTest::newRow("empty") << 2 << "";
        QTest::newRow("full stop before the field was left") << 1 << "2.5";
        QTest::newRow("overflow") << 2 << "1e999";
        QTest::newRow("markup, percent, control characters")
            << 1 << QStringLiteral("<b>%1</b>%s\x01\t\r\n\u202e&amp;");
        // No length limit: a paste reaches the reading whole, never cut
        // down to a part that happens to be a number.
        QTest::newRow("a megabyte paste")
            << 2 << QStringLiteral("<i>99%</i>\n").repeated(100000);
        QTest::newRow("a number for its first 32767 characters only")
            << 1 << QStringLiteral("1,") + QString(32765, u'0') + QString(7233, u'x');
    }
    void badTextUnderTheArrow() {
        QFETCH(int, i);
        QFETCH(QString, typed);
        field(i)->setText(typed);
        QCOMPARE(field(i)->text(), typed);
        ErrorRecorder errors;
        CanvasRecording panel(form->lesson());
        CanvasRecording map(form->lesson(), CanvasRecording::Map);
        upDown(i)->press(ArrowButtons::kUp);
        QCOMPARE(errors.texts, QStringList{"'" + typed + kNotANumber});
        QVERIFY(panel.ops.empty());
        QVERIFY(map.ops.empty());
        QCOMPARE(sim().w1, 1.0);
        QCOMPARE(sim().w2, 1.0);
        QCOMPARE(field(i)->text(), typed);
        QCOMPARE(field(3 - i)->text(), "1,00");

        field(i)->setText("2");
        upDown(i)->press(ArrowButtons::kUp);
        QCOMPARE(errors.texts.size(), 1);
        QCOMPARE(field(i)->text(), "2,01");
    }

    // Leaving a field takes its value as typed, full stops read as commas,
    // with no range and no drawing.
    void leavingAField_data() {
        QTest::addColumn<int>("i");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("value");  // unchanged 1 after an error
        QTest::addColumn<QString>("error");
        QTest::newRow("2.5") << 1 << "2.5" << "2,5" << 2.5 << "";
        QTest::newRow("out of range stays") << 2 << "7" << "7" << 7.0 << "";
        QTest::newRow("blanks") << 1 << " 0,5 " << " 0,5 " << 0.5 << "";
        QTest::newRow("1.234.5") << 2 << "1.234.5" << "1,234,5" << 1.0 << "'1,234,5" + kNotANumber;
        QTest::newRow("abc") << 1 << "abc" << "abc" << 1.0 << "'abc" + kNotANumber;
        QTest::newRow("empty") << 2 << "" << "" << 1.0 << "'" + kNotANumber;
        QTest::newRow("overflow") << 1 << "1e999" << "1e999" << 1.0 << "'1e999" + kNotANumber;
    }
    void leavingAField() {
        QFETCH(int, i);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(double, value);
        QFETCH(QString, error);
        moveFocusTo(field(i));
        field(i)->setText(typed);
        ErrorRecorder errors;
        CanvasRecording panel(form->lesson());
        CanvasRecording map(form->lesson(), CanvasRecording::Map);
        moveFocusTo(form->controls().stepButton);
        QCOMPARE(errors.texts, error.isEmpty() ? QStringList() : QStringList{error});
        QCOMPARE(field(i)->text(), shown);
        QCOMPARE(w(i), value);
        QCOMPARE(w(3 - i), 1.0);
        QVERIFY(panel.ops.empty());
        QVERIFY(map.ops.empty());
    }

    // Switching to another window is no leaving of the field; moving on to
    // another control of this window is.
    void deactivationIsNoExit() {
        moveFocusTo(form->controls().distanceField1);
        form->controls().distanceField1->setText("2.5");
        ErrorRecorder errors;

        QWidget other;
        auto* otherField = new QLineEdit(&other);
        new QVBoxLayout(&other);
        other.layout()->addWidget(otherField);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        otherField->setFocus();
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), otherField);
        QCOMPARE(form->controls().distanceField1->text(), "2.5");
        QCOMPARE(sim().w1, 1.0);

        other.hide();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCOMPARE(QApplication::focusWidget(), form->controls().distanceField1);
        QCOMPARE(sim().w1, 1.0);

        moveFocusTo(form->controls().distanceField2);
        QCOMPARE(form->controls().distanceField1->text(), "2,5");
        QCOMPARE(sim().w1, 2.5);
        QCOMPARE(errors.texts, QStringList());
    }
};

QTEST_MAIN(TestDistanceEntry)
#include "test_distance_entry.moc"
