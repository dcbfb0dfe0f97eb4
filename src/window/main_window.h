#pragma once

#include "lesson_controller/lesson_controller.h"

#include <QColor>
#include <QMainWindow>

#include <array>
#include <memory>

class QAction;
class InformationDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QScrollBar;
class EnterClickButton;
class MainMenuBar;
class PictureBox;
class QMenu;
class ChoiceGroup;
class ArrowButtons;
class MoveCoalescer;

// The controls of the main window, in the order of their creation.
struct MainWindowControls {
    PictureBox* phasorPanel = nullptr;
    EnterClickButton* endButton = nullptr;
    EnterClickButton* runButton = nullptr;
    EnterClickButton* stopButton = nullptr;
    EnterClickButton* stepButton = nullptr;
    QGroupBox* distanceGroup = nullptr;
    PictureBox* sourceMap = nullptr;
    QLineEdit* distanceField1 = nullptr;
    QLineEdit* distanceField2 = nullptr;
    ArrowButtons* distanceArrows1 = nullptr;
    ArrowButtons* distanceArrows2 = nullptr;
    QGroupBox* pauseGroup = nullptr;
    QScrollBar* pauseSlider = nullptr;
    QLabel* pauseLabel = nullptr;
    MainMenuBar* mainMenu = nullptr;
    QAction* infoAction = nullptr;
    QAction* endAction = nullptr;
    // "Bild", between "Ende" and "Info": the picture commands the program
    // adds, and one step back.
    QMenu* pictureMenu = nullptr;
    QAction* stepBackAction = nullptr;
    // "Ansicht", after "Bild": the map's lines of maxima and minima and its
    // wave field, each checkable; the panel's context menu has them too.
    QMenu* viewMenu = nullptr;
    QAction* linesAction = nullptr;
    QAction* fieldAction = nullptr;
    QAction* chainAction = nullptr;
    // "Anordnung", after "Ansicht": the two sources or a slit arrangement,
    // one checked, by their number in slits::Arrangement; below them
    // "Spalte …", the dialog of the slits' settings.
    QMenu* arrangementMenu = nullptr;
    std::array<QAction*, 4> arrangementActions{};
    // In the picture menu: the standard colours, black and white, colour-blind safe.
    QMenu* coloursMenu = nullptr;
    std::array<QAction*, lesson::command::SetColours::kStyles> colourActions{};
    QAction* slitsAction = nullptr;
    // "Quellen …", after "Anordnung": the dialog of source 2's settings.
    QAction* sourcesAction = nullptr;
    // "Sprache" / "Language", after "Info": German and English, each in
    // its own words.
    QMenu* languageMenu = nullptr;
    QAction* germanAction = nullptr;
    QAction* englishAction = nullptr;
    ChoiceGroup* stepChoice = nullptr;
    // The information dialog, made hidden with the window; "Info" shows it.
    InformationDialog* aboutBox = nullptr;
};

// The main window: the source map, the phasor panel and the controls that
// drive them. It holds the controls, hands their input to the lesson and
// shows what the lesson changed.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Creates the controls, connects the handlers and starts the lesson.
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The window's controls, for assistive technology and tests; the
    // window alone sets them up and connects them.
    const MainWindowControls& controls() const { return controls_; }


    LessonController& lesson() { return *lesson_; }

    // Whether the window has been closed: "Ende", the menu's "Ende" or the
    // close box. The program ends with it.
    bool Ended() const { return ended_; }

signals:
    void ended();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void ConnectHandlers();
    void StartUp();
    // Makes the window visible, maximized, the first time it is called;
    // later calls do nothing.
    void MakeVisible();
    void EndProgram();
    void ShowInformation();
    void EditSources();
    void EditSlits();
    // The view menu's checks as the lesson shows its layers.
    void ShowLayers();

    QLineEdit* FieldOf(int source) const { return source == 1 ? controls_.distanceField1 : controls_.distanceField2; }
    // The fields and arrows as the lesson has them; the step choice and the
    // pause likewise.
    void ShowEntries();
    void ShowSettings();
    // The arrangement menu's check and "Spalte …" as the lesson's arrangement.
    void ShowArrangement();
    // Every text of the window in the application's language.
    void ShowTexts();

    MainWindowControls controls_;
    LessonController* lesson_ = nullptr;
    QScrollArea* scroller_ = nullptr;
    // P dragged on the map, once a frame.
    MoveCoalescer* mapDrag_ = nullptr;
    // A slit arrangement's direction dragged over the far screen's curve.
    MoveCoalescer* panelDrag_ = nullptr;
    bool shownOnce_ = false;
    bool restoredOnce_ = false;
    bool ended_ = false;
};
