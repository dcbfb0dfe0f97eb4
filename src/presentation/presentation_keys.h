#pragma once

#include "core/input/view_keys.h"

#include <Qt>
#include <QString>
#include <QStringList>

// The view's action for a key pressed with these modifiers: Qt's key named
// as input::ViewActionForKey names it.
input::ViewAction ViewActionForQtKey(int key, Qt::KeyboardModifiers modifiers);

// The keys, as the view's description for screen readers tells them.
QString KeysLine();
// The same in lines, as the view's foot line shows them: each fits a
// screen 1024 pixels wide.
QStringList KeysLines();
