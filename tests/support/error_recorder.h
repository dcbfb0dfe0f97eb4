#pragma once

#include <QStringList>

// While alive, error boxes are recorded instead of shown.
class ErrorRecorder {
public:
    ErrorRecorder();
    ~ErrorRecorder();
    QStringList texts;   // the box texts, full stop included
    QStringList titles;
};
