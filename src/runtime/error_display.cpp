/*
 * Puts together a title and a text for an error and hands them either to a presenter function or
 * to a modal message box. The presenter is held in a child object of the application and is read
 * afresh for each error, so a change takes effect with the next one. A presenter gets the text at
 * full length; shortening happens on the way to the box alone.
 */
#include "runtime/error_display.h"

#include "runtime/application_part.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

#include <algorithm>

namespace {
struct PresenterPart : QObject {
    using QObject::QObject;
    ErrorPresenter presenter;
};

// The application's presenter; empty (the modal box) where none was set.
ErrorPresenter presenter() {
    const auto* part = ApplicationPart<PresenterPart>(QStringLiteral("lurentaErrorPresenter"));
    return part ? part->presenter : ErrorPresenter();
}
}  // namespace

QString ApplicationTitleFor(const QString& executablePath) {
    const QString base = QFileInfo(executablePath).completeBaseName();
    if (base.isEmpty()) return base;
    return base.left(1) + base.mid(1).toLower();
}

QString ApplicationTitle() {
    return ApplicationTitleFor(QCoreApplication::applicationFilePath());
}

QString ErrorBoxText(const QString& message) {
    // The comparison goes by character code: a text ending in "!" (0x21) or ")" (0x29) stays as it
    // is, one ending in a letter or digit gets the full stop. An empty text stays empty, since
    // back() needs a character.
    if (!message.isEmpty() && message.back() > QChar(u'.')) return message + u'.';
    return message;
}

namespace {
constexpr qsizetype kBoxMaxChars = 120;
constexpr qsizetype kBoxHeadChars = 40;
constexpr qsizetype kBoxTailChars = 80;
constexpr int kBoxMaxBreaksPerPart = 3;

bool breaksLine(QChar c) {
    // A tab is in the category Other_Control too, so it has to be let through before the switch.
    if (c == u'\t') return false;
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}
}  // namespace

QString ShortenedForBox(const QString& text) {
    const qsizetype n = text.size();
    const qsizetype breaks = std::count_if(text.begin(), text.end(), breaksLine);
    // Six breaks make seven lines, the most that is shown whole.
    if (n <= kBoxMaxChars && breaks <= 2 * kBoxMaxBreaksPerPart) return text;

    // Both loops stop short of their fourth break, so each part keeps three at most. With 300
    // characters and no breaks, the head is 0 to 39 and the tail starts at 220: 121 characters
    // with the ellipsis.
    qsizetype headEnd = 0;
    for (int seen = 0; headEnd < std::min(kBoxHeadChars, n); ++headEnd)
        if (breaksLine(text[headEnd]) && ++seen > kBoxMaxBreaksPerPart) break;
    qsizetype tailStart = n;
    // The lower bound headEnd keeps the tail from repeating characters of the head when a short
    // text is cut for its many breaks.
    for (int seen = 0; tailStart > std::max(n - kBoxTailChars, headEnd); --tailStart)
        if (breaksLine(text[tailStart - 1]) && ++seen > kBoxMaxBreaksPerPart) break;
    // Never cut a character that takes two code units.
    if (headEnd > 0 && text[headEnd - 1].isHighSurrogate()) --headEnd;
    if (tailStart < n && text[tailStart].isLowSurrogate()) ++tailStart;
    return text.left(headEnd) + QChar(0x2026) + text.mid(tailStart);
}

void SetErrorPresenter(ErrorPresenter p) {
    if (auto* part = ApplicationPart<PresenterPart>(QStringLiteral("lurentaErrorPresenter")))
        part->presenter = std::move(p);
}

void ShowDefaultError(const QString& message) {
    const QString title = ApplicationTitle();
    const QString text = ErrorBoxText(message);
    // This is a copy, so a presenter that sets another one while it runs does not destroy the
    // function being executed.
    if (const ErrorPresenter shown = presenter()) {
        shown(title, text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, title, ShortenedForBox(text), QMessageBox::Ok);
    // What the user typed can appear in the message: never read it as markup.
    box.setTextFormat(Qt::PlainText);
    box.setObjectName(QStringLiteral("errorBox"));
    box.exec();
}
