#pragma once

#include "presentation/presentation_picture.h"
#include "presentation/presentation_keys.h"
#include "presentation/presentation_scale.h"
#include "controls/drag_start.h"
#include "runtime/move_coalescer.h"

#include <QPoint>
#include <QTimer>
#include <QVariantAnimation>
#include <QWidget>

#include <optional>

class LessonController;

// A window's lesson full screen, as its pictures show it (map, panel and
// values), at the largest whole scale that fits the screen and in the
// middle of a plain ground. It is the window's own lesson: what the window
// does shows here at once, and the keys and a click into the map are
// commands to that lesson, which the window shows as well. A line at the
// foot tells the keys; it fades after a few seconds or with the first key.
// It closes with its window.
class PresentationView : public QWidget {
    Q_OBJECT
public:
    PresentationView(QWidget& window, LessonController& lesson);

    // Full screen on the screen the window is on, with the keyboard.
    void Open();

    // The whole factor the picture is composed at, and where it stands and
    // how large it is shown, in device pixels of the view.
    int Scale() const { return live_ ? live_->Scale() : 1; }
    const PresentationLayout& Layout() const { return layout_; }
    QPoint PictureOrigin() const { return layout_.picture.topLeft(); }
    bool FootLineShown() const { return footOpacity_ > 0; }
    // Black all over, as B or a full stop make it.
    bool Blanked() const { return blanked_; }

    // How long the foot line stays before it fades, and the fading.
    static constexpr int kFootLineMs = 6000;
    static constexpr int kFadeMs = 600;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Follow(void (LessonController::*drawn)(const QRegion&),
                void (PresentationPicture::*changed)(const QRegion&));
    void Refresh();
    void Carry(input::ViewAction action);
    void FadeFootLine();
    // Picture pixels to the view's coordinates and back.
    QRect OnView(const QRect& picturePixels) const;
    QRect InPicture(const QRect& onView) const;
    QRect FootLineRect() const;
    // The picture pixel under a pointer position, wherever it lies.
    QPoint PicturePixelAt(const QPointF& position) const;
    // The map coordinates under it.
    QPoint MapPointAt(const QPointF& position) const;
    // A press or drag at a picture pixel, handed to the lesson at its panel
    // point.
    void PickDirectionAt(QPoint picturePixel);

    QWidget& window_;
    LessonController& lesson_;
    std::optional<PresentationPicture> live_;
    // The picture as shown where it is stretched: each shown pixel takes
    // the picture pixel its place falls on, so that a part redrawn comes
    // out as the whole picture drawn at once.
    QRect Restretch(const QRect& picturePixels);
    const QImage& ShownImage() const;

    PresentationLayout layout_;
    QImage stretched_;
    bool blanked_ = false;
    bool refreshDue_ = false;
    qreal footOpacity_ = 1.0;
    QTimer footTimer_;
    // P dragged on the map, once a frame, from the platform's drag
    // distance on.
    MoveCoalescer mapDrag_;
    // A press on the panel: a slit arrangement's direction follows the
    // pointer over the far screen's curve until the release.
    bool panelPressed_ = false;
    DragStart dragStart_;
    QVariantAnimation fade_;
};
