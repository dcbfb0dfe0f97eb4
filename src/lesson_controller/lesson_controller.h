#pragma once

#include "core/lesson/lesson.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QTimer>

#include <functional>

// The lesson on Qt's event loop: it owns the engine and the run's
// single-shot timer, hands every command to the engine and announces what
// the command changed. Windows, views and pictures call it and listen to
// it; none of them reaches into another.
//
// A run is a chain of passes: each pass draws one whole frame and the timer
// waits for the pause, so input is handled between any two passes and
// during the pause, and "stop" ends the run at once.
class LessonController : public QObject {
    Q_OBJECT
public:
    // `ground` fills map and panel until the first drawing.
    explicit LessonController(QColor ground, QObject* parent = nullptr);

    const lesson::Lesson& lesson() const { return lesson_; }

    // Hands the command to the lesson and announces what it changed.
    void Apply(const lesson::Command& command);

    bool RunInProgress() const { return lesson_.RunInProgress(); }
    QString EntryText(int source) const;
    int ArrowPosition(int source) const { return lesson_.Entry(source).arrowPosition; }

    // The engine's pixels as images; they share the engine's buffers and
    // follow every drawing.
    const QImage& MapImage() const { return mapImage_; }
    const QImage& PanelImage() const { return panelImage_; }

    // While this answers true (a modal dialog is open), a run stands still.
    void setHold(std::function<bool()> holds) { holds_ = std::move(holds); }

    // For tests: every drawing call on map or panel is logged while set.
    void RecordMap(std::vector<raster::CanvasOp>* log) { lesson_.RecordMap(log); }
    void RecordPanel(std::vector<raster::CanvasOp>* log) { lesson_.RecordPanel(log); }

signals:
    void mapChanged(const QRegion& area);
    void panelChanged(const QRegion& area);
    // A field's text or an arrow position.
    void entriesChanged();
    // Steps per period, the pause or the sources' settings.
    void settingsChanged();
    // The map's lines or field shown or hidden.
    void layersChanged();
    void runChanged();
    // A command met a text that is no number and ended there, or a slit
    // setting was refused.
    void conversionFailed(const lesson::Message& message);

private:
    void Announce(const lesson::Changes& changes);
    void PassDue();

    lesson::Lesson lesson_;
    QImage mapImage_;
    QImage panelImage_;
    QTimer passTimer_;
    std::function<bool()> holds_;
};

// A read-only image on a buffer's pixels, without a copy.
QImage ImageOf(const raster::PixelBuffer& pixels);
QRect QRectOf(const raster::Rect& area);
QRegion QRegionOf(const raster::Boxes& area);
raster::Point PointOf(QPoint p);
