#pragma once

class PresentationView;
class QMenu;
class LessonController;
class QWidget;

// Gives a window its presentation view of `lesson`: the window action
// "Vollbild" (F11, named presentationView), also an entry of the phasor
// panel's context menu `panelMenu`.
void AddPresentationView(QWidget& window, LessonController& lesson, QMenu& panelMenu);

// Opens the window's presentation view, or brings back the one that is
// open.
PresentationView& OpenPresentationView(QWidget& window, LessonController& lesson);
