/*
 * Drives the window's picture commands through menus, keys and actions, then reads the clipboard
 * or the written file back and compares it with a picture composed from the lesson's state. Each
 * test, and each data row, gets a new window with a short pause, while the temporary folder is
 * shared and keeps its files until the end. Dialogs are replaced by callbacks, which have to be
 * installed before the command is triggered and taken out afterwards. The most involved test saves
 * in the middle of a run and checks that the run carries on from the same step.
 */
#include "picture_checks.h"
#include "support/required_program.h"
#include "pictures/picture_commands.h"
#include "pictures/picture_layout.h"
#include "core/picture/lesson_pictures.h"
#include "controls/enter_click_button.h"
#include "controls/main_menu_bar.h"
#include "controls/picture_box.h"
#include "controls/arrow_buttons.h"
#include "lesson_controller/run_probe.h"
#include "support/test_support.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>
#include <vector>

namespace {
// The distances are compared exactly, which is right here because the question is whether a copied
// state was touched, not whether two calculations agree.
bool SameState(const SimulationState& a, const SimulationState& b) {
    return a.step == b.step && a.step_prev == b.step_prev && a.phase_point == b.phase_point &&
           a.delay_ms == b.delay_ms && a.w1 == b.w1 && a.w2 == b.w2 &&
           a.n_steps == b.n_steps && a.trace_px == b.trace_px;
}

// Looks the action up by its object name, which does not depend on the menu texts. An unknown name
// gives null.
QAction* Command(MainWindow& form, const char* name) {
    return form.findChild<QAction*>(QString::fromLatin1(name));
}

// Answers the file dialog with a path, as if the user had typed it.
class FileAnswer {
public:
    // Installs the answer for as long as the object lives. The callback copies the path and
    // options but reaches asked through this object, so the object must not be moved or outlived
    // by the callback.
    FileAnswer(QWidget& window, QString path, PictureFormat format, int scale,
               picture::Part part = picture::Part::All, bool blank = false)
        : window_(window) {
        SetPictureDialogs(window_, {[=](QWidget*, PictureFileKind kind) {
                               asked << kind;
                               return std::optional<PictureFileChoice>({path, format, scale, part, blank});
                           },
                           {}});
    }
    // Takes out the callback that points into this object before the object is gone.
    ~FileAnswer() { SetPictureDialogs(window_, {}); }
    // The kinds of file asked for, in order. Tests use it to check how often the dialog came up,
    // and the test with a run uses it as the sign that the command has been given.
    QList<PictureFileKind> asked;

private:
    QWidget& window_;
};

// One common format makes the comparison depend on pixels and not on how the file stores them. An
// unreadable file gives a null image, which equals no composed picture.
QImage Loaded(const QString& path) {
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

// The frames a run would draw next from the lesson, each at scale 1.
std::vector<QImage> PeriodFrames(lesson::Lesson& lesson) {
    std::vector<QImage> frames;
    const std::optional<lesson::Message> error = picture::ForEachPeriodFrame(
        lesson, 1, [&](const raster::PixelBuffer& frame) { frames.push_back(ImageCopyOf(frame)); });
    // Marks the test as failed without leaving, so the frames collected up to the error are still
    // returned.
    if (error) QTest::qFail(lesson::GermanText(*error).c_str(), __FILE__, __LINE__);
    return frames;
}
}  // namespace

class TestPictureCommands : public QObject {
    Q_OBJECT
    std::unique_ptr<MainWindow> form;
    QTemporaryDir dir;

private slots:
    // Runs before each test function and each data row, so no state of a window carries over.
    void init() {
        form = StartMainWindow();
        form->controls().pauseSlider->setValue(10);  // short runs
    }
    void cleanup() { form.reset(); }

    void menuBarOffersTheCommandsUnderBildAndTheyHaveTheirKeys() {
        QStringList bar;
        for (QAction* item : form->controls().mainMenu->actions()) bar << item->text();
        QCOMPARE(bar, (QStringList{"Ende", "&Bild", "&Ansicht", "A&nordnung", "Quellen …", "Info", "&Sprache"}));
        // "Bild" holds the panel's commands, then one step back and the colours.
        QStringList bild;
        // Separators are actions too, so the list also fixes where the groups are divided.
        for (QAction* entry : form->controls().pictureMenu->actions()) bild << entry->text();
        QCOMPARE(bild, (QStringList{"Bild kopieren", "Bild speichern …", "Animation speichern …", "Drucken …", "",
                                    "Vollbild", "", "Einen Schritt zurück", "&Farben für Bild und Vollbild"}));

        const auto* menu = form->findChild<QMenu*>("panelMenu");
        QVERIFY(menu);
        QStringList entries;
        for (QAction* entry : menu->actions()) entries << entry->text();
        // After a separator, the program's window adds its presentation view,
        // and after another the map's layers and the phasor chain.
        QCOMPARE(entries, (QStringList{"Bild kopieren", "Bild speichern …", "Animation speichern …",
                                       "Drucken …", "", "Vollbild", "", "Maxima und Minima",
                                       "Wellenfeld", "Zeigerkette"}));

        QCOMPARE(Command(*form, "copyPicture")->shortcut(), QKeySequence("Ctrl+Shift+C"));
        QCOMPARE(Command(*form, "savePicture")->shortcut(), QKeySequence("Ctrl+S"));
        QCOMPARE(Command(*form, "printPicture")->shortcut(), QKeySequence("Ctrl+P"));
    }

    void rightClickOnThePanelOpensTheMenuAndTheMapKeepsItsClicks() {
        auto* menu = form->findChild<QMenu*>("panelMenu");
        // The same kind of event goes to the map first and then to the panel, so the two halves
        // differ in nothing but the widget and the place.
        QContextMenuEvent onMap(QContextMenuEvent::Mouse, QPoint(100, 100), form->controls().sourceMap->mapToGlobal(QPoint(100, 100)));
        QApplication::sendEvent(form->controls().sourceMap, &onMap);
        QVERIFY(!menu->isVisible());

        QContextMenuEvent onPanel(QContextMenuEvent::Mouse, QPoint(300, 100), form->controls().phasorPanel->mapToGlobal(QPoint(300, 100)));
        QApplication::sendEvent(form->controls().phasorPanel, &onPanel);
        // Opening may take a few rounds of the event loop, hence the repeated check.
        QTRY_VERIFY(menu->isVisible());
        menu->close();
    }

    // The keyboard's ways to a context menu open the panel's, wherever the
    // keyboard is: the panel never takes it.
    void menuKeyAndShiftF10OpenThePanelsMenu() {
        auto* menu = form->findChild<QMenu*>("panelMenu");
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        for (const QKeyCombination keys : {QKeyCombination(Qt::Key_Menu), QKeyCombination(Qt::SHIFT | Qt::Key_F10)}) {
            // Both rounds start from a button outside the panel, so the menu has to come up
            // although the panel does not have the focus.
            form->controls().stepButton->setFocus();
            QTest::keyClick(form->controls().stepButton, keys.key(), keys.keyboardModifiers());
            QTRY_VERIFY(menu->isVisible());
            // A popup's geometry is in screen coordinates, so the panel's centre is mapped to the
            // screen before the two are compared. The menu has to cover that point.
            QVERIFY(menu->geometry().contains(
                form->controls().phasorPanel->mapToGlobal(form->controls().phasorPanel->rect().center())));
            menu->close();
            // Without waiting for the first menu to go, the second round could find it still open
            // and pass without its own key.
            QTRY_VERIFY(!menu->isVisible());
        }
    }

    // Ctrl+C in a field copies its text; Ctrl+Shift+C there copies the
    // picture, the picture at scale 1 that a PNG holds.
    void copyKeysLeaveTheFieldsTheirOwnCopy() {
        form->activateWindow();
        form->controls().distanceField1->setFocus();
        form->controls().distanceField1->selectAll();
        // Emptied first, so that what is found below was put there by these keys.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(form->controls().distanceField1, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1,00"));
        // The plain copy must not have brought the picture along.
        QVERIFY(QGuiApplication::clipboard()->image().isNull());

        // The field still has the focus and its text is still selected, so a field that took this
        // key for its own copy would put text on the clipboard instead of the picture.
        QTest::keyClick(form->controls().distanceField1, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(copied, ComposePicture(picture::ContentOf(form->lesson().lesson()), 1));
        // The command must not have altered the text it was given over.
        QCOMPARE(form->controls().distanceField1->text(), QStringLiteral("1,00"));
    }

    void saveKeyAsksForAFileAndWritesThePicture() {
        const QString path = dir.filePath("taste.png");
        FileAnswer answer(*form, path, PictureFormat::Png, 2);
        // Sent to a field on purpose: the window's shortcut has to work while the user is typing.
        QTest::keyClick(form->controls().distanceField2, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(answer.asked, (QList<PictureFileKind>{PictureFileKind::Still}));
        // Scale 2 comes from the dialog's answer, so this fails if the choice is not passed on to
        // the file.
        QCOMPARE(Loaded(path), ComposePicture(picture::ContentOf(form->lesson().lesson()), 2));
    }

    // The parts and the blank template of what the window shows.
    void savesAPartAndABlankTemplate() {
        QTest::mouseClick(form->controls().stepButton, Qt::LeftButton);
        // The reference for both parts: the map is its 200 x 200 corner at the top left, the panel
        // the 650 x 300 area that begins at row 222.
        const QImage whole = ComposePicture(picture::ContentOf(form->lesson().lesson()), 1);
        const QString map = dir.filePath("karte.png"), panel = dir.filePath("vorlage.png");
        {
            // The block ends this answer before the next one is installed. The destructor clears
            // whatever callbacks the window has, so answers with overlapping lives could remove
            // one another.
            FileAnswer answer(*form, map, PictureFormat::Png, 1, picture::Part::Map);
            QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
        }
        QCOMPARE(Loaded(map), whole.copy(0, 0, 200, 200));
        {
            FileAnswer answer(*form, panel, PictureFormat::Png, 1, picture::Part::Panel, true);
            QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
        }
        const QImage blank = Loaded(panel), full = whole.copy(0, 222, 650, 300);
        QCOMPARE(blank.size(), QSize(650, 300));
        int kept = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 650; ++x) {
                const QColor left(blank.pixel(x, y)), was(full.pixel(x, y));
                // No coloured pixel may be left in the template.
                QCOMPARE(left.saturation(), 0);
                // Counts the pixels that were grey, black or white before and have stayed exactly
                // as they were. Pixels that had a colour are left out, since they are meant to
                // change.
                if (was.saturation() == 0) kept += left == was;
            }
        // The limit is 650 * 300 * 9 / 10 = 175500 of 195000 pixels. An empty or wholly redrawn
        // panel could meet the saturation check alone; this one asks for the rest of the drawing
        // to be kept.
        QVERIFY(kept > 650 * 300 * 9 / 10);
    }

    // During a run, the picture is the frame on screen when the command is
    // chosen; afterwards the run goes on, and nothing of the state changed.
    void savingDuringARunKeepsTheRunAndTheState_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("format");
        QTest::newRow("png") << "savePicture" << "lauf.png" << int(PictureFormat::Png);
        QTest::newRow("pdf") << "savePicture" << "lauf.pdf" << int(PictureFormat::Pdf);
        QTest::newRow("gif") << "saveAnimation" << "lauf.gif" << int(PictureFormat::Gif);
    }
    void savingDuringARunKeepsTheRunAndTheState() {
        QFETCH(QString, command);
        QFETCH(QString, file);
        QFETCH(int, format);
        const QString path = dir.filePath(file);
        FileAnswer answer(*form, path, PictureFormat(format), 1);

        PictureContent shown;
        // Holds a copy of the lesson as it was when the command was given, from which the expected
        // frames are drawn later without moving the window's own lesson. It is empty until the
        // probe reaches that moment.
        std::optional<lesson::Lesson> runFromThere;
        SimulationState before, after;
        QImage panelBefore, panelAfter;
        QList<int> stepsAfter;
        std::vector<QImage> shownAfter;  // the picture at each of those steps
        // Looks at the run from inside while it goes on, in two phases. Until the file dialog has
        // been asked, it waits for step 3 and gives the command there; from then on it records the
        // steps that follow.
        LoopProbe probe([&] {
            const SimulationState& s = form->lesson().lesson().State();
            if (!answer.asked.isEmpty()) {
                // The probe may see the same step several times, so a step is noted when it
                // differs from the last one noted, together with its picture.
                if (stepsAfter.isEmpty() || stepsAfter.last() != s.step) {
                    stepsAfter << s.step;
                    shownAfter.push_back(ComposePicture(picture::ContentOf(form->lesson().lesson()), 1));
                }
                // Five different steps are enough to show that the run goes on, and the stop
                // button then ends it.
                if (stepsAfter.size() == 5) form->controls().stopButton->click();
            } else if (s.step == 3 && s.step_prev == 3) {
                // State, panel and content are taken right before the command and compared with
                // those right after it. They have to be copies, because s refers to the live
                // state, which the run changes again.
                before = s;
                panelBefore = form->controls().phasorPanel->picture().copy();
                shown = picture::ContentOf(form->lesson().lesson());
                runFromThere.emplace(form->lesson().lesson());
                Command(*form, qPrintable(command))->trigger();
                after = form->lesson().lesson().State();
                panelAfter = form->controls().phasorPanel->picture().copy();
            }
        });
        QTest::mouseClick(form->controls().runButton, Qt::LeftButton);
        // The time limit keeps a run that does not end from holding up the tests for good.
        QTRY_VERIFY_WITH_TIMEOUT(!form->lesson().RunInProgress(), 20000);
        // The callback uses this function's local variables, so it is stopped before they are
        // evaluated.
        probe.stop();

        // Also proves that the probe got to step 3 at all; otherwise the comparisons below would
        // be between values that were never filled in.
        QCOMPARE(answer.asked.size(), 1);
        QVERIFY(SameState(before, after));
        QCOMPARE(panelAfter, panelBefore);
        // The run went on from the step it showed with the following steps.
        QCOMPARE(stepsAfter, (QList<int>{3, 4, 5, 6, 7}));

        if (PictureFormat(format) == PictureFormat::Png) {
            QCOMPARE(Loaded(path), ComposePicture(shown, 1));
        } else if (PictureFormat(format) == PictureFormat::Pdf) {
            REQUIRE_PROGRAM("pdftoppm");
            QCOMPARE(ReadPdfInfo(path).pages, 1);
            // Figures: their pixels but where a slanting line, a curve or a
            // font falls otherwise (under 1 % of the map's and the panel's).
            const int mismatches = CheckPage(RenderPdfPage(path, 300), ComposePicture(shown, 1)).mapAndPanelMismatches;
            // The limit is (40000 + 195000) / 100 = 2350 pixels. The lower bound is needed because
            // CheckPage answers -1 for a page on which it finds nothing, which would otherwise
            // count as few mismatches.
            QVERIFY2(mismatches >= 0 && mismatches < (200 * 200 + 650 * 300) / 100, qPrintable(QString::number(mismatches)));
        } else {
            QFile gifFile(path);
            QVERIFY(gifFile.open(QIODevice::ReadOnly));
            const GifContents gif = ReadGif(gifFile.readAll());
            // One frame for each of the 8 steps that are set after start-up.
            QCOMPARE(int(gif.frames.size()), 8);
            // The run's 10 ms, as slow as viewers show it correctly.
            QCOMPARE(gif.frames.front().delayHundredths, 2);
            // Draws the whole period from the copy, beginning at step 3, so frame 0 is the picture
            // that was on screen.
            const std::vector<QImage> frames = PeriodFrames(*runFromThere);
            QCOMPARE(int(frames.size()), 8);
            for (size_t i = 0; i < frames.size(); ++i) QVERIFY(gif.frames[i].image == frames[i]);
            // The animation begins with the frame on screen, then what the
            // run went on to show.
            QVERIFY(gif.frames[0].image == ComposePicture(shown, 1));
            // Compares the file with what the window really showed: steps 3 to 7 are frames 0 to
            // 4. Frames 5 to 7 came after the stop and are covered by the comparison with the
            // drawn period alone.
            for (size_t i = 0; i < shownAfter.size(); ++i)
                QVERIFY2(gif.frames[i].image == shownAfter[i],
                         qPrintable(QStringLiteral("step %1").arg(stepsAfter[int(i)])));
        }
    }

    void aFileThatCannotBeWrittenIsReportedAndNothingIsLeft() {
        ErrorRecorder errors;
        // The folder in this path does not exist, so the file cannot be created.
        FileAnswer answer(*form, dir.filePath("fehlt/bild.png"), PictureFormat::Png, 1);
        Command(*form, "savePicture")->trigger();
        QCOMPARE(errors.texts.size(), 1);
        // Only a part of the message is compared, which keeps the test independent of the
        // temporary path.
        QVERIFY2(errors.texts.front().contains("existiert nicht"), qPrintable(errors.texts.front()));
        // Saving must not create the missing folder on its own.
        QVERIFY(!QFileInfo::exists(dir.filePath("fehlt")));
    }

    // A picture states the values its panel was drawn with: not distances
    // typed (and left) since, nor a distance held within its range after an
    // arrow drew the panel beyond it.
    void captionStatesWhatThePanelShows_data() {
        QTest::addColumn<bool>("typedAfterStep");
        QTest::addColumn<double>("w1");
        QTest::addColumn<double>("w2");
        QTest::addColumn<int>("step");
        // The step is drawn with 1.5 and 1.0, and 1,00 and 2,00 are entered afterwards. The
        // caption has to stay with the first pair, at step 1.
        QTest::newRow("typed after step") << true << 1.5 << 1.0 << 1;
        // One press of the lower arrow at 1,00 draws the panel with 0.99 and makes no step, so the
        // caption says 0.99 at step 0.
        QTest::newRow("lower arrow at 1,00") << false << 0.99 << 1.0 << 0;
    }
    void captionStatesWhatThePanelShows() {
        QFETCH(bool, typedAfterStep);
        QFETCH(double, w1);
        QFETCH(double, w2);
        QFETCH(int, step);
        // Goes through the focus as a user does, because a distance is taken over when its field
        // is left. Setting the text alone would not do that.
        auto leaveWith = [&](QLineEdit* field, const QString& text) {
            field->setFocus(Qt::TabFocusReason);
            field->setText(text);
            form->controls().stepButton->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
        };
        if (typedAfterStep) {
            form->controls().distanceField1->setText(QStringLiteral("1,50"));
            QTest::mouseClick(form->controls().stepButton, Qt::LeftButton);
            leaveWith(form->controls().distanceField1, QStringLiteral("1,00"));
            leaveWith(form->controls().distanceField2, QStringLiteral("2,00"));
        } else {
            form->controls().distanceArrows1->press(ArrowButtons::kDown);
        }
        const QString path = dir.filePath("caption.png");
        FileAnswer answer(*form, path, PictureFormat::Png, 1);
        Command(*form, "savePicture")->trigger();
        PictureContent shown = picture::ContentOf(form->lesson().lesson());
        // Replaces the values with the expected ones, so the comparison does not depend on what
        // ContentOf reports as values. The 8 is the step count after start-up.
        shown.values = {w1, w2, 8, step};
        QCOMPARE(Loaded(path), ComposePicture(shown, 1));
    }

    // A print that cannot start is told, not passed over.
    void aPrintThatCannotStartIsReported() {
        ErrorRecorder errors;
        // The callback plays the user who accepts the print dialog. It sends the print to a PDF
        // file in a missing folder, so the printer cannot begin.
        SetPictureDialogs(*form, {{}, [&](QWidget*, QPrinter& printer) {
                                      printer.setOutputFormat(QPrinter::PdfFormat);
                                      printer.setOutputFileName(dir.filePath("fehlt/druck.pdf"));
                                      return true;
                                  }});
        Command(*form, "printPicture")->trigger();
        // Taken out by hand, since no FileAnswer does it here.
        SetPictureDialogs(*form, {});
        QCOMPARE(errors.texts.size(), 1);
        QVERIFY2(errors.texts.front().startsWith("Das Bild kann nicht gedruckt werden"),
                 qPrintable(errors.texts.front()));
    }

    void animationStopsWhereLaufStopsAtADistanceText() {
        ErrorRecorder errors;
        const QString path = dir.filePath("kaputt.gif");
        FileAnswer answer(*form, path, PictureFormat::Gif, 1);
        // The text is typed but the field is not left, so it is first read when the animation
        // needs the distance.
        form->controls().distanceField2->setText("abc");
        // A copy, not a reference: a reference would follow the live state, and the comparison
        // below would always hold.
        const SimulationState before = form->lesson().lesson().State();
        Command(*form, "saveAnimation")->trigger();
        QCOMPARE(errors.texts, QStringList{"'abc' ist kein gültiger Gleitkommawert."});
        // The error must not leave a started file behind.
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(SameState(form->lesson().lesson().State(), before));
        QCOMPARE(form->controls().distanceField2->text(), QStringLiteral("abc"));
    }

    // Printing: landscape unless the user turns the page, the picture at 4x
    // fitted on the page with its values; here printed into a PDF file.
    void printingFitsTheSharpPictureOnALandscapePage() {
        REQUIRE_PROGRAM("pdftoppm");
        const QString path = dir.filePath("druck.pdf");
        // Starts with the opposite of the expected value, so the check below fails if the callback
        // was never called.
        QPageLayout::Orientation offered = QPageLayout::Portrait;
        SetPictureDialogs(*form, {{}, [&](QWidget*, QPrinter& printer) {
                               // Read before the printer is changed, so it is the orientation the
                               // program offers and not one that follows from the settings made
                               // here.
                               offered = printer.pageLayout().orientation();
                               printer.setOutputFormat(QPrinter::PdfFormat);
                               printer.setOutputFileName(path);
                               return true;
                           }});
        QTest::mouseClick(form->controls().stepButton, Qt::LeftButton);
        QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier);
        SetPictureDialogs(*form, {});
        QCOMPARE(offered, QPageLayout::Landscape);
        const PdfInfo info = ReadPdfInfo(path);
        QCOMPARE(info.pages, 1);
        // Checks the page that was really written, in addition to the orientation offered.
        QVERIFY(info.width > info.height);
        const PageCheck check = CheckPage(RenderPdfPage(path, 300), ComposePicture(picture::ContentOf(form->lesson().lesson()), 1));
        // No mismatch is allowed here, unlike the saved PDF with its drawn figures: the page
        // carries the picture as pixels, and each is read at its centre.
        QCOMPARE(check.mapAndPanelMismatches, 0);
        QVERIFY(check.valuesInk > 100);  // the values line is printed too
    }
};

QTEST_MAIN(TestPictureCommands)
#include "test_picture_commands.moc"
