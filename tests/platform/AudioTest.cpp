/*
 * Drives AudioPlayer through SDL's disk audio driver, so every rendered sample lands in a raw file
 * that the tests read back to check timing and levels. SetUp writes the environment and a test
 * piece before any player exists, and player() creates the player lazily on first use, so each
 * player writes into the test's own temporary folder. A test plays music or sounds, waits until
 * enough frames are on disk, then measures onsets, peaks and windowed means through the
 * RenderedAudio helpers. The last two tests use no fixture and check that a player without a
 * device ignores every call, and that a second player in the process gets no device.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "platform/AudioPlayer.h"
#include "platform/testing/ScriptedMessageBoxes.h"
#include "tests/support/AudioFiles.h"
#include "tests/support/TempFolder.h"

namespace platform {
namespace {

using namespace testing_audio;

// Three short notes, then a rest up to the end of track at 0.5 s: the rest makes the
// restart of the loop stand out as a new onset.
constexpr double kPieceSeconds = 0.5;
const std::vector<Note> kThreeNotes = {{0, 96, 60}, {96, 96, 64}, {192, 96, 67}};
// Level handed to onsets() in every test that looks for where music starts or restarts.
constexpr int kOnsetLevel = 1500;
// A good header with a track of nonsense, which FluidSynth cannot load (looping it in
// FluidSynth's own player would spin forever).
const std::string kNonsenseMidi("MThd\0\0\0\6\0\0\0\1\1\xE0MTrk\0\0\0\4\xF5\xF5\xF5\xF5", 26);
// The disk driver may write one buffer after a change took effect; allow two.
constexpr std::size_t kSlack = 2 * 1024;

// Renders into a raw file through SDL's disk driver, in a folder of the test's own.
class RenderedPlayback : public ::testing::Test {
protected:
    // The variables must be set before the first call to player(), because SDL picks its driver
    // and output file when the device is opened.
    void SetUp() override {
        output_ = folder_ / "output.raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
        writeMidi(folder_ / "piece.mid", kThreeNotes, int(kPieceSeconds * kTicksPerSecond));
    }

    // Destroys the player, and with it the device writing into output_, before the fixture's
    // folder goes away.
    void TearDown() override { player_.reset(); }

    // Created on first use, so a test can write its own input files before the player looks at its
    // folder.
    AudioPlayer& player() {
        if (!player_) player_ = std::make_unique<AudioPlayer>(folder_);
        return *player_;
    }

    // Waiting for zero frames returns at once, so the frame count already on disk serves as "now".
    std::size_t renderedFrames() { return waitForFrames(output_, 0); }

    // Waits until music is heard (loading the SoundFont takes a while); returns where it starts.
    std::size_t waitUntilHeard() {
        // Polls every 0.05 s of audio for up to 5 s, re-reading the whole file each time; an onset
        // at 1.23 s is returned as framesOf(1.23).
        for (std::size_t frames = framesOf(0.05); frames < framesOf(5); frames += framesOf(0.05)) {
            const std::vector<double> onsets = renderUntil(frames).onsets(kOnsetLevel);
            if (!onsets.empty()) return framesOf(onsets[0]);
        }
        // Non-fatal, so the caller still runs its checks from frame 0.
        ADD_FAILURE() << "no music heard";
        return 0;
    }
    RenderedAudio renderUntil(std::size_t frames) {
        // A timeout is recorded as a failure, but the analysis still runs on whatever has been
        // written.
        EXPECT_GE(waitForFrames(output_, frames), frames);
        return RenderedAudio(output_);
    }

    test_support::TempFolder temporary_;
    // Initialised from temporary_, which is declared first and is therefore already constructed.
    std::filesystem::path folder_ = temporary_.path();
    std::filesystem::path output_;
    std::unique_ptr<AudioPlayer> player_;
};

TEST_F(RenderedPlayback, MusicSoundsUntilStoppedThenSilence) {
    ASSERT_TRUE(player().hasDevice());
    ASSERT_FALSE(player().soundFont().empty()) << "no General MIDI SoundFont installed";
    player().playMusic(folder_ / "piece.mid");
    const std::size_t heardAt = waitUntilHeard();
    // The 0.2 s right after the first onset must peak above 2000.
    EXPECT_GT(renderUntil(heardAt + framesOf(0.2)).peak(heardAt, heardAt + framesOf(0.2)), 2000);

    player().stopMusic();
    const std::size_t stoppedAt = renderedFrames();
    const RenderedAudio audio = renderUntil(stoppedAt + framesOf(0.3));
    // Starting at stoppedAt + kSlack allows for buffers the driver had already queued when
    // stopMusic was called.
    EXPECT_EQ(audio.peak(stoppedAt + kSlack, audio.frames()), 0);
}

TEST_F(RenderedPlayback, PieceRestartsRightAfterItsEnd) {
    player().playMusic(folder_ / "piece.mid");
    const std::vector<double> onsets =
        renderUntil(framesOf(3 * kPieceSeconds - 0.1)).onsets(kOnsetLevel);
    ASSERT_GE(onsets.size(), 3u);
    for (std::size_t i = 1; i < onsets.size(); ++i) {
        // Onsets at 0.31 and 0.82 s give 0.82 − 0.31 − 0.5 = 0.01 s, a 10 ms delay, inside the
        // accepted range of −5 ms to 100 ms.
        const double restartDelay = onsets[i] - onsets[i - 1] - kPieceSeconds;
        std::cout << "loop restart " << i << " at " << onsets[i] << " s: " << restartDelay * 1000
                  << " ms after the end\n";
        EXPECT_GT(restartDelay, -0.005);
        EXPECT_LT(restartDelay, 0.1);
    }
}

TEST_F(RenderedPlayback, PiecePlayedOnceEndsInSilenceAtItsEnd) {
    player().playMusic(folder_ / "piece.mid", AudioPlayer::Repeat::Once);
    const std::size_t heardAt = waitUntilHeard();
    const RenderedAudio audio = renderUntil(heardAt + framesOf(3 * kPieceSeconds));
    EXPECT_GT(audio.peak(heardAt, heardAt + framesOf(0.2)), 2000);
    // After one pass of the piece, plus slack, nothing may be heard.
    EXPECT_EQ(audio.peak(heardAt + framesOf(kPieceSeconds) + kSlack, audio.frames()), 0);
}

TEST_F(RenderedPlayback, NewPieceStopsTheOldOneAndOnlyItLoops) {
    constexpr double kLongerSeconds = 0.8;
    writeMidi(folder_ / "longer.mid", kThreeNotes, int(kLongerSeconds * kTicksPerSecond));
    player().playMusic(folder_ / "piece.mid");
    waitForFrames(output_, waitUntilHeard() + framesOf(0.1));
    player().playMusic(folder_ / "longer.mid");
    const double switchedAt = double(renderedFrames()) / kRate;

    const RenderedAudio audio = renderUntil(framesOf(switchedAt + kLongerSeconds + 0.2));
    std::vector<double> later;
    for (double onset : audio.onsets(kOnsetLevel)) {
        // The 0.05 s margin skips the longer piece's own first onset at the switch.
        if (onset > switchedAt + 0.05) later.push_back(onset);
    }
    ASSERT_FALSE(later.empty());
    // With a switch at 2.0 s, the next onset must fall between 2.75 and 2.9 s. An earlier one
    // means the first piece's 0.5 s loop came back.
    EXPECT_GT(later[0], switchedAt + kLongerSeconds - 0.05) << "the first piece restarted";
    EXPECT_LT(later[0], switchedAt + kLongerSeconds + 0.1);
}

TEST_F(RenderedPlayback, SoundMixesOverTheMusic) {
    // One note held for 2 s keeps the music going for the whole measurement.
    writeMidi(folder_ / "held.mid", {{0, 2 * kTicksPerSecond, 60}}, 2 * kTicksPerSecond);
    writeLevelWav(folder_ / "level.wav", 10000, 0.2);
    player().playMusic(folder_ / "held.mid");
    const std::size_t heardAt = waitUntilHeard();
    player().playSound(folder_ / "level.wav");
    const RenderedAudio audio = renderUntil(renderedFrames() + framesOf(0.4));

    // Windows that hold the sound's start or end are neither raised nor level.
    int raisedWindows = 0, levelWindows = 0, edgeWindows = 0;
    // Steps through 10 ms windows from just after the music starts; the 0.2 s sound should cover
    // about 20 of them.
    for (std::size_t at = heardAt + framesOf(0.02); at + framesOf(0.01) <= audio.frames();
         at += framesOf(0.01)) {
        // The spread must stay high even while the constant level of the sound shifts the mean,
        // which shows that the music keeps playing under it.
        EXPECT_GT(audio.windowSpread(at), 500) << "music silent at " << double(at) / kRate;
        const double mean = audio.windowMean(at);
        if (mean > 9000 && mean < 11000)
            ++raisedWindows;
        else if (std::abs(mean) < 1000)
            ++levelWindows;
        else
            ++edgeWindows;
    }
    // 19 to 20 raised windows and at most 2 edge windows means the sound played once, at full
    // level, for its 0.2 s.
    EXPECT_GE(raisedWindows, 19);
    EXPECT_LE(raisedWindows, 20);
    EXPECT_LE(edgeWindows, 2);
    EXPECT_GE(levelWindows, 15);
}

TEST_F(RenderedPlayback, NewSoundReplacesTheOneStillPlaying) {
    writeLevelWav(folder_ / "long.wav", 8000, 1.0);
    // Music never plays in this test, so a window's mean equals the level of the sound alone.
    writeLevelWav(folder_ / "short.wav", -5000, 0.1);
    player().playSound(folder_ / "long.wav");
    waitForFrames(output_, framesOf(0.1));
    player().playSound(folder_ / "short.wav");
    const std::size_t replacedAt = renderedFrames();
    const RenderedAudio audio = renderUntil(replacedAt + framesOf(0.4));

    int shortWindows = 0;
    for (std::size_t at = replacedAt; at + framesOf(0.01) <= audio.frames(); at += framesOf(0.01)) {
        const double mean = audio.windowMean(at);
        if (mean == -5000)
            ++shortWindows;
        else if (shortWindows > 0) {
            // Once the short sound has been heard, a positive mean would be the 8000 level of the
            // long sound returning.
            EXPECT_LE(mean, 0) << "the first sound came back at " << double(at) / kRate;
        }
    }
    // The 0.1 s short sound should fill at least 9 of its 10 windows.
    EXPECT_GE(shortWindows, 9);
    EXPECT_EQ(audio.peak(replacedAt + framesOf(0.1) + 2 * kSlack, audio.frames()), 0);
}

TEST_F(RenderedPlayback, MissingMusicAndBrokenFilesPlaySilenceWithoutAMessage) {
    ScriptedMessageBoxes boxes;
    ScopedMessageBoxes useBoxes(boxes);
    writeLevelWav(folder_ / "long.wav", 8000, 1.0);
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is played.
    std::ofstream(folder_ / "cut.mid") << "MThd";  // cut after the header's name
    std::ofstream(folder_ / "nonsense.mid") << kNonsenseMidi;
    std::ofstream(folder_ / "broken.wav") << "RIFF....WAVEfmt broken";

    player().playSound(folder_ / "long.wav");
    waitForFrames(output_, framesOf(0.1));
    // Files ending in .mid are tried as music and the rest as sounds; the failing sound must still
    // silence the long one, which would otherwise run to 1.0 s.
    for (const char* name : {"missing.mid", "cut.mid", "nonsense.mid", "broken.wav"}) {
        const std::filesystem::path file = folder_ / name;
        if (file.extension() == ".mid")
            player().playMusic(file);
        else
            player().playSound(file);
    }
    const std::size_t triedAt = renderedFrames();
    const RenderedAudio audio = renderUntil(triedAt + framesOf(0.3));
    EXPECT_EQ(audio.peak(triedAt + kSlack, audio.frames()), 0);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(RenderedPlayback, AMissingSoundPlaysTheShortDefaultSound) {
    writeLevelWav(folder_ / "long.wav", 8000, 1.0);
    player().playSound(folder_ / "long.wav");
    waitForFrames(output_, framesOf(0.1));
    const std::size_t before = renderedFrames();
    player().playSound(folder_ / "missing.wav");
    const RenderedAudio audio = renderUntil(before + framesOf(0.6));

    // It replaces the effect still playing, sounds at once and ends after about 0.2 s.
    std::size_t start = before;
    // Steps forward 1 ms at a time while the mean stays near the long sound's 8000, which finds
    // where that sound gave way.
    while (start < audio.frames() && std::abs(audio.windowMean(start) - 8000) < 100)
        start += framesOf(0.001);
    EXPECT_LE(start, before + 2 * kSlack);
    EXPECT_GT(audio.peak(start, start + framesOf(0.15)), 4000);
    // A spread above 1000 shows that the default sound varies, rather than being a constant level
    // like the test files.
    EXPECT_GT(audio.windowSpread(start + framesOf(0.05)), 1000);
    EXPECT_EQ(audio.peak(start + framesOf(0.22), audio.frames()), 0);
}

// The player readies the device and the SoundFont on a thread of its own when its folder holds
// music; a piece asked for while that is still under way waits for it and plays.
TEST_F(RenderedPlayback, MusicAskedForWhileBeingReadiedPlays) {
    // Starts readying the device and SoundFont; the piece is requested before that has finished.
    player().prepareMusic();
    player().playMusic(folder_ / "piece.mid");
    waitUntilHeard();
    EXPECT_TRUE(player().hasDevice());
}

TEST_F(RenderedPlayback, PieceAfterAnUnplayableOnePlays) {
    std::ofstream(folder_ / "nonsense.mid") << kNonsenseMidi;
    player().playMusic(folder_ / "nonsense.mid");
    // Long enough for the unplayable piece to fail, then to be tried again at its loop.
    waitForFrames(output_, framesOf(0.3));
    player().playMusic(folder_ / "piece.mid");
    // Nothing is heard from the unplayable piece, so the first onset must come after the 0.3 s
    // spent on it.
    EXPECT_GT(waitUntilHeard(), framesOf(0.3));
}

TEST(AudioWithoutDevice, EveryCallDoesNothing) {
    // With an unknown driver no device opens, and the calls below must return without effect.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    AudioPlayer player("/nonexistent");
    EXPECT_FALSE(player.hasDevice());
    player.playMusic("/nonexistent/a.mid");
    player.playSound("/nonexistent/a.wav");
    player.stopMusic();
}

TEST(AudioWithoutDevice, SecondPlayerOfTheProcessHasNone) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioPlayer first("/nonexistent");
    // The dummy driver gives the first player a device that writes nowhere.
    EXPECT_TRUE(first.hasDevice());
    {
        AudioPlayer second("/nonexistent");
        EXPECT_FALSE(second.hasDevice());
        second.stopMusic();
    }
    // Destroying the second player and its stopMusic call must leave the first player's device in
    // place.
    EXPECT_TRUE(first.hasDevice());
}

}  // namespace
}  // namespace platform
