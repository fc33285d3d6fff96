/*
 * Checks midiLengthSeconds on hand-built Standard MIDI File bytes. Small builders assemble
 * big-endian numbers, chunks, headers, tempo events and tracks with variable-length delta times,
 * and a table of cases pairs each file with its expected length in seconds. A length that is
 * absent marks a file the function must reject. Cases cover tempo maps across tracks, SMPTE
 * timing, running status, and files that end or break part way through.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "platform/midi/MidiLength.h"

namespace platform {
namespace {

using Bytes = std::vector<uint8_t>;

// Appends b to a copy of a; the builders below chain it to join pieces of a file.
Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Writes the low count bytes of value, most significant first; 480 with count 2 gives 0x01, 0xE0.
Bytes bigEndian(uint32_t value, int count) {
    Bytes out;
    for (int shift = 8 * (count - 1); shift >= 0; shift -= 8)
        out.push_back(uint8_t(value >> shift));
    return out;
}

// Four-byte id, a four-byte big-endian body length, then the body.
Bytes chunk(const char* id, const Bytes& body) {
    return Bytes(id, id + 4) + bigEndian(uint32_t(body.size()), 4) + body;
}

Bytes header(uint16_t division, uint16_t format = 0, uint16_t tracks = 1) {
    return chunk("MThd", bigEndian(format, 2) + bigEndian(tracks, 2) + bigEndian(division, 2));
}

Bytes tempo(uint32_t microsecondsPerQuarter) {
    // Meta event 0x51, whose three data bytes give microseconds per quarter note.
    return Bytes{0xFF, 0x51, 0x03} + bigEndian(microsecondsPerQuarter, 3);
}
const Bytes kEnd = {0xFF, 0x2F, 0x00};
const Bytes kNoteOn = {0x90, 60, 100};
const Bytes kNoteOff = {0x80, 60, 0};
const Bytes kFiveByteDelta = {0x81, 0x80, 0x80, 0x80, 0x00};

// A track of (delta, event) pairs; the delta goes in as a variable-length quantity.
Bytes track(std::initializer_list<std::pair<uint32_t, Bytes>> events) {
    Bytes body;
    for (const auto& [delta, event] : events) {
        // 960 (0x3C0) keeps 0x40 as its last group, then puts 0x87 in front, giving 0x87 0x40;
        // every group except the last has its top bit set.
        Bytes groups{uint8_t(delta & 0x7F)};
        for (uint32_t rest = delta >> 7; rest; rest >>= 7)
            groups.insert(groups.begin(), uint8_t(0x80 | (rest & 0x7F)));
        body = body + groups + event;
    }
    return chunk("MTrk", body);
}

Bytes cut(Bytes bytes, std::size_t drop) {
    // Removes the last drop bytes, leaving a file that ends part way through an event.
    bytes.resize(bytes.size() - drop);
    return bytes;
}

struct Case {
    std::string name;
    Bytes file;
    // Absent when the file must be rejected.
    std::optional<double> seconds;
};

TEST(MidiLength, LengthFollowsTheTempoMapToTheLastEvent) {
    // The default tempo is 0.5 s a quarter, so 960 ticks at 480 ticks a quarter is 1.0 s. The
    // tempo change gives 480 ticks at 0.5 s plus 480 ticks at 0.25 s, or 0.75 s. The SMPTE
    // division 0xE728 is −25 frames of 40 ticks, 1000 ticks a second, so 1500 ticks is 1.5 s and
    // the tempo event has no effect. The length bytes 0x83 0x60 are 480 ticks, or 0.5 s.
    const Case cases[] = {
        {"default tempo, 480 ticks a quarter",
         header(480) + track({{0, kNoteOn}, {960, kNoteOff}, {0, kEnd}}), 1.0},
        {"end of track after a rest counts",
         header(480) + track({{0, kNoteOn}, {480, kNoteOff}, {480, kEnd}}), 1.0},
        {"tempo doubles half way",
         header(480) + track({{0, tempo(500000)}, {480, tempo(250000)}, {480, kEnd}}), 0.75},
        {"tempo of the first track times the second",
         header(480, 1, 2) + track({{0, tempo(1000000)}, {0, kEnd}}) +
             track({{0, kNoteOn}, {480, kNoteOff}, {0, kEnd}}),
         1.0},
        {"the longest track sets the length",
         header(480, 1, 2) + track({{1920, kEnd}}) + track({{0, kNoteOn}, {480, kNoteOff}}), 2.0},
        {"running status and a system exclusive",
         header(96) + track({{0, {0xF0, 0x02, 0x7E, 0xF7}},
                             {0, kNoteOn},
                             {48, {60, 0}},
                             {48, {64, 90}},
                             {96, {0xC0, 5}},
                             {0, kEnd}}),
         1.0},
        {"SMPTE: 25 frames of 40 ticks a second",
         header(uint16_t(0xE728)) + track({{0, tempo(100000)}, {1500, kEnd}}), 1.5},
        {"unknown chunk is passed over",
         header(480) + chunk("XTRA", {1, 2, 3}) + track({{960, kEnd}}), 1.0},
        {"track without end mark ends at its last event",
         header(480) + track({{0, kNoteOn}, {480, kNoteOff}}), 0.5},
        {"event cut by the end of the file is not counted",
         cut(header(480) + track({{0, kNoteOn}, {480, kNoteOff}, {480, kNoteOn}}), 1), 0.5},
        {"chunk length beyond the file",
         header(480) + Bytes{'M', 'T', 'r', 'k', 0x7F, 0xFF, 0xFF, 0xFF, 0x83, 0x60} + kNoteOn,
         0.5},
        {"system message ends the track",
         header(480) + track({{480, kNoteOn}, {480, {0xF4}}, {480, kEnd}}), 0.5},
        {"data byte with no running status ends the track",
         header(480) + track({{480, kNoteOn}}) + track({{960, {60, 0}}}), 0.5},
        {"delta time of five bytes ends the track",
         header(480) + track({{480, kNoteOn}}) + chunk("MTrk", kFiveByteDelta + kEnd), 0.5},
        {"tempo of zero is ignored", header(480) + track({{0, tempo(0)}, {480, kEnd}}), 0.5},
        {"empty track", header(480) + track({}), 0.0},
        {"no bytes", {}, std::nullopt},
        {"header name only", Bytes{'M', 'T', 'h', 'd'}, std::nullopt},
        {"not a MIDI file", chunk("RIFF", Bytes(6, 0)) + track({{480, kEnd}}), std::nullopt},
        {"header shorter than six bytes", chunk("MThd", {0, 0, 0, 1}) + track({{480, kEnd}}),
         std::nullopt},
        {"division zero", header(0) + track({{480, kEnd}}), std::nullopt},
        {"no track at all", header(480), std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<double> seconds = midiLengthSeconds(c.file);
        // ASSERT stops at the first case whose acceptance is wrong, naming it.
        ASSERT_EQ(seconds.has_value(), c.seconds.has_value()) << c.name;
        if (seconds) {
            EXPECT_NEAR(*seconds, *c.seconds, 1e-9) << c.name;
        }
    }
}

}  // namespace
}  // namespace platform
