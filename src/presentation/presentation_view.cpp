#include "presentation/presentation_view.h"

#include "window_style/window_style.h"
#include "controls/image_parts.h"
#include "core/input/view_commands.h"
#include "lesson_controller/lesson_controller.h"
#include "runtime/error_display.h"

#include <QCoreApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QScreen>

#include <cmath>

namespace {
// A plain, dark ground: on a projector the picture's white stands out and
// the rest of the wall stays dark.
const QColor kGround(32, 32, 32);
const QColor kFootLineGround(0, 0, 0, 200);

// Where the picture is stretched, shown pixel d (from the picture's edge)
// takes the colour of picture pixel floor(d * picture / shown): the
// stretched image and a click on it agree on this, one axis at a time.
int PictureAlong(qint64 shown, qint64 pictureLength, qint64 shownLength) {
    return int(shown * pictureLength / shownLength);
}
}  // namespace

PresentationView::PresentationView(QWidget& window, LessonController& lesson)
    : QWidget(&window, Qt::Window),
      window_(window),
      lesson_(lesson),
      mapDrag_([this](QPoint p) { RunHandler([&] { lesson_.Apply(lesson::command::DragPoint{PointOf(p)}); }); }) {
    setObjectName(QStringLiteral("presentationView"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWindowTitle(QCoreApplication::translate("PresentationView", "Lurenta – Vollbild"));
    setAccessibleName(QCoreApplication::translate("PresentationView", "Zeigeraddition im Vollbild"));
    setAccessibleDescription(
        QCoreApplication::translate("PresentationView", "Quellenkarte, Zeigerdiagramm und Werte, bildschirmfüllend. Ein Mausklick "
                       "in die Karte wählt den Punkt P. Tasten: ") +
        KeysLine());
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::ArrowCursor);

    Follow(&LessonController::mapChanged, &PresentationPicture::MapChanged);
    Follow(&LessonController::panelChanged, &PresentationPicture::PanelChanged);
    // The window closed ("Ende", its close box): the view goes with it.
    window.installEventFilter(this);

    footTimer_.setSingleShot(true);
    footTimer_.setInterval(kFootLineMs);
    connect(&footTimer_, &QTimer::timeout, this, &PresentationView::FadeFootLine);
    fade_.setStartValue(1.0);
    fade_.setEndValue(0.0);
    fade_.setDuration(kFadeMs);
    connect(&fade_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        footOpacity_ = value.toReal();
        update(FootLineRect());
    });
}

void PresentationView::Follow(void (LessonController::*drawn)(const QRegion&),
                              void (PresentationPicture::*changed)(const QRegion&)) {
    connect(&lesson_, drawn, this, [this, changed](const QRegion& area) {
        if (!live_) return;
        ((*live_).*changed)(area);
        // Once the operation that draws has returned: a frame is drawn
        // again as a whole, and the values it was drawn with are known.
        if (refreshDue_) return;
        refreshDue_ = true;
        QMetaObject::invokeMethod(this, &PresentationView::Refresh, Qt::QueuedConnection);
    });
}

void PresentationView::Open() {
    setGeometry(window_.screen()->geometry());
    showFullScreen();
    raise();
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
    footOpacity_ = 1.0;
    fade_.stop();
    footTimer_.start();
}

void PresentationView::resizeEvent(QResizeEvent*) {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    layout_ = LayOutPresentation(pixels);
    const int scale = layout_.wholeScale;
    if (!live_ || live_->Scale() != scale) live_.emplace(lesson_.lesson(), scale);
    // On a screen scaled by a whole factor the picture starts on a whole
    // pixel of the view, so that its blocks meet the screen's pixels.
    const int whole = std::max(1, static_cast<int>(std::lround(ratio)));
    const QPoint origin = layout_.picture.topLeft();
    layout_.picture.moveTopLeft(QPoint(origin.x() / whole * whole, origin.y() / whole * whole));
    stretched_ = QImage();
    if (layout_.stretched()) {
        stretched_ = QImage(layout_.picture.size(), QImage::Format_RGB32);
        Restretch(live_->Image().rect());
    }
    update();
}

void PresentationView::Refresh() {
    refreshDue_ = false;
    if (!live_) return;
    for (const QRect& part : live_->Update())
        update(OnView(layout_.stretched() ? Restretch(part) : part));
}

const QImage& PresentationView::ShownImage() const {
    return layout_.stretched() ? stretched_ : live_->Image();
}

QRect PresentationView::Restretch(const QRect& picturePixels) {
    const QImage& source = live_->Image();
    const qint64 sw = source.width(), sh = source.height();
    const qint64 dw = stretched_.width(), dh = stretched_.height();
    const QRect area = picturePixels & source.rect();
    if (area.isEmpty() || dw == 0 || dh == 0) return {};
    // The shown pixels of the area (see PictureAlong) run from the first
    // whose picture pixel is at its left edge to the last whose pixel is at
    // its right edge.
    const auto firstShowing = [](qint64 s, qint64 shown, qint64 from) { return int((s * shown + from - 1) / from); };
    const int x0 = firstShowing(area.left(), dw, sw), x1 = firstShowing(area.right() + 1, dw, sw);
    const int y0 = firstShowing(area.top(), dh, sh), y1 = firstShowing(area.bottom() + 1, dh, sh);
    for (int y = y0; y < y1; ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(PictureAlong(y, sh, dh)));
        auto* to = reinterpret_cast<QRgb*>(stretched_.scanLine(y));
        for (int x = x0; x < x1; ++x) to[x] = from[PictureAlong(x, sw, dw)];
    }
    return QRect(x0, y0, x1 - x0, y1 - y0);
}

QRect PresentationView::OnView(const QRect& picturePixels) const {
    if (picturePixels.isEmpty()) return {};
    const qreal ratio = devicePixelRatioF();
    const QRectF pixels(PictureOrigin() + picturePixels.topLeft(), picturePixels.size());
    return QRectF(pixels.topLeft() / ratio, pixels.size() / ratio).toAlignedRect();
}

QRect PresentationView::InPicture(const QRect& onView) const {
    const qreal ratio = devicePixelRatioF();
    const QRectF pixels(QPointF(onView.topLeft()) * ratio - QPointF(PictureOrigin()),
                        QSizeF(onView.size()) * ratio);
    return pixels.toAlignedRect();
}

QRect PresentationView::FootLineRect() const {
    const qreal ratio = devicePixelRatioF();
    const QRect strip = layout_.keyStrip;
    return QRectF(QPointF(strip.topLeft()) / ratio, QSizeF(strip.size()) / ratio).toAlignedRect() &
           rect();
}

void PresentationView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (blanked_) {
        painter.fillRect(event->rect(), Qt::black);
        return;
    }
    QRect picture;
    if (live_) {
        const QImage& image = ShownImage();
        picture = OnView(image.rect());
        painter.save();
        // In the shown picture's own pixels, which are the screen's: copied,
        // not scaled.
        const qreal ratio = devicePixelRatioF();
        painter.scale(1 / ratio, 1 / ratio);
        painter.translate(PictureOrigin());
        // Part by part: the parts of a frame lie far apart (the panel's
        // left, the values), their bounding box would be most of the screen.
        QVector<QRect> areas;
        for (const QRect& part : event->region()) areas.push_back(InPicture(part) & image.rect());
        CopyImageParts(painter, image, areas);
        painter.restore();
    }
    for (const QRect& ground : event->region() - picture) painter.fillRect(ground, kGround);

    const QRect line = FootLineRect();
    if (footOpacity_ <= 0 || line.isEmpty() || !event->rect().intersects(line)) return;
    painter.setOpacity(footOpacity_);
    painter.fillRect(line, kFootLineGround);
    QFont font = WindowFont();
    // Two lines in the strip, each within the view's width.
    const QStringList lines = KeysLines();
    int px = std::max(6, line.height() * 3 / (4 * int(lines.size())));
    for (; px > 6; --px) {
        font.setPixelSize(px);
        const QFontMetrics metrics(font);
        bool fits = metrics.height() * lines.size() <= line.height();
        for (const QString& text : lines) fits = fits && metrics.horizontalAdvance(text) <= line.width();
        if (fits) break;
    }
    font.setPixelSize(px);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(line, Qt::AlignCenter, lines.join(QLatin1Char('\n')));
}

bool PresentationView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Close) close();
    return QWidget::eventFilter(watched, event);
}

bool PresentationView::event(QEvent* event) {
    // Every key is the view's: none reaches the window's shortcuts (Ctrl+S
    // would open a save dialog behind the full screen).
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void PresentationView::keyPressEvent(QKeyEvent* event) {
    // Whoever presses a key has read the line.
    FadeFootLine();
    const input::ViewAction action = ViewActionForQtKey(event->key(), event->modifiers());
    if (action == input::ViewAction::None) {
        QWidget::keyPressEvent(event);
        return;
    }
    Carry(action);
}

// Each key is a command to the lesson; the window follows what it changes
// (fields, arrows, step choice) and shows its errors.
void PresentationView::Carry(input::ViewAction action) {
    RunHandler([&] {
        if (const auto command = input::LessonCommandFor(action, lesson_.lesson())) {
            lesson_.Apply(*command);
        } else if (action == input::ViewAction::Blank) {
            blanked_ = !blanked_;
            update();
        } else if (action == input::ViewAction::Leave) {
            close();
        }
    });
}

QPoint PresentationView::PicturePixelAt(const QPointF& position) const {
    const QPointF shown = position * devicePixelRatioF() - QPointF(PictureOrigin());
    QPoint pixel(static_cast<int>(std::floor(shown.x())), static_cast<int>(std::floor(shown.y())));
    if (layout_.stretched() && pixel.x() >= 0 && pixel.y() >= 0) {
        // The picture pixel the shown one takes its colour from.
        const QSize source = live_->Image().size(), shownSize = stretched_.size();
        pixel = QPoint(PictureAlong(pixel.x(), source.width(), shownSize.width()),
                       PictureAlong(pixel.y(), source.height(), shownSize.height()));
    }
    return pixel;
}

QPoint PresentationView::MapPointAt(const QPointF& position) const {
    return live_->MapPointAt(PicturePixelAt(position));
}

void PresentationView::mousePressEvent(QMouseEvent* event) {
    if (!live_) return;
    const QPoint pixel = PicturePixelAt(event->position());
    const auto mapPixel = live_->MapPixelAt(pixel);
    if (!mapPixel) {
        // As a press on the window's panel: on a slit arrangement's curve
        // it chooses P's direction.
        panelPressed_ = event->button() == Qt::LeftButton;
        if (panelPressed_) PickDirectionAt(pixel);
        return;
    }
    // As a press on the window's map at that pixel; moving on drags P.
    dragStart_.Press(event->position());
    mapDrag_.Begin();
    RunHandler([&] { lesson_.Apply(lesson::command::PickPoint{PointOf(*mapPixel)}); });
}

void PresentationView::PickDirectionAt(QPoint picturePixel) {
    const QPoint at = live_->PanelPointAt(picturePixel);
    RunHandler([&] { lesson_.Apply(lesson::command::PickDirection{PointOf(at)}); });
}

void PresentationView::mouseMoveEvent(QMouseEvent* event) {
    if (live_ && panelPressed_ && event->buttons() != Qt::NoButton) PickDirectionAt(PicturePixelAt(event->position()));
    if (!live_ || !mapDrag_.Dragging() || event->buttons() == Qt::NoButton) return;
    if (dragStart_.Moved(event->position())) mapDrag_.Move(MapPointAt(event->position()));
}

void PresentationView::mouseReleaseEvent(QMouseEvent* event) {
    panelPressed_ = false;
    // A release within the drag distance of the press is a click's.
    if (live_ && mapDrag_.Dragging())
        mapDrag_.End(MapPointAt(dragStart_.Dragging() ? event->position() : dragStart_.PressedAt()));
}

void PresentationView::FadeFootLine() {
    footTimer_.stop();
    if (footOpacity_ <= 0 || fade_.state() == QAbstractAnimation::Running) return;
    fade_.setStartValue(footOpacity_);
    fade_.start();
}

void PresentationView::closeEvent(QCloseEvent* event) {
    event->accept();
    // Nothing more to draw until the view is gone.
    live_.reset();
    // Back to the window as it was: it takes the keyboard again, and Qt
    // gives the focus back to the control that had it.
    if (window_.isVisible()) window_.activateWindow();
}
