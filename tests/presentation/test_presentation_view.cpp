#include "presentation/presentation_picture.h"
#include "presentation/presentation_command.h"
#include "presentation/presentation_scale.h"
#include "presentation/presentation_view.h"
#include "pictures/picture_layout.h"
#include "controls/picture_box.h"
#include "controls/choice_group.h"
#include "controls/arrow_buttons.h"
#include "support/test_support.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QtTest>

namespace {
// The projector screen of these tests: the picture at scale 2 stands at
// ((1920 - 2 * 650) / 2, (1080 - 2 * 522) / 2).
const QSize kScreen(1920, 1080);
const QPoint kOrigin(310, 4);

// The view as the screen shows it.
QImage Shown(PresentationView& view) {
    return view.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Whether every pixel of a drawing of the window (map or panel) is an exact
// scale x scale block of the shown image, the drawing's top left at
// `place`; names the first pixel that is not.
QString DiffersFromBlocks(const QImage& shown, const QImage& drawing, const QPoint& place,
                          int scale) {
    for (int y = 0; y < drawing.height(); ++y)
        for (int x = 0; x < drawing.width(); ++x)
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx) {
                    const QPoint at = place + QPoint(scale * x + dx, scale * y + dy);
                    if (shown.pixel(at) != drawing.pixel(x, y))
                        return QStringLiteral("pixel (%1, %2) at screen (%3, %4)")
                            .arg(x)
                            .arg(y)
                            .arg(at.x())
                            .arg(at.y());
                }
    return {};
}
}  // namespace

class TestPresentationView : public QObject {
    Q_OBJECT
    std::unique_ptr<MainWindow> form;

    // The view opened with F11 on the window, at the projector's size, the
    // foot line gone.
    PresentationView& OpenOnProjector(const QSize& screen = kScreen) {
        QTest::keyClick(form.get(), Qt::Key_F11);
        auto* view = form->findChild<PresentationView*>();
        if (!view) qFatal("F11 opened no view");
        if (!QTest::qWaitForWindowActive(view)) qWarning("the view did not become active");
        view->setWindowState(Qt::WindowNoState);
        view->resize(screen);
        QTest::keyClick(view, Qt::Key_Shift);  // a key that does nothing fades the line
        if (!QTest::qWaitFor([view] { return !view->FootLineShown(); }))
            qWarning("the foot line did not fade");
        return *view;
    }

private slots:
    void init() {
        form = StartMainWindow();
        form->controls().pauseSlider->setValue(10);  // short runs
    }
    void cleanup() { form.reset(); }

    // The picture at the largest whole factor where that fills 90 % of the
    // screen's width or height, else as large as it fits; the key line's
    // strip below it, on the screen. Every common projector size is filled
    // to 90 % or more one way.
    void scaleFitsTheScreen_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QRect>("picture");
        QTest::addColumn<QRect>("strip");
        QTest::addColumn<bool>("projector");
        QTest::newRow("1024x768") << QSize(1024, 768) << 1 << QRect(51, 0, 921, 740) << QRect(0, 740, 1024, 28) << true;
        QTest::newRow("1280x720") << QSize(1280, 720) << 1 << QRect(209, 0, 861, 692) << QRect(0, 692, 1280, 28) << true;
        QTest::newRow("1280x800") << QSize(1280, 800) << 1 << QRect(159, 0, 961, 772) << QRect(0, 772, 1280, 28) << true;
        QTest::newRow("1366x768") << QSize(1366, 768) << 1 << QRect(222, 0, 921, 740) << QRect(0, 740, 1366, 28) << true;
        QTest::newRow("1920x1080") << QSize(1920, 1080) << 2 << QRect(310, 4, 1300, 1044) << QRect(0, 1052, 1920, 28) << true;
        QTest::newRow("1920x1200") << QSize(1920, 1200) << 1 << QRect(230, 0, 1459, 1172) << QRect(0, 1172, 1920, 28) << true;
        QTest::newRow("3840x2160") << QSize(3840, 2160) << 4 << QRect(620, 8, 2600, 2088) << QRect(0, 2104, 3840, 56) << true;
        QTest::newRow("2560x1600") << QSize(2560, 1600) << 3 << QRect(305, 3, 1950, 1566) << QRect(0, 1572, 2560, 28) << false;
        QTest::newRow("exactly twice, with the strip") << QSize(1300, 1072) << 2 << QRect(0, 0, 1300, 1044) << QRect(0, 1044, 1300, 28) << false;
        QTest::newRow("smaller than the picture") << QSize(640, 480) << 1 << QRect(0, 0, 650, 522) << QRect(0, 480, 640, 0) << false;
        QTest::newRow("no screen") << QSize(0, 0) << 1 << QRect(0, 0, 650, 522) << QRect(0, 0, 0, 0) << false;
    }
    void scaleFitsTheScreen() {
        QFETCH(QSize, screen);
        QFETCH(int, scale);
        QFETCH(QRect, picture);
        QFETCH(QRect, strip);
        QFETCH(bool, projector);
        const PresentationLayout layout = LayOutPresentation(screen);
        QCOMPARE(layout.wholeScale, scale);
        QCOMPARE(layout.picture, picture);
        QCOMPARE(layout.keyStrip, strip);
        QVERIFY(layout.keyStrip.isEmpty() || !layout.keyStrip.intersects(layout.picture));
        if (!projector) return;
        QVERIFY(QRect(QPoint(0, 0), screen).contains(layout.picture));
        QVERIFY(QRect(QPoint(0, 0), screen).contains(layout.keyStrip));
        QVERIFY2(picture.width() * 10 >= screen.width() * 9 || picture.height() * 10 >= screen.height() * 9,
                 "fills less than 90 % of the screen both ways");
    }

    // The picture of the lesson, kept up to date over the operations that
    // change the map, the panel or the values, in exact blocks on a plain
    // ground.
    void viewShowsTheLessonsPictureInBlocks_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QPoint>("origin");
        QTest::newRow("opened") << QString() << kScreen << 2 << kOrigin;
        QTest::newRow("three steps") << "Space, Right, Space" << kScreen << 2 << kOrigin;
        QTest::newRow("second distance up and down") << "Up, Up, Down" << kScreen << 2 << kOrigin;
        QTest::newRow("16 steps, then a step") << "4, Space" << kScreen << 2 << kOrigin;
        QTest::newRow("run, stopped") << "Return" << kScreen << 2 << kOrigin;
        // 3 x 650 = 1950 and 3 x 522 = 1566: a factor that is no power of 2.
        QTest::newRow("2560x1600, a step") << "Space" << QSize(2560, 1600) << 3 << QPoint(305, 3);
    }
    void viewShowsTheLessonsPictureInBlocks() {
        QFETCH(QString, keys);
        QFETCH(QSize, screen);
        QFETCH(int, scale);
        QFETCH(QPoint, origin);
        PresentationView& view = OpenOnProjector(screen);
        QCOMPARE(view.Scale(), scale);
        QTest::keySequence(&view, QKeySequence(keys));
        if (form->lesson().RunInProgress()) {
            const int step = form->lesson().lesson().State().step;
            QTRY_VERIFY(form->lesson().lesson().State().step != step);
            QTest::keyClick(&view, Qt::Key_S);
            QTRY_VERIFY(!form->lesson().RunInProgress());
        }
        // The whole picture, as saved at the scale, values included, once
        // the view has caught up with the lesson.
        const QImage picture = ComposePicture(picture::ContentOf(form->lesson().lesson()), scale);
        QTRY_COMPARE(Shown(view).copy(QRect(origin, picture.size())), picture);
        // The window's map and panel in exact blocks, where the picture has
        // them (the panel 222 pixels below the map's top).
        const QImage shown = Shown(view);
        QCOMPARE(DiffersFromBlocks(shown, form->controls().sourceMap->picture(), origin, scale), QString());
        QCOMPARE(DiffersFromBlocks(shown, form->controls().phasorPanel->picture(), origin + QPoint(0, 222 * scale),
                                   scale),
                 QString());
        const QColor ground = shown.pixelColor(origin - QPoint(1, 1));
        QCOMPARE(shown.pixelColor(0, 0), ground);
        QCOMPARE(shown.pixelColor(screen.width() - 1, screen.height() - 1), ground);
        QVERIFY(ground != QColor(Qt::white));
    }

    // A screen that is only ever drawn where the live picture reports a
    // change ends up as the whole picture: nothing the lesson draws is
    // missed, the values included.
    void changesCoverWhatTheLessonDrew_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("scale");
        QTest::newRow("steps") << "Space, Space, Space" << 2;
        QTest::newRow("arrows") << "Up, Down, Down" << 2;
        QTest::newRow("steps per period") << "3, Space, 1" << 3;
        QTest::newRow("a run") << "Return" << 2;
    }
    void changesCoverWhatTheLessonDrew() {
        QFETCH(QString, keys);
        QFETCH(int, scale);
        PresentationPicture live(form->lesson().lesson(), scale);
        // As the view does: the areas the lesson announces as drawn on.
        connect(&form->lesson(), &LessonController::mapChanged, this,
                [&live](const QRegion& area) { live.MapChanged(area); });
        connect(&form->lesson(), &LessonController::panelChanged, this,
                [&live](const QRegion& area) { live.PanelChanged(area); });
        // The screen starts as the picture stands and then takes only the
        // parts reported as changed, after each key and each pass.
        QImage screen = live.Image().copy();
        auto catchUp = [&] {
            QPainter painter(&screen);
            for (const QRect& part : live.Update()) painter.drawImage(part.topLeft(), live.Image(), part);
        };
        PresentationView& view = OpenOnProjector();
        const QKeySequence sequence(keys);
        for (int i = 0; i < sequence.count(); ++i) {
            QTest::keyClick(&view, sequence[i].key());
            catchUp();
        }
        for (int pass = 0; pass < 5 && form->lesson().RunInProgress(); ++pass) {
            const int step = form->lesson().lesson().State().step;
            QTRY_VERIFY(form->lesson().lesson().State().step != step);
            catchUp();
        }
        QTest::keyClick(&view, Qt::Key_S);
        QTRY_VERIFY(!form->lesson().RunInProgress());
        catchUp();
        QCOMPARE(screen, ComposePicture(picture::ContentOf(form->lesson().lesson()), scale));
    }

    // Each key acts as the window's own control does: the window shows what
    // was done in the view.
    void keysActAsTheWindowsControls_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("stepsPerPeriod");
        QTest::addColumn<int>("arrowMoves");  // hundredths the second distance moved
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("viewOpen");
        QTest::newRow("space: step") << "Space" << 1 << 8 << 0 << false << true;
        QTest::newRow("right: step") << "Right, Right" << 2 << 8 << 0 << false << true;
        QTest::newRow("enter: lauf") << "Return" << -1 << 8 << 0 << true << true;
        QTest::newRow("keypad enter: lauf") << "Enter" << -1 << 8 << 0 << true << true;
        QTest::newRow("s: stop") << "Return, S" << -1 << 8 << 0 << false << true;
        QTest::newRow("up: arrow up") << "Up, Up" << 0 << 8 << 2 << false << true;
        QTest::newRow("down: arrow down") << "Up, Up, Down" << 0 << 8 << 1 << false << true;
        QTest::newRow("1: 4 steps") << "1" << 0 << 4 << 0 << false << true;
        QTest::newRow("3: 12 steps") << "3" << 0 << 12 << 0 << false << true;
        QTest::newRow("4, then 2: 8 steps") << "4, 2" << 0 << 8 << 0 << false << true;
        QTest::newRow("ctrl+s: nothing") << "Ctrl+S" << 0 << 8 << 0 << false << true;
        QTest::newRow("escape: back") << "Escape" << 0 << 8 << 0 << false << false;
        QTest::newRow("f11: back") << "F11" << 0 << 8 << 0 << false << false;
        QTest::newRow("during a run, escape: back") << "Return, Escape" << -1 << 8 << 0 << true
                                                    << false;
    }
    void keysActAsTheWindowsControls() {
        QFETCH(QString, keys);
        QFETCH(int, step);
        QFETCH(int, stepsPerPeriod);
        QFETCH(int, arrowMoves);
        QFETCH(bool, running);
        QFETCH(bool, viewOpen);
        const int position = form->controls().distanceArrows2->Position();
        QTest::keyClick(form.get(), Qt::Key_F11);
        QPointer<PresentationView> view = form->findChild<PresentationView*>();
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowActive(view));
        QTest::keySequence(view, QKeySequence(keys));
        QTRY_COMPARE(!view.isNull() && view->isVisible(), viewOpen);

        const LessonController& lesson = form->lesson();
        // "stop" right after "lauf" ends the run once it has drawn a frame.
        QTRY_COMPARE(lesson.RunInProgress(), running);
        if (running) {
            // The run goes on, with or without the view.
            const int now = lesson.lesson().State().step;
            QTRY_VERIFY(lesson.lesson().State().step != now);
        }
        if (step >= 0) QCOMPARE(lesson.lesson().State().step, step);
        QCOMPARE(lesson.lesson().State().n_steps, stepsPerPeriod);
        QCOMPARE(form->controls().stepChoice->ItemIndex(), stepsPerPeriod / 4 - 1);
        QCOMPARE(form->controls().distanceArrows2->Position(), position + arrowMoves);
        QCOMPARE(form->controls().distanceField2->text(),
                 QLocale(QLocale::German).toString((position + arrowMoves) / 100.0, 'f', 2));
    }

    // A click into the big map chooses P at the map pixel under the
    // pointer, as a click on the window's map there does; elsewhere a
    // click does nothing. Stretched (1024 x 768: 921 x 740 from (51, 0)),
    // the pixel is the one whose colour the clicked screen pixel shows.
    void clickIntoTheMapChoosesP_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QPoint>("at");          // on the view
        QTest::addColumn<QPoint>("mapPixel");    // (-1, -1): none
        QTest::newRow("inside a block") << kScreen << kOrigin + QPoint(2 * 150 + 1, 2 * 60 + 1) << QPoint(150, 60);
        QTest::newRow("top left block") << kScreen << kOrigin << QPoint(0, 0);
        QTest::newRow("last map pixel") << kScreen << kOrigin + QPoint(399, 399) << QPoint(199, 199);
        QTest::newRow("right of the map") << kScreen << kOrigin + QPoint(400, 100) << QPoint(-1, -1);
        QTest::newRow("left of the picture") << kScreen << kOrigin + QPoint(-1, 100) << QPoint(-1, -1);
        QTest::newRow("the panel") << kScreen << kOrigin + QPoint(100, 500) << QPoint(-1, -1);
        const QSize small(1024, 768);
        const QPoint stretchedOrigin(51, 0);
        QTest::newRow("stretched, inside") << small << stretchedOrigin + QPoint(142, 142) << QPoint(100, 100);
        QTest::newRow("stretched, last map pixel") << small << stretchedOrigin + QPoint(283, 283) << QPoint(199, 199);
        QTest::newRow("stretched, right of the map") << small << stretchedOrigin + QPoint(284, 100) << QPoint(-1, -1);
    }
    void clickIntoTheMapChoosesP() {
        QFETCH(QSize, screen);
        QFETCH(QPoint, at);
        QFETCH(QPoint, mapPixel);
        PresentationView& view = OpenOnProjector(screen);
        const auto other = StartMainWindow();
        if (mapPixel.x() >= 0) emit other->controls().sourceMap->mousePressed(Qt::LeftButton, {}, mapPixel.x(), mapPixel.y());
        QTest::mouseClick(&view, Qt::LeftButton, {}, at);
        QCOMPARE(form->lesson().lesson().State().w1, other->lesson().lesson().State().w1);
        QCOMPARE(form->lesson().lesson().State().w2, other->lesson().lesson().State().w2);
        QCOMPARE(form->controls().sourceMap->picture(), other->controls().sourceMap->picture());
        QCOMPARE(form->controls().distanceField1->text(), other->controls().distanceField1->text());
    }

    // In a slit arrangement a press on the panel chooses P's direction on
    // the far screen's curve, as a press on the window's panel does, and
    // moved with the button held the direction follows; with the two
    // sources it changes nothing.
    void pressOnTheCurveChoosesTheDirection() {
        PresentationView& view = OpenOnProjector();
        const auto other = StartMainWindow();
        const auto onView = [](QPoint panelPixel) { return kOrigin + 2 * (QPoint(0, 222) + panelPixel); };
        QTest::mouseClick(&view, Qt::LeftButton, {}, onView({529, 150}));
        QCOMPARE(form->lesson().lesson().Slits(), slits::SlitSetup());
        for (LessonController* each : {&form->lesson(), &other->lesson()})
            each->Apply(lesson::command::ChooseArrangement{int(slits::Arrangement::Grating)});
        // Column 219 of the curve, 329 columns from x = 310 on: 30,18°.
        QTest::mouseClick(&view, Qt::LeftButton, {}, onView({529, 150}));
        emit other->controls().phasorPanel->mousePressed(Qt::LeftButton, {}, 529, 150);
        emit other->controls().phasorPanel->mouseReleased(529, 150);
        QCOMPARE(form->lesson().lesson().Slits().Direction(), 30.18);
        QCOMPARE(other->lesson().lesson().Slits().Direction(), 30.18);
        QCOMPARE(form->controls().phasorPanel->picture(), other->controls().phasorPanel->picture());
        QTest::mousePress(&view, Qt::LeftButton, {}, onView({529, 150}));
        QMouseEvent move(QEvent::MouseMove, QPointF(onView({310, 20})), view.mapToGlobal(QPointF(onView({310, 20}))),
                         Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(&view, &move);
        QTest::mouseRelease(&view, Qt::LeftButton, {}, onView({310, 20}));
        QCOMPARE(form->lesson().lesson().Slits().Direction(), -89.0);
    }

    // Pressed and moved with the button held, the pointer drags P: each
    // move is the window's drag to the map pixel under it, also beyond the
    // map, where P stays within the fields' range. L and W show and hide
    // the map's lines and field, and the window's menu follows.
    void dragMovesPAndKeysShowTheLayers() {
        PresentationView& view = OpenOnProjector();
        const auto other = StartMainWindow();
        const QPoint press = kOrigin + QPoint(2 * 100, 2 * 100);
        QTest::mousePress(&view, Qt::LeftButton, {}, press);
        emit other->controls().sourceMap->mousePressed(Qt::LeftButton, {}, 100, 100);
        for (const QPoint& mapPoint : {QPoint(120, 90), QPoint(150, 70), QPoint(400, -300)}) {
            QMouseEvent move(QEvent::MouseMove, QPointF(kOrigin + 2 * mapPoint), view.mapToGlobal(QPointF(kOrigin + 2 * mapPoint)),
                             Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(&view, &move);
            emit other->controls().sourceMap->mouseDragged(mapPoint.x(), mapPoint.y());
            QTRY_COMPARE(form->controls().sourceMap->picture(), other->controls().sourceMap->picture());
            QCOMPARE(form->lesson().lesson().State().w1, other->lesson().lesson().State().w1);
            QCOMPARE(form->lesson().lesson().State().w2, other->lesson().lesson().State().w2);
        }
        QVERIFY(form->lesson().lesson().State().w1 <= 3.0 && form->lesson().lesson().State().w2 <= 3.0);
        QTest::mouseRelease(&view, Qt::LeftButton, {}, kOrigin + QPoint(800, -600));
        emit other->controls().sourceMap->mouseReleased(400, -300);
        QCOMPARE(form->lesson().lesson().State().w1, other->lesson().lesson().State().w1);

        QTest::keyClick(&view, Qt::Key_L);
        QVERIFY(form->lesson().lesson().Layers().lines);
        QVERIFY(form->controls().linesAction->isChecked());
        QTest::keyClick(&view, Qt::Key_W);
        QVERIFY(form->lesson().lesson().Layers().field);
        QVERIFY(form->controls().fieldAction->isChecked());
        QTest::keyClick(&view, Qt::Key_L);
        QVERIFY(!form->lesson().lesson().Layers().lines);
        QVERIFY(!form->controls().linesAction->isChecked());
    }

    // A key that meets a text that is no number shows the window's error.
    void errorOfAKeyIsTheWindows() {
        ErrorRecorder errors;
        form->controls().distanceField2->setText(QStringLiteral("abc"));
        PresentationView& view = OpenOnProjector();
        QTest::keyClick(&view, Qt::Key_Return);
        QCOMPARE(errors.texts, QStringList{"'abc' ist kein gültiger Gleitkommawert."});
        QVERIFY(!form->lesson().RunInProgress());
    }

    // The foot line tells the keys until the first key, and the view names
    // itself and its keys for screen readers; it opens from the panel's
    // context menu too.
    void viewTellsItsKeys() {
        auto* entry = form->findChild<QAction*>(QStringLiteral("presentationViewAction"));
        QVERIFY(entry);
        QVERIFY(form->findChild<QMenu*>(QStringLiteral("panelMenu"))->actions().contains(entry));
        entry->trigger();
        auto* view = form->findChild<PresentationView*>();
        QVERIFY(view);
        QVERIFY(view->isFullScreen());
        QCOMPARE(view->accessibleName(), QStringLiteral("Zeigeraddition im Vollbild"));
        for (const char* key : {"step", "lauf", "stop", "Esc"})
            QVERIFY2(view->accessibleDescription().contains(QLatin1String(key)), key);
        QVERIFY(view->FootLineShown());
        QTest::keyClick(view, Qt::Key_2);
        QTRY_VERIFY(!view->FootLineShown());
    }

    void viewClosesWithTheWindow() {
        QTest::keyClick(form.get(), Qt::Key_F11);
        QPointer<PresentationView> view = form->findChild<PresentationView*>();
        QVERIFY(view);
        form->close();
        QTRY_VERIFY(view.isNull() || !view->isVisible());
    }
};

QTEST_MAIN(TestPresentationView)
#include "test_presentation_view.moc"
