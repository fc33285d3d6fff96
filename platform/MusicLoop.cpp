#include "platform/MusicLoop.h"

#include <SDL2/SDL_mixer.h>

namespace platform {

MusicLoop::MusicLoop() {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&frequency, &format, &channels)) {
    bytesPerFrame_ = channels * (SDL_AUDIO_BITSIZE(format) / 8);
  }
  Mix_SetPostMix(&MusicLoop::countMixed, this);
  keeper_ = std::thread([this] { restartWhenDue(); });
}

MusicLoop::~MusicLoop() {
  {
    std::lock_guard lock(mutex_);
    stopLocked();
    quit_ = true;
  }
  wake_.notify_one();
  keeper_.join();
  Mix_SetPostMix(nullptr, nullptr);
}

void MusicLoop::start(_Mix_Music* music, uint64_t pieceFrames) {
  std::lock_guard lock(mutex_);
  stopLocked();
  music_ = music;
  pieceFrames_ = pieceFrames;
  Mix_PlayMusic(music_, 0);
  // Counted after the start: frames mixed meanwhile make the restart late, never early.
  startedAt_ = mixedFrames_.load();
}

void MusicLoop::stop() {
  std::lock_guard lock(mutex_);
  stopLocked();
}

void MusicLoop::stopLocked() {
  if (!music_) return;
  Mix_HaltMusic();
  Mix_FreeMusic(music_);
  music_ = nullptr;
}

// Runs on SDL's audio thread with the device locked: it must not take mutex_, which is
// held around calls that wait for that lock.
void MusicLoop::countMixed(void* loop, uint8_t*, int bytes) {
  auto* self = static_cast<MusicLoop*>(loop);
  self->mixedFrames_ += uint64_t(bytes / self->bytesPerFrame_);
  self->wake_.notify_one();
}

// A wake-up missed between the check and the wait costs one buffer: the next one wakes us.
void MusicLoop::restartWhenDue() {
  std::unique_lock lock(mutex_);
  while (!quit_) {
    if (music_ && mixedFrames_.load() - startedAt_ >= pieceFrames_) {
      Mix_PlayMusic(music_, 0);
      startedAt_ = mixedFrames_.load();
      continue;
    }
    wake_.wait(lock);
  }
}

}  // namespace platform
