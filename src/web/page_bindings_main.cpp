// lurenta_page_bindings OUT.js: writes the page's bindings to the engine.
#include "web/page_bindings.h"

#include <fstream>
#include <iostream>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: lurenta_page_bindings OUT.js\n";
        return 2;
    }
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file << PageBindingsScript();
    // Closing writes out what is still buffered, so the test below also catches a failure that
    // shows only then; a failed open is still recorded too.
    file.close();
    if (!file) {
        std::cerr << "lurenta_page_bindings: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
