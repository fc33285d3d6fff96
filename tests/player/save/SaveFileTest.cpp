/*
 * Tests the save-file functions against a real folder under the system temporary directory. One
 * group checks that a game written by writeSaveFile reads back whole. Another checks the status
 * and the sink message for missing, short, unwritable and size-limited files. The naming helpers
 * are checked on folders filled with prepared entries. Each test gets its own emptied folder from
 * the fixture, and recorder() collects every reported message so a test can compare them exactly.
 */
#include "player/save/SaveFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "player/save/SaveFileFormat.h"

namespace player {
namespace {

namespace fs = std::filesystem;

class SaveFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name both go into the folder name, so concurrent runs of the
        // binary and different tests never share a folder.
        folder_ = fs::temp_directory_path() /
                  ("save_file_test_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears anything left by an earlier run that stopped before TearDown, so each test starts
        // from an empty folder.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Writes one byte so the entry is a regular, non-empty file; only its name matters to the
    // tests.
    void touch(const std::string& name) { std::ofstream(folder_ / name) << "x"; }

    std::string contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        // Reads the whole file in binary so two snapshots can be compared byte for byte.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::set<std::string> folderNames() {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_))
            names.insert(entry.path().filename().string());
        return names;
    }

    // Each message sent to the sink is appended to messages_; the lambda captures this, so it must
    // not outlive the fixture.
    story::MessageSink recorder() {
        return [this](const std::string& text) { messages_.push_back(text); };
    }

    fs::path folder_;
    std::vector<std::string> messages_;
};

SaveGame exampleGame() {
    SaveGame game;
    game.currentPage = 110;
    game.musicPath = "mid/theme.mid";
    game.history = {{100, 0, 0}, {105, 0, 0}, {110, 0, 0}};
    // The negative value checks that signed variables survive the round trip.
    game.variables = {10, -3, 2570};
    return game;
}

TEST_F(SaveFileTest, WrittenFileReadsBackIntoAnotherGame) {
    const fs::path path = folder_ / "sample000.sav";
    ASSERT_TRUE(writeSaveFile(path, exampleGame(), recorder()));
    // Three data 0x0A bytes (10, and both low bytes of 2570 = 0x0A0A) gain a 0x0D each.
    EXPECT_EQ(fs::file_size(path), 268u + 36 + 780 + 3);
    EXPECT_EQ(folderNames(), std::set<std::string>{"sample000.sav"});

    SaveGame loaded;
    // The loaded game starts with three zero variables, so the later check shows each was replaced
    // by the saved value.
    loaded.variables.assign(3, 0);
    EXPECT_EQ(readSaveFile(path, loaded, recorder()), SaveLoadStatus::Loaded);
    EXPECT_EQ(loaded.currentPage, 110);
    EXPECT_EQ(loaded.musicPath, "mid/theme.mid");
    ASSERT_EQ(loaded.history.size(), 3u);
    EXPECT_EQ(loaded.history[1].page, 105);
    EXPECT_EQ(loaded.variables, (std::vector<std::int32_t>{10, -3, 2570}));
    // A clean write and load report nothing to the sink.
    EXPECT_TRUE(messages_.empty());
}

TEST_F(SaveFileTest, UnopenableFileReportsAndChangesNothing) {
    // A directory carrying a .sav name cannot be opened as a file, so it gets the same NotFound
    // status and message as a missing path, and the game is left untouched.
    fs::create_directory(folder_ / "folder.sav");
    for (const char* name : {"missing.sav", "folder.sav"}) {
        SaveGame game = exampleGame();
        EXPECT_EQ(readSaveFile(folder_ / name, game, recorder()), SaveLoadStatus::NotFound);
        EXPECT_EQ(game.currentPage, 110);
        EXPECT_EQ(game.variables, exampleGame().variables);
    }
    EXPECT_EQ(messages_,
              (std::vector<std::string>{".savが見つかりません", ".savが見つかりません"}));
}

TEST_F(SaveFileTest, ShortFileLoadsPartly) {
    const fs::path path = folder_ / "short.sav";
    // Only the first 100 encoded bytes are kept; the current page still loads (110), while the
    // variables keep their old 7, 8, 9, giving LoadedPartly.
    std::ofstream(path, std::ios::binary) << encodeSaveGame(exampleGame()).substr(0, 100);
    SaveGame game;
    game.variables = {7, 8, 9};
    EXPECT_EQ(readSaveFile(path, game, recorder()), SaveLoadStatus::LoadedPartly);
    EXPECT_EQ(game.currentPage, 110);
    EXPECT_EQ(game.variables, (std::vector<std::int32_t>{7, 8, 9}));
    EXPECT_TRUE(messages_.empty());
}

TEST_F(SaveFileTest, UnwritableFolderReportsCannotCreate) {
    // The parent folders do not exist and are not created, so the write returns false with one
    // message.
    EXPECT_FALSE(writeSaveFile(folder_ / "no" / "such" / "a.sav", exampleGame(), recorder()));
    EXPECT_EQ(messages_, std::vector<std::string>{".savが作れません"});
}

// A full disk is simulated with a file size limit: the new save cannot be written whole,
// and the save that was there stays byte for byte with no temporary file left behind.
TEST_F(SaveFileTest, FailedWriteLeavesTheOldSaveIntact) {
    const fs::path path = folder_ / "sample000.sav";
    SaveGame small = exampleGame();
    // The first save is kept small so it fits under the file size limit set below.
    small.history.resize(1);
    small.variables.resize(1);
    ASSERT_TRUE(writeSaveFile(path, small, recorder()));
    const std::string before = contents(path);

    SaveGame large = exampleGame();
    // With 100 variables, the new save has to exceed the 4096-byte limit for the write to fail as
    // this test expects.
    large.variables.assign(100, 1);
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Exceeding RLIMIT_FSIZE raises SIGXFSZ, which would end the process by default; ignoring it
    // makes the write fail with an error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = old;
    limited.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const bool written = writeSaveFile(path, large, recorder());
    // The limit and the handler are put back right after the write and before any check, so later
    // writes in the process run unrestricted.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(messages_, std::vector<std::string>{".savが作れません"});
    EXPECT_EQ(contents(path), before);
    // A single entry left in the folder shows that no temporary file remained after the failed
    // write.
    EXPECT_EQ(folderNames(), std::set<std::string>{"sample000.sav"});
}

TEST_F(SaveFileTest, NewSaveTakesTheFirstFreeNumber) {
    struct Case {
        std::vector<std::string> present;
        std::string expected;
    };
    // Covers an empty folder, a gap that is filled before a higher number, and names with another
    // prefix or with no number, which do not count.
    const std::vector<Case> cases = {
        {{}, "sample000.sav"},
        {{"sample000.sav"}, "sample001.sav"},
        {{"sample000.sav", "sample002.sav"}, "sample001.sav"},
        {{"sample000.sav", "sample001.sav", "sample002.sav"}, "sample003.sav"},
        {{"other000.sav", "sample.sav"}, "sample000.sav"},
    };
    for (const Case& c : cases) {
        // The folder is recreated for each case so one case's files never affect the next.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        for (const std::string& name : c.present) touch(name);
        EXPECT_EQ(newSaveFilePath(folder_, "sample"), folder_ / c.expected);
    }
}

TEST_F(SaveFileTest, NewSaveSkipsAnyEntryOfThatName) {
    fs::create_directory(folder_ / "sample000.sav");
    // A symbolic link pointing at nothing still holds its name, just like the directory above, so
    // numbering moves on to 002.
    fs::create_symlink(folder_ / "gone", folder_ / "sample001.sav");
    EXPECT_EQ(newSaveFilePath(folder_, "sample"), folder_ / "sample002.sav");
}

TEST_F(SaveFileTest, NewSaveOfAJapaneseProjectNameIsAUtf8FileName) {
    // The project name arrives as CP932 bytes, while the existing file and the expected result
    // carry the same name in UTF-8.
    const std::string cp932Name = "\x83\x51\x81\x5B\x83\x80";  // ゲーム
    touch("ゲーム000.sav");
    EXPECT_EQ(newSaveFilePath(folder_, cp932Name), folder_ / "ゲーム001.sav");
}

TEST_F(SaveFileTest, ListingHoldsSaveFilesSortedIgnoringCase) {
    // Only regular files whose names end in .sav, in any letter case, are listed. A bare "sav", a
    // .sav.bak, a .txt and the directory d.sav are all left out.
    for (const char* name : {"b.sav", "A.SAV", "c.txt", "a2.Sav", "sav", "x.sav.bak"}) touch(name);
    fs::create_directory(folder_ / "d.sav");
    const std::vector<fs::path> expected = {"A.SAV", "a2.Sav", "b.sav"};
    EXPECT_EQ(listSaveFiles(folder_), expected);
    // A folder that does not exist yields an empty list rather than an error.
    EXPECT_TRUE(listSaveFiles(folder_ / "missing").empty());
}

TEST_F(SaveFileTest, EntriesAndPathsGoThroughTheStoryFileNames) {
    const std::string cp932 =
        "\x83\x51\x81\x5B\x83\x80"
        "000.sav";  // ゲーム000.sav stored as CP932 bytes
    for (const std::string& name : {cp932, std::string("smile😀.sav"), std::string("a.sav")})
        touch(name);
    // Entries come back as UTF-8 text: the CP932 name is converted and the emoji name is kept as
    // it is.
    EXPECT_EQ(saveFileEntries(folder_),
              (std::vector<std::string>{"a.sav", "smile😀.sav", "ゲーム000.sav"}));

    // saveFilePath maps an entry back to the bytes on disk and matches names ignoring case. An
    // empty name gives an empty path, not nullopt, and no message.
    EXPECT_EQ(saveFilePath(folder_, "ゲーム000.sav", recorder()), folder_ / cp932);
    EXPECT_EQ(saveFilePath(folder_, "A.SAV", recorder()), folder_ / "a.sav");
    EXPECT_EQ(saveFilePath(folder_, "", recorder()), fs::path());
    EXPECT_TRUE(messages_.empty());
    // A name that no story file could carry is refused, never mangled.
    EXPECT_EQ(saveFilePath(folder_, "smile😀.sav", recorder()), std::nullopt);
    // The refusal message names both the file and the character that Shift_JIS cannot hold.
    EXPECT_EQ(
        messages_,
        std::vector<std::string>{
            "ファイル名「smile😀.sav」には Shift_JIS で表せない文字「😀」があるため使えません。"});
}

}  // namespace
}  // namespace player
