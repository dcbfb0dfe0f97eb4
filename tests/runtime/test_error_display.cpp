/*
 * Checks how an error thrown in a handler reaches the user: its text gets a closing full stop, is
 * shortened if too long, and appears in a modal box under the program's title. The text and title
 * functions are compared directly, row by row. The box tests queue a zero timer before they throw
 * inside RunHandler, because that call blocks until the box closes; the timer runs in the box's
 * own event loop, reads the box and presses OK.
 */
#include "runtime/error_display.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

class TestErrorDisplay : public QObject {
    Q_OBJECT
private slots:
    // The limit is the character code of the full stop, 0x2E: comma (0x2C) and blank (0x20) lie
    // below it and get nothing added, while slash (0x2F) is one above, so "a/" becomes "a/.".
    void fullStopIsAddedUnlessTheLastCharacterIsAtOrBelowIt_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "'abc' ist kein gültiger Gleitkommawert"
                                << "'abc' ist kein gültiger Gleitkommawert.";
        QTest::newRow("full stop") << "Ende." << "Ende.";
        QTest::newRow("comma") << "1," << "1,";
        QTest::newRow("blank") << "a " << "a ";
        QTest::newRow("slash is above") << "a/" << "a/.";
        QTest::newRow("digit") << "7" << "7.";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("umlaut") << "grün" << "grün.";
    }
    void fullStopIsAddedUnlessTheLastCharacterIsAtOrBelowIt() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ErrorBoxText(message), shown);
    }

    // Directory and extension go, the first letter keeps its case and the rest turns lower case:
    // "LURENTA.EXE" gives "Lurenta", but "lurenta" stays as it is.
    void titleIsTheProgramFileBaseName_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << "/usr/bin/lurenta" << "lurenta";
        QTest::newRow("upper case") << "/opt/LURENTA.EXE" << "Lurenta";
        QTest::newRow("mixed") << "/x/LuRenTa" << "Lurenta";
    }
    void titleIsTheProgramFileBaseName() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(ApplicationTitleFor(path), title);
    }

    // The real box: stop icon, one OK button, plain text, the program's
    // title; after OK the program goes on with its next event.
    void handlerErrorShowsAModalBoxAndTheProgramGoesOn() {
        QString seenText, seenTitle;
        // The starting values differ from the expected ones, so the comparisons below fail if the
        // timer never read a box.
        Qt::TextFormat seenFormat = Qt::RichText;
        QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
        int buttonCount = 0;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            seenText = box->text();
            seenTitle = box->windowTitle();
            seenFormat = box->textFormat();
            seenIcon = box->icon();
            buttonCount = box->buttons().size();
            box->button(QMessageBox::Ok)->click();
        });
        bool after = false;
        RunHandler([&] {
            throw ConversionError(QStringLiteral("'<b>x</b>' ist kein gültiger Gleitkommawert"));
            after = true;  // never reached: the error ends the handler
        });
        QVERIFY(!after);
        QCOMPARE(seenText, QStringLiteral("'<b>x</b>' ist kein gültiger Gleitkommawert."));
        QCOMPARE(seenFormat, Qt::PlainText);
        QCOMPARE(seenIcon, QMessageBox::Critical);
        QCOMPARE(buttonCount, 1);
        QCOMPARE(seenTitle, ApplicationTitle());
        bool nextRan = false;
        RunHandler([&] { nextRan = true; });
        QVERIFY(nextRan);
    }

    // Up to 120 characters stay; longer texts keep the first 40 and the last 80 around an
    // ellipsis. For the pasted page the head is the quote and 39 sevens, the tail 45 sevens and
    // the 35 characters of the sentence.
    void overlongTextKeepsItsEndsInTheBox_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const QString sentence = QStringLiteral("' ist kein gültiger Gleitkommawert.");
        QTest::newRow("short stays") << "'abc'" + sentence << "'abc'" + sentence;
        const QString exactly120 = QString(120, u'x');
        QTest::newRow("120 stays") << exactly120 << exactly120;
        QTest::newRow("121 is cut") << QString(121, u'x')
                                    << QString(40, u'x') + u'…' + QString(80, u'x');
        QTest::newRow("pasted page")
            << u'\'' + QString(100000, u'7') + sentence
            << u'\'' + QString(39, u'7') + u'…' + QString(80 - sentence.size(), u'7') + sentence;
        QTest::newRow("six breaks stay") << QString("a\n").repeated(6) << QString("a\n").repeated(6);
        // Only 77 characters long, yet cut because of its 20 line breaks: the head stops before
        // the fourth break and the tail starts after the fourth from the end, which leaves three
        // on each side.
        QTest::newRow("many breaks")
            << "'" + QString("a\n").repeated(20) + "b" + sentence
            << "'a\na\na\na…a\na\na\nb" + sentence;
        // Lengths count UTF-16 units, and the emoji takes two, the 40th and 41st. A cut after 40
        // would keep half of it, so the head ends at 39.
        QTest::newRow("pair not split")
            << QString(39, u'x') + QString::fromUtf8("😀") + QString(100, u'y')
            << QString(39, u'x') + u'…' + QString(80, u'y');
    }
    void overlongTextKeepsItsEndsInTheBox() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(ShortenedForBox(text), shown);
    }

    // A long paste of blank-separated words would wrap into a box many
    // screens high; the box stays on the screen with its OK button.
    void realBoxForAPastedPageFitsOnTheScreen() {
        QSize seen;
        QRect screen;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            seen = box->size();
            screen = box->screen()->availableGeometry();
            box->button(QMessageBox::Ok)->click();
        });
        const QString pasted = QStringLiteral("ab <b>cd</b> %1 ").repeated(2000);
        RunHandler([&] { throw ConversionError("'" + pasted + "' ist kein gültiger Gleitkommawert"); });
        // A default QSize is invalid, so this fails if the timer saw no box.
        QVERIFY(seen.isValid());
        QVERIFY2(seen.height() <= screen.height() && seen.width() <= screen.width(),
                 qPrintable(QStringLiteral("%1x%2").arg(seen.width()).arg(seen.height())));
    }

    // A handler that runs inside another one fails alone.
    void innerHandlerFailsAlone() {
        QStringList shown;
        SetErrorPresenter([&](const QString&, const QString& text) { shown << text; });
        bool outerFinished = false;
        RunHandler([&] {
            RunHandler([] { throw HandlerError(QStringLiteral("innen")); });
            outerFinished = true;
        });
        // Taken out before the checks, since a failed QVERIFY returns at once and the presenter
        // refers to the local `shown`.
        SetErrorPresenter(nullptr);
        QVERIFY(outerFinished);
        QCOMPARE(shown, QStringList{QStringLiteral("innen.")});
    }
};

QTEST_MAIN(TestErrorDisplay)
#include "test_error_display.moc"
