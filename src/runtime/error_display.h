#pragma once

#include "lesson_controller/handler_error.h"

#include <QString>

#include <exception>
#include <functional>
#include <string>

// The title of the application: the program file's base name without
// folder and extension, first letter as it is, the rest in lower case.
QString ApplicationTitleFor(const QString& executablePath);
QString ApplicationTitle();

// The message as the error box shows it: a full stop is added unless the
// last character is a full stop or sorts below it.
QString ErrorBoxText(const QString& message);

// The box text as it fits on the screen: a text of more than 120 characters
// or 7 lines keeps its beginning and its end, with "…" for the middle, so
// that a pasted page still gives a box with a reachable OK button and the
// sentence's end in view.
QString ShortenedForBox(const QString& text);

// Shows the message in a modal error box (stop icon, one OK button, the
// application title as caption, the text as plain text, shortened for the
// screen) and returns when the user has closed it.
void ShowDefaultError(const QString& message);

// Tests replace the modal box by a recorder, which gets the whole text;
// nullptr restores the box.
using ErrorPresenter = std::function<void(const QString& title, const QString& text)>;
void SetErrorPresenter(ErrorPresenter presenter);

// Runs one event handler. An error it raises ends it there and is shown;
// nothing ever propagates into the event loop.
template <class Handler>
void RunHandler(Handler&& handler) noexcept {
    try {
        handler();
    } catch (const HandlerError& error) {
        ShowDefaultError(error.message());
    } catch (const std::exception& error) {
        ShowDefaultError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowDefaultError(QStringLiteral("Unbekannter Fehler"));
    }
}
