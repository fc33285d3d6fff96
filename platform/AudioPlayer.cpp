#include "platform/AudioPlayer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <atomic>
#include <cstdint>
#include <fstream>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/FluidMusic.h"
#include "platform/SoundFont.h"
#include "platform/midi/MidiLength.h"

namespace platform {
namespace {

// SDL_mixer keeps one mixer per process.
std::atomic<bool> mixerTaken{false};

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
// 1024 frames is 23 ms: effects start promptly without risking underruns.
constexpr int kBufferFrames = 1024;
constexpr int kSoundChannel = 0;
// Game music is a few kilobytes; anything far larger is no piece we play.
constexpr std::uintmax_t kLargestMidiFile = 16u << 20;

std::optional<std::vector<uint8_t>> readMidiFile(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size > kLargestMidiFile) return std::nullopt;
    std::vector<uint8_t> bytes(size);
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size))) return std::nullopt;
    return bytes;
}

}  // namespace

AudioPlayer::AudioPlayer(const std::filesystem::path& soundFontFolder) {
    if (mixerTaken.exchange(true)) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        mixerTaken = false;
        return;
    }
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kChannels, kBufferFrames) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        mixerTaken = false;
        return;
    }
    open_ = true;
    Mix_AllocateChannels(1);
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::absolute(soundFontFolder, error);
    soundFont_ = findSoundFont(error ? soundFontFolder : folder);
}

AudioPlayer::~AudioPlayer() {
    if (!open_) return;
    music_.reset();
    Mix_HaltChannel(kSoundChannel);
    if (sound_) Mix_FreeChunk(sound_);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mixerTaken = false;
}

void AudioPlayer::playMusic(const std::filesystem::path& midiFile, Repeat repeat) {
    if (!open_) return;
    if (music_) music_->stop();
    // The piece's length sets the loop; a file without one is no MIDI file we can play.
    const std::optional<std::vector<uint8_t>> bytes = readMidiFile(midiFile);
    const std::optional<double> seconds = bytes ? midiLengthSeconds(*bytes) : std::nullopt;
    if (!seconds) return;
    // The synthesizer comes with the first piece: a game without music never pays for it.
    if (!music_) music_ = std::make_unique<FluidMusic>(soundFont_);
    // Play the very bytes that were measured.
    music_->play(*bytes, *seconds, repeat == Repeat::Loop);
}

void AudioPlayer::stopMusic() {
    if (music_) music_->stop();
}

void AudioPlayer::playSound(const std::filesystem::path& wavFile) {
    if (!open_) return;
    // A new effect always ends the one still playing, even when the new file cannot play.
    Mix_HaltChannel(kSoundChannel);
    if (sound_) Mix_FreeChunk(sound_);
    sound_ = Mix_LoadWAV(wavFile.c_str());
    if (sound_) Mix_PlayChannel(kSoundChannel, sound_, 0);
}

}  // namespace platform
