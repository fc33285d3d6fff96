/*
 * Tests findSoundFont, which picks the first regular .sf2 or .sf3 file in a folder in
 * case-insensitive name order and otherwise falls back to the first system font that exists,
 * giving an empty path when nothing is found. The fixture rebuilds an empty "mid" folder for each
 * case and offers a system list whose first entry does not exist.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/SoundFont.h"
#include "tests/support/TempFolder.h"

namespace platform {
namespace {

class SoundFontChoice : public ::testing::Test {
protected:
    void SetUp() override {
        // Only system.sf2 is created; absent.sf2 is listed first, so a fallback must skip entries
        // that are missing on disk.
        std::ofstream(root_ / "system.sf2") << "x";
        systemFonts_ = {root_ / "absent.sf2", root_ / "system.sf2"};
    }
    std::filesystem::path chooseAmong(const std::vector<std::string>& files,
                                      const std::vector<std::string>& folders = {}) {
        const std::filesystem::path mid = root_ / "mid";
        // Emptying the folder first keeps the files of one case from leaking into the next.
        std::filesystem::remove_all(mid);
        std::filesystem::create_directory(mid);
        for (const std::string& name : files) std::ofstream(mid / name) << "x";
        for (const std::string& name : folders) std::filesystem::create_directory(mid / name);
        const std::filesystem::path chosen = findSoundFont(mid, systemFonts_);
        // A font chosen from the folder is reduced to its file name; a fallback keeps its full
        // path. The test then compares file names either way.
        return chosen.parent_path() == mid ? chosen.filename() : chosen;
    }

    test_support::TempFolder temporary_;
    std::filesystem::path root_ = temporary_.path();
    std::vector<std::filesystem::path> systemFonts_;
};

TEST_F(SoundFontChoice, FirstFontOfTheFolderInCaseInsensitiveOrderElseTheSystemOne) {
    struct Case {
        std::vector<std::string> files;
        std::vector<std::string> folders;
        std::string expected;
    };
    const Case cases[] = {
        {{"b.sf2", "A.SF3", "0.mid"}, {}, "A.SF3"},
        {{"Zeta.SF2", "alpha.Sf3"}, {}, "alpha.Sf3"},
        {{"song.mid", "readme.sf2.txt"}, {}, "system.sf2"},
        {{"z.sf2"}, {"a.sf2"}, "z.sf2"},
        {{"a;b.sf2"}, {}, "a;b.sf2"},
        {{}, {}, "system.sf2"},
    };
    for (const Case& c : cases) {
        // For example, {"b.sf2", "A.SF3", "0.mid"} gives A.SF3 because "a" sorts before "b" when
        // case is ignored; "readme.sf2.txt" is not a font; a directory named a.sf2 is skipped.
        const std::filesystem::path chosen = chooseAmong(c.files, c.folders);
        EXPECT_EQ(chosen.filename().string(), c.expected) << c.files.size() << " files";
    }
}

TEST_F(SoundFontChoice, MissingFolderOrNoFontAnywhere) {
    // A folder that does not exist falls back like an empty one, and with no system fonts the
    // result is an empty path.
    EXPECT_EQ(findSoundFont(root_ / "none", systemFonts_), root_ / "system.sf2");
    EXPECT_TRUE(findSoundFont(root_ / "none", {}).empty());
}

// Depends on the machine: it passes only where the Debian font package named in the message is
// installed at that path.
TEST(SystemSoundFonts, DebianDefaultIsAmongThem) {
    const auto fonts = systemSoundFonts();
    EXPECT_NE(std::find(fonts.begin(), fonts.end(), "/usr/share/sounds/sf2/TimGM6mb.sf2"),
              fonts.end());
    EXPECT_FALSE(findSoundFont("/nonexistent").empty()) << "install timgm6mb-soundfont";
}

}  // namespace
}  // namespace platform
