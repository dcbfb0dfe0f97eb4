#pragma once

// A test step that needs an outside program (poppler's pdftoppm, say): where
// the program is missing the step is skipped, and with CI=true it fails,
// naming the program, so that no part of the suite goes missing unnoticed.

#include <QStandardPaths>
#include <QString>
#include <QtTest>

inline QString MissingProgramMessage(const char* program) {
    if (!QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty()) return {};
    return QStringLiteral("%1 missing (Debian package poppler-utils or the like)").arg(QLatin1String(program));
}

inline bool MissingProgramMustFail() { return qEnvironmentVariable("CI") == QLatin1String("true"); }

#define REQUIRE_PROGRAM(program)                                                   \
    do {                                                                           \
        const QString missingProgram = MissingProgramMessage(program);             \
        if (!missingProgram.isEmpty()) {                                           \
            if (MissingProgramMustFail()) QFAIL(qPrintable(missingProgram));       \
            QSKIP(qPrintable(missingProgram));                                     \
        }                                                                          \
    } while (false)
