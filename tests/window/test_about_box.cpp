/*
 * Checks the about dialog without running its modal loop: the window's properties, the place,
 * text, font and colour of its controls, and the pixels they paint. The dialog tests each build an
 * InformationDialog on the stack, reach its controls through public members or by object name, and
 * compare them with fixed values. Tests of the painting go through renderOf, which draws a widget
 * into an image although the dialog is not shown. The application's version is state shared by the
 * whole run, so it is set before the first test and put back after each one. StretchPicture is
 * also tested alone, with a picture small enough to work out by hand.
 */
#include "window/about_box.h"
#include "window/picture_stretch.h"
#include "window_style/window_style.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <set>

namespace {
// The image is filled with magenta first, since a new QImage holds undefined pixels: a spot the
// widget leaves unpainted then has a known, glaring colour in the comparisons.
QImage renderOf(QWidget* widget) {
    QImage image(widget->size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    // DrawWindowBackground paints the background even for a widget that does not fill its own, so
    // the panel's face is in the image without its parent being drawn.
    widget->render(&image, QPoint(), QRegion(),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return image;
}

// qRgb sets the alpha byte to 255, so a pixel has to be made opaque in the same way before it is
// looked up here. The list is built on the first call and shared after that.
const QList<QRgb>& vgaColours() {
    static const QList<QRgb> colours = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
    return colours;
}
}  // namespace

class TestAboutBox : public QObject {
    Q_OBJECT
private slots:
    // The program gives its application object the build's version.
    void initTestCase() { QCoreApplication::setApplicationVersion(QStringLiteral("1.0")); }
    // Runs after every test function and data row. Without it the version set by
    // versionIsTheBuilds would stay, and the "Version" row of controlTable, which expects 1.0,
    // would fail.
    void cleanup() { QCoreApplication::setApplicationVersion(QStringLiteral("1.0")); }

    // The dialog shows whatever version the program was built as.
    void versionIsTheBuilds_data() {
        QTest::addColumn<QString>("version");
        QTest::newRow("a later one") << "2.3";
        QTest::newRow("with a patch level") << "1.0.7";
    }
    void versionIsTheBuilds() {
        QFETCH(QString, version);
        // The version has to be set before the dialog is built, because the label is read straight
        // after construction.
        QCoreApplication::setApplicationVersion(version);
        InformationDialog box;
        // Three spaces stand between caption and number: 2.3 has to read "Version:   2.3".
        QCOMPARE(box.Version->text(), QStringLiteral("Version:   ") + version);
    }

    void windowProperties() {
        {
            InformationDialog box;
            // Building the dialog must not show it; that is left to exec().
            QVERIFY(!box.isVisible());
            QCOMPARE(box.windowTitle(), QStringLiteral("Information zum Programm"));
            QCOMPARE(box.size(), QSize(298, 213));
            // Minimum and maximum equal the size, which is what keeps the user from resizing the
            // dialog.
            QCOMPARE(box.minimumSize(), QSize(298, 213));
            QCOMPARE(box.maximumSize(), QSize(298, 213));
            const Qt::WindowFlags flags = box.windowFlags();
            // The bits under WindowType_Mask hold the kind of window and the hints lie outside
            // them, so the kind is cut out before it is compared.
            QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
            QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
            // CustomizeWindowHint switches off the default title bar hints, so that the buttons
            // are those asked for by name.
            QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
            QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
            QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
            QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
            QVERIFY(!box.isSizeGripEnabled());
            QCOMPARE(box.windowModality(), Qt::ApplicationModal);
            // pixelSize() is -1 for a font set in points, so this also holds the font to a size in
            // pixels.
            QCOMPARE(box.font().pixelSize(), 11);
            QCOMPARE(box.font().family(), WindowFont().family());
        }
    }

    // Each row is tagged with the object name of its control, and controlTable finds the control
    // by that tag. Renaming a control means renaming its row.
    void controlTable_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");  // width -1: sizes itself to its text
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("fontPx");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QColor>("colour");  // invalid: the window text colour

        const QColor windowText;
        // Positions are relative to the parent named in the row: the labels count from Panel1's
        // corner, Panel1 and OKButton from the dialog's.
        QTest::newRow("Panel1") << "QFrame"
                                << "AboutBox" << QRect(8, 8, 281, 161) << QString() << 11 << false
                                << false << windowText;
        QTest::newRow("ProgramIcon")
            << "QLabel"
            << "Panel1" << QRect(16, 32, 65, 57) << QString() << 11 << false << false << windowText;
        QTest::newRow("ProductName")
            << "QLabel"
            << "Panel1" << QRect(32, 8, -1, -1) << "Lurenta" << 13 << true << false << windowText;
        // The text relies on the version that initTestCase() and cleanup() set.
        QTest::newRow("Version") << "QLabel"
                                 << "Panel1" << QRect(104, 48, -1, -1) << "Version:   1.0" << 16
                                 << true << true << windowText;
        // A null text leaves the wording open: controlTable then asks only that the label is not
        // empty.
        QTest::newRow("NoticeLabel")
            << "QLabel"
            << "Panel1" << QRect(48, 96, -1, -1) << QString() << 11 << false << false << windowText;
        // Lies below the panel, which ends at 8 + 161 = 169, and in the middle of the dialog's
        // width: (298 - 75) / 2 is 111 in whole pixels.
        QTest::newRow("OKButton") << "QPushButton"
                                  << "AboutBox" << QRect(111, 180, 75, 25) << "OK" << 11 << false
                                  << false << windowText;
        QTest::newRow("Label1") << "QLabel"
                                << "Panel1" << QRect(16, 120, -1, -1) << QString() << 11 << false
                                << false << QColor(0, 128, 0);
        QTest::newRow("Label2") << "QLabel"
                                << "Panel1" << QRect(40, 136, -1, -1) << QString() << 11 << false
                                << false << QColor(255, 0, 0);
    }
    void controlTable() {
        QFETCH(QString, kind);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(int, fontPx);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(QColor, colour);

        InformationDialog box;
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        // findChild() searches all levels, so it finds the labels inside Panel1 as well as the
        // dialog's direct children.
        auto* control = box.findChild<QWidget*>(name);
        QVERIFY(control);
        // inherits() accepts subclasses too, so a row names the Qt base class and the control may
        // be of a type derived from it.
        QVERIFY(control->inherits(kind.toLatin1().constData()));
        QCOMPARE(control->parentWidget()->objectName(), parent);
        QCOMPARE(control->pos(), geometry.topLeft());
        // A control that sizes itself is held to its own sizeHint(), not to a number of pixels,
        // which would depend on the font at hand.
        if (geometry.width() >= 0) {
            QCOMPARE(control->size(), geometry.size());
        } else {
            QCOMPARE(control->size(), control->sizeHint());
        }
        if (auto* label = qobject_cast<QLabel*>(control)) {
            // isNull() and not isEmpty(): only the rows with QString() skip the comparison.
            if (!text.isNull()) QCOMPARE(label->text(), text);
            // The icon is a label that shows a picture, so the rules for wording do not apply to
            // it.
            if (name != QLatin1String("ProgramIcon")) {
                QVERIFY(!label->text().isEmpty());
                QCOMPARE(label->textFormat(), Qt::PlainText);
                QVERIFY(!label->wordWrap());
            }
        }
        if (auto* button = qobject_cast<QPushButton*>(control)) QCOMPARE(button->text(), text);
        QCOMPARE(control->font().pixelSize(), fontPx);
        QCOMPARE(control->font().bold(), bold);
        QCOMPARE(control->font().italic(), italic);
        QCOMPARE(control->font().family(), WindowFont().family());
        // A row without a colour of its own expects what the dialog's palette gives.
        const QColor expected =
            colour.isValid() ? colour : box.palette().color(QPalette::WindowText);
        QCOMPARE(control->palette().color(QPalette::WindowText), expected);
        if (name != QLatin1String("OKButton")) QCOMPARE(control->focusPolicy(), Qt::NoFocus);
    }

    void controlsInCreationOrderAndOnlyOkTakesFocus() {
        InformationDialog box;
        // Ties each public member to its object name, so that a member and a lookup by name reach
        // the same control.
        QList<QWidget*> declared = {box.Panel1,      box.ProgramIcon, box.ProductName, box.Version,
                                    box.NoticeLabel, box.OKButton,    box.Label1,      box.Label2};
        QStringList names;
        for (QWidget* w : declared) names << w->objectName();
        QCOMPARE(names, (QStringList{"Panel1", "ProgramIcon", "ProductName", "Version",
                                     "NoticeLabel", "OKButton", "Label1", "Label2"}));
        QVERIFY(box.OKButton->isDefault());
        // The focus policy is a set of bits, so it is tested for the Tab bit and not for one exact
        // policy.
        QVERIFY(box.OKButton->focusPolicy() & Qt::TabFocus);
        for (QWidget* w : box.findChildren<QWidget*>())
            if (w != box.OKButton)
                QVERIFY2(!(w->focusPolicy() & Qt::TabFocus), qPrintable(w->objectName()));
    }

    // Our own wording must fit inside the panel's bevels, on one line.
    void textsFitInsideThePanel() {
        InformationDialog box;
        const QRect inside = box.Panel1->contentsRect();
        // The panel is 281 by 161 with a frame two pixels wide: 281 - 4 = 277 and 161 - 4 = 157.
        // Label geometries count from the same corner, so they compare without mapping.
        QCOMPARE(inside, QRect(2, 2, 277, 157));
        for (QLabel* label :
             {box.ProductName, box.Version, box.NoticeLabel, box.Label1, box.Label2})
            QVERIFY2(inside.contains(label->geometry()), qPrintable(label->objectName()));
        // The two lines on the terms of use and the notice do not overlap.
        QVERIFY(!box.NoticeLabel->geometry().intersects(box.Label1->geometry()));
        QVERIFY(!box.Label1->geometry().intersects(box.Label2->geometry()));
    }

    // Outer ring lowered (dark above and left, light below and right),
    // inner ring raised (the other way round), one pixel each.
    void panelHasLoweredOuterAndRaisedInnerBevel() {
        InformationDialog box;
        const QImage panel = renderOf(box.Panel1);
        const int w = panel.width(), h = panel.height();
        const int face = qGray(box.palette().color(QPalette::Window).rgb());
        // A pixel as bright as the face counts as light, so only the dark edges must differ from
        // the face.
        auto dark = [&](int x, int y) { return qGray(panel.pixel(x, y)) < face; };
        auto light = [&](int x, int y) { return qGray(panel.pixel(x, y)) >= face; };
        // Samples stay ten pixels or so away from the corners, where a dark and a light edge meet.
        // Rows 0 and h - 1 are the outer ring, 1 and h - 2 the inner one.
        for (int x : {10, w / 2, w - 10}) {
            QVERIFY(dark(x, 0));
            QVERIFY(light(x, 1));
            QVERIFY(dark(x, h - 2));
            QVERIFY(light(x, h - 1));
        }
        for (int y : {10, h / 2, h - 10}) {
            QVERIFY(dark(0, y));
            QVERIFY(light(1, y));
            QVERIFY(dark(w - 2, y));
            QVERIFY(light(w - 1, y));
        }
        // Just inside both rings at the lower left, to the left of the labels, which start at x =
        // 16 or more: plain panel face.
        QCOMPARE(QColor(panel.pixel(3, h - 4)), box.palette().color(QPalette::Window));
        // Label1's background is the dialog's colour: the panel's fill shows
        // through it. (A label that fills its own background comes out as a
        // see-through strip where Qt draws the window frame itself.)
        QVERIFY(!box.Label1->autoFillBackground());
        // The last pixel but one in the label's top row: still inside the label, but beside its
        // letters.
        const QPoint besideText = box.Label1->geometry().topRight() + QPoint(-1, 0);
        QCOMPARE(QColor(panel.pixel(besideText)), box.palette().color(QPalette::Window));
    }

    void programIconShowsThePictureStretched() {
        InformationDialog box;
        const QImage source(QStringLiteral(":/lurenta/program_icon.bmp"));
        QCOMPARE(source.size(), QSize(32, 32));
        const QImage shown = renderOf(box.ProgramIcon);
        QCOMPARE(shown.size(), QSize(65, 57));
        std::set<QRgb> used;
        for (int y = 0; y < 57; ++y)
            for (int x = 0; x < 65; ++x) {
                // Alpha is forced to 255 on both sides, so that only the colour counts.
                const QRgb pixel = shown.pixel(x, y) | 0xff000000u;
                used.insert(pixel);
                // Whole-number division picks the source pixel: x = 2 gives 64 / 65 = 0, x = 3
                // gives 96 / 65 = 1, and the last column, 64, gives 2048 / 65 = 31, the picture's
                // last.
                QCOMPARE(pixel, source.pixel(x * 32 / 65, y * 32 / 57) | 0xff000000u);
            }
        // Nothing blended: every pixel is one of the picture's 16 colours,
        // and it is a picture, not a blank.
        for (QRgb colour : used) QVERIFY(vgaColours().contains(colour));
        QVERIFY(used.size() >= 4);
        // The picture's frame lands on all four corners.
        for (QPoint corner : {QPoint(0, 0), QPoint(64, 0), QPoint(0, 56), QPoint(64, 56)})
            QCOMPARE(QColor(shown.pixel(corner)), QColor(128, 128, 128));
    }

    void stretchTakesTheSourcePixelEachTargetPixelFallsOn() {
        QImage source(2, 2, QImage::Format_RGB32);
        // Four different colours, so each target pixel tells which source pixel it came from.
        const QRgb a = qRgb(255, 0, 0), b = qRgb(0, 0, 255), c = qRgb(0, 128, 0), d = qRgb(0, 0, 0);
        source.setPixel(0, 0, a);
        source.setPixel(1, 0, b);
        source.setPixel(0, 1, c);
        source.setPixel(1, 1, d);
        // Columns 0 to 4 take x * 2 / 5 = 0, 0, 0, 1, 1 and rows 0 to 2 take y * 2 / 3 = 0, 0, 1,
        // which gives the table below.
        const QImage out = StretchPicture(source, QSize(5, 3));
        QCOMPARE(out.size(), QSize(5, 3));
        const QList<QList<QRgb>> expected = {{a, a, a, b, b}, {a, a, a, b, b}, {c, c, c, d, d}};
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x) QCOMPARE(out.pixel(x, y), expected[y][x]);
        // Shrinking works the same way.
        QCOMPARE(StretchPicture(source, QSize(1, 1)).pixel(0, 0), a);
    }
};

// Supplies main() with the QApplication that widgets need. The moc file is included because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestAboutBox)
#include "test_about_box.moc"
