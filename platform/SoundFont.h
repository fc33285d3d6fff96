#pragma once

#include <filesystem>
#include <span>

namespace platform {

/// The General MIDI SoundFonts that Linux distributions install, the configured default first.
std::span<const std::filesystem::path> systemSoundFonts();

/// The SoundFont to render MIDI with: the first "*.sf2" or "*.sf3" file of the folder in
/// case-insensitive name order, else the first of systemFonts that exists; empty when
/// there is none.
std::filesystem::path findSoundFont(
    const std::filesystem::path& folder,
    std::span<const std::filesystem::path> systemFonts = systemSoundFonts());

}  // namespace platform
