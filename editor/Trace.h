#pragma once

namespace editor {

// Timing lines on the standard error for measuring the editor from outside, written only when
// CORVANE_TRACE is set: the wall-clock time of the main window's first paint (microseconds
// since the epoch) with the processor time used until then.
class Trace {
public:
    static bool enabled();
    // "first paint <us> cpu <ms> ms", once.
    static void firstPaint();
};

}  // namespace editor
