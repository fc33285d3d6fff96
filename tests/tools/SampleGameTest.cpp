/*
 * Runs the sample-game generator once for the whole suite and checks what it leaves in a temporary
 * folder: the folder layout, the copy of the player, the project file, the pages as the player
 * reads them, the pictures, and the music and sound files. The generator's exit code is kept in a
 * static field, and each test's SetUp asserts it first, so no test looks at the output of a failed
 * run. Readers report problems through a sink that appends to messages_, and several tests require
 * that list to stay empty.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "story/CommandLines.h"
#include "story/PageFile.h"
#include "story/ProjectFile.h"
#include "story/StoryFileNames.h"
#include "surface/Surface.h"
#include "tests/support/TempFolder.h"
#include "tests/tools/MediaFiles.h"

namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads every byte of the file so that tests can compare files exactly.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs the generator once per test program into a fresh temporary folder named "sample".
class SampleGame : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        root_ = std::make_unique<test_support::TempFolder>();
        // Each argument is wrapped in single quotes so that paths with spaces reach the generator
        // as one word each.
        const std::string command = std::string("'") + MAKE_SAMPLE_GAME + "' '" +
                                    folder().string() + "' '" + SAMPLE_PLAYER + "'";
        // The exit code is only stored here, and SetUp checks it before every test.
        exitCode_ = std::system(command.c_str());
    }
    static void TearDownTestSuite() { root_.reset(); }

    // An ASSERT in SetUp stops the test body from running, so no test inspects a folder from a
    // failed generation.
    void SetUp() override { ASSERT_EQ(exitCode_, 0) << "make_sample_game failed"; }

    // Valid only between SetUpTestSuite and TearDownTestSuite, while root_ holds a folder.
    static fs::path folder() { return root_->path() / "sample"; }

    story::MessageSink recorder() {
        // The lambda captures this, so the sink must not outlive the fixture.
        return [this](const std::string& text) { messages_.push_back(text); };
    }

    // Every page of the project's table but the editor's spare page at its end.
    std::vector<story::PageScript> readAllPages() {
        story::Project project;
        // The read status is not checked here; ProjectFileReadsBackWithoutRepairs covers it.
        story::readProject(folder(), "sample", project, {}, recorder());
        std::vector<story::PageScript> pages;
        // Writing i + 1 < size skips the last table entry and cannot underflow when the table is
        // empty.
        for (std::size_t i = 0; i + 1 < project.pages.size(); ++i) {
            story::PageReadResult read = story::readPage(folder(), project.pages[i].number,
                                                         story::Reader::Player, recorder());
            // EXPECT rather than ASSERT, so one bad page is reported and the remaining pages are
            // still read.
            EXPECT_EQ(read.status, story::PageReadStatus::Read) << project.pages[i].number;
            pages.push_back(std::move(read.script));
        }
        return pages;
    }

    static inline std::unique_ptr<test_support::TempFolder> root_;
    // Starts at -1, so SetUp fails unless std::system actually ran and returned 0.
    static inline int exitCode_ = -1;
    std::vector<std::string> messages_;
};

TEST_F(SampleGame, FolderHoldsTheGameAndAnExecutableCopyOfThePlayer) {
    for (const char* sub : {"img", "mid", "wav", "dat"})
        EXPECT_TRUE(fs::is_directory(folder() / sub));
    EXPECT_TRUE(fs::is_regular_file(folder() / "sample.qsf"));
    const fs::path copy = folder() / "sample";
    ASSERT_TRUE(fs::is_regular_file(copy));
    EXPECT_EQ(contents(copy), contents(SAMPLE_PLAYER));
    // access returns 0 only when the calling process may execute the copy.
    EXPECT_EQ(::access(copy.c_str(), X_OK), 0);
}

TEST_F(SampleGame, ProjectFileReadsBackWithoutRepairs) {
    story::Project project;
    const story::ProjectReadResult read =
        story::readProject(folder(), "sample", project, {}, recorder());
    EXPECT_EQ(read.status, story::ProjectReadStatus::Read);
    EXPECT_EQ(read.stage, 0);
    EXPECT_FALSE(read.pageNumbersRepaired);
    EXPECT_EQ(project.name, "sample");
    EXPECT_EQ(project.width, 640);
    EXPECT_EQ(project.height, 480);
    // The 14 entries include the spare page that readAllPages leaves out.
    EXPECT_EQ(project.pages.size(), 14u);
    EXPECT_EQ(project.variables.size(), 3u);

    const story::ProjectHeader header = story::readProjectHeader(folder(), "sample", recorder());
    EXPECT_TRUE(header.opened);
    EXPECT_FALSE(header.error);
    EXPECT_EQ(header.variableCount, 3);
    // gtest evaluates the streamed message only on failure, so front() is called only when
    // messages_ is not empty.
    EXPECT_TRUE(messages_.empty()) << messages_.front();
}

// Every page that a Next, a choice or a Sepa leads to exists and reads without a message,
// and every page can be reached from page 100.
TEST_F(SampleGame, EveryTargetExistsAndEveryPageIsReachable) {
    const std::vector<story::PageScript> pages = readAllPages();
    // 13 pages: the 14 table entries minus the spare one.
    ASSERT_EQ(pages.size(), 13u);
    std::set<std::int32_t> present;
    for (const story::PageScript& page : pages) {
        EXPECT_FALSE(page.commands.empty()) << page.page;
        present.insert(page.page);
    }
    // Reachability grows to a fixed point. Each pass adds the targets of pages already reached,
    // and the loop ends after a pass that adds nothing.
    std::set<std::int32_t> reached = {100};
    for (bool grew = true; grew;) {
        grew = false;
        for (const story::PageScript& page : pages) {
            if (!reached.count(page.page)) continue;
            for (const story::ScriptCommand& command : page.commands) {
                std::int32_t target = 0;
                if (command.kind == story::CommandKind::Next)
                    target = story::parseNext(command.line).page;
                if (command.kind == story::CommandKind::Select)
                    target = story::parseSelect(command.line).target;
                if (command.kind == story::CommandKind::Sepa) {
                    const story::SepaCommand sepa = story::parseSepa(command.line);
                    // Only a Sepa with onlyIfTrue 0 adds its jumpPage as an edge.
                    if (sepa.onlyIfTrue == 0) target = sepa.jumpPage;
                }
                // 0 means the command named no page. -1 is the Next that goes back to the previous
                // page, so it names no page either.
                if (target == 0 || target == -1) continue;
                EXPECT_TRUE(present.count(target)) << page.page << " leads to " << target;
                // insert().second is true only for a new page, which keeps the loop running for
                // another pass.
                grew |= reached.insert(target).second;
            }
        }
    }
    // Equal sets mean that no page is unreachable from 100.
    EXPECT_EQ(reached, present);
    EXPECT_TRUE(messages_.empty()) << messages_.front();
}

// The sample is the tour of what a game can do: every display method, every face, each
// kind of pause and branch.
TEST_F(SampleGame, PagesUseEveryFeature) {
    // Each set collects the distinct values that were seen. It is compared with the full expected
    // range at the end, so a missing value fails the test.
    std::set<int> imageMethods, overMethods, fonts, sleepModes, sepaModes, midStops;
    std::set<std::string> sounds;
    std::set<std::pair<std::string, std::string>> usedFiles;  // folder, name
    bool keepPrevious = false, keyFromPicture = false, blended = false, autoProceed = false,
         back = false, typed = false, atOnce = false, filled = false, valueShown = false,
         param = false;
    // The temporary vector lives for the whole range-for loop.
    for (const story::PageScript& page : readAllPages()) {
        for (const story::ScriptCommand& command : page.commands) {
            switch (command.kind) {
                case story::CommandKind::Image: {
                    const story::ImageCommand image = story::parseImage(command.line);
                    imageMethods.insert(image.method);
                    keepPrevious |= image.keepPrevious == 1;
                    usedFiles.insert({"img", image.file});
                    break;
                }
                case story::CommandKind::Over: {
                    const story::OverCommand over = story::parseOver(command.line);
                    overMethods.insert(over.method);
                    keyFromPicture |= over.key == -33554432;
                    blended |= over.alpha >= 0 && over.alpha < 255;
                    usedFiles.insert({"img", over.file});
                    break;
                }
                case story::CommandKind::Text: {
                    // at() throws for a block index out of range, and the throw fails the test.
                    const story::TextBlock& block = page.blocks.at(command.block);
                    fonts.insert(block.box.font);
                    (block.speed > 0 ? typed : atOnce) = true;
                    filled |= block.box.fill != -1;
                    // Only the first box.count lines are searched for the #p0# placeholder.
                    for (int i = 0; i < block.box.count; ++i)
                        valueShown |= block.lines[i].find("#p0#") != std::string::npos;
                    break;
                }
                case story::CommandKind::Next: {
                    const story::NextCommand next = story::parseNext(command.line);
                    autoProceed |= next.autoProceed == 1;
                    back |= next.page == -1;
                    break;
                }
                case story::CommandKind::Sleep:
                    sleepModes.insert(story::parseSleep(command.line).mode);
                    break;
                case story::CommandKind::Sepa:
                    sepaModes.insert(story::parseSepa(command.line).onlyIfTrue);
                    break;
                case story::CommandKind::Param:
                    param = true;
                    break;
                case story::CommandKind::Mid: {
                    const story::MidCommand mid = story::parseMid(command.line);
                    midStops.insert(mid.stop);
                    usedFiles.insert({"mid", mid.file});
                    break;
                }
                case story::CommandKind::Wav:
                    sounds.insert(story::parseWav(command.line).file);
                    usedFiles.insert({"wav", story::parseWav(command.line).file});
                    break;
                default:
                    break;
            }
        }
    }
    // Sets must match exactly, so a method added to the player or dropped from the pages fails the
    // test.
    EXPECT_EQ(imageMethods, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(overMethods, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(fonts, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(sleepModes, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(sepaModes, (std::set<int>{0, 1}));
    EXPECT_EQ(midStops, (std::set<int>{0, 1}));
    EXPECT_EQ(sounds.size(), 2u);
    EXPECT_TRUE(keepPrevious && keyFromPicture && blended && autoProceed && back && typed &&
                atOnce && filled && valueShown && param);
    // Every picture, music and sound file that a page names must exist where storyFilePath places
    // it.
    for (const auto& [sub, file] : usedFiles) {
        EXPECT_TRUE(fs::is_regular_file(story::storyFilePath(folder(), sub, file)))
            << sub << "/" << file;
    }
}

TEST_F(SampleGame, EveryPictureLoadsIntoASlot) {
    struct Case {
        const char* file;
        int width;
        int height;
        std::string magic;
    };
    const Case cases[] = {
        {"title.bmp", 640, 480, "BM"},      {"sky.jpg", 640, 480, "\xFF\xD8"},
        {"sea.png", 640, 480, "\x89PNG"},   {"forest.bmp", 640, 480, "BM"},
        {"town.jpg", 640, 480, "\xFF\xD8"}, {"window.jpg", 400, 300, "\xFF\xD8"},
        {"star.bmp", 120, 120, "BM"},       {"badge.png", 96, 96, "\x89PNG"},
        {"cloud.png", 200, 100, "\x89PNG"}, {"moon.png", 160, 160, "\x89PNG"},
    };
    std::size_t files = 0;
    // Counting every regular file under img catches files that are missing and files that are left
    // over.
    for (const auto& entry : fs::directory_iterator(folder() / "img"))
        files += entry.is_regular_file();
    EXPECT_EQ(files, std::size(cases));
    for (const Case& c : cases) {
        const fs::path path = folder() / "img" / c.file;
        // The leading bytes must be the signature of the format that the file's extension names.
        EXPECT_EQ(contents(path).substr(0, c.magic.size()), c.magic) << c.file;
        surface::Surface pictures;
        pictures.Init(nullptr, 1);
        // Loading through the player's own surface code proves that the player can decode each
        // file.
        ASSERT_TRUE(pictures.Load(0, path.c_str())) << c.file;
        const surface::Slot& slot = pictures.slot(0);
        EXPECT_FALSE(slot.empty());
        EXPECT_EQ(slot.width, c.width) << c.file;
        EXPECT_EQ(slot.height, c.height) << c.file;
    }
}

// The overlays keyed on their top-left colour have a magenta corner, and a centre of
// another colour.
TEST_F(SampleGame, KeyedPicturesHaveAMagentaTopLeftCorner) {
    for (const char* file : {"star.bmp", "badge.png", "cloud.png"}) {
        surface::Surface pictures;
        pictures.Init(nullptr, 1);
        ASSERT_TRUE(pictures.Load(0, (folder() / "img" / file).c_str()));
        const surface::Slot& slot = pictures.slot(0);
        auto pixel = [&](int x, int y) {
            const auto at = surface::Surface::PixelOffset(slot.stride, slot.height, x, y);
            // 255, 0, 255 reads the same whether the bytes are in red-green-blue or blue-green-red
            // order, so the corner check does not depend on channel order.
            return std::vector<int>{slot.bits[at], slot.bits[at + 1], slot.bits[at + 2]};
        };
        EXPECT_EQ(pixel(0, 0), (std::vector<int>{255, 0, 255})) << file;
        // The centre must differ from the key colour, so the picture is not keyed away entirely.
        EXPECT_NE(pixel(slot.width / 2, slot.height / 2), (std::vector<int>{255, 0, 255})) << file;
    }
}

TEST_F(SampleGame, MusicAndSoundsAreWellFormed) {
    int notes = 0;
    // An empty string means the MIDI checks all passed.
    EXPECT_EQ(checkMidiFile(contents(folder() / "mid" / "theme.mid"), notes), "");
    EXPECT_GT(notes, 40);
    for (const char* sound : {"chime.wav", "click.wav"}) {
        int peak = 0;
        EXPECT_EQ(checkWavFile(contents(folder() / "wav" / sound), peak), "") << sound;
        // The peak must lie strictly between 3000 and 32767: audible, yet short of full scale.
        EXPECT_GT(peak, 3000) << sound;
        EXPECT_LT(peak, 32767) << sound;
    }
    // The two sounds must differ in content, not only in name.
    EXPECT_NE(contents(folder() / "wav" / "chime.wav"), contents(folder() / "wav" / "click.wav"));
}

}  // namespace
