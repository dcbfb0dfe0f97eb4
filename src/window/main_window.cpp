#include "window/main_window.h"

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

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Lurenta"));
    setWindowIcon(QIcon(QStringLiteral(":/lurenta/program_icon.bmp")));
    setFont(WindowFont());
    EndPressesWhenModalOpens();
    CreateControls();
    ConnectHandlers();
    aboutBox = new TAboutBox(this);
    SetUpAccessibility(*this);
    RunHandler([this] { StartUp(); });
    // Whatever happened in FormCreate, the window opens.
    MakeVisible();
}

MainWindow::~MainWindow() = default;

// The scroll bar's start value, then the lesson's start: its first drawing
// brings the window on screen.
void MainWindow::StartUp() {
    pauseSlider->setValue(lesson::kStartPauseMs);
    MakeVisible();
    lesson_->StartUp();
}

void MainWindow::CreateControls() {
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

    phasorPanel = new TPaintBox(client, 650, 300);
    place(phasorPanel, "PB1");
    sourceMap = new TPaintBox(client, 200, 200);
    place(sourceMap, "PB2");
    // Until the lesson draws, its areas show the window's own colour.
    lesson_ = new LessonController(palette().color(QPalette::Window), this);
    phasorPanel->setPicture(lesson_->PanelImage());
    sourceMap->setPicture(lesson_->MapImage());

    auto makeButton = [client](const char* name) {
        auto* button = new TButton(LayoutOf(name).text, client);
        place(button, name);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setAutoDefault(false);
        return button;
    };
    endButton = makeButton("b_ende");
    runButton = makeButton("b_lauf");
    stopButton = makeButton("B_stop");
    stepButton = makeButton("b_step");

    distanceGroup = new QGroupBox(LayoutOf("GB_entf").text, client);
    place(distanceGroup, "GB_entf");
    fillWithMenuColour(distanceGroup);
    auto makeEdit = [this](const char* name, int source) {
        auto* edit = new QLineEdit(lesson_->EntryText(source), distanceGroup);
        place(edit, name);
        giveTextStyle(edit, LayoutOf(name));
        // No length limit (Qt's default is 32767): a long paste must reach
        // the reading whole rather than be cut to a part that is a number.
        edit->setMaxLength(std::numeric_limits<int>::max());
        return edit;
    };
    distanceField1 = makeEdit("Edit_w1", 1);
    distanceField2 = makeEdit("Edit_w2", 2);
    auto makeUpDown = [this](const char* name, int source) {
        auto* upDown = new TUpDown(distanceGroup);
        place(upDown, name);
        upDown->setRange(lesson::kArrowMinPosition, lesson::kArrowMaxPosition);
        upDown->setPosition(lesson_->ArrowPosition(source));
        return upDown;
    };
    distanceArrows1 = makeUpDown("UpDown1", 1);
    distanceArrows2 = makeUpDown("UpDown2", 2);

    pauseGroup = new QGroupBox(LayoutOf("GB_lauf").text, client);
    place(pauseGroup, "GB_lauf");
    fillWithMenuColour(pauseGroup);
    pauseLabel = new QLabel(LayoutOf("L_lauf").text, pauseGroup);
    place(pauseLabel, "L_lauf");
    pauseLabel->adjustSize();
    pauseSlider = new TScrollBar(Qt::Horizontal, pauseGroup);
    place(pauseSlider, "Scroll_lauf");
    pauseSlider->setRange(lesson::kMinPauseMs, lesson::kMaxPauseMs);
    pauseSlider->setSingleStep(1);
    pauseSlider->setPageStep(1);
    pauseSlider->setValue(lesson::kPauseBeforeStartUp);
    pauseSlider->setFocusPolicy(Qt::StrongFocus);

    stepChoice = new TRadioGroup(LayoutOf("RG_1").text,
                           {QStringLiteral("  4 Schritte"), QStringLiteral("  8 Schritte"),
                            QStringLiteral("12 Schritte"), QStringLiteral("16 Schritte")},
                           client);
    place(stepChoice, "RG_1");
    stepChoice->setItemIndex(lesson::ChoiceOfSteps(lesson::kStartStepCount));

    mainMenu = new TMainMenu(this);
    setMenuBar(mainMenu);
    mainMenu->setObjectName(QStringLiteral("MainMenu1"));
    endAction = mainMenu->addAction(QStringLiteral("Ende"));
    endAction->setObjectName(QStringLiteral("Ende1"));
    infoAction = mainMenu->addAction(QStringLiteral("Info"));
    infoAction->setObjectName(QStringLiteral("Info1"));

    QWidget* tabChain[] = {endButton,      runButton,       stopButton,       stepButton,       distanceField1,
                           distanceField2,     pauseSlider,  stepChoice->item(0), stepChoice->item(1), stepChoice->item(2),
                           stepChoice->item(3)};
    for (size_t i = 1; i < std::size(tabChain); ++i) setTabOrder(tabChain[i - 1], tabChain[i]);
}

void MainWindow::ConnectHandlers() {
    // Every handler runs through RunHandler: whatever it raises is shown,
    // and the program goes on with its next event.
    auto on = [this](auto&& signalOwner, auto signal, auto handler) {
        connect(signalOwner, signal, this, [handler](auto... arguments) {
            RunHandler([&] { handler(arguments...); });
        });
    };
    LessonController& lesson = *lesson_;
    on(endButton, &QPushButton::clicked, [this](bool) { EndProgram(); });
    on(runButton, &QPushButton::clicked, [&lesson](bool) { lesson.StartRun(); });
    on(stopButton, &QPushButton::clicked, [&lesson](bool) { lesson.Stop(); });
    on(stepButton, &QPushButton::clicked, [&lesson](bool) { lesson.Step(); });
    on(pauseSlider, &QScrollBar::valueChanged, [this, &lesson](int value) {
        lesson.SetPause(value);
        pauseLabel->setText(QString::number(value));
        pauseLabel->adjustSize();
    });
    on(stepChoice, &TRadioGroup::clicked,
       [this, &lesson] { lesson.ChooseSteps(lesson::StepsOfChoice(stepChoice->ItemIndex())); });
    on(endAction, &QAction::triggered, [this](bool) { EndProgram(); });
    on(infoAction, &QAction::triggered, [this](bool) { ShowInformation(); });
    // Any mouse button, any modifier chooses P.
    on(sourceMap, &TPaintBox::mousePressed,
       [&lesson](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
           lesson.PickPoint(QPoint(x, y));
       });
    on(distanceArrows1, &TUpDown::clicked, [&lesson](int button) { lesson.PressArrow(1, button); });
    on(distanceArrows2, &TUpDown::clicked, [&lesson](int button) { lesson.PressArrow(2, button); });
    on(distanceField1, &QLineEdit::textChanged, [&lesson](const QString& text) { lesson.TypeEntry(1, text); });
    on(distanceField2, &QLineEdit::textChanged, [&lesson](const QString& text) { lesson.TypeEntry(2, text); });
    // A field is left when the focus moves on to another control of this
    // window; the window merely losing activation does not count.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (!now || now->window() != this) return;
        if (old == distanceField1) RunHandler([this] { lesson_->LeaveEntry(1); });
        if (old == distanceField2) RunHandler([this] { lesson_->LeaveEntry(2); });
    });

    // What the lesson changed, shown.
    connect(&lesson, &LessonController::mapChanged, sourceMap, &TPaintBox::showChanged);
    connect(&lesson, &LessonController::panelChanged, phasorPanel, &TPaintBox::showChanged);
    connect(&lesson, &LessonController::entriesChanged, this, &MainWindow::ShowEntries);
    connect(&lesson, &LessonController::settingsChanged, this, &MainWindow::ShowSettings);
    connect(&lesson, &LessonController::conversionFailed, this, &ShowDefaultError);
    lesson.setHold([] { return QApplication::activeModalWidget() != nullptr; });
}

void MainWindow::ShowEntries() {
    for (int source = 1; source <= 2; ++source) {
        const QString text = lesson_->EntryText(source);
        if (FieldOf(source)->text() != text) FieldOf(source)->setText(text);
        (source == 1 ? distanceArrows1 : distanceArrows2)->setPosition(lesson_->ArrowPosition(source));
    }
}

void MainWindow::ShowSettings() {
    const SimulationState& state = lesson_->engine().State();
    if (lesson::IsStepCount(state.n_steps))
        stepChoice->setItemIndex(lesson::ChoiceOfSteps(state.n_steps));
    pauseSlider->setValue(state.delay_ms);
}

void MainWindow::EndProgram() {
    lesson_->Stop();
    close();
}

void MainWindow::ShowInformation() {
    // Application-modal: the main window, and a run in progress with it,
    // waits here until the dialog is closed. Either result is fine.
    aboutBox->exec();
}

void MainWindow::MakeVisible() {
    // Only at start-up: a window the user has closed stays closed while the
    // program finishes what it was doing.
    if (shownOnce_ || isVisible()) return;
    shownOnce_ = true;
    showMaximized();
    activateWindow();
    endButton->setFocus(Qt::OtherFocusReason);
}

void MainWindow::changeEvent(QEvent* event) {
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

void MainWindow::closeEvent(QCloseEvent* event) {
    // Qt hides a closed window at once, so a run must not go on behind a
    // window that is gone: the close ends it like "Ende" does.
    if (lesson_->RunInProgress()) lesson_->Stop();
    event->accept();
    if (ended_) return;
    ended_ = true;
    emit ended();
}
