#pragma once

// Milliseconds from the program's first line to each step of its start, printed to the
// standard error when PLUMKA_START_TRACE=1 (start-time benchmarks); nothing otherwise.
namespace StartTrace {

void begin();
void mark(const char *step);
// Marks the first turn of the event loop, when the windows shown reach the display.
void markFirstTurn();

} // namespace StartTrace
