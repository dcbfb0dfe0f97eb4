#pragma once

#include "pictures/picture_commands.h"

// The save dialog: Qt's own file dialog, the same on every desktop, with
// the file types of the kind and a choice of the scale below them. Nothing
// when the user cancels. A name without a known ending gets the ending of
// the chosen file type. The dialog opens in lastFolder and leaves there the
// folder of the file chosen.
std::optional<PictureFileChoice> ChoosePictureFile(QWidget* parent, PictureFileKind kind,
                                                   QString& lastFolder);

// Where the first dialog opens: the user's pictures folder.
QString FirstPictureFolder();
