/*
 * Builds audio input files in memory and reads back the raw output the disk driver wrote. Byte
 * helpers append big-endian, little-endian and MIDI variable-length values to a buffer, and
 * writeFile dumps the buffer. writeMidi turns notes into sorted events and a one-track file, and
 * writeLevelWav writes a constant-level PCM WAV. RenderedAudio loads the left channel of
 * headerless 16-bit stereo frames and measures its peak, 10 ms window mean and spread, and onsets.
 * waitForFrames polls the file size until enough frames exist.
 */
#include "tests/support/AudioFiles.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

namespace platform::testing_audio {
namespace {

using Bytes = std::vector<uint8_t>;

// Writes the low `bytes` bytes of the value, most significant first.
void putBigEndian(Bytes& out, uint32_t value, int bytes) {
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        out.push_back(uint8_t(value >> shift));
}

void putLittleEndian(Bytes& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(value >> (8 * i)));
}

// Uses 7 bits per byte, most significant group first, with the high bit set on every byte but the
// last. For example, 480 splits into groups 0x60 and 0x03 and is written as 0x83 0x60. Five groups
// cover 32 bits.
void putVariableLength(Bytes& out, uint32_t value) {
    uint8_t groups[5];
    int count = 0;
    do {
        groups[count++] = value & 0x7F;
        value >>= 7;
    } while (value);
    while (count--) out.push_back(groups[count] | (count ? 0x80 : 0));
}

// Holds an absolute tick and the raw message bytes. writeMidi converts the tick into a delta from
// the previous event.
struct Event {
    int tick;
    Bytes bytes;
};

// Writes the whole buffer, replacing any file already there.
void writeFile(const std::filesystem::path& file, const Bytes& bytes) {
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

void writeMidi(const std::filesystem::path& file, const std::vector<Note>& notes, int endTick) {
    std::vector<Event> events;
    for (const Note& note : notes) {
        // The note on is on channel 0 with velocity 110, and the matching note off falls
        // lengthTicks later.
        events.push_back({note.startTick, {0x90, uint8_t(note.key), 110}});
        events.push_back({note.startTick + note.lengthTicks, {0x80, uint8_t(note.key), 0}});
    }
    // Note offs before note ons of the same tick, so a repeated key sounds again.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.bytes[0] < b.bytes[0];
    });
    // The end of track is appended after the sort, so it is always the last event.
    events.push_back({endTick, {0xFF, 0x2F, 0x00}});

    Bytes track = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,  // 500000 us a quarter
                   0x00, 0xC0, 16};                           // drawbar organ
    // Each event is written as its delta from the previous event. For example, events at ticks 0,
    // 480 and 960 give deltas 0, 480 and 480.
    int tick = 0;
    for (const Event& event : events) {
        putVariableLength(track, uint32_t(event.tick - tick));
        track.insert(track.end(), event.bytes.begin(), event.bytes.end());
        tick = event.tick;
    }
    Bytes midi = {'M', 'T', 'h', 'd'};
    // The header chunk's length is always 6.
    putBigEndian(midi, 6, 4);
    putBigEndian(midi, 0, 2);    // format 0
    putBigEndian(midi, 1, 2);    // one track
    putBigEndian(midi, 480, 2);  // ticks a quarter
    midi.insert(midi.end(), {'M', 'T', 'r', 'k'});
    // The track length is known only once the track is built, so it is written after the events
    // are encoded.
    putBigEndian(midi, uint32_t(track.size()), 4);
    midi.insert(midi.end(), track.begin(), track.end());
    writeFile(file, midi);
}

void writeLevelWav(const std::filesystem::path& file, int16_t level, double seconds) {
    // For example, 0.5 s gives 22050 frames × 2 channels × 2 bytes = 88200 data bytes. The RIFF
    // size then adds the 36 header bytes after it.
    const uint32_t dataBytes = uint32_t(framesOf(seconds) * kChannels * 2);
    Bytes wav = {'R', 'I', 'F', 'F'};
    putLittleEndian(wav, 36 + dataBytes, 4);
    wav.insert(wav.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    putLittleEndian(wav, 16, 4);
    putLittleEndian(wav, 1, 2);  // PCM
    putLittleEndian(wav, kChannels, 2);
    putLittleEndian(wav, kRate, 4);
    putLittleEndian(wav, kRate * kChannels * 2, 4);
    putLittleEndian(wav, kChannels * 2, 2);
    putLittleEndian(wav, 16, 2);
    wav.insert(wav.end(), {'d', 'a', 't', 'a'});
    putLittleEndian(wav, dataBytes, 4);
    // Writes one sample per 2 bytes, so both channels of each frame hold the same level.
    for (uint32_t i = 0; i < dataBytes / 2; ++i) putLittleEndian(wav, uint16_t(level), 2);
    writeFile(file, wav);
}

// The file has no header, so every 4-byte frame is sample data. The left sample is the frame's
// first two bytes, little-endian. A trailing partial frame is ignored.
RenderedAudio::RenderedAudio(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    const std::size_t frameBytes = kChannels * 2;
    for (std::size_t at = 0; at + frameBytes <= bytes.size(); at += frameBytes) {
        left_.push_back(int16_t(uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8));
    }
}

// `to` is clamped to the frame count, and an empty range gives 0.
int RenderedAudio::peak(std::size_t from, std::size_t to) const {
    int largest = 0;
    for (std::size_t i = from; i < std::min(to, left_.size()); ++i) {
        largest = std::max(largest, std::abs(int(left_[i])));
    }
    return largest;
}

double RenderedAudio::windowMean(std::size_t from) const {
    // framesOf(0.01) is 441 frames. Near the end the window is shorter, and with no frames left
    // the result is 0.
    const std::size_t to = std::min(from + framesOf(0.01), left_.size());
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += left_[i];
    return to > from ? sum / double(to - from) : 0;
}

// Returns the root mean square deviation from windowMean over the same window.
double RenderedAudio::windowSpread(std::size_t from) const {
    const std::size_t to = std::min(from + framesOf(0.01), left_.size());
    const double mean = windowMean(from);
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += (left_[i] - mean) * (left_[i] - mean);
    return to > from ? std::sqrt(sum / double(to - from)) : 0;
}

std::vector<double> RenderedAudio::onsets(int level) const {
    std::vector<double> times;
    // quietRun starts at the threshold of 882 frames (20 ms), so a loud first frame already counts
    // as an onset. Each loud frame resets the run to 0.
    std::size_t quietRun = framesOf(0.02);
    for (std::size_t i = 0; i < left_.size(); ++i) {
        const bool loud = std::abs(int(left_[i])) >= level;
        if (loud && quietRun >= framesOf(0.02)) times.push_back(double(i) / kRate);
        quietRun = loud ? 0 : quietRun + 1;
    }
    return times;
}

// Polls the size every 5 ms for up to 15 s. On timeout it returns the last count read, which can
// be below `frames`.
std::size_t waitForFrames(const std::filesystem::path& file, std::size_t frames) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    std::size_t have = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        std::error_code error;
        have = std::filesystem::file_size(file, error) / (kChannels * 2);
        if (!error && have >= frames) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return have;
}

}  // namespace platform::testing_audio
