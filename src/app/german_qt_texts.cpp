/*
 * Loads Qt's German catalogue from the Qt installation's translations directory and reports
 * whether it was installed.
 */
#include "app/german_qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool InstallGermanQtTexts(QCoreApplication& app) {
    // Parented to the application because installing takes no ownership, and the translator must
    // outlive this call.
    auto* translator = new QTranslator(&app);
    // The program speaks German whatever the desktop's language.
    if (!translator->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
