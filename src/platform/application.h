#pragma once

// The application's end. Terminate asks the application to quit; the main
// event loop ends the next time control returns to it, and if the request
// comes before that loop has started, the loop is not entered at all.
namespace Application {
void Terminate();
bool Terminated();
// Runs the main event loop unless the application was asked to quit already.
int Run();
}  // namespace Application
