#include "window/Trace.h"

#include <cstdio>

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
    std::fprintf(stderr, "first paint %lld\n",
                 static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
    std::fflush(stderr);
}

Trace::Click::Click() : start_(std::chrono::steady_clock::now()) {}

Trace::Click::~Click() {
    if (!enabled()) return;
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    std::fprintf(stderr, "click %.3f ms\n", ms);
    std::fflush(stderr);
}

}  // namespace lumetto
