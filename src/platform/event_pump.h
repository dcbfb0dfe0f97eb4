#pragma once

// The two ways the program lets time pass on its one thread.

// Brings pending drawings to the screen, then handles every event that is
// waiting (input, repaints, posted events) and returns without waiting for
// new ones. Handlers may call it again from inside; beyond a generous depth
// the inner calls only flush, so a flood of input cannot exhaust the stack.
void ProcessMessages();

// Brings pending drawings to the screen, then blocks the thread for ms
// milliseconds. Input that arrives meanwhile waits in the queue.
void Sleep(int ms);

// The same for the program's own message loop (the run of "lauf"): it
// handles what is pending at any depth, so that a loop started deep inside
// nested handlers is never deaf; the handlers it runs pump again only up to
// the cap, so the stack stays bounded.
void ProcessMessagesOfLoop();

// How deeply ProcessMessages is nested right now.
int ProcessMessagesDepth();
constexpr int kMaxProcessMessagesDepth = 64;
