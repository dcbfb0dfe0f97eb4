/*
 * Shows an error in a modal box, or hands title and text to a presenter if one is set.
 */
#include "platform/error_display.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace {
// Created on first use, so it is ready even for calls during static initialisation.
ErrorPresenter& presenter() {
    static ErrorPresenter instance;
    return instance;
}
}  // namespace

QString ApplicationTitleFor(const QString& executablePath) {
    const QString base = QFileInfo(executablePath).completeBaseName();
    if (base.isEmpty()) return base;
    // "LESSON.exe" gives "Lesson".
    return base.left(1) + base.mid(1).toLower();
}

QString ApplicationTitle() {
    return ApplicationTitleFor(QCoreApplication::applicationFilePath());
}

QString ErrorBoxText(const QString& message) {
    // Compares character codes: a letter or digit gets a full stop, while a closing ".", "!" or
    // ")" is not above it and gets none.
    if (!message.isEmpty() && message.back() > QChar(u'.')) return message + u'.';
    return message;
}

void SetErrorPresenter(ErrorPresenter p) { presenter() = std::move(p); }

void ShowDefaultError(const QString& message) {
    const QString title = ApplicationTitle();
    const QString text = ErrorBoxText(message);
    if (presenter()) {
        presenter()(title, text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok);
    // What the user typed can appear in the message: never read it as markup.
    box.setTextFormat(Qt::PlainText);
    box.setObjectName(QStringLiteral("errorBox"));
    box.exec();
}
