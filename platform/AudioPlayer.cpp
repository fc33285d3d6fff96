#include "platform/AudioPlayer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <atomic>
#include <system_error>

#include "platform/SoundFont.h"

namespace platform {
namespace {

// SDL_mixer keeps one mixer per process.
std::atomic<bool> mixerTaken{false};

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
// 1024 frames is 23 ms: effects start promptly without risking underruns.
constexpr int kBufferFrames = 1024;
constexpr int kSoundChannel = 0;

// Plays forever: FluidSynth's own player loops at the file's end-of-track, sample-exactly.
// (Restarting from Mix_HookMusicFinished instead would come seconds late: SDL_mixer waits
// until FluidSynth's release tail has died away before it calls the music finished.)
constexpr int kLoopForever = -1;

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
  if (!soundFont_.empty()) Mix_SetSoundFonts(soundFont_.c_str());
}

AudioPlayer::~AudioPlayer() {
  if (!open_) return;
  stopMusic();
  Mix_HaltChannel(kSoundChannel);
  if (sound_) Mix_FreeChunk(sound_);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  mixerTaken = false;
}

void AudioPlayer::playMusic(const std::filesystem::path& midiFile) {
  if (!open_) return;
  stopMusic();
  music_ = Mix_LoadMUS(midiFile.c_str());
  if (music_ && Mix_PlayMusic(music_, kLoopForever) != 0) stopMusic();
}

void AudioPlayer::stopMusic() {
  if (!open_ || !music_) return;
  Mix_HaltMusic();
  Mix_FreeMusic(music_);
  music_ = nullptr;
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
