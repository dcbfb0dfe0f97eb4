#pragma once

#include "window/main_window.h"

#include <memory>

// The main window as the program opens it: the window, started, with the
// picture commands and the presentation view on its phasor panel.
std::unique_ptr<MainWindow> MakeProgramWindow();
