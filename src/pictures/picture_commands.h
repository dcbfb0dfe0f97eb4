#pragma once

#include "pictures/picture_files.h"

#include <QString>

#include <functional>
#include <optional>

class QMenu;
class QPrinter;
class QWidget;
class LessonController;

// Gives the main window its picture commands, each taking the picture as
// the window shows it when the command is chosen and changing nothing in the
// window (a run goes on once a dialog has closed):
//   "Bild kopieren" (Ctrl+Shift+C; Ctrl+C stays the fields' own copy),
//   "Bild speichern …" (Ctrl+S), "Animation speichern …", "Drucken …" (Ctrl+P).
// They are window actions, named copyPicture, savePicture, saveAnimation
// and printPicture, and the entries of the phasor panel's context menu
// panelMenu (the source map keeps every mouse button for choosing P). The
// menu bar stays as it is.
// `window` gets the actions, `panel` the context menu, which is returned for
// further entries; `lesson` is what they show.
QMenu& AddPictureCommands(QWidget& window, QWidget& panel, const LessonController& lesson);

// What the user chose in the file dialog.
struct PictureFileChoice {
    QString path;
    PictureFormat format = PictureFormat::Png;
    int scale = 1;
    // A still picture's part, and whether as a blank template.
    picture::Part part = picture::Part::All;
    bool blank = false;
};
enum class PictureFileKind { Still, Animation };

// How the commands of a window ask the user. Tests answer in place of the
// dialogs; an empty member restores the real dialog.
struct PictureDialogs {
    std::function<std::optional<PictureFileChoice>(QWidget* parent, PictureFileKind kind)> chooseFile;
    std::function<bool(QWidget* parent, QPrinter& printer)> choosePrinter;
};
void SetPictureDialogs(QWidget& window, PictureDialogs dialogs);
