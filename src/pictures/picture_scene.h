#pragma once

#include "lesson/lesson.h"
#include "pictures/picture_layout.h"
#include "drawing/canvas.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

// A lesson drawn on two images instead of the window's paint boxes, with
// the two distance texts as its fields. It runs the window's own
// operations, so after the same actions it shows what the window would
// show: pictures of states the screen does not hold (the command line's,
// the coming frames of a run) are made here, and the window is left alone.
class PictureScene : private LessonHost {
public:
    // As the window stands before start-up: nothing drawn, all values zero,
    // the fields with the layout's texts.
    PictureScene();
    // A lesson as it stands: its drawings, the settings of their canvases,
    // its state and its field texts, all copied.
    explicit PictureScene(const Lesson& from);
    ~PictureScene() override;
    PictureScene(const PictureScene&) = delete;
    PictureScene& operator=(const PictureScene&) = delete;

    Lesson& lesson() { return *lesson_; }
    const SimulationState& sim() const { return lesson_->sim; }
    QString text1;  // the field of the first distance
    QString text2;  // the field of the second distance
    // The message of the last text that was no number, empty if none.
    QString conversionError;

    PictureContent Content() const;

private:
    QString DistanceText(int source) const override { return source == 1 ? text1 : text2; }
    void SetDistanceText(int source, const QString& text) override {
        (source == 1 ? text1 : text2) = text;
    }
    void SetUpDownPosition(int, int) override {}
    void ReportConversionError(const QString& message) override { conversionError = message; }

    QImage map_;
    QImage panel_;
    std::unique_ptr<TCanvas> mapCanvas_;
    std::unique_ptr<TCanvas> panelCanvas_;
    std::unique_ptr<Lesson> lesson_;
};

// The picture the window shows after start-up, the texts typed into the
// fields, the step count chosen and `presses` presses of "step". Beyond a
// period the pictures repeat, so a large count costs no more than a
// period's worth of drawing. Throws EConvertError where "step" stops at a
// text that is no number.
void ShowAfterPresses(PictureScene& scene, const QString& text1, const QString& text2,
                      int n_steps, long long presses);

// The frames a run would draw next, one whole period from the scene's
// step, each composed at the scale and handed to `take` as it is drawn.
// Throws EConvertError where "lauf" would stop at a distance text.
void ForEachPeriodFrame(PictureScene& scene, int scale, const std::function<void(const QImage&)>& take);
// The same frames, all kept.
std::vector<QImage> PeriodFrames(PictureScene& scene, int scale);
