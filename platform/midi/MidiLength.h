#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace platform {

/// The playing time in seconds of a standard MIDI file: from its start to its last event,
/// the end-of-track mark included (a piece may end on a rest), through the file's tempo map.
/// Nothing when the bytes hold no MIDI header or no track. Any bytes are safe: a track
/// that breaks off or goes wrong ends at its last whole event; nothing is allocated beyond
/// one entry per tempo change found.
std::optional<double> midiLengthSeconds(std::span<const uint8_t> file);

}  // namespace platform
