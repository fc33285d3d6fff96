// Unit tests never need a display or a sound card: unless the caller chose otherwise, Qt
// draws offscreen and SDL plays into nothing. Set before main, before any library reads them.
#include <cstdlib>

namespace {
const bool kEnvironmentReady = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();
}  // namespace
