/*
 * Builds the game's theme as a format-0 MIDI file and two sound effects as WAV files, all as
 * in-memory byte strings. The theme's messages are collected in a Track. Track orders them by tick
 * and then by insertion, and writes them once as a single chunk of delta-timed events. The sound
 * effects are synthesised as samples between -1 and 1, which wavFile then encodes.
 */
#include "tools/sample_game/Music.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace sample_game {
namespace {

constexpr int kTicksPerQuarter = 480;
constexpr int kBar = 4 * kTicksPerQuarter;

void appendBigEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<char>(value >> (8 * i)));
}

void appendLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i)));
}

// MIDI variable-length quantity: 7-bit groups, most significant first, with the top bit set on
// every byte but the last. For example, 480 becomes 0x83 0x60. Five groups cover any 32-bit value.
void appendVariableLength(std::string& out, std::uint32_t value) {
    std::uint8_t groups[5];
    int count = 0;
    do {
        groups[count++] = value & 0x7F;
        value >>= 7;
    } while (value != 0);
    while (count > 1) out.push_back(static_cast<char>(groups[--count] | 0x80));
    out.push_back(static_cast<char>(groups[0]));
}

// Timed MIDI messages, written in time order as one track.
class Track {
public:
    void message(std::uint32_t tick, std::initializer_list<std::uint8_t> bytes) {
        // The running counter breaks ties, so messages at the same tick keep the order they were
        // added. The map then yields them in increasing tick order, so deltas in chunk never go
        // negative.
        events_.emplace(std::make_pair(tick, order_++), std::string(bytes.begin(), bytes.end()));
    }
    // A quarter note starting at tick 0 sends its note-on at 0 and its note-off at 479.
    void note(int channel, std::uint32_t start, std::uint32_t length, int key, int velocity) {
        const auto ch = static_cast<std::uint8_t>(channel);
        message(start, {static_cast<std::uint8_t>(0x90 | ch), static_cast<std::uint8_t>(key),
                        static_cast<std::uint8_t>(velocity)});
        // Note-offs sort before note-ons of the same tick by coming a tick early.
        message(start + length - 1,
                {static_cast<std::uint8_t>(0x80 | ch), static_cast<std::uint8_t>(key), 0});
    }
    std::string chunk(std::uint32_t endTick) const {
        std::string body;
        std::uint32_t now = 0;
        for (const auto& [key, bytes] : events_) {
            appendVariableLength(body, key.first - now);
            body += bytes;
            now = key.first;
        }
        // The end-of-track event waits until endTick, so the track lasts exactly the given length
        // even after the last note-off.
        appendVariableLength(body, endTick - now);
        body += std::string("\xFF\x2F\x00", 3);
        std::string chunk = "MTrk";
        appendBigEndian(chunk, static_cast<std::uint32_t>(body.size()), 4);
        return chunk + body;
    }

private:
    std::map<std::pair<std::uint32_t, int>, std::string> events_;
    int order_ = 0;
};

struct Note {
    int key;    // 0 for a rest
    int beats;  // in quarter notes
};

}  // namespace

std::string themeMidiFile() {
    Track track;
    constexpr std::uint32_t tempo = 600000;  // microseconds a quarter: 100 beats a minute
    track.message(0, {0xFF, 0x51, 0x03, tempo >> 16, (tempo >> 8) & 0xFF, tempo & 0xFF});
    // Time signature 4/4: the denominator is sent as a power of two, 2^2 = 4.
    track.message(0, {0xFF, 0x58, 0x04, 4, 2, 24, 8});
    track.message(0, {0xC0, 0});   // piano
    track.message(0, {0xC1, 48});  // strings
    track.message(0, {0xC2, 32});  // acoustic bass
    // Controller 7 sets the channel volume: 70 for the strings on channel 1 and 90 for the bass on
    // channel 2.
    track.message(0, {0xB1, 7, 70});
    track.message(0, {0xB2, 7, 90});

    // The beats add up to 32, eight bars of 4/4, matching the 8 * kBar end of the track.
    const std::vector<Note> melody = {{64, 1}, {67, 1}, {72, 1}, {71, 1}, {69, 2}, {67, 2}, {65, 1},
                                      {69, 1}, {74, 1}, {72, 1}, {71, 3}, {0, 1},  {72, 1}, {71, 1},
                                      {69, 1}, {67, 1}, {65, 1}, {64, 1}, {62, 1}, {67, 1}, {64, 1},
                                      {67, 1}, {72, 1}, {74, 1}, {72, 4}};
    std::uint32_t tick = 0;
    for (const Note& n : melody) {
        const std::uint32_t length = n.beats * kTicksPerQuarter;
        if (n.key != 0) track.note(0, tick, length, n.key, 92);
        tick += length;
    }

    // One chord (root, third, fifth) per bar, its root an octave lower in the bass.
    const int chords[8][3] = {{60, 64, 67}, {60, 65, 69}, {62, 65, 69}, {62, 67, 71},
                              {60, 64, 69}, {62, 67, 71}, {60, 64, 67}, {60, 64, 67}};
    for (int bar = 0; bar < 8; ++bar) {
        for (int key : chords[bar]) track.note(1, bar * kBar, kBar, key - 12, 60);
        // The bass plays the root two octaves below the chord for half a bar, then the fifth above
        // that root. Bar 0 gives keys 36 and 43.
        track.note(2, bar * kBar, kBar / 2, chords[bar][0] - 24, 96);
        track.note(2, bar * kBar + kBar / 2, kBar / 2, chords[bar][0] - 17, 84);
    }

    std::string file = "MThd";
    // Header chunk: data length 6, format 0, one track, 480 ticks a quarter note.
    appendBigEndian(file, 6, 4);
    appendBigEndian(file, 0, 2);
    appendBigEndian(file, 1, 2);
    appendBigEndian(file, kTicksPerQuarter, 2);
    return file + track.chunk(8 * kBar);
}

namespace {

std::string wavFile(const std::vector<double>& samples) {
    std::string data;
    for (double s : samples) {
        // Clamping first means that overlapping sounds summing past full scale are clipped rather
        // than wrapped around.
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767));
        appendLittleEndian(data, static_cast<std::uint16_t>(value), 2);
    }
    std::string file = "RIFF";
    // The RIFF size counts what follows this field: 4 bytes for WAVE, 24 for the fmt chunk and 8
    // for the data header, hence 36 plus the samples.
    appendLittleEndian(file, static_cast<std::uint32_t>(36 + data.size()), 4);
    file += "WAVEfmt ";
    appendLittleEndian(file, 16, 4);
    appendLittleEndian(file, 1, 2);  // PCM
    appendLittleEndian(file, 1, 2);  // mono
    appendLittleEndian(file, kSampleRate, 4);
    appendLittleEndian(file, kSampleRate * 2, 4);
    appendLittleEndian(file, 2, 2);
    appendLittleEndian(file, 16, 2);
    file += "data";
    appendLittleEndian(file, static_cast<std::uint32_t>(data.size()), 4);
    return file + data;
}

// A struck bell: a few inharmonic partials, each dying away at its own rate.
void addBell(std::vector<double>& samples, double start, double frequency, double loudness) {
    // Each row gives a frequency ratio, a relative amplitude and a decay rate per second; the
    // higher partials die faster.
    const double partials[][3] = {
        {1.0, 1.0, 1.4}, {2.76, 0.45, 3.0}, {5.40, 0.25, 5.0}, {8.93, 0.12, 8.0}};
    // Samples before start are untouched. From there the bell is added onto what is already in the
    // vector, so bells overlap.
    const auto first = static_cast<std::size_t>(start * kSampleRate);
    for (std::size_t i = first; i < samples.size(); ++i) {
        const double t = static_cast<double>(i - first) / kSampleRate;
        // A 4 ms linear attack keeps the strike from starting with a jump.
        const double attack = std::min(1.0, t / 0.004);
        for (const auto& p : partials) {
            samples[i] += loudness * attack * p[1] * std::exp(-p[2] * t) *
                          std::sin(2 * M_PI * frequency * p[0] * t);
        }
    }
}

}  // namespace

std::string chimeWavFile() {
    // 1.2 s is 26,460 samples; the second bell enters at sample 3,528.
    std::vector<double> samples(static_cast<std::size_t>(1.2 * kSampleRate));
    addBell(samples, 0.0, 880.0, 0.32);
    addBell(samples, 0.16, 1318.5, 0.28);
    return wavFile(samples);
}

std::string clickWavFile() {
    std::vector<double> samples(static_cast<std::size_t>(0.06 * kSampleRate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // A bright 1800 Hz tone with a 6 ms time constant sits over a softer 420 Hz body lasting
        // about 20 ms, across 1,323 samples.
        samples[i] = 0.6 * std::exp(-t / 0.006) * std::sin(2 * M_PI * 1800 * t) +
                     0.25 * std::exp(-t / 0.02) * std::sin(2 * M_PI * 420 * t);
    }
    return wavFile(samples);
}

}  // namespace sample_game
