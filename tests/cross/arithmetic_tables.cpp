// The program's arithmetic without the toolkit, as a plain program so that
// it builds for every processor with nothing but a C++ compiler and MPFR:
//
//   arithmetic_tables check    the edge cases with their expected values;
//                              exit status 1 if any differs
//   arithmetic_tables table    every value over the range the program uses,
//                              one case per line, for comparing builds
//   arithmetic_tables timing   how long the arithmetic of a frame takes
//
// Builds for different processors, and builds with different compilers,
// must print the same table.

#include "arithmetic_cases.h"

#include <cstring>
#include <iostream>

int main(int argc, char** argv) {
    const char* mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "check") == 0) return RunChecks(std::cout) ? 0 : 1;
    if (std::strcmp(mode, "table") == 0) {
        PrintTable(std::cout);
        return 0;
    }
    if (std::strcmp(mode, "timing") == 0) {
        PrintTiming(std::cout);
        return 0;
    }
    std::cerr << "usage: arithmetic_tables check|table|timing\n";
    return 2;
}
