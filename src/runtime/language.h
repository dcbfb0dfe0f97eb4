#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

#include <functional>
#include <optional>
#include <string>

#include "core/message.h"

// The languages the program speaks. German is its own: every text is written
// in German in the code, and English is a translation of it.
enum class Language { German, English };

// The desktop's language as the environment asks for it: the first of
// LANGUAGE (its first entry), LC_ALL, LC_MESSAGES and LANG that is set.
// English where that one names English, German for everything else (C and
// POSIX included).
Language LanguageOfEnvironment(const std::function<QByteArray(const char*)>& variable);
Language LanguageOfEnvironment();

// "de" or "en", as the settings keep the choice; nothing for another text.
QString CodeOf(Language language);
std::optional<Language> LanguageOfCode(const QString& code);

// The language the application speaks; German where none was chosen yet
// (or without an application object).
Language CurrentLanguage();
// Whether UseLanguage was called for this application object.
bool LanguageInUse();

// Makes the application speak the language: the program's texts, Qt's own
// (dialogs, standard buttons, the command line's parser) and the default
// locale. Every widget gets a LanguageChange event where it changes.
void UseLanguage(Language language);

// The window's start: the language chosen last time in its menu, or the
// desktop's while none was chosen. ChooseLanguage uses the language and
// remembers it for the next start.
void UseStartLanguage();
void ChooseLanguage(Language language);
std::optional<Language> RememberedLanguage();

// Numbers as the language writes them: a decimal comma in German, a point
// in English.
QChar DecimalSeparator();
// A distance text of the engine (decimal comma) as the window shows it, and
// a typed text as the engine reads it: in English a point and a comma both
// stand for the engine's comma.
QString ShownNumberText(const QString& engineText);
QString EngineNumberText(const QString& typedText);

class QWidget;

// Calls `show` now and again whenever the language of `widget` changes: the
// texts of actions and menus that belong to a window but are made by others.
void FollowLanguage(QWidget* widget, std::function<void()> show);

// A message of the engine in the application's language: its key's text
// translated, the arguments filled in (a typed number as the language
// writes numbers), after the option's name where it has one.
QString MessageText(const lesson::Message& message);
// Sentences of the engine (a description of the lesson) as one text: each
// as MessageText shows it, a space between them.
QString DescriptionText(const std::vector<lesson::Message>& sentences);
