/*
 * Reads the trace switch once per process and prints at most one first-paint line, pairing
 * wall-clock microseconds with processor milliseconds.
 */
#include "editor/Trace.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include <QtGlobal>

namespace editor {

bool Trace::enabled() {
    static const bool on = qEnvironmentVariableIsSet("CORVANE_TRACE");
    return on;
}

void Trace::firstPaint() {
    static bool done = false;
    if (done || !enabled()) return;
    done = true;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // std::clock counts processor time, so dividing by CLOCKS_PER_SEC and scaling by 1000 gives
    // milliseconds.
    const double cpuMs = 1000.0 * double(std::clock()) / CLOCKS_PER_SEC;
    std::fprintf(
        stderr, "first paint %lld cpu %.1f ms\n",
        static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()),
        cpuMs);
    std::fflush(stderr);
}

}  // namespace editor
