#include "runtime/language.h"
#include "pictures/picture_file_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {
// The first visible top-level widget of the kind, or nothing.
template <class Kind>
Kind* Shown() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<Kind*>(widget); found && found->isVisible()) return found;
    return nullptr;
}

// The file name field of Qt's dialog.
QLineEdit* NameField(QFileDialog& dialog) { return dialog.findChild<QLineEdit*>("fileNameEdit"); }

// What the dialog shows, for a failure: folder, file name field, file type
// and any question open over it.
QString Showing(QFileDialog& dialog) {
    const QLineEdit* field = NameField(dialog);
    QString text = QStringLiteral("folder %1, file name field \"%2\", type \"%3\"")
                       .arg(dialog.directory().path(), field ? field->text() : QStringLiteral("?"),
                            dialog.selectedNameFilter());
    if (const QMessageBox* box = Shown<QMessageBox>())
        text += QStringLiteral(", over it the question \"%1\"").arg(box->text());
    return text;
}

// One save dialog, driven as a user drives it.
struct DialogRun {
    std::optional<PictureFileChoice> choice;
    QString fault;  // empty when the dialog came up and was closed by the act
};

// Acts inside the save dialog's modal loop as soon as a user could: once
// the dialog is the active window and its file name field has the keyboard
// (Qt keeps a field with the focus from being overwritten, so keys must go
// where a user's go). The act has to close the dialog; a dialog still open
// after it, or not ready long after, is closed and the run's fault says
// what it showed, so that a fault shows as a message and not as a hanging
// test.
DialogRun ChooseWhile(PictureFileKind kind, PictureFileMemory& memory,
                      const std::function<void(QFileDialog&)>& act, const QString& note = {}) {
    DialogRun run;
    QFileDialog* acting = nullptr;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (acting || !dialog || !dialog->isActiveWindow() ||
            QApplication::focusWidget() != NameField(*dialog))
            return;
        poll.stop();
        acting = dialog;
        act(*dialog);
        if (dialog->isVisible()) {
            run.fault = QStringLiteral("the dialog stayed open: ") + Showing(*dialog);
            dialog->reject();
        }
    });
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [&] {
        QFileDialog* dialog = acting ? acting : Shown<QFileDialog>();
        run.fault = !dialog  ? QStringLiteral("no dialog came up")
                    : acting ? QStringLiteral("the dialog stayed open: ") + Showing(*dialog)
                             : QStringLiteral("the dialog never had the keyboard in its file "
                                              "name field: ") + Showing(*dialog);
        if (QMessageBox* box = Shown<QMessageBox>()) box->done(QMessageBox::No);
        if (dialog) dialog->reject();
    });
    poll.start();
    giveUp.start(10000);
    run.choice = ChoosePictureFile(nullptr, kind, memory, note);
    return run;
}

// The name typed over the one offered, as a user does.
void TypeName(QFileDialog& dialog, const QString& name) {
    QLineEdit* field = NameField(dialog);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, name);
}

// Return in the file name field: what "Speichern" does.
void Save(QFileDialog& dialog) { QTest::keyClick(NameField(dialog), Qt::Key_Return); }

// The scale choice of the dialog and whether the user sees it.
QComboBox* ScaleOf(QFileDialog& dialog) { return dialog.findChild<QComboBox*>("scale"); }

// Steps down a choice with the arrow key, as the user does, until `reached`.
void StepDownUntil(QComboBox* choice, const std::function<bool(QComboBox&)>& reached) {
    QVERIFY(choice);
    while (!reached(*choice)) {
        const int before = choice->currentIndex();
        QTest::keyClick(choice, Qt::Key_Down);
        QVERIFY(choice->currentIndex() != before);
    }
}

// Picks a file type as the user does, in the dialog's type list.
void PickType(QFileDialog& dialog, const QString& filter) {
    StepDownUntil(dialog.findChild<QComboBox*>("fileTypeCombo"),
                  [&](QComboBox& types) { return types.currentText() == filter; });
}

void PickScale(QFileDialog& dialog, int scale) {
    StepDownUntil(ScaleOf(dialog), [&](QComboBox& s) { return s.currentData().toInt() == scale; });
}
}  // namespace

class TestPictureFileDialog : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void initTestCase() { UseLanguage(Language::German); }

    // Saving over a file asks first, in German as the rest of the program.
    void overwriteQuestionIsGerman() {
        QFile existing(dir.filePath("lurenta.png"));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        PictureFileMemory memory{dir.path(), 1};
        QString question;
        QStringList buttons;
        const DialogRun run = ChooseWhile(PictureFileKind::Still, memory, [&](QFileDialog& dialog) {
            QTimer::singleShot(0, [&] {
                QMessageBox* box = Shown<QMessageBox>();
                if (!box) return;
                question = box->text();
                for (QAbstractButton* button : box->buttons()) buttons << button->text();
                box->button(QMessageBox::Yes)->click();
            });
            Save(dialog);
        });
        QCOMPARE(question,
                 QStringLiteral("Die Datei lurenta.png existiert bereits.\nSoll sie überschrieben werden?"));
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"&Ja", "&Nein"}));
        QVERIFY2(run.fault.isEmpty(), qPrintable(run.fault));
        QVERIFY(run.choice);
        QCOMPARE(run.choice->path, dir.filePath("lurenta.png"));
    }

    // The scale is offered where it changes the file: PNG and GIF, not PDF.
    void scaleOnlyWhereItChangesTheFile_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("offered");
        QTest::newRow("png") << int(PictureFileKind::Still) << "PNG-Bild (*.png)" << true;
        QTest::newRow("pdf") << int(PictureFileKind::Still) << "PDF-Dokument (*.pdf)" << false;
        QTest::newRow("gif") << int(PictureFileKind::Animation) << "GIF-Animation (*.gif)" << true;
    }
    void scaleOnlyWhereItChangesTheFile() {
        QFETCH(int, kind);
        QFETCH(QString, type);
        QFETCH(bool, offered);
        PictureFileMemory memory{dir.path(), 1};
        bool shown = !offered;
        const DialogRun run = ChooseWhile(PictureFileKind(kind), memory, [&](QFileDialog& dialog) {
            PickType(dialog, type);
            shown = ScaleOf(dialog)->isVisible();
            dialog.reject();
        });
        QVERIFY2(run.fault.isEmpty(), qPrintable(run.fault));
        QCOMPARE(shown, offered);
    }

    // The name typed and confirmed at once in a freshly opened dialog, in a
    // folder that holds the offered name, is the file: its own ending of
    // the kind wins over the chosen type, any other gets the type's ending.
    void theTypedNameIsTheFile_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("format");
        const int still = int(PictureFileKind::Still);
        const QString png = "PNG-Bild (*.png)";
        QTest::newRow("png") << still << png << "drei.png" << "drei.png" << int(PictureFormat::Png);
        QTest::newRow("no ending") << still << png << "drei" << "drei.png" << int(PictureFormat::Png);
        QTest::newRow("pdf typed, png chosen")
            << still << png << "drei.pdf" << "drei.pdf" << int(PictureFormat::Pdf);
        QTest::newRow("pdf chosen") << still << "PDF-Dokument (*.pdf)" << "drei" << "drei.pdf"
                                    << int(PictureFormat::Pdf);
        QTest::newRow("svg chosen") << still << "SVG-Grafik (*.svg)" << "drei" << "drei.svg"
                                    << int(PictureFormat::Svg);
        QTest::newRow("other ending")
            << still << png << "drei.txt" << "drei.txt.png" << int(PictureFormat::Png);
        QTest::newRow("gif") << int(PictureFileKind::Animation) << "GIF-Animation (*.gif)" << "auch"
                             << "auch.gif" << int(PictureFormat::Gif);
    }
    void theTypedNameIsTheFile() {
        QFETCH(int, kind);
        QFETCH(QString, type);
        QFETCH(QString, typed);
        QFETCH(QString, file);
        QFETCH(int, format);
        QTemporaryDir folder;
        for (const char* offered : {"lurenta.png", "lurenta.gif"}) {
            QFile existing(folder.filePath(offered));
            QVERIFY(existing.open(QIODevice::WriteOnly));
        }
        PictureFileMemory memory{folder.path(), 1};
        const DialogRun run = ChooseWhile(PictureFileKind(kind), memory, [&](QFileDialog& dialog) {
            PickType(dialog, type);
            TypeName(dialog, typed);
            Save(dialog);
        });
        QVERIFY2(run.fault.isEmpty(), qPrintable(run.fault));
        QVERIFY(run.choice);
        QCOMPARE(run.choice->path, folder.filePath(file));
        QCOMPARE(int(run.choice->format), format);
        QCOMPARE(memory.folder, folder.path());
    }

    // A still picture offers its parts and the blank template; an
    // animation neither.
    void partAndBlankTemplate() {
        PictureFileMemory memory{dir.path(), 1};
        DialogRun run = ChooseWhile(PictureFileKind::Still, memory, [](QFileDialog& dialog) {
            StepDownUntil(dialog.findChild<QComboBox*>("part"),
                          [](QComboBox& part) { return part.currentText() == "Zeigerdiagramm"; });
            QCheckBox* blank = dialog.findChild<QCheckBox*>("blank");
            QVERIFY(blank && !blank->isChecked());
            QTest::keyClick(blank, Qt::Key_Space);
            TypeName(dialog, "vorlage.svg");
            Save(dialog);
        });
        QVERIFY2(run.fault.isEmpty(), qPrintable(run.fault));
        QVERIFY(run.choice);
        QCOMPARE(run.choice->part, picture::Part::Panel);
        QVERIFY(run.choice->blank);
        bool offered = true;
        run = ChooseWhile(PictureFileKind::Animation, memory, [&](QFileDialog& dialog) {
            offered = dialog.findChild<QComboBox*>("part") || dialog.findChild<QCheckBox*>("blank");
            TypeName(dialog, "auch.gif");
            Save(dialog);
        });
        QVERIFY2(run.fault.isEmpty(), qPrintable(run.fault));
        QVERIFY(!offered);
        QVERIFY(run.choice && run.choice->part == picture::Part::All && !run.choice->blank);
    }

    // The scale chosen is where the next dialog starts, for the whole run.
    void theChosenScaleIsKept() {
        PictureFileMemory memory{dir.path(), 1};
        DialogRun run = ChooseWhile(PictureFileKind::Still, memory, [](QFileDialog& dialog) {
            PickScale(dialog, 3);
            TypeName(dialog, "drei.png");
            Save(dialog);
        });
        QVERIFY2(run.fault.isEmpty(), qPrintable(run.fault));
        QVERIFY(run.choice);
        QCOMPARE(run.choice->scale, 3);
        int offered = 0;
        run = ChooseWhile(PictureFileKind::Animation, memory, [&](QFileDialog& dialog) {
            offered = ScaleOf(dialog)->currentData().toInt();
            TypeName(dialog, "auch.gif");
            Save(dialog);
        });
        QVERIFY2(run.fault.isEmpty(), qPrintable(run.fault));
        QCOMPARE(offered, 3);
        QVERIFY(run.choice);
        QCOMPARE(run.choice->scale, 3);
    }

    // A run faster than the shortest GIF frame: the dialog says that the
    // animation plays at 20 ms per frame.
    void fastRunsAreTold_data() {
        QTest::addColumn<int>("pauseMs");
        QTest::addColumn<bool>("told");
        QTest::newRow("10 ms") << 10 << true;
        QTest::newRow("19 ms") << 19 << true;
        QTest::newRow("20 ms") << 20 << false;
        QTest::newRow("200 ms") << 200 << false;
    }
    void fastRunsAreTold() {
        QFETCH(int, pauseMs);
        QFETCH(bool, told);
        PictureFileMemory memory{dir.path(), 1};
        QString shownNote;
        const DialogRun run = ChooseWhile(
            PictureFileKind::Animation, memory,
            [&](QFileDialog& dialog) {
                if (auto* note = dialog.findChild<QLabel*>("note"); note && note->isVisible())
                    shownNote = note->text();
                dialog.reject();
            },
            FrameTimeNote(pauseMs));
        QVERIFY2(run.fault.isEmpty(), qPrintable(run.fault));
        QCOMPARE(!shownNote.isEmpty(), told);
        if (told) {
            QVERIFY2(shownNote.contains(QStringLiteral("%1 ms").arg(pauseMs)), qPrintable(shownNote));
            QVERIFY2(shownNote.contains("jedes Bild 20 ms lang"), qPrintable(shownNote));
        }
    }
};

QTEST_MAIN(TestPictureFileDialog)
#include "test_picture_file_dialog.moc"
