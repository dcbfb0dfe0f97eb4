#include "window/about_box.h"

#include "window/dialog_placement.h"
#include "window/picture_stretch.h"
#include "window_style/window_style.h"
#include "runtime/frame_placement.h"

#include <QCloseEvent>
#include <QEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QWindow>


namespace {
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QPoint& at,
                  int fontPx, bool bold, bool italic) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    QFont font = WindowFont();
    font.setPixelSize(fontPx);
    font.setBold(bold);
    font.setItalic(italic);
    label->setFont(font);
    label->move(at);
    label->adjustSize();
    return label;
}

void giveTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}
}  // namespace

InformationDialog::InformationDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowModality(Qt::ApplicationModal);
    setFont(WindowFont());
    setFixedSize(298, 213);
    setSizeGripEnabled(false);
    CreateControls();
    ShowTexts();
}

void InformationDialog::ShowTexts() {
    setWindowTitle(tr("Information zum Programm"));
    // The program's version as the build gave it to the application object
    // (the one --version prints).
    const std::pair<QLabel*, QString> texts[] = {
        {Version, tr("Version:   ") + QCoreApplication::applicationVersion()},
        {NoticeLabel, tr("Ein Programm für den Physikunterricht")},
        {Label1, tr("Frei verwendbar im Schulunterricht.")},
        {Label2, tr("Ohne Gewähr für Richtigkeit.")},
    };
    for (const auto& [label, text] : texts) {
        label->setText(text);
        label->adjustSize();
    }
}

void InformationDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) ShowTexts();
}

InformationDialog::~InformationDialog() = default;

void InformationDialog::CreateControls() {
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 8, 281, 161);
    // A one-pixel lowered ring outside a one-pixel raised ring: the frame's
    // sunken box draws exactly this pair of bevels.
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Panel1->setLineWidth(1);
    Panel1->setMidLineWidth(0);
    Panel1->setFocusPolicy(Qt::NoFocus);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(16, 32, 65, 57);
    ProgramIcon->setPixmap(QPixmap::fromImage(
        StretchPicture(QImage(QStringLiteral(":/lurenta/program_icon.bmp")), QSize(65, 57))));

    ProductName =
        makeLabel(Panel1, "ProductName", QStringLiteral("Lurenta"), QPoint(32, 8), 13, true, false);
    Version = makeLabel(Panel1, "Version", {}, QPoint(104, 48), 16, true, true);
    NoticeLabel = makeLabel(Panel1, "NoticeLabel", {}, QPoint(48, 96), 11, false, false);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(111, 180, 75, 25);
    OKButton->setDefault(true);
    OKButton->setFocusPolicy(Qt::StrongFocus);
    connect(OKButton, &QPushButton::clicked, this, [this] { done(kModalResultOk); });

    Label1 = makeLabel(Panel1, "Label1", {}, QPoint(16, 120), 11, false, false);
    // Its background is the dialog's colour, which the panel behind it
    // already shows; a label filling its own background would come out as a
    // see-through strip where Qt draws the window frame itself (Wayland).
    giveTextColour(Label1, QColor(0, 128, 0));
    Label2 = makeLabel(Panel1, "Label2", {}, QPoint(40, 136), 11, false, false);
    giveTextColour(Label2, QColor(255, 0, 0));
}

void InformationDialog::setVisible(bool visible) {
    if (visible && !isVisible()) {
        if (!placed_) {
            // Centred by its outer frame. The window manager tells this
            // window's frame only once it has framed it: until then the
            // frame of the window it belongs to stands in for it.
            placed_ = true;
            const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
            const QMargins likely = owner && owner->windowHandle()
                                        ? owner->windowHandle()->frameMargins()
                                        : QMargins();
            setGeometry(centredOuterFrame(likely).marginsRemoved(likely));
            QDialog::setVisible(true);
            PlaceOuterFrame(this, [this](const QMargins& frame) { return centredOuterFrame(frame); });
            return;
        }
        move(lastPlace_);
    } else if (!visible && isVisible()) {
        // Also where the user has dragged it to.
        lastPlace_ = pos();
    }
    QDialog::setVisible(visible);
}

QRect InformationDialog::centredOuterFrame(const QMargins& frame) const {
    const QSize outer = size().grownBy(frame);
    const QScreen* screen = QGuiApplication::primaryScreen();
    return QRect(screen ? CentredTopLeft(screen->geometry(), outer) : QPoint(0, 0), outer);
}

void InformationDialog::reject() {}

void InformationDialog::closeEvent(QCloseEvent* event) {
    if (isVisible()) done(kModalResultCancel);
    event->accept();
}
