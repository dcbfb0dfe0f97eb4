// The window's language: which one the environment asks for, every text
// and accessible name switching at once, the numbers' separator both ways,
// the choice remembered, and English texts fitting their fixed controls.
#include "window/main_window.h"

#include "controls/enter_click_button.h"
#include "controls/picture_box.h"
#include "controls/choice_group.h"
#include "controls/arrow_buttons.h"
#include "window/about_box.h"
#include "window/slits_dialog.h"
#include "runtime/error_display.h"
#include "runtime/language.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QLineEdit>
#include <QMenu>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <set>

// Qt Test runs the private slots in the order they stand, in one process, and the language is
// shared by that whole process. So a slot that compares texts sets its language first instead of
// relying on the one before it, and each slot that switches ends in German.
class TestLanguage : public QObject {
    Q_OBJECT
private:
    // Deleted with its contents when the test object goes. As a local of initTestCase it would be
    // gone before the first choice is remembered.
    QTemporaryDir settings_;

private slots:
    // Runs once, before the first test, because the variable has to be in place before any
    // language is remembered.
    void initTestCase() {
        // The user's own settings stay untouched.
        qputenv("XDG_CONFIG_HOME", settings_.path().toLocal8Bit());
        // Both texts of an error are dropped, so nothing reported through this presenter opens a
        // window that waits for a click.
        SetErrorPresenter([](const QString&, const QString&) {});
    }

    // Each row gives the variables as NAME=value pairs parted by spaces, so a value can't itself
    // hold a space. The false rows cover German, other languages and the neutral C locale: what
    // isn't recognised as English must not bring up English.
    void environment_data() {
        QTest::addColumn<QString>("variables");
        QTest::addColumn<bool>("english");
        QTest::newRow("nothing set") << "" << false;
        QTest::newRow("C") << "LANG=C" << false;
        QTest::newRow("C.UTF-8") << "LANG=C.UTF-8" << false;
        QTest::newRow("German") << "LANG=de_DE.UTF-8" << false;
        QTest::newRow("English LANG") << "LANG=en_US.UTF-8" << true;
        QTest::newRow("British") << "LANG=en_GB" << true;
        QTest::newRow("bare en") << "LANG=en" << true;
        QTest::newRow("French") << "LANG=fr_FR.UTF-8" << false;
        // The two variables disagree in this row and the next, so the result shows which one wins:
        // LC_MESSAGES beats LANG, and LC_ALL beats LC_MESSAGES.
        QTest::newRow("LC_MESSAGES over LANG") << "LANG=de_DE.UTF-8 LC_MESSAGES=en_US.UTF-8" << true;
        QTest::newRow("LC_ALL over LC_MESSAGES") << "LC_ALL=de_DE LC_MESSAGES=en_US" << false;
        // LANGUAGE is a list parted by colons. Its first entry en_GB decides against LANG=de_DE;
        // in the next row de comes first, and neither the later en nor LANG=en_US changes that.
        QTest::newRow("LANGUAGE first entry") << "LANGUAGE=en_GB:de LANG=de_DE" << true;
        QTest::newRow("LANGUAGE German first") << "LANGUAGE=de:en LANG=en_US" << false;
        // Split at the equals sign, this pair gives LANGUAGE an empty value, which must count as
        // unset so that LANG decides.
        QTest::newRow("empty LANGUAGE ignored") << "LANGUAGE= LANG=en_US.UTF-8" << true;
        // The value ends in en but its language is fr, so looking for en anywhere in it would give
        // the wrong answer.
        QTest::newRow("ending, not start") << "LANG=fr_BE@en" << false;
    }
    // Turns the row into a small table and hands LanguageOfEnvironment a function that reads from
    // it, so the process's real environment needn't be changed.
    void environment() {
        QFETCH(QString, variables);
        QFETCH(bool, english);
        std::map<QByteArray, QByteArray> set;
        // Empty pieces are skipped because parts[1] needs an equals sign in each pair; an empty
        // text just leaves the table empty.
        for (const QString& pair : variables.split(u' ', Qt::SkipEmptyParts)) {
            const auto parts = pair.split(u'=');
            set[parts[0].toLatin1()] = parts[1].toLatin1();
        }
        // An unset variable reads as an empty value, just as one set to nothing does.
        const auto read = [&set](const char* name) {
            const auto found = set.find(name);
            return found == set.end() ? QByteArray() : found->second;
        };
        QCOMPARE(LanguageOfEnvironment(read) == Language::English, english);
    }

    // Every message of the engine, by its key, in both languages.
    void engineMessages() {
        using lesson::MessageKey;
        // A case holds the key, the values for its sentence and, where given, an option's name:
        // with "w2" the text starts with "--w2: ". Whether English turns a value's comma into a
        // point depends on the key: DescribeDistances makes 1.35 of "1,35" and NotANumber 1.5x of
        // "1,5x", but BadScale quotes "5,5" as it is. The value "%2 %1" must come out unchanged,
        // so a value already put in must not be searched for placeholders again.
        const struct {
            lesson::Message message;
            const char* german;
            const char* english;
        } cases[] = {
            {{MessageKey::NotANumber, {"abc"}, {}}, "'abc' ist kein gültiger Gleitkommawert",
             "'abc' is not a valid number"},
            // A typed number as the language writes numbers.
            {{MessageKey::NotANumber, {"1,5x"}, {}}, "'1,5x' ist kein gültiger Gleitkommawert",
             "'1.5x' is not a valid number"},
            {{MessageKey::NotANumber, {"'"}, {}}, "''' ist kein gültiger Gleitkommawert", "''' is not a valid number"},
            {{MessageKey::NotANumber, {"%2 %1"}, {}}, "'%2 %1' ist kein gültiger Gleitkommawert",
             "'%2 %1' is not a valid number"},
            {{MessageKey::NotANumber, {"x"}, "w2"}, "--w2: 'x' ist kein gültiger Gleitkommawert",
             "--w2: 'x' is not a valid number"},
            {{MessageKey::BadSteps, {"5"}, {}}, "--steps „5“: die Schrittzahl muss 4, 8, 12 oder 16 sein",
             "--steps \"5\": the number of steps must be 4, 8, 12 or 16"},
            {{MessageKey::BadStep, {"-1"}, {}}, "--step „-1“: der Schritt muss eine ganze Zahl ab 0 sein",
             "--step \"-1\": the step must be a whole number from 0 on"},
            {{MessageKey::BadScale, {"5,5"}, {}}, "--scale „5,5“: der Maßstab muss 1, 2, 3 oder 4 sein",
             "--scale \"5,5\": the scale must be 1, 2, 3 or 4"},
            {{MessageKey::BadPhase2, {"200"}, {}},
             "--phase2 „200“: die Phasenverschiebung muss eine ganze Zahl von -180 bis 180 sein",
             "--phase2 \"200\": the phase shift must be a whole number from -180 to 180"},
            {{MessageKey::BadAmplitude2, {"x"}, {}}, "--amplitude2 „x“: die Amplitude muss eine Zahl von 0 bis 2 sein",
             "--amplitude2 \"x\": the amplitude must be a number from 0 to 2"},
            {{MessageKey::BadPhase2Entry, {"12.5"}, {}},
             "„12.5“: die Phasenverschiebung muss eine ganze Zahl von -180 bis 180 sein",
             "\"12.5\": the phase shift must be a whole number from -180 to 180"},
            {{MessageKey::BadAmplitude2Entry, {""}, {}}, "„“: die Amplitude muss eine Zahl von 0 bis 2 sein",
             "\"\": the amplitude must be a number from 0 to 2"},
            // The description's sentences, their numbers as the language
            // writes them.
            {{MessageKey::DescribeDistances, {"1,35", "2,60"}, {}},
             "P ist 1,35 Wellenlängen von Quelle 1 und 2,60 Wellenlängen von Quelle 2 entfernt.",
             "P is 1.35 wavelengths from source 1 and 2.60 wavelengths from source 2."},
            {{MessageKey::DescribePathDifference, {"-0,50", "270"}, {}},
             "Der Gangunterschied Δs beträgt -0,50 Wellenlängen; Welle 2 kommt in P um 270° hinter Welle 1 an.",
             "The path difference Δs is -0.50 wavelengths; wave 2 arrives at P 270° behind wave 1."},
            {{MessageKey::DescribeReinforce, {}, {}}, "In P verstärken sich die Wellen.",
             "At P the waves reinforce each other."},
            {{MessageKey::DescribeCancel, {}, {}}, "In P löschen sich die Wellen aus.",
             "At P the waves cancel each other."},
            {{MessageKey::DescribePartly, {}, {}},
             "In P verstärken sich die Wellen weder ganz, noch löschen sie sich ganz aus.",
             "At P the waves neither fully reinforce nor fully cancel each other."},
            {{MessageKey::DescribeOneWave, {}, {}}, "Quelle 2 schwingt nicht: in P kommt nur Welle 1 an.",
             "Source 2 does not oscillate: only wave 1 arrives at P."},
            {{MessageKey::DescribeSumAmplitude, {"1,41"}, {}}, "Die Summe hat das 1,41-Fache der Amplitude von Welle 1.",
             "The sum has 1.41 times the amplitude of wave 1."},
            {{MessageKey::DescribeStep, {"3", "16"}, {}}, "Schritt 3 einer Periode von 16 Schritten.",
             "Step 3 of a period of 16 steps."},
            {{MessageKey::DescribePhase2, {"-90"}, {}}, "Die Phasenverschiebung der Quelle 2 beträgt -90°.",
             "The phase shift of source 2 is -90°."},
            {{MessageKey::DescribeAmplitude2, {"0,70"}, {}}, "Quelle 2 hat das 0,70-Fache der Amplitude von Quelle 1.",
             "Source 2 has 0.70 times the amplitude of source 1."},
            {{MessageKey::DescribeLines, {}, {}}, "Die Karte zeigt die Linien der Maxima und Minima.",
             "The map shows the lines of maxima and minima."},
            {{MessageKey::DescribeField, {}, {}}, "Die Karte zeigt das Wellenfeld.", "The map shows the wave field."},
            {{MessageKey::DescribeGrating, {"5", "2,00", "0,50"}, {}},
             "Ein Gitter aus 5 Spalten: Spaltabstand 2,00 Wellenlängen, Spaltbreite 0,50 Wellenlängen.",
             "A grating of 5 slits: slit spacing 2.00 wavelengths, slit width 0.50 wavelengths."},
            {{MessageKey::DescribeDoubleSlit, {"3,00", "0,00"}, {}},
             "Ein Doppelspalt: Spaltabstand 3,00 Wellenlängen, Spaltbreite 0,00 Wellenlängen.",
             "A double slit: slit spacing 3.00 wavelengths, slit width 0.00 wavelengths."},
            {{MessageKey::DescribeSingleSlit, {"2,00"}, {}}, "Ein Einzelspalt: Spaltbreite 2,00 Wellenlängen.",
             "A single slit: slit width 2.00 wavelengths."},
            {{MessageKey::DescribeDirection, {"-12,50"}, {}},
             "P liegt auf einem fernen Schirm in der Richtung -12,50° zur Normalen der Spalte.",
             "P lies on a distant screen in the direction -12.50° from the slits' normal."},
            {{MessageKey::DescribeSlitsPathDifference, {"1,00", "360,00"}, {}},
             "Benachbarte Spalte haben den Gangunterschied 1,00 Wellenlängen, die Phasendifferenz 360,00°.",
             "Neighbouring slits have a path difference of 1.00 wavelengths, a phase difference of 360.00°."},
            {{MessageKey::DescribeEdgesPathDifference, {"0,50", "180,00"}, {}},
             "Die Ränder des Spalts haben den Gangunterschied 0,50 Wellenlängen, die Phasendifferenz 180,00°.",
             "The slit's edges have a path difference of 0.50 wavelengths, a phase difference of 180.00°."},
            {{MessageKey::DescribeIntensity, {"0,41"}, {}}, "Die Intensität in P beträgt 0,41 der größten.",
             "The intensity at P is 0.41 of the largest."},
            // The slit settings' values with two decimals, shown with the
            // language's decimal point; the grating's count a whole number.
            {{MessageKey::BadGratingSlits, {"25"}, {}},
             "„25“: die Spaltzahl des Gitters muss eine ganze Zahl von 2 bis 20 sein",
             "\"25\": the grating's number of slits must be a whole number from 2 to 20"},
            {{MessageKey::BadSlitSpacing, {"0,25"}, "spacing"},
             "--spacing: „0,25“: der Spaltabstand muss eine Zahl von 0,50 bis 10,00 Wellenlängen sein",
             "--spacing: \"0.25\": the slit spacing must be a number from 0.50 to 10.00 wavelengths"},
            {{MessageKey::BadSlitWidth, {"3,00", "2,00"}, {}},
             "„3,00“: die Spaltbreite muss eine Zahl von 0 bis zum Spaltabstand 2,00 sein",
             "\"3.00\": the slit width must be a number from 0 up to the slit spacing 2.00"},
            {{MessageKey::BadSingleSlitWidth, {"12,00"}, {}},
             "„12,00“: die Spaltbreite muss eine Zahl von 0,50 bis 10,00 Wellenlängen sein",
             "\"12.00\": the slit width must be a number from 0.50 to 10.00 wavelengths"},
            {{MessageKey::BadDirection, {"-90,00"}, {}}, "„-90,00“: die Richtung muss eine Zahl von -89 bis 89 Grad sein",
             "\"-90.00\": the direction must be a number from -89 to 89 degrees"},
            {{MessageKey::BadColours, {"grey"}, "colours"},
             "--colours: „grey“: die Farben sind bw (schwarz-weiß) oder cvd (farbenblind-sicher)",
             "--colours: \"grey\": the colours are bw (black and white) or cvd (colour-blind safe)"},
            {{MessageKey::BadSlitCount, {"21"}, "slits"},
             "--slits: „21“: die Spaltzahl muss eine ganze Zahl von 0 (zwei Quellen) bis 20 sein",
             "--slits: \"21\": the number of slits must be a whole number from 0 (two sources) to 20"},
            {{MessageKey::BadPart, {"karte"}, {}}, "--part „karte“: der Teil muss panel, map oder all sein",
             "--part \"karte\": the part must be panel, map or all"},
        };
        // A set, since cases may share a key: NotANumber alone has five.
        std::set<lesson::MessageKey> shown;
        // German is checked twice, through MessageText and the engine's GermanText, so the two
        // can't drift apart. MessageText takes no language and uses the current one, hence the
        // switch before each comparison.
        for (const auto& c : cases) {
            UseLanguage(Language::German);
            QCOMPARE(MessageText(c.message), QString::fromUtf8(c.german));
            QCOMPARE(QString::fromStdString(lesson::GermanText(c.message)), QString::fromUtf8(c.german));
            UseLanguage(Language::English);
            QCOMPARE(MessageText(c.message), QString::fromUtf8(c.english));
            shown.insert(c.message.key);
        }
        // Stands before the loop because QVERIFY2 leaves the function at the first key without a
        // case, and the process should be back in German by then.
        UseLanguage(Language::German);
        // A key added to the engine is added here too.
        for (const lesson::MessageText& text : lesson::MessageTexts())
            QVERIFY2(shown.count(text.key), text.german);
    }

    // Switches an open window to English and back by its menu actions, as a user does: texts,
    // accessible names, menus, the about box and the numbers already in the fields must follow
    // without a restart. The steps build on each other, as the number left in the field in English
    // is the one the return to German must show.
    void switchesAtOnceAndIsRemembered() {
        UseLanguage(Language::German);
        // Handles whatever is still queued before the window exists, so the window starts from a
        // settled state.
        QCoreApplication::processEvents();
        MainWindow form;
        const MainWindowControls& c = form.controls();
        QCOMPARE(c.runButton->text(), QStringLiteral("lauf"));
        QCOMPARE(c.distanceField1->text(), QStringLiteral("1,00"));

        c.englishAction->trigger();
        // The current and the remembered language are compared without waiting: both must be set
        // by the time trigger() returns.
        QCOMPARE(CurrentLanguage(), Language::English);
        QCOMPARE(RememberedLanguage(), std::optional<Language>(Language::English));
        // QTRY_COMPARE runs the event loop until the text matches or its time is up, as the texts
        // may change only when events are handled. The plain comparisons below rely on this wait,
        // so it has to stay the first check of a text.
        QTRY_COMPARE(c.endButton->text(), QStringLiteral("Quit"));
        QCOMPARE(c.runButton->text(), QStringLiteral("run"));
        QCOMPARE(c.distanceGroup->title(), QStringLiteral("Distances"));
        QCOMPARE(c.pauseGroup->title(), QStringLiteral("Speed"));
        QCOMPARE(c.stepChoice->item(3)->text(), QStringLiteral("16 steps"));
        QCOMPARE(c.pictureMenu->title(), QStringLiteral("&Picture"));
        QCOMPARE(c.languageMenu->title(), QStringLiteral("&Language"));
        QCOMPARE(c.viewMenu->title(), QStringLiteral("&View"));
        QCOMPARE(c.linesAction->text(), QStringLiteral("Maxima and minima"));
        QCOMPARE(c.fieldAction->text(), QStringLiteral("Wave field"));
        QCOMPARE(c.chainAction->text(), QStringLiteral("Phasor chain"));
        QCOMPARE(c.sourcesAction->text(), QStringLiteral("Sources …"));
        QCOMPARE(c.arrangementMenu->title(), QStringLiteral("&Arrangement"));
        QStringList arrangements;
        for (QAction* item : c.arrangementMenu->actions()) arrangements << item->text();
        // The list is in menu order, so this fixes the order of the entries as well as their
        // wording.
        QCOMPARE(arrangements, QStringList({"Two sources", "Double slit", "Grating", "Single slit", "", "Slits …"}));
        {
            // Built after the switch and not shown: its texts must be English from the constructor
            // on.
            const SlitsDialog slitsDialog(slits::SlitSetup{}, {});
            QCOMPARE(slitsDialog.windowTitle(), QStringLiteral("Slits"));
            QCOMPARE(slitsDialog.spacingField->text(), QStringLiteral("2.00"));
            QCOMPARE(slitsDialog.countField->accessibleName(), QStringLiteral("Number of slits N of the grating"));
            QCOMPARE(slitsDialog.widthField->accessibleName(), QStringLiteral("Slit width b"));
            QCOMPARE(slitsDialog.widthField->accessibleDescription(), QStringLiteral("in wavelengths"));
        }
        QVERIFY(c.englishAction->isChecked());
        QCOMPARE(c.endButton->accessibleName(), QStringLiteral("Quit"));
        QCOMPARE(c.distanceField1->accessibleName(), QStringLiteral("Distance 1"));
        QCOMPARE(c.sourceMap->accessibleName(), QStringLiteral("Source map"));
        QCOMPARE(c.stepChoice->item(0)->accessibleName(), QStringLiteral("4 steps"));
        // Only the step size with its point is looked for; the wording around it is left free.
        QVERIFY(c.distanceArrows1->accessibleDescription().contains(QStringLiteral("0.01")));
        QCOMPARE(c.aboutBox->windowTitle(), QStringLiteral("About the program"));
        QCOMPARE(c.aboutBox->Label2->text(), QStringLiteral("No warranty of correctness."));

        // A point in English, and both separators read: the field keeps
        // what was typed while the lesson reads the same number.
        QCOMPARE(c.distanceField1->text(), QStringLiteral("1.00"));
        // The lesson gives its entries back with a comma in either language, so 1.5 typed here is
        // read as 1,5.
        c.distanceField1->setText(QStringLiteral("1.5"));
        QCOMPARE(form.lesson().EntryText(1), QStringLiteral("1,5"));
        c.distanceField2->setText(QStringLiteral("2,5"));
        QCOMPARE(c.distanceField2->text(), QStringLiteral("2,5"));
        QCOMPARE(form.lesson().EntryText(2), QStringLiteral("2,5"));
        // One step adds 0.01 to the 1.5 typed above, and the field is rewritten with a point and
        // two decimals.
        c.distanceArrows1->press(ArrowButtons::kUp);
        QCOMPARE(c.distanceField1->text(), QStringLiteral("1.51"));

        c.germanAction->trigger();
        QCOMPARE(RememberedLanguage(), std::optional<Language>(Language::German));
        QTRY_COMPARE(c.endButton->text(), QStringLiteral("Ende"));
        // The 1.51 left by the arrow press: the value survives the switch and only its separator
        // changes.
        QCOMPARE(c.distanceField1->text(), QStringLiteral("1,51"));
        QCOMPARE(c.distanceField1->accessibleName(), QStringLiteral("Entfernung 1"));
        QCOMPARE(c.aboutBox->windowTitle(), QStringLiteral("Information zum Programm"));
    }

    // The layout is in fixed pixels: each text of either language fits its
    // control at the program's font (the scale multiplies both alike).
    void textsFitTheirControls() {
        // Each pass builds a new window after the switch, so a wording that is too long in either
        // language fails here, and the failure message shows the text.
        for (const Language language : {Language::German, Language::English}) {
            UseLanguage(language);
            QCoreApplication::processEvents();
            MainWindow form;
            const MainWindowControls& c = form.controls();
            // The casts give the list the single type that the loop needs. The 8 pixels leave room
            // for the button's edges: a button 75 pixels wide takes a text of at most 67.
            for (QPushButton* button : {static_cast<QPushButton*>(c.endButton), static_cast<QPushButton*>(c.runButton),
                                        static_cast<QPushButton*>(c.stopButton), static_cast<QPushButton*>(c.stepButton)})
                QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) + 8 <= button->width(),
                         qPrintable(button->text()));
            for (QGroupBox* group : {c.distanceGroup, c.pauseGroup, static_cast<QGroupBox*>(c.stepChoice)})
                QVERIFY2(group->fontMetrics().horizontalAdvance(group->title()) + 16 <= group->width(),
                         qPrintable(group->title()));
            for (int i = 0; i < c.stepChoice->count(); ++i) {
                // No allowance is added here, because a radio button's size hint already counts
                // its round mark and the gap before the text.
                QRadioButton* item = c.stepChoice->item(i);
                QVERIFY2(item->sizeHint().width() <= c.stepChoice->width(), qPrintable(item->text()));
            }
            // QRect::right() is x + width - 1, the last column covered, so in a panel 300 pixels
            // wide a label may reach column 299.
            for (QLabel* label : {c.aboutBox->NoticeLabel, c.aboutBox->Label1, c.aboutBox->Label2})
                QVERIFY2(label->geometry().right() < c.aboutBox->Panel1->width(), qPrintable(label->text()));
        }
        UseLanguage(Language::German);
    }
};

// Makes the main function, which creates the QApplication that the windows need and runs the
// slots. The moc file follows because the Q_OBJECT class is declared in a .cpp file; without it
// the test wouldn't link.
QTEST_MAIN(TestLanguage)
#include "test_language.moc"
