/*
 * Checks the bytes of a MIDI file and a WAV file against a narrow layout. Each returns an empty
 * string when the bytes fit, else a short reason. checkMidiFile checks the fixed 22 bytes of the
 * header and the one track chunk header, then hands the rest to walkTrack. walkTrack steps through
 * every event and counts notes per channel and key, so each started note must be stopped before
 * the end-of-track event. checkWavFile accepts only the 44-byte header of 16-bit mono PCM, then
 * scans every sample for the largest magnitude. Both set their output to 0 first, so a header
 * failure leaves it at 0.
 */
#include "tests/tools/MediaFiles.h"

#include <cstdint>
#include <cstdlib>
#include <map>

namespace {

// Reads `count` bytes from `at` with the most significant first: bytes 00 00 00 06 give 6.
std::uint32_t bigEndian(const std::string& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Reads from the last byte down, so the byte at `at` ends up least significant: bytes 10 00 give
// 16.
std::uint32_t littleEndian(const std::string& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Walks the events of a track body; returns an empty string when they are well formed.
std::string walkTrack(const std::string& track, int& notes) {
    std::map<int, int> sounding;  // channel * 128 + key -> count
    std::size_t at = 0;
    // Past the end it yields -1 instead of reading, so every caller tests for a negative value.
    auto byte = [&]() { return at < track.size() ? static_cast<unsigned char>(track[at++]) : -1; };
    while (at < track.size()) {
        // A delta time is a variable-length number: a byte with bit 7 set means another byte
        // follows. b starts at 0x80 only to enter the loop, and a fifth byte fails.
        for (int i = 0, b = 0x80; (b & 0x80) != 0; ++i) {
            if (i == 4 || (b = byte()) < 0) return "bad delta time";
        }
        const int status = byte();
        if (status == 0xFF) {
            const int type = byte();
            const int length = byte();
            // The meta length is taken from a single byte, and the skipped bytes must lie inside
            // the track.
            if (type < 0 || length < 0 || at + length > track.size()) return "bad meta event";
            at += length;
            if (type == 0x2F) {
                // The end-of-track event must be the last bytes of the chunk, and every note count
                // must be back to zero.
                if (at != track.size()) return "end of track before the chunk's end";
                for (const auto& [key, count] : sounding) {
                    if (count != 0) return "a note is never stopped";
                }
                return {};
            }
        } else if (status >= 0x80 && status < 0xF0) {
            const int kind = status & 0xF0;
            const int first = byte();
            // Program change (0xC0) and channel pressure (0xD0) carry one data byte, and the
            // others carry two.
            const int second = (kind == 0xC0 || kind == 0xD0) ? 0 : byte();
            // A data byte above 127 is refused, so running status is not accepted.
            if (first < 0 || second < 0 || first > 127 || second > 127) return "bad data byte";
            // Channel 2, key 60 gives 2 * 128 + 60 = 316.
            const int key = (status & 0x0F) * 128 + first;
            // A note-on with velocity 0 counts as a note-off.
            if (kind == 0x90 && second > 0) {
                ++sounding[key];
                ++notes;
            } else if (kind == 0x80 || kind == 0x90) {
                // The post-decrement tests the count before the stop: 0 means that nothing was
                // sounding on that key.
                if (sounding[key]-- <= 0) return "a note stopped that never started";
            }
        } else {
            return "unexpected status byte";
        }
    }
    return "no end-of-track event";
}

}  // namespace

std::string checkMidiFile(const std::string& bytes, int& notes) {
    notes = 0;
    // The 22 bytes cover the 14-byte header chunk and the 8-byte track chunk header.
    if (bytes.size() < 22 || bytes.compare(0, 4, "MThd") != 0 || bigEndian(bytes, 4, 4) != 6) {
        return "no MIDI header";
    }
    if (bigEndian(bytes, 8, 2) != 0 || bigEndian(bytes, 10, 2) != 1)
        return "not one track of format 0";
    // With bit 15 set the division is SMPTE timing, so only ticks per quarter note pass.
    if (bigEndian(bytes, 12, 2) == 0 || (bigEndian(bytes, 12, 2) & 0x8000) != 0)
        return "bad division";
    if (bytes.compare(14, 4, "MTrk") != 0) return "no track chunk";
    if (bigEndian(bytes, 18, 4) != bytes.size() - 22) return "track length differs from the file";
    return walkTrack(bytes.substr(22), notes);
}

std::string checkWavFile(const std::string& bytes, int& peak) {
    peak = 0;
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 ||
        bytes.compare(8, 8, "WAVEfmt ") != 0) {
        return "no RIFF WAVE header";
    }
    // The RIFF size counts every byte after the first 8.
    if (littleEndian(bytes, 4, 4) != bytes.size() - 8) return "RIFF size differs from the file";
    const std::uint32_t rate = littleEndian(bytes, 24, 4);
    if (littleEndian(bytes, 16, 4) != 16 || littleEndian(bytes, 20, 2) != 1 ||
        littleEndian(bytes, 22, 2) != 1 || littleEndian(bytes, 34, 2) != 16 ||
        littleEndian(bytes, 28, 4) != rate * 2 || littleEndian(bytes, 32, 2) != 2) {
        return "not 16-bit mono PCM";
    }
    // The data chunk must start at byte 36 and run to the end of the file.
    if (bytes.compare(36, 4, "data") != 0 || littleEndian(bytes, 40, 4) != bytes.size() - 44) {
        return "data chunk size differs from the file";
    }
    // An odd trailing byte is never read. Taking abs of an int turns -32768 into 32768.
    for (std::size_t at = 44; at + 1 < bytes.size(); at += 2) {
        const auto sample = static_cast<std::int16_t>(littleEndian(bytes, at, 2));
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return {};
}
