#include "pictures/picture_scene.h"

#include "main_window/form1.h"
#include "phasor_panel/panel_drawing.h"
#include "platform/paint_box.h"
#include "simulation/distance_rules.h"
#include "simulation/number_text.h"
#include "source_map/map_drawing.h"
#include "source_map/source_map_geometry.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>

namespace {
// A canvas on the image that carries on with the settings of `from`: the
// drawings rely on what the last drawing left (pen width, colours, place).
std::unique_ptr<TCanvas> ContinuedCanvas(QImage* image, TCanvas& from) {
    auto canvas = std::make_unique<TCanvas>(image);
    canvas->Pen = from.Pen;
    canvas->Brush = from.Brush;
    canvas->Font = from.Font;
    canvas->FontColor = from.FontColor;
    canvas->MoveTo(from.PenPos().x(), from.PenPos().y());
    return canvas;
}

// Reads a distance field as the window does: the value held in 1..3, the
// text written back in the number format.
void ReadDistance(QString& text, double& w) {
    w = HoldInWorkingRange(StrToFloat(text));
    text = NumberText(w);
}

PanelTarget WholeImage(TCanvas& canvas, const QImage& image) {
    return PanelTarget{canvas, image.size(), image.rect()};
}
}  // namespace

PictureScene::PictureScene()
    : text1(QStringLiteral("1,00")), text2(QStringLiteral("1,00")),
      map_(200, 200, QImage::Format_RGB32), panel_(650, 300, QImage::Format_RGB32) {
    // Until the first drawing, the areas show the window's colour.
    const QColor window = QApplication::palette().color(QPalette::Window);
    map_.fill(window);
    panel_.fill(window);
    mapCanvas_ = std::make_unique<TCanvas>(&map_);
    panelCanvas_ = std::make_unique<TCanvas>(&panel_);
}

PictureScene::PictureScene(TForm1& form)
    : sim(form.sim), text1(form.Edit_w1->text()), text2(form.Edit_w2->text()),
      map_(form.PB2->picture().copy()), panel_(form.PB1->picture().copy()) {
    mapCanvas_ = ContinuedCanvas(&map_, form.PB2->Canvas());
    panelCanvas_ = ContinuedCanvas(&panel_, form.PB1->Canvas());
}

PictureScene::~PictureScene() = default;

PictureContent PictureScene::Content() const {
    return PictureContent{map_.copy(), panel_.copy(), sim.w1, sim.w2, sim.n_steps, sim.step};
}

void PictureScene::ReadDistances() {
    ReadDistance(text1, sim.w1);
    ReadDistance(text2, sim.w2);
}

void PictureScene::DrawSourceMap() { source_map::DrawBackground(*mapCanvas_, map_.size()); }

void PictureScene::DrawSourceTriangle() {
    ReadDistances();
    const std::optional<QPoint> p = ConstructPointP(sim.w1, sim.w2);
    if (!p) return;
    DrawSourceMap();
    source_map::DrawLinesToSources(*mapCanvas_, *p, MapColour::ConstructedLines);
}

void PictureScene::ClearPhasorPanel() { phasor::ClearPanel(WholeImage(*panelCanvas_, panel_)); }

void PictureScene::RedrawAll() {
    ClearPhasorPanel();
    sim.step = 0;
    phasor::DrawFrame(WholeImage(*panelCanvas_, panel_), sim);
    sim.step_prev = sim.step;
}

void PictureScene::StartUp(int n_steps) {
    sim.trace_px = 140;
    sim.n_steps = n_steps;
    sim.delay_ms = 200;
    DrawSourceMap();
    DrawSourceTriangle();
    sim.step = 0;
    ClearPhasorPanel();
    RedrawAll();
}

void PictureScene::Step() {
    ReadDistances();
    DrawSourceMap();
    DrawSourceTriangle();
    ClearPhasorPanel();
    sim.running = false;
    sim.step = AdvanceStep(sim.step, sim.n_steps);
    phasor::DrawFrame(WholeImage(*panelCanvas_, panel_), sim);
    sim.step_prev = sim.step;
}

void PictureScene::StartRun() {
    sim.running = true;
    sim.w1 = StrToFloat(text1);
    sim.w2 = StrToFloat(text2);
    DrawSourceMap();
    DrawSourceTriangle();
    ClearPhasorPanel();
}

void PictureScene::RunPass() {
    sim.step = AdvanceStep(sim.step, sim.n_steps);
    phasor::DrawFrame(WholeImage(*panelCanvas_, panel_), sim);
    sim.step_prev = sim.step;
}

void PressStep(PictureScene& scene, long long presses) {
    // After a press everything depends on the step alone; only the first
    // press may still show what start-up left (the map's frame width).
    const long long period = scene.sim.n_steps;
    if (presses > 1 + period) presses = 2 + (presses - 2) % period;
    for (long long i = 0; i < presses; ++i) scene.Step();
}

std::vector<QImage> PeriodFrames(PictureScene& scene, int scale) {
    scene.StartRun();
    std::vector<QImage> frames;
    for (int i = 0; i < scene.sim.n_steps; ++i) {
        scene.RunPass();
        frames.push_back(ComposePicture(scene.Content(), scale));
    }
    return frames;
}
