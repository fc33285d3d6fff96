// Any bytes given to the MIDI length reader end in a length or nothing, never in a crash.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/midi/MidiLength.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto seconds = platform::midiLengthSeconds(std::span<const uint8_t>(data, size));
    if (seconds && !(*seconds >= 0)) __builtin_trap();
    return 0;
}
