/*
 * Holds the application's language in a child object of the application and installs the
 * translators that belong to it. At the start a remembered choice goes before the environment; a
 * new choice is applied and then stored. Number and message texts are made for the language
 * current at the call, so texts already shown have to be made again after a change, which widgets
 * can do on Qt's LanguageChange event.
 */
#include "runtime/language.h"

#include "runtime/application_part.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>
#include <QEvent>
#include <QStringList>
#include <QWidget>

#include "core/message.h"

namespace {
const char kSettingsKey[] = "language";

// What the application object holds of its language: the translators it
// has installed, owned by the part, so they go with the application.
class LanguagePart : public QObject {
public:
    using QObject::QObject;
    Language language = Language::German;
    QTranslator* program = nullptr;
    QTranslator* qt = nullptr;
};

// Makes the part when there is none, after which LanguageInUse() answers true. Code that only asks
// for the language therefore goes through ExistingPart().
LanguagePart* Part() { return ApplicationPart<LanguagePart>(QStringLiteral("lurentaLanguage")); }

QSettings Settings() { return QSettings(QStringLiteral("lurenta"), QStringLiteral("lurenta")); }

// Takes the pointer by reference to set it to null: UseLanguage loads a Qt translator for German
// only, and after a change to English the old pointer must not be installed again.
void Drop(QTranslator*& translator) {
    if (!translator) return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}

// Null where the file cannot be loaded; UseLanguage then installs nothing and the texts stay as
// the code has them.
QTranslator* Loaded(QObject* owner, const QString& file, const QString& folder) {
    auto* translator = new QTranslator(owner);
    if (translator->load(file, folder)) return translator;
    delete translator;
    return nullptr;
}

QByteArray FromProcess(const char* name) { return qgetenv(name); }
}  // namespace

Language LanguageOfEnvironment(const std::function<QByteArray(const char*)>& variable) {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        QByteArray value = variable(name);
        // LANGUAGE is a list of preferences: the first one counts.
        if (qstrcmp(name, "LANGUAGE") == 0) value = value.split(':').front();
        // An empty value counts as not set, and so does a LANGUAGE whose first entry is empty,
        // such as ":en"; the next variable is asked.
        if (value.isEmpty()) continue;
        const bool english =
            value == "en" || value.startsWith("en_") || value.startsWith("en.") || value.startsWith("en@");
        // The first variable with a value decides alone: LC_ALL=de_DE with LANG=en_US gives
        // German. "en_GB" and "en.UTF-8" are English, but "english" is not, as "en" must stand
        // alone or be followed by "_", "." or "@".
        return english ? Language::English : Language::German;
    }
    return Language::German;
}

Language LanguageOfEnvironment() { return LanguageOfEnvironment(FromProcess); }

QString CodeOf(Language language) {
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("de");
}

// The match is exact, so "DE" or "de_DE" gives nothing.
std::optional<Language> LanguageOfCode(const QString& code) {
    if (code == QLatin1String("de")) return Language::German;
    if (code == QLatin1String("en")) return Language::English;
    return std::nullopt;
}

// The language part where one was made; found by name as a plain QObject
// (the part has no meta-object of its own, which newer Qt's findChild of a
// derived type demands).
const LanguagePart* ExistingPart() {
    const auto* app = QCoreApplication::instance();
    if (!app) return nullptr;
    return static_cast<const LanguagePart*>(
        app->findChild<QObject*>(QStringLiteral("lurentaLanguage"), Qt::FindDirectChildrenOnly));
}

Language CurrentLanguage() {
    const LanguagePart* part = ExistingPart();
    return part ? part->language : Language::German;
}

bool LanguageInUse() { return ExistingPart() != nullptr; }

void UseLanguage(Language language) {
    LanguagePart* part = Part();
    if (!part) return;
    // Set before the translators change, because removing and installing them raises
    // LanguageChange, and whoever then asks CurrentLanguage() must get the new language.
    part->language = language;
    Drop(part->program);
    Drop(part->qt);
    QLocale::setDefault(language == Language::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                      : QLocale(QLocale::German, QLocale::Germany));
    // Qt's texts are English in its code; in German they come from Qt's
    // translations as the system has them installed (Debian:
    // qt6-translations-l10n). The program's own German needs no
    // translation, except the command line parser's few texts.
    if (language == Language::German)
        part->qt = Loaded(part, QStringLiteral("qtbase_de"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    part->program = Loaded(part, QStringLiteral("lurenta_") + CodeOf(language),
                           QStringLiteral(":/i18n"));
    // The last one installed is asked first: the program's texts before Qt's.
    if (part->qt) QCoreApplication::installTranslator(part->qt);
    if (part->program) QCoreApplication::installTranslator(part->program);
}

std::optional<Language> RememberedLanguage() {
    // A missing setting reads as an empty text, which is no code, so the result is empty as well.
    return LanguageOfCode(Settings().value(QLatin1String(kSettingsKey)).toString());
}

void UseStartLanguage() { UseLanguage(RememberedLanguage().value_or(LanguageOfEnvironment())); }

void ChooseLanguage(Language language) {
    UseLanguage(language);
    QSettings settings = Settings();
    settings.setValue(QLatin1String(kSettingsKey), CodeOf(language));
}

QChar DecimalSeparator() {
    return CurrentLanguage() == Language::English ? QChar(u'.') : QChar(u',');
}

QString ShownNumberText(const QString& engineText) {
    if (CurrentLanguage() != Language::English) return engineText;
    // "1,23" becomes "1.23". replace() works in place, hence the copy.
    return QString(engineText).replace(u',', u'.');
}

QString EngineNumberText(const QString& typedText) {
    if (CurrentLanguage() != Language::English) return typedText;
    // "1.5" becomes "1,5". There is no thousands separator: "1.234,5" becomes "1,234,5". In German
    // a typed point is left alone.
    return QString(typedText).replace(u'.', u',');
}

namespace {
class LanguageFollower : public QObject {
public:
    // Calls show once right away, so the caller need not set the texts first. The widget owns the
    // follower, so whatever show refers to must live as long as the widget.
    LanguageFollower(QWidget* widget, std::function<void()> show)
        : QObject(widget), show_(std::move(show)) {
        widget->installEventFilter(this);
        show_();
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LanguageChange && watched == parent()) show_();
        // The event is only observed; the widget still has to handle it itself.
        return false;
    }

private:
    std::function<void()> show_;
};
}  // namespace

void FollowLanguage(QWidget* widget, std::function<void()> show) {
    // Each call adds a follower and replaces none, so several callers can follow the same widget.
    new LanguageFollower(widget, std::move(show));
}

QString MessageText(const lesson::Message& message) {
    const lesson::MessageText& text = lesson::TextOf(message.key);
    std::vector<std::string> args = message.args;
    // Applies to all arguments of such a message, so a comma in any of them becomes a point in
    // English.
    if (text.typedNumbers)
        for (std::string& arg : args) arg = ShownNumberText(QString::fromStdString(arg)).toStdString();
    // Translated first and filled in afterwards, because the translation is looked up by the
    // German text before its arguments are in it.
    const QString filled = QString::fromStdString(
        lesson::FillIn(QCoreApplication::translate(text.context, text.german).toStdString(), args));
    if (message.option.empty()) return filled;
    // With the option "size" the text begins with "--size: ".
    return QStringLiteral("--") + QString::fromStdString(message.option) + QStringLiteral(": ") + filled;
}

QString DescriptionText(const std::vector<lesson::Message>& sentences) {
    QStringList texts;
    for (const lesson::Message& sentence : sentences) texts << MessageText(sentence);
    // An empty list gives an empty text.
    return texts.join(u' ');
}
