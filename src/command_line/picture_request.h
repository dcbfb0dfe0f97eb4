#pragma once

#include "core/picture/picture_options.h"
#include "pictures/picture_files.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the command line asks for: the picture for the distance texts and
// the step count after `presses` presses of "step", or with none their start
// picture (picture::PictureForOptions), written to `path` at the scale. A
// .gif holds the period that begins with that picture's step.
struct PictureRequest {
    QString path;
    PictureFormat format = PictureFormat::Png;
    picture::LessonOptions lesson;
    int scale = 1;
};

// The raw option values as given; a missing option is an empty optional.
struct PictureOptions {
    std::optional<QString> picture, w1, w2, steps, step, scale, phase2, amplitude2;
    bool lines = false;
    bool field = false;
};

// Checks every value. On a bad one: no request, and a German message that
// names it and says what is allowed.
struct CheckedRequest {
    std::optional<PictureRequest> request;
    QString problem;
};
CheckedRequest CheckPictureOptions(const PictureOptions& options);
