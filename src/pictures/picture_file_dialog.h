#pragma once

#include "pictures/picture_commands.h"
#include "pictures/picture_layout.h"

// The note the animation's dialog shows for a run's pause of delay_ms: a
// pause shorter than the shortest GIF frame is written as that frame, and
// the user learns why. Empty for the other pauses.
QString FrameTimeNote(int delay_ms);

// Where the first dialog opens: the user's pictures folder.
QString FirstPictureFolder();

// What the save dialogs of one window keep from one save to the next, for
// the program's run: the folder of the last file and the scale chosen.
struct PictureFileMemory {
    QString folder = FirstPictureFolder();
    int scale = picture::kMinScale;
};

// The save dialog: Qt's own file dialog, the same on every desktop, with
// the file types of the kind and below them a choice of the scale, shown
// for the types a scale changes (PNG, SVG and GIF; a PDF page of figures
// fills the page), and for a still picture the part and a blank template. Nothing when the user cancels. A name without
// a known ending gets the ending of the chosen file type. The dialog opens
// with the folder and scale in `memory` and leaves there what was chosen.
// A `note`, if any, shows below the choices.
std::optional<PictureFileChoice> ChoosePictureFile(QWidget* parent, PictureFileKind kind,
                                                   PictureFileMemory& memory,
                                                   const QString& note = {});
