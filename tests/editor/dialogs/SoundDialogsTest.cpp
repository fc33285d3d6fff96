// The music and sound dialogs: lists rebuilt from the project's folders, the look-up of the
// last file, the messages for empty folders, refused names, and the music preview rendered
// through SDL's disk driver.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <QPushButton>

#include "editor/dialogs/CommandDialogs.h"
#include "tests/editor/dialogs/Controls.h"
#include "tests/editor/dialogs/DialogFixture.h"
#include "tests/support/AudioFiles.h"
#include "tests/support/TempFolder.h"

namespace editor::testing {
namespace {

using namespace platform::testing_audio;

// The messages expected when mid/ or wav/ has no files; the music dialog reports kNoMidi and the
// sound dialog kNoWav.
const std::string kNoMidi =
    "Midファイルは一つもありません。音楽を使うときにはMidディレクトリにMidファイルを入れてくだ"
    "さい。";
const std::string kNoWav =
    "Wavファイルは一つもありません。音楽を使うときにはWavディレクトリにWavファイルを入れてくだ"
    "さい。";

class SoundDialogs : public DialogTest {
protected:
    SoundDialogs() {
        // Both dialogs take the temporary folder as the project folder and list files from its
        // mid/ and wav/ folders.
        music.attach(project, &folder.path());
        sound.attach(project, &folder.path());
    }

    // The one-byte content "x" only makes the file exist; the list tests never read it.
    void touch(const std::string& relative) { folder.write(relative, "x"); }

    test_support::TempFolder folder;
    story::Project project;
    MusicDialog music{nullptr};
    SoundDialog sound{nullptr};
};

TEST_F(SoundDialogs, ListsHoldTheFilesOfTheirExtensionInAnyCaseSortedByName) {
    // Only names that end in ".mid" or ".wav" in any case are listed. c.txt, d.mid.bak, the folder
    // e.mid and wav/x.mid are left out. The sort ignores case, giving A, b, C.
    for (const char* name : {"mid/b.MID", "mid/A.mid", "mid/c.txt", "mid/d.mid.bak", "mid/e.mid/x",
                             "mid/C.Mid", "wav/z.wav", "wav/Y.WAV", "wav/x.mid"})
        touch(name);
    music.show();
    EXPECT_EQ(entries(control<QListWidget>(music, 1019)),
              (QStringList{"音楽を止める", "A.mid", "b.MID", "C.Mid"}));
    // fileCount() does not count the stop entry that heads the music list.
    EXPECT_EQ(music.fileCount(), 3);
    EXPECT_EQ(music.values, (MusicValues{0, cp932(QStringLiteral("音楽を止める"))}))
        << "nothing picked before: the stop entry";
    sound.show();
    EXPECT_EQ(entries(control<QListWidget>(sound, 1019)), (QStringList{"Y.WAV", "z.wav"}));
    // The sound list has no stop entry. With no earlier file, the dialog picks the first name.
    EXPECT_EQ(sound.values.fileName, "Y.WAV");
    EXPECT_TRUE(boxes.shown().empty());

    // Files added while the editor runs are offered at the next showing.
    sound.hide();
    touch("wav/a.wav");
    sound.show();
    EXPECT_EQ(entries(control<QListWidget>(sound, 1019)), (QStringList{"a.wav", "Y.WAV", "z.wav"}));
}

TEST_F(SoundDialogs, TheLastFileIsLookedUpByNameIgnoringCaseElseTheFirstEntry) {
    for (const char* name : {"mid/intro.mid", "mid/Battle.mid", "mid/battle2.mid"}) touch(name);
    // The index counts the stop entry as row 0, so in stop, Battle.mid, battle2.mid, intro.mid the
    // file intro.mid is row 3. "battle2" finds battle2.mid without its extension. A blank, a
    // missing name or the stop entry's own text lands on row 0.
    const struct {
        const char* last;
        std::int32_t index;
        const char* fileName;
    } cases[] = {
        {"intro.mid", 3, "intro.mid"}, {"BATTLE.MID", 1, "Battle.mid"},
        {"battle2", 2, "battle2.mid"}, {"gone.mid", 0, "音楽を止める"},
        {" ", 0, "音楽を止める"},      {"音楽を止める", 0, "音楽を止める"},
    };
    for (const auto& c : cases) {
        // The dialog is shown with kEntryByName and a last name. Showing replaces both
        // selectedIndex and fileName with the result of the look-up.
        music.values = {kEntryByName, c.last};
        music.show();
        EXPECT_EQ(music.values.selectedIndex, c.index) << c.last;
        EXPECT_EQ(music.values.fileName, cp932(QString::fromUtf8(c.fileName))) << c.last;
        EXPECT_EQ(control<QListWidget>(music, 1019).currentRow(), c.index) << c.last;
        music.hide();
    }
    touch("wav/door.wav");
    sound.values.fileName = "missing.wav";
    sound.show();
    // For the sound dialog an unknown name falls back to the first file.
    EXPECT_EQ(sound.values.fileName, "door.wav");
}

TEST_F(SoundDialogs, EmptyFoldersAreReportedAndOkCommitsWhatTheDialogHolds) {
    Requests requests(music);
    // In an empty folder only the stop entry is listed, so OK commits index 0 while fileName keeps
    // "old.mid".
    music.values = {3, "old.mid"};
    music.show();
    EXPECT_EQ(entries(control<QListWidget>(music, 1019)), QStringList{"音楽を止める"});
    sound.show();
    // One message per dialog, in the order they were shown.
    EXPECT_EQ(boxes.texts(), (std::vector<std::string>{kNoMidi, kNoWav}));
    music.okButton().click();
    EXPECT_EQ(requests.codes, std::vector<std::int32_t>{CommandDialog::kOk});
    EXPECT_EQ(music.values, (MusicValues{0, "old.mid"})) << "a stop command";
}

TEST_F(SoundDialogs, PickingAFileAndTheStopEntry) {
    touch("mid/a.mid");
    music.show();
    auto& list = control<QListWidget>(music, 1019);
    list.setCurrentRow(1);
    EXPECT_EQ(music.values, (MusicValues{1, "a.mid"}));
    list.setCurrentRow(0);
    // Selecting the stop entry stores its CP932 text as the file name.
    EXPECT_EQ(music.values, (MusicValues{0, cp932(QStringLiteral("音楽を止める"))}));
    Requests requests(music);
    music.cancelButton().click();
    EXPECT_EQ(requests.codes, std::vector<std::int32_t>{CommandDialog::kCancel});
}

TEST_F(SoundDialogs, NamesThatCannotBeCarriedAreListedButRefusedOnOk) {
    touch("wav/ok.wav");
    touch("wav/\xF0\x9F\x8D\xA3.wav");               // a character without a CP932 form
    // 124 letters plus ".wav" make 128 bytes, one more than the 127 the message allows.
    touch("wav/" + std::string(124, 'n') + ".wav");  // 128 bytes
    sound.show();
    auto& list = control<QListWidget>(sound, 1019);
    ASSERT_EQ(list.count(), 3);
    Requests requests(sound);
    // Sorted: the long name, "ok.wav", the one without a CP932 form.
    for (int row : {0, 2}) {
        list.setCurrentRow(row);
        sound.okButton().click();
        EXPECT_TRUE(sound.isVisible()) << row;
    }
    // Neither refused OK sent a request. The messages appear in row order: the long name first,
    // then the one holding 🍣.
    EXPECT_TRUE(requests.codes.empty());
    ASSERT_EQ(boxes.texts().size(), 2u);
    EXPECT_NE(boxes.texts()[1].find("🍣"), std::string::npos);
    EXPECT_EQ(boxes.texts()[0], "ファイル名が長すぎます。127バイトまでの名前にしてください。");
    list.setCurrentRow(1);
    sound.okButton().click();
    EXPECT_FALSE(sound.isVisible());
    EXPECT_EQ(sound.values.fileName, "ok.wav");
}

TEST_F(SoundDialogs, WithoutAnAudioDevicePlayingIsSilenceWithoutAMessage) {
    // An unknown driver makes audio fail to open. Play, stop, OK and the sound preview must still
    // close silently, with no message box. The variable is put back to "dummy" afterwards.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    touch("mid/a.mid");
    touch("wav/a.wav");
    music.show();
    control<QListWidget>(music, 1019).setCurrentRow(1);
    control<QPushButton>(music, 1020).click();
    control<QPushButton>(music, 1021).click();
    music.okButton().click();
    sound.show();
    control<QPushButton>(sound, 1020).click();
    sound.okButton().click();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_FALSE(music.isVisible());
    EXPECT_FALSE(sound.isVisible());
    EXPECT_TRUE(boxes.shown().empty());
}

// Three short notes, then a rest up to the end at 0.5 s.
constexpr double kPieceSeconds = 0.5;
// The level handed to onsets() for deciding that music starts to be heard.
constexpr int kOnsetLevel = 1500;
// The disk driver may write a buffer after a change took effect; allow two.
constexpr std::size_t kSlack = 2 * 1024;

class MusicPreview : public SoundDialogs {
protected:
    MusicPreview() {
        output = folder.path() / "output.raw";
        // The disk driver writes what it plays to output.raw, which the helpers below read back.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        std::filesystem::create_directories(folder.path() / "mid");
        // Three 96-tick notes at 60, 64 and 67, in a piece of kPieceSeconds * kTicksPerSecond
        // ticks. Row 1 then selects piece.mid, since row 0 is the stop entry.
        writeMidi(folder.path() / "mid" / "piece.mid", {{0, 96, 60}, {96, 96, 64}, {192, 96, 67}},
                  int(kPieceSeconds * kTicksPerSecond));
        music.show();
        control<QListWidget>(music, 1019).setCurrentRow(1);
    }
    // The driver goes back to "dummy" so later tests do not write to the disk file.
    ~MusicPreview() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    // waitForFrames with a target of 0 serves to read how many frames the file holds now.
    std::size_t rendered() const { return waitForFrames(output, 0); }
    RenderedAudio renderUntil(std::size_t frames) const {
        EXPECT_GE(waitForFrames(output, frames), frames);
        return RenderedAudio(output);
    }
    // The frame where music is first heard after `from`, or 0 when none within five seconds.
    std::size_t heardAfter(std::size_t from) const {
        // Polls in 50 ms steps for up to five seconds. Each step renders up to `until` and takes
        // the first onset, given in seconds, that falls at or after `from`.
        for (std::size_t until = from + framesOf(0.05); until < from + framesOf(5);
             until += framesOf(0.05)) {
            for (double onset : renderUntil(until).onsets(kOnsetLevel)) {
                if (framesOf(onset) >= from) return framesOf(onset);
            }
        }
        return 0;
    }
    void expectSilenceAfter(std::size_t from, double seconds) const {
        const RenderedAudio audio = renderUntil(from + framesOf(seconds));
        // The slack lets a buffer written after the change still carry sound without failing the
        // check.
        EXPECT_EQ(audio.peak(from + kSlack, audio.frames()), 0);
    }

    std::filesystem::path output;
};

TEST_F(MusicPreview, PlayPlaysThePieceOnceAndStopSilencesIt) {
    auto& play = control<QPushButton>(music, 1020);
    play.click();
    const std::size_t heard = heardAfter(0);
    ASSERT_GT(heard, 0u) << "no music heard";
    // The piece lasts 0.5 s, so hearing nothing for 0.6 s after it ends shows that it played once
    // and did not loop.
    expectSilenceAfter(heard + framesOf(kPieceSeconds), 0.6);

    const std::size_t again = rendered();
    play.click();
    ASSERT_GT(heardAfter(again), 0u);
    // Button 1021 is the stop button.
    control<QPushButton>(music, 1021).click();
    expectSilenceAfter(rendered(), 0.3);
}

TEST_F(MusicPreview, ASecondPlayStartsThePieceAgainAndOkSilencesIt) {
    // One note held for a second: without a restart it would end a second after the first
    // "演奏".
    writeMidi(folder.path() / "mid" / "held.mid", {{0, kTicksPerSecond, 60}},
              kTicksPerSecond + kTicksPerSecond / 5);
    music.hide();
    music.values.fileName = "held.mid";
    music.show();
    auto& play = control<QPushButton>(music, 1020);
    play.click();
    const std::size_t heard = heardAfter(0);
    ASSERT_GT(heard, 0u);
    renderUntil(heard + framesOf(0.6));
    play.click();
    const std::size_t restartedAt = rendered();
    const RenderedAudio audio = renderUntil(restartedAt + framesOf(0.8));
    // The restart comes about 0.6 s into the note. Without a restart the note would end about 0.4
    // s after restartedAt, so sound between 0.6 s and 0.8 s after it proves that the piece began
    // again.
    EXPECT_GT(audio.peak(restartedAt + framesOf(0.6), restartedAt + framesOf(0.8)), 2000);
    music.okButton().click();
    expectSilenceAfter(rendered(), 0.15);
    EXPECT_FALSE(music.isVisible());
}

TEST_F(MusicPreview, CancelSilencesAndTheStopEntryOnlyEndsThePiece) {
    auto& play = control<QPushButton>(music, 1020);
    play.click();
    ASSERT_GT(heardAfter(0), 0u);
    // With the stop entry selected, play only ends the piece; the dialog stays open for the next
    // play.
    control<QListWidget>(music, 1019).setCurrentRow(0);
    play.click();
    expectSilenceAfter(rendered(), 0.3);

    control<QListWidget>(music, 1019).setCurrentRow(1);
    play.click();
    ASSERT_GT(heardAfter(rendered()), 0u);
    music.cancelButton().click();
    expectSilenceAfter(rendered(), 0.3);
}

}  // namespace
}  // namespace editor::testing
