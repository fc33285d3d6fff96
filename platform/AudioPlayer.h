#pragma once

#include <filesystem>
#include <memory>
#include <thread>

// SDL_mixer's own type, so that users of the player need no SDL headers.
struct Mix_Chunk;

namespace platform {

class FluidMusic;
struct AudioLibrary;

/// Background music (MIDI, looping) and sound effects (WAV) through SDL2_mixer, MIDI
/// rendered by FluidSynth with a General MIDI SoundFont. Paths are file system paths the
/// caller has resolved. A missing sound file plays a short default sound built into the
/// program, as the system's sound call does; any other file that is missing or cannot be
/// played gives silence. With no audio device every call does nothing. One player per process
/// (SDL_mixer is global); a second one made while the first lives has no device. Use it from one
/// thread; the music renders on SDL's audio thread, guarded inside.
///
/// Nothing is loaded or opened until it is needed: the audio libraries, the device and the
/// SoundFont come with the first call below, or earlier on a thread of their own through
/// prepareMusic(), so that a program's first screen never waits for them.
class AudioPlayer {
public:
    /// MIDI will use the first SoundFont of soundFontFolder (the game's mid/ folder), else
    /// the system's default one.
    explicit AudioPlayer(const std::filesystem::path& soundFontFolder);
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    /// When soundFontFolder holds a file (a game with music), opens the device and loads the
    /// SoundFont into the synthesizer on a thread of its own, so that the first piece starts
    /// at once; calls made meanwhile wait for it. Otherwise does nothing: a game without
    /// music opens the device with its first sound effect.
    void prepareMusic();

    /// Whether a device is open; without one every call below does nothing.
    bool hasDevice();
    /// The SoundFont MIDI renders with (empty when none was found).
    const std::filesystem::path& soundFont();

    /// How often a piece plays: again and again, or once and then silence.
    enum class Repeat { Loop, Once };

    /// Stops the music, then plays the MIDI file from its start, looping until replaced or
    /// stopped: each end (the time of its last event) restarts it on the very frame. With
    /// Repeat::Once the music ends there instead.
    void playMusic(const std::filesystem::path& midiFile, Repeat repeat = Repeat::Loop);
    /// Stops the music, if any.
    void stopMusic();
    /// Plays the WAV file at once over the music, replacing a sound effect still playing;
    /// the default sound when there is no such file. The first call of a player that has
    /// not opened the device yet returns at once and the effect starts when it is open.
    void playSound(const std::filesystem::path& wavFile);

private:
    // Waits for the preparation, or opens the device now when nothing has tried yet.
    void settle();
    void open(bool withSynthesizer);
    void startSound(const std::filesystem::path& wavFile);

    std::filesystem::path soundFontFolder_;
    std::thread preparing_;
    bool tried_ = false;
    const AudioLibrary* library_ = nullptr;
    bool open_ = false;
    std::filesystem::path soundFont_;
    std::unique_ptr<FluidMusic> music_;
    Mix_Chunk* sound_ = nullptr;
    Mix_Chunk* defaultSound_ = nullptr;
};

}  // namespace platform
