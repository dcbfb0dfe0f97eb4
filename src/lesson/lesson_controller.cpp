/*
 * Carries actions to a lesson engine and reports what they changed. Each action calls one engine
 * method and hands the returned changes to Announce, which sets the pass timer and then emits the
 * signals that apply. When the timer fires, PassDue asks the engine for the next pass and
 * announces that too, so a run keeps itself going.
 */
#include "lesson/lesson_controller.h"

QImage ImageOf(const raster::PixelBuffer& pixels) {
    // Qt copies a read-only image whenever it is painted from; the images
    // are only ever read, so they are made on the pixels as writable ones.
    auto* data = const_cast<uchar*>(reinterpret_cast<const uchar*>(pixels.pixels().data()));
    // The image neither copies nor owns the pixels: the buffer must outlive it and keep its memory
    // in place. The row length is in bytes, so with four-byte colours a width of 300 gives 1200.
    return QImage(data, pixels.width(), pixels.height(),
                  pixels.width() * int(sizeof(raster::Colour)), QImage::Format_RGB32);
}

QRect QRectOf(const raster::Rect& area) { return QRect(area.left, area.top, area.width, area.height); }

LessonController::LessonController(QColor ground, QObject* parent)
    : QObject(parent), engine_(ground.rgb()) {
    mapImage_ = ImageOf(engine_.Map());
    panelImage_ = ImageOf(engine_.Panel());
    passTimer_.setSingleShot(true);
    // A coarse timer may end a pause up to 5 % early.
    passTimer_.setTimerType(Qt::PreciseTimer);
    connect(&passTimer_, &QTimer::timeout, this, &LessonController::PassDue);
}

void LessonController::StartUp() { Announce(engine_.StartUp()); }
void LessonController::Step() { Announce(engine_.Step()); }
void LessonController::StepBack() { Announce(engine_.StepBack()); }
void LessonController::StartRun() { Announce(engine_.StartRun()); }
void LessonController::Stop() { Announce(engine_.Stop()); }
void LessonController::SetPause(int ms) { Announce(engine_.SetPause(ms)); }
void LessonController::ChooseSteps(int n_steps) { Announce(engine_.ChooseSteps(n_steps)); }
void LessonController::PickPoint(QPoint p) { Announce(engine_.PickPoint({p.x(), p.y()})); }
void LessonController::DragPoint(QPoint p) { Announce(engine_.DragPoint({p.x(), p.y()})); }
void LessonController::ShowLines(bool shown) { Announce(engine_.ShowLines(shown)); }
void LessonController::ShowField(bool shown) { Announce(engine_.ShowField(shown)); }
void LessonController::SetSources(int phase2, double amplitude2) {
    Announce(engine_.SetSources(phase2, amplitude2));
}
void LessonController::TypeEntry(int source, const QString& text) {
    Announce(engine_.TypeEntry(source, text.toStdString()));
}
void LessonController::LeaveEntry(int source) { Announce(engine_.LeaveEntry(source)); }
void LessonController::PressArrow(int source, int button) {
    Announce(engine_.PressArrow(source, button));
}

QString LessonController::EntryText(int source) const {
    return QString::fromStdString(engine_.Entry(source).text);
}

// The timer is single-shot, so the chain goes on only if the changes announced here have `run` set
// and the schedule names another pass.
void LessonController::PassDue() {
    // The run waits for a modal dialog and looks again after a pause.
    if (holds_ && holds_())
        Announce(engine_.HoldPass());
    else
        Announce(engine_.Pass());
}

// The timer is set before any signal goes out: a slot that issues another command runs a nested
// Announce, whose newer schedule must not be overwritten by this one. Without a run change the
// timer is left alone, and a pause under way runs on.
void LessonController::Announce(const lesson::Changes& changes) {
    if (changes.run) {
        switch (engine_.Schedule()) {
        case lesson::PassSchedule::None: passTimer_.stop(); break;
        case lesson::PassSchedule::Now: passTimer_.start(0); break;
        case lesson::PassSchedule::AfterPause: passTimer_.start(engine_.State().delay_ms); break;
        }
    }
    if (changes.map()) emit mapChanged(QRectOf(changes.mapArea));
    if (changes.panel()) emit panelChanged(QRectOf(changes.panelArea));
    if (changes.entries) emit entriesChanged();
    if (changes.settings) emit settingsChanged();
    if (changes.layers) emit layersChanged();
    if (changes.run) emit runChanged();
    if (changes.error) emit conversionFailed(*changes.error);
}
