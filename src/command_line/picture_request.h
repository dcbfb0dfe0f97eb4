#pragma once

#include "core/picture/picture_options.h"
#include "pictures/picture_files.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the command line asks for: the picture for the distance texts and
// the step count after `presses` presses of "step", or with none their start
// picture (picture::PictureForOptions), written to `path` at the scale, and
// or what that picture shows in words. A .gif holds the period that begins
// with that picture's step.
struct PictureRequest {
    QString path;  // empty where only the words are asked for
    PictureFormat format = PictureFormat::Png;
    picture::LessonOptions lesson;
    int scale = 1;
    picture::Part part = picture::Part::All;  // a still picture's part, and
    bool blank = false;                       // whether a blank template
    bool describe = false;
};

// The file to write (none where --picture is missing), whether --describe
// asks for the words, and the picture's options as given
// (picture::Options()).
struct PictureOptions {
    std::optional<QString> picture;
    bool describe = false;
    picture::GivenOptions values;
};

// Checks every value. On a bad one: no request, and a German message that
// names it and says what is allowed.
struct CheckedRequest {
    std::optional<PictureRequest> request;
    QString problem;
};
CheckedRequest CheckPictureOptions(const PictureOptions& options);
