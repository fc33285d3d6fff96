#include "platform/FluidMusic.h"

#include "platform/AudioLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {
namespace {

// A piece that lasts (next to) nothing would restart on every buffer.
constexpr double kShortestLoopSeconds = 0.1;
// Loudness as SDL_mixer's FluidSynth music gave it at full music volume.
constexpr float kGain = 1.2f;

// Files that do not parse play silence without a word, also on the terminal.
void silenceFluidSynthLog(const AudioLibrary& audio) {
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level) {
        audio.fluid_set_log_function(level, nullptr, nullptr);
    }
}

fluid_settings_t* smallFootprintSettings(const AudioLibrary& audio, int sampleRate) {
    fluid_settings_t* settings = audio.new_fluid_settings();
    if (!settings) return nullptr;
    // Only the samples of the presets a piece selects are read from the SoundFont.
    audio.fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    // Music may be paged out like anything else; pinning it gains nothing here.
    audio.fluid_settings_setint(settings, "synth.lock-memory", 0);
    audio.fluid_settings_setint(settings, "synth.polyphony", 64);
    audio.fluid_settings_setint(settings, "synth.cpu-cores", 1);
    audio.fluid_settings_setnum(settings, "synth.sample-rate", sampleRate);
    audio.fluid_settings_setnum(settings, "synth.gain", kGain);
    // The player follows the samples we render, not the clock.
    audio.fluid_settings_setstr(settings, "player.timing-source", "sample");
    return settings;
}

int16_t toSample(float value) {
    return int16_t(std::lrint(std::clamp(value * 32767.0f, -32768.0f, 32767.0f)));
}

}  // namespace

FluidMusic::FluidMusic(const AudioLibrary& audio, const std::filesystem::path& soundFont)
    : audio_(audio) {
    Uint16 format = 0;
    if (!audio_.Mix_QuerySpec(&sampleRate_, &format, &channels_) || format != AUDIO_S16SYS) return;
    if (soundFont.empty()) return;
    silenceFluidSynthLog(audio);
    settings_ = smallFootprintSettings(audio, sampleRate_);
    synth_ = settings_ ? audio_.new_fluid_synth(settings_) : nullptr;
    if (!synth_) return;
    if (audio_.fluid_synth_sfload(synth_, soundFont.c_str(), 1) == FLUID_FAILED) {
        audio_.delete_fluid_synth(synth_);
        synth_ = nullptr;
        return;
    }
    audio_.Mix_HookMusic(&FluidMusic::mixHook, this);
}

FluidMusic::~FluidMusic() {
    // Waits for a hook still running: nothing renders after this.
    if (synth_) audio_.Mix_HookMusic(nullptr, nullptr);
    stopLocked();
    if (synth_) audio_.delete_fluid_synth(synth_);
    if (settings_) audio_.delete_fluid_settings(settings_);
}

void FluidMusic::play(std::span<const uint8_t> midi, double pieceSeconds, bool loop) {
    std::lock_guard lock(mutex_);
    stopLocked();
    if (!synth_) return;
    // Each piece starts from the instruments, controllers and effects of a fresh synthesizer.
    audio_.fluid_synth_system_reset(synth_);
    player_ = audio_.new_fluid_player(synth_);
    if (!player_) return;
    if (audio_.fluid_player_add_mem(player_, midi.data(), midi.size()) != FLUID_OK ||
        audio_.fluid_player_play(player_) != FLUID_OK) {
        stopLocked();
        return;
    }
    constexpr double kLongest = 1e15;  // far beyond any piece, and exact as an integer
    pieceFrames_ =
        uint64_t(std::min(std::max(pieceSeconds, kShortestLoopSeconds) * sampleRate_, kLongest));
    renderedFrames_ = 0;
    loop_ = loop;
}

void FluidMusic::stop() {
    std::lock_guard lock(mutex_);
    stopLocked();
}

void FluidMusic::stopLocked() {
    if (!player_) return;
    audio_.fluid_player_stop(player_);
    audio_.delete_fluid_player(player_);
    player_ = nullptr;
    audio_.fluid_synth_all_sounds_off(synth_, -1);
}

// Runs on SDL's audio thread, before SDL_mixer adds its channels to the stream.
void FluidMusic::mixHook(void* music, uint8_t* stream, int bytes) {
    auto* self = static_cast<FluidMusic*>(music);
    const int frames = bytes / int(sizeof(int16_t)) / self->channels_;
    std::lock_guard lock(self->mutex_);
    if (!self->player_) {
        std::memset(stream, 0, std::size_t(bytes));
        return;
    }
    self->render(reinterpret_cast<int16_t*>(stream), frames);
}

// Cut into parts at the piece's end, so that the restart falls on its very frame.
void FluidMusic::render(int16_t* out, int frames) {
    while (frames > 0) {
        if (!player_) {  // a piece played once has ended
            std::fill(out, out + std::ptrdiff_t(frames) * channels_, int16_t(0));
            return;
        }
        const uint64_t toEnd = pieceFrames_ - renderedFrames_;
        const int part = int(std::min<uint64_t>({uint64_t(frames), uint64_t(kPartFrames), toEnd}));
        renderPart(out, part);
        out += part * channels_;
        frames -= part;
        renderedFrames_ += uint64_t(part);
        if (renderedFrames_ < pieceFrames_) continue;
        if (loop_)
            restartPiece();
        else
            stopLocked();
    }
}

void FluidMusic::renderPart(int16_t* out, int frames) {
    float* stereo = stereo_.data();
    audio_.fluid_synth_write_float(synth_, frames, stereo, 0, 2, stereo, 1, 2);
    for (int frame = 0; frame < frames; ++frame, out += channels_) {
        const float left = stereo[2 * frame], right = stereo[2 * frame + 1];
        if (channels_ == 1) {
            out[0] = toSample((left + right) / 2);
            continue;
        }
        out[0] = toSample(left);
        out[1] = toSample(right);
        std::fill(out + 2, out + channels_, int16_t(0));
    }
}

// A piece that ended is no longer playing in FluidSynth's player; one still sounding its
// last event seeks back. A file FluidSynth could not parse fails again, once a loop.
void FluidMusic::restartPiece() {
    renderedFrames_ = 0;
    if (audio_.fluid_player_get_status(player_) == FLUID_PLAYER_PLAYING) {
        audio_.fluid_player_seek(player_, 0);
    } else {
        audio_.fluid_player_play(player_);
    }
}

}  // namespace platform
