#pragma once

namespace platform {

// Writes "first paint <us> cpu <ms> ms" to the standard error once, when the environment
// variable is set: the wall-clock time of a program's first paint (microseconds since the
// epoch) with the processor time used until then, for measuring the start from outside.
void traceFirstPaint(const char* environmentVariable);

}  // namespace platform
