#pragma once

// The program's command line, for pictures without a window:
//   lurenta --help | --version
//   lurenta --picture FILE [--w1 TEXT] [--w2 TEXT] [--steps 4|8|12|16]
//           [--step K] [--scale S]
// It runs on the offscreen platform and opens no window. Exit status 0 when
// done, 2 for a bad value or a file that cannot be written (a German
// message on standard error, and no file written).
int RunCommandLine(int argc, char* argv[]);
