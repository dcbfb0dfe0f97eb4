/*
 * Gives the engine's pictures the application's language and Qt's types. ShownValuesTexts collects
 * the translated words, picture::Compose draws with them, and ImageCopyOf turns the pixels into an
 * image that stands on its own.
 */
#include "pictures/picture_layout.h"

#include "lesson_controller/lesson_controller.h"
#include "runtime/language.h"

#include <QCoreApplication>

// The copy has pixel memory of its own, so the result outlives the buffer; ComposePicture passes a
// temporary that is gone when its statement ends.
QImage ImageCopyOf(const raster::PixelBuffer& pixels) { return ImageOf(pixels).copy(); }

QImage ComposePicture(const PictureContent& content, int scale) {
    return ImageCopyOf(picture::Compose(content, scale, ShownValuesTexts()));
}

QSize PictureQSize() { return QSize(picture::PictureSize().width, picture::PictureSize().height); }

// Built anew on each call, so a picture made after a change of language has the new words.
picture::ValuesTexts ShownValuesTexts() {
    // Looks the text up at run time. The context "Picture" must match the one in the
    // QT_TRANSLATE_NOOP marks, which only let Qt's tools find the literals and translate nothing
    // themselves.
    const auto text = [](const char* german) {
        return QCoreApplication::translate("Picture", german).toStdString();
    };
    picture::ValuesTexts texts;
    texts.distance1 = text(QT_TRANSLATE_NOOP("Picture", "Entfernung 1: "));
    texts.distance2 = text(QT_TRANSLATE_NOOP("Picture", "Entfernung 2: "));
    texts.stepsPerPeriod = text(QT_TRANSLATE_NOOP("Picture", "Schritte pro Periode: "));
    texts.step = text(QT_TRANSLATE_NOOP("Picture", "Schritt: "));
    texts.phase2 = text(QT_TRANSLATE_NOOP("Picture", "Phasenverschiebung der Quelle 2: "));
    texts.amplitude2 = text(QT_TRANSLATE_NOOP("Picture", "Amplitude der Quelle 2: "));
    texts.arrangement = text(QT_TRANSLATE_NOOP("Picture", "Anordnung: "));
    texts.doubleSlit = text(QT_TRANSLATE_NOOP("Picture", "Doppelspalt"));
    texts.grating = text(QT_TRANSLATE_NOOP("Picture", "Gitter"));
    texts.singleSlit = text(QT_TRANSLATE_NOOP("Picture", "Einzelspalt"));
    texts.slitCount = text(QT_TRANSLATE_NOOP("Picture", "Spaltzahl N: "));
    texts.slitSpacing = text(QT_TRANSLATE_NOOP("Picture", "Spaltabstand d: "));
    texts.slitWidth = text(QT_TRANSLATE_NOOP("Picture", "Spaltbreite b: "));
    texts.direction = text(QT_TRANSLATE_NOOP("Picture", "Richtung von P: "));
    texts.pathDifference = text(QT_TRANSLATE_NOOP("Picture", "Gangunterschied: "));
    texts.phaseDifference = text(QT_TRANSLATE_NOOP("Picture", "Phasendifferenz: "));
    texts.intensity = text(QT_TRANSLATE_NOOP("Picture", "Intensität I: "));
    texts.decimalSeparator = DecimalSeparator().toLatin1();
    return texts;
}
