#include "lesson_controller/lesson_controller.h"

QImage ImageOf(const raster::PixelBuffer& pixels) {
    // Qt copies a read-only image whenever it is painted from; the images
    // are only ever read, so they are made on the pixels as writable ones.
    auto* data = const_cast<uchar*>(reinterpret_cast<const uchar*>(pixels.pixels().data()));
    return QImage(data, pixels.width(), pixels.height(),
                  pixels.width() * int(sizeof(raster::Colour)), QImage::Format_RGB32);
}

QRect QRectOf(const raster::Rect& area) { return QRect(area.left, area.top, area.width, area.height); }

QRegion QRegionOf(const raster::Boxes& area) {
    QRegion region;
    for (const raster::Rect& box : area) region += QRectOf(box);
    return region;
}

raster::Point PointOf(QPoint p) { return {p.x(), p.y()}; }

LessonController::LessonController(QColor ground, QObject* parent)
    : QObject(parent), lesson_(ground.rgb()) {
    mapImage_ = ImageOf(lesson_.Map());
    panelImage_ = ImageOf(lesson_.Panel());
    passTimer_.setSingleShot(true);
    // A coarse timer may end a pause up to 5 % early.
    passTimer_.setTimerType(Qt::PreciseTimer);
    connect(&passTimer_, &QTimer::timeout, this, &LessonController::PassDue);
}

void LessonController::Apply(const lesson::Command& command) { Announce(lesson_.Apply(command)); }

QString LessonController::EntryText(int source) const {
    return QString::fromStdString(lesson_.Entry(source).text);
}

void LessonController::PassDue() {
    // The run waits for a modal dialog and looks again after a pause.
    if (holds_ && holds_())
        Announce(lesson_.Apply(lesson::command::HoldPass{}));
    else
        Announce(lesson_.Apply(lesson::command::Pass{}));
}

void LessonController::Announce(const lesson::Changes& changes) {
    if (changes.run) {
        switch (lesson_.Schedule()) {
        case lesson::PassSchedule::None: passTimer_.stop(); break;
        case lesson::PassSchedule::Now: passTimer_.start(0); break;
        case lesson::PassSchedule::AfterPause: passTimer_.start(lesson_.State().delay_ms); break;
        }
    }
    if (changes.map()) emit mapChanged(QRegionOf(changes.mapArea));
    if (changes.panel()) emit panelChanged(QRegionOf(changes.panelArea));
    if (changes.entries) emit entriesChanged();
    if (changes.settings) emit settingsChanged();
    if (changes.layers) emit layersChanged();
    if (changes.run) emit runChanged();
    if (changes.error) emit conversionFailed(*changes.error);
}
