#include "platform/AudioPlayer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <fstream>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/MusicLoop.h"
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
// A piece that lasts (next to) nothing would restart on every buffer.
constexpr double kShortestLoopSeconds = 0.1;

std::optional<std::vector<uint8_t>> readMidiFile(const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error || size > kLargestMidiFile) return std::nullopt;
  std::vector<uint8_t> bytes(size);
  std::ifstream in(file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size))) return std::nullopt;
  return bytes;
}

uint64_t framesOf(double seconds) {
  constexpr double kLongest = 1e15;  // far beyond any piece, and exact as an integer
  return uint64_t(std::min(std::max(seconds, kShortestLoopSeconds) * kSampleRate, kLongest));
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
  music_ = std::make_unique<MusicLoop>();
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::absolute(soundFontFolder, error);
  soundFont_ = findSoundFont(error ? soundFontFolder : folder);
  if (!soundFont_.empty()) Mix_SetSoundFonts(soundFont_.c_str());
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

void AudioPlayer::playMusic(const std::filesystem::path& midiFile) {
  if (!open_) return;
  music_->stop();
  // The piece's length sets the loop; a file without one is no MIDI file we can play.
  const std::optional<std::vector<uint8_t>> bytes = readMidiFile(midiFile);
  const std::optional<double> seconds = bytes ? midiLengthSeconds(*bytes) : std::nullopt;
  if (!seconds) return;
  // Load the very bytes that were measured, and as MIDI only.
  Mix_Music* music = Mix_LoadMUSType_RW(SDL_RWFromConstMem(bytes->data(), int(bytes->size())),
                                        MUS_MID, 1);
  if (music) music_->start(music, framesOf(*seconds));
}

void AudioPlayer::stopMusic() {
  if (open_) music_->stop();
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
