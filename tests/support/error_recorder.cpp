/*
 * Installs a presenter that captures this object; the destructor unhooks it before the lists die.
 */
#include "support/error_recorder.h"

#include "runtime/error_display.h"

ErrorRecorder::ErrorRecorder() {
    SetErrorPresenter([this](const QString& title, const QString& text) {
        titles << title;
        texts << text;
    });
}

ErrorRecorder::~ErrorRecorder() { SetErrorPresenter(nullptr); }
