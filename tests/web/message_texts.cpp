// Prints the text of every message the engine can give, one a line: what
// the page looks its English up by.

#include "core/message.h"

#include <cstdio>

int main() {
    for (const lesson::MessageText& text : lesson::MessageTexts()) std::printf("%s\n", text.german);
    return 0;
}
