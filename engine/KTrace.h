// Start-up timing for the bench: with ZUMBO_TRACE_STARTUP set in the environment, each
// mark prints on standard error how long after the program's start it came. The value of
// the variable, when it is a wall-clock time in milliseconds since the epoch (the bench's
// own stopwatch at the launch), is the start, so that the time before main counts too;
// any other value counts from the first mark.
// Without the variable a mark costs one test.
// Needs: nothing.
#pragma once

void KTrace_Mark(const char *step);
