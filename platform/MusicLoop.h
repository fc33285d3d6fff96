#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

struct _Mix_Music;

namespace platform {

/// Plays one piece of music at a time and starts it again from the beginning as soon as
/// as many frames as the piece lasts have been mixed. Counting mixed frames, not clock
/// time, keeps the restart on the piece's end when the device runs slow or fast.
/// FluidSynth's own looping is not used: with a file it cannot parse it spins forever on
/// the audio thread. The restart runs on a thread of its own, so it comes on time while the
/// program's main thread is busy; the audio thread only counts and wakes that thread.
class MusicLoop {
 public:
  /// Needs the mixer open; the mixer's post-mix hook is ours until destruction.
  MusicLoop();
  ~MusicLoop();
  MusicLoop(const MusicLoop&) = delete;
  MusicLoop& operator=(const MusicLoop&) = delete;

  /// Stops the music playing, then plays this one (taking ownership) from its start, again
  /// and again every pieceFrames frames.
  void start(_Mix_Music* music, uint64_t pieceFrames);
  /// Stops and frees the music, if any.
  void stop();

 private:
  static void countMixed(void* loop, uint8_t* stream, int bytes);
  void restartWhenDue();
  void stopLocked();

  std::atomic<uint64_t> mixedFrames_{0};
  int bytesPerFrame_ = 4;
  std::mutex mutex_;
  std::condition_variable wake_;
  _Mix_Music* music_ = nullptr;
  uint64_t pieceFrames_ = 0;
  uint64_t startedAt_ = 0;
  bool quit_ = false;
  std::thread keeper_;
};

}  // namespace platform
