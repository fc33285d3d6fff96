#pragma once

#include <string>

// Checks of the sample game's music and sound files. Each returns an empty string when the
// file is well formed, else what is wrong with it.

// A standard MIDI file of format 0 with one track, ending with its end-of-track event,
// every note started also stopped. `notes` receives the number of notes.
std::string checkMidiFile(const std::string& bytes, int& notes);

// A 16-bit mono PCM WAV file. `peak` receives the largest sample magnitude.
std::string checkWavFile(const std::string& bytes, int& peak);
