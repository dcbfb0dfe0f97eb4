#pragma once

#include "main_window/simulation_state.h"

#include <QColor>
#include <QMainWindow>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QScrollBar;
class TButton;
class TMainMenu;
class TPaintBox;
class TRadioGroup;
class TUpDown;

// The main window: the source map, the phasor panel and the controls that
// drive them. Every action of the program is one of its event handlers; the
// handlers and drawing methods are implemented beside the subsystem they
// belong to (simulation/, source_map/, phasor_panel/, information/).
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // Creates the controls, connects the handlers and runs FormCreate.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Controls, in the order of their creation.
    TPaintBox* PB1 = nullptr;
    TButton* b_ende = nullptr;
    TButton* b_lauf = nullptr;
    TButton* B_stop = nullptr;
    TButton* b_step = nullptr;
    QGroupBox* GB_entf = nullptr;
    TPaintBox* PB2 = nullptr;
    QLineEdit* Edit_w1 = nullptr;
    QLineEdit* Edit_w2 = nullptr;
    TUpDown* UpDown1 = nullptr;
    TUpDown* UpDown2 = nullptr;
    QGroupBox* GB_lauf = nullptr;
    QScrollBar* Scroll_lauf = nullptr;
    QLabel* L_lauf = nullptr;
    TMainMenu* MainMenu1 = nullptr;
    QAction* Info1 = nullptr;
    QAction* Ende1 = nullptr;
    TRadioGroup* RG_1 = nullptr;

    SimulationState sim;

    // Event handlers.
    void b_endeClick();
    void b_laufClick();
    void B_stopClick();
    void b_stepClick();
    void FormCreate();
    void PB2MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void UpDown1Click(int Button);
    void UpDown2Click(int Button);
    void Edit_w1Exit();
    void Edit_w2Exit();
    void Scroll_laufChange();
    void Ende1Click();
    void Info1Click();
    void RG_1Click();

    // Distance entry.
    void ReadDistances();

    // Source map.
    void DrawSourceMap();
    void DrawSourceTriangle();

    // Phasor panel.
    void ClearPhasorPanel();
    void DrawSourcePhasor(int y, int r, QColor colour);
    void DrawWaveTrace(int y, int r, double w, QColor colour);
    void DrawPointPhasor(int y, int r, double w, QColor colour);
    void DrawWaveRow(int y, int r, double w, QColor colour);
    void RedrawAll();
    void DrawFrameSequence();
    void DrawSuperposition(int y, int r, double wa, double wb);
    void DrawArrowHead(int x, int y, int direction, int offset);

    // Makes the window visible, maximized, the first time it is called; later
    // calls do nothing.
    void MakeVisible();

    // True while a run loop of "lauf" is active.
    bool RunInProgress() const { return runDepth_ > 0; }
    // How many run loops are active at once (at most one).
    int RunDepth() const { return runDepth_; }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void ConnectHandlers();

    // The animation of "lauf": one pass per frame until `running` is false.
    void RunLoop();

    QScrollArea* scroller_ = nullptr;
    bool shownOnce_ = false;
    bool restoredOnce_ = false;
    int runDepth_ = 0;
    bool restartPass_ = false;
    // Whether the phasor panel shows a whole frame: it stops doing so when
    // it is cleared, and does again when a frame begun after the last clear
    // has been drawn to its end.
    int panelClears_ = 0;
    bool wholeFrameShown_ = false;
};

// The one main window of the program, set before its creation handler runs.
extern TForm1* Form1;
