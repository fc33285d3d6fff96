#include "player/window/Trace.h"

#include <cstdio>
#include <ctime>

#include <QtGlobal>

namespace lumetto {

bool Trace::enabled() {
    static const bool on = qEnvironmentVariableIsSet("LUMETTO_TRACE");
    return on;
}

void Trace::firstPaint() {
    static bool done = false;
    if (done || !enabled()) return;
    done = true;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const double cpuMs = 1000.0 * double(std::clock()) / CLOCKS_PER_SEC;
    std::fprintf(
        stderr, "first paint %lld cpu %.1f ms\n",
        static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()),
        cpuMs);
    std::fflush(stderr);
}

Trace::Click::Click() : start_(std::chrono::steady_clock::now()) {}

Trace::Click::~Click() {
    if (!enabled()) return;
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_)
            .count();
    std::fprintf(stderr, "click %.3f ms\n", ms);
    std::fflush(stderr);
}

}  // namespace lumetto
