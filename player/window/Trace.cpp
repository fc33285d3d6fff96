/*
 * Writes the timing lines. enabled reads LUMETTO_TRACE once and caches the answer. A Click records
 * its start when constructed and prints the elapsed milliseconds from its destructor.
 */
#include "player/window/Trace.h"

#include <cstdio>

#include <QtGlobal>

#include "platform/FirstPaintTrace.h"

namespace lumetto {

bool Trace::enabled() {
    static const bool on = qEnvironmentVariableIsSet(kEnvironmentVariable);
    return on;
}

void Trace::firstPaint() { platform::traceFirstPaint(kEnvironmentVariable); }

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
