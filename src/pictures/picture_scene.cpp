#include "pictures/picture_scene.h"

#include "runtime/error_display.h"

#include <QApplication>
#include <QPalette>

namespace {
// A canvas on the image that carries on with the settings of `from`: the
// drawings rely on what the last drawing left (pen width, colours, place).
std::unique_ptr<TCanvas> ContinuedCanvas(QImage* image, const TCanvas& from) {
    auto canvas = std::make_unique<TCanvas>(image);
    canvas->Pen = from.Pen;
    canvas->Brush = from.Brush;
    canvas->Font = from.Font;
    canvas->FontColor = from.FontColor;
    canvas->MoveTo(from.PenPos().x(), from.PenPos().y());
    return canvas;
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
    lesson_ = std::make_unique<Lesson>(static_cast<LessonHost&>(*this), LessonSurface{*mapCanvas_, map_},
                                       LessonSurface{*panelCanvas_, panel_});
}

PictureScene::PictureScene(const Lesson& from)
    : text1(from.Host().DistanceText(1)), text2(from.Host().DistanceText(2)),
      map_(from.MapImage().copy()), panel_(from.PanelImage().copy()) {
    mapCanvas_ = ContinuedCanvas(&map_, from.MapCanvas());
    panelCanvas_ = ContinuedCanvas(&panel_, from.PanelCanvas());
    lesson_ = std::make_unique<Lesson>(static_cast<LessonHost&>(*this), LessonSurface{*mapCanvas_, map_},
                                       LessonSurface{*panelCanvas_, panel_});
    lesson_->sim = from.sim;
}

PictureScene::~PictureScene() = default;

PictureContent PictureScene::Content() const { return ContentOf(*lesson_); }

void ShowAfterPresses(PictureScene& scene, const QString& text1, const QString& text2,
                      int n_steps, long long presses) {
    Lesson& lesson = scene.lesson();
    lesson.StartUp();
    scene.text1 = text1;
    scene.text2 = text2;
    if (n_steps != lesson.sim.n_steps) lesson.ChooseSteps(n_steps);
    // After the second press everything depends on the step alone; the
    // first two may still show what came before (the map's frame width).
    const long long period = n_steps;
    if (presses > 1 + period) presses = 2 + (presses - 2) % period;
    for (long long i = 0; i < presses; ++i) {
        lesson.Step();
        if (!scene.conversionError.isEmpty()) throw EConvertError(scene.conversionError);
    }
}

void ForEachPeriodFrame(PictureScene& scene, int scale, const std::function<void(const QImage&)>& take) {
    if (!scene.lesson().BeginRun()) throw EConvertError(scene.conversionError);
    for (int i = 0; i < scene.sim().n_steps; ++i) {
        scene.lesson().RunPass();
        take(ComposePicture(scene.Content(), scale));
    }
}

std::vector<QImage> PeriodFrames(PictureScene& scene, int scale) {
    std::vector<QImage> frames;
    ForEachPeriodFrame(scene, scale, [&](const QImage& frame) { frames.push_back(frame); });
    return frames;
}
