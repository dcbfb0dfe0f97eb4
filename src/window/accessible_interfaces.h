#pragma once

#include <QString>

class QAction;

// Registers, once per program, the accessible interfaces of the program's
// own controls with Qt's accessibility framework: the drawing areas as
// graphics, the up-downs as spin buttons whose arrows an assistive tool can
// press, and menu-bar items that carry a description.
void InstallAccessibleInterfaces();

// The description an assistive tool reads for a menu-bar item.
void SetMenuItemDescription(QAction* item, const QString& description);
