#include "presentation/presentation_view.h"

#include "presentation/presentation_scale.h"
#include "drawing/window_style.h"
#include "lesson/lesson_controller.h"
#include "runtime/error_display.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include <cmath>

namespace {
// A plain, dark ground: on a projector the picture's white stands out and
// the rest of the wall stays dark.
const QColor kGround(32, 32, 32);
const QColor kFootLineGround(0, 0, 0, 200);
constexpr int kFootLineFontPx = 13;
}  // namespace

PresentationView::PresentationView(QWidget& window, LessonController& lesson)
    : QWidget(&window, Qt::Window), window_(window), lesson_(lesson) {
    setObjectName(QStringLiteral("presentationView"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWindowTitle(QStringLiteral("Lurenta – Vollbild"));
    setAccessibleName(QStringLiteral("Zeigeraddition im Vollbild"));
    setAccessibleDescription(
        QStringLiteral("Quellenkarte, Zeigerdiagramm und Werte, bildschirmfüllend. Ein Mausklick "
                       "in die Karte wählt den Punkt P. Tasten: ") +
        KeysLine());
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::ArrowCursor);

    Follow(&LessonController::mapChanged, &LivePicture::MapChanged);
    Follow(&LessonController::panelChanged, &LivePicture::PanelChanged);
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

void PresentationView::Follow(void (LessonController::*drawn)(const QRect&),
                              void (LivePicture::*changed)(const QRect&)) {
    connect(&lesson_, drawn, this, [this, changed](const QRect& area) {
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
    const int scale = PresentationScale(pixels);
    if (!live_ || live_->Scale() != scale) live_.emplace(lesson_.engine(), scale);
    origin_ = PresentationOrigin(pixels, scale);
    // On a screen scaled by a whole factor the picture starts on a whole
    // pixel of the view, so that its blocks meet the screen's pixels.
    const int whole = std::max(1, static_cast<int>(std::lround(ratio)));
    origin_ = QPoint(origin_.x() / whole * whole, origin_.y() / whole * whole);
    update();
}

void PresentationView::Refresh() {
    refreshDue_ = false;
    if (!live_) return;
    for (const QRect& part : live_->Update()) update(OnView(part));
}

QRect PresentationView::OnView(const QRect& picturePixels) const {
    if (picturePixels.isEmpty()) return {};
    const qreal ratio = devicePixelRatioF();
    const QRectF pixels(origin_ + picturePixels.topLeft(), picturePixels.size());
    return QRectF(pixels.topLeft() / ratio, pixels.size() / ratio).toAlignedRect();
}

QRect PresentationView::InPicture(const QRect& onView) const {
    const qreal ratio = devicePixelRatioF();
    const QRectF pixels(QPointF(onView.topLeft()) * ratio - QPointF(origin_),
                        QSizeF(onView.size()) * ratio);
    return pixels.toAlignedRect();
}

QRect PresentationView::FootLineRect() const {
    const int px = kFootLineFontPx * std::max(1, static_cast<int>(Scale() / devicePixelRatioF()));
    return QRect(0, height() - 2 * px, width(), 2 * px);
}

void PresentationView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    QRect picture;
    if (live_) {
        const QImage& image = live_->Image();
        picture = OnView(image.rect());
        painter.save();
        // In the picture's own pixels, which are the screen's: copied, not
        // scaled.
        const qreal ratio = devicePixelRatioF();
        painter.scale(1 / ratio, 1 / ratio);
        painter.translate(origin_);
        // Part by part: the parts of a frame lie far apart (the panel's
        // left, the values), their bounding box would be most of the screen.
        for (const QRect& part : event->region()) {
            const QRect area = InPicture(part) & image.rect();
            painter.drawImage(area.topLeft(), image, area);
        }
        painter.restore();
    }
    for (const QRect& ground : event->region() - picture) painter.fillRect(ground, kGround);

    if (footOpacity_ <= 0 || !event->rect().intersects(FootLineRect())) return;
    const QRect line = FootLineRect();
    painter.setOpacity(footOpacity_);
    painter.fillRect(line, kFootLineGround);
    QFont font = WindowFont();
    font.setPixelSize(line.height() / 2);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(line, Qt::AlignCenter, KeysLine());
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
    const ViewCommand command = CommandForKey(event->key(), event->modifiers());
    if (command == ViewCommand::None) {
        QWidget::keyPressEvent(event);
        return;
    }
    Carry(command);
}

// Each key is a command to the lesson; the window follows what it changes
// (fields, arrows, step choice) and shows its errors.
void PresentationView::Carry(ViewCommand command) {
    RunHandler([&] {
        switch (command) {
        case ViewCommand::Step:
            lesson_.Step();
            break;
        case ViewCommand::Lauf:
            lesson_.StartRun();
            break;
        case ViewCommand::Stop:
            lesson_.Stop();
            break;
        case ViewCommand::DistanceUp:
            lesson_.PressArrow(2, 0);
            break;
        case ViewCommand::DistanceDown:
            lesson_.PressArrow(2, 1);
            break;
        case ViewCommand::Steps4:
        case ViewCommand::Steps8:
        case ViewCommand::Steps12:
        case ViewCommand::Steps16:
            lesson_.ChooseSteps(StepsChosenBy(command));
            break;
        case ViewCommand::Leave:
            close();
            break;
        case ViewCommand::None:
            break;
        }
    });
}

void PresentationView::mousePressEvent(QMouseEvent* event) {
    if (!live_) return;
    const QPointF pixel = event->position() * devicePixelRatioF() - QPointF(origin_);
    const auto mapPixel = live_->MapPixelAt(
        QPoint(static_cast<int>(std::floor(pixel.x())), static_cast<int>(std::floor(pixel.y()))));
    if (!mapPixel) return;
    // As a press on the window's map at that pixel.
    RunHandler([&] { lesson_.PickPoint(*mapPixel); });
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
