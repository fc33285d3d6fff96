#include "platform/AudioPlayer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/AudioLibrary.h"
#include "platform/FluidMusic.h"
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

std::optional<std::vector<uint8_t>> readMidiFile(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size > kLargestMidiFile) return std::nullopt;
    std::vector<uint8_t> bytes(size);
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size))) return std::nullopt;
    return bytes;
}

void appendLe(std::vector<uint8_t>& bytes, uint32_t value, int size) {
    for (int byte = 0; byte < size; ++byte) bytes.push_back(uint8_t(value >> (8 * byte)));
}

// The default sound: a two-note chime of 0.2 s, 16-bit mono, as a WAV file in memory that
// SDL_mixer converts to the device's format like any effect.
std::vector<uint8_t> defaultSoundWav() {
    constexpr double kPi = 3.14159265358979323846;
    constexpr int kFrames = kSampleRate / 5;
    constexpr int kSecondNote = kSampleRate * 2 / 25;  // after 80 ms
    constexpr int kRamp = kSampleRate / 200;           // 5 ms in and out, so nothing clicks
    std::vector<uint8_t> wav;
    const auto tag = [&wav](const char* text) { wav.insert(wav.end(), text, text + 4); };
    tag("RIFF");
    appendLe(wav, 36 + 2 * kFrames, 4);
    tag("WAVE");
    tag("fmt ");
    appendLe(wav, 16, 4);
    appendLe(wav, 1, 2);  // PCM
    appendLe(wav, 1, 2);  // mono
    appendLe(wav, kSampleRate, 4);
    appendLe(wav, 2 * kSampleRate, 4);
    appendLe(wav, 2, 2);
    appendLe(wav, 16, 2);
    tag("data");
    appendLe(wav, 2 * kFrames, 4);
    for (int frame = 0; frame < kFrames; ++frame) {
        const bool second = frame >= kSecondNote;
        const int noteFrame = second ? frame - kSecondNote : frame;
        const double frequency = second ? 987.77 : 1318.51;  // B5 after E6
        const double t = double(noteFrame) / kSampleRate;
        double level = 0.35 * std::exp(-t * 12.0);
        level *= std::min(1.0, double(noteFrame) / kRamp);
        level *= std::min(1.0, double(kFrames - 1 - frame) / kRamp);
        const double sample =
            level * (std::sin(2 * kPi * frequency * t) + 0.3 * std::sin(4 * kPi * frequency * t));
        appendLe(wav, uint32_t(int16_t(std::lround(sample * 32767 / 1.3))), 2);
    }
    return wav;
}

// Whether the folder holds any file: a game with music has its pieces there.
bool holdsAFile(const std::filesystem::path& folder) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->is_regular_file(error)) return true;
    }
    return false;
}

}  // namespace

AudioPlayer::AudioPlayer(const std::filesystem::path& soundFontFolder)
    : soundFontFolder_(soundFontFolder) {}

AudioPlayer::~AudioPlayer() {
    if (preparing_.joinable()) preparing_.join();
    if (!open_) return;
    music_.reset();
    library_->Mix_HaltChannel(kSoundChannel);
    if (sound_) library_->Mix_FreeChunk(sound_);
    if (defaultSound_) library_->Mix_FreeChunk(defaultSound_);
    library_->Mix_CloseAudio();
    library_->Mix_Quit();
    library_->SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mixerTaken = false;
}

void AudioPlayer::prepareMusic() {
    if (tried_ || !holdsAFile(soundFontFolder_)) return;
    tried_ = true;
    preparing_ = std::thread([this] { open(true); });
}

void AudioPlayer::settle() {
    if (preparing_.joinable()) preparing_.join();
    if (tried_) return;
    tried_ = true;
    open(false);
}

bool AudioPlayer::hasDevice() {
    settle();
    return open_;
}

const std::filesystem::path& AudioPlayer::soundFont() {
    settle();
    return soundFont_;
}

void AudioPlayer::open(bool withSynthesizer) {
    library_ = AudioLibrary::get();
    if (!library_ || mixerTaken.exchange(true)) return;
    if (library_->SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        mixerTaken = false;
        return;
    }
    if (library_->Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kChannels, kBufferFrames) != 0) {
        library_->SDL_QuitSubSystem(SDL_INIT_AUDIO);
        mixerTaken = false;
        return;
    }
    open_ = true;
    library_->Mix_AllocateChannels(1);
    const std::vector<uint8_t> chime = defaultSoundWav();
    defaultSound_ =
        library_->Mix_LoadWAV_RW(library_->SDL_RWFromConstMem(chime.data(), int(chime.size())), 1);
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::absolute(soundFontFolder_, error);
    soundFont_ = findSoundFont(error ? soundFontFolder_ : folder);
    if (withSynthesizer) music_ = std::make_unique<FluidMusic>(*library_, soundFont_);
}

void AudioPlayer::playMusic(const std::filesystem::path& midiFile, Repeat repeat) {
    settle();
    if (!open_) return;
    if (music_) music_->stop();
    // The piece's length sets the loop; a file without one is no MIDI file we can play.
    const std::optional<std::vector<uint8_t>> bytes = readMidiFile(midiFile);
    const std::optional<double> seconds = bytes ? midiLengthSeconds(*bytes) : std::nullopt;
    if (!seconds) return;
    // The synthesizer comes with the first piece: a game without music never pays for it.
    if (!music_) music_ = std::make_unique<FluidMusic>(*library_, soundFont_);
    // Play the very bytes that were measured.
    music_->play(*bytes, *seconds, repeat == Repeat::Loop);
}

void AudioPlayer::stopMusic() {
    // Nothing plays before the device is open: stopping never opens it.
    if (preparing_.joinable()) preparing_.join();
    if (music_) music_->stop();
}

void AudioPlayer::playSound(const std::filesystem::path& wavFile) {
    if (!tried_) {
        // The first effect of a game without music opens the device on a thread of its own
        // and starts there, a moment later, so that the page it belongs to is not held up.
        tried_ = true;
        preparing_ = std::thread([this, wavFile] {
            open(false);
            startSound(wavFile);
        });
        return;
    }
    settle();
    startSound(wavFile);
}

void AudioPlayer::startSound(const std::filesystem::path& wavFile) {
    if (!open_) return;
    // A new effect always ends the one still playing, even when the new file cannot play.
    library_->Mix_HaltChannel(kSoundChannel);
    if (sound_) library_->Mix_FreeChunk(sound_);
    sound_ = nullptr;
    std::error_code error;
    if (!std::filesystem::exists(wavFile, error)) {
        if (defaultSound_) library_->Mix_PlayChannel(kSoundChannel, defaultSound_, 0);
        return;
    }
    sound_ = library_->Mix_LoadWAV(wavFile.c_str());
    if (sound_) library_->Mix_PlayChannel(kSoundChannel, sound_, 0);
}

}  // namespace platform
