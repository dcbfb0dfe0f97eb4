#include "app/german_qt_texts.h"
#include "pictures/picture_file_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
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

// Acts inside the save dialog's modal loop once it is shown; a dialog still
// open long after is rejected, so that a fault shows as a wrong result and
// not as a hanging test.
std::optional<PictureFileChoice> ChooseWhile(PictureFileKind kind, PictureFileMemory& memory,
                                             const std::function<void(QFileDialog&)>& act,
                                             const QString& note = {}) {
    QTimer poll;
    poll.setInterval(5);
    bool acted = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QFileDialog* dialog = Shown<QFileDialog>();
        if (acted || !dialog) return;
        acted = true;
        act(*dialog);
    });
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] {
        if (QMessageBox* box = Shown<QMessageBox>()) box->done(QMessageBox::No);
        if (QFileDialog* dialog = Shown<QFileDialog>()) dialog->reject();
    });
    poll.start();
    giveUp.start(10000);
    return ChoosePictureFile(nullptr, kind, memory, note);
}

// What "Speichern" does.
void Save(QFileDialog& dialog) { static_cast<QDialog&>(dialog).accept(); }

// The scale choice of the dialog and whether the user sees it.
QComboBox* ScaleOf(QFileDialog& dialog) { return dialog.findChild<QComboBox*>("scale"); }

// Picks a file type as the user does, in the dialog's type list.
void PickType(QFileDialog& dialog, const QString& filter) {
    auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
    QVERIFY(types);
    while (types->currentText() != filter) {
        const int before = types->currentIndex();
        QTest::keyClick(types, Qt::Key_Down);
        QVERIFY(types->currentIndex() != before);
    }
}
}  // namespace

class TestPictureFileDialog : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void initTestCase() { QVERIFY(InstallGermanQtTexts(*qApp)); }

    // Saving over a file asks first, in German as the rest of the program.
    void overwriteQuestionIsGerman() {
        QFile existing(dir.filePath("lurenta.png"));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        PictureFileMemory memory{dir.path(), 1};
        QString question;
        QStringList buttons;
        const auto choice = ChooseWhile(PictureFileKind::Still, memory, [&](QFileDialog& dialog) {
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
        QVERIFY(choice);
        QCOMPARE(choice->path, dir.filePath("lurenta.png"));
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
        ChooseWhile(PictureFileKind(kind), memory, [&](QFileDialog& dialog) {
            PickType(dialog, type);
            shown = ScaleOf(dialog)->isVisible();
            dialog.reject();
        });
        QCOMPARE(shown, offered);
    }

    // The scale chosen is where the next dialog starts, for the whole run.
    void theChosenScaleIsKept() {
        PictureFileMemory memory{dir.path(), 1};
        auto choice = ChooseWhile(PictureFileKind::Still, memory, [](QFileDialog& dialog) {
            ScaleOf(dialog)->setCurrentIndex(2);
            dialog.selectFile("drei.png");
            Save(dialog);
        });
        QVERIFY(choice);
        QCOMPARE(choice->scale, 3);
        int offered = 0;
        choice = ChooseWhile(PictureFileKind::Animation, memory, [&](QFileDialog& dialog) {
            offered = ScaleOf(dialog)->currentData().toInt();
            dialog.selectFile("auch.gif");
            Save(dialog);
        });
        QCOMPARE(offered, 3);
        QVERIFY(choice);
        QCOMPARE(choice->scale, 3);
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
        ChooseWhile(
            PictureFileKind::Animation, memory,
            [&](QFileDialog& dialog) {
                if (auto* note = dialog.findChild<QLabel*>("note"); note && note->isVisible())
                    shownNote = note->text();
                dialog.reject();
            },
            FrameTimeNote(pauseMs));
        QCOMPARE(!shownNote.isEmpty(), told);
        if (told) {
            QVERIFY2(shownNote.contains(QStringLiteral("%1 ms").arg(pauseMs)), qPrintable(shownNote));
            QVERIFY2(shownNote.contains("jedes Bild 20 ms lang"), qPrintable(shownNote));
        }
    }
};

QTEST_MAIN(TestPictureFileDialog)
#include "test_picture_file_dialog.moc"
