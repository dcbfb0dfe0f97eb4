#pragma once

#include <QStringList>

// The program's command line, for pictures without a window:
//   lurenta --help | --help-all | --version
//   lurenta --picture FILE [--w1 TEXT] [--w2 TEXT] [--steps 4|8|12|16]
//           [--step K] [--scale S]
//   lurenta --describe [the same options]: what that picture shows, in
//           words, on standard output (with --picture as well as the file)
// Exit status 0 when done, 2 for a bad value or a file that cannot be
// written (a German message on standard error, and no file written).

// Whether the arguments ask for the command line rather than the window:
// --picture, --describe, --help, --help-all or --version (or the short -h, -?, -v)
// among them. Everything else, the desktop's own arguments (-session,
// -style, -display, ...) above all, is for the window.
bool WantsCommandLine(int argc, char* argv[]);

// The command line on the offscreen platform, opening no window.
int RunCommandLine(int argc, char* argv[]);

// The command line on arguments the window's application object has left
// over once Qt took out its own: the program's options without --picture,
// or what nobody understands. Refused as the command line refuses them.
int AnswerCommandLine(const QStringList& arguments);
