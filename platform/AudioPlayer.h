#pragma once

#include <filesystem>
#include <memory>

// SDL_mixer's own type, so that users of the player need no SDL headers.
struct Mix_Chunk;

namespace platform {

class FluidMusic;

/// Background music (MIDI, looping) and sound effects (WAV) through SDL2_mixer, MIDI
/// rendered by FluidSynth with a General MIDI SoundFont. Paths are file system paths the
/// caller has resolved. A missing sound file plays a short default sound built into the
/// program, as the system's sound call does; any other file that is missing or cannot be
/// played gives silence. With no audio device every call does nothing. One player per process
/// (SDL_mixer is global); a second one made while the first lives has no device. Use it from one
/// thread; the music renders on SDL's audio thread, guarded inside.
class AudioPlayer {
public:
    /// Opens the audio device. MIDI uses the first SoundFont of soundFontFolder (the game's
    /// mid/ folder), else the system's default one.
    explicit AudioPlayer(const std::filesystem::path& soundFontFolder);
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    /// Whether a device is open; without one every call below does nothing.
    bool hasDevice() const { return open_; }
    /// The SoundFont MIDI renders with (empty when none was found).
    const std::filesystem::path& soundFont() const { return soundFont_; }

    /// How often a piece plays: again and again, or once and then silence.
    enum class Repeat { Loop, Once };

    /// Stops the music, then plays the MIDI file from its start, looping until replaced or
    /// stopped: each end (the time of its last event) restarts it on the very frame. With
    /// Repeat::Once the music ends there instead.
    void playMusic(const std::filesystem::path& midiFile, Repeat repeat = Repeat::Loop);
    /// Stops the music, if any.
    void stopMusic();
    /// Plays the WAV file at once over the music, replacing a sound effect still playing;
    /// the default sound when there is no such file.
    void playSound(const std::filesystem::path& wavFile);

private:
    bool open_ = false;
    std::filesystem::path soundFont_;
    std::unique_ptr<FluidMusic> music_;
    Mix_Chunk* sound_ = nullptr;
    Mix_Chunk* defaultSound_ = nullptr;
};

}  // namespace platform
