#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace platform::testing_audio {

// The format AudioPlayer opens the device with, which the disk driver writes unchanged.
constexpr int kRate = 44100;
constexpr int kChannels = 2;

// Timing of the MIDI files written here: 480 ticks a quarter at 120 beats a minute.
constexpr int kTicksPerSecond = 960;

struct Note {
    int startTick;
    int lengthTicks;
    int key;
};

/// Writes a one-track standard MIDI file of the notes (drawbar organ: it stops soon after
/// note off) whose end of track lies at endTick.
void writeMidi(const std::filesystem::path& file, const std::vector<Note>& notes, int endTick);

/// Writes a 16-bit stereo WAV at kRate that holds one constant level: mixed over music it
/// shows as an offset of the mean, so it stays recognisable under the music.
void writeLevelWav(const std::filesystem::path& file, int16_t level, double seconds);

/// What the disk driver wrote: 16-bit stereo frames; only the left channel is looked at.
class RenderedAudio {
public:
    explicit RenderedAudio(const std::filesystem::path& file);

    std::size_t frames() const { return left_.size(); }
    /// The largest magnitude in [from, to).
    int peak(std::size_t from, std::size_t to) const;
    /// The mean and the spread around it of the 10 ms window starting at the frame.
    double windowMean(std::size_t from) const;
    double windowSpread(std::size_t from) const;
    /// Times (s) where sound starts: the first frame at or above the level after at least
    /// 20 ms of frames below it.
    std::vector<double> onsets(int level) const;

private:
    std::vector<int16_t> left_;
};

/// Waits until the file holds at least the given number of frames; returns how many it holds.
std::size_t waitForFrames(const std::filesystem::path& file, std::size_t frames);

constexpr std::size_t framesOf(double seconds) { return static_cast<std::size_t>(seconds * kRate); }

}  // namespace platform::testing_audio
