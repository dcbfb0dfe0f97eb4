#pragma once

class QCoreApplication;

// Qt's own texts in German, from Qt's translations as the system has them
// installed (Debian: qt6-translations-l10n): the file dialog's columns,
// side panel and overwrite question, the print dialog, the standard
// buttons. The translator belongs to the application object. False when
// the translations are not installed; the dialogs then stay English.
bool InstallGermanQtTexts(QCoreApplication& app);
