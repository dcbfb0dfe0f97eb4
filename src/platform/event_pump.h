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

// How deeply ProcessMessages is nested right now.
int ProcessMessagesDepth();
constexpr int kMaxProcessMessagesDepth = 64;
