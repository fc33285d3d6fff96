/*
 * Computes how long a standard MIDI file plays, up to its latest event, without playing it.
 * midiLengthSeconds checks the header, then walks each MTrk chunk; lastTickOfTrack steps through
 * its events with readEvent, which keeps running status and collects tempo changes from every
 * track into one list. secondsAt turns the latest tick into seconds, at a fixed SMPTE rate or by
 * summing the stretches between tempo changes. A bad header gives no value; a broken track ends at
 * its last whole event.
 */
#include "platform/midi/MidiLength.h"

#include <algorithm>
#include <vector>

namespace platform {
namespace {

// The tempo before any tempo change: half a second per quarter note.
constexpr uint32_t kDefaultMicrosecondsPerQuarter = 500000;

struct TempoChange {
    uint64_t tick;
    uint32_t microsecondsPerQuarter;
};

// Reads the bytes of one chunk front to back; every read checks the end first.
class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    bool atEnd() const { return at_ >= bytes_.size(); }
    std::size_t remaining() const { return bytes_.size() - at_; }

    std::optional<uint8_t> byte() {
        if (atEnd()) return std::nullopt;
        return bytes_[at_++];
    }

    std::optional<uint8_t> peek() const {
        if (atEnd()) return std::nullopt;
        return bytes_[at_];
    }

    // Fewer than count bytes left returns nothing and moves nothing. Example: 00 00 01 E0 with
    // count 4 gives 480.
    std::optional<uint32_t> bigEndian(int count) {
        if (remaining() < std::size_t(count)) return std::nullopt;
        uint32_t value = 0;
        for (int i = 0; i < count; ++i) value = value << 8 | bytes_[at_++];
        return value;
    }

    // A variable-length quantity: at most four bytes of seven bits each.
    std::optional<uint32_t> variableLength() {
        // Each byte adds its low seven bits; a clear high bit ends the number. Example: 81 00
        // gives 128; a fifth continued byte gives nothing.
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const std::optional<uint8_t> next = byte();
            if (!next) return std::nullopt;
            value = value << 7 | (*next & 0x7F);
            if (!(*next & 0x80)) return value;
        }
        return std::nullopt;
    }

    // Compares against what remains before moving, so any count fails without moving past the end.
    bool skip(uint64_t count) {
        if (remaining() < count) return false;
        at_ += std::size_t(count);
        return true;
    }

    std::optional<std::span<const uint8_t>> take(uint64_t count) {
        if (remaining() < count) return std::nullopt;
        const std::span<const uint8_t> part = bytes_.subspan(at_, std::size_t(count));
        at_ += std::size_t(count);
        return part;
    }

private:
    std::span<const uint8_t> bytes_;
    std::size_t at_ = 0;
};

// Program change and channel pressure carry one data byte, every other channel message two.
int channelDataBytes(uint8_t status) {
    const uint8_t kind = status & 0xF0;
    return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

// Reads one event after its delta time; false when the track breaks off or goes wrong.
// Sets ended at the end-of-track mark and records tempo changes.
bool readEvent(ByteReader& track, uint64_t tick, uint8_t& runningStatus, bool& ended,
               std::vector<TempoChange>& tempos) {
    const std::optional<uint8_t> first = track.peek();
    if (!first) return false;
    uint8_t status = runningStatus;
    // A byte with its high bit set is a new status and is consumed; otherwise it is data and the
    // previous status applies again.
    if (*first & 0x80) {
        status = *first;
        track.byte();
    }
    // A meta event: type, length, data. It ends running status.
    if (status == 0xFF) {
        runningStatus = 0;
        const auto type = track.byte();
        const auto length = type ? track.variableLength() : std::nullopt;
        const auto data = length ? track.take(*length) : std::nullopt;
        if (!data) return false;
        if (*type == 0x2F) ended = true;
        // Tempo is three big-endian bytes of microseconds per quarter; zero is ignored, so the
        // previous tempo stays.
        if (*type == 0x51 && data->size() >= 3) {
            const uint32_t perQuarter =
                uint32_t((*data)[0]) << 16 | uint32_t((*data)[1]) << 8 | (*data)[2];
            if (perQuarter > 0) tempos.push_back({tick, perQuarter});
        }
        return true;
    }
    if (status == 0xF0 || status == 0xF7) {
        runningStatus = 0;
        const auto length = track.variableLength();
        return length && track.skip(*length);
    }
    // Reached with no running status before a data byte, or with a system status not handled
    // above: the track stops here.
    if (status < 0x80 || status > 0xEF) return false;
    runningStatus = status;
    // A byte with its high bit set in place of data ends the track.
    for (int i = 0; i < channelDataBytes(status); ++i) {
        const auto data = track.byte();
        if (!data || (*data & 0x80)) return false;
    }
    return true;
}

// The tick of the track's last whole event.
uint64_t lastTickOfTrack(std::span<const uint8_t> bytes, std::vector<TempoChange>& tempos) {
    ByteReader track(bytes);
    uint64_t tick = 0;
    uint64_t lastTick = 0;
    uint8_t runningStatus = 0;
    bool ended = false;
    while (!ended && !track.atEnd()) {
        const std::optional<uint32_t> delta = track.variableLength();
        // The event's tick is passed before tick advances, so a failed event leaves lastTick at
        // the previous whole event. Example: deltas 0 and 96, then a cut event, give 96.
        if (!delta || !readEvent(track, tick + *delta, runningStatus, ended, tempos)) break;
        tick += *delta;
        lastTick = tick;
    }
    return lastTick;
}

struct Timing {
    bool smpte;
    double secondsPerTick;  // SMPTE only
    uint32_t ticksPerQuarter;
};

std::optional<Timing> timingOf(uint16_t division) {
    // SMPTE: the high byte is minus the frames per second, the low byte ticks per frame. Example:
    // E7 28 gives 25 frames of 40 ticks, 1/1000 s a tick.
    if (division & 0x8000) {
        const int framesPerSecond = -int(int8_t(division >> 8));
        const int ticksPerFrame = division & 0xFF;
        if (framesPerSecond <= 0 || ticksPerFrame == 0) return std::nullopt;
        return Timing{true, 1.0 / (double(framesPerSecond) * ticksPerFrame), 0};
    }
    // Otherwise the division is ticks per quarter; zero would divide by zero below.
    if (division == 0) return std::nullopt;
    return Timing{false, 0, division};
}

double secondsAt(uint64_t tick, const Timing& timing, std::vector<TempoChange>& tempos) {
    if (timing.smpte) return double(tick) * timing.secondsPerTick;
    // Stable by tick, so among equal ticks the later track's change comes last and wins.
    std::stable_sort(tempos.begin(), tempos.end(),
                     [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
    double seconds = 0;
    uint64_t from = 0;
    uint32_t perQuarter = kDefaultMicrosecondsPerQuarter;
    // Example: 480 ticks per quarter, a change to 250000 at tick 480, last tick 960: 0.5 s plus
    // 0.25 s, 0.75 s in all. Changes at or after the last tick add nothing.
    for (const TempoChange& change : tempos) {
        if (change.tick >= tick) break;
        seconds += double(change.tick - from) * perQuarter / 1e6 / timing.ticksPerQuarter;
        from = change.tick;
        perQuarter = change.microsecondsPerQuarter;
    }
    return seconds + double(tick - from) * perQuarter / 1e6 / timing.ticksPerQuarter;
}

}  // namespace

std::optional<double> midiLengthSeconds(std::span<const uint8_t> file) {
    ByteReader reader(file);
    const auto header = reader.take(4);
    if (!header || !std::equal(header->begin(), header->end(), "MThd")) return std::nullopt;
    const auto headerLength = reader.bigEndian(4);
    // Six bytes hold format, track count and division; fewer cannot.
    if (!headerLength || *headerLength < 6) return std::nullopt;
    reader.bigEndian(2);  // the format: every track counts alike for the length
    reader.bigEndian(2);  // the track count: the MTrk chunks themselves are counted
    const auto division = reader.bigEndian(2);
    // Header bytes past these six are skipped; a header longer than the file gives nothing.
    if (!division || !reader.skip(*headerLength - 6)) return std::nullopt;
    const std::optional<Timing> timing = timingOf(uint16_t(*division));
    if (!timing) return std::nullopt;

    std::vector<TempoChange> tempos;
    uint64_t lastTick = 0;
    bool anyTrack = false;
    // Each chunk needs eight bytes of id and length; fewer trailing bytes are ignored, as are
    // chunks of other ids.
    while (reader.remaining() >= 8) {
        const auto id = reader.take(4);
        // Eight bytes remained, so the id and this length are both present.
        const uint32_t length = *reader.bigEndian(4);
        // A chunk cut short by the end of the file keeps what it has.
        const auto body = reader.take(std::min<uint64_t>(length, reader.remaining()));
        if (!std::equal(id->begin(), id->end(), "MTrk")) continue;
        anyTrack = true;
        lastTick = std::max(lastTick, lastTickOfTrack(*body, tempos));
    }
    // A file with no MTrk chunk has no length; tracks without events give 0 seconds.
    if (!anyTrack) return std::nullopt;
    return secondsAt(lastTick, *timing, tempos);
}

}  // namespace platform
