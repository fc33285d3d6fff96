#pragma once

#include <cstdint>
#include <string>

namespace sample_game {

// The game's theme: a standard MIDI file (format 0, one track, 480 ticks a quarter note)
// of eight bars for piano, strings and bass, about 19 seconds long. The player loops it.
std::string themeMidiFile();

// Sound effects as WAV files: 16-bit mono PCM at 22,050 Hz.
std::string chimeWavFile();  // a bell-like two-note chime, about 1.2 s
std::string clickWavFile();  // a short soft click, about 60 ms

inline constexpr int kSampleRate = 22050;

}  // namespace sample_game
