#pragma once

#include <fluidsynth/types.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <span>

namespace platform {

/// Renders MIDI music with FluidSynth into SDL_mixer's music slot (Mix_HookMusic), so that
/// sound effects still mix over it on SDL_mixer's channels. Settings keep memory small: only
/// the samples of the presets a piece uses are loaded. The SoundFont is loaded once and
/// serves every piece. One piece plays at a time and starts again as soon as as many frames
/// as it lasts have been rendered; FluidSynth's own endless loop is not used, since it spins
/// forever on a file it cannot parse. The hook runs on SDL's audio thread; the synthesizer and
/// player are touched only under a mutex that the hook takes for each buffer.
struct AudioLibrary;

class FluidMusic {
public:
    /// Needs the mixer open; SDL_mixer's music hook is ours until destruction.
    FluidMusic(const AudioLibrary& audio, const std::filesystem::path& soundFont);
    ~FluidMusic();
    FluidMusic(const FluidMusic&) = delete;
    FluidMusic& operator=(const FluidMusic&) = delete;

    /// Stops the music playing, then plays this standard MIDI file (copied) from its start,
    /// again and again every pieceSeconds, or once (then silence) when `loop` is false. A
    /// file FluidSynth cannot parse plays silence.
    void play(std::span<const uint8_t> midi, double pieceSeconds, bool loop = true);
    /// Stops the music, if any: what follows is exact silence.
    void stop();

private:
    static void mixHook(void* music, uint8_t* stream, int bytes);
    void render(int16_t* out, int frames);
    void renderPart(int16_t* out, int frames);
    void restartPiece();
    void stopLocked();

    // Rendered at most this much at a time, so that the scratch buffer needs no allocation.
    static constexpr int kPartFrames = 256;

    const AudioLibrary& audio_;
    int sampleRate_ = 44100;
    int channels_ = 2;
    // Taken by the hook around each render; never held across a call into SDL_mixer.
    std::mutex mutex_;
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    fluid_player_t* player_ = nullptr;
    uint64_t pieceFrames_ = 0;
    uint64_t renderedFrames_ = 0;
    bool loop_ = true;
    std::array<float, 2 * kPartFrames> stereo_{};
};

}  // namespace platform
