#include "window/form1.h"

#include "window/about_box.h"
#include "window/accessibility.h"
#include "window/control_layout.h"
#include "drawing/window_style.h"
#include "controls/button.h"
#include "runtime/error_display.h"
#include "runtime/frame_placement.h"
#include "controls/main_menu.h"
#include "controls/paint_box.h"
#include "runtime/press_guard.h"
#include "controls/radio_group.h"
#include "controls/scroll_bar.h"
#include "controls/up_down.h"
#include "core/lesson/start_values.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>

#include <limits>

namespace {
void place(QWidget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(LayoutOf(name).geometry);
}

void giveTextStyle(QWidget* widget, const ControlLayout& layout) {
    QFont font = WindowFont();
    font.setPixelSize(layout.fontPx);
    font.setBold(layout.bold);
    widget->setFont(font);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Text, layout.textColor);
    palette.setColor(QPalette::WindowText, layout.textColor);
    widget->setPalette(palette);
}

void fillWithMenuColour(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, MenuColour());
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}
}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Lurenta"));
    setWindowIcon(QIcon(QStringLiteral(":/lurenta/program_icon.bmp")));
    setFont(WindowFont());
    EndPressesWhenModalOpens();
    CreateControls();
    ConnectHandlers();
    AboutBox = new TAboutBox(this);
    SetUpAccessibility(*this);
    RunHandler([this] { StartUp(); });
    // Whatever happened in FormCreate, the window opens.
    MakeVisible();
}

TForm1::~TForm1() = default;

// The scroll bar's start value, then the lesson's start: its first drawing
// brings the window on screen.
void TForm1::StartUp() {
    Scroll_lauf->setValue(lesson::kStartPauseMs);
    MakeVisible();
    lesson_->StartUp();
}

void TForm1::CreateControls() {
    // The controls sit on a client area of fixed extent; where the window is
    // smaller, it scrolls.
    scroller_ = new QScrollArea(this);
    scroller_->setObjectName(QStringLiteral("clientArea"));
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setFocusPolicy(Qt::NoFocus);
    scroller_->setWidgetResizable(true);
    auto* client = new QWidget;
    client->setMinimumSize(kClientExtentWidth, kClientExtentHeight);
    scroller_->setWidget(client);
    setCentralWidget(scroller_);

    PB1 = new TPaintBox(client, 650, 300);
    place(PB1, "PB1");
    PB2 = new TPaintBox(client, 200, 200);
    place(PB2, "PB2");
    // Until the lesson draws, its areas show the window's own colour.
    lesson_ = new LessonController(palette().color(QPalette::Window), this);
    PB1->setPicture(lesson_->PanelImage());
    PB2->setPicture(lesson_->MapImage());

    auto makeButton = [client](const char* name) {
        auto* button = new TButton(LayoutOf(name).text, client);
        place(button, name);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setAutoDefault(false);
        return button;
    };
    b_ende = makeButton("b_ende");
    b_lauf = makeButton("b_lauf");
    B_stop = makeButton("B_stop");
    b_step = makeButton("b_step");

    GB_entf = new QGroupBox(LayoutOf("GB_entf").text, client);
    place(GB_entf, "GB_entf");
    fillWithMenuColour(GB_entf);
    auto makeEdit = [this](const char* name, int source) {
        auto* edit = new QLineEdit(lesson_->EntryText(source), GB_entf);
        place(edit, name);
        giveTextStyle(edit, LayoutOf(name));
        // No length limit (Qt's default is 32767): a long paste must reach
        // the reading whole rather than be cut to a part that is a number.
        edit->setMaxLength(std::numeric_limits<int>::max());
        return edit;
    };
    Edit_w1 = makeEdit("Edit_w1", 1);
    Edit_w2 = makeEdit("Edit_w2", 2);
    auto makeUpDown = [this](const char* name, int source) {
        auto* upDown = new TUpDown(GB_entf);
        place(upDown, name);
        upDown->setRange(lesson::kArrowMinPosition, lesson::kArrowMaxPosition);
        upDown->setPosition(lesson_->ArrowPosition(source));
        return upDown;
    };
    UpDown1 = makeUpDown("UpDown1", 1);
    UpDown2 = makeUpDown("UpDown2", 2);

    GB_lauf = new QGroupBox(LayoutOf("GB_lauf").text, client);
    place(GB_lauf, "GB_lauf");
    fillWithMenuColour(GB_lauf);
    L_lauf = new QLabel(LayoutOf("L_lauf").text, GB_lauf);
    place(L_lauf, "L_lauf");
    L_lauf->adjustSize();
    Scroll_lauf = new TScrollBar(Qt::Horizontal, GB_lauf);
    place(Scroll_lauf, "Scroll_lauf");
    Scroll_lauf->setRange(lesson::kMinPauseMs, lesson::kMaxPauseMs);
    Scroll_lauf->setSingleStep(1);
    Scroll_lauf->setPageStep(1);
    Scroll_lauf->setValue(lesson::kPauseBeforeStartUp);
    Scroll_lauf->setFocusPolicy(Qt::StrongFocus);

    RG_1 = new TRadioGroup(LayoutOf("RG_1").text,
                           {QStringLiteral("  4 Schritte"), QStringLiteral("  8 Schritte"),
                            QStringLiteral("12 Schritte"), QStringLiteral("16 Schritte")},
                           client);
    place(RG_1, "RG_1");
    RG_1->setItemIndex(lesson::ChoiceOfSteps(lesson::kStartStepCount));

    MainMenu1 = new TMainMenu(this);
    setMenuBar(MainMenu1);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    Ende1 = MainMenu1->addAction(QStringLiteral("Ende"));
    Ende1->setObjectName(QStringLiteral("Ende1"));
    Info1 = MainMenu1->addAction(QStringLiteral("Info"));
    Info1->setObjectName(QStringLiteral("Info1"));

    QWidget* tabChain[] = {b_ende,      b_lauf,       B_stop,       b_step,       Edit_w1,
                           Edit_w2,     Scroll_lauf,  RG_1->item(0), RG_1->item(1), RG_1->item(2),
                           RG_1->item(3)};
    for (size_t i = 1; i < std::size(tabChain); ++i) setTabOrder(tabChain[i - 1], tabChain[i]);
}

void TForm1::ConnectHandlers() {
    // Every handler runs through RunHandler: whatever it raises is shown,
    // and the program goes on with its next event.
    auto on = [this](auto&& signalOwner, auto signal, auto handler) {
        connect(signalOwner, signal, this, [handler](auto... arguments) {
            RunHandler([&] { handler(arguments...); });
        });
    };
    LessonController& lesson = *lesson_;
    on(b_ende, &QPushButton::clicked, [this](bool) { EndProgram(); });
    on(b_lauf, &QPushButton::clicked, [&lesson](bool) { lesson.StartRun(); });
    on(B_stop, &QPushButton::clicked, [&lesson](bool) { lesson.Stop(); });
    on(b_step, &QPushButton::clicked, [&lesson](bool) { lesson.Step(); });
    on(Scroll_lauf, &QScrollBar::valueChanged, [this, &lesson](int value) {
        lesson.SetPause(value);
        L_lauf->setText(QString::number(value));
        L_lauf->adjustSize();
    });
    on(RG_1, &TRadioGroup::clicked,
       [this, &lesson] { lesson.ChooseSteps(lesson::StepsOfChoice(RG_1->ItemIndex())); });
    on(Ende1, &QAction::triggered, [this](bool) { EndProgram(); });
    on(Info1, &QAction::triggered, [this](bool) { ShowInformation(); });
    // Any mouse button, any modifier chooses P.
    on(PB2, &TPaintBox::mousePressed,
       [&lesson](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
           lesson.PickPoint(QPoint(x, y));
       });
    on(UpDown1, &TUpDown::clicked, [&lesson](int button) { lesson.PressArrow(1, button); });
    on(UpDown2, &TUpDown::clicked, [&lesson](int button) { lesson.PressArrow(2, button); });
    on(Edit_w1, &QLineEdit::textChanged, [&lesson](const QString& text) { lesson.TypeEntry(1, text); });
    on(Edit_w2, &QLineEdit::textChanged, [&lesson](const QString& text) { lesson.TypeEntry(2, text); });
    // A field is left when the focus moves on to another control of this
    // window; the window merely losing activation does not count.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (!now || now->window() != this) return;
        if (old == Edit_w1) RunHandler([this] { lesson_->LeaveEntry(1); });
        if (old == Edit_w2) RunHandler([this] { lesson_->LeaveEntry(2); });
    });

    // What the lesson changed, shown.
    connect(&lesson, &LessonController::mapChanged, PB2, &TPaintBox::showChanged);
    connect(&lesson, &LessonController::panelChanged, PB1, &TPaintBox::showChanged);
    connect(&lesson, &LessonController::entriesChanged, this, &TForm1::ShowEntries);
    connect(&lesson, &LessonController::settingsChanged, this, &TForm1::ShowSettings);
    connect(&lesson, &LessonController::conversionFailed, this, &ShowDefaultError);
    lesson.setHold([] { return QApplication::activeModalWidget() != nullptr; });
}

void TForm1::ShowEntries() {
    for (int source = 1; source <= 2; ++source) {
        const QString text = lesson_->EntryText(source);
        if (FieldOf(source)->text() != text) FieldOf(source)->setText(text);
        (source == 1 ? UpDown1 : UpDown2)->setPosition(lesson_->ArrowPosition(source));
    }
}

void TForm1::ShowSettings() {
    const SimulationState& state = lesson_->engine().State();
    if (lesson::IsStepCount(state.n_steps))
        RG_1->setItemIndex(lesson::ChoiceOfSteps(state.n_steps));
    Scroll_lauf->setValue(state.delay_ms);
}

void TForm1::EndProgram() {
    lesson_->Stop();
    close();
}

void TForm1::ShowInformation() {
    // Application-modal: the main window, and a run in progress with it,
    // waits here until the dialog is closed. Either result is fine.
    AboutBox->exec();
}

void TForm1::MakeVisible() {
    // Only at start-up: a window the user has closed stays closed while the
    // program finishes what it was doing.
    if (shownOnce_ || isVisible()) return;
    shownOnce_ = true;
    showMaximized();
    activateWindow();
    b_ende->setFocus(Qt::OtherFocusReason);
}

void TForm1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    // The window opens maximized. The first restore gives the layout's bounds (of the outer frame);
    // later ones bring the window back where the user left it. Either way
    // the whole window stays on the screen.
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    const bool wasMaximized = change->oldState() & Qt::WindowMaximized;
    if (!wasMaximized || windowState() != Qt::WindowNoState) return;
    if (!restoredOnce_) {
        restoredOnce_ = true;
        const QRect bounds = KeptWithin(kRestoredBounds, screen()->availableGeometry());
        PlaceOuterFrame(this, [bounds](const QMargins&) { return bounds; });
        return;
    }
    // The window manager brings it back by itself; only once it has done so
    // can the place be checked.
    constexpr int kRestoreSettledMs = 500;
    QTimer::singleShot(kRestoreSettledMs, this, [this] {
        if (windowState() != Qt::WindowNoState) return;
        const QRect outer = frameGeometry();
        const QRect kept = KeptWithin(outer, screen()->availableGeometry());
        if (kept != outer) PlaceOuterFrame(this, [kept](const QMargins&) { return kept; });
    });
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Qt hides a closed window at once, so a run must not go on behind a
    // window that is gone: the close ends it like "Ende" does.
    if (lesson_->RunInProgress()) lesson_->Stop();
    event->accept();
    if (ended_) return;
    ended_ = true;
    emit ended();
}
