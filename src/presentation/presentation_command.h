#pragma once

class PresentationView;
class QMenu;
class TForm1;

// Gives the main window its presentation view: the window action
// "Vollbild" (F11, named presentationView), also an entry of the phasor
// panel's context menu `panelMenu`.
void AddPresentationView(TForm1& form, QMenu& panelMenu);

// Opens the window's presentation view, or brings back the one that is
// open.
PresentationView& OpenPresentationView(TForm1& form);
