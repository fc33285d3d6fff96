#pragma once

#include <chrono>

namespace lumetto {

// Timing lines on the standard error for measuring the program from outside, written only
// when LUMETTO_TRACE is set: the wall-clock time of the first paint (microseconds since the
// epoch) with the processor time used until then, and how long each click took until its
// page was on the window.
class Trace {
public:
    static constexpr const char* kEnvironmentVariable = "LUMETTO_TRACE";

    static bool enabled();
    // "first paint <us> cpu <ms> ms", once.
    static void firstPaint();

    // Measures one click from its start to the end of its handling.
    class Click {
    public:
        Click();
        ~Click();
        Click(const Click&) = delete;
        Click& operator=(const Click&) = delete;

    private:
        std::chrono::steady_clock::time_point start_;
    };
};

}  // namespace lumetto
