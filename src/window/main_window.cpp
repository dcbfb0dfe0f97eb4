#include "window/main_window.h"

#include "window/about_box.h"
#include "window/slits_dialog.h"
#include "window/sources_dialog.h"
#include "window/accessibility.h"
#include "window/control_layout.h"
#include "window_style/window_style.h"
#include "controls/enter_click_button.h"
#include "runtime/error_display.h"
#include "runtime/frame_placement.h"
#include "runtime/language.h"
#include "controls/main_menu_bar.h"
#include "controls/picture_box.h"
#include "runtime/move_coalescer.h"
#include "runtime/press_guard.h"
#include "controls/choice_group.h"
#include "controls/focus_frame_scroll_bar.h"
#include "controls/arrow_buttons.h"
#include "core/lesson/start_values.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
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
    controls_.aboutBox = new InformationDialog(this);
    SetUpAccessibility(*this);
    ShowTexts();
    RunHandler([this] { StartUp(); });
    // Whatever happened while the window was made and started, it opens.
    MakeVisible();
}

MainWindow::~MainWindow() = default;

// The scroll bar's start value, then the lesson's start: its first drawing
// brings the window on screen.
void MainWindow::StartUp() {
    controls_.pauseSlider->setValue(lesson::kStartPauseMs);
    MakeVisible();
    lesson_->Apply(lesson::command::StartUp{});
}

// The controls without their texts: ShowTexts gives them, in the
// program's language, at start and whenever the language changes.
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

    controls_.phasorPanel = new PictureBox(client, 650, 300);
    place(controls_.phasorPanel, "PB1");
    controls_.sourceMap = new PictureBox(client, 200, 200);
    place(controls_.sourceMap, "PB2");
    // Tab reaches the map, whose keys move P; a click on it chooses P and
    // leaves the focus where it was, in a field being typed in above all.
    controls_.sourceMap->setFocusPolicy(Qt::TabFocus);
    // Until the lesson draws, its areas show the window's own colour.
    lesson_ = new LessonController(palette().color(QPalette::Window), this);
    controls_.phasorPanel->setPicture(lesson_->PanelImage());
    controls_.sourceMap->setPicture(lesson_->MapImage());

    auto makeButton = [client](const char* name) {
        auto* button = new EnterClickButton(client);
        place(button, name);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setAutoDefault(false);
        return button;
    };
    controls_.endButton = makeButton("b_ende");
    controls_.runButton = makeButton("b_lauf");
    controls_.stopButton = makeButton("B_stop");
    controls_.stepButton = makeButton("b_step");

    controls_.distanceGroup = new QGroupBox(client);
    place(controls_.distanceGroup, "GB_entf");
    fillWithMenuColour(controls_.distanceGroup);
    auto makeEdit = [this](const char* name, int source) {
        auto* edit = new QLineEdit(ShownNumberText(lesson_->EntryText(source)), controls_.distanceGroup);
        place(edit, name);
        giveTextStyle(edit, LayoutOf(name));
        // No length limit (Qt's default is 32767): a long paste must reach
        // the reading whole rather than be cut to a part that is a number.
        edit->setMaxLength(std::numeric_limits<int>::max());
        return edit;
    };
    controls_.distanceField1 = makeEdit("Edit_w1", 1);
    controls_.distanceField2 = makeEdit("Edit_w2", 2);
    auto makeUpDown = [this](const char* name, int source) {
        auto* upDown = new ArrowButtons(controls_.distanceGroup);
        place(upDown, name);
        upDown->setPosition(lesson_->ArrowPosition(source));
        return upDown;
    };
    controls_.distanceArrows1 = makeUpDown("UpDown1", 1);
    controls_.distanceArrows2 = makeUpDown("UpDown2", 2);

    controls_.pauseGroup = new QGroupBox(client);
    place(controls_.pauseGroup, "GB_lauf");
    fillWithMenuColour(controls_.pauseGroup);
    // It shows the pause: its text comes with the lesson's settings.
    controls_.pauseLabel = new QLabel(controls_.pauseGroup);
    place(controls_.pauseLabel, "L_lauf");
    controls_.pauseSlider = new FocusFrameScrollBar(Qt::Horizontal, controls_.pauseGroup);
    place(controls_.pauseSlider, "Scroll_lauf");
    controls_.pauseSlider->setRange(lesson::kMinPauseMs, lesson::kMaxPauseMs);
    controls_.pauseSlider->setSingleStep(1);
    controls_.pauseSlider->setPageStep(1);
    controls_.pauseSlider->setValue(lesson::kPauseBeforeStartUp);
    controls_.pauseSlider->setFocusPolicy(Qt::StrongFocus);

    controls_.stepChoice = new ChoiceGroup(QString(), QStringList(lesson::kStepChoiceCount, QString()), client);
    place(controls_.stepChoice, "RG_1");
    controls_.stepChoice->setItemIndex(lesson::ChoiceOfSteps(lesson::kStartStepCount));

    controls_.mainMenu = new MainMenuBar(this);
    setMenuBar(controls_.mainMenu);
    controls_.mainMenu->setObjectName(QStringLiteral("MainMenu1"));
    controls_.endAction = controls_.mainMenu->addAction(QString());
    controls_.endAction->setObjectName(QStringLiteral("Ende1"));
    controls_.pictureMenu = controls_.mainMenu->addMenu(QString());
    controls_.pictureMenu->setObjectName(QStringLiteral("pictureMenu"));
    controls_.pictureMenu->menuAction()->setObjectName(QStringLiteral("pictureMenuItem"));
    // A key rather than a button: the window's buttons stay as they are.
    controls_.stepBackAction = new QAction(this);
    controls_.stepBackAction->setObjectName(QStringLiteral("stepBackAction"));
    controls_.stepBackAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Left));
    controls_.stepBackAction->setShortcutContext(Qt::WindowShortcut);
    addAction(controls_.stepBackAction);
    controls_.pictureMenu->addAction(controls_.stepBackAction);
    // The colours of pictures and of the full-screen view.
    controls_.coloursMenu = controls_.pictureMenu->addMenu(QString());
    controls_.coloursMenu->setObjectName(QStringLiteral("coloursMenu"));
    auto* colourStyles = new QActionGroup(this);
    const char* colourNames[] = {"standardColoursAction", "blackAndWhiteAction", "colourBlindSafeAction"};
    for (size_t style = 0; style < controls_.colourActions.size(); ++style) {
        QAction* colours = controls_.coloursMenu->addAction(QString());
        colours->setObjectName(QString::fromLatin1(colourNames[style]));
        colours->setCheckable(true);
        colourStyles->addAction(colours);
        controls_.colourActions[style] = colours;
    }
    controls_.viewMenu = controls_.mainMenu->addMenu(QString());
    controls_.viewMenu->setObjectName(QStringLiteral("viewMenu"));
    controls_.viewMenu->menuAction()->setObjectName(QStringLiteral("viewMenuItem"));
    controls_.linesAction = controls_.viewMenu->addAction(QString());
    controls_.linesAction->setObjectName(QStringLiteral("linesAction"));
    controls_.fieldAction = controls_.viewMenu->addAction(QString());
    controls_.fieldAction->setObjectName(QStringLiteral("fieldAction"));
    controls_.chainAction = controls_.viewMenu->addAction(QString());
    controls_.chainAction->setObjectName(QStringLiteral("chainAction"));
    for (QAction* layer : {controls_.linesAction, controls_.fieldAction, controls_.chainAction})
        layer->setCheckable(true);
    controls_.arrangementMenu = controls_.mainMenu->addMenu(QString());
    controls_.arrangementMenu->setObjectName(QStringLiteral("arrangementMenu"));
    controls_.arrangementMenu->menuAction()->setObjectName(QStringLiteral("arrangementMenuItem"));
    auto* arrangements = new QActionGroup(this);
    const char* arrangementNames[] = {"twoSourcesAction", "doubleSlitAction", "gratingAction", "singleSlitAction"};
    for (size_t kind = 0; kind < controls_.arrangementActions.size(); ++kind) {
        QAction* arrangement = controls_.arrangementMenu->addAction(QString());
        arrangement->setObjectName(QString::fromLatin1(arrangementNames[kind]));
        arrangement->setCheckable(true);
        arrangements->addAction(arrangement);
        controls_.arrangementActions[kind] = arrangement;
    }
    controls_.arrangementMenu->addSeparator();
    controls_.slitsAction = controls_.arrangementMenu->addAction(QString());
    controls_.slitsAction->setObjectName(QStringLiteral("slitsAction"));
    ShowArrangement();
    controls_.sourcesAction = controls_.mainMenu->addAction(QString());
    controls_.sourcesAction->setObjectName(QStringLiteral("sourcesAction"));
    controls_.infoAction = controls_.mainMenu->addAction(QString());
    controls_.infoAction->setObjectName(QStringLiteral("Info1"));
    controls_.languageMenu = controls_.mainMenu->addMenu(QString());
    controls_.languageMenu->setObjectName(QStringLiteral("languageMenu"));
    controls_.languageMenu->menuAction()->setObjectName(QStringLiteral("languageMenuItem"));
    auto* languages = new QActionGroup(this);
    controls_.germanAction = controls_.languageMenu->addAction(QString());
    controls_.germanAction->setObjectName(QStringLiteral("germanAction"));
    controls_.englishAction = controls_.languageMenu->addAction(QString());
    controls_.englishAction->setObjectName(QStringLiteral("englishAction"));
    for (QAction* language : {controls_.germanAction, controls_.englishAction}) {
        language->setCheckable(true);
        languages->addAction(language);
    }

    QWidget* tabChain[] = {controls_.endButton,      controls_.runButton,       controls_.stopButton,       controls_.stepButton,       controls_.distanceField1,
                           controls_.distanceField2,     controls_.pauseSlider,  controls_.stepChoice->item(0), controls_.stepChoice->item(1), controls_.stepChoice->item(2),
                           controls_.stepChoice->item(3), controls_.sourceMap};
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
    on(controls_.endButton, &QPushButton::clicked, [this](bool) { EndProgram(); });
    on(controls_.runButton, &QPushButton::clicked, [&lesson](bool) { lesson.Apply(lesson::command::StartRun{}); });
    on(controls_.stopButton, &QPushButton::clicked, [&lesson](bool) { lesson.Apply(lesson::command::Stop{}); });
    on(controls_.stepButton, &QPushButton::clicked, [&lesson](bool) { lesson.Apply(lesson::command::Step{}); });
    on(controls_.pauseSlider, &QScrollBar::valueChanged, [&lesson](int value) {
        lesson.Apply(lesson::command::SetPause{value});
    });
    on(controls_.stepChoice, &ChoiceGroup::clicked,
       [this, &lesson] { lesson.Apply(lesson::command::ChooseSteps{lesson::StepsOfChoice(controls_.stepChoice->ItemIndex())}); });
    on(controls_.endAction, &QAction::triggered, [this](bool) { EndProgram(); });
    on(controls_.infoAction, &QAction::triggered, [this](bool) { ShowInformation(); });
    on(controls_.stepBackAction, &QAction::triggered, [&lesson](bool) { lesson.Apply(lesson::command::StepBack{}); });
    on(controls_.germanAction, &QAction::triggered, [](bool) { ChooseLanguage(Language::German); });
    on(controls_.englishAction, &QAction::triggered, [](bool) { ChooseLanguage(Language::English); });
    on(controls_.linesAction, &QAction::triggered, [&lesson](bool shown) { lesson.Apply(lesson::command::ShowLines{shown}); });
    on(controls_.fieldAction, &QAction::triggered, [&lesson](bool shown) { lesson.Apply(lesson::command::ShowField{shown}); });
    on(controls_.chainAction, &QAction::triggered, [&lesson](bool shown) { lesson.Apply(lesson::command::ShowChain{shown}); });
    on(controls_.sourcesAction, &QAction::triggered, [this](bool) { EditSources(); });
    for (size_t kind = 0; kind < controls_.arrangementActions.size(); ++kind)
        on(controls_.arrangementActions[kind], &QAction::triggered,
           [&lesson, kind](bool) { lesson.Apply(lesson::command::ChooseArrangement{int(kind)}); });
    on(controls_.slitsAction, &QAction::triggered, [this](bool) { EditSlits(); });
    for (size_t style = 0; style < controls_.colourActions.size(); ++style)
        on(controls_.colourActions[style], &QAction::triggered,
           [&lesson, style](bool) { lesson.Apply(lesson::command::SetColours{int(style)}); });
    // Any mouse button, any modifier chooses P; moving with it held drags P.
    mapDrag_ = new MoveCoalescer([&lesson](QPoint p) { RunHandler([&] { lesson.Apply(lesson::command::DragPoint{PointOf(p)}); }); }, this);
    on(controls_.sourceMap, &PictureBox::mousePressed,
       [this, &lesson](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
           mapDrag_->Begin();
           lesson.Apply(lesson::command::PickPoint{{x, y}});
       });
    on(controls_.sourceMap, &PictureBox::mouseDragged, [this](int x, int y) { mapDrag_->Move(QPoint(x, y)); });
    on(controls_.sourceMap, &PictureBox::mouseReleased, [this](int x, int y) { mapDrag_->End(QPoint(x, y)); });
    // In a slit arrangement a left press on the far screen's curve, or a
    // drag over it, chooses P's direction; with the two sources the lesson
    // does nothing with it.
    panelDrag_ = new MoveCoalescer([&lesson](QPoint p) { RunHandler([&] { lesson.Apply(lesson::command::PickDirection{PointOf(p)}); }); }, this);
    on(controls_.phasorPanel, &PictureBox::mousePressed,
       [this, &lesson](Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
           if (button != Qt::LeftButton) return;
           panelDrag_->Begin();
           lesson.Apply(lesson::command::PickDirection{{x, y}});
       });
    // Only a drag that began with the left button (the right one opens the
    // panel's menu).
    on(controls_.phasorPanel, &PictureBox::mouseDragged, [this](int x, int y) {
        if (panelDrag_->Dragging()) panelDrag_->Move(QPoint(x, y));
    });
    on(controls_.phasorPanel, &PictureBox::mouseReleased, [this](int x, int y) {
        if (panelDrag_->Dragging()) panelDrag_->End(QPoint(x, y));
    });
    on(controls_.distanceArrows1, &ArrowButtons::clicked, [&lesson](int button) { lesson.Apply(lesson::command::PressArrow{1, button}); });
    on(controls_.distanceArrows2, &ArrowButtons::clicked, [&lesson](int button) { lesson.Apply(lesson::command::PressArrow{2, button}); });
    on(controls_.distanceField1, &QLineEdit::textChanged, [&lesson](const QString& text) { lesson.Apply(lesson::command::TypeEntry{1, EngineNumberText(text).toStdString()}); });
    on(controls_.distanceField2, &QLineEdit::textChanged, [&lesson](const QString& text) { lesson.Apply(lesson::command::TypeEntry{2, EngineNumberText(text).toStdString()}); });
    // A field is left when the focus moves on to another control of this
    // window; the window merely losing activation does not count.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (!now || now->window() != this) return;
        if (old == controls_.distanceField1) RunHandler([this] { lesson_->Apply(lesson::command::LeaveEntry{1}); });
        if (old == controls_.distanceField2) RunHandler([this] { lesson_->Apply(lesson::command::LeaveEntry{2}); });
    });

    // What the lesson changed, shown.
    connect(&lesson, &LessonController::mapChanged, controls_.sourceMap, &PictureBox::showChanged);
    connect(&lesson, &LessonController::panelChanged, controls_.phasorPanel, &PictureBox::showChanged);
    connect(&lesson, &LessonController::entriesChanged, this, &MainWindow::ShowEntries);
    connect(&lesson, &LessonController::settingsChanged, this, &MainWindow::ShowSettings);
    connect(&lesson, &LessonController::layersChanged, this, &MainWindow::ShowLayers);
    // The lesson in words for a screen reader, once a command is done: a
    // run's frames are told when it stops.
    const auto describe = [this] {
        if (!lesson_->RunInProgress()) DescribeLesson(*this);
    };
    connect(&lesson, &LessonController::panelChanged, this, describe);
    connect(&lesson, &LessonController::layersChanged, this, describe);
    connect(&lesson, &LessonController::runChanged, this, describe);
    connect(&lesson, &LessonController::conversionFailed, this,
            [](const lesson::Message& message) { ShowDefaultError(MessageText(message)); });
    lesson.setHold([] { return QApplication::activeModalWidget() != nullptr; });
}

void MainWindow::ShowEntries() {
    for (int source = 1; source <= 2; ++source) {
        // A field the user types in keeps his separator while it reads
        // the same to the lesson.
        const QString text = lesson_->EntryText(source);
        if (EngineNumberText(FieldOf(source)->text()) != text)
            FieldOf(source)->setText(ShownNumberText(text));
        (source == 1 ? controls_.distanceArrows1 : controls_.distanceArrows2)->setPosition(lesson_->ArrowPosition(source));
    }
}

void MainWindow::ShowSettings() {
    const SimulationState& state = lesson_->lesson().State();
    if (lesson::IsStepCount(state.n_steps))
        controls_.stepChoice->setItemIndex(lesson::ChoiceOfSteps(state.n_steps));
    controls_.pauseSlider->setValue(state.delay_ms);
    controls_.pauseLabel->setText(QString::number(state.delay_ms));
    controls_.pauseLabel->adjustSize();
    ShowArrangement();
}

void MainWindow::ShowArrangement() {
    const auto shown = size_t(lesson_->lesson().Slits().arrangement());
    controls_.arrangementActions[shown]->setChecked(true);
    controls_.slitsAction->setEnabled(shown != size_t(slits::Arrangement::TwoSources));
}

void MainWindow::ShowTexts() {
    const auto text = [](const char* name) { return ShownText(LayoutOf(name)); };
    controls_.endButton->setText(text("b_ende"));
    controls_.runButton->setText(text("b_lauf"));
    controls_.stopButton->setText(text("B_stop"));
    controls_.stepButton->setText(text("b_step"));
    controls_.distanceGroup->setTitle(text("GB_entf"));
    controls_.pauseGroup->setTitle(text("GB_lauf"));
    controls_.stepChoice->setTitle(text("RG_1"));
    const QString steps[] = {tr("  4 Schritte"), tr("  8 Schritte"), tr("12 Schritte"), tr("16 Schritte")};
    for (int i = 0; i < controls_.stepChoice->count(); ++i) controls_.stepChoice->item(i)->setText(steps[i]);
    controls_.endAction->setText(tr("Ende"));
    controls_.pictureMenu->setTitle(tr("&Bild"));
    controls_.stepBackAction->setText(tr("Einen Schritt zurück"));
    controls_.coloursMenu->setTitle(tr("&Farben für Bild und Vollbild"));
    const QString colourTexts[] = {tr("Standardfarben"), tr("Schwarz-Weiß"), tr("Farbenblind-sicher")};
    for (size_t style = 0; style < controls_.colourActions.size(); ++style)
        controls_.colourActions[style]->setText(colourTexts[style]);
    controls_.viewMenu->setTitle(tr("&Ansicht"));
    controls_.linesAction->setText(tr("Maxima und Minima"));
    controls_.fieldAction->setText(tr("Wellenfeld"));
    controls_.chainAction->setText(tr("Zeigerkette"));
    controls_.sourcesAction->setText(tr("Quellen …"));
    controls_.arrangementMenu->setTitle(tr("A&nordnung"));
    const QString arrangementTexts[] = {tr("Zwei Quellen"), tr("Doppelspalt"), tr("Gitter"), tr("Einzelspalt")};
    for (size_t kind = 0; kind < controls_.arrangementActions.size(); ++kind)
        controls_.arrangementActions[kind]->setText(arrangementTexts[kind]);
    controls_.slitsAction->setText(tr("Spalte …"));
    controls_.infoAction->setText(tr("Info"));
    controls_.languageMenu->setTitle(tr("&Sprache"));
    // Each language by its own name, whatever the program speaks.
    controls_.germanAction->setText(QStringLiteral("&Deutsch"));
    controls_.englishAction->setText(QStringLiteral("&English"));
    (CurrentLanguage() == Language::English ? controls_.englishAction : controls_.germanAction)->setChecked(true);
    // The numbers in the fields with the language's separator.
    for (int source = 1; source <= 2; ++source) {
        const QString shown = ShownNumberText(lesson_->EntryText(source));
        if (FieldOf(source)->text() != shown) {
            const QSignalBlocker quiet(FieldOf(source));
            FieldOf(source)->setText(shown);
        }
    }
    DescribeControls(*this);
}

void MainWindow::EndProgram() {
    lesson_->Apply(lesson::command::Stop{});
    close();
}

void MainWindow::ShowInformation() {
    // Application-modal: the main window, and a run in progress with it,
    // waits here until the dialog is closed. Either result is fine.
    controls_.aboutBox->exec();
}

void MainWindow::EditSources() {
    // Modal like the information dialog: a run waits while it is open.
    const SimulationState& state = lesson_->lesson().State();
    SourcesDialog dialog(state.phase2, state.amplitude2, this);
    if (dialog.exec() == QDialog::Accepted) lesson_->Apply(lesson::command::SetSources{dialog.Phase2(), dialog.Amplitude2()});
}

void MainWindow::EditSlits() {
    // Modal too. OK applies the settings at once, so that a value the
    // lesson refuses, with its message shown, leaves the dialog open.
    SlitsDialog dialog(lesson_->lesson().Slits(), [this](const lesson::command::SetSlits& settings) {
        bool applied = false;
        bool refused = false;
        const QMetaObject::Connection watch =
            connect(lesson_, &LessonController::conversionFailed, this, [&refused] { refused = true; });
        RunHandler([&] {
            lesson_->Apply(settings);
            applied = true;
        });
        disconnect(watch);
        return applied && !refused;
    }, this);
    dialog.exec();
}

void MainWindow::ShowLayers() {
    const lesson::MapLayers& layers = lesson_->lesson().Layers();
    controls_.linesAction->setChecked(layers.lines);
    controls_.fieldAction->setChecked(layers.field);
    controls_.chainAction->setChecked(lesson_->lesson().ChainShown());
    controls_.colourActions[size_t(lesson_->lesson().Colours())]->setChecked(true);
}

void MainWindow::MakeVisible() {
    // Only at start-up: a window the user has closed stays closed while the
    // program finishes what it was doing.
    if (shownOnce_ || isVisible()) return;
    shownOnce_ = true;
    showMaximized();
    activateWindow();
    controls_.endButton->setFocus(Qt::OtherFocusReason);
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) ShowTexts();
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
    if (lesson_->RunInProgress()) lesson_->Apply(lesson::command::Stop{});
    event->accept();
    if (ended_) return;
    ended_ = true;
    emit ended();
}
